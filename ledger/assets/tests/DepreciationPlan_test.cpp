// The depreciation plan tab: years added and recalculated through its rules, with the amounts of
// the model's planning.
#include "DepreciationPlan.h"
#include "DisplayDoubleReader.h"

#include "FixedAsset.h"
#include "LedgerTestSupport.h"
#include "MonthBounds.h"
#include "ScriptedUi.h"

#include <gtest/gtest.h>

#include <array>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

// Runs DepreciationPlan without its dialogs: callbacks supply the year or month a user would pick,
// and FUi gives the queued answers to its messages.
class DepreciationTab : public testing::Test
{
protected:
    void SetUp() override { UseLedgerFactory(); }
    // The rate is a fraction, 0.2 for 20 %. Use and depreciation both start on the last day of the
    // given month, so 2024 and 7 give 31 July 2024. FRecord owns the asset, and the reference is
    // good as long as the record keeps it.
    TFixedAsset& NewAsset(double value, double rate, double multiplier, std::uint32_t mode,
                          std::uint32_t frequency, int startYear, int startMonth)
    {
        auto* asset =
            static_cast<TFixedAsset*>(FRecord.Assets->AddItem(std::make_unique<TFixedAsset>()));
        asset->InitialValue.SetValue(FloatToCurr(value));
        asset->DepreciationRate.SetValue(rate);
        asset->DepreciationMultiplier.SetValue(multiplier);
        asset->DepreciationMode.SetValue(mode);
        asset->DepreciationFrequency.SetValue(frequency);
        asset->UseDate.SetValue(LastDayOf(startYear, startMonth));
        asset->DepreciationStart.SetValue(LastDayOf(startYear, startMonth));
        return *asset;
    }
    // Adds the year the dialog proposes, recording what it offered.
    TDepreciationYear* AddProposed(TFixedAsset& asset)
    {
        // The callback takes the dialog's place and accepts the proposal. FOffered is written only
        // when AddYear calls it, so after a call that never asks it still holds the earlier offer.
        return FPlan.AddYear(asset, [this](bool first, int minYear, int proposed) {
            FOffered = {first ? 1 : 0, minYear, proposed};
            return std::optional<int>(proposed);
        });
    }
    // Month m is at index m - 1, so July is at 6. The amounts are read in the form meant for
    // display.
    static std::array<double, 12> Amounts(const TDepreciationYear& year)
    {
        std::array<double, 12> a{};
        for (int m = 1; m <= 12; ++m)
            a[m - 1] = DisplayDoubleReader::Read(
                year.Months->FindMonth(m)->Amount.GetValue().ForDisplay());
        return a;
    }
    // AddYear refuses a new year while the last one has unbooked months, so the tests book a year
    // in full before adding the next.
    static void BookAll(TDepreciationYear& year)
    {
        for (int m = 1; m <= 12; ++m)
            year.Months->FindMonth(m)->Booked.SetValue(true);
    }
    TFixedAssetsRecord FRecord;
    ScriptedUi FUi;
    DepreciationPlan FPlan{FUi};
    // The last offer: 1 for a first year or 0 for a later one, the lowest year allowed and the
    // year proposed.
    std::array<int, 3> FOffered{};
};

TEST_F(DepreciationTab, LinearFirstYearFromJuly)
{
    TFixedAsset& asset =
        NewAsset(12000, 0.2, 1, TFixedAsset::dmLinear, TFixedAsset::dfMonthly, 2024, 7);
    TDepreciationYear* year = AddProposed(asset);
    ASSERT_NE(year, nullptr);
    EXPECT_EQ(FOffered, (std::array<int, 3>{1, 2024, 2024}));
    EXPECT_TRUE(year->Inserted());
    // 12,000 x 20 % is 2,400 a year or 200 a month, and the year gets only the six months from
    // July on, 1,200 in all.
    EXPECT_EQ(Amounts(*year),
              (std::array<double, 12>{0, 0, 0, 0, 0, 0, 200, 200, 200, 200, 200, 200}));

    // The same 1,200 falls in the last month of each quarter: July to September make 600 in
    // September, October to December 600 in December.
    TFixedAsset& quarterly =
        NewAsset(12000, 0.2, 1, TFixedAsset::dmLinear, TFixedAsset::dfQuarterly, 2024, 7);
    EXPECT_EQ(Amounts(*AddProposed(quarterly)),
              (std::array<double, 12>{0, 0, 0, 0, 0, 0, 0, 0, 600, 0, 0, 600}));
}

// The first year's share is rounded to the grosz, so December keeps the rest.
TEST_F(DepreciationTab, FirstYearRestGoesToDecember)
{
    // The yearly 200 gives 16.67 a month. June to December are 7 of 12 months, 116.67 in all; six
    // months at 16.67 take 100.02, which leaves 16.65 for December.
    TFixedAsset& asset =
        NewAsset(1000, 0.2, 1, TFixedAsset::dmLinear, TFixedAsset::dfMonthly, 2024, 6);
    const auto a = Amounts(*AddProposed(asset));
    for (int m = 6; m <= 11; ++m)
        EXPECT_DOUBLE_EQ(a[m - 1], 16.67) << m;
    EXPECT_DOUBLE_EQ(a[11], 16.65);
}

// Degressive while the year's degressive amount is not below the linear one (PIT act art.
// 22k(1)): the third year's 3,600 x 40 % = 1,440 is below 2,000, so linear from then on.
TEST_F(DepreciationTab, DegressiveTurnsLinear)
{
    TFixedAsset& asset =
        NewAsset(10000, 0.2, 2, TFixedAsset::dmDegressive, TFixedAsset::dfMonthly, 2021, 1);
    // 40 % of 10,000 is 4,000 and 40 % of the remaining 6,000 is 2,400. The third year takes the
    // linear 2,000, and 1,600 is left for the fourth, which brings the total to 10,000.
    const double yearly[] = {4000, 2400, 2000, 1600};
    for (double expected : yearly) {
        TDepreciationYear* year = AddProposed(asset);
        ASSERT_NE(year, nullptr);
        EXPECT_DOUBLE_EQ(DisplayDoubleReader::Read(year->Months->GetTotal().ForDisplay()),
                         expected);
        // Without this the next pass would be refused because of the unbooked months.
        BookAll(*year);
    }
    // The linear 2,000 gives 166.67 a month. Nine months take 1,500.03 of the 1,600 left, so
    // October gets 99.97 and November nothing.
    const auto last = Amounts(*asset.Years->FindYear(2024));
    EXPECT_DOUBLE_EQ(last[0], 166.67);
    EXPECT_DOUBLE_EQ(last[9], 99.97);
    EXPECT_DOUBLE_EQ(last[10], 0);
    // Fully depreciated: asked, and the year added gets nothing.
    FUi.AnswerMessage(kIdYes);
    TDepreciationYear* after = AddProposed(asset);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->Months->GetTotal(), Currency());
}

TEST_F(DepreciationTab, AddingIsRefusedOrQuestioned)
{
    TFixedAsset& asset =
        NewAsset(12000, 0.2, 1, TFixedAsset::dmLinear, TFixedAsset::dfMonthly, 2023, 1);
    TDepreciationYear* first = AddProposed(asset);
    ASSERT_NE(first, nullptr);
    // Unbooked months of the last year refuse a new one.
    FUi.AnswerMessage(kIdOk);
    EXPECT_EQ(AddProposed(asset), nullptr);
    ASSERT_EQ(FUi.Questions().size(), 1u);
    EXPECT_TRUE(FUi.Questions().back().Text.startsWith(u"Nie można dodać kolejnego roku"_s));

    BookAll(*first);
    // A year the plan has already.
    FUi.AnswerMessage(kIdOk);
    // The dialog's answer is checked too: 2023 is refused although the callback returned it.
    EXPECT_EQ(FPlan.AddYear(asset, [](bool, int, int) { return std::optional<int>(2023); }),
              nullptr);
    EXPECT_EQ(FUi.Questions().back().Text, u"Plan amortyzacji zawiera już rok 2023."_s);
    // An empty result means that the user cancelled: no year is added, and no answer is queued
    // because no message is expected.
    EXPECT_EQ(FPlan.AddYear(asset, [](bool, int, int) { return std::optional<int>(); }), nullptr);
    ASSERT_NE(AddProposed(asset), nullptr);
    // No longer the first year: 2023 is the lowest year offered and 2024, the one after the last,
    // is proposed.
    EXPECT_EQ(FOffered, (std::array<int, 3>{0, 2023, 2024}));

    // A liquidated asset counts as fully depreciated: asked, and its year gets nothing.
    asset.Years->FindYear(2024)->Months->FindMonth(1)->Booked.SetValue(true);
    BookAll(*asset.Years->FindYear(2024));
    asset.Liquidated.SetValue(true);
    // No leaves the plan as it was, so the same question comes again at the next call and can be
    // answered with Yes.
    FUi.AnswerMessage(kIdNo);
    EXPECT_EQ(AddProposed(asset), nullptr);
    FUi.AnswerMessage(kIdYes);
    TDepreciationYear* after = AddProposed(asset);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->Months->GetTotal(), Currency());
    // Each queued answer was used, so every message the test counted on was really asked.
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

TEST_F(DepreciationTab, RecalculationAfterAnImprovement)
{
    TFixedAsset& asset =
        NewAsset(12000, 0.2, 1, TFixedAsset::dmLinear, TFixedAsset::dfMonthly, 2023, 1);
    TDepreciationYear* first = AddProposed(asset);
    BookAll(*first);
    TDepreciationYear* second = AddProposed(asset);
    ASSERT_NE(second, nullptr);
    // January to June are booked and July to December stay open, so July is the earliest month a
    // recalculation may start from.
    for (int m = 1; m <= 6; ++m)
        second->Months->FindMonth(m)->Booked.SetValue(true);
    // Changing the asset alone moves no amounts; the plan follows only when Recalculate succeeds.
    asset.ImprovementValue.SetValue(FloatToCurr(6000));

    // From a booked month: refused, nothing changes.
    FUi.AnswerMessage(kIdOk);
    EXPECT_FALSE(FPlan.Recalculate(*second, [] { return std::optional<int>(6); }));
    EXPECT_TRUE(
        FUi.Questions().back().Text.startsWith(u"Nie można dokonać przeliczenia jeśli któr"_s));
    // An empty month is a cancelled dialog: false again, and July, at index 6, keeps its 200.
    EXPECT_FALSE(FPlan.Recalculate(*second, [] { return std::optional<int>(); }));
    EXPECT_DOUBLE_EQ(Amounts(*second)[6], 200);

    ASSERT_TRUE(FPlan.Recalculate(*second, [] { return std::optional<int>(7); }));
    // The value is now 18,000, and 20 % of it over twelve months is 300. The months before July
    // keep the 200 they were booked with.
    const auto a = Amounts(*second);
    for (int m = 1; m <= 6; ++m)
        EXPECT_DOUBLE_EQ(a[m - 1], 200) << m;
    for (int m = 7; m <= 12; ++m)
        EXPECT_DOUBLE_EQ(a[m - 1], 300) << m;

    // Only the last year, and only with the earlier years booked.
    FUi.AnswerMessage(kIdOk);
    EXPECT_FALSE(FPlan.Recalculate(*first, [] { return std::optional<int>(1); }));
    EXPECT_TRUE(FUi.Questions().back().Text.startsWith(u"Możliwe jest przeliczenie tylko"_s));
    // One open month in 2023 is enough to block 2024, although 2024 is the last year and July
    // itself is open.
    first->Months->FindMonth(3)->Booked.SetValue(false);
    FUi.AnswerMessage(kIdOk);
    EXPECT_FALSE(FPlan.Recalculate(*second, [] { return std::optional<int>(7); }));
    EXPECT_TRUE(FUi.Questions().back().Text.contains(u"poprzednich lat"_s));
}

TEST_F(DepreciationTab, DeletingAsksFirst)
{
    TFixedAsset& asset =
        NewAsset(12000, 0.2, 1, TFixedAsset::dmLinear, TFixedAsset::dfMonthly, 2023, 1);
    TDepreciationYear* year = AddProposed(asset);
    // No has to leave the year in the plan, so the same reference can be used for the second try.
    FUi.AnswerMessage(kIdNo);
    EXPECT_FALSE(FPlan.DeleteYear(asset, *year));
    EXPECT_EQ(asset.Years->GetActiveCount(), 1);
    FUi.AnswerMessage(kIdYes);
    EXPECT_TRUE(FPlan.DeleteYear(asset, *year));
    EXPECT_EQ(asset.Years->GetActiveCount(), 0);
}

TEST(DepreciationGrid, AmountsAreReadToWholeGrosze)
{
    // This test has no fixture, so it sets the Polish locale for the decimal comma itself and puts
    // the C locale back at the end.
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    TDepreciationMonth month;
    // The half grosz is rounded up: 16,645 is stored as 16.65.
    ReadDepreciationMonth(month, u"16,645"_s, true);
    EXPECT_EQ(month.Amount.GetValue(), FloatToCurr(16.65));
    EXPECT_TRUE(month.Booked.GetValue());
    // Text that is no number stores zero and doesn't keep the earlier 16.65.
    ReadDepreciationMonth(month, u"x"_s, false);
    EXPECT_EQ(month.Amount.GetValue(), Currency());
    // A stored amount may carry four decimals; the grid text shows it rounded to two.
    month.Amount.SetValue(FloatToCurr(16.6466));
    EXPECT_EQ(DepreciationAmountText(month), u"16,65"_s);
    QLocale::setDefault(QLocale::c());
}

} // namespace
