#include "VatRegisterClientRequestWnd.h"

#include "InputGuard.h"
#include "NamedControls.h"
#include "StringUtils.h"
#include "TDateFrame.h"
#include "UiServices.h"
#include "VatRegisterClientRequestRules.h"

#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

TVatRegisterClientRequestWnd::TVatRegisterClientRequestWnd(UiServices& ui, TCalendarWnd& calendar,
                                                           QWidget* parent)
    : TBaseForm(ui, parent), FUi(ui)
{
    setObjectName(u"VatRegisterClientRequestWnd"_s);
    setWindowTitle(u"Wyszukiwanie w Wykazie podatników VAT"_s);
    SetDynamicPopup(true);
    setFixedSize(366, 248);
    QPalette navy = palette();
    navy.setColor(QPalette::Text, QColor(0, 0, 128));
    const auto place = [](QWidget* w, int left, int top, int width, int height) {
        w->setGeometry(left, top, width, height);
        return w;
    };
    const auto edit = [&](const QString& name) {
        QLineEdit* e = NamedEdit(this, name);
        e->setPalette(navy);
        return e;
    };
    RBNip = NewNamed<QRadioButton>(u"RBNip"_s, u"NIP:"_s, this);
    RBNip->setChecked(true);
    ENip = edit(u"ENip"_s);
    ERegon = edit(u"ERegon"_s);
    RBRegon = NewNamed<QRadioButton>(u"RBRegon"_s, u"REGON:"_s, this);
    EBankAccount = edit(u"EBankAccount"_s);
    RBBankAccount = NewNamed<QRadioButton>(u"RBBankAccount"_s, u"Rach. bankowy:"_s, this);
    Bevel1 = NewNamed<QFrame>(u"Bevel1"_s, this);
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setFrameShadow(QFrame::Sunken);
    BCancel = NamedButton(this, u"BCancel"_s, u"Anuluj"_s);
    BCheck = NamedButton(this, u"BCheck"_s, u"Szukaj"_s);
    BCheck->setDefault(true);
    ReportingDateFrame = Named(new TTDateFrame(ui, calendar, this), u"ReportingDateFrame"_s);
    ReportingDateFrame->SetEditable(true);
    LReportingDate = NamedLabel(this, u"LReportingDate"_s, u"Data aktualności:"_s);
    // The radio buttons reach the edits: the captions need the room with the desktop fonts.
    place(RBNip, 16, 16, 117, 25);
    place(ENip, 135, 17, 121, 22);
    place(ERegon, 135, 57, 121, 22);
    place(RBRegon, 16, 56, 117, 25);
    place(EBankAccount, 135, 97, 218, 22);
    place(RBBankAccount, 16, 96, 117, 25);
    place(Bevel1, 16, 184, 337, 2);
    place(BCancel, 263, 205, 90, 26);
    place(BCheck, 161, 205, 90, 26);
    place(ReportingDateFrame, 135, 144, 124, 24);
    place(LReportingDate, 16, 147, 117, 21);
    setTabOrder(RBNip, ENip);
    setTabOrder(ENip, ERegon);
    setTabOrder(ERegon, RBRegon);
    setTabOrder(RBRegon, EBankAccount);
    setTabOrder(EBankAccount, RBBankAccount);
    setTabOrder(RBBankAccount, ReportingDateFrame);
    setTabOrder(ReportingDateFrame, BCancel);
    setTabOrder(BCancel, BCheck);

    const QDateTime now = ui.Now();
    ReportingDateFrame->SetDate(
        EncodeDate(now.date().year(), now.date().month(), now.date().day()) +
        EncodeTime(now.time().hour(), now.time().minute(), now.time().second(), 0));
    for (QRadioButton* rb : {RBNip, RBRegon, RBBankAccount})
        connect(rb, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                RBNipClick();
        });
    for (QLineEdit* e : {ENip, ERegon, EBankAccount})
        connect(e, &QLineEdit::textChanged, this, &TVatRegisterClientRequestWnd::ENipChange);
    connect(BCancel, &QPushButton::clicked, this, &TVatRegisterClientRequestWnd::BCancelClick);
    connect(BCheck, &QPushButton::clicked, this, &TVatRegisterClientRequestWnd::BCheckClick);
    UpdateControls();
}

int TVatRegisterClientRequestWnd::GetRequestKind() const
{
    if (RBNip->isChecked())
        return rkNip;
    if (RBRegon->isChecked())
        return rkRegon;
    if (RBBankAccount->isChecked())
        return rkBankAccount;
    return rkNone;
}

void TVatRegisterClientRequestWnd::SetRequestKind(int kind)
{
    QRadioButton* button = kind == rkNip           ? RBNip
                           : kind == rkRegon       ? RBRegon
                           : kind == rkBankAccount ? RBBankAccount
                                                   : nullptr;
    if (!button)
        return;
    struct Guard
    {
        bool& Flag;
        ~Guard() { Flag = false; }
    } guard{FUpdating};
    FUpdating = true;
    button->setChecked(true);
    UpdateControls();
}

QString TVatRegisterClientRequestWnd::GetNip() const
{
    return DigitsOnly(ENip->text());
}

void TVatRegisterClientRequestWnd::SetNip(const QString& text)
{
    ENip->setText(DigitsOnly(text));
}

QString TVatRegisterClientRequestWnd::GetRegon() const
{
    return DigitsOnly(ERegon->text());
}

void TVatRegisterClientRequestWnd::SetRegon(const QString& text)
{
    ERegon->setText(DigitsOnly(text));
}

QString TVatRegisterClientRequestWnd::GetBankAccount() const
{
    return DigitsOnly(EBankAccount->text());
}

void TVatRegisterClientRequestWnd::SetBankAccount(const QString& text)
{
    EBankAccount->setText(DigitsOnly(text));
}

TDateTime TVatRegisterClientRequestWnd::GetReportingDate() const
{
    return ReportingDateFrame->TakenDate();
}

void TVatRegisterClientRequestWnd::SetReportingDate(TDateTime value)
{
    ReportingDateFrame->SetDate(value);
}

QLineEdit* TVatRegisterClientRequestWnd::KindEdit() const
{
    switch (GetRequestKind()) {
    case rkNip:
        return ENip;
    case rkRegon:
        return ERegon;
    case rkBankAccount:
        return EBankAccount;
    default:
        return nullptr;
    }
}

void TVatRegisterClientRequestWnd::UpdateControls()
{
    ENip->setEnabled(RBNip->isChecked());
    ERegon->setEnabled(RBRegon->isChecked());
    EBankAccount->setEnabled(RBBankAccount->isChecked());
    const QLineEdit* edit = KindEdit();
    BCheck->setEnabled(edit && VatRegisterRequestReady(GetRequestKind(), edit->text()));
}

void TVatRegisterClientRequestWnd::FocusKindEdit()
{
    if (QLineEdit* edit = KindEdit(); edit && edit->isEnabled())
        edit->setFocus();
}

void TVatRegisterClientRequestWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    UpdateControls();
    FocusKindEdit();
}

void TVatRegisterClientRequestWnd::RBNipClick()
{
    if (FUpdating)
        return;
    UpdateControls();
    FocusKindEdit();
}

void TVatRegisterClientRequestWnd::BCheckClick()
{
    QLineEdit* edit = KindEdit();
    if (!edit || !SettleInputs(*this, FUi, TStoppedAction::Act))
        return;
    QString value = edit->text();
    const VatRegisterRequestCheck check = CheckVatRegisterRequest(GetRequestKind(), value, FUi);
    if (value != edit->text())
        edit->setText(value);
    if (check.FocusValue)
        FocusKindEdit();
    if (check.Accepted)
        done(1);
}
