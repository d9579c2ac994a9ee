#pragma once

#include "XsdNumericValues.h"

// Base of the calendar types: a text is read by matching Pattern and taking the date (and time)
// from its groups, and written with Facets().DateTimeFormat. The values are date-times; 0 (the
// empty date) is written as the empty text.
class TXsdDateTimeBase : public TXsdNumericalBase
{
public:
    explicit TXsdDateTimeBase(TXsdAtom* owner);

protected:
    // groups: 3 for a date, 6 for a date and a time to the second.
    void ParseCalendarText(const QString& text, int groups);
    QString FormatValue(const TMultiVar& value) const override;
    void CheckValue(TMultiVar value) override;
};

// A date ("2024-01-31"); holds today's date until set.
class TXsdDate : public TXsdDateTimeBase
{
public:
    explicit TXsdDate(TXsdAtom* owner);

protected:
    void ParseText(const QString& text) override { ParseCalendarText(text, 3); }
};

// A date and time to the second ("2024-01-31T08:05:00"); what follows the seconds (a fraction,
// a zone) is accepted and ignored. Holds today's date at 00:00:00 until set.
class TXsdDateTime : public TXsdDateTimeBase
{
public:
    explicit TXsdDateTime(TXsdAtom* owner);

protected:
    void ParseText(const QString& text) override { ParseCalendarText(text, 6); }
};

// "true" or "false" in any letter case; anything else is an invalid format and, when tolerated,
// leaves the value as it was.
class TXsdBoolean : public TXsdValue
{
public:
    explicit TXsdBoolean(TXsdAtom* owner);

protected:
    void ParseText(const QString& text) override;
    QString FormatValue(const TMultiVar& value) const override;
    void CheckValue(TMultiVar value) override { Store(value); }
};
