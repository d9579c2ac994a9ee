#include "UnreadFiles.h"

#include "Exception.h"
#include "WholeFile.h"
#include "WholeWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

struct TRegistry
{
    QMutex Mutex;
    QHash<QString, TUnreadFile> Files;
};

TRegistry& Registry()
{
    static TRegistry registry;
    return registry;
}

// As AtomicWriteFile names its target.
QString Key(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

enum class TMade
{
    Done,
    Taken,
    Failed
};

// bytes into a new file target, durably; a file already there is never replaced.
TMade WriteNewFile(const QString& target, const QByteArray& bytes)
{
    const QByteArray name = QFile::encodeName(target);
    const int fd =
        ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return errno == EEXIST ? TMade::Taken : TMade::Failed;
    bool written = WriteWhole(fd, bytes) && ::fsync(fd) == 0;
    written = ::close(fd) == 0 && written;
    if (!written) {
        ::unlink(name.constData());
        return TMade::Failed;
    }
    return TMade::Done;
}

QString CopyName(const QString& path, int n)
{
    return path + u".bad"_s + (n > 1 ? QString::number(n) : QString());
}

// A copy of path kept earlier (path + ".bad", ".bad2", ...) that holds bytes: read whole, it is
// as good as a new one checked. Empty when there is none.
QString EarlierCopyOf(const QString& path, const QByteArray& bytes)
{
    const QFileInfo info(path);
    const QString stem = info.fileName() + u".bad"_s;
    const QStringList names =
        info.dir().entryList({stem + u'*'}, QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QString& name : names) {
        const QString copy = info.dir().filePath(name);
        if (copy != CopyName(path, std::max(1, QStringView(name).sliced(stem.size()).toInt())))
            continue; // not a name a copy is given ("lg.ini.bad.txt", "lg.ini.bad02")
        const TWholeFile earlier = TryReadOwnFile(copy);
        if (earlier.Error == 0 && earlier.Bytes == bytes)
            return copy;
    }
    return {};
}

// The checked copy of path, or empty when the file cannot be read whole (or is no regular file
// of the user's own: a pipe would keep the program waiting) or the copy cannot be written and
// read back the same. A file failing again as it was (each start of a disk that
// fails now and then) has its one copy: a new one only for other content.
QString KeepCopy(const QString& path)
{
    const TWholeFile original = TryReadOwnFile(path);
    if (original.Error != 0)
        return {};
    if (const QString earlier = EarlierCopyOf(path, original.Bytes); !earlier.isEmpty())
        return earlier;
    for (int n = 1; n < 1000; ++n) {
        const QString target = CopyName(path, n);
        const TMade made = WriteNewFile(target, original.Bytes);
        if (made == TMade::Taken)
            continue;
        if (made == TMade::Failed)
            return {};
        // A disk that takes the bytes but cannot give them back has kept nothing.
        const TWholeFile copy = TryReadOwnFile(target);
        if (copy.Error != 0 || copy.Bytes != original.Bytes) {
            QFile::remove(target);
            return {};
        }
        const int folder = ::open(QFile::encodeName(QFileInfo(target).path()).constData(),
                                  O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder >= 0) {
            ::fsync(folder);
            ::close(folder);
        }
        return target;
    }
    return {};
}

} // namespace

QString TUnreadFile::WhereText() const
{
    if (!Copy.isEmpty())
        return u"Dotychczasowa zawartość pliku „%1” pozostaje w całości w pliku „%2”."_s.arg(
            QDir::toNativeSeparators(Path), QDir::toNativeSeparators(Copy));
    return u"Plik „%1” pozostaje na swoim miejscu nietknięty: nie udało się zachować jego kopii, "
           u"więc program nie zapisze niczego w jego miejsce."_s.arg(
               QDir::toNativeSeparators(Path));
}

TUnreadFile KeepUnreadFile(const QString& path)
{
    const QString key = Key(path);
    TRegistry& registry = Registry();
    {
        const QMutexLocker lock(&registry.Mutex);
        const auto known = registry.Files.constFind(key);
        if (known != registry.Files.constEnd() && !known->Copy.isEmpty())
            return *known;
        // Refused from now on, also while the copy is being made.
        registry.Files.insert(key, TUnreadFile{key, {}});
    }
    const TUnreadFile kept{key, KeepCopy(key)};
    const QMutexLocker lock(&registry.Mutex);
    registry.Files.insert(key, kept);
    return kept;
}

std::optional<TUnreadFile> FindUnreadFile(const QString& path)
{
    TRegistry& registry = Registry();
    const QMutexLocker lock(&registry.Mutex);
    const auto known = registry.Files.constFind(Key(path));
    if (known == registry.Files.constEnd())
        return std::nullopt;
    return *known;
}

void ForgetUnreadFile(const QString& path)
{
    TRegistry& registry = Registry();
    const QMutexLocker lock(&registry.Mutex);
    registry.Files.remove(Key(path));
}

void RefuseWriteOverUnreadFile(const QString& path)
{
    TRegistry& registry = Registry();
    const QMutexLocker lock(&registry.Mutex);
    const auto known = registry.Files.constFind(Key(path));
    if (known == registry.Files.constEnd() || !known->Copy.isEmpty())
        return;
    throw EWriteError(u"Plik „%1” nie został zapisany: nie udało się go odczytać ani zachować "
                      u"jego kopii, więc pozostaje na swoim miejscu nietknięty."_s.arg(
                          QDir::toNativeSeparators(known->Path)));
}

QString WithWhereUnreadFileStays(const QString& text, const QString& path)
{
    const std::optional<TUnreadFile> kept = FindUnreadFile(path);
    return kept ? text + u' ' + kept->WhereText() : text;
}
