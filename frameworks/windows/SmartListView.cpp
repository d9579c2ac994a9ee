/*
 * Shows a SmartListModel as an editable table and turns mouse, keyboard and focus events into
 * selection, editing and callbacks. Editor widgets exist for rows in view: changes queue an update
 * through ScheduleEditorUpdate, and UpdatePersistentEditors closes and opens editors to match. In
 * nmGrid a selected cell is edited between StartEditing and EndEditing; in nmControls the focus
 * goes from editor to editor, and MoveTo serves both modes. A text refused by its input guard
 * holds the user: EndEditing leaves that cell open, and HoldAtRefusedCell stops moves to other
 * cells.
 */
#include "SmartListView.h"

#include "ColumnFit.h"
#include "GridScrollBarStyle.h"
#include "InputGuard.h"
#include "MessageBoxes.h"
#include "SmartListCellDelegate.h"
#include "SmartListHeader.h"
#include "SmartListMultiSelWnd.h"
#include "StoppableSlot.h"
#include "UiServices.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTimer>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Time the editors of newly shown rows may take per turn of the event loop.
constexpr qint64 kEditorBudgetMs = 8;

// Esc ends the editing: what the editor holds typed is dropped, not taken.
bool gDroppingTyped = false;

// A question that destroys defaults to keeping.
constexpr unsigned kDeleteQuestionFlags =
    MessageFlags::kYesNo | MessageFlags::kIconQuestion | MessageFlags::kDefaultButton2;

bool IsDateKind(TDataType kind)
{
    return kind == dtDate || kind == dtTime || kind == dtDateTime;
}

// The control of widget's window that has the focus, or will have it once the window is active
// again.
const QWidget* FocusOfWindow(const QWidget& widget)
{
    // The application has no focus widget while another program is active. The window's remembered
    // one stands in then, so switching programs does not look like leaving the editor.
    const QWidget* focus = QApplication::focusWidget();
    return focus && focus->window() == widget.window() ? focus : widget.window()->focusWidget();
}

} // namespace

TSmartListView::TSmartListView(UiServices& ui, QWidget* parent)
    : QTableView(parent), FUi(ui), FLastWheelTime(ui.Now())
{
    setObjectName(u"SmartListView"_s);
    FModel.setParent(this);
    // 27 pixels at 120 DPI, scaled and rounded to the nearest: 96 DPI gives (96 * 27 + 60) / 120 =
    // 22.
    FButtonSize = (ui.Metrics().DpiY * 27 + 60) / 120;
    FHeader = new SmartListHeader(FModel, this);
    setHorizontalHeader(FHeader);
    setModel(&FModel);
    ColumnFit::Attach(*this);
    FDelegate = new SmartListCellDelegate(*this);
    setItemDelegate(FDelegate);
    FSmartListMultiSelWnd = new TSmartListMultiSelWnd(this);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // Qt's own edit triggers and selection are switched off: StartEditing and
    // UpdatePersistentEditors decide which editors open, and FSelectedCell holds the selection.
    setEditTriggers(NoEditTriggers);
    setSelectionMode(NoSelection);
    setTabKeyNavigation(false);
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerPixel);
    UseGridScrollBars(*this);
    setWordWrap(false);
    viewport()->setMouseTracking(true);
    UpdateRowHeight();

    connect(&FModel, &SmartListModel::ColumnSettingsChanged, this, [this](int column) {
        // A width dragged in the header comes back here through SetWidth. Without this test each
        // step of the drag would close the editors and schedule them anew.
        if (FResizingSection)
            return;
        horizontalHeader()->resizeSection(column, FModel.Columns(column).Width());
        // Open editors were made for the column's former settings. They are closed here and the
        // scheduled update opens them again; a cell being edited or holding a refused text keeps
        // its editor.
        CloseAllPersistentEditors();
        UpdateRowHeight();
        ScheduleEditorUpdate();
    });
    connect(&FModel, &QAbstractItemModel::columnsInserted, this,
            [this](const QModelIndex&, int first, int last) {
                for (int c = first; c <= last; ++c)
                    horizontalHeader()->resizeSection(c, FModel.Columns(c).Width());
                UpdateRowHeight();
                ScheduleEditorUpdate();
            });
    connect(horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int section, int, int size) {
                // A width set on the column arrives here equal to the column's own and stops. A
                // size that differs comes from the header and is stored, with FResizingSection
                // keeping the answer from echoing back.
                if (section >= FModel.ColumnCount() || FModel.Columns(section).Width() == size)
                    return;
                FResizingSection = true;
                FModel.Columns(section).SetWidth(size);
                FResizingSection = false;
            });
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        if (FColumnClick && OnColumnClick && section < FModel.ColumnCount())
            OnColumnClick(*this, FModel.Columns(section));
    });
    connect(&FModel, &SmartListModel::ItemVisibilityChanged, this, [this](int row, bool visible) {
        setRowHidden(row, !visible);
        ScheduleEditorUpdate();
    });
    connect(&FModel, &QAbstractItemModel::rowsInserted, this,
            &TSmartListView::ScheduleEditorUpdate);
    connect(&FModel, &QAbstractItemModel::rowsRemoved, this, &TSmartListView::ScheduleEditorUpdate);
    connect(&FModel, &QAbstractItemModel::rowsMoved, this, &TSmartListView::ScheduleEditorUpdate);
    connect(&FModel, &QAbstractItemModel::rowsRemoved, this, &TSmartListView::SelectionChanged);
    connect(&FModel, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex&, int first, int last) {
                // FHovering is a plain pointer to an item, so it is dropped while the row still
                // exists. No OnEndItemHover is sent for such a row.
                for (int r = first; r <= last; ++r)
                    if (&FModel.Items(r) == FHovering)
                        FHovering = nullptr;
            });
    connect(&FModel, &QAbstractItemModel::modelAboutToBeReset, this,
            [this] { FHovering = nullptr; });
    connect(&FModel, &QAbstractItemModel::modelReset, this, [this] {
        SelectionChanged();
        ScheduleEditorUpdate();
    });
    connect(&FModel, &QAbstractItemModel::layoutChanged, this,
            &TSmartListView::ScheduleEditorUpdate);
    // Going to another control of the window, on this page or another, leaves the cell as Tab
    // does; the focus may pass through none on the way (a page that hides its focus). A date
    // taken as its cell is left runs the window's handlers, which may stop.
    FFocusWatch = connect(qApp, &QApplication::focusChanged, this,
                          Stoppable(nullptr, [this](QWidget*, QWidget* now) {
                              // A focus that moves to another window, such as a dialog or a
                              // drop-down list, leaves the edit open, as does a focus on the list
                              // itself or on one of its children.
                              if (FEditingCell.isValid() && now && now != this &&
                                  !isAncestorOf(now) && now->window() == window())
                                  EndEditing();
                          }));
}

TSmartListView::~TSmartListView()
{
    // The focus leaves the editors while the QWidget part deletes them.
    disconnect(FFocusWatch);
    // A list that is a window of its own loses the focus again as its QWidget part closes it,
    // when the delegate could no longer reach the list: it leaves its editor here, whole.
    if (QWidget* focus = QApplication::focusWidget(); focus && isAncestorOf(focus))
        focus->clearFocus();
}

TSmartListUserAction& TSmartListView::AddUserAction()
{
    // The actions are held by pointer, so a reference handed out earlier stays valid when the
    // vector grows.
    FUserActions.push_back(std::make_unique<TSmartListUserAction>());
    return *FUserActions.back();
}

void TSmartListView::SetShowColumnHeaders(bool value)
{
    FShowColumnHeaders = value;
    horizontalHeader()->setVisible(value);
}

void TSmartListView::SetNavigationMode(TNavigationMode value)
{
    // The open editors belong to the old mode. The queued update opens those the new mode keeps.
    CloseAllPersistentEditors();
    FModel.SetNavigationMode(value);
    ScheduleEditorUpdate();
}

void TSmartListView::SetAllowControlsInGrid(bool value)
{
    CloseAllPersistentEditors();
    FAllowControlsInGrid = value;
    ScheduleEditorUpdate();
}

void TSmartListView::SetItemHeight(int value)
{
    FItemHeight = value;
    UpdateRowHeight();
}

void TSmartListView::SetColumnClick(bool value)
{
    FColumnClick = value;
    horizontalHeader()->setSectionsClickable(value);
    horizontalHeader()->setHighlightSections(false);
}

void TSmartListView::SetDataType(TSmartListColumn& column, TDataType kind)
{
    column.SetDataType(kind);
    // All bit-set columns share one dialog created by the view. OnEditButtonClicked gives it the
    // row and the column before each run.
    if (kind == dtBitSet) {
        column.SetEditDialog(FSmartListMultiSelWnd);
        column.SetEditButtonPicture(EditPicture);
    }
}

void TSmartListView::BeginUpdate()
{
    setUpdatesEnabled(false);
    // This is a flag, not a counter: the first EndUpdate ends the state, however many BeginUpdate
    // calls came before it.
    FUnderUpdate = true;
}

void TSmartListView::EndUpdate()
{
    FUnderUpdate = false;
    setUpdatesEnabled(true);
    viewport()->update();
    // Updates that came due while FUnderUpdate was set returned without touching any editor, so
    // one is queued here to make up for them.
    ScheduleEditorUpdate();
    if (OnScrolled)
        OnScrolled(*this);
}

void TSmartListView::Arrange()
{
    UpdateRowHeight();
    UpdatePersistentEditors();
    viewport()->update();
}

void TSmartListView::UpdateRowHeight()
{
    // Rows share one height, the largest of FItemHeight and every column's minimum. If none of
    // these is positive, one and a half font heights are used: a font 16 pixels high gives 24.
    int height = FItemHeight;
    for (int c = 0; c < FModel.ColumnCount(); ++c)
        height = std::max(height, FDelegate->MinHeight(c));
    if (height <= 0)
        height = fontMetrics().height() * 3 / 2;
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(height);
}

void TSmartListView::ScheduleEditorUpdate()
{
    // While an update is queued, further calls add nothing: inserting 100 rows in a loop needs one
    // pass, not 100.
    if (FEditorsPending)
        return;
    FEditorsPending = true;
    QTimer::singleShot(0, this, [this] { UpdatePersistentEditors(); });
}

void TSmartListView::CloseAllPersistentEditors()
{
    // Not one the user is typing into or that holds a refused text for mending: reopened, it
    // would show the row's value instead.
    for (const QPersistentModelIndex& cell : FDelegate->OpenCells())
        if (cell.isValid() && isPersistentEditorOpen(cell) && !IsBeingEdited(cell) &&
            !HoldsRefusedText(cell))
            closePersistentEditor(cell);
}

bool TSmartListView::HoldsRefusedText(const QModelIndex& cell) const
{
    // A cell without a typed text field, or whose field has no guard, counts as not refused.
    const QLineEdit* edit = SmartListCellDelegate::TypedEdit(FDelegate->EditorAt(cell));
    const TInputGuard* guard = edit ? TInputGuard::Of(*edit) : nullptr;
    return guard && !guard->Refusal().isEmpty();
}

QModelIndex TSmartListView::RefusedCell() const
{
    // The cell edited in place comes first, then one that has the focus, then the topmost and,
    // within its row, the leftmost. With refused texts in cells (4, 1) and (2, 3), the one in row
    // 2 is given. Apart from the in-place edit, editors that are not visible are passed over.
    if (FEditingCell.isValid() && HoldsRefusedText(FEditingCell))
        return FEditingCell;
    QModelIndex shown;
    for (const QPersistentModelIndex& cell : FDelegate->OpenCells()) {
        if (!cell.isValid() || !HoldsRefusedText(cell) || !FDelegate->EditorAt(cell)->isVisible())
            continue;
        if (IsBeingEdited(cell))
            return cell;
        if (!shown.isValid() || cell.row() < shown.row() ||
            (cell.row() == shown.row() && cell.column() < shown.column()))
            shown = cell;
    }
    return shown;
}

bool TSmartListView::HoldAtRefusedCell(const QModelIndex& target)
{
    const QModelIndex refused = RefusedCell();
    // Going to the refused cell itself is let through, since its text is mended there. An invalid
    // target equals no refused cell, so HoldAtRefusedCell({}) holds whenever there is one. True
    // tells the caller to give up its move, as the focus has already gone back to the refused
    // text.
    if (!refused.isValid() || refused == target)
        return false;
    auto& edit = *SmartListCellDelegate::TypedEdit(FDelegate->EditorAt(refused));
    TInputGuard::Of(edit)->Settle();
    scrollTo(refused);
    edit.setFocus(Qt::OtherFocusReason);
    return true;
}

void TSmartListView::UpdatePersistentEditors(bool budget)
{
    // Cleared before any return, so that changes made during this pass can queue the next one.
    FEditorsPending = false;
    if (FUnderUpdate)
        return;
    // rowAt gives -1 where there is no row, so a list of 3 rows in a tall view is worked from 0 to
    // 2. An empty list ends with a range of 0 to -1, which opens nothing.
    int first = rowAt(0);
    int last = rowAt(viewport()->height() - 1);
    if (first < 0)
        first = 0;
    if (last < 0)
        last = FModel.Count() - 1;
    // Close the editors that scrolled out or whose cells no longer keep one.
    for (const QPersistentModelIndex& cell : FDelegate->OpenCells()) {
        // The cell edited in place keeps its editor even when scrolled out of view, because
        // closing it here would bypass EndEditing and its check of the text.
        if (!cell.isValid() || cell == FEditingCell || !isPersistentEditorOpen(cell))
            continue;
        if (cell.row() < first || cell.row() > last || isRowHidden(cell.row()) ||
            !FDelegate->HasPersistentEditor(cell))
            closePersistentEditor(cell);
    }
    QElapsedTimer clock;
    clock.start();
    for (int r = first; r <= last && r < FModel.Count(); ++r) {
        if (isRowHidden(r))
            continue;
        for (int c = 0; c < FModel.ColumnCount(); ++c) {
            const QModelIndex cell = FModel.index(r, c);
            if (!FDelegate->HasPersistentEditor(cell) || FDelegate->EditorAt(cell))
                continue;
            openPersistentEditor(cell);
            // The view selects a new line editor's whole text, scrolled to its end; an
            // editor that merely shows its value starts at the beginning instead.
            if (auto* edit = qobject_cast<QLineEdit*>(FDelegate->EditorAt(cell))) {
                edit->deselect();
                edit->home(false);
            }
        }
        // The clock is read after a whole row, so each pass finishes at least one before it yields
        // to the event loop. The next pass skips cells that already have an editor and so gets
        // further. With budget false the rows in view are completed in one go.
        if (budget && clock.elapsed() >= kEditorBudgetMs && r < last) {
            ScheduleEditorUpdate();
            return;
        }
    }
}

void TSmartListView::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    // Done at once instead of queued, so rows scrolling into view start to get their editors in
    // the same step.
    UpdatePersistentEditors();
    if (OnScrolled)
        OnScrolled(*this);
}

void TSmartListView::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    ScheduleEditorUpdate();
}

void TSmartListView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                 const QList<int>& roles)
{
    QTableView::dataChanged(topLeft, bottomRight, roles);
    // Open editors follow values stored from code, except the one being typed into (the
    // delegate keeps it as typed).
    for (int r = topLeft.row(); r <= bottomRight.row(); ++r)
        for (int c = topLeft.column(); c <= bottomRight.column(); ++c) {
            const QModelIndex cell = FModel.index(r, c);
            if (QWidget* editor = FDelegate->EditorAt(cell))
                FDelegate->setEditorData(editor, cell);
        }
}

void TSmartListView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    // Qt would close the editor of the cell left, taking or dropping its text unchecked: an edit
    // in place ends only through EndEditing, which keeps a refused text open.
    if (FEditingCell.isValid() && previous == FEditingCell) {
        EndEditing();
        // An edit still open at this point holds a refused text. Leaving out the base call keeps
        // Qt from closing its editor.
        if (FEditingCell.isValid()) {
            update(current);
            return;
        }
    }
    QTableView::currentChanged(current, previous);
}

int TSmartListView::ItemsPerPage() const
{
    if (FModel.Count() == 0)
        return -1;
    // The height of row 0 stands for all rows: a viewport of 230 with rows of 24 gives 9. A hidden
    // row 0 has height 0, and the lower bound of 1 prevents a division by zero. The -1 of an empty
    // list tells GridKey to ignore the page keys.
    return viewport()->height() / std::max(1, rowHeight(0));
}

// Selection and in-place editing

bool TSmartListView::CanSelect(const QModelIndex& cell) const
{
    return cell.isValid() && !isRowHidden(cell.row()) &&
           FModel.CanSelect(cell.row(), cell.column(), FAllowControlsInGrid);
}

bool TSmartListView::CanFocus(const QModelIndex& cell) const
{
    // A cell that can be selected is not focusable here, so the two answers exclude each other.
    // MoveTo relies on this: it selects where it can and otherwise focuses the cell's control.
    if (!cell.isValid() || CanSelect(cell) || isRowHidden(cell.row()))
        return false;
    const TSmartListColumn& column = FModel.Columns(cell.column());
    if (IsDateKind(column.DataType()) || column.DataType() == dtActions)
        return false;
    const bool check = SmartListModel::IsCheckCell(column);
    // A check cell needs no editor widget to be reached: MoveTo makes it the current cell, and
    // keyPressEvent toggles it on Space.
    return FModel.IsEditableCell(cell.row(), cell.column()) &&
           (check || FDelegate->HasEditor(cell));
}

QModelIndex TSmartListView::SelectedCell() const
{
    return FSelectedCell;
}

void TSmartListView::Select(int row, int column)
{
    const QModelIndex cell = FModel.index(row, column);
    if (!CanSelect(cell))
        return;
    const QModelIndex previous = FSelectedCell;
    // Leaving for another cell first ends the edit and then looks for a refused text in the other
    // open editors. Either can cancel the move before any selection state has changed. Selecting
    // the same cell again keeps its edit open and sends no OnSelectionChanged.
    if (previous != cell) {
        EndEditing();
        if (HoldAtRefusedCell(cell))
            return;
    }
    FSelectedCell = cell;
    // FSelectedCell is a persistent index and turns invalid by itself when its row is removed.
    // This flag remembers that there was a selection, which lets SelectionChanged notice the loss
    // and report it once.
    FHadSelection = true;
    FModel.SetSelected(&ItemOf(cell));
    setCurrentIndex(cell);
    update(previous);
    update(cell);
    if (previous != cell && OnSelectionChanged)
        OnSelectionChanged(*this);
}

void TSmartListView::ClearSelection()
{
    EndEditing();
    // If EndEditing left the cell open because of a refused text, the selection stays with it.
    if (!FSelectedCell.isValid() || FEditingCell.isValid())
        return;
    const QModelIndex previous = FSelectedCell;
    FSelectedCell = QPersistentModelIndex();
    FHadSelection = false;
    FModel.SetSelected(nullptr);
    update(previous);
    if (OnSelectionChanged)
        OnSelectionChanged(*this);
}

void TSmartListView::SelectionChanged()
{
    // A destroyed row took the selection with it.
    if (FHadSelection && !FSelectedCell.isValid()) {
        FHadSelection = false;
        FModel.SetSelected(nullptr);
        if (OnSelectionChanged)
            OnSelectionChanged(*this);
    }
}

bool TSmartListView::StartEditing(const QModelIndex& cell)
{
    // A running edit has to be ended by the caller first. On false no edit was begun, and
    // FBackupValue and FEditingCell are untouched.
    if (FEditingCell.isValid() || !CanSelect(cell) || !FDelegate->HasEditor(cell))
        return false;
    TSmartListItem& item = ItemOf(cell);
    if (OnWantStartEditing) {
        bool allow = true;
        OnWantStartEditing(*this, item, cell.column(), allow);
        if (!allow)
            return false;
    }
    // The stored value before any typing, which RestoreValue puts back on Escape.
    FBackupValue = item.GetValues(cell.column());
    // Set before edit() opens the editor, so that code running during the opening, such as focus
    // handlers, already sees this cell as the one being edited.
    FEditingCell = cell;
    edit(cell);
    if (QWidget* editor = FDelegate->EditorAt(cell))
        editor->setFocus();
    update(cell);
    if (OnStartEditing)
        OnStartEditing(*this, item, cell.column());
    return true;
}

void TSmartListView::EndEditing()
{
    if (!FEditingCell.isValid())
        return;
    // A copy is taken because FEditingCell is cleared before the last steps, which still need to
    // know the cell.
    const QModelIndex cell = FEditingCell;
    // A date taken as the editor closes is stored, which may refill the list and its editors.
    const QPointer<QWidget> editor = FDelegate->EditorAt(cell);
    // A text that does not settle keeps the edit open. FEditingCell then stays valid, and callers
    // test it to learn whether the edit really ended.
    if (QLineEdit* edit = SmartListCellDelegate::TypedEdit(editor))
        if (TInputGuard* guard = TInputGuard::Of(*edit); guard && !guard->Settle())
            return;
    if (!gDroppingTyped)
        SmartListCellDelegate::TakeTyped(editor);
    // Decided before the editor closes, since closing it moves the focus. If the user has already
    // gone to another control of the window, the list must not pull the focus back.
    const QWidget* focus = FocusOfWindow(*this);
    const bool focusInList = !focus || focus == this || isAncestorOf(focus);
    // Cleared before closeEditor, so that a focus change caused by the closing finds no edit and
    // cannot run this method a second time.
    FEditingCell = QPersistentModelIndex();
    if (editor)
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    FModel.SetFocusedCell(nullptr, -1);
    if (focusInList)
        setFocus();
    update(cell);
    if (OnEndEditing)
        OnEndEditing(*this, ItemOf(cell), cell.column());
}

void TSmartListView::RestoreValue()
{
    if (FEditingCell.isValid())
        ItemOf(FEditingCell).SetValues(FEditingCell.column(), FBackupValue);
}

bool TSmartListView::IsBeingEdited(const QModelIndex& cell) const
{
    // Counts an edit in place as well as an editor kept open that has the focus. The focus may sit
    // in a child of the editor, as with the line edit inside an editable combo box.
    if (cell == FEditingCell)
        return true;
    const QWidget* editor = FDelegate->EditorAt(cell);
    const QWidget* focus = FocusOfWindow(*this);
    return editor && focus && (focus == editor || editor->isAncestorOf(focus));
}

bool TSmartListView::Editing() const
{
    // In a grid only in-place editing counts, unless choice controls stay in the cells and no
    // cell is selected: then, as with editors in every cell, a focused editor does.
    if (NavigationMode() == nmGrid && (FSelectedCell.isValid() || !FAllowControlsInGrid))
        return FEditingCell.isValid();
    const QWidget* focus = QApplication::focusWidget();
    return focus && focus != this && isAncestorOf(focus);
}

// Finding cells

QModelIndex TSmartListView::FindNextEditableRightwards(const QModelIndex& cell) const
{
    // The search stays in the row and begins one past the given cell, so the cell itself is not
    // considered. An invalid index means the row has no further match.
    for (int c = cell.column() + 1; c < FModel.ColumnCount(); ++c) {
        const TSmartListColumn& column = FModel.Columns(c);
        if (column.DataType() == dtActions || IsDateKind(column.DataType()) ||
            column.EditMode() == emDateTime)
            continue;
        if (column.Editable())
            return FModel.index(cell.row(), c);
    }
    return {};
}

QModelIndex TSmartListView::FindNextEditableLeftwards(const QModelIndex& cell) const
{
    for (int c = cell.column() - 1; c >= 0; --c) {
        const TSmartListColumn& column = FModel.Columns(c);
        if (column.DataType() == dtActions || column.EditMode() == emDateTime)
            continue;
        if (column.Editable())
            return FModel.index(cell.row(), c);
    }
    return {};
}

QModelIndex TSmartListView::FindNextEditableUpwards(const QModelIndex& cell) const
{
    if (!FModel.Columns(cell.column()).Editable())
        return {};
    return cell.row() > 0 ? FModel.index(cell.row() - 1, cell.column()) : QModelIndex();
}

QModelIndex TSmartListView::FindNextEditableDownwards(const QModelIndex& cell) const
{
    if (!FModel.Columns(cell.column()).Editable())
        return {};
    return cell.row() + 1 < FModel.Count() ? FModel.index(cell.row() + 1, cell.column())
                                           : QModelIndex();
}

void TSmartListView::MoveTo(const QModelIndex& cell)
{
    // An invalid index is ignored, so callers can pass on what the Find methods return without
    // testing it.
    if (!cell.isValid() || HoldAtRefusedCell(cell))
        return;
    scrollTo(cell);
    if (CanSelect(cell)) {
        Select(cell.row(), cell.column());
        setFocus();
        return;
    }
    if (!CanFocus(cell))
        return;
    // scrollTo may have just brought the row into view. Its editor is needed in the next line, so
    // the update runs now and without the time budget.
    UpdatePersistentEditors(false);
    if (QWidget* editor = FDelegate->EditorAt(cell)) {
        editor->setFocus(Qt::TabFocusReason);
    } else {
        // A cell without an editor becomes the current one and the list takes the focus, so that
        // its keys arrive in keyPressEvent.
        setCurrentIndex(cell);
        setFocus();
    }
}

// Focus

void TSmartListView::SetFocus()
{
    if (NavigationMode() == nmControls) {
        for (int r = 0; r < FModel.Count(); ++r) {
            if (isRowHidden(r) || !FModel.Items(r).Enabled())
                continue;
            for (int c = 0; c < FModel.ColumnCount(); ++c)
                if (FModel.Columns(c).Editable() && CanFocus(FModel.index(r, c))) {
                    MoveTo(FModel.index(r, c));
                    return;
                }
            // In this mode the search ends with the first row that is shown and enabled. If none
            // of its cells can take the focus, the list takes it.
            break;
        }
        setFocus();
        return;
    }
    // A grid that has a selection or a running edit just gets the focus back. Otherwise the rows
    // are searched for the first editable cell that can be reached.
    if (!FSelectedCell.isValid() && !Editing()) {
        for (int r = 0; r < FModel.Count(); ++r) {
            if (isRowHidden(r) || !FModel.Items(r).Enabled())
                continue;
            for (int c = 0; c < FModel.ColumnCount(); ++c) {
                if (!FModel.Columns(c).Editable())
                    continue;
                const QModelIndex cell = FModel.index(r, c);
                if (CanSelect(cell) || CanFocus(cell)) {
                    MoveTo(cell);
                    return;
                }
            }
        }
        return;
    }
    setFocus();
}

void TSmartListView::FocusCell(int row, int column)
{
    MoveTo(FModel.index(row, column));
}

void TSmartListView::Defocus()
{
    QWidget* parent = parentWidget();
    if (!parent)
        return;
    // The focus chain is the tab order; it wraps round by itself.
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        // Comparing parents limits the search to siblings of the list, which passes over the
        // list's own editors in the focus chain. If no sibling qualifies, the parent's parent gets
        // the focus, provided it accepts one.
        if (w->parentWidget() == parent && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() &&
            w->isVisible()) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    if (QWidget* grand = parent->parentWidget(); grand && grand->focusPolicy() != Qt::NoFocus)
        grand->setFocus(Qt::TabFocusReason);
}

void TSmartListView::focusOutEvent(QFocusEvent* event)
{
    const QWidget* next = QApplication::focusWidget();
    // A focus that moves into one of the list's own editors is no leaving, so the edit stays open
    // in that case.
    if (NavigationMode() == nmGrid && !(next && isAncestorOf(next)))
        EndEditing();
    QTableView::focusOutEvent(event);
}

bool TSmartListView::focusNextPrevChild(bool next)
{
    // Tab belongs to the cells: it reaches keyPressEvent instead of leaving the list.
    Q_UNUSED(next);
    return false;
}

// Keys

void TSmartListView::TabFrom(const QModelIndex& cell, QObject* sender)
{
    const QModelIndex next = FindNextEditableRightwards(cell);
    if (next.isValid()) {
        MoveTo(next);
        return;
    }
    if (cell.row() >= FModel.Count() - 1) {
        // At most one of these answers a Tab past the last cell: a handler for new rows comes
        // before one for leaving, and Defocus is used when neither is set.
        if (OnWantNewItem)
            OnWantNewItem(sender);
        else if (OnWantToExit)
            OnWantToExit(sender);
        else if (AutoDefocus)
            Defocus();
        return;
    }
    // The first column is tested by itself because FindNextEditableRightwards starts one column
    // after the cell it is given.
    const QModelIndex first = FModel.index(cell.row() + 1, 0);
    if (CanSelect(first) || CanFocus(first))
        MoveTo(first);
    else
        MoveTo(FindNextEditableRightwards(first));
}

void TSmartListView::BacktabFrom(const QModelIndex& cell)
{
    // The first round starts left of the cell, the following ones at the last column of the row
    // above. From (2, 0) column -1 ends row 2 at once, and the search goes on at the end of row 1.
    for (int r = cell.row(), c = cell.column() - 1; r >= 0; --r, c = FModel.ColumnCount() - 1) {
        for (; c >= 0 && !isRowHidden(r); --c) {
            const QModelIndex previous = FModel.index(r, c);
            if (FModel.Columns(c).DataType() != dtActions &&
                (CanSelect(previous) || CanFocus(previous))) {
                MoveTo(previous);
                return;
            }
        }
    }
    for (QWidget* w = previousInFocusChain(); w && w != this; w = w->previousInFocusChain()) {
        // With no earlier cell to go to, the focus leaves for the previous control of the window.
        // The list's own editors are in the same chain and have to be skipped.
        if (!isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() &&
            w->isVisible() && w->window() == window()) {
            w->setFocus(Qt::BacktabFocusReason);
            return;
        }
    }
}

namespace {

// Shift+Tab arrives as Backtab from a keyboard and as Tab with Shift from some sources.
bool IsBacktab(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Backtab ||
           (event.key() == Qt::Key_Tab && event.modifiers().testFlag(Qt::ShiftModifier));
}

} // namespace

bool TSmartListView::EditorKeyPress(const QModelIndex& cell, QKeyEvent& event)
{
    // True means the key is used up; false leaves it to the editor. A key of 0 after the handler
    // counts as used up, and a changed one is what the tests below see.
    int key = event.key();
    if (OnItemKeyDown && key != 0) {
        // A key the window's handler stopped on is spent.
        if (!RunHeld(nullptr, [&] {
                OnItemKeyDown(*this, ItemOf(cell), cell.column(), key, event.modifiers());
            }))
            key = 0;
        if (key == 0)
            return true;
    }
    if (OnItemKeyPress && !event.text().isEmpty() && key != Qt::Key_Tab && key != Qt::Key_Backtab &&
        key != Qt::Key_Return && key != Qt::Key_Enter) {
        QChar character = event.text().front();
        if (!RunHeld(nullptr,
                     [&] { OnItemKeyPress(*this, ItemOf(cell), cell.column(), character); }))
            character = QChar();
        if (character.isNull())
            return true;
    }
    const bool ctrl = event.modifiers() & Qt::ControlModifier;
    const bool editingHere = FEditingCell == cell;
    if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && !ctrl) {
        if (editingHere)
            EndEditing();
        // A refused text holds its cell, in place or in an editor kept open.
        if (HoldsRefusedText(cell)) {
            HoldAtRefusedCell({});
            return true;
        }
    }
    if (IsBacktab(event) && !ctrl) {
        BacktabFrom(cell);
        return true;
    }
    switch (key) {
    case Qt::Key_Tab:
        if (ctrl) {
            if (OnWantToExit)
                OnWantToExit(this);
            return true;
        }
        TabFrom(cell, this);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter ends an edit in place. In an editor that is merely kept open the key is left to
        // the editor.
        if (!editingHere)
            return false;
        EndEditing();
        return true;
    case Qt::Key_F2:
        // F2 edits the cell it is pressed in, whole; the view's own F2 would open the cell Qt
        // counts as current, which may be another.
        if (QLineEdit* edit = SmartListCellDelegate::TypedEdit(FDelegate->EditorAt(cell)))
            edit->selectAll();
        return true;
    case Qt::Key_Escape:
        if (!editingHere)
            return false;
        // The guard is restored first because EndEditing asks the same guard to settle: a refused
        // text still in the field would keep the edit open. Then the row gets its value from
        // before the edit back.
        if (QLineEdit* edit = SmartListCellDelegate::TypedEdit(FDelegate->EditorAt(cell)))
            if (TInputGuard* guard = TInputGuard::Of(*edit))
                guard->Restore();
        RestoreValue();
        {
            // The flag lasts for this one EndEditing and falls back to its former value on every
            // way out of the block.
            const QScopedValueRollback dropping(gDroppingTyped, true);
            EndEditing();
        }
        return true;
    default:
        return false;
    }
}

void TSmartListView::keyPressEvent(QKeyEvent* event)
{
    // A key belongs to the selected cell in a grid and to Qt's current cell otherwise, which
    // MoveTo sets for cells without an editor.
    const QModelIndex cell =
        NavigationMode() == nmGrid ? QModelIndex(FSelectedCell) : currentIndex();
    if (cell.isValid() && OnItemKeyDown && event->key() != 0) {
        int key = event->key();
        if (!RunHeld(nullptr, [&] {
                OnItemKeyDown(*this, ItemOf(cell), cell.column(), key, event->modifiers());
            }))
            key = 0;
        if (key == 0)
            return;
    }
    // With a selection, the key ends in GridKey and does not reach QTableView, whose own arrow
    // handling would move the current cell away from FSelectedCell.
    if (NavigationMode() == nmGrid && cell.isValid()) {
        GridKey(*event);
        return;
    }
    if (cell.isValid() && IsBacktab(*event)) {
        BacktabFrom(cell);
        return;
    }
    if (cell.isValid() && event->key() == Qt::Key_Tab) {
        TabFrom(cell, this);
        return;
    }
    if (cell.isValid() && event->key() == Qt::Key_Space &&
        SmartListModel::IsCheckCell(FModel.Columns(cell.column())) &&
        FModel.IsEditableCell(cell.row(), cell.column())) {
        ItemOf(cell).DoValueChanged(!ItemOf(cell).GetValues(cell.column()).toBool(), cell.column());
        return;
    }
    QTableView::keyPressEvent(event);
}

void TSmartListView::GridKey(QKeyEvent& event)
{
    const QModelIndex selected = FSelectedCell;
    const int row = selected.row();
    const int last = FModel.Count() - 1;
    const bool ctrl = event.modifiers() & Qt::ControlModifier;
    // Both helpers test the outermost cell of the row themselves, since the Find methods leave out
    // the cell they start from.
    auto rowStart = [this](int r) {
        const QModelIndex first = FModel.index(r, 0);
        return CanSelect(first) || CanFocus(first) ? first : FindNextEditableRightwards(first);
    };
    auto rowEnd = [this](int r) {
        const QModelIndex end = FModel.index(r, FModel.ColumnCount() - 1);
        return CanSelect(end) || CanFocus(end) ? end : FindNextEditableLeftwards(end);
    };
    // A page move keeps the column where it can. If the target row's cell there cannot be reached,
    // the nearest editable column to the left is taken, then the one to the right.
    auto pageTo = [&](int target) {
        const QModelIndex cell = FModel.index(target, selected.column());
        if (CanSelect(cell) || CanFocus(cell)) {
            MoveTo(cell);
            return;
        }
        const QModelIndex left = FindNextEditableLeftwards(cell);
        MoveTo(left.isValid() ? left : FindNextEditableRightwards(cell));
    };
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_F2:
        StartEditing(selected);
        return;
    case Qt::Key_Right:
        MoveTo(FindNextEditableRightwards(selected));
        return;
    case Qt::Key_Left:
        MoveTo(FindNextEditableLeftwards(selected));
        return;
    case Qt::Key_Down:
        MoveTo(FindNextEditableDownwards(selected));
        return;
    case Qt::Key_Up:
        MoveTo(FindNextEditableUpwards(selected));
        return;
    case Qt::Key_Home:
        if (ctrl)
            MoveTo(rowStart(0));
        else if (FindNextEditableLeftwards(selected).isValid())
            MoveTo(rowStart(row));
        return;
    case Qt::Key_End:
        if (ctrl)
            MoveTo(rowEnd(last));
        else if (FindNextEditableRightwards(selected).isValid())
            MoveTo(rowEnd(row));
        return;
    case Qt::Key_PageDown:
        // With 8 rows and 10 to a page, PageDown from row 3 goes to min(13, 7) = 7, the last row.
        // With Ctrl the page size is not used.
        if (ItemsPerPage() >= 0 && row != last)
            pageTo(ctrl ? last : std::min(row + ItemsPerPage(), last));
        return;
    case Qt::Key_PageUp:
        if (ItemsPerPage() >= 0 && row != 0)
            pageTo(ctrl ? 0 : std::max(row - ItemsPerPage(), 0));
        return;
    case Qt::Key_Backtab:
        BacktabFrom(selected);
        return;
    case Qt::Key_Tab:
        if (ctrl) {
            if (OnWantToExit)
                OnWantToExit(this);
        } else if (IsBacktab(event)) {
            BacktabFrom(selected);
        } else {
            TabFrom(selected, this);
        }
        return;
    case Qt::Key_Escape:
        return;
    case Qt::Key_Space:
        if (SmartListModel::IsCheckCell(FModel.Columns(selected.column()))) {
            ItemOf(selected).DoValueChanged(!ItemOf(selected).GetValues(selected.column()).toBool(),
                                            selected.column());
            return;
        }
        break;
    default:
        break;
    }
    // Any other printable key opens the selected cell for editing, with the typed character as its
    // new text.
    if (!event.text().isEmpty() && event.text().front().isPrint())
        TypeIntoSelected(event.text());
}

void TSmartListView::TypeIntoSelected(const QString& text)
{
    QChar key = text.front();
    if (OnItemKeyPress) {
        if (!RunHeld(nullptr, [&] {
                OnItemKeyPress(*this, ItemOf(FSelectedCell), FSelectedCell.column(), key);
            }))
            key = QChar();
        if (key.isNull())
            return;
    }
    // StartEditing may decline, for instance through OnWantStartEditing, and the typed character
    // is then dropped.
    if (Editing() || !StartEditing(FSelectedCell))
        return;
    // Trimming leaves nothing of a space, so Space opens the editor and keeps its text, while "a"
    // replaces the text.
    const QString typed = QString(key).trimmed();
    if (typed.size() != 1)
        return;
    if (QLineEdit* edit = SmartListCellDelegate::TypedEdit(FDelegate->EditorAt(FEditingCell))) {
        // Typed, not set: the editor's check sees the key as the user's.
        edit->selectAll();
        edit->insert(typed);
    }
}

// Mouse

bool TSmartListView::PressesRowButton(const QModelIndex& cell, const QPoint& at) const
{
    if (!cell.isValid())
        return false;
    const TSmartListColumn& column = FModel.Columns(cell.column());
    // In an action column the whole cell counts as a button; elsewhere just the rectangle of the
    // edit button does.
    return column.DataType() == dtActions ||
           (column.ShowEditButton() && FDelegate->EditButtonRect(visualRect(cell)).contains(at));
}

void TSmartListView::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    const QModelIndex cell = indexAt(at);
    // A row's buttons settle the window themselves and say why they stop; any other press goes
    // to a cell, which a refused text elsewhere does not let it reach.
    FPressHeld = !PressesRowButton(cell, at) && HoldAtRefusedCell(cell);
    if (FPressHeld)
        return;
    QTableView::mousePressEvent(event);
    if (!cell.isValid() || event->button() != Qt::LeftButton)
        return;
    if (NavigationMode() == nmGrid) {
        // The first press selects a cell, and a further press on the selected cell starts editing
        // it.
        if (cell == FSelectedCell) {
            StartEditing(cell);
        } else if (CanSelect(cell)) {
            Select(cell.row(), cell.column());
            setFocus();
        }
    }
    FPressedCell = cell;
}

void TSmartListView::mouseReleaseEvent(QMouseEvent* event)
{
    // A click is a press and a release on one cell. What a cell's own control takes (its check
    // box, its buttons) is no click on the row: ticking a row never opens it.
    const QPersistentModelIndex pressed = std::exchange(FPressedCell, {});
    // Reset before the base call, because edit() may set it while that call handles the release.
    FCellTookRelease = false;
    if (std::exchange(FPressHeld, false))
        return;
    QTableView::mouseReleaseEvent(event);
    const QModelIndex cell = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && cell.isValid() && cell == pressed &&
        !FCellTookRelease && OnItemClick)
        RunHeld(nullptr, [&] { OnItemClick(*this, ItemOf(cell)); });
}

bool TSmartListView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    // Qt hands the release to the cell's delegate through this method. One that was taken is
    // remembered, so mouseReleaseEvent does not report it as a click on the row too.
    const bool taken = QTableView::edit(index, trigger, event);
    if (taken && event && event->type() == QEvent::MouseButtonRelease)
        FCellTookRelease = true;
    return taken;
}

void TSmartListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    const QModelIndex cell = indexAt(at);
    FPressHeld = !PressesRowButton(cell, at) && HoldAtRefusedCell(cell);
    if (FPressHeld)
        return;
    // StartEditing is tried before the base call, and its answer decides the rest: a double click
    // that opens an edit is not reported as OnItemDoubleClick.
    const bool edits = cell.isValid() && StartEditing(cell);
    QTableView::mouseDoubleClickEvent(event);
    // A row's check box takes both clicks as ticks of its own.
    if (event->button() == Qt::LeftButton && cell.isValid() && !edits &&
        !PressesRowButton(cell, at) && FModel.Columns(cell.column()).DataType() != dtCheck &&
        OnItemDoubleClick)
        OnItemDoubleClick(*this, ItemOf(cell));
}

void TSmartListView::wheelEvent(QWheelEvent* event)
{
    QTableView::wheelEvent(event);
    if (NavigationMode() != nmGrid || !FSelectedCell.isValid() || event->angleDelta().y() == 0)
        return;
    const QDateTime now = FUi.Now();
    // One notch moves the selection once, however fast the wheel turns.
    if (FLastWheelTime.isValid() && FLastWheelTime.msecsTo(now) < 50)
        return;
    // A negative delta, the wheel turned towards the user, goes down one row.
    const QModelIndex next = event->angleDelta().y() < 0 ? FindNextEditableDownwards(FSelectedCell)
                                                         : FindNextEditableUpwards(FSelectedCell);
    if (next.isValid() && CanSelect(next)) {
        Select(next.row(), next.column());
        scrollTo(next);
    }
    FLastWheelTime = now;
}

void TSmartListView::OnDeleteClick(TSmartListItem& item)
{
    if (DeleteConfirmation &&
        MsgBox(FUi, u"Na pewno usunąć rekord?"_s, kDeleteQuestionFlags) == kIdNo)
        return;
    // The item may be destroyed by this call, so nothing may use it afterwards.
    item.Delete();
}

void TSmartListView::OnEditButtonClicked(const QModelIndex& cell)
{
    // A running edit is ended first, so that the dialog starts from the stored value and not from
    // one still being typed.
    EndEditing();
    TSmartListColumn& column = FModel.Columns(cell.column());
    TSmartListEditDialog* dialog = column.EditDialog();
    if (!dialog)
        return;
    // Both have to be set before the dialog runs, as the multi-choice dialog fills its list from
    // them when it is shown.
    dialog->SetItem(&ItemOf(cell));
    dialog->SetColumn(&column);
    FUi.RunModal(*dialog);
}

void TSmartListView::SetHovering(TSmartListItem* item)
{
    // Mouse moves within one row stop here, so the callbacks come once per change of row. The old
    // row gets its end call before the new one gets its start call.
    if (item == FHovering)
        return;
    if (FHovering && OnEndItemHover)
        OnEndItemHover(*this, *FHovering);
    FHovering = item;
    if (FHovering && OnStartItemHover)
        OnStartItemHover(*this, *FHovering);
}

void TSmartListView::mouseMoveEvent(QMouseEvent* event)
{
    const int row = rowAt(event->position().toPoint().y());
    // Below the last row rowAt gives a negative number, which ends the hovering.
    SetHovering(row < 0 ? nullptr : &FModel.Items(row));
    QTableView::mouseMoveEvent(event);
}

void TSmartListView::leaveEvent(QEvent* event)
{
    SetHovering(nullptr);
    QTableView::leaveEvent(event);
}

void TSmartListView::keyReleaseEvent(QKeyEvent* event)
{
    const QModelIndex cell =
        NavigationMode() == nmGrid ? QModelIndex(FSelectedCell) : currentIndex();
    if (cell.isValid() && OnItemKeyUp) {
        int key = event->key();
        // The result is not used: whatever the handler does with the key, the base class still
        // gets the release.
        RunHeld(nullptr,
                [&] { OnItemKeyUp(*this, ItemOf(cell), cell.column(), key, event->modifiers()); });
    }
    QTableView::keyReleaseEvent(event);
}
