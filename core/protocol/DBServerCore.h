#pragma once

#include "DataObject.h"
#include "InProcessObjects.h"
#include "PostArray.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QString>

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

class TStream;
class TRequest;
struct TQueryRequest;
struct TSelectQueryData;

namespace Dbstorage {
class TDBStorageCore;
}

// The error codes that the core and the store raise.
enum TDBErrorCode : std::uint32_t
{
    decDbQueryFailed = 5,
    decInvalidRequest = 7,
    decUnknownObjectType = 12,
    decUnknownAction = 13,
    decForbidden = 15,
    decLacksRequiredColumns = 24,
    decInvalidColumnCount = 25,
    decTooManyLines = 27,
    decInvalidParam = 35,
    decGeneral = 36,
};

// The language of the built-in error texts, used where the language files give none.
enum class TErrorTextLanguage
{
    Polish,
    English
};

// One row of the handler's error table: the code, its key in the language section "DBSERVER"
// and the built-in texts.
struct DBErrorEntry
{
    std::uint32_t Code;
    const char* Key;
    const char16_t* English;
    const char16_t* Polish;
};

// The error table, ordered by code; nullptr when the code has no row.
const DBErrorEntry* FindDBErrorEntry(std::uint32_t code);
// Every row, for tests of the table's invariants.
const std::vector<DBErrorEntry>& DBErrorTable();

// The settings of one CSV import, as the conversion hooks receive them.
struct TCsvFormat
{
    char FieldSeparator = ',';
    char DecimalSeparator = ',';
    bool HasHeaders = false;
    std::int32_t YearPos = 0;
    std::int32_t MonthPos = 0;
    std::int32_t DayPos = 0;
    std::int32_t YearLength = 2;
};

// The CSV text may hold at most this many lines.
inline constexpr int kMaxCsvLines = 5001;

// The in-process request handler's core: reads one request, dispatches it by its "action" and
// writes exactly one reply (status word, value, XML document or numbered error, closed by the MD5
// line) into the output stream. Works on the store it is given, which must outlive it.
// Not re-entrant; GUI thread only.
class TDBServerCore : public InProcessDataHandler
{
public:
    explicit TDBServerCore(Dbstorage::TDBStorageCore& store);
    ~TDBServerCore() override;
    TDBServerCore(const TDBServerCore&) = delete;
    TDBServerCore& operator=(const TDBServerCore&) = delete;

    // The wire form: name=value lines as WriteRequestLines wrote them.
    void HandleRequest(const QByteArrayList& lines, TStream& output);
    // In process: the request's pairs as they are.
    void HandleRequest(const TRequest& request, TStream& output);

    // Direct operations of the in-process data objects. Any failure raises EDatabaseError with
    // the code and its text (a store error its own code, a bad value 35, anything else 36), the
    // code also left as the installed client's last error.
    void ExecuteQuery(TQueryRequest& query);
    void RunSelectQuery(TSelectQueryData& data) override;
    void RetrieveObject(TBasicDataObject& object) override;
    void UpdateObject(TBasicDataObject& object, const DuplicateCheckOptions* duplicates) override;
    std::uint32_t InsertObject(TBasicDataObject& object, const DuplicateCheckOptions* duplicates,
                               const DictSaveOptions* dictionary) override;

    // Removes a stored object with its tree; nothing when there is none.
    void DeleteObject(int classId, std::uint32_t id) override;

    virtual QString GetErrorText(std::uint32_t code) const;
    void SetErrorTextLanguage(TErrorTextLanguage language) { FLanguage = language; }

    const TPostArray& Request() const { return FRequest; }

protected:
    // Texts of codes the core's table lacks; empty in the core.
    virtual QString GetCustomErrorText(std::uint32_t code) const;

    virtual void ReplyError(std::uint32_t code);
    virtual void ReplyText(const QString& text, bool utf8);
    // The body as bytes: the reply writer every reply goes through.
    void ReplyBytes(const QByteArray& body);
    // The declaration line, then the XML lines (already bytes: UTF-8 values, markup escaped).
    virtual void ReplyXml(const QByteArray& text);
    void ReplyOk();
    void ReplyYes();
    void ReplyNo();
    void ReplyNull();
    void ReplyFail();
    virtual void WriteReply(const QByteArray& bytes);

    virtual void DoExecuteQuery();
    virtual void DoRetrieveObject();
    virtual void DoInsertObject();
    virtual void DoUpdateObject();
    virtual void DoDeleteObjects();
    virtual void DoClearObjects();
    virtual void DoIsObjectInUse();
    virtual void DoObjectExists();
    virtual void DoCountObjects();
    virtual void DoReleaseObject();
    virtual void DoImportCsv();
    virtual void DoGetRequiredColumns();
    // Action 51; the core answers error 13.
    virtual void DoExtendedAction();

    // CSV hooks, empty in the core.
    virtual void ConvertCsvValue(TBasicDataObject& object, std::uint32_t column, QString& value,
                                 const TCsvFormat& format, bool& handled);
    virtual void BeforeCsvRecord(TBasicDataObject& object,
                                 const std::vector<std::uint32_t>& columns,
                                 const QStringList& values, const TCsvFormat& format);
    virtual void AfterCsvValue(TBasicDataObject& object, std::uint32_t column);
    virtual void AfterCsvRecord(TBasicDataObject& object,
                                const std::vector<std::uint32_t>& columns);

    Dbstorage::TDBStorageCore& Store() const { return FStore; }
    // False after replying error 7 when a name is missing.
    bool Require(std::initializer_list<const char*> names);

private:
    void Dispatch();
    // Raises EDatabaseError for a store failure of a direct operation.
    [[noreturn]] void RaiseDatabaseError(std::uint32_t code) const;
    template <typename Step> void Direct(Step&& step);
    std::unique_ptr<TBasicDataObject> CreateRequestObject(bool bare);
    // The CSV import's records as objects, before the store is touched: each one converted
    // through the hooks, a record that duplicates an earlier one left out. A record that does not
    // fit raises EStorageError with the reply's code.
    std::vector<std::unique_ptr<TBasicDataObject>>
    ReadCsvRecords(int classId, const std::vector<std::uint32_t>& columns,
                   const std::vector<std::string_view>& lines, const TCsvFormat& format);
    std::unique_ptr<TBasicDataObject> CsvRecordObject(int classId,
                                                      const std::vector<std::uint32_t>& columns,
                                                      const std::vector<int>& propertyIndex,
                                                      const QStringList& values,
                                                      const TCsvFormat& format);

    Dbstorage::TDBStorageCore& FStore;
    TPostArray FRequest;
    TStream* FOutput = nullptr;
    bool FReplied = false;
    TErrorTextLanguage FLanguage = TErrorTextLanguage::Polish;
};

// The reply form: body, CR LF and the lower-case MD5 hex digest of the body with leading and
// trailing bytes up to 0x20 removed.
QByteArray ReplyChecksum(const QByteArray& body);
// The text without leading and trailing bytes up to 0x20.
QByteArray TrimmedReplyText(const QByteArray& text);
