#include "NetworkClient.h"

void TNetworkClient::ExecuteInto(QByteArrayList& lines, const TRequest* request)
{
    QByteArrayList reply;
    ExecuteLines(reply, request);
    lines.swap(reply);
}

QByteArray TNetworkClient::ExecuteToString(const TRequest* request)
{
    QByteArrayList lines;
    ExecuteLines(lines, request);
    return lines.join("\r\n");
}

void SetLastDatabaseErrorCode(int code)
{
    try {
        if (auto* client = dynamic_cast<TNetworkClient*>(&GetDatabaseClient()))
            client->SetLastErrorCode(code);
    } catch (const EConnectError&) {
        // No client installed: nobody to tell.
    }
}
