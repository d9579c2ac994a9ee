#include "TableScript.h"

#include "AppPrinter.h"

#include <QStringView>

#include <algorithm>
#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int kSheetNameBytes = 30;
constexpr double kMmPerPoint = 25.4 / 72;
constexpr double kCellPaddingPt = 2; // the table's cellpadding, each side

constexpr std::array kFieldKeys = {u"#pagenum#", u"#pagecount#", u"#date#", u"#time#",
                                   u"#datetime#"};

struct CellType
{
    std::uint32_t Code;
    const char* Type;
    const char* Style; // null: none
};

// Codes missing here are text cells.
constexpr CellType kCellTypes[] = {
    {1, "Boolean", nullptr},        {2, "Number", nullptr},
    {3, "Number", nullptr},         {4, "Number", nullptr},
    {5, "Number", nullptr},         {7, "DateTime", "GeneralDateStr"},
    {8, "DateTime", "LongDateStr"}, {9, "DateTime", "LongTimeStr"},
};

CellType CellTypeOf(std::uint32_t code)
{
    for (const CellType& t : kCellTypes)
        if (t.Code == code)
            return t;
    return {code, "String", nullptr};
}

QByteArray AlignWord(std::uint32_t align)
{
    constexpr const char* kWords[] = {"left", "center", "right"};
    return align < std::size(kWords) ? QByteArray(kWords[align]) : QByteArray();
}

QByteArray Percent(double width)
{
    return QByteArray::number(std::int64_t(std::floor(width * 100)));
}

QByteArray Mm(std::int32_t value)
{
    return QByteArray::number(value) + "mm";
}

// The name of the worksheet: the title cut at whole characters so that its escaped form holds at
// most 30 bytes, with the characters a sheet name cannot hold made "_".
QByteArray SheetName(const QString& title)
{
    QByteArray name;
    for (qsizetype i = 0; i < title.size();) {
        const qsizetype length = title.at(i).isHighSurrogate() && i + 1 < title.size() ? 2 : 1;
        const QByteArray piece = StrForRender(title.mid(i, length));
        if (name.size() + piece.size() > kSheetNameBytes)
            break;
        name += piece;
        i += length;
    }
    for (char& c : name)
        if (QByteArrayView("/\\?*[]:").contains(c))
            c = '_';
    return name;
}

QByteArray HeaderOrFooterLine(const QString& text, const QByteArray& escaped, std::int32_t left,
                              std::int32_t top, std::uint32_t align)
{
    const QByteArray place =
        " left=\"" + Mm(left) + "\" top=\"" + Mm(top) + "\" textalign=\"" + AlignWord(align) + "\"";
    for (const char16_t* key : kFieldKeys)
        if (text == QStringView(key))
            return "<textfield position=\"absolute\" filltype=\"" +
                   QStringView(key).mid(1, QStringView(key).size() - 2).toUtf8() + "\"" + place +
                   " />";
    return "<text position=\"absolute\"" + place + ">" + escaped + "</text>";
}

struct Table
{
    const TTableScriptParams& P;
    QByteArrayList Cells;
    TTableScriptColWidths Widths;
    TTableScriptColAligns Aligns;
    QByteArray Title;
    std::uint32_t Rows = 0;

    bool Bold(std::uint32_t row) const
    {
        return (row == 0 && P.HasHeadingRow) || (row + 1 == Rows && P.HasSummary);
    }
    const QByteArray& Cell(std::uint32_t row, std::uint32_t col) const
    {
        return Cells[qsizetype(row * P.ColCount + col)];
    }
};

void WriteXhtml(const Table& t, TScriptLines& out)
{
    out.append(R"(<?xml version="1.0" encoding="utf-8"?>)"_ba);
    out.append(
        R"(<!DOCTYPE html PUBLIC "-//W3C//DTD XHTML 1.0 Transitional//EN" "DTD/xhtml1-transitional.dtd">)"_ba);
    out.append(R"(<html xmlns="http://www.w3.org/1999/xhtml" xml:lang="pl" lang="pl">)"_ba);
    out.append("<head>"_ba);
    out.append(R"(<meta http-equiv="Content-type" content="text/html; charset=utf-8" />)"_ba);
    out.append("<title>" + t.Title + "</title>");
    out.append("</head>"_ba);
    out.append("<body>"_ba);
    // A div, not a span: a span may not hold the paragraph and the table under this DTD.
    out.append("<div style=\"font-face:" + StrForRender(t.P.FontName) +
               ";font-size:" + QByteArray::number(t.P.FontSize) + "pt\">");
    if (!t.Title.isEmpty())
        out.append("<p style=\"font-weight:bold;text-align:center\">" + t.Title + "</p>");
    out.append(R"(<table width="100%" border="1" cellspacing="1" cellpadding="1">)"_ba);
    QByteArray align = "text-align:left";
    for (std::uint32_t row = 0; row < t.Rows; ++row) {
        out.append(R"(<tr style="vertical-align:top">)"_ba);
        for (std::uint32_t col = 0; col < t.P.ColCount; ++col) {
            // An unknown alignment code keeps the alignment of the cell before it.
            if (const QByteArray word = AlignWord(t.Aligns[col]); !word.isEmpty())
                align = "text-align:" + word;
            const QByteArray bold = t.Bold(row) ? "font-weight:bold"_ba : QByteArray();
            const QByteArray width =
                row == 0 ? "width:" + Percent(t.Widths[col]) + "%" : QByteArray();
            out.append("<td style=\"" + bold + ";" + align + ";" + width + "\" >" +
                       t.Cell(row, col) + "</td>");
        }
        out.append("</tr>"_ba);
    }
    out.append("</table>"_ba);
    out.append("</div></body></html>"_ba);
}

void WriteTypeset(const Table& t, TScriptLines& out)
{
    const TTableScriptParams& p = t.P;
    out.append(R"(<?xml version="1.0" encoding="UTF-8"?>)"_ba);
    out.append("<document>"_ba);
    out.append("<head><title>" + t.Title + "</title></head>");
    out.append("<page autodimensions=\"off\" adjustpadding=\"on\" fontface=\"" +
               StrForRender(p.FontName) + "\" fontsize=\"" + QByteArray::number(p.FontSize) +
               "pt\" width=\"" + Mm(p.PageWidth) + "\" height=\"" + Mm(p.PageHeight) +
               "\" padding-left=\"" + Mm(p.PageMargins.left()) + "\" padding-top=\"" +
               Mm(p.PageMargins.top()) + "\" padding-right=\"" + Mm(p.PageMargins.right()) +
               "\" padding-bottom=\"" + Mm(p.PageMargins.bottom()) + "\"/>");
    out.append("<body>"_ba);
    if (!p.Header.isEmpty())
        out.append(HeaderOrFooterLine(p.Header, StrForRender(p.Header), p.HeaderLeft, p.HeaderTop,
                                      p.HeaderAlign));
    if (!p.Footer.isEmpty())
        out.append(HeaderOrFooterLine(p.Footer, StrForRender(p.Footer), p.FooterLeft, p.FooterTop,
                                      p.FooterAlign));
    if (!t.Title.isEmpty())
        out.append("<p fontbold=\"on\" textalign=\"center\">" + t.Title + "</p>");
    const QByteArray border = QByteArray::number(p.BorderWidth, 'f', 2) + "mm";
    out.append("<table transparent=\"on\" cellpadding=\"" + QByteArray::number(kCellPaddingPt) +
               "pt\" border-right=\"" + border + "\" border-top=\"" + border +
               "\" cellborder-bottom=\"" + border + "\" cellborder-left=\"" + border +
               "\"><columns>");
    for (std::uint32_t col = 0; col < p.ColCount; ++col)
        out.append("<col width=\"" + Percent(t.Widths[col]) + "%\" textalign=\"" +
                   AlignWord(t.Aligns[col]) + "\" />");
    out.append("</columns>"_ba);
    for (std::uint32_t row = 0; row < t.Rows; ++row) {
        out.append("<trow>"_ba);
        const QByteArray open = t.Bold(row) ? "<tcell fontbold=\"on\">"_ba : "<tcell >"_ba;
        for (std::uint32_t col = 0; col < p.ColCount; ++col)
            out.append(open + t.Cell(row, col) + "</tcell>");
        out.append("</trow>"_ba);
    }
    out.append("</table>"_ba);
    out.append("</body></document>"_ba);
}

void WriteSpreadsheet(const Table& t, TScriptLines& out)
{
    const TTableScriptParams& p = t.P;
    out.append(R"(<?xml version="1.0" encoding="UTF-8"?>)"_ba);
    out.append(R"(<Workbook xmlns="urn:schemas-microsoft-com:office:spreadsheet")"_ba);
    out.append(R"( xmlns:x="urn:schemas-microsoft-com:office:excel")"_ba);
    out.append(R"( xmlns:ss="urn:schemas-microsoft-com:office:spreadsheet")"_ba);
    out.append(R"( xmlns:html="http://www.w3.org/TR/REC-html40">)"_ba);
    out.append("<Styles>"_ba);
    out.append(R"(<Style ss:ID="hdr" ss:Name="Header">)"_ba);
    out.append(R"(<Font ss:Bold="1"/>)"_ba);
    out.append("</Style>"_ba);
    constexpr std::pair<const char*, const char*> kDateStyles[] = {
        {"LongDateStr", "Long Date"},
        {"LongTimeStr", "Long Time"},
        {"GeneralDateStr", "General Date"}};
    for (const auto& [id, format] : kDateStyles) {
        out.append("<Style ss:ID=\"" + QByteArray(id) + "\">");
        out.append("<NumberFormat ss:Format=\"" + QByteArray(format) + "\"/>");
        out.append("</Style>"_ba);
    }
    out.append("</Styles>"_ba);
    out.append("<Worksheet ss:Name=\"" + SheetName(p.Title) + "\">");
    out.append("<Table>"_ba);
    for (std::uint32_t col = 0; col < p.ColCount; ++col)
        out.append("<Column ss:Index=\"" + QByteArray::number(col + 2) +
                   "\" ss:AutoFitWidth=\"0\" ss:Width=\"110\"/>");
    for (std::uint32_t row = 0; row < t.Rows; ++row) {
        const bool heading = row == 0 && p.HasHeadingRow;
        out.append(heading ? "<Row ss:StyleID=\"hdr\">"_ba : "<Row>"_ba);
        for (std::uint32_t col = 0; col < p.ColCount; ++col) {
            // An empty typed cell is no value of its type (spreadsheet programs refuse an empty
            // DateTime and read an empty Number as 0): it is written as an empty text cell.
            const bool untyped = heading || t.Cell(row, col).isEmpty();
            const CellType type = untyped
                                      ? CellType{0, "String", nullptr}
                                      : CellTypeOf(col < p.ColTypes.size() ? p.ColTypes[col] : 0);
            const QByteArray style =
                type.Style ? " ss:StyleID=\"" + QByteArray(type.Style) + "\"" : QByteArray();
            out.append("<Cell " + style + "><Data ss:Type=\"" + QByteArray(type.Type) + "\">" +
                       t.Cell(row, col) + "</Data></Cell>");
        }
        out.append("</Row>"_ba);
    }
    out.append("</Table></Worksheet></Workbook>"_ba);
}

} // namespace

void InitTableScriptParams(TTableScriptParams& params)
{
    double width = 0;
    double height = 0;
    GetPrintablePageDimensionsMm(width, height);
    params.HasHeadingRow = false;
    params.FontName = u"Arial"_s;
    params.FontSize = 10;
    params.BorderWidth = 0.1;
    params.PageWidth = std::int32_t(std::lround(width));
    params.PageHeight = std::int32_t(std::lround(height));
    params.FooterLeft = 0;
    params.FooterTop = -10;
    params.FooterAlign = 1;
    params.HeaderLeft = 0;
    params.HeaderTop = 10;
    params.HeaderAlign = 1;
    params.PageMargins = QRect(QPoint(20, 20), QPoint(20, 20));
}

bool MakeTableScript(const TTableScriptParams& params)
{
    const qsizetype cellCount = params.Fields ? params.Fields->size() : 0;
    if (params.ColCount == 0 || !params.Output || cellCount % params.ColCount != 0)
        return false;
    Table t{params,
            {},
            params.ColWidths,
            params.ColAligns,
            StrForRender(params.Title),
            std::uint32_t(cellCount / params.ColCount)};
    if (t.Widths.size() < params.ColCount)
        t.Widths.assign(params.ColCount, 1.0);
    for (double& w : t.Widths)
        if (!(w > 0))
            w = 1.0;
    if (params.OutputForm == tsHTML) {
        double sum = 0;
        for (std::uint32_t c = 0; c < params.ColCount; ++c)
            sum += t.Widths[c];
        for (double& w : t.Widths)
            w /= sum;
    }
    if (t.Aligns.size() < params.ColCount)
        t.Aligns.assign(params.ColCount, 0);
    t.Cells.reserve(cellCount);
    const bool printed = params.OutputForm == tsTypeset || params.OutputForm == tsPDF;
    for (qsizetype i = 0; i < cellCount; ++i) {
        const QString& cell = (*params.Fields)[i];
        const std::size_t col = std::size_t(i % params.ColCount);
        const bool whole = printed && !(i < params.ColCount && params.HasHeadingRow) &&
                           col < params.ColHolds.size() && params.ColHolds[col] == TextHold::Whole;
        t.Cells.append(StrForRender(whole ? UnbreakableText(cell) : cell));
    }

    TScriptLines& out = *params.Output;
    switch (params.OutputForm) {
    case tsHTML:
        WriteXhtml(t, out);
        break;
    case tsXLS:
        WriteSpreadsheet(t, out);
        break;
    case tsTypeset:
    case tsPDF:
        WriteTypeset(t, out);
        break;
    }
    return true;
}

PrintedTableFit FitPrintedTable(const PrintedTableCells& table, std::span<const double> weights,
                                const QString& fontName, std::int32_t fontSize, double cellExtraMm,
                                double totalMm)
{
    const std::size_t columns = table.Columns;
    const std::size_t rows =
        columns > 0 && table.Cells ? std::size_t(table.Cells->size()) / columns : 0;
    const std::vector<double> resolutions = PrintoutResolutions();
    for (std::int32_t size = std::max(fontSize, 1);;) {
        const PrintedTextMeter meter(fontName, size, resolutions);
        const PrintedTextMeter bold(fontName, size, resolutions, true);
        TableColumnFit fit(meter, columns, cellExtraMm, &bold);
        for (std::size_t row = 0; row < rows; ++row) {
            const bool heading = row == 0 && table.HeadingRow;
            fit.BeginRow(heading || (row + 1 == rows && table.SummaryRow));
            for (std::size_t c = 0; c < columns; ++c)
                fit.AddCell((*table.Cells)[qsizetype(row * columns + c)],
                            heading                  ? TextHold::WholeWords
                            : c < table.Holds.size() ? table.Holds[c]
                                                     : TextHold::Words);
        }
        if (const double needed = fit.WholeValuesMm(); size > 1 && needed > totalMm) {
            // Widths grow with the size: the next try goes straight to about the size that
            // fits, which spares measuring a long table at every size on the way.
            size = std::clamp(std::int32_t(std::floor(size * totalMm / needed)), 1, size - 1);
            continue;
        }
        return {size, fit.Fit(weights, totalMm)};
    }
}

void FitTableScriptColumns(TTableScriptParams& params)
{
    const qsizetype cellCount = params.Fields ? params.Fields->size() : 0;
    const double totalMm =
        double(params.PageWidth) - params.PageMargins.left() - params.PageMargins.right();
    if ((params.OutputForm != tsTypeset && params.OutputForm != tsPDF) || params.ColCount == 0 ||
        cellCount == 0 || cellCount % params.ColCount != 0 || !(totalMm > 0))
        return;
    const std::size_t columns = params.ColCount;
    std::vector<double> weights(columns, 1.0);
    for (std::size_t c = 0; c < columns && c < params.ColWidths.size(); ++c)
        if (params.ColWidths[c] > 0)
            weights[c] = params.ColWidths[c];
    const PrintedTableFit fit = FitPrintedTable(
        {params.Fields, columns, params.ColHolds, params.HasHeadingRow, params.HasSummary}, weights,
        params.FontName, params.FontSize, 2 * kCellPaddingPt * kMmPerPoint + params.BorderWidth,
        totalMm);
    params.FontSize = fit.FontSize;
    params.ColWidths = fit.Widths;
}
