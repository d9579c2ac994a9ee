/*
 * Runs a query by its number and keeps the reply as an in-memory table of text cells that can be
 * read, edited, sorted and saved as XML. DoExecute takes flat lists from an installed in-process
 * handler; without one it sends a request and either parses the reply or passes it to the caller's
 * stream. The result owns its records, while a field is a record pointer with an index and reads
 * the cell's current text. Cells belong to columns by position alone, so a column inserted in the
 * middle needs a cell inserted in every record.
 */
#include "SelectQuery.h"

#include "DatabaseClient.h"
#include "InProcessObjects.h"
#include "IntegerText.h"
#include "StoredValues.h"
#include "Stream.h"
#include "XmlEscape.h"

#include <QStringDecoder>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The sort value of one cell, parsed once per sort instead of once per comparison.
struct SortEntry
{
    // Index in FRecords before the sort; QuickSort needs it afterwards to move the owning pointers
    // into the new order.
    std::size_t Position;
    const TSelectRecord* Record;
    // A view into the record's own text, not a copy, so the records must not be edited while
    // entries exist.
    QStringView Text;
    // Filled for types 4, 5, 7 and 9; for other types it stays 0 and is not compared.
    double Number;
    std::int64_t Integer;
};

// Compares instead of subtracting, because the difference of two 64-bit integers can overflow. A
// NaN gives 0 against any number.
int Sign(auto a, auto b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

std::int64_t LenientInt(QStringView text)
{
    // A cell that cannot be converted counts as 0, so it sorts among the zeros instead of aborting
    // the whole sort.
    try {
        return TextToInt64(text);
    } catch (const Exception&) {
        return 0;
    }
}

double LenientFloat(QStringView text)
{
    try {
        return DBTextToFloat(text);
    } catch (const Exception&) {
        return 0.0;
    }
}

// Sorts a range of entries in place. It keeps a reference to the vector, which must outlive the
// sorter.
class EntrySorter
{
public:
    EntrySorter(std::vector<SortEntry>& entries, int type, bool ascending)
        : FEntries(entries), FType(type), FAscending(ascending)
    {}

    // Partition exactly as the records have always been sorted (the order of equal rows is
    // visible to users). The two sub-ranges are disjoint, so sorting the smaller one first
    // (bounded recursion) leaves the same order.
    void Sort(int low, int high)
    {
        // Values 3, 1, 2: pivot 1 swaps the first two to 1, 3, 2 and leaves the range 1 to 2;
        // there pivot 3 changes places with 2, giving 1, 2, 3. An empty range such as 0 to -1 ends
        // at once.
        while (low <= high) {
            const int mid = (low + high) / 2;
            // Copied, because a swap below can put another entry into slot mid while the pivot
            // value is still needed.
            const SortEntry pivot = FEntries[mid];
            int i = low;
            int j = high;
            while (i <= j) {
                // Both scans stop at equal values and at slot mid, whatever it holds by then, and
                // the entries found are swapped: two equal rows in a range of two change places.
                // Altering these conditions alters the visible order of equal rows. The bounds are
                // tested before Compare reads an entry.
                while (i != mid && i <= high && Compare(FEntries[i], pivot) < 0)
                    ++i;
                while (j != mid && j >= low && Compare(FEntries[j], pivot) > 0)
                    --j;
                if (i <= j) {
                    std::swap(FEntries[i], FEntries[j]);
                    ++i;
                    --j;
                }
            }
            // The scans have crossed, so j is below i. A part of one entry is already in order,
            // hence the strict comparisons.
            const bool leftPart = low < j;
            const bool rightPart = i < high;
            if (leftPart && rightPart) {
                if (j - low < high - i) {
                    Sort(low, j);
                    low = i;
                } else {
                    Sort(i, high);
                    high = j;
                }
            } else if (leftPart) {
                high = j;
            } else if (rightPart) {
                low = i;
            } else {
                return;
            }
        }
    }

    int Compare(const SortEntry& a, const SortEntry& b) const
    {
        // Entries are copied and swapped, so a row is recognised by its record pointer, not by the
        // entry's address.
        if (a.Record == b.Record)
            return 0;
        int r = 0;
        switch (FType) {
        case 1:
        case 2:
        case 3:
            r = Sign(a.Integer, b.Integer);
            break;
        case 4:
        case 5:
        case 7:
        case 9:
            r = Sign(a.Number, b.Number);
            break;
        // Text is ordered by character code, not by language rules: "B" (66) comes before "a"
        // (97).
        case 6:
        case 10:
        case 12:
            r = a.Text.compare(b.Text, Qt::CaseSensitive);
            break;
        // Type 8 is compared straight from the text, which is why QuickSort parses nothing for it.
        case 8:
            r = CompareDBDateTexts(a.Text, b.Text);
            break;
        default:
            r = 0;
        }
        return FAscending ? r : -r;
    }

private:
    std::vector<SortEntry>& FEntries;
    int FType;
    bool FAscending;
};

QByteArray Line(const char* head, const QByteArray& value, const char* tail)
{
    return QByteArray(head) + value + tail;
}

// Completes lone LF and lone CR to CR LF.
QByteArray NormaliseLineEnds(const QByteArray& text)
{
    QByteArray out;
    out.reserve(text.size());
    // Neighbours are looked up in the input, so inserted characters are not examined again: CR CR
    // LF becomes CR LF CR LF, and an existing CR LF stays as it is. Working on undecoded UTF-8 is
    // possible because these two bytes never occur inside a multi-byte character.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n' && (i == 0 || text[i - 1] != '\r'))
            out += '\r';
        out += c;
        if (c == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))
            out += '\n';
    }
    return out;
}

} // namespace

// --- field

QString TSelectField::Value() const
{
    // A field without a record, as returned by failed lookups, reads as a null string.
    return FRecord ? FRecord->Value(FIndex) : QString();
}

std::int32_t TSelectField::GetAsInteger() const
{
    return TextToInt(Value());
}

std::uint32_t TSelectField::GetAsUnsigned() const
{
    // A negative number wraps modulo 2^32: "-1" becomes 4294967295.
    return std::uint32_t(TextToInt(Value()));
}

double TSelectField::GetAsDouble() const
{
    return DBTextToFloat(Value());
}

bool TSelectField::GetAsBoolean() const
{
    // Every non-zero number is true, so "2" and "-1" count as well as "1".
    return TextToInt(Value()) != 0;
}

double TSelectField::GetAsDate() const
{
    return DBTextToDate(Value());
}

double TSelectField::GetAsTime() const
{
    return DBTextToTime(Value());
}

double TSelectField::GetAsDateTime() const
{
    return DBTextToDateTime(Value());
}

QByteArray TSelectField::GetAsUTF8() const
{
    return Value().toUtf8();
}

bool TSelectField::IsEmpty() const
{
    return !FRecord || FRecord->ValueView(FIndex).isEmpty();
}

std::uint32_t TSelectField::GetColumnId() const
{
    return FRecord && FRecord->Result() ? FRecord->Result()->GetColumnId(FIndex) : 0;
}

QString TSelectField::GetColumnAlias() const
{
    // "0" is also what the result returns for an index out of range, so callers see one value for
    // a missing column.
    return FRecord && FRecord->Result() ? FRecord->Result()->GetColumnAlias(FIndex) : u"0"_s;
}

// --- record

TSelectField TSelectRecord::GetField(int index) const
{
    return index >= 0 && index < GetFieldCount() ? TSelectField(this, index) : TSelectField();
}

// All cells of a row share one string, and FEnds holds where each one ends. Cells "ab", "", "cde"
// are stored as "abcde" with ends 2, 2, 5, so cell 2 starts at 2 and has length 3. The view is
// invalid once the row's text changes.
QStringView TSelectRecord::ValueView(int index) const
{
    if (index < 0 || index >= GetFieldCount())
        return {};
    const auto start = StartOf(index);
    return QStringView(FText).mid(start, FEnds[index] - start);
}

void TSelectRecord::SetValue(int index, QStringView value)
{
    if (index < 0 || index >= GetFieldCount())
        return;
    const auto start = StartOf(index);
    const auto oldLength = FEnds[index] - start;
    FText.replace(start, oldLength, value.data(), value.size());
    // Signed, since the new text may be shorter; this cell's end and all later ends shift by it.
    // Replacing "ab" by "xyz" in "ab", "cde" turns the ends 2, 5 into 3, 6.
    const auto delta = std::int64_t(value.size()) - std::int64_t(oldLength);
    for (int i = index; i < GetFieldCount(); ++i)
        FEnds[i] = std::uint32_t(std::int64_t(FEnds[i]) + delta);
}

int TSelectRecord::GetIndex() const
{
    // A linear search through the result on each call, as records do not store their position.
    return FResult ? FResult->IndexOfRecord(this) : -1;
}

TSelectField TSelectRecord::FindFieldByAlias(const QString& alias) const
{
    if (!FResult)
        return {};
    // Upper and lower case are treated alike, and the first matching column wins when aliases
    // repeat.
    const QString wanted = alias.toLower();
    for (int i = 0; i < FResult->GetColumnCount(); ++i)
        if (FResult->GetColumnAlias(i).toLower() == wanted)
            return GetField(i);
    return {};
}

TSelectField TSelectRecord::FindField(std::uint32_t columnId) const
{
    // An unknown id gives index -1, which GetField turns into a field without a record.
    return FResult ? GetField(FResult->FindColumn(columnId)) : TSelectField();
}

int TSelectRecord::IndexOfField(const TSelectField& field) const
{
    return field.Record() == this ? field.Index() : -1;
}

TSelectField TSelectRecord::AddField(QStringView value)
{
    FText.append(value);
    FEnds.append(std::uint32_t(FText.size()));
    return TSelectField(this, GetFieldCount() - 1);
}

void TSelectRecord::AddFieldsUtf8(const std::vector<std::string_view>& values)
{
    qsizetype bytes = 0;
    for (const auto v : values)
        bytes += qsizetype(v.size());
    // A UTF-8 text never has more UTF-16 units than bytes: one allocation for the whole row.
    const qsizetype start = FText.size();
    FText.resize(start + bytes);
    // Taken after the resize, which may move the buffer; nothing in the loop reallocates it, so
    // the pointer differences below remain correct.
    QChar* out = FText.data() + start;
    for (const auto v : values) {
        // A fresh decoder for each value keeps a character cut off at the end of one cell from
        // running into the next.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        out = decoder.appendToBuffer(out, QByteArrayView(v.data(), qsizetype(v.size())));
        FEnds.append(std::uint32_t(out - FText.constData()));
    }
    // Drops the units reserved but not used: "é" takes two bytes but only one unit.
    FText.truncate(out - FText.constData());
}

TSelectField TSelectRecord::InsertField(int index, QStringView value)
{
    if (index < 0 || index >= GetFieldCount())
        return AddField(value);
    const auto start = StartOf(index);
    FText.insert(start, value.data(), value.size());
    // The new end is first set to the cell's start, then the loop adds the length to it and to all
    // later ends. Inserting "x" at index 1 of "ab", "cde": ends 2, 5 become 2, 2, 5 and then 2, 3,
    // 6. Fields taken earlier keep their index and may now refer to a neighbouring cell.
    FEnds.insert(FEnds.begin() + index, start);
    for (int i = index; i < GetFieldCount(); ++i)
        FEnds[i] += std::uint32_t(value.size());
    return TSelectField(this, index);
}

// --- result

void TSelectResult::Delete(const TSelectRecord* record)
{
    // A record that is not in this result gives -1, which the other overload ignores.
    Delete(IndexOfRecord(record));
}

void TSelectResult::Delete(int index)
{
    // Erasing destroys the record, so pointers to it and fields made from it must not be used
    // afterwards.
    if (index >= 0 && index < GetRecordCount())
        FRecords.erase(FRecords.begin() + index);
}

void TSelectResult::Clear()
{
    // Destroys the records together with the column lists; the sort settings are left as they
    // were.
    FRecords.clear();
    FColumnIds.clear();
    FColumnTypes.clear();
    FColumnAliases.clear();
}

TSelectRecord* TSelectResult::GetRecord(int index) const
{
    return index >= 0 && index < GetRecordCount() ? FRecords[index].get() : nullptr;
}

std::uint32_t TSelectResult::GetColumnId(int index) const
{
    return index >= 0 && index < GetColumnCount() ? FColumnIds[index] : 0;
}

std::uint32_t TSelectResult::GetColumnType(int index) const
{
    return index >= 0 && index < GetColumnCount() ? FColumnTypes[index] : 0;
}

QString TSelectResult::GetColumnAlias(int index) const
{
    return index >= 0 && index < GetColumnCount() ? FColumnAliases[index] : u"0"_s;
}

void TSelectResult::SetColumnId(int index, std::uint32_t id)
{
    if (index >= 0 && index < GetColumnCount())
        FColumnIds[index] = id;
}

void TSelectResult::SetColumnType(int index, std::uint32_t type)
{
    if (index >= 0 && index < GetColumnCount())
        FColumnTypes[index] = type;
}

void TSelectResult::SetColumnAlias(int index, const QString& alias)
{
    if (index >= 0 && index < GetColumnCount())
        FColumnAliases[index] = alias;
}

void TSelectResult::Sort()
{
    // Column id 0 means no sorting, and index -1 means the id was not found; both leave the order
    // unchanged.
    if (FSortColumnId != 0 && FSortColumnIndex >= 0 && !FRecords.empty())
        QuickSort(0, GetRecordCount() - 1);
}

void TSelectResult::QuickSort(int low, int high)
{
    if (FSortColumnId == 0 || FSortColumnIndex < 0)
        return; // every comparison would be equal: nothing moves
    low = std::max(low, 0);
    high = std::min(high, GetRecordCount() - 1);
    if (low > high)
        return;
    const int type = int(GetColumnType(FSortColumnIndex));
    // Entries are built for all records even when only a part is sorted: low and high then serve
    // as indexes into both lists, and the rebuild below covers the whole table.
    std::vector<SortEntry> entries;
    entries.reserve(FRecords.size());
    for (std::size_t p = 0; p < FRecords.size(); ++p) {
        const TSelectRecord* record = FRecords[p].get();
        SortEntry e{p, record, record->ValueView(FSortColumnIndex), 0.0, 0};
        switch (type) {
        case 1:
        case 2:
        case 3:
            e.Integer = LenientInt(e.Text);
            break;
        case 4:
        case 5:
            e.Number = LenientFloat(e.Text);
            break;
        // Unlike the lenient cases, this conversion is not caught here. An exception leaves the
        // record order unchanged, because FRecords is touched only after the sort.
        case 7:
            e.Number = DBTextToDateTime(e.Text);
            break;
        case 9:
            e.Number = DBTextToTime(e.Text);
            break;
        default:
            break;
        }
        entries.push_back(e);
    }
    EntrySorter(entries, type, FSortAscending).Sort(low, high);
    std::vector<std::unique_ptr<TSelectRecord>> sorted;
    sorted.reserve(FRecords.size());
    // The sorter only swaps entries, so each Position occurs exactly once and no record is lost or
    // moved twice. Record addresses stay the same, as only the owning pointers move.
    for (const auto& e : entries)
        sorted.push_back(std::move(FRecords[e.Position]));
    FRecords = std::move(sorted);
}

int TSelectResult::CompareRecords(const TSelectRecord* a, const TSelectRecord* b, int& result) const
{
    result = 0;
    if (FSortColumnId == 0 || a == b || FSortColumnIndex < 0)
        return result;
    // Works on the cell texts directly, without prepared sort entries. Both records must be
    // non-null here; the outcome goes to the return value and to the reference parameter.
    result = CompareDBTextValues(a->ValueView(FSortColumnIndex), b->ValueView(FSortColumnIndex),
                                 int(GetColumnType(FSortColumnIndex)));
    if (!FSortAscending)
        result = -result;
    return result;
}

int TSelectResult::FindColumn(std::uint32_t columnId) const
{
    // With duplicate ids the first column is found.
    const auto it = std::find(FColumnIds.begin(), FColumnIds.end(), columnId);
    return it == FColumnIds.end() ? -1 : int(it - FColumnIds.begin());
}

int TSelectResult::IndexOfRecord(const TSelectRecord* record) const
{
    for (std::size_t i = 0; i < FRecords.size(); ++i)
        if (FRecords[i].get() == record)
            return int(i);
    return -1;
}

TSelectRecord* TSelectResult::FindRecord(std::uint32_t columnId, const QString& text) const
{
    const int column = FindColumn(columnId);
    if (column < 0)
        return nullptr;
    // Exact, case-sensitive match, first record only. A record too short to have this column reads
    // as empty and so matches an empty text.
    for (const auto& record : FRecords)
        if (record->ValueView(column) == text)
            return record.get();
    return nullptr;
}

TSelectRecord* TSelectResult::AddRecord()
{
    // The record is allocated separately, so the returned pointer stays valid when the vector
    // grows, until the record is deleted or the result cleared.
    FRecords.push_back(std::make_unique<TSelectRecord>(this));
    return FRecords.back().get();
}

void TSelectResult::MoveRecord(int from, int to)
{
    if (from < 0 || from >= GetRecordCount() || to < 0 || to >= GetRecordCount() || from == to)
        return;
    // The target is the index in the finished list, even when moving down: with A, B, C, D, moving
    // 0 to 2 leaves B, C, D and then gives B, C, A, D.
    auto record = std::move(FRecords[from]);
    FRecords.erase(FRecords.begin() + from);
    FRecords.insert(FRecords.begin() + to, std::move(record));
}

void TSelectResult::AppendColumn(std::uint32_t id, const QString& alias, std::uint32_t type)
{
    // The three lists are parallel and must grow together. Existing records get no cell here;
    // InsertColumn adds those.
    FColumnIds.push_back(id);
    FColumnAliases.append(alias);
    FColumnTypes.push_back(type);
}

void TSelectResult::SaveToStrings(QByteArrayList& lines) const
{
    lines.clear();
    lines.append(QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    lines.append(QByteArrayLiteral("<select>"));
    lines.append(QByteArrayLiteral("<columns>"));
    for (int c = 0; c < GetColumnCount(); ++c)
        lines.append("<column symbol=\"" + QByteArray::number(FColumnIds[c]) + "\" alias=\"" +
                     XmlAttributeValue(FColumnAliases[c]) + "\" type=\"" +
                     QByteArray::number(FColumnTypes[c]) + "\" />");
    lines.append(QByteArrayLiteral("</columns>"));
    for (const auto& record : FRecords) {
        lines.append(QByteArrayLiteral("<record>"));
        // Runs over the columns, not the record's own fields, so a short record is padded with
        // empty values and surplus cells are not written.
        for (int c = 0; c < GetColumnCount(); ++c)
            lines.append(Line("<fld value=\"", XmlAttributeValue(record->ValueView(c)), "\" />"));
        lines.append(QByteArrayLiteral("</record>"));
    }
    lines.append(QByteArrayLiteral("</select>"));
}

void TSelectResult::LoadFromLists(const TSelectQueryData& data)
{
    const auto columns = data.ColumnIds.size();
    // Testing for zero columns first keeps the remainder below from dividing by zero. The shape is
    // checked before Clear, while the previous content is still in place.
    if (columns == 0 || data.Aliases.size() != columns || data.Types.size() != columns ||
        data.Values.size() % columns != 0)
        RaiseInvalidResponse(u"lists of a wrong shape"_s);
    Clear();
    for (qsizetype c = 0; c < columns; ++c)
        AppendColumn(std::uint32_t(TextToInt(QString::fromLatin1(data.ColumnIds[c]))),
                     QString::fromUtf8(data.Aliases[c]),
                     std::uint32_t(TextToInt(QString::fromLatin1(data.Types[c]))));
    // Values lie row after row: with 2 columns and 6 values there are 3 records, and value 3 is
    // column 1 of record 1.
    for (qsizetype v = 0; v < data.Values.size(); v += columns) {
        TSelectRecord* record = AddRecord();
        for (qsizetype c = 0; c < columns; ++c) {
            const auto type = FColumnTypes[c];
            const QByteArray& raw = data.Values[v + c];
            record->AddField(
                QString::fromUtf8(type == 6 || type == 10 ? NormaliseLineEnds(raw) : raw));
        }
    }
}

int TSelectResult::InsertColumn(int index, std::uint32_t columnId, std::uint32_t type,
                                const QString& alias)
{
    // An index out of range appends the column. InsertColumnAfter relies on this for the last
    // column: after index 2 of three columns it passes 3.
    if (index < 0 || index >= GetColumnCount()) {
        AppendColumn(columnId, alias, type);
        for (auto& record : FRecords)
            record->AddField({});
        return 1;
    }
    FColumnIds.insert(FColumnIds.begin() + index, columnId);
    FColumnAliases.insert(index, alias);
    FColumnTypes.insert(FColumnTypes.begin() + index, type);
    // Every record gets an empty cell at the same index, otherwise its later cells would fall
    // under the wrong columns.
    for (auto& record : FRecords)
        record->InsertField(index, {});
    return 1;
}

int TSelectResult::InsertColumnAfter(std::uint32_t existingId, std::uint32_t columnId,
                                     std::uint32_t type, const QString& alias)
{
    const int at = FindColumn(existingId);
    // Returns 0 when the existing column is not found, and 1 after an insertion.
    return at < 0 ? 0 : InsertColumn(at + 1, columnId, type, alias);
}

int TSelectResult::InsertColumnBefore(std::uint32_t existingId, std::uint32_t columnId,
                                      std::uint32_t type, const QString& alias)
{
    const int at = FindColumn(existingId);
    return at < 0 ? 0 : InsertColumn(at, columnId, type, alias);
}

void TSelectResult::SortByColumn(std::uint32_t columnId, bool ascending)
{
    FSortColumnId = columnId;
    // The index is looked up once here; Sort and CompareRecords use it without searching for the
    // id again.
    FSortColumnIndex = FindColumn(columnId);
    FSortAscending = ascending;
    Sort();
}

bool TSelectResult::LoadFromText(const QByteArray& text)
{
    TMemoryStream buffer(text);
    try {
        LoadFromStream(buffer);
        return true;
    } catch (const Exception&) {
        // Turns a failed load into false; exceptions not derived from Exception still reach the
        // caller.
        return false;
    }
}

// --- query

TSelectQuery::TSelectQuery() : FResult(std::make_unique<TSelectResult>())
{}

TSelectQuery::~TSelectQuery() = default;

int TSelectQuery::FindColumn(std::int32_t id) const
{
    // Searches the columns of the query itself, not those of the result.
    for (std::size_t i = 0; i < FColumns.size(); ++i)
        if (FColumns[i].Id == id)
            return int(i);
    return -1;
}

void TSelectQuery::SetLimit(std::uint32_t first, std::uint32_t second)
{
    FLimitFirst = first;
    FLimitSecond = second;
}

void TSelectQuery::SetOrderByColumn(std::uint32_t columnId)
{
    FOrderColumn = columnId;
    // The last of the two order setters wins: the other value remains stored but is ignored while
    // the mode differs.
    FOrderMode = 1;
}

void TSelectQuery::SetOrderByIndex(std::uint32_t index)
{
    FOrderIndex = index;
    FOrderMode = 2;
}

std::uint32_t TSelectQuery::GetOrderBy() const
{
    return FOrderMode == 1 ? FOrderColumn : (FOrderMode == 2 ? FOrderIndex : 0);
}

void TSelectQuery::SetParams(const QStringList* params)
{
    // The list is copied, so the caller may change or free its own; null clears the parameters.
    FParams = params ? *params : QStringList();
}

void TSelectQuery::Reset()
{
    // The query number, parameters, index column and last result are not reset.
    FColumns.clear();
    FWhere.clear();
    FOrderColumn = 0;
    FOrderIndex = 0;
    FOrderMode = 0;
    FLimitFirst = 0;
    FLimitSecond = 0;
    FAscending = true;
}

TSelectQueryData TSelectQuery::MakeQueryData() const
{
    TSelectQueryData data;
    data.QueryId = FQueryId;
    data.Ascending = FAscending;
    data.LimitFirst = FLimitFirst;
    data.LimitSecond = FLimitSecond;
    data.Params = FParams;
    return data;
}

void TSelectQuery::DoExecute(TStream* stream)
{
    // Called before the query's settings are read, so changes the callback makes to the query
    // still take effect.
    if (OnBeforeExecute)
        OnBeforeExecute(*this);
    // In the main program the handler fills the result itself; a stream is not produced.
    if (InProcessDataHandler* handler = InstalledInProcessHandler()) {
        TSelectQueryData data = MakeQueryData();
        handler->RunSelectQuery(data);
        FResult->LoadFromLists(data);
    } else {
        ExecuteByRequest(stream);
    }
    // Reached only on success: an exception from either branch skips this callback.
    if (OnAfterExecute)
        OnAfterExecute(*this);
}

void TSelectQuery::ExecuteByRequest(TStream* stream)
{
    TDatabaseClient& client = GetDatabaseClient();
    TRequest& request = client.Request();
    // The request object belongs to the client and is reused, so fields of an earlier call must be
    // removed first.
    request.Clear();
    request.Add("action", u"3"_s);
    request.Add("query", QString::number(FQueryId));
    for (qsizetype i = 0; i < FParams.size(); ++i)
        request.Add(QByteArray::number(i), FParams[i]);
    // The direction is sent only along with an order mode.
    if (FOrderMode != 0) {
        request.Add("ascending", FAscending ? u"1"_s : u"0"_s);
        if (FOrderMode == 2 && FOrderIndex != 0)
            request.Add("orderbyindex", QString::number(FOrderIndex));
        else if (FOrderMode == 1)
            request.Add("orderbycol", QString::number(FOrderColumn));
    }
    // One non-zero number is enough to send both: 0 and 50 give "0;50".
    if (FLimitFirst != 0 || FLimitSecond != 0)
        request.Add("limit", u"%1;%2"_s.arg(FLimitFirst).arg(FLimitSecond));
    if (stream) {
        request.Add("csv", QString());
        if (FIndexColumn != 0)
            request.Add("indexcol", QString::number(FIndexColumn));
        // The reply goes straight to the caller's stream, and FResult keeps its previous content.
        client.Execute(*stream);
    } else {
        TMemoryStream reply;
        client.Execute(reply);
        FResult->LoadFromStream(reply);
    }
}
