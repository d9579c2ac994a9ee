#include "StorageLibCore.h"

#include "AppCommons.h"
#include "Codepage.h"
#include "DBServer.h"
#include "DBStorage.h"
#include "DataObject.h"
#include "DatabaseClient.h"
#include "ObjectFactory.h"
#include "SelectQuery.h"
#include "XML.h"

#include <QStringList>

#include <cstdlib>
#include <cstring>

namespace Dbstorage {

namespace {

QByteArray JoinedLines(const QByteArrayList& lines)
{
    QByteArray text;
    for (const QByteArray& line : lines)
        text += line + "\r\n";
    return text;
}

} // namespace

TStorageLibCore::~TStorageLibCore() = default;

void TStorageLibCore::ReturnText(const QByteArray& text, char** buffer, std::uint32_t* size) const
{
    *size = 0;
    *buffer = nullptr;
    if (text.isEmpty())
        return;
    const auto length = std::size_t(text.size()) + 1;
    char* copy = static_cast<char*>(std::calloc(length, 1));
    if (!copy)
        throw std::bad_alloc();
    std::memcpy(copy, text.constData(), std::size_t(text.size()));
    *size = std::uint32_t(length);
    *buffer = copy;
}

void TStorageLibCore::FreeMem(void* buffer) const
{
    std::free(buffer);
}

bool TStorageLibCore::WindowClassExists(const QByteArray&) const
{
    // No other program's windows can be looked up by class on this platform.
    return false;
}

std::uint32_t TStorageLibCore::GetObjectTypeFromXml(const QByteArray& xml) const
{
    XML document;
    if (!document.Parse(std::string_view(xml.constData(), std::size_t(xml.size()))).Ok())
        return 0;
    const XMLElement* root = document.GetRootElement();
    if (!root || root->GetElementName() != "object" || !root->FindVariable("type"))
        return 0;
    bool negative = false;
    bool digits = false;
    std::uint32_t value = 0;
    for (const char c : root->GetVariableValue("type")) {
        if (c == '-' && !digits)
            negative = true;
        else if (c >= '0' && c <= '9') {
            digits = true;
            value = value * 10u + std::uint32_t(c - '0');
        }
    }
    return negative ? 0u - value : value;
}

void TStorageLibCore::SetLastError(const EDatabaseError& error)
{
    FLastErrorCode = std::uint32_t(error.Code());
    FLastErrorMessage = error.Message().toUtf8();
}

void TStorageLibCore::ClearLastError()
{
    FLastErrorCode = 0;
    FLastErrorMessage.clear();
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
    object->SetId(id);
    if (!Guarded(false, [&] {
            object->Retrieve(mode);
            return true;
        }))
        return false;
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

bool TStorageLibCore::ObjectExists(std::uint32_t type, std::uint32_t id)
{
    return Guarded(false, [&] { return TBasicDataObject::ObjectExists(std::uint16_t(type), id); });
}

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
    query.SetQueryId(queryId);
    if (params && params->nOptionsCount > 0) {
        QStringList lines;
        for (std::uint32_t i = 0; i < params->nOptionsCount; ++i) {
            const char* line = params->lpszOptions[i];
            lines.append(line ? Cp1250ToUnicode(QByteArrayView(line)) : QString());
        }
        query.SetParams(&lines);
    }
    if (!Guarded(false, [&] {
            query.Execute();
            return true;
        }))
        return false;
    QByteArrayList lines;
    query.Result().SaveToStrings(lines);
    ReturnText(JoinedLines(lines), buffer, size);
    return true;
}

bool TStorageLibCore::GetLastErrorMsg(char** buffer, std::uint32_t* size) const
{
    if (FLastErrorCode == 0)
        return false;
    ReturnText(FLastErrorMessage, buffer, size);
    return true;
}

} // namespace Dbstorage
