/*
 * Signs in to the KSeF API over HTTP and keeps the resulting tokens, mode and context in a client
 * object. CreateNewAuth runs the whole sign-in: it fetches a challenge, answers it with a signed
 * XML document or an encrypted KSeF token, polls until the service decides, then redeems the
 * tokens. Each call builds its request with NewRequest, sends it through ExecuteRequest and hands
 * an unexpected status to RaiseFailure, which throws. Failures of keys and certificates go through
 * FailCrypto, which keeps the detail and throws. GetKsef2Client gives the process its one shared
 * client, while the base addresses and the pause function are common to all clients.
 */
#include "Ksef2Client.h"

#include "CryptoKit.h"
#include "DateUtils.h"
#include "GuiLingo.h"
#include "Ksef2Messages.h"
#include "ServiceAddresses.h"
#include "XadesSigner.h"

#include <QDateTime>
#include <QEventLoop>
#include <QTimer>

#include <cstring>

using namespace Qt::StringLiterals;
using namespace Restclient;

namespace Ksef2client {

namespace {

// Blank: nothing left after removing characters with codes up to 32 from both ends.
bool IsBlank(const QString& text)
{
    // One character above 32 at any place settles it, so no trimmed copy is needed. Empty text
    // counts as blank; a no-break space, code 160, does not.
    for (const QChar c : text)
        if (c.unicode() > 32)
            return false;
    return true;
}

// Picks the one identifier that belongs to the context type; the other two are ignored. An unknown
// type gives empty text, which is why the callers run RefuseUnknownContextType first.
QString ContextValueOf(int contextType, const QString& nip, const QString& nipVatUe,
                       const QString& internalId)
{
    switch (contextType) {
    case 0:
        return nip;
    case 1:
        return nipVatUe;
    case 2:
        return internalId;
    default:
        return {};
    }
}

// An unknown context type would send an empty context identifier, which names no one.
void RefuseUnknownContextType(int contextType)
{
    if (ContextTypeName(contextType).isEmpty())
        throw Exception(u"Unknown KSeF context type %1."_s.arg(contextType));
}

// Waits without freezing the program: timers and network events still run in the nested loop, so
// their handlers can be entered during the wait. User input is held back until the loop ends.
void WaitInEventLoop(int milliseconds)
{
    if (milliseconds <= 0)
        return;
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

// The function-local static is built on first use, so the hook is ready even for a call made while
// other statics are being initialized.
TKsef2Client::PauseFunction& PauseHook()
{
    static TKsef2Client::PauseFunction pause = WaitInEventLoop;
    return pause;
}

std::unique_ptr<TKsef2Client>& ClientSlot()
{
    static std::unique_ptr<TKsef2Client> client;
    return client;
}

} // namespace

// --- certificates

bool TPublicKeyCertificate::LoadFromJson(const void* value)
{
    // The parameter is untyped, so the compiler can't check it: callers must pass a json_t
    // pointer.
    const auto* object = static_cast<const json_t*>(value);
    Certificate = JsonGetString(object, "certificate");
    CertificateId = JsonGetString(object, "certificateId");
    PublicKeyId = JsonGetString(object, "publicKeyId");
    ValidFrom = JsonGetDateTime(object, "validFrom");
    ValidTo = JsonGetDateTime(object, "validTo");
    // The flags are only added to below, so they have to start from zero when an object is loaded
    // a second time.
    Usage = 0;
    const json_t* usage = json_is_object(object) ? json_object_get(object, "usage") : nullptr;
    for (size_t i = 0; json_is_array(usage) && i < json_array_size(usage); ++i) {
        // Names other than these two are passed over. A certificate that lists both gets both
        // flags and can be found for either use.
        const QString entry = JsonArrayGetString(usage, i);
        if (entry == u"KsefTokenEncryption"_s)
            Usage |= kKsefTokenEncryption;
        else if (entry == u"SymmetricKeyEncryption"_s)
            Usage |= kSymmetricKeyEncryption;
    }
    return true;
}

// Replaces the whole list. A reply that is not an array leaves it empty and still returns true, so
// a caller learns of missing certificates from the Find methods or from CertificateFor.
bool TPublicKeyCertificatesList::LoadFromJson(const void* value)
{
    const auto* array = static_cast<const json_t*>(value);
    FItems.Clear();
    for (size_t i = 0; json_is_array(array) && i < json_array_size(array); ++i) {
        auto certificate = std::make_unique<TPublicKeyCertificate>(this);
        certificate->LoadFromJson(json_array_get(array, i));
        FItems.Add(std::move(certificate));
    }
    return true;
}

// The first match in the order of the reply wins. The list keeps ownership of the certificate;
// nullptr means that none is marked for this use.
TPublicKeyCertificate* TPublicKeyCertificatesList::FindForSymmetricKeyEncryption() const
{
    for (int i = 0; i < FItems.Count(); ++i)
        if (FItems.Item(i)->Usage & TPublicKeyCertificate::kSymmetricKeyEncryption)
            return FItems.Item(i);
    return nullptr;
}

TPublicKeyCertificate* TPublicKeyCertificatesList::FindForKsefTokenEncryption() const
{
    for (int i = 0; i < FItems.Count(); ++i)
        if (FItems.Item(i)->Usage & TPublicKeyCertificate::kKsefTokenEncryption)
            return FItems.Item(i);
    return nullptr;
}

// --- keys

namespace {

// Zeroing has to come before Clear, which gives up the buffer. The call to explicit_bzero stays in
// the program even though nothing reads the memory afterwards, where a plain memset could be
// optimized away.
void Wipe(TMemoryStream& stream)
{
    if (stream.Size() > 0)
        explicit_bzero(stream.Memory(), static_cast<size_t>(stream.Size()));
    stream.Clear();
}

} // namespace

TSymmetricKeyHolder::~TSymmetricKeyHolder()
{
    Wipe(SymmetricKey);
    Wipe(InitializationVector);
}

// Makes a new random key of 32 bytes and an initialization vector of 16. The old pair is wiped
// first, so a repeated call starts from empty streams and replaces the pair instead of adding to
// it.
void TSymmetricKeyHolder::GenerateKey()
{
    Wipe(SymmetricKey);
    Wipe(InitializationVector);
    QByteArray key = RandomBytes(32);
    const QByteArray iv = RandomBytes(16);
    SymmetricKey.WriteBuffer(key.constData(), key.size());
    InitializationVector.WriteBuffer(iv.constData(), iv.size());
    // The stream now holds the key, so the local copy is zeroed before its memory is freed.
    explicit_bzero(key.data(), static_cast<size_t>(key.size()));
}

// --- the client

TKsef2Client::TKsef2Client()
    : PublicKeyCertificates(std::make_unique<TPublicKeyCertificatesList>()),
      Sessions(std::make_unique<TInteractiveSessionsList>(this)),
      Exports(std::make_unique<TInvoicesExportsList>(this))
{}

TKsef2Client::~TKsef2Client() = default;

// The position in the array is the mode: 0 test, 1 demo, 2 production. The reference is to the
// shared array itself, so a changed entry applies to the next request of every client.
std::array<QString, 3>& TKsef2Client::BaseUrls()
{
    static std::array<QString, 3> urls{ServiceAddressOf(ServiceAddress::KsefTest),
                                       ServiceAddressOf(ServiceAddress::KsefDemo),
                                       ServiceAddressOf(ServiceAddress::KsefProduction)};
    return urls;
}

// An empty function brings back the default wait. The setting holds for the whole process, not for
// one client.
void TKsef2Client::SetPause(PauseFunction pause)
{
    PauseHook() = pause ? std::move(pause) : PauseFunction(WaitInEventLoop);
}

void TKsef2Client::Pause(int milliseconds)
{
    PauseHook()(milliseconds);
}

// Tells only whether both tokens are present. Expired tokens still count; RefreshIfExpiring looks
// at the time.
bool TKsef2Client::IsAuthenticated() const
{
    return !AccessToken.isEmpty() && !RefreshToken.isEmpty();
}

// Setting the current mode again is accepted even when signed in. A real change is refused then,
// because the tokens held were issued by the environment of the old mode.
void TKsef2Client::SetMode(int mode)
{
    if (mode == Mode)
        return;
    if (IsAuthenticated())
        throw Exception(u"Cannot change KSeF mode when already authenticated."_s);
    Mode = mode;
}

// A mode outside 0 to 2 gives an empty address instead of reading past the array.
QString TKsef2Client::GetBaseUrl() const
{
    return Mode >= 0 && Mode < 3 ? BaseUrls()[static_cast<std::size_t>(Mode)] : QString();
}

// Sends the request and records the status, but does not judge it: each caller compares the code
// with the one it expects. The transport lives only in this call, so the request's pointer to it
// is cleared after sending.
void TKsef2Client::ExecuteRequest(TRestRequest& request)
{
    TRestClient transport;
    transport.BaseUrl = GetBaseUrl();
    request.Client = &transport;
    request.UserAgent = UserAgent;
    request.Execute();
    request.Client = nullptr;
    LastStatusCode = request.Response->StatusCode;
    LastStatusText = request.Response->StatusText;
}

void TKsef2Client::RaiseJsonError(const QString& text)
{
    throw Exception(MisformattedJsonText(text));
}

void TKsef2Client::RaiseApiError(TRestRequest& request)
{
    // Everything worth reporting is copied into the client before the throw, because the request
    // belongs to the caller and is destroyed as the exception passes through.
    LastErrorStatus = request.Response->StatusCode;
    LastErrorReply = request.Response->GetContentBytes();
    LastErrorUrl = request.FullUrl.toUtf8();
    LastErrorMethod = request.Method;
    LastErrorRequestBody = request.SentBody;
    throw EKsef2Exception(u"Błąd HTTP "_s + QString::number(request.Response->StatusCode) +
                          u" zwrócony przez "_s + request.Url);
}

// Used for a status the caller did not list. The status text of the response becomes the message,
// with a general sentence in its place when that text is blank.
void TKsef2Client::RaiseCommunicationError(TRestRequest& request)
{
    const QString reason = request.Response->StatusText.trimmed();
    throw EKsef2UnknownException(reason.isEmpty() ? u"Inny błąd komunikacji z API KSeF."_s
                                                  : reason);
}

void TKsef2Client::RaiseCryptoFailure(const QString& text)
{
    throw EKsef2CryptoFailure(text);
}

void TKsef2Client::RaiseNotAuthenticated()
{
    throw Exception(u"Not authenticated."_s);
}

// The list names the statuses to report as API errors. With {400, 429}, a 429 goes to
// RaiseApiError, which fills the LastError fields, while a 500 goes to RaiseCommunicationError and
// leaves those fields as they were.
void TKsef2Client::RaiseFailure(TRestRequest& request, std::initializer_list<int> described)
{
    for (const int status : described)
        if (request.Response->StatusCode == status)
            RaiseApiError(request);
    RaiseCommunicationError(request);
    // Only an override that returns gets here.
    throw EKsef2UnknownException(u"Inny błąd komunikacji z API KSeF."_s);
}

// Keeps the technical detail in LastCryptoError and throws with the other text. The last throw
// covers an override of RaiseCryptoFailure that returns, so callers can count on not getting
// control back; EncryptWithCertificate has no return after its catch for that reason.
void TKsef2Client::FailCrypto(const QString& detail, const QString& text)
{
    LastCryptoError = detail;
    RaiseCryptoFailure(text);
    throw EKsef2CryptoFailure(text);
}

void TKsef2Client::RefreshIfExpiring()
{
    if (!IsAuthenticated())
        return;
    // A TDateTime counts days, so one minute is 1/1440. At 12:00:00 a token valid until 12:00:30
    // is refreshed, while one valid until 12:02:00 is left alone.
    constexpr TDateTime kOneMinute = 1.0 / (24 * 60);
    if (AccessTokenValidUntil > NowUtc() + kOneMinute)
        return;
    // The handler runs after the new token is in place. If the refresh throws, it is not called. A
    // direct call of RefreshAccessToken does not notify it either.
    RefreshAccessToken();
    FireTokensRefreshed();
}

void TKsef2Client::FireTokensRefreshed()
{
    if (OnTokensRefreshed)
        OnTokensRefreshed(*this);
}

// Prepares a request without sending it; an empty bearer is for calls made before there is a
// token. As an example of the check, "auth/" joined with an empty reference number ends in a slash
// and is refused here.
std::unique_ptr<TRestRequest> TKsef2Client::NewRequest(const QString& resource, int method,
                                                       const QString& bearer)
{
    // An empty path segment is a reference the service did not give (or the caller lost): the
    // request would reach another resource or none.
    if (resource.isEmpty() || resource.startsWith(u'/') || resource.endsWith(u'/') ||
        resource.contains(u"//"_s))
        throw EKsef2InvalidRequest(u"Żądanie do KSeF nie zostało wysłane: brak wymaganego numeru "
                                   u"referencyjnego w adresie „%1”."_s.arg(resource));
    auto request = std::make_unique<TRestRequest>();
    request->Resource = resource;
    request->Method = method;
    request->BearerToken = bearer;
    return request;
}

void TKsef2Client::SetJsonBody(TRestRequest& request, const QByteArray& body)
{
    request.Bodies.AddText(body);
    request.ContentType = u"application/json"_s;
    request.CharSet = u"UTF-8"_s;
}

void TKsef2Client::InvoiceTypesToNames(std::uint8_t types, QStringList& names, bool quote)
{
    static constexpr const char16_t* kNames[] = {u"Vat", u"Zal",    u"Roz",   u"Upr",
                                                 u"Kor", u"KorZal", u"KorRoz"};
    // Bit n stands for the name at index n, and names are added in bit order. A value of 17 has
    // bits 0 and 4 set and gives Vat and Kor; bit 7 has no name and is ignored.
    for (std::size_t bit = 0; bit < std::size(kNames); ++bit)
        if (types & (1u << bit))
            names.append(QString::fromUtf16(kNames[bit]));
    // Quoting goes over the whole list, including names the caller had put there before. A quote
    // inside a name is doubled.
    if (quote)
        for (QString& name : names)
            name = u'"' + QString(name).replace(u"\""_s, u"\"\""_s) + u'"';
}

// --- public keys

bool TKsef2Client::LoadPublicKeyCertificates()
{
    // This call needs no sign-in, so the bearer is empty. AuthenticateKsefToken depends on that,
    // as it needs a certificate before any token exists.
    auto request = NewRequest(u"security/public-key-certificates"_s, rmGET, {});
    ExecuteRequest(*request);
    if (request->Response->StatusCode != 200)
        RaiseFailure(*request, {400, 429});
    JsonHandle reply = ParseJsonReply(request->Response->GetContentBytes());
    PublicKeyCertificates->LoadFromJson(reply.get());
    return true;
}

const TPublicKeyCertificate& TKsef2Client::CertificateFor(std::uint8_t usage)
{
    // The certificates are fetched on first need and then reused. The reference returned points
    // into the list, so it must not be used after another LoadPublicKeyCertificates, which
    // replaces the entries.
    if (PublicKeyCertificates->Count() == 0)
        LoadPublicKeyCertificates();
    const TPublicKeyCertificate* certificate =
        usage == TPublicKeyCertificate::kKsefTokenEncryption
            ? PublicKeyCertificates->FindForKsefTokenEncryption()
            : PublicKeyCertificates->FindForSymmetricKeyEncryption();
    if (!certificate)
        throw Exception(GTL_LngStrW("KSEF2CLIENT", "ErrorPublicCertNotFound"));
    return *certificate;
}

QString TKsef2Client::EncryptWithCertificate(const TPublicKeyCertificate& certificate,
                                             QByteArrayView plain)
{
    // Loading and encrypting have separate try blocks so that each failure gets its own message.
    // The missing RSA key is thrown inside the first block on purpose: the catch below turns it
    // into the message about loading.
    X509Certificate cert;
    try {
        cert = X509Certificate::FromBase64(certificate.Certificate.toLatin1());
        if (!cert.HasRsaKey())
            throw ECryptoError(u"The service's certificate holds no RSA key."_s);
    } catch (const ECryptoError& e) {
        FailCrypto(e.Message(), GTL_LngStrW("KSEF2CLIENT", "ErrorLoadPublicCert"));
    }
    try {
        return QString::fromLatin1(RsaOaepSha256Encrypt(cert, plain).toBase64());
    } catch (const ECryptoError& e) {
        FailCrypto(e.Message(), GTL_LngStrW("KSEF2CLIENT", "ErrorEncryptSymmKey"));
    }
}

// --- authentication

bool TKsef2Client::GetChallenge(TAuthChallengeParams& params)
{
    auto request = NewRequest(u"auth/challenge"_s, rmPOST, {});
    ExecuteRequest(*request);
    if (request->Response->StatusCode != 200)
        RaiseFailure(*request, {400, 429});
    JsonHandle reply = ParseJsonReply(request->Response->GetContentBytes());
    ReadChallenge(reply.get(), params);
    return true;
}

// Answers the challenge with a signed XML document. It returns false only when the password
// handler cancels; other failures throw. The certificate is loaded before the password is asked
// for, so an unreadable certificate doesn't cost the user a prompt.
bool TKsef2Client::AuthenticateXades(TAuthXadesParams& params)
{
    RefuseUnknownContextType(params.ContextType);
    // Emptied at the start, so a failure before signing can't leave the document of an earlier
    // attempt behind.
    params.SignedXml.clear();
    const QByteArray document = BuildAuthTokenRequest(
        params.Challenge, params.ContextType,
        ContextValueOf(params.ContextType, params.Nip, params.NipVatUe, params.InternalId));

    X509Certificate certificate;
    try {
        // Certificate data given as text takes precedence over the path. The file is read only
        // when the data is blank, and the error message below follows the same choice.
        certificate = IsBlank(params.CertificateData)
                          ? X509Certificate::FromFile(params.CertificatePath)
                          : X509Certificate::FromBase64(params.CertificateData.toLatin1());
    } catch (const ECryptoError& e) {
        FailCrypto(e.Message(),
                   IsBlank(params.CertificateData)
                       ? GTL_LngStrW("KSEF2CLIENT", "ErrorLoadCert", {params.CertificatePath})
                       : GTL_LngStrW("KSEF2CLIENT", "ErrorLoadCertBin"));
    }

    QString password;
    bool cancel = false;
    // Without a handler the password stays empty and the key is loaded with that.
    if (OnPrivateKeyPassword)
        OnPrivateKeyPassword(*this, password, cancel);
    if (cancel)
        return false;

    PrivateKey key;
    {
        QByteArray secret = password.toUtf8();
        password.fill(u' ');
        try {
            if (IsBlank(params.PrivateKeyData)) {
                key = PrivateKey::FromFile(params.PrivateKeyPath, secret);
            } else {
                QByteArray bytes = QByteArray::fromBase64(params.PrivateKeyData.toLatin1());
                key = PrivateKey::FromBytes(bytes, secret);
                bytes.fill('\0');
            }
        } catch (const ECryptoError& e) {
            // FailCrypto throws, so the zeroing after the try block would not be reached on this
            // path and has to be done here as well.
            secret.fill('\0');
            FailCrypto(e.Message(),
                       IsBlank(params.PrivateKeyData)
                           ? GTL_LngStrW("KSEF2CLIENT", "ErrorLoadPrivKey", {params.PrivateKeyPath})
                           : GTL_LngStrW("KSEF2CLIENT", "ErrorLoadPrivKeyBin"));
        }
        secret.fill('\0');
    }
    // Checked before signing: a signature made with a key that doesn't match could not be verified
    // against the certificate sent with it.
    if (!key.Matches(certificate)) {
        FailCrypto(TakeCryptoErrorText(u"The private key does not belong to the certificate."_s),
                   GTL_LngStrW("KSEF2CLIENT", "ErrorSetPrivKey"));
    }
    try {
        XadesSignature signature;
        signature.Document = document;
        // The signature structure holds only pointers to the certificate and the key, so both must
        // outlive the SignXades call.
        signature.Certificate = &certificate;
        signature.Key = &key;
        signature.SigningTime = QDateTime::currentDateTimeUtc();
        params.SignedXml = SignXades(signature);
    } catch (const ECryptoError& e) {
        FailCrypto(e.Message(), GTL_LngStrW("KSEF2CLIENT", "ErrorCreateAuthXades"));
    }

    auto request = NewRequest(u"auth/xades-signature"_s, rmPOST, {});
    // The signed text goes out exactly as SignXades returned it, since a change to the signed
    // content would break the signature.
    request->Bodies.AddText(params.SignedXml);
    request->ContentType = u"application/xml"_s;
    request->CharSet = u"UTF-8"_s;
    ExecuteRequest(*request);
    // 202 means that the sign-in has been accepted for processing, not that it succeeded. The
    // reference number and the token read below are what PollAuthStatus needs to learn the
    // outcome.
    if (request->Response->StatusCode != 202)
        RaiseFailure(*request, {400, 429});
    JsonHandle reply = ParseJsonReply(request->Response->GetContentBytes());
    ReadAuthInit(reply.get(), params.ReferenceNumber, params.AuthenticationToken);
    return true;
}

bool TKsef2Client::AuthenticateKsefToken(TAuthKsefTokenParams& params)
{
    RefuseUnknownContextType(params.ContextType);
    const TPublicKeyCertificate& certificate =
        CertificateFor(TPublicKeyCertificate::kKsefTokenEncryption);
    // The token is joined with the timestamp of the challenge before encryption: token "abc" and
    // timestamp 1700000000000 give "abc|1700000000000".
    QByteArray plain = params.KsefToken.toUtf8() + '|' + QByteArray::number(params.TimestampMs);
    const QString encrypted = EncryptWithCertificate(certificate, plain);
    plain.fill('\0');

    JsonBody body;
    body.String("challenge", params.Challenge)
        .Object("contextIdentifier")
        .String("type", ContextTypeName(params.ContextType))
        .String("value",
                ContextValueOf(params.ContextType, params.Nip, params.NipVatUe, params.InternalId))
        .End()
        .String("encryptedToken", encrypted)
        .String("publicKeyId", certificate.PublicKeyId);
    auto request = NewRequest(u"auth/ksef-token"_s, rmPOST, AccessToken);
    SetJsonBody(*request, body.Text());
    ExecuteRequest(*request);
    if (request->Response->StatusCode != 202)
        RaiseFailure(*request, {400, 429});
    JsonHandle reply = ParseJsonReply(request->Response->GetContentBytes());
    ReadAuthInit(reply.get(), params.ReferenceNumber, params.AuthenticationToken);
    return true;
}

// Returns true once the service reports 200, throws EKsef2AuthFailed on a final refusal, and
// returns false when the waiting is given up. Codes 100 and 200 are the two that don't count as
// refusal.
bool TKsef2Client::PollAuthStatus(const TAuthStatusParams& params)
{
    for (;;) {
        // Without Repeat there is one request and no pause in the series.
        const int tries = params.Repeat ? params.MaxTries : 1;
        for (int poll = 0; poll < tries;) {
            auto request =
                NewRequest(u"auth/"_s + params.ReferenceNumber, rmGET, params.AuthenticationToken);
            ExecuteRequest(*request);
            if (request->Response->StatusCode != 200)
                RaiseFailure(*request, {400, 401, 429});
            JsonHandle reply = ParseJsonReply(request->Response->GetContentBytes());
            const AuthStatus status = ReadStatus(reply.get());
            if (status.Present && status.Code == 200)
                return true;
            // A reply without a status says nothing of the outcome: it counts as in progress, so
            // that the series, and with it the wait, ends.
            if (status.Present && status.Code != 100)
                throw EKsef2AuthFailed(StatusFailureText(status));
            ++poll;
            if (params.Repeat)
                Pause(params.IntervalMs);
        }
        bool cancel = false;
        if (!OnAuthWaitExpired)
            return false;
        // The handler decides what follows a series without an outcome. Leaving cancel at false
        // starts another full series; with no handler set, the wait ends after the first.
        OnAuthWaitExpired(*this, cancel);
        if (cancel)
            return false;
    }
}

// Hands the tokens back in params and leaves the client itself unchanged; CreateNewAuth stores
// them.
bool TKsef2Client::RedeemTokens(TAuthTokenRedeemParams& params)
{
    auto request = NewRequest(u"auth/token/redeem"_s, rmPOST, params.AuthenticationToken);
    ExecuteRequest(*request);
    if (request->Response->StatusCode != 200)
        RaiseFailure(*request, {400, 429});
    JsonHandle reply = ParseJsonReply(request->Response->GetContentBytes());
    ReadTokens(reply.get(), params);
    return true;
}

bool TKsef2Client::CreateNewAuth(const TCreateNewAuthParams& params)
{
    if (IsAuthenticated())
        throw Exception(u"Cannot create a new KSeF authentication when one already exists."_s);
    // Refused before the first request, so a wrong context type costs no challenge.
    RefuseUnknownContextType(params.ContextType);
    TAuthChallengeParams challenge;
    GetChallenge(challenge);
    if (params.CredentialType != 0 && params.CredentialType != 1)
        return false;
    QString authenticationToken;
    QString referenceNumber;
    if (params.CredentialType == 0) {
        TAuthXadesParams xades;
        xades.CertificatePath = params.CertificatePath;
        xades.PrivateKeyPath = params.PrivateKeyPath;
        xades.CertificateData = params.CertificateData;
        xades.PrivateKeyData = params.PrivateKeyData;
        xades.Challenge = challenge.Challenge;
        xades.ContextType = params.ContextType;
        xades.Nip = params.Nip;
        xades.NipVatUe = params.NipVatUe;
        xades.InternalId = params.InternalId;
        // False here means that the password prompt was cancelled, which ends the sign-in without
        // an exception.
        if (!AuthenticateXades(xades))
            return false;
        authenticationToken = xades.AuthenticationToken;
        referenceNumber = xades.ReferenceNumber;
    } else {
        TAuthKsefTokenParams token;
        token.Challenge = challenge.Challenge;
        token.TimestampMs = challenge.TimestampMs;
        token.KsefToken = params.KsefToken;
        token.ContextType = params.ContextType;
        token.Nip = params.Nip;
        token.NipVatUe = params.NipVatUe;
        token.InternalId = params.InternalId;
        if (!AuthenticateKsefToken(token))
            return false;
        authenticationToken = token.AuthenticationToken;
        referenceNumber = token.ReferenceNumber;
    }
    TAuthStatusParams status;
    status.AuthenticationToken = authenticationToken;
    status.ReferenceNumber = referenceNumber;
    status.Repeat = true;
    // Six polls with a pause of 5 seconds after each make a series of about 30 seconds, plus the
    // time of the requests, before OnAuthWaitExpired is asked.
    status.IntervalMs = 5000;
    status.MaxTries = 6;
    if (!PollAuthStatus(status))
        return false;
    TAuthTokenRedeemParams redeem;
    redeem.AuthenticationToken = authenticationToken;
    RedeemTokens(redeem);
    // The client takes the tokens and the context only now, after every step has succeeded. A
    // failure or a cancel further up leaves its earlier values in place.
    AccessToken = redeem.AccessToken;
    RefreshToken = redeem.RefreshToken;
    AccessTokenValidUntil = redeem.AccessTokenValidUntil;
    RefreshTokenValidUntil = redeem.RefreshTokenValidUntil;
    ContextType = params.ContextType;
    ContextValue =
        ContextValueOf(params.ContextType, params.Nip, params.NipVatUe, params.InternalId);
    return true;
}

// Gets a new access token with the refresh token as bearer. The refresh token and its expiry stay
// as they are.
bool TKsef2Client::RefreshAccessToken()
{
    if (!IsAuthenticated())
        RaiseNotAuthenticated();
    auto request = NewRequest(u"auth/token/refresh"_s, rmPOST, RefreshToken);
    ExecuteRequest(*request);
    if (request->Response->StatusCode != 200)
        RaiseFailure(*request, {400, 401, 429});
    JsonHandle reply = ParseJsonReply(request->Response->GetContentBytes());
    // The reply is read into locals first, so if reading it throws, the old access token and its
    // expiry are still intact.
    QString token;
    TDateTime validUntil = 0;
    ReadRefreshedToken(reply.get(), token, validUntil);
    AccessToken = token;
    AccessTokenValidUntil = validUntil;
    return true;
}

// Takes over saved tokens without asking the service about them, so tokens it no longer accepts
// show up only at a later request.
bool TKsef2Client::RestoreAuth(const TAuthDataParams& params)
{
    if (IsAuthenticated())
        throw Exception(u"Cannot restore KSeF authentication when one already exists."_s);
    AccessToken = params.AccessToken;
    RefreshToken = params.RefreshToken;
    AccessTokenValidUntil = params.AccessTokenValidUntil;
    RefreshTokenValidUntil = params.RefreshTokenValidUntil;
    // Mode is assigned directly because SetMode would refuse a change now that the tokens are set.
    // It has to be the mode the tokens were issued in.
    Mode = params.Mode;
    ContextType = params.ContextType;
    ContextValue = params.ContextValue;
    return true;
}

// Ends the session on the service, which answers 204 without content. The tokens stay in this
// object, so IsAuthenticated still returns true afterwards.
bool TKsef2Client::RevokeCurrentSession()
{
    if (!IsAuthenticated())
        RaiseNotAuthenticated();
    auto request = NewRequest(u"auth/sessions/current"_s, rmDELETE, RefreshToken);
    ExecuteRequest(*request);
    if (request->Response->StatusCode != 204)
        RaiseFailure(*request, {400, 401, 429});
    return true;
}

// --- the process-wide instance

TKsef2Client& GetKsef2Client()
{
    // The client is made at the first call. Nothing here takes a lock, so the first call and
    // RecreateKsef2Client must not run on two threads at once.
    std::unique_ptr<TKsef2Client>& client = ClientSlot();
    if (!client)
        client = std::make_unique<TKsef2Client>();
    return *client;
}

// Replaces the shared client with a new one that keeps the four handlers; tokens, mode and
// certificates start afresh. References obtained earlier from GetKsef2Client are invalid
// afterwards and must be fetched again.
void RecreateKsef2Client()
{
    std::unique_ptr<TKsef2Client>& slot = ClientSlot();
    auto fresh = std::make_unique<TKsef2Client>();
    if (slot) {
        fresh->OnPrivateKeyPassword = slot->OnPrivateKeyPassword;
        fresh->OnAuthWaitExpired = slot->OnAuthWaitExpired;
        fresh->OnTokensRefreshed = slot->OnTokensRefreshed;
        fresh->OnExportWaitExpired = slot->OnExportWaitExpired;
    }
    // This assignment destroys the old client, so the handlers have to be copied before it.
    slot = std::move(fresh);
}

} // namespace Ksef2client
