#include "FloatFormat.h"

#include <charconv>
#include <cmath>
#include <string>

using namespace Qt::StringLiterals;

namespace {

constexpr int kPrecision = 15;

// value = 0.Digits × 10^Exponent; Digits has no leading or trailing zeros (empty for zero).
struct Decimal
{
    bool Negative = false;
    std::string Digits;
    int Exponent = 0;
};

void StripTrailingZeros(Decimal& d)
{
    while (!d.Digits.empty() && d.Digits.back() == '0')
        d.Digits.pop_back();
    if (d.Digits.empty())
        d.Exponent = 0;
}

Decimal ToDecimal(double value)
{
    Decimal d;
    d.Negative = std::signbit(value);
    if (value == 0)
        return d;
    // 17 significant digits identify every double exactly.
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 16);
    const std::string text(buf, res.ptr);
    const auto e = text.find('e');
    for (std::size_t i = 0; i < e; ++i)
        if (text[i] != '.')
            d.Digits.push_back(text[i]);
    d.Exponent = std::stoi(text.substr(e + 1)) + 1;
    StripTrailingZeros(d);
    return d;
}

// Keeps at most count digits, rounding half away from zero on the decimal digits.
void RoundDigits(Decimal& d, int count)
{
    if (count < 0) {
        d.Digits.clear();
        StripTrailingZeros(d);
        return;
    }
    if (static_cast<int>(d.Digits.size()) <= count)
        return;
    const bool up = d.Digits[static_cast<std::size_t>(count)] >= '5';
    d.Digits.resize(static_cast<std::size_t>(count));
    if (up) {
        int i = count - 1;
        while (i >= 0 && d.Digits[static_cast<std::size_t>(i)] == '9') {
            d.Digits[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++d.Digits[static_cast<std::size_t>(i)];
        } else {
            d.Digits.insert(d.Digits.begin(), '1');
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
    if (d.Digits.empty())
        return u"0"_s;
    QString out;
    if (d.Negative)
        out += u'-';
    const QString digits = QString::fromLatin1(d.Digits);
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

QString FormatFloatNumber(double value, int decimals, QChar decimalSeparator, QChar thousandSeparator)
{
    if (!std::isfinite(value))
        return SpecialValue(value);
    decimals = std::max(decimals, 0);
    Decimal d = ToDecimal(value);
    if (d.Exponent > kPrecision) {
        RoundDigits(d, kPrecision);
        return GeneralText(d, decimalSeparator);
    }
    RoundDigits(d, std::min(kPrecision, d.Exponent + decimals));
    if (d.Digits.empty())
        d.Negative = false;

    const QString digits = QString::fromLatin1(d.Digits);
    QString integerPart;
    QString fraction;
    if (d.Exponent <= 0) {
        integerPart = u"0"_s;
        fraction = QString(-d.Exponent, u'0') + digits;
    } else {
        integerPart = digits.left(d.Exponent);
        integerPart += QString(d.Exponent - integerPart.size(), u'0');
        fraction = digits.mid(d.Exponent);
    }
    fraction = fraction.leftJustified(decimals, u'0', true);

    QString out;
    if (d.Negative)
        out += u'-';
    for (qsizetype i = 0; i < integerPart.size(); ++i) {
        if (i > 0 && (integerPart.size() - i) % 3 == 0 && !thousandSeparator.isNull())
            out += thousandSeparator;
        out += integerPart.at(i);
    }
    if (decimals > 0)
        out += decimalSeparator + fraction;
    return out;
}
