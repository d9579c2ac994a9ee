#pragma once

#include "HttpsTransport.h"
#include "TlsPeer.h"

#include <QJsonArray>
#include <QJsonDocument>

// What a fake peer logged so far (its "/_test/log" resource).
inline QJsonArray PeerLog(const TlsPeer& peer)
{
    HttpRequest request;
    request.Url = peer.BaseUrl() + QStringLiteral("/_test/log");
    QByteArray body;
    PerformHttps(request, body);
    return QJsonDocument::fromJson(body).array();
}
