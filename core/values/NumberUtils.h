#pragma once

#include "Currency.h"
#include "IntegerText.h"
#include "Rounding.h"

#include <QChar>
#include <QString>
#include <QStringView>

// Numbers that users type and numbers shown to them. Reading is tolerant and uses the user's
// regional settings (QLocale(), i.e. the system locale unless a default was set); writing uses
// those or the interface language's separators (section "NUMBERS"), as the caller chooses.
// This is the one display-number service: every shown number goes through FloatToText.
// The stored forms ("." and no grouping) are in StoredValues.h, never here.

struct NumberSeparators
{
    QChar Decimal;
    QChar Thousand;
};

NumberSeparators LocaleNumberSeparators();
// "DecimalSeparator" and "ThousandSeparator" of section "NUMBERS"; an empty text counts as " ".
NumberSeparators LanguageNumberSeparators();
// Programs without a language library (the calculators) always write with the locale's.
void SetLanguageSeparatorsAvailable(bool available);

// Only digits, "-" and the locale decimal separator.
QString NormalizeNumberText(QStringView text);
// 0 when nothing is left or the text does not convert (two separators, a misplaced minus).
double TextToFloat(QStringView text);
double TextToRoundedFloat(QStringView text, std::uint32_t decimals);
// 0 when nothing is left or the text does not convert; a number past an amount's reach is refused
// as a sum past it is (ERangeError), and so is the text shown for a value that cannot be read
// (kUnreadableCell, UnreadableValueMessage()).
Currency TextToCurrency(QStringView text);
// Refused as TextToCurrency refuses, and where the rounded value leaves the currency range.
Currency TextToRoundedCurrency(QStringView text, std::uint32_t decimals);

// decimals < 0: general form, up to 15 significant digits; otherwise exactly decimals
// decimals, grouped by three. With isSigned, values above 0 get a leading "+".
QString FloatToText(double value, int decimals, bool localeSeparators, bool isSigned);
// A shown amount's double, written the same way.
QString FloatToText(DisplayDouble value, int decimals, bool localeSeparators, bool isSigned);
QString CurrencyToText(Currency value, int decimals, bool localeSeparators, bool isSigned);
// A number a message names: in the user's regional form with every decimal it holds (up to 15
// significant digits), grouped by three unless it needs an exponent; a value that is no number
// or is endless is said in words ("wartość nieokreślona", "nieskończoność"), never "nan".
QString NumberInMessageText(double value);
// "Yes"/"No" of section "NUMBERS", else "TAK"/"NIE".
QString YesNoText(bool value);

// Without leading "0"s; "0" when nothing is left.
QString TrimLeadingZeros(QStringView text);
// A decimal number without trailing zeros and without a dangling separator; "0" when nothing
// is left. Meant for texts with a fraction part: "1200" would become "12".
QString TrimTrailingZeros(QStringView text);
