#include "QueryTestSupport.h"

#include "FvDataObjectFactory.h"
#include "FvDataVersions.h"
#include "GuiLingo.h"
#include "LibraryUnits.h"
#include "LingoExports.h"
#include "ObjectFactory.h"
#include "Properties.h"
#include "QueryResultBuilder.h"

#include <stdexcept>

using namespace Dbstorage;

TDBStorage& QueryStorage()
{
    static const bool ready = [] {
        ResetDataObjectFactoriesForTest();
        RegisterDataObjectFactory(FvDataObjectFactory());
        InitGUILingo(QStringLiteral(LG_BINARY_DIR "/lingo.so"));
        if (!Guilingo().Entry<decltype(GTL_LoadShell)>("GTL_LoadShell")(LG_TEST_DATA
                                                                        "/queries_pl.lng"))
            throw std::runtime_error("the test language does not load");
        InstallQueryResultBuilder();
        return true;
    }();
    (void)ready;
    ResetDBStorage();
    TDBStorage& storage = *DBStorage();
    storage.SetDataVersionSign(CurrentFvDataVersion());
    storage.SetArchiveVersionSign(CurrentFvArchiveVersion());
    return storage;
}

TBasicDataObject& AddStored(int type, std::initializer_list<std::pair<unsigned, QString>> values)
{
    std::unique_ptr<TBasicDataObject> object = CreateDataObject(type, true);
    if (!object)
        throw std::runtime_error("no such class");
    for (const auto& [property, text] : values)
        object->FindProperty(property)->SetAsString(text);
    TBasicDataObject& stored = *object;
    DBStorage()->FindContainer(type)->Insert(std::move(object));
    return stored;
}

TQueryRequest RunQuery(std::uint32_t queryId, const QByteArrayList& params)
{
    TQueryRequest query;
    query.QueryId = queryId;
    query.Params = params;
    DBStorage()->BuildQueryResult(query);
    return query;
}

std::uint32_t QueryError(std::uint32_t queryId, const QByteArrayList& params, TQueryRequest* record)
{
    TQueryRequest query;
    query.QueryId = queryId;
    query.Params = params;
    try {
        DBStorage()->BuildQueryResult(query);
    } catch (const EStorageError& e) {
        if (record)
            *record = query;
        return e.Code();
    }
    if (record)
        *record = query;
    return 0;
}
