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
// amount × share (a fraction, first made a currency value), then rounded to grosze.
Currency ShareOf(Currency amount, double share);

// Today's date (no time of day).
TDateTime Today();

} // namespace Lgdataspace
