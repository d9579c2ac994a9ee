#include "StorageLibCore.h"

#include "DataObject.h"
#include "DatabaseClient.h"
#include "IntegerText.h"
#include "NetworkDatabaseClient.h"
#include "ObjectFactory.h"
#include "SecretBytes.h"
#include "SelectQuery.h"
#include "SingleInstance.h"
#include "WmNetwork.h"

#include <memory>

TStorageLibCore::~TStorageLibCore() = default;

bool TStorageLibCore::WindowClassExists(const QByteArray& className) const
{
    return WindowClassAnswers(className);
}

std::uint32_t TStorageLibCore::GetObjectTypeFromXml(const QByteArray& xml)
{
    const std::optional<std::string> type = ObjectTypeAttribute(xml);
    if (!type)
        return 0;
    try {
        return std::uint32_t(TextToInt(QString::fromStdString(*type)));
    } catch (const Exception&) {
        return 0;
    }
}

void TStorageLibCore::SetLastError(const EDatabaseError& error)
{
    KeepLastError(std::uint32_t(Wmnetwork::GetDatabaseClient().LastErrorCode()),
                  error.Message().toUtf8());
}

void TStorageLibCore::ClearLastError()
{
    TStorageLibBase::ClearLastError();
    FExchangeFailure.clear();
}

bool TStorageLibCore::GetLastErrorMsg(char** buffer, std::uint32_t* size) const
{
    if (GetLastError() == 0 && !FExchangeFailure.isEmpty()) {
        ReturnText(FExchangeFailure, buffer, size);
        return true;
    }
    return TStorageLibBase::GetLastErrorMsg(buffer, size);
}

template <typename Work> bool TStorageLibCore::ServerCall(Work&& work)
{
    ClearLastError();
    try {
        return work();
    } catch (const EDatabaseError& e) {
        try {
            SetLastError(e);
        } catch (...) {
        }
        return false;
    } catch (const EConnectError& e) {
        // The server gave no code; the message is the network layer's sentence and detail.
        try {
            FExchangeFailure = e.Message().toUtf8();
        } catch (...) {
        }
        return false;
    } catch (...) {
        return false;
    }
}

bool TStorageLibCore::Login(const QString& user, QString password)
{
    Network::TSilentLoginParams params{user, std::move(password), FServerPath, FServerPort,
                                       FUseSSL};
    struct Wipe
    {
        QString& Password;
        ~Wipe() { Password.fill(QChar(0)); }
    } wipe{params.Password};
    return ServerCall([&] {
        Wmnetwork::FreeDatabaseClient();
        Wmnetwork::DatabaseClient().SilentLogin(params);
        return true;
    });
}

bool TStorageLibCore::Logout()
{
    return ServerCall([] {
        Wmnetwork::DatabaseClient().Logout();
        return true;
    });
}

template <typename Work>
bool TStorageLibCore::ObjectCall(std::uint32_t type, std::uint32_t id, Work&& work)
{
    std::unique_ptr<TBasicDataObject> object = CreateDataObject(int(type));
    if (!object)
        return false;
    object->SetId(id);
    return ServerCall([&] {
        Wmnetwork::DatabaseClient();
        return work(*object);
    });
}

bool TStorageLibCore::RetrieveObject(std::uint32_t type, std::uint32_t id, char** buffer,
                                     std::uint32_t* length, std::uint32_t mode)
{
    return ObjectCall(type, id, [&](TBasicDataObject& object) {
        object.Retrieve(mode);
        QByteArrayList lines;
        object.WriteXML(lines, true, false);
        ReturnText(JoinXmlLines(lines), buffer, length);
        return true;
    });
}

bool TStorageLibCore::DiscardObject(std::uint32_t type, std::uint32_t id)
{
    return ObjectCall(type, id, [](TBasicDataObject& object) {
        object.Discard();
        return true;
    });
}

bool TStorageLibCore::ObjectExists(std::uint32_t type, std::uint32_t id)
{
    return ServerCall([&] {
        Wmnetwork::DatabaseClient();
        return TBasicDataObject::ObjectExists(std::uint16_t(type), id);
    });
}

bool TStorageLibCore::GetObjectTemplate(std::uint32_t type, char** buffer, std::uint32_t* length)
{
    std::unique_ptr<TBasicDataObject> object = CreateDataObject(int(type));
    if (!object)
        return false;
    QByteArrayList lines;
    object->WriteXML(lines, true, true);
    ReturnText(JoinXmlLines(lines), buffer, length);
    return true;
}

bool TStorageLibCore::ExecuteQuery(std::uint32_t queryId, const STORLIB_QUERYPARAMS* params,
                                   char** buffer, std::uint32_t* length)
{
    TSelectQuery query;
    SetUpQuery(query, queryId, params ? params->lpszOptions : nullptr,
               params ? params->nOptionsCount : 0);
    return ServerCall([&] {
        Wmnetwork::DatabaseClient();
        query.Execute();
        ReturnText(QueryResultText(query), buffer, length);
        return true;
    });
}
