/*
 * Builds the window that gathers what a new KSeF authentication needs and checks it before
 * closing. Initialize fills the controls from the settings for the chosen environment, and
 * EnvironmentClick reloads the credential part when the user picks another one. Form takes a
 * snapshot of the controls, from which StoreSettings, BOKClick and several getters work, so typed
 * values are not cached elsewhere. UpdateControls keeps the enabled fields in step with the
 * credential type. An accepted window closes with 1 and saves nothing on the way; StoreSettings is
 * a separate call.
 */
#include "NewClientSideKsef2SessionWnd.h"

#include "AppSettings.h"
#include "Ksef2ContextTypeFrame.h"
#include "Ksef2CredentialTypeFrame.h"
#include "Ksef2WindowSupport.h"
#include "KsefFilePathFrame.h"
#include "NamedControls.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

constexpr const char* kSection = "NEWCLIENTSIDEKSEF2SESSIONWND";
// The group boxes are kWidth - 16 = 644 wide, 8 pixels in from either side. Inside them the
// token's clear button and both path frames end at 632, which leaves 12 pixels to the box's edge.
constexpr int kWidth = 660;

} // namespace

TNewClientSideKsef2SessionWnd::TNewClientSideKsef2SessionWnd(UiServices& ui, QWidget* parent)
    : TBaseForm(ui, parent), Session(*this, kSection, kWidth), FUi(ui)
{
    setObjectName(u"NewClientSideKsef2SessionWnd"_s);
    setWindowTitle(
        Ksef2Text(kSection, "NewClientSideKsef2SessionWnd", u"Nowe uwierzytelnienie w KSeF"_s));
    // Session has laid out its own controls by now and Bottom is where they end. From there top
    // grows by each box's height plus a gap, such as 56 + 6 = 62 for the token box.
    int top = Session.Bottom;
    GBCredentialType = new QGroupBox(
        Ksef2Text(kSection, "GBCredentialType", u"Instrument uwierzytelnienia:"_s), this);
    GBCredentialType->setObjectName(u"GBCredentialType"_s);
    GBCredentialType->setGeometry(8, top, kWidth - 16, 56);
    CredentialTypeFrame = new TKsef2CredentialTypeFrame(GBCredentialType);
    CredentialTypeFrame->setGeometry(12, 22, 200, 26);
    top += 62;

    GBCredentialToken =
        new QGroupBox(Ksef2Text(kSection, "GBCredentialToken", u"Token KSeF:"_s), this);
    GBCredentialToken->setObjectName(u"GBCredentialToken"_s);
    GBCredentialToken->setGeometry(8, top, kWidth - 16, 56);
    ECredentialToken = NamedEdit(GBCredentialToken, u"ECredentialToken"_s);
    ECredentialToken->setEchoMode(QLineEdit::Password);
    ECredentialToken->setGeometry(12, 22, kWidth - 16 - 58, 24);
    SBCredentialTokenClear = new QToolButton(GBCredentialToken);
    SBCredentialTokenClear->setObjectName(u"SBCredentialTokenClear"_s);
    SBCredentialTokenClear->setText(u"×"_s);
    SBCredentialTokenClear->setGeometry(kWidth - 16 - 40, 22, 28, 24);
    top += 62;

    GBAccessCertificate = new QGroupBox(
        Ksef2Text(kSection, "GBAccessCertificate", u"Certyfikat dostępowy KSeF:"_s), this);
    GBAccessCertificate->setObjectName(u"GBAccessCertificate"_s);
    GBAccessCertificate->setGeometry(8, top, kWidth - 16, 88);
    LCerFilePath =
        new QLabel(Ksef2Text(kSection, "LCerFilePath", u"Ścieżka pliku certyfikatu (*.cer):"_s),
                   GBAccessCertificate);
    LCerFilePath->setObjectName(u"LCerFilePath"_s);
    LCerFilePath->setGeometry(12, 25, 260, 20);
    CerFilePathFrame = new TKsefCerFilePathFrame(ui, GBAccessCertificate);
    CerFilePathFrame->setGeometry(276, 22, kWidth - 16 - 288, 24);
    LKeyFilePath = new QLabel(
        Ksef2Text(kSection, "LKeyFilePath", u"Ścieżka pliku klucza prywatnego (*.key):"_s),
        GBAccessCertificate);
    LKeyFilePath->setObjectName(u"LKeyFilePath"_s);
    LKeyFilePath->setGeometry(12, 57, 260, 20);
    KeyFilePathFrame = new TKsefKeyFilePathFrame(ui, GBAccessCertificate);
    KeyFilePathFrame->setGeometry(276, 54, kWidth - 16 - 288, 24);
    top += 94;

    GBSession = new QGroupBox(Ksef2Text(kSection, "GBSession", u"Zapisywanie ustawień:"_s), this);
    GBSession->setObjectName(u"GBSession"_s);
    GBSession->setGeometry(8, top, kWidth - 16, 72);
    CBStoreSession = new QCheckBox(
        Ksef2Text(kSection, "CBStoreSession",
                  u"Zapisz utworzone uwierzytelnienie, aby użyć go po ponownym uruchomieniu "
                  "programu"_s),
        GBSession);
    CBStoreSession->setObjectName(u"CBStoreSession"_s);
    CBStoreSession->setGeometry(12, 20, kWidth - 40, 22);
    CBStoreSettings = new QCheckBox(
        Ksef2Text(kSection, "CBStoreSettings",
                  u"Zapisz parametry tokenu i certyfikatu do wykorzystania przy kolejnych "
                  "uwierzytelnieniach"_s),
        GBSession);
    CBStoreSettings->setObjectName(u"CBStoreSettings"_s);
    CBStoreSettings->setGeometry(12, 44, kWidth - 40, 22);
    top += 82;

    BOK = new QPushButton(Ksef2Text(kSection, "BOK", u"Połącz z KSeF"_s), this);
    BOK->setObjectName(u"BOK"_s);
    // With a width of 660 this starts at 404 and ends at 524, 8 pixels before BCancel, which runs
    // from 532 to 652.
    BOK->setGeometry(kWidth - 8 - 2 * 120 - 8, top, 120, 25);
    // Push buttons in a dialog are auto default unless told otherwise, and Enter in an edit would
    // then press one of them.
    BOK->setAutoDefault(false);
    BCancel = new QPushButton(Ksef2Text(kSection, "BCancel", u"Anuluj"_s), this);
    BCancel->setObjectName(u"BCancel"_s);
    BCancel->setGeometry(kWidth - 8 - 120, top, 120, 25);
    BCancel->setAutoDefault(false);
    setFixedSize(kWidth, top + 35);

    // The handlers are attached last because UpdateControls touches controls in several boxes,
    // which must exist before a change can reach it.
    Session.ContextTypeFrame->OnChange = [this](TStaticDictionaryListFrame*) {
        ContextTypeChanged();
    };
    CredentialTypeFrame->OnChange = [this](TStaticDictionaryListFrame*) {
        CredentialTypeChanged();
    };
    connect(Session.RBDemo, &QRadioButton::clicked, this,
            &TNewClientSideKsef2SessionWnd::EnvironmentClick);
    connect(Session.RBDeployed, &QRadioButton::clicked, this,
            &TNewClientSideKsef2SessionWnd::EnvironmentClick);
    connect(SBCredentialTokenClear, &QToolButton::clicked, ECredentialToken, &QLineEdit::clear);
    connect(BOK, &QPushButton::clicked, this, &TNewClientSideKsef2SessionWnd::BOKClick);
    // A cancelled window ends with 2, so the caller can tell it from the 1 of an accepted one.
    connect(BCancel, &QPushButton::clicked, this, [this] { done(2); });
}

// The values are positional, so their order must follow the members of Ksef2SessionForm; two
// swapped texts would still compile. They are raw list ids and untrimmed texts, which the getters
// pass through ReadKsef2SessionForm.
Ksef2SessionForm TNewClientSideKsef2SessionWnd::Form() const
{
    return {Session.Environment(),       Session.ContextTypeFrame->GetValue(),
            Session.EIdentifier->text(), CredentialTypeFrame->GetValue(),
            ECredentialToken->text(),    CerFilePathFrame->GetPath(),
            KeyFilePathFrame->GetPath(), CBStoreSession->isChecked(),
            CBStoreSettings->isChecked()};
}

void TNewClientSideKsef2SessionWnd::ForgetCredentialToken()
{
    ECredentialToken->clear();
}

// The lookup goes by the environment checked at this moment, so that choice has to be set first.
// With nothing stored, both paths stay as they are.
void TNewClientSideKsef2SessionWnd::LoadCertificatePaths()
{
    if (const auto stored = LoadKsef2AccessCredentials(Settings(), Session.Environment())) {
        CerFilePathFrame->SetPath(stored->CerFilePath);
        KeyFilePathFrame->SetPath(stored->KeyFilePath);
    }
}

void TNewClientSideKsef2SessionWnd::LoadCredentialToken()
{
    if (const auto stored = LoadKsef2AccessCredentials(Settings(), Session.Environment()))
        ECredentialToken->setText(stored->CredentialToken);
}

// The stored id is the list's own, written unconverted by StoreSettings, so it goes back into the
// frame without a mapping.
void TNewClientSideKsef2SessionWnd::LoadCredentialType()
{
    if (const auto stored = LoadKsef2AccessCredentials(Settings(), Session.Environment()))
        CredentialTypeFrame->SetValue(stored->CredentialTypeId);
}

int TNewClientSideKsef2SessionWnd::GetMode() const
{
    return ReadKsef2SessionForm(Form()).Mode;
}

QString TNewClientSideKsef2SessionWnd::GetCerFilePath() const
{
    return ReadKsef2SessionForm(Form()).CerFilePath;
}

QString TNewClientSideKsef2SessionWnd::GetKeyFilePath() const
{
    return ReadKsef2SessionForm(Form()).KeyFilePath;
}

QString TNewClientSideKsef2SessionWnd::GetIdentifier() const
{
    return ReadKsef2SessionForm(Form()).Identifier;
}

bool TNewClientSideKsef2SessionWnd::GetStoreSession() const
{
    return CBStoreSession->isChecked();
}

bool TNewClientSideKsef2SessionWnd::GetStoreSettings() const
{
    return CBStoreSettings->isChecked();
}

int TNewClientSideKsef2SessionWnd::GetContextType() const
{
    return Ksef2FormContextType(Session.ContextTypeFrame->GetValue());
}

// The list's id 2, the KSeF token, becomes 1; any other id becomes 0, the certificate.
int TNewClientSideKsef2SessionWnd::GetCredentialType() const
{
    return CredentialTypeFrame->GetValue() == 2 ? 1 : 0;
}

QString TNewClientSideKsef2SessionWnd::GetCredentialToken() const
{
    return ReadKsef2SessionForm(Form()).CredentialToken;
}

// Disabling a field does not empty it, so switching the type back and forth loses nothing, and
// Form still returns both the token and the paths.
void TNewClientSideKsef2SessionWnd::UpdateControls()
{
    const bool token = GetCredentialType() == 1;
    Session.EIdentifier->setEnabled(true);
    ECredentialToken->setEnabled(token);
    SBCredentialTokenClear->setEnabled(token);
    LCerFilePath->setEnabled(!token);
    CerFilePathFrame->SetEnabled(!token);
    LKeyFilePath->setEnabled(!token);
    KeyFilePathFrame->SetEnabled(!token);
}

void TNewClientSideKsef2SessionWnd::ContextTypeChanged()
{
    UpdateControls();
}

void TNewClientSideKsef2SessionWnd::CredentialTypeChanged()
{
    UpdateControls();
}

// The order matters: the type list is reloaded before a value is selected in it, and the
// environment is set before the three loads that look it up. UpdateControls comes last to match
// the type that was loaded.
void TNewClientSideKsef2SessionWnd::Initialize()
{
    CredentialTypeFrame->Reload(true);
    Session.ContextTypeFrame->SetValue(1);
    Session.SetEnvironment(Settings().KsefMode);
    Session.EIdentifier->setText(Ksef2DefaultContextId(Settings()));
    LoadCredentialType();
    LoadCertificatePaths();
    LoadCredentialToken();
    CBStoreSession->setChecked(Settings().KsefStoreSession);
    // Starts unticked each time, unlike CBStoreSession, which follows the settings.
    CBStoreSettings->setChecked(false);
    UpdateControls();
}

// Saves the token and both paths whatever the credential type is, under the environment of the
// same snapshot.
void TNewClientSideKsef2SessionWnd::StoreSettings()
{
    const Ksef2SessionForm form = Form();
    StoreKsef2AccessCredentials(
        Settings(), form.Environment,
        {form.CredentialTypeId, form.CredentialToken, form.CerFilePath, form.KeyFilePath});
}

// Qt emits clicked for a user's action and not for setChecked, so Initialize does its own loading
// instead of counting on this slot.
void TNewClientSideKsef2SessionWnd::EnvironmentClick()
{
    LoadCredentialType();
    LoadCertificatePaths();
    LoadCredentialToken();
    UpdateControls();
}

void TNewClientSideKsef2SessionWnd::BOKClick()
{
    const Ksef2SessionForm form = Form();
    const bool token = GetCredentialType() == 1;
    // Each flag says whether the inputs after it are required: with a token, the certificate flag
    // is false and the paths are not demanded, and the other way round.
    const Ksef2FormCheck check = CheckKsef2FormInputs(
        {form.Identifier, !token, form.CerFilePath, form.KeyFilePath, token, form.CredentialToken},
        FUi, kSection);
    if (!check.Passed) {
        // The index is the numeric value of check.Focus, so this order must follow that
        // enumeration; entry 0 stands for no control.
        QWidget* const focus[] = {nullptr, Session.EIdentifier, CerFilePathFrame, KeyFilePathFrame,
                                  ECredentialToken};
        Ksef2SessionControls::FocusIfPossible(focus[static_cast<int>(check.Focus)]);
        return;
    }
    // An unset ConfirmEnvironment counts as a refusal, so the window stays open. Environment 0
    // skips the question.
    if (form.Environment != 0 && !(ConfirmEnvironment && ConfirmEnvironment(form.Environment)))
        return;
    done(1);
}
