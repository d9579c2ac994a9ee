#pragma once

#include <compare>
#include <cstdint>

// An amount: a signed 64-bit count of ten-thousandths.
class Currency
{
public:
    static constexpr std::int64_t kScale = 10000;

    constexpr Currency() = default;
    static constexpr Currency FromRaw(std::int64_t raw)
    {
        Currency c;
        c.FRaw = raw;
        return c;
    }
    constexpr std::int64_t Raw() const { return FRaw; }
    // The amount as a double (the count divided by 10000).
    double ToDouble() const { return static_cast<double>(FRaw) / kScale; }

    friend constexpr auto operator<=>(Currency, Currency) = default;
    friend constexpr bool operator==(Currency, Currency) = default;
    // Sums add the raw counts, as stored amounts always have.
    friend constexpr Currency operator+(Currency a, Currency b) { return FromRaw(a.FRaw + b.FRaw); }
    friend constexpr Currency operator-(Currency a, Currency b) { return FromRaw(a.FRaw - b.FRaw); }
    constexpr Currency operator-() const { return FromRaw(-FRaw); }
    constexpr Currency& operator+=(Currency b)
    {
        FRaw += b.FRaw;
        return *this;
    }
    constexpr Currency& operator-=(Currency b)
    {
        FRaw -= b.FRaw;
        return *this;
    }

private:
    std::int64_t FRaw = 0;
};

// value × 10000 rounded to the nearest count, halves to even. False for NaN and for values
// outside ±922337203685477.5807; FloatToCurr throws EConvertError there.
bool TryFloatToCurr(double value, Currency& out);
Currency FloatToCurr(double value);
