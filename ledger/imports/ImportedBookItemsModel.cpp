/*
 * Presents a list of book or lump-sum entries as a table with ticks, sorting and phrase search. A
 * list given to SetOwnedList shows up at Refresh, which picks the visible columns from kColumns
 * and makes one row for each entry not deleted. Column numbers shift with the kind of list and the
 * VAT setting, so methods first turn a number into a slot with SlotAt and then work on the slot.
 * Rows hold plain pointers, so the entries must live until the next Refresh. Reading an amount can
 * throw, which sorting and searching each have to survive.
 */
#include "ImportedBookItemsModel.h"

#include "BookItem.h"
#include "CodeLists.h"
#include "DateUtils.h"
#include "EwBookItem.h"
#include "LedgerCaptions.h"
#include "NumberUtils.h"
#include "StringUtils.h"
#include "VatItem.h"

#include <algorithm>
#include <cmath>
#include <numeric>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

namespace Importedbookitems {

namespace {

// Picks the comparison CompareItems makes for a column. Dates and amounts have kinds of their own
// because their captions would sort character by character, with "10" before "9".
enum class Kind
{
    Check,
    Text,     // sorted by the stored text
    CellText, // sorted by the caption shown
    Date,
    Amount,
};

// Weight is a relative share and not a final fraction of the width: ColumnWeights scales the
// weights of the columns shown.
struct ColumnDef
{
    ImportedColumn Slot;
    const char16_t* Caption;
    Qt::Alignment Align;
    double Weight;
    // Positions: book without / with VAT, lump-sum without / with VAT; -1 not shown.
    std::array<int, 4> Positions;
    Kind Sort;
};

constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kCentre = Qt::AlignCenter;
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

// In display order.
const ColumnDef kColumns[] = {
    {icCheck, u"", kCentre, 0.03, {0, 0, 0, 0}, Kind::Check},
    {icDocumentNumber, u"Nr dowodu", kCentre, 0.09, {1, 1, 1, 1}, Kind::Text},
    {icKsefNumber, u"Nr KSeF", kLeft, 0.15, {2, 2, 2, 2}, Kind::Text},
    {icEventDate, u"Data zdarzenia", kCentre, 0.08, {3, 3, -1, -1}, Kind::Date},
    {icRevenueDate, u"Data przychodu", kCentre, 0.08, {-1, -1, 3, 3}, Kind::Date},
    {icContractor, u"Kontrahent", kLeft, 0.15, {4, 4, 4, 4}, Kind::Text},
    {icNip, u"NIP", kLeft, 0.10, {5, 5, 5, 5}, Kind::Text},
    {icDescription, u"Opis zdarzenia", kLeft, 0.14, {6, 6, -1, -1}, Kind::Text},
    {icBookAccount, u"Konto księgi", kCentre, 0.15, {7, 7, -1, -1}, Kind::CellText},
    {icVatSettlement, u"Rozliczenie VAT", kCentre, 0.15, {-1, 8, -1, 6}, Kind::CellText},
    {icGtu, u"GTU", kCentre, 0.07, {-1, 9, -1, 7}, Kind::CellText},
    {icProcedures, u"Procedury", kCentre, 0.07, {-1, 10, -1, 8}, Kind::CellText},
    {icOther, u"Inne", kCentre, 0.07, {-1, 11, -1, 9}, Kind::CellText},
    {icValue, u"Wartość", kRight, 0.07, {8, 12, 6, 10}, Kind::Amount},
    {icNet, u"Netto", kRight, 0.07, {-1, 13, -1, 11}, Kind::Amount},
    {icVat, u"VAT", kRight, 0.07, {-1, 14, -1, 12}, Kind::Amount},
    {icGross, u"Brutto", kRight, 0.07, {-1, 15, -1, 13}, Kind::Amount},
    {icDocument, u"Dokument", kCentre, 0.07, {-1, 16, -1, 14}, Kind::Text},
    {icNotes, u"Do sprawdzenia", kLeft, 0.20, {9, 17, 7, 15}, Kind::CellText},
};

// The slot must be in kColumns: the search result is dereferenced unchecked, so icSlotCount must
// not get here.
const ColumnDef& Def(ImportedColumn slot)
{
    return *std::find_if(std::begin(kColumns), std::end(kColumns),
                         [slot](const ColumnDef& d) { return d.Slot == slot; });
}

const TVatRecord* VatOf(const TBasicDataObject& entry)
{
    if (const auto* item = dynamic_cast<const TBookItem*>(&entry))
        return item->VatRecordObject;
    if (const auto* item = dynamic_cast<const TEwBookItem*>(&entry))
        return item->VatRecordObject;
    return nullptr;
}

const TCustomer* CustomerOf(const TBasicDataObject& entry)
{
    // An entry marked UndefinedCustomer counts as having no customer even if it holds a customer
    // object, so its name and NIP cells stay empty.
    if (const auto* item = dynamic_cast<const TBookItem*>(&entry))
        return item->UndefinedCustomer.GetValue() ? nullptr : item->CustomerObject;
    if (const auto* item = dynamic_cast<const TEwBookItem*>(&entry))
        return item->UndefinedCustomer.GetValue() ? nullptr : item->CustomerObject;
    return nullptr;
}

// 0 stands for no date, as when a lump-sum entry is asked for icEventDate; CellText then leaves
// the cell empty.
TDateTime DateOf(const TBasicDataObject& entry, ImportedColumn slot)
{
    if (const auto* item = dynamic_cast<const TBookItem*>(&entry); item && slot == icEventDate)
        return item->EventDate.GetValue();
    if (const auto* item = dynamic_cast<const TEwBookItem*>(&entry); item && slot == icRevenueDate)
        return item->RevenueDate.GetValue();
    return 0;
}

// The amount of a column; none when the entry has no such amount.
std::optional<Currency> AmountOf(const TBasicDataObject& entry, ImportedColumn slot, bool vat)
{
    // The value comes from the entry itself, whatever vat says. Net, tax and gross are summed from
    // the items of the VAT record, so they are absent when vat is false or the record has no
    // items.
    if (slot == icValue) {
        if (const auto* item = dynamic_cast<const TBookItem*>(&entry))
            return item->Amount.GetValue();
        if (const auto* item = dynamic_cast<const TEwBookItem*>(&entry))
            return item->GetTotal();
        return std::nullopt;
    }
    const TVatRecord* record = vat ? VatOf(entry) : nullptr;
    if (!record || !record->Items)
        return std::nullopt;
    switch (slot) {
    case icNet:
        return record->Items->GetNetTotal();
    case icVat:
        return record->Items->GetTaxTotal();
    case icGross:
        return record->Items->GetGrossTotal();
    default:
        return std::nullopt;
    }
}

// An amount that cannot be read (its items sum past the reach of amounts) sorts as none; its
// cell shows it unreadable.
std::optional<Currency> SortedAmountOf(const TBasicDataObject& entry, ImportedColumn slot, bool vat)
{
    // An exception leaving the comparison would break off the sort between layoutAboutToBeChanged
    // and layoutChanged.
    try {
        return AmountOf(entry, slot, vat);
    } catch (const Exception&) {
        return std::nullopt;
    }
}

QString StoredText(const TBasicDataObject& entry, ImportedColumn slot)
{
    const auto* book = dynamic_cast<const TBookItem*>(&entry);
    const auto* ew = dynamic_cast<const TEwBookItem*>(&entry);
    const TCustomer* customer = CustomerOf(entry);
    switch (slot) {
    case icDocumentNumber:
        return book ? book->DocumentSeqNo.GetValue()
               : ew ? ew->DocumentSeqNo.GetValue()
                    : QString();
    case icKsefNumber:
        return book ? book->KsefNo.GetValue() : ew ? ew->KsefNo.GetValue() : QString();
    case icContractor:
        return customer ? customer->Name.GetValue() : QString();
    case icNip:
        return customer ? customer->VatId.GetValue() : QString();
    case icDescription:
        return book ? book->EventDescription.GetValue() : QString();
    default:
        return {};
    }
}

} // namespace

ImportedBookItemsModel::ImportedBookItemsModel(QObject* parent) : QAbstractTableModel(parent)
{
    // Case counts when sorting, while FindRow ignores it.
    FCollator.setCaseSensitivity(Qt::CaseSensitive);
    FPositions.fill(-1);
}

void ImportedBookItemsModel::SetOwnedList(const TBasicObjectList* list)
{
    // Null or a list of another type leaves both pointers null, and Refresh then gives no columns
    // and no rows. The rows already shown stay until that Refresh.
    FBookList = dynamic_cast<const TBookItemsList*>(list);
    FEwBookList = FBookList ? nullptr : dynamic_cast<const TEwBookItemsList*>(list);
}

void ImportedBookItemsModel::AssignColumnIndices()
{
    FPositions.fill(-1);
    FColumns.clear();
    if (!FBookList && !FEwBookList)
        return;
    // Index into Positions: 0 and 1 for a book list, 2 and 3 for a lump-sum one, the odd ones with
    // VAT. A lump-sum list with VAT gives 2 + 1 = 3, which puts icValue in column 10.
    const std::size_t mode = (FBookList ? 0 : 2) + (FShowVat ? 1 : 0);
    // The notes column is shown only if some note has content. It has the last position in each
    // mode, so leaving it out makes no gap in the numbering.
    const bool noted = FNotes && std::any_of(FNotes->begin(), FNotes->end(),
                                             [](const auto& n) { return !n.second.IsEmpty(); });
    for (const ColumnDef& d : kColumns)
        if (d.Positions[mode] >= 0 && (d.Slot != icNotes || noted)) {
            // FPositions maps slot to column and FColumns column to slot, and the two must mirror
            // each other. They do because the positions of each mode rise by one down kColumns; a
            // column inserted there must shift all later positions of the modes that show it.
            FPositions[d.Slot] = d.Positions[mode];
            FColumns.push_back(d.Slot);
        }
}

ImportedColumn ImportedBookItemsModel::SlotAt(int column) const
{
    // A column out of range, -1 included, gives icSlotCount, which callers can test for.
    return column >= 0 && std::size_t(column) < FColumns.size() ? FColumns[std::size_t(column)]
                                                                : icSlotCount;
}

std::vector<double> ImportedBookItemsModel::ColumnWeights() const
{
    std::vector<double> weights;
    for (const ImportedColumn slot : FColumns)
        weights.push_back(Def(slot).Weight);
    // A book list without VAT and notes adds up to 0.96, so a weight of 0.15 becomes 0.156; with
    // notes the total is 1.16 and it becomes 0.129. With no columns the total is 0 and nothing is
    // divided.
    const double total = std::accumulate(weights.begin(), weights.end(), 0.0);
    if (total > 0)
        for (double& w : weights)
            w /= total;
    return weights;
}

void ImportedBookItemsModel::Refresh()
{
    // Columns and rows are replaced within one reset, so that no view asks for cells while the two
    // disagree.
    beginResetModel();
    AssignColumnIndices();
    FRows.clear();
    const TBasicObjectList* list =
        FBookList ? static_cast<const TBasicObjectList*>(FBookList) : FEwBookList;
    if (list) {
        // Every row starts unticked: ticks made before the refresh are gone.
        FRows.reserve(std::size_t(list->GetCount()));
        for (int i = 0; i < list->GetCount(); ++i)
            if (const TBasicDataObject* entry = list->GetItem(i); entry->IsNotDeleted())
                FRows.push_back({entry, false});
    }
    endResetModel();
}

QString ImportedBookItemsModel::CellText(const TBasicDataObject& entry, ImportedColumn slot) const
{
    // With VAT off the record is treated as absent, which empties the cells that read from it.
    const TVatRecord* vat = FShowVat ? VatOf(entry) : nullptr;
    switch (slot) {
    case icEventDate:
    case icRevenueDate: {
        const TDateTime date = DateOf(entry, slot);
        return date == 0 ? QString() : DateToText(date, false);
    }
    case icBookAccount: {
        const auto* book = dynamic_cast<const TBookItem*>(&entry);
        return book ? BookAccountAlias(int(book->Account.GetValue())) : QString();
    }
    case icVatSettlement:
        return vat ? VatQualificationAlias(int(vat->VatQualification.GetValue())) : QString();
    case icGtu:
        return vat ? GtuCodesToStr(vat->ProductGroups.GetValue()) : QString();
    case icProcedures:
        return vat ? ProcedureMarkersToStr(vat->Procedures.GetValue()) : QString();
    case icOther: {
        if (!vat)
            return {};
        TextList texts;
        if (vat->SalesDocumentOptions.GetValue() != 0)
            texts.push_back(SalesDocumentMarkersToStr(vat->SalesDocumentOptions.GetValue()));
        if (vat->PurchaseDocumentOptions.GetValue() != 0)
            texts.push_back(PurchaseDocumentMarkersToStr(vat->PurchaseDocumentOptions.GetValue()));
        return JoinTextsWith(texts, u" | ");
    }
    case icDocument:
        return vat ? KsefMarkerToStr(int(vat->VatDocumentType.GetValue())) : QString();
    case icNotes: {
        // Notes are looked up by the entry's address. Without FNotes the iterator is a mere
        // placeholder, so the pointer has to be tested before the iterator is compared with end().
        const auto note = FNotes ? FNotes->find(&entry) : ImportedEntryNotes::const_iterator();
        if (!FNotes || note == FNotes->end())
            return {};
        TextList texts;
        if (!note->second.Posted.isEmpty())
            texts.push_back(u"już zaksięgowana: "_s + note->second.Posted);
        if (!note->second.OtherParty.isEmpty())
            texts.push_back(note->second.OtherParty);
        return JoinTextsWith(texts, u"; ");
    }
    case icValue:
    case icNet:
    case icVat:
    case icGross: {
        // An entry without this amount gets an empty cell, not a zero. An exception from an
        // unreadable amount passes through to the caller.
        const std::optional<Currency> amount = AmountOf(entry, slot, FShowVat);
        return amount ? CurrencyToText(*amount, 2, true, false) : QString();
    }
    default:
        return StoredText(entry, slot);
    }
}

int ImportedBookItemsModel::CompareItems(const TBasicDataObject& first,
                                         const TBasicDataObject& second) const
{
    const ImportedColumn slot = SlotAt(FSortColumn);
    // With no valid sort column all entries count as equal, and a stable sort then leaves them as
    // they are.
    if (slot == icSlotCount || slot == icCheck)
        return 0;
    int result = 0;
    switch (Def(slot).Sort) {
    case Kind::Check:
        break;
    case Kind::Text:
        // StoredText has no text for icDocument, so that column is compared by the caption shown.
        result = FCollator.compare(
            slot == icDocument ? CellText(first, slot) : StoredText(first, slot),
            slot == icDocument ? CellText(second, slot) : StoredText(second, slot));
        break;
    case Kind::CellText:
        result = FCollator.compare(CellText(first, slot), CellText(second, slot));
        break;
    case Kind::Date: {
        // The time of day is cut off: 45000.25 and 45000.75 both become 45000 and count as the
        // same day.
        const double a = std::floor(DateOf(first, slot));
        const double b = std::floor(DateOf(second, slot));
        result = a < b ? -1 : a > b ? 1 : 0;
        break;
    }
    case Kind::Amount: {
        // A missing or unreadable amount is compared as a default Currency, so such entries fall
        // among those with that value instead of gathering at one end.
        const Currency a = SortedAmountOf(first, slot, FShowVat).value_or(Currency());
        const Currency b = SortedAmountOf(second, slot, FShowVat).value_or(Currency());
        result = a > b ? 1 : a == b ? 0 : -1;
        break;
    }
    }
    // Negating the result, rather than reversing the rows, lets equal entries keep their present
    // order in both directions.
    return FSortAscending ? result : -result;
}

void ImportedBookItemsModel::ColumnClick(int column)
{
    const ImportedColumn slot = SlotAt(column);
    if (slot == icCheck || slot == icSlotCount)
        return;
    // Clicks on columns 3, 3 and 5 sort by 3 ascending, by 3 descending, then by 5 ascending.
    if (column == FSortColumn) {
        FSortAscending = !FSortAscending;
    } else {
        FSortColumn = column;
        FSortAscending = true;
    }
    sort(column, FSortAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void ImportedBookItemsModel::sort(int column, Qt::SortOrder order)
{
    if (SlotAt(column) == icCheck || SlotAt(column) == icSlotCount)
        return;
    // Both members are set before the sort because CompareItems reads the column and the direction
    // from them.
    FSortColumn = column;
    FSortAscending = order == Qt::AscendingOrder;
    emit layoutAboutToBeChanged();
    // Stable on purpose of chained sorts: by date and then by contractor leaves each contractor's
    // entries in date order. Ticks are part of Row and move along with their entries.
    std::stable_sort(FRows.begin(), FRows.end(), [this](const Row& a, const Row& b) {
        return CompareItems(*a.Entry, *b.Entry) < 0;
    });
    emit layoutChanged();
}

// Searches the text as shown, so a date is found by its formatted form. The result is the first
// match at or after from, a negative from counting as 0; the tick column, an unknown column and an
// empty phrase give -1.
int ImportedBookItemsModel::FindRow(int column, const QString& phrase, int from) const
{
    const ImportedColumn slot = SlotAt(column);
    if (slot == icCheck || slot == icSlotCount || phrase.isEmpty())
        return -1;
    // The try stands inside the loop, so an unreadable amount costs only its own row and the
    // search goes on.
    for (int row = std::max(from, 0); row < rowCount(); ++row)
        try {
            if (CellText(*FRows[std::size_t(row)].Entry, slot)
                    .contains(phrase, Qt::CaseInsensitive))
                return row;
        } catch (const Exception&) {
            // An unreadable cell holds no phrase.
        }
    return -1;
}

int ImportedBookItemsModel::GetCheckedCount() const
{
    return int(std::count_if(FRows.begin(), FRows.end(), [](const Row& r) { return r.Checked; }));
}

bool ImportedBookItemsModel::IsObjectChecked(const TBasicDataObject& entry) const
{
    // Scans the rows on each call; to test many entries, take the set from CheckedEntries once.
    const auto row =
        std::find_if(FRows.begin(), FRows.end(), [&](const Row& r) { return r.Entry == &entry; });
    return row != FRows.end() && row->Checked;
}

std::unordered_set<const TBasicDataObject*> ImportedBookItemsModel::CheckedEntries() const
{
    std::unordered_set<const TBasicDataObject*> checked;
    for (const Row& row : FRows)
        if (row.Checked)
            checked.insert(row.Entry);
    return checked;
}

void ImportedBookItemsModel::SetChecked(int row, bool checked)
{
    // Setting the state a row already has ends here, so neither the signal nor OnItemChecked is
    // raised without a change.
    if (row < 0 || std::size_t(row) >= FRows.size() || FRows[std::size_t(row)].Checked == checked)
        return;
    FRows[std::size_t(row)].Checked = checked;
    const QModelIndex cell = index(row, ColumnOf(icCheck));
    emit dataChanged(cell, cell, {Qt::CheckStateRole});
    // Called last, when the new state is stored and the views are told, so a handler asking for
    // GetCheckedCount gets the new count.
    if (OnItemChecked)
        OnItemChecked(row);
}

int ImportedBookItemsModel::rowCount(const QModelIndex& parent) const
{
    // The model is flat: a valid parent is a cell, and cells have no child rows.
    return parent.isValid() ? 0 : int(FRows.size());
}

int ImportedBookItemsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(FColumns.size());
}

QVariant ImportedBookItemsModel::data(const QModelIndex& index, int role) const
{
    return FCells.Read(role, [&] { return CellData(index, role); });
}

QVariant ImportedBookItemsModel::CellData(const QModelIndex& index, int role) const
{
    if (!index.isValid() || std::size_t(index.row()) >= FRows.size())
        return {};
    const Row& row = FRows[std::size_t(index.row())];
    const ImportedColumn slot = SlotAt(index.column());
    // The tick column answers no other role, so nothing but the check box is drawn there.
    if (slot == icCheck)
        return role == Qt::CheckStateRole ? QVariant(row.Checked ? Qt::Checked : Qt::Unchecked)
                                          : QVariant();
    if (role == Qt::DisplayRole)
        return CellText(*row.Entry, slot);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Def(slot).Align);
    return {};
}

QVariant ImportedBookItemsModel::headerData(int section, Qt::Orientation orientation,
                                            int role) const
{
    if (orientation != Qt::Horizontal || SlotAt(section) == icSlotCount)
        return {};
    if (role == Qt::DisplayRole)
        return QString::fromUtf16(Def(SlotAt(section)).Caption);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Def(SlotAt(section)).Align);
    return {};
}

Qt::ItemFlags ImportedBookItemsModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Without this flag the view shows the box but ignores clicks on it.
    if (SlotAt(index.column()) == icCheck)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

bool ImportedBookItemsModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::CheckStateRole || SlotAt(index.column()) != icCheck)
        return false;
    // Only Qt::Checked (2) ticks the row; Unchecked (0) and PartiallyChecked (1) both clear it.
    SetChecked(index.row(), value.toInt() == Qt::Checked);
    return true;
}

} // namespace Importedbookitems
