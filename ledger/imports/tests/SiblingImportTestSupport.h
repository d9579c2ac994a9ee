#pragma once

#include "SiblingLibraries.h"

#include <QByteArrayList>
#include <QStringList>

#include <cstdint>
#include <map>
#include <utility>

class TBasicDataObject;
class TSelectResult;

// The query-35 result of the documents: type, object id and the fiscal-receipt flag per row.
struct ListedDocument
{
    std::uint32_t Type;
    std::uint32_t Id;
    bool FiscalReceipt = false;
};
TSelectResult DocumentList(const std::vector<ListedDocument>& rows);

// billvault.so as the import sees it: a database of object XML texts and one query result,
// recording the calls it gets.
class StubBillvault final : public TBillvaultLibrary
{
public:
    void SetStoragePath(const QByteArray& utf8Path) override;
    bool LoadDatabase() override;
    void ResetStorage() override;
    bool ExecuteQuery(std::uint32_t queryId, const STORLIB_QUERYPARAMS& params,
                      QByteArray& xml) override;
    bool RetrieveObject(std::uint32_t objectType, std::uint32_t id, QByteArray& xml,
                        std::uint32_t mode) override;
    std::uint32_t GetLastError() override { return ErrorCode; }
    QString GetLastErrorText() override { return ErrorText; }

    void Put(const TBasicDataObject& object);
    void PutList(const std::vector<ListedDocument>& rows);

    bool Loads = true;
    bool QueryFails = false;
    std::uint32_t ErrorCode = 0;
    QString ErrorText;
    QByteArray QueryXml;
    std::map<std::pair<std::uint32_t, std::uint32_t>, QByteArray> Objects;
    // What was called, in order ("path <p>", "load", "query <lines>", "retrieve <type> <id>",
    // "reset").
    QStringList Calls;
    // Whether the ledger's factory was the default at each retrieve.
    std::vector<bool> InvoicingFactoryAtRetrieve;
};
