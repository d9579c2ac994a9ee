#pragma once

#include "RemoteFileStorageClient.h"

#include <QObject>

#include <memory>

class FtpConnection;
struct FtpListEntry;
class QTimer;

namespace Remotefilestorage {

class TFtpAccount : public TAccessAccount
{
public:
    void ReadFromIni(TCustomIniFile* ini, const QString& section, int index) override;
    void WriteToIni(TCustomIniFile* ini, const QString& section, int index) const override;
    void Assign(const TAccessAccount* source) override;

    // No password: it is asked for at every connection.
    QString SessionName;
    QString Host;
    QString Username; // empty: asked for at every connection
    std::int32_t Port = 21;
    bool Passive = true;
    bool UseTLS = false;
    std::int32_t TLSMode = 1;    // 1 explicit, 2 implicit
    std::int32_t TLSVersion = 3; // the least version: 1 TLS 1.0, 2 TLS 1.1, 3 TLS 1.2
    bool Noop = false;
    std::int32_t NoopInterval = 60; // seconds
    QString DefaultDir;
    bool AutoUseDefaultDir = false;
    // The one certificate the server's chain may end in instead of the trust store (stored form
    // of ChosenCertificate); empty: the trust store.
    QString TrustedCertificate;
};

class TFtpAccountsLib : public TAccessAccountsLib
{
public:
    std::unique_ptr<TAccessAccount> CreateAccount() const override;
    virtual TFtpAccount* GetActiveFtpAccount() const;
    virtual TFtpAccount* GetFtpAccount(int index) const;
};

class TFtpFile : public TRemoteFile
{
public:
    using TRemoteFile::TRemoteFile;
    QString Permissions;
    unsigned char ItemType = 1;
    bool CreatedHere = false; // uploaded here: no listing data yet
};

class TFtpDirectory : public TRemoteDirectory
{
public:
    using TRemoteDirectory::TRemoteDirectory;
    virtual void LoadListing(const std::vector<FtpListEntry>& listing, bool addUp);
    QString Permissions;
    unsigned char ItemType = 0;
    bool CreatedHere = false;
};

// The parent directory inside a listed one; its name stays empty.
class TFtpUpDirectory : public TRemoteDirectory
{
public:
    using TRemoteDirectory::TRemoteDirectory;
    bool ParseName() override;
};

using TValueQueryHandler =
    std::function<void(TRemoteFileStorageClient* sender, QString& value, bool& abort)>;

class TFtpStorageClient : public QObject, public TRemoteFileStorageClient
{
    Q_OBJECT
public:
    TFtpStorageClient();
    ~TFtpStorageClient() override;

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
    bool Connect() override;
    bool Disconnect() override;
    bool IsConnected() const override;

    virtual TFtpAccountsLib* GetAccountsLib() { return &Accounts; }
    virtual void StoreArchive(TStream* data, TRemoteFile** created, TArchiveKind kind);
    virtual void BeginOperation();
    virtual void EndOperation();
    virtual QTimer* GetKeepAliveTimer();
    virtual void KeepAliveTimerTick();
    virtual bool GoToDefaultDirectory();
    // The path the connection is in on the server (for tests and messages).
    QString ServerPath() const;

    std::unique_ptr<FtpConnection> Ftp;
    TFtpAccountsLib Accounts;
    const QString SectionName = QStringLiteral("FTPFILESTORAGE");
    TValueQueryHandler OnGetPassword;
    TValueQueryHandler OnGetUsername;
    TValueQueryHandler OnGetDirectoryName;
    TNotifyHandler OnBeforeNoop;
    TNotifyHandler OnAfterNoop;
    // A keep-alive NOOP failed (between operations, so nobody else would hear of it); the
    // program shows the message like the error of any operation.
    std::function<void(const QString& message)> OnKeepAliveFailed;

private:
    // Lists the current directory into its item.
    void ListCurrent();
    // Deletes what a failed upload left; false when something may be left.
    bool RemovePartialUpload(const QString& partName);
    bool NameListed(const QString& name);

    std::unique_ptr<QTimer> FKeepAliveTimer;
};

TFtpStorageClient* GetFtpStorageClient();
void RecreateFtpStorageClient();

} // namespace Remotefilestorage
