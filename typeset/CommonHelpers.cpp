/*
 * Converts between the markup's text forms and numbers, element codes and layout sizes,
 * independent of the locale. The number parsers are lenient: they drop characters that do not
 * belong and answer 0 for what they still cannot read. ParseNumberInvariant takes its exponent
 * from ParseInteger, which relies on DigitsAndSign, and the element lookups in both directions
 * share one table.
 */
#include "CommonHelpers.h"

#include "GeomArithmetic.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

using namespace Qt::StringLiterals;

namespace {

struct ElementType
{
    QStringView Name;
    std::uint32_t Code;
    bool Block;
};

constexpr ElementType kElementTypes[] = {
    {u"page", 5, true},       {u"p", 7, true},         {u"div", 8, true},
    {u"table", 10, true},     {u"trow", 13, true},     {u"tcell", 14, true},
    {u"pagebegin", 15, true}, {u"pageend", 16, true},  {u"pagebreak", 17, true},
    {u"textfield", 9, false}, {u"text", 18, false},    {u"img", 19, false},
    {u"rect", 20, false},     {u"ellipse", 21, false}, {u"line", 22, false},
    {u"glyph", 23, false},
};

// A name is found only among its own kind: "text" asked for as a block gives 0, the answer for
// unknown names, so no element may use the code 0.
std::uint32_t TypeOf(const QString& name, bool block)
{
    for (const auto& t : kElementTypes)
        if (t.Block == block && t.Name == name)
            return t.Code;
    return 0;
}

QString NameOf(std::uint32_t code, bool block)
{
    for (const auto& t : kElementTypes)
        if (t.Block == block && t.Code == code)
            return t.Name.toString();
    return {};
}

bool IsAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

QString FormatNumberInvariant(double value, int decimals)
{
    // Negative decimals ask for up to 15 significant digits, where large and small values get an
    // exponent: 1e+20 becomes 1e20, and 1.5e-06 becomes 1.5e-6.
    const QString raw =
        decimals < 0 ? QString::number(value, 'g', 15) : QString::number(value, 'f', decimals);
    // Qt writes the exponent as e+05 / e-06; the markup's form has neither "+" nor padding.
    QString out;
    const qsizetype e = raw.indexOf(u'e');
    if (e < 0)
        return raw;
    out = raw.left(e + 1);
    QString exponent = raw.mid(e + 1);
    if (exponent.startsWith(u'+'))
        exponent.remove(0, 1);
    const bool negative = exponent.startsWith(u'-');
    if (negative)
        exponent.remove(0, 1);
    // The last digit stays even when it is a zero.
    while (exponent.size() > 1 && exponent.startsWith(u'0'))
        exponent.remove(0, 1);
    return out + (negative ? u"-"_s : QString()) + exponent;
}

// Keeps the digits and a minus that stands before the first of them: "a-12b3" gives "-123", "1-2"
// gives "12", and a lone "-" gives an empty text.
QString DigitsAndSign(const QString& text)
{
    QString digits;
    bool minus = false;
    for (const QChar c : text) {
        if (IsAsciiDigit(c))
            digits += c;
        else if (c == u'-' && digits.isEmpty())
            minus = true;
    }
    return minus && !digits.isEmpty() ? u"-"_s + digits : digits;
}

std::int32_t ParseInteger(const QString& text)
{
    const std::string s = DigitsAndSign(text).toStdString();
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size())
        return 0;
    // A number beyond 32 bits keeps its low 32 bits, so "4294967297" gives 1; one beyond 64 bits
    // has already given 0 above.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

long double ParseNumberInvariant(const QString& text)
{
    const QString lower = text.toLower();
    const qsizetype e = lower.indexOf(u'e');
    // The first e parts mantissa and exponent: "1.5e3" gives 1500. In "5em" the exponent text
    // holds no digits and counts as 0, which leaves 5.
    const QString mantissaText = e < 0 ? lower : lower.left(e);
    const QString exponentText = e < 0 ? QString() : lower.mid(e + 1);
    std::string mantissa;
    for (const QChar c : mantissaText)
        if (IsAsciiDigit(c) || c == u'.' || c == u'-')
            mantissa += char(c.unicode());
    if (mantissa.empty())
        return 0;
    double value = 0;
    const auto [end, ec] =
        std::from_chars(mantissa.data(), mantissa.data() + mantissa.size(), value);
    // The whole filtered text must be a number: "12px" is read as 12, but "1-2" gives 0.
    if (ec != std::errc() || end != mantissa.data() + mantissa.size())
        return 0;
    long double result = value;
    if (!exponentText.isEmpty()) {
        const long double scaled = result * std::pow(10.0L, ParseInteger(exponentText));
        // An exponent that takes the value out of range gives 0 rather than infinity.
        result = std::isfinite(scaled) ? scaled : 0;
    }
    return result;
}

// start counts from 1: SubText("abcdef", 2, 3) is "bcd". A count beyond the end takes what is
// there.
QString SubText(const QString& text, int start, int count)
{
    if (start < 1 || count <= 0 || start > text.size())
        return {};
    return text.mid(start - 1, count);
}

// Adds up from the last digit, so "1f" is 15 + 16 = 31. Letters must be in lower case; other
// characters count as 0 but keep their place.
int HexPairValue(const QString& text)
{
    // Unsigned: a long text wraps instead of overflowing; the colour reader passes two digits.
    unsigned value = 0;
    unsigned weight = 1;
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        const QChar c = text[i];
        unsigned digit = 0;
        if (c >= u'1' && c <= u'9')
            digit = c.unicode() - u'0';
        else if (c >= u'a' && c <= u'f')
            digit = c.unicode() - u'a' + 10;
        value += digit * weight;
        weight *= 16;
    }
    return int(value);
}

QString ElementText(const MarkupElement& element, int n)
{
    if (n < 0 || std::size_t(n) >= element.Texts.size())
        return {};
    return element.Texts[std::size_t(n)];
}

// The first attribute of that name wins. A missing one cannot be told from one with an empty
// value.
QString AttributeValueByName(const MarkupElement& element, const QString& name)
{
    for (const auto& a : element.Attributes)
        if (a.Name == name)
            return a.Value;
    return {};
}

std::uint32_t BlockTypeOf(const QString& name)
{
    return TypeOf(name, true);
}
std::uint32_t ContentTypeOf(const QString& name)
{
    return TypeOf(name, false);
}
QString BlockElementName(std::uint32_t code)
{
    return NameOf(code, true);
}
QString ContentElementName(std::uint32_t code)
{
    return NameOf(code, false);
}

std::int32_t TruncToInt(double value)
{
    return shapemath::detail::Truncated(value);
}

std::int32_t ExtentOf(double value)
{
    // NaN passes through clamp unchanged, and converting it to an integer is undefined, so it is
    // handled first.
    if (std::isnan(value))
        return 0;
    return std::int32_t(std::clamp(value, double(-kMaxExtent), double(kMaxExtent)));
}
