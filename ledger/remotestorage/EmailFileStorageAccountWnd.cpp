/*
 * Lets the user edit an email account on three tabs: general, SMTP and POP3. LoadFromAccount fills
 * the controls from Account, Form gathers them back into plain values, and SaveToAccount writes
 * those into Account. The OK button only checks and closes; it does not save. Rules about the
 * values live in EmailAccountProblems, which names a tab and an edit for each problem, and this
 * window shows the problem and takes the user there.
 */
#include "EmailFileStorageAccountWnd.h"

#include "AppTexts.h"
#include "EmailStorageClient.h"
#include "InputGuard.h"
#include "InputRule.h"
#include "MessageBoxes.h"
#include "NamedControls.h"
#include "StorageAccountForms.h"
#include "TrustedCertificateField.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace Remotefilestorage {

namespace {

QLineEdit* PortEdit(QWidget* parent, const QString& name)
{
    QLineEdit* edit = NamedWholeEdit(parent, name, kLastPort);
    edit->setFixedWidth(66);
    edit->setAlignment(Qt::AlignCenter);
    return edit;
}

} // namespace

// Builds the tabs with local helpers, then connects the signals. The helpers find a tab's grid
// through its layout, so they work only on widgets made by page.
TEmailFileStorageAccountWnd::TEmailFileStorageAccountWnd(UiServices& ui, QWidget* parent)
    : TBaseForm(ui, parent), FUi(ui)
{
    setObjectName(u"EmailFileStorageAccountWnd"_s);
    setWindowTitle(u"Konto email"_s);
    SetDynamicPopup(true);
    auto* layout = new QVBoxLayout(this);
    PageControl = NewNamed<QTabWidget>(u"PageControl"_s, this);
    layout->addWidget(PageControl, 1);
    auto page = [this](const QString& name, const QString& caption) {
        auto* widget = new QWidget;
        widget->setObjectName(name);
        auto* grid = new QGridLayout(widget);
        grid->setColumnStretch(1, 1);
        PageControl->addTab(widget, caption);
        return widget;
    };
    auto row = [](QWidget* tab, const QString& label, const QString& text, QWidget* control,
                  Qt::Alignment alignment = {}) {
        auto* grid = static_cast<QGridLayout*>(tab->layout());
        // The row count is the index just past the last row, so each call appends below the rows
        // added before.
        const int r = grid->rowCount();
        grid->addWidget(NamedLabel(tab, label, text), r, 0);
        grid->addWidget(control, r, 1, alignment);
    };
    // The pointers come in by reference, so one helper creates the controls of both protocols and
    // stores them in the members given. The prefix keeps their object names apart, as in
    // CBSmtpUseTLS and CBPop3UseTLS.
    auto tlsRow = [](QWidget* tab, const QString& prefix, QCheckBox*& useTls, QComboBox*& mode,
                     QComboBox*& version) {
        auto* grid = static_cast<QGridLayout*>(tab->layout());
        useTls = NewNamed<QCheckBox>(u"CB"_s + prefix + u"UseTLS"_s, u"Wymagaj TLS:"_s, tab);
        mode = NewNamed<QComboBox>(u"CB"_s + prefix + u"TLSMode"_s, tab);
        mode->addItems({u"negocjowany (explicit)"_s, u"domyślny (implicit)"_s});
        version = NewNamed<QComboBox>(u"CB"_s + prefix + u"TLSVersion"_s, tab);
        version->addItems({u"TLS 1.0"_s, u"TLS 1.1"_s, u"TLS 1.2"_s});
        auto* tls = new QHBoxLayout;
        tls->addWidget(mode, 1);
        tls->addWidget(version);
        const int r = grid->rowCount();
        grid->addWidget(useTls, r, 0);
        grid->addLayout(tls, r, 1);
    };
    auto finish = [](QWidget* tab) {
        auto* grid = static_cast<QGridLayout*>(tab->layout());
        // An empty stretching row takes the spare height and keeps the others together at the top.
        // It must come last, as a row added later would land beneath it.
        grid->setRowStretch(grid->rowCount(), 1);
    };

    TSGeneral = page(u"TSGeneral"_s, u"Ogólne"_s);
    ESenderAddress = NamedEdit(TSGeneral, u"ESenderAddress"_s);
    ESenderName = NamedEdit(TSGeneral, u"ESenderName"_s);
    row(TSGeneral, u"LSenderAddress"_s, u"Adres email:"_s, ESenderAddress);
    row(TSGeneral, u"LSenderName"_s, u"Nazwa posiadacza:"_s, ESenderName);
    FTrustedCertificate = new TrustedCertificateField(FUi, TSGeneral);
    row(TSGeneral, u"LTrustedCertificate"_s, u"Zaufany certyfikat:"_s, FTrustedCertificate);
    finish(TSGeneral);

    TSSmtp = page(u"TSSmtp"_s, u"Wysyłanie (SMTP)"_s);
    ESmtpHost = NamedEdit(TSSmtp, u"ESmtpHost"_s);
    ESmtpPort = PortEdit(TSSmtp, u"ESmtpPort"_s);
    ESmtpUsername = NamedEdit(TSSmtp, u"ESmtpUsername"_s);
    row(TSSmtp, u"LSmtpHost"_s, u"Host (serwer):"_s, ESmtpHost);
    row(TSSmtp, u"LSmtpPort"_s, u"Port serwera:"_s, ESmtpPort, Qt::AlignLeft);
    row(TSSmtp, u"LSmtpUsername"_s, u"Użytkownik (login):"_s, ESmtpUsername);
    tlsRow(TSSmtp, u"Smtp"_s, CBSmtpUseTLS, CBSmtpTLSMode, CBSmtpTLSVersion);
    finish(TSSmtp);

    TSPop3 = page(u"TSPop3"_s, u"Odbieranie (POP3)"_s);
    EPop3Host = NamedEdit(TSPop3, u"EPop3Host"_s);
    EPop3Port = PortEdit(TSPop3, u"EPop3Port"_s);
    EPop3Username = NamedEdit(TSPop3, u"EPop3Username"_s);
    row(TSPop3, u"LPop3Host"_s, u"Host (serwer):"_s, EPop3Host);
    row(TSPop3, u"LPop3Port"_s, u"Port serwera:"_s, EPop3Port, Qt::AlignLeft);
    row(TSPop3, u"LPop3Username"_s, u"Użytkownik (login):"_s, EPop3Username);
    CBCommonUser = NewNamed<QCheckBox>(
        u"CBCommonUser"_s, u"Logowanie do POP3 tym samym użytkownikiem co do SMTP"_s, TSPop3);
    auto* pop3Grid = static_cast<QGridLayout*>(TSPop3->layout());
    pop3Grid->addWidget(CBCommonUser, pop3Grid->rowCount(), 0, 1, 2);
    tlsRow(TSPop3, u"Pop3"_s, CBPop3UseTLS, CBPop3TLSMode, CBPop3TLSVersion);
    finish(TSPop3);

    layout->addLayout(ConfirmCancelRow(this, u"BOK"_s, u"OK"_s, BOK, BCancel));
    // As wide as the texts of the active language need, never narrower than the form.
    setFixedSize(std::max(403, sizeHint().width()), 387);
    // The clicked signal comes from the user's action and not from setChecked, so loading an
    // account does not overwrite its stored ports with the defaults.
    connect(CBSmtpUseTLS, &QCheckBox::clicked, this,
            &TEmailFileStorageAccountWnd::CBSmtpUseTLSClick);
    connect(CBPop3UseTLS, &QCheckBox::clicked, this,
            &TEmailFileStorageAccountWnd::CBPop3UseTLSClick);
    connect(CBCommonUser, &QCheckBox::clicked, this,
            &TEmailFileStorageAccountWnd::CBCommonUserClick);
    connect(BOK, &QPushButton::clicked, this, &TEmailFileStorageAccountWnd::BOKClick);
    connect(BCancel, &QPushButton::clicked, this, &TEmailFileStorageAccountWnd::BCancelClick);
}

void TEmailFileStorageAccountWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    // Each showing starts on the general tab, wherever the user left off.
    PageControl->setCurrentWidget(TSGeneral);
}

void TEmailFileStorageAccountWnd::SetTLSMode(QComboBox* list, int mode)
{
    SelectTLSMode(*list, mode);
}

int TEmailFileStorageAccountWnd::GetTLSMode(const QComboBox* list) const
{
    return TLSModeOf(*list);
}

void TEmailFileStorageAccountWnd::SetTLSVersion(QComboBox* list, int version)
{
    SelectTLSVersion(*list, version);
}

int TEmailFileStorageAccountWnd::GetTLSVersion(const QComboBox* list) const
{
    return TLSVersionOf(*list);
}

// Only enables and disables; the values stay in the controls. A POP3 name thus reappears usable
// when the common login is switched off again before saving.
void TEmailFileStorageAccountWnd::UpdateControls()
{
    CBSmtpTLSMode->setEnabled(CBSmtpUseTLS->isChecked());
    CBSmtpTLSVersion->setEnabled(CBSmtpUseTLS->isChecked());
    CBPop3TLSMode->setEnabled(CBPop3UseTLS->isChecked());
    CBPop3TLSVersion->setEnabled(CBPop3UseTLS->isChecked());
    EPop3Username->setEnabled(!CBCommonUser->isChecked());
}

// Without an Account the controls stay as they are. Loading is set throughout, so the click
// handlers do nothing should one run meanwhile, and UpdateControls runs once at the end, when the
// check boxes have their final states.
void TEmailFileStorageAccountWnd::LoadFromAccount()
{
    if (!Account)
        return;
    Loading = true;
    const EmailAccountForm form = EmailAccountFormOf(*Account);
    ESenderName->setText(form.SenderName);
    ESenderAddress->setText(form.SenderAddress);
    ESmtpHost->setText(form.SmtpHost);
    ESmtpPort->setText(form.SmtpPort);
    ESmtpUsername->setText(form.SmtpUsername);
    CBSmtpUseTLS->setChecked(form.SmtpUseTLS);
    SetTLSMode(CBSmtpTLSMode, form.SmtpTLSMode);
    SetTLSVersion(CBSmtpTLSVersion, form.SmtpTLSVersion);
    EPop3Host->setText(form.Pop3Host);
    EPop3Port->setText(form.Pop3Port);
    EPop3Username->setText(form.Pop3Username);
    CBCommonUser->setChecked(form.CommonUser);
    CBPop3UseTLS->setChecked(form.Pop3UseTLS);
    SetTLSMode(CBPop3TLSMode, form.Pop3TLSMode);
    SetTLSVersion(CBPop3TLSVersion, form.Pop3TLSVersion);
    FTrustedCertificate->SetStored(form.TrustedCertificate);
    UpdateControls();
    Loading = false;
}

// A snapshot of the controls as they stand, unchecked and untrimmed; trimming is left to the
// functions that take the form.
EmailAccountForm TEmailFileStorageAccountWnd::Form() const
{
    EmailAccountForm form;
    form.SenderAddress = ESenderAddress->text();
    form.SenderName = ESenderName->text();
    form.SmtpHost = ESmtpHost->text();
    // The ports are taken through their input guards rather than straight from the edits, which is
    // why BOKClick has the inputs accepted before it asks for the form.
    form.SmtpPort = TakenText(GuardOf(*ESmtpPort));
    form.SmtpUsername = ESmtpUsername->text();
    form.SmtpUseTLS = CBSmtpUseTLS->isChecked();
    form.SmtpTLSMode = GetTLSMode(CBSmtpTLSMode);
    form.SmtpTLSVersion = GetTLSVersion(CBSmtpTLSVersion);
    form.Pop3Host = EPop3Host->text();
    form.Pop3Port = TakenText(GuardOf(*EPop3Port));
    form.Pop3Username = EPop3Username->text();
    form.CommonUser = CBCommonUser->isChecked();
    form.Pop3UseTLS = CBPop3UseTLS->isChecked();
    form.Pop3TLSMode = GetTLSMode(CBPop3TLSMode);
    form.Pop3TLSVersion = GetTLSVersion(CBPop3TLSVersion);
    form.TrustedCertificate = FTrustedCertificate->Stored();
    return form;
}

// Does nothing without an Account. The values are stored without a check, so this belongs after
// the OK button has closed the window.
void TEmailFileStorageAccountWnd::SaveToAccount()
{
    if (Account)
        SaveEmailAccountForm(Form(), *Account);
}

void TEmailFileStorageAccountWnd::CBSmtpUseTLSClick()
{
    if (Loading)
        return;
    // Replaces whatever port was there: mode 2 gives 465, any other mode 587.
    ESmtpPort->setText(GetTLSMode(CBSmtpTLSMode) == 2 ? u"465"_s : u"587"_s);
    UpdateControls();
}

void TEmailFileStorageAccountWnd::CBPop3UseTLSClick()
{
    if (Loading)
        return;
    // Only mode 2 proposes a port, 995; with any other mode the port present stays.
    if (GetTLSMode(CBPop3TLSMode) == 2)
        EPop3Port->setText(u"995"_s);
    UpdateControls();
}

void TEmailFileStorageAccountWnd::CBCommonUserClick()
{
    if (!Loading)
        UpdateControls();
}

// Closes with result 1 once no problem is left that the user has not waved through. The first
// refusal, or the first question answered with No, ends the attempt with the window open and the
// user at the field concerned.
void TEmailFileStorageAccountWnd::BOKClick()
{
    // The account's checks read the fields: a refused port stops here, named.
    if (!AcceptInputs(TStoppedAction::Save))
        return;
    // Indexed by a problem's Tab, so the order must stay 0 general, 1 SMTP, 2 POP3.
    const QWidget* tabs[] = {TSGeneral, TSSmtp, TSPop3};
    for (const EmailAccountProblem& problem : EmailAccountProblems(Form())) {
        const QString text = problem.Message();
        // A question goes on to the next problem when confirmed. A refusal shows its message and
        // then yields false through the comma operator, so it always falls through to the lines
        // below.
        if (problem.Question ? ConfirmDoubtfulMsg(FUi, text) : (ErrorMsg(FUi, text), false))
            continue;
        // The page comes to the front first, so that the edit is visible when it receives the
        // focus. The cast is needed because the array holds const pointers.
        PageControl->setCurrentWidget(const_cast<QWidget*>(tabs[problem.Tab]));
        // The edit is searched by object name among all descendants; if a name matches none, the
        // user still arrives at the right tab.
        if (auto* edit = findChild<QLineEdit*>(QString::fromUtf16(problem.Edit)))
            edit->setFocus();
        return;
    }
    done(1);
}

} // namespace Remotefilestorage
