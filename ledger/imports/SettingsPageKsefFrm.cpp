/*
 * Builds the KSeF access page and moves its values between the controls and the application
 * settings. One helper builds both environment tabs, demo and production, and the constructor
 * copies the controls it returns into the page's fields. LoadSettings fills the controls while a
 * loading flag is up and ends by refreshing which of them are enabled; SaveSettings gathers them
 * all into one KsefSettingsValues. The CBConfigure box decides whether the rest can be edited.
 */
#include "SettingsPageKsefFrm.h"

#include "AppSettings.h"
#include "FieldKinds.h"
#include "Ksef2CredentialTypeFrame.h"
#include "KsefConversionRules.h"
#include "KsefFilePathFrame.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Returns the pointer in its own type, so a control can be created, named and assigned in one
// expression. Ownership stays with the Qt parent.
template <typename W> W* Named(W* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}

// One environment's tab: the method, the token with its clear button and the two files.
struct EnvironmentControls
{
    // These pointers own nothing, as the widgets belong to the tab. AddEnvironmentTab fills them
    // by position, so their order must match its return list.
    TKsef2CredentialTypeFrame* Type;
    QLineEdit* Token;
    QToolButton* Clear;
    QLabel* CerLabel;
    QLabel* KeyLabel;
    TKsefCerFilePathFrame* Cer;
    TKsefKeyFilePathFrame* Key;
};

// The prefix goes into the object names: "Demo" gives EDemoCredentialToken, an empty prefix gives
// ECredentialToken. The token group's name follows no such pattern between the two tabs and is
// therefore passed whole.
EnvironmentControls AddEnvironmentTab(QTabWidget& tabs, UiServices& ui, const QString& tabName,
                                      const QString& caption, const QString& prefix,
                                      const QString& tokenGroup)
{
    // Created without a parent; addTab below hands it to the tab widget, which then owns it and
    // everything in it.
    auto* tab = Named(new QWidget, tabName);
    auto* layout = new QVBoxLayout(tab);
    auto* typeGroup = Named(new QGroupBox(u"Metoda uwierzytelnienia:"_s, tab),
                            u"GB"_s + prefix + u"CredentialType"_s);
    auto* type = Named(new TKsef2CredentialTypeFrame(typeGroup), prefix + u"CredentialTypeFrame"_s);
    (new QVBoxLayout(typeGroup))->addWidget(type);
    auto* tokenBox = Named(new QGroupBox(u"Token uwierzytelniający:"_s, tab), tokenGroup);
    auto* token = Named(new QLineEdit(tokenBox), u"E"_s + prefix + u"CredentialToken"_s);
    token->setEchoMode(QLineEdit::Password);
    MarkFreeText(*token);
    auto* clear = Named(new QToolButton(tokenBox), u"SB"_s + prefix + u"CredentialTokenClear"_s);
    clear->setText(u"×"_s);
    clear->setToolTip(u"Wyczyść"_s);
    auto* tokenRow = new QHBoxLayout(tokenBox);
    tokenRow->addWidget(token, 1);
    tokenRow->addWidget(clear);
    auto* certBox = Named(new QGroupBox(u"Certyfikat KSeF uwierzytelniający:"_s, tab),
                          u"GB"_s + prefix + u"AccessCertificate"_s);
    auto* certLayout = new QVBoxLayout(certBox);
    auto* cerLabel = Named(new QLabel(u"Ścieżka do pliku certyfikatu (*.cer):"_s, certBox),
                           u"L"_s + prefix + u"AccessCerFilePath"_s);
    auto* cer = Named(new TKsefCerFilePathFrame(ui, certBox), prefix + u"AccessCerFilePathFrame"_s);
    auto* keyLabel = Named(new QLabel(u"Ścieżka do pliku klucza prywatnego (*.key):"_s, certBox),
                           u"L"_s + prefix + u"AccessKeyFilePath"_s);
    auto* key = Named(new TKsefKeyFilePathFrame(ui, certBox), prefix + u"AccessKeyFilePathFrame"_s);
    // The element type is spelled out because the four pointers have different types and a bare
    // braced list could not deduce a common one.
    for (QWidget* w : std::initializer_list<QWidget*>{cerLabel, cer, keyLabel, key})
        certLayout->addWidget(w);
    layout->addWidget(typeGroup);
    layout->addWidget(tokenBox);
    layout->addWidget(certBox);
    layout->addStretch(1);
    tabs.addTab(tab, caption);
    // Clears only the edit field; the stored token stays as it is until SaveSettings runs.
    QObject::connect(clear, &QToolButton::clicked, token, &QLineEdit::clear);
    return {type, token, clear, cerLabel, keyLabel, cer, key};
}

} // namespace

// Creates and connects the controls but reads no settings: the values appear only with
// LoadSettings.
TSettingsPageKsef::TSettingsPageKsef(TMySettings& settings, UiServices& ui, QWidget* parent)
    : TAppSettingsFrame(parent), FSettings(settings)
{
    setObjectName(u"SettingsPageKsef"_s);
    setWindowTitle(u"KSeF"_s);
    resize(342, 471);
    auto* layout = new QVBoxLayout(this);
    CBConfigure = Named(new QCheckBox(u"Skonfiguruj dostęp do KSeF:"_s, this), u"CBConfigure"_s);
    GBSession = Named(new QGroupBox(u"Sesja KSeF:"_s, this), u"GBSession"_s);
    auto* session = new QGridLayout(GBSession);
    // A check box does not wrap its text: the text is a label beside it that ticks it too.
    CBStoreSession = Named(new QCheckBox(GBSession), u"CBStoreSession"_s);
    auto* storeText = LStoreSession =
        Named(new QLabel(u"Przechowuj utworzoną sesję KSeF w celu wykorzystania po "
                         u"ponownym uruchomieniu programu"_s,
                         GBSession),
              u"LStoreSession"_s);
    storeText->setWordWrap(true);
    storeText->setBuddy(CBStoreSession);
    // The box itself has no text, so screen readers get the label's.
    CBStoreSession->setAccessibleName(storeText->text());
    LMode = Named(new QLabel(u"Domyślne środowisko:"_s, GBSession), u"LMode"_s);
    RBDemo = Named(new QRadioButton(u"demo"_s, GBSession), u"RBDemo"_s);
    RBDeployed = Named(new QRadioButton(u"produkcyjne"_s, GBSession), u"RBDeployed"_s);
    session->addWidget(LMode, 0, 0);
    session->addWidget(RBDemo, 0, 1);
    session->addWidget(RBDeployed, 0, 2);
    auto* store = new QHBoxLayout;
    store->addWidget(CBStoreSession, 0, Qt::AlignTop);
    store->addWidget(storeText, 1);
    // The second row spans all three columns used above by the label and the two radio buttons.
    session->addLayout(store, 1, 0, 1, 3);
    CertificatesPageControl = Named(new QTabWidget(this), u"CertificatesPageControl"_s);
    // Added first, so the demo tab has index 0, the one LoadSettings selects.
    const EnvironmentControls demo = AddEnvironmentTab(
        *CertificatesPageControl, ui, u"TSDemo"_s, u"Środowisko demo"_s, u"Demo"_s, u"GroupBox1"_s);
    const EnvironmentControls deployed =
        AddEnvironmentTab(*CertificatesPageControl, ui, u"TSDeployed"_s,
                          u"Środowisko produkcyjne"_s, QString(), u"GBCredentialToken"_s);
    DemoCredentialTypeFrame = demo.Type;
    EDemoCredentialToken = demo.Token;
    SBDemoCredentialTokenClear = demo.Clear;
    LDemoAccessCerFilePath = demo.CerLabel;
    LDemoAccessKeyFilePath = demo.KeyLabel;
    DemoAccessCerFilePathFrame = demo.Cer;
    DemoAccessKeyFilePathFrame = demo.Key;
    CredentialTypeFrame = deployed.Type;
    ECredentialToken = deployed.Token;
    SBCredentialTokenClear = deployed.Clear;
    LAccessCerFilePath = deployed.CerLabel;
    LAccessKeyFilePath = deployed.KeyLabel;
    AccessCerFilePathFrame = deployed.Cer;
    AccessKeyFilePathFrame = deployed.Key;
    layout->addWidget(CBConfigure);
    layout->addWidget(GBSession);
    layout->addWidget(CertificatesPageControl, 1);
    // clicked is emitted for the user's action but not for setChecked, so filling the page does
    // not come through here.
    connect(CBConfigure, &QCheckBox::clicked, this, &TSettingsPageKsef::CBConfigureClick);
    DemoCredentialTypeFrame->OnChange = [this](TStaticDictionaryListFrame*) {
        DemoCredentialTypeChanged();
    };
    CredentialTypeFrame->OnChange = [this](TStaticDictionaryListFrame*) {
        CredentialTypeChanged();
    };
}

void TSettingsPageKsef::CBConfigureClick()
{
    if (!FLoading)
        UpdateInterface();
}

void TSettingsPageKsef::LoadSettings()
{
    // The guard below lowers the flag and refreshes the controls on every way out, an exception
    // included, so the page cannot stay in its loading state.
    FLoading = true;
    struct Done
    {
        TSettingsPageKsef& Page;
        ~Done()
        {
            Page.FLoading = false;
            Page.UpdateInterface();
        }
    } done{*this};
    CertificatesPageControl->setCurrentIndex(0);
    // Both lists are reloaded before SetValue chooses an entry in them; keep this order so that
    // the choice is made in the reloaded list.
    DemoCredentialTypeFrame->Reload(false);
    CredentialTypeFrame->Reload(false);
    const KsefSettingsValues v = LoadKsefSettingsValues(FSettings);
    CBConfigure->setChecked(v.Configure);
    DemoCredentialTypeFrame->SetValue(v.DemoCredentialType);
    EDemoCredentialToken->setText(v.DemoCredentialToken);
    DemoAccessCerFilePathFrame->SetPath(v.DemoAccessCerFilePath);
    DemoAccessKeyFilePathFrame->SetPath(v.DemoAccessKeyFilePath);
    CredentialTypeFrame->SetValue(v.CredentialType);
    ECredentialToken->setText(v.CredentialToken);
    AccessCerFilePathFrame->SetPath(v.AccessCerFilePath);
    AccessKeyFilePathFrame->SetPath(v.AccessKeyFilePath);
    (v.Mode == 3 ? RBDeployed : RBDemo)->setChecked(true);
    CBStoreSession->setChecked(v.StoreSession);
}

// Reads every control whether enabled or not, so unticking CBConfigure keeps the tokens and paths.
// No check is made here: the window calls Validate before it closes with 1. A field added to
// KsefSettingsValues must be read here as well, or it is passed on with its initial value.
void TSettingsPageKsef::SaveSettings()
{
    KsefSettingsValues v;
    v.Configure = CBConfigure->isChecked();
    v.DemoCredentialType = DemoCredentialTypeFrame->GetValue();
    v.DemoCredentialToken = EDemoCredentialToken->text();
    v.DemoAccessCerFilePath = DemoAccessCerFilePathFrame->GetPath();
    v.DemoAccessKeyFilePath = DemoAccessKeyFilePathFrame->GetPath();
    v.CredentialType = CredentialTypeFrame->GetValue();
    v.CredentialToken = ECredentialToken->text();
    v.AccessCerFilePath = AccessCerFilePathFrame->GetPath();
    v.AccessKeyFilePath = AccessKeyFilePathFrame->GetPath();
    // Loading selects production for 3 and demo for any other number, so a stored 1 would show as
    // demo and be saved as 2.
    v.Mode = RBDeployed->isChecked() ? 3 : 2;
    v.StoreSession = CBStoreSession->isChecked();
    SaveKsefSettingsValues(v, FSettings);
}

// Follows the state of CBConfigure alone. The tab widget is left out, so both tabs can still be
// opened and looked at when the access is switched off.
void TSettingsPageKsef::UpdateInterface()
{
    const bool on = CBConfigure->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{
             DemoCredentialTypeFrame, EDemoCredentialToken, SBDemoCredentialTokenClear,
             LDemoAccessCerFilePath, LDemoAccessKeyFilePath, CredentialTypeFrame, ECredentialToken,
             SBCredentialTokenClear, LAccessCerFilePath, LAccessKeyFilePath, LMode, RBDemo,
             RBDeployed, CBStoreSession})
        w->setEnabled(on);
    // The path frames are switched through their own SetEnabled rather than QWidget's setEnabled.
    // The certificate and key frames are different types, hence a loop for each.
    for (auto* frame : {DemoAccessCerFilePathFrame, AccessCerFilePathFrame})
        frame->SetEnabled(on);
    for (auto* frame : {DemoAccessKeyFilePathFrame, AccessKeyFilePathFrame})
        frame->SetEnabled(on);
}
