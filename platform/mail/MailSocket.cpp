#include "MailSocket.h"

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <cerrno>
#include <cstring>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

struct SslCtxDeleter
{
    void operator()(SSL_CTX* ctx) const { SSL_CTX_free(ctx); }
};
struct SslDeleter
{
    void operator()(SSL* ssl) const { SSL_free(ssl); }
};
struct AddrInfoDeleter
{
    void operator()(addrinfo* info) const { freeaddrinfo(info); }
};

QString OpenSslError()
{
    const unsigned long code = ERR_get_error();
    ERR_clear_error();
    if (code == 0)
        return {};
    char text[256] = {};
    ERR_error_string_n(code, text, sizeof text);
    return QString::fromUtf8(text);
}

bool IsAddress(const QByteArray& host)
{
    in6_addr address6{};
    in_addr address4{};
    return inet_pton(AF_INET, host.constData(), &address4) == 1 ||
           inet_pton(AF_INET6, host.constData(), &address6) == 1;
}

// A connect bounded by the time-out, then blocking sends and receives bounded by the read
// time-out.
int ConnectWithin(const addrinfo& address, int timeoutMs)
{
    const int fd =
        ::socket(address.ai_family, address.ai_socktype | SOCK_CLOEXEC, address.ai_protocol);
    if (fd < 0)
        return -1;
    const int flags = fcntl(fd, F_GETFL, 0);
    fcntl(fd, F_SETFL, flags | O_NONBLOCK);
    int result = ::connect(fd, address.ai_addr, address.ai_addrlen);
    if (result < 0 && errno == EINPROGRESS) {
        pollfd p{fd, POLLOUT, 0};
        do
            result = poll(&p, 1, timeoutMs);
        while (result < 0 && errno == EINTR);
        int error = 0;
        socklen_t length = sizeof error;
        if (result == 1 && getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 &&
            error == 0) {
            result = 0;
        } else {
            errno = result == 0 ? ETIMEDOUT : (error ? error : errno);
            result = -1;
        }
    }
    if (result < 0) {
        const int saved = errno;
        ::close(fd);
        errno = saved;
        return -1;
    }
    fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

// OpenSSL writes to the socket with write(): a server that has gone would raise SIGPIPE and end
// the program. The signal is held back while TLS runs and a SIGPIPE it caused is discarded.
class SigPipeGuard
{
public:
    SigPipeGuard()
    {
        sigemptyset(&FPipe);
        sigaddset(&FPipe, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        FWasPending = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &FPipe, &FOld);
    }
    ~SigPipeGuard()
    {
        sigset_t pending;
        sigpending(&pending);
        if (!FWasPending && sigismember(&pending, SIGPIPE) == 1) {
            const timespec zero{};
            sigtimedwait(&FPipe, nullptr, &zero);
        }
        pthread_sigmask(SIG_SETMASK, &FOld, nullptr);
    }
    SigPipeGuard(const SigPipeGuard&) = delete;
    SigPipeGuard& operator=(const SigPipeGuard&) = delete;

private:
    sigset_t FPipe;
    sigset_t FOld;
    bool FWasPending = false;
};

void SetTimeout(int fd, int timeoutMs)
{
    timeval tv{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
}

// The trust store, NetSettings::CaBundle, or the one certificate an account chose (which may be
// the server's own: a chain that ends in it is accepted).
bool LoadTrust(SSL_CTX* ctx, const QByteArray& chosen)
{
    if (chosen.isEmpty()) {
        const QByteArray caBundle = GetNetSettings().CaBundle.toLocal8Bit();
        return caBundle.isEmpty()
                   ? SSL_CTX_set_default_verify_paths(ctx) == 1
                   : SSL_CTX_load_verify_locations(ctx, caBundle.constData(), nullptr) == 1;
    }
    BIO* bio = BIO_new_mem_buf(chosen.constData(), int(chosen.size()));
    X509* certificate = bio ? PEM_read_bio_X509(bio, nullptr, nullptr, nullptr) : nullptr;
    BIO_free(bio);
    if (!certificate)
        return false;
    const bool added = X509_STORE_add_cert(SSL_CTX_get_cert_store(ctx), certificate) == 1;
    X509_free(certificate);
    X509_STORE_set_flags(SSL_CTX_get_cert_store(ctx), X509_V_FLAG_PARTIAL_CHAIN);
    return added;
}

} // namespace

struct MailSocket::Private
{
    int Fd = -1;
    std::unique_ptr<SSL_CTX, SslCtxDeleter> Ctx;
    std::unique_ptr<SSL, SslDeleter> Ssl;
    QString Host;
};

MailSocket::MailSocket() : d(std::make_unique<Private>())
{}

MailSocket::~MailSocket()
{
    Close();
}

bool MailSocket::IsOpen() const
{
    return d->Fd >= 0;
}

void MailSocket::Open(const MailServerSettings& settings)
{
    Close();
    d->Host = settings.Host;
    const QByteArray host = settings.Host.toUtf8();
    const QByteArray port = QByteArray::number(settings.Port);
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (host.isEmpty() || settings.Port <= 0 || settings.Port > 65535)
        throw EMailConnectError(NetErrorInfo(NetFailure::InvalidRequest, settings.Host));
    if (const int resolved = getaddrinfo(host.constData(), port.constData(), &hints, &found))
        throw EMailConnectError(NetErrorInfo(NetFailure::UnknownHost, settings.Host,
                                             QString::fromLocal8Bit(gai_strerror(resolved))));
    const std::unique_ptr<addrinfo, AddrInfoDeleter> addresses(found);
    const int connectTimeout = GetNetSettings().ConnectTimeoutMs;
    int lastError = 0;
    for (const addrinfo* a = addresses.get(); a && d->Fd < 0; a = a->ai_next) {
        d->Fd = ConnectWithin(*a, connectTimeout);
        if (d->Fd < 0)
            lastError = errno;
    }
    if (d->Fd < 0)
        throw EMailConnectError(NetErrorInfo(
            lastError == ETIMEDOUT                                  ? NetFailure::TimedOut
            : lastError == ENETUNREACH || lastError == EHOSTUNREACH ? NetFailure::Unreachable
                                                                    : NetFailure::Refused,
            settings.Host,
            u"port %1: %2"_s.arg(settings.Port)
                .arg(QString::fromLocal8Bit(std::strerror(lastError)))));
    SetTimeout(d->Fd, settings.ReadTimeoutMs > 0 ? settings.ReadTimeoutMs : 0);
}

void MailSocket::StartTls(const MailServerSettings& settings)
{
    d->Ctx.reset(SSL_CTX_new(TLS_client_method()));
    if (!d->Ctx)
        throw EMailConnectError(NetErrorInfo(NetFailure::Tls, d->Host, OpenSslError()));
    static constexpr int kVersions[] = {TLS1_VERSION, TLS1_1_VERSION, TLS1_2_VERSION};
    const int version =
        settings.MinTlsVersion >= 1 && settings.MinTlsVersion <= 3 ? settings.MinTlsVersion : 3;
    SSL_CTX_set_min_proto_version(d->Ctx.get(), kVersions[version - 1]);
    SSL_CTX_set_verify(d->Ctx.get(), SSL_VERIFY_PEER, nullptr);
    if (!LoadTrust(d->Ctx.get(), settings.TrustedCertificate))
        throw EMailConnectError(NetErrorInfo(NetFailure::Certificate, d->Host, OpenSslError()));
    d->Ssl.reset(SSL_new(d->Ctx.get()));
    if (!d->Ssl)
        throw EMailConnectError(NetErrorInfo(NetFailure::Tls, d->Host, OpenSslError()));
    const QByteArray host = d->Host.toUtf8();
    X509_VERIFY_PARAM* param = SSL_get0_param(d->Ssl.get());
    if (IsAddress(host)) {
        X509_VERIFY_PARAM_set1_ip_asc(param, host.constData());
    } else {
        X509_VERIFY_PARAM_set_hostflags(param, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
        SSL_set1_host(d->Ssl.get(), host.constData());
        SSL_set_tlsext_host_name(d->Ssl.get(), host.constData());
    }
    SSL_set_fd(d->Ssl.get(), d->Fd);
    const SigPipeGuard guard;
    if (SSL_connect(d->Ssl.get()) != 1) {
        const long verify = SSL_get_verify_result(d->Ssl.get());
        const QString reason = verify != X509_V_OK
                                   ? QString::fromUtf8(X509_verify_cert_error_string(verify))
                                   : OpenSslError();
        d->Ssl.reset();
        Close();
        throw EMailConnectError(NetErrorInfo(
            verify != X509_V_OK ? NetFailure::Certificate : NetFailure::Tls, d->Host, reason));
    }
}

void MailSocket::Close() noexcept
{
    // No TLS close notify either: the server learns nothing but that the connection is gone.
    d->Ssl.reset();
    d->Ctx.reset();
    if (d->Fd >= 0) {
        ::close(d->Fd);
        d->Fd = -1;
    }
    ERR_clear_error();
}

void MailSocket::Write(QByteArrayView bytes)
{
    if (d->Fd < 0)
        throw ENetError(NetErrorInfo(NetFailure::ConnectionLost, d->Host));
    qsizetype done = 0;
    while (done < bytes.size()) {
        const qsizetype left = bytes.size() - done;
        qsizetype sent = 0;
        if (d->Ssl) {
            const SigPipeGuard guard;
            const int n = SSL_write(d->Ssl.get(), bytes.data() + done,
                                    int(std::min<qsizetype>(left, 1 << 20)));
            sent = n > 0 ? n : -1;
        } else {
            do
                sent = ::send(d->Fd, bytes.data() + done, size_t(left), MSG_NOSIGNAL);
            while (sent < 0 && errno == EINTR);
        }
        if (sent <= 0) {
            Close();
            throw ENetError(NetErrorInfo(NetFailure::ConnectionLost, d->Host, u"send"_s));
        }
        done += sent;
    }
}

qsizetype MailSocket::Read(char* buffer, qsizetype size)
{
    if (d->Fd < 0)
        throw ENetError(NetErrorInfo(NetFailure::ConnectionLost, d->Host));
    qsizetype received = 0;
    if (d->Ssl) {
        const SigPipeGuard guard;
        const int n = SSL_read(d->Ssl.get(), buffer, int(std::min<qsizetype>(size, 1 << 20)));
        received = n > 0 ? n : -1;
    } else {
        do
            received = ::recv(d->Fd, buffer, size_t(size), 0);
        while (received < 0 && errno == EINTR);
    }
    if (received <= 0) {
        const bool timedOut = received < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
        const QString host = d->Host;
        Close();
        throw ENetError(NetErrorInfo(timedOut ? NetFailure::TimedOut : NetFailure::ConnectionLost,
                                     host, u"recv"_s));
    }
    return received;
}
