/*
 * Supplies the captions, default extension and dialog filters that turn the shared file export
 * window into the Excel 2003 XML one; the constructor ends by having the base build the layout.
 */
#include "XlsReportWnd.h"

namespace {

constexpr ExportWindowKind kXlsReport{
    u"Zapisz do arkusza programu Excel", u"Tytuł arkusza:", u"xls",
    u"Excel 2003 XML (*.xls)|*.xls|Pliki XML (*.xml)|*.xml|Wszystkie pliki (*.*)|*.*",
    u"*) To narzędzie zapisuje arkusze w formacie Excel 2003 XML. Zapisane pliki powinny mieć "
    u"rozszerzenie .xls lub .xml."};

} // namespace

TXlsReportWnd::TXlsReportWnd(UiServices& ui, QWidget* parent)
    : FileExportReportWnd(ui, kXlsReport, parent)
{
    setObjectName(QStringLiteral("XlsReportWnd"));
    FinishLayout(this);
}
