/*
 * Shows the result grid in a table view, with a header that carries filter buttons, a delegate
 * that paints the cells and a strip of sum labels under the columns. Rows, flags and sums live in
 * SelectResultGrid; a reset of the model over it leads to ModelReset, which rebuilds buttons,
 * labels, widths and selection. The user's selection goes the other way through TakeSelection, and
 * FSyncing keeps the two directions from answering each other. Resizes are gathered by a timer and
 * end in one rescale of the columns.
 */
#include "SelectResultFrame.h"

#include "ColumnFit.h"
#include "GridFilterBinding.h"
#include "GridScrollBarStyle.h"
#include "ListFilterBaseFrame.h"
#include "ListMultifilterPickerWnd.h"
#include "ListSearch.h"
#include "ListSearchFrame.h"
#include "ProgressBox.h"
#include "SelectQuery.h"
#include "SelectResultModel.h"
#include "StoppableSlot.h"
#include "UiServices.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

constexpr int kSumPanelHeight = 19;
// The quiet time after the last resize event. Each new event starts it again, so the columns are
// rescaled once per drag and not at every step of it.
constexpr int kResizeDelayMs = 400;

QFont ListFont()
{
    QFont font(u"Arial"_s);
    font.setPixelSize(11);
    return font;
}

} // namespace

// Clears the alpha byte, e.g. 0xFF102030 becomes 0x00102030. QColor::fromRgb ignores alpha, so the
// painted colour stays opaque.
QRgb TextColor(QRgb color)
{
    return color & 0xFFFFFFu;
}

// QRect::bottom() is top + height - 1, so the 1 added gives the full height as the side. The edges
// are left out: for an item at 0,0 and 17 pixels high, x and y from 1 to 16 hit, 0 and 17 miss.
// TGridCellDelegate::paint derives the square it draws in the same way, so the two must change
// together.
bool InCheckBoxSquare(const QRect& item, const QPoint& point)
{
    const int h = std::abs(item.bottom() - item.top()) + 1;
    return point.x() > item.left() && point.y() > item.top() && point.x() < item.left() + h &&
           point.y() < item.top() + h;
}

// --- header

TFilterHeader::TFilterHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    setSectionsClickable(true);
    setHighlightSections(false);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A button's place changes when its section or one before it is resized, when the header's
    // geometry changes and when sections come or go; each of these places the buttons again.
    connect(this, &QHeaderView::sectionResized, this, &TFilterHeader::PlaceHeaderFilters);
    connect(this, &QHeaderView::geometriesChanged, this, &TFilterHeader::PlaceHeaderFilters);
    connect(this, &QHeaderView::sectionCountChanged, this, &TFilterHeader::PlaceHeaderFilters);
}

// Buttons stand by section number, so the null entries must stay in the list to keep later buttons
// in their own sections. Old buttons that are not in the new list are hidden and not deleted,
// since the header does not own them.
void TFilterHeader::SetButtons(std::vector<QWidget*> buttons)
{
    for (QWidget* b : Buttons())
        if (b && std::find(buttons.begin(), buttons.end(), b) == buttons.end())
            b->hide();
    FButtons.assign(buttons.begin(), buttons.end());
    // QWidget::setParent hides the widget, so it is called only for a button that is new to the
    // header; PlaceHeaderFilters then shows it.
    for (QWidget* b : buttons)
        if (b && b->parentWidget() != this)
            b->setParent(this);
    PlaceHeaderFilters();
}

std::vector<QWidget*> TFilterHeader::Buttons() const
{
    // FButtons holds QPointers, so a button its owner has deleted comes out as null here.
    return {FButtons.begin(), FButtons.end()};
}

// The width of the section's contents plus the button and 2 pixels, e.g. 80 + 15 + 2 = 97. A
// section without a button, or beyond the button list, needs the contents alone.
int TFilterHeader::CaptionWidth(int section) const
{
    const QWidget* button =
        std::size_t(section) < FButtons.size() ? FButtons[std::size_t(section)].data() : nullptr;
    return sectionSizeFromContents(section).width() + (button ? button->width() + 2 : 0);
}

// Moves each button one pixel right of its section's left edge, in viewport coordinates, and
// centres it vertically. Repeating the call gives the same result, so signals, resizes and paints
// can all make it.
void TFilterHeader::PlaceHeaderFilters()
{
    for (std::size_t i = 0; i < FButtons.size(); ++i) {
        QWidget* b = FButtons[i];
        if (!b)
            continue;
        const int left = sectionViewportPosition(int(i));
        b->move(left + 1, (height() - b->height()) / 2);
        // The count is tested first, since there may be more buttons than sections while the
        // columns change; a button without a section is hidden.
        b->setVisible(int(i) < count() && !isSectionHidden(int(i)));
    }
}

void TFilterHeader::resizeEvent(QResizeEvent* event)
{
    QHeaderView::resizeEvent(event);
    PlaceHeaderFilters();
}

void TFilterHeader::paintEvent(QPaintEvent* event)
{
    QHeaderView::paintEvent(event);
    PlaceHeaderFilters(); // follows horizontal scrolling
}

// --- cell painting

TGridCellDelegate::TGridCellDelegate(const SelectResultGrid& grid, QObject* parent)
    : QStyledItemDelegate(parent), FGrid(grid)
{}

// A custom painter gets the cell first and takes it over whole by returning true. Otherwise the
// cell is built in layers: the check box square in column 0, the background to its right, then the
// text with a blank on its aligned side, elided if it is too long.
void TGridCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const
{
    if (OnDrawCell && OnDrawCell(*painter, option, index))
        return;
    QRect rect = option.rect;
    const bool selected = option.state & QStyle::State_Selected;
    // The view gives State_HasFocus to the current cell only, so the widget's focus is asked as
    // well; otherwise just one cell of a selected row would get the highlight colour.
    const bool focused =
        option.state & QStyle::State_HasFocus || (option.widget && option.widget->hasFocus());
    const QPalette& palette = option.palette;
    QColor brush = palette.color(QPalette::Base);
    QColor text = QColor::fromRgb(TextColor(palette.color(QPalette::Text).rgb()));
    if (selected && focused && FGrid.HighlightSelection) {
        brush = palette.color(QPalette::Highlight);
        text = Qt::white;
    } else if (selected && FGrid.HighlightSelection) {
        // A selected row in a list without focus is marked by the button colour and keeps the
        // normal text colour. With HighlightSelection off it is painted like an unselected one.
        brush = palette.color(QPalette::Button);
    }
    int boxWidth = 0;
    if (FGrid.CheckBoxes && index.column() == 0) {
        // The square is as wide as the cell is high and keeps the base colour even in a selected
        // row; the background and the text start to its right.
        const int h = std::abs(rect.bottom() - rect.top()) + 1;
        boxWidth = h;
        painter->fillRect(QRect(rect.left(), rect.top(), h, h), palette.color(QPalette::Base));
        DrawProgressBoxCentered(*painter, rect.left(), rect.top(), rect.left() + h,
                                rect.top() + h - 1, FGrid.IsRowChecked(index.row()) ? 1 : -1);
    }
    rect.setLeft(rect.left() + boxWidth);
    painter->fillRect(rect, brush);
    // A cell for which the model gives no alignment yields 0, which has neither flag and takes the
    // left-aligned branch.
    const Qt::Alignment align = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt());
    QString cell = index.data().toString();
    if (align & Qt::AlignRight)
        cell += u' ';
    else if (align & Qt::AlignHCenter)
        cell = u' ' + cell + u' ';
    else
        cell.prepend(u' ');
    // Shrinks only the text's area, after the fill, so the background still reaches the cell's
    // right and bottom edges. AmountsWidth allows for the pixel lost here: of its 2 extra pixels
    // one is this and the other is the grid line.
    rect.adjust(0, 0, -1, -1);
    painter->save();
    painter->setPen(text);
    painter->setFont(option.font);
    // The blank is part of the text measured, so a column needs room for it too, or the end turns
    // into an ellipsis.
    const QString shown = option.fontMetrics.elidedText(cell, Qt::ElideRight, rect.width());
    painter->drawText(rect, int(align | Qt::AlignVCenter | Qt::TextSingleLine), shown);
    painter->restore();
}

// --- frame

TSelectResultFrame::TSelectResultFrame(UiServices& ui, QWidget* parent)
    : QFrame(parent), FUi(ui), FGrid(ui)
{
    setObjectName(u"SelectResultFrame"_s);
    resize(256, 192);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    List = new QTableView(this);
    List->setObjectName(u"List"_s);
    List->setFont(ListFont());
    FHeader = new TFilterHeader(List);
    List->setHorizontalHeader(FHeader);
    FModel = new SelectResultModel(FGrid, this);
    List->setModel(FModel);
    ColumnFit::Attach(*List);
    FDelegate = new TGridCellDelegate(FGrid, this);
    List->setItemDelegate(FDelegate);
    FSearch = std::make_unique<TListSearch>();
    FSearch->ResultFrame = &FGrid;
    FSearch->OnFound = [this] { List->setFocus(); };
    // The grid calls this for each column that is to get a filter window. The windows share one
    // picker, made along with the first of them.
    FGrid.CreateHeaderFilter = [this] {
        if (!FPicker)
            FPicker = std::make_unique<TListMultifilterPickerWnd>();
        return MakeHeaderFilter(*FPicker, FUi);
    };
    List->setSelectionBehavior(QAbstractItemView::SelectRows);
    List->setSelectionMode(QAbstractItemView::ExtendedSelection);
    List->setEditTriggers(QAbstractItemView::NoEditTriggers);
    List->setShowGrid(true);
    List->setWordWrap(false);
    List->verticalHeader()->hide();
    List->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows have one fixed height, the list font's plus 4 pixels; the side of the check box square
    // follows from it.
    List->verticalHeader()->setDefaultSectionSize(QFontMetrics(ListFont()).height() + 4);
    List->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    UseGridScrollBars(*List);
    FViewport = List->viewport();
    // Mouse events reach the viewport and key events the table view itself, so both are watched.
    // eventFilter tells them apart by comparing the pointers.
    FViewport->installEventFilter(this);
    List->installEventFilter(this);
    layout->addWidget(List);
    SumPanel = new QWidget(this);
    SumPanel->setObjectName(u"SumPanel"_s);
    SumPanel->setFixedHeight(kSumPanelHeight);
    SumPanel->setFont(ListFont());
    SumPanel->hide();
    FSumsCaption = new QLabel(SumPanel);
    FSumsCaption->setObjectName(u"SumsCaption"_s);
    FSumsCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    FSumsCaption->hide();
    layout->addWidget(SumPanel);
    ResizeTimer = new QTimer(this);
    ResizeTimer->setObjectName(u"ResizeTimer"_s);
    ResizeTimer->setSingleShot(true);
    ResizeTimer->setInterval(kResizeDelayMs);
    // The flag is cleared before the rescale, so the next resize counts as a new burst and records
    // its own starting widths.
    connect(ResizeTimer, &QTimer::timeout, this, [this] {
        ResizePending = false;
        ScaleColumnWidths();
    });

    // Taken while the header still has the sections of the old columns; ModelReset puts the widths
    // back if the new result has as many.
    connect(FModel, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        FWidths.clear();
        for (int c = 0; c < FHeader->count(); ++c)
            FWidths.push_back(FHeader->sectionSize(c));
    });
    // Connected after List->setModel, and Qt runs slots in the order they were connected: the view
    // and its header have taken up the new columns by the time ModelReset sizes them.
    connect(FModel, &QAbstractItemModel::modelReset, this, &TSelectResultFrame::ModelReset);
    // New sum texts come with a repaint of the rows and not with a reset, so the existing labels
    // are refilled. Both sizes bound the loop because a load plans SumCells anew before the labels
    // are rebuilt.
    connect(FModel, &QAbstractItemModel::dataChanged, this, [this] {
        for (std::size_t i = 0; i < FSumLabels.size() && i < FGrid.SumCells.size(); ++i)
            FSumLabels[i]->setText(FGrid.SumCells[i].Text);
        PlaceSumCells();
    });
    connect(FModel, &SelectResultModel::SelectionReset, this, &TSelectResultFrame::ShowSelection);
    connect(List->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            Stoppable(nullptr, this, &TSelectResultFrame::TakeSelection));
    // The header counts places in the list while the grid sorts by column id, hence the
    // translation.
    connect(FHeader, &QHeaderView::sectionClicked, this, Stoppable(FHeader, [this](int section) {
                FGrid.SortByColumn(FGrid.ColumnIdAt(section));
            }));
    connect(FHeader, &QHeaderView::sectionResized, this, &TSelectResultFrame::PlaceSumCells);
    connect(List->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &TSelectResultFrame::PlaceSumCells);
    connect(List->horizontalScrollBar(), &QScrollBar::valueChanged, FHeader,
            &TFilterHeader::PlaceHeaderFilters);
    connect(List, &QTableView::doubleClicked, this, Stoppable(List, [this] {
                if (OnOpenItem && FGrid.SelectedCount() > 0)
                    OnOpenItem();
            }));
}

TSelectResultFrame::~TSelectResultFrame()
{
    // The view and the model read the grid: they go before it does. The header filter windows
    // belong to the grid and leave the header first.
    FGrid.OnViewChange = nullptr;
    // The strip may outlive the frame, while the search it points to is owned here.
    if (FSearchFrame)
        FSearchFrame->Search = nullptr;
    // In Qt a parent deletes its children, so a window left in the header would be deleted with it
    // and then again by the grid.
    for (QWidget* b : FHeader->Buttons())
        if (b)
            b->setParent(nullptr);
    // Without this, events sent while the list is being deleted would still reach eventFilter,
    // which uses List and FModel.
    FViewport->removeEventFilter(this);
    List->removeEventFilter(this);
    delete List;
    delete FModel;
}

void TSelectResultFrame::LoadResult()
{
    FGrid.LoadResult();
}

void TSelectResultFrame::Refresh(bool keepData)
{
    FGrid.Refresh(keepData);
}

// The enabled flag governs only whether ModelReset fills the strip's column list; the search is
// bound either way.
void TSelectResultFrame::SetSearchFrame(TListSearchFrame* frame, bool enabled)
{
    FSearchFrame = frame;
    FSearch->SearchStrip = frame;
    if (frame)
        frame->Search = FSearch.get();
    FSearchEnabled = enabled;
}

TListSearchFrame* TSelectResultFrame::SearchFrame() const
{
    return FSearchFrame;
}

// The order counts. CaptionWidth needs the new buttons and AmountsWidth the new sum labels, so
// both are rebuilt before the columns are sized. The sums are then placed under the final widths,
// and the selection, which a reset clears in the view, is shown last from the grid's flags.
void TSelectResultFrame::ModelReset()
{
    if (FSearchFrame) {
        if (FSearchEnabled && FGrid.Result())
            FSearchFrame->FillColumns(*FGrid.Result(), FGrid.HiddenColumns);
        FSearchFrame->Reset();
    }
    RebuildHeaderButtons();
    RebuildSumCells();
    const int count = FHeader->count();
    // With an unchanged column count the previous widths are kept, though an amount column may
    // grow: 60 saved and 75 needed give 75. Otherwise, as on a first load, the stored proportions
    // apply if there is one per column; failing both, the header's own sizes stay.
    if (count > 0 && std::size_t(count) == FWidths.size()) {
        for (int c = 0; c < count; ++c)
            FHeader->resizeSection(c, std::max(FWidths[std::size_t(c)], AmountsWidth(c)));
    } else if (count > 0 && std::size_t(count) == FGrid.ColumnProportions.size()) {
        ApplyColumnProportions();
    }
    PlaceSumCells();
    ShowSelection();
}

// Makes one entry per shown column, null where there is no filter window, which is the form
// SetButtons needs.
void TSelectResultFrame::RebuildHeaderButtons()
{
    std::vector<QWidget*> buttons;
    int padding = 0;
    for (int c = 0; c < int(FGrid.VisibleColumnIds.size()); ++c) {
        const auto* filter = dynamic_cast<const GridFilterBinding*>(
            FGrid.HeaderFiltersEnabled
                ? FGrid.HeaderFilterFor(FGrid.VisibleColumnIds[std::size_t(c)])
                : nullptr);
        buttons.push_back(filter ? dynamic_cast<QWidget*>(&filter->Window()) : nullptr);
        if (buttons.back()) {
            const int space = FHeader->fontMetrics().horizontalAdvance(u' ');
            // The number of blanks that cover the button: 16 pixels at 3 per blank give 16 / 3 + 1
            // = 6 blanks, or 18 pixels. One value, from the last button, serves the whole header;
            // a blank of no width gives 0 and avoids a division by zero.
            padding = space > 0 ? buttons.back()->width() / space + 1 : 0;
        }
    }
    FModel->SetHeaderFilterPadding(padding);
    FHeader->SetButtons(std::move(buttons));
}

// Copies the view's selection into the grid's flags: all are cleared, then those of the selected
// rows are set. SetRowSelected is used because it sends no notice, whereas SelectRow would notify
// the view in the middle of the user's action.
void TSelectResultFrame::TakeSelection()
{
    // ShowSelection is changing the view itself; taking that in would rewrite the flags it has
    // just shown.
    if (FSyncing)
        return;
    const QModelIndexList rows = List->selectionModel()->selectedRows();
    for (int i = 0; i < FGrid.RowCount(); ++i)
        FGrid.SetRowSelected(i, false);
    for (const QModelIndex& index : rows)
        FGrid.SetRowSelected(index.row(), true);
    FGrid.UpdateSums();
    if (FSearchFrame && rows.isEmpty())
        FSearchFrame->Reset();
    if (OnSelectionChange)
        OnSelectionChange();
}

// Turns the grid's Selected flags into runs of rows, so the view gets a few ranges and not one per
// row: flags 0,1,1,0,1 give rows 1-2 and 4-4.
void TSelectResultFrame::ShowSelection()
{
    FSyncing = true;
    QItemSelection selection;
    const int last = FModel->columnCount() - 1;
    int start = -1;
    // One step past the last row counts as unselected and closes a run that reaches the end.
    for (int i = 0; i <= FGrid.RowCount(); ++i) {
        const bool selected = i < FGrid.RowCount() && FGrid.IsRowSelected(i);
        if (selected && start < 0)
            start = i;
        if (!selected && start >= 0) {
            selection.select(FModel->index(start, 0), FModel->index(i - 1, std::max(last, 0)));
            start = -1;
        }
    }
    List->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    if (!selection.isEmpty()) {
        const QModelIndex first = selection.first().topLeft();
        // NoUpdate makes the first selected row current, so the keyboard goes on from there,
        // without touching the selection just set.
        List->selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
        List->scrollTo(first);
    }
    // Cleared before the handler runs, so a selection change the handler makes in the view is
    // taken up as usual.
    FSyncing = false;
    if (OnSelectionChange)
        OnSelectionChange();
}

// Makes one label per sum cell in the same order, because label k is paired with SumCells[k]
// wherever the two are used. SumPanel outlives each load, so the old labels are deleted here and
// not left to their parent.
void TSelectResultFrame::RebuildSumCells()
{
    for (QLabel* label : FSumLabels)
        delete label;
    FSumLabels.clear();
    SumPanel->setVisible(FGrid.SumsVisible);
    // The strip adds up the chosen rows only, so it says so unless its list named its sums.
    if (FGrid.SumsVisible && FSumsCaption->text().isEmpty())
        FSumsCaption->setText(u"Suma zaznaczonych:"_s);
    QFont bold = ListFont();
    bold.setBold(true);
    for (const SelectResultGrid::TSumCell& cell : FGrid.SumCells) {
        auto* label = new QLabel(cell.Text, SumPanel);
        label->setObjectName(u"SumCell"_s);
        label->setFont(bold);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        FSumLabels.push_back(label);
    }
    PlaceSumCells();
}

// Puts each label under the column whose id its sum carries. Scrolling, resizing and new sum texts
// all lead here, so it starts afresh each time: all labels are hidden, and those with a column in
// the list are placed and shown.
void TSelectResultFrame::PlaceSumCells()
{
    if (!FGrid.SumsVisible)
        return;
    // An empty list has no strip. isVisibleTo asks whether the strip would show within the frame,
    // so the cells are placed even before the frame itself is on screen.
    SumPanel->setVisible(FGrid.RowCount() > 0);
    if (!SumPanel->isVisibleTo(this))
        return;
    // The cells start where the list's columns start, so they follow horizontal scrolling.
    const int origin = List->viewport()->mapTo(this, QPoint(0, 0)).x();
    for (QLabel* label : FSumLabels)
        label->hide();
    std::vector<QLabel*> placed; // in column order
    for (int c = 0; c < FHeader->count(); ++c) {
        const int id = FGrid.ColumnIdAt(c);
        for (std::size_t k = 0; k < FGrid.SumCells.size() && k < FSumLabels.size(); ++k) {
            if (FGrid.SumCells[k].SumColumnId != id)
                continue;
            QLabel* label = FSumLabels[k];
            // Alignment codes are 0 left, 1 right and 2 centred. They are used only if there is
            // one per column; otherwise the sum goes left.
            const std::uint8_t align =
                FGrid.ColumnAlignments.size() == FGrid.VisibleColumnIds.size()
                    ? FGrid.ColumnAlignments[std::size_t(c)]
                    : 0;
            const QString text = FGrid.SumCells[k].Text.trimmed();
            label->setText(align == 0 ? u' ' + text : align == 1 ? text + u' ' : text);
            label->setAlignment((align == 1   ? Qt::AlignRight
                                 : align == 2 ? Qt::AlignHCenter
                                              : Qt::AlignLeft) |
                                Qt::AlignVCenter);
            label->setGeometry(origin + FHeader->sectionViewportPosition(c), 0,
                               FHeader->sectionSize(c), SumPanel->height());
            label->show();
            placed.push_back(label);
            break;
        }
    }
    // A sum whose column lies wholly beyond the visible part of the list waits at the strip's
    // edge, in column order (the sums beside it move aside for it), so that every sum can be
    // read whatever the list is scrolled to; a column partly in view keeps its sum under it.
    const int right = SumPanel->width();
    int limit = right;
    // From the right: in a strip 300 wide, a sum at 330 of width 70 lies outside and moves to 300
    // - 70 = 230. Its neighbour at 250 of width 80 now overlaps it and moves to 150. Without the
    // first sum the neighbour would be partly in view, limit would still be 300, and it would stay
    // at 250.
    for (auto it = placed.rbegin(); it != placed.rend(); ++it) {
        QLabel* label = *it;
        if (label->x() + label->width() > limit && (label->x() >= right || limit < right))
            label->move(limit - label->width(), 0);
        limit = label->x();
    }
    limit = 0;
    // The same from the left: a sum at -100 of width 60 moves to 0, and the next, at -40 of width
    // 80, moves to 60, right behind it.
    for (QLabel* label : placed) {
        if (label->x() < limit && (label->x() + label->width() <= 0 || limit > 0))
            label->move(limit, 0);
        limit = label->x() + label->width();
    }
    const int firstSum = placed.empty() ? SumPanel->width() : placed.front()->x();
    // The caption fills the strip up to the first sum, unless that leaves it no room.
    const int captionWidth = firstSum - 4;
    FSumsCaption->setVisible(!FSumsCaption->text().isEmpty() &&
                             captionWidth >= FSumsCaption->sizeHint().width());
    FSumsCaption->setGeometry(0, 0, std::max(captionWidth, 0), SumPanel->height());
}

// An empty caption lasts only until the next reset with sums shown, when RebuildSumCells puts in
// the standard one.
void TSelectResultFrame::SetSumsCaption(const QString& caption)
{
    FSumsCaption->setText(caption);
    PlaceSumCells();
}

// Takes off the scroll bar's width whether or not the bar shows, and three edge widths.
// ApplyColumnProportions and SaveColumnProportions must share this base, or saved columns would
// come back in another size.
int TSelectResultFrame::UsableWidth() const
{
    const ScreenMetrics m = FUi.Metrics();
    return List->width() - m.ScrollBarWidth - 3 * m.EdgeX;
}

int TSelectResultFrame::AmountsWidth(int column) const
{
    const bool amounts = FGrid.ColumnAlignments.size() == FGrid.VisibleColumnIds.size() &&
                         FGrid.ColumnAlignments[std::size_t(column)] == 1;
    if (!amounts)
        return 0;
    // Figures are of one width in the list's font: the longest text is the widest.
    QStringView longest;
    for (int row = 0; row < FGrid.RowCount(); ++row)
        if (const QStringView text = FGrid.CellText(row, column); text.size() > longest.size())
            longest = text;
    // The cell draws a blank after the figure, inside a one-pixel grid line.
    int width = QFontMetrics(List->font()).horizontalAdvance(longest.toString() + u' ') + 2;
    // The sum is measured by WidestSumText and not by its present text, so that choosing other
    // rows later needs no wider column.
    const int id = FGrid.ColumnIdAt(column);
    for (std::size_t k = 0; k < FGrid.SumCells.size() && k < FSumLabels.size(); ++k)
        if (FGrid.SumCells[k].SumColumnId == id) {
            const QLabel& sum = *FSumLabels[k];
            width =
                std::max(width, sum.fontMetrics().horizontalAdvance(FGrid.WidestSumText(k) + u' ') +
                                    2 * sum.frameWidth() + 2);
        }
    return width;
}

void TSelectResultFrame::ApplyColumnProportions()
{
    // A rescale still waiting in the timer would overwrite the widths set here.
    StopResizeTimer();
    const std::vector<int> widths = FGrid.ProportionalWidths(UsableWidth());
    // No column narrower than its caption, nor an amount column than its figures and sum: a list
    // wider than its window scrolls instead.
    for (std::size_t c = 0; c < widths.size() && int(c) < FHeader->count(); ++c)
        FHeader->resizeSection(int(c), FHeader->isSectionHidden(int(c))
                                           ? widths[c]
                                           : std::max({widths[c], FHeader->CaptionWidth(int(c)),
                                                       AmountsWidth(int(c))}));
}

// The inverse of ApplyColumnProportions: a column of 200 in 800 usable pixels is stored as 0.25.
// With no columns or no usable width the proportions held so far stay.
void TSelectResultFrame::SaveColumnProportions()
{
    const int count = FHeader->count();
    const double w = UsableWidth();
    if (count == 0 || w <= 0)
        return;
    FGrid.ColumnProportions.clear();
    for (int c = 0; c < count; ++c)
        FGrid.ColumnProportions.push_back(FHeader->sectionSize(c) / w);
}

// Uses up what resizeEvent recorded: WidthBeforeResize goes back to 0 and the saved widths are
// moved out, so a second call without a new resize returns at once.
void TSelectResultFrame::ScaleColumnWidths()
{
    if (WidthBeforeResize <= 0)
        return;
    // The columns share the list's viewport, not the frame: the scroll bar and the frame's edges
    // keep their width. Scaled by the frame's width, or from the widths the column fit spread
    // the new room over meanwhile, the columns would grow past the viewport, the last of them
    // behind the scroll bar.
    const int viewport = List->viewport()->width();
    // The frame's width less the viewport's is the part that keeps its size. If the frame grew
    // from 400 to 800 and the viewport is now 780, that part is 20 and the viewport was 380.
    const int viewportBefore = WidthBeforeResize - (width() - viewport);
    WidthBeforeResize = 0;
    const std::vector<int> before = std::exchange(FWidthsBeforeResize, {});
    if (viewportBefore <= 0 || viewport <= 0 || int(before.size()) != FHeader->count())
        return;
    // Each column's end scaled and rounded, not each width: the rounding adds up to no more
    // than the whole's.
    std::int64_t end = 0;
    int scaledEnd = 0;
    for (int c = 0; c < FHeader->count(); ++c) {
        if (FHeader->isSectionHidden(c))
            continue;
        end += before[std::size_t(c)];
        // Half the divisor is added to round to the nearest. From 380 to 780, columns of 100 and
        // 280 end at 100 and 380, which scale to 205 and 780; the widths become 205 and 575,
        // exactly 780 together. The product is 64-bit so that it does not overflow an int.
        const int next = int((end * viewport + viewportBefore / 2) / viewportBefore);
        FHeader->resizeSection(c, next - scaledEnd);
        scaledEnd = next;
    }
}

void TSelectResultFrame::StopResizeTimer()
{
    ResizeTimer->stop();
    ResizePending = false;
}

bool TSelectResultFrame::GetMultiSelect() const
{
    return List->selectionMode() == QAbstractItemView::ExtendedSelection;
}

void TSelectResultFrame::SetMultiSelect(bool value)
{
    List->setSelectionMode(value ? QAbstractItemView::ExtendedSelection
                                 : QAbstractItemView::SingleSelection);
}

void TSelectResultFrame::SetDrawCell(
    std::function<bool(QPainter&, const QStyleOptionViewItem&, const QModelIndex&)> draw)
{
    FDelegate->OnDrawCell = std::move(draw);
}

void TSelectResultFrame::resizeEvent(QResizeEvent* event)
{
    // A widget's first resize event carries an invalid old size of width -1, so it starts no
    // rescale.
    const int oldWidth = event->oldSize().width();
    QFrame::resizeEvent(event);
    if (oldWidth > 0 && event->size() != event->oldSize()) {
        // A burst of resizes ends in one rescale, relative to the width before the first.
        if (!ResizePending) {
            WidthBeforeResize = oldWidth;
            ResizePending = true;
            FWidthsBeforeResize.clear();
            for (int c = 0; c < FHeader->count(); ++c)
                FWidthsBeforeResize.push_back(FHeader->sectionSize(c));
        }
        ResizeTimer->start();
    }
    PlaceSumCells();
}

// A click on a check box is handled beside the view's own work: the event is passed on, so the
// view still sees it. Enter is consumed once it opens an item.
bool TSelectResultFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FViewport && event->type() == QEvent::MouseButtonRelease && FGrid.CheckBoxes) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QModelIndex index = List->indexAt(mouse->position().toPoint());
        if (index.isValid()) {
            // The square is measured in column 0's cell whichever column was hit; a click further
            // right then fails the test on x.
            const QRect item = List->visualRect(FModel->index(index.row(), 0));
            if (InCheckBoxSquare(item, mouse->position().toPoint()))
                FGrid.SetRowChecked(index.row(), !FGrid.IsRowChecked(index.row()));
        }
    }
    if (watched == List && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && OnOpenItem &&
            FGrid.SelectedCount() > 0) {
            RunHeld(nullptr, [this] { OnOpenItem(); });
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}
