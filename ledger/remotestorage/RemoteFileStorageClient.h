#pragma once

#include "DateTime.h"
#include "Exception.h"
#include "IniFile.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TStream;

namespace Remotefilestorage {

// A user's abort of a transfer; shown to nobody.
class EAbort : public Exception
{
public:
    using Exception::Exception;
};

// An archive that arrived other than its name says; nothing is restored from it.
class EInvalidArchive : public Exception
{
public:
    using Exception::Exception;
};

enum TArchiveKind
{
    akDatabase = 0,
    akSettings = 1,
    akUnknown = 2
};

// The size of a file that is not known (an upload that did not end).
inline constexpr std::uint32_t kUnknownSize = 0xFFFFFFFFu;

// The product prefix and name of an application id; empty for an id of no product.
QString ArchivePrefixOfAppId(std::int32_t appId);
QString ProductNameOfAppId(std::int32_t appId);
// 0 for anything but an exact upper-case prefix of the table.
std::int32_t AppIdOfArchivePrefix(const QString& prefix);

class TRemoteDirectory;
class TRemoteFileStorageClient;

class TRemoteItem
{
public:
    explicit TRemoteItem(TRemoteDirectory* parent);
    virtual QString GetDisplayName() const;
    virtual ~TRemoteItem() = default;
    virtual bool ParseName() = 0;
    virtual bool MakeName() = 0;
    virtual bool IsFile() const = 0;
    virtual bool IsDirectory() const = 0;
    virtual bool IsArchive() const = 0;

    TRemoteDirectory* Parent;         // not owned; null for a root
    TRemoteFileStorageClient* Client; // not owned
    QString Name;
    QString DisplayName;
    QString Description;
    TDateTime DateTime; // local time
};

class TRemoteFile : public TRemoteItem
{
public:
    explicit TRemoteFile(TRemoteDirectory* parent);
    bool ParseName() override;
    bool MakeName() override;
    bool IsFile() const override { return true; }
    bool IsDirectory() const override { return false; }
    bool IsArchive() const override { return Kind != akUnknown; }
    // A listed archive that holds other than its name says (a cut upload) is no archive: it is
    // shown as damaged and nothing is restored from it. For stores that keep the archive as it
    // is, so the stored size is the archive's.
    void MarkDamagedUnlessWhole();

    std::uint32_t DataSize = 0;
    std::uint32_t StoredSize = 0;
    TDateTime TimeStamp;
    std::int32_t AppId;
    QString Version;
    TArchiveKind Kind = akUnknown;
    bool Damaged = false;
};

class TRemoteDirectory : public TRemoteItem
{
public:
    explicit TRemoteDirectory(TRemoteDirectory* parent);
    bool ParseName() override;
    bool MakeName() override { return true; }
    bool IsFile() const override { return false; }
    bool IsDirectory() const override { return true; }
    bool IsArchive() const override { return false; }
    virtual int GetCount() const { return int(FItems.size()); }
    virtual TRemoteItem* GetItem(int index) const { return FItems.at(size_t(index)).get(); }
    virtual bool IsRoot() const { return Parent == nullptr; }
    virtual void Clear() { FItems.clear(); }
    virtual bool Delete(TRemoteItem* item);
    // Takes ownership.
    virtual void Add(TRemoteItem* item);
    virtual bool Contains(const TRemoteItem* item) const;
    virtual TRemoteItem* FindByName(const QString& name) const;

private:
    std::vector<std::unique_ptr<TRemoteItem>> FItems;
};

class TAccessAccount
{
public:
    virtual ~TAccessAccount() = default;
    virtual void ReadFromIni(TCustomIniFile* ini, const QString& section, int index) = 0;
    virtual void WriteToIni(TCustomIniFile* ini, const QString& section, int index) const = 0;
    virtual void Assign(const TAccessAccount* source) = 0;
};

// The key of an account's value: the name followed by the index in three digits.
QString AccountKey(const QString& name, int index);

class TAccessAccountsLib
{
public:
    virtual int GetCount() const { return int(Accounts.size()); }
    virtual TAccessAccount* GetAccount(int index) const { return Accounts.at(size_t(index)).get(); }
    virtual void SetActiveAccount(TAccessAccount* account);
    virtual std::unique_ptr<TAccessAccount> CreateAccount() const = 0;
    virtual ~TAccessAccountsLib() = default;
    virtual void LoadFromIni(TCustomIniFile* ini, const QString& section);
    virtual void SaveToIni(TCustomIniFile* ini, const QString& section) const;
    virtual TAccessAccount* AddAccount();
    virtual void DeleteAccount(TAccessAccount* account);
    virtual void Clear();

    std::vector<std::unique_ptr<TAccessAccount>> Accounts;
    TAccessAccount* ActiveAccount = nullptr;
};

// Handlers: empty means not set. The sender is always the client.
using TStoreHandler = std::function<bool(TRemoteFileStorageClient* sender, TStream* target)>;
using TRestoreHandler =
    std::function<bool(TRemoteFileStorageClient* sender, TRemoteFile* item, TStream* source)>;
using TNotifyHandler = std::function<void(TRemoteFileStorageClient* sender)>;
using TProgressHandler = std::function<void(TRemoteFileStorageClient* sender, bool& abort,
                                            std::int64_t done, std::int64_t total)>;

class TRemoteFileStorageClient
{
public:
    TRemoteFileStorageClient() = default;
    TRemoteFileStorageClient(const TRemoteFileStorageClient&) = delete;
    TRemoteFileStorageClient& operator=(const TRemoteFileStorageClient&) = delete;

    virtual QString GetName() const = 0;
    virtual QString GetDescription() const = 0;
    virtual void UploadDatabase(TStream* data, TRemoteFile** created) = 0;
    virtual void UploadSettings(TStream* data, TRemoteFile** created) = 0;
    virtual void RetrieveArchive(TRemoteFile* item, TStream* target) = 0;
    virtual std::unique_ptr<TRemoteFile> CreateFileItem(TRemoteDirectory* parent) = 0;
    virtual std::unique_ptr<TRemoteDirectory> CreateDirectoryItem(TRemoteDirectory* parent) = 0;
    [[noreturn]] virtual void RaiseAborted();
    virtual ~TRemoteFileStorageClient() = default;
    virtual bool StoreDatabaseArchive(TRemoteFile** created);
    virtual bool StoreSettingsArchive(TRemoteFile** created);
    virtual bool RestoreArchive(TRemoteFile* item);
    virtual bool DeleteItem(TRemoteItem* item) = 0;
    virtual bool DeleteItems(const std::vector<TRemoteItem*>& items) = 0;
    virtual bool ChangeDirectory(TRemoteDirectory* directory) = 0;
    virtual bool ChangeToParentDirectory() = 0;
    virtual bool CreateRemoteDirectory(TRemoteDirectory** created) = 0;
    virtual bool Refresh() = 0;
    virtual void WriteSettings(TCustomIniFile* ini) = 0;
    virtual void ReadSettings(TCustomIniFile* ini) = 0;
    virtual bool Connect() = 0;
    virtual bool Disconnect() = 0;
    virtual bool IsConnected() const = 0;

    std::unique_ptr<TRemoteDirectory> RootDirectory;
    TRemoteDirectory* CurrentDirectory = nullptr; // not owned
    TStoreHandler OnStoreDatabase;
    TRestoreHandler OnRestoreDatabase;
    TStoreHandler OnStoreSettings;
    TRestoreHandler OnRestoreSettings;
    TNotifyHandler OnStoreBegin;
    TProgressHandler OnStoreProgress;
    TNotifyHandler OnStoreEnd;
    TNotifyHandler OnRetrieveBegin;
    TProgressHandler OnRetrieveProgress;
    TNotifyHandler OnRetrieveEnd;

protected:
    // Tells handler how far the transfer of TransferTotal bytes is; raises the abort it asks for.
    bool Progress(const TProgressHandler& handler, std::int64_t done);

    std::int64_t TransferTotal = 0;

private:
    bool StoreArchiveOfKind(TRemoteFile** created, const TStoreHandler& handler, bool database);
};

} // namespace Remotefilestorage
