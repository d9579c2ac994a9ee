#include "SmtpClient.h"

#include <curl/curl.h>

#include <cstring>
#include <exception>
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

// What one perform needs of the callbacks; an exception of a callback waits here until libcurl
// has returned, since it must not pass through C code.
struct TransferState
{
    QByteArrayView Message;
    qsizetype Sent = 0;
    const MailProgress* Progress = nullptr;
    bool ProgressRefused = false;
    std::exception_ptr Failure;
};

size_t OnRead(char* data, size_t size, size_t count, void* user)
{
    auto* state = static_cast<TransferState*>(user);
    const qsizetype length =
        std::min<qsizetype>(qsizetype(size * count), state->Message.size() - state->Sent);
    std::memcpy(data, state->Message.data() + state->Sent, size_t(length));
    state->Sent += length;
    return size_t(length);
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t uploaded)
{
    auto* state = static_cast<TransferState*>(user);
    if (!state->Progress || !*state->Progress)
        return 0;
    try {
        if (!(*state->Progress)(uploaded)) {
            state->ProgressRefused = true;
            return 1;
        }
    } catch (...) {
        state->Failure = std::current_exception();
        return 1;
    }
    return 0;
}

void Check(CURLcode code)
{
    if (code != CURLE_OK)
        throw ENetError(QString::fromUtf8(curl_easy_strerror(code)));
}

// Failures after which nothing was sent: the connection, TLS or the login.
bool IsConnectFailure(CURLcode code)
{
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_LOGIN_DENIED:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_USE_SSL_FAILED:
    case CURLE_AUTH_ERROR:
    case CURLE_URL_MALFORMAT:
        return true;
    default:
        return false;
    }
}

} // namespace

bool IsPlainMailAddress(QByteArrayView address)
{
    if (address.isEmpty() || address.size() > 254 || address.count('@') != 1 ||
        address.startsWith('@') || address.endsWith('@'))
        return false;
    for (const char c : address)
        if (static_cast<unsigned char>(c) <= 32 || c == '<' || c == '>' || c == 127 || c == ',')
            return false;
    return true;
}

void SmtpClient::Send(const QByteArray& from, const QList<QByteArray>& recipients,
                      const QByteArray& message, const MailProgress& progress)
{
    if (!IsPlainMailAddress(from))
        throw ENetError(
            u"The sender's address \"%1\" cannot be used."_s.arg(QString::fromUtf8(from)));
    for (const QByteArray& to : recipients)
        if (!IsPlainMailAddress(to))
            throw ENetError(
                u"The recipient's address \"%1\" cannot be used."_s.arg(QString::fromUtf8(to)));
    for (const QChar c : Settings.Host)
        if (c.unicode() <= 32 || c == u'/' || c == u'@' || c == u'?' || c == u'#')
            throw EMailConnectError(u"The SMTP server's name is invalid."_s);
    InitCurlOnce();
    CurlHandle curl(curl_easy_init());
    if (!curl)
        throw ENetError(u"Cannot start an SMTP transfer."_s);
    CURL* h = curl.get();
    const NetSettings& settings = GetNetSettings();
    const bool implicitTls = Settings.Tls == MailTlsMode::Implicit;
    const QString host = Settings.Host.contains(u':') ? u'[' + Settings.Host + u']' : Settings.Host;
    const QByteArray url = ((implicitTls ? u"smtps://"_s : u"smtp://"_s) + host + u':' +
                            QString::number(Settings.Port))
                               .toUtf8();
    char errorText[CURL_ERROR_SIZE] = {};
    Check(curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorText));
    Check(curl_easy_setopt(h, CURLOPT_URL, url.constData()));
    Check(curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, implicitTls ? "smtps" : "smtp"));
    Check(curl_easy_setopt(h, CURLOPT_PROXY, ""));
    Check(curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L));
    Check(curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, long(settings.ConnectTimeoutMs)));
    if (Settings.ReadTimeoutMs > 0) {
        Check(curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L));
        Check(curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME,
                               long((Settings.ReadTimeoutMs + 999) / 1000)));
        Check(curl_easy_setopt(h, CURLOPT_SERVER_RESPONSE_TIMEOUT,
                               long((Settings.ReadTimeoutMs + 999) / 1000)));
    }
    const QByteArray username = Settings.Username.toUtf8();
    if (!username.isEmpty()) {
        Check(curl_easy_setopt(h, CURLOPT_USERNAME, username.constData()));
        Check(curl_easy_setopt(h, CURLOPT_PASSWORD, Settings.Password.constData()));
    }
    QByteArray caBundle;
    if (Settings.Tls != MailTlsMode::None) {
        if (Settings.Tls == MailTlsMode::Explicit)
            Check(curl_easy_setopt(h, CURLOPT_USE_SSL, long(CURLUSESSL_ALL)));
        Check(curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L));
        Check(curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L));
        static constexpr long kVersions[] = {CURL_SSLVERSION_TLSv1_0, CURL_SSLVERSION_TLSv1_1,
                                             CURL_SSLVERSION_TLSv1_2};
        const int version =
            Settings.MinTlsVersion >= 1 && Settings.MinTlsVersion <= 3 ? Settings.MinTlsVersion : 3;
        Check(curl_easy_setopt(h, CURLOPT_SSLVERSION, kVersions[version - 1]));
        caBundle = settings.CaBundle.toLocal8Bit();
        if (!caBundle.isEmpty())
            Check(curl_easy_setopt(h, CURLOPT_CAINFO, caBundle.constData()));
    } else {
        // A server that offers STARTTLS still gets the message in the clear: the account chose
        // it so.
        Check(curl_easy_setopt(h, CURLOPT_USE_SSL, long(CURLUSESSL_NONE)));
    }
    const QByteArray mailFrom = '<' + from + '>';
    Check(curl_easy_setopt(h, CURLOPT_MAIL_FROM, mailFrom.constData()));
    SlistHandle rcpt;
    for (const QByteArray& to : recipients) {
        curl_slist* list = curl_slist_append(rcpt.get(), ('<' + to + '>').constData());
        if (!list)
            throw ENetError(u"Out of memory for the recipients."_s);
        (void)rcpt.release();
        rcpt.reset(list);
    }
    Check(curl_easy_setopt(h, CURLOPT_MAIL_RCPT, rcpt.get()));
    TransferState state;
    state.Message = message;
    state.Progress = &progress;
    Check(curl_easy_setopt(h, CURLOPT_UPLOAD, 1L));
    Check(curl_easy_setopt(h, CURLOPT_INFILESIZE_LARGE, curl_off_t(message.size())));
    Check(curl_easy_setopt(h, CURLOPT_READFUNCTION, &OnRead));
    Check(curl_easy_setopt(h, CURLOPT_READDATA, &state));
    Check(curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &OnProgress));
    Check(curl_easy_setopt(h, CURLOPT_XFERINFODATA, &state));
    Check(curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L));
    const CURLcode code = curl_easy_perform(h);
    if (state.Failure)
        std::rethrow_exception(state.Failure);
    if (state.ProgressRefused)
        throw EMailAborted(u"The transfer was aborted."_s);
    if (code == CURLE_OK)
        return;
    QString text = QString::fromUtf8(errorText);
    if (text.isEmpty())
        text = QString::fromUtf8(curl_easy_strerror(code));
    if (IsConnectFailure(code))
        throw EMailConnectError(u"SMTP: %1"_s.arg(text));
    throw ENetError(u"SMTP: %1"_s.arg(text));
}
