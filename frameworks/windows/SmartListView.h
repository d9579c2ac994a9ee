#pragma once

#include "SmartListModel.h"

#include <QDateTime>
#include <QIcon>
#include <QTableView>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

class QPainter;
class SmartListCellDelegate;
class SmartListHeader;
class TSmartListMultiSelWnd;
class TSmartListView;
class UiServices;

// An extra button of the actions cell; its handler gets the list, the row and the action.
struct TSmartListUserAction
{
    int ImageIndex = -1;
    QString Hint;
    QString Caption;
    std::function<void(TSmartListView&, TSmartListItem&, TSmartListUserAction&)> OnTrigger;
};

// The editable list: a table over SmartListModel whose cells are edited in place. In nmControls
// the editable cells of the rows in view keep their editors open; in nmGrid one cell at a time
// carries the selection and opens its editor on Enter, F2, a typed character or a click.
class TSmartListView : public QTableView
{
    Q_OBJECT
public:
    TSmartListView(UiServices& ui, QWidget* parent = nullptr);
    ~TSmartListView() override;

    // Rows and columns. Settings that shape the cells (navigation mode, buttons, user actions)
    // are set before rows are added.
    SmartListModel& Items() { return FModel; }
    SmartListModel& Columns() { return FModel; }
    int Count() const { return FModel.Count(); }
    std::vector<std::unique_ptr<TSmartListUserAction>>& UserActions() { return FUserActions; }
    TSmartListUserAction& AddUserAction();

    bool ShowColumnHeaders() const { return FShowColumnHeaders; }
    SmartListHeader& Header() const { return *FHeader; }
    void SetShowColumnHeaders(bool value);
    TNavigationMode NavigationMode() const { return FModel.NavigationMode(); }
    void SetNavigationMode(TNavigationMode value);
    bool AllowControlsInGrid() const { return FAllowControlsInGrid; }
    void SetAllowControlsInGrid(bool value);
    bool GridLines() const { return showGrid(); }
    void SetGridLines(bool value) { setShowGrid(value); }
    int ItemHeight() const { return FItemHeight; }
    void SetItemHeight(int value);
    bool ColumnClick() const { return FColumnClick; }
    void SetColumnClick(bool value);
    bool AllowMultiCheck() const { return FModel.AllowMultiCheck(); }
    void SetAllowMultiCheck(bool value) { FModel.SetAllowMultiCheck(value); }
    // Glyphs of the row and edit buttons, by the picture indexes; none: text glyphs.
    QList<QIcon> ButtonImages;
    int UpPicture = 0;
    int DownPicture = 1;
    int DeletePicture = 2;
    int EditPicture = 3;
    bool AllowUp = true;
    bool AllowDown = true;
    bool AllowDelete = true;
    // A row's ✕ takes what the row holds with one click: it asks unless a window says otherwise.
    bool DeleteConfirmation = true;
    bool AutoDefocus = true;
    // The dialog every dtBitSet column opens from its edit button.
    TSmartListMultiSelWnd& MultiSelWnd() { return *FSmartListMultiSelWnd; }
    // Sets a dtBitSet column's edit dialog and picture as the column takes the kind.
    void SetDataType(TSmartListColumn& column, TDataType kind);

    void BeginUpdate();
    void EndUpdate();
    bool UnderUpdate() const { return FUnderUpdate; }
    void Arrange();
    void Sort() { FModel.Sort(); }
    void Clear() { FModel.Clear(); }
    // The first editable cell takes the focus or, in nmGrid, the selection.
    void SetFocus();
    // The focus into the cell's editor, its text selected so that typing replaces it, or onto
    // the cell in a grid.
    void FocusCell(int row, int column);
    // The focus moves to the next control of the parent in tab order.
    void Defocus();
    bool Editing() const;
    // -1 without rows.
    int ItemsPerPage() const;
    int ButtonSize() const { return FButtonSize; }
    // nmControls opens the editors of rows that came into view a few rows per turn of the event
    // loop, so scrolling never waits for them; this opens the rest at once.
    void OpenEditorsInView() { UpdatePersistentEditors(false); }

    // Grid selection and in-place editing.
    void Select(int row, int column);
    void ClearSelection();
    QModelIndex SelectedCell() const;
    bool StartEditing(const QModelIndex& cell);
    // Ends in-place editing, unless the editor holds a text its check refuses: that stays in the
    // open editor for mending (or Esc), its reason shown. The focus goes back to the list only
    // from the editor: a control the user went to keeps it.
    void EndEditing();
    void RestoreValue();
    bool CanSelect(const QModelIndex& cell) const;
    bool CanFocus(const QModelIndex& cell) const;

    QModelIndex FindNextEditableRightwards(const QModelIndex& cell) const;
    QModelIndex FindNextEditableLeftwards(const QModelIndex& cell) const;
    QModelIndex FindNextEditableUpwards(const QModelIndex& cell) const;
    QModelIndex FindNextEditableDownwards(const QModelIndex& cell) const;

    // Delete button of a row: asks first with DeleteConfirmation.
    void OnDeleteClick(TSmartListItem& item);
    void OnEditButtonClicked(const QModelIndex& cell);
    // Keys of a cell's editor, before the editor; true when taken.
    bool EditorKeyPress(const QModelIndex& cell, QKeyEvent& event);

    // Events (the list is the sender).
    std::function<void(TSmartListView&, TSmartListItem&, int column, QPainter&, const QString& text,
                       const QRect& rect, bool& defaultDraw)>
        OnDrawCell;
    std::function<void(TSmartListView&, TSmartListItem&, int column, QChar& key)> OnItemKeyPress;
    std::function<void(TSmartListView&, TSmartListItem&, int column, int& key,
                       Qt::KeyboardModifiers)>
        OnItemKeyDown;
    std::function<void(QObject* sender)> OnWantNewItem;
    std::function<void(QObject* sender)> OnWantToExit;
    std::function<void(TSmartListView&)> OnSelectionChanged;
    std::function<void(TSmartListView&, TSmartListItem&, int column)> OnStartEditing;
    std::function<void(TSmartListView&, TSmartListItem&, int column)> OnEndEditing;
    std::function<void(TSmartListView&, TSmartListItem&, int column, bool& allow)>
        OnWantStartEditing;
    std::function<void(TSmartListView&)> OnScrolled;
    std::function<void(TSmartListView&, TSmartListItem&)> OnItemClick;
    // A double click on a row, but on a cell it edits in place or a row's buttons.
    std::function<void(TSmartListView&, TSmartListItem&)> OnItemDoubleClick;
    std::function<void(TSmartListView&, TSmartListColumn&)> OnColumnClick;
    std::function<void(TSmartListView&, TSmartListItem&, int column, int& key,
                       Qt::KeyboardModifiers)>
        OnItemKeyUp;
    std::function<void(TSmartListView&, TSmartListItem&)> OnStartItemHover;
    std::function<void(TSmartListView&, TSmartListItem&)> OnEndItemHover;
    // The row under the mouse, or none.
    TSmartListItem* Hovering() const { return FHovering; }
    void SetItemCursor(const QCursor& cursor) { viewport()->setCursor(cursor); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    using QTableView::edit;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = {}) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    friend class SmartListCellDelegate;

    void MoveTo(const QModelIndex& cell);
    // The press lands on a row button or a cell's edit button.
    bool PressesRowButton(const QModelIndex& cell, const QPoint& at) const;
    // Tab from cell: the next editable cell rightwards, then the next row, then the owner.
    void TabFrom(const QModelIndex& cell, QObject* sender);
    // Shift+Tab from cell: the nearest cell before it that can be selected or focused, on its row
    // or the rows above, else the control before the list.
    void BacktabFrom(const QModelIndex& cell);
    void GridKey(QKeyEvent& event);
    void TypeIntoSelected(const QString& text);
    void ApplyColumnSettings();
    void UpdateRowHeight();
    // nmControls: the editors of the rows in view are open, the others closed.
    // With budget, stops after a few milliseconds and continues on the next turn.
    void UpdatePersistentEditors(bool budget = true);
    void ScheduleEditorUpdate();
    void CloseAllPersistentEditors();
    void SelectionChanged();
    void SetHovering(TSmartListItem* item);
    // The user is typing into the cell: it is in in-place editing, or its open editor holds the
    // window's focus.
    bool IsBeingEdited(const QModelIndex& cell) const;
    bool HoldsRefusedText(const QModelIndex& cell) const;
    // The open cell whose editor holds a refused text: the one being edited, else the one with
    // the focus, else any in view; none when every open cell is taken.
    QModelIndex RefusedCell() const;
    // A refused text keeps the grid at its cell, however another cell is sought (Tab, a key, a
    // click, code): its reason is told again, the cell gets the focus back and the answer is
    // true. False when no other cell holds a refused text.
    bool HoldAtRefusedCell(const QModelIndex& target);
    TSmartListItem& ItemOf(const QModelIndex& cell) const { return FModel.Items(cell.row()); }

    UiServices& FUi;
    SmartListModel FModel;
    SmartListCellDelegate* FDelegate;
    SmartListHeader* FHeader;
    TSmartListMultiSelWnd* FSmartListMultiSelWnd; // owned by the list as its Qt parent
    std::vector<std::unique_ptr<TSmartListUserAction>> FUserActions;
    bool FShowColumnHeaders = true;
    bool FAllowControlsInGrid = false;
    bool FColumnClick = false;
    bool FUnderUpdate = false;
    int FItemHeight = -1;
    int FButtonSize = 22;
    QPersistentModelIndex FSelectedCell;
    bool FHadSelection = false;
    QPersistentModelIndex FEditingCell;
    // The cell a left press went down on, until its release.
    QPersistentModelIndex FPressedCell;
    bool FCellTookRelease = false;
    // A press held at a refused cell: its release and double click go nowhere either.
    bool FPressHeld = false;
    bool FEditorsPending = false;
    bool FResizingSection = false;
    QVariant FBackupValue;
    QDateTime FLastWheelTime;
    TSmartListItem* FHovering = nullptr;
    QMetaObject::Connection FFocusWatch;
};
