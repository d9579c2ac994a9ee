#pragma once

// The empty values of date, date-time and time-stamp properties: day 0, 1899-12-30 00:00.
inline constexpr double EmptyDate = 0.0;
inline constexpr double EmptyDateTime = 0.0;
inline constexpr double EmptyTimeStamp = 0.0;
