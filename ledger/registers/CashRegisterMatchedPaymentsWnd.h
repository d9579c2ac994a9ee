#pragma once

#include "BaseForm.h"

#include <vector>

class QPushButton;
class TCashRegisterMatchedPaymentsFrame;
class UiServices;

namespace Lgdataspace {
class TCashRegister;
}

// "Dokonane płatności z ewidencji kasowej PIT": the payments an import found, each with a check
// mark, before any book entry is made.
class TCashRegisterMatchedPaymentsWnd : public TBaseForm
{
    Q_OBJECT
public:
    explicit TCashRegisterMatchedPaymentsWnd(UiServices& ui, QWidget* parent = nullptr);

    virtual void ShowPayments();
    void BNextClick();
    void BCancelClick() { reject(); }

    std::vector<Lgdataspace::TCashRegister*> Registers; // the converter's
    TCashRegisterMatchedPaymentsFrame* PaymentsFrame;
    QPushButton* BNext;
    QPushButton* BCancel;

protected:
    void showEvent(QShowEvent* event) override;

private:
    UiServices& FUi;
};
