#include "RegistryFiles.h"

#include "AtomicFile.h"
#include "Exception.h"
#include "FileErrors.h"
#include "ViesClient.h"

#include <QDir>
#include <QTemporaryFile>

#include <cerrno>

using namespace Qt::StringLiterals;

std::unique_ptr<QTemporaryFile> WritePrivateTempFile(const QString& suffix, const QByteArray& bytes)
{
    // QTemporaryFile creates with O_EXCL and mode 0600 and removes the file in its destructor.
    auto file = std::make_unique<QTemporaryFile>(QDir::tempPath() + u"/lg-XXXXXX"_s + suffix);
    if (!file->open())
        throw EFCreateError(
            FileFailureText(FileAction::Create, file->fileTemplate(), *file, errno));
    if (file->write(bytes) != bytes.size() || !file->flush())
        throw EWriteError(FileFailureText(FileAction::Write, file->fileName(), *file, errno));
    file->close();
    return file;
}

QByteArray LinesFileBytes(const TScriptLines& lines)
{
    QByteArray bytes;
    for (const QByteArray& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

QByteArray ViesSourceBytes(const Viesclient::TViesReport& report)
{
    return report.UnparsedResponse.toUtf8() + "\r\n";
}

void SaveViesSource(const QString& path, const Viesclient::TViesReport& report)
{
    AtomicWriteFile(path, ViesSourceBytes(report));
}
