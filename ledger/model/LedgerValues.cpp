#include "LedgerValues.h"

#include "InvoicingHelpers.h"

#include <QDate>
#include <QDateTime>

#include <ctime>

namespace Lgdataspace {

Currency MultiplyCurrency(Currency a, Currency b)
{
    const __int128 product = static_cast<__int128>(a.Raw()) * b.Raw();
    const __int128 scale = Currency::kScale;
    __int128 quotient = product / scale;
    const __int128 rest = product % scale;
    const __int128 twice = (rest < 0 ? -rest : rest) * 2;
    if (twice > scale || (twice == scale && (quotient & 1) != 0))
        quotient += product < 0 ? -1 : 1;
    return Currency::FromWide(quotient);
}

Currency RoundToCents(Currency amount)
{
    constexpr std::int64_t kCent = Currency::kScale / 100;
    const std::int64_t raw = amount.Raw();
    const std::int64_t magnitude = raw < 0 ? -raw : raw;
    const std::int64_t rounded = (magnitude + kCent / 2) / kCent * kCent;
    return Currency::FromRaw(raw < 0 ? -rounded : rounded);
}

Currency ScaledToCents(Currency amount, std::int64_t multiplier, std::int64_t divisor)
{
    if (divisor == 0)
        return {};
    constexpr std::int64_t kCent = Currency::kScale / 100;
    __int128 numerator = static_cast<__int128>(amount.Raw()) * multiplier;
    __int128 denominator = static_cast<__int128>(divisor) * kCent;
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    const __int128 magnitude = numerator < 0 ? -numerator : numerator;
    const __int128 cents = (magnitude * 2 + denominator) / (denominator * 2);
    return Currency::FromWide((numerator < 0 ? -cents : cents) * kCent);
}

Currency TimesRate(Currency amount, Currency rate)
{
    return ScaledToCents(amount, rate.Raw(), Currency::kScale);
}

Currency ShareOf(Currency amount, double share)
{
    return ::ShareOf(amount, share);
}

Currency PercentOf(Currency amount, double rate)
{
    return ::PercentOf(amount, rate);
}

TDateTime Today()
{
    // Asking for the local date reads the time-zone data each time, and every new entry asks
    // five times: the day is kept until the clock leaves it.
    thread_local std::int64_t dayStart = 0;
    thread_local std::int64_t dayEnd = 0;
    thread_local TDateTime today = 0;
    const std::int64_t now = std::time(nullptr);
    if (now < dayStart || now >= dayEnd) {
        const QDate date = QDate::currentDate();
        dayStart = QDateTime(date, QTime(0, 0)).toSecsSinceEpoch();
        dayEnd = QDateTime(date.addDays(1), QTime(0, 0)).toSecsSinceEpoch();
        today = EncodeDate(date.year(), date.month(), date.day());
    }
    return today;
}

} // namespace Lgdataspace
