/*
 * Declares the window that gathers the input for an offline invoice. A caller sets
 * ConfirmEnvironment, calls Initialize, shows the window and reads the getters after a result of
 * 1.
 */
#pragma once

#include "BaseForm.h"
#include "Ksef2SessionControls.h"

#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class TKsefCerFilePathFrame;
class TKsefKeyFilePathFrame;
class UiServices;

// Environment, context and offline certificate before an invoice becomes an offline invoice.
class TMakeClientSideKsef2OfflineInvoiceWnd : public TBaseForm
{
    Q_OBJECT
public:
    explicit TMakeClientSideKsef2OfflineInvoiceWnd(UiServices& ui, QWidget* parent = nullptr);

    // Also runs when the user clicks an environment button, and then overwrites typed paths if
    // that environment has stored ones.
    virtual void LoadCertificatePaths();
    // 1 demo, 2 production, 0 none checked.
    virtual int GetMode() const;
    // Trimmed at both ends by the path frame, as is the key path.
    virtual QString GetCerFilePath() const;
    virtual QString GetKeyFilePath() const;
    virtual QString GetIdentifier() const;
    virtual int GetContextType() const;
    virtual void UpdateControls();
    virtual void ContextTypeChanged();
    virtual bool GetStoreSettings() const;
    virtual void Initialize();
    virtual void StoreSettings();

    void BOKClick();

    // Asks the offline-invoice prompt of an environment (2 demo, 3 production).
    std::function<bool(int environment)> ConfirmEnvironment;

    // Built right after the base class, as it creates its groups on this window. Its button
    // handlers point back to this member.
    Ksef2SessionControls Session;
    QGroupBox* GBOfflineCertificate;
    QLabel* LCerFilePath;
    QLabel* LKeyFilePath;
    TKsefCerFilePathFrame* CerFilePathFrame;
    TKsefKeyFilePathFrame* KeyFilePathFrame;
    QGroupBox* GBSession;
    QCheckBox* CBStoreSettings;
    QPushButton* BOK;
    QPushButton* BCancel;

private:
    UiServices& FUi;
};
