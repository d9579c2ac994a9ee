/*
 * Fills query results with ledger figures, one value after another in the order the result columns
 * were added, so a row has to append exactly one value per column. One query lists books with
 * their yearly totals; the other sums one or more books month by month. The monthly one takes each
 * book's figures into a per-book array, folds them into a shared table of thirteen slots and
 * writes the rows after the last book. With several books and the tax part, tax is worked out
 * again at that point from the summed income, because progressive tax on a sum is not the sum of
 * the separate taxes.
 */
#include "LedgerQueries.h"

#include "Amounts.h"
#include "Book.h"
#include "BookFigures.h"
#include "ColumnCaptions.h"
#include "IncomeTaxRules.h"
#include "LgDBStorage.h"
#include "Partner.h"
#include "QueryTools.h"

#include <array>

namespace Dbstorage::LedgerQueries {

using namespace Lgdataspace;
using namespace QueryTools;

// Books with their yearly totals. Each book is read for its figures only (no contractors or VAT
// records), and its months' figures are computed once for all five columns.
void Books(TLgDBStorage& store, TQueryRequest& query)
{
    store.AddResultColumn(query, 301, 3, DbAlias(u"BOOK_ID"));
    store.AddResultColumn(query, 305, 6, DbAlias(u"BOOK_COMPANY"));
    store.AddResultColumn(query, 302, 3, DbAlias(u"BOOK_YEAR"));
    store.AddResultColumn(query, 317, 5, DbAlias(u"BOOK_SALES"));
    store.AddResultColumn(query, 318, 5, DbAlias(u"BOOK_OTHER_REVENUES"));
    store.AddResultColumn(query, 319, 5, DbAlias(u"BOOK_TOTAL_REVENUES"));
    store.AddResultColumn(query, 320, 5, DbAlias(u"BOOK_TOTAL_COSTS"));
    store.AddResultColumn(query, 321, 5, DbAlias(u"BOOK_INCOME"));
    // Without a book container the loop does not run: the result keeps its eight columns and has
    // no rows.
    const TGlobalContainer* books = store.FindContainer(kBookClass);
    for (int i = 0; books && i < books->GetCount(); ++i) {
        const std::unique_ptr<TBook> book = LoadBookFigures(store, books->GetObject(i)->Id());
        const ColumnTotals totals = book->Months->GetYearTotals();
        query.Values.append(QByteArray::number(book->Id()));
        // A book without a company still appends an empty value; skipping it would shift every
        // later value one column to the left.
        query.Values.append(book->Company ? book->Company->FullName.GetAsUTF8() : QByteArray());
        query.Values.append(book->Year.GetAsUTF8());
        query.Values.append(AmountText(totals[Sales]));
        query.Values.append(AmountText(totals[OtherRevenue]));
        query.Values.append(AmountText(totals[TotalRevenue]));
        query.Values.append(AmountText(totals.TotalCosts()));
        query.Values.append(AmountText(totals.Income()));
    }
}

namespace {

// Indexes into a TSlot. The order matters, because loops run over ranges: A0 to A4 are the amounts
// shown without tax, everything before A12Installment is added up alike, and kAccumulators, being
// last, gives the array its size.
enum Accumulator
{
    A0Sales,
    A1OtherRevenues,
    A2TotalRevenues,
    A3TotalCosts,
    A4Income,
    A5StockTaking,
    A6Contributions,
    A7Basis,
    A8Tax,
    A9Health,
    A10HealthBase,
    A11TaxDue,
    A12Installment,
    kAccumulators
};
// The slot after the twelve months, which take 0 to 11. It is filled and shown when the tax part
// is off.
constexpr int kYearSlot = 12;
constexpr char kStockTakingRowCaption[] = "Remanenty";
using TSlot = std::array<Currency, kAccumulators>;

struct SummaryOptions
{
    bool Tax = false;
    bool Closed = false;
    bool StockTaking = false;
};

// The contribution settings of the tax part when several books are summed.
struct TaxSettings
{
    std::uint32_t TaxForm = 0;
    bool ScaleFlag = false;
    std::uint32_t Relief = 0;
    Currency Deduction;
};

// Cuts the fraction off towards zero: 199.99 gives 199, and -1.70 gives -1, not -2.
Currency WholeUnitsDown(Currency value)
{
    return RoundCurrency(value, 0, AmountRounding::TowardZero);
}

// The month's own figures: A0 to A4 always; with the tax part A5 to A12 as well.
TSlot MonthFigures(const TBookMonth& month, const TPartner* partner, const SummaryOptions& options)
{
    TSlot s{};
    if (partner) {
        s[A0Sales] = month.GetPartnerSales(*partner);
        s[A1OtherRevenues] = month.GetPartnerOtherRevenue(*partner);
        s[A2TotalRevenues] = month.GetPartnerTotalRevenue(*partner);
        s[A3TotalCosts] = month.GetPartnerTotalCosts(*partner);
        s[A4Income] = month.GetPartnerIncome(*partner);
    } else {
        s[A0Sales] = month.GetSales();
        s[A1OtherRevenues] = month.GetOtherRevenue();
        s[A2TotalRevenues] = month.GetTotalRevenue();
        s[A3TotalCosts] = month.GetTotalCosts();
        s[A4Income] = month.GetIncome();
    }
    if (!options.Tax)
        return s;
    // Left at zero unless asked for, so the later steps can add or subtract A5StockTaking without
    // testing the option again.
    if (options.StockTaking)
        s[A5StockTaking] = partner ? month.GetPartnerStockTakingDifference(*partner)
                                   : month.GetStockTakingDifference();
    s[A6Contributions] =
        partner ? month.GetPartnerCumulativeRetirement(*partner) : month.GetCumulativeRetirement();
    s[A7Basis] = partner ? month.GetPartnerTaxationBasis(partner) : month.GetTaxationBasis();
    // Tax and tax due take the partner pointer itself, where null stands for the whole company, so
    // they need no choice between two methods.
    s[A8Tax] = month.GetTax(partner);
    s[A9Health] =
        partner ? month.GetPartnerCumulativeHealth(*partner) : month.GetCumulativeHealth();
    // Not shown in any column; it is the input to the health deduction limit when several books
    // are summed.
    s[A10HealthBase] =
        partner ? month.GetPartnerCumulativePaidHealth(*partner) : month.GetCumulativePaidHealth();
    s[A11TaxDue] = month.GetTaxDue(partner);
    // The fraction goes before books are summed: 100.90 from each of two books adds up to 200, not
    // 201.
    s[A12Installment] =
        WholeUnitsDown(partner ? month.GetPartnerInstallment(*partner) : month.GetInstallment());
    return s;
}

// Whether the month counts towards the last month to show.
bool ShowsMonth(const TBook& book, const TBookMonth& month, bool closedOnly)
{
    const std::uint32_t status = month.Status.GetValue();
    if (closedOnly ? status == TBookMonth::Closed : status != TBookMonth::NotOpened)
        return true;
    // Months kept elsewhere before the book began count even with closedOnly: with FirstMonth 4
    // and an external predecessor, OutsideBook months 1 to 3 pass.
    return status == TBookMonth::OutsideBook && book.HasExternalPredecessor.GetValue() &&
           month.Month.GetValue() < book.FirstMonth.GetValue();
}

} // namespace

// The monthly summary of one or more books, optionally with the income-tax part, for the whole
// company or one partner. Every book is read once, for its figures only.
void BookSummary(TLgDBStorage& store, TQueryRequest& query)
{
    // Tested before parameter 0 is read. The parameters are the book ids, the partner id, then the
    // tax, closed-only and stock-taking options.
    if (query.Params.isEmpty())
        Fail(28);
    const UIntList bookIds = ParamIds(query, 0);
    if (bookIds.empty())
        Fail(28);
    SummaryOptions options;
    options.Tax = ParamOption(query, 2);
    options.Closed = ParamOption(query, 3);
    options.StockTaking = ParamOption(query, 4);

    store.AddResultColumn(query, 281, 3, QString());
    store.AddResultColumn(query, 322, 3, DbAlias(u"BOOK_MONTH"));
    store.AddResultColumn(query, 286, 5, DbAlias(u"BOOKMONTH_SALES"));
    store.AddResultColumn(query, 287, 5, DbAlias(u"BOOKMONTH_OTHER_REVENUES"));
    store.AddResultColumn(query, 288, 5, DbAlias(u"BOOKMONTH_TOTAL_REVENUES"));
    store.AddResultColumn(query, 289, 5, DbAlias(u"BOOKMONTH_TOTAL_COSTS"));
    store.AddResultColumn(query, 290, 5, DbAlias(u"BOOKMONTH_INCOME"));
    if (options.Tax) {
        store.AddResultColumn(query, 291, 5, DbAlias(u"BOOKMONTH_RETIREMENT"));
        store.AddResultColumn(query, 292, 5, DbAlias(u"BOOKMONTH_TAXATION_BASIS"));
        store.AddResultColumn(query, 293, 5, DbAlias(u"BOOKMONTH_TAX"));
        store.AddResultColumn(query, 294, 5, DbAlias(u"BOOKMONTH_HEALTH"));
        store.AddResultColumn(query, 295, 5, DbAlias(u"BOOKMONTH_TAX_DUE"));
        store.AddResultColumn(query, 296, 5, DbAlias(u"BOOKMONTH_INSTALLMENT"));
    }

    std::unique_ptr<TBasicDataObject> partnerTree;
    // The partner parameter may be absent or 0, and both mean the whole company. The loaded tree
    // has to outlive askedPartner, which points into it.
    if (query.Params.size() > 1 && ParamNumber(query, 1) != 0)
        partnerTree = LoadTree(store, kPartnerClass, ParamNumber(query, 1));
    const auto* askedPartner = dynamic_cast<const TPartner*>(partnerTree.get());
    if (askedPartner && !store.FindContainer(kPartnerClass)->FindObject(askedPartner->Id()))
        askedPartner = nullptr; // an unknown partner: the whole company

    const bool severalBooks = bookIds.size() > 1;
    // Starts zeroed, as every book adds to it. Slot m - 1 holds month m.
    std::array<TSlot, 13> table{};
    std::int32_t year = 0;
    std::int32_t lastMonth = 1;
    TaxSettings settings;

    // One pass: each book is read once, and serves both the last month to show and the sums.
    for (const std::uint32_t bookId : bookIds) {
        const std::unique_ptr<TBook> book = LoadBookFigures(store, bookId);
        if (!book)
            continue;
        TBookMonthsList& months = *book->Months;
        // Looks from the last month back and stops at the first one that counts. The latest over
        // all books wins, so books reaching March and May give five rows; with none, the starting
        // value still gives one.
        if (options.Tax) {
            for (int i = months.GetCount() - 1; i >= 0; --i) {
                const TBookMonth& month = *months.GetItem(i);
                if (ShowsMonth(*book, month, options.Closed)) {
                    lastMonth = std::max(lastMonth, month.Month.GetValue());
                    break;
                }
            }
        }
        // The arrays and loops below take exactly twelve months, so any other book adds no
        // amounts.
        if (months.GetCount() != 12)
            continue;
        year = book->Year.GetValue();
        // Looked up in each book's own company, because each book comes with its own objects,
        // apart from the tree askedPartner belongs to. While it is null, the figures are those of
        // the whole book.
        const TPartner* partner = nullptr;
        if (askedPartner && book->Company && book->Company->Partners)
            partner = book->Company->Partners->FindPartner(*askedPartner);
        months.SetClosedOnly(options.Closed);
        // Named so that it lasts until the end of this book's turn; a temporary would end at the
        // semicolon. Declared after the book, it is also destroyed before it.
        const TBookFiguresScope figures(months);
        if (options.Tax)
            months.ComputeAll(options.StockTaking);
        // A single book shows the tax its own months give, so these settings matter just for
        // several. A later book's tax form and flags replace an earlier one's, while losses add up
        // in Deduction.
        if (options.Tax && severalBooks) {
            const TContributions* c =
                partner ? partner->Contributions
                        : (book->Company ? book->Company->Contributions : nullptr);
            if (c) {
                settings.TaxForm = c->TaxMode.GetValue();
                settings.ScaleFlag = c->UseTaxFreeAmount.GetValue();
                settings.Relief = c->MidClassMode.GetValue();
                if (c->IncludeLoss.GetValue())
                    settings.Deduction += c->Loss.GetValue();
            }
        }
        // Filled for all twelve months before any summing, because the several-books branch reads
        // other months of the same book while it adds one.
        std::array<TSlot, 12> own{};
        for (int i = 0; i < 12; ++i)
            own[std::size_t(i)] = MonthFigures(*months.GetItem(i), partner, options);
        for (int i = 0; i < 12; ++i) {
            const TBookMonth& month = *months.GetItem(i);
            // Keeps the index within the month slots: month 1 goes to slot 0, and a value above 12
            // to slot 11.
            const int slot = std::clamp(month.Month.GetValue(), 1, 12) - 1;
            TSlot& target = table[std::size_t(slot)];
            if (!options.Tax) {
                for (int a = A0Sales; a <= A4Income; ++a)
                    target[a] += own[std::size_t(i)][a];
                continue;
            }
            // With one book the previous slot already holds the running total: months of 100, 50
            // and 30 become 100, 150 and 180.
            if (!severalBooks) {
                if (i > 0)
                    for (int a = A0Sales; a <= A4Income; ++a)
                        target[a] += table[std::size_t(slot - 1 >= 0 ? slot - 1 : 0)][a];
            } else {
                // With several books the previous slot also holds the other books' amounts, so
                // earlier months come from this book's own array. Take 100 and 50 in one book, 10
                // and 20 in the next: the second month is 150 + 10 + 20 = 180, whereas adding the
                // previous slot would count the first book twice.
                for (int k = 0; k < 12; ++k)
                    if (months.GetItem(k)->Month.GetValue() < month.Month.GetValue())
                        for (int a = A0Sales; a <= A4Income; ++a)
                            target[a] += own[std::size_t(k)][a];
            }
            // A5 to A11 are added without the earlier months, as they come from the month already
            // cumulated.
            for (int a = A0Sales; a < A12Installment; ++a)
                target[a] += own[std::size_t(i)][a];
            // With several books, installments from FirstMonth on are left out here and worked out
            // from the summed tax due when the rows are written.
            if (month.Month.GetValue() < book->FirstMonth.GetValue() || !severalBooks)
                target[A12Installment] += own[std::size_t(i)][A12Installment];
        }
        // The total comes from the book's year totals rather than from the rows. The stock
        // difference moves from income to costs: costs 1000, income 400 and a difference of 50
        // give 1050 and 350.
        if (!options.Tax) {
            const ColumnTotals totals =
                partner ? months.GetPartnerYearTotals(*partner) : months.GetYearTotals();
            const Currency stock = !options.StockTaking ? Currency()
                                   : partner ? months.GetPartnerStockTakingDifferenceTotal(*partner)
                                             : months.GetStockTakingDifferenceTotal();
            TSlot& y = table[kYearSlot];
            y[A0Sales] += totals[Sales];
            y[A1OtherRevenues] += totals[OtherRevenue];
            y[A2TotalRevenues] += totals[TotalRevenue];
            y[A3TotalCosts] += totals.TotalCosts() + stock;
            y[A4Income] += totals.Income() - stock;
            y[A5StockTaking] += stock;
        }
    }

    const int shown = options.Tax ? lastMonth : 12;
    // Months must go upwards, because each installment depends on those already written back to
    // the table through s.
    for (int m = 1; m <= shown; ++m) {
        TSlot& s = table[std::size_t(m - 1)];
        if (options.Tax && severalBooks) {
            const auto y = std::uint32_t(year);
            const Currency relief = settings.Relief == 1
                                        ? CalcMiddleClassRelief(s[A4Income], y, std::uint32_t(m))
                                        : Currency();
            const Currency health =
                settings.TaxForm == 2
                    ? LimitLinearTaxHealthDeduction(s[A10HealthBase], y, std::uint32_t(m))
                    : Currency();
            // Everything here runs from the start of the year. The result is rounded first and
            // then kept from going below zero, so a loss gives a basis of 0.
            s[A7Basis] = MaxZero(RoundToZloty(s[A4Income] - s[A5StockTaking] - s[A6Contributions] -
                                              settings.Deduction - relief - health));
            s[A8Tax] = settings.TaxForm == 1
                           ? CalcProgressiveTax(s[A7Basis], y, std::uint32_t(m), settings.ScaleFlag)
                           : CalcLinearTax(s[A7Basis]);
            // Up to 2021 health contributions reduce the tax itself; from 2022 they do not. Tax
            // 1000 with health 300 leaves 700 due in 2021 and 1000 in 2022.
            s[A11TaxDue] = MaxZero(year > 2021 ? RoundToZloty(s[A8Tax])
                                               : RoundToZloty(s[A8Tax] - s[A9Health]));
            // Tax due is cumulative, so the installments of earlier months come off. Due amounts
            // of 300, 500 and 450, with nothing brought in from the books, give installments of
            // 300, 200 and 0, the last being 450 - 500 raised to zero.
            Currency installment = s[A11TaxDue] + s[A12Installment];
            for (int k = 1; k < m; ++k)
                installment -= table[std::size_t(k - 1)][A12Installment];
            s[A12Installment] = MaxZero(installment);
        }
        query.Values.append("0");
        query.Values.append(QByteArray::number(m));
        query.Values.append(AmountText(s[A0Sales]));
        query.Values.append(AmountText(s[A1OtherRevenues]));
        query.Values.append(AmountText(s[A2TotalRevenues]));
        // Without the tax part the month slots hold no stock difference, so these two amounts stay
        // as the book has them.
        query.Values.append(AmountText(s[A3TotalCosts] + s[A5StockTaking]));
        query.Values.append(AmountText(s[A4Income] - s[A5StockTaking]));
        // The order has to match the six tax columns added above.
        if (options.Tax)
            for (const int a :
                 {A6Contributions, A7Basis, A8Tax, A9Health, A11TaxDue, A12Installment})
                query.Values.append(AmountText(s[std::size_t(a)]));
    }
    if (!options.Tax) {
        const TSlot& y = table[kYearSlot];
        // The stock-taking difference the total takes in has a row of its own, so that the rows
        // add up to the total.
        if (options.StockTaking) {
            // Seven values like any row without tax; the difference raises costs and lowers income
            // by the same amount.
            query.Values.append("0");
            query.Values.append(kStockTakingRowCaption);
            for (int a = A0Sales; a <= A2TotalRevenues; ++a)
                query.Values.append(AmountText(Currency()));
            query.Values.append(AmountText(y[A5StockTaking]));
            query.Values.append(AmountText(-y[A5StockTaking]));
        }
        query.Values.append("0");
        query.Values.append("**");
        for (int a = A0Sales; a <= A4Income; ++a)
            query.Values.append(AmountText(y[std::size_t(a)]));
    }
}

} // namespace Dbstorage::LedgerQueries
