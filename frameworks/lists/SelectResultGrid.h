#pragma once

#include "ColumnRanges.h"
#include "Currency.h"
#include "ListFilter.h"
#include "NumberUtils.h"

#include <QByteArrayList>
#include <QString>
#include <QVarLengthArray>

#include <bitset>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class TSelectQuery;
class TSelectRecord;
class TSelectResult;
class UiServices;

// The grid's state of one record: the display texts written once per load, and the selected
// and checked flags, which travel with the record through filtering and sorting.
struct GridRow
{
    TSelectRecord* Record = nullptr; // owned by the query's result
    QString Display;                 // the display texts of every result column, one after another
    QVarLengthArray<std::uint32_t, 16> Ends; // end of each column's text in Display; empty: none
    bool Selected = false;
    bool Checked = false;
    QString Number;        // the running number shown in the key column, when numbered
    int NumberColumn = -1; // result position of that column
    double SortKey = 0;    // the sort column's number, read once per sort
    QVarLengthArray<Currency, 4> Amounts; // per sum cell
    QVarLengthArray<bool, 4>
        AmountsUnreadable; // per sum cell: its text is no amount (AmountOfText)

    QStringView DisplayText(int column) const;
    // The display text when not empty, else the value text.
    QStringView Text(int column) const;
};

// What the caller of ExportCsv chose.
struct TSelectResultFrameCsvSettings
{
    bool SelectedOnly = false;
    TLargeSet Columns; // empty: every column of the result
    char Separator = ';';
    char DecimalChar = ',';
    QString DateFormat = QStringLiteral("yyyy-mm-dd");
    std::uint32_t Charset = 0; // textcodec charset code; the low byte counts
    bool HeaderLine = true;
};

// The result grid without its widgets: the rows of the query's current result as filtered and
// sorted, their display texts, selection, check marks, sums, column layout, filters and CSV
// lines. The widget shows it through a model and tells it what the user selected.
class SelectResultGrid
{
public:
    struct TSumCell
    {
        int SumColumnId = 0;
        int SumColumnType = 0;
        QString Text;
    };
    // Which notifications a change of rows makes the views refresh.
    enum class Change
    {
        RowsReset,
        RowsRepaint,
        SelectionReset,
        ColumnsReset
    };

    explicit SelectResultGrid(UiServices& ui);
    ~SelectResultGrid();

    // --- settings, set by the owning window
    TSelectQuery* Query = nullptr; // not owned
    int KeyColumnId = 0;
    int ClassColumnId = 0;
    bool ShowKeyColumn = false;
    TLargeSet HiddenColumns;
    TLargeSet NoHeaderFilterColumns;
    bool HeaderFiltersEnabled = false;
    bool LocalSort = false;
    bool AlignByType = false;
    bool SumsVisible = false;
    std::bitset<16> SumTypes{1u << 5};
    TLargeSet SumColumns = AllColumns();
    bool RowNumbers = false;
    bool CheckBoxes = false;
    bool HighlightSelection = true;

    // --- state
    int SortColumnId = 0;
    int SortColumnIndex = -1;
    bool SortAscending = true;
    bool Loading = false;
    bool Busy = false;
    std::vector<int> VisibleColumnIds;          // column id per list column
    std::vector<double> ColumnProportions;      // per list column: width / usable width
    std::vector<std::uint8_t> ColumnAlignments; // per list column: 0 left, 1 right, 2 centre
    std::vector<int> ColumnDecimals;            // per shown column; < 0 keeps the text's decimals
    std::vector<TSumCell> SumCells;

    // --- events
    std::function<void()> OnSelectionChange;
    std::function<void()> OnDataLoaded;
    std::function<void()> OnBeforeSort;
    std::function<void()> OnAfterSort;
    std::function<void(const TSelectRecord&, const TSelectRecord&, int&)> OnCompareRecords;
    std::function<void(const TSelectResult&, int record, int column, bool&)> OnCanFormatValue;
    std::function<void(bool&)> OnBeforeSums;
    std::function<void(int columnId, bool&)> OnSumColumn;
    std::function<void(const TSelectRecord&, int column, bool&)> OnSumValue;
    // The shown text of the cells of DisplayTextColumns, written by the window; the value stays
    // for sorting, filtering by value and sums. Asked once per cell while the rows are loaded.
    TLargeSet DisplayTextColumns;
    std::function<QString(const TSelectRecord&, int column)> OnDisplayText;
    // The item model's own: begin (true) and end (false) of a change. A window that follows the
    // rows uses OnRowsChanged, never this.
    std::function<void(Change, bool begin)> OnViewChange;
    // After the shown rows changed: loaded, filtered, sorted or cleared.
    std::function<void()> OnRowsChanged;
    // Makes the multi-value window of a header filter (the grid owns it); without it no column
    // gets one.
    std::function<std::unique_ptr<TListFilterWindow>()> CreateHeaderFilter;

    // --- loading
    void LoadResult();
    void Refresh(bool keepData);
    bool IsShown(int resultIndex) const;
    int ShownColumnCount() const;
    int ColumnIdAt(int listColumn) const;
    TSelectResult* Result() const;

    // --- rows
    int RowCount() const { return int(FRows.size()); }
    TSelectRecord* RowRecord(int index) const { return FRows[std::size_t(index)]->Record; }
    const GridRow& Row(int index) const { return *FRows[std::size_t(index)]; }
    // The text shown in list column col of row index.
    QStringView CellText(int index, int listColumn) const;
    int IndexOfRecord(const TSelectRecord* record) const;
    void SwapRows(int i, int j);
    void SwapRecords(const TSelectRecord* a, const TSelectRecord* b);
    void RemoveRecord(const TSelectRecord* record);

    // --- sorting
    void SortByColumn(int columnId);
    void SortBy(int columnId) { SortByColumn(columnId); }
    void SetSort(int columnId, bool ascending);
    void SortRows();
    int CompareRecords(const GridRow& a, const GridRow& b) const;
    bool HasRowNumbers() const;
    void NumberRows();

    // --- selection and check marks
    int SelectedCount() const;
    TSelectRecord* SelectedRecord(int n) const;
    int SelectedKey(int n) const;
    bool IsRowSelected(int index) const { return FRows[std::size_t(index)]->Selected; }
    bool IsRecordSelected(const TSelectRecord* record) const;
    // From the view: no notification back to it.
    void SetRowSelected(int index, bool selected);
    void SelectAll();
    void UnselectAll();
    void ClearSelection();
    void SelectRow(int index);
    void SelectRecord(const TSelectRecord* record);
    void SelectByKey(int key);
    void AddKeyToSelection(int key);
    void AddRecordToSelection(const TSelectRecord* record);
    void AddRowToSelection(int index);
    int CheckedCount() const;
    TSelectRecord* CheckedRecord(int n) const;
    int CheckedKey(int n) const;
    bool IsRowChecked(int index) const { return FRows[std::size_t(index)]->Checked; }
    bool IsRecordChecked(const TSelectRecord* record) const;
    void SetRowChecked(int index, bool checked);
    void SetAllChecked(bool checked);
    void CheckAll() { SetAllChecked(true); }
    void UncheckAll() { SetAllChecked(false); }

    // --- sums
    void BuildSumCells();
    void UpdateSums();
    // The longest text sum cell k can show for any selection of the rows: of a sum of the rows'
    // amounts, their magnitudes added up with a minus sign; else the text it shows.
    QString WidestSumText(std::size_t k) const;
    void RefreshSums() { UpdateSums(); }
    double ColumnSum(int columnId, bool selectedOnly) const;
    // Currency columns add their amounts in ten-thousandths, exactly.
    Currency CurrencyColumnSum(int columnId, bool selectedOnly) const;
    // A stored amount as the list shows it and the sums read it; 0 for an empty text. A text that
    // is no number (ERangeError, NoAmountMessage()), a number with a digit past an amount's four
    // decimals (ERangeError, TooPreciseAmountMessage()) and a number past an amount's reach
    // (ERangeError, Currency::OutOfRangeMessage()) are refused alike, never rounded: the list
    // shows such an amount as kUnreadableCell and every sum over it so too.
    static Currency AmountOfText(QStringView text);
    static QString NoAmountMessage(QStringView text);
    static QString TooPreciseAmountMessage(QStringView text);
    // A stored amount as a list of decimals decimals shows it, with every decimal it holds where
    // it holds more: never rounded. Refused as AmountOfText refuses.
    static QString AmountShownText(QStringView text, int decimals);

    // --- columns and value texts
    void SetShownColumns(const TLargeSet& shown);
    void FillColumnDecimals(int value, int count)
    {
        ColumnDecimals.assign(std::size_t(count), value);
    }
    // Widths of list columns from the proportions for a usable width; equal widths when the
    // count differs or a proportion is 0.
    std::vector<int> ProportionalWidths(double usableWidth) const;
    void FormatValues();
    static QString FormatNumberText(QStringView text, int decimals);
    static QString FormatNumberText(QStringView text, int decimals,
                                    const NumberSeparators& separators);

    // --- filters
    const std::vector<std::unique_ptr<TListFilter>>& Filters() const { return FFilters; }
    TListFilter& AddFilter(int columnId, int kind, TListFilterWindow& window, int group,
                           int sourceColumnId = 0);
    void RemoveFilter(int columnId);
    TListFilter* FilterFor(int columnId) const;
    bool CanHaveHeaderFilter(int columnId) const;
    bool HasHeaderFilter(int columnId) const { return HeaderFilterFor(columnId) != nullptr; }
    TListFilterWindow* HeaderFilterFor(int columnId) const;
    int HeaderFilterCount() const;
    TListFilterWindow* HeaderFilterAt(int n) const;
    void SyncHeaderFilters();
    void FilterRows();
    void ApplyFilters();
    void DeactivateFilters();
    void ResetFilters();
    void SetColumnFilter(int columnId, bool active, const QString& text);
    void LockColumnFilter(int columnId, bool locked);
    // The <filters> text of the header filters, lines ended by CR LF (UTF-8).
    QByteArray GetFiltersText() const;
    void SetFiltersText(const QByteArray& text);

    // --- CSV lines: one per written row, bytes of the chosen charset.
    void ExportCsv(QByteArrayList& lines, const TSelectResultFrameCsvSettings& settings);
    // A plain decimal: no grouping, no exponent, the given decimal character.
    static QByteArray FloatToCsvText(double value, char decimalChar);

    static TLargeSet AllColumns();

private:
    void Notify(Change change, bool begin) const;
    void PlanSumCells();
    std::vector<int> SumPositions() const;
    void ReadAmounts(GridRow& row, const std::vector<int>& positions) const;
    void DestroyHeaderFilter(std::size_t index);
    void BindFilters();
    void AlignColumnsByType();
    void RebuildColumns();
    QStringList ColumnTexts(int resultIndex, int kind) const;
    QStringView FilterText(const GridRow& row, const TListFilter& filter) const;
    void QuickSortRows(int low, int high,
                       const std::function<int(const GridRow&, const GridRow&)>& cmp);
    int KeyOfRow(const GridRow& row) const;
    // The rows marked by flag (Selected or Checked): how many, and the n-th (null past the last).
    int MarkedCount(bool GridRow::*flag) const;
    const GridRow* MarkedRow(bool GridRow::*flag, int n) const;

    UiServices& FUi;
    std::vector<std::unique_ptr<GridRow>> FStates; // one per result record, in result order
    std::vector<GridRow*> FRows;                   // the visible rows, in list order
    std::vector<std::unique_ptr<TListFilter>> FFilters;
    std::vector<std::unique_ptr<TListFilterWindow>> FHeaderWindows;
    bool FReadAmounts = false; // FormatValues also reads the amounts (during a load)
    // Shared with the change handlers of the filter windows (as weak references), which must
    // not call a grid that is gone.
    std::shared_ptr<SelectResultGrid*> FAlive;
};
