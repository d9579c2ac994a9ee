/*
 * Splits CSV text into lines and decodes records from them. A record can span several lines, so
 * the decoder moves the caller's index on as it uses them up.
 */
#include "CsvRecords.h"

using namespace Qt::StringLiterals;

QStringList SplitCsvLines(const QString& text)
{
    return text.split(u"\r\n"_s);
}

// The caller adds one to index before the next record. With a comma as separator, "a""b",c gives
// a"b and c.
QStringList DecodeCsvRecord(const QStringList& lines, int& index, QChar separator)
{
    QStringList values;
    if (index < 0 || index >= lines.size() || lines.at(index).isEmpty())
        return values;
    const QChar quote = u'"';
    QString field;
    bool quoted = false;
    bool fieldStarted = false;
    for (;;) {
        const QString& line = lines.at(index);
        for (qsizetype i = 0; i < line.size(); ++i) {
            const QChar c = line.at(i);
            if (quoted) {
                if (c == quote) {
                    if (i + 1 < line.size() && line.at(i + 1) == quote) {
                        field += quote;
                        ++i;
                    } else {
                        quoted = false;
                    }
                } else {
                    field += c;
                }
            } else if (c == separator) {
                values.append(field);
                field.clear();
                fieldStarted = false;
            } else if (c == quote && !fieldStarted) {
                // A quote opens a quoted field only as its first character; in 5"x it is plain
                // text.
                quoted = true;
                fieldStarted = true;
            } else {
                field += c;
                fieldStarted = true;
            }
        }
        // Only an open quote carries the record on to another line.
        if (!quoted || index + 1 >= lines.size())
            break;
        ++index;
        field += u"\r\n"_s;
    }
    values.append(field);
    return values;
}
