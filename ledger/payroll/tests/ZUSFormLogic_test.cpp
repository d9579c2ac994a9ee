// The owner's contributions window's tax rules without a window: the relief shown only for a
// progressive 2022 record, the control picked last wins, the tax-free amount on the scale only.
#include "ZUSFormLogic.h"

#include "OwnerContributions.h"

#include <gtest/gtest.h>

using namespace Lgdataspace;

namespace {

using TaxChoice = ZUSFormLogic::TaxChoice;

TEST(ZUSTaxRules, TheReliefIsShownOnlyForAProgressive2022Record)
{
    struct Case
    {
        int Year;
        std::uint32_t TaxMode;
        bool Progressive;
        int Relief;
    };
    // The first case is the one that keeps the relief. The others change either the year, to each
    // side of 2022, or the tax mode.
    const Case cases[] = {
        {2022, 1, true, 2}, {2023, 1, true, 0}, {2021, 1, true, 0}, {2022, 2, false, 0}};
    for (const Case& c : cases) {
        // Year and mode are packed into one number for the failure message: 2022 with mode 1 gives
        // 20221.
        SCOPED_TRACE(c.Year * 10 + int(c.TaxMode));
        TContributions contributions;
        contributions.TaxMode.SetValue(c.TaxMode);
        // Each record stores the same relief, so a 0 in the result can come only from the rule.
        contributions.MidClassMode.SetValue(2u);
        const TaxChoice shown = ZUSFormLogic::Shown(c.Year, contributions);
        EXPECT_EQ(shown.Progressive, c.Progressive);
        EXPECT_EQ(shown.MidClassMode, c.Relief);
    }
}

TEST(ZUSTaxRules, TheControlPickedLastWins)
{
    struct Case
    {
        TaxChoice Before;
        TaxChoice AfterFlat;
        TaxChoice AfterRelief;
    };
    // Only {false, 1} contradicts itself, a relief without the progressive scale. Picking flat tax
    // drops the relief and gives {false, 0}; picking the relief brings the scale back and gives
    // {true, 1}. The other three are consistent and pass through both calls unchanged.
    const Case cases[] = {
        {{true, 1}, {true, 1}, {true, 1}},
        {{false, 1}, {false, 0}, {true, 1}},
        {{false, 0}, {false, 0}, {false, 0}},
        {{true, 0}, {true, 0}, {true, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.Before.Progressive) * 10 + c.Before.MidClassMode);
        const TaxChoice flat = ZUSFormLogic::FlatTaxPicked(c.Before);
        EXPECT_EQ(flat.Progressive, c.AfterFlat.Progressive);
        EXPECT_EQ(flat.MidClassMode, c.AfterFlat.MidClassMode);
        const TaxChoice relief = ZUSFormLogic::ReliefPicked(c.Before);
        EXPECT_EQ(relief.Progressive, c.AfterRelief.Progressive);
        EXPECT_EQ(relief.MidClassMode, c.AfterRelief.MidClassMode);
    }
}

TEST(ZUSTaxRules, TheTaxFreeAmountGoesWithTheScaleOnly)
{
    // Both arguments have to be true; the three other combinations are refused.
    EXPECT_TRUE(ZUSFormLogic::UsesTaxFreeAmount(true, true));
    EXPECT_FALSE(ZUSFormLogic::UsesTaxFreeAmount(true, false));
    EXPECT_FALSE(ZUSFormLogic::UsesTaxFreeAmount(false, true));
    EXPECT_FALSE(ZUSFormLogic::UsesTaxFreeAmount(false, false));
}

} // namespace
