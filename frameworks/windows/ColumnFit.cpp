#include "ColumnFit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QIcon>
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
        // A section the user drags to a width of his own keeps it.
        connect(header, &QHeaderView::sectionResized, this, [this] {
            if (!FFitting && QApplication::mouseButtons() != Qt::NoButton)
                FUserSized = true;
        });
        connect(header, &QHeaderView::sectionCountChanged, this, &ColumnFit::Queue);
    }
    if (QAbstractItemModel* model = view.model()) {
        connect(model, &QAbstractItemModel::modelReset, this, &ColumnFit::Queue);
        connect(model, &QAbstractItemModel::rowsInserted, this, &ColumnFit::Queue);
        connect(model, &QAbstractItemModel::headerDataChanged, this, &ColumnFit::Queue);
        connect(model, &QAbstractItemModel::dataChanged, this, &ColumnFit::Queue);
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
    if (FQueued || FUserSized)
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

bool ColumnFit::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == &FView && event->type() == QEvent::Show) ||
        (watched == FViewport.data() && event->type() == QEvent::Resize))
        Queue();
    return QObject::eventFilter(watched, event);
}

int ColumnFit::NeededWidth(int column) const
{
    const QHeaderView* header = Header();
    const QAbstractItemModel* model = FView.model();
    if (!header || !model)
        return 0;
    int needed = header->sectionSizeHint(column);
    const QStyle& style = *FView.style();
    // The margins the style keeps on either side of a cell's text, and the grid's line.
    const int margins =
        2 * (style.pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &FView) + 1) + 2;
    const QModelIndex root = FView.rootIndex();
    const int rows = model->rowCount(root);
    const int step = std::max(1, rows / kSampledRows);
    const QFontMetrics viewMetrics = FView.fontMetrics();
    for (int row = 0; row < rows; row += step) {
        const QModelIndex index = model->index(row, column, root);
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
    QHeaderView* header = Header();
    if (!header || !FView.model() || !FView.isVisible() || FUserSized)
        return;
    FFitting = true;
    // Taken back only from a column left as it was given: the program may have set it anew.
    if (FGivenColumn >= 0 && FGivenColumn < header->count() &&
        header->sectionSize(FGivenColumn) == FGivenSize)
        header->resizeSection(FGivenColumn, FGivenSize - FGiven);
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
    const int last = header->count() - 1;
    for (int column = 0; column < header->count(); ++column) {
        if (header->isSectionHidden(column))
            continue;
        const bool stretched = header->stretchLastSection() && header->logicalIndex(last) == column;
        // A column the user cannot resize is widened too; one sized by the header keeps its
        // own rule.
        const QHeaderView::ResizeMode mode = header->sectionResizeMode(column);
        const bool sizable =
            (mode == QHeaderView::Interactive || mode == QHeaderView::Fixed) && !stretched;
        const int caption = header->sectionSizeHint(column);
        if (sizable && header->sectionSize(column) < caption)
            header->resizeSection(column, caption);
        // A stretched last column gives up what it holds beyond its caption.
        total += stretched ? caption : header->sectionSize(column);
        if (!sizable)
            continue;
        const int needed = NeededWidth(column);
        columns.push_back({column, needed});
        lacking += std::max(0, needed - header->sectionSize(column));
        // What the column needs beyond its caption: its text; of columns with none (an empty
        // list), the one with the widest caption.
        const int text = needed - caption;
        if (widest < 0 || text > widestText ||
            (text == widestText && caption > header->sectionSizeHint(widest))) {
            widest = column;
            widestText = text;
        }
    }
    const int width = FView.viewport()->width();
    if (lacking > 0 && total < width) {
        const int given = std::min(lacking, width - total);
        for (const Column& c : columns)
            if (const int lack = c.Needed - header->sectionSize(c.Index); lack > 0) {
                const int more = int(std::int64_t(lack) * given / lacking);
                header->resizeSection(c.Index, header->sectionSize(c.Index) + more);
                total += more;
            }
    }
    const int room = FView.viewport()->width() - total;
    if (room > 0 && widest >= 0 && !header->stretchLastSection()) {
        header->resizeSection(widest, header->sectionSize(widest) + room);
        FGivenColumn = widest;
        FGiven = room;
        FGivenSize = header->sectionSize(widest);
    }
    FFitting = false;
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
