#include "CalcRounding.h"

#include <gtest/gtest.h>

namespace {

struct RoundCase
{
    double Value;
    int Decimals;
    double Expected;
};

class RoundHalfUpTest : public testing::TestWithParam<RoundCase>
{
};

TEST_P(RoundHalfUpTest, HalvesGoUp)
{
    const RoundCase& c = GetParam();
    EXPECT_DOUBLE_EQ(RoundHalfUp(c.Value, c.Decimals), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Calculators, RoundHalfUpTest,
    testing::Values(RoundCase{16.665, 2, 16.67},     // a half a double holds just below
                    RoundCase{1419.675, 2, 1419.68}, // 1 234,5 km at 1,15
                    RoundCase{1.005, 2, 1.0},        // its double lies too far below the half
                    RoundCase{0.125, 2, 0.13}, RoundCase{18.375, 2, 18.38}, // 15 % of 122,50
                    RoundCase{2.5, 0, 3}, RoundCase{2024.6, 0, 2025},
                    RoundCase{-2.5, 0, -2}, // towards plus infinity
                    RoundCase{-16.665, 2, -16.66}, RoundCase{166.6666, 2, 166.67},
                    RoundCase{12.34564, 4, 12.3456}, RoundCase{0, 2, 0}));

} // namespace
