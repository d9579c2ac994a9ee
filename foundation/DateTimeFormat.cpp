/*
 * Writes dates and times by patterns of letters and reads typed dates back.
 * FormatSettingsFromLocale translates Qt's locale patterns into the letters used here and fills
 * the name lists. FormatDateTime runs a Formatter over a pattern; codes for a whole date or time
 * send it into the formats held in the settings. TryStrToDate takes the separator and the order of
 * day, month and year from the same settings, so typing follows the displayed order.
 */
#include "DateTimeFormat.h"

using namespace Qt::StringLiterals;

namespace {

// Widens with zeros but does not cut: 5 at width 2 gives 05, while 2024 would stay 2024.
QString Padded(int value, int width)
{
    return QString::number(value).rightJustified(width, u'0');
}

// An index outside the list gives an empty string, so settings without names print nothing there.
QString Item(const QStringList& names, int index)
{
    return names.value(index);
}

// Serves one formatting call. It keeps a reference to the settings, which must therefore outlive
// it, and decodes the value once, so nested patterns share the same parts and add to the same
// output.
class Formatter
{
public:
    Formatter(TDateTime value, const TFormatSettings& settings)
        : FSettings(settings), FDate(DecodeDate(value)), FTime(DecodeTime(value)),
          FDayOfWeek(DayOfWeek(value)), FValue(value)
    {}

    // Goes through the pattern in runs of one letter, the run's length choosing the form. With a
    // dot as DateSeparator, "dd/mm/yyyy" for 5 March 2024 gives 05.03.2024: each slash is replaced
    // by the separator, and mm is the month because no hour came before it.
    void Append(QStringView pattern, int depth)
    {
        // Formats that refer to themselves must not loop.
        if (depth > 2)
            return;
        // The marker usually comes after the hour, so the whole pattern is searched before the
        // first hour is written. A nested pattern is searched on its own.
        const bool twelveHour = HasAmPm(pattern);
        bool afterHour = false;
        qsizetype i = 0;
        while (i < pattern.size()) {
            const QChar c = pattern[i];
            const QChar lower = c.toLower();
            const qsizetype run = RunLength(pattern, i);
            if (c == u'"' || c == u'\'') {
                // Only the same kind of quote closes the text, so an apostrophe can stand inside
                // double quotes. Without a closing quote the rest of the pattern is literal, and i
                // lands past the end, which ends the loop.
                const qsizetype close = pattern.indexOf(c, i + 1);
                const qsizetype end = close < 0 ? pattern.size() : close;
                FOut += pattern.mid(i + 1, end - i - 1);
                i = end + 1;
                continue;
            }
            // On a match AppendAmPm has already moved i. Otherwise the letter falls through to the
            // default branch and is copied as it stands.
            if (lower == u'a' && AppendAmPm(pattern, i))
                continue;
            bool hour = false;
            switch (lower.unicode()) {
            case u'd':
                AppendDay(static_cast<int>(run), depth);
                break;
            case u'm':
                // In "hh:mm" the colon is not a letter and leaves afterHour set, so mm is the
                // minute. In "hh:nn dd/mm" the n clears it, and mm is the month.
                if (afterHour)
                    FOut += run >= 2 ? Padded(FTime.Minute, 2) : QString::number(FTime.Minute);
                else
                    AppendMonth(static_cast<int>(run));
                break;
            case u'y':
                // One or two letters give two digits, so 2005 becomes 05; three or more give the
                // full year.
                FOut += run <= 2 ? Padded(FDate.Year % 100, 2) : Padded(FDate.Year, 4);
                break;
            case u'h': {
                int h = FTime.Hour;
                if (twelveHour) {
                    // Hours 0 and 12 both become 12, and 13 becomes 1.
                    h %= 12;
                    if (h == 0)
                        h = 12;
                }
                FOut += run >= 2 ? Padded(h, 2) : QString::number(h);
                hour = true;
                break;
            }
            case u'n':
                FOut += run >= 2 ? Padded(FTime.Minute, 2) : QString::number(FTime.Minute);
                break;
            case u's':
                FOut += run >= 2 ? Padded(FTime.Second, 2) : QString::number(FTime.Second);
                break;
            case u'z':
                FOut +=
                    run >= 3 ? Padded(FTime.Millisecond, 3) : QString::number(FTime.Millisecond);
                break;
            case u't':
                Append(run >= 2 ? FSettings.LongTimeFormat : FSettings.ShortTimeFormat, depth + 1);
                break;
            case u'c':
                Append(FSettings.ShortDateFormat, depth + 1);
                // A value at exactly midnight is written as a date alone, without a trailing
                // space.
                if (TimeOf(FValue) != 0) {
                    FOut += u' ';
                    Append(FSettings.LongTimeFormat, depth + 1);
                }
                break;
            case u'/':
                // A null separator means that the settings have none, and the slash then vanishes
                // from the output.
                if (!FSettings.DateSeparator.isNull())
                    FOut += QString(run, FSettings.DateSeparator);
                break;
            case u':':
                if (!FSettings.TimeSeparator.isNull())
                    FOut += QString(run, FSettings.TimeSeparator);
                break;
            default:
                // Copied from the pattern itself rather than from lower, which keeps the original
                // case.
                FOut += pattern.mid(i, run);
                break;
            }
            // "m" right after an hour (spaces and separators between) means minutes.
            if (hour)
                afterHour = true;
            else if (lower.isLetter())
                afterHour = false;
            i += run;
        }
    }

    QString Result() const { return FOut; }

private:
    // Upper and lower case count as the same letter, so "Dd" is a run of two. The result is at
    // least 1, which keeps Append moving forward.
    static qsizetype RunLength(QStringView pattern, qsizetype i)
    {
        const QChar lower = pattern[i].toLower();
        qsizetype j = i + 1;
        while (j < pattern.size() && pattern[j].toLower() == lower)
            ++j;
        return j - i;
    }

    static bool HasAmPm(QStringView pattern)
    {
        return pattern.contains(u"am/pm", Qt::CaseInsensitive) ||
               pattern.contains(u"a/p", Qt::CaseInsensitive) ||
               pattern.contains(u"ampm", Qt::CaseInsensitive);
    }

    // Moves i past the marker only when one matches. The forms with a slash write fixed English
    // letters; "ampm" takes the strings of the settings. Noon counts as pm and midnight as am.
    bool AppendAmPm(QStringView pattern, qsizetype& i)
    {
        const bool pm = FTime.Hour >= 12;
        const QStringView rest = pattern.mid(i);
        if (rest.startsWith(u"am/pm", Qt::CaseInsensitive)) {
            FOut += pm ? u"pm"_s : u"am"_s;
            i += 5;
        } else if (rest.startsWith(u"a/p", Qt::CaseInsensitive)) {
            FOut += pm ? u"p"_s : u"a"_s;
            i += 3;
        } else if (rest.startsWith(u"ampm", Qt::CaseInsensitive)) {
            FOut += pm ? FSettings.TimePMString : FSettings.TimeAMString;
            i += 4;
        } else {
            return false;
        }
        return true;
    }

    // Up to four letters write the day itself; five and more switch to a whole date format, one
    // level deeper, so that the depth limit in Append applies. The day names start with Sunday, as
    // FormatSettingsFromLocale fills them, hence the index of day minus one.
    void AppendDay(int run, int depth)
    {
        switch (run) {
        case 1:
            FOut += QString::number(FDate.Day);
            break;
        case 2:
            FOut += Padded(FDate.Day, 2);
            break;
        case 3:
            FOut += Item(FSettings.ShortDayNames, FDayOfWeek - 1);
            break;
        case 4:
            FOut += Item(FSettings.LongDayNames, FDayOfWeek - 1);
            break;
        case 5:
            Append(FSettings.ShortDateFormat, depth + 1);
            break;
        default:
            Append(FSettings.LongDateFormat, depth + 1);
            break;
        }
    }

    // Months count from 1 and the name lists from 0. Four letters or more give the long name.
    void AppendMonth(int run)
    {
        switch (run) {
        case 1:
            FOut += QString::number(FDate.Month);
            break;
        case 2:
            FOut += Padded(FDate.Month, 2);
            break;
        case 3:
            FOut += Item(FSettings.ShortMonthNames, FDate.Month - 1);
            break;
        default:
            FOut += Item(FSettings.LongMonthNames, FDate.Month - 1);
            break;
        }
    }

    const TFormatSettings& FSettings;
    DateParts FDate;
    TimeParts FTime;
    int FDayOfWeek;
    TDateTime FValue;
    QString FOut;
};

// Qt's pattern letters to ours: M month, m minute, H/h hour, AP am/pm, '' quotes.
QString FromQtPattern(const QString& qt)
{
    QString out;
    qsizetype i = 0;
    while (i < qt.size()) {
        const QChar c = qt.at(i);
        qsizetype j = i + 1;
        while (j < qt.size() && qt.at(j) == c)
            ++j;
        const qsizetype run = j - i;
        switch (c.unicode()) {
        // Qt tells month from minute by case, but Formatter ignores case. Minutes therefore become
        // n, which does not depend on an hour before it: "dd.MM.yyyy HH:mm" turns into "dd.mm.yyyy
        // hh:nn".
        case u'M':
            out += QString(run, u'm');
            break;
        case u'm':
            out += QString(run, u'n');
            break;
        case u'H':
        case u'h':
            out += QString(run, u'h');
            break;
        case u'd':
        case u'y':
        case u's':
        case u'z':
            out += QString(run, c);
            break;
        case u'A':
        case u'a':
            out += u"ampm"_s;
            break;
        // Qt's time zone letter is dropped, since Formatter would take a t for the short time
        // format.
        case u't':
            break;
        case u'\'': {
            const qsizetype close = qt.indexOf(u'\'', i + 1);
            const qsizetype end = close < 0 ? qt.size() : close;
            out += u'"' + qt.mid(i + 1, end - i - 1) + u'"';
            j = end + 1;
            break;
        }
        default:
            // Letters without a meaning in Qt's patterns are quoted, because Formatter might read
            // them as codes: a bare n would print the minute.
            out += c.isLetter() ? u'"' + qt.mid(i, run) + u'"' : qt.mid(i, run);
            break;
        }
        i = j;
    }
    // Removes the space that a dropped time zone leaves: "HH:mm:ss t" ends up as "hh:nn:ss".
    return out.trimmed();
}

// A day or month of one digit ("d", "m") widened to two, quoted text left alone: a column of
// dates lines up, and a date reads the same in every window, list and printout.
QString WithTwoDigitDayAndMonth(const QString& pattern)
{
    // Expects the lower-case letters that FromQtPattern writes. "d/m/yyyy" becomes "dd/mm/yyyy",
    // while in "d mmm yyyy" only the day changes, as a run of three is a month name.
    QString out;
    qsizetype i = 0;
    while (i < pattern.size()) {
        const QChar c = pattern.at(i);
        if (c == u'"' || c == u'\'') {
            const qsizetype close = pattern.indexOf(c, i + 1);
            // The quotes are copied along with the text, because Formatter still has to see them.
            const qsizetype end = close < 0 ? pattern.size() : close + 1;
            out += pattern.mid(i, end - i);
            i = end;
            continue;
        }
        qsizetype j = i + 1;
        while (j < pattern.size() && pattern.at(j) == c)
            ++j;
        out += (c == u'd' || c == u'm') && j - i == 1 ? QString(2, c) : pattern.mid(i, j - i);
        i = j;
    }
    return out;
}

// "dd.MM.yyyy" gives the dot. A pattern with only letters and spaces gives a null character, for
// which Formatter writes nothing and TryStrToDate falls back to a slash.
QChar FirstSeparator(const QString& pattern)
{
    for (const QChar c : pattern)
        if (!c.isLetter() && !c.isSpace() && c != u'\'')
            return c;
    return {};
}

} // namespace

TFormatSettings FormatSettingsFromLocale(const QLocale& locale)
{
    TFormatSettings s;
    const QString shortDate = locale.dateFormat(QLocale::ShortFormat);
    const QString longTime = locale.timeFormat(QLocale::LongFormat);
    // Both separators are taken from Qt's own patterns, not the translated ones: FromQtPattern
    // writes double quotes, which FirstSeparator does not skip and could return.
    s.DateSeparator = FirstSeparator(shortDate);
    s.TimeSeparator = FirstSeparator(locale.timeFormat(QLocale::ShortFormat));
    s.ShortDateFormat = WithTwoDigitDayAndMonth(FromQtPattern(shortDate));
    s.LongDateFormat = FromQtPattern(locale.dateFormat(QLocale::LongFormat));
    s.ShortTimeFormat = FromQtPattern(locale.timeFormat(QLocale::ShortFormat));
    s.LongTimeFormat = FromQtPattern(longTime);
    s.TimeAMString = locale.amText();
    s.TimePMString = locale.pmText();
    for (int m = 1; m <= 12; ++m) {
        s.ShortMonthNames << locale.monthName(m, QLocale::ShortFormat);
        s.LongMonthNames << locale.monthName(m, QLocale::LongFormat);
    }
    // Sunday must come first to fit the index in AppendDay: d = 0 asks Qt for its day 7, and d = 1
    // for Monday.
    for (int d = 0; d < 7; ++d) {
        const int qtDay = d == 0 ? 7 : d; // Qt counts from Monday
        s.ShortDayNames << locale.dayName(qtDay, QLocale::ShortFormat);
        s.LongDayNames << locale.dayName(qtDay, QLocale::LongFormat);
    }
    return s;
}

QString FormatDateTime(const QString& pattern, TDateTime value, const TFormatSettings& settings)
{
    Formatter f(value, settings);
    f.Append(pattern, 0);
    return f.Result();
}

QString DateToStr(TDateTime value, const TFormatSettings& settings)
{
    return FormatDateTime(u"ddddd"_s, value, settings);
}

QString DateTimeToStr(TDateTime value, const TFormatSettings& settings)
{
    return FormatDateTime(u"c"_s, value, settings);
}

// Accepts two or three numbers, gives each its meaning by the short date format and lets
// TryEncodeDate decide whether they make a date. With two numbers the year is currentYear.
bool TryStrToDate(const QString& text, const TFormatSettings& settings, TDateTime& value,
                  int currentYear)
{
    const QChar separator = settings.DateSeparator.isNull() ? u'/' : settings.DateSeparator;
    const QStringList parts = text.trimmed().split(separator);
    if (parts.size() < 2 || parts.size() > 3)
        return false;
    int numbers[3] = {0, 0, 0};
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString part = parts[i].trimmed();
        bool ok = false;
        numbers[i] = part.toInt(&ok);
        // toInt fails on an empty part, so front() is not reached for one. It would accept a sign,
        // which the digit test refuses. A text that ends with the separator, such as "5.3.", fails
        // here because its third part is empty.
        if (!ok || part.isEmpty() || !part.front().isDigit() || part.size() > 4)
            return false;
    }
    // The order of the parts is the order of the first d, m and y of the short format.
    QString order;
    // "mm/dd/yyyy" gives the order mdy. A format that lacks one of the three letters falls back to
    // day, month, year.
    for (const QChar c : settings.ShortDateFormat.toLower())
        if ((c == u'd' || c == u'm' || c == u'y') && !order.contains(c))
            order.append(c);
    if (order.size() != 3)
        order = u"dmy"_s;
    int day = 0;
    int month = 0;
    int year = currentYear;
    if (parts.size() == 2) {
        // Without the y, mdy leaves md, so "3/5" is 5 March; dmy leaves dm and makes it 3 May.
        order.remove(u'y');
        (order.front() == u'd' ? day : month) = numbers[0];
        (order.front() == u'd' ? month : day) = numbers[1];
    } else {
        for (int i = 0; i < 3; ++i)
            (order[i] == u'd' ? day : order[i] == u'm' ? month : year) = numbers[i];
        // The digits typed decide, not the value: "24" gets a century, "0024" stays the year 24.
        // The result is kept within 50 years of currentYear. For 2024, 74 gives 2074, but 75 gives
        // 2075, beyond the limit, and so 1975. For 2060, 05 gives 2005, too far back, and so 2105.
        if (parts[order.indexOf(u'y')].trimmed().size() <= 2) {
            year += currentYear / 100 * 100;
            if (year > currentYear + 50)
                year -= 100;
            else if (year < currentYear - 50)
                year += 100;
        }
    }
    return TryEncodeDate(year, month, day, value);
}
