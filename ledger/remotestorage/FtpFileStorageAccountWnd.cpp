/*
 * Shows one FTP account for editing and hands the edited values back. LoadFromAccount fills the
 * controls from Account, the click handlers keep the port, the enabled states and the NOOP
 * interval in step with the options, and Form gathers the controls into an FtpAccountForm.
 * BOKClick lets the input guards refuse bad entries, then checks that form and closes with 1. The
 * account itself changes only in SaveToAccount, which BOKClick does not call.
 */
#include "FtpFileStorageAccountWnd.h"

#include "AppTexts.h"
#include "FtpStorageClient.h"
#include "InputGuard.h"
#include "InputRule.h"
#include "MessageBoxes.h"
#include "NamedControls.h"
#include "StorageAccountForms.h"
#include "TrustedCertificateField.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <limits>

using namespace Qt::StringLiterals;

namespace Remotefilestorage {

namespace {

// Seconds of a timer that counts milliseconds in an int.
constexpr int kMostNoopSeconds = std::numeric_limits<int>::max() / 1000;

// With NOOP ticked, an interval of 0 would be stored as NOOP off: it is refused instead, so the
// option stays as the user set it. Unticked, the interval means nothing yet and an empty one is 0.
QString NoopIntervalRefusal(bool noop, const QString& text)
{
    if (!noop && text.trimmed().isEmpty())
        return {};
    // Accepts 1 to 2147483 with NOOP ticked and 0 to 2147483 without; the upper bound is
    // 2147483647 / 1000 rounded down, so the seconds times 1000 still fit an int.
    return WholeInRangeCheck([noop] { return noop ? 1 : 0; },
                             [] { return kMostNoopSeconds; })(text);
}

void GuardNoopInterval(QLineEdit& edit, const QCheckBox& noop)
{
    // The check holds a reference to the checkbox and reads it on each run, so a change of the
    // tick alters the verdict without a new guard. The checkbox must therefore live as long as the
    // guard.
    TInputGuard& guard = TInputGuard::Attach(
        edit, [&noop](const QString& text) { return NoopIntervalRefusal(noop.isChecked(), text); });
    guard.Holds = TInputHolds::Number;
    guard.MaxDecimals = 0;
    guard.NegativeAllowed = false;
    guard.Most = kMostNoopSeconds;
}

} // namespace

TFtpFileStorageAccountWnd::TFtpFileStorageAccountWnd(UiServices& ui, QWidget* parent)
    : TBaseForm(ui, parent), FUi(ui)
{
    setObjectName(u"FtpFileStorageAccountWnd"_s);
    setWindowTitle(u"Konto FTP"_s);
    SetDynamicPopup(true);
    setFixedSize(384, 530);
    auto* grid = new QGridLayout(this);
    grid->setColumnStretch(1, 1);
    auto row = [this, grid](const QString& label, const QString& text, QWidget* control) {
        // Taken before anything is added, so the label and the control share one new row; adding
        // the label already raises rowCount.
        const int r = grid->rowCount();
        if (!label.isEmpty())
            grid->addWidget(NamedLabel(this, label, text), r, 0);
        grid->addWidget(control, r, 1);
    };
    ESessionName = NamedEdit(this, u"ESessionName"_s);
    EHost = NamedEdit(this, u"EHost"_s);
    EPort = NamedWholeEdit(this, u"EPort"_s, kLastPort);
    EPort->setFixedWidth(66);
    EPort->setAlignment(Qt::AlignCenter);
    EUsername = NamedEdit(this, u"EUsername"_s);
    row(u"LSessionName"_s, u"Nazwa sesji:"_s, ESessionName);
    row(u"LHost"_s, u"Host (serwer):"_s, EHost);
    row(u"LPort"_s, u"Port serwera:"_s, EPort);
    row(u"LUsername"_s, u"Użytkownik:"_s, EUsername);
    CBUseTLS = NewNamed<QCheckBox>(u"CBUseTLS"_s, u"Wymagaj TLS:"_s, this);
    CBTLSMode = NewNamed<QComboBox>(u"CBTLSMode"_s, this);
    CBTLSMode->addItems({u"negocjowany (explicit)"_s, u"domyślny (implicit)"_s});
    CBTLSVersion = NewNamed<QComboBox>(u"CBTLSVersion"_s, this);
    CBTLSVersion->addItems({u"TLS 1.0"_s, u"TLS 1.1"_s, u"TLS 1.2"_s});
    auto* tls = new QHBoxLayout;
    tls->addWidget(CBTLSMode, 1);
    tls->addWidget(CBTLSVersion);
    const int tlsRow = grid->rowCount();
    grid->addWidget(CBUseTLS, tlsRow, 0);
    grid->addLayout(tls, tlsRow, 1);
    FTrustedCertificate = new TrustedCertificateField(FUi, this);
    row(u"LTrustedCertificate"_s, u"Zaufany certyfikat:"_s, FTrustedCertificate);
    CBPassive = NewNamed<QCheckBox>(u"CBPassive"_s, u"Tryb pasywny"_s, this);
    grid->addWidget(CBPassive, grid->rowCount(), 0, 1, 2);
    CBNoop = NewNamed<QCheckBox>(u"CBNoop"_s, u"NOOP"_s, this);
    ENoopInterval = NamedWholeEdit(this, u"ENoopInterval"_s, kMostNoopSeconds);
    GuardNoopInterval(*ENoopInterval, *CBNoop);
    ENoopInterval->setFixedWidth(66);
    ENoopInterval->setAlignment(Qt::AlignCenter);
    LNoopInterval = NamedLabel(this, u"LNoopInterval"_s, u"sek."_s);
    auto* noop = new QHBoxLayout;
    noop->addWidget(ENoopInterval);
    noop->addWidget(LNoopInterval);
    noop->addStretch();
    const int noopRow = grid->rowCount();
    grid->addWidget(CBNoop, noopRow, 0);
    grid->addLayout(noop, noopRow, 1);
    EDefaultDir = NamedEdit(this, u"EDefaultDir"_s);
    row(u"LDefaultDir"_s, u"Domyślny katalog:"_s, EDefaultDir);
    CBAutoUseDefaultDir = NewNamed<QCheckBox>(u"CBAutoUseDefaultDir"_s,
                                              u"Wybieraj automatycznie po połączeniu"_s, this);
    // Under the edit, right-aligned: the text is wider than the edit's column.
    grid->addWidget(CBAutoUseDefaultDir, grid->rowCount(), 0, 1, 2, Qt::AlignRight);
    // This empty row takes the spare height and so pushes the line and the buttons to the bottom;
    // setting its stretch also makes it count in the next rowCount.
    grid->setRowStretch(grid->rowCount(), 1);
    auto* bevel = new QFrame(this);
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    grid->addWidget(bevel, grid->rowCount(), 0, 1, 2);
    grid->addLayout(ConfirmCancelRow(this, u"BOK"_s, u"OK"_s, BOK, BCancel), grid->rowCount(), 0, 1,
                    2);
    // clicked and activated fire on user action, not on setChecked or a programmatic index change,
    // so LoadFromAccount has to call UpdateControls itself.
    connect(CBUseTLS, &QCheckBox::clicked, this, &TFtpFileStorageAccountWnd::CBUseTLSClick);
    connect(CBTLSMode, &QComboBox::activated, this, &TFtpFileStorageAccountWnd::CBTLSModeSelect);
    connect(CBTLSVersion, &QComboBox::activated, this, &TFtpFileStorageAccountWnd::CBTLSModeSelect);
    connect(CBNoop, &QCheckBox::clicked, this, &TFtpFileStorageAccountWnd::CBNoopClick);
    connect(CBAutoUseDefaultDir, &QCheckBox::clicked, this,
            &TFtpFileStorageAccountWnd::CBAutoUseDefaultDirClick);
    connect(BOK, &QPushButton::clicked, this, &TFtpFileStorageAccountWnd::BOKClick);
    connect(BCancel, &QPushButton::clicked, this, &TFtpFileStorageAccountWnd::BCancelClick);
}

void TFtpFileStorageAccountWnd::SetTLSMode(int mode)
{
    // Modes are the account's numbers, not row indexes: the box has rows 0 and 1, yet the handlers
    // test for mode 2.
    SelectTLSMode(*CBTLSMode, mode);
}

int TFtpFileStorageAccountWnd::GetTLSMode() const
{
    return TLSModeOf(*CBTLSMode);
}

void TFtpFileStorageAccountWnd::SetTLSVersion(int version)
{
    SelectTLSVersion(*CBTLSVersion, version);
}

int TFtpFileStorageAccountWnd::GetTLSVersion() const
{
    return TLSVersionOf(*CBTLSVersion);
}

// Derives the enabled states from the two ticks alone, so it can be called again at no cost.
// Disabled fields keep their contents, and Form still reads them.
void TFtpFileStorageAccountWnd::UpdateControls()
{
    CBTLSMode->setEnabled(CBUseTLS->isChecked());
    CBTLSVersion->setEnabled(CBUseTLS->isChecked());
    FTrustedCertificate->setEnabled(CBUseTLS->isChecked());
    ENoopInterval->setEnabled(CBNoop->isChecked());
    LNoopInterval->setEnabled(CBNoop->isChecked());
}

void TFtpFileStorageAccountWnd::LoadFromAccount()
{
    if (!Account)
        return;
    // Makes the option handlers return early while the fields are half filled; cleared only after
    // UpdateControls has matched the enabled states to the loaded ticks.
    Loading = true;
    const FtpAccountForm form = FtpAccountFormOf(*Account);
    ESessionName->setText(form.SessionName);
    EHost->setText(form.Host);
    EPort->setText(form.Port);
    EUsername->setText(form.Username);
    CBUseTLS->setChecked(form.UseTLS);
    SetTLSMode(form.TLSMode);
    SetTLSVersion(form.TLSVersion);
    CBPassive->setChecked(form.Passive);
    CBNoop->setChecked(form.Noop);
    ENoopInterval->setText(form.NoopInterval);
    CBAutoUseDefaultDir->setChecked(form.AutoUseDefaultDir);
    EDefaultDir->setText(form.DefaultDir);
    FTrustedCertificate->SetStored(form.TrustedCertificate);
    UpdateControls();
    Loading = false;
}

// Takes a snapshot of the controls, used both for checking and for saving. The two number fields
// are read through their guards, the other texts as typed; trimming and conversion to numbers
// happen later in CheckFtpAccountForm and SaveFtpAccountForm.
FtpAccountForm TFtpFileStorageAccountWnd::Form() const
{
    FtpAccountForm form;
    form.SessionName = ESessionName->text();
    form.Host = EHost->text();
    form.Port = TakenText(GuardOf(*EPort));
    form.Username = EUsername->text();
    form.UseTLS = CBUseTLS->isChecked();
    form.TLSMode = GetTLSMode();
    form.TLSVersion = GetTLSVersion();
    form.Passive = CBPassive->isChecked();
    form.Noop = CBNoop->isChecked();
    form.NoopInterval = TakenText(GuardOf(*ENoopInterval));
    form.DefaultDir = EDefaultDir->text();
    form.AutoUseDefaultDir = CBAutoUseDefaultDir->isChecked();
    form.TrustedCertificate = FTrustedCertificate->Stored();
    return form;
}

void TFtpFileStorageAccountWnd::SaveToAccount()
{
    if (Account)
        SaveFtpAccountForm(Form(), *Account);
}

void TFtpFileStorageAccountWnd::CBUseTLSClick()
{
    if (Loading)
        return;
    if (GetTLSMode() == 2)
        EPort->setText(u"990"_s);
    UpdateControls();
}

void TFtpFileStorageAccountWnd::CBTLSModeSelect()
{
    // 990 is the standard port of FTP over implicit TLS, which is mode 2. Mode 1 leaves the port
    // as it stands, so going back to explicit does not restore an earlier number.
    if (!Loading && GetTLSMode() == 2)
        EPort->setText(u"990"_s);
}

void TFtpFileStorageAccountWnd::CBNoopClick()
{
    if (Loading)
        return;
    UpdateControls();
    // The interval is judged by the option as it is now. One the window holds that NOOP ticked
    // cannot keep (0, empty) is the user's to mend, refused beside the field at once, never
    // stored as NOOP off.
    TInputGuard& guard = *TInputGuard::Of(*ENoopInterval);
    // First pass under the new tick: it can lift an earlier refusal, for example of 0 once NOOP is
    // unticked, since the lower bound falls from 1 to 0.
    guard.Recheck();
    if (guard.Refusal().isEmpty() &&
        !NoopIntervalRefusal(CBNoop->isChecked(), ENoopInterval->text()).isEmpty()) {
        // setText clears the edit's modified flag, so a loaded interval looks untouched. Setting
        // the flag before the second Recheck makes the guard treat that value as the user's own: a
        // loaded 0 is then refused as soon as NOOP is ticked.
        ENoopInterval->setModified(true);
        guard.Recheck();
    }
    if (!guard.Refusal().isEmpty())
        guard.Settle();
}

void TFtpFileStorageAccountWnd::CBAutoUseDefaultDirClick()
{
    if (!Loading)
        UpdateControls();
}

void TFtpFileStorageAccountWnd::BOKClick()
{
    // The account's checks read the fields: a refused port stops here, named.
    if (!AcceptInputs(TStoppedAction::Save))
        return;
    // A refusal puts the focus on the field at fault and leaves the window open. Only the first
    // problem is reported, so several empty fields are met one OK at a time.
    switch (CheckFtpAccountForm(Form())) {
    case FtpAccountProblem::NoSessionName:
        ErrorMsg(FUi, LanguageText(u"FTPFILESTORAGEACCOUNTWND", u"ErrorNoSessionName"));
        ESessionName->setFocus();
        return;
    case FtpAccountProblem::NoHost:
        ErrorMsg(FUi, LanguageText(u"FTPFILESTORAGEACCOUNTWND", u"ErrorNoHost"));
        EHost->setFocus();
        return;
    case FtpAccountProblem::NoPort:
        ErrorMsg(FUi, LanguageText(u"FTPFILESTORAGEACCOUNTWND", u"ErrorNoPort"));
        EPort->setFocus();
        return;
    case FtpAccountProblem::PortOutOfRange:
        // The one problem the user may overrule: confirming goes on to close with the port
        // unchanged, declining returns to the field.
        if (!ConfirmDoubtfulMsg(FUi,
                                LanguageText(u"FTPFILESTORAGEACCOUNTWND", u"ConfirmPortNumber"))) {
            EPort->setFocus();
            return;
        }
        break;
    case FtpAccountProblem::None:
        break;
    }
    done(1);
}

} // namespace Remotefilestorage
