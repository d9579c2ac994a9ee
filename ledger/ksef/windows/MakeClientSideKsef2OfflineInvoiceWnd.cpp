/*
 * Collects the environment, context and offline certificate files needed to issue an offline
 * invoice. Initialize fills the form from the settings, and a click on an environment button loads
 * the paths stored for that environment. BOKClick checks the input, has the environment confirmed
 * and closes with 1; the getters then give the caller the values, and StoreSettings saves the
 * paths when the caller asks for it.
 */
#include "MakeClientSideKsef2OfflineInvoiceWnd.h"

#include "AppSettings.h"
#include "Ksef2ContextTypeFrame.h"
#include "Ksef2FormRules.h"
#include "Ksef2WindowSupport.h"
#include "KsefFilePathFrame.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace {

constexpr const char* kSection = "MAKECLIENTSIDEKSEF2OFFLINEINVOICEWND";
constexpr int kWidth = 660;

} // namespace

TMakeClientSideKsef2OfflineInvoiceWnd::TMakeClientSideKsef2OfflineInvoiceWnd(UiServices& ui,
                                                                             QWidget* parent)
    : TBaseForm(ui, parent), Session(*this, kSection, kWidth), FUi(ui)
{
    setObjectName(u"MakeClientSideKsef2OfflineInvoiceWnd"_s);
    setWindowTitle(Ksef2Text(kSection, "MakeClientSideKsef2OfflineInvoiceWnd",
                             u"Wystaw fakturę offline KSeF"_s));
    // top runs down the window as groups are added: 128 for the certificate group, 222 for the
    // settings group and 282 for the buttons, which gives a window height of 282 + 35 = 317.
    int top = Session.Bottom;
    GBOfflineCertificate = new QGroupBox(
        Ksef2Text(kSection, "GBOfflineCertificate", u"Certyfikat offline KSeF:"_s), this);
    GBOfflineCertificate->setObjectName(u"GBOfflineCertificate"_s);
    GBOfflineCertificate->setGeometry(8, top, kWidth - 16, 88);
    LCerFilePath =
        new QLabel(Ksef2Text(kSection, "LCerFilePath", u"Ścieżka pliku certyfikatu (*.cer):"_s),
                   GBOfflineCertificate);
    LCerFilePath->setObjectName(u"LCerFilePath"_s);
    LCerFilePath->setGeometry(12, 25, 260, 20);
    CerFilePathFrame = new TKsefCerFilePathFrame(ui, GBOfflineCertificate);
    CerFilePathFrame->setGeometry(276, 22, kWidth - 16 - 288, 24);
    LKeyFilePath = new QLabel(
        Ksef2Text(kSection, "LKeyFilePath", u"Ścieżka pliku klucza prywatnego (*.key):"_s),
        GBOfflineCertificate);
    LKeyFilePath->setObjectName(u"LKeyFilePath"_s);
    LKeyFilePath->setGeometry(12, 57, 260, 20);
    KeyFilePathFrame = new TKsefKeyFilePathFrame(ui, GBOfflineCertificate);
    KeyFilePathFrame->setGeometry(276, 54, kWidth - 16 - 288, 24);
    top += 94;
    GBSession = new QGroupBox(Ksef2Text(kSection, "GBSession", u"Zapisywanie ustawień:"_s), this);
    GBSession->setObjectName(u"GBSession"_s);
    GBSession->setGeometry(8, top, kWidth - 16, 50);
    CBStoreSettings =
        new QCheckBox(Ksef2Text(kSection, "CBStoreSettings",
                                u"Zapisz parametry certyfikatu, aby używać ich w przyszłości"_s),
                      GBSession);
    CBStoreSettings->setObjectName(u"CBStoreSettings"_s);
    CBStoreSettings->setGeometry(12, 20, kWidth - 40, 22);
    top += 60;
    BOK = new QPushButton(Ksef2Text(kSection, "BOK", u"Wystaw fakturę offline..."_s), this);
    BOK->setObjectName(u"BOK"_s);
    // Placed from the right edge: Cancel takes 532 to 652, and after a gap of 8 this button takes
    // 374 to 524.
    BOK->setGeometry(kWidth - 8 - 150 - 8 - 120, top, 150, 25);
    BOK->setAutoDefault(false);
    BCancel = new QPushButton(Ksef2Text(kSection, "BCancel", u"Anuluj"_s), this);
    BCancel->setObjectName(u"BCancel"_s);
    BCancel->setGeometry(kWidth - 8 - 120, top, 120, 25);
    BCancel->setAutoDefault(false);
    setFixedSize(kWidth, top + 35);
    Session.ContextTypeFrame->OnChange = [this](TStaticDictionaryListFrame*) {
        ContextTypeChanged();
    };
    // clicked comes from the user and not from setChecked, so SetEnvironment does not load any
    // paths by itself.
    connect(Session.RBDemo, &QRadioButton::clicked, this,
            &TMakeClientSideKsef2OfflineInvoiceWnd::LoadCertificatePaths);
    connect(Session.RBDeployed, &QRadioButton::clicked, this,
            &TMakeClientSideKsef2OfflineInvoiceWnd::LoadCertificatePaths);
    connect(BOK, &QPushButton::clicked, this, &TMakeClientSideKsef2OfflineInvoiceWnd::BOKClick);
    // Cancel closes with 2 and BOKClick with 1, so a caller has to compare with 1; a test for
    // non-zero would accept a cancel.
    connect(BCancel, &QPushButton::clicked, this, [this] { done(2); });
}

void TMakeClientSideKsef2OfflineInvoiceWnd::LoadCertificatePaths()
{
    // When nothing is stored for the environment, both fields keep what they hold. SetPath raises
    // no OnChange on the frames.
    if (const auto stored = LoadKsef2OfflinePaths(Settings(), Session.Environment())) {
        CerFilePathFrame->SetPath(stored->CerFilePath);
        KeyFilePathFrame->SetPath(stored->KeyFilePath);
    }
}

int TMakeClientSideKsef2OfflineInvoiceWnd::GetMode() const
{
    // The mode is numbered differently from the environment: environment 2 gives mode 1 and
    // environment 3 gives mode 2.
    return Ksef2FormMode(Session.Environment(), 0);
}

QString TMakeClientSideKsef2OfflineInvoiceWnd::GetCerFilePath() const
{
    return CerFilePathFrame->GetPath();
}

QString TMakeClientSideKsef2OfflineInvoiceWnd::GetKeyFilePath() const
{
    return KeyFilePathFrame->GetPath();
}

QString TMakeClientSideKsef2OfflineInvoiceWnd::GetIdentifier() const
{
    return TrimKsef2Text(Session.EIdentifier->text());
}

int TMakeClientSideKsef2OfflineInvoiceWnd::GetContextType() const
{
    return Ksef2FormContextType(Session.ContextTypeFrame->GetValue());
}

void TMakeClientSideKsef2OfflineInvoiceWnd::UpdateControls()
{
    // The identifier stays editable whatever the context type is.
    Session.EIdentifier->setEnabled(true);
}

void TMakeClientSideKsef2OfflineInvoiceWnd::ContextTypeChanged()
{
    UpdateControls();
}

bool TMakeClientSideKsef2OfflineInvoiceWnd::GetStoreSettings() const
{
    return CBStoreSettings->isChecked();
}

// The environment has to be set before LoadCertificatePaths, which looks the paths up by the
// checked radio button. A KsefMode other than 2 or 3 leaves both buttons unchecked.
void TMakeClientSideKsef2OfflineInvoiceWnd::Initialize()
{
    Session.ContextTypeFrame->SetValue(1);
    Session.SetEnvironment(Settings().KsefMode);
    Session.EIdentifier->setText(Ksef2DefaultContextId(Settings()));
    LoadCertificatePaths();
    UpdateControls();
}

// Saves the paths under the environment checked now, without looking at CBStoreSettings; the
// caller decides with GetStoreSettings. The identifier and context type are not saved here.
void TMakeClientSideKsef2OfflineInvoiceWnd::StoreSettings()
{
    StoreKsef2OfflinePaths(Settings(), Session.Environment(),
                           {CerFilePathFrame->GetPath(), KeyFilePathFrame->GetPath()});
}

void TMakeClientSideKsef2OfflineInvoiceWnd::BOKClick()
{
    const Ksef2FormCheck check = CheckKsef2FormInputs(
        {Session.EIdentifier->text(), true, GetCerFilePath(), GetKeyFilePath(), false, {}}, FUi,
        kSection);
    if (!check.Passed) {
        // Indexed by check.Focus, so the entries must keep the order of that enumeration. A null
        // entry means there is no field to focus, which FocusIfPossible accepts. The window stays
        // open for a correction.
        QWidget* const focus[] = {nullptr, Session.EIdentifier, CerFilePathFrame, KeyFilePathFrame,
                                  nullptr};
        Ksef2SessionControls::FocusIfPossible(focus[static_cast<int>(check.Focus)]);
        return;
    }
    const int environment = Session.Environment();
    // With an environment checked, a missing ConfirmEnvironment counts as a refusal, so the
    // callback must be set before the window is shown. A refusal keeps the window open with its
    // input. With environment 0 no question is asked.
    if (environment != 0 && !(ConfirmEnvironment && ConfirmEnvironment(environment)))
        return;
    done(1);
}
