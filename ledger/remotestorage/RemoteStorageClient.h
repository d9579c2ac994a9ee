#pragma once

#include "DateTime.h"
#include "Exception.h"
#include "NetworkClient.h"

#include <QByteArrayList>
#include <QString>

#include <functional>

class XMLElement;

namespace Remotefilestorage {

// A failure reply of the maker's service ("FAIL", code, text); the code is in LastErrorCode.
class EProtocolError : public Exception
{
public:
    using Exception::Exception;
};

struct TGoogleDriveServiceStatus
{
    std::int32_t Status = 0;
    bool AgreementAccepted = false;
    TDateTime AgreementTime = 0;
};

// Error codes of LastErrorCode besides a failure reply's own.
inline constexpr int kServiceUnreachable = 14;
inline constexpr int kServiceEmptyReply = 15;
// A failure reply's code: the agreement has to be accepted first.
inline constexpr int kServiceAgreementRequired = 2;

// The maker's remote-storage service: form posts answered with XML (possibly zip-packed), or
// with a three-line failure reply. It hands out the cloud drive's OAuth client credentials and
// the agreement the user accepts before. Requests run on the calling thread.
class TRemoteStorageClient : public TNetworkClient
{
public:
    // Posts the request's fields and writes the reply's lines into the stream. Throws
    // EConnectError, EProtocolError or EInvalidResponse.
    void Execute(TStream& stream, const TRequest* request = nullptr) override;

    virtual void GetGoogleDriveCredentials(QString& clientId, QString& clientSecret);
    virtual void GetGoogleDriveAgreement(QString& title, QString& notice, QString& acceptance,
                                         QByteArrayList& content);
    virtual void AcceptGoogleDriveAgreement();
    virtual TGoogleDriveServiceStatus GetGoogleDriveServiceStatus();

    QString ServiceUrl; // empty: the setting's address
    QString ClientVersion;
    QString UserLogin;
    std::int32_t ClientLanguage = -1;
    std::int32_t Service = 0;
    QString UserAgent;
    std::function<void(TRemoteStorageClient* sender)> OnBeforeRequest;

private:
    // Sends the action and walks the children of the reply's root, which must be named root.
    void
    RunAction(int action, const char* root,
              const std::function<void(const QByteArray& name, const XMLElement& child)>& take);
};

// Reads a reply body the way Execute does (unzips, splits lines, recognises "FAIL"); for the
// fuzz target. Throws as Execute.
QByteArrayList ReadServiceReply(TRemoteStorageClient& client, QByteArray body);

TRemoteStorageClient* GetRemoteStorageClient();

} // namespace Remotefilestorage
