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
            // The held folder's own sub-folders are never followed through a link: one out
            // of it would take the company's files to another place.
            int dir = ::fcntl(held.Fd, F_DUPFD_CLOEXEC, 0);
            for (const QString& step :
                 parent.mid(held.Path.size() + 1).split(u'/', Qt::SkipEmptyParts)) {
                if (dir < 0 || step == u".")
                    continue;
                const QByteArray name = QFile::encodeName(step);
                const int next = ::openat(dir, name.constData(),
                                          O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
                int err = errno;
                struct stat st
                {
                };
                // A link is told as one (ELOOP), not as a part of the path that is no folder.
                if (next < 0 && ::fstatat(dir, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
                    S_ISLNK(st.st_mode))
                    err = ELOOP;
                ::close(dir);
                dir = next;
                errno = err;
            }
            return dir;
        }
    }
    return ::open(QFile::encodeName(parent).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

} // namespace

namespace {

// ".<name><mark>" and six random letters or digits.
QString MarkedName(const QString& name, QStringView mark)
{
    static constexpr char16_t kLetters[] =
        u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString marked = u'.' + name + mark.toString();
    for (int i = 0; i < kTemporaryLetters; ++i)
        marked +=
            QChar(kLetters[QRandomGenerator::global()->bounded(int(std::size(kLetters)) - 1)]);
    return marked;
}

// Calls make with fresh marked names until it gives something other than EEXIST.
template <typename Make>
int WithFreshName(const QString& name, QStringView mark, QString& made, Make make)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        made = MarkedName(name, mark);
        const int rc = make(QFile::encodeName(made));
        if (rc >= 0 || errno != EEXIST)
            return rc;
    }
    return -1;
}

} // namespace

int CreateMarkedTemporary(int dir, const QString& name, QStringView mark, QString& temporary)
{
    return WithFreshName(name, mark, temporary, [dir](const QByteArray& candidate) {
        return ::openat(dir, candidate.constData(),
                        O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    });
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

bool IsReplaceTemporary(const QString& entry, const QString& name)
{
    return IsMarkedTemporary(entry, name, kExchangeMark);
}

void HoldFolderForWrites(const QString& folder, int fd)
{
    const QMutexLocker lock(&HeldFolderMutex());
    HeldFolder() = {QDir::cleanPath(QFileInfo(folder).absoluteFilePath()), fd};
}

namespace {

// open(the folder's descriptor, the name) for path's folder, opened as OpenParentFolder does.
template <typename Open> int OpenInParentFolder(const QString& path, Open&& open)
{
    const QString target = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    FdGuard dir(OpenParentFolder(target));
    if (dir.Get() < 0)
        return -1;
    return open(dir.Get(), QFile::encodeName(QFileInfo(target).fileName()));
}

} // namespace

int OpenInHeldFolder(const QString& path, int flags, unsigned mode)
{
    return OpenInParentFolder(path, [&](int dir, const QByteArray& name) {
        return ::openat(dir, name.constData(), flags, mode_t(mode));
    });
}

int OpenOwnInHeldFolder(const QString& path, int flags, TNotOwnFile* notOwn)
{
    return OpenInParentFolder(path, [&](int dir, const QByteArray& name) {
        return OpenOwnFileAt(dir, name, flags, notOwn);
    });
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
          FPlaceName(QFileInfo(FTarget).fileName()), FName(QFile::encodeName(FPlaceName)),
          FDir(OpenParentFolder(FTarget))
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
        FdGuard fd(CreateMarkedTemporary(FDir.Get(), FPlaceName, mark, temporary));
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
    const QString& PlaceName() const { return FPlaceName; }
    [[noreturn]] void FailWith(int err) const { Fail(FPath, err, false); }
    // The temporary name holds a file that may be another process's: it stays, and is told.
    [[noreturn]] void FailWithKept(int err)
    {
        Keep();
        Fail(FPath, err, false);
    }
    // Make the rename itself durable; a folder that cannot be synced (some file systems) is not
    // an error for the data, which is already complete under its name.
    void SyncFolder() const { ::fsync(FDir.Get()); }

private:
    QString FPath;
    QString FTarget;
    QString FPlaceName;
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

// Whether name in dir is the file fd is open on.
bool NamesFile(int dir, const char* name, int fd)
{
    struct stat there
    {
    };
    return ::fstatat(dir, name, &there, AT_SYMLINK_NOFOLLOW) == 0 && SameFileAs(fd, there);
}

// A file system that does not exchange or exclusively rename names (network ones say EINVAL).
bool RefusesRenameFlags(int err)
{
    return err == EINVAL || err == ENOSYS || err == ENOTSUP || err == EOPNOTSUPP;
}

// How an exchange of the staged file with the file in the place ended.
enum class Swap
{
    Done,        // the place holds what the temporary name held, and the other way round
    PlaceEmpty,  // the place named nothing: nothing changed
    NotExpected, // the place held another file than expected: it holds that file again
    Refilled,    // without an exchange: a file was put in the place while it stood empty, and
                 // stays; the expected file, moved out of it, is removed
    Unsupported  // the file system exchanges no names: nothing changed
};

// Puts the file named from under the name to, which must name nothing, by an exclusive rename
// or (byLink) a hard link and from's name removed, from being a name of the writer's own:
// neither replaces a file put under to by another process. 0 or errno (EEXIST: to names one).
int PlaceUnderFreeName(int dir, const char* from, const char* to, bool byLink)
{
    if (!byLink)
        return ::renameat2(dir, from, dir, to, RENAME_NOREPLACE) == 0 ? 0 : errno;
    if (::linkat(dir, from, dir, to, 0) != 0)
        return errno;
    ::unlinkat(dir, from, 0);
    return 0;
}

// Exchanges the names of the staged temporary and the place, expecting the place to hold the
// file expected is open on. With RENAME_EXCHANGE in one step (a file that came out unexpected is
// exchanged back at once). Without it, never replacing a name another process may fill: the
// place's file is renamed aside onto a placeholder of the writer's own, then the temporary is
// put into the empty place by an exclusive rename or a hard link, which fails should another
// file have filled it, then the aside name takes the temporary's. Which of the two the folder
// allows is tried on the placeholder first: with neither the write fails before anything changes.
Swap ExchangeNames(TStagedFile& staged, int expected, bool exchanges,
                   const std::function<void(ReplaceStep)>& beforeStep)
{
    const auto step = [&](ReplaceStep s) {
        if (beforeStep)
            beforeStep(s);
    };
    const int dir = staged.Dir();
    if (exchanges) {
        if (::renameat2(dir, staged.Temporary(), dir, staged.Name(), RENAME_EXCHANGE) != 0) {
            if (errno == ENOENT)
                return Swap::PlaceEmpty;
            if (RefusesRenameFlags(errno))
                return Swap::Unsupported;
            staged.FailWith(errno);
        }
        if (NamesFile(dir, staged.Temporary(), expected))
            return Swap::Done;
        if (::renameat2(dir, staged.Temporary(), dir, staged.Name(), RENAME_EXCHANGE) != 0)
            staged.FailWithKept(errno);
        return Swap::NotExpected;
    }
    QString placeholder;
    {
        const FdGuard made(
            CreateMarkedTemporary(dir, staged.PlaceName(), kExchangeMark, placeholder));
        if (made.Get() < 0)
            staged.FailWith(errno);
    }
    const QByteArray first = QFile::encodeName(placeholder);
    bool byLink = false;
    QString asideName;
    int err = 0;
    for (const bool link : {false, true}) {
        byLink = link;
        WithFreshName(
            staged.PlaceName(), kExchangeMark, asideName, [&](const QByteArray& candidate) {
                err = PlaceUnderFreeName(dir, first.constData(), candidate.constData(), byLink);
                errno = err;
                return err == 0 ? 0 : -1;
            });
        if (err == 0 || (!RefusesRenameFlags(err) && err != EPERM))
            break;
    }
    if (err != 0) {
        ::unlinkat(dir, first.constData(), 0);
        staged.FailWith(err);
    }
    const QByteArray aside = QFile::encodeName(asideName);
    step(ReplaceStep::Aside);
    if (::renameat(dir, staged.Name(), dir, aside.constData()) != 0) {
        err = errno;
        ::unlinkat(dir, aside.constData(), 0);
        if (err == ENOENT)
            return Swap::PlaceEmpty;
        staged.FailWith(err);
    }
    if (!NamesFile(dir, aside.constData(), expected)) {
        // Put there after the last look: it goes back, unless yet another file took the place
        // meanwhile; then it stays under the aside name, which nothing removes.
        PlaceUnderFreeName(dir, aside.constData(), staged.Name(), byLink);
        return Swap::NotExpected;
    }
    // The place names nothing until the move in: a plain rename over it, which would leave no
    // such moment, would land on a file another process put there since the look. A stop here
    // leaves both files whole under the writer's own names, for the reader of the place.
    step(ReplaceStep::LinkIn);
    err = PlaceUnderFreeName(dir, staged.Temporary(), staged.Name(), byLink);
    if (err == EEXIST) {
        ::unlinkat(dir, aside.constData(), 0);
        return Swap::Refilled;
    }
    if (err != 0) {
        PlaceUnderFreeName(dir, aside.constData(), staged.Name(), byLink);
        staged.FailWith(err);
    }
    if (::renameat(dir, aside.constData(), dir, staged.Temporary()) != 0)
        staged.FailWithKept(errno);
    return Swap::Done;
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
                          const std::function<PlaceHolder()>& holder, int* written,
                          const std::function<void(ReplaceStep)>& beforeStep)
{
    const auto step = [&](ReplaceStep s) {
        if (beforeStep)
            beforeStep(s);
    };
    // A mark of its own, which no removal of stopped writes' temporaries takes: for a moment the
    // name may hold another process's file, and a stop then must not make it a stranger's leftover.
    TStagedFile staged(path, bytes, FileReaders::User, kExchangeMark);
    const FdGuard fresh(::openat(staged.Dir(), staged.Temporary(), O_RDONLY | O_CLOEXEC));
    if (fresh.Get() < 0)
        staged.FailWith(errno);
    const auto done = [&](bool stays) {
        if (written)
            *written = stays ? ::fcntl(fresh.Get(), F_DUPFD_CLOEXEC, 0) : -1;
        if (stays && written && *written < 0)
            staged.FailWith(errno);
        staged.SyncFolder();
        return stays;
    };
    if (own < 0) {
        // Nothing of this copy's is there: only a place where nothing is is taken, by an exclusive
        // rename or, without one, a link, which never replaces a file either.
        step(ReplaceStep::Exchange);
        int err = PlaceUnderFreeName(staged.Dir(), staged.Temporary(), staged.Name(), false);
        if (RefusesRenameFlags(err)) {
            if (holder() != PlaceHolder::Writer)
                return done(false);
            step(ReplaceStep::LinkIn);
            err = PlaceUnderFreeName(staged.Dir(), staged.Temporary(), staged.Name(), true);
        }
        if (err == EEXIST)
            return done(false);
        if (err != 0)
            staged.FailWith(err);
        staged.Keep();
        return done(true);
    }
    // Against another process that may take the place at any moment:
    // 1. Staged under its temporary name, the new file is read by no one else: it goes whenever
    //    the place turns out not to be this writer's.
    // 2. It takes the place: the names swap at once, or, where they cannot, after a last look
    //    that the place holds own and is still held, own is renamed aside and the new file put
    //    into the empty place by a move that fails should another file have filled it. A file
    //    not own that comes out goes straight back: it is the one its holder works on.
    // 3. From here another process may have read the new file. Held still: done, own goes. Held
    //    by another that works on the file the new one replaced: that file goes back, and the new
    //    one, which it never loaded, goes (unless the place changed again since). Held by another
    //    that may have loaded the new file: it stays, and own goes. Either way the write fails and
    //    the writer keeps its work elsewhere.
    step(ReplaceStep::Exchange);
    bool exchanges = true;
    Swap in = ExchangeNames(staged, own, exchanges, beforeStep);
    if (in == Swap::Unsupported) {
        exchanges = false;
        if (!NamesFile(staged.Dir(), staged.Name(), own) || holder() != PlaceHolder::Writer)
            return done(false);
        in = ExchangeNames(staged, own, exchanges, beforeStep);
    }
    if (in != Swap::Done)
        return done(false);
    step(ReplaceStep::Look);
    const PlaceHolder after = holder();
    if (after == PlaceHolder::Writer)
        return done(true);
    if (after == PlaceHolder::Unknown)
        return done(false);
    step(ReplaceStep::PutBack);
    switch (ExchangeNames(staged, fresh.Get(), exchanges, beforeStep)) {
    case Swap::Done:
    case Swap::NotExpected:
    case Swap::Unsupported:
        // Back in place, or the place taken by yet another file since: this writer's old file
        // is no one's now, and goes.
        break;
    case Swap::PlaceEmpty:
    case Swap::Refilled:
        // The file its holder works on has no place: it stays under the temporary name.
        staged.Keep();
        break;
    }
    return done(false);
}
