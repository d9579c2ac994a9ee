#pragma once

#include "NetworkClient.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Network {

// What a login hands to the client: the credentials and the connection settings. The caller
// wipes the password once the login is over.
struct TSilentLoginParams
{
    QString UserName;
    QString Password;
    QByteArray ServerPath;
    std::uint32_t ServerPort = 0;
    bool UseSSL = false;
};

// A reply or unpacked entry larger than this is not a server's reply.
inline constexpr qint64 kMaxServerReplySize = qint64(64) << 20;

// The request protocol over HTTP(S) form posts to the sales-and-warehouse server: one post and
// one connection per request, replies checked by ReadReply (checksum line, meta block, FAIL
// reply), the session id of the login sent with every later request. Transport failures raise
// EConnectError; with TLS on the server's certificate is always verified, TLS 1.2 at least.
// The password is used for the login request only and is not kept.
class TDatabaseClient : public TNetworkClient
{
public:
    TDatabaseClient();
    ~TDatabaseClient() override;

    void Execute(TStream& stream, const TRequest* request = nullptr) override;

    bool IsLoggedIn() const { return !FSessionId.isEmpty(); }
    // The host of a server address: after the first "//" up to the next "/"; without "//" the
    // whole text.
    static QByteArray ExtractHost(const QByteArray& server);
    // The address a request goes to: the port after the host, https when useSSL or when the
    // address says so, else http.
    static QByteArray RequestAddress(const QByteArray& server, std::uint32_t port, bool useSSL);

    // False stops the request before it is sent.
    virtual bool BeforeSend(TRequest& request);
    std::function<bool(TDatabaseClient&, TRequest&)> OnBeforeSend;

    // Reply lines of the login that the client does not know itself.
    virtual void SetOption(const QByteArray& name, const QByteArray& value) = 0;

    // Called with the client and the value of an interactive login once it succeeded.
    std::function<void(TDatabaseClient&, std::int32_t)> OnAfterLogin;
    virtual void DoAfterLogin(std::int32_t value);
    // The login window a host attaches: fills the user name and the password; false when the
    // user cancels. This library attaches none.
    std::function<bool(QString& userName, QString& password)> OnLoginWindow;
    // Logs in with what the login window gives; false, with nothing sent, when no window is
    // attached or the user cancelled. checkOtherSessions is handed to the after-login handler.
    // Raises what Execute raises.
    virtual bool InteractiveLogin(bool checkOtherSessions);
    // Logs in without any window. Raises what Execute raises; the session is kept only after a
    // reply that is neither malformed nor FAIL.
    virtual void SilentLogin(const TSilentLoginParams& params);
    // Takes the user's data and the session from the lines of a login reply.
    void ApplyLoginReply(const QByteArrayList& lines);
    // Ends the session; a failed exchange leaves it in place.
    virtual void Logout();
    void SendAction17(std::uint32_t id);

    bool GetBatchingAllowed() const { return FBatchingAllowed; }
    void SetBatchingAllowed(bool value);
    bool IsBatchEnabled() const override { return FBatchActive; }
    void BeginBatch() override;
    void EndBatch() override;
    void QueueRequest(const TRequest* request = nullptr) override;

    const QByteArray& ServerPath() const { return FServerPath; }
    void SetServerPath(const QByteArray& value) { FServerPath = value; }
    std::uint32_t ServerPort() const { return FServerPort; }
    void SetServerPort(std::uint32_t value) { FServerPort = value; }
    bool UseSSL() const { return FUseSSL; }
    void SetUseSSL(bool value) { FUseSSL = value; }
    const QByteArray& Host() const { return FHost; }
    const QByteArray& SessionId() const { return FSessionId; }
    const QString& Login() const { return FLogin; }
    std::int32_t UserId() const { return FUserId; }
    const QString& UserName() const { return FUserName; }
    const QString& Signature() const { return FSignature; }
    std::int32_t Privileges() const { return FPrivileges; }
    bool PasswordExpired() const { return FPasswordExpired; }
    bool Interactive() const { return FInteractive; }

protected:
    // The post body of the request (or of the queued batch), session id included.
    QByteArray PostBody(const TRequest& request) const;

private:
    // The login request with these credentials, its reply taken over.
    void SendLogin(const QString& userName, const QString& password);

private:
    QByteArray FServerPath;
    std::uint32_t FServerPort = 80;
    bool FUseSSL = false;
    QByteArray FHost;
    QByteArray FSessionId;
    QString FLogin;
    std::int32_t FUserId = 0;
    QString FUserName;
    QString FSignature;
    std::int32_t FPrivileges = 0;
    bool FPasswordExpired = false;
    bool FBatchActive = false;
    bool FBatchingAllowed = true;
    std::vector<std::unique_ptr<TRequest>> FQueue;
    bool FInteractive = true;
};

// The loopback host name of this computer.
QByteArray LocalHostName();

} // namespace Network
