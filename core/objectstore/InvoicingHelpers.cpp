#include "InvoicingHelpers.h"

#include "StoredValues.h"
#include "Rounding.h"
#include "NumberUtils.h"
#include "StringUtils.h"

#include <QString>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

int Effective(int decimals)
{
    return decimals == 0 ? 2 : decimals;
}

double Round2(double value)
{
    return RoundToDecimals(value, 2);
}

Currency Curr(double value)
{
    return FloatToCurr(value);
}

Currency Plus(Currency a, Currency b)
{
    return Currency::FromRaw(a.Raw() + b.Raw());
}

Currency Minus(Currency a, Currency b)
{
    return Currency::FromRaw(a.Raw() - b.Raw());
}

double NonNegative(double rate)
{
    return rate < 0 ? 0.0 : rate;
}

// x scaled to whole units, where a product that should be whole but lies a hair off it in binary
// counts as whole (0.82 × 100 is 81.99999999999999).
double Snapped(double x)
{
    const double r = std::round(x);
    return std::fabs(x - r) < 1e-7 ? r : x;
}

// A non-negative count divided by a power of ten, halves away from zero.
__int128 DivideRounded(__int128 count, __int128 divisor)
{
    return (count + divisor / 2) / divisor;
}

__int128 PowerOfTen(int exponent)
{
    __int128 p = 1;
    while (exponent-- > 0)
        p *= 10;
    return p;
}

// The amount rounded to decimals (0..4) on its exact decimal value: a double can land just
// below a half (100.005 is 100.00499... in binary) and round the wrong way.
Currency RoundedAmount(__int128 raw, int decimals)
{
    const __int128 step = PowerOfTen(4 - std::clamp(decimals, 0, 4));
    const __int128 magnitude = DivideRounded(raw < 0 ? -raw : raw, step) * step;
    return Currency::FromRaw(std::int64_t(raw < 0 ? -magnitude : magnitude));
}

// amount × rate ÷ 100 rounded to decimals, computed on the exact values; the rate counts with
// its first four decimals.
Currency RateShare(Currency amount, double rate, int decimals)
{
    Currency r;
    if (!TryFloatToCurr(NonNegative(rate), r))
        return Curr(RoundToDecimals(amount.ToDouble() * NonNegative(rate) / 100,
                                    std::uint32_t(decimals)));
    // raw × rate raw is in 10^-8 units of amount × per cent: 10^6 of them make one raw unit.
    const __int128 product = static_cast<__int128>(amount.Raw()) * r.Raw();
    const __int128 unit = PowerOfTen(6) * PowerOfTen(4 - std::clamp(decimals, 0, 4));
    const __int128 magnitude = DivideRounded(product < 0 ? -product : product, unit);
    const __int128 raw = magnitude * PowerOfTen(4 - std::clamp(decimals, 0, 4));
    return Currency::FromRaw(std::int64_t(product < 0 ? -raw : raw));
}

// price × quantity rounded to 2 decimals: exactly for a whole quantity, else in double.
Currency LineAmount(Currency price, double quantity)
{
    if (quantity == std::floor(quantity) && std::fabs(quantity) < 1e9)
        return RoundedAmount(static_cast<__int128>(price.Raw()) * std::int64_t(quantity), 2);
    return Curr(Round2(price.ToDouble() * quantity));
}

// The net part of a gross amount that, with the VAT of that net, adds back up to the gross: the
// candidate rounded away from zero first, else the one rounded towards zero.
Currency NetPart(Currency gross, double rate, int decimals)
{
    const double r = NonNegative(rate);
    const double p = std::pow(10.0, decimals);
    const double h = Snapped(gross.ToDouble() / (1 + r / 100) * p);
    const Currency away = Curr((h >= 0 ? std::ceil(h) : std::floor(h)) / p);
    if (RateShare(away, r, decimals) == Minus(gross, away))
        return away;
    return Curr((h >= 0 ? std::floor(h) : std::ceil(h)) / p);
}

struct LineInputs
{
    double Rate;
    int Decimals;
    Currency Price; // discounted
    bool Empty;     // no quantity or no price: the line's values are all 0
};

// The steps both line calculations begin with; an empty line's values are cleared here.
LineInputs Prepare(TLineAmounts& line)
{
    LineInputs in{NonNegative(line.VatRate), Effective(line.Decimals), line.UnitPrice, false};
    ApplyDiscount(in.Price, in.Decimals, line.Discount);
    in.Empty = line.Quantity == 0 || in.Price.Raw() == 0;
    if (in.Empty)
        line.NetValue = line.VatValue = line.GrossValue = Currency();
    return in;
}

constexpr std::array<const char*, 30> kEuVatPrefixes = {
    "at", "be", "dk", "fi", "fr", "el", "es", "nl", "ie", "lu", "de", "pt", "se", "gb", "it",
    "cy", "cz", "ee", "lt", "lv", "mt", "pl", "sk", "si", "hu", "ro", "bg", "hr", "eu", "xi"};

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
    const double cut = RoundToDecimals(amount.ToDouble() * discount, std::uint32_t(Effective(decimals)));
    amount = Minus(amount, Curr(cut));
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
    amount = Curr(RoundToDecimals(factor * amount.ToDouble() / divisor,
                                  std::uint32_t(Effective(decimals))));
}

Currency ProportionalAmount(Currency amount, int decimals, double factor, int divisor)
{
    ApplyProportion(amount, decimals, factor, divisor);
    return amount;
}

Currency InverseProportionalAmount(Currency amount, int decimals, double factor, int divisor)
{
    if (factor <= 0)
        return amount;
    return ProportionalAmount(amount, decimals, double(divisor) * divisor / factor, divisor);
}

Currency CalcAmountsFromNetPrice(TLineAmounts& line)
{
    const LineInputs in = Prepare(line);
    if (!in.Empty) {
        line.NetValue = LineAmount(in.Price, line.Quantity);
        line.VatValue = CalcVatFromNet(line.NetValue, in.Rate);
        line.GrossValue = Plus(line.NetValue, line.VatValue);
    }
    line.OtherUnitPrice = GrossFromNet(in.Price, in.Rate, in.Decimals);
    return line.OtherUnitPrice;
}

Currency CalcAmountsFromGrossPrice(TLineAmounts& line)
{
    const LineInputs in = Prepare(line);
    if (!in.Empty) {
        line.GrossValue = LineAmount(in.Price, line.Quantity);
        line.NetValue = NetPart(line.GrossValue, in.Rate, 2);
        line.VatValue = Minus(line.GrossValue, line.NetValue);
    }
    line.OtherUnitPrice = NetPart(in.Price, in.Rate, in.Decimals);
    return line.OtherUnitPrice;
}

Currency NetFromGross(Currency gross, double rate, int decimals)
{
    return NetPart(gross, rate, Effective(decimals));
}

Currency GrossFromNet(Currency net, double rate, int decimals)
{
    return Plus(net, RateShare(net, rate, Effective(decimals)));
}

Currency CalcVatFromNet(Currency net, double rate)
{
    return RateShare(net, rate, 2);
}

Currency CalcVatFromGross(Currency gross, double rate)
{
    const double r = NonNegative(rate);
    const Currency product = Curr(gross.ToDouble() * r);
    return Curr(Round2(product.ToDouble() / (100 + r)));
}

Currency DivideAmount(Currency amount, double divisor, int decimals)
{
    return Curr(RoundToDecimals(amount.ToDouble() / divisor, std::uint32_t(Effective(decimals))));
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
    const auto startDay = std::int64_t(std::floor(start));
    const auto endDay = std::int64_t(std::floor(end));
    if (endDay < startDay)
        return Currency();
    const int firstYear = DecodeDate(start).Year;
    const int lastYear = DecodeDate(end).Year;
    const std::int64_t yearly = Curr(amount.ToDouble() * rate).Raw();
    std::int64_t total = 0;
    for (int year = firstYear; year <= lastYear; ++year) {
        const auto yearStart = std::int64_t(EncodeDate(year, 1, 1));
        const auto yearEnd = std::int64_t(EncodeDate(year, 12, 31));
        const std::int64_t days =
            std::min(endDay, yearEnd) - std::max(startDay, yearStart) + 1;
        // Truncated at the fourth decimal, as the currency division does; 365 in leap years too.
        total += yearly * days / 365;
    }
    return Curr(Round2(Currency::FromRaw(total).ToDouble()));
}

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

bool IsEuVatCountryCode(const QByteArray& text)
{
    const QByteArray lower = text.toLower();
    return std::any_of(kEuVatPrefixes.begin(), kEuVatPrefixes.end(),
                       [&](const char* code) { return lower == code; });
}

int CompareVatIds(const QByteArray& a, const QByteArray& b, bool containment)
{
    const QByteArray x = AlphanumericOnly(a);
    const QByteArray y = AlphanumericOnly(b);
    if (x.isEmpty() && y.isEmpty())
        return 0;
    if (y.isEmpty())
        return -1;
    if (x.isEmpty())
        return 1;
    QByteArray px;
    QByteArray py;
    if (!(StartsWithTwoDigits(x) && StartsWithTwoDigits(y))) {
        px = CountryPrefix(x);
        py = CountryPrefix(y);
    }
    if (containment)
        return int((px + x).indexOf(py + y)) + 1;
    if (px != py)
        return LocaleCompare(px, py);
    const qsizetype n = std::min(x.size(), y.size());
    for (qsizetype i = 0; i < n; ++i)
        if (x[i] != y[i])
            return static_cast<unsigned char>(x[i]) < static_cast<unsigned char>(y[i]) ? -1 : 1;
    return LocaleCompare(x, y);
}
