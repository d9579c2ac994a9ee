/*
 * Turns numbers, dates and texts into the bytes of CSV fields and spreadsheet cells, and writes
 * the finished lines out as a file. The form picks the decimal character and the date patterns,
 * while lines take their field separator and character set from the options in either form. Texts
 * are converted to that character set before a line is encoded, so separators and quotes are
 * handled on the final bytes.
 */
#include "ExportValueText.h"

#include "AtomicFile.h"
#include "DisplayDoubleReader.h"
#include "FloatFormat.h"
#include "TextcodecCore.h"

#include <cmath>
#include <string_view>

using namespace Qt::StringLiterals;

namespace {

// "-1.5E-5" -> "-0.000015"; a text without an exponent stays.
QByteArray ExpandExponent(const QString& general)
{
    const qsizetype e = general.indexOf(u'E', 0, Qt::CaseInsensitive);
    if (e < 0)
        return general.toLatin1();
    QString mantissa = general.left(e);
    const int exponent = general.mid(e + 1).toInt();
    // The sign comes off first so that the position of the point counts digits only.
    const bool negative = mantissa.startsWith(u'-');
    if (negative)
        mantissa.remove(0, 1);
    qsizetype point = mantissa.indexOf(u'.');
    if (point < 0)
        point = mantissa.size();
    QString digits = mantissa;
    digits.remove(u'.');
    // For "-1.5E-5" the digits are "15" and the point moves from 1 to -4, so four zeros go in
    // front and the result is "-0.000015". For "1.5E20" it moves to 21, so 19 zeros are appended
    // to the two digits.
    qsizetype newPoint = point + exponent;
    if (newPoint <= 0) {
        digits.prepend(QString(-newPoint, u'0'));
        newPoint = 0;
    } else if (newPoint > digits.size()) {
        digits.append(QString(newPoint - digits.size(), u'0'));
    }
    QString whole = digits.left(newPoint);
    QString fraction = digits.mid(newPoint);
    // Zeros are trimmed from the fraction only; in the whole part they carry the size of the
    // number.
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    if (whole.isEmpty())
        whole = u"0"_s;
    QString out = negative ? u"-"_s : QString();
    out += whole;
    if (!fraction.isEmpty())
        out += u'.' + fraction;
    return out.toLatin1();
}

} // namespace

QByteArray FloatToCsvText(double value, QChar decimalSeparator)
{
    if (!std::isfinite(value))
        return {};
    // The number is formatted with "." because ExpandExponent looks for that character; the wanted
    // separator goes in last. It has to fit in one byte, since the cast below keeps no more.
    QByteArray text = ExpandExponent(FormatFloatGeneral(value, u'.'));
    text.replace('.', char(decimalSeparator.unicode()));
    return text;
}

ExportValueText::ExportValueText(ExportForm form, const CsvExportOptions& options)
    : FForm(form), FOptions(options), FFormats(FormatSettingsFromLocale())
{}

QByteArray ExportValueText::Number(double value) const
{
    return FloatToCsvText(value, FForm == ExportForm::Csv ? FOptions.DecimalSeparator : u'.');
}

QByteArray ExportValueText::Number(DisplayDouble value) const
{
    return Number(DisplayDoubleReader::Read(value));
}

QString ExportValueText::Date(double value) const
{
    // A spreadsheet date carries its time part too, so Date, Time and DateTime give the same text
    // in this form.
    if (FForm == ExportForm::Spreadsheet)
        return DateTime(value);
    return FormatDateTime(FOptions.DateFormat, value, FFormats);
}

QString ExportValueText::DateTime(double value) const
{
    // Midnight on 1 March 2024 becomes "2024-03-01T00:00:00.000".
    if (FForm == ExportForm::Spreadsheet)
        return FormatDateTime(u"yyyy-mm-dd"_s, value, FFormats) + u'T' +
               FormatDateTime(u"hh:nn:ss.zzz"_s, value, FFormats);
    if (!FOptions.DateTimeFormat.isEmpty())
        return FormatDateTime(FOptions.DateTimeFormat, value, FFormats);
    // Only the CSV form gets this far. Date and Time call DateTime back in the spreadsheet form,
    // so the early return above is what keeps these calls from going round without end.
    return Date(value) + u' ' + Time(value);
}

QString ExportValueText::Time(double value) const
{
    if (FForm == ExportForm::Spreadsheet)
        return DateTime(value);
    return FormatDateTime(FOptions.TimeFormat, value, FFormats);
}

std::string ExportValueText::Bytes(const QString& text) const
{
    return textcodec::FromUnicode(
        std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                            std::size_t(text.size())),
        FOptions.Charset);
}

QByteArray ExportValueText::Line(const std::vector<std::string>& values) const
{
    // The views point into values and copy nothing, so values must stay unchanged until the line
    // has been encoded.
    const std::vector<std::string_view> views(values.begin(), values.end());
    const std::string line =
        textcodec::CsvEncodeValues(views, char(FOptions.FieldSeparator.unicode()));
    return QByteArray(line.data(), qsizetype(line.size()));
}

QByteArray ExportValueText::Line(const QStringList& texts) const
{
    std::vector<std::string> values;
    values.reserve(std::size_t(texts.size()));
    for (const QString& text : texts)
        values.push_back(Bytes(text));
    return Line(values);
}

QByteArray JoinExportLines(const QByteArrayList& lines)
{
    // The last line gets its line end as well, and an empty list gives no bytes at all.
    QByteArray bytes;
    for (const QByteArray& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

void WriteExportLines(const QString& path, const QByteArrayList& lines)
{
    AtomicWriteFile(path, JoinExportLines(lines));
}
