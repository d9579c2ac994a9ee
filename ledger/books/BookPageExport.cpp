/*
 * Turns one month of the book into cells for an HTML or spreadsheet table and into CSV lines. The
 * kColumns table drives both outputs: each row gives a column's caption, layout and way of
 * fetching its value, and BookPageCells and BookPageCsvLines walk it in the same order for
 * headings and entries, which keeps values under their captions. ForEachBookEntry chooses the
 * entries for both. MakeBookPageTable adds the column settings to the cells and hands them to the
 * script builder.
 */
#include "BookPageExport.h"

#include "BookItem.h"
#include "BookMonth.h"
#include "Customer.h"
#include "LibraryUnits.h"
#include "NumberUtils.h"
#include "Shapemath.h"
#include "StoredValues.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

// Selects the branch that writes a cell in both outputs. Text is the final else there, so a new
// kind without a branch of its own would be treated as text and call the column's Text function.
enum class Cell
{
    Position,
    Date,
    Text,
    Amount,
    FreeAmount // an amount shown as the book shows it: blank when zero, never totalled
};

using MonthTotal = Currency (TBookMonth::*)() const;
using EntryText = QString (*)(const TBookItem&);

QString CustomerName(const TBookItem& e)
{
    // An entry without a customer gives an empty cell, which still takes its place in the row.
    return e.CustomerObject ? e.CustomerObject->Name.GetValue() : QString();
}
QString CustomerAddress(const TBookItem& e)
{
    return e.CustomerObject ? e.CustomerObject->Address.GetValue() : QString();
}
QString DocumentNo(const TBookItem& e)
{
    return e.DocumentSeqNo.GetValue();
}
QString Description(const TBookItem& e)
{
    return e.EventDescription.GetValue();
}
Currency FreeColumn(const TBookItem& e)
{
    return e.FreeColumn.GetValue();
}
QString ResearchDescription(const TBookItem& e)
{
    return e.ResearchAndDevelopmentDescription.GetValue();
}
QString Remarks(const TBookItem& e)
{
    return e.ShownRemarks(&BookAmountText);
}

struct Column
{
    const char16_t* Caption;
    // The heading row and the value rows test the same pointer, so a column without a CSV heading
    // drops out of both and the rest stay aligned: 18 columns less the two null headings leave 16.
    const char16_t* CsvHeading; // null: not in the CSV file
    double Width;
    std::uint32_t Align; // 0 left, 1 centre, 2 right
    std::uint32_t Type;  // 3 unsigned, 5 currency, 6 text, 8 date
    Cell What;
    // Called without a null test for Text columns, so each of them must name a function.
    EntryText Text = nullptr;
    // Read for Amount columns alone; it tells ShownColumnValue which of the entry's amounts is
    // wanted.
    BookColumn Kind = BookColumn(0);
    // The HTML totals row calls through this pointer without a null test, so an Amount column must
    // have one.
    MonthTotal Total = nullptr;
};

// The CSV file numbers the remarks 16, as it has no research-and-development columns.
const Column kColumns[] = {
    {u"1. L.p.", u"1. L.p.", 5, 1, 3, Cell::Position},
    {u"2. Data zdarzenia", u"2. Data zdarzenia", 11, 1, 8, Cell::Date},
    {u"3. Nr dowodu", u"3. Nr dowodu", 11, 1, 6, Cell::Text, &DocumentNo},
    {u"4. Nazwa kontrahenta", u"4. Nazwa kontrahenta", 13, 0, 6, Cell::Text, &CustomerName},
    {u"5. Adres kontrahenta", u"5. Adres kontrahenta", 16, 0, 6, Cell::Text, &CustomerAddress},
    {u"6. Opis zdarzenia", u"6. Opis zdarzenia", 16, 0, 6, Cell::Text, &Description},
    {u"7. Sprzedane towary i usługi", u"7. Sprzedane towary i usługi", 10, 2, 5, Cell::Amount,
     nullptr, Sales, &TBookMonth::GetSales},
    {u"8. Pozostałe przychody", u"8. Pozostałe przychody", 10, 2, 5, Cell::Amount, nullptr,
     OtherRevenue, &TBookMonth::GetOtherRevenue},
    {u"9. Razem przychód", u"9. Razem przychód", 10, 2, 5, Cell::Amount, nullptr, TotalRevenue,
     &TBookMonth::GetTotalRevenue},
    {u"10. Zakup towarów i materiałów", u"10. Zakup towarów i materiałów", 10, 2, 5, Cell::Amount,
     nullptr, GoodsPurchase, &TBookMonth::GetGoodsPurchase},
    {u"11. Koszty uboczne zakupu", u"11. Koszty uboczne zakupu", 10, 2, 5, Cell::Amount, nullptr,
     SideCosts, &TBookMonth::GetSideCosts},
    {u"12. Wynagrodzenia", u"12. Wynagrodzenia", 10, 2, 5, Cell::Amount, nullptr, Wages,
     &TBookMonth::GetWages},
    {u"13. Inne wydatki", u"13. Inne wydatki", 10, 2, 5, Cell::Amount, nullptr, OtherExpenses,
     &TBookMonth::GetOtherExpenses},
    {u"14. Razem wydatki", u"14. Razem wydatki", 10, 2, 5, Cell::Amount, nullptr, TotalExpenses,
     &TBookMonth::GetTotalExpenses},
    {u"15.", u"15.", 10, 2, 6, Cell::FreeAmount},
    {u"16. B&R - opis kosztu", nullptr, 10, 0, 6, Cell::Text, &ResearchDescription},
    {u"16. B&R - wartość", nullptr, 10, 2, 5, Cell::Amount, nullptr, ResearchCosts,
     &TBookMonth::GetResearchCosts},
    {u"17. Uwagi", u"16. Uwagi", 16, 0, 6, Cell::Text, &Remarks},
};
// The width of a table row in cells. The cell list is flat, so the captions, each entry and the
// totals row must each add exactly this many.
constexpr std::size_t kColCount = std::size(kColumns);

// A summed column's cell as the book shows it: an entry its totals leave out (a stock-taking,
// whose value the remarks carry) has none there, the dash of the page read by a person or no
// value at all in a file read by a program.
template <typename Text, typename Write>
Text ShownAmount(const TBookItem& e, BookColumn kind, Write write, const Text& none)
{
    const std::optional<Currency> value = e.ShownColumnValue(kind);
    return value ? write(*value) : none;
}

template <typename Visit> void ForEachBookEntry(const TBookMonth& month, Visit visit)
{
    // A month without an item list yields no entries, so the outputs then hold just their headings
    // and, in HTML, the totals.
    for (int i = 0; month.Items && i < month.Items->GetCount(); ++i) {
        const TBookItem& entry = *month.Items->GetItem(i);
        if (entry.IsNotDeleted() && entry.IsShownInBook())
            visit(entry);
    }
}

} // namespace

QStringList BookPageCells(const TBookMonth& month, TTableScriptType form)
{
    const bool html = form == tsHTML;
    QStringList cells;
    cells.reserve(int(kColCount) * 2);
    for (const Column& c : kColumns)
        cells << QString::fromUtf16(c.Caption);
    const ExportTableCells text(form);
    // Each pass adds one cell per column, blanks included. With three entries the HTML form has 18
    // captions, 54 entry cells and 18 totals, 90 in all; the spreadsheet form has 72.
    ForEachBookEntry(month, [&](const TBookItem& e) {
        for (const Column& c : kColumns) {
            if (c.What == Cell::Position)
                cells << QString::number(e.ItemPos.GetValue());
            else if (c.What == Cell::Date)
                cells << text.Date(e.EventDate.GetValue());
            else if (c.What == Cell::Amount)
                cells << ShownAmount(
                    e, c.Kind, [&](Currency v) { return text.Amount(v); },
                    html ? u"-"_s : QString());
            else if (c.What == Cell::FreeAmount)
                cells << (FreeColumn(e).Raw() == 0 ? QString() : text.Amount(FreeColumn(e)));
            else
                cells << c.Text(e);
        }
    });
    // The totals come from the month's own getters and are not summed from the cells above.
    // Columns that are not summed get an empty cell, which keeps each total under its column.
    if (html)
        for (const Column& c : kColumns)
            cells << (c.What == Cell::Amount ? text.Amount((month.*c.Total)()) : QString());
    return cells;
}

bool MakeBookPageTable(const TBookMonth& month, TTableScriptType form, TScriptLines& output)
{
    const QStringList cells = BookPageCells(month, form);
    TTableScriptParams params = ExportTableParams(cells, form, output);
    // The cells carry no row breaks, so the column count has to go with them.
    params.ColCount = std::uint32_t(kColCount);
    for (const Column& c : kColumns) {
        params.ColWidths.push_back(c.Width);
        params.ColAligns.push_back(c.Align);
        params.ColTypes.push_back(c.Type);
    }
    // The widths in kColumns are relative and add up to 198, so they are normalised in place,
    // after the loop has filled the list and before the builder gets them.
    LG_ENTRY(Shapemathlib(), Geom_NormalizeDoublePrecisionSet)
    (params.ColWidths.data(), std::uint32_t(params.ColWidths.size()), 1.0);
    // Must follow the same condition as the totals row in BookPageCells. If the two differed, the
    // last entry could be taken for the summary or the totals for an entry.
    params.HasSummary = form == tsHTML;
    return MakeTableScript(params);
}

QByteArrayList BookPageCsvLines(const TBookMonth& month, const BookPageCsvOptions& o)
{
    const ExportValueText csv(ExportForm::Csv, o);
    QByteArrayList lines;
    if (o.IncludeHeadingRow) {
        QStringList headings;
        for (const Column& c : kColumns)
            if (c.CsvHeading)
                headings << QString::fromUtf16(c.CsvHeading);
        lines << csv.Line(headings);
    }
    ForEachBookEntry(month, [&](const TBookItem& e) {
        // Values are gathered as bytes, since the texts have already been put into the file's
        // character set by csv.Bytes; the headings go to Line as QStrings instead.
        std::vector<std::string> values;
        for (const Column& c : kColumns) {
            if (!c.CsvHeading)
                continue;
            if (c.What == Cell::Position)
                values.push_back(std::to_string(e.ItemPos.GetValue()));
            else if (c.What == Cell::Date)
                values.push_back(csv.Date(e.EventDate.GetValue()).toStdString());
            else if (c.What == Cell::Amount)
                values.push_back(ShownAmount(
                    e, c.Kind, [&](Currency v) { return csv.Number(v.ForDisplay()).toStdString(); },
                    std::string()));
            else if (c.What == Cell::FreeAmount)
                values.push_back(FreeColumn(e).Raw() == 0
                                     ? std::string()
                                     : csv.Number(FreeColumn(e).ForDisplay()).toStdString());
            else
                values.push_back(csv.Bytes(c.Text(e)));
        }
        lines << csv.Line(values);
    });
    return lines;
}

QByteArray FormatExportNumber(double value, QChar decimalChar)
{
    return FloatToCsvText(value, decimalChar);
}
