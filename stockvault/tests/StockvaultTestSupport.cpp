/*
 * Sets the scene for the fake stockroom server by writing objects, query results and control
 * settings as files, and reads back what it received by fetching its log over HTTP or HTTPS.
 */
#include "StockvaultTestSupport.h"

#include "DataObject.h"
#include "HttpsTransport.h"
#include "SelectQuery.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <stdexcept>

using namespace Qt::StringLiterals;

StockroomPeer::StockroomPeer(bool tls)
    : FPeer(u"stockroom_server.py"_s, tls ? QStringList{} : QStringList{u"--plain"_s}), FTls(tls)
{
    // Saved for a plain peer too, because the destructor puts the bundle back unconditionally.
    FSavedCaBundle = GetNetSettings().CaBundle;
    if (tls)
        GetNetSettings().CaBundle = FPeer.CaPem();
}

StockroomPeer::~StockroomPeer()
{
    GetNetSettings().CaBundle = FSavedCaBundle;
}

void StockroomPeer::PutFile(const QString& name, const QByteArray& bytes)
{
    QFile file(FPeer.File(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write a file for the fake server");
}

void StockroomPeer::Control(const QByteArray& json)
{
    PutFile(u"control.json"_s, json);
}

void StockroomPeer::PutObject(const TBasicDataObject& object)
{
    // The name carries type and id: type 28 with id 41 goes to object-28-41.xml.
    PutFile(u"object-%1-%2.xml"_s.arg(object.ObjectType()).arg(object.Id()), object.XMLText());
}

void StockroomPeer::PutQuery(std::uint32_t queryId, const TSelectResult& result)
{
    QByteArrayList lines;
    result.SaveToStrings(lines);
    PutFile(u"query-%1.xml"_s.arg(queryId), lines.join("\r\n"));
}

QJsonArray StockroomPeer::Requests()
{
    HttpRequest request;
    request.AllowPlainHttp = true;
    request.Url = u"%1://127.0.0.1:%2/_test/log"_s.arg(FTls ? u"https"_s : u"http"_s).arg(Port());
    QByteArray body;
    PerformHttps(request, body);
    return QJsonDocument::fromJson(body).array();
}

QJsonArray StockroomPeer::Fields(int index)
{
    // Each call fetches the log anew. An index past its end gives an empty array, as an undefined
    // JSON value converts to an empty object.
    return Requests().at(index).toObject().value(u"fields"_s).toArray();
}
