#include "NetError.h"

#include <QUrl>

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

struct FailureText
{
    NetFailure Failure;
    // %1 the server, %2 its reply code.
    const char16_t* Text;
};

constexpr std::array<FailureText, 15> kTexts{{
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
    {NetFailure::ConnectionLost,
     u"Połączenie z serwerem %1 zostało przerwane w trakcie operacji. Sprawdź połączenie z "
     u"Internetem i spróbuj ponownie."},
    {NetFailure::BadReply, u"Serwer %1 udzielił nieprawidłowej odpowiedzi."},
    {NetFailure::Aborted, u"Operacja na serwerze %1 została przerwana na życzenie użytkownika."},
    {NetFailure::InvalidRequest, u"Nie można wysłać żądania do serwera %1."},
    {NetFailure::Other, u"Operacja na serwerze %1 nie powiodła się."},
}};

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
    info.Failure = status == 401 || status == 403 ? NetFailure::LoginRefused
                   : status == 507                ? NetFailure::DiskFull
                                                  : NetFailure::ServerRefusal;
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
