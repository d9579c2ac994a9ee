#include "ColumnFit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QIcon>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTreeView>

#include <algorithm>
#include <cstdint>

using namespace Qt::StringLiterals;

ColumnFit::ColumnFit(QAbstractItemView& view)
    : QObject(&view), FView(view), FViewport(view.viewport())
{
    setObjectName(u"ColumnFit"_s);
    view.installEventFilter(this);
    FViewport->installEventFilter(this);
    if (QHeaderView* header = Header()) {
        FHeader = header;
        FHeaderObject = header;
        FHeaderViewport = header->viewport();
        header->installEventFilter(this);
        FHeaderViewport->installEventFilter(this);
        connect(header, &QHeaderView::sectionResized, this, &ColumnFit::SectionResized);
        connect(header, &QHeaderView::sectionCountChanged, this, &ColumnFit::RowsOrColumnsChanged);
    }
    if (QAbstractItemModel* model = view.model()) {
        using Model = QAbstractItemModel;
        connect(model, &Model::rowsInserted, this, &ColumnFit::RowsOrColumnsChanged);
        connect(model, &Model::rowsRemoved, this, &ColumnFit::RowsOrColumnsChanged);
        connect(model, &Model::rowsMoved, this, &ColumnFit::RowsOrColumnsChanged);
        connect(model, &Model::columnsInserted, this, &ColumnFit::RowsOrColumnsChanged);
        connect(model, &Model::columnsRemoved, this, &ColumnFit::RowsOrColumnsChanged);
        connect(model, &Model::columnsMoved, this, &ColumnFit::RowsOrColumnsChanged);
        connect(model, &Model::modelReset, this, &ColumnFit::RowsOrColumnsChanged);
        // A sort: a long list's sample holds other rows.
        connect(model, &Model::layoutChanged, this, &ColumnFit::RowsOrColumnsChanged);
        connect(model, &Model::headerDataChanged, this, &ColumnFit::Queue);
        connect(model, &Model::dataChanged, this, &ColumnFit::CellsChanged);
    }
}

ColumnFit& ColumnFit::Attach(QAbstractItemView& view)
{
    if (ColumnFit* fit = Of(view))
        return *fit;
    return *new ColumnFit(view);
}

ColumnFit* ColumnFit::Of(const QAbstractItemView& view)
{
    return view.findChild<ColumnFit*>(QString(), Qt::FindDirectChildrenOnly);
}

QHeaderView* ColumnFit::Header() const
{
    if (auto* table = qobject_cast<QTableView*>(&FView))
        return table->horizontalHeader();
    if (auto* tree = qobject_cast<QTreeView*>(&FView))
        return tree->header();
    return nullptr;
}

void ColumnFit::Queue()
{
    // What the fit itself resizes changes nothing it measures.
    if (FQueued || FFitting)
        return;
    FQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            FQueued = false;
            Fit();
        },
        Qt::QueuedConnection);
}

void ColumnFit::RowsOrColumnsChanged()
{
    FTexts.clear();
    Queue();
}

void ColumnFit::CellsChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                             const QList<int>& roles)
{
    // Only what a cell shows is measured: its text, font, picture and check box.
    static constexpr Qt::ItemDataRole kMeasured[] = {Qt::DisplayRole, Qt::FontRole,
                                                     Qt::DecorationRole, Qt::CheckStateRole};
    if (!roles.isEmpty() &&
        std::ranges::none_of(kMeasured, [&](int role) { return roles.contains(role); }))
        return;
    const QAbstractItemModel* model = FView.model();
    if (!topLeft.isValid() || !bottomRight.isValid() || !model) {
        RowsOrColumnsChanged();
        return;
    }
    if (topLeft.parent() != FView.rootIndex())
        return;
    // A long list is measured on every step-th row: a change between them changes nothing.
    const int step = SampleStep(model->rowCount(FView.rootIndex()));
    const int sampled = (topLeft.row() + step - 1) / step * step;
    if (sampled > bottomRight.row())
        return;
    for (int column = topLeft.column();
         column <= bottomRight.column() && column < int(FTexts.size()); ++column)
        FTexts[std::size_t(column)] = -1;
    Queue();
}

void ColumnFit::SectionResized(int section)
{
    if (FFitting || !FHeader)
        return;
    // The header stretches its last section to the view's width, which the fit hears itself.
    if (FHeader->stretchLastSection() && FHeader->visualIndex(section) == FHeader->count() - 1)
        return;
    if (FHeaderPressed) {
        if (std::size_t(section) >= FUserSized.size())
            FUserSized.resize(std::size_t(section) + 1, false);
        FUserSized[std::size_t(section)] = true;
        return;
    }
    // A width the program set: a caption or text it cuts is widened again.
    Queue();
}

bool ColumnFit::UserSized(int column) const
{
    return std::size_t(column) < FUserSized.size() && FUserSized[std::size_t(column)];
}

bool ColumnFit::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == FHeaderViewport.data()) {
        // The header's own mouse handling resizes a section: a drag of its edge, a double click.
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)
            FHeaderPressed = true;
        else if (type == QEvent::MouseButtonRelease || type == QEvent::MouseMove)
            FHeaderPressed = static_cast<const QMouseEvent*>(event)->buttons() != Qt::NoButton;
    } else if (watched == FViewport.data()) {
        if (type == QEvent::Resize && static_cast<const QResizeEvent*>(event)->oldSize().width() !=
                                          static_cast<const QResizeEvent*>(event)->size().width())
            Queue();
    } else if (watched == &FView || watched == FHeaderObject) {
        if (type == QEvent::FontChange || type == QEvent::StyleChange)
            RowsOrColumnsChanged();
        else if (watched == &FView && type == QEvent::Show)
            Queue();
    }
    return QObject::eventFilter(watched, event);
}

int ColumnFit::SampleStep(int rows)
{
    return std::max(1, rows / kSampledRows);
}

int ColumnFit::NeededWidth(int column) const
{
    const QHeaderView* header = Header();
    if (!header || !FView.model() || column < 0 || column >= header->count())
        return 0;
    return std::max(header->sectionSizeHint(column), TextsWidth(column));
}

int ColumnFit::TextsWidth(int column) const
{
    if (std::size_t(column) >= FTexts.size())
        FTexts.resize(std::size_t(column) + 1, -1);
    int& cached = FTexts[std::size_t(column)];
    if (cached < 0)
        cached = MeasureTexts(column);
    return cached;
}

int ColumnFit::MeasureTexts(int column) const
{
    const QAbstractItemModel& model = *FView.model();
    const QStyle& style = *FView.style();
    // The margins the style keeps on either side of a cell's text, and the grid's line.
    const int margins =
        2 * (style.pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &FView) + 1) + 2;
    const QModelIndex root = FView.rootIndex();
    const int rows = model.rowCount(root);
    const int step = SampleStep(rows);
    const QFontMetrics viewMetrics = FView.fontMetrics();
    int needed = 0;
    for (int row = 0; row < rows; row += step) {
        const QModelIndex index = model.index(row, column, root);
        const QString text = index.data(Qt::DisplayRole).toString();
        int width = margins;
        if (!text.isEmpty()) {
            const QVariant font = index.data(Qt::FontRole);
            width += font.isValid() ? QFontMetrics(font.value<QFont>()).horizontalAdvance(text)
                                    : viewMetrics.horizontalAdvance(text);
        }
        if (!index.data(Qt::DecorationRole).isNull())
            width += FView.iconSize().isValid()
                         ? FView.iconSize().width() + 4
                         : style.pixelMetric(QStyle::PM_SmallIconSize, nullptr, &FView) + 4;
        if (index.data(Qt::CheckStateRole).isValid())
            width += style.pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &FView) + 4;
        // A tree's first column is indented as deep as its rows lie.
        if (const auto* tree = qobject_cast<const QTreeView*>(&FView);
            tree && column == 0 && tree->rootIsDecorated())
            width += tree->indentation();
        needed = std::max(needed, width);
    }
    return needed;
}

void ColumnFit::Fit()
{
    ++FFits;
    QHeaderView* header = Header();
    if (!header || !FView.model() || !FView.isVisible())
        return;
    const int count = header->count();
    // The widths are worked out first and set after, each only if it changes: a fit that finds
    // the columns as it left them resizes none.
    std::vector<int> sizes;
    for (int column = 0; column < count; ++column)
        sizes.push_back(header->sectionSize(column));
    // Taken back only from a column left as it was given: the program may have set it anew.
    if (FGivenColumn >= 0 && FGivenColumn < count && sizes[std::size_t(FGivenColumn)] == FGivenSize)
        sizes[std::size_t(FGivenColumn)] -= FGiven;
    FGivenColumn = -1;
    FGiven = 0;
    // First every caption whole; then the texts, as far as the view's width goes: a grid of
    // more columns than its width shows keeps the widths its window spread, its captions whole.
    struct Column
    {
        int Index;
        int Needed;
    };
    std::vector<Column> columns;
    int total = 0;
    int lacking = 0;
    int widest = -1;
    int widestText = 0;
    int widestCaption = 0;
    const int last = count - 1;
    for (int column = 0; column < count; ++column) {
        if (header->isSectionHidden(column))
            continue;
        int& size = sizes[std::size_t(column)];
        const bool stretched = header->stretchLastSection() && header->logicalIndex(last) == column;
        // A column the user cannot resize is widened too; one sized by the header keeps its
        // own rule, one the user sized his.
        const QHeaderView::ResizeMode mode = header->sectionResizeMode(column);
        const bool sizable = (mode == QHeaderView::Interactive || mode == QHeaderView::Fixed) &&
                             !stretched && !UserSized(column);
        const int caption = header->sectionSizeHint(column);
        if (sizable && size < caption)
            size = caption;
        // A stretched last column gives up what it holds beyond its caption.
        total += stretched ? caption : size;
        if (!sizable)
            continue;
        const int needed = std::max(caption, TextsWidth(column));
        columns.push_back({column, needed});
        lacking += std::max(0, needed - size);
        // What the column needs beyond its caption: its text; of columns with none (an empty
        // list), the one with the widest caption.
        const int text = needed - caption;
        if (widest < 0 || text > widestText || (text == widestText && caption > widestCaption)) {
            widest = column;
            widestText = text;
            widestCaption = caption;
        }
    }
    const int width = FView.viewport()->width();
    if (lacking > 0 && total < width) {
        const int given = std::min(lacking, width - total);
        for (const Column& c : columns)
            if (const int lack = c.Needed - sizes[std::size_t(c.Index)]; lack > 0) {
                const int more = int(std::int64_t(lack) * given / lacking);
                sizes[std::size_t(c.Index)] += more;
                total += more;
            }
    }
    const int room = width - total;
    if (room > 0 && widest >= 0 && !header->stretchLastSection()) {
        sizes[std::size_t(widest)] += room;
        FGivenColumn = widest;
        FGiven = room;
        FGivenSize = sizes[std::size_t(widest)];
    }
    std::vector<int> changed;
    for (int column = 0; column < count; ++column)
        if (!header->isSectionHidden(column) &&
            header->sectionSize(column) != sizes[std::size_t(column)])
            changed.push_back(column);
    if (changed.empty())
        return;
    // The view answers each resized column with a redraw of its own a turn later, after the
    // paint the fit's change already joins: a second paint of the whole list. The fit redraws
    // once instead, in the paint to come.
    const bool quiet = QObject::disconnect(header, SIGNAL(sectionResized(int, int, int)), &FView,
                                           SLOT(columnResized(int, int, int)));
    FFitting = true;
    for (const int column : changed)
        header->resizeSection(column, sizes[std::size_t(column)]);
    FFitting = false;
    if (quiet) {
        QObject::connect(header, SIGNAL(sectionResized(int, int, int)), &FView,
                         SLOT(columnResized(int, int, int)));
        QMetaObject::invokeMethod(&FView, "updateGeometries", Qt::DirectConnection);
        FView.viewport()->update();
    }
}

std::vector<int> KeepLeastWidths(std::vector<int> widths, const std::vector<int>& least)
{
    std::int64_t wanted = 0;
    std::int64_t spare = 0;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        const int floor = i < least.size() ? least[i] : 0;
        wanted += std::max(0, floor - widths[i]);
        spare += std::max(0, widths[i] - floor);
    }
    const std::int64_t taken = std::min(wanted, spare);
    for (std::size_t i = 0; i < widths.size(); ++i) {
        const int floor = i < least.size() ? least[i] : 0;
        const int slack = widths[i] - floor;
        if (slack < 0)
            widths[i] = floor;
        else if (taken > 0)
            widths[i] -= int(slack * taken / spare);
    }
    return widths;
}
