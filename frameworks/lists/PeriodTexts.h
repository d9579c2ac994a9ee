#pragma once

#include <QString>

// Month and quarter names of section "PERIODFILTERS", with the embedded Polish ones while no
// language is installed. Item 0 is the "all" entry.
QString MonthCaption(int number);
QString QuarterCaption(int number);
