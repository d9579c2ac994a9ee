/*
 * Shows imported entries in a table with a search strip below it and passes the user's actions on
 * to the model. The model keeps the rows, the ticks and the sort state; the frame reads them back
 * to set the column widths, the sort arrow and the selected row. A newly set list appears only
 * after RefreshList. Header clicks, searches and viewport resizes arrive through the connections
 * and the event filter made in the constructor.
 */
#include "ImportedBookItemsFrm.h"

#include "MessageBoxes.h"
#include "NamedControls.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace Importedbookitems {

TImportedBookItemsFrame::TImportedBookItemsFrame(UiServices& ui, QWidget* parent)
    : QFrame(parent), FUi(ui)
{
    setObjectName(u"ImportedBookItemsFrame"_s);
    ListView = new QTableView(this);
    ListView->setObjectName(u"ListView"_s);
    // The view takes no ownership; the model is a member of the frame.
    ListView->setModel(&Model);
    ListView->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Ticking still works: a click on a check box reaches the model's setData without opening an
    // editor.
    ListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView->verticalHeader()->hide();
    ListView->horizontalHeader()->setSectionsClickable(true);
    ListView->horizontalHeader()->setSortIndicatorShown(false);
    ListView->setWordWrap(false);
    // Watched on the viewport and not on the frame, since the columns share the viewport's width
    // and it also changes when the vertical scroll bar comes or goes.
    ListView->viewport()->installEventFilter(this);
    SearchPanel = new QWidget(this);
    SearchPanel->setObjectName(u"SearchPanel"_s);
    LSearchField = new QLabel(u"Szukaj w kolumnie:"_s, SearchPanel);
    LSearchField->setObjectName(u"LSearchField"_s);
    CBSearchField = new QComboBox(SearchPanel);
    CBSearchField->setObjectName(u"CBSearchField"_s);
    ESearchPhrase = NamedEdit(SearchPanel, u"ESearchPhrase"_s);
    SBSearchItem = new QToolButton(SearchPanel);
    SBSearchItem->setObjectName(u"SBSearchItem"_s);
    SBSearchItem->setText(u"Szukaj"_s);
    SBSearchNextItem = new QToolButton(SearchPanel);
    SBSearchNextItem->setObjectName(u"SBSearchNextItem"_s);
    SBSearchNextItem->setText(u"Następny"_s);
    auto* search = new QHBoxLayout(SearchPanel);
    search->setContentsMargins(0, 0, 0, 0);
    search->addWidget(LSearchField);
    search->addWidget(CBSearchField);
    search->addWidget(ESearchPhrase, 1);
    search->addWidget(SBSearchItem);
    search->addWidget(SBSearchNextItem);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ListView, 1);
    layout->addWidget(SearchPanel);
    connect(ListView->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &TImportedBookItemsFrame::ColumnClick);
    connect(SBSearchItem, &QToolButton::clicked, this, &TImportedBookItemsFrame::SBSearchItemClick);
    connect(SBSearchNextItem, &QToolButton::clicked, this,
            &TImportedBookItemsFrame::SBSearchNextItemClick);
    connect(ESearchPhrase, &QLineEdit::returnPressed, this,
            &TImportedBookItemsFrame::SBSearchItemClick);
}

void TImportedBookItemsFrame::FillSearchFieldList()
{
    const int kept = CBSearchField->currentData().isValid()
                         ? int(Model.SlotAt(CBSearchField->currentData().toInt()))
                         : -1;
    CBSearchField->clear();
    // Each item carries its column number as data, because the two differ once the tick column is
    // left out: combo index 0 is column 1.
    for (int column = 0; column < Model.columnCount(); ++column)
        if (Model.SlotAt(column) != icCheck)
            CBSearchField->addItem(
                Model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString(), column);
    // The same column again when the new set of columns has it.
    if (kept >= 0 && Model.ColumnOf(ImportedColumn(kept)) >= 0)
        CBSearchField->setCurrentIndex(
            CBSearchField->findData(Model.ColumnOf(ImportedColumn(kept))));
}

// Selects the first match at or after row; a miss leaves the selection as it was. With an empty
// combo box the data converts to column 0, which the model answers with -1.
bool TImportedBookItemsFrame::SearchFrom(int row)
{
    const int found =
        Model.FindRow(CBSearchField->currentData().toInt(), ESearchPhrase->text().trimmed(), row);
    if (found < 0)
        return false;
    ListView->selectRow(found);
    ListView->scrollTo(Model.index(found, 0));
    return true;
}

void TImportedBookItemsFrame::SBSearchItemClick()
{
    if (ESearchPhrase->text().trimmed().isEmpty())
        return;
    if (!SearchFrom(0))
        WarnMsg(FUi, u"Nie znaleziono pasującego rekordu."_s);
}

void TImportedBookItemsFrame::SBSearchNextItemClick()
{
    const QModelIndexList selected = ListView->selectionModel()->selectedRows();
    // With row 4 selected the search starts at 5, so the current hit is not found again; it stops
    // at the last row and does not wrap to the top.
    const int from = selected.isEmpty() ? 0 : selected.front().row() + 1;
    if (!ESearchPhrase->text().trimmed().isEmpty() && !SearchFrom(from))
        WarnMsg(FUi, u"Nie znaleziono kolejnego pasującego rekordu."_s);
}

void TImportedBookItemsFrame::RefreshList()
{
    Model.Refresh();
    FillSearchFieldList();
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
            // Used just to measure: the width it sets is read back and then replaced below.
            ListView->resizeColumnToContents(column);
            needed = std::max(needed, ListView->columnWidth(column));
        }
        // In a viewport of 1000 pixels a weight of 0.156 asks for 156; if the widest cell needs
        // 240, the column gets 240.
        ListView->setColumnWidth(column, std::max(needed, int(weights[i] * width)));
    }
}

void TImportedBookItemsFrame::ColumnClick(int column)
{
    Model.ColumnClick(column);
    // The arrow follows the model's state and not the clicked column, because the model ignores a
    // click on the tick column. View sorting is not switched on, so setting the indicator draws
    // the arrow without sorting again.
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
    // The resize is only observed; the viewport still has to handle it itself.
    return QFrame::eventFilter(watched, event);
}

} // namespace Importedbookitems
