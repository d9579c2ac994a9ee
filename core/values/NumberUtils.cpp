/*
 * Converts between the numbers people type or see and the program's doubles and amounts. Reading
 * runs in stages: characters that cannot belong to a number are dropped, the rest is checked and
 * put in C form, and that is parsed either as a double or, for amounts, as an exact integer count
 * of ten-thousandths that never passes through a double. Writing picks a pair of separators and
 * then formats; amounts with a fixed number of decimals are again written from their integer
 * count. A process-wide switch decides whether the interface language's separators may be used.
 */
#include "NumberUtils.h"

#include "DisplayDoubleReader.h"
#include "ExactAmount.h"
#include "Exception.h"
#include "FloatFormat.h"
#include "LanguageTexts.h"
#include "UnreadableText.h"

#include <QLocale>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// While false, both writers use the locale's separators even when the caller asks for the
// language's.
std::atomic<bool> gLanguageSeparators{true};

// A separator is a single character here: a longer text is cut to its first one, and an empty text
// gives a space, not a null QChar.
QChar FirstChar(const QString& text)
{
    return text.isEmpty() ? QChar(u' ') : text.front();
}

// The normalised text in C form ("-", digits, at most one "."), or nothing when it is not
// one number: two separators, a minus after a digit, a lone minus or separator.
std::optional<QByteArray> PlainNumber(QStringView text)
{
    const QChar decimal = LocaleNumberSeparators().Decimal;
    const QString normal = NormalizeNumberText(text);
    QByteArray out;
    bool seenDigit = false;
    bool seenPoint = false;
    for (qsizetype i = 0; i < normal.size(); ++i) {
        const QChar c = normal.at(i);
        if (c == u'-') {
            // i counts in the filtered text, so a minus after dropped letters or spaces still
            // stands first and is accepted.
            if (i != 0)
                return std::nullopt;
            out += '-';
        } else if (c == decimal) {
            if (seenPoint)
                return std::nullopt;
            seenPoint = true;
            out += '.';
        } else {
            // Only digits can reach this branch, as the filter lets nothing else through besides
            // the minus and the decimal separator.
            seenDigit = true;
            out += static_cast<char>(c.unicode());
        }
    }
    if (!seenDigit)
        return std::nullopt;
    return out;
}

// Exact decimal to a count of ten-thousandths, halves to even beyond the fourth decimal.
std::optional<std::int64_t> PlainToCount(const QByteArray& plain)
{
    const bool negative = plain.startsWith('-');
    const QByteArray body = negative ? plain.mid(1) : plain;
    const qsizetype dot = body.indexOf('.');
    const QByteArray whole = dot < 0 ? body : body.left(dot);
    const QByteArray fraction = dot < 0 ? QByteArray() : body.mid(dot + 1);
    // The kept fraction is padded to four digits, so whole + kept read as one integer is the
    // count: "12.5" gives 12 and 5000, hence 125000.
    const QByteArray kept = fraction.left(4).leftJustified(4, '0');
    const QByteArray rest = fraction.mid(4);

    using Limits = std::numeric_limits<std::int64_t>;
    // The negative side reaches one further, to 9223372036854775808, so the lowest amount can be
    // read too.
    const std::uint64_t limit = static_cast<std::uint64_t>(Limits::max()) + (negative ? 1 : 0);
    std::uint64_t count = 0;
    for (const char c : whole + kept) {
        const auto digit = static_cast<std::uint64_t>(c - '0');
        // Tested before multiplying, so count never passes limit and the unsigned arithmetic
        // cannot wrap.
        if (count > (limit - digit) / 10)
            return std::nullopt;
        count = count * 10 + digit;
    }
    if (!rest.isEmpty()) {
        // A 5 is above half only if a digit other than 0 follows it: "5001" is, "500" is an exact
        // half.
        const bool aboveHalf =
            rest[0] > '5' || (rest[0] == '5' && rest.mid(1).count('0') != rest.size() - 1);
        const bool half = rest[0] == '5' && !aboveHalf;
        // On an exact half the odd count moves up: 1.23455 goes from 12345 to 12346, while 1.23445
        // stays at 12344.
        if (aboveHalf || (half && count % 2 == 1))
            ++count;
    }
    // Rounding up can step past the limit after the loop has accepted every digit.
    if (count > limit)
        return std::nullopt;
    // Negated while unsigned, because the lowest amount's magnitude has no positive signed form.
    return negative ? static_cast<std::int64_t>(0 - count) : static_cast<std::int64_t>(count);
}

} // namespace

NumberSeparators LocaleNumberSeparators()
{
    const QLocale locale;
    return {FirstChar(locale.decimalPoint()), FirstChar(locale.groupSeparator())};
}

NumberSeparators LanguageNumberSeparators()
{
    const LanguageTexts& texts = CurrentLanguageTexts();
    return {FirstChar(texts.Text(u"NUMBERS", u"DecimalSeparator")),
            FirstChar(texts.Text(u"NUMBERS", u"ThousandSeparator"))};
}

void SetLanguageSeparatorsAvailable(bool available)
{
    gLanguageSeparators.store(available);
}

QString NormalizeNumberText(QStringView text)
{
    const QChar decimal = LocaleNumberSeparators().Decimal;
    QString out;
    // Group separators vanish with all other characters: with a decimal comma, "1.234,50" becomes
    // "1234,50".
    for (const QChar c : text)
        if ((c >= u'0' && c <= u'9') || c == u'-' || c == decimal)
            out += c;
    return out;
}

double TextToFloat(QStringView text)
{
    const auto plain = PlainNumber(text);
    if (!plain)
        return 0.0;
    // from_chars wants a digit before the point.
    QByteArray withZero = *plain;
    if (withZero.startsWith('.'))
        withZero.prepend('0');
    else if (withZero.startsWith("-."))
        withZero.insert(1, '0');
    double value = 0.0;
    const char* begin = withZero.constData();
    const char* end = begin + withZero.size();
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    // A number outside a double's range also ends here and counts as 0.
    if (ec != std::errc() || ptr != end)
        return 0.0;
    return value;
}

double TextToRoundedFloat(QStringView text, std::uint32_t decimals)
{
    return RoundToDecimals(TextToFloat(text), decimals);
}

Currency TextToCurrency(QStringView text)
{
    // The text of a value that could not be read holds no digit, and 0 would replace the value.
    if (IsUnreadableText(text))
        throw ERangeError(UnreadableValueMessage());
    const auto plain = PlainNumber(text);
    if (!plain)
        return Currency();
    // A number past the reach is a figure, not a text without one: 0 would be a wrong amount.
    const auto count = PlainToCount(*plain);
    // This call must not return: count holds nothing for the line below to read.
    if (!count)
        Currency::RefuseOutOfRange();
    return Currency::FromRaw(*count);
}

std::optional<Currency> TextToExactCurrency(QStringView text)
{
    const auto plain = PlainNumber(text);
    if (!plain)
        return std::nullopt;
    const auto count = PlainToCount(*plain);
    if (!count)
        return std::nullopt;
    return Currency::FromRaw(*count);
}

Currency TextToRoundedCurrency(QStringView text, std::uint32_t decimals)
{
    return RoundCurrency(TextToCurrency(text), int(decimals));
}

QString FloatToText(double value, int decimals, bool localeSeparators, bool isSigned)
{
    const NumberSeparators separators = localeSeparators || !gLanguageSeparators.load()
                                            ? LocaleNumberSeparators()
                                            : LanguageNumberSeparators();
    QString text =
        decimals < 0 ? FormatFloatGeneral(value, separators.Decimal)
                     : FormatFloatNumber(value, decimals, separators.Decimal, separators.Thousand);
    if (isSigned && value > 0)
        text.prepend(u'+');
    return text;
}

QString FloatToText(DisplayDouble value, int decimals, bool localeSeparators, bool isSigned)
{
    return FloatToText(DisplayDoubleReader::Read(value), decimals, localeSeparators, isSigned);
}

QString CurrencyToText(Currency value, int decimals, bool localeSeparators, bool isSigned)
{
    // The general form is written from the double; only a fixed number of decimals takes the exact
    // path below.
    if (decimals < 0)
        return FloatToText(value.ForDisplay(), decimals, localeSeparators, isSigned);
    // From the count, not a double: past some 10^11 a double shows other figures than stored
    // (the top amount as 922 337 203 685 478,00). Units() holds every amount's rounding.
    const int places = std::min(decimals, Currency::kDecimals);
    const std::int64_t units = value.Units(places, AmountRounding::HalfAwayFromZero);
    // Negating as unsigned also covers the lowest 64-bit value, whose magnitude does not fit the
    // signed type.
    const std::uint64_t magnitude = units < 0 ? 0 - std::uint64_t(units) : std::uint64_t(units);
    QString digits = QString::number(magnitude);
    // At least one digit must stand before the separator: 0.05 at two places has units 5, which is
    // padded to "005" and splits into 0 and 05.
    if (digits.size() <= places)
        digits.prepend(QString(places + 1 - digits.size(), u'0'));
    const NumberSeparators separators = localeSeparators || !gLanguageSeparators.load()
                                            ? LocaleNumberSeparators()
                                            : LanguageNumberSeparators();
    const qsizetype whole = digits.size() - places;
    QString text;
    // The sign follows the rounded units, so an amount that rounds to zero gets neither minus nor
    // plus.
    if (units < 0)
        text += u'-';
    else if (isSigned && units > 0)
        text += u'+';
    for (qsizetype i = 0; i < whole; ++i) {
        if (i > 0 && (whole - i) % 3 == 0 && !separators.Thousand.isNull())
            text += separators.Thousand;
        text += digits[i];
    }
    if (decimals > 0)
        text += separators.Decimal + digits.mid(whole) + QString(decimals - places, u'0');
    return text;
}

QString NumberInMessageText(double value)
{
    if (std::isnan(value))
        return u"wartość nieokreślona"_s;
    if (std::isinf(value))
        return value > 0 ? u"nieskończoność"_s : u"minus nieskończoność"_s;
    const QChar decimal = LocaleNumberSeparators().Decimal;
    // The general form serves to count the decimals: 1234.5 has one, and the fixed form then
    // writes it with one decimal and grouping.
    const QString general = FormatFloatGeneral(value, decimal);
    // An exponent text has no plain decimals to count, so it is returned as it is.
    if (general.contains(u'E'))
        return general;
    const qsizetype point = general.indexOf(decimal);
    return FloatToText(value, point < 0 ? 0 : int(general.size() - point - 1), true, false);
}

QString YesNoText(bool value)
{
    const QString text = CurrentLanguageTexts().Text(u"NUMBERS", value ? u"Yes" : u"No");
    if (!text.isEmpty())
        return text;
    return value ? u"TAK"_s : u"NIE"_s;
}

// Only zeros at the very front go: "007" gives "7", but "-007" keeps its zeros behind the minus.
QString TrimLeadingZeros(QStringView text)
{
    qsizetype from = 0;
    while (from < text.size() && text[from] == u'0')
        ++from;
    return from == text.size() ? u"0"_s : text.mid(from).toString();
}

QString TrimTrailingZeros(QStringView text)
{
    qsizetype to = text.size();
    while (to > 0) {
        const QChar last = text[to - 1];
        if (last == u'0') {
            --to;
            continue;
        }
        // Dropping the separator ends the loop, which protects the zeros of the whole part:
        // "10,00" gives "10", not "1".
        if (last < u'1' || last > u'9')
            --to;
        break;
    }
    return to == 0 ? u"0"_s : text.left(to).toString();
}
