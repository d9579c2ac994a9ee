#pragma once

class QWidget;
class TEwAnnualBookReportWnd;
class TEwAnnualReportParamsWnd;
class UiServices;

namespace Lgdataspace {
class TEwBook;
}

// Asks for the report's parameters and, on OK, shows the record's annual report; both modally as
// popups of popupParent. month: the month whose row the report selects, 0 for none. False when
// the user cancelled. The windows keep no reference to the record afterwards. Failures of the
// computation propagate.
bool RunEwAnnualReport(Lgdataspace::TEwBook& book, int month, TEwAnnualReportParamsWnd& params,
                       TEwAnnualBookReportWnd& report, UiServices& ui, QWidget* popupParent);

// The program's two report windows, made on first use and kept until the program releases its
// windows.
TEwAnnualReportParamsWnd& EwAnnualReportParamsWnd();
TEwAnnualBookReportWnd& EwAnnualBookReportWnd();

// The annual report of a lump-sum record through the program's windows, over the record's window,
// on the row of month (0: none).
void ShowEwAnnualReport(Lgdataspace::TEwBook& book, int month, QWidget& recordWnd);
