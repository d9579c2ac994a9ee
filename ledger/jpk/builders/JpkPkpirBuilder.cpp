/*
 * Fills a JPK_PKPIR document from a ledger book. BuildJpkPkpir writes the header and the
 * taxpayer's data, then AddJpkPkpirRows goes through the entries in book order and hands those of
 * the period to FillRow. The row count and the revenue total grow in the same pass that adds the
 * rows, so the control figures always match them. The yearly figures come from the stock-taking
 * table and the book's summary.
 */
#include "JpkPkpirBuilder.h"

#include "BookItem.h"
#include "BookOrder.h"
#include "Customer.h"
#include "JpkFill.h"
#include "JpkV7Registers.h"
#include "StockTakingTable.h"
#include "StringUtils.h"

using namespace Lgdataspace;

namespace {

TMultiVar Amount(Currency value)
{
    return TMultiVar(value);
}

// A text of blanks counts as missing here, so a required field never goes out looking empty.
QString TextOrBrak(const QString& text)
{
    return TrimJpkV7Text(text).isEmpty() ? QStringLiteral("BRAK") : text;
}

// Fills one row and adds its revenue to the caller's running total. An entry without a customer
// leaves name and address empty, and both then become "BRAK".
void FillRow(const TBookItem& entry, JpkPkpir_v2_0::TJpkPkpir_PKPIRWiersz& row, Currency& revenue)
{
    JpkSet(row.K_1, TMultiVar(std::int32_t(entry.ItemPos.GetValue())));
    JpkSetDate(row.K_2, entry.EventDate.GetValue());
    QString name;
    QString address;
    if (const TCustomer* c = entry.CustomerObject) {
        name = c->Name.GetAsString();
        // A token drops line breaks; the lines of an address must not run into each other.
        address = JoinedLines(c->Address.GetAsString());
    }
    JpkSet(row.K_3, TMultiVar(TextOrBrak(entry.DocumentSeqNo.GetAsString())));
    JpkSet(row.K_4, TMultiVar(TextOrBrak(name)));
    JpkSet(row.K_5, TMultiVar(TextOrBrak(address)));
    JpkSet(row.K_6, TMultiVar(TextOrBrak(entry.EventDescription.GetAsString())));
    // The columns as the book shows and sums them: an entry its sums leave out (a stock-taking)
    // has 0 in each, its value in the remarks, so that the file's columns and its control total
    // add up as the book's do.
    const struct
    {
        TXsdElement* Field;
        BookColumn Kind;
    } columns[] = {
        {&row.K_7, Sales},          {&row.K_8, OtherRevenue},   {&row.K_9, TotalRevenue},
        {&row.K_10, GoodsPurchase}, {&row.K_11, SideCosts},     {&row.K_12, Wages},
        {&row.K_13, OtherExpenses}, {&row.K_14, TotalExpenses},
    };
    for (const auto& c : columns)
        JpkSet(*c.Field, Amount(entry.ShownColumnValue(c.Kind).value_or(Currency())));
    // The same value as in K_9, so the control total is exactly the sum of that column. An entry
    // the book's sums leave out adds 0 to both.
    revenue += entry.ShownColumnValue(TotalRevenue).value_or(Currency());
    JpkSet(row.K_15, Amount(entry.FreeColumn.GetValue()));
    // Research costs are reported for entries on that account alone, and even there only when the
    // book shows a value.
    const std::optional<Currency> research =
        entry.Account.GetValue() == std::uint32_t(ResearchCosts)
            ? entry.ShownColumnValue(ResearchCosts)
            : std::nullopt;
    // The description and the amount form a pair: both are written or both are left out.
    row.K_16A.Absent = !research;
    row.K_16B.Absent = !research;
    if (research) {
        JpkSet(row.K_16A, TMultiVar(entry.ResearchAndDevelopmentDescription.GetAsString()));
        JpkSet(row.K_16B, Amount(*research));
    }
    JpkSetOrOmit(row.K_17, entry.ShownRemarks(&BookAmountText));
}

} // namespace

void AddJpkPkpirRows(const TBook& book, const TJpkPkpir_v2_0_Params& p)
{
    const int year = int(book.Year.GetValue());
    // The whole period must lie in the book's year. For a 2024 book, a period from 2024-12-01 to
    // 2025-01-31 returns here, before any row, control figure or yearly figure is set.
    if (DecodeDate(p.DateFrom).Year != year || DecodeDate(p.DateTo).Year != year || !book.Months)
        return;
    TStockTakingTable table;
    // The table has to be calculated first, because the summary is worked out from it.
    table.Calculate(book);
    TBookSummary summary;
    summary.Calculate(book, table);

    JpkPkpir_v2_0::TJpkPkpir_JPK& jpk = *p.Document->GetJPK();
    const int from = JpkDay(p.DateFrom);
    const int to = JpkDay(p.DateTo);
    int rows = 0;
    Currency revenue;
    ForEachMonthInBookOrder(book.Months, [&](const TBookMonth& month) {
        ForEachEntryInBookOrder(month.Items, [&](const TBookItem& entry) {
            // This check and the one for the row are independent, so one entry can give a
            // stock-taking element, a row, or both.
            if (entry.StockTaking.GetValue() && entry.StockTakingType.GetValue() == 2) {
                // The new element is given its list as the parent, and nothing here deletes it.
                auto* spis =
                    new JpkPkpir_v2_0::TJpkPkpir_PKPIRSpis(&jpk.PKPIRSpis, jpk.PKPIRSpis.Name());
                JpkSetDate(spis->P_5A, entry.EventDate.GetValue());
                JpkSet(spis->P_5B, Amount(entry.Amount.GetValue() + entry.FreeColumn.GetValue()));
            }
            // Compared as whole days, so an entry with a time on the last day still belongs to the
            // period: 45382.6 becomes 45382, which is 31 March 2024.
            const int day = JpkDay(entry.EventDate.GetValue());
            if (entry.IsShownInBook() && day >= from && day <= to) {
                auto* row = new JpkPkpir_v2_0::TJpkPkpir_PKPIRWiersz(&jpk.PKPIRWiersz,
                                                                     jpk.PKPIRWiersz.Name());
                ++rows;
                FillRow(entry, *row, revenue);
            }
        });
    });
    JpkSet(jpk.PKPIRCtrl.LiczbaWierszy, TMultiVar(rows));
    JpkSet(jpk.PKPIRCtrl.SumaPrzychodow, Amount(revenue));
    // Both objects were calculated from the whole book without the period, so for a shorter period
    // these four figures need not match the rows above.
    JpkSet(jpk.PKPIRInfo.P_1, Amount(table.GetBeginValue()));
    JpkSet(jpk.PKPIRInfo.P_2, Amount(table.GetEndValue()));
    JpkSet(jpk.PKPIRInfo.P_3, Amount(summary.TotalCosts.GetValue()));
    JpkSet(jpk.PKPIRInfo.P_4, Amount(summary.Income.GetValue()));
}

// Required fields go through JpkSet and are written whatever they hold, while optional ones go
// through JpkSetOrOmit and disappear when blank. The caller provides the document, which must not
// be null.
void BuildJpkPkpir(const TJpkPkpir_v2_0_Params& p)
{
    JpkPkpir_v2_0::TJpkPkpir_JPK& jpk = *p.Document->GetJPK();
    JpkPkpir_v2_0::TJpkPkpir_Naglowek& h = jpk.Naglowek;
    JpkSet(h.KodFormularza, TMultiVar(QStringLiteral("JPK_PKPIR")));
    JpkSet(h.WariantFormularza, TMultiVar(jpkpkpir::kFormVariant));
    JpkSet(h.CelZlozenia, TMultiVar(1));
    JpkSetDate(h.DataWytworzeniaJPK, CurrentJpkDateTime());
    JpkSetDate(h.DataOd, p.DateFrom);
    JpkSetDate(h.DataDo, p.DateTo);
    JpkSet(h.KodUrzedu, TMultiVar(p.TaxOfficeCode));
    JpkSet(h.DomyslnyKodWaluty, TMultiVar(QStringLiteral("PLN")));

    auto& id = jpk.Podmiot1.IdentyfikatorPodmiotu;
    JpkSet(id.PelnaNazwa, TMultiVar(p.FullName));
    JpkSet(id.NIP, TMultiVar(p.Nip));
    JpkSetOrOmit(id.REGON, p.Regon);

    auto& a = jpk.Podmiot1.AdresPodmiotu;
    JpkSet(a.KodKraju, TMultiVar(QStringLiteral("PL")));
    JpkSetOrOmit(a.Wojewodztwo, p.Voivodship);
    JpkSetOrOmit(a.Powiat, p.County);
    JpkSetOrOmit(a.Gmina, p.Commune);
    JpkSetOrOmit(a.Ulica, p.Street);
    JpkSetOrOmit(a.NrDomu, p.HouseNo);
    JpkSetOrOmit(a.NrLokalu, p.FlatNo);
    JpkSet(a.Miejscowosc, TMultiVar(p.City));
    JpkSetOrOmit(a.KodPocztowy, p.PostalCode);
    JpkSetOrOmit(a.Poczta, p.PostOffice);

    // Without a book the document keeps its header and taxpayer data, and no rows or totals are
    // filled in.
    if (p.Book)
        AddJpkPkpirRows(*p.Book, p);
}
