/*
 * Converts numbers, dates, times and bytes to and from text, and compares two such texts by type.
 * A date and time is one double: whole days from 1899-12-30 plus the fraction of the day. The
 * integer reader underlies the float, date and time readers. It skips characters that are not
 * digits, so malformed text can yield a number rather than an error. The date and time readers
 * return 0 for a part they reject, the same value as day 0 or midnight.
 */
#include "DbValueText.h"

#include "Exception.h"

#include <QDateTime>

#include <charconv>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

constexpr std::int64_t kMSecsPerDay = 86400000;
constexpr int kDaysTo1899 = 693594; // days from 0001-01-01 (day 1) to 1899-12-30

bool IsLeapYear(int year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DaysInMonth(int year, int month)
{
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Whole milliseconds of the time of day, as the date-time decoder rounds them.
std::int64_t TimeOfDayMSecs(double value)
{
    double whole = 0.0;
    // modf keeps the sign on both parts, so the fraction is made positive: -1.25 is 06:00 on day
    // -1.
    const double fraction = std::fabs(std::modf(value, &whole));
    const auto ms = static_cast<std::int64_t>(std::llround(fraction * double(kMSecsPerDay)));
    // Rounding can reach 86400000, which would decode as 24:00, so it stops at the last
    // millisecond.
    return std::min<std::int64_t>(ms, kMSecsPerDay - 1);
}

// Digits at 1-based positions [from, from + count) through TextToInt; -1 for unreadable text.
int FieldAt(QStringView text, int from, int count)
{
    try {
        return TextToInt(text.mid(from - 1, count));
    } catch (const EConvertError&) {
        return -1;
    }
}

QString TwoDigits(int value)
{
    return u"%1"_s.arg(value, 2, 10, QChar(u'0'));
}

template <typename T> int Sign(T a, T b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

// Serves the comparison, where text that cannot be read counts as 0 instead of throwing.
std::int64_t LenientInt(QStringView text)
{
    try {
        return TextToInt64(text);
    } catch (const EConvertError&) {
        return 0;
    }
}

double LenientFloat(QStringView text)
{
    try {
        return DBTextToFloat(text);
    } catch (const EConvertError&) {
        return 0.0;
    }
}

} // namespace

// Keeps the digits and skips the rest: "1 234" gives 1234. A minus counts only before the first
// digit. Text with neither digit nor minus gives 0; a minus without digits throws, as does a value
// outside 64 bits.
std::int64_t TextToInt64(QStringView text)
{
    bool negative = false;
    bool anyDigit = false;
    std::uint64_t magnitude = 0;
    // 2^63, the magnitude of the lowest value; the positive side ends one below and is checked
    // after the loop.
    constexpr std::uint64_t kLimit = std::uint64_t(std::numeric_limits<std::int64_t>::max()) + 1;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= u'0' && u <= u'9') {
            anyDigit = true;
            const std::uint64_t digit = u - u'0';
            // Tested before multiplying, so that magnitude * 10 + digit stays within the limit.
            if (magnitude > (kLimit - digit) / 10)
                throw EConvertError(u"'%1' is not a valid integer value"_s.arg(text.toString()));
            magnitude = magnitude * 10 + digit;
        } else if (u == u'-' && !anyDigit) {
            negative = true;
        }
    }
    if (!anyDigit && negative)
        throw EConvertError(u"'%1' is not a valid integer value"_s.arg(text.toString()));
    if (!negative && magnitude == kLimit)
        throw EConvertError(u"'%1' is not a valid integer value"_s.arg(text.toString()));
    // Negating in unsigned arithmetic lets 2^63 become the lowest value without signed overflow.
    return negative ? std::int64_t(0 - magnitude) : std::int64_t(magnitude);
}

std::int32_t TextToInt(QStringView text)
{
    // Keeps the low 32 bits without a range check: 4294967297 gives 1.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(TextToInt64(text)));
}

double DBTextToFloat(QStringView text)
{
    if (text.isEmpty())
        return 0.0;
    const bool negative = text.startsWith(u'-');
    const QString lower = text.toString().toLower();
    QStringView mantissa(lower);
    std::int64_t exponent = 0;
    if (const auto e = mantissa.indexOf(u'e'); e >= 0) {
        // Split off before the point is looked for: "1.5e3" is 1.5 times 10^3.
        exponent = TextToInt64(mantissa.mid(e + 1));
        mantissa = mantissa.left(e);
    }
    QStringView whole = mantissa;
    QStringView fraction;
    if (const auto dot = mantissa.indexOf(u'.'); dot >= 0) {
        whole = mantissa.left(dot);
        fraction = mantissa.mid(dot + 1).trimmed();
    }
    // The sign is taken from the first character, since the whole part of "-0.5" is 0 and cannot
    // carry it. For "-12.50" this is 12, to which 50 / 10^2 is added before the sign is put back.
    double result = std::fabs(double(TextToInt64(whole.trimmed())));
    if (!fraction.isEmpty())
        result += std::fabs(double(TextToInt64(fraction))) / std::pow(10.0, double(fraction.size()));
    if (exponent != 0)
        result *= std::pow(10.0, double(exponent));
    return negative ? -result : result;
}

QString FloatToDBText(double value, int decimals)
{
    char buffer[400];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed,
                                 decimals < 0 ? 6 : decimals);
    return QString::fromLatin1(buffer, r.ptr - buffer);
}

double RoundToDecimals(double value, unsigned decimals)
{
    const double p = std::pow(10.0, double(decimals));
    const double product = std::fabs(value) * p;
    // Halves go away from zero because the magnitude is rounded: -0.125 to 2 decimals gives 12.5 +
    // 0.5 = 13, so -0.13.
    const double rounded = std::floor(product + 0.5) / p;
    return value < 0 ? -rounded : rounded;
}

std::int64_t CurrencyFromDouble(double amount)
{
    const double count = std::nearbyint(amount * 10000.0);
    // count is in ten-thousandths, so 1.5 is 15000. The negated less-than refuses NaN as well as
    // values out of range.
    if (!(std::fabs(count) < 9.2233720368547758e18))
        throw EConvertError(u"'%1' is not a valid currency value"_s.arg(FloatToDBText(amount)));
    return static_cast<std::int64_t>(count);
}

double CurrencyToDouble(std::int64_t count)
{
    return double(count) / 10000.0;
}

bool TryEncodeDate(int year, int month, int day, double& result)
{
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > DaysInMonth(year, month))
        return false;
    int days = day;
    for (int m = 1; m < month; ++m)
        days += DaysInMonth(year, m);
    const int y = year - 1;
    // Adds a leap day for every fourth year passed, less the centuries, plus every fourth century.
    // 1900-01-01 gives 693595 + 1 - 693594 = 2.
    result = double(y * 365 + y / 4 - y / 100 + y / 400 + days - kDaysTo1899);
    return true;
}

bool TryEncodeTime(int hour, int minute, int second, int msec, double& result)
{
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
        msec < 0 || msec > 999)
        return false;
    result = double(((hour * 60 + minute) * 60 + second) * 1000 + msec) / double(kMSecsPerDay);
    return true;
}

void DecodeDate(double value, int& year, int& month, int& day)
{
    // Civil date of a day count (days since 1970-01-01), valid far beyond 1..9999.
    std::int64_t z = static_cast<std::int64_t>(std::trunc(value)) - 25569 + 719468;
    // An era is 400 years, or 146097 days, and years start on 1 March so that the leap day falls
    // last. The subtraction makes the division round down for negative z.
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Month 0 is March. The value 0 gives doy 304 and mp 9, hence 30 December 1899. January and
    // February belong to the next calendar year, which the last line adds.
    const std::int64_t mp = (5 * doy + 2) / 153;
    day = int(doy - (153 * mp + 2) / 5 + 1);
    month = int(mp < 10 ? mp + 3 : mp - 9);
    year = int(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

void DecodeTime(double value, int& hour, int& minute, int& second, int& msec)
{
    std::int64_t ms = TimeOfDayMSecs(value);
    msec = int(ms % 1000);
    ms /= 1000;
    second = int(ms % 60);
    ms /= 60;
    minute = int(ms % 60);
    hour = int(ms / 60);
}

double TruncateToDate(double value)
{
    return std::trunc(value);
}

double TruncateToTime(double value)
{
    return double(TimeOfDayMSecs(value)) / double(kMSecsPerDay);
}

QString DateToDBText(double value)
{
    int y = 0, m = 0, d = 0;
    DecodeDate(value, y, m, d);
    return u"%1-%2-%3"_s.arg(y, 4, 10, QChar(u'0')).arg(TwoDigits(m), TwoDigits(d));
}

QString TimeToDBText(double value)
{
    int h = 0, n = 0, s = 0, ms = 0;
    DecodeTime(value, h, n, s, ms);
    // Milliseconds are cut off, not rounded: 12:00:59.999 gives 12:00:59.
    return u"%1:%2:%3"_s.arg(TwoDigits(h), TwoDigits(n), TwoDigits(s));
}

QString DateTimeToDBText(double value)
{
    return DateToDBText(value) + u' ' + TimeToDBText(value);
}

double DBTextToDate(QStringView text)
{
    text = text.trimmed();
    double result = 0.0;
    // Fields are read by position, so the separators are not checked and text after the tenth
    // character is ignored.
    if (text.size() < 10 ||
        !TryEncodeDate(FieldAt(text, 1, 4), FieldAt(text, 6, 2), FieldAt(text, 9, 2), result))
        return 0.0;
    return result;
}

double DBTextToTime(QStringView text)
{
    // The length picks the form: 5 characters for hours and minutes, 8 with seconds.
    if (text.size() != 5 && text.size() != 8)
        return 0.0;
    const int seconds = text.size() == 8 ? FieldAt(text, 7, 2) : 0;
    double result = 0.0;
    return TryEncodeTime(FieldAt(text, 1, 2), FieldAt(text, 4, 2), seconds, 0, result) ? result
                                                                                      : 0.0;
}

double DBTextToDateTime(QStringView text)
{
    if (text.size() != 10 && text.size() != 16 && text.size() != 19)
        return 0.0;
    double date = 0.0;
    // The two parts fail separately: a bad date keeps the time, and a bad time keeps the date.
    if (!TryEncodeDate(FieldAt(text, 1, 4), FieldAt(text, 6, 2), FieldAt(text, 9, 2), date))
        date = 0.0;
    double time = 0.0;
    if (text.size() > 10) {
        const int seconds = text.size() == 19 ? FieldAt(text, 18, 2) : 0;
        if (!TryEncodeTime(FieldAt(text, 12, 2), FieldAt(text, 15, 2), seconds, 0, time))
            time = 0.0;
    }
    return date + time;
}

int CompareDBDates(QStringView a, QStringView b)
{
    if (a.isEmpty() && b.isEmpty())
        return 0;
    if (a.isEmpty())
        return -1;
    if (b.isEmpty())
        return 1;
    if (a.size() != b.size())
        return 0;
    // The year comes first, so the first differing digit decides: 2024-01-31 precedes 2024-02-01.
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i] == u'-')
            continue;
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
    }
    return 0;
}

int CompareDBTextValues(QStringView a, QStringView b, int typeCode)
{
    // A type code not listed compares as equal, whatever the texts hold.
    switch (typeCode) {
    case 1: case 2: case 3:
        return Sign(LenientInt(a), LenientInt(b));
    case 4: case 5:
        return Sign(LenientFloat(a), LenientFloat(b));
    case 6: case 10: case 12:
        return a.compare(b, Qt::CaseSensitive);
    case 7:
        return Sign(DBTextToDateTime(a), DBTextToDateTime(b));
    case 8:
        return CompareDBDates(a, b);
    case 9:
        return Sign(DBTextToTime(a), DBTextToTime(b));
    default:
        return 0;
    }
}

QString StreamToHex(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex()).toUpper();
}

QByteArray HexToStream(QStringView text)
{
    QByteArray bytes;
    // An odd length gives an empty result. Further down, a character that is no hex digit counts
    // as 0, so "4g" gives the byte 0x40.
    if (text.size() % 2 != 0)
        return bytes;
    const auto nibble = [](QChar c) -> int {
        const char16_t u = c.toLower().unicode();
        if (u >= u'0' && u <= u'9')
            return u - u'0';
        if (u >= u'a' && u <= u'f')
            return u - u'a' + 10;
        return 0;
    };
    bytes.resize(text.size() / 2);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char(nibble(text[2 * i]) << 4 | nibble(text[2 * i + 1]));
    return bytes;
}

double CurrentDateTimeValue()
{
    // The clock is read once, so date and time belong to the same moment even around midnight.
    const QDateTime now = QDateTime::currentDateTime();
    double date = 0.0;
    double time = 0.0;
    TryEncodeDate(now.date().year(), now.date().month(), now.date().day(), date);
    TryEncodeTime(now.time().hour(), now.time().minute(), now.time().second(), now.time().msec(),
                  time);
    return date + time;
}
