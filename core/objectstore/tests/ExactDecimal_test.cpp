#include "ExactDecimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using Rounding = ExactDecimal::Rounding;

std::int64_t Raw(const ExactDecimal& d, int decimals, Rounding r = Rounding::HalfAwayFromZero)
{
    const auto c = d.ToCurrency(decimals, r);
    return c ? c->Raw() : std::numeric_limits<std::int64_t>::min();
}

} // namespace

// A double counts as its shortest decimal form: the figure that was typed.
TEST(ExactDecimal, DoublesAtTheirShortestDecimalForm)
{
    struct Case
    {
        double Value;
        int Decimals;
        std::int64_t Raw;
    };
    const Case cases[] = {
        {0.575, 2, 5800}, // 0.57499999999999995559 in binary
        {-0.575, 2, -5800},
        {4.2105, 4, 42105},
        {100.005, 2, 1000100},
        {0.1, 4, 1000},
        {1e-7, 4, 0},
        {2.5, 0, 30000},
        {-2.5, 0, -30000},
        {1234567.891, 3, 12345678910},
        {0, 2, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Raw(ExactDecimal::FromDouble(c.Value), c.Decimals), c.Raw) << c.Value;
    EXPECT_FALSE(ExactDecimal::FromDouble(std::nan("")).IsValid());
    EXPECT_FALSE(ExactDecimal::FromDouble(INFINITY).IsValid());
    EXPECT_DOUBLE_EQ(ExactDecimal::FromDouble(4.2105).NearestDouble(), 4.2105);
}

TEST(ExactDecimal, RoundingModesAndQuotients)
{
    const ExactDecimal a = ExactDecimal::FromCurrency(Currency::FromRaw(12345)); // 1.2345
    EXPECT_EQ(Raw(a, 2), 12300);
    EXPECT_EQ(Raw(a, 2, Rounding::AwayFromZero), 12400);
    EXPECT_EQ(Raw(a, 3, Rounding::TowardZero), 12340);
    const ExactDecimal negative = ExactDecimal::FromInteger(0) - a;
    EXPECT_EQ(Raw(negative, 3), -12350);
    EXPECT_EQ(Raw(negative, 2, Rounding::AwayFromZero), -12400);
    const ExactDecimal hundred = ExactDecimal::FromInteger(100);
    // 1.00 × 100 ÷ 123 = 0.81300813...
    const ExactDecimal gross = ExactDecimal::FromCurrency(Currency::FromRaw(10000)) * hundred;
    EXPECT_EQ(
        gross.DividedToCurrency(hundred + ExactDecimal::FromDouble(23), 2, Rounding::AwayFromZero)
            ->Raw(),
        8200);
    EXPECT_EQ(
        gross.DividedToCurrency(hundred + ExactDecimal::FromDouble(23), 2, Rounding::TowardZero)
            ->Raw(),
        8100);
    EXPECT_FALSE(a.DividedToCurrency(ExactDecimal::FromInteger(0), 2, Rounding::TowardZero));
    EXPECT_FALSE(a.ToCurrency(5, Rounding::TowardZero));
    // Far below one unit of the result: zero, or one unit when rounding away from zero.
    const ExactDecimal tiny = ExactDecimal::FromDouble(1e-300);
    EXPECT_EQ(Raw(tiny, 4), 0);
    EXPECT_EQ(Raw(tiny, 2, Rounding::AwayFromZero), 100);
    // Beyond the amount's range, or beyond 128 bits: no result.
    EXPECT_FALSE(ExactDecimal::FromDouble(1e300).ToCurrency(2, Rounding::TowardZero));
    const ExactDecimal big = ExactDecimal::FromDouble(1.2345678901234567e30);
    EXPECT_TRUE((big * big).IsValid());
    EXPECT_FALSE((big * big * big).IsValid());
    EXPECT_FALSE((big * big + a).IsValid());
}
