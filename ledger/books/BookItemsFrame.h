#pragma once

#include "BookItemsFrameLogic.h"

#include "UnreadableCells.h"

#include <QWidget>

#include <functional>
#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;
class TSmartListItem;
class TSmartListView;
class UiServices;

// The grid of one month's entries: the view's columns, one row per entry, the sums under the
// amount columns, and the add, booking, move, sort and delete actions enabled by the month's
// status. What each action does is the logic's; every change is stored at once.
class TBookItemsFrame : public QWidget
{
    Q_OBJECT
public:
    TBookItemsFrame(BookItemsFrameLogic& logic, UiServices& ui, QWidget* parent = nullptr);

    BookItemsFrameLogic& Logic() const { return FLogic; }
    void SetBookItems(Lgdataspace::TBookItemsList* items);
    void SetEwBookItems(Lgdataspace::TEwBookItemsList* items);
    // Rebuilds columns, rows, sums and the new-entry menu.
    void RefreshList();
    void StoreBook() { FLogic.StoreBook(); }
    // The entry of a row; null for none.
    TBasicDataObject* RowObject(int row) const;
    int RowCount() const;
    QStringList RowTexts(int row) const;
    QStringList SumTexts() const;
    void SetChecked(int row, bool checked);
    void EditRow(int row);
    void UpdateButtons();
    // "Dodaj nowy wpis" and Insert: the new-entry menu at its button; in a month that is not
    // open, first OnOpenMonth.
    void NewItemClick();

    // The window's answer whether an entry matches the search panel's text in a column.
    std::function<bool(const TBasicDataObject&, const QString&, std::uint32_t)> OnSearchMatch;
    // The window's offer to open the month for a new entry; true once the month is open.
    std::function<bool()> OnOpenMonth;

    TSmartListView* ListView;
    QToolButton* BNewItem;
    QToolButton* BImport;
    QToolButton* BSort;
    QPushButton* BUp;
    QPushButton* BDown;
    QPushButton* BDelete;
    QWidget* SearchPanel;
    QComboBox* CBSearchField;
    QLineEdit* ESearchPhrase;
    QToolButton* SBSearchItem;
    QToolButton* SBSearchNextItem;
    QWidget* SumPanel;
    QMenu* NewBookItemMenu;
    QMenu* NewEwBookItemMenu;
    QMenu* ImportMenu;
    QMenu* popInternalReceipt;
    QAction* AAddSales;
    QAction* AAddPurchase;
    QAction* AAddFromTemplate;
    QAction* ABookDepreciation;
    QAction* ABookPayroll;
    QAction* ANewInternalReceipt;
    QAction* ABookInternalReceipt;
    QAction* ANewCostUpdateReceipt;
    QAction* ABookCostUpdateReceipt;
    QAction* AAddEwRevenue;
    QAction* AAddEwPurchase;
    QAction* AAddFromEwTemplate;
    QAction* AImportSales;
    QAction* AImportCashRegister;
    QAction* AImportFromKsef;
    // The greyed caption atop the new-entry menus: why no entry can be added to the month.
    QAction* ANewItemReason;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateColumns();
    void FillRow(TSmartListItem& item);
    void AppendRow(TBasicDataObject& entry);
    void RefreshPositionTexts();
    void BuildSumCells();
    void UpdateSums();
    void ArrangeSumCells();
    void ApplyColumnWidths();
    // Shows entries the logic added, the last one selected, and stores the book.
    void EntriesAdded(const std::vector<TBasicDataObject*>& entries);
    void Run(TBasicDataObject* (BookItemsFrameLogic::*add)());
    void MoveChecked(int step);
    // "Usuń" and the Delete key: the checked entries, else the highlighted one.
    void DeleteChosen();
    std::vector<int> RowsToDelete() const;
    void DeleteRows(const std::vector<int>& rows);
    void SortClick();
    void Search(bool next);
    int CheckedRow(int& count) const;
    void UncheckAll();
    void UpdateNewItemMenu();
    // Each greyed choice of the new-entry and import menus says why it is greyed.
    void ExplainGreyedChoices();
    QAction* FNewItemReasonLine = nullptr; // the separator under ANewItemReason

    BookItemsFrameLogic& FLogic;
    UiServices& FUi;
    std::vector<QLabel*> FSumCells; // one per layout column, null where none; owned by SumPanel
    bool FUpdating = false;
    TUnreadableCells FUnreadable{*this};
};
