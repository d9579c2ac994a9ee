// The owner's contribution month tables: the columns of a year and which cells a month may edit.
#include "ContributionMonthRows.h"

#include "LedgerTestSupport.h"
#include "NumberUtils.h"
#include "OwnerContributions.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

// Exercises the table logic without a window. A column list is chosen by year, FillContributionRow
// turns a month into cells with text and an editable flag, and ReadContributionRow writes such
// cells back into the month. Fill and read must get the same column list, since cells are matched
// to columns by position. The process-wide default locale is Polish during each test, because
// amounts are formatted and parsed with it, and TearDown puts the C locale back for the tests that
// follow.
class ContributionRows : public testing::Test
{
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        UseLedgerFactory();
    }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
    TContributionMonth& Month(int number) { return *FContributions.Months->FindMonth(number); }
    TContributions FContributions;
};

TEST_F(ContributionRows, ColumnsFollowTheYear)
{
    const auto before = BookContributionColumns(2021);
    ASSERT_EQ(before.size(), 4u);
    EXPECT_EQ(before[2].Caption, u"Zapłacone zdrow."_s);
    EXPECT_EQ(ColumnIndexOf(before, ContributionColumn::PaidHealth), -1);
    EXPECT_EQ(ColumnIndexOf(before, ContributionColumn::TaxAdvance), 3);

    const auto from2022 = BookContributionColumns(2022);
    ASSERT_EQ(from2022.size(), 5u);
    EXPECT_EQ(from2022[2].Caption, u"Należne zdrow."_s);
    EXPECT_EQ(ColumnIndexOf(from2022, ContributionColumn::PaidHealth), 3);
    EXPECT_EQ(ColumnIndexOf(from2022, ContributionColumn::TaxAdvance), 4);

    const auto lumpSum = LumpSumContributionColumns();
    ASSERT_EQ(lumpSum.size(), 4u);
    EXPECT_EQ(ColumnIndexOf(lumpSum, ContributionColumn::TaxAdvance), -1);
}

TEST_F(ContributionRows, MonthsBeforeTheBookHaveNoData)
{
    const auto columns = BookContributionColumns(2023);
    // An amount is planted in a month before the book's April start, so that the read below has
    // something to clear: 100 must end as zero, not survive behind the "n/d" cell.
    Month(2).PaidSocial.SetValue(FloatToCurr(100));
    const ContributionPeriod april{2023, 4, false};

    const auto february = FillContributionRow(Month(2), columns, april);
    EXPECT_EQ(february[0].Text, u"2"_s);
    for (int i = 1; i < 5; ++i) {
        EXPECT_FALSE(february[i].Editable) << i;
        EXPECT_EQ(february[i].Text, u"n/d"_s) << i;
    }
    ReadContributionRow(Month(2), columns, february);
    EXPECT_EQ(Month(2).PaidSocial.GetValue(), Currency());

    Month(4).Health.SetValue(FloatToCurr(1234.5));
    const auto fourth = FillContributionRow(Month(4), columns, april);
    EXPECT_TRUE(fourth[2].Editable);
    // The expected text is typed with a plain space, then given the locale's own group separator,
    // which need not be that character.
    EXPECT_EQ(fourth[2].Text, u"1 234,50"_s.replace(u' ', QLocale().groupSeparator()));
    EXPECT_FALSE(fourth[4].Editable);
    EXPECT_EQ(fourth[4].Text, u"auto"_s);
}

TEST_F(ContributionRows, AnExternalPredecessorOpensTheEarlierMonths)
{
    const auto columns = BookContributionColumns(2023);
    const ContributionPeriod external{2023, 4, true};
    auto cells = FillContributionRow(Month(1), columns, external);
    for (int i = 1; i < 5; ++i)
        EXPECT_TRUE(cells[i].Editable) << i;

    struct AdvanceCase
    {
        QString Typed;
        double Stored;
    };
    // The advance is rounded to whole units, half upwards: 123,50 is stored as 124 and 123,49 as
    // 123. Text that is no number is stored as zero. The same month serves every pass, so the last
    // case also shows the earlier 123 being overwritten.
    for (const AdvanceCase& c :
         {AdvanceCase{u"123,50"_s, 124}, AdvanceCase{u"123,49"_s, 123}, AdvanceCase{u"abc"_s, 0}}) {
        SCOPED_TRACE(c.Typed.toStdString());
        cells[4].Text = c.Typed;
        cells[1].Text = u"1 000,126"_s;
        ReadContributionRow(Month(1), columns, cells);
        EXPECT_EQ(Month(1).TaxAdvance.GetValue(), FloatToCurr(c.Stored));
        // Other amounts keep their four decimals.
        EXPECT_EQ(Month(1).PaidSocial.GetValue(), FloatToCurr(1000.126));
    }
    // The book's own months compute the advance.
    EXPECT_EQ(FillContributionRow(Month(5), columns, external)[4].Text, u"auto"_s);
}

} // namespace
