// Reading, checking, correcting and writing of the decimal and integer types.
#include "XsdTestSupport.h"

#include <QLocale>

namespace {

// Names a set of facets rather than a type: Byte, NonNegative, Integer and GYear are type ids used
// as they come, while the others are all the decimal type 3 with facets changed in MakeValue.
enum class Kind
{
    Byte,
    NonNegative,
    Integer,
    Percent,
    StrictCents,
    FreeDecimal,
    FiveDigits,
    GYear
};

// Goes through SetAsExtended to hand the number over as a long double; the TMultiVar constructor
// is used elsewhere with plain doubles and integers.
TMultiVar Float(long double v)
{
    TMultiVar m;
    m.SetAsExtended(v);
    return m;
}

// The integer kinds return at once with their own facets. The decimal kinds leave the switch
// through default and share one value of type 3, of which FreeDecimal changes nothing.
TXsdValue& MakeValue(TestBinding& binding, Kind kind)
{
    switch (kind) {
    case Kind::Byte:
        return NewValue(binding, 8);
    case Kind::NonNegative:
        return NewValue(binding, 7);
    case Kind::Integer:
        return NewValue(binding, 6);
    case Kind::GYear:
        return NewValue(binding, 10);
    default:
        break;
    }
    TXsdValue& value = NewValue(binding, 3);
    XsdFacets& f = value.EditFacets();
    // AutoCorrect is left alone here and is on for this type, as the Percent cases show: 150
    // becomes 100.00 and 12.345 becomes 12.35 without any report.
    if (kind == Kind::Percent) {
        f.RangeMode = 3;
        f.MinValue = Float(0);
        f.MaxValue = Float(100);
        f.TotalDigits = 5;
        f.FractionDigits = 2;
    } else if (kind == Kind::StrictCents) {
        // With correction off, surplus decimals are reported instead of being rounded silently.
        // Trailing zeros do not count as surplus, so 1.250 passes and 1.255 does not.
        f.FractionDigits = 2;
        f.AutoCorrect = false;
    } else if (kind == Kind::FiveDigits) {
        f.TotalDigits = 5;
    }
    return value;
}

struct NumberCase
{
    Kind Type;
    const char* Input;
    const char* Written; // after the reports were tolerated
    int Reports;
};

void PrintTo(const NumberCase& c, std::ostream* os)
{
    *os << int(c.Type) << " \"" << c.Input << "\"";
}

class NumberTextTest : public testing::TestWithParam<NumberCase>
{
};

// A fresh number is zero, so in the tables "0", or "0.00" with two decimals, is also what a
// rejected text leaves behind. Reports are collected, since otherwise the first one would be
// raised.
TEST_P(NumberTextTest, ReadsChecksAndWrites)
{
    const NumberCase c = GetParam();
    TestBinding binding;
    binding.CollectReports();
    TXsdValue& value = MakeValue(binding, c.Type);
    value.SetText(Q(c.Input));
    EXPECT_EQ(value.GetText(), Q(c.Written));
    EXPECT_EQ(binding.Reports().size(), c.Reports) << binding.Reports().join(u'|').toStdString();
}

// A tolerated range error still stores the number, so 256 is written as 256, whereas a text that
// is no integer changes nothing. The two long cases mark the edge of a signed 64-bit integer:
// -9223372036854775808 is the smallest and fits, 9223372036854775808 is one above the largest and
// is refused.
INSTANTIATE_TEST_SUITE_P(
    Integers, NumberTextTest,
    testing::Values(
        NumberCase{Kind::Byte, "255", "255", 0}, NumberCase{Kind::Byte, "256", "256", 1},
        // the digit bound and the maximum
        NumberCase{Kind::Byte, "1000", "1000", 2}, NumberCase{Kind::Byte, "-1", "-1", 1},
        NumberCase{Kind::NonNegative, "-5", "-5", 1},
        NumberCase{Kind::NonNegative, "123456789012", "123456789012", 0},
        NumberCase{Kind::Integer, " 42 ", "42", 0}, NumberCase{Kind::Integer, "+7", "7", 0},
        NumberCase{Kind::Integer, "-0", "0", 0},
        NumberCase{Kind::Integer, "-9223372036854775808", "-9223372036854775808", 0},
        // Not integers: reported, and the value keeps what it held.
        NumberCase{Kind::Integer, "1.5", "0", 1}, NumberCase{Kind::Integer, "12abc", "0", 1},
        NumberCase{Kind::Integer, "abc", "0", 1}, NumberCase{Kind::Integer, "", "0", 1},
        NumberCase{Kind::Integer, "--3", "0", 1}, NumberCase{Kind::Integer, "1 000", "0", 1},
        NumberCase{Kind::Integer, "9223372036854775808", "0", 1},
        NumberCase{Kind::GYear, "2024", "2024", 0}, NumberCase{Kind::GYear, "24", "24", 0},
        NumberCase{Kind::GYear, "2024r", "0", 1}));

// Digits are counted without outer zeros: 000123.4500 counts as 12345 and fits five, while 100000
// has six. For Percent, 123456 breaks the digit bound, which is reported, and is then pulled down
// to 100.00, which is not. 0.0049 must be rounded in one step to 0.00; going through 0.005 would
// give 0.01.
INSTANTIATE_TEST_SUITE_P(
    Decimals, NumberTextTest,
    testing::Values(NumberCase{Kind::Percent, "12.345", "12.35", 0},
                    NumberCase{Kind::Percent, "150", "100.00", 0},
                    NumberCase{Kind::Percent, "-1", "0.00", 0},
                    NumberCase{Kind::Percent, "123456", "100.00", 1},
                    // Halves go away from zero on the decimal digits, not on a binary fraction.
                    NumberCase{Kind::Percent, "1.005", "1.01", 0},
                    NumberCase{Kind::Percent, "2.675", "2.68", 0},
                    NumberCase{Kind::Percent, "0.0049", "0.00", 0},
                    NumberCase{Kind::Percent, "99.995", "100.00", 0},
                    // A comma is no decimal point: 12,5 must not become 125.
                    NumberCase{Kind::Percent, "12,5", "0.00", 1},
                    NumberCase{Kind::StrictCents, "1.25", "1.25", 0},
                    NumberCase{Kind::StrictCents, "1.250", "1.25", 0},
                    // reported by the text reader and again by the value check
                    NumberCase{Kind::StrictCents, "1.255", "1.26", 2},
                    NumberCase{Kind::StrictCents, "-0.50", "-0.50", 0},
                    NumberCase{Kind::FreeDecimal, "2.50", "2.5", 0},
                    NumberCase{Kind::FreeDecimal, " .5 ", "0.5", 0},
                    NumberCase{Kind::FreeDecimal, "-3.", "-3", 0},
                    NumberCase{Kind::FreeDecimal, "0.00001", "0.00001", 0},
                    NumberCase{Kind::FreeDecimal, "1e3", "0", 1},
                    NumberCase{Kind::FreeDecimal, "1.5.2", "0", 1},
                    NumberCase{Kind::FreeDecimal, "", "0", 1},
                    NumberCase{Kind::FreeDecimal, "-", "0", 1},
                    NumberCase{Kind::FiveDigits, "0.0005", "0.0005", 0},
                    NumberCase{Kind::FiveDigits, "000123.4500", "123.45", 0},
                    NumberCase{Kind::FiveDigits, "100000", "100000", 1}));

// The raising counterpart of the tables: with no handler the exception leaves SetText before
// anything is stored, so even 256, which a tolerated report would store, must not replace the old
// value.
TEST(NumberTextTest, RaisesAndKeepsTheValue)
{
    struct Case
    {
        Kind Type;
        const char* Input;
        bool OutOfRange;
    };
    for (const Case c :
         {Case{Kind::Byte, "256", true}, Case{Kind::Integer, "1.5", false},
          Case{Kind::Percent, "12,5", false}, Case{Kind::StrictCents, "1.255", false}}) {
        SCOPED_TRACE(c.Input);
        TestBinding binding;
        TXsdValue& value = MakeValue(binding, c.Type);
        // A value other than zero, so that a kept value can be told from one reset to its fresh
        // state.
        value.SetText(QStringLiteral("7"));
        // Read back rather than assumed to be "7", because the kinds with two decimals write 7.00.
        const QString before = value.GetText();
        if (c.OutOfRange)
            EXPECT_THROW(value.SetText(Q(c.Input)), EXsdValueOutOfRange);
        else
            EXPECT_THROW(value.SetText(Q(c.Input)), EXsdInvalidValueFormat);
        EXPECT_EQ(value.GetText(), before);
    }
}

// Rounding the binary number itself would give 1.00, as it is slightly too small. Going through
// its decimal text 1.005 finds a true half, which rounds away from zero to 1.01.
TEST(NumberValueTest, RoundsSetValuesOnTheirDecimalText)
{
    TestBinding binding;
    TXsdValue& value = MakeValue(binding, Kind::Percent);
    value.SetValue(TMultiVar(1.005)); // the double lies just below 1.005
    EXPECT_EQ(value.GetText(), QStringLiteral("1.01"));
    EXPECT_EQ(value.GetValue().Kind(), 3);
}

// A text set on a decimal is parsed and held as kind 3, the same as a number set directly. Under a
// locale with a decimal comma, 1.50 must still be read and 12,5 still refused, leaving the earlier
// 1.5 in place. The default locale is process-wide and is put back at the end.
TEST(NumberValueTest, TextsSetAsValuesAreReadAsXmlTextsWhateverTheLocale)
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland)); // "," is the decimal point
    TestBinding binding;
    binding.CollectReports();
    TXsdValue& value = MakeValue(binding, Kind::FreeDecimal);
    value.SetValue(TMultiVar(QStringLiteral("1.50")));
    EXPECT_EQ(value.GetText(), QStringLiteral("1.5"));
    EXPECT_EQ(value.GetValue().Kind(), 3);
    value.SetValue(TMultiVar(QStringLiteral("12,5")));
    EXPECT_EQ(value.GetText(), QStringLiteral("1.5"));
    EXPECT_EQ(binding.Reports().size(), 1);
    QLocale::setDefault(saved);
}

// Fourteen nines just fit the bound of 14 digits; one more makes 15 and is reported. The negative
// number shows that the bound holds below zero too, giving the second report.
TEST(NumberValueTest, IntegerDigitBoundAppliesToSetValues)
{
    TestBinding binding;
    binding.CollectReports();
    TXsdValue& value = MakeValue(binding, Kind::Integer);
    value.EditFacets().TotalDigits = 14;
    TMultiVar v;
    v.SetAsInt64(99999999999999);
    value.SetValue(v);
    EXPECT_TRUE(binding.Reports().isEmpty());
    v.SetAsInt64(100000000000000);
    value.SetValue(v);
    v.SetAsInt64(-100000000000000);
    value.SetValue(v);
    EXPECT_EQ(binding.Reports().size(), 2);
}

// Bit 1 of the mode turns on the minimum and bit 2 the maximum. Both bounds are set in every case,
// so mode 1 letting 21 pass and mode 0 letting 9 pass prove that a bound without its bit is
// ignored. In mode 3 the bounds 10 and 20 themselves are allowed.
TEST(NumberValueTest, BoundsByRangeMode)
{
    struct Case
    {
        int RangeMode;
        int Input;
        bool Reported;
    };
    for (const Case c : {Case{3, 10, false}, Case{3, 20, false}, Case{3, 9, true},
                         Case{3, 21, true}, Case{1, 21, false}, Case{1, 9, true}, Case{2, 9, false},
                         Case{2, 21, true}, Case{0, 9, false}}) {
        SCOPED_TRACE(testing::Message() << c.RangeMode << " " << c.Input);
        TestBinding binding;
        binding.CollectReports();
        TXsdValue& value = MakeValue(binding, Kind::Integer);
        XsdFacets& f = value.EditFacets();
        f.RangeMode = c.RangeMode;
        f.MinValue = TMultiVar(10);
        f.MaxValue = TMultiVar(20);
        value.SetValue(TMultiVar(c.Input));
        EXPECT_EQ(binding.Reports().size(), c.Reported ? 1 : 0);
    }
}

// A range mode of 3 alone does not cause a comparison: an empty bound is passed over, so -100 is
// accepted. The facets are edited through a reference, so the new minimum of 10 holds for the next
// SetValue. The integer type keeps a text as kind 4, unlike the decimal type, which turns it into
// a number.
TEST(NumberValueTest, EmptyBoundsAndTextValuesAreNeverCompared)
{
    TestBinding binding;
    binding.CollectReports();
    TXsdValue& value = MakeValue(binding, Kind::Integer);
    XsdFacets& f = value.EditFacets();
    f.RangeMode = 3;
    f.MinValue = TMultiVar();
    f.MaxValue = TMultiVar();
    value.SetValue(TMultiVar(-100));
    f.MinValue = TMultiVar(10);
    value.SetValue(TMultiVar(QStringLiteral("7"))); // a text has no order
    EXPECT_TRUE(binding.Reports().isEmpty());
    EXPECT_EQ(value.GetValue().Kind(), 4);
    EXPECT_EQ(value.GetText(), QStringLiteral("7"));
}

// The decimals written follow FractionDigits even for zero: two for Percent, none for a decimal
// without that facet.
TEST(NumberValueTest, FreshValuesWriteZero)
{
    TestBinding binding;
    EXPECT_EQ(MakeValue(binding, Kind::FreeDecimal).GetText(), QStringLiteral("0"));
    EXPECT_EQ(MakeValue(binding, Kind::Percent).GetText(), QStringLiteral("0.00"));
    EXPECT_EQ(MakeValue(binding, Kind::Integer).GetText(), QStringLiteral("0"));
}

// The reader refuses exponents such as 1e3, so the writer must not produce them either, or a
// written value could not be read back.
TEST(NumberValueTest, LargeAndTinyDecimalsAreWrittenInPlainNotation)
{
    TestBinding binding;
    TXsdValue& value = MakeValue(binding, Kind::FreeDecimal);
    value.SetValue(Float(1e15L));
    EXPECT_EQ(value.GetText(), QStringLiteral("1000000000000000"));
    value.SetValue(Float(1.5e-7L));
    EXPECT_EQ(value.GetText(), QStringLiteral("0.00000015"));
}

// No handler is assigned, so the report is raised, and the value must still be the zero it started
// with.
TEST(NumberValueTest, NotANumberIsReported)
{
    TestBinding binding;
    TXsdValue& value = MakeValue(binding, Kind::FreeDecimal);
    EXPECT_THROW(value.SetValue(Float(std::numeric_limits<long double>::quiet_NaN())),
                 EXsdInvalidValueFormat);
    EXPECT_EQ(value.GetText(), QStringLiteral("0"));
}

} // namespace
