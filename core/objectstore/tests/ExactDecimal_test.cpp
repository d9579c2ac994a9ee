/*
 * Pins down how a decimal figure becomes an amount or a whole number. Values are built from
 * doubles, integers and amounts, combined by arithmetic, and rounded in the mode the caller names
 * when they are converted. A value that cannot be held becomes invalid without throwing; it is the
 * conversion that refuses it, with ERangeError. Compile-time checks fix the result types, and the
 * tests compare amounts by their raw count of ten-thousandths.
 */
#include "ExactDecimal.h"

#include "Exception.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <type_traits>

namespace {

using Rounding = ExactDecimal::Rounding;

// The result counts ten-thousandths whatever the number of decimals: 0.575 at 2 decimals becomes
// 0.58, so 5800.
std::int64_t Raw(const ExactDecimal& d, int decimals, Rounding r = Rounding::HalfAwayFromZero)
{
    return d.ToAmount(decimals, r).Raw();
}

// The conversions give a result or refuse: no form of them returns something a caller could read
// without deciding what a figure past the reach does.
template <class T>
concept GivesOptionalAmount = requires(const T& d, Rounding r)
{
    d.ToCurrency(2, r);
}
|| requires(const T& d, Rounding r)
{
    d.DividedToCurrency(d, 2, r);
}
|| requires(const T& d, Rounding r)
{
    d.ScaledToInteger(6, r);
};
// The concept holds as soon as one of the three calls compiles, so adding even a single one of
// them to the class stops the build here.
static_assert(!GivesOptionalAmount<ExactDecimal>);
static_assert(std::is_same_v<decltype(ExactDecimal().ToAmount(2, Rounding::TowardZero)), Currency>);
static_assert(std::is_same_v<decltype(ExactDecimal().DividedToAmount(ExactDecimal(), 2,
                                                                     Rounding::TowardZero)),
                             Currency>);
static_assert(
    std::is_same_v<decltype(ExactDecimal().ScaledToWhole(6, Rounding::TowardZero)), std::int64_t>);

// Only ERangeError is caught; any other exception leaves the helper and fails the test. A
// conversion that returns normally counts as a failure, so the callers can drop its result.
void ExpectRefused(const std::function<void()>& convert, const QString& message)
{
    try {
        convert();
        ADD_FAILURE() << "not refused";
    } catch (const ERangeError& e) {
        EXPECT_EQ(e.Message(), message);
    }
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
    // Building from NaN or infinity does not throw. It gives a value that is not valid, and the
    // refusal waits until a conversion is asked for.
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
    // At 3 decimals −1.2345 goes to −1.235: the modes go by distance from zero, so a negative
    // figure mirrors the positive one.
    const ExactDecimal negative = ExactDecimal::FromInteger(0) - a;
    EXPECT_EQ(Raw(negative, 3), -12350);
    EXPECT_EQ(Raw(negative, 2, Rounding::AwayFromZero), -12400);
    const ExactDecimal hundred = ExactDecimal::FromInteger(100);
    // 1.00 × 100 ÷ 123 = 0.81300813...
    const ExactDecimal gross = ExactDecimal::FromCurrency(Currency::FromRaw(10000)) * hundred;
    // The quotient has no finite decimal form, so the division takes the rounding mode itself:
    // 0.813... goes to 0.82 here and to 0.81 below.
    EXPECT_EQ(
        gross.DividedToAmount(hundred + ExactDecimal::FromDouble(23), 2, Rounding::AwayFromZero)
            .Raw(),
        8200);
    EXPECT_EQ(gross.DividedToAmount(hundred + ExactDecimal::FromDouble(23), 2, Rounding::TowardZero)
                  .Raw(),
              8100);
    // Far below one unit of the result: zero, or one unit when rounding away from zero.
    const ExactDecimal tiny = ExactDecimal::FromDouble(1e-300);
    EXPECT_EQ(Raw(tiny, 4), 0);
    EXPECT_EQ(Raw(tiny, 2, Rounding::AwayFromZero), 100);
    const ExactDecimal big = ExactDecimal::FromDouble(1.2345678901234567e30);
    // The square, about 1.5e60, still fits; the cube, about 1.9e90, does not. Adding 1.2345 to the
    // square fails too: the exact sum needs 65 digits, down to the fourth decimal, and is not
    // shortened to fit.
    EXPECT_TRUE((big * big).IsValid());
    EXPECT_FALSE((big * big * big).IsValid());
    EXPECT_FALSE((big * big + a).IsValid());
}

// Every way a conversion has no result is refused with the message of its kind, never a figure.
TEST(ExactDecimal, ConversionsPastTheReachRefused)
{
    const ExactDecimal a = ExactDecimal::FromCurrency(Currency::FromRaw(12345));
    const ExactDecimal big = ExactDecimal::FromDouble(1.2345678901234567e30);
    const ExactDecimal none = big * big * big;
    const QString amounts = Currency::OutOfRangeMessage();
    const QString wholes = ExactDecimal::WholeOutOfRangeMessage();
    struct Case
    {
        const char* What;
        std::function<void()> Convert;
        QString Message;
    };
    const Case cases[] = {
        {"divided by 0",
         [&] { a.DividedToAmount(ExactDecimal::FromInteger(0), 2, Rounding::TowardZero); },
         amounts},
        {"5 decimals", [&] { a.ToAmount(5, Rounding::TowardZero); }, amounts},
        {"past 64 bits", [] { ExactDecimal::FromDouble(1e300).ToAmount(2, Rounding::TowardZero); },
         amounts},
        {"one unit past",
         [] {
             // The top amount is 922337203685477.5807. Rounded to 0 decimals it becomes ...478, or
             // 9223372036854780000 ten-thousandths, which is past 64 bits although the input was
             // not.
             ExactDecimal::FromCurrency(Currency::FromRaw(std::numeric_limits<std::int64_t>::max()))
                 .ToAmount(0, Rounding::HalfAwayFromZero);
         },
         amounts},
        {"none", [&] { none.ToAmount(2, Rounding::TowardZero); }, amounts},
        {"NaN", [] { ExactDecimal::FromDouble(std::nan("")).ToAmount(2, Rounding::TowardZero); },
         amounts},
        {"whole past 64 bits",
         [] { ExactDecimal::FromDouble(1e13).ScaledToWhole(6, Rounding::HalfAwayFromZero); },
         wholes},
        {"whole of none", [&] { none.ScaledToWhole(6, Rounding::HalfAwayFromZero); }, wholes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        ExpectRefused(c.Convert, c.Message);
    }
    EXPECT_EQ(ExactDecimal::FromDouble(4.2105).ScaledToWhole(6, Rounding::HalfAwayFromZero),
              4'210'500);
    // 9.2e12 × 10^6 is 9.2e18, just under the 64-bit limit of about 9.22e18; the refused 1e13
    // would need 1e19.
    EXPECT_EQ(ExactDecimal::FromDouble(9.2e12).ScaledToWhole(6, Rounding::HalfAwayFromZero),
              9'200'000'000'000'000'000);
    // At 4 decimals nothing is left to round, so the top amount must come back unchanged.
    EXPECT_EQ(
        ExactDecimal::FromCurrency(Currency::FromRaw(std::numeric_limits<std::int64_t>::max()))
            .ToAmount(4, Rounding::HalfAwayFromZero)
            .Raw(),
        std::numeric_limits<std::int64_t>::max());
}
