#pragma once

#include "Currency.h"
#include "DateTimeFormat.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QChar>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <string>
#include <vector>

// How every export of the program writes numbers, dates and texts into CSV fields and
// spreadsheet cells: the book page and the equipment record, the list window's files and the
// data exchange.

// What a CSV file is written with: the user's choices; only the data exchange sets its own time
// and date-time patterns.
struct CsvExportOptions
{
    QChar FieldSeparator = u';';
    QChar DecimalSeparator = u',';
    QString DateFormat = QStringLiteral("yyyy-mm-dd");
    QString TimeFormat = QStringLiteral("hh:nn:ss.zzz");
    QString DateTimeFormat;   // empty: the date format, a space and the time format
    std::uint8_t Charset = 0; // textcodec charset code
    bool IncludeHeadingRow = true;
};

// The two output forms of the export rule.
enum class ExportForm : std::uint8_t
{
    Csv,         // the options' decimal character, date and time formats and character set
    Spreadsheet, // "." as the decimal point, every date and time "yyyy-mm-ddThh:nn:ss.zzz"
};

// A number as CSV and spreadsheet files hold it: the shortest decimal form (up to 15
// significant digits) with the given decimal character, no grouping and no exponent; empty for
// NaN and the infinities.
QByteArray FloatToCsvText(double value, QChar decimalSeparator);

// The export rule in one of its two forms. It reads the locale's date settings once, so one
// writer serves a whole file.
class ExportValueText
{
public:
    explicit ExportValueText(ExportForm form, const CsvExportOptions& options = {});

    // FloatToCsvText with the form's decimal character.
    QByteArray Number(double value) const;
    QByteArray Number(DisplayDouble value) const;
    // CSV: the date format; the date-time format; the time format.
    QString Date(double value) const;
    QString DateTime(double value) const;
    QString Time(double value) const;
    // The text in the chosen character set.
    std::string Bytes(const QString& text) const;
    // The values (already in the chosen character set) as one CSV line, quoted where needed,
    // without the line end.
    QByteArray Line(const std::vector<std::string>& values) const;
    // The texts converted to the chosen character set, as one CSV line.
    QByteArray Line(const QStringList& texts) const;

private:
    ExportForm FForm;
    CsvExportOptions FOptions;
    TFormatSettings FFormats;
};

// Each line followed by CR LF.
QByteArray JoinExportLines(const QByteArrayList& lines);
// The joined lines replace the file whole. Raises the file error.
void WriteExportLines(const QString& path, const QByteArrayList& lines);
