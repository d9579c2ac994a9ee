#include "HttpsTransport.h"

#include "CurlSession.h"

#include <algorithm>
#include <memory>
#include <mutex>

using namespace Qt::StringLiterals;

namespace {

// TLS sessions are shared between the transfers of the process, so that a client that opens a
// connection per request resumes its session instead of a full handshake each time.
std::mutex gShareLocks[CURL_LOCK_DATA_LAST];

// Cleaned up when the process ends or the library holding this code is unloaded; no transfer
// holds it then.
struct SessionShareHandle
{
    CURLSH* Share = nullptr;
    SessionShareHandle()
    {
        Share = Curl().ShareInit();
        if (!Share)
            return;
        Curl().ShareSetopt(
            Share, CURLSHOPT_LOCKFUNC,
            +[](CURL*, curl_lock_data data, curl_lock_access, void*) { gShareLocks[data].lock(); });
        Curl().ShareSetopt(
            Share, CURLSHOPT_UNLOCKFUNC,
            +[](CURL*, curl_lock_data data, void*) { gShareLocks[data].unlock(); });
        Curl().ShareSetopt(Share, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
    }
    ~SessionShareHandle()
    {
        if (Share)
            Curl().ShareCleanup(Share);
    }
    SessionShareHandle(const SessionShareHandle&) = delete;
    SessionShareHandle& operator=(const SessionShareHandle&) = delete;
};

CURLSH* SessionShare()
{
    static SessionShareHandle handle;
    return handle.Share;
}

struct Transfer
{
    const HttpBodySink* Sink = nullptr;
    HttpReplyHead Head;
    bool SinkRefused = false;
};

// Header lines of every reply arrive here, interim ones (100 Continue) included: a status line
// starts the head anew, so the head ends as the final reply's.
size_t OnHeader(char* data, size_t size, size_t count, void* user)
{
    auto* transfer = static_cast<Transfer*>(user);
    const size_t length = size * count;
    QByteArray line(data, static_cast<qsizetype>(length));
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    if (line.startsWith("HTTP/")) {
        transfer->Head = HttpReplyHead();
        const qsizetype firstBlank = line.indexOf(' ');
        const qsizetype secondBlank = firstBlank < 0 ? -1 : line.indexOf(' ', firstBlank + 1);
        if (firstBlank >= 0) {
            transfer->Head.StatusCode =
                line.mid(firstBlank + 1, secondBlank < 0 ? -1 : secondBlank - firstBlank - 1)
                    .toInt();
            if (secondBlank >= 0)
                transfer->Head.StatusText = QString::fromLatin1(line.mid(secondBlank + 1));
        }
    } else if (!line.isEmpty()) {
        transfer->Head.HeaderLines.append(line);
    }
    return length;
}

size_t OnBody(char* data, size_t size, size_t count, void* user)
{
    auto* transfer = static_cast<Transfer*>(user);
    const size_t length = size * count;
    if (!(*transfer->Sink)(transfer->Head, data, static_cast<qsizetype>(length))) {
        transfer->SinkRefused = true;
        return 0;
    }
    return length;
}

bool IsHttpsUrl(const QString& url)
{
    return url.startsWith(u"https://"_s, Qt::CaseInsensitive);
}

bool IsAllowedUrl(const HttpRequest& request)
{
    return IsHttpsUrl(request.Url) ||
           (request.AllowPlainHttp && request.Url.startsWith(u"http://"_s, Qt::CaseInsensitive));
}

} // namespace

NetSettings& GetNetSettings()
{
    static NetSettings settings;
    return settings;
}

HttpReplyHead PerformHttps(const HttpRequest& request, const HttpBodySink& sink)
{
    const QString server = ServerOfUrl(request.Url);
    // Checked here as well as by libcurl's protocol list, so the message says what is wrong.
    if (!IsAllowedUrl(request))
        throw ENetError(NotHttpsFailure(request.Url));
    CurlSession session;
    const QByteArray url = request.Url.toUtf8();
    session.Set(CURLOPT_URL, url.constData());
    session.Set(CURLOPT_PROTOCOLS_STR, request.AllowPlainHttp ? "http,https" : "https");
    session.Set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
    session.Set(CURLOPT_FOLLOWLOCATION, 0L);
    session.SetTls({});
    if (CURLSH* share = SessionShare())
        session.Set(CURLOPT_SHARE, share);
    session.SetTimeouts(0, false);
    if (request.TotalTimeoutMs > 0)
        session.Set(CURLOPT_TIMEOUT_MS, long(request.TotalTimeoutMs));
    if (!request.UserAgent.isEmpty())
        session.Set(CURLOPT_USERAGENT, request.UserAgent.constData());

    CurlList headerList;
    for (const auto& [name, value] : request.Headers) {
        // A header value cannot carry a line break: it would start a header of its own.
        if (name.contains('\r') || name.contains('\n') || value.contains('\r') ||
            value.contains('\n'))
            throw ENetError(NetErrorInfo(NetFailure::InvalidRequest, server));
        headerList.Append(value.isEmpty() ? name + ';' : name + ": " + value);
    }
    // libcurl would otherwise add "Expect: 100-continue" to large bodies, and a form's content
    // type to a body whose type the request does not name (or to no body at all).
    headerList.Append("Expect:");
    const bool typed =
        std::any_of(request.Headers.begin(), request.Headers.end(), [](const auto& header) {
            return header.first.compare("Content-Type", Qt::CaseInsensitive) == 0;
        });
    if (!typed)
        headerList.Append("Content-Type:");

    const QByteArray method = request.Method.toUpper();
    if (method == "POST" || method == "PUT" || method == "PATCH") {
        if (method == "POST")
            session.Set(CURLOPT_POST, 1L);
        else
            session.Set(CURLOPT_CUSTOMREQUEST, method.constData());
        session.Set(CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.Body.size()));
        session.Set(CURLOPT_POSTFIELDS, request.Body.constData());
    } else if (method == "DELETE") {
        session.Set(CURLOPT_CUSTOMREQUEST, "DELETE");
    } else if (method != "GET") {
        throw ENetError(NetErrorInfo(NetFailure::InvalidRequest, server,
                                     u"HTTP method %1"_s.arg(QString::fromLatin1(method))));
    }
    session.Set(CURLOPT_HTTPHEADER, headerList.Get());

    Transfer transfer;
    transfer.Sink = &sink;
    session.Set(CURLOPT_HEADERFUNCTION, &OnHeader);
    session.Set(CURLOPT_HEADERDATA, &transfer);
    session.Set(CURLOPT_WRITEFUNCTION, &OnBody);
    session.Set(CURLOPT_WRITEDATA, &transfer);

    const CURLcode result = session.Perform();
    if (result != CURLE_OK) {
        if (transfer.SinkRefused)
            throw ENetError(NetErrorInfo(NetFailure::BadReply, server,
                                         u"the reply was refused while it was read (HTTP %1)"_s.arg(
                                             transfer.Head.StatusCode)));
        throw ENetError(session.FailureOf(result, server, ReplyProtocol::Http, false));
    }
    CURL* h = session.Handle();
    curl_off_t length = -1;
    if (Curl().EasyGetinfo(h, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK)
        transfer.Head.ContentLength = length;
    const char* contentType = nullptr;
    if (Curl().EasyGetinfo(h, CURLINFO_CONTENT_TYPE, &contentType) == CURLE_OK && contentType)
        transfer.Head.ContentType = contentType;
    return transfer.Head;
}

HttpReplyHead PerformHttps(const HttpRequest& request, QByteArray& body)
{
    body.clear();
    return PerformHttps(request, [&body](const HttpReplyHead&, const char* data, qsizetype size) {
        body.append(data, size);
        return true;
    });
}
