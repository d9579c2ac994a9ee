/*
 * Wraps a stream's whole content in a one-entry zip archive and unwraps it again. Each operation
 * first reads the complete input into memory, whatever the stream's position, and then works on
 * that copy; ReplaceContent empties the output stream before writing the result.
 */
#include "ZipStreams.h"

#include "Hash.h"
#include "Stream.h"
#include "Zip.h"

#include <QDateTime>
#include <QLocale>

namespace {

constexpr char kSignature[4] = {'P', 'K', 3, 4};

QByteArray WholeContent(TStream& stream)
{
    stream.SetPosition(0);
    return stream.ReadAll();
}

void ReplaceContent(TStream& stream, const QByteArray& bytes)
{
    stream.SetSize(0);
    stream.SetPosition(0);
    stream.WriteBuffer(bytes.constData(), bytes.size());
}

// Readers ignore the name; it only has to differ from save to save.
QString EntryName()
{
    const QString now =
        QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
    return QString::fromLatin1(Md5Hex(now.toUtf8()));
}

} // namespace

bool IsZipStream(TStream& stream)
{
    const qint64 position = stream.Position();
    stream.SetPosition(0);
    if (stream.Size() < 4)
        return false;
    char head[4];
    stream.ReadBuffer(head, 4);
    stream.SetPosition(position);
    return std::equal(head, head + 4, kSignature);
}

void PackToZip(TStream& source, TStream& zipStream)
{
    // The content is read in full before the zip stream is emptied, so the order of these two
    // lines matters when both arguments are the same stream.
    const QByteArray content = WholeContent(source);
    ReplaceContent(zipStream, ZipSingleEntry(EntryName(), content));
}

void ZipStreamInPlace(TStream& stream, bool deflate)
{
    const QByteArray content = WholeContent(stream);
    ReplaceContent(stream, ZipSingleEntry(EntryName(), content, deflate));
}

void UnzipFirstEntry(TStream& zipStream, TStream& target, qint64 maxSize)
{
    // The target is emptied before the archive is read, so it must not be the zip stream itself.
    target.SetSize(0);
    target.SetPosition(0);
    const ZipReader reader(WholeContent(zipStream));
    if (reader.Count() > 0)
        ReplaceContent(target, reader.Read(0, maxSize));
    target.SetPosition(0);
}

void UnzipStreamInPlace(TStream& stream, qint64 maxSize)
{
    // UnzipFirstEntry clears its target first; without this copy the archive would be gone before
    // it was read.
    TMemoryStream copy(WholeContent(stream));
    UnzipFirstEntry(copy, stream, maxSize);
}

QByteArray UnzipFirstEntryHead(TStream& zipStream, qint64 count, qint64 maxSize)
{
    const ZipReader reader(WholeContent(zipStream));
    return reader.Count() > 0 ? reader.ReadHead(0, count, maxSize) : QByteArray();
}
