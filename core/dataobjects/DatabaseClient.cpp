/*
 * Turns the reply that a client's Execute writes to a stream into lines or one text, looks up
 * values among a request's name=value pairs, and holds the process-wide client pointer. Both text
 * forms go through ReplyBody, so an implementation has to supply just Execute, and whatever it
 * raises reaches the caller.
 */
#include "DatabaseClient.h"

#include "Stream.h"

using namespace Qt::StringLiterals;

const QString kInvalidResponseText = u"Nieprawidłowa odpowiedź serwera."_s;

namespace {

TDatabaseClient*& InstalledClient()
{
    static TDatabaseClient* client = nullptr;
    return client;
}

QByteArray ReplyBody(TDatabaseClient& client, const TRequest* request)
{
    TMemoryStream buffer;
    client.Execute(buffer, request);
    return buffer.Bytes();
}

} // namespace

void RaiseInvalidResponse(const QString& detail)
{
    (void)detail;
    throw EInvalidResponse(kInvalidResponseText);
}

QString TRequest::Value(const QByteArray& name) const
{
    for (const auto& item : FItems)
        if (item.Name == name)
            return item.Value;
    return {};
}

bool TRequest::Has(const QByteArray& name) const
{
    for (const auto& item : FItems)
        if (item.Name == name)
            return true;
    return false;
}

void TDatabaseClient::ExecuteLines(QByteArrayList& lines, const TRequest* request)
{
    lines.clear();
    QByteArray body = ReplyBody(*this, request);
    body.replace("\r\n", "\n");
    // One final break is dropped, not all of them: "a\r\nb\r\n" gives "a" and "b", "a\n\n" gives
    // "a" and an empty line, and an empty body gives no lines.
    if (body.endsWith('\n'))
        body.chop(1);
    if (!body.isEmpty())
        lines = body.split('\n');
}

QByteArray TDatabaseClient::ExecuteText(const TRequest* request)
{
    QByteArray body = ReplyBody(*this, request);
    if (body.endsWith("\r\n"))
        body.chop(2);
    else if (body.endsWith('\n'))
        body.chop(1);
    return body;
}

TDatabaseClient& GetDatabaseClient()
{
    if (!InstalledClient())
        throw EConnectError(u"No database client"_s);
    return *InstalledClient();
}

void SetDatabaseClient(TDatabaseClient* client)
{
    InstalledClient() = client;
}
