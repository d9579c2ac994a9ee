/*
 * Holds the rows of a query's result as the list shows them: texts, selection and check marks,
 * filters, sort order, sums and CSV lines. LoadResult makes one GridRow per record in FStates,
 * which owns them; FilterRows fills FRows with pointers to those that pass, and SortRows reorders
 * only these pointers. A column goes by its id, its index in the result or its place in the list,
 * and the methods translate between them. Changes are announced through Notify, with resets in
 * begin and end pairs, and UpdateSums adds up the selected rows.
 */
#include "SelectResultGrid.h"

#include "DateTimeFormat.h"
#include "ExportValueText.h"
#include "FloatFormat.h"
#include "NumberUtils.h"
#include "SelectQuery.h"
#include "StoredValues.h"
#include "TextcodecCore.h"
#include "UiServices.h"
#include "UnreadableCells.h"
#include "XML.h"

#include <QCollator>
#include <QHash>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <unordered_map>

using namespace Qt::StringLiterals;

namespace {

// Column type codes as TSelectResult reports them. Codes 1 to 5 are sorted as numbers (see
// SortRows). AlignColumnsByType and UpdateSums also use some codes as bare figures, so a change
// here must be repeated there.
constexpr int kBoolean = 1;
constexpr int kUnsigned = 3;
constexpr int kDouble = 4;
constexpr int kCurrency = 5;
constexpr int kDateTime = 7;
constexpr int kDate = 8;
constexpr int kTime = 9;
constexpr int kText = 10;
// PlanSumCells compares with this before it looks a type up in SumTypes, so a higher code gets
// neither a lookup nor a sum.
constexpr int kMaxSummedType = 12;

// Clears a guard flag on every way out.
class FlagScope
{
public:
    explicit FlagScope(bool& flag) : FFlag(flag), FOld(flag) { FFlag = true; }
    // Puts back the value found and not simply false, so a scope inside another leaves the outer
    // one's flag set.
    ~FlagScope() { FFlag = FOld; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& FFlag;
    bool FOld;
};

// Whether text is a number as the data layer writes one: [-]digits[.digits][e[+-]digits], with a
// digit before or after the point.
bool IsStoredNumber(QStringView text)
{
    // The index runs once through the text and must stop exactly at its end. "-.5e+3" passes;
    // "1e", "+1" and "1,5" do not.
    qsizetype i = 0;
    const auto digits = [&] {
        const qsizetype from = i;
        while (i < text.size() && text[i] >= u'0' && text[i] <= u'9')
            ++i;
        return i - from;
    };
    if (i < text.size() && text[i] == u'-')
        ++i;
    qsizetype mantissa = digits();
    if (i < text.size() && text[i] == u'.') {
        ++i;
        mantissa += digits();
    }
    // Digits on both sides of the point are counted together, so "5." and ".5" hold while a lone
    // point or minus does not.
    if (mantissa == 0)
        return false;
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
            ++i;
        if (digits() == 0)
            return false;
    }
    return i == text.size();
}

// Whether a stored number (IsStoredNumber) has a digit other than 0 past the fourth decimal, its
// exponent counted: an amount holds four, and rounding it would show a figure that is not stored.
bool HasDigitsPastFourDecimals(QStringView text)
{
    // A search gives -1 when its letter is absent, so the larger result is the exponent's place,
    // or -1 if there is none.
    const qsizetype mark = std::max(text.indexOf(u'e'), text.indexOf(u'E'));
    const QStringView mantissa = mark < 0 ? text : text.left(mark);
    // A power of ten past any digit's reach is cut: it decides the same.
    int exponent = 0;
    for (qsizetype i = mark + 1; mark >= 0 && i < text.size(); ++i)
        if (text[i] >= u'0' && text[i] <= u'9')
            exponent = std::min(exponent * 10 + (text[i].unicode() - u'0'), 100000);
    if (mark >= 0 && mark + 1 < text.size() && text[mark + 1] == u'-')
        exponent = -exponent;
    const qsizetype point = mantissa.indexOf(u'.');
    // The index of the units digit. In "12.34567" it is 1, and the 7 at index 7 gets the power 1 -
    // 7 + 1 = -5, past the fourth decimal. In "12.5e-4" the 5 has -1 from its place and -4 from
    // the exponent, again -5.
    const qsizetype units = (point < 0 ? mantissa.size() : point) - 1;
    for (qsizetype i = 0; i < mantissa.size(); ++i) {
        const QChar c = mantissa[i];
        // Zeros, the sign and the point are passed over, so "1.23450" gives false: its last digit
        // that counts is the 5 at power -4.
        if (c < u'1' || c > u'9')
            continue;
        // The digit's power of ten: 0 for units, -1 for the first decimal.
        const qsizetype power = (i <= units ? units - i : units - i + 1) + exponent;
        if (power < -4)
            return true;
    }
    return false;
}

// A stored amount; an empty text holds none (0). A text that is no number, a number past an
// amount's reach and one with more decimals than an amount holds are refused alike (ERangeError):
// counted as 0 or rounded they would make a wrong figure look right. The list shows them, and
// every sum over them, as unreadable.
Currency AmountOf(QStringView text)
{
    if (text.isEmpty())
        return {};
    if (!IsStoredNumber(text))
        throw ERangeError(SelectResultGrid::NoAmountMessage(text));
    // Tested before any conversion: the last digit of "1.00005" must be seen while it is still
    // there and not after a reader has rounded it away.
    if (HasDigitsPastFourDecimals(text))
        throw ERangeError(SelectResultGrid::TooPreciseAmountMessage(text));
    if (const auto exact = DBTextToExactCurrency(text))
        return *exact;
    double number = 0;
    try {
        // A number too large for a double ends in the same refusal as one too large for an amount,
        // so callers have one exception type to catch.
        number = DBTextToFloat(text);
    } catch (const EConvertError&) {
        Currency::RefuseOutOfRange(); // past a double's range
    }
    Currency value;
    // money-double: a stored form the exact reader does not take (an exponent), read as ever
    if (!TryFloatToCurr(number, value))
        Currency::RefuseOutOfRange();
    return value;
}

// Asks AmountOf itself, so the texts shown and the sums agree on what can be read. An empty text
// counts as readable.
bool IsReadableAmount(QStringView text)
{
    try {
        AmountOf(text);
        return true;
    } catch (const ERangeError&) {
        return false;
    }
}

// Reads every digit in the text and not only those in front: "12x3" gives 123. A minus counts only
// as the first character. Values past the range of int stop at its limits, and since this is
// tested after each digit, the long long cannot overflow either.
int ParseLeadingInt(std::string_view text)
{
    // Only the digits and a leading minus count; empty reads 0.
    bool negative = !text.empty() && text.front() == '-';
    long long value = 0;
    for (char c : text)
        if (c >= '0' && c <= '9') {
            value = value * 10 + (c - '0');
            if (value > std::numeric_limits<int>::max())
                return negative ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
        }
    return int(negative ? -value : value);
}

} // namespace

// The display texts of a row lie end to end in Display, and Ends[c] is where column c stops. With
// "ab", nothing and "cde", Ends is 2, 2, 5: column 1 is empty and column 2 is the 3 characters
// from offset 2. A column outside Ends gives an empty text, and the row-number column takes Number
// instead.
QStringView GridRow::DisplayText(int column) const
{
    if (column == NumberColumn)
        return Number;
    if (column < 0 || column >= Ends.size())
        return {};
    const std::uint32_t start = column == 0 ? 0 : Ends[column - 1];
    return QStringView(Display).mid(start, Ends[column] - start);
}

// An empty display text means that the stored one is shown, so FormatValues can leave a column
// blank and need not copy its value. The view returned points into the row or its record and must
// not be kept longer than they are.
QStringView GridRow::Text(int column) const
{
    const QStringView display = DisplayText(column);
    return display.isEmpty() ? Record->ValueView(column) : display;
}

// FAlive owns the token that filter windows watch through a weak pointer, which is how they can
// tell that the grid is gone.
SelectResultGrid::SelectResultGrid(UiServices& ui)
    : FUi(ui), FAlive(std::make_shared<SelectResultGrid*>(this))
{}

SelectResultGrid::~SelectResultGrid() = default;

// Id 0 is not a column of its own: in a set it stands for all of them, as PlanSumCells reads it.
TLargeSet SelectResultGrid::AllColumns()
{
    TLargeSet set;
    set.Include(0);
    return set;
}

// begin is true before the rows or columns change and false after. Each begin of a reset needs its
// end, which is why LoadResult and ApplyFilters send the end from their catch blocks too.
// OnRowsChanged hears only the end of a row reset, when the new rows can be read.
void SelectResultGrid::Notify(Change change, bool begin) const
{
    if (OnViewChange)
        OnViewChange(change, begin);
    if (change == Change::RowsReset && !begin && OnRowsChanged)
        OnRowsChanged();
}

TSelectResult* SelectResultGrid::Result() const
{
    return Query ? &Query->Result() : nullptr;
}

// Takes an index into the result, while HiddenColumns and KeyColumnId go by id. The key column
// shows only with ShowKeyColumn; a KeyColumnId of 0 means there is no key.
bool SelectResultGrid::IsShown(int resultIndex) const
{
    const TSelectResult* result = Result();
    if (!result)
        return false;
    const std::uint32_t id = result->GetColumnId(resultIndex);
    if (HiddenColumns.Contains(id))
        return false;
    return ShowKeyColumn || KeyColumnId == 0 || int(id) != KeyColumnId;
}

int SelectResultGrid::ShownColumnCount() const
{
    const TSelectResult* result = Result();
    int count = 0;
    for (int c = 0; result && c < result->GetColumnCount(); ++c)
        count += IsShown(c) ? 1 : 0;
    return count;
}

// Leads from a place in the list to the column id. A place outside the list gives 0, which the
// sort also takes as no column.
int SelectResultGrid::ColumnIdAt(int listColumn) const
{
    return listColumn >= 0 && std::size_t(listColumn) < VisibleColumnIds.size()
               ? VisibleColumnIds[std::size_t(listColumn)]
               : 0;
}

QStringView SelectResultGrid::CellText(int index, int listColumn) const
{
    // Goes from list column to id to result index, since hidden columns make the first and the
    // last differ: with result column 0 hidden, list column 0 is result column 1.
    const TSelectResult* result = Result();
    const int column = result ? result->FindColumn(std::uint32_t(ColumnIdAt(listColumn))) : -1;
    return column < 0 ? QStringView() : Row(index).Text(column);
}

// --- loading

void SelectResultGrid::LoadResult()
{
    // Rebuilds everything from the result held, without executing the query. The selection is
    // dropped, as each record gets a new GridRow; Refresh brings one row's back by key.
    WaitCursor wait(FUi);
    Notify(Change::RowsReset, true);
    // FRows points into FStates, so it is emptied first and holds no pointers to deleted rows.
    FRows.clear();
    // Check marks stay with records that are still there (a reload of the held result).
    std::unordered_map<const TSelectRecord*, bool> checked;
    // Records are matched by address, which has a meaning only while the result is kept.
    // Refresh(false) empties FStates beforehand, so no old address is compared with a new record.
    for (const auto& state : FStates)
        if (state->Checked)
            checked.emplace(state->Record, true);
    FStates.clear();
    const TSelectResult* result = Result();
    const int recordCount = result ? result->GetRecordCount() : 0;
    FStates.reserve(std::size_t(recordCount));
    for (int r = 0; r < recordCount; ++r) {
        auto state = std::make_unique<GridRow>();
        state->Record = result->GetRecord(r);
        state->Checked = checked.count(state->Record) > 0;
        FStates.push_back(std::move(state));
    }
    try {
        // The sum cells are known before the rows are walked, so that one walk reads both the
        // display texts and the amounts while each record is at hand.
        PlanSumCells();
        // Makes FormatValues read the amounts in its own walk over the records. The catch block
        // clears the flag too, so it does not stay set after a failure.
        FReadAmounts = true;
        FormatValues();
        FReadAmounts = false;
        // The order counts: new header filters must exist before BindFilters gives each filter its
        // values, and those values may be display texts, which FormatValues has just made.
        SyncHeaderFilters();
        BindFilters();
        if (AlignByType)
            AlignColumnsByType();
        // While Loading is set, SortRows and CompareRecords do nothing: the rows are still being
        // gathered and the sort column is not yet taken from the query.
        FlagScope loading(Loading);
        RebuildColumns();
        FilterRows();
        // The sort the query reports replaces the one held here. Mode 2 gives a position, so 3
        // becomes result index 2 and then that column's id; mode 1 gives the id itself; with other
        // modes there is no sort column and the rows stay in result order.
        SortColumnId = 0;
        if (Query && result) {
            if (Query->GetOrderMode() == 2) {
                // The query counts its order positions from 1, as SQL does.
                const int position = int(Query->GetOrderBy()) - 1;
                if (position >= 0 && position < result->GetColumnCount())
                    SortColumnId = int(result->GetColumnId(position));
            } else if (Query->GetOrderMode() == 1) {
                SortColumnId = int(Query->GetOrderBy());
            }
            SortColumnIndex = SortColumnId ? result->FindColumn(std::uint32_t(SortColumnId)) : -1;
            SortAscending = Query->GetAscending();
        }
    } catch (...) {
        // Whatever failed, the view is waiting for the end of the reset. The amounts are read
        // again because the walk may have stopped halfway, the rows gathered so far are sorted and
        // numbered, and only then does the error go on to the caller.
        FReadAmounts = false;
        Loading = false;
        SortRows();
        NumberRows();
        BuildSumCells();
        UpdateSums();
        Notify(Change::RowsReset, false);
        throw;
    }
    // Must come before SortRows, which returns at once while Loading is set.
    Loading = false;
    SortRows();
    NumberRows();
    UpdateSums();
    Notify(Change::RowsReset, false);
    if (OnDataLoaded)
        OnDataLoaded();
    if (OnSelectionChange)
        OnSelectionChange();
}

void SelectResultGrid::Refresh(bool keepData)
{
    // Only the first selected row is remembered, and by key, since its record may be gone after
    // the query has run. A key of 0 or below brings nothing back.
    int key = -1;
    if (SelectedCount() > 0 && KeyColumnId != 0)
        key = SelectedKey(0);
    if (!keepData && Query) {
        // The old records go with the execution: no state may point at them any more.
        Notify(Change::RowsReset, true);
        FRows.clear();
        FStates.clear();
        Notify(Change::RowsReset, false);
        Query->Execute();
    }
    LoadResult();
    if (key > 0) {
        for (GridRow* row : FRows)
            if (KeyOfRow(*row) == key) {
                row->Selected = true;
                break;
            }
        Notify(Change::SelectionReset, false);
    }
    // LoadResult added up the sums with nothing selected; the row selected again must now count.
    UpdateSums();
}

void SelectResultGrid::RebuildColumns()
{
    Notify(Change::ColumnsReset, true);
    // The place in this list is the list column, in result order without the hidden ones.
    // ColumnAlignments, ColumnDecimals and ColumnProportions are counted the same way and are used
    // only when their length fits.
    VisibleColumnIds.clear();
    const TSelectResult* result = Result();
    for (int c = 0; result && c < result->GetColumnCount(); ++c)
        if (IsShown(c))
            VisibleColumnIds.push_back(int(result->GetColumnId(c)));
    Notify(Change::ColumnsReset, false);
}

// Writes one code per shown column, in the order of VisibleColumnIds, so that the frame finds both
// lists equally long: 0 is left, 1 right and 2 centred.
void SelectResultGrid::AlignColumnsByType()
{
    const TSelectResult* result = Result();
    ColumnAlignments.clear();
    for (int c = 0; result && c < result->GetColumnCount(); ++c) {
        if (!IsShown(c))
            continue;
        switch (result->GetColumnType(c)) {
        case 1:
        case 2:
        case 3:
        case 4:
        case 7:
        case 8:
        case 9:
        case 12:
            ColumnAlignments.push_back(2);
            break;
        // Only amounts get 1 here. TSelectResultFrame::AmountsWidth takes that code as the mark of
        // an amount column, so giving it to another type would also make the frame widen that
        // column to its longest text.
        case 5:
            ColumnAlignments.push_back(1);
            break;
        default:
            ColumnAlignments.push_back(0);
        }
    }
}

// Covers ids 1 to 4095 and leaves out 0, which stands for all columns. Only the set changes here;
// the columns in the list follow when RebuildColumns next runs.
void SelectResultGrid::SetShownColumns(const TLargeSet& shown)
{
    for (unsigned id = 1; id <= 4095; ++id) {
        if (shown.Contains(id))
            HiddenColumns.Exclude(id);
        else
            HiddenColumns.Include(id);
    }
}

// Each width but the last is rounded on its own, and the last gets what is left of the rounded
// whole: 100 pixels in parts of 0.333, 0.333 and 0.334 give 33, 33 and 100 - 66 = 34.
std::vector<int> SelectResultGrid::ProportionalWidths(double usableWidth) const
{
    const std::size_t count = VisibleColumnIds.size();
    std::vector<int> widths;
    if (count == 0)
        return widths;
    const bool zero = std::any_of(ColumnProportions.begin(), ColumnProportions.end(),
                                  [](double p) { return p == 0; });
    // A wrong number of proportions, or a single 0 among them, counts as none stored: the columns
    // get equal widths, rounded down, so 100 pixels for 3 columns give 33 each.
    if (ColumnProportions.size() != count || zero) {
        widths.assign(count, int(usableWidth / double(count)));
        return widths;
    }
    double sum = 0;
    int total = 0;
    for (std::size_t i = 0; i < count; ++i) {
        sum += ColumnProportions[i];
        if (i + 1 < count) {
            widths.push_back(int(std::floor(usableWidth * ColumnProportions[i] + 0.5)));
            total += widths.back();
        } else {
            widths.push_back(int(std::floor(usableWidth * sum + 0.5)) - total);
        }
    }
    return widths;
}

QString SelectResultGrid::FormatNumberText(QStringView text, int decimals)
{
    return FormatNumberText(text, decimals, LocaleNumberSeparators());
}

QString SelectResultGrid::FormatNumberText(QStringView text, int decimals,
                                           const NumberSeparators& separators)
{
    // A negative count asks for as many decimals as the text has: "12.50" gives 2 and "12" gives
    // 0.
    if (decimals < 0) {
        const qsizetype p = text.indexOf(u'.');
        decimals = p >= 0 ? int(text.size() - p - 1) : 0;
    }
    double value = 0;
    try {
        value = DBTextToFloat(text);
    } catch (const Exception&) {
        // A text that is no number is shown as it is stored.
        return text.toString();
    }
    return FormatFloatNumber(value, decimals, separators.Decimal, separators.Thousand);
}

// Fills each row's Display and Ends. A plan per column is made once, then every record is walked
// with it. A column for which nothing is written gets an empty stretch, and GridRow::Text shows
// the stored value there.
void SelectResultGrid::FormatValues()
{
    TSelectResult* result = Result();
    if (!result)
        return;
    const int columnCount = result->GetColumnCount();
    struct ColumnFormat
    {
        int Type = 0;
        int Decimals = 0;
        bool Formats = false;
        bool ByWindow = false;
        bool Amount = false; // an amount that does not read shows as unreadable
    };
    std::vector<ColumnFormat> formats(static_cast<std::size_t>(columnCount));
    // ColumnDecimals goes by shown columns. If its length does not fit them, numbers and amounts
    // show as stored, apart from amounts that do not read.
    const bool decimalsFit = int(ColumnDecimals.size()) == ShownColumnCount();
    bool any = false;
    int j = 0;
    for (int c = 0; c < columnCount; ++c) {
        if (!IsShown(c))
            continue;
        ColumnFormat& f = formats[std::size_t(c)];
        f.Type = int(result->GetColumnType(std::uint32_t(c)));
        // The window writes this column itself. j must still advance, or the columns after it
        // would take their neighbour's decimals.
        if (OnDisplayText && DisplayTextColumns.Contains(result->GetColumnId(c))) {
            f.ByWindow = any = true;
            ++j;
            continue;
        }
        // Kept apart from Formats, so that an amount is checked even when ColumnDecimals does not
        // fit and no number is formatted.
        f.Amount = f.Type == kCurrency;
        any = any || f.Amount;
        switch (f.Type) {
        case kDouble:
        case kCurrency:
            f.Formats = decimalsFit;
            f.Decimals = decimalsFit ? ColumnDecimals[std::size_t(j)] : 0;
            break;
        case kText:
        case kDate:
        case kDateTime:
        case kTime:
        case kBoolean:
            f.Formats = true;
            break;
        default:
            break;
        }
        any = any || f.Formats;
        ++j;
    }
    const std::vector<int> amounts = FReadAmounts ? SumPositions() : std::vector<int>();
    // With nothing to write, Display stays empty, the stored values show, and only the amounts are
    // read.
    if (!any) {
        for (const auto& state : FStates)
            ReadAmounts(*state, amounts);
        return;
    }
    const TFormatSettings settings = FormatSettingsFromLocale();
    const NumberSeparators separators = LocaleNumberSeparators();
    const QString yes = YesNoText(true);
    const QString no = YesNoText(false);
    // Dates repeat over a list: each distinct value is written once per load.
    std::vector<QHash<double, QString>> dateTexts(static_cast<std::size_t>(columnCount));
    // There is one cache per column, since the same number reads differently as a date and as a
    // time. The reference returned holds only until the next insert, so it must be used at once,
    // as it is below.
    const auto dateText = [&](int column, int type, TDateTime v) -> const QString& {
        QHash<double, QString>& cache = dateTexts[std::size_t(column)];
        auto it = cache.find(v);
        if (it == cache.end())
            it = cache.insert(v, type == kDate       ? DateToStr(v, settings)
                                 : type == kDateTime ? DateTimeToStr(v, settings)
                                                     : FormatDateTime(u"tt"_s, v, settings));
        return *it;
    };
    for (std::size_t r = 0; r < FStates.size(); ++r) {
        GridRow& row = *FStates[r];
        TSelectRecord& record = *row.Record;
        row.Display.clear();
        row.Display.reserve(96);
        // One entry for every column of the result, hidden ones too, so that a result index can be
        // used here as it is.
        row.Ends.resize(columnCount);
        for (int c = 0; c < columnCount; ++c) {
            const ColumnFormat& f = formats[std::size_t(c)];
            if (f.ByWindow) {
                row.Display += OnDisplayText(record, c);
            } else if (f.Amount && !IsReadableAmount(record.ValueView(c))) {
                // Decided before OnCanFormatValue is asked, so a refusal by the handler cannot
                // bring the stored text back in place of the marker.
                row.Display += QStringView(kUnreadableCell);
            } else if (f.Formats && (!OnCanFormatValue || [&] {
                           // allow starts as true, so a handler that leaves it alone lets the
                           // value be formatted. A refusal leaves the stretch empty, and the
                           // stored value shows.
                           bool allow = true;
                           OnCanFormatValue(*result, int(r), c, allow);
                           return allow;
                       }())) {
                const QStringView value = record.ValueView(c);
                switch (f.Type) {
                case kText:
                    // Only a text with a carriage return is copied; each line break in it becomes
                    // one blank, e.g. two lines "a" and "b" show as "a b". Other texts show
                    // straight from the record.
                    if (value.contains(u'\r'))
                        row.Display += value.toString().replace(u"\r\n"_s, u" "_s);
                    break;
                case kDouble:
                case kCurrency:
                    // An empty number stays empty and is not shown as 0.
                    if (value.isEmpty())
                        break;
                    // AmountShownText keeps decimals that the column's setting would cut off.
                    // Negative decimals ask for as many as are stored, which only FormatNumberText
                    // works out.
                    if (f.Amount && f.Decimals >= 0)
                        row.Display += AmountShownText(value, f.Decimals);
                    else
                        row.Display += FormatNumberText(value, f.Decimals, separators);
                    break;
                case kDate:
                case kDateTime:
                case kTime: {
                    // A date of 0 is no date. Its stored text is cleared as well, since with an
                    // empty display text GridRow::Text would fall back to it and show the raw
                    // value.
                    const TDateTime v = f.Type == kDate       ? DBTextToDate(value)
                                        : f.Type == kDateTime ? DBTextToDateTime(value)
                                                              : DBTextToTime(value);
                    // A time of 0 is midnight, not an empty value, unless there is no text.
                    if (v == 0 && f.Type != kTime)
                        record.SetValue(c, {});
                    else if (v != 0 || !value.isEmpty())
                        row.Display += dateText(c, f.Type, v);
                    break;
                }
                case kBoolean:
                    row.Display += TextToInt(value) != 0 ? yes : no;
                    break;
                default:
                    break;
                }
            }
            // Written for each column, even one that added nothing, because DisplayText takes a
            // column's start from the end of the one before it.
            row.Ends[c] = std::uint32_t(row.Display.size());
        }
        if (FReadAmounts)
            ReadAmounts(row, amounts);
    }
}

// --- rows

int SelectResultGrid::IndexOfRecord(const TSelectRecord* record) const
{
    // Only the rows in the list are searched, so a record hidden by a filter gives -1.
    for (std::size_t i = 0; i < FRows.size(); ++i)
        if (FRows[i]->Record == record)
            return int(i);
    return -1;
}

void SelectResultGrid::SwapRows(int i, int j)
{
    // This also catches the -1 that SwapRecords passes for a record not in the list.
    if (i < 0 || j < 0 || i >= RowCount() || j >= RowCount())
        return;
    Notify(Change::RowsReset, true);
    // Only pointers in FRows change places. FStates keeps the result's order, so the next filter
    // run starts from that again and the swap is lost.
    std::swap(FRows[std::size_t(i)], FRows[std::size_t(j)]);
    NumberRows();
    Notify(Change::RowsReset, false);
}

void SelectResultGrid::SwapRecords(const TSelectRecord* a, const TSelectRecord* b)
{
    SwapRows(IndexOfRecord(a), IndexOfRecord(b));
}

void SelectResultGrid::RemoveRecord(const TSelectRecord* record)
{
    const int index = IndexOfRecord(record);
    TSelectResult* result = Result();
    if (index < 0 || !result)
        return;
    Notify(Change::RowsReset, true);
    // The order goes from the outside in: the pointer, the row it points to, then the record the
    // row refers to, so that no row is left with a deleted record. A record hidden by a filter was
    // not found above and stays in the result.
    FRows.erase(FRows.begin() + index);
    std::erase_if(FStates, [&](const auto& state) { return state->Record == record; });
    result->Delete(record);
    Notify(Change::RowsReset, false);
}

// --- sorting

void SelectResultGrid::SortByColumn(int columnId)
{
    WaitCursor wait(FUi);
    // Without LocalSort the query makes the order: it is told the new column and executed again,
    // and LoadResult then reads the sort back from it.
    if (!LocalSort && columnId != SortColumnId) {
        if (Query) {
            Query->SetOrderByColumn(std::uint32_t(columnId));
            Refresh(false);
        }
        return;
    }
    // Choosing the same column again turns the direction; a new column starts ascending.
    if (columnId == SortColumnId) {
        SortAscending = !SortAscending;
    } else {
        SortColumnId = columnId;
        const TSelectResult* result = Result();
        SortColumnIndex = result ? result->FindColumn(std::uint32_t(columnId)) : -1;
        SortAscending = true;
    }
    Notify(Change::RowsReset, true);
    SortRows();
    NumberRows();
    Notify(Change::RowsReset, false);
}

// Sets the direction outright where SortByColumn would toggle it, so repeating the call leaves the
// same sort. It works on the rows held and does nothing without LocalSort.
void SelectResultGrid::SetSort(int columnId, bool ascending)
{
    if (!LocalSort)
        return;
    WaitCursor wait(FUi);
    SortColumnId = columnId;
    const TSelectResult* result = Result();
    SortColumnIndex = result ? result->FindColumn(std::uint32_t(columnId)) : -1;
    SortAscending = ascending;
    Notify(Change::RowsReset, true);
    SortRows();
    NumberRows();
    Notify(Change::RowsReset, false);
}

// A negative result puts a first, and 0 means no order between the two. OnCompareRecords answers
// for ascending order only; the sign is turned here for descending, for its answer as for the
// standard comparison.
int SelectResultGrid::CompareRecords(const GridRow& a, const GridRow& b) const
{
    if (Loading || !LocalSort || SortColumnId == 0 || &a == &b || SortColumnIndex < 0)
        return 0;
    int r = 0;
    if (OnCompareRecords) {
        OnCompareRecords(*a.Record, *b.Record, r);
    } else {
        const TSelectResult* result = Result();
        r = CompareDBTextValues(a.Record->ValueView(SortColumnIndex),
                                b.Record->ValueView(SortColumnIndex),
                                int(result->GetColumnType(SortColumnIndex)));
    }
    return SortAscending ? r : -r;
}

void SelectResultGrid::SortRows()
{
    // The test for empty rows is needed: QuickSortRows reads a pivot row before it compares its
    // bounds.
    if (Loading || !LocalSort || SortColumnId == 0 || SortColumnIndex < 0 || FRows.empty())
        return;
    FlagScope busy(Busy);
    if (OnBeforeSort)
        OnBeforeSort();
    const TSelectResult* result = Result();
    const int type = int(result->GetColumnType(SortColumnIndex));
    const int column = SortColumnIndex;
    const int sign = SortAscending ? 1 : -1;
    // Types 1 to 5 are compared as one double per row, where a text that does not read counts as
    // 0. With a handler the records themselves must be compared, so it takes the other branch.
    if (!OnCompareRecords && type >= 1 && type <= kCurrency) {
        // Numbers are read once per sort instead of once per comparison.
        for (GridRow* row : FRows) {
            const QStringView text = row->Record->ValueView(column);
            if (type <= kUnsigned) {
                bool ok = false;
                const qlonglong v = text.toLongLong(&ok);
                row->SortKey = ok ? double(v) : 0.0;
            } else {
                try {
                    row->SortKey = DBTextToFloat(text);
                } catch (const Exception&) {
                    row->SortKey = 0;
                }
            }
        }
        QuickSortRows(0, RowCount() - 1, [sign](const GridRow& a, const GridRow& b) {
            // Two comparisons give -1, 0 or 1. A plain difference turned into an int would lose
            // fractions: keys 2.5 and 2.2 must give 1 and not 0.
            return &a == &b ? 0 : sign * ((a.SortKey > b.SortKey) - (a.SortKey < b.SortKey));
        });
    } else {
        QuickSortRows(0, RowCount() - 1,
                      [this](const GridRow& a, const GridRow& b) { return CompareRecords(a, b); });
    }
    if (OnAfterSort)
        OnAfterSort();
}

// Sorts FRows in place from low to high, both included. Rows that compare equal may change places,
// so an earlier order is not kept among them.
void SelectResultGrid::QuickSortRows(int low, int high,
                                     const std::function<int(const GridRow&, const GridRow&)>& cmp)
{
    // Explicit stack instead of recursion: a sorted column of many equal values must not
    // exhaust the call stack.
    std::vector<std::pair<int, int>> ranges{{low, high}};
    while (!ranges.empty()) {
        auto [lo, hi] = ranges.back();
        ranges.pop_back();
        // With keys 3, 1, 2 the pivot is the 1 at index 1. i stays at 0 and j comes down to 1, the
        // two rows swap to 1, 3, 2, and the pass ends with i = 1 and j = 0. Only the range 1 to 2
        // is left, and its pass swaps 3 and 2.
        const int m = (lo + hi) / 2;
        const GridRow* pivot = FRows[std::size_t(m)];
        int i = lo;
        int j = hi;
        while (j >= i) {
            // Both scans halt at index m without asking cmp, so the middle row needs no comparison
            // with itself.
            if (i != m && cmp(*FRows[std::size_t(i)], *pivot) < 0) {
                ++i;
                continue;
            }
            while (j != m && cmp(*FRows[std::size_t(j)], *pivot) > 0)
                --j;
            if (j >= i) {
                std::swap(FRows[std::size_t(i)], FRows[std::size_t(j)]);
                --j;
                ++i;
            }
        }
        // A side is put on the stack only if it has at least two rows, so the ranges run out and
        // the loop ends.
        if (lo < j)
            ranges.emplace_back(lo, j);
        if (i < hi)
            ranges.emplace_back(i, hi);
    }
}

bool SelectResultGrid::HasRowNumbers() const
{
    // Row numbers are shown in place of the key's text, so the key column must be the first one in
    // the list.
    return RowNumbers && !VisibleColumnIds.empty() && KeyColumnId != 0 &&
           VisibleColumnIds.front() == KeyColumnId;
}

// Only the text shown changes; KeyOfRow still reads the stored value. Each sort and each swap is
// followed by this call, so that the numbers run from 1 downwards again.
void SelectResultGrid::NumberRows()
{
    if (!HasRowNumbers())
        return;
    const int column = Result()->FindColumn(std::uint32_t(KeyColumnId));
    for (std::size_t i = 0; i < FRows.size(); ++i) {
        FRows[i]->Number = QString::number(i + 1);
        FRows[i]->NumberColumn = column;
    }
}

// --- selection and check marks

int SelectResultGrid::KeyOfRow(const GridRow& row) const
{
    // The result 0 stands for a missing key column as well as for a key that is empty or no
    // number.
    const TSelectResult* result = Result();
    const int column = result && KeyColumnId ? result->FindColumn(std::uint32_t(KeyColumnId)) : -1;
    return column < 0 ? 0 : row.Record->ValueView(column).toInt();
}

// One count serves both flags, which are passed as a pointer to member. FRows is walked, so a mark
// on a row that a filter hides is kept but does not count.
int SelectResultGrid::MarkedCount(bool GridRow::*flag) const
{
    return int(
        std::count_if(FRows.begin(), FRows.end(), [flag](const GridRow* r) { return r->*flag; }));
}

const GridRow* SelectResultGrid::MarkedRow(bool GridRow::*flag, int n) const
{
    // n counts from 0 and goes down only at marked rows: with rows 2, 5 and 7 marked and n = 1,
    // row 2 lowers it to 0 and row 5 is returned. Past the last mark the result is null.
    for (const GridRow* row : FRows)
        if (row->*flag && n-- == 0)
            return row;
    return nullptr;
}

int SelectResultGrid::SelectedCount() const
{
    return MarkedCount(&GridRow::Selected);
}

TSelectRecord* SelectResultGrid::SelectedRecord(int n) const
{
    const GridRow* row = MarkedRow(&GridRow::Selected, n);
    return row ? row->Record : nullptr;
}

int SelectResultGrid::SelectedKey(int n) const
{
    const GridRow* row = MarkedRow(&GridRow::Selected, n);
    return row ? KeyOfRow(*row) : 0;
}

bool SelectResultGrid::IsRecordSelected(const TSelectRecord* record) const
{
    const int index = IndexOfRecord(record);
    return index >= 0 && IsRowSelected(index);
}

// Sends no notice and leaves the sums alone, so that a caller can set many rows and do either once
// at the end. An index outside the list is ignored.
void SelectResultGrid::SetRowSelected(int index, bool selected)
{
    if (index >= 0 && index < RowCount())
        FRows[std::size_t(index)]->Selected = selected;
}

void SelectResultGrid::SelectAll()
{
    // Rows hidden by a filter are not touched.
    for (GridRow* row : FRows)
        row->Selected = true;
    Notify(Change::SelectionReset, false);
    UpdateSums();
}

void SelectResultGrid::UnselectAll()
{
    {
        FlagScope busy(Busy);
        for (GridRow* row : FRows)
            row->Selected = false;
    }
    Notify(Change::SelectionReset, false);
    UpdateSums();
}

// Unlike UnselectAll, this does not add the sums up again.
void SelectResultGrid::ClearSelection()
{
    for (GridRow* row : FRows)
        row->Selected = false;
    Notify(Change::SelectionReset, false);
}

void SelectResultGrid::SelectRow(int index)
{
    // With several rows selected, an index outside the list leaves them as they are; with one or
    // none selected, the code below clears the selection.
    if (SelectedCount() > 1) {
        if (index >= 0 && index < RowCount())
            SelectRecord(FRows[std::size_t(index)]->Record);
        return;
    }
    for (GridRow* row : FRows)
        row->Selected = false;
    if (index >= 0 && index < RowCount())
        FRows[std::size_t(index)]->Selected = true;
    Notify(Change::SelectionReset, false);
    UpdateSums();
}

// Leaves only the record's row selected. A record that is not in the list clears the selection, as
// each row then takes the else branch.
void SelectResultGrid::SelectRecord(const TSelectRecord* record)
{
    {
        FlagScope busy(Busy);
        const bool single = SelectedCount() <= 1;
        bool found = false;
        for (GridRow* row : FRows) {
            if (row->Record == record && !(single && found)) {
                row->Selected = true;
                found = true;
            } else {
                row->Selected = false;
            }
        }
    }
    Notify(Change::SelectionReset, false);
    UpdateSums();
}

// Only the first row with the key is chosen; a key that is not in the list leaves the selection as
// it was.
void SelectResultGrid::SelectByKey(int key)
{
    const TSelectResult* result = Result();
    if (!KeyColumnId || !result || result->FindColumn(std::uint32_t(KeyColumnId)) < 0)
        return;
    for (int i = 0; i < RowCount(); ++i)
        if (KeyOfRow(*FRows[std::size_t(i)]) == key) {
            SelectRow(i);
            break;
        }
    UpdateSums();
}

// Keeps the rows already selected and adds the first one that has the key.
void SelectResultGrid::AddKeyToSelection(int key)
{
    if (!KeyColumnId)
        return;
    for (GridRow* row : FRows)
        if (KeyOfRow(*row) == key) {
            row->Selected = true;
            break;
        }
    Notify(Change::SelectionReset, false);
    UpdateSums();
}

void SelectResultGrid::AddRecordToSelection(const TSelectRecord* record)
{
    AddRowToSelection(IndexOfRecord(record));
}

void SelectResultGrid::AddRowToSelection(int index)
{
    SetRowSelected(index, true);
    Notify(Change::SelectionReset, false);
    UpdateSums();
}

int SelectResultGrid::CheckedCount() const
{
    return MarkedCount(&GridRow::Checked);
}

TSelectRecord* SelectResultGrid::CheckedRecord(int n) const
{
    const GridRow* row = MarkedRow(&GridRow::Checked, n);
    return row ? row->Record : nullptr;
}

int SelectResultGrid::CheckedKey(int n) const
{
    const GridRow* row = MarkedRow(&GridRow::Checked, n);
    return row ? KeyOfRow(*row) : 0;
}

bool SelectResultGrid::IsRecordChecked(const TSelectRecord* record) const
{
    const int index = IndexOfRecord(record);
    return index >= 0 && IsRowChecked(index);
}

// A mark needs only a repaint; a reset would make the frame rebuild its header buttons, sum labels
// and widths for one box. The sums stay as they are, since they go by selection.
void SelectResultGrid::SetRowChecked(int index, bool checked)
{
    if (index < 0 || index >= RowCount())
        return;
    FRows[std::size_t(index)]->Checked = checked;
    Notify(Change::RowsRepaint, false);
}

void SelectResultGrid::SetAllChecked(bool checked)
{
    if (!CheckBoxes)
        return;
    // Rows hidden by a filter keep the marks they have.
    for (GridRow* row : FRows)
        row->Checked = checked;
    Notify(Change::RowsRepaint, false);
}

// --- sums

void SelectResultGrid::BuildSumCells()
{
    // Does in a walk of its own what LoadResult otherwise leaves to FormatValues; LoadResult needs
    // it after a failure. All of FStates is read, so a later change of filters needs no new
    // reading.
    PlanSumCells();
    const std::vector<int> positions = SumPositions();
    for (const auto& state : FStates)
        ReadAmounts(*state, positions);
}

// Gives one entry per sum cell, with -1 for a cell that is no amount, so that entry k of a row's
// Amounts always belongs to SumCells[k].
std::vector<int> SelectResultGrid::SumPositions() const
{
    const TSelectResult* result = Result();
    std::vector<int> positions;
    for (const TSumCell& cell : SumCells)
        positions.push_back(cell.SumColumnType == kCurrency && result
                                ? result->FindColumn(std::uint32_t(cell.SumColumnId))
                                : -1);
    return positions;
}

void SelectResultGrid::ReadAmounts(GridRow& row, const std::vector<int>& positions) const
{
    // Amounts are read once per load; a selection change only adds them up.
    row.Amounts.clear();
    row.AmountsUnreadable.clear();
    // An amount that does not read is kept as 0 with its flag set. Throwing here would stop the
    // whole load for one value; as it is, UpdateSums refuses the sum only when such a row is
    // selected.
    for (int p : positions) {
        Currency amount;
        bool unreadable = false;
        try {
            amount = p < 0 ? Currency() : AmountOf(row.Record->ValueView(p));
        } catch (const ERangeError&) {
            unreadable = true; // a sum over the row is refused, where it is made
        }
        row.Amounts.push_back(amount);
        row.AmountsUnreadable.push_back(unreadable);
    }
}

void SelectResultGrid::PlanSumCells()
{
    SumCells.clear();
    const TSelectResult* result = Result();
    if (!SumsVisible || !result)
        return;
    for (int c = 0; c < result->GetColumnCount(); ++c) {
        if (!IsShown(c))
            continue;
        const int type = int(result->GetColumnType(c));
        const int id = int(result->GetColumnId(c));
        // Both the type and the column must be chosen, and 0 in SumColumns chooses every column.
        // The text stays empty until UpdateSums fills it.
        if (type <= kMaxSummedType && SumTypes.test(std::size_t(type)) &&
            (SumColumns.Contains(0) || SumColumns.Contains(unsigned(id))))
            SumCells.push_back({id, type, {}});
    }
}

// Lets the frame size a column once for whatever rows get selected later. Each amount is counted
// as negative, so 100 and -30 give -130, and no selection of these rows can add up to a larger
// figure.
QString SelectResultGrid::WidestSumText(std::size_t k) const
{
    if (k >= SumCells.size())
        return {};
    const TSumCell& cell = SumCells[k];
    // For other types, or with a handler that decides which records count, the present text is all
    // there is to go by.
    if (cell.SumColumnType != kCurrency || OnSumValue)
        return cell.Text.trimmed();
    // Every row's amount below zero: no sum of them has a longer text. Past the reach, the
    // lowest amount's text is the longest there is.
    Currency lowest;
    try {
        for (const GridRow* row : FRows) {
            if (k < std::size_t(row->Amounts.size())) {
                const Currency amount = row->Amounts[qsizetype(k)];
                lowest += amount < Currency() ? amount : -amount;
            }
        }
    } catch (const ERangeError&) {
        lowest = Currency::FromRaw(std::numeric_limits<std::int64_t>::min());
    }
    QString widest = CurrencyToText(lowest, 2, true, false);
    // When the total is 0 its text has no minus, so one is added to keep the room.
    if (!widest.startsWith(u'-'))
        widest.prepend(u'-');
    return widest.size() > cell.Text.trimmed().size() ? widest : cell.Text.trimmed();
}

// Writes each sum cell's text from the selected rows and ends with a repaint notice, on which the
// frame refreshes its labels. A refusal by OnBeforeSums puts a dash in all cells; one by
// OnSumColumn puts it in that cell only.
void SelectResultGrid::UpdateSums()
{
    bool allow = true;
    if (OnBeforeSums)
        OnBeforeSums(allow);
    if (!allow) {
        for (TSumCell& cell : SumCells)
            cell.Text = u"-"_s;
    } else {
        std::optional<WaitCursor> wait;
        // The wait cursor comes up only for more than one row, since this also runs when a single
        // row is chosen.
        if (SelectedCount() > 1)
            wait.emplace(FUi);
        for (TSumCell& cell : SumCells) {
            if (OnSumColumn) {
                bool allowCell = true;
                OnSumColumn(cell.SumColumnId, allowCell);
                if (!allowCell) {
                    cell.Text = u"-"_s;
                    continue;
                }
            }
            switch (cell.SumColumnType) {
            case kCurrency: {
                // A sum past the reach, or over an amount that does not read, shows as
                // unreadable: never a sum of the rest that looks whole. The other sums and the
                // list go on.
                try {
                    Currency sum;
                    // The handler decides for each record whether it counts, so the records are
                    // walked again and the amounts read at load are not used.
                    if (OnSumValue) {
                        sum = CurrencyColumnSum(cell.SumColumnId, true);
                    } else {
                        // The cell's place in SumCells, which is also its place in each row's
                        // Amounts (see SumPositions). The size is checked as well, since a row
                        // whose amounts were not read has none.
                        const std::size_t k = std::size_t(&cell - SumCells.data());
                        for (const GridRow* row : FRows)
                            if (row->Selected && k < std::size_t(row->Amounts.size())) {
                                // Leads to the catch below, so one unreadable amount among the
                                // selected rows marks this cell and the loop goes on with the next
                                // cell.
                                if (row->AmountsUnreadable[qsizetype(k)])
                                    Currency::RefuseOutOfRange();
                                sum += row->Amounts[qsizetype(k)];
                            }
                    }
                    cell.Text = CurrencyToText(sum, 2, true, false);
                } catch (const ERangeError&) {
                    cell.Text = QString::fromUtf16(kUnreadableCell);
                }
                break;
            }
            case kDouble:
                cell.Text = FloatToText(ColumnSum(cell.SumColumnId, true), 2, true, false);
                break;
            case 2:
            case kUnsigned:
                // trunc cuts the fraction off where the format alone would round: 2.7 shows as 2
                // and not as 3.
                cell.Text = QString::number(std::trunc(ColumnSum(cell.SumColumnId, true)), 'f', 0);
                break;
            default:
                cell.Text.clear();
            }
        }
    }
    Notify(Change::RowsRepaint, false);
}

// A text that is no number adds nothing here, whereas CurrencyColumnSum throws. A column that the
// result lacks gives 0.
double SelectResultGrid::ColumnSum(int columnId, bool selectedOnly) const
{
    const TSelectResult* result = Result();
    const int p = result ? result->FindColumn(std::uint32_t(columnId)) : -1;
    if (p < 0)
        return 0;
    double sum = 0;
    for (const GridRow* row : FRows) {
        if (selectedOnly && !row->Selected)
            continue;
        if (OnSumValue) {
            bool include = true;
            OnSumValue(*row->Record, p, include);
            if (!include)
                continue;
        }
        try {
            sum += DBTextToFloat(row->Record->ValueView(p));
        } catch (const Exception&) {
        }
    }
    return sum;
}

Currency SelectResultGrid::AmountOfText(QStringView text)
{
    return AmountOf(text);
}

// Shows at least the decimals asked for, and more if the amount has them. Raw() counts
// ten-thousandths: 12.345 is 123450, its remainder 3450 loses one zero, held drops from 4 to 3,
// and with decimals = 2 three are shown. A text that is no amount throws, so FormatValues asks
// IsReadableAmount first.
QString SelectResultGrid::AmountShownText(QStringView text, int decimals)
{
    const Currency amount = AmountOf(text);
    // The decimals the amount holds, its trailing zeros aside: shown whole where the list shows
    // fewer.
    std::int64_t fraction = amount.Raw() % 10000;
    int held = fraction == 0 ? 0 : Currency::kDecimals;
    for (; fraction != 0 && fraction % 10 == 0; fraction /= 10)
        --held;
    return CurrencyToText(amount, std::max(decimals, held), true, false);
}

namespace {

// Keeps the messages short: a text over 40 characters is cut there and ends in an ellipsis.
QString ShownStoredText(QStringView text)
{
    return text.size() > 40 ? text.left(40).toString() + u'…' : text.toString();
}

} // namespace

QString SelectResultGrid::NoAmountMessage(QStringView text)
{
    return u"Zapisana kwota „%1” nie jest liczbą."_s.arg(ShownStoredText(text));
}

QString SelectResultGrid::TooPreciseAmountMessage(QStringView text)
{
    return u"Zapisana kwota „%1” ma więcej niż cztery miejsca po przecinku."_s.arg(
        ShownStoredText(text));
}

// Throws for an amount that does not read, so a caller must be ready to catch ERangeError, as
// UpdateSums is. A row that the handler leaves out is not read at all, so its amount cannot make
// the sum fail.
Currency SelectResultGrid::CurrencyColumnSum(int columnId, bool selectedOnly) const
{
    const TSelectResult* result = Result();
    const int p = result ? result->FindColumn(std::uint32_t(columnId)) : -1;
    if (p < 0)
        return {};
    Currency sum;
    for (const GridRow* row : FRows) {
        if (selectedOnly && !row->Selected)
            continue;
        if (OnSumValue) {
            bool include = true;
            OnSumValue(*row->Record, p, include);
            if (!include)
                continue;
        }
        sum += AmountOf(row->Record->ValueView(p));
    }
    return sum;
}

// --- filters

TListFilter& SelectResultGrid::AddFilter(int columnId, int kind, TListFilterWindow& window,
                                         int group, int sourceColumnId)
{
    // The entry points to the window without owning it; windows made for the header are held in
    // FHeaderWindows. Adding a filter does not change the rows yet: the next ApplyFilters or load
    // does.
    auto entry = std::make_unique<TListFilter>();
    entry->Window = &window;
    entry->Kind = kind;
    entry->ColumnId = columnId;
    entry->SourceColumnId = sourceColumnId;
    const TSelectResult* result = Result();
    entry->ColumnIndex = result ? result->FindColumn(std::uint32_t(columnId)) : -1;
    entry->Group = group;
    // The entry is held by unique_ptr, so its address stays good when FFilters grows.
    window.Entry = entry.get();
    // The owner's window may outlive the grid or go before it: the handler reaches the grid only
    // while the grid exists, and the grid never touches the window as it goes.
    window.OnChange = [alive = std::weak_ptr<SelectResultGrid*>(FAlive)] {
        if (const auto grid = alive.lock())
            (*grid)->ApplyFilters();
    };
    FFilters.push_back(std::move(entry));
    return *FFilters.back();
}

// The window's address is taken before the entry that holds it is erased, and the window is
// deleted last, so no entry is left pointing to a deleted window.
void SelectResultGrid::DestroyHeaderFilter(std::size_t index)
{
    TListFilterWindow* window = FFilters[index]->Window;
    FFilters.erase(FFilters.begin() + std::ptrdiff_t(index));
    std::erase_if(FHeaderWindows, [&](const auto& w) { return w.get() == window; });
}

// Removes the first filter found for the column, whether a header one or not. The rows stay as
// they are until the filters are next applied.
void SelectResultGrid::RemoveFilter(int columnId)
{
    for (std::size_t i = 0; i < FFilters.size(); ++i) {
        if (FFilters[i]->ColumnId != columnId)
            continue;
        // A window from outside the header lives on with its owner; with the handler still in
        // place, a change in it would go on filtering this list.
        FFilters[i]->Window->OnChange = nullptr;
        if (FFilters[i]->Header)
            DestroyHeaderFilter(i);
        else
            FFilters.erase(FFilters.begin() + std::ptrdiff_t(i));
        return;
    }
}

TListFilter* SelectResultGrid::FilterFor(int columnId) const
{
    for (const auto& f : FFilters)
        if (f->ColumnId == columnId)
            return f.get();
    return nullptr;
}

// Answers from the settings alone; whether the result has the column at all is for
// SyncHeaderFilters to check.
bool SelectResultGrid::CanHaveHeaderFilter(int columnId) const
{
    return HeaderFiltersEnabled && !NoHeaderFilterColumns.Contains(unsigned(columnId)) &&
           !HiddenColumns.Contains(unsigned(columnId)) &&
           !(columnId == KeyColumnId && !ShowKeyColumn);
}

TListFilterWindow* SelectResultGrid::HeaderFilterFor(int columnId) const
{
    for (const auto& f : FFilters)
        if (f->Header && f->ColumnId == columnId)
            return f->Window;
    return nullptr;
}

int SelectResultGrid::HeaderFilterCount() const
{
    return int(
        std::count_if(FFilters.begin(), FFilters.end(), [](const auto& f) { return f->Header; }));
}

TListFilterWindow* SelectResultGrid::HeaderFilterAt(int n) const
{
    for (const auto& f : FFilters)
        if (f->Header && n-- == 0)
            return f->Window;
    return nullptr;
}

// Makes windows for the columns that should have one and lack it, then drops those whose column is
// gone or may no longer have one. The remaining windows are kept and not made anew on each load.
void SelectResultGrid::SyncHeaderFilters()
{
    const TSelectResult* result = Result();
    for (int c = 0; result && c < result->GetColumnCount(); ++c) {
        const int id = int(result->GetColumnId(c));
        if (CreateHeaderFilter && CanHaveHeaderFilter(id) && !HasHeaderFilter(id)) {
            FHeaderWindows.push_back(CreateHeaderFilter());
            AddFilter(id, 0, *FHeaderWindows.back(), 0).Header = true;
        }
    }
    // Goes backwards, since DestroyHeaderFilter erases the entry at i and would shift the ones
    // still to be visited.
    for (std::size_t i = FFilters.size(); i-- > 0;) {
        const TListFilter& f = *FFilters[i];
        if (f.Header && (!result || result->FindColumn(std::uint32_t(f.ColumnId)) < 0 ||
                         !CanHaveHeaderFilter(f.ColumnId)))
            DestroyHeaderFilter(i);
    }
}

// Picks the stored or the shown text by the same rule as ColumnTexts, so the row is compared by
// the kind of text the window was offered. The column index must be valid, which FilterRows tests
// before the call.
QStringView SelectResultGrid::FilterText(const GridRow& row, const TListFilter& filter) const
{
    if (!ListFilterUsesStoredText(filter.Kind, Result()->GetColumnType(filter.ColumnIndex)))
        return row.Text(filter.ColumnIndex);
    return row.Record->ValueView(filter.ColumnIndex);
}

// Collects the distinct texts over all loaded rows and not only those in the list, so the choice
// does not shrink when another filter hides some rows.
QStringList SelectResultGrid::ColumnTexts(int resultIndex, int kind) const
{
    const bool stored = ListFilterUsesStoredText(kind, Result()->GetColumnType(resultIndex));
    TextSet seen;
    QStringList out;
    for (const auto& state : FStates) {
        const QStringView text =
            stored ? state->Record->ValueView(resultIndex).trimmed() : state->Text(resultIndex);
        // The lookup is made with the view, so a string is built only for a text not met before.
        if (seen.find(text) == seen.end()) {
            seen.insert(text.toString());
            out.append(text.toString());
        }
    }
    QCollator collator{QLocale(u"pl_PL"_s)};
    // Runs of digits are compared by value, so "2" comes before "10"; letters follow the Polish
    // order.
    collator.setNumericMode(true);
    std::sort(out.begin(), out.end(), collator);
    return out;
}

void SelectResultGrid::BindFilters()
{
    const TSelectResult* result = Result();
    for (const auto& f : FFilters) {
        // An index holds for one result only, so it is looked up again by id at each load. The
        // values offered may come from another column: a SourceColumnId of 0 means the filter's
        // own.
        f->ColumnIndex = result ? result->FindColumn(std::uint32_t(f->ColumnId)) : -1;
        const int source = result ? result->FindColumn(std::uint32_t(
                                        f->SourceColumnId ? f->SourceColumnId : f->ColumnId))
                                  : -1;
        // The window is given a function and not a list, so the texts are gathered only when it
        // calls it. A column that the result lacks offers an empty list.
        f->Window->TakeValues([this, source, kind = f->Kind] {
            return source < 0 ? QStringList() : ColumnTexts(source, kind);
        });
        if (f->ColumnIndex >= 0)
            f->Window->SetCaption(result->GetColumnAlias(f->ColumnIndex) + u":"_s);
    }
}

void SelectResultGrid::FilterRows()
{
    FRows.clear();
    FRows.reserve(FStates.size());
    // Windows that are not active take no part, so a group in which none is active does not
    // restrict the rows.
    std::vector<const TListFilter*> active;
    for (const auto& f : FFilters)
        if (f->Window->IsActive())
            active.push_back(f.get());
    for (const auto& state : FStates) {
        bool pass = true;
        // These count the matches in groups 1 and 2. -1 means that the group has no active filter,
        // 0 that it has some but none has matched.
        int g1 = -1;
        int g2 = -1;
        for (const TListFilter* f : active) {
            // A column the result lacks lets every row through.
            const bool m = f->ColumnIndex < 0 || f->Window->Matches(FilterText(*state, *f));
            if (f->Group == 1 && g1 < 0)
                g1 = 0;
            if (f->Group == 2 && g2 < 0)
                g2 = 0;
            if (!m && f->Group == 0) {
                pass = false;
                break;
            }
            if (m && f->Group == 1)
                ++g1;
            if (m && f->Group == 2)
                ++g2;
        }
        // Active filters of group 0 must all match, at least one of group 1 must, and exactly one
        // of group 2. A row that matches two filters of group 2 has g2 = 2 and is left out.
        if (pass && g2 <= 1 && g2 != 0 && g1 != 0)
            FRows.push_back(state.get());
    }
}

// Works on the rows already loaded. Their Selected and Checked flags live in FStates, so a row
// that comes back into the list still has its marks, while the sums count only the rows in the
// list.
void SelectResultGrid::ApplyFilters()
{
    WaitCursor wait(FUi);
    Notify(Change::RowsReset, true);
    try {
        FlagScope loading(Loading);
        FilterRows();
    } catch (...) {
        // FlagScope has put Loading back by now, so the rows can be sorted. The reset is ended
        // before the error goes on, or the view would be left waiting for it.
        SortRows();
        NumberRows();
        Notify(Change::RowsReset, false);
        throw;
    }
    // Sorted after Loading is cleared: the filtered rows come back in result order and would
    // otherwise lose the sort the user chose.
    SortRows();
    NumberRows();
    Notify(Change::RowsReset, false);
    UpdateSums();
    if (OnDataLoaded)
        OnDataLoaded();
}

void SelectResultGrid::DeactivateFilters()
{
    for (const auto& f : FFilters)
        f->Window->SetActive(false);
}

void SelectResultGrid::ResetFilters()
{
    for (const auto& f : FFilters)
        f->Window->Reset();
}

// Applies to every filter on the column, whereas FilterFor finds only the first one.
void SelectResultGrid::SetColumnFilter(int columnId, bool active, const QString& text)
{
    for (const auto& f : FFilters)
        if (f->ColumnId == columnId) {
            if (active)
                f->Window->SetFilterText(text);
            else
                f->Window->SetActive(false);
        }
}

void SelectResultGrid::LockColumnFilter(int columnId, bool locked)
{
    for (const auto& f : FFilters)
        if (f->ColumnId == columnId)
            f->Window->SetLocked(locked);
}

// Writes the header filters only, in the form that SetFiltersText reads back.
QByteArray SelectResultGrid::GetFiltersText() const
{
    QByteArray out = "<filters>\r\n";
    for (const auto& f : FFilters) {
        if (!f->Header)
            continue;
        const QStringList checked = f->Window->CheckedValues();
        const QStringList unchecked = f->Window->UncheckedValues();
        // The shorter of the two lists is written: with 8 of 10 values checked, positive is 0 and
        // the 2 unchecked ones follow. rows is the total of both lists, here 10. If the lists are
        // equally long, the checked one is taken.
        const bool positive = unchecked.size() >= checked.size();
        out += "<filter column=\"" + QByteArray::number(f->ColumnId) + "\" rows=\"" +
               QByteArray::number(checked.size() + unchecked.size()) + "\" positive=\"" +
               (positive ? "1" : "0") + "\" >\r\n";
        for (const QString& value : positive ? checked : unchecked) {
            const std::u16string escaped = textcodec::FilterEntitiesIn(std::u16string_view(
                reinterpret_cast<const char16_t*>(value.utf16()), std::size_t(value.size())));
            out += "<value>" + QString::fromStdU16String(escaped).toUtf8() + "</value>\r\n";
        }
        out += "</filter>\r\n";
    }
    out += "</filters>\r\n";
    return out;
}

void SelectResultGrid::SetFiltersText(const QByteArray& text)
{
    XML xml;
    // A text that does not parse changes nothing, and the rows are not filtered again.
    if (!xml.Parse(std::string_view(text.constData(), std::size_t(text.size()))).Ok() ||
        !xml.GetRootElement())
        return;
    for (const auto& child : xml.GetRootElement()->GetChildren()) {
        // An element that lacks one of the three attributes is skipped, and the others are still
        // read.
        if (!child->FindVariable("column") || !child->FindVariable("rows") ||
            !child->FindVariable("positive"))
            continue;
        const int column = ParseLeadingInt(child->GetVariableValue("column"));
        const int rows = ParseLeadingInt(child->GetVariableValue("rows"));
        const bool positive = ParseLeadingInt(child->GetVariableValue("positive")) != 0;
        QStringList values;
        for (const auto& value : child->GetChildren()) {
            QString t;
            // An element's contents may come in several fragments, which are joined to give the
            // whole value.
            for (std::size_t i = 0; i < value->GetContents().size(); ++i) {
                const std::string_view fragment = value->GetContentText(i);
                t += QString::fromUtf8(fragment.data(), qsizetype(fragment.size()));
            }
            values.append(t);
        }
        // GetFiltersText writes no more values than rows counts, so an element with more of them
        // does not fit that form and is passed over.
        if (rows < values.size())
            continue;
        TListFilter* f = FilterFor(column);
        // FilterFor gives the first filter on the column; the state is restored only if that one
        // belongs to the header.
        if (f && f->Header) {
            TListFilterWindow& window = *f->Window;
            // One re-filter for the whole text, not one per element.
            auto change = std::exchange(window.OnChange, nullptr);
            window.RestoreState(values, rows, positive);
            window.OnChange = std::move(change);
        }
    }
    // Runs once, in place of the change notices held back in the loop.
    ApplyFilters();
}

// --- CSV lines

QByteArray SelectResultGrid::FloatToCsvText(double value, char decimalChar)
{
    // The leading :: names the free function; inside the class the bare name would find this
    // method.
    return ::FloatToCsvText(value, QChar::fromLatin1(decimalChar));
}

void SelectResultGrid::ExportCsv(QByteArrayList& lines,
                                 const TSelectResultFrameCsvSettings& settings)
{
    // Writes the rows in the list's present order with the filters applied. The columns come from
    // the whole result by settings.Columns, where an empty set means all, whether or not the list
    // shows them.
    const TSelectResult* result = Result();
    if (!result)
        return;
    CsvExportOptions options;
    options.FieldSeparator = QChar::fromLatin1(settings.Separator);
    options.DecimalSeparator = QChar::fromLatin1(settings.DecimalChar);
    options.DateFormat = settings.DateFormat;
    options.Charset = std::uint8_t(settings.Charset & 0xFF);
    const ExportValueText csv(ExportForm::Csv, options);
    std::vector<int> columns;
    for (int c = 0; c < result->GetColumnCount(); ++c)
        if (settings.Columns.IsEmpty() || settings.Columns.Contains(result->GetColumnId(c)))
            columns.push_back(c);
    if (settings.HeaderLine) {
        QStringList captions;
        for (int c : columns)
            captions.append(result->GetColumnAlias(c));
        lines.append(csv.Line(captions));
    }
    FlagScope busy(Busy);
    QStringList values;
    for (const GridRow* row : FRows) {
        if (settings.SelectedOnly && !row->Selected)
            continue;
        values.clear();
        for (int c : columns) {
            const TSelectField field = row->Record->GetField(c);
            QString text = row->Text(c).toString();
            // Numbers, dates and booleans are written from the stored value in the form the CSV
            // options ask for, since the text shown follows the list's decimals and the locale.
            // Other types keep the text the list shows.
            switch (int(result->GetColumnType(c))) {
            case kDouble:
            case kCurrency: {
                double v = 0;
                try {
                    v = DBTextToFloat(row->Record->ValueView(c));
                } catch (const Exception&) {
                }
                text = QString::fromLatin1(csv.Number(v));
                break;
            }
            case kDateTime:
                text = csv.DateTime(field.GetAsDateTime());
                break;
            case kDate:
                text = csv.Date(field.GetAsDate());
                break;
            case kTime:
                text = csv.Time(field.GetAsTime());
                break;
            case kBoolean:
                text = field.GetAsBoolean() ? u"1"_s : u"0"_s;
                break;
            default:
                break;
            }
            values.append(text);
        }
        lines.append(csv.Line(values));
    }
}
