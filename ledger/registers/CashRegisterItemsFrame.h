#pragma once

#include "ObjectsCheckFrame.h"

class TCashRegisterItemWnd;

namespace Lgdataspace {
class TCashRegisterItemsList;
}

// The invoices of a register for one period: opened in the item window on a click, added,
// deleted and sorted by issue date. Every change stays in the register in memory.
class TCashRegisterItemsFrame : public TObjectsCheckFrame
{
    Q_OBJECT
public:
    // The item window is the program's; it outlives the frame.
    TCashRegisterItemsFrame(UiServices& ui, TCashRegisterItemWnd& itemWnd,
                            QWidget* parent = nullptr);

    void FillItem(TSmartListItem& item) override;             // FillRow
    bool StoreItem(TSmartListItem& item, bool flag) override; // CheckRow
    void SetupColumns() override;
    bool AcceptObject(TDataObject& object) override;
    bool ConfirmDeleteCheckedRows() override; // ConfirmDelete
    void UpdateButtons() override;
    // Only an items list (or none) is taken.
    virtual void SetList(TBasicObjectList* list);
    virtual void ItemClicked(TSmartListItem& item);
    virtual void ItemHoverStarted(TSmartListItem& item);
    virtual void ItemHoverEnded(TSmartListItem& item);
    virtual void EditItem(TSmartListItem& item);
    void BAddNewClick();
    void BSortClick();

    int PeriodKind = 0;
    int Period;
    Lgdataspace::TCashRegisterItemsList* FItems = nullptr; // not owned
    QPushButton* BAddNew;
    QToolButton* BSort;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int RegisterYear() const;
    // Shows the item window on item; true for OK.
    bool ShowItem(TDataObject& item);

    TCashRegisterItemWnd& FItemWnd;
};
