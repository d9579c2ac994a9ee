#pragma once

#include "Currency.h"

#include <QString>

#include <cstdint>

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

    // This number (divided by the divisor) as an amount rounded to 0..4 decimals. A figure past
    // an amount's reach, a number that is none, a divisor of 0 or decimals outside 0..4 are
    // refused as a sum past the reach is (ERangeError, Currency::OutOfRangeMessage()): the one
    // way an exact product becomes an amount, with nothing a caller could take for a result.
    Currency ToAmount(int decimals, Rounding rounding) const;
    Currency DividedToAmount(const ExactDecimal& divisor, int decimals, Rounding rounding) const;
    // This number × 10^places rounded to a whole number (a rate in millionths); a number that is
    // none or beyond 64 bits is refused (ERangeError, WholeOutOfRangeMessage()).
    std::int64_t ScaledToWhole(int places, Rounding rounding) const;
    static QString WholeOutOfRangeMessage();

private:
    ExactDecimal(__int128 mantissa, int exponent) : FMantissa(mantissa), FExponent(exponent) {}
    static ExactDecimal Invalid();

    __int128 FMantissa = 0;
    int FExponent = 0;
    bool FValid = true;
};
