/*
 * Brings number texts and doubles into one canonical decimal string, then counts, rounds and pads
 * its digits. The two parsers and ShortestDecimalText all end in Compose, which sets the canonical
 * form; RoundDecimal splits such a string and composes it again. The functions that take a
 * canonical string do not check it, so it must come from one of these. No state is kept between
 * calls.
 */
#include "XsdNumberText.h"

#include <charconv>
#include <cmath>

namespace xsdnumber {

namespace {

// Just the four XML white space characters count; a no-break space stays in the text and makes the
// number invalid.
bool IsXmlSpace(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

// The result is a view into the caller's characters and must not outlive them.
QStringView Trimmed(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsXmlSpace(text[begin].unicode()))
        ++begin;
    while (end > begin && IsXmlSpace(text[end - 1].unicode()))
        --end;
    return text.mid(begin, end - begin);
}

bool IsDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// Sign, integer digits and fraction digits put together canonically.
std::string Compose(bool negative, std::string integer, std::string fraction)
{
    // A negative "007" with fraction "2500" becomes "-7.25". An empty integer part becomes "0",
    // and a zero loses its sign, so "-0.00" ends as "0".
    const auto firstNonZero = integer.find_first_not_of('0');
    integer = firstNonZero == std::string::npos ? std::string("0") : integer.substr(firstNonZero);
    const auto lastNonZero = fraction.find_last_not_of('0');
    fraction =
        lastNonZero == std::string::npos ? std::string() : fraction.substr(0, lastNonZero + 1);
    const bool zero = integer == "0" && fraction.empty();
    std::string out = negative && !zero ? "-" : "";
    out += integer;
    if (!fraction.empty())
        out += '.' + fraction;
    return out;
}

struct Parts
{
    bool Negative = false;
    std::string Integer;
    std::string Fraction;
};

// "-0.5" gives Negative, "0" and "5"; without a point Fraction stays empty.
Parts Split(const std::string& canonical)
{
    Parts p;
    std::size_t at = 0;
    if (!canonical.empty() && canonical[0] == '-') {
        p.Negative = true;
        at = 1;
    }
    const auto point = canonical.find('.', at);
    p.Integer = canonical.substr(at, point == std::string::npos ? std::string::npos : point - at);
    if (point != std::string::npos)
        p.Fraction = canonical.substr(point + 1);
    return p;
}

} // namespace

std::optional<std::string> CanonicalDecimal(QStringView text)
{
    const QStringView t = Trimmed(text);
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-'))
        negative = t[i++] == u'-';
    std::string integer;
    std::string fraction;
    while (i < t.size() && IsDigit(t[i].unicode()))
        integer += char(t[i++].unicode());
    if (i < t.size() && t[i] == u'.') {
        ++i;
        while (i < t.size() && IsDigit(t[i].unicode()))
            fraction += char(t[i++].unicode());
    }
    // Scanning stops at the first character that does not fit, so any rest is refused: "1.2.3"
    // stops at its second point. A lone "." has no digit on either side and is refused too.
    if (i != t.size() || (integer.empty() && fraction.empty()))
        return std::nullopt;
    return Compose(negative, std::move(integer), std::move(fraction));
}

std::optional<std::string> CanonicalInteger(QStringView text)
{
    const QStringView t = Trimmed(text);
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-'))
        negative = t[i++] == u'-';
    std::string integer;
    while (i < t.size() && IsDigit(t[i].unicode()))
        integer += char(t[i++].unicode());
    if (i != t.size() || integer.empty())
        return std::nullopt;
    return Compose(negative, std::move(integer), {});
}

std::string ShortestDecimalText(double value)
{
    if (!std::isfinite(value))
        return {};
    if (value == 0)
        return "0";
    char buffer[64];
    // One digit before the point and 14 after it make 15 significant digits, which hides binary
    // noise: 0.1 + 0.2 gives 3.00000000000000e-01 and in the end "0.3". The fixed layout lets the
    // digits be cut out by position, and the longest result fits the buffer easily.
    const auto r =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    const std::string text(buffer, r.ptr);
    // d.dddddddddddddde[+-]xx
    const bool negative = text[0] == '-';
    const std::size_t start = negative ? 1 : 0;
    const std::size_t e = text.find('e');
    std::string digits = text.substr(start, 1) + text.substr(start + 2, e - start - 2);
    const int exponent = std::stoi(text.substr(e + 1));
    std::string integer;
    std::string fraction;
    if (exponent >= 0) {
        // 1250 has exponent 3, so the first 4 digits form the integer part. With exponent 20 the
        // 15 digits are first padded with zeros to 21.
        const std::size_t split = std::size_t(exponent) + 1;
        if (digits.size() < split)
            digits.append(split - digits.size(), '0');
        integer = digits.substr(0, split);
        fraction = digits.substr(split);
    } else {
        integer = "0";
        // 0.00125 has exponent -3, so two zeros go between the point and the first digit.
        fraction = std::string(std::size_t(-exponent - 1), '0') + digits;
    }
    return Compose(negative, std::move(integer), std::move(fraction));
}

int DigitCount(const std::string& canonical)
{
    int n = 0;
    for (const char c : canonical)
        n += c >= '0' && c <= '9';
    return n;
}

int FractionLength(const std::string& canonical)
{
    const auto point = canonical.find('.');
    return point == std::string::npos ? 0 : int(canonical.size() - point - 1);
}

std::string RoundDecimal(const std::string& canonical, int decimals)
{
    Parts p = Split(canonical);
    // A negative decimals means no rounding, and a fraction that is short enough is returned
    // unchanged.
    if (decimals < 0 || int(p.Fraction.size()) <= decimals)
        return canonical;
    // The first dropped digit decides alone. The sign plays no part, so -2.5 at 0 decimals becomes
    // -3.
    const bool up = p.Fraction[std::size_t(decimals)] >= '5';
    std::string digits = p.Integer + p.Fraction.substr(0, std::size_t(decimals));
    if (up) {
        // The carry runs left through the nines. "9.96" at 1 decimal has the digits "99", which
        // turn to "00" and gain a leading 1, giving "100".
        std::size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9')
            digits[--i] = '0';
        if (i == 0)
            digits.insert(digits.begin(), '1');
        else
            ++digits[i - 1];
    }
    // Measured after the carry, which may have added a digit: "100" with 1 decimal splits into
    // "10" and "0", composed as "10".
    const std::size_t integerLength = digits.size() - std::size_t(decimals);
    return Compose(p.Negative, digits.substr(0, integerLength), digits.substr(integerLength));
}

std::string FixedDecimal(const std::string& canonical, int decimals)
{
    std::string out = RoundDecimal(canonical, decimals);
    if (decimals <= 0)
        return out;
    // "2.5" at 3 decimals has one fraction digit and gets two zeros; "7" gets its point first.
    // Rounding has ensured that have does not exceed decimals.
    int have = FractionLength(out);
    if (have == 0)
        out += '.';
    out.append(std::size_t(decimals - have), '0');
    return out;
}

std::optional<long double> ToExtended(const std::string& canonical)
{
    long double value = 0;
    // from_chars ignores the locale, so the point is read alike under any user settings.
    const auto r = std::from_chars(canonical.data(), canonical.data() + canonical.size(), value);
    if (r.ec != std::errc() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace xsdnumber
