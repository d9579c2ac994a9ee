/*
 * Supplies the data model, store and server that the protocol tests run against without a network.
 * A request enters through the fixture, is handled by the server and ends in the store, which
 * creates objects through a factory and builds query results in code. Failures can be provoked at
 * each of these levels: by query number, by object class on insert, or by extended sub-action. The
 * fixture also installs its client as the current database client for its own lifetime, so two
 * fixtures should not overlap.
 */
#include "ProtocolTestModel.h"

#include "QueryRequest.h"
#include "Stream.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace prototest {

// An object of another class is never a duplicate. Only Nip is compared, so two clients with an
// empty Nip count as duplicates whatever their names.
bool TClient::IsDuplicate(const TBasicDataObject& other) const
{
    const auto* client = dynamic_cast<const TClient*>(&other);
    return client && client->Nip.GetAsUTF8() == Nip.GetAsUTF8();
}

TOrder::TOrder(bool bare) : TBasicDataObject(kOrder)
{
    // A bare order has no children, and Memo and Lines stay null; code that handles one must not
    // follow them.
    if (bare)
        return;
    // The order owns both children through Attach and keeps plain pointers for access. The column
    // given to each names the link: kOrderMemo lies in the order, kLineOrder in each line.
    Memo = &Attach(std::make_unique<TMemo>(this, kOrderMemo));
    Lines = &Attach(std::make_unique<TLineList>(this, kLineOrder));
}

namespace {

class Factory : public TDataObjectFactory
{
public:
    std::unique_ptr<TBasicDataObject> CreateObject(int type, bool bare) override
    {
        switch (type) {
        case kClient:
            return std::make_unique<TClient>();
        case kClientDict:
            return std::make_unique<TClientDictEntry>();
        case kOrder:
            return std::make_unique<TOrder>(bare);
        case kMemo:
            return std::make_unique<TMemo>();
        case kLine:
            return std::make_unique<TLine>();
        case kPlain:
            return std::make_unique<TPlain>();
        case kUnstored:
            return std::make_unique<TPlain>(kUnstored);
        default:
            // Null means an unknown type, which requests see as error 12.
            return nullptr;
        }
    }
    bool CompareVersions(const QByteArray&, const QByteArray&) override { return true; }
    bool IsKnownVersion(const QByteArray&) override { return true; }
};

} // namespace

TestStore::TestStore()
{
    // Static because it is registered by address and has to outlive each single store.
    static Factory factory;
    RegisterDataObjectFactory(&factory);
    SetDefaultDataObjectFactory(&factory);
    SetDataVersionSign("PT100VAR26");
    SetArchiveVersionSign("PT100VAR26_BCK");
    TLargeSet required;
    required.Include(kName);
    RegisterClass(kClient, {}, u"Data\\clients.dat"_s, true, kClientDict, &required);
    RegisterClass(kClientDict, {}, u"Data\\clientdict.dat"_s, false, 0);
    RegisterClass(kOrder, {}, u"Data\\orders.dat"_s, false, 0);
    RegisterClass(kMemo, {}, u"Data\\memos.dat"_s, false, 0);
    RegisterClass(kLine, {}, u"Data\\lines.dat"_s, false, 0).AddMultiIndex(kLineOrder);
    // kUnstored is left out on purpose of this list: the factory can create it, but there is no
    // container, so requests for it fail with code 5.
    RegisterClass(kPlain, {}, u"Data\\plain.dat"_s, false, 0);
}

// Values is one flat list filled row by row, so each row must add as many cells as there are
// columns, in the same order.
void TestStore::BuildQueryResult(TQueryRequest& query)
{
    // Copied before anything is built, so tests can inspect the parameters even of a query that
    // fails; result columns and values are not in it.
    LastQuery = query;
    switch (query.QueryId) {
    case kClientsQuery: {
        AddResultColumn(query, 0, 3, u"Id"_s);
        AddResultColumn(query, kName, 6, u"Nazwa"_s);
        AddResultColumn(query, kNotes, 10, u"Uwagi"_s);
        const auto* clients = FindContainer(kClient);
        for (int i = 0; i < clients->GetCount(); ++i) {
            const auto* client = clients->GetObject(i);
            query.Values.append(QByteArray::number(client->Id()));
            query.Values.append(client->FindProperty(kName)->GetAsUTF8());
            query.Values.append(client->FindProperty(kNotes)->GetAsUTF8());
        }
        return;
    }
    case kEchoQuery:
        AddResultColumn(query, 1, 6, u"Param"_s);
        // One column, so each parameter becomes a row of its own.
        for (const QByteArray& param : std::as_const(query.Params))
            query.Values.append(param);
        return;
    case kMarkupQuery:
        // Symbol, alias and type each get one entry for the single column. Quotes and angle
        // brackets go in unescaped, to test how the reply writes them.
        query.Symbols.append("1\"<x>");
        query.Aliases.append("A&B \"q\" <c>");
        query.Types.append("6");
        query.Values = MarkupCells;
        return;
    case kLinesQuery: {
        AddResultColumn(query, 0, 3, u"Id"_s);
        const auto* lines = FindContainer(kLine);
        // A missing or non-numeric parameter gives owner 0.
        const std::uint32_t owner = query.Params.value(0).toUInt();
        for (int i = 0; i < lines->GetCount(); ++i)
            if (lines->GetObject(i)->FindProperty(kLineOrder)->GetAsString().toUInt() == owner)
                query.Values.append(QByteArray::number(lines->GetObject(i)->Id()));
        return;
    }
    case kFailingQuery:
        throw Dbstorage::EStorageError(7);
    default:
        throw Dbstorage::EStorageError(5);
    }
}

// The prepared exception takes precedence over the plain error 5. Other classes go to the real
// insert, so part of an object tree may be stored before the failure.
void TestStore::InsertObject(TBasicDataObject& object)
{
    if (object.ObjectType() == FailingClass && InsertFailure)
        std::rethrow_exception(InsertFailure);
    if (object.ObjectType() == FailingClass)
        throw Dbstorage::EStorageError(5);
    TDBStorageCore::InsertObject(object);
}

void TestServer::DoReleaseObject()
{
    // Noted before the base class acts, so a release that fails there is still listed.
    Released.append(Request().GetText("objecttype") + u':' + Request().GetText("id"));
    TDBServerCore::DoReleaseObject();
}

void TestServer::DoExtendedAction()
{
    switch (Request().GetInteger("exaction")) {
    case 1:
        throw std::runtime_error("broken");
    case 2:
        // Returns without writing a reply, to show that the handler then answers with an error
        // itself.
        return;
    case 3:
        ReplyNull();
        return;
    default:
        TDBServerCore::DoExtendedAction();
    }
}

QString TestServer::GetCustomErrorText(std::uint32_t code) const
{
    return code == 77 ? u"Własny błąd"_s : QString();
}

Fixture::Fixture()
{
    SetDatabaseClient(&Client);
}

Fixture::~Fixture()
{
    // Runs before the members are destroyed, so the global pointer never refers to a dead client.
    SetDatabaseClient(nullptr);
}

QByteArray Fixture::RawReply(const TRequest& request)
{
    TMemoryStream out;
    Server.HandleRequest(request, out);
    return out.Bytes();
}

QByteArray Fixture::RawWireReply(const TRequest& request)
{
    QByteArrayList lines;
    // The request passes through its wire form, so a lone line break in a value arrives as CR LF,
    // unlike in RawReply.
    WriteRequestLines(request, lines);
    TMemoryStream out;
    Server.HandleRequest(lines, out);
    return out.Bytes();
}

QByteArray Fixture::Text(const TRequest& request)
{
    return Client.ExecuteText(&request);
}

std::uint32_t Fixture::InsertClient(const QString& name, const QString& nip, const QString& notes)
{
    TClient client;
    client.Name.SetAsString(name);
    client.Nip.SetAsString(nip);
    client.Notes.SetAsString(notes);
    // Goes directly to the server, without a request or reply, and returns the id of the new
    // client.
    return Server.InsertObject(client, nullptr, nullptr);
}

} // namespace prototest
