#pragma once

#include "BaseForm.h"
#include "Ksef2SessionControls.h"

#include <functional>

class QCheckBox;
class QGroupBox;
class QPushButton;
class UiServices;

// A new KSeF authentication whose credentials a local server holds: environment and context.
class TKsef2NewServerSideSessionWnd : public TBaseForm
{
    Q_OBJECT
public:
    explicit TKsef2NewServerSideSessionWnd(UiServices& ui, QWidget* parent = nullptr);

    // 1 demo, 2 production, 0 none checked.
    virtual int GetMode() const;
    // 1 checks demo, 2 production; anything else changes nothing.
    virtual void SetMode(int mode);
    virtual bool GetStoreSession() const;
    virtual void SetStoreSession(bool value);
    virtual int GetContextType() const;
    virtual void UpdateControls();
    virtual QString GetIdentifier() const;
    virtual void ContextTypeChanged();
    virtual void Initialize();

    void BOKClick();

    std::function<bool(int environment)> ConfirmEnvironment;

    Ksef2SessionControls Session;
    QGroupBox* GBSession;
    QCheckBox* CBStoreSession;
    QPushButton* BOK;
    QPushButton* BCancel;

private:
    UiServices& FUi;
};
