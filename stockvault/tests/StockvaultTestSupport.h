#pragma once

#include "TlsPeer.h"

#include <QByteArray>
#include <QJsonArray>
#include <QString>

#include <cstdint>

class TBasicDataObject;
class TSelectResult;

// tests/peers/stockroom_server.py over plain HTTP or over TLS with a CA made for the test (which
// the transport then trusts, and forgets again at the end).
class StockroomPeer
{
public:
    explicit StockroomPeer(bool tls);
    ~StockroomPeer();

    int Port() const { return FPeer.Port(); }
    bool Tls() const { return FTls; }
    // The server's behaviour for the following requests (see the peer); empty for normal.
    void Control(const QByteArray& json);
    void PutObject(const TBasicDataObject& object);
    void PutQuery(std::uint32_t queryId, const TSelectResult& result);
    void PutFile(const QString& name, const QByteArray& bytes);
    // The requests received so far: {path, content_type, fields: [[name, value], ...]}.
    QJsonArray Requests();
    // The fields of request number index.
    QJsonArray Fields(int index);

private:
    TlsPeer FPeer;
    bool FTls;
    QString FSavedCaBundle;
};
