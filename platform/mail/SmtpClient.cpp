/*
 * Sends one mail message per call by driving libcurl's SMTP support. Send checks the addresses and
 * the host before anything touches the network, turns the settings into options of a session that
 * lives for that one call, and then blocks in Perform. During Perform the two callbacks feed the
 * message out and report progress through a TransferState on Send's stack. Afterwards that same
 * state, read before libcurl's own result code, decides which exception leaves Send.
 */
#include "SmtpClient.h"

#include "CurlSession.h"

#include <cstring>
#include <exception>

using namespace Qt::StringLiterals;

namespace {

// What one perform needs of the callbacks; an exception of a callback waits here until libcurl
// has returned, since it must not pass through C code.
struct TransferState
{
    // A view, not a copy: the caller's message must stay alive and unchanged until Perform
    // returns.
    QByteArrayView Message;
    // Besides being the read position, this later tells whether a failure came before or after the
    // message began to go.
    qsizetype Sent = 0;
    const MailProgress* Progress = nullptr;
    bool ProgressRefused = false;
    std::exception_ptr Failure;
};

// Hands libcurl the next piece of the message. With a 65536-byte buffer and 100000 bytes to send,
// the calls return 65536, 34464 and then 0, which libcurl takes as the end of the upload.
size_t OnRead(char* data, size_t size, size_t count, void* user)
{
    auto* state = static_cast<TransferState*>(user);
    const qsizetype length =
        std::min<qsizetype>(qsizetype(size * count), state->Message.size() - state->Sent);
    std::memcpy(data, state->Message.data() + state->Sent, size_t(length));
    state->Sent += length;
    return size_t(length);
}

// A nonzero return makes libcurl abandon the transfer. Both a false answer and an exception end
// that way, so the state records which of them it was.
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

// Failures after which nothing was sent: the connection, TLS or the login.
bool IsConnectFailure(NetFailure failure)
{
    switch (failure) {
    case NetFailure::UnknownHost:
    case NetFailure::Unreachable:
    case NetFailure::Refused:
    case NetFailure::TimedOut:
    case NetFailure::LoginRefused:
    case NetFailure::LoginDeferred:
    case NetFailure::LoginRequired:
    case NetFailure::Certificate:
    case NetFailure::Tls:
    case NetFailure::InvalidRequest:
        return true;
    // Any kind not listed, Aborted or BadReply for instance, is reported by Send as a plain
    // ENetError.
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
    // The cast matters where char is signed: the bytes of a UTF-8 letter would be negative there
    // and fail the test for blanks. Refusing everything up to 32 also keeps CR and LF out, so an
    // address cannot end its command line and begin another.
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
            NetErrorInfo(NetFailure::InvalidRequest, Settings.Host, QString(),
                         u"Adres nadawcy „%1” jest nieprawidłowy."_s.arg(QString::fromUtf8(from))));
    for (const QByteArray& to : recipients)
        if (!IsPlainMailAddress(to))
            throw ENetError(NetErrorInfo(
                NetFailure::InvalidRequest, Settings.Host, QString(),
                u"Adres odbiorcy „%1” jest nieprawidłowy."_s.arg(QString::fromUtf8(to))));
    // These characters would change how the URL below is split: in "a@b" the part before "@" would
    // be read as a user name.
    for (const QChar c : Settings.Host)
        if (c.unicode() <= 32 || c == u'/' || c == u'@' || c == u'?' || c == u'#')
            throw EMailConnectError(
                NetErrorInfo(NetFailure::InvalidRequest, Settings.Host, QString(),
                             u"Nazwa serwera SMTP „%1” jest nieprawidłowa."_s.arg(Settings.Host)));
    CurlSession session;
    const bool implicitTls = Settings.Tls == MailTlsMode::Implicit;
    const QString host = Settings.Host.contains(u':') ? u'[' + Settings.Host + u']' : Settings.Host;
    const QByteArray url = ((implicitTls ? u"smtps://"_s : u"smtp://"_s) + host + u':' +
                            QString::number(Settings.Port))
                               .toUtf8();
    session.Set(CURLOPT_URL, url.constData());
    session.Set(CURLOPT_PROTOCOLS_STR, implicitTls ? "smtps" : "smtp");
    session.SetTimeouts(Settings.ReadTimeoutMs, true);
    session.RecordServerReplies();
    const QByteArray username = Settings.Username.toUtf8();
    if (!username.isEmpty()) {
        session.Set(CURLOPT_USERNAME, username.constData());
        session.Set(CURLOPT_PASSWORD, Settings.Password.constData());
    }
    if (Settings.Tls != MailTlsMode::None) {
        // CURLUSESSL_ALL makes the transfer fail when STARTTLS cannot be had, instead of going on
        // unencrypted.
        if (Settings.Tls == MailTlsMode::Explicit)
            session.Set(CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
        session.SetTls({Settings.MinTlsVersion, false, Settings.TrustedCertificate});
    } else {
        // A server that offers STARTTLS still gets the message in the clear: the account chose
        // it so.
        session.Set(CURLOPT_USE_SSL, long(CURLUSESSL_NONE));
    }
    const QByteArray mailFrom = '<' + from + '>';
    session.Set(CURLOPT_MAIL_FROM, mailFrom.constData());
    CurlList rcpt;
    for (const QByteArray& to : recipients)
        rcpt.Append('<' + to + '>');
    // libcurl keeps this pointer without copying the list, unlike the strings set above, so rcpt
    // must live until Perform returns.
    session.Set(CURLOPT_MAIL_RCPT, rcpt.Get());
    TransferState state;
    state.Message = message;
    state.Progress = &progress;
    session.Set(CURLOPT_UPLOAD, 1L);
    session.Set(CURLOPT_INFILESIZE_LARGE, curl_off_t(message.size()));
    session.Set(CURLOPT_READFUNCTION, &OnRead);
    session.Set(CURLOPT_READDATA, &state);
    session.Set(CURLOPT_XFERINFOFUNCTION, &OnProgress);
    session.Set(CURLOPT_XFERINFODATA, &state);
    // libcurl calls the progress function only when this option is 0.
    session.Set(CURLOPT_NOPROGRESS, 0L);
    const CURLcode code = session.Perform();
    // The callbacks' own outcomes come first: libcurl reports both as the same aborted transfer,
    // which would hide the caller's exception or refusal.
    if (state.Failure)
        std::rethrow_exception(state.Failure);
    if (state.ProgressRefused)
        throw EMailAborted(NetErrorInfo(NetFailure::Aborted, Settings.Host));
    if (code == CURLE_OK)
        return;
    // A refusal once the message has begun to go (after DATA) is the server's answer to the
    // message; before it, to the envelope.
    NetErrorInfo info = session.FailureOf(code, Settings.Host, ReplyProtocol::Smtp, state.Sent > 0);
    if (IsConnectFailure(info.Failure))
        throw EMailConnectError(std::move(info));
    throw ENetError(std::move(info));
}
