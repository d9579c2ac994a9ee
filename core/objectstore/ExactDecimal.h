#pragma once

#include "Currency.h"

#include <cstdint>
#include <optional>

// A decimal number held exactly as mantissa × 10^exponent. A double enters as the shortest
// decimal text that reads back as that double: the rate 4.2105 counts as 4.2105, not as the
// 4.21049999999999968736... that binary holds, so products of amounts with rates, discounts,
// quantities and exchange rates round on the figures the user typed. An operation whose result
// does not fit 128 bits gives an invalid number, of which no amount is made (ToAmount refuses it).
class ExactDecimal
{
public:
    enum class Rounding
    {
        HalfAwayFromZero,
        AwayFromZero,
        TowardZero
    };

    ExactDecimal() = default;
    // Invalid for NaN and infinities.
    static ExactDecimal FromDouble(double value);
    static ExactDecimal FromCurrency(Currency amount) { return ExactDecimal(amount.Raw(), -4); }
    static ExactDecimal FromInteger(std::int64_t value) { return ExactDecimal(value, 0); }

    bool IsValid() const { return FValid; }
    int Sign() const { return FMantissa < 0 ? -1 : (FMantissa > 0 ? 1 : 0); }
    // The nearest double, read back from the digits; NaN when invalid.
    double NearestDouble() const;

    ExactDecimal operator*(const ExactDecimal& other) const;
    ExactDecimal operator+(const ExactDecimal& other) const;
    ExactDecimal operator-(const ExactDecimal& other) const;

    // This number divided by the divisor as an amount rounded to 0..4 decimals; none when either
    // is invalid, the divisor is 0 or the result leaves the amount's range.
    std::optional<Currency> ToCurrency(int decimals, Rounding rounding) const;
    std::optional<Currency> DividedToCurrency(const ExactDecimal& divisor, int decimals,
                                              Rounding rounding) const;
    // The same amounts, where a figure past an amount's reach, a number that is none or a divisor
    // of 0 is refused as a sum past the reach is (ERangeError, Currency::OutOfRangeMessage()):
    // the one way an exact product becomes an amount, never 0 or any other stand-in.
    Currency ToAmount(int decimals, Rounding rounding) const;
    Currency DividedToAmount(const ExactDecimal& divisor, int decimals, Rounding rounding) const;
    // This number × 10^places rounded to a whole number (a rate in millionths); none when
    // invalid or beyond 64 bits.
    std::optional<std::int64_t> ScaledToInteger(int places, Rounding rounding) const;

private:
    ExactDecimal(__int128 mantissa, int exponent) : FMantissa(mantissa), FExponent(exponent) {}
    static ExactDecimal Invalid();

    __int128 FMantissa = 0;
    int FExponent = 0;
    bool FValid = true;
};
