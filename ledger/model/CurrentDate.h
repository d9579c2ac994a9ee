#pragma once

#include "DateTime.h"

namespace Lgdataspace {

// Today's local date, the default of the date properties that start at "now".
TDateTime CurrentDate();
// Midnight of the first and of the last day of a month.
TDateTime FirstDayOf(int year, int month);
TDateTime LastDayOf(int year, int month);

} // namespace Lgdataspace
