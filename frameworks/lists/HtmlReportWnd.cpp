/*
 * Sets up the window for exporting an HTML report by handing its texts and file type to the shared
 * file export window.
 */
#include "HtmlReportWnd.h"

namespace {

// The base window holds a reference to this description, so it must outlive every such window.
constexpr ExportWindowKind kHtmlReport{
    u"Raport HTML", u"Tytuł zestawienia:", u"html",
    u"Pliki HTML (*.html;*.htm)|*.html;*.htm|Wszystkie pliki (*.*)|*.*", nullptr};

} // namespace

THtmlReportWnd::THtmlReportWnd(UiServices& ui, QWidget* parent)
    : FileExportReportWnd(ui, kHtmlReport, parent)
{
    // A view: nothing shown here is kept.
    CloseQuestion().SetDropsNothing();
    setObjectName(QStringLiteral("HtmlReportWnd"));
    FinishLayout(this);
}
