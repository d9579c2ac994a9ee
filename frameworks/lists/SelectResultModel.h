#pragma once

#include "UnreadableCells.h"

#include <QAbstractTableModel>

class SelectResultGrid;

// The grid's rows as a table for a view: one row per visible row, one column per list column.
// Texts are the display texts written at load; nothing is formatted here.
class SelectResultModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // The grid must outlive the model; the model takes the grid's change notification.
    explicit SelectResultModel(SelectResultGrid& grid, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Spaces put before the caption of a column with a header filter, so the button leaves it free.
    void SetHeaderFilterPadding(int spaces) { FPadding = spaces; }
    SelectResultGrid& Grid() const { return FGrid; }

signals:
    // The grid changed the selection itself; views take it over.
    void SelectionReset();

private:
    QVariant CellData(const QModelIndex& index, int role) const;
    SelectResultGrid& FGrid;
    int FPadding = 0;
    bool FResetting = false;
    TUnreadableCells FCells{*this};
};
