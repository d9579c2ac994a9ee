#pragma once

#include "DateTime.h"
#include "JsonUtils.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <mutex>
#include <vector>

// The REST client the cloud drive speaks through: requests with query, header and form
// parameters and a body, over the platform's HTTPS transport (verified certificates), and the
// OAuth 2.0 authenticator that signs them. Nothing of a request or reply is logged.
namespace Remotefilestorage {

enum TRESTRequestMethod
{
    rmGET,
    rmPOST,
    rmPUT,
    rmPATCH,
    rmDELETE
};

enum TRESTRequestParameterKind
{
    pkGETorPOST, // query of a GET, form body of a POST without a body
    pkQUERY,
    pkHTTPHEADER
};

struct TRESTRequestParameter
{
    QString Name;
    QString Value;
    TRESTRequestParameterKind Kind = pkGETorPOST;
    bool DoNotEncode = false;
};

// The tokens and endpoints of one OAuth 2.0 client. Read and written from the GUI thread and
// from the sign-in listener's thread: every member goes through the lock.
class TOAuth2Authenticator
{
public:
    struct TTokens
    {
        QString AccessToken;
        QString RefreshToken;
        QString TokenType;
        TDateTime AccessTokenExpiry = 0; // local time; 0: unknown
    };

    TTokens Tokens() const;
    void SetTokens(const TTokens& tokens);
    QString AccessToken() const;
    QString RefreshToken() const;
    TDateTime AccessTokenExpiry() const;
    void SetRefreshToken(const QString& token);
    void ClearTokens();

    QString ClientID() const;
    QString ClientSecret() const;
    void SetClientCredentials(const QString& id, const QString& secret);
    QString RedirectionEndpoint() const;
    void SetRedirectionEndpoint(const QString& uri);

    // A fresh random state and PKCE verifier for the next sign-in.
    void NewAuthorizationSecrets();
    QString State() const;
    // The authorization-code request: response type code, client id, redirect URI, scope,
    // state and the S256 challenge of the verifier.
    QString AuthorizationRequestURI() const;
    // Exchanges the code at the token endpoint (with the verifier) and keeps the tokens.
    // Throws ENetError, or Exception with the endpoint's error for a refused code.
    void ChangeAuthCodeToAccessToken(const QString& code);

    QString AuthorizationEndpoint;
    QString AccessTokenEndpoint;
    QString Scope;

private:
    mutable std::mutex FLock;
    TTokens FTokens;
    QString FClientID;
    QString FClientSecret;
    QString FRedirectionEndpoint;
    QString FState;
    QString FCodeVerifier;
};

class TRESTClient
{
public:
    QString BaseURL;
    TOAuth2Authenticator* Authenticator = nullptr; // not owned; signs every request when set
};

class TRESTRequest;

class TRESTResponse
{
public:
    int StatusCode = 0;
    QString StatusText;
    QString ContentType;
    QStringList Headers; // "Name: value", in the order received
    QByteArray RawBytes;
    QString FullRequestURI;

    // The body as text (UTF-8).
    QString Content() const { return QString::fromUtf8(RawBytes); }
    // The first header of that name, any letter case; empty when absent.
    QString HeaderValue(const QString& name) const;
    // The body when it is one JSON object, else null.
    JsonHandle JSONObject() const;
};

class TRESTRequest
{
public:
    TRESTRequest();
    ~TRESTRequest();
    TRESTRequest(const TRESTRequest&) = delete;
    TRESTRequest& operator=(const TRESTRequest&) = delete;

    void AddParameter(const QString& name, const QString& value,
                      TRESTRequestParameterKind kind = pkGETorPOST, bool doNotEncode = false);
    void ClearParams() { Params.clear(); }
    void AddBody(const QByteArray& body, const QString& contentType);
    void ClearBody();
    // Base URL, resource and the query; what Execute requests.
    QString FullRequestURI() const;
    // Throws ENetError when the transfer fails; an error status is a reply.
    void Execute();

    TRESTClient* Client = nullptr; // not owned
    std::unique_ptr<TRESTResponse> Response;
    TRESTRequestMethod Method = rmGET;
    QString Resource;
    std::vector<TRESTRequestParameter> Params;
    QByteArray Body;
    QString BodyContentType;
    QString AcceptCharset;
    // Replies are read into memory: a larger one fails the request.
    qsizetype MaxReplySize = qsizetype(16) << 20;
};

// Percent-encoding of a query or form value (UTF-8, unreserved characters kept).
QByteArray EncodeUrlValue(const QString& value);
// A JSON string literal of the text, quotes included.
QByteArray JsonString(const QString& text);

} // namespace Remotefilestorage
