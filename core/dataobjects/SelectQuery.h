#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

class TStream;
class TSelectRecord;
class TSelectResult;

// The record through which an in-process request handler fills a result: the query's settings
// in, the columns and the cells (UTF-8, row after row) out.
struct TSelectQueryData
{
    std::uint32_t QueryId = 0;
    bool Ascending = true;
    std::uint32_t LimitFirst = 0;
    std::uint32_t LimitSecond = 0;
    QStringList Params;
    QByteArrayList ColumnIds;
    QByteArrayList Aliases;
    QByteArrayList Types;
    QByteArrayList Values;
};

// One cell: a light handle on a record's field, valid while the record is unchanged. A null
// handle (no record) stands for "no such field".
class TSelectField
{
public:
    TSelectField() = default;
    TSelectField(const TSelectRecord* record, int index) : FRecord(record), FIndex(index) {}
    explicit operator bool() const { return FRecord != nullptr; }
    const TSelectRecord* Record() const { return FRecord; }
    int Index() const { return FIndex; }

    QString Value() const;
    std::int32_t GetAsInteger() const;
    std::uint32_t GetAsUnsigned() const;
    double GetAsDouble() const;
    bool GetAsBoolean() const;
    double GetAsDate() const;
    double GetAsTime() const;
    double GetAsDateTime() const;
    QByteArray GetAsUTF8() const;
    bool IsEmpty() const;
    std::uint32_t GetColumnId() const;
    QString GetColumnAlias() const;

private:
    const TSelectRecord* FRecord = nullptr;
    int FIndex = -1;
};

// One row. Its cells are kept in one text with their end offsets: no allocation per cell.
class TSelectRecord
{
public:
    explicit TSelectRecord(TSelectResult* result) : FResult(result) {}

    int GetFieldCount() const { return int(FEnds.size()); }
    TSelectField GetField(int index) const;
    // The cell's text; empty out of range.
    QStringView ValueView(int index) const;
    QString Value(int index) const { return ValueView(index).toString(); }
    void SetValue(int index, QStringView value);
    int GetIndex() const;
    TSelectField FindFieldByAlias(const QString& alias) const;
    TSelectField FindField(std::uint32_t columnId) const;
    int IndexOfField(const TSelectField& field) const;
    TSelectField AddField(QStringView value);
    // Appends one field per UTF-8 text, decoding straight into the record's storage.
    void AddFieldsUtf8(const std::vector<std::string_view>& values);
    TSelectField InsertField(int index, QStringView value);
    TSelectResult* Result() const { return FResult; }

private:
    std::uint32_t StartOf(int index) const { return index == 0 ? 0 : FEnds[index - 1]; }

    TSelectResult* FResult;
    QString FText;
    QVarLengthArray<std::uint32_t, 16> FEnds;
};

// A table of typed columns and rows. The result owns its records.
class TSelectResult
{
public:
    void Delete(const TSelectRecord* record);
    void Delete(int index);
    void Clear();
    int GetRecordCount() const { return int(FRecords.size()); }
    int GetColumnCount() const { return int(FColumnIds.size()); }
    TSelectRecord* GetRecord(int index) const;
    std::uint32_t GetColumnId(int index) const;
    std::uint32_t GetColumnType(int index) const;
    // "0" out of range.
    QString GetColumnAlias(int index) const;
    void SetColumnId(int index, std::uint32_t id);
    void SetColumnType(int index, std::uint32_t type);
    void SetColumnAlias(int index, const QString& alias);
    void Sort();
    void QuickSort(int low, int high);
    int CompareRecords(const TSelectRecord* a, const TSelectRecord* b, int& result) const;
    int FindColumn(std::uint32_t columnId) const;
    int IndexOfRecord(const TSelectRecord* record) const;
    TSelectRecord* FindRecord(std::uint32_t columnId, const QString& text) const;
    TSelectRecord* AddRecord();
    void MoveRecord(int from, int to);
    // Select-result XML; EInvalidResponse for anything malformed (what was read stays).
    void LoadFromStream(TStream& stream);
    bool LoadFromText(const QByteArray& text);
    void SaveToStrings(QByteArrayList& lines) const;
    // EInvalidResponse, content unchanged, for lists of the wrong shape.
    void LoadFromLists(const TSelectQueryData& data);
    int InsertColumn(int index, std::uint32_t columnId, std::uint32_t type, const QString& alias);
    int InsertColumnAfter(std::uint32_t existingId, std::uint32_t columnId, std::uint32_t type,
                          const QString& alias);
    int InsertColumnBefore(std::uint32_t existingId, std::uint32_t columnId, std::uint32_t type,
                           const QString& alias);
    void SortByColumn(std::uint32_t columnId, bool ascending);

    std::uint32_t SortColumnId() const { return FSortColumnId; }
    int SortColumnIndex() const { return FSortColumnIndex; }
    bool SortAscending() const { return FSortAscending; }

private:
    void AppendColumn(std::uint32_t id, const QString& alias, std::uint32_t type);

    std::vector<std::unique_ptr<TSelectRecord>> FRecords;
    std::vector<std::uint32_t> FColumnIds;
    QStringList FColumnAliases;
    std::vector<std::uint32_t> FColumnTypes;
    std::uint32_t FSortColumnId = 0;
    int FSortColumnIndex = -1;
    bool FSortAscending = true;
};

// A question to the request handler: a query id, parameter lines, ordering and a limit pair.
class TSelectQuery
{
public:
    struct TColumn
    {
        std::int32_t Id = 0;
        QString Name;
    };
    using Handler = std::function<void(TSelectQuery&)>;

    TSelectQuery();
    virtual ~TSelectQuery();

    // With a stream the raw reply goes there and the result is left alone.
    virtual void DoExecute(TStream* stream);
    void AddColumn(std::int32_t id, const QString& name) { FColumns.push_back({id, name}); }
    int FindColumn(std::int32_t id) const;
    void SetWhere(const QString& text) { FWhere = text; }
    void SetLimit(std::uint32_t first, std::uint32_t second);
    void SetOrderByColumn(std::uint32_t columnId);
    void SetOrderByIndex(std::uint32_t index);
    int GetOrderMode() const { return FOrderMode; }
    void SetOrderMode(int mode) { FOrderMode = mode; }
    std::uint32_t GetOrderBy() const;
    void SetAscending(bool value) { FAscending = value; }
    bool GetAscending() const { return FAscending; }
    void SetIndexColumn(std::uint32_t columnId) { FIndexColumn = columnId; }
    void SetQueryId(std::uint32_t id) { FQueryId = id; }
    std::uint32_t GetQueryId() const { return FQueryId; }
    void SetParams(const QStringList* params);
    const QStringList& Params() const { return FParams; }
    void Execute() { DoExecute(nullptr); }
    void ExecuteTo(TStream& stream) { DoExecute(&stream); }
    void Reset();
    // The settings handed to an in-process handler.
    TSelectQueryData MakeQueryData() const;

    TSelectResult& Result() { return *FResult; }
    const TSelectResult& Result() const { return *FResult; }

    Handler OnBeforeExecute;
    Handler OnAfterExecute;

private:
    void ExecuteByRequest(TStream* stream);

    std::unique_ptr<TSelectResult> FResult;
    std::vector<TColumn> FColumns;
    QString FWhere;
    std::uint32_t FQueryId = 0;
    std::uint32_t FOrderColumn = 0;
    std::uint32_t FOrderIndex = 1;
    int FOrderMode = 2;
    std::uint32_t FLimitFirst = 0;
    std::uint32_t FLimitSecond = 0;
    bool FAscending = true;
    std::uint32_t FIndexColumn = 0;
    QStringList FParams;
};
