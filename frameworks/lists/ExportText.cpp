#include "ExportText.h"

#include "AtomicFile.h"
#include "DateTimeFormat.h"
#include "NumberUtils.h"
#include "TextcodecCore.h"
#include "UiServices.h"

#include <string_view>

using namespace Qt::StringLiterals;

std::string ExportBytes(const QString& text, std::uint8_t charset)
{
    return textcodec::FromUnicode(
        std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                            std::size_t(text.size())),
        charset);
}

QByteArray CsvLine(const std::vector<std::string>& values, QChar separator)
{
    const std::vector<std::string_view> views(values.begin(), values.end());
    return QByteArray::fromStdString(textcodec::CsvEncodeValues(views, char(separator.unicode())));
}

QByteArray FloatToCsvText(double value, QChar decimalSeparator)
{
    const QString text = FloatToText(value, -1, true, false);
    const QChar localeDecimal = LocaleNumberSeparators().Decimal;
    QByteArray out;
    for (const QChar c : text) {
        if (c == localeDecimal)
            out.append(char(decimalSeparator.unicode()));
        else if ((c >= u'0' && c <= u'9') || c == u'-')
            out.append(char(c.unicode()));
    }
    return out;
}

QString SpreadsheetDateTime(double date)
{
    return SpreadsheetDateTime(date, FormatSettingsFromLocale());
}

QString SpreadsheetDateTime(double date, const TFormatSettings& settings)
{
    return FormatDateTime(u"yyyy-mm-dd"_s, date, settings) + u'T' +
           FormatDateTime(u"hh:nn:ss.zzz"_s, date, settings);
}

void WriteExportLines(const QString& path, const QByteArrayList& lines)
{
    QByteArray bytes;
    for (const QByteArray& line : lines)
        bytes += line + "\r\n";
    AtomicWriteFile(path, bytes);
}

void WriteExportFile(UiServices& ui, const QString& path, const QByteArrayList& lines, bool open)
{
    WriteExportLines(path, lines);
    if (open)
        ui.ShellOpen(path);
}

TTableScriptParams ExportTableParams(const QStringList& cells, TTableScriptType form,
                                     TScriptLines& output)
{
    TTableScriptParams params;
    InitTableScriptParams(params);
    params.Fields = &cells;
    params.HasHeadingRow = true;
    params.HasSummary = false;
    params.FontName = u"Arial"_s;
    params.FontSize = 10;
    params.Output = &output;
    params.OutputForm = form;
    return params;
}
