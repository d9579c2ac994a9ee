#include "Amounts.h"

#include "Rounding.h"

namespace Lgdataspace {

Currency CurrencyProduct(Currency a, Currency b)
{
    const __int128 product = static_cast<__int128>(a.Raw()) * b.Raw();
    __int128 quotient = product / Currency::kScale;
    const __int128 rest = product % Currency::kScale;
    const __int128 twice = (rest < 0 ? -rest : rest) * 2;
    if (twice > Currency::kScale || (twice == Currency::kScale && (quotient & 1) != 0))
        quotient += product < 0 ? -1 : 1;
    return Currency::FromRaw(static_cast<std::int64_t>(quotient));
}

Currency CurrencyProduct(Currency a, double rate)
{
    return CurrencyProduct(a, FloatToCurr(rate));
}

Currency RoundToCents(Currency value)
{
    return FloatToCurr(RoundToDecimals(value.ToDouble(), 2));
}

Currency RoundToZloty(Currency value)
{
    return FloatToCurr(RoundToDecimals(value.ToDouble(), 0));
}

Currency DividedBy(Currency value, std::int64_t n)
{
    return Currency::FromRaw(value.Raw() / n);
}

} // namespace Lgdataspace
