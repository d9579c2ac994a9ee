#pragma once

#include "BaseForm.h"
#include "Ksef2FormRules.h"
#include "Ksef2SessionControls.h"

#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TKsef2CredentialTypeFrame;
class TKsefCerFilePathFrame;
class TKsefKeyFilePathFrame;
class UiServices;

// A new KSeF authentication with a certificate or a KSeF token: environment, context,
// credential and whether to keep the authentication and the credential settings.
class TNewClientSideKsef2SessionWnd : public TBaseForm
{
    Q_OBJECT
public:
    explicit TNewClientSideKsef2SessionWnd(UiServices& ui, QWidget* parent = nullptr);

    virtual void LoadCertificatePaths();
    virtual void LoadCredentialToken();
    // The client's codes: 1 demo (also with none checked), 2 production.
    virtual int GetMode() const;
    virtual QString GetCerFilePath() const;
    virtual QString GetKeyFilePath() const;
    virtual QString GetIdentifier() const;
    virtual bool GetStoreSession() const;
    virtual bool GetStoreSettings() const;
    virtual int GetContextType() const;
    virtual int GetCredentialType() const;
    virtual QString GetCredentialToken() const;
    virtual void UpdateControls();
    virtual void ContextTypeChanged();
    virtual void CredentialTypeChanged();
    virtual void LoadCredentialType();
    virtual void Initialize();
    virtual void StoreSettings();

    // The controls as read.
    Ksef2SessionForm Form() const;
    // Empties the token edit, so the token in clear does not outlive the window's use.
    void ForgetCredentialToken();

    void EnvironmentClick();
    void BOKClick();

    // Asks the connection prompt of an environment (2 demo, 3 production); true for Yes.
    std::function<bool(int environment)> ConfirmEnvironment;

    Ksef2SessionControls Session;
    QGroupBox* GBCredentialType;
    TKsef2CredentialTypeFrame* CredentialTypeFrame;
    QGroupBox* GBCredentialToken;
    QLineEdit* ECredentialToken;
    QToolButton* SBCredentialTokenClear;
    QGroupBox* GBAccessCertificate;
    QLabel* LCerFilePath;
    QLabel* LKeyFilePath;
    TKsefCerFilePathFrame* CerFilePathFrame;
    TKsefKeyFilePathFrame* KeyFilePathFrame;
    QGroupBox* GBSession;
    QCheckBox* CBStoreSession;
    QCheckBox* CBStoreSettings;
    QPushButton* BOK;
    QPushButton* BCancel;

private:
    UiServices& FUi;
};
