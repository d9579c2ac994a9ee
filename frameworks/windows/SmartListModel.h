#pragma once

#include "DateTimeFormat.h"
#include "InputRule.h"
#include "UnreadableCells.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class Currency;

// The rows, columns and values of the editable list view, and every rule about them that needs
// no widget: display texts, what typed text becomes, check marks, moving, deleting, sorting.

enum TDataType : std::uint8_t
{
    dtStr,
    dtText,
    dtBool,
    dtInt,
    dtBitSet,
    dtFloat,
    dtCurr,
    dtDateTime,
    dtDate,
    dtTime,
    dtActions,
    dtCheck
};
enum TEditMode : std::uint8_t
{
    emEdit,
    emCombo,
    emComboList,
    emCheckBox,
    emDateTime
};
enum TNavigationMode : std::uint8_t
{
    nmControls,
    nmGrid
};

class SmartListModel;
class TSmartListEditDialog;

struct TSmartListDictItem
{
    std::int32_t Id = 0;
    QString Value;
};

// Identifier-caption pairs in insertion order.
class TSmartListDictionary
{
public:
    std::int32_t Ids(int i) const { return FItems[std::size_t(i)].Id; }
    const QString& Captions(int i) const { return FItems[std::size_t(i)].Value; }
    int GetCount() const { return int(FItems.size()); }
    void Add(std::int32_t id, const QString& caption) { FItems.push_back({id, caption}); }
    void Delete(std::int32_t id);
    void Clear() { FItems.clear(); }
    void Copy(const TSmartListDictionary& source) { FItems = source.FItems; }
    int IndexOf(std::int32_t id) const;
    // The captions of the entries 2^i for every set bit i, joined by ";".
    QString GetBitSetCaption(std::int32_t bits) const;

private:
    std::vector<TSmartListDictItem> FItems;
};

// One column. Changes reach every cell of the column at once.
class TSmartListColumn
{
public:
    explicit TSmartListColumn(SmartListModel& model) : FModel(model) {}

    int GetIndex() const;
    int Left() const;
    TDataType DataType() const { return FDataType; }
    // dtBitSet makes the column read-only in place, edited through the multi-choice dialog.
    void SetDataType(TDataType value);
    TEditMode EditMode() const { return FEditMode; }
    void SetEditMode(TEditMode value)
    {
        FEditMode = value;
        Changed();
    }
    int Width() const { return FWidth; }
    // The list's cells stay as they are: only the column's section follows.
    void SetWidth(int value)
    {
        FWidth = value;
        Changed(false);
    }
    Qt::Alignment Alignment() const { return FAlignment; }
    void SetAlignment(Qt::Alignment value)
    {
        FAlignment = value;
        Changed();
    }
    int Digits() const { return FDigits; }
    void SetDigits(int value)
    {
        FDigits = value;
        Changed();
    }
    bool Editable() const { return FEditable; }
    void SetEditable(bool value)
    {
        FEditable = value;
        Changed();
    }
    const QString& Caption() const { return FCaption; }
    // Ignored for dtCheck: its section shows the check box.
    void SetCaption(const QString& value);
    TSmartListDictionary& Dictionary() { return FDictionary; }
    const TSmartListDictionary& Dictionary() const { return FDictionary; }
    QStringList& StringValues() { return FStringValues; }
    const QStringList& StringValues() const { return FStringValues; }
    bool ShowEditButton() const { return FShowEditButton; }
    void SetShowEditButton(bool value)
    {
        FShowEditButton = value;
        Changed();
    }
    // Not owned.
    TSmartListEditDialog* EditDialog() const { return FEditDialog; }
    void SetEditDialog(TSmartListEditDialog* value) { FEditDialog = value; }
    int EditButtonPicture() const { return FEditButtonPicture; }
    void SetEditButtonPicture(int value) { FEditButtonPicture = value; }
    int Tag() const { return FTag; }
    void SetTag(int value) { FTag = value; }
    // What the cell's editor takes: its own check, else the number rule of a number column (at
    // most Digits decimals, an amount at most kAmountMost); none for other columns. A refused text
    // is never stored into the row.
    TInputCheck InputCheck() const;
    void SetInputCheck(TInputCheck value) { FInputCheck = std::move(value); }
    // How the editor shows a taken text when it is left: its own format, else a number column's
    // (Digits decimals, grouped); none leaves it as typed.
    TInputFormat InputFormat() const;
    void SetInputFormat(TInputFormat value) { FInputFormat = std::move(value); }
    // Shown in silver in an empty text cell of a grid.
    const QString& Placeholder() const { return FPlaceholder; }
    void SetPlaceholder(const QString& value)
    {
        FPlaceholder = value;
        Changed();
    }
    int DropDownCount() const { return FDropDownCount; }
    void SetDropDownCount(int value) { FDropDownCount = value; }
    void Delete();

private:
    // cells: the change shows in the column's cells, which the list's views draw again.
    void Changed(bool cells = true);

    SmartListModel& FModel;
    TDataType FDataType = dtStr;
    TEditMode FEditMode = emEdit;
    int FWidth = 50;
    Qt::Alignment FAlignment = Qt::AlignLeft;
    int FDigits = 2;
    bool FEditable = true;
    QString FCaption;
    TSmartListDictionary FDictionary;
    QStringList FStringValues;
    bool FShowEditButton = false;
    TSmartListEditDialog* FEditDialog = nullptr;
    int FEditButtonPicture = -1;
    int FTag = 0;
    TInputCheck FInputCheck;
    TInputFormat FInputFormat;
    int FDropDownCount = -1;
    QString FPlaceholder;
};

// A cell that draws an amount with its column's digits, as stored.
QVariant AmountCell(Currency amount);
// A cell whose value could not be worked out (a sum past the reach): it shows as kUnreadableCell
// and the user is told, as for a stored value that cannot be read.
QVariant UnreadableValueCell();
// The amount read gives, or the unreadable cell where it refuses.
template <typename Reader> QVariant ReadAmountCell(Reader&& read)
{
    try {
        return AmountCell(std::forward<Reader>(read)());
    } catch (const Exception&) {
        return UnreadableValueCell();
    }
}

// One row: a value per column.
class TSmartListItem
{
public:
    explicit TSmartListItem(SmartListModel& model, int columnCount)
        : FModel(model), FValues(std::size_t(columnCount))
    {}

    QVariant GetValues(int index) const { return FValues[std::size_t(index)]; }
    // Stores from code: the editor shows the new value.
    void SetValues(int index, const QVariant& value);
    // Stores what an editor holds: the editor keeps its text as typed.
    void DoValueChanged(const QVariant& value, int index);
    bool GetChecked() const;
    void SetChecked(bool value);
    // The owner's; never freed here.
    void* Data() const { return FData; }
    void SetData(void* value) { FData = value; }
    bool Visible() const { return FVisible; }
    void SetVisible(bool value);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool value);
    // 0xRRGGBB; none: the window colour.
    std::optional<std::uint32_t> Color() const { return FColor; }
    void SetColor(std::optional<std::uint32_t> value);
    int GetIndex() const;
    void Delete();
    void Up();
    void Down();

private:
    friend class SmartListModel;

    SmartListModel& FModel;
    std::vector<QVariant> FValues;
    void* FData = nullptr;
    bool FVisible = true;
    bool FEnabled = true;
    std::optional<std::uint32_t> FColor;
};

class SmartListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // The cell's value as stored (a QVariant of the column's kind), beside the display text.
    static constexpr int kValueRole = Qt::UserRole + 1;
    // The row's background as 0xRRGGBB, when it has its own.
    static constexpr int kColorRole = Qt::UserRole + 2;

    explicit SmartListModel(QObject* parent = nullptr);
    ~SmartListModel() override;

    // Columns.
    TSmartListColumn& AddColumn();
    void DeleteColumn(TSmartListColumn& column);
    // Deletes every row and every column.
    void ClearColumns();
    TSmartListColumn& Columns(int index) const { return *FColumns[std::size_t(index)]; }
    int ColumnCount() const { return int(FColumns.size()); }
    int GetColumnIndex(const TSmartListColumn& column) const;
    int TotalWidth() const;
    // The first dtCheck column; none when there is none.
    TSmartListColumn* CheckColumn() const;
    int CheckColumnIndex() const;

    // Rows.
    TSmartListItem& Add();
    // Asks OnItemDelete first.
    void Delete(TSmartListItem& item);
    void DeleteChecked();
    void DeleteSelected();
    void Up(TSmartListItem& item);
    void Down(TSmartListItem& item);
    void Swap(TSmartListItem& a, TSmartListItem& b);
    void Clear();
    // Only with OnCompare; rows that compare equal may end in any order.
    void Sort();
    TSmartListItem& Items(int index) const { return *FItems[std::size_t(index)]; }
    int Count() const { return int(FItems.size()); }
    int GetItemIndex(const TSmartListItem& item) const;
    int CheckedCount() const;
    TSmartListItem* Checked() const;
    // The n-th checked row counted from 0, or none.
    TSmartListItem* GetCheckedItems(int n) const;
    int VisibleCount() const;
    int EnabledCount() const;
    int EnabledAndVisibleCount() const;
    // The row of the selected cell in grid mode, kept by the view.
    TSmartListItem* Selected() const { return FSelected; }
    void SetSelected(TSmartListItem* item) { FSelected = item; }

    // The header check box of the check column: checked when there are rows and all are.
    bool HeaderChecked() const;
    // Sets every row's check mark without OnValueChanged, then OnMultiCheck.
    void HeaderCheckClicked(bool checked);
    bool AllowMultiCheck() const { return FAllowMultiCheck; }
    void SetAllowMultiCheck(bool value);

    TNavigationMode NavigationMode() const { return FNavigationMode; }
    void SetNavigationMode(TNavigationMode value);
    // The cell whose editor has the input focus; storing its own value again there is a no-op.
    void SetFocusedCell(const TSmartListItem* item, int column);

    // The text a cell shows.
    QString BuildValueStr(const TSmartListItem& item, int column) const;
    // The text an edit box starts with: the shown text without line joining.
    QString EditText(const TSmartListItem& item, int column) const;
    // What an edit box's text stores in the column.
    QVariant ValueFromEditText(int column, const QString& text) const;
    // Editable in place through a text editor or choice control (not check, actions, bit set).
    bool IsEditableCell(int row, int column) const;
    // In grid mode a cell of this row and column can carry the selection.
    bool CanSelect(int row, int column, bool allowControlsInGrid) const;
    static bool InSelectionControlMode(TEditMode mode);
    static bool IsCheckCell(const TSmartListColumn& column);

    // QAbstractTableModel
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Events; the model is the sender.
    std::function<void(SmartListModel&, TSmartListItem&, int move, bool& allow)> OnItemMove;
    std::function<void(SmartListModel&, TSmartListItem&, bool& allow)> OnItemDelete;
    std::function<void(SmartListModel&, TSmartListItem&, int column)> OnValueChanged;
    std::function<void(SmartListModel&, TSmartListItem&, TSmartListItem&, int& compare)> OnCompare;
    std::function<void(TSmartListColumn&)> OnMultiCheck;
    std::function<void(SmartListModel&)> OnItemDeleted;

signals:
    void ItemVisibilityChanged(int row, bool visible);
    // Width, alignment, kind or another setting of a column changed.
    void ColumnSettingsChanged(int column);
    void HeaderCheckChanged();

private:
    friend class TSmartListItem;
    friend class TSmartListColumn;

    QVariant CellData(const QModelIndex& index, int role) const;
    // EditText's, or an error where the value cannot be read.
    QString CellText(const TSmartListItem& item, int column) const;
    void StoreValue(TSmartListItem& item, int column, const QVariant& value, bool fromEditor);
    void ApplySingleCheck(TSmartListItem& item, int column);
    void CellChanged(const TSmartListItem& item, int column);
    void RemoveRows(const std::function<bool(const TSmartListItem&)>& which);
    // Reorders FItems through change, keeping persistent indexes on their rows.
    void Permute(const std::function<void()>& change);
    void QuickSort(int l, int r);

    std::vector<std::unique_ptr<TSmartListColumn>> FColumns;
    std::vector<std::unique_ptr<TSmartListItem>> FItems;
    TSmartListItem* FSelected = nullptr;
    const TSmartListItem* FFocusedItem = nullptr;
    int FFocusedColumn = -1;
    bool FAllowMultiCheck = true;
    TNavigationMode FNavigationMode = nmControls;
    TFormatSettings FFormats;
    TUnreadableCells FCells{*this};
};
