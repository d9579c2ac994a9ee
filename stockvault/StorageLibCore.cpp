#include "StorageLibCore.h"

#include "Codepage.h"
#include "DataObject.h"
#include "DatabaseClient.h"
#include "IntegerText.h"
#include "NetworkDatabaseClient.h"
#include "ObjectFactory.h"
#include "SecretBytes.h"
#include "SelectQuery.h"
#include "WmNetwork.h"
#include "XML.h"
#include "XMLElement.h"
#include "XMLNodes.h"

#include <QStringList>

#include <cstdlib>
#include <cstring>
#include <memory>

TStorageLibCore::~TStorageLibCore() = default;

QByteArray JoinXmlLines(const QByteArrayList& lines)
{
    QByteArray text;
    for (const QByteArray& line : lines)
        text += line + "\r\n";
    return text;
}

void TStorageLibCore::ReturnText(const QByteArray& text, char** buffer, std::uint32_t* length)
{
    if (text.isEmpty()) {
        *buffer = nullptr;
        *length = 0;
        return;
    }
    const std::size_t size = std::size_t(text.size()) + 1;
    auto* bytes = static_cast<char*>(std::calloc(size, 1));
    if (!bytes)
        throw std::bad_alloc();
    std::memcpy(bytes, text.constData(), std::size_t(text.size()));
    *buffer = bytes;
    *length = std::uint32_t(size);
}

void TStorageLibCore::FreeMem(void* buffer)
{
    std::free(buffer);
}

std::uint32_t TStorageLibCore::GetObjectTypeFromXml(const QByteArray& xml)
{
    XML document;
    if (!document.Parse(std::string_view(xml.constData(), std::size_t(xml.size()))).Ok())
        return 0;
    const XMLElement* root = document.GetRootElement();
    if (!root || root->GetElementName() != "object")
        return 0;
    const XMLVariable* type = root->FindVariable("type");
    if (!type)
        return 0;
    try {
        return std::uint32_t(TextToInt(QString::fromStdString(type->GetValue())));
    } catch (const Exception&) {
        return 0;
    }
}

void TStorageLibCore::SetLastError(const EDatabaseError& error)
{
    FLastErrorMessage = error.Message().toUtf8();
    FLastErrorCode = std::uint32_t(Wmnetwork::GetDatabaseClient().LastErrorCode());
}

void TStorageLibCore::ClearLastError()
{
    FLastErrorCode = 0;
    FLastErrorMessage.clear();
}

template <typename Work> bool TStorageLibCore::ServerCall(Work&& work)
{
    try {
        return work();
    } catch (const EDatabaseError& e) {
        try {
            SetLastError(e);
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
    ClearLastError();
    return ServerCall([&] {
        Wmnetwork::FreeDatabaseClient();
        Wmnetwork::DatabaseClient().SilentLogin(params);
        return true;
    });
}

bool TStorageLibCore::Logout()
{
    ClearLastError();
    return ServerCall([] {
        Wmnetwork::DatabaseClient().Logout();
        return true;
    });
}

bool TStorageLibCore::RetrieveObject(std::uint32_t type, std::uint32_t id, char** buffer,
                                     std::uint32_t* length, std::uint32_t mode)
{
    std::unique_ptr<TBasicDataObject> object = CreateDataObject(int(type));
    if (!object)
        return false;
    object->SetId(id);
    ClearLastError();
    return ServerCall([&] {
        Wmnetwork::DatabaseClient();
        object->Retrieve(mode);
        QByteArrayList lines;
        object->WriteXML(lines, true, false);
        ReturnText(JoinXmlLines(lines), buffer, length);
        return true;
    });
}

bool TStorageLibCore::DiscardObject(std::uint32_t type, std::uint32_t id)
{
    std::unique_ptr<TBasicDataObject> object = CreateDataObject(int(type));
    if (!object)
        return false;
    object->SetId(id);
    ClearLastError();
    return ServerCall([&] {
        Wmnetwork::DatabaseClient();
        object->Discard();
        return true;
    });
}

bool TStorageLibCore::ObjectExists(std::uint32_t type, std::uint32_t id)
{
    ClearLastError();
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
    query.SetQueryId(queryId);
    if (params && params->nOptionsCount > 0) {
        QStringList options;
        for (std::uint32_t i = 0; i < params->nOptionsCount; ++i)
            options.append(Cp1250ToUnicode(QByteArray(params->lpszOptions[i])));
        query.SetParams(&options);
    }
    ClearLastError();
    return ServerCall([&] {
        Wmnetwork::DatabaseClient();
        query.Execute();
        QByteArrayList lines;
        query.Result().SaveToStrings(lines);
        ReturnText(JoinXmlLines(lines), buffer, length);
        return true;
    });
}

bool TStorageLibCore::GetLastErrorMsg(char** buffer, std::uint32_t* length)
{
    if (FLastErrorCode == 0)
        return false;
    ReturnText(FLastErrorMessage, buffer, length);
    return true;
}
