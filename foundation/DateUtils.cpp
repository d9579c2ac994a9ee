/*
 * Converts between TDateTime values, ISO 8601 text and the display text of the current language,
 * and finds month boundaries. The ISO functions meet in IsoDateTimeParts: ParseIsoDateTime fills
 * it from text without checking ranges, then TryIsoDateTimePartsToDateTime checks them and shifts
 * the result to UTC. The throwing and the Try readers share those two steps. In the other
 * direction DateTimeToIsoDateTimeParts fills the parts and IsoDateTimePartsToText writes them.
 */
#include "DateUtils.h"

#include "DateTimeFormat.h"
#include "Exception.h"
#include "IntegerText.h"
#include "LanguageTexts.h"
#include "StringUtils.h"

#include <QDateTime>

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

// Clamping the start to the text's length turns a field beyond the end of a short text into an
// empty slice.
std::uint16_t Slice(QStringView text, qsizetype from, qsizetype count)
{
    return static_cast<std::uint16_t>(TextToInt(text.mid(std::min(from, text.size()), count)));
}

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

QString Number(int value, int width)
{
    return PadLeft(QString::number(value), u'0', static_cast<unsigned>(width));
}

} // namespace

QString DateToText(TDateTime date, bool monthAndYear)
{
    if (date == 0)
        return {};
    const LanguageTexts& texts = CurrentLanguageTexts();
    if (monthAndYear) {
        const DateParts d = DecodeDate(date);
        return texts.ListItem(u"Numbers", u"Months", d.Month - 1) + u' ' + QString::number(d.Year);
    }
    const QString pattern = texts.Text(u"Numbers", u"DateFormat");
    TFormatSettings settings;
    settings.ShortDateFormat = pattern;
    // The first character that is not a pattern letter becomes the separator: "dd.mm.yyyy" gives
    // ".". A pattern with "/" depends on this, since "/" writes DateSeparator and a null one
    // writes nothing. The name lists stay empty, so "mmm" would write no month.
    for (const QChar c : pattern) {
        if (c != u'd' && c != u'm' && c != u'y') {
            settings.DateSeparator = c;
            break;
        }
    }
    return DateToStr(date, settings);
}

TDateTime FirstDayOfMonth(TDateTime date)
{
    const DateParts d = DecodeDate(date);
    return EncodeDate(d.Year, d.Month, 1);
}

TDateTime LastDayOfMonth(TDateTime date)
{
    const DateParts d = DecodeDate(date);
    return EncodeDate(d.Year, d.Month, DaysInAMonth(d.Year, d.Month));
}

TDateTime LastDayOfMonthOf(int year, int month)
{
    EncodeDate(year, month, 1); // throws for an impossible month or year
    return EncodeDate(year, month, DaysInAMonth(year, month));
}

TDateTime NowUtc()
{
    // One clock reading supplies both halves; two readings around midnight could pair the old date
    // with the new time.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QDate d = now.date();
    const QTime t = now.time();
    return ComposeDateTime(EncodeDate(d.year(), d.month(), d.day()),
                           EncodeTime(t.hour(), t.minute(), t.second(), t.msec()));
}

void ParseIsoDateTime(QStringView text, IsoDateTimeParts& parts)
{
    parts.year = Slice(text, 0, 4);
    parts.month = Slice(text, 5, 2);
    parts.day = Slice(text, 8, 2);
    parts.hour = Slice(text, 11, 2);
    parts.minute = Slice(text, 14, 2);
    parts.second = Slice(text, 17, 2);
    parts.millisecond = 0;
    parts.utc = false;
    parts.zoneHours = 0;
    parts.zoneMinutes = 0;

    // The fraction is optional: a zone may follow the seconds directly.
    qsizetype pos = 19;
    // The fields up to the seconds fill positions 0 to 18. Any character here other than a digit,
    // "Z" or a sign counts as the fraction's separator, so "," works like ".".
    if (pos < text.size() && !IsDigit(text[pos]) && text[pos] != u'Z' && text[pos] != u'+' &&
        text[pos] != u'-') {
        ++pos;
        int digits = 0;
        int millis = 0;
        while (pos < text.size() && IsDigit(text[pos])) {
            if (digits < 3)
                millis = millis * 10 + (text[pos].unicode() - u'0');
            ++digits;
            ++pos;
        }
        // Short fractions are scaled up to milliseconds: ".5" leaves millis 5 and digits 1, and
        // two rounds make 500. ".1239" leaves 123 with digits 4, so no round runs.
        for (int d = digits; d < 3 && digits > 0; ++d)
            millis *= 10;
        parts.millisecond = static_cast<std::uint16_t>(millis);
    }
    if (pos >= text.size())
        return;
    const QChar designator = text[pos];
    if (designator == u'Z') {
        parts.utc = true;
    } else if (designator == u'+' || designator == u'-') {
        auto hours = static_cast<std::int16_t>(TextToInt(text.mid(pos + 1, 2)));
        // The minutes start after the sign, two digits and the colon. With a bare "+02" that lies
        // past the end, so the start is clamped and the slice is empty.
        auto minutes =
            static_cast<std::int16_t>(TextToInt(text.mid(std::min(pos + 4, text.size()), 2)));
        // Both fields take the sign, so "-00:30" keeps it although its hours are 0.
        if (designator == u'-') {
            hours = static_cast<std::int16_t>(-hours);
            minutes = static_cast<std::int16_t>(-minutes);
        }
        parts.zoneHours = hours;
        parts.zoneMinutes = minutes;
    }
}

bool TryIsoDateTimePartsToDateTime(const IsoDateTimeParts& parts, TDateTime& value)
{
    TDateTime date = 0;
    TDateTime time = 0;
    if (!TryEncodeDate(parts.year, parts.month, parts.day, date) ||
        !TryEncodeTime(parts.hour, parts.minute, parts.second, parts.millisecond, time))
        return false;
    TDateTime result = ComposeDateTime(date, time);
    // Local time minus the offset is UTC: 12:00 with +02:00 gives 10:00, with -05:30 it gives
    // 17:30. Text without a zone has a zero offset and so passes as UTC.
    if (!parts.utc) {
        result -= parts.zoneHours / 24.0;
        result -= parts.zoneMinutes / 1440.0;
    }
    value = result;
    return true;
}

TDateTime IsoDateTimePartsToDateTime(const IsoDateTimeParts& parts)
{
    TDateTime value = 0;
    if (!TryIsoDateTimePartsToDateTime(parts, value))
        throw EConvertError(u"Invalid date or time: %1"_s.arg(IsoDateTimePartsToText(parts)));
    return value;
}

TDateTime IsoTextToDateTime(QStringView text)
{
    IsoDateTimeParts parts;
    ParseIsoDateTime(text, parts);
    return IsoDateTimePartsToDateTime(parts);
}

bool TryIsoTextToDateTime(QStringView text, TDateTime& value)
{
    IsoDateTimeParts parts;
    ParseIsoDateTime(text, parts);
    return TryIsoDateTimePartsToDateTime(parts, value);
}

bool TryIsoTextToDateTimeEx(QStringView text, TDateTime& value, bool& utc, std::int16_t& zoneHours,
                            std::int16_t& zoneMinutes)
{
    IsoDateTimeParts parts;
    ParseIsoDateTime(text, parts);
    // Copied before the conversion, so the zone is set even when false is returned; if
    // ParseIsoDateTime throws, the arguments keep their old values.
    utc = parts.utc;
    zoneHours = parts.zoneHours;
    zoneMinutes = parts.zoneMinutes;
    return TryIsoDateTimePartsToDateTime(parts, value);
}

void DateTimeToIsoDateTimeParts(TDateTime value, IsoDateTimeParts& parts)
{
    const DateParts d = DecodeDate(value);
    const TimeParts t = DecodeTime(value);
    // Clears utc and any offset left from earlier use; a caller wanting "Z" in the text sets utc
    // afterwards.
    parts = {};
    parts.year = static_cast<std::uint16_t>(d.Year);
    parts.month = static_cast<std::uint16_t>(d.Month);
    parts.day = static_cast<std::uint16_t>(d.Day);
    parts.hour = static_cast<std::uint16_t>(t.Hour);
    parts.minute = static_cast<std::uint16_t>(t.Minute);
    parts.second = static_cast<std::uint16_t>(t.Second);
    parts.millisecond = static_cast<std::uint16_t>(t.Millisecond);
}

QString IsoDateTimePartsToText(const IsoDateTimeParts& parts)
{
    QString text = Number(parts.year, 4) + u'-' + Number(parts.month, 2) + u'-' +
                   Number(parts.day, 2) + u'T' + Number(parts.hour, 2) + u':' +
                   Number(parts.minute, 2) + u':' + Number(parts.second, 2) + u'.' +
                   Number(parts.millisecond, 3);
    if (parts.utc)
        return text + u'Z';
    if (parts.zoneHours != 0 || parts.zoneMinutes != 0) {
        // One sign covers both fields, hence the absolute values below: hours 0 and minutes -30
        // give "-00:30".
        text += parts.zoneHours < 0 || parts.zoneMinutes < 0 ? u'-' : u'+';
        text +=
            Number(std::abs(parts.zoneHours), 2) + u':' + Number(std::abs(parts.zoneMinutes), 2);
    }
    return text;
}
