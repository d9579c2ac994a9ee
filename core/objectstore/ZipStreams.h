#pragma once

#include "Zip.h"

#include <QByteArray>

class TStream;

// A whole stream as the single deflated entry of a zip archive, and back. Readers test the first
// four bytes, so wrapped and unwrapped streams are read alike. None of these owns its streams.

// Whether the stream begins with the zip signature; the position is kept.
bool IsZipStream(TStream& stream);
// Replaces the zip stream's content by a one-entry archive of the source's whole content.
void PackToZip(TStream& source, TStream& zipStream);
// Stored without compression when deflate is false: the zip's CRC over the content, at the cost
// of a copy instead of deflating it.
void ZipStreamInPlace(TStream& stream, bool deflate = true);
// Replaces the target's content by the first entry's; no entry leaves it empty. A damaged
// archive throws EZipException (the target may then be empty), and so does an entry larger than
// maxSize, before it is inflated. The target ends at position 0.
void UnzipFirstEntry(TStream& zipStream, TStream& target,
                     qint64 maxSize = ZipReader::kDefaultMaxEntrySize);
void UnzipStreamInPlace(TStream& stream, qint64 maxSize = ZipReader::kDefaultMaxEntrySize);
// The first count bytes of the first entry (fewer when it is shorter, none without an entry),
// inflated only that far. A damaged archive, or an entry larger than maxSize, throws
// EZipException.
QByteArray UnzipFirstEntryHead(TStream& zipStream, qint64 count,
                               qint64 maxSize = ZipReader::kDefaultMaxEntrySize);
