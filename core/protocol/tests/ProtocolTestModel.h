#pragma once

#include "DBServerCore.h"
#include "DBStorageCore.h"
#include "LocalDatabaseClient.h"
#include "ObjectFactory.h"
#include "ObjectList.h"
#include "Properties.h"

#include <exception>
#include <memory>

// A small data model served by the request handler in process: clients with a dictionary, an
// order holding a memo (a plain sub-object through a reference property) and a list of lines.
namespace prototest {

constexpr std::uint16_t kClient = 16;
constexpr std::uint16_t kClientDict = 17;
constexpr std::uint16_t kOrder = 30;
constexpr std::uint16_t kMemo = 31;
constexpr std::uint16_t kLine = 32;
constexpr std::uint16_t kPlain = 40;    // stored, no import
constexpr std::uint16_t kUnstored = 41; // known to the factory, no container

constexpr unsigned kName = 201, kNip = 202, kSince = 203, kBalance = 204, kRatio = 205,
                   kNotes = 206;
constexpr unsigned kDictRef = 301;
constexpr unsigned kOrderNumber = 401, kOrderMemo = 402;
constexpr unsigned kMemoText = 501;
constexpr unsigned kLineOrder = 601, kLineName = 602;

// Queries of the test store.
constexpr int kClientsQuery = 1;
constexpr int kEchoQuery = 2;
constexpr int kMarkupQuery = 3;
constexpr int kFailingQuery = 99;
constexpr int kLinesQuery = 4;

class TClient : public TBasicDataObject
{
public:
    TClient() : TBasicDataObject(kClient) {}
    TVarcharProperty Name{this, {}, kName};
    TVarcharProperty Nip{this, {}, kNip};
    TDateProperty Since{this, 0.0, kSince};
    TCurrencyProperty Balance{this, {}, kBalance};
    TDoubleProperty Ratio{this, 0.0, kRatio};
    TTextProperty Notes{this, {}, kNotes};
    bool IsDuplicate(const TBasicDataObject& other) const override;
};

class TClientDictEntry : public TBasicDataObject
{
public:
    TClientDictEntry() : TBasicDataObject(kClientDict) {}
    TUnsignedIntegerProperty Ref{this, 0, kDictRef};
};

class TMemo : public TBasicDataObject
{
public:
    explicit TMemo(TBasicDataObject* owner = nullptr, int linkColumn = 0)
        : TBasicDataObject(kMemo, owner, linkColumn)
    {}
    TTextProperty Text{this, {}, kMemoText};
};

class TLine : public TBasicDataObject
{
public:
    TLine() : TBasicDataObject(kLine) {}
    TUnsignedIntegerProperty Order{this, 0, kLineOrder};
    TVarcharProperty Name{this, {}, kLineName};
};

class TLineList : public TItemsListBase<TLine, kLine, kLinesQuery>
{
public:
    using TItemsListBase::TItemsListBase;
};

class TOrder : public TBasicDataObject
{
public:
    explicit TOrder(bool bare = false);
    TVarcharProperty Number{this, {}, kOrderNumber};
    TUnsignedIntegerProperty MemoId{this, 0, kOrderMemo};
    TMemo* Memo = nullptr;
    TLineList* Lines = nullptr;
};

class TPlain : public TBasicDataObject
{
public:
    explicit TPlain(std::uint16_t type = kPlain) : TBasicDataObject(type) {}
    TIntegerProperty Value{this, 0, 701};
};

class TestStore : public Dbstorage::TDBStorageCore
{
public:
    TestStore();
    void BuildQueryResult(TQueryRequest& query) override;
    bool IsKnownArchiveVersion(const QByteArray&) const override { return true; }
    bool IsContainerInArchive(const QByteArray&, const QByteArray&) const override { return true; }

    // Rows of the markup query: cells as they are answered.
    QByteArrayList MarkupCells;
    TQueryRequest LastQuery;
    // Inserts of this class fail with error 5, as when a container were missing, or with
    // InsertFailure when one is set.
    int FailingClass = 0;
    std::exception_ptr InsertFailure;
    void InsertObject(TBasicDataObject& object) override;
};

class TestServer : public TDBServerCore
{
public:
    using TDBServerCore::TDBServerCore;
    QString GetCustomErrorText(std::uint32_t code) const override;
    void DoReleaseObject() override;
    // Sub-action 1 fails with a plain exception, 2 forgets to reply, 3 replies "NULL".
    void DoExtendedAction() override;
    QStringList Released;
};

// One store, handler and installed local client per test.
class Fixture
{
public:
    Fixture();
    ~Fixture();
    TestStore Store;
    TestServer Server{Store};
    TLocalDatabaseClient Client{Server};

    // The raw reply of a request given in process.
    QByteArray RawReply(const TRequest& request);
    // The raw reply of the same request sent as wire lines.
    QByteArray RawWireReply(const TRequest& request);
    // Content lines through the client (raises as the client does).
    QByteArray Text(const TRequest& request);
    std::uint32_t InsertClient(const QString& name, const QString& nip, const QString& notes = {});
};

} // namespace prototest
