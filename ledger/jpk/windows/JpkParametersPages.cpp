#include "JpkParametersPages.h"

#include "MessageBoxes.h"
#include "UiServices.h"

#include <QTabBar>
#include <QTabWidget>

using namespace Qt::StringLiterals;

void SizeJpkParametersTabs(QTabWidget& pages, int windowWidth)
{
    // The style's padding comes on top of these sizes.
    pages.tabBar()->setStyleSheet(
        u"QTabBar::tab { min-width: %1px; min-height: %2px; }"_s.arg(windowWidth / 4 - 12).arg(20));
}

bool ContinueWithIncompleteTaxpayer(UiServices& ui)
{
    return MsgBox(ui,
                  u"Nie zostały wypełnione wszystkie obowiązkowe dane podatnika. W pewnych "
                  "sytuacjach może to spowodować, że utworzony JPK nie będzie prawidłowy. Mimo to "
                  "kontynuować?"_s,
                  52) != kIdNo;
}
