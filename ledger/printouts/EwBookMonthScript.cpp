/*
 * Supplies the content of a monthly revenue printout that is split into pages: a three-row table
 * header, one row per entry and three summary rows per page. BeginFigures prepares running totals
 * for the whole month, RunningTotal reads them by entry, and EndFigures drops them. WritePageSums
 * derives a page's sums from the running totals at its first and last entries instead of adding up
 * the rows. While markup is built, cell texts are also reported through FitRow and FitCell, so the
 * two sequences must stay in step.
 */
#include "EwBookMonthScript.h"

#include "AppSettings.h"
#include "Company.h"
#include "EwBook.h"
#include "EwBookItem.h"

#include <array>
#include <span>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

// Doubles as the index of the overall total, which sits right after the rates in FRunningTotals.
constexpr std::size_t kRateCount = std::size(TEwBookMonthScript::kRates);

// Six entry columns, nine rates, the total and the remarks make 17. The widths add up to 100: 12 +
// 17.5 + 8 + 10 × 5.5 + 7.5.
constexpr MonthColumn kColumns[] = {
    {2.0, "center"}, {5.0, "center"}, {5.0, "center"}, {9.5, "left"},  {8.0, "left"},
    {8.0, "left"},   {5.5, "right"},  {5.5, "right"},  {5.5, "right"}, {5.5, "right"},
    {5.5, "right"},  {5.5, "right"},  {5.5, "right"},  {5.5, "right"}, {5.5, "right"},
    {5.5, "right"},  {7.5, "left"}};

// A caption cell: the cell's attributes, the text element's own, the caption.
struct HeaderCell
{
    const char* CellAttributes;
    const char* TextAttributes;
    const char16_t* Caption;
};
constexpr const char* kCentre = R"( textalign="center")";
constexpr const char* kSpan2 = R"( rowspan="2")";
constexpr const char* kSpan2Centre = R"( rowspan="2" textalign="center")";
// With its spans this row covers all 17 columns: 3 + 2 + 1 + 9 + 1 + 1.
constexpr HeaderCell kHeader1[] = {
    {kSpan2, "", u"L.p."},
    {kSpan2, "", u"Data wpisu"},
    {kSpan2, "", u"Data uzyskania przychodu"},
    {R"( colspan="2")", kCentre, u"Oznaczenie dowodu księgowego"},
    {kSpan2Centre, kCentre, u"Identyfikator podatkowy kontrahenta"},
    {R"( colspan="9" textalign="center")", "",
     u"Przychody objęte ryczałtem od przychodów ewidencjonowanych według stawki"},
    {kSpan2Centre, "", u"Ogółem przychody"},
    {kSpan2Centre, "", u"Uwagi"}};
// Holds cells only for the columns under the two colspans, 2 + 9; the others are filled by rowspan
// from the row above. The rate captions must follow the order of kRates, as nothing else ties them
// together.
constexpr HeaderCell kHeader2[] = {
    {"", kCentre, u"Nr identyfikujący fakturę wystawioną przy użyciu KSeF"},
    {"", kCentre, u"Nr dowodu księgowego"},
    {kCentre, "", u"17%"},
    {kCentre, "", u"15%"},
    {kCentre, "", u"14%"},
    {kCentre, "", u"12,5%"},
    {kCentre, "", u"12%"},
    {kCentre, "", u"10%"},
    {kCentre, "", u"8,5%"},
    {kCentre, "", u"5,5%"},
    {kCentre, "", u"3%"}};

// Each caption is also handed to fit (the caption and its cell's attributes).
template <typename Fit> QByteArray HeaderCells(std::span<const HeaderCell> cells, const Fit& fit)
{
    QByteArray line;
    for (const HeaderCell& cell : cells) {
        // The cell attributes carry the row and column spans, so they are passed along; the text
        // attributes only affect the markup.
        fit(QString::fromUtf16(cell.Caption), cell.CellAttributes);
        line += "<tcell" + QByteArray(cell.CellAttributes) + R"(><text valign="middle")" +
                QByteArray(cell.TextAttributes) + ">" +
                StrForRenderW(QString::fromUtf16(cell.Caption)) + "</text></tcell>";
    }
    return line;
}

// Inserts the content as it is, so callers run text through StrForRenderW first.
QByteArray TextCell(const QByteArray& content)
{
    return R"(<tcell><text valign="middle">)" + content + "</text></tcell>";
}

// The page's rate amounts (in column order) and its total.
struct RateSums
{
    std::array<Currency, kRateCount> Rates{};
    Currency Total;
};

} // namespace

void TEwBookMonthScript::LoadLayoutParams(const TMySettings& settings)
{
    FLayoutParams->Assign(settings.EwBookLayout());
}

QString TEwBookMonthScript::MakeTitle() const
{
    // The month may have no book and the book no company; the title then shows year 0 or blank
    // names.
    const TEwBook* book = FEwBookMonth->GetEwBook();
    const TCompany* company = book ? book->Company : nullptr;
    return u"Ewidencja przychodów za miesiąc "_s +
           PrintoutMonthName(FEwBookMonth->Month.GetValue()) + u' ' +
           QString::number(book ? book->Year.GetValue() : 0) + u" r. dla "_s +
           (company ? company->GetDescriptiveName() : QString()) + u" NIP "_s +
           (company ? company->Vatid.GetValue() : QString());
}

void TEwBookMonthScript::BeginFigures()
{
    // The scope object is kept in a member so that it outlives this call and lasts until
    // EndFigures. Without a book or its months none is created.
    if (const TEwBook* book = FEwBookMonth->GetEwBook(); book && book->Months)
        FFigures = std::make_unique<TEwBookFiguresScope>(*book->Months);
    // Each page's sums ask for the totals up to two of its entries: worked out entry by entry
    // they would cost the month's length on every page.
    const TEwBookItemsList* items = FEwBookMonth->Items;
    // Slot r belongs to kRates[r] and the last slot to the total. A missing entry list leaves the
    // vectors empty.
    for (std::size_t r = 0; r < kRateCount; ++r)
        FRunningTotals[r] =
            items ? items->GetRunningTotalsAtRate(kRates[r]) : std::vector<Currency>();
    FRunningTotals[kRateCount] = items ? items->GetRunningTotals() : std::vector<Currency>();
    // Maps an entry's address to its place in the list, which is also its place in the vectors
    // above. Clearing first removes addresses left from an earlier run.
    FEntryIndex.clear();
    for (int i = 0; items && i < items->GetCount(); ++i)
        FEntryIndex.emplace(items->GetItem(i), std::size_t(i));
}

void TEwBookMonthScript::EndFigures()
{
    // With the index empty, RunningTotal falls back to asking the entry itself, so it still
    // answers after this point, only without the stored figures.
    for (auto& totals : FRunningTotals)
        totals = {};
    FEntryIndex.clear();
    FFigures.reset();
}

Currency TEwBookMonthScript::RunningTotal(const TEwBookItem& item, std::size_t rate) const
{
    // The stored value is used only if the entry is indexed and the vector reaches that far. A
    // rate equal to kRateCount means the total on both paths; anything higher would run past the
    // array.
    const auto found = FEntryIndex.find(&item);
    if (found != FEntryIndex.end() && found->second < FRunningTotals[rate].size())
        return FRunningTotals[rate][found->second];
    return rate < kRateCount ? item.GetRunningTotalAtRate(kRates[rate]) : item.GetRunningTotal();
}

int TEwBookMonthScript::EntryCount() const
{
    return FEwBookMonth->Items ? FEwBookMonth->Items->GetCount() : 0;
}

const TEwBookItem* TEwBookMonthScript::EntryAt(int index) const
{
    // Has no null check of its own: EntryCount gives 0 for a missing list, so there is no valid
    // index to ask for.
    return FEwBookMonth->Items->GetItem(index);
}

bool TEwBookMonthScript::IsPrinted(const TEwBookItem& item) const
{
    // Filters printing only. A skipped entry still counts in EntryCount and keeps its place in the
    // index.
    return !item.SkipFromBook.GetValue();
}

std::span<const MonthColumn> TEwBookMonthScript::Columns() const
{
    return kColumns;
}

void TEwBookMonthScript::WriteTableHeader()
{
    FOutput->append(TableStart());

    const auto fit = [this](const QString& caption, const char* attributes) {
        FitCell(caption, TextHold::Words, attributes);
    };
    // Each FitRow opens the row that the following FitCell calls belong to, so it has to come
    // before HeaderCells reports its captions.
    FitRow();
    QByteArray rows = R"(<trow name="hdr1">)" + HeaderCells(kHeader1, fit);
    FitRow();
    rows += R"(</trow><trow name="hdr2">)" + HeaderCells(kHeader2, fit);
    rows += R"(</trow><trow name="hdr3">)";
    FitRow();
    // The third row numbers the columns 1 to 17. The first three are centred by kColumns already;
    // the rest need the attribute because their columns align left or right.
    for (int n = 1; n <= int(std::size(kColumns)); ++n) {
        FitCell(QString::number(n), TextHold::Whole);
        rows += "<tcell" + QByteArray(n > 3 ? kCentre : "") + ">" +
                StrForRenderW(QString::number(n)) + "</tcell>";
    }
    rows += "</trow>";
    FOutput->append(rows);
}

void TEwBookMonthScript::WriteItemRow(const TEwBookItem& item, int index)
{
    QByteArray row = R"(<trow name="item)" + QByteArray::number(index) + R"(">)";
    FitRow();
    // Reporting and writing share one helper, so the measured text cannot drift from the printed
    // text.
    const auto cell = [&](const QString& text, TextHold hold) {
        FitCell(text, hold);
        row += TextCell(StrForRenderW(text));
    };
    cell(QString::number(item.ItemPos.GetValue()), TextHold::Whole);
    cell(PrintoutDate(item.BookingDate.GetValue()), TextHold::Whole);
    cell(PrintoutDate(item.RevenueDate.GetValue()), TextHold::Whole);
    cell(item.KsefNo.GetValue(), TextHold::Words);
    cell(UnbreakableText(item.DocumentSeqNo.GetValue()), TextHold::Whole);
    cell(item.CustomerObject ? UnbreakableText(item.CustomerObject->VatId.GetValue()) : QString(),
         TextHold::Whole);
    // Walks kRates rather than the entry's own amounts, so each amount lands under its caption and
    // a rate the entry lacks leaves a blank cell.
    for (const double rate : kRates) {
        const TEwBookAmount* amount = item.Amounts ? item.Amounts->FindRate(rate) : nullptr;
        cell(amount ? PrintoutAmount(amount->Amount.GetValue()) : QString(), TextHold::Whole);
    }
    cell(PrintoutAmount(item.Amounts ? item.Amounts->GetTotal() : Currency()), TextHold::Whole);
    cell(item.Remarks.GetValue(), TextHold::Words);
    row += "</trow>";
    FOutput->append(row);
}

void TEwBookMonthScript::WritePageSums(const TEwBookItem* first, const TEwBookItem* last)
{
    // Index 0 is the page, 1 the amount carried over, 2 the two together, matching kLabels. If
    // there are no entries and nothing is being measured, the default amounts are printed.
    RateSums sums[3];
    // Measuring works from figures of the whole month and ignores first and last, so both may be
    // null here.
    if (FMeasuring) {
        for (std::size_t r = 0; r < kRateCount; ++r) {
            const Currency month = FEwBookMonth->GetTotalAtRate(kRates[r]);
            const Currency toDate = FEwBookMonth->GetTotalAtRateToDate(kRates[r]);
            sums[0].Rates[r] = month;
            sums[1].Rates[r] = toDate - month;
            sums[2].Rates[r] = toDate;
        }
        sums[0].Total = FEwBookMonth->GetTotal();
        sums[1].Total = FEwBookMonth->GetTotalToDate() - sums[0].Total;
        sums[2].Total = FEwBookMonth->GetTotalToDate();
    } else if (first && last) {
        for (std::size_t r = 0; r < kRateCount; ++r) {
            // A running total includes its own entry, so the first entry's amount is taken off to
            // get the state before the page. With 150 at the first entry, 50 of it its own, and
            // 400 at the last: carried over 100, page 300, through 400.
            const Currency before = RunningTotal(*first, r) - first->GetAmountAtRate(kRates[r]);
            const Currency through = RunningTotal(*last, r);
            sums[0].Rates[r] = through - before;
            sums[1].Rates[r] = before;
            sums[2].Rates[r] = through;
        }
        // The same subtraction for the overall total, read from the slot after the rates.
        const Currency before = RunningTotal(*first, kRateCount) - first->GetTotal();
        sums[0].Total = RunningTotal(*last, kRateCount) - before;
        sums[1].Total = before;
        sums[2].Total = RunningTotal(*last, kRateCount);
    }
    static constexpr const char16_t* kLabels[] = {u"Podsumowanie strony",
                                                  u"Przeniesienie z poprzedniej strony",
                                                  u"Suma przychodów od początku miesiąca"};
    for (int row = 0; row < 3; ++row) {
        FitRow();
        // The label is reported as an empty text over six columns, so its own length is not passed
        // on for fitting.
        FitCell(QString(), TextHold::Words, R"( colspan="6")");
        for (const Currency amount : sums[row].Rates)
            FitCell(PrintoutAmount(amount), TextHold::Whole);
        FitCell(PrintoutAmount(sums[row].Total), TextHold::Whole);
        QByteArray line =
            R"(<trow name="summary)" + QByteArray::number(row + 1) +
            R"(" height="2ln"><tcell colspan="6"><text textalign="left" valign="middle">)" +
            StrForRenderW(QString::fromUtf16(kLabels[row])) + "</text></tcell>";
        for (const Currency amount : sums[row].Rates)
            line += TextCell(StrForRenderW(PrintoutAmount(amount)));
        line += TextCell(StrForRenderW(PrintoutAmount(sums[row].Total)));
        // An empty cell under the remarks completes the row: 6 + 9 + 1 + 1 = 17 columns.
        line += TextCell({});
        line += "</trow>";
        FOutput->append(line);
    }
}
