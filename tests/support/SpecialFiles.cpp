/*
 * Puts links, pipes and foreign files where a test wants them, and runs work that might block on
 * such a pipe. Both runners wait up to a limit, then keep opening the pipes for writing until the
 * work ends, so a blocked reader is let go and the test reports a failure instead of hanging. They
 * differ in which thread does the work: a new one, or the caller's with a watcher beside it.
 */
#include "SpecialFiles.h"

#include "OwnFile.h"

#include <QFile>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr uid_t kNobody = 65534;

} // namespace

QList<TSpecialFile> SpecialFileKinds()
{
    QList<TSpecialFile> kinds{TSpecialFile::LinkOut, TSpecialFile::Pipe,
                              TSpecialFile::LinkToDevice};
    // Giving a file to another user takes root's rights.
    if (::geteuid() == 0)
        kinds.append(TSpecialFile::OtherUsers);
    return kinds;
}

const char* SpecialFileName(TSpecialFile kind)
{
    switch (kind) {
    case TSpecialFile::LinkOut:
        return "a link out of the folder";
    case TSpecialFile::Pipe:
        return "a named pipe";
    case TSpecialFile::LinkToDevice:
        return "a link to /dev/zero";
    case TSpecialFile::OtherUsers:
        break;
    }
    return "another user's file";
}

// Path must not exist yet: symlink, mkfifo and QFile::copy all fail on a name already taken.
bool MakeSpecialFile(TSpecialFile kind, const QString& path, const QString& target)
{
    const QByteArray name = QFile::encodeName(path);
    switch (kind) {
    case TSpecialFile::LinkOut:
        return ::symlink(QFile::encodeName(target).constData(), name.constData()) == 0;
    case TSpecialFile::Pipe:
        return ::mkfifo(name.constData(), 0600) == 0;
    case TSpecialFile::LinkToDevice:
        return ::symlink("/dev/zero", name.constData()) == 0;
    case TSpecialFile::OtherUsers:
        break;
    }
    return QFile::copy(target, path) && ::chown(name.constData(), kNobody, kNobody) == 0;
}

QString SpecialFileWords(TSpecialFile kind)
{
    switch (kind) {
    case TSpecialFile::LinkOut:
    case TSpecialFile::LinkToDevice:
        return NotOwnFileCause(TNotOwnFile::Link);
    case TSpecialFile::Pipe:
        return NotOwnFileCause(TNotOwnFile::Pipe);
    case TSpecialFile::OtherUsers:
        break;
    }
    return NotOwnFileCause(TNotOwnFile::OtherUser);
}

bool IsSymLink(const QString& path)
{
    struct stat st
    {
    };
    // lstat looks at the link itself rather than its target, so a dangling link counts too.
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

bool RunsWithoutHang(const std::function<void()>& work, const QStringList& pipes)
{
    std::future<void> done = std::async(std::launch::async, work);
    if (done.wait_for(std::chrono::seconds(60)) == std::future_status::ready) {
        // Also rethrows on this thread whatever the work threw.
        done.get();
        return true;
    }
    ADD_FAILURE() << "the work waits on a pipe";
    while (done.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready) {
        for (const QString& pipe : pipes) {
            // Without a reader a non-blocking open for writing fails at once, so this loop cannot
            // hang itself. With one, the open releases a reader stuck in open, and the close gives
            // end of file to one stuck in read. It repeats because the work may open a pipe again.
            const int fd =
                ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0)
                ::close(fd);
        }
    }
    done.get();
    return false;
}

bool RunsHereWithoutHang(const std::function<void()>& work, const QStringList& pipes)
{
    std::atomic<bool> ended{false};
    std::atomic<bool> waited{false};
    std::thread watcher([&] {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!ended && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // Entered only when the time ran out with the work still going, so waited stays false for
        // work that ended in time.
        while (!ended) {
            waited = true;
            for (const QString& pipe : pipes) {
                const int fd =
                    ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0)
                    ::close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });
    work();
    ended = true;
    // The watcher can still set waited until it is joined, so the flag is read only afterwards.
    watcher.join();
    if (waited)
        ADD_FAILURE() << "the work waits on a pipe";
    return !waited;
}
