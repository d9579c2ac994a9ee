#pragma once

#include "StoredValues.h"

// The empty values of date, date-time and time-stamp properties: day 0, 1899-12-30 00:00.
inline constexpr double EmptyDate = DBEmptyDate;
inline constexpr double EmptyDateTime = DBEmptyDateTime;
inline constexpr double EmptyTimeStamp = DBEmptyDateTime;
