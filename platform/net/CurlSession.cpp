#include "CurlSession.h"

#include "HttpsTransport.h"

#include <array>
#include <cctype>
#include <cerrno>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Reply lines of FTP and SMTP arrive here (libcurl hands them on as "headers").
size_t OnReplyLine(char* data, size_t size, size_t count, void* user)
{
    auto* last = static_cast<QByteArray*>(user);
    const size_t length = size * count;
    QByteArray line(data, qsizetype(length));
    line = line.trimmed();
    // Only status lines of a reply: the login's own lines could carry the user's name; the
    // farewell to QUIT says nothing of what failed before it.
    if (line.size() >= 3 && std::isdigit(static_cast<unsigned char>(line[0])) &&
        !line.startsWith("331") && !line.startsWith("334") && !line.startsWith("221"))
        *last = line.left(200);
    return length;
}

bool IsConnectErrno(long osErrno, std::initializer_list<int> values)
{
    for (const int v : values)
        if (osErrno == v)
            return true;
    return false;
}

// Results whose libcurl text may name a local file (the CA bundle): the detail keeps only the
// general text.
bool NamesLocalFile(CURLcode code)
{
    return code == CURLE_SSL_CACERT_BADFILE || code == CURLE_SSL_CERTPROBLEM ||
           code == CURLE_SSL_CRL_BADFILE || code == CURLE_READ_ERROR ||
           code == CURLE_FILE_COULDNT_READ_FILE;
}

} // namespace

CurlSession::CurlSession()
{
    FCurl.reset(Curl().EasyInit());
    if (!FCurl)
        throw ENetError(u"Nie można uruchomić obsługi sieci."_s);
    Reset();
}

CurlSession::~CurlSession() = default;

void CurlSession::Check(CURLcode code)
{
    if (code != CURLE_OK)
        throw ENetError(NetErrorInfo(NetFailure::InvalidRequest, QString(),
                                     QString::fromUtf8(Curl().EasyStrerror(code)),
                                     u"Nie można przygotować połączenia sieciowego."_s));
}

void CurlSession::Reset()
{
    CURL* h = FCurl.get();
    Curl().EasyReset(h);
    FErrorText[0] = 0;
    FLastReply.clear();
    FClosingReply.clear();
    Set(CURLOPT_ERRORBUFFER, FErrorText);
    // An empty proxy keeps libcurl from taking one from the environment.
    Set(CURLOPT_PROXY, "");
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_CONNECTTIMEOUT_MS, long(GetNetSettings().ConnectTimeoutMs));
    // A connection keeps the close function of the handle that opened it.
    Set(CURLOPT_CLOSESOCKETFUNCTION, &CurlSession::OnCloseSocket);
    Set(CURLOPT_CLOSESOCKETDATA, this);
}

int CurlSession::OnCloseSocket(void* user, curl_socket_t socket)
{
    auto* session = static_cast<CurlSession*>(user);
    if (socket == session->FWatched) {
        // The server's last word follows right after it dropped the data connection.
        pollfd p{socket, POLLIN, 0};
        if (poll(&p, 1, 500) == 1 && (p.revents & POLLIN)) {
            char buffer[1024];
            const ssize_t n = recv(socket, buffer, sizeof buffer, MSG_DONTWAIT);
            for (const QByteArray& line : QByteArray(buffer, n > 0 ? n : 0).split('\n')) {
                const QByteArray text = line.trimmed();
                if (text.size() >= 3 && std::isdigit(static_cast<unsigned char>(text[0])))
                    session->FClosingReply = text.left(200);
            }
        }
        session->FWatched = CURL_SOCKET_BAD;
    }
    return close(socket);
}

void CurlSession::WatchClosingReply(curl_socket_t control)
{
    FWatched = control;
    FClosingReply.clear();
}

void CurlSession::Unwatch()
{
    FWatched = CURL_SOCKET_BAD;
}

curl_socket_t CurlSession::ActiveSocket() const
{
    curl_socket_t socket = CURL_SOCKET_BAD;
    if (Curl().EasyGetinfo(FCurl.get(), CURLINFO_ACTIVESOCKET, &socket) != CURLE_OK)
        return CURL_SOCKET_BAD;
    return socket;
}

void CurlSession::SetTimeouts(int readTimeoutMs, bool serverReplies)
{
    const int ms = readTimeoutMs > 0 ? readTimeoutMs
                   : serverReplies   ? 0
                                     : GetNetSettings().ReadTimeoutMs;
    if (ms <= 0)
        return;
    const long seconds = long((ms + 999) / 1000);
    // libcurl has no read time-out of its own: a transfer slower than one byte per second over
    // the whole period is the same thing.
    Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    Set(CURLOPT_LOW_SPEED_TIME, seconds);
    if (serverReplies)
        Set(CURLOPT_SERVER_RESPONSE_TIMEOUT, seconds);
}

void CurlSession::SetTls(const CurlTlsOptions& options)
{
    Set(CURLOPT_SSL_VERIFYPEER, 1L);
    Set(CURLOPT_SSL_VERIFYHOST, 2L);
    static constexpr std::array<long, 3> kVersions{CURL_SSLVERSION_TLSv1_0, CURL_SSLVERSION_TLSv1_1,
                                                   CURL_SSLVERSION_TLSv1_2};
    const int version = options.MinVersion >= 1 && options.MinVersion <= 3 ? options.MinVersion : 3;
    Set(CURLOPT_SSLVERSION, kVersions[size_t(version - 1)] |
                                (options.AtMostTls12 ? long(CURL_SSLVERSION_MAX_TLSv1_2) : 0L));
    if (!options.TrustedCertificate.isEmpty()) {
        curl_blob blob{const_cast<char*>(options.TrustedCertificate.constData()),
                       size_t(options.TrustedCertificate.size()), CURL_BLOB_COPY};
        Set(CURLOPT_CAINFO_BLOB, &blob);
        return;
    }
    const QByteArray caBundle = GetNetSettings().CaBundle.toLocal8Bit();
    if (!caBundle.isEmpty())
        Set(CURLOPT_CAINFO, caBundle.constData());
}

void CurlSession::RecordServerReplies()
{
    Set(CURLOPT_HEADERFUNCTION, &OnReplyLine);
    Set(CURLOPT_HEADERDATA, &FLastReply);
}

CURLcode CurlSession::Perform()
{
    FErrorText[0] = 0;
    return Curl().EasyPerform(FCurl.get());
}

NetErrorInfo CurlSession::FailureOf(CURLcode code, const QString& server, ReplyProtocol protocol,
                                    bool uploading) const
{
    NetErrorInfo info;
    info.Server = server;
    long response = 0;
    Curl().EasyGetinfo(FCurl.get(), CURLINFO_RESPONSE_CODE, &response);
    long osErrno = 0;
    Curl().EasyGetinfo(FCurl.get(), CURLINFO_OS_ERRNO, &osErrno);
    const QString libraryText = QString::fromUtf8(Curl().EasyStrerror(code));
    info.Detail =
        FErrorText[0] && !NamesLocalFile(code) ? QString::fromUtf8(FErrorText) : libraryText;
    if (!FLastReply.isEmpty() && response >= 400)
        info.Detail += u"; "_s + QString::fromUtf8(FLastReply);
    // A reply code of the server's refusal: FTP and SMTP 4xx and 5xx; after a broken upload, the
    // one the command connection still held.
    int refusal = response >= 400 && response < 600 ? int(response) : 0;
    // The refusal's own line, for what an enhanced status code in it says.
    QByteArrayView reply = refusal ? QByteArrayView(FLastReply) : QByteArrayView();
    if (!refusal && FClosingReply.size() >= 3) {
        const int closing = FClosingReply.left(3).toInt();
        if (closing >= 400 && closing < 600) {
            refusal = closing;
            reply = FClosingReply;
            info.Detail += u"; "_s + QString::fromUtf8(FClosingReply);
            if (code == CURLE_SEND_ERROR || code == CURLE_RECV_ERROR)
                code = CURLE_UPLOAD_FAILED;
        }
    }
    // libcurl ends SMTP's greeting or message that the server refused as a strange reply, and a
    // command it refused (MAIL, RCPT) as a send error.
    if (protocol == ReplyProtocol::Smtp && refusal &&
        (code == CURLE_WEIRD_SERVER_REPLY || code == CURLE_SEND_ERROR)) {
        info.Failure = ReplyCodeFailure(protocol, refusal, false, uploading, reply);
        info.ServerCode = refusal;
        return info;
    }
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        info.Failure = NetFailure::UnknownHost;
        break;
    case CURLE_COULDNT_CONNECT:
        info.Failure = IsConnectErrno(osErrno, {ENETUNREACH, EHOSTUNREACH, ENETDOWN, EHOSTDOWN})
                           ? NetFailure::Unreachable
                       : IsConnectErrno(osErrno, {ETIMEDOUT}) ? NetFailure::TimedOut
                                                              : NetFailure::Refused;
        break;
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_FTP_ACCEPT_TIMEOUT: {
        // libcurl ends an FTP session that the server closed with 421 as timed out.
        const bool closed = protocol == ReplyProtocol::Ftp && refusal == 421;
        info.Failure = closed ? ReplyCodeFailure(protocol, refusal, false, uploading, reply)
                              : NetFailure::TimedOut;
        info.ServerCode = closed ? refusal : 0;
        break;
    }
    case CURLE_LOGIN_DENIED:
    case CURLE_AUTH_ERROR:
        info.Failure = ReplyCodeFailure(protocol, refusal, true, uploading, reply);
        info.ServerCode = refusal;
        break;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
        info.Failure = NetFailure::Certificate;
        break;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_USE_SSL_FAILED:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_SHUTDOWN_FAILED: {
        // OpenSSL reports a chain it cannot verify during the handshake as a connect error: a
        // verify result of its own (1 stands for none yet), or a signature of the chain that
        // does not check out (checked with another CA's key, RSA names the padding, the block
        // type or the modulus). A handshake the peer broke off is no certificate's fault.
        long verify = 0;
        Curl().EasyGetinfo(FCurl.get(), CURLINFO_SSL_VERIFYRESULT, &verify);
        const bool chain =
            verify > 1 || (osErrno == 0 && !info.Detail.contains(u"SYSCALL"_s) &&
                           (info.Detail.contains(u"certificate"_s, Qt::CaseInsensitive) ||
                            info.Detail.contains(u"signature"_s, Qt::CaseInsensitive) ||
                            info.Detail.contains(u"padding"_s, Qt::CaseInsensitive) ||
                            info.Detail.contains(u"rsa routines"_s, Qt::CaseInsensitive)));
        info.Failure = chain ? NetFailure::Certificate : NetFailure::Tls;
        break;
    }
    case CURLE_REMOTE_DISK_FULL:
        info.Failure = NetFailure::DiskFull;
        info.ServerCode = refusal;
        break;
    case CURLE_ABORTED_BY_CALLBACK:
        info.Failure = NetFailure::Aborted;
        break;
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL:
        info.Failure = NetFailure::InvalidRequest;
        break;
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_FTP_WEIRD_PASV_REPLY:
    case CURLE_FTP_WEIRD_227_FORMAT:
    case CURLE_BAD_CONTENT_ENCODING:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM:
        info.Failure = NetFailure::BadReply;
        break;
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_FTP_CANT_GET_HOST:
    case CURLE_FTP_PORT_FAILED:
        info.Failure = NetFailure::ConnectionLost;
        break;
    default:
        // What is left: the server refused a command (with its code) or the transfer broke off.
        if (refusal)
            info.Failure = ReplyCodeFailure(protocol, refusal, false, uploading, reply);
        else if (code == CURLE_PARTIAL_FILE)
            info.Failure = NetFailure::ConnectionLost;
        else
            info.Failure = NetFailure::Other;
        info.ServerCode = refusal;
        break;
    }
    return info;
}

void CurlList::Append(const QByteArray& line)
{
    curl_slist* head = Curl().SlistAppend(FList.get(), line.constData());
    if (!head)
        throw ENetError(u"Brak pamięci na żądanie sieciowe."_s);
    // The head stays the same once the list exists; the first append creates it.
    (void)FList.release();
    FList.reset(head);
}
