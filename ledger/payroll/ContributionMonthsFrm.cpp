#include "ContributionMonthsFrm.h"

#include "Book.h"
#include "Contributions.h"
#include "NumberUtils.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

Qt::Alignment AlignmentOf(int alignment)
{
    const Qt::Alignment horizontal = alignment == 1   ? Qt::AlignHCenter
                                     : alignment == 2 ? Qt::AlignRight
                                                      : Qt::AlignLeft;
    return horizontal | Qt::AlignVCenter;
}

} // namespace

TContributionMonthsFrame::TContributionMonthsFrame(QWidget* parent) : QFrame(parent)
{
    setObjectName(u"ContributionMonthsFrame"_s);
    ListView = new QTableWidget(this);
    ListView->setObjectName(u"ListView"_s);
    ListView->verticalHeader()->hide();
    ListView->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                              QAbstractItemView::AnyKeyPressed);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ListView);
}

void TContributionMonthsFrame::SetList(TContributionMonthsList* list)
{
    FList = list;
}

std::vector<TContributionColumnSpec> TContributionMonthsFrame::Columns() const
{
    return BookContributionColumns(FBook ? FBook->Year.GetValue() : 2022);
}

TContributionPeriod TContributionMonthsFrame::Period() const
{
    return PeriodOf(FBook);
}

void TContributionMonthsFrame::SetupColumns()
{
    FColumns = Columns();
    ListView->clear();
    ListView->setColumnCount(int(FColumns.size()));
    QStringList captions;
    for (const TContributionColumnSpec& c : FColumns)
        captions << c.Caption;
    ListView->setHorizontalHeaderLabels(captions);
    ListView->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
}

void TContributionMonthsFrame::RefreshList()
{
    ListView->setUpdatesEnabled(false);
    SetupColumns();
    ListView->setRowCount(0);
    const TContributionPeriod period = Period();
    for (int i = 0; FList && i < FList->GetCount(); ++i) {
        const TContributionMonth* month = FList->GetItem(i);
        if (!month->IsNotDeleted())
            continue;
        const int row = ListView->rowCount();
        ListView->insertRow(row);
        const auto cells = FillContributionRow(*month, FColumns, period);
        for (int c = 0; c < int(cells.size()); ++c) {
            auto* cell = new QTableWidgetItem(cells[c].Text);
            cell->setTextAlignment(AlignmentOf(FColumns[c].Alignment));
            cell->setFlags(cells[c].Editable
                               ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable
                               : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            if (c == 0)
                cell->setData(Qt::UserRole, QVariant::fromValue<quintptr>(quintptr(month)));
            ListView->setItem(row, c, cell);
        }
    }
    ListView->setUpdatesEnabled(true);
}

std::vector<TContributionCell> TContributionMonthsFrame::RowCells(int row) const
{
    std::vector<TContributionCell> cells;
    for (int c = 0; c < ListView->columnCount(); ++c) {
        const QTableWidgetItem* item = ListView->item(row, c);
        cells.push_back(
            {item ? item->text() : QString(), item && (item->flags() & Qt::ItemIsEditable)});
    }
    return cells;
}

void TContributionMonthsFrame::SetCellText(int row, int column, const QString& text)
{
    if (QTableWidgetItem* item = ListView->item(row, column))
        item->setText(text);
}

int TContributionMonthsFrame::RowCount() const
{
    return ListView->rowCount();
}

bool TContributionMonthsFrame::ValidateAll(bool)
{
    if (QWidget* editor = ListView->focusWidget(); editor && editor != ListView)
        ListView->setFocus(); // commits a cell being edited
    for (int row = 0; row < ListView->rowCount(); ++row) {
        auto* month = reinterpret_cast<TContributionMonth*>(
            ListView->item(row, 0)->data(Qt::UserRole).value<quintptr>());
        ReadContributionRow(*month, FColumns, RowCells(row));
    }
    return true;
}

void TContributionMonthsFrame::SetMonthHealth(int month, Currency amount)
{
    const int column = ColumnIndexOf(FColumns, ContributionColumn::Health);
    for (int row = 0; row < ListView->rowCount() && column >= 0; ++row) {
        if (ListView->item(row, 0)->text().toInt() != month)
            continue;
        SetCellText(row, column, CurrencyToText(amount, 2, true, false));
        ListView->scrollToItem(ListView->item(row, column));
        return;
    }
}

void TContributionMonthsFrame::RepaintList()
{
    ListView->viewport()->update();
}
