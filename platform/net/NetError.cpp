#include "NetError.h"

#include <QUrl>

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

struct FailureText
{
    NetFailure Failure;
    // %1 the server, %2 its reply code.
    const char16_t* Text;
};

constexpr std::array<FailureText, 20> kTexts{{
    {NetFailure::UnknownHost,
     u"Nie można połączyć się z serwerem %1: nie znaleziono serwera o tej nazwie. Sprawdź "
     u"połączenie z Internetem i adres serwera."},
    {NetFailure::Unreachable,
     u"Nie można połączyć się z serwerem %1: serwer jest nieosiągalny. Sprawdź połączenie z "
     u"Internetem."},
    {NetFailure::Refused,
     u"Serwer %1 odmówił połączenia. Sprawdź adres i port serwera oraz czy usługa na nim "
     u"działa."},
    {NetFailure::TimedOut,
     u"Serwer %1 nie odpowiedział w wyznaczonym czasie. Sprawdź połączenie z Internetem i "
     u"spróbuj ponownie później."},
    {NetFailure::LoginRefused,
     u"Serwer %1 odrzucił logowanie: nieprawidłowa nazwa użytkownika lub hasło."},
    {NetFailure::LoginDeferred,
     u"Serwer %1 chwilowo nie może sprawdzić logowania (tymczasowy błąd po stronie serwera). "
     u"Nazwa użytkownika i hasło nie zostały odrzucone: spróbuj ponownie później."},
    {NetFailure::LoginRequired,
     u"Serwer %1 wymaga logowania, którego konto nie przeprowadza (kod %2). Podaj w ustawieniach "
     u"konta nazwę użytkownika i hasło; jeśli serwer przyjmuje logowanie tylko przez połączenie "
     u"szyfrowane, włącz też szyfrowanie (TLS)."},
    {NetFailure::ServiceClosed,
     u"Serwer %1 chwilowo nie obsługuje połączeń i zamknął połączenie (kod %2), na przykład z "
     u"powodu zbyt wielu użytkowników albo przerwy technicznej. Spróbuj ponownie później."},
    {NetFailure::Certificate,
     u"Nie można bezpiecznie połączyć się z serwerem %1: jego certyfikat nie jest zaufany "
     u"(nieznany wystawca, certyfikat nieważny albo wystawiony dla innej nazwy). Połączenie "
     u"zostało przerwane."},
    {NetFailure::Tls,
     u"Nie można nawiązać szyfrowanego połączenia z serwerem %1. Sprawdź ustawienia "
     u"szyfrowania (TLS) konta."},
    {NetFailure::ServerRefusal, u"Serwer %1 odrzucił żądanie (kod %2)."},
    {NetFailure::DiskFull,
     u"Serwer %1 nie zapisał danych (kod %2): najpewniej zabrakło na nim miejsca na dysku. "
     u"Zwolnij miejsce na serwerze i spróbuj ponownie."},
    {NetFailure::MailboxFull,
     u"Serwer %1 nie przyjął wiadomości (kod %2): skrzynka pocztowa odbiorcy jest pełna. "
     u"Wiadomość dotrze, gdy odbiorca zwolni w niej miejsce: spróbuj ponownie później albo "
     u"wyślij ją na inny adres."},
    {NetFailure::TooLarge,
     u"Serwer %1 nie przyjął wiadomości (kod %2): jest większa, niż serwer przyjmuje. Zmniejsz "
     u"wysyłane dane albo wybierz konto, którego serwer przyjmuje większe wiadomości."},
    {NetFailure::Deferred,
     u"Serwer %1 chwilowo nie mógł wykonać operacji (kod %2) z powodu przejściowego błędu po "
     u"swojej stronie. Nic nie zostało odrzucone na stałe: spróbuj ponownie później."},
    {NetFailure::ConnectionLost,
     u"Połączenie z serwerem %1 zostało przerwane w trakcie operacji. Sprawdź połączenie z "
     u"Internetem i spróbuj ponownie."},
    {NetFailure::BadReply, u"Serwer %1 udzielił nieprawidłowej odpowiedzi."},
    {NetFailure::Aborted, u"Operacja na serwerze %1 została przerwana na życzenie użytkownika."},
    {NetFailure::InvalidRequest, u"Nie można wysłać żądania do serwera %1."},
    {NetFailure::Other, u"Operacja na serwerze %1 nie powiodła się."},
}};

struct ReplyRule
{
    int Code;
    NetFailure Failure;
    // Only a reply that ended a transfer to the server.
    bool Uploading = false;
    // What the code alone only suggests: an enhanced status code in the reply that says
    // something else holds over it.
    bool Guess = false;
    // Only a reply whose text names one of these words (any case): a code servers give for
    // several faults, told apart by what their text says.
    std::span<const QByteArrayView> Names = {};
};

bool NamesAny(QByteArrayView reply, std::span<const QByteArrayView> words)
{
    const QByteArray text = reply.toByteArray().toLower();
    return std::any_of(words.begin(), words.end(),
                       [&](QByteArrayView word) { return text.contains(word); });
}

// What a server's text says of a write it could not make.
constexpr QByteArrayView kWriteFailureWords[] = {"writ", "space", "disk", "storage", "quota"};

// Replies whose code says more than "the server refused": a wrong login, a full disk, a service
// closed for now. Any other refusal is the server's own; one of the login with a passing code
// (4xx) may pass, one without a code is a wrong login.
constexpr ReplyRule kFtpReplies[] = {
    {421, NetFailure::ServiceClosed}, // too many users, shutting down, its own idle limit
    {430, NetFailure::LoginRefused},  // invalid user name or password
    {530, NetFailure::LoginRefused},  // not logged in
    {452, NetFailure::DiskFull},      // insufficient storage
    {552, NetFailure::DiskFull},      // storage allocation exceeded
    // A local error in processing, also after the data: the server's passing fault, unless its
    // text says it could not write what was sent ("451 Failure writing to local file", as a
    // server with a full disk answers).
    {.Code = 451, .Failure = NetFailure::DiskFull, .Uploading = true, .Names = kWriteFailureWords},
    {451, NetFailure::Deferred},
    // The data connection closed and the transfer aborted: nothing was refused, try again.
    {426, NetFailure::ConnectionLost},
};

// SMTP's Uploading: the reply to the message itself, after DATA. There 552 is most often the
// message over the server's size limit, and 451 a local error the same message may pass later.
// 452 and 552 name storage of either the server or the mailbox, or the size: where the server
// gives an enhanced status code, that code tells which (kEnhancedSmtpReplies).
constexpr ReplyRule kSmtpReplies[] = {
    {421, NetFailure::ServiceClosed},
    {454, NetFailure::LoginDeferred}, // temporary authentication failure
    {530, NetFailure::LoginRequired}, // authentication required
    {535, NetFailure::LoginRefused},  // authentication credentials invalid
    {.Code = 452, .Failure = NetFailure::DiskFull, .Guess = true}, // insufficient storage
    // message size exceeds the fixed limit
    {.Code = 552, .Failure = NetFailure::TooLarge, .Uploading = true, .Guess = true},
    // storage allocation exceeded
    {.Code = 552, .Failure = NetFailure::DiskFull, .Guess = true},
    {451, NetFailure::Deferred, true}, // local error in processing: try later
};

// An SMTP enhanced status code "class.subject.detail" by its subject and detail. It tells more
// than the basic code, so it decides whatever its class (a server may pair a lasting 552 with a
// passing 4.2.2); one whose subject and detail no rule names only cancels what the basic code
// guessed.
struct EnhancedRule
{
    int Subject;
    // -1: a code cut short to its subject.
    int Detail;
    NetFailure Failure;
    // Only beside a basic code of storage (452, 552).
    bool Storage = false;
};

constexpr EnhancedRule kEnhancedSmtpReplies[] = {
    {2, 2, NetFailure::MailboxFull},  // mailbox full
    {2, 3, NetFailure::TooLarge},     // message length exceeds administrative limit
    {3, 1, NetFailure::DiskFull},     // mail system full
    {3, 4, NetFailure::TooLarge},     // message too big for system
    {7, 8, NetFailure::LoginRefused}, // authentication credentials invalid
    // storage exceeded, of the mailbox
    {.Subject = 2, .Detail = -1, .Failure = NetFailure::MailboxFull, .Storage = true},
};

struct EnhancedStatus
{
    int Subject = -1;
    int Detail = -1;
};

// Up to three digits at from, advanced past them; -1 when none.
int ReadSmallNumber(QByteArrayView text, qsizetype& from)
{
    int value = 0;
    const qsizetype start = from;
    while (from < text.size() && from - start < 3 && text[from] >= '0' && text[from] <= '9')
        value = value * 10 + (text[from++] - '0');
    return from > start ? value : -1;
}

// The enhanced status code after the reply code of reply ("552 5.2.2 Mailbox full", "552-5.2.2
// ...", "552 4.2.2", or cut short to "552 5.2", whose detail is then -1); none otherwise.
std::optional<EnhancedStatus> EnhancedStatusOf(QByteArrayView reply, int code)
{
    const QByteArray digits = QByteArray::number(code);
    if (digits.size() != 3 || !reply.startsWith(digits) || reply.size() < 6 ||
        (reply[3] != ' ' && reply[3] != '-') ||
        (reply[4] != '2' && reply[4] != '4' && reply[4] != '5') || reply[5] != '.')
        return std::nullopt;
    qsizetype at = 6;
    EnhancedStatus status;
    status.Subject = ReadSmallNumber(reply, at);
    const auto ended = [&] { return at == reply.size() || reply[at] == ' '; };
    if (status.Subject < 0)
        return std::nullopt;
    if (ended())
        return status;
    if (reply[at] != '.')
        return std::nullopt;
    ++at;
    status.Detail = ReadSmallNumber(reply, at);
    if (status.Detail < 0 || !ended())
        return std::nullopt;
    return status;
}

constexpr ReplyRule kHttpReplies[] = {
    {401, NetFailure::LoginRefused},
    {403, NetFailure::LoginRefused},
    {507, NetFailure::DiskFull},
};

std::span<const ReplyRule> RepliesOf(ReplyProtocol protocol)
{
    switch (protocol) {
    case ReplyProtocol::Ftp:
        return kFtpReplies;
    case ReplyProtocol::Smtp:
        return kSmtpReplies;
    case ReplyProtocol::Http:
        break;
    }
    return kHttpReplies;
}

QString Compose(const NetErrorInfo& info)
{
    if (info.Detail.isEmpty())
        return info.Sentence;
    return info.Sentence + u"\n\nSzczegóły techniczne: "_s + info.Detail;
}

NetErrorInfo Completed(NetErrorInfo info)
{
    if (info.Sentence.isEmpty())
        info.Sentence = NetFailureSentence(info.Failure, info.Server, info.ServerCode);
    return info;
}

} // namespace

QString NetFailureSentence(NetFailure failure, const QString& server, int serverCode)
{
    for (const FailureText& text : kTexts)
        if (text.Failure == failure) {
            QString sentence = QString::fromUtf16(text.Text).replace(
                u"%2"_s, serverCode > 0 ? QString::number(serverCode) : u"?"_s);
            // A failure of no named server reads without the name.
            return server.isEmpty() ? sentence.replace(u" %1"_s, QString())
                                    : sentence.replace(u"%1"_s, server);
        }
    return {};
}

NetFailure ReplyCodeFailure(ReplyProtocol protocol, int code, bool login, bool uploading,
                            QByteArrayView reply)
{
    const std::optional<EnhancedStatus> enhanced =
        protocol == ReplyProtocol::Smtp ? EnhancedStatusOf(reply, code) : std::nullopt;
    if (enhanced)
        for (const EnhancedRule& rule : kEnhancedSmtpReplies)
            if (rule.Subject == enhanced->Subject && rule.Detail == enhanced->Detail &&
                (!rule.Storage || code == 452 || code == 552))
                return rule.Failure;
    for (const ReplyRule& rule : RepliesOf(protocol))
        if (rule.Code == code && (!rule.Uploading || uploading) && !(rule.Guess && enhanced) &&
            (rule.Names.empty() || NamesAny(reply, rule.Names)))
            return rule.Failure;
    if (login && code == 0)
        return NetFailure::LoginRefused;
    if (login && code >= 400 && code < 500)
        return NetFailure::LoginDeferred;
    return NetFailure::ServerRefusal;
}

ENetError::ENetError(const QString& sentence)
    : ENetError(NetErrorInfo(NetFailure::Other, QString(), QString(), sentence))
{}

ENetError::ENetError(NetErrorInfo info)
    : Exception(Compose(Completed(info))), FInfo(Completed(std::move(info)))
{}

NetErrorInfo HttpStatusFailure(const QString& server, int status, const QString& statusText)
{
    NetErrorInfo info;
    info.Server = server;
    info.ServerCode = status;
    info.Failure = ReplyCodeFailure(ReplyProtocol::Http, status, false, false);
    info.Detail = u"HTTP %1 %2"_s.arg(status).arg(statusText).trimmed();
    return info;
}

QString HttpStatusMessage(const QString& url, int status, const QString& statusText)
{
    return ENetError(HttpStatusFailure(ServerOfUrl(url), status, statusText)).Message();
}

NetErrorInfo NotHttpsFailure(const QString& url)
{
    const QString server = ServerOfUrl(url);
    return NetErrorInfo(NetFailure::InvalidRequest, server, QString(),
                        u"Adres %1 nie jest bezpiecznym adresem https; żądanie nie zostało "
                        u"wysłane."_s.arg(server));
}

QString ServerOfUrl(const QString& url)
{
    const QString host = QUrl(url).host();
    return host.isEmpty() ? url.section(u'/', 2, 2).section(u'?', 0, 0) : host;
}
