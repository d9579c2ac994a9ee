#pragma once

#include "Currency.h"
#include "DateTime.h"

// Amount arithmetic of the ledger's figures. Currency values stay fixed point throughout: a
// share is applied as a currency product and the result is rounded to whole grosze exactly,
// so an amount ending in a half grosz (x.xx5) always rounds away from zero.
namespace Lgdataspace {

// a × b rounded to the nearest ten-thousandth, halves to even as a double turned into currency.
Currency MultiplyCurrency(Currency a, Currency b);
// Whole grosze, halves away from zero.
Currency RoundToCents(Currency amount);
// amount × multiplier ÷ divisor in exact decimal, rounded once to whole grosze, halves away from
// zero: every division and percentage of an amount goes through it, so 6 633,90 ÷ 12 is 552,83
// where a double's 552,8249… would lose the half grosz. A zero divisor gives 0.
Currency ScaledToCents(Currency amount, std::int64_t multiplier, std::int64_t divisor);
// amount × rate (a fraction held as a currency value, four decimals), rounded to grosze.
Currency TimesRate(Currency amount, Currency rate);
// The object store's ShareOf and PercentOf (InvoicingHelpers.h), which the invoicing model shares:
// amount × share, and amount × rate ÷ 100 with the rate in per cent, rounded once to grosze.
Currency ShareOf(Currency amount, double share);
Currency PercentOf(Currency amount, double rate);

// Today's date (no time of day).
TDateTime Today();

} // namespace Lgdataspace
