/*
 * Turns doubles, amounts and whole numbers into a 128-bit integer mantissa with a power of ten,
 * and works on them with integer arithmetic only. Overflow in the helpers comes back as an empty
 * optional; the operators turn it into an invalid number, which passes through further operations,
 * while the conversions to an amount or a whole number throw. Those conversions share one rounding
 * helper, so rounding happens once, at the end of a calculation.
 */
#include "ExactDecimal.h"

#include "Exception.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <system_error>

namespace {

using Int128 = __int128;

constexpr int kMaxPower = 38; // 10^38 is the largest power of ten below 2^127

std::optional<Int128> PowerOfTen(int exponent)
{
    if (exponent < 0 || exponent > kMaxPower)
        return std::nullopt;
    Int128 p = 1;
    while (exponent-- > 0)
        p *= 10;
    return p;
}

std::optional<Int128> Multiply(Int128 a, Int128 b)
{
    Int128 out;
    if (__builtin_mul_overflow(a, b, &out))
        return std::nullopt;
    return out;
}

Int128 Magnitude(Int128 v)
{
    return v < 0 ? -v : v;
}

bool FitsInt64(Int128 v)
{
    return v >= std::numeric_limits<std::int64_t>::min() &&
           v <= std::numeric_limits<std::int64_t>::max();
}

// num × 10^exponent ÷ den rounded to a whole number; none when num × 10^exponent overflows.
std::optional<Int128> RoundQuotient(Int128 num, int exponent, Int128 den,
                                    ExactDecimal::Rounding rounding)
{
    // The power of ten goes to whichever side keeps both numbers whole, so one integer division
    // gives the result: 10 ÷ 3 with exponent 2 becomes 1000 ÷ 3.
    if (exponent > 0) {
        const auto p = PowerOfTen(exponent);
        const auto scaled = p ? Multiply(num, *p) : std::nullopt;
        // Zero stays zero however large the power is, so only a nonzero number counts as overflow
        // here.
        if (!scaled)
            return num == 0 ? std::optional<Int128>(0) : std::nullopt;
        num = *scaled;
    } else if (exponent < 0) {
        const auto p = PowerOfTen(-exponent);
        const auto scaled = p ? Multiply(den, *p) : std::nullopt;
        if (!scaled) {
            // The quotient lies below one unit: only rounding away from zero gives one.
            if (num == 0 || rounding != ExactDecimal::Rounding::AwayFromZero)
                return Int128(0);
            return Int128((num < 0) != (den < 0) ? -1 : 1);
        }
        den = *scaled;
    }
    // The sign is set aside and rounding works on magnitudes, so negatives mirror positives: -7 ÷
    // 2 has q = 3 and r = 1, giving -4 when halves go away from zero and -3 toward zero.
    const bool negative = (num < 0) != (den < 0);
    const Int128 n = Magnitude(num);
    const Int128 d = Magnitude(den);
    Int128 q = n / d;
    const Int128 r = n % d;
    switch (rounding) {
    case ExactDecimal::Rounding::HalfAwayFromZero:
        // Compares r with d - r because doubling r could overflow 128 bits.
        if (r != 0 && r >= d - r)
            ++q;
        break;
    case ExactDecimal::Rounding::AwayFromZero:
        if (r != 0)
            ++q;
        break;
    case ExactDecimal::Rounding::TowardZero:
        break;
    }
    return negative ? -q : q;
}

} // namespace

ExactDecimal ExactDecimal::Invalid()
{
    // The mantissa stays 0, so Sign() gives 0 for an invalid number.
    ExactDecimal d;
    d.FValid = false;
    return d;
}

ExactDecimal ExactDecimal::FromDouble(double value)
{
    if (!std::isfinite(value))
        return Invalid();
    // The shortest form that reads back as the same double, as d.ddde±x.
    char text[64];
    const auto [end, ec] =
        std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
    if (ec != std::errc())
        return Invalid();
    Int128 mantissa = 0;
    int exponent = 0;
    bool negative = false;
    const char* p = text;
    if (p < end && *p == '-') {
        negative = true;
        ++p;
    }
    bool fraction = false;
    // Each digit after the point lowers the exponent by one: 7.35e-02 gives mantissa 735 and
    // exponent -2, and the written -2 then makes it -4.
    for (; p < end && *p != 'e'; ++p) {
        if (*p == '.') {
            fraction = true;
            continue;
        }
        mantissa = mantissa * 10 + (*p - '0');
        if (fraction)
            --exponent;
    }
    if (p < end && *p == 'e') {
        int written = 0;
        const char* digits = p + 1;
        // std::from_chars accepts a minus but no leading plus.
        if (digits < end && *digits == '+')
            ++digits;
        std::from_chars(digits, end, written);
        exponent += written;
    }
    return ExactDecimal(negative ? -mantissa : mantissa, exponent);
}

double ExactDecimal::NearestDouble() const
{
    if (!FValid)
        return std::numeric_limits<double>::quiet_NaN();
    // Read back from its digits, so the double is the nearest one: 7.35 × 0.01 gives the double
    // of 0.0735, not a neighbour of it.
    char digits[48];
    char* end = digits + sizeof digits;
    char* p = end;
    Int128 m = Magnitude(FMantissa);
    // Digits are filled in from the end backwards; the loop runs at least once, so a zero mantissa
    // still yields "0".
    do {
        *--p = char('0' + int(m % 10));
        m /= 10;
    } while (m != 0);
    std::string text = FMantissa < 0 ? "-" : "";
    text.append(p, end);
    text += 'e' + std::to_string(FExponent);
    double value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // On this error std::from_chars leaves value untouched, so the exponent's sign tells which end
    // of the range was passed.
    if (ec == std::errc::result_out_of_range) {
        // Past the largest double, or below the least one.
        const double magnitude = FExponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
        return FMantissa < 0 ? -magnitude : magnitude;
    }
    return value;
}

ExactDecimal ExactDecimal::operator*(const ExactDecimal& other) const
{
    if (!FValid || !other.FValid)
        return Invalid();
    const auto m = Multiply(FMantissa, other.FMantissa);
    return m ? ExactDecimal(*m, FExponent + other.FExponent) : Invalid();
}

ExactDecimal ExactDecimal::operator+(const ExactDecimal& other) const
{
    if (!FValid || !other.FValid)
        return Invalid();
    // The sum keeps the smaller exponent, so no digit is lost: 1.5 + 0.25 is 15 × 10 + 25 = 175
    // with exponent -2. Exponents more than 38 apart give an invalid number.
    const ExactDecimal& fine = FExponent <= other.FExponent ? *this : other;
    const ExactDecimal& coarse = FExponent <= other.FExponent ? other : *this;
    const auto p = PowerOfTen(coarse.FExponent - fine.FExponent);
    const auto aligned = p ? Multiply(coarse.FMantissa, *p) : std::nullopt;
    Int128 sum;
    if (!aligned || __builtin_add_overflow(*aligned, fine.FMantissa, &sum))
        return Invalid();
    return ExactDecimal(sum, fine.FExponent);
}

ExactDecimal ExactDecimal::operator-(const ExactDecimal& other) const
{
    // Checked here because the negated copy below is built as valid; this number's own validity is
    // left to operator+.
    if (!other.FValid)
        return Invalid();
    return *this + ExactDecimal(-other.FMantissa, other.FExponent);
}

Currency ExactDecimal::ToAmount(int decimals, Rounding rounding) const
{
    return DividedToAmount(FromInteger(1), decimals, rounding);
}

Currency ExactDecimal::DividedToAmount(const ExactDecimal& divisor, int decimals,
                                       Rounding rounding) const
{
    // The zero divisor must be stopped before the integer division, and the bounds on decimals
    // keep 4 - decimals within PowerOfTen's range, so its result can be dereferenced below.
    if (!FValid || !divisor.FValid || divisor.FMantissa == 0 || decimals < 0 || decimals > 4)
        Currency::RefuseOutOfRange();
    // value ÷ divisor × 10^decimals = m × 10^(e + decimals − e') ÷ m'.
    const auto q = RoundQuotient(FMantissa, FExponent + decimals - divisor.FExponent,
                                 divisor.FMantissa, rounding);
    // Raw amounts count ten-thousandths, so the rounded figure is scaled up to four places: 10 ÷ 3
    // to 2 decimals gives 333, then 33300, which is 3.33.
    const auto raw = q ? Multiply(*q, *PowerOfTen(4 - decimals)) : std::nullopt;
    if (!raw || !FitsInt64(*raw))
        Currency::RefuseOutOfRange();
    return Currency::FromRaw(std::int64_t(*raw));
}

std::int64_t ExactDecimal::ScaledToWhole(int places, Rounding rounding) const
{
    // 4.2105 with 6 places is 42105 × 10^2 = 4210500. An invalid number takes the same empty
    // result as an overflow, so both end in the one throw.
    const auto q =
        FValid ? RoundQuotient(FMantissa, FExponent + places, 1, rounding) : std::nullopt;
    if (!q || !FitsInt64(*q))
        throw ERangeError(WholeOutOfRangeMessage());
    return std::int64_t(*q);
}

QString ExactDecimal::WholeOutOfRangeMessage()
{
    return QStringLiteral("Liczba wykracza poza zakres liczb, jakie program może zapisać.");
}
