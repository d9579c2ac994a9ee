/*
 * Collects a document's lines in memory or streams them to a file that takes its final place only
 * at the end. The file sink gathers lines in FBuffer and Flush passes them on in blocks. Commit
 * must be the last call, as it alone writes what is still buffered and puts the file in place.
 */
#include "XsdLines.h"

#include "Exception.h"
#include "FileErrors.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Lines gather up to 65536 bytes, so a short line does not cost a write of its own.
constexpr std::size_t kFlushSize = 1 << 16;

} // namespace

QByteArray XsdLines::Text() const
{
    QByteArray out;
    std::size_t size = 0;
    // The total is summed first so that the appends below need no reallocation.
    for (const auto& line : FLines)
        size += line.size() + kXsdLineBreak.size();
    out.reserve(qsizetype(size));
    for (const auto& line : FLines) {
        out.append(line.data(), qsizetype(line.size()));
        out.append(kXsdLineBreak.data(), qsizetype(kXsdLineBreak.size()));
    }
    return out;
}

XsdFileLines::XsdFileLines(const QString& path)
    : FPath(path), FFile(std::make_unique<QSaveFile>(path))
{
    if (!FFile->open(QIODevice::WriteOnly))
        throw EFCreateError(FileFailureText(FileAction::Create, path, *FFile, errno));
}

XsdFileLines::~XsdFileLines() = default; // an uncommitted QSaveFile removes its temporary file

void XsdFileLines::AddLine(std::string line)
{
    FBuffer += line;
    FBuffer += kXsdLineBreak;
    if (FBuffer.size() >= kFlushSize)
        Flush();
}

void XsdFileLines::Flush()
{
    if (FBuffer.empty())
        return;
    // A short write counts as a failure; the buffer is emptied only after all its bytes were
    // taken.
    if (FFile->write(FBuffer.data(), qint64(FBuffer.size())) != qint64(FBuffer.size()))
        throw EWriteError(FileFailureText(FileAction::Write, FPath, *FFile, errno));
    FBuffer.clear();
}

void XsdFileLines::Commit()
{
    Flush();
    // The bytes must be on disk before the rename, or a crash could leave the final name on
    // incomplete content.
    if (!FFile->flush() || ::fsync(FFile->handle()) != 0)
        throw EWriteError(FileFailureText(FileAction::Write, FPath, *FFile, errno));
    // Only a file that is new gets owner-only permissions here.
    if (!QFileInfo::exists(FPath))
        FFile->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (!FFile->commit())
        throw EWriteError(FileFailureText(FileAction::Write, FPath, *FFile, errno));
    // The rename is durable only once the folder is synced too.
    const QByteArray folder = QFile::encodeName(QFileInfo(FPath).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The new file is already in place, so a folder that cannot be opened raises no error.
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}
