#pragma once

#include "DateTime.h"

namespace Lgdataspace {

// Midnight of the first and of the last day of a month.
TDateTime FirstDayOf(int year, int month);
TDateTime LastDayOf(int year, int month);
// Midnight of the last day of the month after the month of date.
TDateTime LastDayOfNextMonth(TDateTime date);

} // namespace Lgdataspace
