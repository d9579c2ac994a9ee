#include "DataSetFiles.h"

#include "AtomicFile.h"
#include "Exception.h"
#include "OwnFile.h"
#include "Paths.h"
#include "WholeFile.h"
#include "WholeWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// A copy's temporary carries this mark and six letters or digits after its file's name: a mark
// no file of the user's is expected to carry, so that only what a copy made is ever removed.
constexpr QStringView kCopyMark = u".copying-";
constexpr qint64 kCopyBlock = 1024 * 1024;

QString CanonicalFolder(const QString& folder)
{
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(QFileInfo(folder).absoluteFilePath()) : canonical;
}

void SyncFolder(const QString& folder)
{
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The name an earlier version gave a copy's temporary, taken only from a committed copy journal;
// also the stem of today's names, which go on with a dash and six letters or digits (kCopyMark).
QString TemporaryName(const QString& name)
{
    return u'.' + name + kCopyMark.chopped(1).toString();
}

bool IsCopyTemporary(const QString& entry, const QString& name)
{
    return IsMarkedTemporary(entry, name, kCopyMark);
}

// A temporary of the program's, named so, is a regular file of this user that no other name
// links to: a hard link or a link under such a name, or another user's file, is not ours.
bool RemoveOwnTemporary(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st;
    return ::lstat(name.constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1 &&
           st.st_uid == ::geteuid() && ::unlink(name.constData()) == 0;
}

// Removes the files of folder that named marks as a temporary of one of names and that are ours
// (RemoveOwnTemporary); the names removed.
QStringList RemoveOwnTemporaries(const QString& folder, const QStringList& names,
                                 bool (*named)(const QString& entry, const QString& name))
{
    QStringList removed;
    for (const QString& entry : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (std::none_of(names.begin(), names.end(),
                         [&](const QString& name) { return named(entry, name); }))
            continue;
        if (RemoveOwnTemporary(JoinPath(folder, entry)))
            removed.append(entry);
    }
    if (!removed.isEmpty())
        SyncFolder(folder);
    return removed;
}

// Copies whole into a new temporary file (0600) for name in folder, fsynced: its name, or empty
// on any failure.
QString WriteTemporary(const QString& source, const QString& folder, const QString& name,
                       bool empty)
{
    // O_PATH: the folder need not be readable, only searchable and writable, as for a file
    // opened by its path.
    const int dir = ::open(QFile::encodeName(folder).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return {};
    QString temporary;
    const int out = CreateMarkedTemporary(dir, name, kCopyMark, temporary);
    ::close(dir);
    if (out < 0)
        return {};
    const QString target = JoinPath(folder, temporary);
    bool ok = true;
    if (!empty) {
        // Only the user's own regular file: a link, a pipe or a device fails the copy.
        QFile in;
        const int fd = OpenOwnFile(source, O_RDONLY);
        ok = fd >= 0 && in.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
        if (fd >= 0 && !ok)
            ::close(fd);
        while (ok && !in.atEnd()) {
            const QByteArray block = in.read(kCopyBlock);
            if (block.isEmpty() && in.error() != QFileDevice::NoError)
                ok = false;
            ok = ok && WriteWhole(out, block);
        }
    }
    ok = ::fsync(out) == 0 && ok;
    ok = ::close(out) == 0 && ok;
    if (!ok) {
        QFile::remove(target);
        return {};
    }
    return temporary;
}

} // namespace

// --- lock

struct DataSetLock::Held
{
    QString Folder;
    int Fd = -1;
    ~Held()
    {
        if (Fd >= 0)
            ::close(Fd); // closing drops the flock
    }
};

namespace {
QHash<QString, std::weak_ptr<DataSetLock::Held>>& HeldLocks()
{
    static QHash<QString, std::weak_ptr<DataSetLock::Held>> locks;
    return locks;
}
} // namespace

DataSetLock::DataSetLock(const QString& folder)
{
    const QString key = CanonicalFolder(folder);
    if (const auto held = HeldLocks().value(key).lock()) {
        FHeld = held;
        return;
    }
    const QString path = JoinPath(key, QString::fromUtf16(kDataSetLockName));
    // Never through a link: the lock file is made in the set's own folder or not at all.
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        FBusy = errno == EWOULDBLOCK;
        ::close(fd);
        return;
    }
    auto held = std::make_shared<Held>();
    held->Folder = key;
    held->Fd = fd;
    HeldLocks().insert(key, held);
    FHeld = std::move(held);
}

DataSetLock::~DataSetLock() = default;

// --- copy

bool IsDataSetFileName(const QString& name)
{
    return !name.isEmpty() && name != u"."_s && name != u".."_s && !name.contains(u'/') &&
           !name.contains(u'\\') && !name.contains(QChar(0));
}

QStringList CompletePendingCopy(const QString& folder, const QStringList& names)
{
    if (!QFileInfo(folder).isDir())
        return {};
    const DataSetLock lock(folder);
    if (!lock.IsLocked())
        return {}; // another process is at work on the set; it finishes its own copy
    const QString journal = JoinPath(folder, QString::fromUtf16(kDataSetCopyJournalName));
    if (const TWholeFile file = TryReadOwnFile(journal); file.Opened) {
        // Its end unknown, the copy can be neither finished nor undone: all of it stays for
        // the next attempt.
        if (file.Error != 0)
            return {};
        const QList<QByteArray> lines = file.Bytes.split('\n');
        QStringList refused;
        for (const QByteArray& line : lines) {
            if (line.isEmpty())
                continue;
            const QList<QByteArray> parts = line.split('\t');
            const QString name = parts.size() == 2 ? QString::fromUtf8(parts[1]) : QString();
            const QString staged = parts.size() == 2 ? QString::fromUtf8(parts[0]) : QString();
            // A damaged or crafted journal must not rename anything outside the set's own files.
            if (!names.contains(name) || !IsDataSetFileName(name) ||
                (!IsCopyTemporary(staged, name) && staged != TemporaryName(name))) {
                refused.append(QString::fromUtf8(line));
                continue;
            }
            const QString temporary = JoinPath(folder, staged);
            if (QFileInfo::exists(temporary))
                ::rename(QFile::encodeName(temporary).constData(),
                         QFile::encodeName(JoinPath(folder, name)).constData());
        }
        SyncFolder(folder);
        QFile::remove(journal);
        SyncFolder(folder);
        return refused;
    }
    // No commit: what a crash left of an unfinished copy of the set's files goes, and only that.
    RemoveOwnTemporaries(folder, names, IsCopyTemporary);
    return {};
}

bool CopyDataSetFiles(const QString& from, const QString& to, const QStringList& names,
                      bool missingAsEmpty)
{
    if (!std::all_of(names.begin(), names.end(), IsDataSetFileName))
        return false;
    const DataSetLock sourceLock(from);
    const DataSetLock targetLock(to);
    // A source folder may be read-only (a copy elsewhere); only one in use counts against it.
    if (sourceLock.IsBusy() || !targetLock.IsLocked())
        return false;
    CompletePendingCopy(to, names);
    struct Staged
    {
        QString Temporary;
        QString Name;
    };
    std::vector<Staged> staged;
    const auto dropStaged = [&] {
        for (const Staged& s : staged)
            QFile::remove(JoinPath(to, s.Temporary));
    };
    for (const QString& name : names) {
        const QString source = JoinPath(from, name);
        // Anything under the name counts: what is no file of the user's own fails the copy.
        struct stat st
        {
        };
        const bool exists = ::lstat(QFile::encodeName(source).constData(), &st) == 0;
        if (!exists && !missingAsEmpty)
            continue;
        const QString temporary = WriteTemporary(source, to, name, !exists);
        if (temporary.isEmpty()) {
            dropStaged();
            return false;
        }
        staged.push_back({temporary, name});
    }
    if (staged.empty())
        return true;
    QByteArray journal;
    for (const Staged& s : staged)
        journal += s.Temporary.toUtf8() + '\t' + s.Name.toUtf8() + '\n';
    try {
        // The commit: from here on the copy is finished, now or after a crash.
        AtomicWriteFile(JoinPath(to, QString::fromUtf16(kDataSetCopyJournalName)), journal);
    } catch (const Exception&) {
        dropStaged();
        return false;
    }
    CompletePendingCopy(to, names);
    return true;
}

QStringList RemoveStaleTemporaries(const QString& folder, const QStringList& names)
{
    if (!QFileInfo(folder).isDir())
        return {};
    const DataSetLock lock(folder);
    if (!lock.IsLocked())
        return {};
    // Only what the replacing write itself made: its own mark in the name.
    return RemoveOwnTemporaries(folder, names, IsAtomicWriteTemporary);
}
