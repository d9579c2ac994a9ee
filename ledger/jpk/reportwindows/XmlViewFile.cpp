#include "XmlViewFile.h"

#include "Exception.h"
#include "FileUtils.h"

#include <QFile>

QString WriteXmlViewFile(const QStringList& lines)
{
    // MakeTempFileName makes the file for the user alone; it is written in place, so it keeps
    // that mode (a replacing write would make a new file with the usual mode).
    const QString path = MakeTempFileName(QString(), 0);
    if (path.isEmpty())
        throw EFCreateError(QStringLiteral("Cannot create a temporary file"));
    QFile file(path);
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + "\r\n";
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size() || !file.flush()) {
        file.close();
        QFile::remove(path);
        throw EWriteError(QStringLiteral("Cannot write the file %1").arg(path));
    }
    return path;
}

namespace {

// Files that could not be deleted when their window closed: they hold the company's data, so
// the program tries again when it ends.
struct LeftoverFiles
{
    ~LeftoverFiles() { DeleteLeftoverXmlViewFiles(); }
    QStringList Paths;
};

LeftoverFiles& Leftovers()
{
    static LeftoverFiles files;
    return files;
}

} // namespace

void DeleteXmlViewFile(QString& path)
{
    if (path.isEmpty() || !QFile::exists(path))
        return;
    if (QFile::remove(path)) {
        path.clear();
        return;
    }
    if (!Leftovers().Paths.contains(path))
        Leftovers().Paths.append(path);
}

void DeleteLeftoverXmlViewFiles()
{
    QStringList& paths = Leftovers().Paths;
    paths.removeIf([](const QString& path) { return !QFile::exists(path) || QFile::remove(path); });
}

QString XmlViewFileUrl(const QString& path)
{
    return QStringLiteral("file://") + path;
}
