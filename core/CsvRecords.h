#pragma once

#include <QString>
#include <QStringList>

// Reads the comma-separated record that starts at lines[index] into values and leaves index on
// the record's last line: a quoted field may hold the separator, doubled quotes and line breaks
// (its lines joined by CR LF). An empty line gives no values. An unclosed quote ends with the
// last line. Never reads past the list.
QStringList DecodeCsvRecord(const QStringList& lines, int& index, QChar separator);

// The text split at every CR LF pair; lone CR or LF stay inside their line, and the text after
// the last pair is one more line, even when empty.
QStringList SplitCsvLines(const QString& text);
