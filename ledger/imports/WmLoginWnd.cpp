/*
 * Asks for a user name and a password and closes with 1 for the login button or 2 for cancel,
 * which the caller reads as the modal result. Both boxes are emptied at every show event, so
 * nothing typed carries over although the window object may be shown again. The caller has to read
 * GetLogin() and GetPassword() after the window closes and before WipePassword() or the next
 * showing.
 */
#include "WmLoginWnd.h"
#include "NamedControls.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TWmLoginWnd::TWmLoginWnd(QWidget* parent) : TBaseForm(parent)
{
    setObjectName(u"WmLoginWnd"_s);
    setWindowTitle(u"Varsona Stockroom - Logowanie"_s);
    SetDynamicPopup(true);
    ELogin = NamedEdit(this, u"ELogin"_s);
    EPassword = NamedEdit(this, u"EPassword"_s);
    EPassword->setEchoMode(QLineEdit::Password);
    Label1 = new QLabel(u"Login:"_s, this);
    Label1->setObjectName(u"Label1"_s);
    Label1->setBuddy(ELogin);
    Label2 = new QLabel(u"Hasło:"_s, this);
    Label2->setObjectName(u"Label2"_s);
    Label2->setBuddy(EPassword);
    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(u"Bevel1"_s);
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setFrameShadow(QFrame::Sunken);
    BLogin = new QPushButton(u"Zaloguj"_s, this);
    BLogin->setObjectName(u"BLogin"_s);
    BLogin->setDefault(true);
    BCancel = new QPushButton(u"Anuluj"_s, this);
    BCancel->setObjectName(u"BCancel"_s);

    auto* fields = new QGridLayout;
    fields->addWidget(Label1, 0, 0);
    fields->addWidget(ELogin, 0, 1);
    fields->addWidget(Label2, 1, 0);
    fields->addWidget(EPassword, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BLogin);
    buttons->addWidget(BCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(Bevel1);
    layout->addLayout(buttons);
    connect(BLogin, &QPushButton::clicked, this, &TWmLoginWnd::BLoginClick);
    connect(BCancel, &QPushButton::clicked, this, &TWmLoginWnd::BCancelClick);
    resize(300, 130);
}

QString TWmLoginWnd::GetLogin() const
{
    return ELogin->text();
}

// Returns the characters as typed; the Password echo mode masks only what is displayed.
QString TWmLoginWnd::GetPassword() const
{
    return EPassword->text();
}

// Leaves the login text in place; that goes at the next showing.
void TWmLoginWnd::WipePassword()
{
    EPassword->clear();
}

void TWmLoginWnd::FormShow()
{
    ELogin->clear();
    EPassword->clear();
    ELogin->setFocus();
}

void TWmLoginWnd::showEvent(QShowEvent* event)
{
    // The base class handles the event first, then the boxes are cleared and the login takes the
    // focus.
    TBaseForm::showEvent(event);
    FormShow();
}
