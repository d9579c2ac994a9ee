/*
 * Presents the grid's rows to a Qt view without keeping a copy: each count, text, alignment and
 * check state is read from the grid when the view asks. Changes come the other way, through the
 * handler the constructor puts in the grid, which turns them into Qt's reset and data signals. A
 * reset has to be announced before the rows change and closed afterwards, so that a view does not
 * use indexes of rows that are gone.
 */
#include "SelectResultModel.h"

#include "SelectQuery.h"
#include "SelectResultGrid.h"

SelectResultModel::SelectResultModel(SelectResultGrid& grid, QObject* parent)
    : QAbstractTableModel(parent), FGrid(grid)
{
    FGrid.OnViewChange = [this](SelectResultGrid::Change change, bool begin) {
        switch (change) {
        case SelectResultGrid::Change::RowsReset:
            // The flag lets one reset be open at a time: a second begin, or an end without a
            // begin, does nothing.
            if (begin && !FResetting) {
                FResetting = true;
                beginResetModel();
            } else if (!begin && FResetting) {
                FResetting = false;
                endResetModel();
                // Comes after endResetModel because a view drops its selection on a reset and must
                // then take over the grid's.
                emit SelectionReset();
            }
            break;
        case SelectResultGrid::Change::RowsRepaint:
            // With no rows or columns the corner indexes would be invalid; during a reset the view
            // reads everything again anyway.
            if (!FResetting && rowCount() > 0 && columnCount() > 0)
                emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
            break;
        case SelectResultGrid::Change::SelectionReset:
            if (!FResetting)
                emit SelectionReset();
            break;
        case SelectResultGrid::Change::ColumnsReset:
            break; // always inside a reset of the rows
        }
    };
}

int SelectResultModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : FGrid.RowCount();
}

int SelectResultModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(FGrid.VisibleColumnIds.size());
}

QVariant SelectResultModel::data(const QModelIndex& index, int role) const
{
    return FCells.Read(role, [&] { return CellData(index, role); });
}

QVariant SelectResultModel::CellData(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= FGrid.RowCount())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return FGrid.CellText(index.row(), index.column()).toString();
    case Qt::TextAlignmentRole: {
        const auto& alignments = FGrid.ColumnAlignments;
        // Alignments count only when there is one per list column; otherwise, and for a value
        // above 2, the cell is left-aligned.
        const std::uint8_t a = alignments.size() == FGrid.VisibleColumnIds.size()
                                   ? alignments[std::size_t(index.column())]
                                   : 0;
        constexpr Qt::Alignment kAlign[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
        return QVariant::fromValue(Qt::Alignment(kAlign[a < 3 ? a : 0] | Qt::AlignVCenter));
    }
    case Qt::CheckStateRole:
        if (FGrid.CheckBoxes && index.column() == 0)
            return FGrid.IsRowChecked(index.row()) ? Qt::Checked : Qt::Unchecked;
        return {};
    default:
        return {};
    }
}

bool SelectResultModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::CheckStateRole || !FGrid.CheckBoxes || index.column() != 0)
        return false;
    // Only Qt::Checked (2) sets the mark; a partial check (1) clears it like 0.
    FGrid.SetRowChecked(index.row(), value.toInt() == Qt::Checked);
    return true;
}

Qt::ItemFlags SelectResultModel::flags(const QModelIndex& index) const
{
    (void)index;
    // Not user-checkable: the frame flips a check only inside its own check-box square.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

QVariant SelectResultModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    const TSelectResult* result = FGrid.Result();
    const int id = FGrid.ColumnIdAt(section);
    // The section is a list position, so it goes through the column id to the result position,
    // which can differ when columns are hidden.
    const int column = result ? result->FindColumn(std::uint32_t(id)) : -1;
    if (column < 0)
        return {};
    const QString caption = result->GetColumnAlias(column);
    return FGrid.HasHeaderFilter(id) && FPadding > 0 ? QString(FPadding, u' ') + caption : caption;
}
