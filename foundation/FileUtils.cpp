/*
 * Wraps Linux file calls and Qt's file classes for creating, naming, listing and dating files.
 * Failures of the system calls come back as a value, such as an empty string, false, 0 or an
 * invalid FileHandle, without the errno behind them. Paths go through Native before they reach a
 * system call, and ListFiles relies on Attributes to classify each matching entry.
 */
#include "FileUtils.h"

#include "TextTrim.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

using namespace Qt::StringLiterals;

namespace {

QByteArray Native(const QString& path)
{
    return QFile::encodeName(path);
}

template <typename Text> Text CopyPart(const Text& text, int start, int count)
{
    // Raising the start does not shorten the count: start 0 with count 3 gives the first three
    // characters, not two.
    if (start < 1)
        start = 1;
    if (count < 1 || start > text.size())
        return {};
    return text.mid(start - 1, count);
}

int Attributes(const QString& folder, const QString& name)
{
    struct stat st
    {
    };
    // stat follows symbolic links, so a link to a folder counts as a folder. A dangling link gets
    // 0, which shares no bit with any filter: ListFiles omits it even for faAnyFile.
    if (stat(Native(folder + u'/' + name).constData(), &st) != 0)
        return 0;
    int attributes = S_ISDIR(st.st_mode) ? faDirectory : faArchive;
    if (name.startsWith(u'.') && name != u"." && name != u"..")
        attributes |= faHidden;
    if ((st.st_mode & S_IWUSR) == 0)
        attributes |= faReadOnly;
    return attributes;
}

} // namespace

FileHandle::~FileHandle()
{
    if (FFd >= 0)
        ::close(FFd);
}

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept
{
    // Without this check a self-move would close the descriptor and then keep its number.
    if (this != &other) {
        if (FFd >= 0)
            ::close(FFd);
        FFd = other.Release();
    }
    return *this;
}

QString MakeTempFileName(const QString& prefix, unsigned unique)
{
    const QString folder = QDir::tempPath() + u'/';
    const QString start = prefix.left(3);
    // Only the low 16 bits count: 0x1ABCD gives "ABCD", so distinct numbers can share a name.
    if (unique != 0)
        return folder + start + QString::number(unique & 0xFFFF, 16).toUpper() + u".tmp"_s;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const quint32 n = QRandomGenerator::system()->generate();
        const QString path = folder + start + QString::number(n, 16).toUpper() + u".tmp"_s;
        // O_EXCL joins the test for an existing name and the creation into one step, so two
        // processes cannot both create the same file. Only a taken name leads to another attempt.
        // The file stays on disk for the caller to remove.
        const int fd =
            ::open(Native(path).constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::close(fd);
            return path;
        }
        if (errno != EEXIST)
            return {};
    }
    return {};
}

void ReplaceInvalidFileNameChars(QString& text)
{
    for (QChar& c : text)
        if (QStringView(u"<>*?\\/:\"|").contains(c))
            c = u'_';
}

QString ValidFileName(const QString& text)
{
    QString copy = text;
    ReplaceInvalidFileNameChars(copy);
    return copy;
}

QString ExtractFileNameNoExt(const QString& path)
{
    const QString name = path.mid(path.lastIndexOf(u'/') + 1);
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? name : name.left(dot);
}

QString CopyText(const QString& text, int start, int count)
{
    return CopyPart(text, start, count);
}

QByteArray CopyAnsiText(const QByteArray& text, int start, int count)
{
    return CopyPart(text, start, count);
}

bool CreateSharedDirectory(const QString& path, bool /*inheritable*/)
{
    const QByteArray native = Native(path);
    // mkdir also fails on an existing folder, so the chmod below touches only a folder made here.
    if (native.isEmpty() || ::mkdir(native.constData(), 0700) != 0)
        return false;
    // The umask may have taken the owner's own rights away.
    ::chmod(native.constData(), 0700);
    return true;
}

FileHandle CreateSharedFile(const QString& path, FileAccess access, FileDisposition disposition)
{
    int flags = O_CLOEXEC;
    switch (access) {
    case FileAccess::Read:
        flags |= O_RDONLY;
        break;
    case FileAccess::Write:
        flags |= O_WRONLY;
        break;
    case FileAccess::ReadWrite:
        flags |= O_RDWR;
        break;
    }
    switch (disposition) {
    case FileDisposition::CreateNew:
        flags |= O_CREAT | O_EXCL;
        break;
    case FileDisposition::CreateAlways:
        flags |= O_CREAT | O_TRUNC;
        break;
    case FileDisposition::OpenExisting:
        break;
    case FileDisposition::OpenAlways:
        flags |= O_CREAT;
        break;
    case FileDisposition::TruncateExisting:
        flags |= O_TRUNC;
        break;
    }
    // The mode applies only when open creates the file. A failed open returns -1, which makes the
    // handle invalid.
    return FileHandle(::open(Native(path).constData(), flags, 0600));
}

bool ForceDirectoryPath(const QString& path)
{
    if (!path.startsWith(u'/'))
        return false;
    QString current;
    // "/a//b/" splits into "", "a", "", "b" and "", and makes /a, then /a/b. Levels made before a
    // failure remain.
    for (const QString& piece : path.split(u'/')) {
        const QStringView trimmed = TrimControls(piece);
        if (trimmed.isEmpty())
            continue;
        current += u'/' + trimmed.toString();
        const QByteArray native = Native(current);
        if (QFileInfo(current).isDir())
            continue;
        // EEXIST is accepted because another process may make the folder between the isDir check
        // and this call.
        if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    return true;
}

void ListFiles(QStringList& list, const QString& mask, int attributes)
{
    list.clear();
    const qsizetype slash = mask.lastIndexOf(u'/');
    const QString folder = slash < 0 ? u"."_s : (slash == 0 ? u"/"_s : mask.left(slash));
    QByteArray pattern = Native(mask.mid(slash + 1));
    // To fnmatch, "*.*" requires a dot and would miss "README".
    if (pattern == "*.*") // the Windows spelling of "every name"
        pattern = "*";
    DIR* dir = ::opendir(Native(folder).constData());
    if (!dir)
        return;
    while (const dirent* entry = ::readdir(dir)) {
        // Without FNM_PERIOD a leading dot matches "*" too, so hidden names, "." and ".." get as
        // far as the attribute test.
        if (::fnmatch(pattern.constData(), entry->d_name, FNM_CASEFOLD) != 0)
            continue;
        const QString name = QFile::decodeName(entry->d_name);
        // One shared bit is enough: a writable folder ".x" has 0x12 and is listed for faHidden
        // (0x02) alone.
        if (Attributes(folder, name) & attributes)
            list.append(name);
    }
    ::closedir(dir);
    list.sort();
}

std::int64_t GetFileSize64(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return file.size();
}

TDateTime GetFileDateTime(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QDateTime modified = file.fileTime(QFileDevice::FileModificationTime).toLocalTime();
    const QDate d = modified.date();
    const QTime t = modified.time();
    // Clearing the lowest bit rounds down to an even second: 37 becomes 36.
    return ComposeDateTime(EncodeDate(d.year(), d.month(), d.day()),
                           EncodeTime(t.hour(), t.minute(), t.second() & ~1, 0));
}
