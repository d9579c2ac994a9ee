#include "AtomicFile.h"

#include "Exception.h"
#include "FileErrors.h"
#include "UnreadFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

class FdGuard
{
public:
    explicit FdGuard(int fd) : FFd(fd) {}
    ~FdGuard() { Close(); }
    FdGuard(const FdGuard&) = delete;
    FdGuard& operator=(const FdGuard&) = delete;
    int Get() const { return FFd; }
    int Close()
    {
        const int rc = FFd >= 0 ? ::close(FFd) : 0;
        FFd = -1;
        return rc;
    }

private:
    int FFd;
};

[[noreturn]] void Fail(const QString& path, int err, bool create)
{
    const QString text = FileFailureText(FileAction::Write, path, err);
    if (create)
        throw EFCreateError(text);
    throw EWriteError(text);
}

bool WriteAll(int fd, const char* data, qsizetype size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

constexpr QStringView kTemporaryMark = u".lgtmp-";
constexpr int kTemporaryLetters = 6;

struct THeldFolder
{
    QString Path;
    int Fd = -1;
};

QMutex& HeldFolderMutex()
{
    static QMutex mutex;
    return mutex;
}

THeldFolder& HeldFolder()
{
    static THeldFolder held;
    return held;
}

// The folder that holds target, opened from the held folder's descriptor when target lies under
// it, else by its path; -1 (errno set) when it cannot be opened.
int OpenParentFolder(const QString& target)
{
    const QString parent = QFileInfo(target).path();
    {
        const QMutexLocker lock(&HeldFolderMutex());
        const THeldFolder& held = HeldFolder();
        if (held.Fd >= 0 && (parent == held.Path || parent.startsWith(held.Path + u'/'))) {
            const QString inside = parent.mid(held.Path.size() + 1);
            return inside.isEmpty() ? ::fcntl(held.Fd, F_DUPFD_CLOEXEC, 0)
                                    : ::openat(held.Fd, QFile::encodeName(inside).constData(),
                                               O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        }
    }
    return ::open(QFile::encodeName(parent).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

} // namespace

int CreateMarkedTemporary(int dir, const QString& name, QStringView mark, QString& temporary)
{
    static constexpr char16_t kLetters[] =
        u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    const QString stem = u'.' + name + mark.toString();
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = stem;
        for (int i = 0; i < kTemporaryLetters; ++i)
            temporary +=
                QChar(kLetters[QRandomGenerator::global()->bounded(int(std::size(kLetters)) - 1)]);
        const int fd = ::openat(dir, QFile::encodeName(temporary).constData(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

bool IsMarkedTemporary(const QString& entry, const QString& name, QStringView mark)
{
    const QString stem = u'.' + name + mark.toString();
    if (name.isEmpty() || entry.size() != stem.size() + kTemporaryLetters ||
        !entry.startsWith(stem))
        return false;
    for (const QChar c : entry.sliced(stem.size()))
        if (c.unicode() > 127 || !c.isLetterOrNumber())
            return false;
    return true;
}

bool IsAtomicWriteTemporary(const QString& entry, const QString& name)
{
    return IsMarkedTemporary(entry, name, kTemporaryMark);
}

void HoldFolderForWrites(const QString& folder, int fd)
{
    const QMutexLocker lock(&HeldFolderMutex());
    HeldFolder() = {QDir::cleanPath(QFileInfo(folder).absoluteFilePath()), fd};
}

int OpenInHeldFolder(const QString& path, int flags, unsigned mode)
{
    const QString target = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    FdGuard dir(OpenParentFolder(target));
    if (dir.Get() < 0)
        return -1;
    return ::openat(dir.Get(), QFile::encodeName(QFileInfo(target).fileName()).constData(), flags,
                    mode_t(mode));
}

void AtomicWriteFile(const QString& path, const QByteArray& bytes, FileReaders readers)
{
    const QString target = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    RefuseWriteOverUnreadFile(target);
    const QByteArray name = QFile::encodeName(QFileInfo(target).fileName());
    FdGuard dir(OpenParentFolder(target));
    if (dir.Get() < 0)
        Fail(path, errno, true);

    mode_t mode = 0600;
    struct stat st
    {
    };
    if (readers == FileReaders::Everyone)
        mode = 0644;
    else if (::fstatat(dir.Get(), name.constData(), &st, 0) == 0)
        mode = st.st_mode & 07777;

    QString temporary;
    FdGuard fd(
        CreateMarkedTemporary(dir.Get(), QFileInfo(target).fileName(), kTemporaryMark, temporary));
    if (fd.Get() < 0)
        Fail(path, errno, true);
    const QByteArray temp = QFile::encodeName(temporary);
    bool renamed = false;
    // The temporary file goes on every failure path; the target is only ever replaced whole.
    struct TempRemover
    {
        int Dir;
        const QByteArray& Name;
        const bool& Done;
        ~TempRemover()
        {
            if (!Done)
                ::unlinkat(Dir, Name.constData(), 0);
        }
    } remover{dir.Get(), temp, renamed};

    if (::fchmod(fd.Get(), mode) != 0 || !WriteAll(fd.Get(), bytes.constData(), bytes.size()) ||
        ::fsync(fd.Get()) != 0)
        Fail(path, errno, false);
    if (fd.Close() != 0)
        Fail(path, errno, false);
    if (::renameat(dir.Get(), temp.constData(), dir.Get(), name.constData()) != 0)
        Fail(path, errno, false);
    renamed = true;

    // Make the rename itself durable; a folder that cannot be synced (some file systems) is not
    // an error for the data, which is already complete under its name.
    ::fsync(dir.Get());
}
