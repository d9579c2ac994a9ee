#pragma once

#include "ObjectBaseWndEx.h"

class QCheckBox;
class QLineEdit;
class TCalendarWnd;
class TCashRegisterItemTypeFrame;
class TCashRegisterPaymentsFrame;
class TCustomerFrame;
class TTDateFrame;

namespace Lgdataspace {
class TCashRegisterItem;
}

// "Rozliczenie kasowe PIT": one invoice of a cash-basis register with its contractor, due amount
// and the payments made on it. It edits an item handed over by the items grid and never touches
// the database; the register window stores the whole register.
class TCashRegisterItemWnd : public TObjectBaseWndEx
{
    Q_OBJECT
public:
    TCashRegisterItemWnd(UiServices& ui, PrintingServices& printing, SignaturePrompts& signature,
                         TCalendarWnd& calendar, QWidget* parent = nullptr);

    void ShowObject(bool initial) override; // LoadControls
    virtual bool StoreWithoutChecks();
    virtual void UpdateControlStates();
    // Forgets the item and its payments' rows: a cancelled edit may replace the payments.
    void ReleaseItem();
    void CBUndefinedCustomerClick() { UpdateControlStates(); }

    Lgdataspace::TCashRegisterItem* Item() const;

    QLineEdit* ESeqNo;
    QLineEdit* EEventDescription;
    TTDateFrame* IssueDateFrame;
    TTDateFrame* DateOfSaleFrame;
    TTDateFrame* ReceptionDateFrame;
    QLineEdit* ETotalNetAmount;
    TTDateFrame* PaymentMaturityFrame;
    TCashRegisterItemTypeFrame* ItemTypeFrame;
    TCustomerFrame* CustomerFrame;
    QCheckBox* CBUndefinedCustomer;
    TCashRegisterPaymentsFrame* PaymentsFrame;

protected:
    bool WriteControls(bool forSave) override; // StoreControls
    void showEvent(QShowEvent* event) override;
};
