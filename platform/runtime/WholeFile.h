#pragma once

#include "OwnFile.h"

#include <QByteArray>
#include <QString>

// A file's content read to its end, the end being a read that gives no more bytes: a read that
// fails on the way fails the whole, and the bytes before the failure are never taken for a
// shorter file. Every reader of a data file reads through it (ReadWholeFile, Stream.h, too).
struct TWholeFile
{
    QByteArray Bytes;    // empty on failure
    int Error = 0;       // the system's error number of the failure; 0: read to its end
    bool Opened = false; // on failure, whether a read failed (true) or the open (false)
    // TryReadOwnFile: what stands there instead of the user's own regular file (never opened
    // for reading, Error ELOOP or EPERM).
    TNotOwnFile NotOwn = TNotOwnFile::None;
};

TWholeFile TryReadWholeFile(const QString& path);
// The same for a file of the user's own data (a data folder's files): only the user's own
// regular file is read (OpenOwnFile), never a link, a pipe, a device or another user's file; a
// file under the held folder is opened through it (OpenOwnInHeldFolder).
TWholeFile TryReadOwnFile(const QString& path);
// The same through a descriptor already open for reading, from its first byte whatever its
// position (which it leaves alone); a read that gives fewer bytes than asked is no end.
TWholeFile TryReadWholeOpenFile(int fd);
// The same for a file of at most limit bytes: a longer one fails with EFBIG, its bytes never
// held whole.
TWholeFile TryReadWholeOpenFile(int fd, qsizetype limit);
// "Nie można otworzyć/odczytać pliku „…”: …", our own Polish words for the failure of a read
// that did not read the whole file (FileErrors.h).
QString WholeFileFailureText(const QString& path, const TWholeFile& file);
// The cause alone ("brak uprawnień", "pod tą nazwą jest potok nazwany (FIFO), a nie zwykły
// plik").
QString WholeFileFailureCause(const TWholeFile& file);
