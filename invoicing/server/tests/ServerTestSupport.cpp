/*
 * Resets the process-wide store for a test, puts objects into it and sends requests through the
 * server's handler. FreshServer comes first, as it registers the factory and resets the store;
 * Stored then inserts into that same store, while Send and SendSub build a request that
 * SendRequest hands to the handler and decodes into a Reply. They all share the one DBStorage()
 * and DBServer().
 */
#include "ServerTestSupport.h"

#include "DatabaseClient.h"
#include "FvDataObjectFactory.h"
#include "FvDataVersions.h"
#include "LocalDatabaseClient.h"
#include "ObjectFactory.h"
#include "Properties.h"
#include "QueryResultBuilder.h"
#include "Stream.h"

#include <stdexcept>

using namespace Dbstorage;

TDBServer& FreshServer()
{
    // The factory and the query builder are registered once per process; the reset below runs on
    // every call.
    static const bool ready = [] {
        ResetDataObjectFactoriesForTest();
        RegisterDataObjectFactory(FvDataObjectFactory());
        InstallQueryResultBuilder();
        return true;
    }();
    (void)ready;
    ResetDBStorage();
    TDBStorage& storage = *DBStorage();
    storage.SetDataVersionSign(CurrentFvDataVersion());
    storage.SetArchiveVersionSign(CurrentFvArchiveVersion());
    InstallInvoicingDataPath();
    return DBServer();
}

TBasicDataObject& Stored(int type, std::initializer_list<std::pair<unsigned, QString>> values)
{
    std::unique_ptr<TBasicDataObject> object = CreateDataObject(type, true);
    if (!object)
        throw std::runtime_error("no such class");
    for (const auto& [property, text] : values)
        object->FindProperty(property)->SetAsString(text);
    // Taken before the move, which leaves object null.
    TBasicDataObject& stored = *object;
    DBStorage()->FindContainer(type)->Insert(std::move(object));
    return stored;
}

namespace {

Reply SendRequest(const TRequest& request)
{
    TMemoryStream output;
    DBServer().HandleRequest(request, output);
    Reply reply;
    TLocalDatabaseClient client(DBServer());
    try {
        reply.Lines = client.ReadReply(output.Bytes());
    } catch (const EDatabaseError& e) {
        reply.Error = e.Code();
    }
    // A lone FAIL line arrives as ordinary content, so it becomes the flag here and Lines is empty
    // after either kind of failure.
    if (reply.Lines == QByteArrayList{"FAIL"}) {
        reply.Lines.clear();
        reply.BareFail = true;
    }
    return reply;
}

} // namespace

Reply Send(std::initializer_list<std::pair<const char*, QString>> values)
{
    TRequest request;
    for (const auto& [name, value] : values)
        request.Add(name, value);
    return SendRequest(request);
}

Reply SendSub(int exaction, std::initializer_list<std::pair<const char*, QString>> values)
{
    TRequest request;
    request.Add("action", QStringLiteral("51"));
    request.Add("exaction", QString::number(exaction));
    for (const auto& [name, value] : values)
        request.Add(name, value);
    return SendRequest(request);
}
