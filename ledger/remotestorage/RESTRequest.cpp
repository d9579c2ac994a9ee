/*
 * Builds HTTP requests from parameters, sends them and keeps the reply, and runs the OAuth 2.0
 * code sign-in on top of that. A request sorts its parameters by kind into address, headers or
 * form body, adds the authenticator's bearer token if there is one, and replaces its response once
 * the transfer is complete. A sign-in needs its calls in order: NewAuthorizationSecrets, then
 * AuthorizationRequestURI, then ChangeAuthCodeToAccessToken with the code that came back. The
 * verifier must stay the same between the last two, since the address carries its hash and the
 * exchange the verifier itself.
 */
#include "RESTRequest.h"

#include "DateUtils.h"
#include "HttpsTransport.h"
#include "SecretBytes.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace Remotefilestorage {

namespace {

// Base64 turns 3 bytes into 4 characters, so 24 bytes give 32 characters and 48 give 64. The URL
// alphabet without "=" needs no percent-encoding.
QString RandomUrlSafeText(int bytes)
{
    QByteArray random(bytes, '\0');
    QRandomGenerator::system()->generate(random.begin(), random.end());
    return QString::fromLatin1(
        random.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QByteArray MethodName(TRESTRequestMethod method)
{
    switch (method) {
    case rmPOST:
        return "POST";
    case rmPUT:
        return "PUT";
    case rmPATCH:
        return "PATCH";
    case rmDELETE:
        return "DELETE";
    default:
        return "GET";
    }
}

// A parameter taken from an address already encoded goes as it is.
QString ParamPair(const TRESTRequestParameter& p)
{
    // With DoNotEncode the caller answers for the text: a "&" in the value would start another
    // parameter.
    if (p.DoNotEncode)
        return p.Name + u'=' + p.Value;
    return QString::fromLatin1(EncodeUrlValue(p.Name) + '=' + EncodeUrlValue(p.Value));
}

} // namespace

QByteArray EncodeUrlValue(const QString& value)
{
    // "a b&c" becomes "a%20b%26c": a space turns into %20, not "+".
    return value.toUtf8().toPercentEncoding();
}

QByteArray JsonString(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    // The text goes in with its length, so it need not end at a null character. JSON_ENCODE_ANY is
    // needed because json_dumps otherwise accepts only an array or object at the top.
    const JsonHandle value(json_stringn(utf8.constData(), size_t(utf8.size())));
    char* dumped = value ? json_dumps(value.get(), JSON_ENCODE_ANY) : nullptr;
    if (!dumped)
        return "\"\""; // not UTF-8: cannot happen for a QString's own encoding
    const QByteArray result(dumped);
    // json_dumps allocates the text with malloc by default, and the caller owns it.
    free(dumped);
    return result;
}

TOAuth2Authenticator::TTokens TOAuth2Authenticator::Tokens() const
{
    // Returns a copy taken under the lock, so the fields belong to one another even if another
    // thread sets new tokens. The single getters come through here; std::mutex is not recursive,
    // so none of them may be called with FLock held.
    const std::lock_guard lock(FLock);
    return FTokens;
}

void TOAuth2Authenticator::SetTokens(const TTokens& tokens)
{
    const std::lock_guard lock(FLock);
    FTokens = tokens;
}

QString TOAuth2Authenticator::AccessToken() const
{
    return Tokens().AccessToken;
}

QString TOAuth2Authenticator::RefreshToken() const
{
    return Tokens().RefreshToken;
}

TDateTime TOAuth2Authenticator::AccessTokenExpiry() const
{
    return Tokens().AccessTokenExpiry;
}

void TOAuth2Authenticator::SetRefreshToken(const QString& token)
{
    const std::lock_guard lock(FLock);
    FTokens.RefreshToken = token;
}

void TOAuth2Authenticator::ClearTokens()
{
    const std::lock_guard lock(FLock);
    FTokens = {};
}

QString TOAuth2Authenticator::ClientID() const
{
    const std::lock_guard lock(FLock);
    return FClientID;
}

QString TOAuth2Authenticator::ClientSecret() const
{
    const std::lock_guard lock(FLock);
    return FClientSecret;
}

void TOAuth2Authenticator::SetClientCredentials(const QString& id, const QString& secret)
{
    // Both values change under one lock, so a token exchange never pairs a new id with an old
    // secret.
    const std::lock_guard lock(FLock);
    FClientID = id;
    FClientSecret = secret;
}

QString TOAuth2Authenticator::RedirectionEndpoint() const
{
    const std::lock_guard lock(FLock);
    return FRedirectionEndpoint;
}

void TOAuth2Authenticator::SetRedirectionEndpoint(const QString& uri)
{
    const std::lock_guard lock(FLock);
    FRedirectionEndpoint = uri;
}

void TOAuth2Authenticator::NewAuthorizationSecrets()
{
    // State and verifier are replaced together. Calling this during a sign-in spoils it, as the
    // code already requested is bound to the earlier verifier.
    const std::lock_guard lock(FLock);
    FState = RandomUrlSafeText(24);
    // 32 random bytes give the 43 characters RFC 7636 asks for at least.
    FCodeVerifier = RandomUrlSafeText(48);
}

QString TOAuth2Authenticator::State() const
{
    const std::lock_guard lock(FLock);
    return FState;
}

QString TOAuth2Authenticator::AuthorizationRequestURI() const
{
    const std::lock_guard lock(FLock);
    // The hash is taken over the verifier's characters, not the random bytes behind them. Its 32
    // bytes become 43 characters of unpadded Base64.
    const QByteArray challenge =
        QCryptographicHash::hash(FCodeVerifier.toLatin1(), QCryptographicHash::Sha256)
            .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    const QList<std::pair<const char*, QString>> params{
        {"response_type", u"code"_s},
        {"client_id", FClientID},
        {"redirect_uri", FRedirectionEndpoint},
        {"scope", Scope},
        {"state", FState},
        {"code_challenge", QString::fromLatin1(challenge)},
        {"code_challenge_method", u"S256"_s},
    };
    QString uri = AuthorizationEndpoint;
    for (qsizetype i = 0; i < params.size(); ++i)
        uri += (i == 0 ? u'?' : u'&') + QString::fromLatin1(params[i].first) + u'=' +
               QString::fromLatin1(EncodeUrlValue(params[i].second));
    return uri;
}

void TOAuth2Authenticator::ChangeAuthCodeToAccessToken(const QString& code)
{
    // This client gets no authenticator, so the exchange carries no bearer token; the credentials
    // travel as form fields.
    TRESTClient client;
    client.BaseURL = AccessTokenEndpoint;
    TRESTRequest request;
    request.Client = &client;
    request.Method = rmPOST;
    {
        // The lock covers only the reading of the fields. It must be free again before Execute,
        // which can wait on the network, and before SetTokens, which takes it itself.
        const std::lock_guard lock(FLock);
        request.AddParameter(u"grant_type"_s, u"authorization_code"_s);
        request.AddParameter(u"code"_s, code);
        request.AddParameter(u"redirect_uri"_s, FRedirectionEndpoint);
        request.AddParameter(u"client_id"_s, FClientID);
        request.AddParameter(u"client_secret"_s, FClientSecret);
        request.AddParameter(u"code_verifier"_s, FCodeVerifier);
    }
    request.Execute();
    const TRESTResponse& reply = *request.Response;
    const JsonHandle json = reply.JSONObject();
    // A success status without a JSON object is refused too. The endpoint's own error code is
    // preferred to the status text, and a throw here or below leaves the stored tokens untouched.
    if (reply.StatusCode >= 400 || !json) {
        const QString error = json ? JsonGetString(json.get(), "error") : QString();
        throw Exception(
            u"HTTP %1 %2"_s.arg(reply.StatusCode).arg(error.isEmpty() ? reply.StatusText : error));
    }
    TTokens tokens;
    tokens.AccessToken = JsonGetString(json.get(), "access_token");
    tokens.RefreshToken = JsonGetString(json.get(), "refresh_token");
    tokens.TokenType = JsonGetString(json.get(), "token_type");
    const std::int64_t expiresIn = JsonGetInteger(json.get(), "expires_in");
    if (tokens.AccessToken.isEmpty())
        throw Exception(u"The token endpoint sent no access token."_s);
    // TDateTime counts days: 3600 seconds add 3600 / 86400, about 0.0417. A lifetime of zero or
    // less is stored as unknown.
    tokens.AccessTokenExpiry = expiresIn > 0 ? NowUtc() + double(expiresIn) / 86400.0 : 0;
    // The whole set is replaced, so an earlier refresh token does not survive an exchange.
    SetTokens(tokens);
}

QString TRESTResponse::HeaderValue(const QString& name) const
{
    for (const QString& line : Headers) {
        const qsizetype colon = line.indexOf(u':');
        // Looking up "content-type" in "Content-Type: text/html" gives "text/html". A line with no
        // colon, or with one at the very start, has no name and is skipped.
        if (colon > 0 && line.left(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(colon + 1).trimmed();
    }
    return {};
}

JsonHandle TRESTResponse::JSONObject() const
{
    json_error_t error;
    // Text that does not parse, an empty body and a top-level array all end as null, so callers
    // need only one test.
    JsonHandle value(json_loadb(RawBytes.constData(), size_t(RawBytes.size()), 0, &error));
    if (!value || !json_is_object(value.get()))
        return nullptr;
    return value;
}

TRESTRequest::TRESTRequest() : Response(std::make_unique<TRESTResponse>())
{}

TRESTRequest::~TRESTRequest()
{
    WipeBytes(Body);
}

void TRESTRequest::AddParameter(const QString& name, const QString& value,
                                TRESTRequestParameterKind kind, bool doNotEncode)
{
    Params.push_back({name, value, kind, doNotEncode});
}

void TRESTRequest::AddBody(const QByteArray& body, const QString& contentType)
{
    Body = body;
    BodyContentType = contentType;
}

void TRESTRequest::ClearBody()
{
    Body.clear();
    BodyContentType.clear();
}

QString TRESTRequest::FullRequestURI() const
{
    QString uri = Client ? Client->BaseURL : QString();
    if (!Resource.isEmpty()) {
        // A slash is added only when neither side has one: "api" and "files" give "api/files",
        // while "api/" and "/files" keep both slashes.
        if (!uri.endsWith(u'/') && !Resource.startsWith(u'/'))
            uri += u'/';
        uri += Resource;
    }
    // Form parameters of a POST without a body go into the body, not the address.
    const bool formBody = Method == rmPOST && Body.isEmpty();
    QStringList query;
    for (const TRESTRequestParameter& p : Params)
        if (p.Kind == pkQUERY || (p.Kind == pkGETorPOST && !formBody))
            query.append(ParamPair(p));
    // The resource may bring a query of its own: "files?x=1" with the parameter a=2 becomes
    // "files?x=1&a=2".
    if (!query.isEmpty())
        uri += (uri.contains(u'?') ? u'&' : u'?') + query.join(u'&');
    return uri;
}

void TRESTRequest::Execute()
{
    HttpRequest http;
    http.Method = MethodName(Method);
    http.Url = FullRequestURI();
    if (Client && Client->Authenticator) {
        const QString token = Client->Authenticator->AccessToken();
        if (!token.isEmpty())
            http.Headers.append({"Authorization", "Bearer " + token.toUtf8()});
    }
    for (const TRESTRequestParameter& p : Params)
        if (p.Kind == pkHTTPHEADER)
            http.Headers.append({p.Name.toUtf8(), p.Value.toUtf8()});
    if (!AcceptCharset.isEmpty())
        http.Headers.append({"Accept-Charset", AcceptCharset.toUtf8()});
    if (Method == rmPOST || Method == rmPUT || Method == rmPATCH) {
        // PUT and PATCH send Body even when it is empty; only a POST falls back to form fields.
        // This test must agree with formBody in FullRequestURI, or parameters would be sent twice
        // or not at all.
        if (!Body.isEmpty() || Method != rmPOST) {
            http.Body = Body;
            if (!BodyContentType.isEmpty())
                http.Headers.append({"Content-Type", BodyContentType.toUtf8()});
        } else {
            QByteArrayList fields;
            for (const TRESTRequestParameter& p : Params)
                if (p.Kind == pkGETorPOST)
                    fields.append(ParamPair(p).toUtf8());
            http.Body = fields.join('&');
            http.Headers.append({QByteArray("Content-Type"), "application/x-www-form-urlencoded"});
        }
    }
    // The reply is collected apart, so a transfer that throws leaves the previous Response in
    // place.
    TRESTResponse reply;
    reply.FullRequestURI = http.Url;
    const qsizetype limit = MaxReplySize;
    const HttpReplyHead head =
        PerformHttps(http, [&reply, limit](const HttpReplyHead&, const char* data, qsizetype size) {
            // The limit is tested before appending, so a reply of exactly MaxReplySize bytes still
            // fits; returning false stops the transfer.
            if (reply.RawBytes.size() + size > limit)
                return false;
            reply.RawBytes.append(data, size);
            return true;
        });
    // The form body can hold the client secret and the authorization code.
    WipeBytes(http.Body);
    reply.StatusCode = head.StatusCode;
    reply.StatusText = head.StatusText;
    reply.ContentType = QString::fromLatin1(head.ContentType);
    for (const QByteArray& line : head.HeaderLines)
        reply.Headers.append(QString::fromLatin1(line));
    *Response = std::move(reply);
}

} // namespace Remotefilestorage
