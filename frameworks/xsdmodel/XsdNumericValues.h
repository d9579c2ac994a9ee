#pragma once

#include "XsdValue.h"

#include <string>

// Base of the numeric and calendar types: bounds (RangeMode, MinValue, MaxValue) and digit
// limits (TotalDigits, FractionDigits) from the facets. With AutoCorrect a value beyond a bound
// becomes the bound (and a decimal is rounded to its fraction digits) without a report; without
// it both are reported.
class TXsdNumericalBase : public TXsdValue
{
public:
    explicit TXsdNumericalBase(TXsdAtom* owner);

protected:
    virtual void CheckRange(TMultiVar& value);

    // The integer family's steps, shared by TXsdInteger and TXsdGYear.
    void ParseIntegerText(const QString& text);
    void CheckIntegerValue(TMultiVar value);
    static QString FormatIntegerValue(const TMultiVar& value);
};

// xs:decimal. A text that is not a decimal number ("12,5", "1e3", "") is an invalid format and,
// when tolerated, leaves the value as it was; so is a text given through SetValue, which is
// stored as a number. Digits are counted, checked and rounded on the exact decimal text.
class TXsdDecimal : public TXsdNumericalBase
{
public:
    explicit TXsdDecimal(TXsdAtom* owner);

protected:
    void ParseText(const QString& text) override;
    QString FormatValue(const TMultiVar& value) const override;
    void CheckValue(TMultiVar value) override;

private:
    // A decimal text; digitRules: the digit checks of a text read from XML as well.
    void ParseDecimalValue(const QString& text, bool digitRules);
    // value with the canonical decimal text it stands for.
    void CheckDecimal(TMultiVar value, const std::string& canonical);
};

// xs:integer in 64 bits. A text that is not an integer ("1.5", "12abc", "") is an invalid format
// and, when tolerated, leaves the value as it was; one beyond 64 bits is out of range. TotalDigits
// bounds the magnitude (|value| < 10^TotalDigits).
class TXsdInteger : public TXsdNumericalBase
{
public:
    explicit TXsdInteger(TXsdAtom* owner);

protected:
    void ParseText(const QString& text) override { ParseIntegerText(text); }
    QString FormatValue(const TMultiVar& value) const override { return FormatIntegerValue(value); }
    void CheckValue(TMultiVar value) override { CheckIntegerValue(std::move(value)); }
};

class TXsdNonNegativeInteger : public TXsdInteger
{
public:
    explicit TXsdNonNegativeInteger(TXsdAtom* owner);
};

// 0 to 255.
class TXsdByte : public TXsdInteger
{
public:
    explicit TXsdByte(TXsdAtom* owner);
};

// A year read and written as a plain integer.
class TXsdGYear : public TXsdNumericalBase
{
public:
    explicit TXsdGYear(TXsdAtom* owner);

protected:
    void ParseText(const QString& text) override { ParseIntegerText(text); }
    QString FormatValue(const TMultiVar& value) const override { return FormatIntegerValue(value); }
    void CheckValue(TMultiVar value) override { CheckIntegerValue(std::move(value)); }
};
