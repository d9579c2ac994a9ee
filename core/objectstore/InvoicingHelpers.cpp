/*
 * Computes rounded invoice prices, discounts, VAT and interest, and compares tax identifiers.
 * Scaled carries most of the amount arithmetic: it multiplies and divides exact decimals and
 * rounds once at the end. Both line calculations begin with Prepare, which discounts the unit
 * price, and then get the third of net, VAT and gross by adding or subtracting rounded figures, so
 * the three agree to the cent. CompareVatIds reduces identifiers to ASCII letters and digits
 * before it looks at country prefixes. The functions share no state; results leave by return value
 * or through the reference passed in.
 */
#include "InvoicingHelpers.h"

#include "ExactDecimal.h"
#include "NumberUtils.h"
#include "Rounding.h"
#include "StoredValues.h"
#include "StringUtils.h"

#include <QString>

#include <algorithm>
#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

using Rounding = ExactDecimal::Rounding;

// Because 0 means 2, a caller cannot ask for whole units with 0; a negative count passes through
// and Scaled clamps it to 0.
int Effective(int decimals)
{
    return decimals == 0 ? 2 : decimals;
}

double NonNegative(double rate)
{
    return rate < 0 ? 0.0 : rate;
}

// amount × factor ÷ divisor rounded to decimals on the exact decimal values of the three; a
// figure beyond an amount's or 128-bit reach is refused as a sum past the reach is.
Currency Scaled(Currency amount, const ExactDecimal& factor, const ExactDecimal& divisor,
                int decimals, Rounding rounding = Rounding::HalfAwayFromZero)
{
    // An amount holds four decimals: more cannot change it.
    return (ExactDecimal::FromCurrency(amount) * factor)
        .DividedToAmount(divisor, std::clamp(decimals, 0, 4), rounding);
}

Currency Scaled(Currency amount, double factor, double divisor, int decimals)
{
    return Scaled(amount, ExactDecimal::FromDouble(factor), ExactDecimal::FromDouble(divisor),
                  decimals);
}

// amount × rate ÷ 100 rounded to decimals.
Currency RateShare(Currency amount, double rate, int decimals)
{
    return Scaled(amount, NonNegative(rate), 100, decimals);
}

// price × quantity rounded to 2 decimals.
Currency LineAmount(Currency price, double quantity)
{
    return Scaled(price, quantity, 1, 2);
}

// The net part of a gross amount that, with the VAT of that net, adds back up to the gross: the
// candidate rounded away from zero first, else the one rounded towards zero.
Currency NetPart(Currency gross, double rate, int decimals)
{
    // The rate is floored at 0 here as well as in RateShare, so the divisor never falls below 100.
    const double r = NonNegative(rate);
    const ExactDecimal hundred = ExactDecimal::FromInteger(100);
    const ExactDecimal divisor = hundred + ExactDecimal::FromDouble(r);
    const Currency away = Scaled(gross, hundred, divisor, decimals, Rounding::AwayFromZero);
    if (RateShare(away, r, decimals) == gross - away)
        return away;
    // Taken without a second check. 10.00 at 23 % is 8.1300…: 8.14 needs VAT 1.87 and misses, so
    // 8.13 is returned, whose VAT 1.87 fits.
    return Scaled(gross, hundred, divisor, decimals, Rounding::TowardZero);
}

// What Prepare hands to a line calculation; the line's own UnitPrice stays undiscounted.
struct LineInputs
{
    double Rate;
    int Decimals;
    Currency Price; // discounted
    bool Empty;     // no quantity or no price: the line's values are all 0
};

// The steps both line calculations begin with; an empty line's values are cleared here.
LineInputs Prepare(LineAmounts& line)
{
    LineInputs in{NonNegative(line.VatRate), Effective(line.Decimals), line.UnitPrice, false};
    // The discounted price is rounded before the quantity multiplies it: 0.99 less 5 % is 0.94, so
    // 100 pieces come to 94.00, not 94.05.
    ApplyDiscount(in.Price, in.Decimals, line.Discount);
    in.Empty = line.Quantity == 0 || in.Price.Raw() == 0;
    if (in.Empty)
        line.NetValue = line.VatValue = line.GrossValue = Currency();
    return in;
}

// Entries must be lower case, since IsEuVatCountryCode lowers only its argument; the array size
// has to grow with the list.
constexpr std::array<const char*, 30> kEuVatPrefixes = {
    "at", "be", "dk", "fi", "fr", "el", "es", "nl", "ie", "lu", "de", "pt", "se", "gb", "it",
    "cy", "cz", "ee", "lt", "lv", "mt", "pl", "sk", "si", "hu", "ro", "bg", "hr", "eu", "xi"};

// localeAwareCompare promises only a sign, while CompareVatIds returns exactly -1, 0 or 1.
int SignOf(int value)
{
    return value < 0 ? -1 : (value > 0 ? 1 : 0);
}

int LocaleCompare(const QByteArray& a, const QByteArray& b)
{
    return SignOf(QString::localeAwareCompare(QString::fromLatin1(a), QString::fromLatin1(b)));
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool StartsWithTwoDigits(const QByteArray& t)
{
    return t.size() >= 2 && IsDigit(t[0]) && IsDigit(t[1]);
}

// Returns the prefix in lower case, or empty when the first two characters are not a listed code;
// the text itself keeps its prefix.
QByteArray CountryPrefix(const QByteArray& t)
{
    const QByteArray head = t.left(2).toLower();
    return head.size() == 2 && IsEuVatCountryCode(head) ? head : QByteArray();
}

} // namespace

void ClampFraction(double& value)
{
    value = std::clamp(value, 0.0, 1.0);
}

void ApplyDiscount(Currency& amount, int decimals, double discount)
{
    if (discount <= 0)
        return;
    if (discount >= 1) {
        amount = Currency();
        return;
    }
    // The discount is rounded, not the remainder: half of 0.05 is 0.025, rounded to 0.03, which
    // leaves 0.02.
    amount -= Scaled(amount, discount, 1, Effective(decimals));
}

Currency DiscountedAmount(Currency amount, int decimals, double discount)
{
    ApplyDiscount(amount, decimals, discount);
    return amount;
}

void ApplyProportion(Currency& amount, int decimals, double factor, int divisor)
{
    if (factor <= 0 || divisor <= 0)
        return;
    amount = Scaled(amount, factor, divisor, Effective(decimals));
}

Currency ProportionalAmount(Currency amount, int decimals, double factor, int divisor)
{
    ApplyProportion(amount, decimals, factor, divisor);
    return amount;
}

// Swaps factor and divisor in the call to Scaled, so it undoes ApplyProportion except for what
// rounding lost.
Currency InverseProportionalAmount(Currency amount, int decimals, double factor, int divisor)
{
    if (factor <= 0 || divisor <= 0)
        return amount;
    return Scaled(amount, divisor, factor, Effective(decimals));
}

Currency ShareOf(Currency amount, double share)
{
    return (ExactDecimal::FromCurrency(amount) * ExactDecimal::FromDouble(share))
        .ToAmount(2, Rounding::HalfAwayFromZero);
}

// Unlike RateShare it keeps a negative rate: -5 % of 200.00 is -10.00.
Currency PercentOf(Currency amount, double rate)
{
    return Scaled(amount, ExactDecimal::FromDouble(rate), ExactDecimal::FromInteger(100), 2);
}

Currency CalcAmountsFromNetPrice(LineAmounts& line)
{
    const LineInputs in = Prepare(line);
    if (!in.Empty) {
        line.NetValue = LineAmount(in.Price, line.Quantity);
        // VAT is taken from the rounded net value, so the gross below is an exact sum.
        line.VatValue = CalcVatFromNet(line.NetValue, in.Rate);
        line.GrossValue = line.NetValue + line.VatValue;
    }
    // Computed for an empty line too, so a line without quantity still gets its other unit price.
    // Being rounded separately, it need not multiply up to GrossValue: 0.99 at 23 % gives 1.22,
    // yet 100 pieces gross 121.77.
    line.OtherUnitPrice = GrossFromNet(in.Price, in.Rate, in.Decimals);
    return line.OtherUnitPrice;
}

Currency CalcAmountsFromGrossPrice(LineAmounts& line)
{
    const LineInputs in = Prepare(line);
    if (!in.Empty) {
        line.GrossValue = LineAmount(in.Price, line.Quantity);
        line.NetValue = NetPart(line.GrossValue, in.Rate, 2);
        // VAT is the remainder, because sometimes no net adds up: for 5.00 at 23 %, 4.07 + 0.94 is
        // 5.01 and 4.06 + 0.93 is 4.99. The line then holds 4.06 and 0.94.
        line.VatValue = line.GrossValue - line.NetValue;
    }
    line.OtherUnitPrice = NetPart(in.Price, in.Rate, in.Decimals);
    return line.OtherUnitPrice;
}

// Takes the line by value, so the clearing in Prepare touches only the copy.
Currency LineValue(LineAmounts line)
{
    const LineInputs in = Prepare(line);
    return in.Empty ? Currency() : LineAmount(in.Price, line.Quantity);
}

Currency NetFromGross(Currency gross, double rate, int decimals)
{
    return NetPart(gross, rate, Effective(decimals));
}

// Only the VAT share is rounded; further decimals of the net stay: 1.2345 at 23 % with 2 decimals
// gives 1.5145.
Currency GrossFromNet(Currency net, double rate, int decimals)
{
    return net + RateShare(net, rate, Effective(decimals));
}

Currency CalcVatFromNet(Currency net, double rate)
{
    return RateShare(net, rate, 2);
}

// Rounds the VAT directly, so it can differ by 0.01 from the remainder in
// CalcAmountsFromGrossPrice: 5.00 at 23 % gives 0.93 here and 0.94 there.
Currency CalcVatFromGross(Currency gross, double rate)
{
    const double r = NonNegative(rate);
    return Scaled(gross, ExactDecimal::FromDouble(r),
                  ExactDecimal::FromInteger(100) + ExactDecimal::FromDouble(r), 2);
}

Currency DivideAmount(Currency amount, double divisor, int decimals)
{
    return Scaled(amount, 1, divisor, Effective(decimals));
}

void NormalizeVatRate(double& rate)
{
    if (rate < 0 && rate != -1 && rate != -2 && rate != -3)
        rate = 0;
}

int CountDecimals(double value)
{
    const QString text = TrimTrailingZeros(QString::fromLatin1(FormatFixed(value, -1)));
    const qsizetype dot = text.indexOf(u'.');
    return dot < 0 ? -1 : int(text.size() - dot - 1);
}

// Trailing zeros count here, unlike in CountDecimals, and characters other than digits are passed
// over.
int CountFractionDigits(QStringView text)
{
    const QString plain = NormalizeNumberText(text);
    const qsizetype separator = plain.indexOf(LocaleNumberSeparators().Decimal);
    if (separator < 0)
        return 0;
    int digits = 0;
    for (qsizetype i = separator + 1; i < plain.size(); ++i)
        if (plain[i].isDigit())
            ++digits;
    return digits;
}

Currency CalcInterestForPeriod(Currency amount, double rate, TDateTime start, TDateTime end)
{
    // Flooring drops the time of day, so only whole dates count.
    const auto startDay = std::int64_t(std::floor(start));
    const auto endDay = std::int64_t(std::floor(end));
    if (endDay < startDay)
        return Currency();
    const int firstYear = DecodeDate(start).Year;
    const int lastYear = DecodeDate(end).Year;
    // The rate as an amount of four decimals, the product rounded to four decimals as well.
    const Currency rate4 = ExactDecimal::FromDouble(rate).ToAmount(4, Rounding::HalfAwayFromZero);
    // Interest for 365 days, the base for each year's part.
    const Currency yearly =
        Scaled(amount, ExactDecimal::FromCurrency(rate4), ExactDecimal::FromInteger(1), 4);
    Currency total;
    for (int year = firstYear; year <= lastYear; ++year) {
        const auto yearStart = std::int64_t(EncodeDate(year, 1, 1));
        const auto yearEnd = std::int64_t(EncodeDate(year, 12, 31));
        // The overlap of the period with this year; + 1 counts both ends, so equal dates make one
        // day. 1000.00 at 0.1 from 30 December to 2 January has two days in each year, 0.5479
        // apiece, and 1.0958 in total becomes 1.10.
        const std::int64_t days = std::min(endDay, yearEnd) - std::max(startDay, yearStart) + 1;
        // Truncated at the fourth decimal, as the currency division does; 365 in leap years too.
        total += Currency::MulDiv(yearly, days, 365, 4, AmountRounding::TowardZero);
    }
    return Scaled(total, 1, 1, 2);
}

// Tests ASCII ranges byte by byte, so accented letters are dropped whatever the locale.
QByteArray AlphanumericOnly(const QByteArray& text)
{
    QByteArray out;
    for (const char c : text)
        if (IsDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
            out += c;
    return out;
}

int StripNonAlphanumeric(QByteArray& text)
{
    text = AlphanumericOnly(text);
    return int(text.size());
}

int StripNonDigits(QString& text)
{
    text = DigitsOnly(text);
    return int(text.size());
}

bool SameDigits(QStringView a, QStringView b)
{
    return DigitsOnly(a) == DigitsOnly(b);
}

// Compares the whole text: "DE" matches, "DE123" does not.
bool IsEuVatCountryCode(const QByteArray& text)
{
    const QByteArray lower = text.toLower();
    return std::any_of(kEuVatPrefixes.begin(), kEuVatPrefixes.end(),
                       [&](const char* code) { return lower == code; });
}

int CompareVatIds(const QByteArray& a, const QByteArray& b, bool containment)
{
    // The letters of an identifier are the same in either case ("de-123abc" is "DE 123ABC").
    const QByteArray x = AlphanumericOnly(a).toUpper();
    const QByteArray y = AlphanumericOnly(b).toUpper();
    if (x.isEmpty() && y.isEmpty())
        return 0;
    if (y.isEmpty())
        return -1;
    if (x.isEmpty())
        return 1;
    QByteArray px;
    QByteArray py;
    // Two identifiers that both begin with digits have no prefixes to look up.
    if (!(StartsWithTwoDigits(x) && StartsWithTwoDigits(y))) {
        px = CountryPrefix(x);
        py = CountryPrefix(y);
    }
    // The lower-case prefix goes before text that still contains it, and positions count it:
    // "DE123" is searched as "deDE123", so "123" is found at 5.
    if (containment)
        return int((px + x).indexOf(py + y)) + 1;
    // An empty prefix sorts first, so identifiers without a country come before those with one.
    if (px != py)
        return LocaleCompare(px, py);
    const qsizetype n = std::min(x.size(), y.size());
    for (qsizetype i = 0; i < n; ++i)
        if (x[i] != y[i])
            return static_cast<unsigned char>(x[i]) < static_cast<unsigned char>(y[i]) ? -1 : 1;
    // Reached when one identifier begins with the other or both are equal; the shorter sorts
    // first.
    return LocaleCompare(x, y);
}
