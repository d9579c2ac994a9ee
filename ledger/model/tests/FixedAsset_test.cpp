/*
 * Depreciation plans are checked here from an asset's settings to the amounts of its months. The
 * fixture holds one record: assets are added to it, years are added to an asset, and a year's
 * months are calculated once its number is set. Booking then marks months as done, and the tests
 * show how that state, a liquidation date and the order of the years affect the results. The last
 * tests cover the lookups in the list of years and the storing of the record itself.
 */
#include "FixedAsset.h"

#include "Amounts.h"
#include "DisplayDoubleReader.h"
#include "LedgerValues.h"
#include "ModelTestStore.h"
#include "MonthBounds.h"

#include <QDate>

#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace Lgdataspace;

namespace {

// The case table fills this by position, so the order of the fields matters. In its rows mode 1 is
// linear, 2 degressive and 3 one-off; frequency 1 is monthly, 2 quarterly and 3 yearly.
struct AssetPlan
{
    double Value;
    // A yearly fraction: 0.2 of 12,000 gives 2,400 a year, or 200 a month.
    double Rate;
    // Raises the rate of a degressive plan: 0.2 x 2.0 writes off 40 % of what is left. 1.0 leaves
    // the rate as it is.
    double Multiplier = 1.0;
    std::uint32_t Mode = TFixedAsset::dmLinear;
    std::uint32_t Frequency = TFixedAsset::dfMonthly;
    int StartYear = 2024;
    int StartMonth = 1;
};

class FixedAssetPlan : public testing::Test
{
protected:
    // The record's list takes over the new object, so the returned reference owns nothing and must
    // not be used after the fixture is gone.
    TFixedAsset& NewAsset(const AssetPlan& plan)
    {
        auto* asset =
            static_cast<TFixedAsset*>(FRecord.Assets->AddItem(std::make_unique<TFixedAsset>()));
        asset->InitialValue.SetValue(FloatToCurr(plan.Value));
        asset->DepreciationRate.SetValue(plan.Rate);
        asset->DepreciationMultiplier.SetValue(plan.Multiplier);
        asset->DepreciationMode.SetValue(plan.Mode);
        asset->DepreciationFrequency.SetValue(plan.Frequency);
        // The start is stored as the last day of its month, the same form as the default start of
        // a new asset.
        asset->DepreciationStart.SetValue(LastDayOf(plan.StartYear, plan.StartMonth));
        return *asset;
    }
    // The year number has to be set before CalculateMonths, because the result depends on where
    // the year lies in the plan. The arguments false and 0 calculate the whole year; a
    // recalculation passes true and its first month.
    static TDepreciationYear& AddYear(TFixedAsset& asset, std::uint32_t year)
    {
        auto* item = static_cast<TDepreciationYear*>(
            asset.Years->AddItem(std::make_unique<TDepreciationYear>()));
        item->Year.SetValue(year);
        item->CalculateMonths(false, 0);
        return *item;
    }
    // Booking goes through the asset by year and month number, so the year must already belong to
    // an asset.
    static void BookAll(TDepreciationYear& year)
    {
        for (std::uint32_t m = 1; m <= 12; ++m)
            year.GetAsset()->MarkMonthDepreciationBooked(std::uint16_t(year.Year.GetValue()),
                                                         std::uint16_t(m));
    }
    // Months count from 1 and the array from 0. The amounts are read in their display form, which
    // lets them be compared with literals such as 16.67.
    static std::array<double, 12> Amounts(const TDepreciationYear& year)
    {
        std::array<double, 12> out{};
        for (std::uint32_t m = 1; m <= 12; ++m)
            out[m - 1] = DisplayDoubleReader::Read(
                year.Months->FindMonth(m)->Amount.GetValue().ForDisplay());
        return out;
    }

    // Built anew for each test of the fixture. The cases of MonthsOfAYear share it, but each works
    // on an asset of its own.
    TFixedAssetsRecord FRecord;
};

using Months = std::array<double, 12>;

TEST_F(FixedAssetPlan, NewAssetDefaults)
{
    TFixedAsset asset;
    // addMonths shortens the day if it has to, so 31 January still leads to February. Only the
    // year and month of the result are used.
    const QDate next = QDate::currentDate().addMonths(1);
    EXPECT_EQ(asset.DepreciationStart.GetValue(), LastDayOf(next.year(), next.month()));
    EXPECT_EQ(asset.DepreciationMode.GetValue(), TFixedAsset::dmLinear);
    EXPECT_EQ(asset.DepreciationFrequency.GetValue(), TFixedAsset::dfMonthly);
    EXPECT_EQ(asset.DepreciationMultiplier.GetValue(), 1.0);
    // The default start is the end of the month after registration, here across the turn of the
    // year.
    asset.RegistrationDate.SetValue(EncodeDate(2024, 12, 10));
    EXPECT_EQ(asset.GetDefaultDepreciationStart(), EncodeDate(2025, 1, 31));

    asset.InitialValue.SetValue(Pln(10000));
    asset.ImprovementValue.SetValue(Pln(500));
    EXPECT_EQ(asset.GetDepreciableValue(), Pln(10500));
    // An updated value replaces the initial 10,000, while the improvement is still added: 12,000 +
    // 500.
    asset.UpdatedInitialValue.SetValue(Pln(12000));
    EXPECT_EQ(asset.GetDepreciableValue(), Pln(12500));
}

// Each case: the asset, the years added one after another (all months of a year booked before
// the next is added) and the months expected in the last year.
struct PlanCase
{
    const char* Name;
    AssetPlan Plan;
    // Written off before the first listed year: 11,500 of 12,000 leaves 500 to spread.
    double PreviousDepreciation;
    std::vector<std::uint32_t> Years;
    Months Expected;
};

TEST_F(FixedAssetPlan, MonthsOfAYear)
{
    // The quarterly and yearly rows write off 6,000 x 20 % = 1,200, as 300 in the last month of
    // each quarter or all of it in December. A one-off falls wholly in its start month and gives
    // nothing in another year. In the degressive rows from 2024 the first year takes 10,000 x 40 %
    // = 4,000, which leaves the 6,000 the second year starts from.
    const PlanCase cases[] = {
        // linear 12,000 at 20 % from May: 2,400 a year, 8 months of 200
        {"linear from May",
         {12000, 0.2, 1.0, 1, 1, 2024, 5},
         0,
         {2024},
         {0, 0, 0, 0, 200, 200, 200, 200, 200, 200, 200, 200}},
        // 200 a year from April: 150 over 9 months, the last month takes the rest
        {"linear first year share",
         {1000, 0.2, 1.0, 1, 1, 2024, 4},
         0,
         {2024},
         {0, 0, 0, 16.67, 16.67, 16.67, 16.67, 16.67, 16.67, 16.67, 16.67, 16.64}},
        // a later year with 500 left of a 2,400 a year plan ends in March
        {"linear remainder",
         {12000, 0.2, 1.0, 1, 1, 2023, 1},
         11500,
         {2024},
         {200, 200, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        // degressive 10,000 at 20 % x 2 in the second year: 6,000 x 40 % = 2,400
        {"degressive second year",
         {10000, 0.2, 2.0, 2, 1, 2024, 1},
         0,
         {2024, 2025},
         {200, 200, 200, 200, 200, 200, 200, 200, 200, 200, 200, 200}},
        // third year: 3,600 x 40 % = 1,440 is below the linear 2,000, so linear from now on
        // (PIT act art. 22k(1))
        {"degressive turns linear",
         {10000, 0.2, 2.0, 2, 1, 2024, 1},
         0,
         {2024, 2025, 2026},
         {166.67, 166.67, 166.67, 166.67, 166.67, 166.67, 166.67, 166.67, 166.67, 166.67, 166.67,
          166.63}},
        // fourth year: the remaining 1,600 at the linear 166.67 a month
        {"degressive remainder",
         {10000, 0.2, 2.0, 2, 1, 2024, 1},
         0,
         {2024, 2025, 2026, 2027},
         {166.67, 166.67, 166.67, 166.67, 166.67, 166.67, 166.67, 166.67, 166.67, 99.97, 0, 0}},
        // 1,500 left: spread at the linear 166.67 over nine months
        {"degressive short rest",
         {10000, 0.2, 2.0, 2, 1, 2023, 1},
         8500,
         {2024},
         {166.67, 166.67, 166.67, 166.67, 166.67, 166.67, 166.67, 166.67, 166.64, 0, 0, 0}},
        {"quarterly",
         {6000, 0.2, 1.0, 1, 2, 2023, 1},
         1200,
         {2024},
         {0, 0, 300, 0, 0, 300, 0, 0, 300, 0, 0, 300}},
        {"yearly",
         {6000, 0.2, 1.0, 1, 3, 2023, 1},
         1200,
         {2024},
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1200}},
        {"one-off",
         {3500, 0, 1.0, 3, 1, 2024, 6},
         0,
         {2024},
         {0, 0, 0, 0, 0, 3500, 0, 0, 0, 0, 0, 0}},
        {"one-off other year",
         {3500, 0, 1.0, 3, 1, 2023, 6},
         0,
         {2024},
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        // a write-off that rounds to 0 a month: what is left goes at once
        {"tiny month amount",
         {0.5, 0.1, 1.0, 1, 1, 2023, 1},
         0.47,
         {2024},
         {0.03, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"tiny first year",
         {0.5, 0.1, 1.0, 1, 1, 2024, 1},
         0,
         {2024},
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.05}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TFixedAsset& asset = NewAsset(c.Plan);
        // Set before any year is added, since the amount still left to write off depends on it.
        asset.PreviousDepreciation.SetValue(FloatToCurr(c.PreviousDepreciation));
        TDepreciationYear* year = nullptr;
        for (std::uint32_t y : c.Years) {
            if (year)
                BookAll(*year);
            year = &AddYear(asset, y);
        }
        // A case has to list at least one year, or the pointer would still be null here.
        const Months got = Amounts(*year);
        for (int m = 0; m < 12; ++m)
            EXPECT_DOUBLE_EQ(got[m], c.Expected[m]) << "month " << m + 1;
    }
}

TEST_F(FixedAssetPlan, LiquidationMonthKeepsItsWriteOff)
{
    TFixedAsset& asset = NewAsset({12000, 0.2, 1.0, 1, 1, 2024, 1});
    AddYear(asset, 2024);
    // The plan for 2024 is already calculated when the asset is liquidated, so the limit has to
    // act on existing months too.
    asset.Liquidated.SetValue(true);
    asset.LiquidationDate.SetValue(EncodeDate(2024, 3, 15));
    // PIT act art. 22h(1)(1): write-offs run to the end of the month of liquidation
    EXPECT_EQ(asset.GetMonthDepreciation(2024, 3), Pln(200));
    EXPECT_EQ(asset.GetMonthDepreciation(2024, 4), Pln(0));
    EXPECT_EQ(FRecord.GetMonthDepreciationTotal(2024, 3), Pln(200));
    FRecord.MarkMonthDepreciationBooked(2024, 3);
    // April lies after the liquidation and stays unbooked, although the call names it.
    FRecord.MarkMonthDepreciationBooked(2024, 4);
    EXPECT_TRUE(asset.Years->FindYear(2024)->Months->FindMonth(3)->Booked.GetValue());
    EXPECT_FALSE(asset.Years->FindYear(2024)->Months->FindMonth(4)->Booked.GetValue());
    // Nothing remains after a liquidation, even with most of the 12,000 not written off. The total
    // counts the booked March alone; January and February were not booked.
    EXPECT_EQ(asset.GetRemainingValue(), Pln(0));
    EXPECT_EQ(asset.GetTotalDepreciation(), Pln(200));

    TDepreciationYear& next = *static_cast<TDepreciationYear*>(
        asset.Years->AddItem(std::make_unique<TDepreciationYear>()));
    next.Year.SetValue(2025);
    next.CalculateMonths(false, 0);
    EXPECT_EQ(next.Months->GetTotal(), Pln(0));
}

TEST_F(FixedAssetPlan, RecalculationOnlyOfTheLastYearsUnbookedMonths)
{
    TFixedAsset& asset = NewAsset({12000, 0.2, 1.0, 1, 1, 2023, 1});
    TDepreciationYear& first = AddYear(asset, 2023);
    // January gets an amount of 1 by hand below, which can be told from the planned 200 and also
    // enters the final sum.
    TDepreciationYear& second = AddYear(asset, 2024);

    // an earlier year with an unbooked month
    second.Months->FindMonth(1)->Amount.SetValue(Pln(1));
    second.CalculateMonths(true, 7);
    EXPECT_EQ(second.Months->FindMonth(1)->Amount.GetValue(), Pln(1));

    BookAll(first);
    first.CalculateMonths(true, 7); // not the last year
    EXPECT_EQ(first.Months->GetTotal(), Pln(2400));

    // A booked August lies within the range from July. It is released again before the call that
    // does recalculate.
    second.Months->FindMonth(8)->Booked.SetValue(true);
    second.CalculateMonths(true, 7);
    EXPECT_EQ(second.Months->FindMonth(1)->Amount.GetValue(), Pln(1));
    second.Months->FindMonth(8)->Booked.SetValue(false);
    second.CalculateMonths(true, 0);
    second.CalculateMonths(true, 13);
    EXPECT_EQ(second.Months->FindMonth(1)->Amount.GetValue(), Pln(1));

    // from July: 9,600 - 1 - 5 x 200 left, half a year of 2,400
    second.CalculateMonths(true, 7);
    EXPECT_EQ(second.Months->FindMonth(1)->Amount.GetValue(), Pln(1));
    EXPECT_EQ(second.Months->FindMonth(6)->Amount.GetValue(), Pln(200));
    EXPECT_EQ(second.Months->FindMonth(7)->Amount.GetValue(), Pln(200));
    EXPECT_EQ(second.Months->FindMonth(12)->Amount.GetValue(), Pln(200));
    // 2,400 of the first year, then 1 + 1,000 + 1,200 in the second, makes 4,601.
    EXPECT_EQ(second.GetCumulativeDepreciation(), Pln(2400 + 1 + 5 * 200 + 6 * 200));
}

TEST(FixedAssetLists, FindAndBookedState)
{
    TFixedAsset asset;
    // Out of order and with 2025 twice: the last year is the first item with the highest number,
    // and the previous year is the nearest lower number, not the neighbour in the list.
    for (std::uint32_t y : {2023u, 2025u, 2024u, 2025u}) {
        auto* item = static_cast<TDepreciationYear*>(
            asset.Years->AddItem(std::make_unique<TDepreciationYear>()));
        item->Year.SetValue(y);
    }
    EXPECT_EQ(asset.Years->GetLastYear(), asset.Years->GetItem(1));
    EXPECT_EQ(asset.Years->GetPreviousYear(2025), asset.Years->GetItem(2));
    EXPECT_EQ(asset.Years->GetPreviousYear(2023), nullptr);
    EXPECT_EQ(asset.Years->FindYear(2024), asset.Years->GetItem(2));
    // None of the months is booked, but their amounts are 0 and need no booking. An amount of 10
    // in one month is enough to change the answer.
    EXPECT_TRUE(asset.Years->IsFullyBooked());
    asset.Years->GetItem(0)->Months->FindMonth(5)->Amount.SetValue(Pln(10));
    EXPECT_FALSE(asset.Years->IsFullyBooked());
    EXPECT_EQ(asset.Years->GetItem(0)->Months->GetYear(), asset.Years->GetItem(0));
    EXPECT_EQ(asset.Years->GetItem(0)->GetAsset(), &asset);

    // An asset built this way has no list of years, and the month lookup must answer 0 instead of
    // following the null pointer.
    TFixedAsset bare(nullptr, 0, true);
    EXPECT_EQ(bare.Years, nullptr);
    EXPECT_EQ(bare.GetMonthDepreciation(2024, 1), Pln(0));
}

TEST(FixedAssetsRecord, StoredOnceAsObjectOne)
{
    // The database has to exist before the calls below, which take no store as an argument.
    ModelTestDatabase db;
    EnsureFixedAssetsRecordStored();
    EnsureFixedAssetsRecordStored(); // a second start
    EXPECT_EQ(db.Store.GetObjectCount(TFixedAssetsRecord::kClassId), 1);
    EXPECT_TRUE(TBasicDataObject::ObjectExists(TFixedAssetsRecord::kClassId, 1));
}

} // namespace
