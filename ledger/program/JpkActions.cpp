/*
 * Connects three main-window commands to their JPK routines and lends the JPK code two modal
 * windows, a report and an XML confirmation. Both windows live in function-local statics, are
 * filled again on each call and give their modal result back to the caller.
 */
#include "JpkActions.h"

#include "BaseForm.h"
#include "JpkCommands.h"
#include "JpkExecutionReportWnd.h"
#include "JpkXmlConfirmWnd.h"
#include "LG1260VR26.h"
#include "MainActionHandlers.h"
#include "ProgramServices.h"
#include "ShellServices.h"
#include "UiServices.h"
#include "XsdLines.h"

#include <memory>

namespace {

int ShowJpkReport(const QStringList& report, QWidget* parent)
{
    static std::unique_ptr<TJpkExecutionReportWnd> window;
    TJpkExecutionReportWnd& wnd = ProgramWindow(window, ShellUi());
    wnd.Report = &report; // lives for this call only
    wnd.LoadReport();
    const TDynamicPopupScope popup(wnd, parent);
    const int result = ShellUi().RunModal(wnd);
    // The window outlives this call, the caller's list may not, so no pointer to it stays behind.
    wnd.Report = nullptr;
    return result;
}

int ConfirmJpkXml(const XsdLines& xml, QWidget* parent)
{
    static std::unique_ptr<TJpkXmlConfirmWnd> window;
    TJpkXmlConfirmWnd& wnd = ProgramWindow(window);
    QStringList lines;
    lines.reserve(qsizetype(xml.Lines().size()));
    for (const std::string& line : xml.Lines())
        lines.append(QString::fromUtf8(line.data(), qsizetype(line.size())));
    wnd.ShowXml(lines);
    const TDynamicPopupScope popup(wnd, parent);
    return ShellUi().RunModal(wnd);
}

} // namespace

// Has to come before the main window's construction: CreateActions looks each handler up once and
// connects only those it finds.
void RegisterJpkActions()
{
    SetProgramJpkResultWindows({&ShowJpkReport, &ConfirmJpkXml});
    RegisterMainActionHandler(u"AJpkV7", [](TLG1260VR26& w) { ExecuteProgramJpkV7(&w); });
    RegisterMainActionHandler(u"AJpkPkpir", [](TLG1260VR26& w) { ExecuteProgramJpkPkpir(&w); });
    RegisterMainActionHandler(u"AJpkVat", [](TLG1260VR26& w) { ExecuteProgramJpkVat(&w); });
}
