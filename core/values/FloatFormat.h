#pragma once

#include "Currency.h"

#include <QChar>
#include <QString>

// The two written forms of a double that both the stored values and the display texts use;
// callers choose the separators, so one piece of code serves the locale-independent data layer
// and the user's regional settings.

// Shortest general form with up to 15 significant digits and no grouping: 1234.5, 0.1, 1E-5,
// 1E20 (scientific when the value is below 0.0001 or has more than 15 integer digits).
// NaN and infinities give "NAN", "INF" and "-INF".
QString FormatFloatGeneral(double value, QChar decimalSeparator);

// Exactly decimals decimals (0 or more), 15 significant digits at most, integer digits grouped
// by three with thousandSeparator (a null QChar writes no grouping), a leading "-" for negative
// values. Rounding is decimal, halves away from zero. Values with more than 15 integer digits
// fall back to the general form.
QString FormatFloatNumber(double value, int decimals, QChar decimalSeparator,
                          QChar thousandSeparator);
// A shown amount's double, written the same way.
QString FormatFloatNumber(DisplayDouble value, int decimals, QChar decimalSeparator,
                          QChar thousandSeparator);
