#include "Ksef2PrivateKeyWnd.h"

#include "Ksef2WindowSupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

TKsef2PrivateKeyWnd::TKsef2PrivateKeyWnd(QWidget* parent) : TValueWnd(parent)
{
    setObjectName(u"Ksef2PrivateKeyWnd"_s);
    setWindowTitle(
        Ksef2Text("KSEF2PRIVATEKEYWND", "Ksef2PrivateKeyWnd", u"Hasło klucza prywatnego"_s));
    SetDynamicPopup(true);
    SetPasswordChar('*');
    setFixedSize(341, 104);
    LNotice = new QLabel(this);
    LNotice->setObjectName(u"LNotice"_s);
    LNotice->setWordWrap(true);
    LNotice->setGeometry(8, 6, 325, 42);
    LNotice->setText(Ksef2Text("KSEF2PRIVATEKEYWND", "LNotice",
                               u"Hasło do klucza prywatnego powiązanego z certyfikatem KSeF i "
                               "utworzonego razem z nim:"_s));
    EValue->move(8, 52);
    BOK->move(176, 78);
    BCancel->move(258, 78);
}
