#pragma once

#include "ObjectsCheckFrame.h"

#include <vector>

namespace Lgdataspace {
class TCashRegister;
}

// The payments an import found, one row per selected payment of the registers, each with its
// invoice; the check marks are the payments' selected states.
class TCashRegisterMatchedPaymentsFrame : public TObjectsCheckFrame
{
    Q_OBJECT
public:
    explicit TCashRegisterMatchedPaymentsFrame(UiServices& ui, QWidget* parent = nullptr);

    void FillItem(TSmartListItem& item) override;             // FillRow
    bool StoreItem(TSmartListItem& item, bool flag) override; // CheckRow
    void SetupColumns() override;
    // AddRowsOf: the rows of a register's selected payments.
    bool CreateItemsFor(TDataObject& object, std::vector<TSmartListItem*>& items) override;
    void SetRegisters(const std::vector<Lgdataspace::TCashRegister*>& registers);
    void RefreshList() override;
    // CheckRows: the rows are payments of registers, not objects of a list.
    bool StoreAll(bool flag) override;
    virtual bool AnyCheckedBooked() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::vector<Lgdataspace::TCashRegister*> FRegisters;
};
