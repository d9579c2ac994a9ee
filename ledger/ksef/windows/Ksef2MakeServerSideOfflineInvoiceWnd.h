#pragma once

#include "BaseForm.h"
#include "Ksef2SessionControls.h"

class QPushButton;
class UiServices;

// Environment and context before an invoice whose offline certificate a local server holds
// becomes an offline invoice; no environment prompt.
class TKsef2MakeServerSideOfflineInvoiceWnd : public TBaseForm
{
    Q_OBJECT
public:
    explicit TKsef2MakeServerSideOfflineInvoiceWnd(UiServices& ui, QWidget* parent = nullptr);

    virtual int GetMode() const;
    virtual void SetMode(int mode);
    virtual QString GetIdentifier() const;
    virtual int GetContextType() const;
    virtual void UpdateControls();
    virtual void ContextTypeChanged();
    virtual void Initialize();

    void BOKClick();

    Ksef2SessionControls Session;
    QPushButton* BOK;
    QPushButton* BCancel;

private:
    UiServices& FUi;
};
