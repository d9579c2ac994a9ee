/*
 * Saves export lines and splits a file read in one piece into lines of raw bytes, with no charset
 * conversion.
 */
#include "CsvFile.h"

#include "Exception.h"
#include "ExportValueText.h"
#include "WholeFile.h"

using namespace Qt::StringLiterals;

void SaveCsvLines(const QString& path, const QByteArrayList& lines)
{
    WriteExportLines(path, lines);
}

QByteArrayList LoadCsvLines(const QString& path)
{
    TWholeFile file = TryReadWholeFile(path);
    if (file.Error != 0)
        throw EFOpenError(WholeFileFailureText(path, file));
    QByteArray bytes = std::move(file.Bytes);
    // The size test is strict: a file of just these three bytes keeps them as its only line.
    if (bytes.size() > 3 && bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QByteArrayList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes.at(i);
        if (c != '\r' && c != '\n')
            continue;
        lines.append(bytes.mid(start, i - start));
        // Skips the LF of a CR LF pair, so "a\r\nb" gives two lines and not an empty third one.
        if (c == '\r' && i + 1 < bytes.size() && bytes.at(i + 1) == '\n')
            ++i;
        start = i + 1;
    }
    lines.append(bytes.mid(start));
    return lines;
}
