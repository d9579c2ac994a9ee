/*
 * Serves the library's reads from the in-process store: loading fills the store from the file at
 * the kept path, and later calls create a data object or a query, run it and hand its text to the
 * caller. Stored objects can therefore be read only after a load. Object and query reads run in
 * Guarded, which clears the last error first; a type turned down before that leaves the error
 * alone. The write operations answer false or 0 and touch nothing.
 */
#include "StorageLibCore.h"

#include "AppCommons.h"
#include "DBServer.h"
#include "DBStorage.h"
#include "DataObject.h"
#include "DatabaseClient.h"
#include "ObjectFactory.h"
#include "SelectQuery.h"
#include "SingleInstance.h"

namespace Dbstorage {

TStorageLibCore::~TStorageLibCore() = default;

bool TStorageLibCore::WindowClassExists(const QByteArray& className) const
{
    return WindowClassAnswers(className);
}

std::uint32_t TStorageLibCore::GetObjectTypeFromXml(const QByteArray& xml) const
{
    const std::optional<std::string> type = ObjectTypeAttribute(xml);
    if (!type)
        return 0;
    bool negative = false;
    bool digits = false;
    std::uint32_t value = 0;
    for (const char c : *type) {
        if (c == '-' && !digits)
            negative = true;
        else if (c >= '0' && c <= '9') {
            digits = true;
            value = value * 10u + std::uint32_t(c - '0');
        }
    }
    // Unsigned arithmetic wraps, so "-12" gathers 12 and comes back as 4294967284, which is -12
    // when read as a signed 32-bit number.
    return negative ? 0u - value : value;
}

void TStorageLibCore::SetStoragePath(const char* path)
{
    FStoragePath = path ? QByteArray(path) : QByteArray();
}

bool TStorageLibCore::LoadDatabase()
{
    if (FStoragePath.isEmpty())
        return false;
    try {
        TDBStorage& storage = *DBStorage();
        storage.SetDataVersionSign(MyApp().VersionSign().toLatin1());
        storage.SetArchiveVersionSign(MyApp().ArchiveVersionSign().toLatin1());
        // The file is only read; a damaged or foreign one leaves the store as it was.
        storage.LoadFromFile(QString::fromUtf8(FStoragePath));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool TStorageLibCore::StoreDatabase()
{
    return false;
}

void TStorageLibCore::ResetStorage()
{
    ResetDBStorage();
    InstallInvoicingDataPath();
    // As the library started: the currency look-ups must not depend on whether the first of them
    // came before or after a reset.
    LoadBuiltInDictionaries();
}

bool TStorageLibCore::RetrieveObject(std::uint32_t type, std::uint32_t id, char** buffer,
                                     std::uint32_t* size, std::uint32_t mode)
{
    std::unique_ptr<TBasicDataObject> object = CreateDataObject(int(type), false);
    if (!object)
        return false;
    // Retrieve takes only the mode, so the object has to carry its id by then.
    object->SetId(id);
    if (!Guarded(false, [&] {
            object->Retrieve(mode);
            return true;
        }))
        return false;
    // Reached only after Retrieve has succeeded, so a failed read writes neither buffer nor size.
    ReturnText(object->XMLText(false), buffer, size);
    return true;
}

bool TStorageLibCore::DiscardObject(std::uint32_t type, std::uint32_t id)
{
    std::unique_ptr<TBasicDataObject> object = CreateDataObject(int(type), false);
    if (!object)
        return false;
    object->SetId(id);
    return Guarded(false, [&] {
        // Discard's failures arrive as exceptions; getting past it is what counts as success.
        object->Discard();
        return true;
    });
}

std::uint32_t TStorageLibCore::InsertObject(const char*, const STORLIB_DUPLICATIONINFO*,
                                            const STORLIB_DICTSAVEINFO*)
{
    return 0;
}

bool TStorageLibCore::UpdateObject(const char*, bool, const STORLIB_DUPLICATIONINFO*)
{
    return false;
}

bool TStorageLibCore::DeleteObject(std::uint32_t, std::uint32_t)
{
    return false;
}

// False stands for an absent object and for a failed look-up alike; an EDatabaseError leaves its
// code as the last error, while a plain "no" leaves it cleared.
bool TStorageLibCore::ObjectExists(std::uint32_t type, std::uint32_t id)
{
    return Guarded(false, [&] { return TBasicDataObject::ObjectExists(std::uint16_t(type), id); });
}

// No id is set and nothing is retrieved, so this works before any load and leaves the last error
// as it was.
bool TStorageLibCore::GetObjectTemplate(std::uint32_t type, char** buffer, std::uint32_t* size)
{
    std::unique_ptr<TBasicDataObject> object = CreateDataObject(int(type), false);
    if (!object)
        return false;
    ReturnText(object->XMLText(true), buffer, size);
    return true;
}

bool TStorageLibCore::ExecuteQuery(std::uint32_t queryId, const STORLIB_QUERYPARAMS* params,
                                   char** buffer, std::uint32_t* size)
{
    TSelectQuery query;
    // Null params run the query with no lines, just as a count of 0 does.
    SetUpQuery(query, queryId, params ? params->lpszOptions : nullptr,
               params ? params->nOptionsCount : 0);
    if (!Guarded(false, [&] {
            query.Execute();
            return true;
        }))
        return false;
    ReturnText(QueryResultText(query), buffer, size);
    return true;
}

} // namespace Dbstorage
