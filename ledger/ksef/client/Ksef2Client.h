#pragma once

#include "CommonContainer.h"
#include "DateTime.h"
#include "Exception.h"
#include "Restclient.h"
#include "Stream.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// The client of the national e-invoicing system's REST interface, API version 2.0.
namespace Ksef2client {

// The service answered with a described error.
class EKsef2Exception : public Exception
{
public:
    using Exception::Exception;
};
// A date-time of Polish civil time (Europe/Warsaw, with summer time) in UTC: the service's
// periods are instants, a month's bounds are Polish midnights.
TDateTime PolishTimeToUtc(TDateTime local);
// A UTC date-time as the user reads it: Polish time, "dd.MM.yyyy HH:mm:ss".
QString PolishTimeText(TDateTime utc);

// A request that cannot go out: a value it requires (a reference the service should have given,
// a filter) is empty. Nothing was sent.
class EKsef2InvalidRequest : public Exception
{
public:
    using Exception::Exception;
};
// Any other unexpected reply.
class EKsef2UnknownException : public Exception
{
public:
    using Exception::Exception;
};
// An authentication ended in a failure status.
class EKsef2AuthFailed : public Exception
{
public:
    using Exception::Exception;
};
// A cryptographic step failed; the library's detail is in the client's LastCryptoError.
class EKsef2CryptoFailure : public Exception
{
public:
    using Exception::Exception;
};

class TKsef2Client;
class TPublicKeyCertificatesList;

// --- public-key certificates of the service

class TPublicKeyCertificate
{
public:
    explicit TPublicKeyCertificate(TPublicKeyCertificatesList* owner) : Owner(owner) {}
    virtual ~TPublicKeyCertificate() = default;
    // Reads the members of one certificate record; absent members stay empty or 0.
    virtual bool LoadFromJson(const void* object); // json_t*

    static constexpr std::uint8_t kKsefTokenEncryption = 2;
    static constexpr std::uint8_t kSymmetricKeyEncryption = 4;

    TPublicKeyCertificatesList* Owner;
    QString Certificate; // DER in base64
    QString CertificateId;
    QString PublicKeyId;
    TDateTime ValidFrom = 0;
    TDateTime ValidTo = 0;
    std::uint8_t Usage = 0;
};

class TPublicKeyCertificatesList
{
public:
    virtual TPublicKeyCertificate* Get(int index) const { return FItems.Item(index); }
    virtual int Count() const { return FItems.Count(); }
    virtual ~TPublicKeyCertificatesList() = default;
    // Replaces the list with the records of a JSON array; anything else gives an empty list.
    virtual bool LoadFromJson(const void* array); // json_t*
    virtual TPublicKeyCertificate* FindForSymmetricKeyEncryption() const;
    virtual TPublicKeyCertificate* FindForKsefTokenEncryption() const;

private:
    CommonContainer<TPublicKeyCertificate> FItems;
};

// --- sessions and exports: a key and vector each

// The AES key and vector of a session or export; the key is wiped when it goes.
class TSymmetricKeyHolder
{
public:
    virtual ~TSymmetricKeyHolder();
    // 32 key and 16 vector bytes from the cryptographic generator.
    virtual void GenerateKey();
    TMemoryStream SymmetricKey;
    TMemoryStream InitializationVector;
};

template <typename T> class TKeyedItemsList;
class TInteractiveSession;
class TInvoicesExport;
using TInteractiveSessionsList = TKeyedItemsList<TInteractiveSession>;
using TInvoicesExportsList = TKeyedItemsList<TInvoicesExport>;

class TInteractiveSession : public TSymmetricKeyHolder
{
public:
    explicit TInteractiveSession(TInteractiveSessionsList* owner) : Owner(owner) {}
    TInteractiveSessionsList* Owner;
    QString ReferenceNumber;
    TDateTime ValidUntil = 0;
};

class TInvoicesExport : public TSymmetricKeyHolder
{
public:
    explicit TInvoicesExport(TInvoicesExportsList* owner) : Owner(owner) {}
    TInvoicesExportsList* Owner;
    QString ReferenceNumber;
};

// The owning lists of sessions and exports.
template <typename T> class TKeyedItemsList
{
public:
    explicit TKeyedItemsList(TKsef2Client* owner) : Owner(owner) {}
    virtual ~TKeyedItemsList() = default;
    virtual T* Get(int index) const { return FItems.Item(index); }
    virtual int Count() const { return FItems.Count(); }
    virtual T* AddNew()
    {
        auto item = std::make_unique<T>(this);
        T* raw = item.get();
        FItems.Add(std::move(item));
        return raw;
    }
    virtual bool Delete(T* item) { return FItems.Delete(item); }
    virtual T* FindByReference(const QString& reference) const
    {
        for (int i = 0; i < FItems.Count(); ++i)
            if (FItems.Item(i)->ReferenceNumber == reference)
                return FItems.Item(i);
        return nullptr;
    }
    TKsef2Client* Owner;

private:
    CommonContainer<T> FItems;
};

// --- parameter records

struct TAuthChallengeParams
{
    QString Challenge;
    QString Timestamp;
    std::int64_t TimestampMs = 0;
};

struct TAuthXadesParams
{
    QString CertificatePath;
    QString PrivateKeyPath;
    QString CertificateData;
    QString PrivateKeyData;
    QString Challenge;
    int ContextType = 0;
    QString Nip;
    QString NipVatUe;
    QString InternalId;
    QByteArray SignedXml;
    QString AuthenticationToken;
    QString ReferenceNumber;
};

struct TAuthKsefTokenParams
{
    QString Challenge;
    std::int64_t TimestampMs = 0;
    QString KsefToken;
    int ContextType = 0;
    QString Nip;
    QString NipVatUe;
    QString InternalId;
    QString AuthenticationToken;
    QString ReferenceNumber;
};

struct TCreateNewAuthParams
{
    int CredentialType = 0; // 0 certificate, 1 KSeF token
    QString KsefToken;
    QString CertificatePath;
    QString PrivateKeyPath;
    QString CertificateData;
    QString PrivateKeyData;
    int ContextType = 0;
    QString Nip;
    QString NipVatUe;
    QString InternalId;
};

struct TAuthStatusParams
{
    QString AuthenticationToken;
    QString ReferenceNumber;
    bool Repeat = false;
    int IntervalMs = 0;
    int MaxTries = 0;
};

struct TAuthTokenRedeemParams
{
    QString AuthenticationToken;
    QString AccessToken;
    QString RefreshToken;
    TDateTime AccessTokenValidUntil = 0;
    TDateTime RefreshTokenValidUntil = 0;
};

struct TAuthDataParams
{
    QString AccessToken;
    QString RefreshToken;
    TDateTime AccessTokenValidUntil = 0;
    TDateTime RefreshTokenValidUntil = 0;
    int Mode = 1;
    int ContextType = 0;
    QString ContextValue;
};

struct TSessionsOnlineOpenParams
{
    std::int32_t FormKind = 1;
    TInteractiveSession* Session = nullptr; // out, owned by the client
};

struct TSessionsOnlineSendParams
{
    TInteractiveSession* Session = nullptr;
    QByteArray Invoice;
    bool OfflineMode = false;
    QString HashOfCorrectedInvoice;
    QString ReferenceNumber; // out
    QString InvoiceHash;     // out
};

struct TSessionsInvoiceStatusParams
{
    QString SessionReferenceNumber;
    QString InvoiceReferenceNumber;
    QString InvoiceNumber;
    QString KsefNumber;
    TDateTime InvoicingDate = 0;
    std::int32_t StatusCode = 0;
    QString StatusDescription;
    QString StatusDetails;
};

struct TSessionsInvoiceUpoParams
{
    QString SessionReferenceNumber;
    QString KsefNumber;
    QByteArray Upo;
    QString UpoHash;
};

struct TInvoicesExportsCreateParams
{
    std::int32_t SubjectType = 0;
    std::int32_t DateType = 0;
    TDateTime From = 0;
    TDateTime To = 0;
    std::uint8_t InvoiceTypes = 0;
    bool OnlyMetadata = false;
    TInvoicesExport* Export = nullptr; // out, owned by the client
};

struct TInvoicesExportsStatusPart
{
    std::int32_t OrdinalNumber = 0;
    QString PartName;
    QString Method;
    QString Url;
    std::int64_t PartSize = 0;
    QString PartHash;
    std::int64_t EncryptedPartSize = 0;
    QString EncryptedPartHash;
    TDateTime ExpirationDate = 0;
};

struct TInvoicesExportsStatusPackage
{
    std::int32_t InvoiceCount = 0;
    std::int64_t Size = 0;
    std::vector<TInvoicesExportsStatusPart> Parts;
    bool IsTruncated = false;
    // Of a truncated package: the date of its last invoice, by the export's date type.
    TDateTime LastIssueDate = 0;
    TDateTime LastInvoicingDate = 0;
    TDateTime LastPermanentStorageDate = 0;
    TDateTime PermanentStorageHwmDate = 0;
};

struct TInvoicesExportsStatusParams
{
    QString ReferenceNumber;
    bool Wait = false;
    std::int32_t Interval = 0;
    std::int32_t Tries = 0;
    TDateTime CompletedDate = 0;
    TInvoicesExportsStatusPackage Package;
};

struct TInvoicesExportsRetrievePartParams
{
    TInvoicesExport* Export = nullptr;
    QString Method;
    QString Url;
    // The part's encryptedPartHash and encryptedPartSize from the package: the download is
    // checked against them before it is decrypted.
    QString EncryptedPartHash;
    std::int64_t EncryptedPartSize = 0;
    std::unique_ptr<TMemoryStream> Content; // out, the caller's
};

struct TInvoicesQueryMetadataParams
{
    std::int32_t SortOrder = 0;
    std::uint32_t PageOffset = 0;
    std::uint32_t PageSize = 0;
    std::int32_t SubjectType = 0;
    std::int32_t DateType = 0;
    TDateTime From = 0;
    TDateTime To = 0;
    std::uint8_t InvoiceTypes = 0;
    std::vector<QByteArray> Pages; // out
};

struct TInvoicesKsefGetParams
{
    QByteArray KsefNumber;
    QByteArray Invoice; // out
};

// --- the client

class TKsef2Client
{
public:
    TKsef2Client();
    virtual ~TKsef2Client();
    TKsef2Client(const TKsef2Client&) = delete;
    TKsef2Client& operator=(const TKsef2Client&) = delete;

    int Mode = 1; // 0 test, 1 demo, 2 production
    int ContextType = 0;
    QString ContextValue;
    int LastStatusCode = 0;
    QString LastStatusText;
    QString UserAgent;
    QString AccessToken;
    QString RefreshToken;
    TDateTime AccessTokenValidUntil = 0;
    TDateTime RefreshTokenValidUntil = 0;
    int LastErrorStatus = 0;
    QByteArray LastErrorReply;
    QByteArray LastErrorUrl;
    int LastErrorMethod = 0;
    QByteArray LastErrorRequestBody;
    QString LastCryptoError;
    std::unique_ptr<TPublicKeyCertificatesList> PublicKeyCertificates;
    std::unique_ptr<TInteractiveSessionsList> Sessions;
    std::unique_ptr<TInvoicesExportsList> Exports;

    // The four hooks; each may be empty.
    std::function<void(TKsef2Client& sender, QString& password, bool& cancel)> OnPrivateKeyPassword;
    std::function<void(TKsef2Client& sender, bool& cancel)> OnAuthWaitExpired;
    std::function<void(TKsef2Client& sender)> OnTokensRefreshed;
    std::function<void(TKsef2Client& sender, bool& cancel)> OnExportWaitExpired;

    virtual bool IsAuthenticated() const;
    virtual void SetMode(int mode);
    virtual QString GetBaseUrl() const;
    virtual void ExecuteRequest(Restclient::TRestRequest& request);
    [[noreturn]] virtual void RaiseJsonError(const QString& text);
    [[noreturn]] virtual void RaiseApiError(Restclient::TRestRequest& request);
    [[noreturn]] virtual void RaiseCommunicationError(Restclient::TRestRequest& request);
    [[noreturn]] virtual void RaiseCryptoFailure(const QString& text);
    virtual void RefreshIfExpiring();
    virtual void FireTokensRefreshed();
    [[noreturn]] virtual void RaiseNotAuthenticated();
    virtual void InvoiceTypesToNames(std::uint8_t types, QStringList& names, bool quote);
    virtual bool CreateNewAuth(const TCreateNewAuthParams& params);
    virtual bool GetChallenge(TAuthChallengeParams& params);
    virtual bool AuthenticateXades(TAuthXadesParams& params);
    virtual bool AuthenticateKsefToken(TAuthKsefTokenParams& params);
    virtual bool PollAuthStatus(const TAuthStatusParams& params);
    virtual bool RedeemTokens(TAuthTokenRedeemParams& params);
    virtual bool RefreshAccessToken();
    virtual bool RestoreAuth(const TAuthDataParams& params);
    virtual bool RevokeCurrentSession();
    virtual bool LoadPublicKeyCertificates();
    virtual bool OpenOnlineSession(TSessionsOnlineOpenParams& params);
    virtual bool SendInvoice(TSessionsOnlineSendParams& params);
    virtual bool CloseSession(const QString& referenceNumber);
    virtual bool GetInvoiceStatus(TSessionsInvoiceStatusParams& params);
    virtual bool GetUpo(TSessionsInvoiceUpoParams& params);
    virtual bool QueryInvoicesMetadata(TInvoicesQueryMetadataParams& params);
    virtual bool CreateInvoicesExport(TInvoicesExportsCreateParams& params);
    virtual bool PollInvoicesExport(TInvoicesExportsStatusParams& params);
    virtual bool RetrieveExportPart(TInvoicesExportsRetrievePartParams& params);
    virtual bool GetInvoice(TInvoicesKsefGetParams& params);

    // The service's base addresses by mode (test, demo, production), each ending with "/v2/".
    // Tests point them at a fake service.
    static std::array<QString, 3>& BaseUrls();
    // The pause between polls, in milliseconds. The default waits in a local event loop, so
    // windows still repaint; tests put one in that only records.
    using PauseFunction = std::function<void(int milliseconds)>;
    static void SetPause(PauseFunction pause);

protected:
    void Pause(int milliseconds);
    // The base64 text of plain encrypted with the certificate's key (RSA-OAEP).
    QString EncryptWithCertificate(const TPublicKeyCertificate& certificate, QByteArrayView plain);
    const TPublicKeyCertificate& CertificateFor(std::uint8_t usage);
    // A request made ready by ExecuteRequest's callers: resource, method, token, JSON body.
    std::unique_ptr<Restclient::TRestRequest> NewRequest(const QString& resource, int method,
                                                         const QString& bearer);
    void SetJsonBody(Restclient::TRestRequest& request, const QByteArray& body);
    // Keeps the library's detail in LastCryptoError and raises the crypto failure with text.
    [[noreturn]] void FailCrypto(const QString& detail, const QString& text);
    // Routes a reply that is not the success status.
    [[noreturn]] void RaiseFailure(Restclient::TRestRequest& request,
                                   std::initializer_list<int> described);
};

// The process-wide client, created on first use.
TKsef2Client& GetKsef2Client();
// Replaces the client by a fresh one that keeps the four hooks.
void RecreateKsef2Client();

} // namespace Ksef2client
