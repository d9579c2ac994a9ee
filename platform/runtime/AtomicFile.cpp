#include "AtomicFile.h"

#include "Exception.h"
#include "FileErrors.h"
#include "UnreadFiles.h"
#include "WholeWrite.h"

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
#include <utility>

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

constexpr QStringView kTemporaryMark = u".lgtmp-";
constexpr int kTemporaryLetters = 6;
constexpr QStringView kExchangeMark = u".lgswap-";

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

namespace {

// The new file of an atomic write, whole and flushed under its temporary name beside the target;
// it goes again unless Keep() is called.
class TStagedFile
{
public:
    TStagedFile(const QString& path, const QByteArray& bytes, FileReaders readers,
                QStringView mark = kTemporaryMark)
        : FPath(path), FTarget(QDir::cleanPath(QFileInfo(path).absoluteFilePath())),
          FName(QFile::encodeName(QFileInfo(FTarget).fileName())), FDir(OpenParentFolder(FTarget))
    {
        RefuseWriteOverUnreadFile(FTarget);
        if (FDir.Get() < 0)
            Fail(path, errno, true);
        mode_t mode = 0600;
        struct stat st
        {
        };
        if (readers == FileReaders::Everyone)
            mode = 0644;
        else if (::fstatat(FDir.Get(), FName.constData(), &st, 0) == 0)
            mode = st.st_mode & 07777;
        QString temporary;
        FdGuard fd(
            CreateMarkedTemporary(FDir.Get(), QFileInfo(FTarget).fileName(), mark, temporary));
        if (fd.Get() < 0)
            Fail(path, errno, true);
        FTemporary = QFile::encodeName(temporary);
        // No destructor runs for a constructor that throws: the temporary goes here then.
        if (::fchmod(fd.Get(), mode) != 0 || !WriteWhole(fd.Get(), bytes) ||
            ::fsync(fd.Get()) != 0 || fd.Close() != 0) {
            const int err = errno;
            ::unlinkat(FDir.Get(), FTemporary.constData(), 0);
            Fail(path, err, false);
        }
        FStaged = true;
    }
    ~TStagedFile()
    {
        if (FStaged)
            ::unlinkat(FDir.Get(), FTemporary.constData(), 0);
    }
    TStagedFile(const TStagedFile&) = delete;
    TStagedFile& operator=(const TStagedFile&) = delete;

    int Dir() const { return FDir.Get(); }
    const char* Name() const { return FName.constData(); }
    const char* Temporary() const { return FTemporary.constData(); }
    // The temporary name no longer holds the new file (it took the target's place).
    void Keep() { FStaged = false; }
    [[noreturn]] void FailWith(int err) const { Fail(FPath, err, false); }
    // Make the rename itself durable; a folder that cannot be synced (some file systems) is not
    // an error for the data, which is already complete under its name.
    void SyncFolder() const { ::fsync(FDir.Get()); }

private:
    QString FPath;
    QString FTarget;
    QByteArray FName;
    FdGuard FDir;
    QByteArray FTemporary;
    bool FStaged = false;
};

bool SameFileAs(int fd, const struct stat& other)
{
    struct stat st
    {
    };
    return ::fstat(fd, &st) == 0 && st.st_dev == other.st_dev && st.st_ino == other.st_ino;
}

// A file system that does not exchange or exclusively rename names (network ones say EINVAL).
bool RefusesRenameFlags(int err)
{
    return err == EINVAL || err == ENOSYS || err == ENOTSUP || err == EOPNOTSUPP;
}

} // namespace

void AtomicWriteFile(const QString& path, const QByteArray& bytes, FileReaders readers)
{
    TStagedFile staged(path, bytes, readers);
    if (::renameat(staged.Dir(), staged.Temporary(), staged.Dir(), staged.Name()) != 0)
        staged.FailWith(errno);
    staged.Keep();
    staged.SyncFolder();
}

bool AtomicReplaceOwnFile(const QString& path, const QByteArray& bytes, int own,
                          const std::function<bool()>& held, int* written)
{
    // A mark of its own, which no removal of stopped writes' temporaries takes: for a moment the
    // name may hold another process's file, and a stop then must not make it a stranger's leftover.
    TStagedFile staged(path, bytes, FileReaders::User, kExchangeMark);
    if (written) {
        *written = ::openat(staged.Dir(), staged.Temporary(), O_RDONLY | O_CLOEXEC);
        if (*written < 0)
            staged.FailWith(errno);
    }
    const auto refuse = [written] {
        if (written && *written >= 0)
            ::close(std::exchange(*written, -1));
        return false;
    };
    if (own < 0) {
        // Nothing of this copy's is there: only a place where nothing is is taken.
        if (::renameat2(staged.Dir(), staged.Temporary(), staged.Dir(), staged.Name(),
                        RENAME_NOREPLACE) != 0) {
            const int err = errno;
            if (err == EEXIST)
                return refuse();
            if (!RefusesRenameFlags(err))
                staged.FailWith(err);
            struct stat there
            {
            };
            if (::fstatat(staged.Dir(), staged.Name(), &there, AT_SYMLINK_NOFOLLOW) == 0 || !held())
                return refuse();
            if (::renameat(staged.Dir(), staged.Temporary(), staged.Dir(), staged.Name()) != 0)
                staged.FailWith(errno);
        }
        staged.Keep();
        staged.SyncFolder();
        return true;
    }
    // The two names swap at once, so the place is never empty; what it held is then looked at
    // under the temporary name, and given its place back unless it is this copy's.
    if (::renameat2(staged.Dir(), staged.Temporary(), staged.Dir(), staged.Name(),
                    RENAME_EXCHANGE) != 0) {
        const int err = errno;
        if (err == ENOENT)
            return refuse(); // what was this copy's is gone: the place is not its to fill
        if (!RefusesRenameFlags(err))
            staged.FailWith(err);
        // No exchange to be had: a last look, then the rename as any atomic write's.
        struct stat there
        {
        };
        if (::fstatat(staged.Dir(), staged.Name(), &there, AT_SYMLINK_NOFOLLOW) != 0 ||
            !SameFileAs(own, there) || !held())
            return refuse();
        if (::renameat(staged.Dir(), staged.Temporary(), staged.Dir(), staged.Name()) != 0)
            staged.FailWith(errno);
        staged.Keep();
        staged.SyncFolder();
        return true;
    }
    struct stat replaced
    {
    };
    const bool ours =
        ::fstatat(staged.Dir(), staged.Temporary(), &replaced, AT_SYMLINK_NOFOLLOW) == 0 &&
        SameFileAs(own, replaced);
    if (ours && held()) {
        // The temporary name now holds this copy's old file: it goes.
        staged.SyncFolder();
        return true;
    }
    if (::renameat2(staged.Dir(), staged.Temporary(), staged.Dir(), staged.Name(),
                    RENAME_EXCHANGE) != 0) {
        // The other file stays under the temporary name, where nothing removes it: told.
        const int err = errno;
        staged.Keep();
        staged.FailWith(err);
    }
    staged.SyncFolder();
    return refuse();
}
