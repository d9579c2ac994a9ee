/*
 * Holds the rows and columns of the list and serves them to Qt views as a table. Each row keeps
 * one QVariant per column, in column order, so adding or deleting a column changes the rows too.
 * Single-cell writes from code and from editors meet in StoreValue, which keeps the single-check
 * rule and tells the view and the owner. Reads go from data through CellData to the text built by
 * CellText for the column's data type. Rows and columns are owned through pointers, so references
 * to them survive sorting and moving but not removal.
 */
#include "SmartListModel.h"

#include "Currency.h"
#include "DisplayDoubleReader.h"
#include "NumberUtils.h"
#include "SmartListViewCommons.h"
#include "StringUtils.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QString NumberCellText(const QVariant& value, int digits)
{
    // An amount stored as Currency is formatted as one; any other value goes through double.
    return value.canConvert<Currency>() && value.metaType() == QMetaType::fromType<Currency>()
               ? CurrencyToText(value.value<Currency>(), digits, true, false)
               : FloatToText(value.toDouble(), digits, true, false);
}

} // namespace

namespace {

// What UnreadableValueCell holds; nothing else is of its kind.
struct UnreadableValue
{
};

} // namespace

Q_DECLARE_METATYPE(UnreadableValue)

QVariant AmountCell(Currency amount)
{
    return QVariant::fromValue(amount);
}

QVariant UnreadableValueCell()
{
    // CellText knows this marker by its type and throws ERangeError for it, whatever the column's
    // data type.
    return QVariant::fromValue(UnreadableValue());
}

// Dictionary

void TSmartListDictionary::Delete(std::int32_t id)
{
    const int i = IndexOf(id);
    if (i >= 0)
        FItems.erase(FItems.begin() + i);
}

// Searches from the front, so the first of several entries with the same id counts; -1 when there
// is none.
int TSmartListDictionary::IndexOf(std::int32_t id) const
{
    for (std::size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i].Id == id)
            return int(i);
    return -1;
}

// Joins the captions of the set bits from the lowest bit up, whatever the dictionary's order: 5
// with entries 4 = "B" and 1 = "A" gives "A;B". Set bits without an entry are left out.
QString TSmartListDictionary::GetBitSetCaption(std::int32_t bits) const
{
    QString result;
    for (int i = 0; i < 32; ++i) {
        // Shifted as unsigned, because bit 31 does not fit a positive int32; the cast makes it the
        // negative id under which that bit is looked up.
        const auto bit = static_cast<std::int32_t>(std::uint32_t(1) << i);
        if ((bits & bit) == 0)
            continue;
        const int at = IndexOf(bit);
        if (at < 0)
            continue;
        if (!result.isEmpty())
            result += u';';
        result += Captions(at);
    }
    return result;
}

// Column

TInputCheck TSmartListColumn::InputCheck() const
{
    // A check set on the column goes before the one derived from its data type.
    if (FInputCheck)
        return FInputCheck;
    switch (FDataType) {
    case dtInt:
        // With a dictionary the cell shows captions, which a check for numbers would refuse.
        return FDictionary.GetCount() > 0 ? TInputCheck() : NumberInputCheck(true, false);
    case dtFloat:
        return NumberInputCheck(true, true, FDigits);
    case dtCurr:
        return NumberInputCheck(true, true, FDigits, kAmountMost);
    default:
        return {};
    }
}

TInputFormat TSmartListColumn::InputFormat() const
{
    if (FInputFormat || (FDataType != dtFloat && FDataType != dtCurr))
        return FInputFormat;
    // The digits are copied, so the function can outlive the column but does not follow a later
    // change of its digits. Blank text stays blank instead of being formatted as a number.
    return [digits = FDigits](const QString& text) {
        return text.trimmed().isEmpty()
                   ? QString()
                   : FloatToText(TSmartListViewCommons::StrToDoubleEx(text), digits, true, false);
    };
}

// Looked up on each call rather than stored, so it stays right when an earlier column is deleted.
int TSmartListColumn::GetIndex() const
{
    return FModel.GetColumnIndex(*this);
}

// Sums the widths of the columns before this one: with widths 30, 100 and 50 the third starts at
// 130.
int TSmartListColumn::Left() const
{
    int left = 0;
    for (int i = 0; i < GetIndex(); ++i)
        left += FModel.Columns(i).Width();
    return left;
}

void TSmartListColumn::SetDataType(TDataType value)
{
    FDataType = value;
    // A bit set cannot be edited. Changing to another type later does not make the column editable
    // again.
    if (value == dtBitSet)
        FEditable = false;
    Changed();
    // The column may have become the check column or ceased to be it, which moves or removes the
    // header's check box.
    emit FModel.HeaderCheckChanged();
}

void TSmartListColumn::SetCaption(const QString& value)
{
    if (FDataType == dtCheck)
        return;
    FCaption = value;
    emit FModel.headerDataChanged(Qt::Horizontal, GetIndex(), GetIndex());
}

void TSmartListColumn::Delete()
{
    FModel.DeleteColumn(*this);
}

void TSmartListColumn::Changed(bool cells)
{
    const int index = GetIndex();
    emit FModel.ColumnSettingsChanged(index);
    // Without rows there is no valid last index to report, so only the settings signal goes out.
    if (cells && FModel.Count() > 0)
        emit FModel.dataChanged(FModel.index(0, index), FModel.index(FModel.Count() - 1, index));
}

// Row

void TSmartListItem::SetValues(int index, const QVariant& value)
{
    // A write from code: StoreValue reports it to the view, or drops it when the focused cell
    // already holds that value.
    FModel.StoreValue(*this, index, value, false);
}

void TSmartListItem::DoValueChanged(const QVariant& value, int index)
{
    // A write from an editor: StoreValue takes it even when equal, and sends dataChanged just for
    // a check column.
    FModel.StoreValue(*this, index, value, true);
}

bool TSmartListItem::GetChecked() const
{
    const int column = FModel.CheckColumnIndex();
    return column >= 0 && FValues[std::size_t(column)].toBool();
}

// Goes through SetValues, so checking a row clears the others when multiple checks are off.
// Without a check column nothing happens.
void TSmartListItem::SetChecked(bool value)
{
    const int column = FModel.CheckColumnIndex();
    if (column >= 0)
        SetValues(column, value);
}

// The row stays in the model with its index and its place in the counts; hiding it is left to
// whoever receives the signal.
void TSmartListItem::SetVisible(bool value)
{
    if (FVisible == value)
        return;
    FVisible = value;
    emit FModel.ItemVisibilityChanged(GetIndex(), value);
}

void TSmartListItem::SetEnabled(bool value)
{
    FEnabled = value;
    const int row = GetIndex();
    // A row without columns has no cells, so there is no index range to report.
    if (FModel.ColumnCount() == 0)
        return;
    emit FModel.dataChanged(FModel.index(row, 0), FModel.index(row, FModel.ColumnCount() - 1));
}

void TSmartListItem::SetColor(std::optional<std::uint32_t> value)
{
    FColor = value;
    const int row = GetIndex();
    if (FModel.ColumnCount() == 0)
        return;
    emit FModel.dataChanged(FModel.index(row, 0), FModel.index(row, FModel.ColumnCount() - 1));
}

int TSmartListItem::GetIndex() const
{
    return FModel.GetItemIndex(*this);
}

// If the removal is allowed, the item is destroyed during this call and must not be used
// afterwards.
void TSmartListItem::Delete()
{
    FModel.Delete(*this);
}

void TSmartListItem::Up()
{
    FModel.Up(*this);
}

void TSmartListItem::Down()
{
    FModel.Down(*this);
}

// Model

SmartListModel::SmartListModel(QObject* parent)
    : QAbstractTableModel(parent), FFormats(FormatSettingsFromLocale())
{}

SmartListModel::~SmartListModel() = default;

TSmartListColumn& SmartListModel::AddColumn()
{
    const int at = ColumnCount();
    beginInsertColumns({}, at, at);
    FColumns.push_back(std::make_unique<TSmartListColumn>(*this));
    // The rows get their empty value before endInsertColumns, because a view may read the new
    // cells as soon as that call announces them.
    for (auto& item : FItems)
        item->FValues.emplace_back();
    endInsertColumns();
    return *FColumns.back();
}

void SmartListModel::DeleteColumn(TSmartListColumn& column)
{
    const int at = GetColumnIndex(column);
    if (at < 0)
        return;
    beginRemoveColumns({}, at, at);
    for (auto& item : FItems)
        item->FValues.erase(item->FValues.begin() + at);
    // Destroys the column, so the caller's reference ends here.
    FColumns.erase(FColumns.begin() + at);
    endRemoveColumns();
    emit HeaderCheckChanged();
}

// The rows go with the columns, as their values have no meaning without them. OnItemDelete and
// OnItemDeleted are not called.
void SmartListModel::ClearColumns()
{
    beginResetModel();
    FItems.clear();
    FColumns.clear();
    FSelected = nullptr;
    FFocusedItem = nullptr;
    endResetModel();
    emit HeaderCheckChanged();
}

int SmartListModel::GetColumnIndex(const TSmartListColumn& column) const
{
    for (std::size_t i = 0; i < FColumns.size(); ++i)
        if (FColumns[i].get() == &column)
            return int(i);
    return -1;
}

int SmartListModel::TotalWidth() const
{
    int total = 0;
    for (const auto& column : FColumns)
        total += column->Width();
    return total;
}

TSmartListColumn* SmartListModel::CheckColumn() const
{
    const int index = CheckColumnIndex();
    return index < 0 ? nullptr : FColumns[std::size_t(index)].get();
}

// The first dtCheck column is the check column; -1 means there is none, and then no row counts as
// checked.
int SmartListModel::CheckColumnIndex() const
{
    for (std::size_t i = 0; i < FColumns.size(); ++i)
        if (FColumns[i]->DataType() == dtCheck)
            return int(i);
    return -1;
}

TSmartListItem& SmartListModel::Add()
{
    const int at = Count();
    beginInsertRows({}, at, at);
    FItems.push_back(std::make_unique<TSmartListItem>(*this, ColumnCount()));
    auto& item = *FItems.back();
    const int check = CheckColumnIndex();
    // Set before endInsertRows, so that the view first sees the row with a definite unchecked
    // state.
    if (check >= 0)
        item.FValues[std::size_t(check)] = false;
    endInsertRows();
    // A new unchecked row ends the state in which all rows are checked.
    if (check >= 0)
        emit HeaderCheckChanged();
    return item;
}

// Asks OnItemDelete first, and the row stays if the handler sets allow to false. DeleteChecked and
// DeleteSelected do not ask.
void SmartListModel::Delete(TSmartListItem& item)
{
    if (OnItemDelete) {
        bool allow = true;
        OnItemDelete(*this, item, allow);
        if (!allow)
            return;
    }
    // Compares addresses alone, since the loop goes on after the item has been destroyed.
    RemoveRows([&item](const TSmartListItem& row) { return &row == &item; });
}

void SmartListModel::DeleteChecked()
{
    RemoveRows([](const TSmartListItem& row) { return row.GetChecked(); });
}

void SmartListModel::DeleteSelected()
{
    // With no selection this is null and matches no row.
    const TSmartListItem* selected = FSelected;
    RemoveRows([selected](const TSmartListItem& row) { return &row == selected; });
}

void SmartListModel::RemoveRows(const std::function<bool(const TSmartListItem&)>& which)
{
    bool removed = false;
    // From the end, so that each removal leaves the rows still to look at in place.
    for (int i = Count() - 1; i >= 0; --i) {
        if (!which(Items(i)))
            continue;
        beginRemoveRows({}, i, i);
        // Both pointers are cleared before the row is destroyed, so whatever reacts to
        // endRemoveRows finds no dangling one.
        if (FSelected == FItems[std::size_t(i)].get())
            FSelected = nullptr;
        if (FFocusedItem == FItems[std::size_t(i)].get())
            FFocusedItem = nullptr;
        FItems.erase(FItems.begin() + i);
        endRemoveRows();
        removed = true;
    }
    if (!removed)
        return;
    emit HeaderCheckChanged();
    // Called once after the whole removal, however many rows went, and not at all if none did.
    if (OnItemDeleted)
        OnItemDeleted(*this);
}

void SmartListModel::Up(TSmartListItem& item)
{
    const int row = GetItemIndex(item);
    if (row <= 0)
        return;
    if (OnItemMove) {
        bool allow = true;
        // The handler gets +1 for a move up and -1 for a move down, the reverse of the change in
        // row number.
        OnItemMove(*this, item, +1, allow);
        if (!allow)
            return;
    }
    beginMoveRows({}, row, row, {}, row - 1);
    std::swap(FItems[std::size_t(row)], FItems[std::size_t(row - 1)]);
    endMoveRows();
}

void SmartListModel::Down(TSmartListItem& item)
{
    const int row = GetItemIndex(item);
    if (row < 0 || row >= Count() - 1)
        return;
    if (OnItemMove) {
        bool allow = true;
        OnItemMove(*this, item, -1, allow);
        if (!allow)
            return;
    }
    // Reported as the next row moving up in front of this one: for row 2, row 3 goes before row 2.
    // Qt refuses a move of a row to the position right after itself, so the target row + 1 would
    // not work for this row.
    beginMoveRows({}, row + 1, row + 1, {}, row);
    std::swap(FItems[std::size_t(row)], FItems[std::size_t(row + 1)]);
    endMoveRows();
}

// Exchanges two rows at any distance without asking OnItemMove. An item that is not in the model,
// or the same item twice, changes nothing.
void SmartListModel::Swap(TSmartListItem& a, TSmartListItem& b)
{
    const int i = GetItemIndex(a);
    const int j = GetItemIndex(b);
    if (i < 0 || j < 0 || i == j)
        return;
    Permute([&] { std::swap(FItems[std::size_t(i)], FItems[std::size_t(j)]); });
}

// Reorders rows while keeping persistent indexes, such as a view's selection, on their rows. It
// notes the item behind each index, runs the change and looks up the item's new row: an index on
// row 0 follows its item to row 3 after a swap of the two. The change may reorder FItems but must
// not remove items, as the noted pointers are used afterwards.
void SmartListModel::Permute(const std::function<void()>& change)
{
    emit layoutAboutToBeChanged();
    const QModelIndexList before = persistentIndexList();
    std::vector<const TSmartListItem*> rows;
    rows.reserve(std::size_t(before.size()));
    for (const auto& index : before)
        rows.push_back(FItems[std::size_t(index.row())].get());
    change();
    QModelIndexList after;
    after.reserve(before.size());
    for (qsizetype k = 0; k < before.size(); ++k)
        after.append(index(GetItemIndex(*rows[std::size_t(k)]), before[k].column()));
    changePersistentIndexList(before, after);
    emit layoutChanged();
}

// Removes the rows and keeps the columns, without calling OnItemDelete or OnItemDeleted.
void SmartListModel::Clear()
{
    beginResetModel();
    FItems.clear();
    FSelected = nullptr;
    FFocusedItem = nullptr;
    endResetModel();
    emit HeaderCheckChanged();
}

void SmartListModel::Sort()
{
    if (!OnCompare || Count() < 2)
        return;
    Permute([this] { QuickSort(0, Count() - 1); });
}

// Hoare's partitioning around the middle row, as the owners' compare handlers expect it.
void SmartListModel::QuickSort(int l, int r)
{
    auto compare = [this](int row, const TSmartListItem& pivot) {
        // A handler that leaves the result alone declares the rows equal.
        int result = 0;
        OnCompare(*this, Items(row), const_cast<TSmartListItem&>(pivot), result);
        return result;
    };
    int i = l;
    int j = r;
    // Refers to the item, not to its position, so it stays the same row while the swaps below move
    // it.
    const TSmartListItem& pivot = Items((l + r) / 2);
    while (i <= j) {
        // The scans have no bounds check and rely on stopping at the pivot, so OnCompare must give
        // 0 for a row against itself and be consistent. Rows that compare equal may change their
        // order.
        while (compare(i, pivot) < 0)
            ++i;
        while (compare(j, pivot) > 0)
            --j;
        if (i <= j) {
            std::swap(FItems[std::size_t(i)], FItems[std::size_t(j)]);
            ++i;
            --j;
        }
    }
    // For 3, 1, 2 the pivot is 1: the first pass swaps 3 and 1 and leaves i = 1, j = 0. The left
    // part is then done, and the right part 3, 2 is sorted by the second call.
    if (l < j)
        QuickSort(l, j);
    if (i < r)
        QuickSort(i, r);
}

int SmartListModel::GetItemIndex(const TSmartListItem& item) const
{
    for (std::size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i].get() == &item)
            return int(i);
    return -1;
}

int SmartListModel::CheckedCount() const
{
    return int(std::count_if(FItems.begin(), FItems.end(),
                             [](const auto& item) { return item->GetChecked(); }));
}

TSmartListItem* SmartListModel::Checked() const
{
    return GetCheckedItems(0);
}

TSmartListItem* SmartListModel::GetCheckedItems(int n) const
{
    // Counts down on checked rows alone: with rows 1 and 4 checked, n = 1 drops to 0 at row 1 and
    // row 4 is returned. Null when n is negative or too large.
    for (const auto& item : FItems)
        if (item->GetChecked() && n-- == 0)
            return item.get();
    return nullptr;
}

int SmartListModel::VisibleCount() const
{
    return int(std::count_if(FItems.begin(), FItems.end(),
                             [](const auto& item) { return item->Visible(); }));
}

int SmartListModel::EnabledCount() const
{
    return int(std::count_if(FItems.begin(), FItems.end(),
                             [](const auto& item) { return item->Enabled(); }));
}

int SmartListModel::EnabledAndVisibleCount() const
{
    return int(std::count_if(FItems.begin(), FItems.end(),
                             [](const auto& item) { return item->Enabled() && item->Visible(); }));
}

// Hidden and disabled rows count too, and an empty list is not checked.
bool SmartListModel::HeaderChecked() const
{
    return !FItems.empty() && CheckedCount() == Count();
}

void SmartListModel::HeaderCheckClicked(bool checked)
{
    TSmartListColumn* column = CheckColumn();
    if (!column || !FAllowMultiCheck)
        return;
    const int at = column->GetIndex();
    // Written straight into every row, hidden and disabled ones included, so OnValueChanged is not
    // raised. One dataChanged covers the column and OnMultiCheck reports the click once, after the
    // values are in place.
    for (auto& item : FItems)
        item->FValues[std::size_t(at)] = checked;
    if (Count() > 0)
        emit dataChanged(index(0, at), index(Count() - 1, at));
    emit HeaderCheckChanged();
    if (OnMultiCheck)
        OnMultiCheck(*column);
}

// Turning this off leaves existing checks as they are; the next row to be checked clears the
// others.
void SmartListModel::SetAllowMultiCheck(bool value)
{
    if (FAllowMultiCheck == value)
        return;
    FAllowMultiCheck = value;
    emit HeaderCheckChanged();
}

void SmartListModel::SetNavigationMode(TNavigationMode value)
{
    FNavigationMode = value;
}

// Only remembers the cell, for StoreValue to compare with; the item is not owned and is forgotten
// when its row is removed.
void SmartListModel::SetFocusedCell(const TSmartListItem* item, int column)
{
    FFocusedItem = item;
    FFocusedColumn = column;
}

void SmartListModel::StoreValue(TSmartListItem& item, int column, const QVariant& value,
                                bool fromEditor)
{
    auto& stored = item.FValues[std::size_t(column)];
    // Code writing an equal value to the focused cell ends here without any notification. In other
    // cells an equal value still passes through all the steps below.
    if (!fromEditor && stored == value && FFocusedItem == &item && FFocusedColumn == column)
        return;
    stored = value;
    const bool isCheck = Columns(column).DataType() == dtCheck;
    // Runs after the value is stored and before OnValueChanged, so the handler already sees a
    // single checked row.
    if (isCheck && !FAllowMultiCheck && value.toBool())
        ApplySingleCheck(item, column);
    if (!fromEditor || isCheck)
        CellChanged(item, column);
    if (isCheck)
        emit HeaderCheckChanged();
    if (OnValueChanged)
        OnValueChanged(*this, item, column);
}

// Clears the check of the other rows and reports each cleared cell to the view, but raises no
// OnValueChanged for them.
void SmartListModel::ApplySingleCheck(TSmartListItem& item, int column)
{
    for (auto& other : FItems) {
        if (other.get() == &item || !other->FValues[std::size_t(column)].toBool())
            continue;
        other->FValues[std::size_t(column)] = false;
        CellChanged(*other, column);
    }
}

void SmartListModel::CellChanged(const TSmartListItem& item, int column)
{
    const QModelIndex at = index(GetItemIndex(item), column);
    emit dataChanged(at, at);
}

bool SmartListModel::InSelectionControlMode(TEditMode mode)
{
    return mode == emCombo || mode == emComboList || mode == emCheckBox || mode == emDateTime;
}

// A dtBool cell is a check box unless its column edits through a combo; then it shows its value as
// text.
bool SmartListModel::IsCheckCell(const TSmartListColumn& column)
{
    return column.DataType() == dtCheck ||
           (column.DataType() == dtBool && column.EditMode() != emCombo &&
            column.EditMode() != emComboList);
}

bool SmartListModel::IsEditableCell(int row, int column) const
{
    const auto& c = Columns(column);
    return c.Editable() && c.DataType() != dtActions && Items(row).Enabled();
}

// Selection applies in grid navigation, to visible, enabled rows and editable columns. Dates,
// times and actions are excluded by data type, and with allowControlsInGrid so are the edit modes
// that InSelectionControlMode names.
bool SmartListModel::CanSelect(int row, int column, bool allowControlsInGrid) const
{
    const auto& c = Columns(column);
    const auto& item = Items(row);
    const TDataType kind = c.DataType();
    return FNavigationMode == nmGrid && item.Visible() && item.Enabled() && c.Editable() &&
           kind != dtDateTime && kind != dtDate && kind != dtTime && kind != dtActions &&
           !(allowControlsInGrid && InSelectionControlMode(c.EditMode()));
}

QString SmartListModel::BuildValueStr(const TSmartListItem& item, int column) const
{
    const QString text = EditText(item, column);
    const TDataType kind = Columns(column).DataType();
    // Grid cells draw one line; so does every dtStr cell.
    return kind == dtStr || (kind == dtText && FNavigationMode == nmGrid) ? JoinedLines(text)
                                                                          : text;
}

QString SmartListModel::EditText(const TSmartListItem& item, int column) const
{
    // Painted straight from here too, so never past this point.
    return FCells.Text([&] { return CellText(item, column); });
}

QString SmartListModel::CellText(const TSmartListItem& item, int column) const
{
    const TSmartListColumn& c = Columns(column);
    const QVariant& value = item.FValues[std::size_t(column)];
    // Tested before the data type, because the conversions below would turn the marker into an
    // ordinary empty or zero value.
    if (value.metaType() == QMetaType::fromType<UnreadableValue>())
        throw ERangeError(Currency::OutOfRangeMessage());
    switch (c.DataType()) {
    case dtStr:
    case dtText:
        return value.toString();
    case dtBool:
        // An unset value converts to false and so reads as NIE.
        return value.toBool() ? u"TAK"_s : u"NIE"_s;
    case dtInt:
        // With a dictionary the number is an id: an unknown one gives an empty text, and an unset
        // value is looked up as 0.
        if (c.Dictionary().GetCount() > 0) {
            const int at = c.Dictionary().IndexOf(value.toInt());
            return at < 0 ? QString() : c.Dictionary().Captions(at);
        }
        return value.isValid() ? QString::number(value.toInt()) : QString();
    case dtBitSet:
        return c.Dictionary().GetCount() > 0 ? c.Dictionary().GetBitSetCaption(value.toInt())
                                             : QString::number(value.toInt());
    case dtFloat:
    case dtCurr:
        // An unset number stays blank; the conversion to double would show it as zero.
        if (!value.isValid())
            return {};
        return NumberCellText(value, c.Digits());
    case dtDateTime: {
        // 0 means no date and is shown blank. The formats were read when the model was built, so a
        // later change of locale does not reach these texts.
        const double v = CalendarDate(value.toDouble());
        return v == 0 ? QString()
                      : DateToStr(v, FFormats) + u' ' + FormatDateTime(u"hh:nn"_s, v, FFormats);
    }
    case dtDate: {
        const double v = CalendarDate(value.toDouble());
        return v == 0 ? QString() : DateToStr(v, FFormats);
    }
    case dtTime: {
        const double v = CalendarDate(value.toDouble());
        return v == 0 ? QString() : FormatDateTime(u"hh:nn"_s, v, FFormats);
    }
    case dtActions:
    case dtCheck:
        return {};
    }
    return {};
}

// Turns typed text into the value to store, by the column's data type. setData does not call it,
// so whoever commits an editor's text has to convert it first.
QVariant SmartListModel::ValueFromEditText(int column, const QString& text) const
{
    const TSmartListColumn& c = Columns(column);
    switch (c.DataType()) {
    case dtInt:
        return TSmartListViewCommons::StrToIntEx(text);
    case dtFloat:
        return TSmartListViewCommons::Approx(TSmartListViewCommons::StrToDoubleEx(text),
                                             c.Digits());
    case dtCurr: {
        // To the column's places on the amount's count, halves away from zero as Approx rounds;
        // a column without places keeps what was typed.
        const Currency typed = TSmartListViewCommons::StrToCurrEx(text);
        const Currency amount = c.Digits() < 0 ? typed : RoundCurrency(typed, c.Digits());
        return QVariant::fromValue(TSmartListViewCommons::ToCurr(amount));
    }
    default:
        // Other types, dates and booleans among them, get the text back unchanged.
        return text;
    }
}

int SmartListModel::rowCount(const QModelIndex& parent) const
{
    // A table's cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : Count();
}

int SmartListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount();
}

QVariant SmartListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    return FCells.Read(role, [&] { return CellData(index, role); });
}

QVariant SmartListModel::CellData(const QModelIndex& index, int role) const
{
    const TSmartListItem& item = Items(index.row());
    const TSmartListColumn& column = Columns(index.column());
    switch (role) {
    case Qt::DisplayRole:
        // A check box cell gives no text, or the view would draw it beside the box.
        return IsCheckCell(column) ? QVariant() : QVariant(BuildValueStr(item, index.column()));
    case Qt::EditRole:
        return EditText(item, index.column());
    // The stored value itself, without formatting; an unreadable marker comes through here as it
    // is.
    case kValueRole:
        return item.FValues[std::size_t(index.column())];
    case Qt::CheckStateRole:
        // Even an unchecked state would make the view draw a box, so other cells return nothing.
        if (!IsCheckCell(column))
            return {};
        return item.FValues[std::size_t(index.column())].toBool() ? Qt::Checked : Qt::Unchecked;
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(column.Alignment() | Qt::AlignVCenter);
    case kColorRole:
        return item.Color() ? QVariant(*item.Color()) : QVariant();
    default:
        return {};
    }
}

bool SmartListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid())
        return false;
    TSmartListItem& item = Items(index.row());
    if (role == Qt::CheckStateRole) {
        // A partial check state counts as unchecked.
        item.DoValueChanged(value.toInt() == Qt::Checked, index.column());
        return true;
    }
    if (role == Qt::EditRole || role == kValueRole) {
        // The variant is stored as given under both roles, without conversion to the column's
        // type.
        item.DoValueChanged(value, index.column());
        return true;
    }
    return false;
}

Qt::ItemFlags SmartListModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const TSmartListItem& item = Items(index.row());
    const TSmartListColumn& column = Columns(index.column());
    Qt::ItemFlags result = Qt::ItemIsSelectable;
    if (item.Enabled())
        result |= Qt::ItemIsEnabled;
    if (IsEditableCell(index.row(), index.column())) {
        // A check cell is toggled in place, so it is made checkable instead of editable and no
        // text editor opens on it.
        result |= IsCheckCell(column) ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable;
    }
    return result;
}

QVariant SmartListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and sections out of range have no data.
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount())
        return {};
    if (role == Qt::DisplayRole)
        return Columns(section).Caption();
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Columns(section).Alignment() | Qt::AlignVCenter);
    return {};
}
