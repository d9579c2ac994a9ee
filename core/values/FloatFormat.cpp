/*
 * Turns doubles into decimal text by working on their decimal digits. A finite value is taken
 * apart into a Decimal, rounded there, then laid out in the general form or with a fixed number of
 * decimals; NaN and infinities branch off first, as they have no digits. The fixed form falls back
 * on the general layout when the integer part is too long. Separators arrive as arguments, so
 * nothing here reads a locale.
 */
#include "FloatFormat.h"

#include "DisplayDoubleReader.h"

#include <charconv>
#include <cmath>
#include <string>

using namespace Qt::StringLiterals;

namespace {

// At 17 digits 0.1 reads 0.10000000000000001; rounding to 15 brings back 0.1.
constexpr int kPrecision = 15;

// value = 0.Digits × 10^Exponent; Digits has no leading or trailing zeros (empty for zero). Held
// in place: the grid writes hundreds of thousands of these per load.
struct Decimal
{
    bool Negative = false;
    char Digits[24] = {};
    int Count = 0;
    int Exponent = 0;

    bool Empty() const { return Count == 0; }
};

void StripTrailingZeros(Decimal& d)
{
    while (d.Count > 0 && d.Digits[d.Count - 1] == '0')
        --d.Count;
    if (d.Count == 0)
        d.Exponent = 0;
}

// 1234.5 is printed as 1.2345000000000000e+03 and gives Digits 12345 with Exponent 4, one above
// the printed 3 because the point moves in front of the first digit.
Decimal ToDecimal(double value)
{
    Decimal d;
    d.Negative = std::signbit(value);
    if (value == 0)
        return d;
    // 17 significant digits identify every double exactly.
    char buf[64];
    const auto res =
        std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 16);
    const char* p = buf;
    for (; p < res.ptr && *p != 'e'; ++p)
        if (*p != '.')
            d.Digits[d.Count++] = *p;
    int exponent = 0;
    if (p < res.ptr) {
        ++p;
        // from_chars does not accept a leading plus, so e+03 would leave exponent at 0.
        if (p < res.ptr && *p == '+')
            ++p;
        std::from_chars(p, res.ptr, exponent);
    }
    d.Exponent = exponent + 1;
    StripTrailingZeros(d);
    return d;
}

// Keeps at most count digits, rounding half away from zero on the decimal digits.
void RoundDigits(Decimal& d, int count)
{
    // The value is less than a tenth of the last place kept: 0.004 at one decimal arrives with
    // count -2 + 1 = -1 and becomes zero.
    if (count < 0) {
        d.Count = 0;
        StripTrailingZeros(d);
        return;
    }
    if (d.Count <= count)
        return;
    // With count 0 the first digit alone decides: at one decimal 0.05 carries into a new digit and
    // becomes 0.1, while 0.04 becomes zero.
    const bool up = d.Digits[count] >= '5';
    d.Count = count;
    if (up) {
        int i = count - 1;
        while (i >= 0 && d.Digits[i] == '9') {
            d.Digits[i] = '0';
            --i;
        }
        if (i >= 0) {
            ++d.Digits[i];
        } else {
            // All nines: 0.999 becomes 0.1 × 10 (the digits after the 1 are zeros, stripped).
            d.Digits[0] = '1';
            d.Count = 1;
            ++d.Exponent;
        }
    }
    StripTrailingZeros(d);
}

QString SpecialValue(double value)
{
    if (std::isnan(value))
        return u"NAN"_s;
    return value < 0 ? u"-INF"_s : u"INF"_s;
}

QString GeneralText(const Decimal& d, QChar decimalSeparator)
{
    if (d.Empty())
        return u"0"_s;
    QString out;
    if (d.Negative)
        out += u'-';
    const QString digits = QString::fromLatin1(d.Digits, d.Count);
    if (d.Exponent > kPrecision || d.Exponent < -3) {
        out += digits.at(0);
        if (digits.size() > 1)
            out += decimalSeparator + digits.mid(1);
        out += u'E' + QString::number(d.Exponent - 1);
    } else if (d.Exponent <= 0) {
        out += u'0' + QString(decimalSeparator) + QString(-d.Exponent, u'0') + digits;
    } else if (digits.size() <= d.Exponent) {
        out += digits + QString(d.Exponent - digits.size(), u'0');
    } else {
        out += digits.left(d.Exponent) + decimalSeparator + digits.mid(d.Exponent);
    }
    return out;
}

} // namespace

QString FormatFloatGeneral(double value, QChar decimalSeparator)
{
    if (!std::isfinite(value))
        return SpecialValue(value);
    Decimal d = ToDecimal(value);
    RoundDigits(d, kPrecision);
    return GeneralText(d, decimalSeparator);
}

QString FormatFloatNumber(double value, int decimals, QChar decimalSeparator,
                          QChar thousandSeparator)
{
    if (!std::isfinite(value))
        return SpecialValue(value);
    decimals = std::max(decimals, 0);
    Decimal d = ToDecimal(value);
    if (d.Exponent > kPrecision) {
        RoundDigits(d, kPrecision);
        return GeneralText(d, decimalSeparator);
    }
    // Exponent + decimals is the number of digits up to the last decimal: 1234.567 at two decimals
    // keeps 4 + 2 = 6 and gives 1234.57.
    RoundDigits(d, std::min(kPrecision, d.Exponent + decimals));
    // -0.004 at two decimals reads 0.00, without a minus.
    if (d.Empty())
        d.Negative = false;

    // The digit at position k of the value counts from the decimal point: k < Exponent is in the
    // integer part; digits past Count are zeros.
    const auto digitAt = [&d](int k) {
        // k is negative for zeros between the point and the first digit: 0.05 has Exponent -1, so
        // its first decimal asks for k = -1.
        return k >= 0 && k < d.Count ? QChar::fromLatin1(d.Digits[k]) : u'0';
    };
    const int integerDigits = std::max(d.Exponent, 1);
    QString out;
    out.reserve(1 + integerDigits + integerDigits / 3 + 1 + decimals);
    if (d.Negative)
        out += u'-';
    for (int i = 0; i < integerDigits; ++i) {
        // A separator goes in where the digits still to come form whole groups: in 1234567 before
        // the 2 and the 5.
        if (i > 0 && (integerDigits - i) % 3 == 0 && !thousandSeparator.isNull())
            out += thousandSeparator;
        out += d.Exponent <= 0 ? u'0' : digitAt(i);
    }
    if (decimals > 0) {
        out += decimalSeparator;
        for (int i = 0; i < decimals; ++i)
            out += digitAt(d.Exponent + i);
    }
    return out;
}

QString FormatFloatNumber(DisplayDouble value, int decimals, QChar decimalSeparator,
                          QChar thousandSeparator)
{
    return FormatFloatNumber(DisplayDoubleReader::Read(value), decimals, decimalSeparator,
                             thousandSeparator);
}
