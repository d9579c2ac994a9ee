#include "AboutLgWnd.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

TAboutLgWnd::TAboutLgWnd(UiServices& ui, TBaseForm* licence, QWidget* parent)
    : TAboutWnd(ui, licence, parent)
{
    setObjectName(u"AboutLgWnd"_s);
    setWindowTitle(u"O programie"_s);
    // Without an agreement to show, the button would do nothing.
    if (auto* button = findChild<QPushButton*>(u"BLicence"_s))
        button->setEnabled(licence != nullptr);
}
