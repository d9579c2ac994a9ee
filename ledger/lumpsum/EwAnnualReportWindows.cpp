/*
 * Runs the annual report from the parameters window to the result window and keeps the program's
 * single instance of each. The choices are copied into the report only after OK, then the rows are
 * computed, loaded and the wanted month selected before the window is shown.
 */
#include "EwAnnualReportWindows.h"

#include "EwAnnualBookReportWnd.h"
#include "EwAnnualReportParamsWnd.h"
#include "ProgramServices.h"
#include "ShellServices.h"
#include "UiServices.h"

#include <memory>

namespace {

// Neither window may keep the caller's record once the report closes, however it closes.
struct ForgetBook
{
    TEwAnnualReportParamsWnd& Params;
    TEwAnnualBookReportWnd& Report;
    ~ForgetBook()
    {
        Params.Book = nullptr;
        Report.Book = nullptr;
    }
};

} // namespace

bool RunEwAnnualReport(Lgdataspace::TEwBook& book, int month, TEwAnnualReportParamsWnd& params,
                       TEwAnnualBookReportWnd& report, UiServices& ui, QWidget* popupParent)
{
    // Declared first so that it is destroyed last, on cancel, on normal return and when the
    // computation throws.
    ForgetBook forget{params, report};
    params.Book = &book;
    params.Prepare();
    {
        const TDynamicPopupScope popup(params, popupParent);
        if (ui.RunModal(params) != QDialog::Accepted)
            return false;
    }
    {
        WaitCursor wait(ui);
        // The partner list may hold a selection while the total is chosen, so the radio button
        // decides.
        report.PartnerId = params.IsPartnerSelected() ? params.GetSelectedPartnerId() : 0;
        report.Detailed = params.IsDetailed();
        report.ClosedMonthsOnly = params.IsClosedMonthsOnly();
        report.IncludeContributions = params.IsIncludeContributions();
        report.Book = &book;
        // The order matters: the rows are built, then loaded into the grid, and only then can a
        // month be selected.
        report.RunQuery();
        report.ReloadResults();
        report.SelectMonth(month);
    }
    const TDynamicPopupScope popup(report, popupParent);
    report.ShowModal();
    return true;
}

namespace {

struct Windows
{
    std::unique_ptr<TEwAnnualReportParamsWnd> Params;
    std::unique_ptr<TEwAnnualBookReportWnd> Report;
};

Windows& Made()
{
    // Created on the first call, so no window exists before one is asked for.
    static Windows windows;
    return windows;
}

} // namespace

TEwAnnualReportParamsWnd& EwAnnualReportParamsWnd()
{
    return ProgramWindow(Made().Params);
}

TEwAnnualBookReportWnd& EwAnnualBookReportWnd()
{
    return ProgramWindow(Made().Report, ShellUi(), ProgramPrinting());
}

void ShowEwAnnualReport(Lgdataspace::TEwBook& book, int month, QWidget& recordWnd)
{
    RunEwAnnualReport(book, month, EwAnnualReportParamsWnd(), EwAnnualBookReportWnd(), ShellUi(),
                      &recordWnd);
}
