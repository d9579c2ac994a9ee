#include "CalcRounding.h"

#include "ExactDecimal.h"
#include "Exception.h"

#include <gtest/gtest.h>

namespace {

struct RoundCase
{
    double Value; // the decimal figure, as written
    std::int64_t Divisor;
    int Decimals;
    std::int64_t Expected; // in ten-thousandths
};

class RoundHalfUpTest : public testing::TestWithParam<RoundCase>
{
};

TEST_P(RoundHalfUpTest, RoundsTheExactFigureOnce)
{
    const RoundCase& c = GetParam();
    EXPECT_EQ(RoundHalfUp(ExactDecimal::FromDouble(c.Value), c.Divisor, c.Decimals),
              Currency::FromRaw(c.Expected));
    if (c.Divisor == 1) {
        EXPECT_EQ(RoundHalfUp(ExactDecimal::FromDouble(c.Value), c.Decimals),
                  Currency::FromRaw(c.Expected));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Calculators, RoundHalfUpTest,
    testing::Values(RoundCase{16.665, 1, 2, 166700},     // a half a double holds just below
                    RoundCase{1419.675, 1, 2, 14196800}, // 1 234,5 km at 1,15
                    RoundCase{1.005, 1, 2, 10100},       // its double lies far below the half
                    RoundCase{112.575, 1, 2, 1125800},   // 75 % of 5 × 30,02
                    RoundCase{0.125, 1, 2, 1300}, RoundCase{18.375, 1, 2, 183800},
                    RoundCase{2.5, 1, 0, 30000}, RoundCase{2024.6, 1, 0, 20250000},
                    RoundCase{-2.5, 1, 0, -30000}, // away from zero
                    RoundCase{-16.665, 1, 2, -166700}, RoundCase{166.6666, 1, 2, 1666700},
                    RoundCase{12.34564, 1, 4, 123456}, RoundCase{0, 1, 2, 0},
                    // quotients: 33,33 ÷ 2 = 16,665; 49 ÷ 3 = 16,333...; 55 ÷ 3 = 18,333...
                    RoundCase{33.33, 2, 2, 166700}, RoundCase{49, 3, 2, 163300},
                    RoundCase{0.05, 3, 2, 200}, RoundCase{1504.5, 100, 2, 150500},
                    RoundCase{922337203685477.5, 1, 2, 9223372036854775000}));

// No divisor, or a figure past an amount's reach: refused as a sum past the reach is, never 0.
TEST(RoundHalfUp, PastTheReachIsRefused)
{
    const struct
    {
        double Value;
        std::int64_t Divisor;
        int Decimals;
    } cases[] = {{1, 0, 2}, {922337203685477.5, 1, 0}, {1e300, 1, 2}, {-1e300, 3, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Value << " / " << c.Divisor);
        EXPECT_THROW(RoundHalfUp(ExactDecimal::FromDouble(c.Value), c.Divisor, c.Decimals),
                     ERangeError);
    }
}

} // namespace
