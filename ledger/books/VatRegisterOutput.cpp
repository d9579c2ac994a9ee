/*
 * Extends the grid's list output for the VAT register with an ordinal column, a row of column
 * totals and a summary table by VAT rate. The captions restart the ordinal that the row values
 * then count up, so they have to be written before the rows. The ordinal cell added to the text
 * must be matched by an extra column in the table parameters, which is done before the table is
 * made. Once the script exists, the summary is computed from the grid and inserted ahead of the
 * closing body tag, using the selection flag remembered while the rows were written.
 */
#include "VatRegisterOutput.h"

#include "AmountFunctions.h"
#include "Exception.h"
#include "NumberUtils.h"
#include "ReportListSetUp.h"
#include "SelectQuery.h"
#include "SelectResultGrid.h"
#include "StoredValues.h"
#include "VatRegisterLayout.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// One test gates the ordinal, the totals row and the summary. The cells and the column parameters
// have to agree on it, or the cells would shift against their columns.
bool WithAdditions(int form)
{
    return form == tsHTML || form == tsTypeset || form == tsPDF;
}

QByteArray AmountText(Currency value)
{
    return StrForRenderW(CurrencyToText(value, 2, true, false));
}

// The pieces one summary table is joined from; %1 in the title marks where the heading goes. The
// first cell has its own piece because HTML sets alignment on each cell, whereas the typeset form
// sets it on the columns and uses the same tag for both.
struct SummaryMarkup
{
    QByteArray Title;
    QByteArray BoldRow;
    QByteArray Row;
    QByteArray FirstCell;
    QByteArray Cell;
    QByteArray CellEnd;
    QByteArray RowEnd;
    QByteArray End;
};

const SummaryMarkup& MarkupOf(int form)
{
    static const SummaryMarkup html{
        R"(<p><strong>%1</strong></p><table width="50%" border="1" cellspacing="1" cellpadding="1">)"_ba,
        R"(<tr style="font-weight:bold">)"_ba,
        "<tr>"_ba,
        R"(<td style="text-align:center">)"_ba,
        R"(<td style="text-align:right">)"_ba,
        "</td>"_ba,
        "</tr>"_ba,
        "</table>"_ba};
    static const SummaryMarkup typeset{
        R"(<p fontbold="on" margin-top="4ln">%1</p>)"
        R"(<table cellpadding="2pt" transparent="on" width="50%" border-top="0.1mm" border-left="0.1mm" cellborder-bottom="0.1mm" cellborder-right="0.1mm" breakable="off">)"
        R"(<columns><col width="25%" textalign="center" /><col width="25%" textalign="right" />)"
        R"(<col width="25%" textalign="right" /><col width="25%" textalign="right" /></columns>)"_ba,
        R"(<trow fontbold="on">)"_ba,
        "<trow>"_ba,
        "<tcell>"_ba,
        "<tcell>"_ba,
        "</tcell>"_ba,
        "</trow>"_ba,
        "</table>"_ba};
    // Typeset and PDF output share the second markup.
    return form == tsHTML ? html : typeset;
}

QByteArray SummaryRow(const SummaryMarkup& m, bool bold, const QByteArray& first,
                      const TRateItem& amounts)
{
    QByteArray line = bold ? m.BoldRow : m.Row;
    line += m.FirstCell + first + m.CellEnd;
    // This order must match the captions Netto, VAT, Brutto in the header row.
    for (const Currency value : {amounts.Net, amounts.Vat, amounts.Gross})
        line += m.Cell + AmountText(value) + m.CellEnd;
    return line + m.RowEnd;
}

} // namespace

std::optional<double> RowVatRate(const TSelectRecord& record, int column)
{
    try {
        // Text that cannot be read as a number raises an exception; it becomes an empty result so
        // that the caller can choose a substitute.
        return DBTextToFloat(record.ValueView(column));
    } catch (const Exception&) {
        return std::nullopt;
    }
}

std::vector<TRateItem> SumByRate(const SelectResultGrid& grid, bool selectedOnly,
                                 const VatRegisterRowTest& isRowSummed)
{
    std::vector<TRateItem> items;
    const TSelectResult* result = grid.Result();
    const int rateColumn = result ? result->FindColumn(kVatRateColumn) : -1;
    // No result or no rate column means nothing to group, and the list comes back empty.
    if (rateColumn < 0)
        return items;
    int amountColumns[3];
    // An amount column absent from the result gives a negative index and is passed over below,
    // leaving its sum at zero.
    for (int k = 0; k < 3; ++k)
        amountColumns[k] = result->FindColumn(kVatLineAmountColumns[k]);
    for (int i = 0; i < grid.RowCount(); ++i) {
        if (selectedOnly && !grid.IsRowSelected(i))
            continue;
        const TSelectRecord& record = *grid.RowRecord(i);
        // A row with an unreadable rate is counted in the group of rate 0.
        const double rate = RowVatRate(record, rateColumn).value_or(0);
        auto item = std::find_if(items.begin(), items.end(),
                                 [rate](const TRateItem& it) { return it.Rate == rate; });
        if (item == items.end()) {
            items.push_back({rate, {}, {}, {}});
            item = items.end() - 1;
        }
        // The test comes after the group is created, so a rate whose rows are all left out still
        // appears, with zero sums.
        if (isRowSummed && !isRowSummed(record))
            continue;
        Currency* sums[] = {&item->Net, &item->Vat, &item->Gross};
        for (int k = 0; k < 3; ++k)
            if (amountColumns[k] >= 0)
                *sums[k] += SelectResultGrid::AmountOfText(record.ValueView(amountColumns[k]));
    }
    // Highest rate first.
    std::stable_sort(items.begin(), items.end(),
                     [](const TRateItem& a, const TRateItem& b) { return a.Rate > b.Rate; });
    return items;
}

// Two rates give six lines: the title with the table's opening, the header, one row for each rate,
// the total and the closing tag. Without any rates the header and a zero total are still written.
QByteArrayList RateSummaryLines(const std::vector<TRateItem>& items, int form)
{
    const SummaryMarkup& m = MarkupOf(form);
    QByteArrayList lines;
    // The replacement works on a copy, since the markup is shared by later calls.
    lines.append(QByteArray(m.Title).replace("%1", StrForRenderW(u"Podsumowanie wg stawek:"_s)));
    QByteArray header = m.BoldRow + m.FirstCell + StrForRenderW(u"Stawka VAT"_s) + m.CellEnd;
    for (const QString& caption : {u"Netto"_s, u"VAT"_s, u"Brutto"_s})
        header += m.Cell + StrForRenderW(caption) + m.CellEnd;
    lines.append(header + m.RowEnd);
    TRateItem total;
    for (const TRateItem& item : items) {
        lines.append(
            SummaryRow(m, false, StrForRenderW(VatRateToStr(item.Rate, true, true)), item));
        total.Net += item.Net;
        total.Vat += item.Vat;
        total.Gross += item.Gross;
    }
    lines.append(SummaryRow(m, true, StrForRenderW(u"Razem"_s), total));
    lines.append(m.End);
    return lines;
}

// Only the first closing tag found is used, and without one the output stays unchanged. Inserting
// A and B into "x</body></html>" gives the three lines "xA", "B" and "</body></html>".
void InsertBeforeBodyEnd(TScriptLines& output, const QByteArrayList& lines)
{
    for (qsizetype i = 0; i < output.size(); ++i) {
        const qsizetype at = output[i].indexOf("</body>");
        if (at < 0)
            continue;
        // The line is cut at the tag: the text reads as the lines put in between, each ended by
        // a line break, and the rest of the line after them.
        const QByteArray rest = output[i].mid(at);
        // value(0) yields an empty text for an empty list, where indexing would be out of range.
        QByteArray first = output[i].left(at) + lines.value(0);
        output[i] = first;
        qsizetype next = i + 1;
        for (qsizetype k = 1; k < lines.size(); ++k)
            output.insert(next++, lines[k]);
        output.insert(next, rest);
        return;
    }
}

// The row test may be empty; the summary then counts every row it visits.
VatRegisterOutput::VatRegisterOutput(SelectResultGrid& grid, UiServices& ui,
                                     VatRegisterRowTest isRowSummed)
    : ListOutput(grid, ui), FIsRowSummed(std::move(isRowSummed))
{}

void VatRegisterOutput::AppendColumnCaptions(QStringList& lines, const std::vector<int>& columns,
                                             int form)
{
    if (WithAdditions(form)) {
        FRowNo = 1;
        lines.append(u"L.p."_s);
    }
    ListOutput::AppendColumnCaptions(lines, columns, form);
}

void VatRegisterOutput::AppendRowValues(QStringList& lines, const GridRow& row,
                                        const std::vector<int>& columns, int form)
{
    // The number is a running count, not the row's index in the grid.
    if (WithAdditions(form))
        lines.append(QString::number(FRowNo++));
    ListOutput::AppendRowValues(lines, row, columns, form);
}

void VatRegisterOutput::AppendRows(QStringList& lines, bool selectedOnly,
                                   const std::vector<int>& columns, int form)
{
    // Remembered because the step that adds the summary receives only the table parameters.
    FSelectedOnly = selectedOnly;
    ListOutput::AppendRows(lines, selectedOnly, columns, form);
}

bool VatRegisterOutput::AppendSummaryRow(QStringList& lines, bool selectedOnly,
                                         const std::vector<int>& columns, int form)
{
    if (!WithAdditions(form))
        return false;
    // The empty cell stands under the ordinal and keeps the sums below their own columns.
    lines.append(QString());
    const TSelectResult* result = FGrid.Result();
    for (int c = 0; result && c < result->GetColumnCount(); ++c) {
        const std::uint32_t id = result->GetColumnId(c);
        // Hidden columns write no cells in the other rows either.
        if (FGrid.HiddenColumns.Contains(id) ||
            std::find(columns.begin(), columns.end(), int(id)) == columns.end())
            continue;
        // Columns other than the amounts get an empty cell rather than none, for the same
        // alignment.
        const bool summed =
            std::ranges::find(kVatLineAmountColumns, id) != std::end(kVatLineAmountColumns);
        const QString sum =
            summed ? CurrencyToText(FGrid.CurrencyColumnSum(int(id), selectedOnly), 2, true, false)
                   : QString();
        lines.append(sum);
    }
    return true;
}

TextHold VatRegisterOutput::PrintedHold(int resultIndex) const
{
    // Names, addresses and the sales type wrap between their words, and each word gets the room
    // it needs as a figure does (the page's font shrinking when it must): a street or a town
    // broken inside reads as two. Document numbers (a number printed as "FS 77/04/2026" must not
    // read as two), dates, tax numbers, rates and amounts never break.
    constexpr std::uint32_t kFreeText[] = {485, 486, 501};
    const TSelectResult* result = FGrid.Result();
    // The choice goes by column id, not position. Without a result the id is 0, which is not in
    // the list, so the text is kept whole.
    const std::uint32_t id = result ? result->GetColumnId(resultIndex) : 0;
    return std::ranges::find(kFreeText, id) != std::end(kFreeText) ? TextHold::WholeWords
                                                                   : TextHold::Whole;
}

void VatRegisterOutput::ApplyReportFormat(TTableScriptParams& params)
{
    params.FontName = GetVatRegisterFontName();
    params.FontSize = GetVatRegisterFontSize();
    // The rectangle serves as a carrier for four margins: left and top in one corner, right and
    // bottom in the other. Its width and height mean nothing; with the default layout both corners
    // are (10, 10).
    params.PageMargins = QRect(QPoint(GetVatRegisterMarginLeft(), GetVatRegisterMarginTop()),
                               QPoint(GetVatRegisterMarginRight(), GetVatRegisterMarginBottom()));
}

void VatRegisterOutput::BeforeMakeTable(TTableScriptParams& params)
{
    if (!WithAdditions(params.OutputForm))
        return;
    // Each list describes columns by position, so the ordinal goes to the front of all of them and
    // the count grows with them.
    params.ColWidths.insert(params.ColWidths.begin(), 0.035);
    params.ColAligns.insert(params.ColAligns.begin(), 1);
    // The cell types follow the columns; the ordinal is text.
    if (!params.ColTypes.empty())
        params.ColTypes.insert(params.ColTypes.begin(), 6);
    params.ColHolds.insert(params.ColHolds.begin(), TextHold::Whole);
    ++params.ColCount;
    params.Title = TaxpayerTitle(Caption);
}

void VatRegisterOutput::AfterMakeTable(TTableScriptParams& params)
{
    if (!WithAdditions(params.OutputForm) || !params.Output)
        return;
    // Print, preview and PDF have no options window and always take all rows.
    const bool selectedOnly = params.OutputForm == tsHTML && FSelectedOnly;
    // The summary is built for the same output form as the table, so its markup fits the script it
    // is put into.
    InsertBeforeBodyEnd(
        *params.Output,
        RateSummaryLines(SumByRate(FGrid, selectedOnly, FIsRowSummed), params.OutputForm));
}
