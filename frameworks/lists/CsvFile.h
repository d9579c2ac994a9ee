#pragma once

#include <QByteArrayList>
#include <QString>

// CSV files as the exchange window writes and reads them: lines of bytes in the file's charset.

// Each line followed by CR LF, no byte-order mark; written atomically. Throws the file errors.
void SaveCsvLines(const QString& path, const QByteArrayList& lines);
// The file cut at every CR, LF or CR LF; the bytes after the last break form a last line, empty
// or not. A UTF-8 byte-order mark is skipped when more bytes follow it. Throws EFOpenError.
QByteArrayList LoadCsvLines(const QString& path);
