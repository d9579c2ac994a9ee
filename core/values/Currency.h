#pragma once

#include <compare>
#include <cstdint>
#include <type_traits>

class QString;

// A double of an amount, for drawing or writing it out only. It converts to nothing: the
// functions that format, paint or export a number take it as it is (DisplayDoubleReader.h), and
// no arithmetic, no double variable and no FloatToCurr will: money computed in binary loses the
// half grosz a binary fraction cannot hold.
class DisplayDouble
{
public:
    constexpr explicit DisplayDouble(double value) : FValue(value) {}
    constexpr DisplayDouble operator-() const { return DisplayDouble(-FValue); }

private:
    friend struct DisplayDoubleReader;
    double FValue;
};

template <class A, class B>
concept DisplayDoubleOperand = std::is_same_v<std::remove_cvref_t<A>, DisplayDouble> ||
    std::is_same_v<std::remove_cvref_t<B>, DisplayDouble>;

// Better matches than the built-in operators on the converted double, and deleted: an amount is
// computed with as a Currency or through ExactDecimal.
template <class A, class B>
requires DisplayDoubleOperand<A, B>
void operator+(A&&, B&&) = delete;
template <class A, class B>
requires DisplayDoubleOperand<A, B>
void operator-(A&&, B&&) = delete;
template <class A, class B>
requires DisplayDoubleOperand<A, B>
void operator*(A&&, B&&) = delete;
template <class A, class B>
requires DisplayDoubleOperand<A, B>
void operator/(A&&, B&&) = delete;
template <class A, class B>
requires DisplayDoubleOperand<A, B>
void operator+=(A&&, B&&) = delete;
template <class A, class B>
requires DisplayDoubleOperand<A, B>
void operator-=(A&&, B&&) = delete;
template <class A, class B>
requires DisplayDoubleOperand<A, B>
void operator*=(A&&, B&&) = delete;
template <class A, class B>
requires DisplayDoubleOperand<A, B>
void operator/=(A&&, B&&) = delete;

// How a rounding or a quotient of amounts settles what is left below its last unit.
enum class AmountRounding
{
    HalfAwayFromZero,
    HalfEven,
    TowardZero,
    AwayFromZero
};

// An amount: a signed 64-bit count of ten-thousandths. Every sum, difference, product, share and
// rounding of amounts is one of its operations below: each refuses a figure past the count's reach
// (ERangeError) where a count computed outside would wrap into one of the other sign.
class Currency
{
public:
    static constexpr std::int64_t kScale = 10000;
    // The decimals kScale gives.
    static constexpr int kDecimals = 4;

    constexpr Currency() = default;
    static constexpr Currency FromRaw(std::int64_t raw)
    {
        Currency c;
        c.FRaw = raw;
        return c;
    }
    constexpr std::int64_t Raw() const { return FRaw; }
    // The amount as a double (the count divided by 10000), to be shown.
    DisplayDouble ForDisplay() const { return DisplayDouble(static_cast<double>(FRaw) / kScale); }

    friend constexpr auto operator<=>(Currency, Currency) = default;
    friend constexpr bool operator==(Currency, Currency) = default;
    // Sums add the raw counts, as stored amounts always have. One past the count's reach throws
    // ERangeError: a wrapped count would be a wrong figure shown as right.
    friend constexpr Currency operator+(Currency a, Currency b)
    {
        std::int64_t sum = 0;
        if (__builtin_add_overflow(a.FRaw, b.FRaw, &sum))
            RefuseOutOfRange();
        return FromRaw(sum);
    }
    friend constexpr Currency operator-(Currency a, Currency b)
    {
        std::int64_t difference = 0;
        if (__builtin_sub_overflow(a.FRaw, b.FRaw, &difference))
            RefuseOutOfRange();
        return FromRaw(difference);
    }
    constexpr Currency operator-() const { return Currency() - *this; }
    constexpr Currency& operator+=(Currency b) { return *this = *this + b; }
    constexpr Currency& operator-=(Currency b) { return *this = *this - b; }
    // A count worked out wider (a product or a share), refused as a sum is when it does not fit.
    static constexpr Currency FromWide(__int128 raw)
    {
        if (raw < INT64_MIN || raw > INT64_MAX)
            RefuseOutOfRange();
        return FromRaw(std::int64_t(raw));
    }
    // count × 10^(4 − decimals): whole złote for 0, grosze for 2.
    static constexpr Currency FromUnits(std::int64_t count, int decimals)
    {
        __int128 raw = count;
        for (int i = decimals < 0 ? 0 : decimals; i < kDecimals; ++i)
            raw *= 10;
        return FromWide(raw);
    }
    // amount × factor ÷ divisor, worked out exactly and rounded once to 0..4 decimals. A divisor
    // of 0 is refused as a figure past the reach.
    static Currency MulDiv(Currency amount, std::int64_t factor, std::int64_t divisor, int decimals,
                           AmountRounding rounding);
    // The count of whole units of 10^(4 − decimals) ten-thousandths, rounded: the złote of the
    // amount for 0. Every amount has one, the top one too (922 337 203 685 478 złote).
    std::int64_t Units(int decimals, AmountRounding rounding) const;
    // The size of the amount whatever its sign; the lowest one has one too.
    constexpr std::uint64_t Magnitude() const
    {
        return FRaw < 0 ? 0 - std::uint64_t(FRaw) : std::uint64_t(FRaw);
    }
    // Throws ERangeError with OutOfRangeMessage().
    [[noreturn]] static void RefuseOutOfRange();
    // The user's message for a figure past the type's reach, for the readers and conversions
    // that refuse one with an error of their own kind.
    static QString OutOfRangeMessage();

private:
    std::int64_t FRaw = 0;
};

// value × 10000 rounded to the nearest count, halves to even. False for NaN and for values
// outside ±922337203685477.5807; FloatToCurr throws EConvertError there.
bool TryFloatToCurr(double value, Currency& out);
Currency FloatToCurr(double value);
// A shown amount is not made an amount again: the Currency it came from is.
bool TryFloatToCurr(DisplayDouble, Currency&) = delete;
Currency FloatToCurr(DisplayDouble) = delete;

// The amount rounded to 0..4 decimals, halves away from zero unless told otherwise; refused
// where the rounded figure is past the reach (the top amount to whole złote).
Currency RoundCurrency(Currency amount, int decimals,
                       AmountRounding rounding = AmountRounding::HalfAwayFromZero);
// dividend ÷ divisor as a whole number: with AwayFromZero, how many parts of divisor it takes to
// make up dividend. A divisor of 0 is refused, as is a quotient no 64-bit count holds.
std::int64_t WholeQuotient(Currency dividend, Currency divisor, AmountRounding rounding);
