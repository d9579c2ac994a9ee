#pragma once

#include "AppSettingsFrame.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabWidget;
class QToolButton;
class TKsef2CredentialTypeFrame;
class TKsefCerFilePathFrame;
class TKsefKeyFilePathFrame;
class TMySettings;
class UiServices;

// The company's KSeF access: whether it is configured, the default environment, whether a
// created session is kept, and per environment the method, token and certificate files. The
// token fields are masked; the tokens reach the settings only sealed.
class TSettingsPageKsef : public TAppSettingsFrame
{
    Q_OBJECT
public:
    TSettingsPageKsef(TMySettings& settings, UiServices& ui, QWidget* parent = nullptr);

    void LoadSettings() override;
    void SaveSettings() override;
    virtual void UpdateInterface();
    virtual void CredentialTypeChanged() { UpdateInterface(); }
    virtual void DemoCredentialTypeChanged() { UpdateInterface(); }

    void CBConfigureClick();

    QCheckBox* CBConfigure;
    QGroupBox* GBSession;
    QCheckBox* CBStoreSession;
    QLabel* LStoreSession;
    QLabel* LMode;
    QRadioButton* RBDemo;
    QRadioButton* RBDeployed;
    QTabWidget* CertificatesPageControl;
    TKsef2CredentialTypeFrame* DemoCredentialTypeFrame;
    QLineEdit* EDemoCredentialToken;
    QToolButton* SBDemoCredentialTokenClear;
    QLabel* LDemoAccessCerFilePath;
    QLabel* LDemoAccessKeyFilePath;
    TKsefCerFilePathFrame* DemoAccessCerFilePathFrame;
    TKsefKeyFilePathFrame* DemoAccessKeyFilePathFrame;
    TKsef2CredentialTypeFrame* CredentialTypeFrame;
    QLineEdit* ECredentialToken;
    QToolButton* SBCredentialTokenClear;
    QLabel* LAccessCerFilePath;
    QLabel* LAccessKeyFilePath;
    TKsefCerFilePathFrame* AccessCerFilePathFrame;
    TKsefKeyFilePathFrame* AccessKeyFilePathFrame;

private:
    TMySettings& FSettings;
    bool FLoading = false;
};
