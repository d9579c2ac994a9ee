#pragma once

#include "InvoiceConverters.h"
#include "UnreadableCells.h"

#include <QAbstractTableModel>
#include <QCollator>

#include <array>
#include <functional>
#include <unordered_set>
#include <vector>

class TBasicDataObject;
class TBasicObjectList;

namespace Lgdataspace {
class TBookItemsList;
class TEwBookItemsList;
} // namespace Lgdataspace

namespace Importedbookitems {

// The column slots, in the order their positions are kept.
enum ImportedColumn : int
{
    icCheck,
    icDocumentNumber,
    icKsefNumber,
    icEventDate,
    icRevenueDate,
    icContractor,
    icNip,
    icDescription,
    icBookAccount,
    icVatSettlement,
    icGtu,
    icProcedures,
    icValue,
    icNet,
    icVat,
    icGross,
    icOther,
    icDocument,
    icNotes, // what the import noted of the entry; shown only when it noted something
    icSlotCount
};

// The entries an import made, one row each with a check box (unchecked at first), in columns
// chosen by the list's kind (book or lump-sum record) and whether VAT is shown. Sorting by a
// column reorders the rows; the list itself keeps its order.
class ImportedBookItemsModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit ImportedBookItemsModel(QObject* parent = nullptr);

    // A list of another class, or none, shows no rows. Not owned.
    void SetOwnedList(const TBasicObjectList* list);
    void SetShowVat(bool value) { FShowVat = value; }
    // Not owned; null for none. Taken by the next Refresh.
    void SetNotes(const ImportedEntryNotes* notes) { FNotes = notes; }
    bool ShowVat() const { return FShowVat; }
    // Rebuilds the columns and one unchecked row per entry not marked deleted, in list order.
    void Refresh();
    void AssignColumnIndices();
    // The position of a slot, -1 when not shown.
    int ColumnOf(ImportedColumn slot) const { return FPositions[slot]; }
    ImportedColumn SlotAt(int column) const;
    // The shown columns' weights, scaled to sum to 1.
    std::vector<double> ColumnWeights() const;

    // A click on a header: the check column does nothing; the sort column again turns the
    // direction, another becomes the sort column ascending.
    void ColumnClick(int column);
    int SortColumn() const { return FSortColumn; }
    bool SortAscending() const { return FSortAscending; }
    // Negative when the first entry sorts before the second under the sort column.
    int CompareItems(const TBasicDataObject& first, const TBasicDataObject& second) const;

    // The first row from `from` on whose cell in the column holds the phrase, letter case
    // ignored; -1 when none does.
    int FindRow(int column, const QString& phrase, int from) const;

    int GetCheckedCount() const;
    // False for an entry that no row shows.
    bool IsObjectChecked(const TBasicDataObject& entry) const;
    // The entries of the checked rows.
    std::unordered_set<const TBasicDataObject*> CheckedEntries() const;
    void SetChecked(int row, bool checked);
    const TBasicDataObject* Entry(int row) const { return FRows[std::size_t(row)].Entry; }
    QString CellText(const TBasicDataObject& entry, ImportedColumn slot) const;

    std::function<void(int row)> OnItemChecked;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    void sort(int column, Qt::SortOrder order) override;

private:
    QVariant CellData(const QModelIndex& index, int role) const;
    struct Row
    {
        const TBasicDataObject* Entry;
        bool Checked;
    };

    const Lgdataspace::TBookItemsList* FBookList = nullptr;
    const Lgdataspace::TEwBookItemsList* FEwBookList = nullptr;
    bool FShowVat = true;
    const ImportedEntryNotes* FNotes = nullptr;
    std::array<int, icSlotCount> FPositions{};
    std::vector<ImportedColumn> FColumns; // by position
    std::vector<Row> FRows;
    int FSortColumn = -1;
    bool FSortAscending = false;
    QCollator FCollator;
    TUnreadableCells FCells{*this};
};

} // namespace Importedbookitems
