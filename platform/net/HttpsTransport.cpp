#include "HttpsTransport.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

using namespace Qt::StringLiterals;

namespace {

struct CurlDeleter
{
    void operator()(CURL* h) const { curl_easy_cleanup(h); }
};
using CurlHandle = std::unique_ptr<CURL, CurlDeleter>;

struct SlistDeleter
{
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using SlistHandle = std::unique_ptr<curl_slist, SlistDeleter>;

void InitCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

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
        Share = curl_share_init();
        if (!Share)
            return;
        curl_share_setopt(
            Share, CURLSHOPT_LOCKFUNC,
            +[](CURL*, curl_lock_data data, curl_lock_access, void*) { gShareLocks[data].lock(); });
        curl_share_setopt(
            Share, CURLSHOPT_UNLOCKFUNC,
            +[](CURL*, curl_lock_data data, void*) { gShareLocks[data].unlock(); });
        curl_share_setopt(Share, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
    }
    ~SessionShareHandle()
    {
        if (Share)
            curl_share_cleanup(Share);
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

void Check(CURLcode code)
{
    if (code != CURLE_OK)
        throw ENetError(QString::fromUtf8(curl_easy_strerror(code)));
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
    // Checked here as well as by libcurl's protocol list, so the message says what is wrong.
    if (!IsAllowedUrl(request))
        throw ENetError(u"Only https addresses are allowed: %1"_s.arg(request.Url));
    InitCurlOnce();
    CurlHandle curl(curl_easy_init());
    if (!curl)
        throw ENetError(u"Cannot initialise the HTTP client."_s);
    CURL* h = curl.get();
    const NetSettings& settings = GetNetSettings();
    const QByteArray url = request.Url.toUtf8();
    const QByteArray caBundle = settings.CaBundle.toLocal8Bit();
    char errorText[CURL_ERROR_SIZE] = {};

    Check(curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorText));
    Check(curl_easy_setopt(h, CURLOPT_URL, url.constData()));
    Check(curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR,
                           request.AllowPlainHttp ? "http,https" : "https"));
    Check(curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "https"));
    Check(curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L));
    Check(curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L));
    Check(curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L));
    Check(curl_easy_setopt(h, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2)));
    if (!caBundle.isEmpty())
        Check(curl_easy_setopt(h, CURLOPT_CAINFO, caBundle.constData()));
    // An empty proxy keeps libcurl from taking one from the environment.
    Check(curl_easy_setopt(h, CURLOPT_PROXY, ""));
    Check(curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L));
    if (CURLSH* share = SessionShare())
        Check(curl_easy_setopt(h, CURLOPT_SHARE, share));
    Check(curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS,
                           static_cast<long>(settings.ConnectTimeoutMs)));
    // libcurl has no read time-out of its own: a transfer slower than one byte per second
    // over the whole period is the same thing.
    Check(curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L));
    Check(curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME,
                           static_cast<long>((settings.ReadTimeoutMs + 999) / 1000)));
    if (request.TotalTimeoutMs > 0)
        Check(curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(request.TotalTimeoutMs)));
    if (!request.UserAgent.isEmpty())
        Check(curl_easy_setopt(h, CURLOPT_USERAGENT, request.UserAgent.constData()));

    SlistHandle headerList;
    auto addHeader = [&headerList](const QByteArray& line) {
        curl_slist* head = curl_slist_append(headerList.get(), line.constData());
        if (!head)
            throw ENetError(u"Out of memory for request headers."_s);
        // The head stays the same once the list exists; the first append creates it.
        (void)headerList.release();
        headerList.reset(head);
    };
    for (const auto& [name, value] : request.Headers) {
        // A header value cannot carry a line break: it would start a header of its own.
        if (name.contains('\r') || name.contains('\n') || value.contains('\r') ||
            value.contains('\n'))
            throw ENetError(u"A request header holds a line break."_s);
        addHeader(value.isEmpty() ? name + ';' : name + ": " + value);
    }
    // libcurl would otherwise add "Expect: 100-continue" to large bodies.
    addHeader("Expect:");

    const QByteArray method = request.Method.toUpper();
    if (method == "POST" || method == "PUT" || method == "PATCH") {
        if (method == "POST")
            Check(curl_easy_setopt(h, CURLOPT_POST, 1L));
        else
            Check(curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, method.constData()));
        Check(curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE,
                               static_cast<curl_off_t>(request.Body.size())));
        Check(curl_easy_setopt(h, CURLOPT_POSTFIELDS, request.Body.constData()));
    } else if (method == "DELETE") {
        Check(curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, "DELETE"));
    } else if (method != "GET") {
        throw ENetError(u"Unsupported HTTP method %1."_s.arg(QString::fromLatin1(method)));
    }
    Check(curl_easy_setopt(h, CURLOPT_HTTPHEADER, headerList.get()));

    Transfer transfer;
    transfer.Sink = &sink;
    Check(curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, &OnHeader));
    Check(curl_easy_setopt(h, CURLOPT_HEADERDATA, &transfer));
    Check(curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &OnBody));
    Check(curl_easy_setopt(h, CURLOPT_WRITEDATA, &transfer));

    const CURLcode result = curl_easy_perform(h);
    if (result != CURLE_OK) {
        if (transfer.SinkRefused)
            throw ENetError(u"The reply from %1 was refused while it was read."_s.arg(request.Url));
        const QString detail = errorText[0] ? QString::fromUtf8(errorText)
                                            : QString::fromUtf8(curl_easy_strerror(result));
        throw ENetError(u"%1 (%2)"_s.arg(detail, request.Url));
    }
    curl_off_t length = -1;
    if (curl_easy_getinfo(h, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK)
        transfer.Head.ContentLength = length;
    const char* contentType = nullptr;
    if (curl_easy_getinfo(h, CURLINFO_CONTENT_TYPE, &contentType) == CURLE_OK && contentType)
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
