#pragma once

#include <QString>

// Texts of section "PERIODFILTERS", with the embedded Polish ones while no language file has
// them. Item 0 of the months and quarters is the "all" entry.
QString PeriodFilterText(const char* key);
QString MonthCaption(int number);
QString QuarterCaption(int number);
