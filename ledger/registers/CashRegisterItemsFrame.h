#pragma once

#include "ObjectsCheckFrame.h"

#include <functional>

class TCashRegisterItemWnd;

namespace Lgdataspace {
class TCashRegisterItemsList;
}

// The invoices of a register for one period: opened in the item window on a double click or Enter,
// added, deleted and sorted by issue date. Every change of the register's items (one accepted in
// its window, added, deleted, moved) is told to OnChanged.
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
    void DoListChanged() override;
    void DoObjectsExchanged(TDataObject& a, TDataObject& b) override;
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
    // What changed, as a question would name it.
    std::function<void(const QString& change)> OnChanged;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int RegisterYear() const;
    // Shows the item window on item; true for OK.
    bool ShowItem(TDataObject& item);
    void Changed(const QString& change);

    TCashRegisterItemWnd& FItemWnd;
    // A sort tells its moves as one change.
    bool FSorting = false;
    bool FMoved = false;
};
