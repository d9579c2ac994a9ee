/*
 * Lists invoice metadata in a table whose records and check marks live in FModel; the view only
 * displays them. User actions reach the owner through the OnItemSelected and OnItemChecked
 * callbacks, while changes made through the frame's own methods are muted by the FFilling flag.
 * Column widths are computed from weights after a refill and whenever the table is resized.
 */
#include "Ksef2InvoicesMetadataFrame.h"

#include "ColumnFit.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include <cmath>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The frame's own changes raise no events.
struct FillingScope
{
    explicit FillingScope(bool& flag) : Flag(flag) { Flag = true; }
    // Clears the flag instead of restoring its former value, so scopes must not be nested: the
    // inner one would end the muting for the outer one too.
    ~FillingScope() { Flag = false; }
    bool& Flag;
};

} // namespace

TKsef2InvoicesMetadataFrame::TKsef2InvoicesMetadataFrame(QWidget* parent) : QFrame(parent)
{
    setObjectName(u"Ksef2InvoicesMetadataFrame"_s);
    InvoicesMetadataListView = new QTableView(this);
    InvoicesMetadataListView->setObjectName(u"InvoicesMetadataListView"_s);
    InvoicesMetadataListView->setModel(&FModel);
    InvoicesMetadataListView->setSelectionBehavior(QAbstractItemView::SelectRows);
    InvoicesMetadataListView->setSelectionMode(QAbstractItemView::SingleSelection);
    InvoicesMetadataListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    InvoicesMetadataListView->setShowGrid(true);
    InvoicesMetadataListView->setWordWrap(false);
    InvoicesMetadataListView->setTextElideMode(Qt::ElideRight);
    InvoicesMetadataListView->verticalHeader()->hide();
    // Users cannot drag the columns; their widths come from ResizeColumns, which fits them to the
    // view and so allows the horizontal scroll bar to be switched off.
    InvoicesMetadataListView->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    InvoicesMetadataListView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont font(u"Arial"_s);
    InvoicesMetadataListView->setFont(font);
    QPalette palette = InvoicesMetadataListView->palette();
    palette.setColor(QPalette::Text, QColor(0, 0, 128));
    InvoicesMetadataListView->setPalette(palette);
    InvoicesMetadataListView->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(InvoicesMetadataListView);
    // Must follow setModel, which gives the view a new selection model; a connection to an earlier
    // one would be lost.
    connect(InvoicesMetadataListView->selectionModel(), &QItemSelectionModel::currentRowChanged,
            this, [this](const QModelIndex& current) {
                // The row is -1 when no row is current any more, so a handler has to accept that.
                if (!FFilling && OnItemSelected)
                    OnItemSelected(this, current.row());
            });
    connect(&FModel, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex&, const QList<int>& roles) {
                // Only a change that names the check state role counts; one with an empty role
                // list, Qt's sign for all roles, is passed over. One call is made per change, with
                // its first row.
                if (!FFilling && OnItemChecked && roles.contains(Qt::CheckStateRole))
                    OnItemChecked(this, topLeft.row());
            });
}

void TKsef2InvoicesMetadataFrame::SetCheckboxes(bool value)
{
    const FillingScope filling(FFilling);
    FModel.SetCheckboxes(value);
}

bool TKsef2InvoicesMetadataFrame::GetCheckboxes() const
{
    return FModel.Checkboxes();
}

const TKsefInvoiceMetadata* TKsef2InvoicesMetadataFrame::GetCheckedItem(int n) const
{
    // n is lowered only on checked rows, as && skips the right side for the others. With rows 1, 4
    // and 6 checked and n = 1, row 1 lowers it to 0 and row 4 is returned. A negative n, or one
    // not below the checked count, gives null.
    for (int row = 0; row < FModel.rowCount(); ++row)
        if (FModel.IsChecked(row) && n-- == 0)
            return FModel.Record(row);
    return nullptr;
}

int TKsef2InvoicesMetadataFrame::GetCheckedCount() const
{
    int count = 0;
    for (int row = 0; row < FModel.rowCount(); ++row)
        count += FModel.IsChecked(row) ? 1 : 0;
    return count;
}

const TKsefInvoiceMetadata* TKsef2InvoicesMetadataFrame::GetSelectedItem() const
{
    // Goes by the current row, not by the selection; with no current row the model is asked for
    // row -1.
    return FModel.Record(InvoicesMetadataListView->currentIndex().row());
}

void TKsef2InvoicesMetadataFrame::ResizeColumns()
{
    // Weights apply to the full set of columns, so nothing is done while the model reports another
    // number.
    if (FModel.columnCount() != GetColumnWeightCount())
        return;
    // The scroll bar's width stays reserved, so one appearing never needs a horizontal one.
    QTableView& view = *InvoicesMetadataListView;
    const int available =
        view.width() - 2 * view.frameWidth() - view.verticalScrollBar()->sizeHint().width();
    // Each column its weight's share, rounded, but none narrower than its caption: what it needs
    // is taken from the wider ones.
    std::vector<int> widths;
    std::vector<int> least;
    for (int i = 0; i < GetColumnWeightCount(); ++i) {
        // With 800 available, a weight of 0.15 gives 120. Each share is rounded by itself, so the
        // sum can differ from the available width by a few pixels.
        widths.push_back(static_cast<int>(std::lround(available * GetColumnWeight(i))));
        least.push_back(view.horizontalHeader()->sectionSizeHint(i));
    }
    widths = KeepLeastWidths(std::move(widths), least);
    for (int i = 0; i < GetColumnWeightCount(); ++i)
        InvoicesMetadataListView->setColumnWidth(i, widths[std::size_t(i)]);
}

int TKsef2InvoicesMetadataFrame::GetColumnWeightCount() const
{
    return Ksef2InvoicesMetadataModel::kColumnCount;
}

double TKsef2InvoicesMetadataFrame::GetColumnWeight(int i) const
{
    // at() needs an index below GetColumnWeightCount().
    return Ksef2InvoicesMetadataModel::ColumnWeights().at(i);
}

Qt::Alignment TKsef2InvoicesMetadataFrame::GetColumnAlignment(int i) const
{
    return Ksef2InvoicesMetadataModel::ColumnAlignment(i);
}

QString TKsef2InvoicesMetadataFrame::GetColumnCaption(int i) const
{
    return Ksef2InvoicesMetadataModel::Captions().value(i);
}

int TKsef2InvoicesMetadataFrame::GetItemCount() const
{
    return FModel.rowCount();
}

const TKsefInvoiceMetadata* TKsef2InvoicesMetadataFrame::GetItem(int i) const
{
    return FModel.Record(i);
}

void TKsef2InvoicesMetadataFrame::Refill()
{
    {
        // The inner block ends the muting before the columns are resized, so it covers just the
        // model's refill.
        const FillingScope filling(FFilling);
        FModel.Refill();
    }
    ResizeColumns();
}

void TKsef2InvoicesMetadataFrame::Clear()
{
    const FillingScope filling(FFilling);
    FModel.Clear();
}

void TKsef2InvoicesMetadataFrame::CheckAll()
{
    // Muted, so OnItemChecked does not fire for these rows; a caller that shows the checked count
    // has to refresh it itself.
    const FillingScope filling(FFilling);
    FModel.SetAllChecked(true);
}

void TKsef2InvoicesMetadataFrame::UncheckAll()
{
    const FillingScope filling(FFilling);
    FModel.SetAllChecked(false);
}

bool TKsef2InvoicesMetadataFrame::IsItemSelected(int i) const
{
    return InvoicesMetadataListView->selectionModel()->isRowSelected(i, QModelIndex());
}

bool TKsef2InvoicesMetadataFrame::IsItemChecked(int i) const
{
    return FModel.IsChecked(i);
}

bool TKsef2InvoicesMetadataFrame::eventFilter(QObject* watched, QEvent* event)
{
    // The widget already has its new size when the event arrives, so the widths are computed from
    // the current one. The event is then passed on, as the view needs it too.
    if (watched == InvoicesMetadataListView && event->type() == QEvent::Resize)
        ResizeColumns();
    return QFrame::eventFilter(watched, event);
}
