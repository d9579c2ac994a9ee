/*
 * Turns typed text into numbers and rounds doubles in decimal. The converters work on a copy:
 * FilterNumberString strips it first, and the integer and double ones then demand that the parse
 * consumes all that remains, or the result is 0. Approx stands apart: it rounds on the digits of
 * the printed number and falls back to ApproxInBinary when that integer arithmetic does not fit.
 */
#include "SmartListViewCommons.h"

#include "NumberUtils.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

QChar SystemDecimalSeparator()
{
    return LocaleNumberSeparators().Decimal;
}

// The rounding rule in binary, for a scaled value too large for 64 bits,
// where no fraction is left to round anyway.
double ApproxInBinary(double value, int magnitude)
{
    const long double scale = std::pow(10.0L, magnitude);
    const long double s = value * scale;
    // Negative values are mirrored so that halves leave zero on both sides: -2.5 at 0 decimals
    // gives -floor(3.0) = -3, where floor(s + 0.5) would give -2.
    const long double n = value >= 0 ? std::floor(s + 0.5L) : -std::floor(0.5L - s);
    return static_cast<double>(n / scale);
}

} // namespace

void TSmartListViewCommons::FilterNumberString(QString& AStr, bool AIntegral)
{
    const QChar separator = SystemDecimalSeparator();
    QString kept;
    kept.reserve(AStr.size());
    bool separatorKept = false;
    for (const QChar c : std::as_const(AStr)) {
        if (c >= u'0' && c <= u'9') {
            kept += c;
        } else if (c == separator && !separatorKept && !AIntegral) {
            kept += c;
            separatorKept = true;
        } else if (c == u'-' && kept.isEmpty()) {
            // A "-" counts only before anything else is kept: "x-12-3" becomes "-123". A lone "-"
            // stays as it is, and the integer and double parses then turn it into 0.
            kept += c;
        }
    }
    AStr = kept.isEmpty() ? QStringLiteral("0") : kept;
}

std::int32_t TSmartListViewCommons::StrToIntEx(const QString& AStr)
{
    QString text = AStr;
    FilterNumberString(text, true);
    const QByteArray plain = text.toLatin1();
    std::int32_t value = 0;
    const auto [end, ec] =
        std::from_chars(plain.constData(), plain.constData() + plain.size(), value);
    return ec == std::errc() && end == plain.constData() + plain.size() ? value : 0;
}

double TSmartListViewCommons::StrToDoubleEx(const QString& AStr)
{
    QString text = AStr;
    FilterNumberString(text, false);
    QByteArray plain = text.toLatin1();
    const char separator = static_cast<char>(SystemDecimalSeparator().unicode());
    // from_chars reads only "." as the decimal point, whatever the locale: with a decimal comma
    // "2,5" must become "2.5", or the parse would stop at the comma and give 0.
    plain.replace(separator, '.');
    double value = 0;
    const auto [end, ec] =
        std::from_chars(plain.constData(), plain.constData() + plain.size(), value);
    return ec == std::errc() && end == plain.constData() + plain.size() ? value : 0.0;
}

Currency TSmartListViewCommons::StrToCurrEx(const QString& AStr)
{
    QString text = AStr;
    FilterNumberString(text, false);
    return TextToCurrency(text);
}

double TSmartListViewCommons::Approx(double AValue, int AMagnitude)
{
    if (AMagnitude < 0 || !std::isfinite(AValue))
        return AValue;
    // The shortest text that reads back as AValue is the decimal the user meant.
    char buffer[400];
    const auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, AValue, std::chars_format::fixed);
    if (ec != std::errc())
        return ApproxInBinary(AValue, AMagnitude);
    const char* p = buffer;
    const bool negative = *p == '-';
    if (negative)
        ++p;
    const char* dot = std::find(p, static_cast<const char*>(end), '.');
    const char* fraction = dot == end ? end : dot + 1;
    // Also leaves here when there is no point, so below this line dot is found and
    // fraction[AMagnitude] exists.
    if (end - fraction <= AMagnitude)
        return AValue;
    std::int64_t n = 0;
    auto append = [&n](char digit) {
        return !__builtin_mul_overflow(n, 10, &n) && !__builtin_add_overflow(n, digit - '0', &n);
    };
    bool fits = true;
    for (const char* d = p; d != dot && fits; ++d)
        fits = append(*d);
    for (int i = 0; i < AMagnitude && fits; ++i)
        fits = append(fraction[i]);
    // The first dropped digit alone decides: 1.005 at 2 decimals collects n = 100, sees "5", makes
    // it 101 and returns 1.01. The sign was set aside, so -1.005 gives -1.01.
    if (fits && fraction[AMagnitude] >= '5')
        fits = !__builtin_add_overflow(n, 1, &n);
    if (!fits || AMagnitude > std::numeric_limits<double>::max_exponent10)
        return ApproxInBinary(AValue, AMagnitude);
    const double scaled = static_cast<double>(negative ? -n : n);
    // Dividing by an exact power of ten gives the double nearest the decimal result.
    return AMagnitude <= 22 ? scaled / std::pow(10.0, AMagnitude)
                            : static_cast<double>(scaled / std::pow(10.0L, AMagnitude));
}
