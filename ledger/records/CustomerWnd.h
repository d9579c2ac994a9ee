#pragma once

#include "CustomerEditor.h"
#include "ObjectBaseWndEx.h"

#include <functional>

class QLineEdit;
class QPlainTextEdit;

// Edits one contractor of the dictionary and stores it, settling a duplicate with the user.
class TCustomerWnd : public TObjectBaseWndEx
{
    Q_OBJECT
public:
    TCustomerWnd(UiServices& ui, PrintingServices& printing, SignaturePrompts& signature,
                 QWidget* parent = nullptr);

    bool SaveObject(bool closing) override; // AcceptChanges
    void ShowObject(bool initial) override; // LoadControls
    void FormShow();

    QLineEdit* EName;
    QPlainTextEdit* MAddress;
    QLineEdit* ENIP;

protected:
    bool WriteControls(bool forSave) override; // StoreControls: checks whatever forSave says
    void showEvent(QShowEvent* event) override;

private:
    CustomerFields ReadControls() const;

    CustomerEditor FEditor;
};
