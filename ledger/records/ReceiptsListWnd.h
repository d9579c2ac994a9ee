#pragma once

#include "ObjectListBaseWndEx.h"
#include "ReceiptKinds.h"

#include <memory>
#include <vector>

class QModelIndex;
class QPainter;
class QPushButton;
class QStyleOptionViewItem;
class GridFilterBinding;
class TListPeriodFilterExFrame;
class TPanelPeriodFilterFrame;
class QSplitter;
class TProductsFilterFrame;
class TReceiptTypeFrame;

namespace Lgdataspace {
class TBasicDocument;
}

// The receipts of one family as a query result: the lists, where receipts are browsed, made by
// type, cloned, deleted and printed, and the pickers, from which a book entry takes one receipt.
// The families differ only in their table row; lists and pickers in the pick flag.
class TReceiptsListWnd : public TObjectListBaseWndEx
{
    Q_OBJECT
public:
    // The edit window (lists only, null for pickers) is the program's and outlives the window.
    TReceiptsListWnd(const ReceiptKind& kind, bool picker, UiServices& ui,
                     PrintingServices& printing, TObjectBaseWnd* editWnd,
                     QWidget* parent = nullptr);
    ~TReceiptsListWnd() override;

    virtual void UpdateCaption();
    virtual void PeriodChanged();
    virtual void BuildQuery();
    virtual void QueryExecuted();
    virtual void NewReceipt(std::uint32_t type);
    virtual void TypeFilterChanged();
    void UpdateActionStates() override;
    void ApplyXDIMode() override;
    // The registry shows the list in its advanced view.
    bool IsAdvancedView() const;
    TBasicDataObject* CreateExternalObject() override;
    void ACloneExecute();
    void BMenuClick();
    // The query over the current filters and the rows again.
    void Refresh();

    bool IsPicker() const { return FPicker; }
    const ReceiptKind& Kind() const { return FKind; }

    QWidget* PeriodFilterPanel;
    TListPeriodFilterExFrame* PeriodFilter;
    QWidget* AdvancedFiltersPanel = nullptr;                 // lists only
    TPanelPeriodFilterFrame* AdvancedPeriodFilter = nullptr; // lists only
    QSplitter* Splitter = nullptr;                           // lists only
    TProductsFilterFrame* TitleFilter = nullptr;             // internal receipts only
    TReceiptTypeFrame* TypeFilter;
    QAction* AClone = nullptr;        // lists only
    std::vector<QAction*> NewActions; // lists: one per type offered
    QPushButton* BMenu = nullptr;
    QPushButton* BNew = nullptr;
    QPushButton* BClose = nullptr;
    QPushButton* BPick = nullptr;
    QPushButton* BCancel = nullptr;
    QMenu* PopupMenu = nullptr;
    QMenu* PopupNew = nullptr;

private:
    bool DrawBooked(QPainter& painter, const QStyleOptionViewItem& option,
                    const QModelIndex& index);

    const ReceiptKind& FKind;
    bool FPicker;
    std::unique_ptr<Lgdataspace::TBasicDocument> FPending; // the receipt AddExternal edits
    std::vector<std::unique_ptr<GridFilterBinding>> FBindings;
    QStringList FParams;
};

class TInternalReceiptsListWnd : public TReceiptsListWnd
{
    Q_OBJECT
public:
    TInternalReceiptsListWnd(UiServices& ui, PrintingServices& printing, TObjectBaseWnd& editWnd,
                             QWidget* parent = nullptr)
        : TReceiptsListWnd(InternalReceiptKind(), false, ui, printing, &editWnd, parent)
    {}
};

class TCostUpdateReceiptsListWnd : public TReceiptsListWnd
{
    Q_OBJECT
public:
    TCostUpdateReceiptsListWnd(UiServices& ui, PrintingServices& printing, TObjectBaseWnd& editWnd,
                               QWidget* parent = nullptr)
        : TReceiptsListWnd(CostUpdateReceiptKind(), false, ui, printing, &editWnd, parent)
    {}
};

class TInternalReceiptsPickWnd : public TReceiptsListWnd
{
    Q_OBJECT
public:
    TInternalReceiptsPickWnd(UiServices& ui, PrintingServices& printing, QWidget* parent = nullptr)
        : TReceiptsListWnd(InternalReceiptKind(), true, ui, printing, nullptr, parent)
    {}
};

class TCostUpdateReceiptsPickWnd : public TReceiptsListWnd
{
    Q_OBJECT
public:
    TCostUpdateReceiptsPickWnd(UiServices& ui, PrintingServices& printing,
                               QWidget* parent = nullptr)
        : TReceiptsListWnd(CostUpdateReceiptKind(), true, ui, printing, nullptr, parent)
    {}
};
