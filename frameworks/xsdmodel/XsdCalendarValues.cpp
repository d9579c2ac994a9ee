/*
 * Reads and writes dates, date-times and booleans as XML text. A calendar type matches the text
 * against its pattern, turns the numbered groups into a date-time, checks it and stores it;
 * writing formats the stored value with separators fixed for XML. The objects of one calendar type
 * share one set of facets, and every constructor stores a starting value. RaiseInvalidValueFormat
 * can return when the error is tolerated, so the code after each call to it decides what value is
 * left.
 */
#include "XsdCalendarValues.h"

#include "DateTime.h"
#include "DateTimeFormat.h"
#include "Regex.h"

#include <QDate>

#include <chrono>

using namespace Qt::StringLiterals;

namespace {

TMultiVar Flag(bool value)
{
    TMultiVar v;
    v.SetAsBoolean(value);
    return v;
}

// Asking the clock means a look at the time zone file each time; a row of a register makes
// several dates, so the day is taken again only when a second has passed.
TDateTime Today()
{
    static TDateTime day = 0;
    static std::chrono::steady_clock::time_point taken;
    const auto now = std::chrono::steady_clock::now();
    // Zero means no day has been taken yet. The steady clock only measures the age of the answer,
    // so just after midnight the old day can be given for up to a second.
    if (day == 0 || now - taken >= std::chrono::seconds(1)) {
        const QDate d = QDate::currentDate();
        day = EncodeDate(d.year(), d.month(), d.day());
        taken = now;
    }
    return day;
}

// XML needs "-" and ":" whatever the user's regional settings say.
const TFormatSettings& XmlFormatSettings()
{
    static const TFormatSettings settings = [] {
        TFormatSettings s;
        s.DateSeparator = u'-';
        s.TimeSeparator = u':';
        return s;
    }();
    return settings;
}

// A group of digits as a number; -1 for anything else (the pattern is the schema's to choose).
int GroupNumber(const QString& group)
{
    // Nine digits are at most 999999999, which fits an int, so the sum below cannot overflow. "07"
    // gives 0, then 0 * 10 + 7 = 7.
    if (group.isEmpty() || group.size() > 9)
        return -1;
    int n = 0;
    for (const QChar c : group) {
        if (c < u'0' || c > u'9')
            return -1;
        n = n * 10 + (c.unicode() - u'0');
    }
    return n;
}

std::shared_ptr<const XsdFacets> CalendarFacets(const QString& pattern, const QString& format)
{
    return XsdFacets().Derive([&](XsdFacets& f) {
        f.AutoCorrect = false;
        f.Pattern = pattern;
        f.DateTimeFormat = format;
    });
}

} // namespace

TXsdDateTimeBase::TXsdDateTimeBase(TXsdAtom* owner) : TXsdNumericalBase(owner)
{}

void TXsdDateTimeBase::ParseCalendarText(const QString& text, int groups)
{
    const Regex* re = CompiledXsdPattern(Facets().Pattern);
    std::optional<Regex::Match> match;
    if (re) {
        try {
            match = re->FindFirst(text);
        } catch (const std::exception&) {
            // A match that throws counts as no match, the same as having no compiled pattern.
            match.reset();
        }
    }
    if (!match) {
        RaiseInvalidValueFormat(text);
        return;
    }
    int taken = 0; // the groups up to the highest that took part
    for (int g = 1; g < int(match->Offsets.size()); ++g)
        if (match->Offsets[g] >= 0)
            taken = g;
    // Group 0 is the whole match and is not counted. A pattern with three groups used for a date
    // and time gives 3 < 6, and the stored value is kept without an error.
    if (taken < groups)
        return;
    const auto part = [&](int g) { return GroupNumber(match->Groups.value(g)); };
    TDateTime date = 0;
    bool valid = TryEncodeDate(part(1), part(2), part(3), date);
    if (!valid)
        date = 0;
    if (valid && groups >= 6) {
        TDateTime time = 0;
        valid = TryEncodeTime(part(4), part(5), part(6), 0, time);
        if (valid)
            date = ComposeDateTime(date, time);
    }
    // When this error is tolerated, the value still changes. "2024-02-30" fits the pattern but is
    // no date, so 0 goes on to the checks; "2024-01-31T25:00:00" fails on the time only and goes
    // on as 2024-01-31 at midnight.
    if (!valid)
        RaiseInvalidValueFormat(text);
    CheckValue(TMultiVar::FromDateTime(date));
}

QString TXsdDateTimeBase::FormatValue(const TMultiVar& value) const
{
    const TDateTime date = value.GetAsDateTime();
    if (date == 0)
        return {};
    return FormatDateTime(Facets().DateTimeFormat, date, XmlFormatSettings());
}

void TXsdDateTimeBase::CheckValue(TMultiVar value)
{
    // The checks come before Store, so one that throws leaves the old value in place.
    CheckRange(value);
    CheckEnumeration(value);
    Store(value);
}

TXsdDate::TXsdDate(TXsdAtom* owner) : TXsdDateTimeBase(owner)
{
    static const auto facets = CalendarFacets(uR"(^(\d{4})-(\d{2})-(\d{2})$)"_s, u"yyyy-mm-dd"_s);
    ShareFacets(facets);
    Store(TMultiVar::FromDateTime(Today()));
}

TXsdDateTime::TXsdDateTime(TXsdAtom* owner) : TXsdDateTimeBase(owner)
{
    // The pattern has no end anchor, which lets "2024-01-31T08:05:00.5Z" through. In the format,
    // nn stands for minutes because mm is the month.
    static const auto facets = CalendarFacets(
        uR"(^(\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2}):(\d{2}))"_s, u"yyyy-mm-dd'T'hh:nn:ss"_s);
    ShareFacets(facets);
    Store(TMultiVar::FromDateTime(Today()));
}

TXsdBoolean::TXsdBoolean(TXsdAtom* owner) : TXsdValue(owner)
{
    Store(Flag(false));
}

void TXsdBoolean::ParseText(const QString& text)
{
    const QString lower = text.toLower();
    if (lower == u"false")
        Store(Flag(false));
    else if (lower == u"true")
        Store(Flag(true));
    else
        RaiseInvalidValueFormat(text);
}

QString TXsdBoolean::FormatValue(const TMultiVar& value) const
{
    return value.GetAsBoolean() ? u"true"_s : u"false"_s;
}
