/*
 * Builds the input checks and formats as closures that own what they captured, so they can be kept
 * and called long after the maker returned. IsNumberInput judges only the shape of a text;
 * NumberInputCheck converts the text after that test passes, compares it with its bounds, and on a
 * failure tries looser shapes to pick the sentence that fits. The range, amount, top and date
 * checks reuse these pieces or wrap another check, whose refusal comes first. Regional settings
 * and bounds handed over as functions are read on each call, so a check made once follows later
 * changes.
 */
#include "InputRule.h"

#include "DateTimeFormat.h"
#include "DateUtils.h"
#include "ExactAmount.h"
#include "NumberUtils.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// The decimals a Currency holds exactly.
constexpr int kExactDecimals = Currency::kDecimals;

// A number past a bound of its field, the bound as the field writes it.
QString PastBoundRefusal(const QString& typed, bool below, const QString& bound)
{
    return u"„%1” to %2, niż ta wartość może wynosić: %3 %4. Popraw ją albo naciśnij Esc."_s.arg(
        typed, below ? u"mniej"_s : u"więcej"_s, below ? u"najmniej"_s : u"najwyżej"_s, bound);
}

// The most a Currency holds, written with the field's decimals (cut, since more is past it).
QString CurrencyReach(bool below, int decimals)
{
    // The raw maximum counts ten-thousandths: 9223372036854775807 splits into 922337203685477 and
    // 5807, so two decimals show 58 after the separator. The padding keeps leading zeros of the
    // remainder, which a plain number would lose, and left() cuts without rounding up past the
    // reach.
    constexpr std::int64_t kRaw = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kUnit = 10'000;
    QString text = QLocale().toString(qlonglong(kRaw / kUnit));
    if (decimals > 0)
        text += LocaleNumberSeparators().Decimal +
                QString::number(kRaw % kUnit).rightJustified(kExactDecimals, u'0').left(decimals);
    return below ? u'-' + text : text;
}

bool IsDigit(QChar c)
{
    // Only 0 to 9 count; QChar::isDigit would also take the digits of other scripts.
    return c >= u'0' && c <= u'9';
}

// Spaces of any width count as the group separator too: Polish settings group with a no-break
// space that nobody types.
bool IsGroupSeparator(QChar c, QChar localeGroup)
{
    return c == localeGroup || c == u' ' || c == QChar(0x00A0) || c == QChar(0x202F);
}

// The integer part: plain digits, or groups of three after a first group of one to three.
bool IsIntegerPart(QStringView text, QChar group)
{
    // Empty passes here so that a number may start with its decimal separator; the caller has
    // already refused a text with neither part.
    if (text.isEmpty())
        return true;
    qsizetype digitsInGroup = 0;
    bool grouped = false;
    for (const QChar c : text) {
        if (IsDigit(c)) {
            ++digitsInGroup;
            if (grouped && digitsInGroup > 3)
                return false;
            continue;
        }
        // A separator must close a full group: "1 234 567" passes, while "1234 567" (first group
        // too long), "1  234" (empty group) and "1 23 456" (short group) fail. Ungrouped digits
        // have no length limit.
        if (!IsGroupSeparator(c, group) || digitsInGroup == 0 || (grouped && digitsInGroup != 3) ||
            (!grouped && digitsInGroup > 3))
            return false;
        grouped = true;
        digitsInGroup = 0;
    }
    // The last group has no separator after it to check it, so "12 34" is caught only here.
    return !grouped || digitsInGroup == 3;
}

// Polish plural of "cyfra" after a count.
QString Digits(int count)
{
    if (count == 1)
        return u"cyfrę"_s;
    // The last two digits decide the exception: 3 and 23 take "cyfry", but 13 and 113 take "cyfr".
    const int tens = count % 100;
    return count % 10 >= 2 && count % 10 <= 4 && (tens < 12 || tens > 14) ? u"cyfry"_s : u"cyfr"_s;
}

} // namespace

bool IsNumberInput(const QString& text, bool negativeAllowed, bool fractionAllowed, int maxDecimals)
{
    QStringView rest = QStringView(text).trimmed();
    if (rest.isEmpty())
        return true;
    if (rest.front() == u'-') {
        if (!negativeAllowed)
            return false;
        // The rest is not trimmed again, so "- 5" is refused: its integer part starts with a
        // separator.
        rest = rest.mid(1);
    }
    const NumberSeparators separators = LocaleNumberSeparators();
    // Where no fraction is allowed the decimal separator is not looked for; it stays in the
    // integer part and is refused there as a character that is no digit.
    const qsizetype point = fractionAllowed ? rest.indexOf(separators.Decimal) : -1;
    const QStringView integer = point < 0 ? rest : rest.left(point);
    const QStringView fraction = point < 0 ? QStringView() : rest.mid(point + 1);
    // Refuses a lone minus or a lone decimal separator, while "5" followed by the separator still
    // passes as a number with an empty fraction.
    if (integer.isEmpty() && fraction.isEmpty())
        return false;
    if (maxDecimals >= 0 && fraction.size() > maxDecimals)
        return false;
    for (const QChar c : fraction)
        if (!IsDigit(c))
            return false;
    return IsIntegerPart(integer, separators.Thousand);
}

TInputCheck NumberInputCheck(bool negativeAllowed, bool fractionAllowed, int maxDecimals,
                             std::optional<double> most)
{
    return [negativeAllowed, fractionAllowed, maxDecimals, most](const QString& text) {
        const QString trimmed = text.trimmed();
        if (IsNumberInput(text, negativeAllowed, fractionAllowed, maxDecimals)) {
            const double value = TextToFloat(trimmed);
            const bool below = value < 0;
            // A number of a Currency's decimals is read exactly: one past its reach would be
            // read as 0.
            const bool exact = maxDecimals < 0 || maxDecimals > kExactDecimals ||
                               trimmed.isEmpty() || TextToExactCurrency(trimmed).has_value();
            // The bound is symmetric: with most at 100, both 100 and -100 pass and -100.5 is
            // refused.
            if (exact && (!most || std::abs(value) <= *most))
                return QString();
            // Without a bound only the exact reading can have failed, so the limit told is the
            // Currency's own, and maxDecimals is between 0 and kExactDecimals here.
            if (!most)
                return PastBoundRefusal(trimmed, below, CurrencyReach(below, maxDecimals));
            return PastBoundRefusal(
                trimmed, below,
                QLocale().toString(below ? -*most : *most, 'f', QLocale::FloatingPointShortest));
        }
        const QChar point = LocaleNumberSeparators().Decimal;
        // The minus is what is wrong, whatever else is.
        if (!negativeAllowed && trimmed.startsWith(u'-') &&
            IsNumberInput(trimmed, true, fractionAllowed))
            return u"Ta wartość nie może być ujemna."_s;
        // The same shape without the decimals limit: passing now means that the count of decimals
        // was the only thing wrong. The separator is therefore present, and "1,234" under a
        // decimal comma counts 5 - 1 - 1 = 3 digits.
        if (IsNumberInput(text, negativeAllowed, fractionAllowed)) {
            const int typed = int(trimmed.size() - trimmed.indexOf(point) - 1);
            return u"„%1” ma %2 %3 po znaku „%4”, a ta wartość mieści najwyżej %5. Nic nie "
                   u"zostało zaokrąglone: popraw ją albo naciśnij Esc."_s.arg(
                       trimmed, QString::number(typed), Digits(typed), point,
                       QString::number(maxDecimals));
        }
        if (!fractionAllowed)
            return u"„%1” nie jest liczbą całkowitą. Wpisz ją samymi cyframi, np. %2."_s.arg(
                trimmed, QLocale().toString(1234));
        return u"„%1” nie jest liczbą. Wpisz ją cyframi, część ułamkową po znaku „%2”, "
               u"np. %3."_s.arg(trimmed, point, QLocale().toString(1234.56, 'f', 2));
    };
}

TInputCheck WholeInRangeCheck(std::function<int()> least, std::function<int()> most)
{
    return [least = std::move(least), most = std::move(most)](const QString& text) {
        // Both bounds are fetched once per check, so the comparison and the sentence use the same
        // pair.
        const int low = least();
        const int high = most();
        const QString trimmed = text.trimmed();
        if (trimmed.isEmpty())
            return u"Wpisz liczbę całkowitą od %1 do %2."_s.arg(low).arg(high);
        // A whole number past the range is told the range's own bound, however far past it is
        // (never what some wider type would hold).
        if (!IsNumberInput(trimmed, low < 0, false, 0))
            return NumberInputCheck(low < 0, false, 0)(trimmed);
        // Bounds as a year is written, without grouping.
        const double value = TextToFloat(trimmed);
        // With a range of 2000 to 2100, "1999" is told 2000 and "2101" is told 2100.
        if (value > high || value < low)
            return PastBoundRefusal(trimmed, value < low,
                                    QString::number(value < low ? low : high));
        return QString();
    };
}

TInputCheck AmountInputCheck(bool negativeAllowed)
{
    return NumberInputCheck(negativeAllowed, true, kAmountDecimals, kAmountMost);
}

TInputCheck BothChecks(TInputCheck first, TInputCheck then)
{
    // The second check runs only on a text the first took, so it may rely on what the first
    // guarantees.
    return [first = std::move(first), then = std::move(then)](const QString& text) {
        QString refusal = first(text);
        return refusal.isEmpty() ? then(text) : refusal;
    };
}

TInputCheck AmountWithinTopCheck(TInputCheck check, std::function<std::optional<Currency>()> top,
                                 int decimals)
{
    return [check = std::move(check), top = std::move(top), decimals](const QString& text) {
        if (QString refusal = check(text); !refusal.isEmpty())
            return refusal;
        const QString trimmed = text.trimmed();
        const std::optional<Currency> most = top();
        const std::optional<Currency> value =
            trimmed.isEmpty() ? std::optional<Currency>(Currency()) : TextToExactCurrency(trimmed);
        // With no top at the moment of checking, the wrapped check's verdict stands.
        if (most && value && *value > *most)
            return PastBoundRefusal(trimmed, false, CurrencyToText(*most, decimals, true, false));
        return QString();
    };
}

TInputFormat AmountInputFormat()
{
    return [](const QString& text) {
        return text.trimmed().isEmpty()
                   ? QString()
                   : CurrencyToText(TextToCurrency(text), kAmountDecimals, true, false);
    };
}

TInputCheck DateInputCheck(std::function<int()> currentYear)
{
    return [currentYear = std::move(currentYear)](const QString& text) {
        const QString trimmed = text.trimmed();
        if (trimmed.isEmpty())
            return QString();
        const TFormatSettings settings = FormatSettingsFromLocale();
        const int year = currentYear();
        TDateTime value = 0;
        if (TryStrToDate(trimmed, settings, value, year))
            return QString();
        // Day, month and year in their places, only the calendar has no such day.
        const QChar separator = settings.DateSeparator.isNull() ? u'/' : settings.DateSeparator;
        const QStringList parts = trimmed.split(separator);
        // Two parts are a day and month typed without the year. With a dot as separator,
        // "31.04.2026" gives three short numeric parts and gets the calendar sentence; "31.abc"
        // gets the one that shows the expected form.
        bool numbers = parts.size() == 2 || parts.size() == 3;
        for (const QString& part : parts) {
            const QString p = part.trimmed();
            // The emptiness test is needed because all_of answers true for an empty part, as in
            // "31..2026".
            numbers = numbers && !p.isEmpty() && p.size() <= 4 &&
                      std::all_of(p.begin(), p.end(), IsDigit);
        }
        if (numbers)
            return u"„%1” nie jest datą: takiego dnia nie ma w kalendarzu. Popraw ją albo "
                   u"naciśnij Esc."_s.arg(trimmed);
        QString form;
        // Turns the format into a Polish hint: "dd/MM/yyyy" with a dot as separator becomes
        // "dd.mm.rrrr".
        for (const QChar c : settings.ShortDateFormat.toLower())
            form += c == u'y' ? u'r' : c == u'/' ? separator : c;
        return u"„%1” nie jest datą. Wpisz ją jako %2, np. %3."_s.arg(
            trimmed, form, DateToStr(EncodeDate(year, 4, 16), settings));
    };
}

TInputCheck DateNotBeforeCheck(TInputCheck check, std::function<int()> currentYear,
                               std::function<double()> earliest, const QString& earliestName)
{
    return [check = std::move(check), currentYear = std::move(currentYear),
            earliest = std::move(earliest), earliestName](const QString& text) {
        if (QString refusal = check(text); !refusal.isEmpty())
            return refusal;
        const QString trimmed = text.trimmed();
        TDateTime value = 0;
        // Both sides are cut to whole days, so a time within the earliest day does not count:
        // 45000.75 becomes 45000, and a date typed for day 45000 passes.
        const TDateTime first = std::floor(earliest());
        // The order of the conditions matters: TryStrToDate fills value before the last one
        // compares it. The year function must agree with the wrapped check's, or a date typed
        // without a year would be compared as a different day.
        if (trimmed.isEmpty() || first == 0 ||
            !TryStrToDate(trimmed, FormatSettingsFromLocale(), value, currentYear()) ||
            std::floor(value) >= first)
            return QString();
        return u"„%1” to dzień wcześniejszy niż %2 (%3). Popraw ją albo naciśnij Esc."_s.arg(
            trimmed, earliestName, DateToText(first, false));
    };
}
