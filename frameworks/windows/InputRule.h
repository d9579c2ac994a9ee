#pragma once

#include <QString>

#include <functional>
#include <optional>

class Currency;

// What a field or grid cell takes from the keyboard. A check answers with an empty text when it
// takes the text, else with the sentence that tells the user why not. Every editor and grid of
// numbers uses one: a text it refuses never reaches the data (see InputGuard.h).
using TInputCheck = std::function<QString(const QString& text)>;
// How a field shows a text its check took, once the field is left ("3480" as "3 480,00").
using TInputFormat = std::function<QString(const QString& text)>;

// The decimals of an amount: what a Currency is shown and stored with.
inline constexpr int kAmountDecimals = 2;

// Numbers written the way the user's regional settings write them: digits, the locale's decimal
// separator once (where a fraction is allowed) followed by at most maxDecimals digits (any number
// when negative), groups of three split by the locale's group separator or a space, a leading
// minus where allowed; spaces around the number and an empty text (zero) pass. "2500N", "12.50"
// under a decimal comma, "handlowych z Niemiec" and, for an amount, "1,234" do not: a digit too
// many is refused, never rounded away. A number above most (below minus most, where a minus is
// taken), when given, is refused as one the value cannot hold, as a minus where none is allowed
// is, whatever its decimals; so is, for a number of at most four decimals (a Currency's), one past
// what a Currency holds.
TInputCheck NumberInputCheck(bool negativeAllowed = true, bool fractionAllowed = true,
                             int maxDecimals = -1, std::optional<double> most = std::nullopt);
// A whole number from least to most: empty, a fraction, anything but digits, a number out of the
// range are refused with the reason ("12.50" is no 1250, "31.06.2026" no 3106).
TInputCheck WholeInRangeCheck(std::function<int()> least, std::function<int()> most);
// The years the program serves: those its tax and contribution rules are kept for, and the
// years after them it carries their last rules to.
inline constexpr int kFirstServedYear = 2000;
inline constexpr int kLastServedYear = 2100;
// The highest port a connection can name.
inline constexpr int kLastPort = 65535;
// The most a per cent of a whole (a share, a part settled) holds.
inline constexpr double kWholePercent = 100;
// The most an amount holds either side of zero: far within a Currency's reach, so that the sums
// of a year's items stay in it too, and more than any business of the program's size handles.
inline constexpr double kAmountMost = 99'999'999'999.99;
// An amount: a number with at most kAmountDecimals decimals, at most kAmountMost either side of
// zero (a minus refused where the amount cannot be negative: a payment, a write-off).
TInputCheck AmountInputCheck(bool negativeAllowed = true);
// check, then an amount above top (as top is when checked; none: no top) refused as one past it,
// top written with decimals: an amount bounded by others (a deduction by the tax it lowers).
// The first check's reason, or the second's for a text the first takes.
TInputCheck BothChecks(TInputCheck first, TInputCheck then);
TInputCheck AmountWithinTopCheck(TInputCheck check, std::function<std::optional<Currency>()> top,
                                 int decimals);
// An amount as the program shows amounts; an empty text stays empty.
TInputFormat AmountInputFormat();

// The check's own verdict on text.
bool IsNumberInput(const QString& text, bool negativeAllowed = true, bool fractionAllowed = true,
                   int maxDecimals = -1);

// A date typed in the user's short date form (TryStrToDate): an impossible day ("31.04.2026")
// and text that is no date are refused with the reason; an empty text passes (the field's owner
// decides what an empty date means).
// currentYear: the year a date typed without one falls in.
TInputCheck DateInputCheck(std::function<int()> currentYear);
// check, then a date before earliest (as it is when checked, a day number; 0: none) refused,
// naming what earliest is ("data nabycia"): a date that cannot come before another (a
// liquidation before the purchase).
TInputCheck DateNotBeforeCheck(TInputCheck check, std::function<int()> currentYear,
                               std::function<double()> earliest, const QString& earliestName);
