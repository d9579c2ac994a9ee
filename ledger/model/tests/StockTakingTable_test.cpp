// The stock-taking table of a book and the yearly income summary built on it.
#include "BookBuilder.h"
#include "LedgerTestSupport.h"
#include "SelectQuery.h"
#include "StockTakingTable.h"

#include "DateTime.h"

#include <gtest/gtest.h>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

// Of five stock-takings three remain: the March one is deleted itself and the April one lies in a
// deleted month. The sale adds no item, and the rest come out as January, June, December.
TEST(StockTakingTable, GathersStockTakingEntriesInBookOrder)
{
    BookBuilder b(2025);
    b.Add(1, Sales, 9999); // no stock-taking
    TBookItem& opening = b.AddStockTaking(1, BeginStockTaking, 1, 100);
    // Counts towards the stock value together with the entry's 100, which makes the opening stock
    // 120.
    opening.FreeColumn.SetValue(FloatToCurr(20));
    opening.EventDescription = u"Remanent początkowy"_s;
    // This id and the book's 9 come back in the table's first item, which is how an item refers to
    // its source entry.
    opening.SetId(31);
    b.AddStockTaking(6, MidStockTaking, 30, 5000);
    b.AddStockTaking(12, EndStockTaking, 31, 700);
    b.AddStockTaking(3, BeginStockTaking, 2, 80).SetDeleted(true);
    b.AddStockTaking(4, EndStockTaking, 30, 50);
    // Only the month is marked, not its entry; the 50 is left out all the same, so the end value
    // stays 700.
    b.Month(4).SetDeleted(true);
    b.Book.SetId(9);

    TStockTakingTable table;
    for (int pass = 0; pass < 2; ++pass) { // again: replaced, not doubled
        table.Calculate(b.Book);
        ASSERT_EQ(table.Items->GetCount(), 3);
        EXPECT_EQ(table.GetBeginValue(), Amount(120));
        EXPECT_EQ(table.GetEndValue(), Amount(700));
    }
    const TStockTakingInfoItem& first = *table.Items->GetItem(0);
    EXPECT_EQ(first.Value.GetValue(), FloatToCurr(120));
    EXPECT_EQ(first.BookItemId.GetValue(), 31u);
    EXPECT_EQ(first.BookId.GetValue(), 9u);
    EXPECT_EQ(first.Description.GetValue(), u"Remanent początkowy"_s);
    EXPECT_EQ(first.Date.GetValue(), EncodeDate(2025, 1, 1));
    EXPECT_TRUE(first.Inserted());
    EXPECT_EQ(table.Items->GetItem(1)->Type.GetValue(), std::uint32_t(MidStockTaking));
    EXPECT_EQ(table.Items->GetItem(2)->Type.GetValue(), std::uint32_t(EndStockTaking));
    EXPECT_EQ(table.Items->GetQuery().GetQueryId(), 0u);
}

// With no stock-takings, costs are the plain sum of the expense columns: 300 + 20 + 200 + 100 =
// 620, and income is 1500 - 620 = 880.
TEST(BookSummary, WithoutStockTakingCostsAreTheColumns)
{
    BookBuilder b(2025);
    b.Add(1, Sales, 1000);
    b.Add(2, OtherRevenue, 500);
    b.Add(3, GoodsPurchase, 300);
    b.Add(3, SideCosts, 20);
    b.Add(4, Wages, 200);
    b.Add(5, OtherExpenses, 100);
    TStockTakingTable table;
    table.Calculate(b.Book);
    TBookSummary summary;
    summary.Calculate(b.Book, table);
    EXPECT_EQ(summary.Year.GetValue(), 2025u);
    EXPECT_EQ(summary.TotalRevenues.GetValue(), FloatToCurr(1500));
    EXPECT_EQ(summary.EndStockTaking.GetValue(), Currency());
    EXPECT_EQ(summary.TotalCosts.GetValue(), FloatToCurr(620));
    EXPECT_EQ(summary.Income.GetValue(), FloatToCurr(880));

    // This is no stock-taking, so the table needs no new calculation. Income may fall below zero:
    // 880 - 5000 = -4120.
    b.Add(6, OtherExpenses, 5000);
    summary.Calculate(b.Book, table);
    EXPECT_EQ(summary.Income.GetValue(), FloatToCurr(-4120));
}

// Without a closing stock-taking the latest mid-year day takes its place, and entries of that day
// are added up: 30 September gives 3000 + 1500 = 4500, while June's larger 5000 is ignored.
TEST(BookSummary, ClosingStockIsTheEndStockTakingElseTheLatestInYearOne)
{
    BookBuilder b(2025);
    b.Add(1, Sales, 10000);
    b.AddStockTaking(1, BeginStockTaking, 1, 2000);
    b.AddStockTaking(6, MidStockTaking, 30, 5000);
    b.AddStockTaking(9, MidStockTaking, 30, 3000);
    b.AddStockTaking(9, MidStockTaking, 30, 1500);
    TStockTakingTable table;
    table.Calculate(b.Book);
    EXPECT_EQ(table.Items->GetLastMidStockTakingValue(), Amount(4500));
    TBookSummary summary;
    summary.Calculate(b.Book, table);
    EXPECT_EQ(summary.BeginStockTaking.GetValue(), FloatToCurr(2000));
    EXPECT_EQ(summary.EndStockTaking.GetValue(), FloatToCurr(4500));
    // The opening stock raises costs and the closing stock lowers them. With no purchases that
    // leaves -2500, which is not cut off at zero.
    EXPECT_EQ(summary.TotalCosts.GetValue(), FloatToCurr(2000 - 4500));

    // A closing stock-taking decides even at 0.
    b.AddStockTaking(12, EndStockTaking, 31, 0);
    // The table is recalculated first, because the summary takes its stock values from it. The
    // closing 0 then replaces 4500, and costs become 2000 - 0.
    table.Calculate(b.Book);
    summary.Calculate(b.Book, table);
    EXPECT_EQ(summary.EndStockTaking.GetValue(), Currency());
    EXPECT_EQ(summary.TotalCosts.GetValue(), FloatToCurr(2000));
}

TEST(StockTakingTable, KindsAndTheLatestDayIgnoreDeletedItems)
{
    TStockTakingInfoItemsList list;
    // The list owns the item; the returned pointer lets a case mark it deleted afterwards.
    const auto add = [&list](std::uint32_t type, TDateTime date, double value) {
        auto item = std::make_unique<TStockTakingInfoItem>();
        item->Type.SetValue(type);
        item->Date.SetValue(date);
        item->Value.SetValue(FloatToCurr(value));
        return static_cast<TStockTakingInfoItem*>(list.AddItem(std::move(item)));
    };
    // An empty list gives zero, not a failure.
    EXPECT_EQ(list.GetLastMidStockTakingValue(), Amount(0));
    add(MidStockTaking, EncodeDate(2025, 3, 31), 10);
    add(MidStockTaking, EncodeDate(2025, 5, 31), 20)->SetDeleted(true);
    add(EndStockTaking, EncodeDate(2025, 12, 31), 30)->SetDeleted(true);
    EXPECT_TRUE(list.HasMidStockTaking());
    EXPECT_FALSE(list.HasEndStockTaking());
    EXPECT_FALSE(list.HasBeginStockTaking());
    // 31 May is later but deleted, so 31 March supplies the value.
    EXPECT_EQ(list.GetLastMidStockTakingValue(), Amount(10));
}

} // namespace
