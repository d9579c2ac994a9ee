/*
 * Pins down the rounding of doubles, the reading of whole numbers, the arithmetic of amounts and
 * the formatting of numbers, mainly through tables of inputs and expected results. Amounts are
 * built from raw counts and compared as integers, so one count of difference is seen. In the
 * tables of amount operations an empty result means that the call must throw ERangeError. The
 * rules that keep a DisplayDouble out of arithmetic are checked by concepts and static_assert, so
 * breaking one stops the build instead of failing a test.
 */
#include "Currency.h"
#include "DisplayDoubleReader.h"
#include "Exception.h"
#include "FloatFormat.h"
#include "IntegerText.h"
#include "NumberUtils.h"
#include "Rounding.h"
#include "StoredValues.h"

#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>

using namespace Qt::StringLiterals;

namespace {

TEST(RoundToDecimals, HalvesAwayFromZero)
{
    struct Case
    {
        double In;
        unsigned Decimals;
        double Out;
    };
    const Case cases[] = {
        {0.125, 2, 0.13},
        {-0.125, 2, -0.13},
        {7.4, 0, 7},
        {7.5, 0, 8},
        {-7.5, 0, -8},
        {2.675, 2, 2.68}, // 267.49999... + 0.5 rounds up as a double before the
                          // floor
        {1.005, 2, 1.0},  // 100.49999999999999 stays below the half
        {0, 3, 0},
        {123456.789, 0, 123457},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.In);
        // The comparison allows a few units in the last place, since results such as 0.13 have no
        // exact double.
        EXPECT_DOUBLE_EQ(RoundToDecimals(c.In, c.Decimals), c.Out);
    }
}

TEST(IntegerText, DigitsAndMinus)
{
    // A minus counts only before the first digit, and only once; letters between it and the digit
    // do not matter, as "a-b5" shows.
    EXPECT_EQ(IntegerDigitsOnly(u"12-3"), u"123"_s);
    EXPECT_EQ(IntegerDigitsOnly(u"--7"), u"-7"_s);
    EXPECT_EQ(IntegerDigitsOnly(u"a-b5"), u"-5"_s);
    EXPECT_EQ(TextToInt64(u""), 0);
    EXPECT_EQ(TextToInt64(u"abc"), 0);
    EXPECT_EQ(TextToInt64(u"1 000"), 1000);
    EXPECT_EQ(TextToInt64(u"5-"), 5);
    EXPECT_EQ(TextToInt64(u"-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    // A lone minus survives the filtering and is then no number, so it throws; "abc" leaves
    // nothing at all and gives 0.
    EXPECT_THROW(TextToInt64(u"-"), EConvertError);
    EXPECT_THROW(TextToInt64(u"9223372036854775808"), EConvertError);
    EXPECT_EQ(TextToInt(u"4294967297"), 1); // 2^32 + 1 wraps
    // 2^31 is one past the 32-bit top and wraps to the bottom. TextToInt wraps where TextToInt64
    // refuses a number past its own range.
    EXPECT_EQ(TextToInt(u"2147483648"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(TextToInt(u"12\u0105\U0001F600"), 12); // letters and a surrogate pair are dropped
}

TEST(Currency, FromFloatHalvesToEven)
{
    EXPECT_EQ(FloatToCurr(1.23445).Raw(), 12344); // the product is exactly 12344.5
    // 0.00005 is half a count and goes to the even 0; 0.00025 is 2.5 counts and goes to the even
    // 2.
    EXPECT_EQ(FloatToCurr(0.00005).Raw(), 0);
    EXPECT_EQ(FloatToCurr(0.00025).Raw(), 2);
    EXPECT_EQ(FloatToCurr(0.00015).Raw(), 1); // the product lies just below 1.5
    EXPECT_EQ(FloatToCurr(-2.5).Raw(), -25000);
    EXPECT_EQ(FloatToCurr(900000000000000.0).Raw(), 9000000000000000000);
    EXPECT_THROW(FloatToCurr(1e30), EConvertError);
    EXPECT_THROW(FloatToCurr(std::nan("")), EConvertError);
    // The 7 is a marker: after a failed conversion the output must still hold what the caller had
    // in it.
    Currency c = Currency::FromRaw(7);
    EXPECT_FALSE(TryFloatToCurr(-1e16, c));
    EXPECT_EQ(c.Raw(), 7);
    EXPECT_LT(Currency::FromRaw(1), Currency::FromRaw(2));
}

// Rounding to n places means rounding the count to a multiple of 10^(4-n). At two places that is
// 100: 1450 lies halfway and becomes 1500, 1449 becomes 1400. Four places or more change nothing,
// and a negative number of places acts as 0, so 12345 at -1 gives 10000.
TEST(Currency, RoundsHalvesAwayFromZeroOnTheCount)
{
    const std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    const std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    struct Case
    {
        std::int64_t Raw;
        int Decimals;
        // For the two extremes the expected value comes from integer division, which cuts toward
        // zero. It agrees with rounding because their last two digits, 07 and 08, lie below the
        // half of 100.
        std::int64_t Rounded;
    };
    // 0,145 and 1,005 are no doubles' values: through one they would round down.
    const Case cases[] = {
        {1450, 2, 1500},
        {-1450, 2, -1500},
        {1449, 2, 1400},
        {10050, 2, 10100},
        {-10050, 2, -10100},
        {5000, 0, 10000},
        {-5000, 0, -10000},
        {4999, 0, 0},
        {12345, 4, 12345},
        {12345, 3, 12350},
        {12345, 9, 12345},
        {12345, -1, 10000},
        {0, 2, 0},
        {kMax, 2, kMax / 100 * 100},
        {kMin, 2, kMin / 100 * 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Raw << " to " << c.Decimals);
        EXPECT_EQ(RoundCurrency(Currency::FromRaw(c.Raw), c.Decimals).Raw(), c.Rounded);
    }
}

// A figure one count past the type's reach is refused, never wrapped into one of the other sign;
// one exactly at the edge is still an amount.
TEST(Currency, ArithmeticPastItsReachIsRefused)
{
    const std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    const std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    using Operation = Currency (*)(Currency, Currency);
    // The lambdas capture nothing, so they convert to the Operation pointer and can sit in the
    // table.
    const Operation sum = [](Currency a, Currency b) { return a + b; };
    const Operation difference = [](Currency a, Currency b) { return a - b; };
    // The operands come in by value, so the compound operators change only the lambda's own
    // copies.
    const Operation added = [](Currency a, Currency b) { return a += b; };
    const Operation taken = [](Currency a, Currency b) { return a -= b; };
    // Negation has one operand; the unnamed second one only makes the signature fit, and the table
    // passes 0 for it.
    const Operation negated = [](Currency a, Currency) { return -a; };
    struct Case
    {
        const char* Name;
        Operation Run;
        std::int64_t A, B;
        std::optional<std::int64_t> Result; // none: refused
    };
    // The range is lopsided: the bottom is one count further from zero than the top. So negating
    // the top fits, while negating the bottom, or taking it from 0, would give kMax + 1 and is
    // refused. The sum of the extremes is therefore -1, and -1 less kMax lands exactly on the
    // bottom.
    const Case cases[] = {
        {"sum at the top", sum, kMax - 1, 1, kMax},
        {"sum past the top", sum, kMax, 1, std::nullopt},
        {"sum of two large line values", sum, 1829366285856766800, 7953766460246812000,
         std::nullopt},
        {"sum at the bottom", sum, kMin + 1, -1, kMin},
        {"sum past the bottom", sum, kMin, -1, std::nullopt},
        {"sum of the extremes", sum, kMax, kMin, -1},
        {"+= past the top", added, kMax, kMax, std::nullopt},
        {"+= at the top", added, kMax, 0, kMax},
        {"difference at the bottom", difference, kMin + 1, 1, kMin},
        {"difference past the bottom", difference, kMin, 1, std::nullopt},
        {"difference past the top", difference, 0, kMin, std::nullopt},
        {"difference of the extremes", difference, kMax, kMin, std::nullopt},
        {"-= past the top", taken, kMax, -1, std::nullopt},
        {"-= at the bottom", taken, -1, kMax, kMin},
        {"negated top", negated, kMax, 0, -kMax},
        {"negated bottom", negated, kMin, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const Currency a = Currency::FromRaw(c.A);
        const Currency b = Currency::FromRaw(c.B);
        if (c.Result) {
            EXPECT_EQ(c.Run(a, b).Raw(), *c.Result);
            continue;
        }
        try {
            const Currency wrapped = c.Run(a, b);
            ADD_FAILURE() << "not refused: " << wrapped.Raw();
        } catch (const ERangeError& e) {
            EXPECT_TRUE(
                e.Message().startsWith(u"Wynik działania na kwotach wykracza poza zakres"_s))
                << e.what();
        }
    }
    // A product or share worked out wider is refused the same way where it does not fit.
    const __int128 wide = kMax;
    EXPECT_EQ(Currency::FromWide(wide).Raw(), kMax);
    // The bottom is -kMax - 1, so this is the last value accepted below zero.
    EXPECT_EQ(Currency::FromWide(-wide - 1).Raw(), kMin);
    EXPECT_THROW(Currency::FromWide(wide + 1), ERangeError);
    EXPECT_THROW(Currency::FromWide(-wide - 2), ERangeError);
    // The square of the top is just under 2^126 and still fits in 128 bits, so it is the
    // conversion that refuses it, not the multiplication that overflows.
    EXPECT_THROW(Currency::FromWide(wide * wide), ERangeError);
}

namespace {

// These stand at namespace scope so that the lambdas below can use them without a capture, which
// would stop them from converting to function pointers.
constexpr std::int64_t kTop = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kBottom = std::numeric_limits<std::int64_t>::min();

Currency Count(std::int64_t raw)
{
    return Currency::FromRaw(raw);
}

} // namespace

// Roundings, products, shares, whole units and counts of parts at the edge of the reach: each
// refused where its figure does not fit, never wrapped into one of the other sign or cut short.
TEST(Currency, OperationsAtTheEdgeAreRefusedNeverWrapped)
{
    using Rounding = AmountRounding;
    struct Case
    {
        const char* Name;
        // Returns a plain integer because the cases mix two kinds of result: raw counts of
        // amounts, and numbers of units or parts.
        std::int64_t (*Run)();
        std::optional<std::int64_t> Result; // none: refused
    };
    // The top ends in 5807 counts, so rounding it to 0, 1 or 3 places goes up past the reach and
    // is refused, while cutting toward zero gives ...770000. Units returns the number of whole
    // złote itself, so 922337203685478 fits there although FromUnits refuses the same figure. For
    // the quotients, kTop / 12 leaves a rest of 7 counts and so needs a thirteenth part; one count
    // more per part makes twelve enough. A zero divisor is refused as out of range too.
    const Case cases[] = {
        {"top to whole złote", [] { return RoundCurrency(Count(kTop), 0).Raw(); }, std::nullopt},
        {"top to one decimal", [] { return RoundCurrency(Count(kTop), 1).Raw(); }, std::nullopt},
        {"top to three decimals", [] { return RoundCurrency(Count(kTop), 3).Raw(); }, std::nullopt},
        {"bottom to whole złote", [] { return RoundCurrency(Count(kBottom), 0).Raw(); },
         std::nullopt},
        {"below a half at the top",
         [] { return RoundCurrency(Count(9223372036854774999), 0).Raw(); }, 9223372036854770000},
        {"top cut to whole złote",
         [] { return RoundCurrency(Count(kTop), 0, Rounding::TowardZero).Raw(); },
         9223372036854770000},
        {"a half to even, down",
         [] { return RoundCurrency(Count(25000), 0, Rounding::HalfEven).Raw(); }, 20000},
        {"a half to even, up",
         [] { return RoundCurrency(Count(-35000), 0, Rounding::HalfEven).Raw(); }, -40000},
        {"any rest away from zero",
         [] { return RoundCurrency(Count(-10001), 0, Rounding::AwayFromZero).Raw(); }, -20000},
        {"whole złote of the top", [] { return Count(kTop).Units(0, Rounding::HalfAwayFromZero); },
         922337203685478},
        {"whole złote of the bottom",
         [] { return Count(kBottom).Units(0, Rounding::HalfAwayFromZero); }, -922337203685478},
        {"top doubled and halved",
         [] { return Currency::MulDiv(Count(kTop), 2, 2, 4, Rounding::HalfAwayFromZero).Raw(); },
         kTop},
        {"23 % of the top",
         [] { return Currency::MulDiv(Count(kTop), 23, 100, 2, Rounding::HalfAwayFromZero).Raw(); },
         2121375568476598400},
        {"top times itself over itself",
         [] { return Currency::MulDiv(Count(kTop), kTop, kTop, 4, Rounding::HalfEven).Raw(); },
         kTop},
        {"bottom negated by a share",
         [] { return Currency::MulDiv(Count(kBottom), -1, 1, 4, Rounding::HalfEven).Raw(); },
         std::nullopt},
        {"a share of nothing",
         [] { return Currency::MulDiv(Count(10000), 1, 0, 2, Rounding::HalfEven).Raw(); },
         std::nullopt},
        {"the most whole złote", [] { return Currency::FromUnits(922337203685477, 0).Raw(); },
         9223372036854770000},
        {"one złoty more", [] { return Currency::FromUnits(922337203685478, 0).Raw(); },
         std::nullopt},
        {"the most grosze", [] { return Currency::FromUnits(92233720368547758, 2).Raw(); },
         9223372036854775800},
        {"one grosz more", [] { return Currency::FromUnits(92233720368547759, 2).Raw(); },
         std::nullopt},
        // How many monthly write-offs a remainder takes, where the remainder plus the month wraps.
        {"twelve months of the top",
         [] { return WholeQuotient(Count(kTop), Count(kTop / 12 + 1), Rounding::AwayFromZero); },
         12},
        {"a thirteenth month for the rest",
         [] { return WholeQuotient(Count(kTop), Count(kTop / 12), Rounding::AwayFromZero); }, 13},
        {"two halves of the top",
         [] { return WholeQuotient(Count(kTop - 1000), Count(kTop / 2), Rounding::AwayFromZero); },
         2},
        {"one month of the top",
         [] { return WholeQuotient(Count(1), Count(kTop), Rounding::AwayFromZero); }, 1},
        {"a part below zero",
         [] { return WholeQuotient(Count(-10), Count(3), Rounding::AwayFromZero); }, -4},
        {"whole parts only",
         [] { return WholeQuotient(Count(10), Count(3), Rounding::TowardZero); }, 3},
        {"bottom over minus one",
         [] { return WholeQuotient(Count(kBottom), Count(-1), Rounding::TowardZero); },
         std::nullopt},
        {"parts of nothing",
         [] { return WholeQuotient(Count(10), Currency(), Rounding::AwayFromZero); }, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.Result) {
            EXPECT_EQ(c.Run(), *c.Result);
            continue;
        }
        try {
            const std::int64_t wrapped = c.Run();
            ADD_FAILURE() << "not refused: " << wrapped;
        } catch (const ERangeError& e) {
            // The whole message is compared, so each operation must refuse with the same text
            // whichever limit it hit.
            EXPECT_EQ(e.Message().toStdString(), Currency::OutOfRangeMessage().toStdString());
            EXPECT_TRUE(e.Message().startsWith(u"Wynik działania na kwotach"_s));
        }
    }
    // The bottom's magnitude is one more than a signed 64-bit integer can hold, hence the unsigned
    // result. The expected value is widened to unsigned before adding 1, because kTop + 1 would
    // overflow.
    EXPECT_EQ(Count(kBottom).Magnitude(), std::uint64_t(kTop) + 1);
    EXPECT_EQ(Count(-5).Magnitude(), 5u);
}

// A shown amount takes part in no arithmetic.
template <class T>
concept Computable = requires(T shown, double d)
{
    // The concept holds as soon as one of its expressions compiles, so its negation below demands
    // that none of them does.
    shown* d;
}
|| requires(T shown, double d)
{
    d + shown;
}
|| requires(T shown)
{
    shown / 2;
}
|| requires(T shown, double d)
{
    d -= shown;
};
// The check on double proves that the concept can hold at all; without it, a concept that is false
// for every type would let the next assertion pass unnoticed.
static_assert(Computable<double>);
static_assert(!Computable<DisplayDouble>);
template <class T>
concept MadeAnAmount = requires(T shown, Currency out)
{
    // An implicit conversion to double would be enough to make this call compile, and a shown
    // figure would become an amount again.
    TryFloatToCurr(shown, out);
}
|| requires(T shown)
{
    FloatToCurr(shown);
}
|| requires(T shown)
{
    RoundToDecimals(shown, 2u);
};
static_assert(MadeAnAmount<double>);
static_assert(!MadeAnAmount<DisplayDouble>);
// Nor is it a double anywhere: no variable, cast or parameter takes it, so it cannot reach
// arithmetic later either; the functions that write a number take it as it is.
template <class T>
concept TakenAsADouble = std::is_convertible_v<T, double> || requires(T shown)
{
    // A cast also finds explicit conversion operators, which is_convertible_v does not see.
    static_cast<double>(shown);
} || requires(T shown)
{
    double(shown);
} || requires(T shown)
{
    // An explicit operator to long double or float is not found by a cast to double, so each type
    // is tried by itself.
    static_cast<long double>(shown);
} || requires(T shown)
{
    static_cast<float>(shown);
};
static_assert(TakenAsADouble<double>);
static_assert(!TakenAsADouble<DisplayDouble>);
template <class T>
concept Compared = requires(T shown)
{
    // Comparing is ruled out along with arithmetic, so no decision can hang on the sign or value
    // of a shown figure.
    shown < 0;
}
|| requires(T shown)
{
    shown == 0.0;
};
static_assert(Compared<double>);
static_assert(!Compared<DisplayDouble>);
template <class T>
concept TurnedIntoADouble = requires(T amount)
{
    amount.ToDouble();
};
// There is no matching check on double, which has no members to call.
static_assert(!TurnedIntoADouble<Currency>);

TEST(Currency, ShowsItsDoubleWithoutComputingWithIt)
{
    const DisplayDouble shown = Currency::FromRaw(-12345).ForDisplay();
    EXPECT_EQ(FloatToDBText(shown, -1), QByteArray("-1.2345"));
    // The sign can still be turned: negation gives a value that the writing functions accept.
    EXPECT_EQ(FloatToDBText(-shown, 4), QByteArray("1.2345"));
    // Compared with the same call on a plain double, so the result does not depend on which
    // separators are in force.
    EXPECT_EQ(FloatToText(shown, 2, false, false), FloatToText(-1.2345, 2, false, false));
    EXPECT_EQ(FormatFloatNumber(shown, 2, u',', u' '), u"-1,23"_s);
    // The reader gives the plain double back, which the type itself offers no way to do.
    EXPECT_DOUBLE_EQ(DisplayDoubleReader::Read(shown), -1.2345);
}

TEST(FloatFormat, GeneralForm)
{
    struct Case
    {
        double Value;
        const char16_t* Text;
    };
    // Values are cut to 15 significant digits, as the two thirds show. From 0.0001 up to just
    // below 1e15 they are written plainly, and outside that with a capital E and no plus or
    // padding in the exponent. Negative zero loses its sign.
    const Case cases[] = {
        {1234.5, u"1234.5"},
        {0.1, u"0.1"},
        {0, u"0"},
        {-0.0, u"0"},
        {1e-4, u"0.0001"},
        {1e-5, u"1E-5"},
        {1.5e-7, u"1.5E-7"},
        {123456789012345.0, u"123456789012345"},
        {1e15, u"1E15"},
        {1e20, u"1E20"},
        {-2.5, u"-2.5"},
        {0.3, u"0.3"},
        {1.0 / 3, u"0.333333333333333"},
        {2.0 / 3, u"0.666666666666667"},
        {std::nan(""), u"NAN"},
        {-INFINITY, u"-INF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Value);
        EXPECT_EQ(FormatFloatGeneral(c.Value, u'.'), QString::fromUtf16(c.Text));
    }
    EXPECT_EQ(FormatFloatGeneral(1234.5, u','), u"1234,5"_s);
}

TEST(FloatFormat, NumberForm)
{
    EXPECT_EQ(FormatFloatNumber(1234567.891, 2, u',', u' '), u"1 234 567,89"_s);
    EXPECT_EQ(FormatFloatNumber(1234.5, 2, u'.', u','), u"1,234.50"_s);
    // Rounding carries into a fourth whole digit, so the group separator has to be placed after
    // rounding, not before.
    EXPECT_EQ(FormatFloatNumber(999.995, 2, u'.', u','), u"1,000.00"_s);
    EXPECT_EQ(FormatFloatNumber(0.005, 2, u'.', QChar()), u"0.01"_s);
    // The minus goes when no digit other than zero is left after rounding.
    EXPECT_EQ(FormatFloatNumber(-0.001, 2, u'.', QChar()), u"0.00"_s);
    EXPECT_EQ(FormatFloatNumber(-1234.5, 0, u'.', u','), u"-1,235"_s);
    EXPECT_EQ(FormatFloatNumber(0.5, 0, u'.', u','), u"1"_s);
    EXPECT_EQ(FormatFloatNumber(100, 3, u'.', u','), u"100.000"_s);
    // Six digits split evenly into groups, and no separator may stand in front of the first one.
    EXPECT_EQ(FormatFloatNumber(123456, 0, u'.', u','), u"123,456"_s);
    // A number this large falls back to the general form, and the two decimals asked for are
    // ignored.
    EXPECT_EQ(FormatFloatNumber(1e20, 2, u'.', u','), u"1E20"_s);
}

} // namespace
