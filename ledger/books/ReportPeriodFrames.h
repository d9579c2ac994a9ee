#pragma once

#include "ReportPeriodChoice.h"

#include "DateTime.h"

class TTaxationPeriodFrame;
class UiServices;

// The period dialogs' use of the one default month: where a frame opens, and what a
// confirmed period leaves to remember.

// Puts the frame's monthly choice on the month and its quarterly choice on the month's quarter;
// the kind of period stays.
void ShowReportMonth(TTaxationPeriodFrame& frame, ReportMonth month);
// The month a period ends in (the last month of a quarter).
ReportMonth ReportMonthEnding(TDateTime until);

// Opens frame on the default month for the books and records a dialog reads (either may be
// null), from settings; gives the books' last month with entries.
ReportMonth OpenOnDefaultMonth(TTaxationPeriodFrame& frame, const MySettingsValues& settings,
                               const UiServices& ui, const Lgdataspace::TBooksList* books,
                               const Lgdataspace::TEwBooksList* records);
