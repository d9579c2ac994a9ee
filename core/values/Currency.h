#pragma once

#include <compare>
#include <cstdint>
#include <type_traits>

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

// An amount: a signed 64-bit count of ten-thousandths.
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
    // Throws ERangeError with the user's message for an amount past the type's reach.
    [[noreturn]] static void RefuseOutOfRange();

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

// The amount rounded to 0..4 decimals, halves away from zero, in whole counts.
Currency RoundCurrency(Currency amount, int decimals);
