#pragma once

#include "Currency.h"
#include "DateTime.h"

#include <QByteArray>
#include <QStringView>

#include <optional>

class TStream;

// The text forms in which stored values, the object XML form and requests carry dates, times
// and numbers: "yyyy-mm-dd", "hh:nn:ss", "yyyy-mm-dd hh:nn:ss", "." as the decimal point and no
// grouping. They never depend on the process locale. The date and time readers raise nothing: text
// they cannot read gives 0 (the empty date).

inline constexpr TDateTime DBEmptyDate = 0.0;
inline constexpr TDateTime DBEmptyDateTime = 0.0;

QByteArray DateToDBText(TDateTime value);
QByteArray TimeToDBText(TDateTime value);
QByteArray DateTimeToDBText(TDateTime value);

// Trimmed; the first ten characters as year (1-4), month (6-7) and day (9-10).
TDateTime DBTextToDate(QStringView text);
// Exactly 5 ("hh:nn") or 8 ("hh:nn:ss") characters, not trimmed.
TDateTime DBTextToTime(QStringView text);
// Exactly 10, 16 or 19 characters: a date, then one separator and "hh:nn" or "hh:nn:ss".
TDateTime DBTextToDateTime(QStringView text);

// decimals < 0: the shortest general form (15 significant digits, "e" as exponent mark);
// otherwise exactly that many decimals. Always "." and no grouping.
QByteArray FloatToDBText(double value, int decimals);
// A shown amount's double, written the same way.
QByteArray FloatToDBText(DisplayDouble value, int decimals);
// The C notation: "%f" when decimals < 0, else "%.<decimals>f".
QByteArray FormatFixed(double value, int decimals);
// The amount exactly, from its count: "-", the whole part and all four decimals ("-0.0500").
QByteArray CurrencyToDBText(Currency value);
// Sign, integer part, "." fraction and "e" exponent, each read for its digits only. A ","
// throws EConvertError: it is never a decimal separator here.
double DBTextToFloat(QStringView text);
// A stored amount ([-]digits[.digits], at most 15 whole digits) read without a double: the
// fifth decimal rounds the fourth, halves up; none for any other form (an exponent, a ",", an
// empty text) and for an amount past the reach.
std::optional<Currency> DBTextToExactCurrency(QStringView text);

// -1, 0 or 1: both empty 0, only a empty -1, only b empty 1, different lengths 0; otherwise the
// first differing character decides, skipping positions where a holds "-".
int CompareDBDateTexts(QStringView a, QStringView b);
// Compares two stored texts as values of the data-object core's property type code kind
// (1-3 integers, 4-5 numbers, 6/10/12 texts, 7 date-times, 8 dates, 9 times); other kinds 0.
// -1, 0 or 1 for the numeric kinds; an unreadable number counts as 0.
int CompareDBTextValues(QStringView a, QStringView b, int kind);

// The whole stream from position 0 as two upper-case hex digits per byte; left at its end.
QByteArray StreamToHex(TStream& stream);
// Empties the stream, then writes one byte per pair of digits (either case; any other character
// counts as 0). A text of odd length leaves the stream empty.
void HexToStream(QStringView text, TStream& stream);
