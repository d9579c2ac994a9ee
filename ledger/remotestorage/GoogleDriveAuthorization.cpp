// The cloud drive's sign-in: client credentials from the maker's service, the browser with a
// loopback redirect, the code exchange, revocation and the session kept in the Secret Service.
#include "GoogleDriveStorageClient.h"

#include "AppCommons.h"
#include "AppTexts.h"
#include "Credentials.h"
#include "GoogleDriveSettings.h"
#include "LoopbackListener.h"
#include "RemoteStorageClient.h"
#include "SecretBytes.h"
#include "TextcodecCore.h"

#include <QRandomGenerator>
#include <QScopeGuard>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace Remotefilestorage {

namespace {

constexpr int kPortCount = 64511; // 1024 to 65534
constexpr int kMaxActivations = 128;

// The session lives only in the Secret Service: where none answers it is not kept at all,
// never in a file.
std::unique_ptr<CredentialStore> SessionStore()
{
    // Availability is checked on every call, so callers must handle null as "no session can be
    // kept here".
    if (!SecretServiceStore::Available())
        return nullptr;
    return std::make_unique<SecretServiceStore>();
}

// The redirect's query as name and value pairs, form-decoded ("+" is a blank, %XX a byte).
QList<std::pair<QByteArray, QString>> DecodeQuery(const QByteArray& query)
{
    // The split comes before any decoding, so an encoded "&" or "=" stays inside its value. A
    // piece without "=" becomes a name with an empty value.
    QList<std::pair<QByteArray, QString>> pairs;
    for (const QByteArray& piece : query.split('&')) {
        const qsizetype equals = piece.indexOf('=');
        QByteArray name = equals < 0 ? piece : piece.left(equals);
        QByteArray value = equals < 0 ? QByteArray() : piece.mid(equals + 1);
        name.replace('+', ' ');
        // Blanks must be restored before the percent decoding: "a%2Bb+c" becomes "a%2Bb c" and
        // then "a+b c". In the other order the encoded plus would turn into a blank too.
        value.replace('+', ' ');
        pairs.append({QByteArray::fromPercentEncoding(name),
                      QString::fromUtf8(QByteArray::fromPercentEncoding(value))});
    }
    return pairs;
}

// Returns the first match, or null when the name is absent; a present but empty value gives a
// non-null pointer. The pointer goes into the list, so the list must outlive it.
const QString* FindValue(const QList<std::pair<QByteArray, QString>>& pairs, const char* name)
{
    for (const auto& [key, value] : pairs)
        if (key == name)
            return &value;
    return nullptr;
}

QString EntitiesIn(const QString& text)
{
    const std::u16string out = textcodec::FilterEntitiesIn(
        std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), size_t(text.size())));
    return QString::fromUtf16(out.data(), qsizetype(out.size()));
}

// Replaces every "%" in the text. Percent signs inside the inserted value are not replaced again.
QString WithValue(QString text, const QString& value)
{
    return text.replace(u'%', value);
}

} // namespace

// Starts the sign-in and returns while it is still pending: true means that the browser step has
// begun, not that the drive is connected. HandleRedirect finishes the work, and
// CancelAuthorization abandons it.
bool TGoogleDriveStorageClient::Connect()
{
    if (IsConnected() || IsBusy())
        return false;
    QString id;
    QString secret;
    if (!GetClientCredentials(id, secret))
        return false;
    // The listener must be up first, because the redirect address below contains the port it
    // obtained.
    StartListener();
    Authenticator.ClearTokens();
    Authenticator.SetRedirectionEndpoint(u"http://127.0.0.1:"_s +
                                         QString::number(Listener->Port()));
    Authenticator.SetClientCredentials(id, secret);
    // Renewed for each attempt; HandleRedirect compares the redirect's state with the one held by
    // Authenticator.
    Authenticator.NewAuthorizationSecrets();
    // HandleRedirect picks from these by index: 0 success, 1 access denied, 2 another error with
    // its code put in for "%", 3 a failed code exchange with the exception's message put in.
    FRedirectTexts[0] = LanguageText(u"GOOGLEDRIVEFILESTORAGE", u"OAuth2AuthorizationSuccess");
    FRedirectTexts[1] = LanguageText(u"GOOGLEDRIVEFILESTORAGE", u"OAuth2AccessDenied");
    FRedirectTexts[2] = LanguageText(u"GOOGLEDRIVEFILESTORAGE", u"OAuth2AuthorizationError");
    FRedirectTexts[3] = LanguageText(u"GOOGLEDRIVEFILESTORAGE", u"OAuth2CodeChangeError");
    if (OnAuthorizationStarted)
        OnAuthorizationStarted(nullptr);
    // Waiting before the browser goes: its redirect may come back at once.
    Operation = gdoAuthorizing;
    if (OpenBrowser)
        OpenBrowser(Authenticator.AuthorizationRequestURI());
    return true;
}

// Tries random ports until one activates. TriedPorts grows with each try, successful or not, and
// is not emptied here, so later calls skip those ports as well.
void TGoogleDriveStorageClient::StartListener()
{
    StopListener();
    if (int(TriedPorts.size()) >= kPortCount)
        RaiseListenerError();
    for (int attempts = 1;; ++attempts) {
        if (int(TriedPorts.size()) >= kPortCount)
            RaiseListenerError();
        std::uint16_t port = 0;
        // Ends because the check above leaves at least one port untried; without it, a full
        // TriedPorts would make this loop endless.
        do
            port = std::uint16_t(1024 + QRandomGenerator::global()->bounded(kPortCount));
        while (std::find(TriedPorts.begin(), TriedPorts.end(), port) != TriedPorts.end());
        TriedPorts.push_back(port);
        Listener = std::make_unique<LoopbackListener>(
            port,
            [this](const QByteArray&, const QByteArray& query) { return HandleRedirect(query); });
        try {
            Listener->Activate();
            return;
        } catch (const Exception&) {
            // A listener that failed to activate is dropped, so Listener is never left pointing at
            // a dead one. The failure of attempt 128 goes on to the caller; earlier ones lead to
            // another port.
            Listener.reset();
            if (attempts >= kMaxActivations)
                throw;
        }
    }
}

void TGoogleDriveStorageClient::StopListener()
{
    Listener.reset();
}

void TGoogleDriveStorageClient::RaiseListenerError()
{
    throw Exception(u"Unable to initialize the OAuth2 HTTP listener."_s);
}

QByteArray TGoogleDriveStorageClient::RedirectPage(const QString& message, bool success) const
{
    const QString page = u"<!DOCTYPE html><html><head><meta http-equiv=\"Content-type\" "
                         u"content=\"text/html; charset=utf-8\"></head><body>"
                         u"<p style=\"font-family:Verdana;color:"_s +
                         (success ? u"#6495ED"_s : u"#ff5733"_s) + u"\">"_s + EntitiesIn(message) +
                         u"</p></body></html>"_s;
    return page.toUtf8();
}

// Runs as the listener's callback while Connect's sign-in is pending. Requests without a query, or
// with neither "error" nor "code", get an empty reply and leave the sign-in waiting. Listener is
// not reset here, since that would destroy the object whose callback is running.
LoopbackReply TGoogleDriveStorageClient::HandleRedirect(const QByteArray& query)
{
    if (Operation != gdoAuthorizing || query.isEmpty())
        return {};
    const auto pairs = DecodeQuery(query);
    const QString* error = FindValue(pairs, "error");
    const QString* code = FindValue(pairs, "code");
    if (!error && !code)
        return {};
    // Only the browser we sent may sign in: any other program on this computer could otherwise
    // hand over a code of its own drive, which would then receive the backups.
    const QString* state = FindValue(pairs, "state");
    // A wrong state leaves Operation untouched, so the genuine redirect can still complete the
    // sign-in. The test for an empty state keeps an empty "state=" from matching when no state has
    // been set.
    if (!state || *state != Authenticator.State() || Authenticator.State().isEmpty())
        return {RedirectPage(WithValue(FRedirectTexts[2], u"invalid_state"_s), false),
                "text/html; charset=utf-8"};
    QString message;
    bool success = false;
    // An error wins over a code when both are present.
    if (error) {
        message =
            *error == u"access_denied"_s ? FRedirectTexts[1] : WithValue(FRedirectTexts[2], *error);
    } else if (!code->isEmpty()) {
        // Exceptions end here and become page text, so the cleanup below still runs after a failed
        // exchange.
        try {
            Authenticator.ChangeAuthCodeToAccessToken(*code);
            CurrentDirectory = RootDirectory.get();
            message = FRedirectTexts[0];
            success = true;
        } catch (const Exception& e) {
            message = WithValue(FRedirectTexts[3], e.Message());
        }
    }
    // Cleared before the notification, so that the handler no longer finds the sign-in pending.
    ClearOperation();
    if (OnAuthorizationFinished)
        OnAuthorizationFinished(nullptr);
    // Reached without a message when, for example, the code was empty: the sign-in is over, but
    // the reply has no page.
    if (message.isEmpty())
        return {};
    return {RedirectPage(message, success), "text/html; charset=utf-8"};
}

bool TGoogleDriveStorageClient::CancelAuthorization()
{
    if (Operation != gdoAuthorizing)
        return false;
    StopListener();
    ClearOperation();
    return true;
}

// Revokes the access on the server first and forgets it locally afterwards. If the request throws,
// the tokens, the account data and the stored session all stay as they were.
bool TGoogleDriveStorageClient::Disconnect()
{
    if (!IsConnected() || IsBusy())
        return false;
    TRESTClient client;
    client.BaseURL = GetGoogleDriveSettings().AccountsHost + u"/o/oauth2"_s;
    client.Authenticator = &Authenticator;
    TRESTRequest request;
    PrepareRequest(request, &client);
    // The token goes in the body: an address ends up in logs and error files.
    request.Method = rmPOST;
    request.Resource = u"/revoke"_s;
    request.AddParameter(u"token"_s, Authenticator.AccessToken());
    Operation = gdoRevoking;
    // Resets the operation on every way out, including an exception from the request.
    const auto clear = qScopeGuard([this] { ClearOperation(); });
    ExecuteRequest(request);
    Authenticator.ClearTokens();
    AccountDisplayName.clear();
    AccountEmail.clear();
    // Must follow ClearTokens, since PersistSession decides by IsConnected whether to store the
    // session or delete it.
    PersistSession();
    return true;
}

// Returns false only when the user declines the agreement; other failures arrive as exceptions.
// The agreement is shown only if the service demands it and a handler is set, otherwise the
// original error is rethrown.
bool TGoogleDriveStorageClient::GetClientCredentials(QString& id, QString& secret)
{
    TRemoteStorageClient& service = *GetRemoteStorageClient();
    try {
        service.GetGoogleDriveCredentials(id, secret);
        return true;
    } catch (const EProtocolError&) {
        if (service.LastErrorCode() != kServiceAgreementRequired || !OnAgreementRequired)
            throw;
    }
    QString title;
    QString notice;
    QString acceptance;
    QByteArrayList content;
    service.GetGoogleDriveAgreement(title, notice, acceptance, content);
    bool cancel = false;
    OnAgreementRequired(this, title, notice, acceptance, content, cancel);
    if (cancel)
        return false;
    service.AcceptGoogleDriveAgreement();
    // The second request is outside the try block, so a repeated refusal reaches the caller
    // instead of asking again.
    service.GetGoogleDriveCredentials(id, secret);
    return true;
}

QString TGoogleDriveStorageClient::GetCredentialTarget() const
{
    // The application id's prefix is part of the entry name, so applications with different
    // prefixes keep separate sessions.
    return u"Pinnace_RDS_"_s + ArchivePrefixOfAppId(MyApp().AppId()) + u"_GD"_s;
}

bool TGoogleDriveStorageClient::StoreRefreshToken()
{
    if (!IsConnected())
        return false;
    const auto store = SessionStore();
    if (!store)
        return false;
    QByteArray secret = Authenticator.RefreshToken().toUtf8();
    const bool written = store->Write(GetCredentialTarget(), secret);
    // Clears this UTF-8 copy whether or not the write succeeded.
    WipeBytes(secret);
    return written;
}

bool TGoogleDriveStorageClient::LoadRefreshToken()
{
    const auto store = SessionStore();
    if (!store)
        return false;
    auto found = store->Read(GetCredentialTarget());
    if (!found)
        return false;
    const SecretBytes secret(std::move(*found));
    // An empty entry counts as no session here, although StoredTokenExists reports it as existing.
    if (secret.Size() == 0)
        return false;
    Authenticator.SetRefreshToken(QString::fromUtf8(secret.View()));
    return true;
}

bool TGoogleDriveStorageClient::DeleteStoredToken()
{
    const auto store = SessionStore();
    return store && store->Delete(GetCredentialTarget());
}

bool TGoogleDriveStorageClient::StoredTokenExists()
{
    const auto store = SessionStore();
    if (!store)
        return false;
    auto found = store->Read(GetCredentialTarget());
    if (!found)
        return false;
    // Finding out whether an entry exists means reading the secret itself, so the copy is wiped at
    // once.
    WipeBytes(*found);
    return true;
}

// Brings the store in line with the current state: saves the token when storing is on and the
// drive is connected, otherwise removes any saved one. The user is asked at most once, since
// AutoStoreSessionsAsked is set after the question whatever the answer.
void TGoogleDriveStorageClient::PersistSession()
{
    if (!AutoStoreSessionsAsked && !AutoStoreSessions && IsConnected() && OnQueryStoreSessions) {
        OnQueryStoreSessions(this, AutoStoreSessions);
        AutoStoreSessionsAsked = true;
    }
    if (AutoStoreSessions && IsConnected())
        StoreRefreshToken();
    else if (StoredTokenExists())
        DeleteStoredToken();
}

void TGoogleDriveStorageClient::SetAutoStoreSessions(bool value)
{
    if (value == AutoStoreSessions)
        return;
    if (!value) {
        if (StoredTokenExists())
            DeleteStoredToken();
    } else if (!StoredTokenExists() && IsConnected()) {
        // An existing entry is left as it is; a token is written only when none is stored.
        StoreRefreshToken();
    }
    AutoStoreSessions = value;
    // Turning storing on counts as an answer, so PersistSession will not ask later.
    if (value)
        AutoStoreSessionsAsked = true;
}

// Signs in from the stored token without a browser. With storing off, a leftover token is deleted
// instead. A declined restore deletes the token too, so the question does not return for it.
bool TGoogleDriveStorageClient::RestoreSession()
{
    if (!AutoStoreSessions) {
        if (StoredTokenExists())
            DeleteStoredToken();
        return false;
    }
    if (IsConnected() || IsBusy() || !OnQueryRestoreSession || !StoredTokenExists())
        return false;
    QString id;
    QString secret;
    if (!GetClientCredentials(id, secret))
        return false;
    // Set before the refresh below, which runs on behalf of this client.
    Authenticator.SetClientCredentials(id, secret);
    bool cancel = false;
    OnQueryRestoreSession(this, cancel);
    if (cancel) {
        DeleteStoredToken();
        return false;
    }
    if (!LoadRefreshToken())
        return false;
    if (!RefreshAccessToken(true))
        return false;
    CurrentDirectory = RootDirectory.get();
    return true;
}

} // namespace Remotefilestorage
