#pragma once

#include "RESTRequest.h"
#include "RemoteFileStorageClient.h"

#include <QByteArrayList>
#include <QStringList>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Restclient {
class TRestRequest;
}

namespace Remotefilestorage {

class LoopbackListener;
struct LoopbackReply;

// The metadata of one drive item as the files API describes it.
struct TGoogleDriveItemParams
{
    QString Id;
    QString Name;
    QString Description;
    QStringList Parents;
    std::int64_t Size = 0;
    QString MimeType;
    TDateTime CreatedTime = 0;
    bool CreatedTimeUtc = false;
    TDateTime ModifiedTime = 0;
    bool ModifiedTimeUtc = false;
    bool Trashed = false;
    bool Shared = false;
    bool Starred = false;
    bool ReadOnly = false;
};

// Reads one JSON object of the files API; a missing or mistyped member keeps its default.
TGoogleDriveItemParams ReadItemParams(const json_t* object);

inline constexpr char16_t kGoogleDriveFolderMimeType[] = u"application/vnd.google-apps.folder";
// The size of a transfer's chunk and of a download's range.
inline constexpr std::int64_t kGoogleDriveChunkSize = 262144;

class TGoogleDriveFile : public TRemoteFile
{
public:
    using TRemoteFile::TRemoteFile;
    virtual void AssignParams(const TGoogleDriveItemParams& params);

    QString Id;
    bool Starred = false;
    TDateTime ModifiedTime = 0;
    bool ModifiedTimeUtc = false;
    TDateTime CreatedTime = 0;
    bool CreatedTimeUtc = false;
    bool Shared = false;
    QString MimeType;
    bool ReadOnly = false;
    bool IsNew = false;
};

class TGoogleDriveDirectory : public TRemoteDirectory
{
public:
    using TRemoteDirectory::TRemoteDirectory;
    virtual void AssignParams(const TGoogleDriveItemParams& params);
    // One page of a listing; items of the page are added, trashed ones skipped.
    virtual void FillFromJson(const json_t* reply, bool addUpEntry, bool clearFirst);

    QString Id;
    bool Starred = false;
    TDateTime ModifiedTime = 0;
    bool ModifiedTimeUtc = false;
    TDateTime CreatedTime = 0;
    bool CreatedTimeUtc = false;
    bool Shared = false;
    QString MimeType;
    bool ReadOnly = false;
    bool IsNew = false;
};

// The entry that leads to the parent folder.
class TGoogleDriveUpDirectory : public TRemoteDirectory
{
public:
    using TRemoteDirectory::TRemoteDirectory;
    bool ParseName() override;
};

// The drive's operation codes; 0 is idle.
enum TGoogleDriveOperation : std::int32_t
{
    gdoNone = 0,
    gdoAuthorizing = 1,
    gdoRevoking = 2,
    gdoListing = 3,
    gdoUploading = 4,
    gdoRefreshingItem = 6,
    gdoDeleting = 7,
    gdoCreatingDirectory = 8,
    gdoRenaming = 9,
    gdoDescribing = 10,
    gdoStarring = 11,
    gdoRestricting = 12,
    gdoReadingMetadata = 13,
    gdoReadingAccount = 14,
};

using TGoogleDriveTextQuery =
    std::function<void(TRemoteFileStorageClient* sender, QString& text, bool& cancel)>;
using TGoogleDriveAgreementQuery = std::function<void(
    TRemoteFileStorageClient* sender, const QString& title, const QString& notice,
    const QString& acceptance, const QByteArrayList& content, bool& cancel)>;

// The archives of the company in a folder tree on Google Drive, through the files API v3,
// signed in with OAuth 2.0 in the system browser (authorization code with PKCE, a loopback
// redirect). The refresh token is kept only in the Secret Service, when the user wants it kept;
// the access token only in memory. Every request runs on the calling thread; only the
// redirect is handled on the listener's thread.
class TGoogleDriveStorageClient : public TRemoteFileStorageClient
{
public:
    TGoogleDriveStorageClient();
    ~TGoogleDriveStorageClient() override;

    QString GetName() const override;
    QString GetDescription() const override;
    void UploadDatabase(TStream* data, TRemoteFile** created) override;
    void UploadSettings(TStream* data, TRemoteFile** created) override;
    void RetrieveArchive(TRemoteFile* item, TStream* target) override;
    std::unique_ptr<TRemoteFile> CreateFileItem(TRemoteDirectory* parent) override;
    std::unique_ptr<TRemoteDirectory> CreateDirectoryItem(TRemoteDirectory* parent) override;
    bool DeleteItem(TRemoteItem* item) override;
    bool DeleteItems(const std::vector<TRemoteItem*>& items) override;
    bool ChangeDirectory(TRemoteDirectory* directory) override;
    bool ChangeToParentDirectory() override;
    bool CreateRemoteDirectory(TRemoteDirectory** created) override;
    bool Refresh() override;
    void WriteSettings(TCustomIniFile* ini) override;
    void ReadSettings(TCustomIniFile* ini) override;
    // Starts the sign-in: the service's credentials, the listener, the browser.
    bool Connect() override;
    // Revokes the sign-in and forgets the stored session.
    bool Disconnect() override;
    bool IsConnected() const override;

    virtual void StartListener();
    virtual void StopListener();
    // The listener's handler (its thread): the redirect's query text, raw.
    virtual LoopbackReply HandleRedirect(const QByteArray& query);
    virtual void ClearOperation() { Operation = gdoNone; }
    [[noreturn]] static void RaiseListenerError();
    // Runs a request with the refresh before expiry and once after "invalid_token"; an error
    // status raises (after the error file). Throws ENetError for transport failures.
    virtual void ExecuteRequest(TRESTRequest& request);
    virtual void ExecuteTransferRequest(Restclient::TRestRequest& request);
    virtual void PrepareRequest(TRESTRequest& request, TRESTClient* client = nullptr);
    virtual void UploadArchive(TStream* data, TRemoteFile** created, TArchiveKind kind);
    static void SplitSessionUri(const QString& uri, QString& base, QString& resource,
                                QStringList& pairs);
    virtual void LoadRootFolder();
    virtual bool SendDeleteRequest(TRemoteItem* item);
    virtual bool PatchItem(TRemoteItem* item, const QByteArray& body, std::int32_t code);
    virtual bool RefreshAccessToken(bool raiseOnError);
    // The error file of a failed request; false when its folder cannot be made.
    virtual bool SaveRestErrorFile(const QString& uri, int status, const QString& statusText,
                                   const QString& content, QString& path);
    [[noreturn]] static void RaiseRestError(int status, const QString& statusText,
                                            const QString& path);
    virtual bool StoreRefreshToken();
    virtual bool LoadRefreshToken();
    virtual bool DeleteStoredToken();
    virtual bool StoredTokenExists();
    virtual QString GetCredentialTarget() const;
    virtual bool GetClientCredentials(QString& id, QString& secret);
    virtual void SetAutoStoreSessions(bool value);
    virtual bool IsBusy() const { return Operation != gdoNone; }
    virtual bool EditDescription(TRemoteItem* item);
    virtual bool ToggleStarred(TRemoteItem* item);
    virtual bool CancelAuthorization();
    virtual bool RefreshItem(TRemoteItem* item);
    virtual bool RenameItem(TRemoteItem* item);
    virtual bool ToggleReadOnly(TRemoteItem* item);
    virtual bool GetItemMetadataText(TRemoteItem* item, QString& text);
    virtual bool LoadAccountInfo();
    virtual bool RestoreSession();
    virtual void PersistSession();

    TOAuth2Authenticator Authenticator;
    TRESTClient RestClient;
    std::unique_ptr<LoopbackListener> Listener;
    const QString SettingsSection = QStringLiteral("GOOGLEDRIVEFILESTORAGE");
    TNotifyHandler OnAuthorizationStarted;
    // Called on the listener's thread.
    TNotifyHandler OnAuthorizationFinished;
    std::atomic<std::int32_t> Operation{gdoNone};
    std::int64_t TransferSize = 0;
    std::function<void(TRemoteFileStorageClient* sender, TRemoteItem* item)> OnItemDeleted;
    QString AccountDisplayName;
    QString AccountEmail;
    TGoogleDriveAgreementQuery OnAgreementRequired;
    bool AutoStoreSessions = false;
    bool AutoStoreSessionsAsked = false;
    bool ShowScopeInformation = true;
    std::vector<std::uint16_t> TriedPorts;
    TGoogleDriveTextQuery OnQueryDirectoryName;
    TGoogleDriveTextQuery OnQueryNewName;
    TGoogleDriveTextQuery OnQueryDescription;
    std::function<void(TRemoteFileStorageClient* sender, bool& cancel)> OnQueryRestoreSession;
    std::function<void(TRemoteFileStorageClient* sender, bool& autoStore)> OnQueryStoreSessions;

    // The shell's "open" for the sign-in page; the program sets it at start-up.
    std::function<bool(const QString& url)> OpenBrowser;
    // The folder of the current company (with a trailing "/"); error files go below it. Empty
    // or unset: no error file.
    std::function<QString()> DataFolder;

private:
    bool Usable() const { return IsConnected() && !IsBusy(); }
    void RefreshBeforeExpiry();
    // Raises the error of a failed request after its error file.
    [[noreturn]] void FailRequest(const TRESTRequest& request);
    bool ProgressAborted(const TProgressHandler& handler, std::int64_t done);
    // The browser page of a handled redirect.
    QByteArray RedirectPage(const QString& message, bool success) const;

    // The pages' texts, read on the GUI thread before the listener's thread needs them:
    // success, access denied, authorization error, code exchange error.
    QString FRedirectTexts[4];
};

TGoogleDriveStorageClient* GetGoogleDriveStorageClient();
void RecreateGoogleDriveStorageClient();

} // namespace Remotefilestorage
