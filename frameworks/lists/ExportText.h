#pragma once

#include "TableScript.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QChar>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <string>
#include <vector>

struct TFormatSettings;
class UiServices;

// What the record and book exports share: the CSV options, the text of each cell in the chosen
// character set, the CSV line, the spreadsheet date and the table parameters every exported
// table starts from.

struct CsvExportOptions
{
    QChar FieldSeparator = u';';
    QChar DecimalSeparator = u',';
    QString DateFormat = QStringLiteral("yyyy-mm-dd");
    std::uint8_t Charset = 0; // textcodec charset code
    bool IncludeHeadingRow = true;
};

// The text in the textcodec character set.
std::string ExportBytes(const QString& text, std::uint8_t charset);
// The values (already in the file's character set) quoted where needed, without the line end.
QByteArray CsvLine(const std::vector<std::string>& values, QChar separator);
// The shortest decimal form of the value with the given decimal separator, no grouping.
QByteArray FloatToCsvText(double value, QChar decimalSeparator);
// A DateTime cell of the spreadsheet form: "yyyy-mm-ddThh:nn:ss.zzz". A table of many dates
// passes the settings it read once.
QString SpreadsheetDateTime(double date);
QString SpreadsheetDateTime(double date, const TFormatSettings& settings);
// Each line followed by CR LF, replacing the file whole. Raises the file error.
void WriteExportLines(const QString& path, const QByteArrayList& lines);
// WriteExportLines, then the file opened through the shell when open.
void WriteExportFile(UiServices& ui, const QString& path, const QByteArrayList& lines, bool open);
// The parameters of an exported table before its columns: the defaults, Arial 10, a heading row
// and no summary; cells and output must outlive the use of the result.
TTableScriptParams ExportTableParams(const QStringList& cells, TTableScriptType form,
                                     TScriptLines& output);
