#pragma once

#include "ObjectsCheckFrame.h"

namespace Lgdataspace {
class TCashRegisterPaymentsList;
}

// The payments of a register item with their date, amount, booked mark and the position of the
// book entry they were booked as. Unbooking or deleting a booked payment here asks first: the
// book entry itself never changes.
class TCashRegisterPaymentsFrame : public TObjectsCheckFrame
{
    Q_OBJECT
public:
    explicit TCashRegisterPaymentsFrame(UiServices& ui, QWidget* parent = nullptr);

    void FillItem(TSmartListItem& item) override;             // FillRow
    bool StoreItem(TSmartListItem& item, bool flag) override; // CheckRow
    void SetupColumns() override;
    bool ConfirmDeleteCheckedRows() override; // ConfirmDelete
    // Only a payments list (or none) is taken.
    virtual void SetList(TBasicObjectList* list);
    virtual void AddPayment(bool full);
    void BAddNewClick() { AddPayment(false); }
    void BAddFullClick() { AddPayment(true); }

    QPushButton* BAddNew;
    QPushButton* BAddFull;
    Lgdataspace::TCashRegisterPaymentsList* FPayments = nullptr; // not owned
    std::function<void(TCashRegisterPaymentsFrame* sender)> OnBeforeAddPayment;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Checks only item, focuses it and asks question.
    // destroys: Yes loses something (a booking's links), so the question defaults to No.
    bool AskAbout(TSmartListItem& item, const QString& question, bool destroys = false);
    // The new last row's date takes the focus, its text selected, so that typing replaces it.
    void FocusDateOfLastRow();
};
