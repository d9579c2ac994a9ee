#include "ImportedBookItemsFrm.h"

#include <QEvent>
#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace Importedbookitems {

TImportedBookItemsFrame::TImportedBookItemsFrame(QWidget* parent) : QFrame(parent)
{
    setObjectName(u"ImportedBookItemsFrame"_s);
    ListView = new QTableView(this);
    ListView->setObjectName(u"ListView"_s);
    ListView->setModel(&Model);
    ListView->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView->verticalHeader()->hide();
    ListView->horizontalHeader()->setSectionsClickable(true);
    ListView->horizontalHeader()->setSortIndicatorShown(false);
    ListView->setWordWrap(false);
    ListView->viewport()->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ListView);
    connect(ListView->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &TImportedBookItemsFrame::ColumnClick);
}

void TImportedBookItemsFrame::RefreshList()
{
    Model.Refresh();
    ArrangeList();
}

void TImportedBookItemsFrame::ArrangeList()
{
    // The weights share the width; no column gets narrower than its caption or its widest cell,
    // the list scrolls sideways then.
    const std::vector<double> weights = Model.ColumnWeights();
    const int width = ListView->viewport()->width();
    QHeaderView& header = *ListView->horizontalHeader();
    for (std::size_t i = 0; i < weights.size(); ++i) {
        const int column = int(i);
        // Measuring the cells costs a pass over them: only for lists a user reads through.
        int needed = header.sectionSizeHint(column);
        if (Model.rowCount() <= 200) {
            ListView->resizeColumnToContents(column);
            needed = std::max(needed, ListView->columnWidth(column));
        }
        ListView->setColumnWidth(column, std::max(needed, int(weights[i] * width)));
    }
}

void TImportedBookItemsFrame::ColumnClick(int column)
{
    Model.ColumnClick(column);
    const int sorted = Model.SortColumn();
    ListView->horizontalHeader()->setSortIndicatorShown(sorted >= 0);
    if (sorted >= 0)
        ListView->horizontalHeader()->setSortIndicator(
            sorted, Model.SortAscending() ? Qt::AscendingOrder : Qt::DescendingOrder);
}

bool TImportedBookItemsFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ListView->viewport() && event->type() == QEvent::Resize)
        ArrangeList();
    return QFrame::eventFilter(watched, event);
}

} // namespace Importedbookitems
