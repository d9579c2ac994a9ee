/*
 * Builds small tax books in memory and checks the figures, running numbers, copies and shares they
 * give. Each test on the fixture starts from a fresh 2025 book with twelve open months, fills it
 * through the helpers, and then changes statuses, flags or opening values to see which amounts
 * still count. Tests that look at running numbers call the renumbering after adding entries, since
 * numbers depend on everything that comes before. The two tests of frozen figures first read each
 * figure without a scope, then read it again inside one and demand equal values.
 */
#include "BasicDocument.h"
#include "Book.h"
#include "BookFigures.h"
#include "LedgerTestSupport.h"

#include <QDate>

#include <functional>
#include <string>

#include <gtest/gtest.h>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

// Google Test makes a new fixture object for each test, so statuses, opening values and flags set
// on the book in one test don't reach the next.
class LedgerBook : public testing::Test
{
protected:
    // A new book takes the current year and leaves its months not opened. The year is pinned to
    // 2025 so that results don't depend on the clock, and the months are opened so that a test has
    // to ask for any other status explicitly.
    void SetUp() override
    {
        UseLedgerFactory();
        Book = std::make_unique<TBook>();
        Book->Year.SetValue(2025);
        for (int i = 0; i < 12; ++i)
            Month(i + 1).Status.SetValue(TBookMonth::Open);
    }

    // Looks the month up by its number, not by its place in the list, which matters once a test
    // shuffles the list. The result is dereferenced unchecked, so some month must carry the
    // number.
    TBookMonth& Month(int number) { return *Book->Months->FindMonth(number); }

    // The entry belongs to the month's list; the reference lets the caller set further flags
    // before any figure is read. Call RenumberAll or Renumber afterwards where a test depends on
    // ItemPos.
    TBookItem& Add(int month, int account, double amount)
    {
        TBookItem* item = Month(month).Items->CreateItem();
        item->Account.SetValue(std::uint32_t(account));
        item->Amount.SetValue(FloatToCurr(amount));
        return *item;
    }

    // The id has to be set here because an entry reserved for one partner names that partner by
    // id, as the partner share test does with id 1.
    TPartner& AddPartner(std::uint32_t id, double share)
    {
        TPartner* p = Book->Company->Partners->CreateItem();
        p->SetId(id);
        p->Share.SetValue(share);
        return *p;
    }

    // Owns the months, entries and partners that the helpers return by reference, so none of those
    // references may outlive it.
    std::unique_ptr<TBook> Book;
};

} // namespace

TEST_F(LedgerBook, NewBookHasTwelveMonthsNotOpened)
{
    // A separate book is needed, as SetUp has already opened the months of the fixture's book and
    // changed its year.
    TBook book;
    ASSERT_EQ(book.Months->GetCount(), 12);
    for (int i = 0; i < 12; ++i) {
        const TBookMonth* m = book.Months->GetItem(i);
        EXPECT_EQ(m->Month.GetValue(), i + 1);
        EXPECT_EQ(m->Status.GetValue(), std::uint32_t(TBookMonth::NotOpened));
        EXPECT_TRUE(m->Inserted());
        EXPECT_EQ(m->GetBook(), &book);
        EXPECT_EQ(m->Items->LinkColumn(), 232);
    }
    EXPECT_EQ(book.Months->LinkColumn(), 282);
    EXPECT_EQ(book.Company->GetBook(), &book);
    EXPECT_EQ(book.Year.GetValue(), QDate::currentDate().year());
}

TEST_F(LedgerBook, ColumnsOfEntriesAndMonths)
{
    Add(3, Sales, 1000);
    Add(3, OtherRevenue, 200.5);
    Add(3, GoodsPurchase, 300);
    Add(3, SideCosts, 40);
    Add(3, Wages, 500);
    Add(3, OtherExpenses, 60.25);
    TBookItem& research = Add(3, ResearchCosts, 70);
    // This investment, the stock-taking entry and the deleted one carry amounts that would show at
    // once in a column if they were counted: sales would be 2,016 instead of 1,010 with the 999
    // and the 7 added.
    Add(3, Sales, 999).Investment.SetValue(true);
    TBookItem& stock = Add(3, GoodsPurchase, 5000);
    stock.StockTaking.SetValue(true);
    stock.StockTakingType.SetValue(1);
    Add(3, Sales, 10).SkipFromHealth.SetValue(true);
    Add(3, Sales, 7).SetDeleted(true);
    Book->Months->RenumberAll();

    EXPECT_EQ(research.GetResearchCosts(), Amount(70));
    EXPECT_EQ(research.GetTotalRevenue(), Amount(0));
    EXPECT_EQ(research.GetTotalExpenses(), Amount(0));
    const TBookMonth& m = Month(3);
    // 1,000 plus the 10 excluded from health: that flag doesn't take an amount out of sales, it
    // only adds it to the excluded amount as well.
    EXPECT_EQ(m.GetSales(), Amount(1010));
    EXPECT_EQ(m.GetOtherRevenue(), Amount(200.5));
    EXPECT_EQ(m.GetTotalRevenue(), Amount(1210.5));
    EXPECT_EQ(m.GetGoodsPurchase(), Amount(300));
    EXPECT_EQ(m.GetSideCosts(), Amount(40));
    EXPECT_EQ(m.GetWages(), Amount(500));
    EXPECT_EQ(m.GetOtherExpenses(), Amount(60.25));
    EXPECT_EQ(m.GetTotalExpenses(), Amount(560.25));
    EXPECT_EQ(m.GetTotalCosts(), Amount(900.25));
    // 1,210.50 revenue less 900.25 costs, the costs being 300 + 40 + 560.25. The 70 of research
    // costs is in neither side and has a column of its own.
    EXPECT_EQ(m.GetIncome(), Amount(310.25));
    EXPECT_EQ(m.GetResearchCosts(), Amount(70));
    EXPECT_EQ(m.GetHealthExcludedAmount(), Amount(10));
    EXPECT_EQ(m.Items->GetShownCount(), 9); // the investment is not shown
    // Eleven entries were added and one is deleted, so 10 remain. The investment is among them,
    // though it isn't shown.
    EXPECT_EQ(Book->Months->GetEntryCount(), 10);
    EXPECT_EQ(stock.ItemPos.GetValue(), 8); // numbered, but in no column
    EXPECT_EQ(Month(4).GetSales(), Amount(0));
    EXPECT_EQ(Book->Months->GetIncomeTotal(), Amount(310.25));
}

TEST_F(LedgerBook, RunningNumbers)
{
    Book->HasExternalPredecessor.SetValue(true);
    Book->FirstMonth.SetValue(3);
    // The opening number is the first one given out, not the last one used: the first entry of
    // March gets 41 itself. It applies only while the book has an external predecessor.
    Book->InitialItemPos.SetValue(41);
    Month(1).Status.SetValue(TBookMonth::OutsideBook);
    Month(2).Status.SetValue(TBookMonth::OutsideBook);
    TBookItem& outside = Add(2, Sales, 1);
    TBookItem& first = Add(3, Sales, 1);
    TBookItem& investment = Add(3, Sales, 1);
    investment.Investment.SetValue(true);
    TBookItem& second = Add(3, Sales, 1);
    TBookItem& gone = Add(3, Sales, 1);
    // The entry is turned into one that is no longer new before it is marked deleted. It takes no
    // number, so April goes on with 43 right after 42.
    gone.SetInserted(false);
    Month(3).Items->MarkDeleted(&gone);
    TBookItem& april = Add(4, Sales, 1);
    Book->Months->RenumberAll();
    EXPECT_EQ(outside.ItemPos.GetValue(), 41); // a month outside the book adds nothing after it
    EXPECT_EQ(first.ItemPos.GetValue(), 41);
    EXPECT_EQ(investment.ItemPos.GetValue(), 0);
    EXPECT_EQ(second.ItemPos.GetValue(), 42);
    EXPECT_EQ(april.ItemPos.GetValue(), 43);

    // Wiping the number first proves that renumbering April alone works out 43 from the earlier
    // months, instead of leaving the value from RenumberAll in place.
    april.ItemPos.SetValue(0);
    Month(4).Items->Renumber(); // one month alone continues the earlier ones
    EXPECT_EQ(april.ItemPos.GetValue(), 43);
    Book->HasExternalPredecessor.SetValue(false);
    Book->Months->RenumberAll();
    EXPECT_EQ(first.ItemPos.GetValue(), 1);
}

TEST_F(LedgerBook, MonthsBeforeTheBookAndClosedOnly)
{
    // Opening values appear in a single month, the one just before FirstMonth, here March, and
    // only if the book has an external predecessor. The tests below take these conditions one at a
    // time.
    Book->FirstMonth.SetValue(4);
    Book->InitialSales.SetValue(FloatToCurr(5000));
    Book->InitialOtherRevenues.SetValue(FloatToCurr(100));
    Book->InitialWages.SetValue(FloatToCurr(700));
    Book->InitialResearchAndDevelopment.SetValue(FloatToCurr(30));
    Book->InitialSkipFromHealth.SetValue(FloatToCurr(11));
    for (int m = 1; m <= 3; ++m)
        Month(m).Status.SetValue(TBookMonth::OutsideBook);
    Add(3, Sales, 123); // entries of a month outside the book never count
    Add(4, Sales, 10);
    Add(5, Sales, 20);
    Month(4).Status.SetValue(TBookMonth::Closed);

    EXPECT_EQ(Month(3).GetSales(), Amount(0)); // no predecessor: no carry-over
    Book->HasExternalPredecessor.SetValue(true);
    EXPECT_TRUE(Month(3).IsCarryOverMonth());
    EXPECT_FALSE(Month(2).IsCarryOverMonth());
    EXPECT_EQ(Month(2).GetSales(), Amount(0));
    EXPECT_EQ(Month(3).GetSales(), Amount(5000));
    EXPECT_EQ(Month(3).GetTotalRevenue(), Amount(5100));
    EXPECT_EQ(Month(3).GetTotalExpenses(), Amount(700));
    EXPECT_EQ(Month(3).GetResearchCosts(), Amount(30));
    EXPECT_EQ(Month(3).GetHealthExcludedAmount(), Amount(11));
    // 5,000 carried over + 10 + 20. The 123 booked in March is ignored, because a month outside
    // the book shows the opening values in place of its entries.
    EXPECT_EQ(Month(5).GetCumulativeSales(), Amount(5030));
    // Revenue is 5,030 of sales plus 100 of other opening revenue; the only cost is the 700 of
    // opening wages.
    EXPECT_EQ(Month(5).GetCumulativeIncome(), Amount(5130 - 700));

    // The flag set on the list reaches its months. The year total then falls to 5,000 + 10, as
    // May's 20 belongs to an open month.
    Book->Months->SetClosedOnly(true);
    EXPECT_EQ(Month(5).GetSales(), Amount(0));    // open
    EXPECT_EQ(Month(4).GetSales(), Amount(10));   // closed
    EXPECT_EQ(Month(3).GetSales(), Amount(5000)); // carried over whatever the flag
    EXPECT_EQ(Book->Months->GetSalesTotal(), Amount(5010));
}

TEST_F(LedgerBook, NeighboursFormVersionsAndClearing)
{
    EXPECT_EQ(Month(1).GetPreviousMonth(), nullptr);
    EXPECT_EQ(Month(12).GetNextMonth(), nullptr);
    EXPECT_EQ(Month(5).GetNextMonth(), &Month(6));
    EXPECT_EQ(Month(5).GetPreviousMonth(), &Month(4));
    // The pairs sit on both sides of each change: 2015 against 2016 and 2025 against 2026. The
    // version follows the year of the book, so it is read again after each change of year.
    for (const auto& [year, version] : {std::pair{2015, 1}, {2016, 2}, {2025, 2}, {2026, 3}}) {
        Book->Year.SetValue(year);
        EXPECT_EQ(Month(1).GetFormVersion(), version) << year;
    }
    // A month without a book has no year to go by and gives 0.
    EXPECT_EQ(TBookMonth().GetFormVersion(), 0);

    Add(1, Sales, 1);
    TBookItem& stored = Add(2, Sales, 2);
    // An entry that is not new is kept in the list and flagged as deleted when the month is
    // cleared, which is why it can still be read after ClearEntries.
    stored.SetInserted(false);
    TBookItem& march = Add(3, Sales, 3);
    Book->Months->RenumberAll();
    EXPECT_EQ(march.ItemPos.GetValue(), 3);
    // Clearing renumbers the later months by itself: with February's entry gone, March moves from
    // 3 to 2 without a further call to RenumberAll.
    Month(2).ClearEntries();
    EXPECT_EQ(Month(2).Status.GetValue(), std::uint32_t(TBookMonth::NotOpened));
    EXPECT_EQ(Month(2).Items->GetActiveCount(), 0);
    EXPECT_TRUE(stored.Deleted());
    EXPECT_EQ(march.ItemPos.GetValue(), 2);
}

TEST_F(LedgerBook, VatTotalsOnlyInAVatBook)
{
    // No rate is set on this line, so it uses the default one. The total tax of 27 is 8 % of 50,
    // that is 4, plus 23 from the 100 here.
    TBookItem& sale = Add(1, Sales, 100);
    TVatItem* line = sale.VatRecordObject->Items->CreateItem();
    line->NetValue.SetValue(FloatToCurr(100));
    line->Recalculate(TVatItem::FromNet);
    TBookItem& investment = Add(1, GoodsPurchase, 50);
    // An investment stays out of the columns but not out of VAT: its 50 net and 4 tax are in the
    // totals below.
    investment.Investment.SetValue(true);
    line = investment.VatRecordObject->Items->CreateItem();
    line->TaxRate.SetValue(8);
    line->NetValue.SetValue(FloatToCurr(50));
    line->Recalculate(TVatItem::FromNet);
    TBookItem& skipped = Add(1, Sales, 10);
    // An entry that skips VAT accounting leaves the totals altogether, so net is 150 and not 160.
    skipped.VatRecordObject->SkipVatAccounting.SetValue(true);
    skipped.VatRecordObject->Items->CreateItem()->NetValue.SetValue(FloatToCurr(10));

    const TBookItemsList& items = *Month(1).Items;
    EXPECT_EQ(items.GetVatNetTotal(), Amount(150));
    EXPECT_EQ(items.GetVatTotal(), Amount(27));
    EXPECT_EQ(items.GetVatGrossTotal(), Amount(177));
    // The VAT lines stay as they are; the totals give 0 while the book isn't taxable and are
    // worked out at each call, so the flag takes effect at once.
    Book->VatTaxable.SetValue(false);
    EXPECT_EQ(items.GetVatNetTotal(), Amount(0));
    EXPECT_EQ(items.GetVatTotal(), Amount(0));
    EXPECT_EQ(items.GetVatGrossTotal(), Amount(0));
}

TEST_F(LedgerBook, CumulativeFiguresOfEntriesAndMonths)
{
    const int accounts[] = {Sales, OtherRevenue,  GoodsPurchase, SideCosts,
                            Wages, OtherExpenses, ResearchCosts};
    int n = 0;
    for (int month = 1; month <= 12; ++month)
        for (int i = 0; i < 7; ++i) {
            // Each month gets every account once, in a shifted order, and no two amounts are
            // equal. A wrong entry or a wrong column in a sum therefore tends to change the
            // result.
            TBookItem& item = Add(month, accounts[(month + i) % 7], 10.01 * ++n);
            item.Investment.SetValue(n % 11 == 0);
            item.StockTaking.SetValue(n % 13 == 0);
            if (n % 17 == 0)
                item.SetDeleted(true);
        }
    Month(6).Status.SetValue(TBookMonth::Closed);
    Book->Months->RenumberAll();

    // Straight from the definition: every counted entry up to this one, in number order.
    const auto expected = [&](const TBookItem& upTo, int kind) {
        Currency sum;
        for (int month = 1; month <= upTo.GetBookMonth()->Month.GetValue(); ++month)
            for (int i = 0; i < Month(month).Items->GetCount(); ++i) {
                const TBookItem* item = Month(month).Items->GetItem(i);
                // Earlier months count in full, the entry's own month only up to its number. An
                // investment has number 0, so its own cumulative figure holds just the earlier
                // months.
                if (item->IsNotDeleted() && item->IsCountedInColumns() &&
                    (month < upTo.GetBookMonth()->Month.GetValue() ||
                     item->ItemPos.GetValue() <= upTo.ItemPos.GetValue()))
                    sum += item->ColumnValue(kind);
            }
        return sum;
    };
    // Filled by month and then by place in the list. The loops inside the scope below must go the
    // same way, since a running index matches the two.
    std::vector<std::vector<Currency>> plain;
    for (int month = 1; month <= 12; ++month)
        for (int i = 0; i < Month(month).Items->GetCount(); ++i) {
            const TBookItem& item = *Month(month).Items->GetItem(i);
            plain.emplace_back();
            for (int kind = Sales; kind <= ResearchCosts; ++kind) {
                plain.back().push_back(item.GetCumulative(kind));
                EXPECT_EQ(plain.back().back(), expected(item, kind)) << month << "/" << i;
            }
        }
    // Kinds 0 and 10 name no column; the answer is zero, not an error.
    EXPECT_EQ(Month(3).Items->GetItem(6)->GetCumulative(0), Amount(0));
    EXPECT_EQ(Month(3).Items->GetItem(6)->GetCumulative(10), Amount(0));

    // Read before the scope opens, so these values are computed without frozen figures and can
    // serve as the reference.
    std::vector<ColumnTotals> monthly;
    for (int month = 1; month <= 12; ++month)
        monthly.push_back(Month(month).GetCumulativeTotals());
    {
        const TBookFiguresScope frozen(*Book->Months);
        // Scopes may nest. They end in reverse order, and the frozen figures go away only with the
        // outer one, which the null check after the block confirms.
        const TBookFiguresScope nested(*Book->Months);
        std::size_t k = 0;
        for (int month = 1; month <= 12; ++month) {
            EXPECT_EQ(Month(month).GetCumulativeTotals().Values, monthly[month - 1].Values);
            for (int i = 0; i < Month(month).Items->GetCount(); ++i, ++k)
                for (int kind = Sales; kind <= ResearchCosts; ++kind)
                    EXPECT_EQ(Month(month).Items->GetItem(i)->GetCumulative(kind),
                              plain[k][std::size_t(kind - 1)]);
        }
    }
    EXPECT_EQ(Book->Months->Figures(), nullptr);
    // With no opening values, the cumulative figure of December and the year's total cover the
    // same entries, so the two ways of adding must agree.
    EXPECT_EQ(Month(12).GetCumulativeTotalRevenue(), Book->Months->GetTotalRevenueTotal());
    EXPECT_EQ(Month(12).GetCumulativeTotalCosts(), Book->Months->GetTotalCostsTotal());
}

// Every figure read within a scope is the one computed without it, whatever counts or not; and
// within the scope it is the frozen one even where the entries changed after the scope opened.
TEST_F(LedgerBook, FiguresInAScopeAreThoseComputedWithout)
{
    // The list holds the months out of number order.
    const int numbers[] = {2, 1, 3, 5, 4, 6, 7, 8, 9, 10, 12, 11};
    // Goes by place in the list because numbers repeat while they are being rewritten: after the
    // first step two months carry number 2, and a lookup by number would be ambiguous.
    for (int i = 0; i < 12; ++i)
        Book->Months->GetItem(i)->Month.SetValue(numbers[i]);
    const int accounts[] = {Sales, OtherRevenue,  GoodsPurchase, SideCosts,
                            Wages, OtherExpenses, ResearchCosts};
    int n = 0;
    for (int month = 1; month <= 12; ++month)
        for (int i = 0; i < 9; ++i) {
            TBookItem& item = Add(month, accounts[(month + i) % 7], 10.01 * ++n);
            item.Investment.SetValue(n % 11 == 0);
            item.StockTaking.SetValue(n % 13 == 0);
            item.SkipFromHealth.SetValue(n % 5 == 0);
            item.VatRecordObject->SkipVatAccounting.SetValue(n % 7 == 0);
            // Entries get 0 to 3 VAT lines in turn. The deleted line needs n divisible by 6 and at
            // least two lines, which first happens at n = 6 (6 % 4 = 2); n = 12 has no lines at
            // all.
            for (int line = 0; line < n % 4; ++line) {
                TVatItem* vat = item.VatRecordObject->Items->CreateItem();
                vat->TaxRate.SetValue(line == 0 ? 23.0 : 8.0);
                vat->NetValue.SetValue(FloatToCurr(n + line));
                vat->Recalculate(TVatItem::FromNet);
                vat->SetDeleted(n % 6 == 0 && line == 1);
            }
            item.SetDeleted(n % 17 == 0);
        }
    Month(6).Status.SetValue(TBookMonth::Closed);
    Month(8).Status.SetValue(TBookMonth::Closed);
    Book->Months->RenumberAll();
    // Numbers out of list order, one of them twice.
    TBookItemsList& july = *Month(7).Items;
    // July's first entry is the 55th, an investment with number 0. After the swap the sixth entry
    // holds that 0, and the first holds the sixth's number.
    const std::int32_t first = july.GetItem(0)->ItemPos.GetValue();
    july.GetItem(0)->ItemPos.SetValue(july.GetItem(5)->ItemPos.GetValue());
    july.GetItem(5)->ItemPos.SetValue(first);
    july.GetItem(2)->ItemPos.SetValue(july.GetItem(3)->ItemPos.GetValue());
    // Taken before the month is deleted. Deleting comes after the renumbering, so the month's
    // entries keep the numbers they were given as part of an active month.
    TBookMonth& deleted = Month(9);
    deleted.SetDeleted(true);

    // The two vectors run in parallel: an index found to differ in the values gives the name for
    // the failure message, so they must only grow together.
    struct Figures
    {
        std::vector<Currency> Values;
        std::vector<std::string> Names;
        void Add(const std::string& name, Currency value)
        {
            Names.push_back(name);
            Values.push_back(value);
        }
        void Add(const std::string& name, const ColumnTotals& totals)
        {
            for (int kind = 0; kind < int(totals.Values.size()); ++kind)
                Add(name + " kind " + std::to_string(kind), totals[kind]);
        }
    };
    // Walks the list in its own order and adds a fixed series of figures for each month, so two
    // readings of the same book can be compared index by index.
    const auto read = [&] {
        Figures figures;
        const TBookMonthsList& months = *Book->Months;
        for (int i = 0; i < months.GetCount(); ++i) {
            const TBookMonth& month = *months.GetItem(i);
            const std::string name = "month " + std::to_string(month.Month.GetValue());
            figures.Add(name, month.GetColumnTotals());
            figures.Add(name + " cumulative", month.GetCumulativeTotals());
            figures.Add(name + " before", month.GetTotalsBefore());
            figures.Add(name + " VAT net", month.Items->GetVatNetTotal());
            figures.Add(name + " VAT", month.Items->GetVatTotal());
            figures.Add(name + " VAT gross", month.Items->GetVatGrossTotal());
            // Goes one kind below and one above the columns, so the answer for kinds that don't
            // exist is compared too.
            for (int j = 0; j < month.Items->GetCount(); ++j)
                for (int kind = 0; kind <= ResearchCosts + 1; ++kind)
                    figures.Add(name + " entry " + std::to_string(j) + " kind " +
                                    std::to_string(kind),
                                month.Items->GetItem(j)->GetCumulative(kind));
        }
        figures.Add("year", months.GetYearTotals());
        return figures;
    };
    // Doubles the amounts of the active months' entries and VAT lines.
    const auto change = [&] {
        for (int month = 1; month <= 12; ++month) {
            if (month == 9)
                continue;
            const TBookItemsList& items = *Month(month).Items;
            for (int j = 0; j < items.GetCount(); ++j) {
                TBookItem& item = *items.GetItem(j);
                // Adding the value to itself doubles it exactly, without going through floating
                // point. For VAT lines net, tax and gross are all doubled, as nothing recalculates
                // them here.
                item.Amount.SetValue(item.Amount.GetValue() + item.Amount.GetValue());
                const TVatItemsList& lines = *item.VatRecordObject->Items;
                for (int k = 0; k < lines.GetCount(); ++k)
                    for (TCurrencyProperty* value :
                         {&lines.GetItem(k)->NetValue, &lines.GetItem(k)->TaxAmount,
                          &lines.GetItem(k)->GrossValue})
                        value->SetValue(value->GetValue() + value->GetValue());
            }
        }
    };

    // The cases build on each other, since all of them change the same book: "closed only" still
    // has the opening values of the second case, and every case starts from amounts doubled by the
    // ones before.
    const struct
    {
        const char* Name;
        std::function<void()> Apply;
    } cases[] = {
        {"open months", [] {}},
        {"carried over",
         [&] {
             Book->HasExternalPredecessor.SetValue(true);
             Book->FirstMonth.SetValue(4);
             Book->InitialSales.SetValue(FloatToCurr(5000));
             Book->InitialWages.SetValue(FloatToCurr(700));
             Book->InitialSkipFromHealth.SetValue(FloatToCurr(11));
             Month(3).Status.SetValue(TBookMonth::OutsideBook);
         }},
        {"closed only", [&] { Book->Months->SetClosedOnly(true); }},
        {"book without VAT", [&] { Book->VatTaxable.SetValue(false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Apply();
        const Figures plain = read();
        {
            const TBookFiguresScope frozen(*Book->Months);
            const Figures scoped = read();
            ASSERT_EQ(scoped.Values.size(), plain.Values.size());
            for (std::size_t i = 0; i < plain.Values.size(); ++i)
                EXPECT_EQ(scoped.Values[i], plain.Values[i]) << plain.Names[i];
            // The entries change while the outer scope is open. The nested scope opened next must
            // still give the old figures, so it has to reuse the frozen ones and not compute its
            // own.
            change();
            {
                const TBookFiguresScope nested(*Book->Months);
                const Figures unchanged = read();
                for (std::size_t i = 0; i < plain.Values.size(); ++i)
                    EXPECT_EQ(unchanged.Values[i], plain.Values[i]) << plain.Names[i];
            }
            // The end of the nested scope must not release the figures the outer one still holds.
            EXPECT_NE(Book->Months->Figures(), nullptr);
        }
        EXPECT_EQ(Book->Months->Figures(), nullptr);
        // With no scope left the figures follow the changed entries. Doubling holds for the first
        // month in the list, but not for each figure: the opening 5,000 of March is no entry and
        // stays as it was.
        const Figures changed = read();
        EXPECT_EQ(changed.Values[0], plain.Values[0] + plain.Values[0]) << plain.Names[0];
    }
}

TEST_F(LedgerBook, PartnerShares)
{
    Book->Company->Partnership.SetValue(true);
    TPartner& anna = AddPartner(1, 0.5);
    TPartner& jan = AddPartner(2, 0.5);
    TPartner& sole = AddPartner(3, 1.0);
    Add(1, Sales, 100.01); // shared: 50.005 each, half a grosz rounds up
    TBookItem& annas = Add(1, Sales, 40);
    // Flag and partner id together give the whole 40 to partner 1; the shares play no part, and
    // the other partners get nothing of it.
    annas.SelectedPartnerOnly.SetValue(true);
    annas.Partner.SetValue(1);
    Add(1, Wages, -0.03).SkipFromHealth.SetValue(true); // -0.015 -> -0.02

    const TBookItemsList& items = *Month(1).Items;
    EXPECT_EQ(items.GetPartnerSales(anna), Amount(50.01 + 40));
    EXPECT_EQ(items.GetPartnerSales(jan), Amount(50.01));
    EXPECT_EQ(items.GetPartnerWages(jan), Amount(-0.02));
    EXPECT_EQ(items.GetPartnerHealthExcluded(jan), Amount(-0.02));
    EXPECT_EQ(items.GetPartnerTotalRevenue(anna), Amount(90.01));
    EXPECT_EQ(items.GetPartnerTotalExpenses(anna), Amount(-0.02));
    // A whole share: the month total less what belongs to the other partners alone.
    EXPECT_EQ(items.GetPartnerSales(sole), items.GetSalesTotal() - Amount(40));
    // Income is revenue less costs, and the costs here are -0.02, so they raise it to 90.03.
    EXPECT_EQ(Month(1).GetPartnerIncome(anna), Amount(90.01 + 0.02));
    EXPECT_EQ(Book->Months->GetPartnerSalesTotal(jan), Amount(50.01));

    // Shares of the opening values in the carry-over month.
    Book->HasExternalPredecessor.SetValue(true);
    Book->FirstMonth.SetValue(2);
    Book->InitialSales.SetValue(FloatToCurr(0.05));
    Book->InitialOtherRevenues.SetValue(FloatToCurr(0.07));
    // As March did for the whole book in the test of carried-over months, January now shows the
    // opening values only, so its entries no longer count for the partners.
    Month(1).Status.SetValue(TBookMonth::OutsideBook);
    EXPECT_EQ(Month(1).GetPartnerSales(anna), Amount(0.03));
    // Each column is rounded before adding: 0.025 gives 0.03 and 0.035 gives 0.04, 0.07 together.
    // Half of the sum of 0.12 would give 0.06.
    EXPECT_EQ(Month(1).GetPartnerTotalRevenue(anna), Amount(0.07));
}

TEST_F(LedgerBook, OwnAndPartnerContributions)
{
    TContributionMonthsList& own = *Book->Company->Contributions->Months;
    for (std::uint32_t m = 1; m <= 12; ++m) {
        // Amounts proportional to the month number make each sum tell which months are in it: 100
        // times 1 to 12 is 7,800 for the year, and 10 + 20 + 30 is 60 up to March.
        own.FindMonth(m)->PaidSocial.SetValue(FloatToCurr(100 * m));
        own.FindMonth(m)->Health.SetValue(FloatToCurr(10 * m));
        own.FindMonth(m)->PaidHealth.SetValue(FloatToCurr(m));
    }
    EXPECT_EQ(Month(3).GetRetirement(), Amount(300));
    EXPECT_EQ(Month(3).GetCumulativeHealth(), Amount(60));
    EXPECT_EQ(Month(3).GetCumulativePaidHealth(), Amount(6));
    EXPECT_EQ(Book->Months->GetRetirementTotal(), Amount(7800));

    Book->HasExternalPredecessor.SetValue(true);
    Book->FirstMonth.SetValue(4);
    for (int m = 1; m <= 3; ++m)
        Month(m).Status.SetValue(TBookMonth::OutsideBook);
    // February shows 0 because its 200 is gathered in March, along with January's 100 and March's
    // own 300.
    EXPECT_EQ(Month(2).GetRetirement(), Amount(0));
    EXPECT_EQ(Month(3).GetRetirement(), Amount(600)); // the carry-over month sums Jan-Mar
    Book->Months->SetClosedOnly(true);
    EXPECT_EQ(Month(4).GetRetirement(), Amount(0));
    Month(4).Status.SetValue(TBookMonth::Closed);
    EXPECT_EQ(Month(4).GetRetirement(), Amount(400));
    Book->Months->SetClosedOnly(false);

    TPartner& p = AddPartner(7, 0.5);
    p.Contributions->Months->FindMonth(2)->PaidSocial.SetValue(FloatToCurr(55));
    p.Contributions->Months->FindMonth(5)->PaidSocial.SetValue(FloatToCurr(66));
    Book->Company->Partnership.SetValue(true);
    // In a partnership the owner's figures are zero, though the amounts recorded above are still
    // there.
    EXPECT_EQ(Month(3).GetRetirement(), Amount(0));
    EXPECT_EQ(Book->Months->GetRetirementTotal(), Amount(0));
    EXPECT_EQ(Book->Months->GetHealthTotal(), Amount(0));
    // A partner's contribution from before the book stays in its own month, unlike the owner's,
    // which move to the carry-over month.
    EXPECT_EQ(Month(2).GetPartnerRetirement(p), Amount(55));
    Book->Months->SetClosedOnly(true);
    EXPECT_EQ(Month(2).GetPartnerRetirement(p), Amount(55)); // before the book's start
    EXPECT_EQ(Month(5).GetPartnerRetirement(p), Amount(0));  // open
    // February's 55 counts once, and May's 66 is left out as an open month. Without the
    // closed-only flag the total below is 55 + 66 = 121.
    EXPECT_EQ(Month(12).GetPartnerCumulativeRetirement(p), Amount(55));
    Book->Months->SetClosedOnly(false);
    EXPECT_EQ(Book->Months->GetPartnerRetirementTotal(p), Amount(121));
}

TEST_F(LedgerBook, CopyAsNewBook)
{
    Book->SetId(5);
    Book->Description = u"KPiR 2025"_s;
    Book->Company->SetId(9);
    Book->Company->FullName = u"Kowalscy s.c."_s;
    Book->Company->Contributions->Months->FindMonth(3)->PaidSocial.SetValue(FloatToCurr(1));
    TPartner& p = AddPartner(4, 0.25);
    p.LastName = u"Nowak"_s;
    p.Contributions->Months->FindMonth(1)->Health.SetValue(FloatToCurr(2));
    TPartner& gone = AddPartner(8, 0.75);
    // A partner that is no longer new and then deleted. It must not reach the copy, which ends up
    // with one active partner.
    gone.SetInserted(false);
    gone.SetDeleted(true);
    Add(1, Sales, 10).SetId(100);
    Month(1).SetId(50);

    TBook copy;
    copy.CopyAsNewBook(*Book);
    EXPECT_EQ(copy.Id(), 0u);
    EXPECT_EQ(copy.Description.GetAsString(), u"KPiR 2025"_s);
    EXPECT_EQ(copy.Year.GetValue(), 2025);
    EXPECT_EQ(copy.Company->Id(), 0u);
    EXPECT_EQ(copy.Company->FullName.GetAsString(), u"Kowalscy s.c."_s);
    ASSERT_EQ(copy.Months->GetCount(), 12);
    for (int i = 0; i < 12; ++i) {
        const TBookMonth* m = copy.Months->GetItem(i);
        EXPECT_EQ(m->Month.GetValue(), i + 1);
        EXPECT_EQ(m->Id(), 0u);
        EXPECT_TRUE(m->Inserted());
        EXPECT_EQ(m->Status.GetValue(), std::uint32_t(TBookMonth::NotOpened));
        EXPECT_EQ(m->Items->GetCount(), 0);
    }
    const TContributionMonthsList& months = *copy.Company->Contributions->Months;
    // The twelve contribution months exist in the copy, but the amounts start from zero. The same
    // goes for each partner: name and share are taken over, the contributions are not.
    EXPECT_EQ(months.GetActiveCount(), 12);
    EXPECT_EQ(months.FindMonth(3)->PaidSocial.GetValue(), Currency());
    ASSERT_EQ(copy.Company->Partners->GetActiveCount(), 1);
    const TPartner& partner = *copy.Company->Partners->GetActiveItem(0);
    EXPECT_EQ(partner.Id(), 0u);
    EXPECT_TRUE(partner.Inserted());
    EXPECT_EQ(partner.LastName.GetAsString(), u"Nowak"_s);
    EXPECT_EQ(partner.Share.GetValue(), 0.25);
    EXPECT_EQ(partner.Contributions->Months->GetActiveCount(), 12);
    EXPECT_EQ(partner.Contributions->Months->FindMonth(1)->Health.GetValue(), Currency());
    // The source is untouched.
    EXPECT_EQ(Book->Months->FindMonth(1)->Items->GetCount(), 1);
    EXPECT_EQ(p.Contributions->Months->FindMonth(1)->Health.GetValue(), FloatToCurr(2));
}

TEST_F(LedgerBook, AppendCopiesCarriesTheTagAndRenumbers)
{
    TBookItem& source = Add(2, Sales, 10);
    source.SetId(31);
    source.SetItemNumber(77);
    source.CustomerObject->Name = u"Firma"_s;
    source.VatRecordObject->Items->CreateItem()->NetValue.SetValue(FloatToCurr(10));
    // A deleted entry is not copied, hence a single copy below.
    Add(2, Sales, 20).SetDeleted(true);
    Add(1, Sales, 1);
    Book->Months->RenumberAll();

    std::vector<TBookItem*> copies;
    // The pointers refer to the new entries inside March's list, so they stay owned by that list
    // and not by the vector.
    Month(3).Items->AppendCopies(*Month(2).Items, &copies);
    ASSERT_EQ(copies.size(), 1u);
    const TBookItem& copy = *copies[0];
    EXPECT_EQ(Month(3).Items->GetCount(), 1);
    EXPECT_EQ(copy.Id(), 0u);
    EXPECT_TRUE(copy.Inserted());
    EXPECT_EQ(copy.ItemNumber(), 77);
    EXPECT_EQ(copy.Amount.GetValue(), FloatToCurr(10));
    EXPECT_EQ(copy.CustomerObject->Name.GetAsString(), u"Firma"_s);
    EXPECT_EQ(copy.VatRecordObject->Items->GetActiveCount(), 1);
    // January has 1 and February 2, so the copy gets 3 from AppendCopies itself, with no
    // renumbering call here.
    EXPECT_EQ(copy.ItemPos.GetValue(), 3);
    EXPECT_EQ(copy.GetBookMonth(), &Month(3));
}

TEST_F(LedgerBook, EntryFromAnInternalReceipt)
{
    for (const std::uint32_t kind : {1u, 2u}) {
        SCOPED_TRACE(kind);
        TInternalReceipt receipt;
        receipt.DocumentData->DocumentType.SetValue(kind);
        receipt.DocumentData->SeqNo = u"DW/1/2025"_s;
        receipt.DocumentData->IssueDate.SetAsString(u"2025-03-14"_s);
        receipt.DocumentData->Remarks = u"uwagi"_s;
        receipt.ReceiptData->Amount.SetValue(FloatToCurr(123.45));
        receipt.ReceiptData->Title = u"Bilet"_s;

        // The entry is filled beforehand so that the assignment has something to clear. The free
        // column, customer and VAT lines must go, while the research description has to survive.
        TBookItem& item = Add(3, ResearchCosts, 1);
        item.FreeColumn.SetValue(FloatToCurr(5));
        item.CustomerObject->Name = u"Ktoś"_s;
        item.ResearchAndDevelopmentDescription = u"bez zmian"_s;
        TVatItem* line = item.VatRecordObject->Items->CreateItem();
        line->NetValue.SetValue(FloatToCurr(1));
        item.AssignFromInternalReceipt(receipt);

        EXPECT_EQ(item.EventDate.GetAsString(), u"2025-03-14"_s);
        EXPECT_EQ(item.DocumentSeqNo.GetAsString(), u"DW/1/2025"_s);
        EXPECT_EQ(item.EventDescription.GetAsString(), u"Bilet"_s);
        EXPECT_EQ(item.Amount.GetValue(), FloatToCurr(123.45));
        // The kind of document picks both the account and the VAT qualification: kind 1 gives 6
        // and 1024, kind 2 gives 1 and 1.
        EXPECT_EQ(item.Account.GetValue(), kind == 2 ? 1u : 6u);
        EXPECT_EQ(item.Remarks.GetAsString(), u"uwagi"_s);
        EXPECT_EQ(item.FreeColumn.GetValue(), Currency());
        EXPECT_EQ(item.ResearchAndDevelopmentDescription.GetAsString(), u"bez zmian"_s);
        EXPECT_TRUE(item.CustomerObject->Name.IsEmpty());
        EXPECT_TRUE(item.UndefinedCustomer.GetValue());
        const TVatRecord& vat = *item.VatRecordObject;
        EXPECT_TRUE(vat.SkipVatAccounting.GetValue());
        EXPECT_EQ(vat.Items->GetActiveCount(), 0);
        EXPECT_EQ(vat.VatQualification.GetValue(), kind == 2 ? 1u : 1024u);
        // The receipt has one date, and all four dates of the VAT record take it, even though the
        // record is left out of VAT accounting.
        for (const TDateProperty* d :
             {&vat.VatDate, &vat.InvoiceDate, &vat.DateOfSale, &vat.ReceptionDate})
            EXPECT_EQ(d->GetAsString(), u"2025-03-14"_s);
    }
}
