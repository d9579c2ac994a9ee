/*
 * Asks for one password and ends with 1 for OK or 2 for cancel. Every change of the edit runs
 * UpdateControls, which lets OK be pressed only while there is text, and the Enter key follows the
 * same rule. Each showing starts with an empty edit, so the caller has to read GetPassword after
 * the window closes and before it is shown again.
 */
#include "CertificatePasswordWnd.h"

#include "Ksef2WindowSupport.h"
#include "NamedControls.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

constexpr const char* kSection = "CERTIFICATEPASSWORDWND";

} // namespace

TCertificatePasswordWnd::TCertificatePasswordWnd(QWidget* parent) : TBaseForm(parent)
{
    setObjectName(u"CertificatePasswordWnd"_s);
    setWindowTitle(Ksef2Text(kSection, "CertificatePasswordWnd", u"Hasło certyfikatu"_s));
    setFixedSize(300, 112);
    LPassword = new QLabel(Ksef2Text(kSection, "LPassword", u"Podaj hasło:"_s), this);
    LPassword->setObjectName(u"LPassword"_s);
    LPassword->setGeometry(12, 10, 276, 18);
    EPassword = NamedEdit(this, u"EPassword"_s);
    EPassword->setEchoMode(QLineEdit::Password);
    EPassword->setGeometry(12, 30, 276, 24);
    auto* bevel = new QFrame(this);
    bevel->setObjectName(u"Bevel"_s);
    bevel->setFrameShape(QFrame::HLine);
    bevel->setGeometry(12, 64, 276, 2);
    BOK = new QPushButton(Ksef2Text(kSection, "BOK", u"OK"_s), this);
    BOK->setObjectName(u"BOK"_s);
    BOK->setGeometry(132, 76, 75, 25);
    // With autoDefault off, Enter does not press a button by itself; keyPressEvent decides what it
    // does.
    BOK->setAutoDefault(false);
    BCancel = new QPushButton(Ksef2Text(kSection, "BCancel", u"Anuluj"_s), this);
    BCancel->setObjectName(u"BCancel"_s);
    BCancel->setGeometry(213, 76, 75, 25);
    BCancel->setAutoDefault(false);
    connect(EPassword, &QLineEdit::textChanged, this, &TCertificatePasswordWnd::UpdateControls);
    connect(BOK, &QPushButton::clicked, this, [this] { done(1); });
    connect(BCancel, &QPushButton::clicked, this, [this] { done(2); });
}

QString TCertificatePasswordWnd::GetPassword() const
{
    return EPassword->text();
}

void TCertificatePasswordWnd::UpdateControls()
{
    BOK->setEnabled(!EPassword->text().isEmpty());
}

void TCertificatePasswordWnd::ForgetPassword()
{
    EPassword->clear();
}

void TCertificatePasswordWnd::showEvent(QShowEvent* event)
{
    // Clearing an edit that is already empty emits no textChanged, so UpdateControls is called
    // directly as well; otherwise OK would be enabled on the first showing.
    EPassword->clear();
    UpdateControls();
    TBaseForm::showEvent(event);
    EPassword->setFocus();
}

void TCertificatePasswordWnd::keyPressEvent(QKeyEvent* event)
{
    // Enter is used up here even when the edit is empty, so it neither confirms nor reaches the
    // base form.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (!EPassword->text().isEmpty())
            done(1);
        return;
    }
    TBaseForm::keyPressEvent(event);
}
