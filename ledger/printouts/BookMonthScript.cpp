/*
 * Writes one month of the tax book as markup for a printed table: three header rows, a row for
 * each entry and three rows of sums. The month's form version selects a layout, and the widths,
 * captions and entry cells follow from it, so the tables of one version must agree in the number
 * and order of columns. Each text written to a row is also handed to FitCell after a FitRow, which
 * keeps the measured row in step with the written one. Page sums are not added up entry by entry
 * but taken from the running totals of the first and last entry.
 */
#include "BookMonthScript.h"

#include "AppSettings.h"
#include "Book.h"
#include "BookFigures.h"
#include "BookMonth.h"
#include "Company.h"
#include "StringUtils.h"

#include <optional>
#include <span>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

// What each entry cell shows, in column order.
enum class Cell
{
    Position,
    EventDate,
    KsefNo,
    DocumentNo,
    CustomerVatId,
    CustomerName,
    CustomerAddress,
    Description,
    Sales,
    OtherRevenue,
    TotalRevenue,
    GoodsPurchase,
    SideCosts,
    Wages,
    OtherExpenses,
    TotalExpenses,
    FreeColumn,
    ResearchDescription,
    ResearchCosts,
    Remarks
};

// A caption cell of the header rows; a null caption is an empty cell. A caption that adds up
// two columns names them by their numbers in the form (%1, %2). "|" marks where a word may
// break in a narrow column: the renderer writes a hyphen there, and nothing where it does not
// break.
struct HeaderCell
{
    // Pasted directly after "<tcell", so a value that is not empty must begin with a space.
    const char* Attributes;
    const char16_t* Caption;
    // Position in the first place means that there are no addends, since the position column is
    // never part of a sum.
    Cell Addends[2] = {Cell::Position, Cell::Position};
};

constexpr const char* kSpan2 = R"( rowspan="2")";
constexpr const char* kSpan2Centre = R"( rowspan="2" textalign="center")";
constexpr const char* kCentre = R"( textalign="center")";
constexpr const char16_t* kResearchCaption =
    u"Kosz|ty dzia|łal|no|ści ba|daw|czo-roz|wo|jo|wej, o któ|rych mo|wa w art. 26e usta|wy o "
    u"po|dat|ku do|cho|do|wym";

// Sixteen columns, matched by index with kCells1: six that describe the entry, nine amounts and
// the remarks. Adding a column means changing both arrays and the captions.
constexpr MonthColumn kColumns1[] = {
    {2.5, "center"}, {6.5, "center"}, {6.5, "center"}, {8.5, "left"},
    {10.0, "left"},  {6.5, "left"},   {5.75, "right"}, {5.75, "right"},
    {5.75, "right"}, {5.75, "right"}, {5.75, "right"}, {5.75, "right"},
    {5.75, "right"}, {5.75, "right"}, {5.75, "right"}, {7.5, "left"}};
// Eighteen columns: those of version 1 plus the research description and costs, placed before the
// remarks as in kCells2.
constexpr MonthColumn kColumns2[] = {
    {2.0, "center"}, {6.0, "center"}, {6.0, "center"}, {7.50, "left"}, {8.75, "left"},
    {7.75, "left"},  {5.0, "right"},  {5.0, "right"},  {5.0, "right"}, {5.0, "right"},
    {5.0, "right"},  {5.0, "right"},  {5.0, "right"},  {5.0, "right"}, {5.0, "right"},
    {6.0, "left"},   {5.0, "right"},  {6.0, "left"}};
// Twenty columns, with the KSeF number and the customer's tax identifier added near the front. The
// widths add up to 100 (44.5 + 40.5 + 15), so a column can grow only at the expense of another.
constexpr MonthColumn kColumns3[] = {
    {2.00, "center"}, {5.00, "center"}, {6.00, "center"}, {5.00, "center"}, {5.50, "center"},
    {6.75, "left"},   {7.00, "left"},   {7.25, "left"},   {4.5, "right"},   {4.5, "right"},
    {4.5, "right"},   {4.5, "right"},   {4.5, "right"},   {4.5, "right"},   {4.5, "right"},
    {4.5, "right"},   {4.5, "right"},   {5.25, "left"},   {4.5, "right"},   {5.25, "left"}};

// The spans cover six columns, 1 + 1 + 1 + 2 + 1, up to and including the description. The cells
// with a rowspan also fill their place in the second header row.
constexpr HeaderCell kHeader1Start[] = {{kSpan2, u"L.p."},
                                        {kSpan2, u"Data zda|rze|nia gos|po|dar|cze|go"},
                                        {kSpan2, u"Nr do|wo|du księ|go|we|go"},
                                        {R"( colspan="2" textalign="center")", u"Kon|tra|hent"},
                                        {kSpan2Centre, u"Opis zda|rze|nia gos|po|dar|cze|go"}};
// Covers eight columns, 1 + 1 + 2 + 3 + 1. The wider spans make room for the KSeF number beside
// the document number and for the tax identifier beside the name and address.
constexpr HeaderCell kHeader1Start3[] = {
    {kSpan2, u"L.p."},
    {kSpan2, u"Data zda|rze|nia gos|po|dar|cze|go"},
    {R"( colspan="2")", u"Ozna|cze|nie do|wo|du księ|go|we|go"},
    {R"( colspan="3" textalign="center")", u"Kon|tra|hent"},
    {kSpan2Centre, u"Opis zda|rze|nia gos|po|dar|cze|go"}};
// Covers the nine amount columns, 3 + 1 + 1 + 4. With the start, the research pair and the remarks
// this gives 16, 18 or 20 columns.
constexpr HeaderCell kHeader1Amounts[] = {
    {R"( colspan="3" textalign="center")", u"Przy|chód"},
    {kSpan2Centre, u"Za|kup to|wa|rów han|dlo|wych i ma|te|ria|łów wg cen za|ku|pu"},
    {kSpan2Centre, u"Kosz|ty ubocz|ne za|ku|pu"},
    {R"( colspan="4" textalign="center")", u"Wy|dat|ki (kosz|ty)"}};
constexpr HeaderCell kHeader1Research[] = {
    {R"( colspan="2" textalign="center")", kResearchCaption}};
constexpr HeaderCell kHeader1End[] = {{kSpan2Centre, u"Uwagi"}};

constexpr HeaderCell kHeader2Customer[] = {{kCentre, u"imię i na|zwi|sko (fir|ma)"},
                                           {kCentre, u"adres"}};
// The first two cells go under the document caption and the third under the contractor, where
// kHeader2Customer supplies the remaining two.
constexpr HeaderCell kHeader2Start3[] = {{kCentre, u"nr KSeF"},
                                         {kCentre, u"nr do|wo|du księ|go|we|go"},
                                         {kCentre, u"ident. po|dat|ko|wy"}};
// Three cells under revenue and four under expenses; goods and side costs already reach down from
// the first row. The last, empty one is the free column.
constexpr HeaderCell kHeader2Amounts[] = {
    {kCentre, u"war|tość sprze|da|nych to|wa|rów i usług"},
    {kCentre, u"po|zo|sta|łe przy|cho|dy"},
    {kCentre, u"ra|zem przy|chód (%1+%2)", {Cell::Sales, Cell::OtherRevenue}},
    {kCentre, u"wy|na|gro|dze|nia w go|tów|ce i na|tu|rze"},
    {kCentre, u"po|zo|sta|łe wy|dat|ki"},
    {kCentre, u"ra|zem wy|dat|ki (%1+%2)", {Cell::Wages, Cell::OtherExpenses}},
    {"", nullptr}};
constexpr HeaderCell kHeader2Research[] = {{kCentre, u"opis kosz|tu"}, {kCentre, u"war|tość"}};

constexpr Cell kCells1[] = {
    Cell::Position,        Cell::EventDate,     Cell::DocumentNo, Cell::CustomerName,
    Cell::CustomerAddress, Cell::Description,   Cell::Sales,      Cell::OtherRevenue,
    Cell::TotalRevenue,    Cell::GoodsPurchase, Cell::SideCosts,  Cell::Wages,
    Cell::OtherExpenses,   Cell::TotalExpenses, Cell::FreeColumn, Cell::Remarks};
constexpr Cell kCells2[] = {
    Cell::Position,        Cell::EventDate,     Cell::DocumentNo, Cell::CustomerName,
    Cell::CustomerAddress, Cell::Description,   Cell::Sales,      Cell::OtherRevenue,
    Cell::TotalRevenue,    Cell::GoodsPurchase, Cell::SideCosts,  Cell::Wages,
    Cell::OtherExpenses,   Cell::TotalExpenses, Cell::FreeColumn, Cell::ResearchDescription,
    Cell::ResearchCosts,   Cell::Remarks};
// This order decides three things at once: which width a cell gets, where its value is written,
// and the number that ColumnNumber gives it in the captions.
constexpr Cell kCells3[] = {Cell::Position,        Cell::EventDate,     Cell::KsefNo,
                            Cell::DocumentNo,      Cell::CustomerVatId, Cell::CustomerName,
                            Cell::CustomerAddress, Cell::Description,   Cell::Sales,
                            Cell::OtherRevenue,    Cell::TotalRevenue,  Cell::GoodsPurchase,
                            Cell::SideCosts,       Cell::Wages,         Cell::OtherExpenses,
                            Cell::TotalExpenses,   Cell::FreeColumn,    Cell::ResearchDescription,
                            Cell::ResearchCosts,   Cell::Remarks};

// The book columns of the summary rows' amount cells; the research costs only from version 2.
constexpr BookColumn kSummaryColumns[] = {Sales,     OtherRevenue, TotalRevenue,  GoodsPurchase,
                                          SideCosts, Wages,        OtherExpenses, TotalExpenses};

// The spans only refer to the constant arrays above, so a layout is cheap to return by value and
// its spans outlive it.
struct FormLayout
{
    std::span<const MonthColumn> Columns;
    std::span<const Cell> Cells;
    bool Research;
    bool KsefColumns;
};

// A version above 3 gets the layout of version 3, in line with the version >= 3 test in
// GeneratePageSummary.
FormLayout LayoutOf(int version)
{
    switch (version) {
    case 1:
        return {kColumns1, kCells1, false, false};
    case 2:
        return {kColumns2, kCells2, true, false};
    default:
        return {kColumns3, kCells3, true, true};
    }
}

// The number of the cell's column in the form: the research description and costs share one.
int ColumnNumber(const FormLayout& layout, Cell cell)
{
    // Counts through the cells of the layout until the wanted one turns up. Sales and other
    // revenue are 7 and 8 in version 1 but 9 and 10 in version 3, so the total's caption ends in
    // (7+8) or (9+10).
    int number = 0;
    for (const Cell shown : layout.Cells) {
        // The costs do not advance the count and so share the description's number: in version 2
        // both are 16 and the remarks are 17.
        if (shown != Cell::ResearchCosts)
            ++number;
        if (shown == cell)
            return number;
    }
    // Reached when the layout does not show the cell, such as the KSeF number in version 1.
    return 0;
}

// Each caption is also handed to fit (the caption and its cell's attributes).
template <typename Fit>
void AppendHeaderCells(QByteArray& line, std::span<const HeaderCell> cells,
                       const FormLayout& layout, const Fit& fit)
{
    for (const HeaderCell& cell : cells) {
        // An empty cell is still measured and written; skipping it would shift the cells after it
        // by one column.
        if (!cell.Caption) {
            fit(QString(), cell.Attributes);
            line += "<tcell />";
            continue;
        }
        // U+00AD is the soft hyphen, which is visible only where a line breaks at it.
        QString caption = QString::fromUtf16(cell.Caption).replace(u'|', u'\u00ad');
        // Only captions with addends contain placeholders. The first arg fills %1 and the second
        // %2.
        if (cell.Addends[0] != Cell::Position)
            caption = caption.arg(ColumnNumber(layout, cell.Addends[0]))
                          .arg(ColumnNumber(layout, cell.Addends[1]));
        fit(caption, cell.Attributes);
        line += "<tcell" + QByteArray(cell.Attributes) + R"(><text valign="middle">)" +
                StrForRenderW(caption) + "</text></tcell>";
    }
}

// How a cell's text may break: dates, document numbers, tax identifiers and amounts never;
// descriptions, names and remarks at spaces, and the long KSeF number where it must.
TextHold HoldOf(Cell cell)
{
    // A cell not listed here, including a newly added one, is kept whole, so a column of running
    // text has to be named among these cases.
    switch (cell) {
    case Cell::KsefNo:
    case Cell::CustomerName:
    case Cell::CustomerAddress:
    case Cell::Description:
    case Cell::ResearchDescription:
    case Cell::Remarks:
        return TextHold::Words;
    default:
        return TextHold::Whole;
    }
}

QString AmountOrBlank(Currency value)
{
    // A zero leaves the entry's cell blank, whereas the summary rows call PrintoutAmount directly
    // and do print it.
    return value == Currency() ? QString() : PrintoutAmount(value);
}

// A summed column's cell: a dash for an entry the page sums leave out (a stock-taking, whose
// value the remarks carry), as the entry grid shows it.
QString ColumnCell(const TBookItem& item, BookColumn column)
{
    // Three outcomes: no value gives a dash, zero gives a blank and anything else the amount.
    const std::optional<Currency> value = item.ShownColumnValue(column);
    return value ? AmountOrBlank(*value) : u"-"_s;
}

QString CellText(const TBookItem& item, Cell cell)
{
    // An entry may have no customer; its identifier, name and address cells are then empty, but
    // they are still written.
    const TCustomer* customer = item.CustomerObject;
    // Without a default case the compiler can point out a Cell value that has been added but not
    // handled.
    switch (cell) {
    case Cell::Position:
        return QString::number(item.ItemPos.GetValue());
    case Cell::EventDate:
        return PrintoutDate(item.EventDate.GetValue());
    case Cell::KsefNo:
        return item.KsefNo.GetValue();
    case Cell::DocumentNo:
        return UnbreakableText(item.DocumentSeqNo.GetValue());
    case Cell::CustomerVatId:
        return customer ? UnbreakableText(customer->VatId.GetValue()) : QString();
    case Cell::CustomerName:
        return customer ? customer->Name.GetValue() : QString();
    case Cell::CustomerAddress:
        return customer ? JoinedLines(customer->Address.GetValue()) : QString();
    case Cell::Description:
        return item.EventDescription.GetValue();
    case Cell::Sales:
        return ColumnCell(item, Sales);
    case Cell::OtherRevenue:
        return ColumnCell(item, OtherRevenue);
    case Cell::TotalRevenue:
        return ColumnCell(item, TotalRevenue);
    case Cell::GoodsPurchase:
        return ColumnCell(item, GoodsPurchase);
    case Cell::SideCosts:
        return ColumnCell(item, SideCosts);
    case Cell::Wages:
        return ColumnCell(item, Wages);
    case Cell::OtherExpenses:
        return ColumnCell(item, OtherExpenses);
    case Cell::TotalExpenses:
        return ColumnCell(item, TotalExpenses);
    case Cell::FreeColumn:
        return AmountOrBlank(item.FreeColumn.GetValue());
    case Cell::ResearchDescription:
        return item.ResearchAndDevelopmentDescription.GetValue();
    case Cell::ResearchCosts:
        return ColumnCell(item, ResearchCosts);
    case Cell::Remarks:
        // The formatter of the amount columns is passed in, so that a value inside the remarks
        // looks the same as one in a column.
        return item.ShownRemarks(&PrintoutAmount);
    }
    return {};
}

// Closes the cell before it and leaves its own text element open, so calls can be chained. The
// caller opens the first cell and closes the last.
QByteArray SummaryCell(Currency value)
{
    return R"(</text></tcell><tcell><text valign="middle">)" + StrForRenderW(PrintoutAmount(value));
}

} // namespace

TBookMonthScript::TBookMonthScript() = default;
TBookMonthScript::~TBookMonthScript() = default;

void TBookMonthScript::LoadLayoutParams(const TMySettings& settings)
{
    FLayoutParams->Assign(settings.BookLayout());
}

// Without a book the year is printed as 0, and without a company the name and NIP are empty; the
// fixed words remain.
QString TBookMonthScript::MakeTitle() const
{
    const TBook* book = FBookMonth->GetBook();
    const TCompany* company = book ? book->Company : nullptr;
    return u"Podatkowa księga przychodów i rozchodów za miesiąc "_s +
           PrintoutMonthName(FBookMonth->Month.GetValue()) + u' ' +
           QString::number(book ? book->Year.GetValue() : 0) + u" r. dla "_s +
           (company ? company->GetDescriptiveName() : QString()) + u" NIP "_s +
           (company ? company->Vatid.GetValue() : QString());
}

// The scope lives in FFigures until EndFigures. Without a book or its months none is created, and
// resetting an empty pointer later does nothing. A second call builds the new scope before the old
// one is destroyed.
void TBookMonthScript::BeginFigures()
{
    if (TBook* book = FBookMonth->GetBook(); book && book->Months)
        FFigures = std::make_unique<TBookFiguresScope>(*book->Months);
}

void TBookMonthScript::EndFigures()
{
    FFigures.reset();
}

int TBookMonthScript::EntryCount() const
{
    return FBookMonth->Items ? FBookMonth->Items->GetCount() : 0;
}

// Items is not checked here, so the index must be below EntryCount, which is 0 when there are no
// items.
const TBookItem* TBookMonthScript::EntryAt(int index) const
{
    return FBookMonth->Items->GetItem(index);
}

bool TBookMonthScript::IsPrinted(const TBookItem& item) const
{
    return item.IsShownInBook();
}

// The layout is a temporary, but the span refers to a constant array and stays valid after the
// return.
std::span<const MonthColumn> TBookMonthScript::Columns() const
{
    return LayoutOf(FBookMonth->GetFormVersion()).Columns;
}

// All three header rows are gathered in one string and appended together after the table's
// opening. FitRow begins each measured row and has to come before that row's cells.
void TBookMonthScript::WriteTableHeader()
{
    const int version = FBookMonth->GetFormVersion();
    const FormLayout layout = LayoutOf(version);
    FOutput->append(TableStart());

    const auto fit = [this](const QString& caption, const char* attributes) {
        FitCell(caption, TextHold::Words, attributes);
    };
    QByteArray rows = R"(<trow name="hdr1">)";
    FitRow();
    AppendHeaderCells(rows,
                      layout.KsefColumns ? std::span<const HeaderCell>(kHeader1Start3)
                                         : std::span<const HeaderCell>(kHeader1Start),
                      layout, fit);
    AppendHeaderCells(rows, kHeader1Amounts, layout, fit);
    // The research caption goes between the amounts and the remarks, the place its two columns
    // have in the cell lists.
    if (layout.Research)
        AppendHeaderCells(rows, kHeader1Research, layout, fit);
    AppendHeaderCells(rows, kHeader1End, layout, fit);
    // This row holds only the cells under a colspan, since the others reach down from the row
    // above: 2 + 7 = 9 in version 1 and 3 + 2 + 7 + 2 = 14 in version 3.
    rows += R"(</trow><trow name="hdr2">)";
    FitRow();
    if (layout.KsefColumns)
        AppendHeaderCells(rows, kHeader2Start3, layout, fit);
    AppendHeaderCells(rows, kHeader2Customer, layout, fit);
    AppendHeaderCells(rows, kHeader2Amounts, layout, fit);
    if (layout.Research)
        AppendHeaderCells(rows, kHeader2Research, layout, fit);
    rows += R"(</trow><trow name="hdr3">)";
    FitRow();
    // Numbers without attributes up to the contractor; the research column's pair shares one.
    const int plain = layout.KsefColumns ? 4 : 3;
    // One number fewer than there are columns when the research pair is shown: 17 for 18 columns,
    // 19 for 20.
    const int numbered = int(layout.Columns.size()) - (layout.Research ? 1 : 0);
    for (int n = 1; n <= numbered; ++n) {
        QByteArray attributes;
        if (n > plain)
            attributes = kCentre;
        // The last number belongs to the remarks, so the one before it spans the research pair: 16
        // in version 2 and 18 in version 3, the same as ColumnNumber gives.
        if (layout.Research && n == numbered - 1)
            attributes += R"( colspan="2")";
        FitCell(QString::number(n), TextHold::Whole, attributes);
        rows += "<tcell" + attributes + ">" + StrForRenderW(QString::number(n)) + "</tcell>";
    }
    rows += "</trow>";
    FOutput->append(rows);
}

void TBookMonthScript::WriteItemRow(const TBookItem& item, int index)
{
    const FormLayout layout = LayoutOf(FBookMonth->GetFormVersion());
    QByteArray row = R"(<trow name="item)" + QByteArray::number(index) + R"(">)";
    FitRow();
    for (const Cell cell : layout.Cells) {
        const QString text = CellText(item, cell);
        // The plain text is measured, while the row below receives it prepared for the renderer.
        FitCell(text, HoldOf(cell));
        // The position consists of digits only, so it goes in as it is; the other texts pass
        // through StrForRenderW.
        row += R"(<tcell><text valign="middle">)" +
               (cell == Cell::Position ? text.toUtf8() : StrForRenderW(text)) + "</text></tcell>";
    }
    row += "</trow>";
    FOutput->append(row);
}

void TBookMonthScript::WritePageSums(const TBookItem* first, const TBookItem* last)
{
    GeneratePageSummary(first, last);
}

// Fills three sets of sums, for the page, carried forward and since the start of the year, then
// writes a row for each. The set index is also the index into kLabels, so the two orders must
// match.
void TBookMonthScript::GeneratePageSummary(const TBookItem* first, const TBookItem* last)
{
    const int version = FBookMonth->GetFormVersion();
    const bool research = version >= 2;
    ColumnTotals sums[3];
    // While measuring, the whole month takes the place of the page. With 300 for the month and 1
    // 000 for the year, the rows show 300, 700 and 1 000.
    if (FMeasuring) {
        const ColumnTotals month = FBookMonth->GetColumnTotals();
        const ColumnTotals year = FBookMonth->GetCumulativeTotals();
        // The columns are walked as integers, so the BookColumn values from Sales to ResearchCosts
        // must stay consecutive.
        for (int kind = Sales; kind <= ResearchCosts; ++kind) {
            sums[0][kind] = month[kind];
            sums[1][kind] = year[kind] - month[kind];
            sums[2][kind] = year[kind];
        }
    } else if (!first || !last) {
        // A page without entries adds nothing: the amount carried forward and the total are both
        // the cumulative figure, and the page set stays as constructed.
        const ColumnTotals year = FBookMonth->GetCumulativeTotals();
        for (int kind = Sales; kind <= ResearchCosts; ++kind) {
            sums[1][kind] = year[kind];
            sums[2][kind] = year[kind];
        }
    } else {
        for (int kind = Sales; kind <= ResearchCosts; ++kind) {
            // The running total of an entry includes the entry itself, so its own amount is taken
            // off to get the carried sum. If the first entry has 100 and a running total of 500,
            // and the last a running total of 900, then 400 is carried, the page sum is 500 and
            // the total 900. An entry without a shown value counts as zero.
            const Currency own = first->ShownColumnValue(kind).value_or(Currency());
            const Currency before = first->GetCumulative(kind) - own;
            const Currency through = last->GetCumulative(kind);
            sums[0][kind] = through - before;
            sums[1][kind] = before;
            sums[2][kind] = through;
        }
    }
    static constexpr const char16_t* kLabels[] = {
        u"Suma strony", u"Przeniesienie z poprzedniej strony", u"Razem od początku roku"};
    // The empty cell spans the columns before the description, and the label stands under the
    // description itself: 5 + 1 columns precede the amounts in versions 1 and 2, and 7 + 1 in
    // version 3.
    const QByteArray span = version >= 3 ? "7" : "5";
    for (int row = 0; row < 3; ++row) {
        FitRow();
        FitCell(QString(), TextHold::Whole, R"( colspan=")" + span + '"');
        FitCell(QString::fromUtf16(kLabels[row]), TextHold::Words);
        for (const BookColumn column : kSummaryColumns)
            FitCell(PrintoutAmount(sums[row][column]), TextHold::Whole);
        // The two empty cells are the free column and the research description, which have no
        // sums; they keep the costs under their own column.
        if (research) {
            FitCell(QString(), TextHold::Whole);
            FitCell(QString(), TextHold::Whole);
            FitCell(PrintoutAmount(sums[row][ResearchCosts]), TextHold::Whole);
        }
        // The label's text element is left open on purpose, as the first SummaryCell begins by
        // closing it.
        QByteArray line =
            R"(<trow name="summary)" + QByteArray::number(row + 1) +
            R"(" height="2ln"><tcell colspan=")" + span +
            R"(" border-bottom="0mm" border-left="0mm" /><tcell><text valign="middle">)" +
            StrForRenderW(QString::fromUtf16(kLabels[row]));
        for (const BookColumn column : kSummaryColumns)
            line += SummaryCell(sums[row][column]);
        // Both branches close the last amount and fill the row to its full width: 7 + 1 + 8 + 4 =
        // 20 columns in version 3, 5 + 1 + 8 + 4 = 18 in version 2, and 5 + 1 + 8 + 2 = 16 in
        // version 1.
        if (research)
            line += R"(</text></tcell><tcell /><tcell /><tcell><text valign="middle">)" +
                    StrForRenderW(PrintoutAmount(sums[row][ResearchCosts])) +
                    "</text></tcell><tcell /></trow>";
        else
            line += "</text></tcell><tcell /><tcell /></trow>";
        FOutput->append(line);
    }
}
