#include "NetworkDatabaseClient.h"

#include "AppCommons.h"
#include "Dictionaries.h"
#include "HttpsTransport.h"
#include "PostArray.h"
#include "SecretBytes.h"
#include "Stream.h"
#include "StringUtils.h"

using namespace Qt::StringLiterals;

namespace Network {

QByteArray LocalHostName()
{
    return QByteArrayLiteral("localhost");
}

TDatabaseClient::TDatabaseClient() : FServerPath(LocalHostName())
{
    SetMaxReplySize(kMaxServerReplySize);
}

TDatabaseClient::~TDatabaseClient() = default;

QByteArray TDatabaseClient::ExtractHost(const QByteArray& server)
{
    // Without a scheme the whole text is the host, path included.
    const qsizetype slashes = server.indexOf("//");
    if (slashes < 0)
        return server;
    const qsizetype start = slashes + 2;
    const qsizetype end = server.indexOf('/', start);
    return server.mid(start, end >= 0 ? end - start : -1);
}

QByteArray TDatabaseClient::RequestAddress(const QByteArray& server, std::uint32_t port,
                                           bool useSSL)
{
    QByteArray address = server;
    const QByteArray host = ExtractHost(address);
    if (!host.isEmpty())
        address.insert(address.indexOf(host) + host.size(), ':' + QByteArray::number(port));
    const bool http = address.left(7).toLower() == "http://";
    const bool https = address.left(8).toLower() == "https://";
    if (!http && !https)
        address.prepend(useSSL ? "https://" : "http://");
    else if (useSSL && http)
        address.replace(0, 7, "https://");
    // An address that asks for TLS keeps it: the login's password must not go out in clear to
    // a server that only speaks TLS.
    return address;
}

bool TDatabaseClient::BeforeSend(TRequest& request)
{
    return OnBeforeSend ? OnBeforeSend(*this, request) : true;
}

QByteArray TDatabaseClient::PostBody(const TRequest& request) const
{
    QByteArrayList lines;
    if (FBatchActive) {
        for (std::size_t i = 0; i < FQueue.size(); ++i)
            WriteRequestLines(*FQueue[i], lines, int(i), false);
    } else {
        WriteRequestLines(request, lines, -1, false);
    }
    if (!FSessionId.isEmpty())
        lines.append("sessionid=" + FSessionId);
    return lines.join('&');
}

void TDatabaseClient::Execute(TStream& stream, const TRequest* request)
{
    TRequest& sent = request ? const_cast<TRequest&>(*request) : FRequest;
    if (!BeforeSend(sent))
        return;
    stream.SetSize(0);
    stream.SetPosition(0);

    HttpRequest post;
    post.Method = "POST";
    post.AllowPlainHttp = true;
    post.Url = QString::fromLatin1(RequestAddress(FServerPath, FServerPort, FUseSSL));
    post.Headers.append(
        std::pair<QByteArray, QByteArray>("Content-Type", "application/x-www-form-urlencoded"));
    post.Body = PostBody(sent);
    QByteArray body;
    try {
        const HttpReplyHead head = PerformHttps(
            post, [&body](const HttpReplyHead& reply, const char* data, qsizetype size) {
                if (reply.StatusCode >= 400 || body.size() + size > kMaxServerReplySize)
                    return false;
                body.append(data, size);
                return true;
            });
        WipeBytes(post.Body);
        if (head.StatusCode >= 400)
            throw EConnectError(u"HTTP %1 %2"_s.arg(head.StatusCode).arg(head.StatusText));
        if (head.StatusCode < 200 || head.StatusCode >= 300)
            throw EConnectError(u"HTTP %1 %2"_s.arg(head.StatusCode).arg(head.StatusText));
    } catch (const ENetError& e) {
        WipeBytes(post.Body);
        // The sink refuses an error status or an oversized body: say which.
        if (body.size() >= kMaxServerReplySize)
            RaiseInvalidResponse(u"reply too large"_s);
        throw EConnectError(e.Message());
    }
    for (const QByteArray& line : ReadReply(std::move(body))) {
        stream.WriteBuffer(line.constData(), line.size());
        stream.WriteBuffer("\r\n", 2);
    }
}

void TDatabaseClient::DoAfterLogin(std::int32_t value)
{
    if (OnAfterLogin)
        OnAfterLogin(*this, value);
}

bool TDatabaseClient::InteractiveLogin(bool checkOtherSessions)
{
    if (!OnLoginWindow)
        return false;
    FInteractive = true;
    QString userName;
    QString password;
    const bool confirmed = OnLoginWindow(userName, password);
    struct Wipe
    {
        QString& Password;
        ~Wipe() { Password.fill(QChar(0)); }
    } wipe{password};
    if (!confirmed)
        return false;
    SendLogin(userName, password);
    FHost = ExtractHost(FServerPath);
    DoAfterLogin(checkOtherSessions ? 1 : 0);
    return true;
}

void TDatabaseClient::SilentLogin(const TSilentLoginParams& params)
{
    FInteractive = false;
    if (!params.ServerPath.isEmpty())
        FServerPath = params.ServerPath;
    if (params.ServerPort != 0)
        FServerPort = params.ServerPort;
    FUseSSL = params.UseSSL;
    SendLogin(params.UserName, params.Password);
    FHost = ExtractHost(params.ServerPath);
}

void TDatabaseClient::SendLogin(const QString& userName, const QString& password)
{
    TRequest request;
    request.Add("action", u"1"_s);
    request.Add("login", userName);
    request.Add("password", password);
    request.Add("clientver",
                QString::fromUtf16(AppIdentityValues(TDeliverable::Stockvault).VersionSign));
    QByteArrayList lines;
    struct Wipe
    {
        TRequest& Request;
        ~Wipe()
        {
            // The request's copy of the password goes as soon as the login is over.
            for (const TRequestItem& item : Request.Items())
                if (item.Name == "password")
                    const_cast<QString&>(item.Value).fill(QChar(0));
            Request.Clear();
        }
    } wipe{request};
    ExecuteInto(lines, &request);

    ApplyLoginReply(lines);
    FLogin = userName;
}

void TDatabaseClient::ApplyLoginReply(const QByteArrayList& lines)
{
    FPasswordExpired = false;
    for (const QByteArray& line : lines) {
        const qsizetype equals = line.indexOf('=');
        if (equals < 0)
            continue;
        const QByteArray name = line.left(equals);
        const QByteArray value = line.mid(equals + 1);
        const int number = LenientTextToInt(QString::fromLatin1(value));
        if (name == "name")
            FUserName = QString::fromUtf8(value);
        else if (name == "privileges")
            FPrivileges = number;
        else if (name == "signature")
            FSignature = QString::fromUtf8(value);
        else if (name == "sessionid")
            FSessionId = value;
        else if (name == "id")
            FUserId = number;
        else if (name == "password_expired")
            FPasswordExpired = number != 0;
        else if (!name.isEmpty())
            SetOption(name, value);
    }
}

void TDatabaseClient::Logout()
{
    TRequest request;
    request.Add("action", u"2"_s);
    QByteArrayList lines;
    ExecuteInto(lines, &request);
    FSessionId.clear();
    InvalidatePublicDictionaries();
}

void TDatabaseClient::SendAction17(std::uint32_t id)
{
    TRequest request;
    request.Add("action", u"17"_s);
    request.Add("id", QString::number(id));
    (void)ExecuteToString(&request);
}

void TDatabaseClient::SetBatchingAllowed(bool value)
{
    if (!value)
        EndBatch();
    FBatchingAllowed = value;
}

void TDatabaseClient::BeginBatch()
{
    if (!FBatchingAllowed)
        return;
    EndBatch();
    FBatchActive = true;
}

void TDatabaseClient::EndBatch()
{
    if (!FBatchingAllowed)
        return;
    FBatchActive = false;
    FQueue.clear();
}

void TDatabaseClient::QueueRequest(const TRequest* request)
{
    if (FBatchActive)
        FQueue.push_back(std::make_unique<TRequest>(request ? *request : FRequest));
}

} // namespace Network
