/*
 * Gives the inherited report window its own object name, title and heading text; loading the
 * messages stays with the base class, and KsefImportWindows supplies them and runs the window.
 */
#include "KsefExecutionReportWnd.h"

#include <QLabel>

using namespace Qt::StringLiterals;

TKsefExecutionReportWnd::TKsefExecutionReportWnd(UiServices& ui, QWidget* parent)
    : TJpkExecutionReportWnd(ui, parent)
{
    setObjectName(u"KsefExecutionReportWnd"_s);
    setWindowTitle(u"Raport problemów napotkanych podczas importu danych ze struktury KSeF"_s);
    LHeader->setText(u"Podczas wczytywania danych ze struktury KSeF napotkane zostały opisane "
                     u"niżej problemy. Może to oznaczać, że zaimportowane dane nie są kompletne "
                     u"lub zawierają błędne lub niewłaściwie sformatowane wartości."_s);
}
