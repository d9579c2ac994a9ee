#include "RemoteFileStorageDirectoryFrame.h"

#include "AppTexts.h"
#include "ColumnFit.h"
#include "RemoteFileStorageClient.h"
#include "StoppableSlot.h"
#include "UnreadableCells.h"

#include <QAbstractTableModel>
#include <QCollator>
#include <QDateTime>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace Remotefilestorage {

namespace {

int KindRank(const TRemoteFile* file)
{
    return file->Kind == akDatabase ? 3 : file->Kind == akSettings ? 2 : 1;
}

template <typename T> int Descending(T a, T b)
{
    return a > b ? -1 : a < b ? 1 : 0;
}

} // namespace

int ComparePolishTexts(const QString& a, const QString& b)
{
    static const QCollator collator{QLocale(QLocale::Polish, QLocale::Poland)};
    const int result = collator.compare(a, b);
    return result < 0 ? -1 : result > 0 ? 1 : 0;
}

QString ListDateTimeText(double value)
{
    if (value == 0)
        return {};
    const DateParts d = DecodeDate(value);
    const TimeParts t = DecodeTime(value);
    return QLocale().toString(
        QDateTime(QDate(d.Year, d.Month, d.Day), QTime(t.Hour, t.Minute, t.Second)),
        QLocale::ShortFormat);
}

void PaintItemImage(QPainter& painter, const QColor& colour, bool folder, bool up)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(colour.darker(160));
    painter.setBrush(colour);
    if (folder) {
        painter.drawRect(2, 6, 16, 11);
        painter.drawRect(2, 4, 7, 3);
        if (up) {
            painter.setPen(QPen(Qt::white, 2));
            painter.drawLine(10, 15, 10, 9);
            painter.drawLine(7, 11, 10, 8);
            painter.drawLine(13, 11, 10, 8);
        }
    } else {
        painter.drawRect(4, 2, 12, 16);
        painter.setPen(colour.darker(200));
        for (int y = 6; y <= 14; y += 4)
            painter.drawLine(6, y, 14, y);
    }
}

int CompareListItems(const TRemoteItem& a, const TRemoteItem& b, ListSortKey key)
{
    const auto* fa = dynamic_cast<const TRemoteFile*>(&a);
    const auto* fb = dynamic_cast<const TRemoteFile*>(&b);
    switch (key) {
    case ListSortKey::Name:
        return a.GetDisplayName() != b.GetDisplayName()
                   ? ComparePolishTexts(a.GetDisplayName(), b.GetDisplayName())
                   : ComparePolishTexts(a.Name, b.Name);
    case ListSortKey::Date:
        return Descending(a.DateTime, b.DateTime);
    case ListSortKey::DataSize:
        return fa && fb ? Descending(fa->DataSize, fb->DataSize) : 0;
    case ListSortKey::StoredSize:
        return fa && fb ? Descending(fa->StoredSize, fb->StoredSize) : 0;
    case ListSortKey::Kind:
        return fa && fb ? KindRank(fa) - KindRank(fb) : 0;
    }
    return 0;
}

class DirectoryListModel : public QAbstractTableModel
{
public:
    explicit DirectoryListModel(TRemoteFileStorageDirectoryFrame& frame)
        : QAbstractTableModel(&frame), FFrame(frame)
    {}

    int rowCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : FFrame.GetShownCount();
    }
    int columnCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : int(FFrame.FColumns.size());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        return FCells.Read(role, [&] { return CellData(index, role); });
    }
    QVariant CellData(const QModelIndex& index, int role) const
    {
        if (FFrame.DataLocked || !index.isValid() || index.row() >= FFrame.GetShownCount())
            return {};
        const int column = index.column();
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(FFrame.FColumns[size_t(column)].Alignment |
                                       Qt::AlignVCenter);
        if (role != Qt::DisplayRole && role != Qt::DecorationRole)
            return {};
        const DirectoryRow row = FFrame.FillListItem(FFrame.GetShownItem(index.row()));
        if (role == Qt::DecorationRole) {
            if (column != 0 || row.StateImage < 0 ||
                row.StateImage >= int(FFrame.FStateImages.size()))
                return {};
            return FFrame.FStateImages[size_t(row.StateImage)];
        }
        return column < row.Texts.size() ? row.Texts[column] : QString();
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || section >= int(FFrame.FColumns.size()))
            return {};
        if (role == Qt::DisplayRole)
            return FFrame.FColumns[size_t(section)].Caption;
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(FFrame.FColumns[size_t(section)].Alignment |
                                       Qt::AlignVCenter);
        return {};
    }
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                       int role) override
    {
        if (orientation != Qt::Horizontal || section >= int(FFrame.FColumns.size()) ||
            role != Qt::EditRole)
            return false;
        FFrame.FColumns[size_t(section)].Caption = value.toString();
        emit headerDataChanged(orientation, section, section);
        return true;
    }
    void Reset(const std::function<void()>& change)
    {
        beginResetModel();
        change();
        endResetModel();
    }
    void Relayout(const std::function<void()>& change)
    {
        emit layoutAboutToBeChanged();
        change();
        emit layoutChanged();
    }

private:
    TRemoteFileStorageDirectoryFrame& FFrame;
    TUnreadableCells FCells{*this};
};

namespace {

// Sets a flag for a scope and clears it on every way out.
class FlagScope
{
public:
    explicit FlagScope(bool& flag) : FFlag(flag) { FFlag = true; }
    ~FlagScope() { FFlag = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& FFlag;
};

} // namespace

TRemoteFileStorageDirectoryFrame::TRemoteFileStorageDirectoryFrame(QWidget* parent)
    : QWidget(parent), ListView(new QTableView(this)), ResizeTimer(new QTimer(this)),
      FModel(new DirectoryListModel(*this))
{
    setObjectName(u"RemoteFileStorageDirectoryFrame"_s);
    ListView->setObjectName(u"ListView"_s);
    ListView->setModel(FModel);
    ColumnFit::Attach(*ListView);
    ListView->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView->setShowGrid(false);
    ListView->setWordWrap(false);
    ListView->setTextElideMode(Qt::ElideRight);
    ListView->verticalHeader()->hide();
    ListView->verticalHeader()->setDefaultSectionSize(22);
    ListView->horizontalHeader()->setHighlightSections(false);
    ListView->horizontalHeader()->setSectionsClickable(true);
    ListView->setIconSize(QSize(20, 20));
    QFont font(u"Arial"_s, 9);
    ListView->setFont(font);
    ListView->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ListView);
    ResizeTimer->setInterval(400);
    ResizeTimer->setSingleShot(false);
    connect(ResizeTimer, &QTimer::timeout, this,
            &TRemoteFileStorageDirectoryFrame::ResizeTimerTimer);
    connect(ListView->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &TRemoteFileStorageDirectoryFrame::ListViewColumnClick);
    connect(ListView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { NotifySelectionChanged(); });
    connect(ListView, &QAbstractItemView::doubleClicked, this, Stoppable(ListView, [this] {
                if (OnItemDblClick)
                    OnItemDblClick();
            }));
}

TRemoteFileStorageDirectoryFrame::~TRemoteFileStorageDirectoryFrame()
{
    // The rows' texts come from the concrete frame, which is gone by now.
    DataLocked = true;
    ListView->setModel(nullptr);
}

void TRemoteFileStorageDirectoryFrame::NotifySelectionChanged()
{
    if (OnSelectionChanged && !EventsSuppressed)
        OnSelectionChanged();
}

bool TRemoteFileStorageDirectoryFrame::IsItemShown(TRemoteItem* item) const
{
    if (!ShowOnlyRecognizedFiles || item->IsDirectory())
        return true;
    const auto* file = dynamic_cast<const TRemoteFile*>(item);
    return file && (file->Kind == akDatabase || file->Kind == akSettings);
}

std::vector<TRemoteItem*> TRemoteFileStorageDirectoryFrame::SelectedItems() const
{
    std::vector<int> rows;
    for (const QModelIndex& index : ListView->selectionModel()->selectedRows())
        rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    std::vector<TRemoteItem*> items;
    for (const int row : rows)
        if (row < GetShownCount())
            items.push_back(ShownItems[size_t(row)]);
    return items;
}

int TRemoteFileStorageDirectoryFrame::GetSelectedCount() const
{
    return int(SelectedItems().size());
}

TRemoteItem* TRemoteFileStorageDirectoryFrame::GetSelectedItemAt(int n) const
{
    const std::vector<TRemoteItem*> items = SelectedItems();
    return n >= 0 && n < int(items.size()) ? items[size_t(n)] : nullptr;
}

int TRemoteFileStorageDirectoryFrame::GetSelectedFileCount() const
{
    const std::vector<TRemoteItem*> items = SelectedItems();
    return int(std::count_if(items.begin(), items.end(), [](auto* i) { return i->IsFile(); }));
}

int TRemoteFileStorageDirectoryFrame::GetSelectedDirectoryCount() const
{
    const std::vector<TRemoteItem*> items = SelectedItems();
    return int(std::count_if(items.begin(), items.end(), [](auto* i) { return i->IsDirectory(); }));
}

void TRemoteFileStorageDirectoryFrame::SetArchiveColumns(const char16_t* section)
{
    SetColumns({{LanguageText(section, u"NameCol"), Qt::AlignLeft},
                {LanguageText(section, u"DateCol"), Qt::AlignHCenter},
                {LanguageText(section, u"ArchSizeCol"), Qt::AlignHCenter},
                {LanguageText(section, u"ServSizeCol"), Qt::AlignHCenter},
                {LanguageText(section, u"TypeCol"), Qt::AlignHCenter}});
    SetColumnWidths({0.30, 0.25, 0.15, 0.15, 0.15});
}

void TRemoteFileStorageDirectoryFrame::SetColumns(const std::vector<DirectoryColumn>& columns)
{
    FModel->Reset([&] { FColumns = columns; });
}

void TRemoteFileStorageDirectoryFrame::SetStateImages(std::vector<QIcon> images)
{
    FStateImages = std::move(images);
}

void TRemoteFileStorageDirectoryFrame::SetColumnWidths(const std::vector<double>& proportions)
{
    FProportions = proportions;
    FColumnsSized = isVisible();
    const int count = int(FColumns.size());
    if (count == 0)
        return;
    const int available = ListView->width() - style()->pixelMetric(QStyle::PM_ScrollBarExtent) -
                          3 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    CancelResize();
    QHeaderView* header = ListView->horizontalHeader();
    const bool even =
        int(proportions.size()) != count ||
        std::any_of(proportions.begin(), proportions.end(), [](double p) { return p == 0.0; });
    if (even) {
        for (int i = 0; i < count; ++i)
            header->resizeSection(i, available / count);
        return;
    }
    // Rounding errors end in the last column.
    double total = 0;
    int given = 0;
    for (int i = 0; i < count - 1; ++i) {
        total += proportions[size_t(i)];
        const int width = int(std::floor(available * proportions[size_t(i)] + 0.5));
        header->resizeSection(i, width);
        given += width;
    }
    total += proportions.back();
    header->resizeSection(count - 1, int(std::floor(available * total + 0.5)) - given);
}

void TRemoteFileStorageDirectoryFrame::RescaleColumns()
{
    if (WidthBeforeResize <= 0)
        return;
    QHeaderView* header = ListView->horizontalHeader();
    for (int i = 0; i < header->count(); ++i)
        header->resizeSection(
            i, int(header->sectionSize(i) * double(width()) / WidthBeforeResize + 0.5));
}

void TRemoteFileStorageDirectoryFrame::CancelResize()
{
    ResizeTimer->stop();
    ResizePending = false;
}

void TRemoteFileStorageDirectoryFrame::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int oldWidth = event->oldSize().width();
    if (oldWidth <= 0 || event->size().width() == oldWidth)
        return;
    // A burst of resizes rescales once, relative to the width at its first event.
    if (!ResizePending) {
        WidthBeforeResize = oldWidth;
        ResizePending = true;
    }
    ResizeTimer->start();
}

void TRemoteFileStorageDirectoryFrame::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!FColumnsSized)
        SetColumnWidths(FProportions);
}

void TRemoteFileStorageDirectoryFrame::ResizeTimerTimer()
{
    ResizeTimer->stop();
    ResizePending = false;
    RescaleColumns();
}

void TRemoteFileStorageDirectoryFrame::SelectRows(const std::vector<int>& rows, int current)
{
    QItemSelection selection;
    for (const int row : rows)
        selection.select(FModel->index(row, 0),
                         FModel->index(row, std::max(0, int(FColumns.size()) - 1)));
    ListView->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    if (current >= 0)
        ListView->selectionModel()->setCurrentIndex(FModel->index(current, 0),
                                                    QItemSelectionModel::NoUpdate);
}

void TRemoteFileStorageDirectoryFrame::SortItems()
{
    if (SortColumn < 0 || ShownItems.empty())
        return;
    const std::vector<TRemoteItem*> selected = SelectedItems();
    const QModelIndex currentIndex = ListView->selectionModel()->currentIndex();
    TRemoteItem* current = currentIndex.isValid() && currentIndex.row() < GetShownCount()
                               ? ShownItems[size_t(currentIndex.row())]
                               : nullptr;
    const bool wasSuppressed = EventsSuppressed;
    EventsSuppressed = true;
    FModel->Relayout([&] {
        FlagScope lock(DataLocked);
        std::stable_sort(ShownItems.begin(), ShownItems.end(),
                         [this](TRemoteItem* a, TRemoteItem* b) { return CompareItems(a, b) < 0; });
    });
    // The selection goes with the items, not with the row numbers.
    std::vector<int> rows;
    for (TRemoteItem* item : selected)
        rows.push_back(IndexOfItem(item));
    SelectRows(rows, current ? IndexOfItem(current) : -1);
    EventsSuppressed = wasSuppressed;
}

void TRemoteFileStorageDirectoryFrame::ListViewColumnClick(int column)
{
    if (column == SortColumn) {
        SortAscending = !SortAscending;
    } else {
        SortColumn = column;
        SortAscending = true;
    }
    SortItems();
    RepaintList();
}

void TRemoteFileStorageDirectoryFrame::ClearSelection()
{
    ListView->selectionModel()->clear();
}

int TRemoteFileStorageDirectoryFrame::IndexOfItem(const TRemoteItem* item) const
{
    const auto it = std::find(ShownItems.begin(), ShownItems.end(), item);
    return it == ShownItems.end() ? -1 : int(it - ShownItems.begin());
}

void TRemoteFileStorageDirectoryFrame::ClearList()
{
    {
        FlagScope events(EventsSuppressed);
        FModel->Reset([this] { ShownItems.clear(); });
    }
    SetupColumns();
}

void TRemoteFileStorageDirectoryFrame::FillList()
{
    FlagScope events(EventsSuppressed);
    FModel->Reset([this] {
        FlagScope lock(DataLocked);
        ShownItems.clear();
        if (Directory)
            for (int i = 0; i < Directory->GetCount(); ++i)
                if (IsItemShown(Directory->GetItem(i)))
                    ShownItems.push_back(Directory->GetItem(i));
    });
    SortItems();
}

bool TRemoteFileStorageDirectoryFrame::RemoveItem(TRemoteItem* item)
{
    return RemoveItemAt(IndexOfItem(item));
}

bool TRemoteFileStorageDirectoryFrame::RemoveItemAt(int index)
{
    if (index < 0 || index >= GetShownCount())
        return false;
    FModel->Reset([&] { ShownItems.erase(ShownItems.begin() + index); });
    return true;
}

void TRemoteFileStorageDirectoryFrame::AddItem(TRemoteItem* item, bool select)
{
    FlagScope events(EventsSuppressed);
    const std::vector<TRemoteItem*> selected = SelectedItems();
    FModel->Reset([&] { ShownItems.push_back(item); });
    std::vector<int> rows;
    for (TRemoteItem* s : selected)
        rows.push_back(IndexOfItem(s));
    SelectRows(rows, -1);
    SortItems();
    const int row = IndexOfItem(item);
    if (select && row >= 0) {
        SelectRows({row}, row);
        ListView->scrollTo(FModel->index(row, 0));
    }
}

bool TRemoteFileStorageDirectoryFrame::IsRowSelected(int index) const
{
    return ListView->selectionModel()->isRowSelected(index, QModelIndex());
}

void TRemoteFileStorageDirectoryFrame::ClearSelectionQuietly()
{
    FlagScope events(EventsSuppressed);
    ClearSelection();
}

bool TRemoteFileStorageDirectoryFrame::SelectItem(TRemoteItem* item, bool makeVisible,
                                                  bool clearOthers)
{
    const int row = IndexOfItem(item);
    if (row < 0)
        return true;
    FlagScope events(EventsSuppressed);
    std::vector<int> rows;
    if (!clearOthers)
        for (TRemoteItem* s : SelectedItems())
            rows.push_back(IndexOfItem(s));
    rows.push_back(row);
    SelectRows(rows, row);
    if (makeVisible)
        ListView->scrollTo(FModel->index(row, 0));
    return true;
}

void TRemoteFileStorageDirectoryFrame::RepaintList()
{
    ListView->viewport()->repaint();
}

void TRemoteFileStorageDirectoryFrame::BeginListUpdate()
{
    DataLocked = true;
    EventsSuppressed = true;
}

void TRemoteFileStorageDirectoryFrame::EndListUpdate()
{
    DataLocked = false;
    EventsSuppressed = false;
}

bool TRemoteFileStorageDirectoryFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ListView && event->type() == QEvent::KeyPress && OnListKeyDown) {
        auto* key = static_cast<QKeyEvent*>(event);
        int code = key->key();
        OnListKeyDown(code, key->modifiers());
        if (code == 0)
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace Remotefilestorage
