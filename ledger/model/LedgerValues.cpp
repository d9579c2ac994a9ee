#include "LedgerValues.h"

#include "InvoicingHelpers.h"

#include <QDate>
#include <QDateTime>

#include <ctime>

namespace Lgdataspace {

Currency MultiplyCurrency(Currency a, Currency b)
{
    return Currency::MulDiv(a, b.Raw(), Currency::kScale, Currency::kDecimals,
                            AmountRounding::HalfEven);
}

Currency RoundToCents(Currency amount)
{
    return RoundCurrency(amount, 2);
}

Currency ScaledToCents(Currency amount, std::int64_t multiplier, std::int64_t divisor)
{
    if (divisor == 0)
        return {};
    return Currency::MulDiv(amount, multiplier, divisor, 2, AmountRounding::HalfAwayFromZero);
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
