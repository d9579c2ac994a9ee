/*
 * Keeps FTP accounts in an ini file and carries out file and directory operations over one FTP
 * connection. The client mirrors the server as a tree from RootDirectory, with CurrentDirectory
 * following the server's own position; it moves only after the server has accepted the change.
 * Server operations stop the keep-alive timer with BeginOperation and start it again through a
 * guard calling EndOperation, so no NOOP falls into a running command. Network errors mostly pass
 * to the caller as exceptions, while a false result means that a precondition failed or the user
 * gave up.
 */
#include "FtpStorageClient.h"

#include "AppTexts.h"
#include "ChosenCertificate.h"
#include "FtpTransport.h"
#include "Stream.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace Remotefilestorage {

namespace {

// Fills a text with zeros before it goes, so a password does not linger in freed memory.
void Wipe(QString& text)
{
    text.fill(u'\0');
    text.clear();
}

// Milliseconds are dropped. The value must be valid, which LoadListing checks before it calls
// this.
TDateTime ToDateTime(const QDateTime& value)
{
    const QDate d = value.date();
    const QTime t = value.time();
    return ComposeDateTime(EncodeDate(d.year(), d.month(), d.day()),
                           EncodeTime(t.hour(), t.minute(), t.second(), 0));
}

// One place holds the shared client, so GetFtpStorageClient and RecreateFtpStorageClient work on
// the same pointer.
std::unique_ptr<TFtpStorageClient>& ClientInstance()
{
    static std::unique_ptr<TFtpStorageClient> client;
    return client;
}

} // namespace

// Each read passes the present value as its default, so a missing key leaves the field as it was.
// The numbers are checked afterwards, because the file may hold anything.
void TFtpAccount::ReadFromIni(TCustomIniFile* ini, const QString& section, int index)
{
    auto key = [index](const char16_t* name) {
        return AccountKey(QString::fromUtf16(name), index);
    };
    SessionName = ini->ReadString(section, key(u"SessionName"), SessionName);
    Host = ini->ReadString(section, key(u"Host"), Host);
    Username = ini->ReadString(section, key(u"Username"), Username);
    Port = ini->ReadInteger(section, key(u"Port"), Port);
    Passive = ini->ReadBool(section, key(u"Passive"), Passive);
    UseTLS = ini->ReadBool(section, key(u"UseTLS"), UseTLS);
    TLSMode = ini->ReadInteger(section, key(u"TLSMode"), TLSMode);
    TLSVersion = ini->ReadInteger(section, key(u"TLSVersion"), TLSVersion);
    Noop = ini->ReadBool(section, key(u"Noop"), Noop);
    NoopInterval = ini->ReadInteger(section, key(u"NoopInterval"), NoopInterval);
    DefaultDir = ini->ReadString(section, key(u"DefaultDir"), DefaultDir);
    AutoUseDefaultDir = ini->ReadBool(section, key(u"AutoUseDefaultDir"), AutoUseDefaultDir);
    TrustedCertificate = ini->ReadString(section, key(u"TrustedCertificate"), TrustedCertificate);
    // Compared unsigned, so a negative number counts as too large.
    if (Port == 0 || std::uint32_t(Port) > 65535)
        Port = 21;
    // Only 1 and 2 are kept; Connect takes 1 as explicit TLS and the other as implicit.
    if (TLSMode == 0 || std::uint32_t(TLSMode) > 2)
        TLSMode = 1;
    // Only 1 to 3 are kept, and anything else becomes 3, the same fallback that Connect uses.
    if (TLSVersion == 0 || std::uint32_t(TLSVersion) > 3)
        TLSVersion = 3;
}

// Key names must match those in ReadFromIni. The password has no key: Connect asks for it each
// time.
void TFtpAccount::WriteToIni(TCustomIniFile* ini, const QString& section, int index) const
{
    auto key = [index](const char16_t* name) {
        return AccountKey(QString::fromUtf16(name), index);
    };
    ini->WriteString(section, key(u"SessionName"), SessionName);
    ini->WriteString(section, key(u"Host"), Host);
    ini->WriteString(section, key(u"Username"), Username);
    ini->WriteInteger(section, key(u"Port"), Port);
    ini->WriteBool(section, key(u"Passive"), Passive);
    ini->WriteBool(section, key(u"UseTLS"), UseTLS);
    ini->WriteInteger(section, key(u"TLSMode"), TLSMode);
    ini->WriteInteger(section, key(u"TLSVersion"), TLSVersion);
    ini->WriteBool(section, key(u"Noop"), Noop);
    ini->WriteInteger(section, key(u"NoopInterval"), NoopInterval);
    ini->WriteString(section, key(u"DefaultDir"), DefaultDir);
    ini->WriteBool(section, key(u"AutoUseDefaultDir"), AutoUseDefaultDir);
    // Written only when chosen: the settings of an account without one stay as they were.
    if (!TrustedCertificate.isEmpty())
        ini->WriteString(section, key(u"TrustedCertificate"), TrustedCertificate);
}

void TFtpAccount::Assign(const TAccessAccount* source)
{
    // A null source or an account of another kind fails the cast and changes nothing.
    if (const auto* ftp = dynamic_cast<const TFtpAccount*>(source))
        *this = *ftp;
}

std::unique_ptr<TAccessAccount> TFtpAccountsLib::CreateAccount() const
{
    return std::make_unique<TFtpAccount>();
}

TFtpAccount* TFtpAccountsLib::GetActiveFtpAccount() const
{
    return dynamic_cast<TFtpAccount*>(ActiveAccount);
}

TFtpAccount* TFtpAccountsLib::GetFtpAccount(int index) const
{
    return dynamic_cast<TFtpAccount*>(GetAccount(index));
}

// Rebuilds the directory's items from a server listing. Old items are cleared first, so pointers
// to them must not be used afterwards.
void TFtpDirectory::LoadListing(const std::vector<FtpListEntry>& listing, bool addUp)
{
    Clear();
    for (const FtpListEntry& entry : listing) {
        std::unique_ptr<TRemoteItem> item;
        // A link to a directory can be entered like one and so becomes a directory item; other
        // links count as files. Devices, queues and sockets are skipped below.
        if (entry.Type == fetDirectory || entry.Type == fetSymbolicLinkToDirectory) {
            auto directory = std::make_unique<TFtpDirectory>(this);
            directory->ItemType = entry.Type;
            directory->Permissions = entry.Permissions;
            item = std::move(directory);
        } else if (entry.Type == fetFile || entry.Type == fetSymbolicLink) {
            auto file = std::make_unique<TFtpFile>(this);
            file->StoredSize = std::uint32_t(entry.Size);
            file->ItemType = entry.Type;
            file->Permissions = entry.Permissions;
            item = std::move(file);
        } else {
            continue;
        }
        item->Name = entry.Name;
        // Without a valid date the item keeps the DateTime it was created with.
        if (entry.Modified.isValid())
            item->DateTime = ToDateTime(entry.Modified);
        item->ParseName();
        if (auto* file = dynamic_cast<TFtpFile*>(item.get()))
            file->MarkDamagedUnlessWhole();
        // The release hands ownership to this directory.
        Add(item.release());
    }
    // The root has no Parent and so gets no up entry.
    if (addUp && Parent) {
        auto up = std::make_unique<TFtpUpDirectory>(this);
        up->ParseName();
        Add(up.release());
    }
}

bool TFtpUpDirectory::ParseName()
{
    DisplayName = u"[..]"_s;
    return true;
}

TFtpStorageClient::TFtpStorageClient()
{
    // The root exists for the client's whole life and is the only directory without a parent;
    // Connect and Disconnect only empty it.
    RootDirectory = CreateDirectoryItem(nullptr);
    RootDirectory->Client = this;
}

TFtpStorageClient::~TFtpStorageClient() = default;

QString TFtpStorageClient::GetName() const
{
    return u"FTP"_s;
}

QString TFtpStorageClient::GetDescription() const
{
    return u"Database and settings remote storage via the File Transfer Protocol (FTP)"_s;
}

void TFtpStorageClient::UploadDatabase(TStream* data, TRemoteFile** created)
{
    StoreArchive(data, created, akDatabase);
}

void TFtpStorageClient::UploadSettings(TStream* data, TRemoteFile** created)
{
    StoreArchive(data, created, akSettings);
}

std::unique_ptr<TRemoteFile> TFtpStorageClient::CreateFileItem(TRemoteDirectory* parent)
{
    return std::make_unique<TFtpFile>(parent);
}

std::unique_ptr<TRemoteDirectory> TFtpStorageClient::CreateDirectoryItem(TRemoteDirectory* parent)
{
    return std::make_unique<TFtpDirectory>(parent);
}

// Uploads one archive in two steps, Put under a temporary name and then Rename, and adds it to the
// tree only when both succeed. In all other cases *created stays null, which is how the caller
// recognizes an aborted upload.
void TFtpStorageClient::StoreArchive(TStream* data, TRemoteFile** created, TArchiveKind kind)
{
    if (created)
        *created = nullptr;
    if (!IsConnected() || !CurrentDirectory)
        return;
    std::unique_ptr<TRemoteFile> file = CreateFileItem(CurrentDirectory);
    auto* item = static_cast<TFtpFile*>(file.get());
    const qint64 size = data->Size();
    item->DataSize = item->StoredSize = std::uint32_t(size);
    item->Kind = kind;
    item->MakeName();
    // The item has no listing data yet; this mark lets the window refuse its properties until the
    // next refresh replaces it.
    item->CreatedHere = true;
    TransferTotal = size;
    BeginOperation();
    const auto end = qScopeGuard([this] { EndOperation(); });
    if (OnStoreBegin)
        OnStoreBegin(this);
    // Guards run in reverse order, so OnStoreEnd is called before the keep-alive timer starts
    // again. The guard is set after OnStoreBegin, so an end is reported only for a begun upload.
    const auto storeEnd = qScopeGuard([this] {
        if (OnStoreEnd)
            OnStoreEnd(this);
    });
    // The size covers the whole stream, so reading must start at its beginning wherever the caller
    // left it.
    data->SetPosition(0);
    // The archive is stored under a name no listing takes for an archive and gets its own name
    // only when whole, so a cut upload is never offered for a restore.
    const QString partName = item->Name + u".part"_s;
    try {
        Ftp->Put(
            [data](char* buffer, qsizetype count) { return qsizetype(data->Read(buffer, count)); },
            size, partName, [this](qint64 done) { return Progress(OnStoreProgress, done); });
        Ftp->Rename(partName, item->Name);
    } catch (const EAbort&) {
        // An abort is the user's choice, so it ends quietly once removal of the partial file has
        // been tried.
        RemovePartialUpload(partName);
        return;
    } catch (const ENetError& e) {
        // The error goes on with a sentence telling whether the partial file is gone or still lies
        // on the server under partName.
        NetErrorInfo info = e.Info();
        info.Sentence +=
            u' ' +
            (RemovePartialUpload(partName)
                 ? LanguageText(u"REMOTEFILESTORAGEERRORS", u"PartialUploadRemoved")
                 : LanguageText(u"REMOTEFILESTORAGEERRORS", u"PartialUploadLeft", {partName}));
        throw ENetError(std::move(info));
    }
    item->ParseName();
    // The directory takes ownership here, and item stays valid as a plain pointer into it.
    CurrentDirectory->Add(file.release());
    if (created)
        *created = item;
}

bool TFtpStorageClient::RemovePartialUpload(const QString& partName)
{
    // After a broken connection the command logs in anew; a file that never came into being
    // is gone as well.
    try {
        Ftp->Delete(partName);
        return true;
    } catch (const ENetError& e) {
        // A refused delete may only mean that the file is not there, so the listing decides. After
        // any other failure nothing is known, and false makes the caller report the file as left
        // behind.
        return e.Failure() == NetFailure::ServerRefusal && IsConnected() && !NameListed(partName);
    }
}

bool TFtpStorageClient::NameListed(const QString& name)
{
    try {
        for (const FtpListEntry& entry : Ftp->List())
            if (entry.Name == name)
                return true;
        return false;
    } catch (const ENetError&) {
        // When the listing fails the name counts as present, so a removal is never reported
        // without proof.
        return true;
    }
}

void TFtpStorageClient::RetrieveArchive(TRemoteFile* item, TStream* target)
{
    if (!IsConnected())
        return;
    BeginOperation();
    const auto end = qScopeGuard([this] { EndOperation(); });
    // The total for the progress display is the stored size from the listing, or DataSize when the
    // stored size is 0.
    TransferTotal = item->StoredSize > 0 ? std::int64_t(item->StoredSize) : item->DataSize;
    if (OnRetrieveBegin)
        OnRetrieveBegin(this);
    const auto retrieveEnd = qScopeGuard([this] {
        if (OnRetrieveEnd)
            OnRetrieveEnd(this);
    });
    // Bytes go to target as they arrive, so an error midway leaves it partly written; the
    // exception passes to the caller after both guards have run.
    Ftp->Get(
        item->Name, [target](const char* data, qsizetype size) { target->WriteBuffer(data, size); },
        [this](qint64 done) { return Progress(OnRetrieveProgress, done); });
}

bool TFtpStorageClient::DeleteItem(TRemoteItem* item)
{
    return DeleteItems({item});
}

// Deletes on the server only: the items stay in the tree until the caller refreshes. Items outside
// the current directory are skipped, and the first server error ends the loop by exception.
bool TFtpStorageClient::DeleteItems(const std::vector<TRemoteItem*>& items)
{
    if (!IsConnected() || !CurrentDirectory)
        return false;
    BeginOperation();
    const auto end = qScopeGuard([this] { EndOperation(); });
    for (TRemoteItem* item : items) {
        // The up-directory entry has no name of its own: nothing to send for it.
        if (!CurrentDirectory->Contains(item) || dynamic_cast<TFtpUpDirectory*>(item))
            continue;
        if (item->IsFile())
            Ftp->Delete(item->Name);
        else if (item->IsDirectory())
            Ftp->RemoveDir(item->Name);
    }
    return true;
}

bool TFtpStorageClient::ChangeDirectory(TRemoteDirectory* directory)
{
    if (!IsConnected() || !directory)
        return false;
    BeginOperation();
    const auto end = qScopeGuard([this] { EndOperation(); });
    // The root has no name and is reached as "/". Any other directory is sent by its bare name, so
    // it has to lie directly in the current one.
    Ftp->ChangeDir(directory->Name.isEmpty() && directory == RootDirectory.get() ? u"/"_s
                                                                                 : directory->Name);
    // ChangeDir throws when it fails, so this line is reached only when the server has moved too.
    CurrentDirectory = directory;
    return true;
}

bool TFtpStorageClient::ChangeToParentDirectory()
{
    if (!IsConnected() || !CurrentDirectory || !CurrentDirectory->Parent)
        return false;
    BeginOperation();
    const auto end = qScopeGuard([this] { EndOperation(); });
    Ftp->ChangeDirUp();
    // The new directory is not listed here; that is left to Refresh.
    CurrentDirectory = CurrentDirectory->Parent;
    return true;
}

bool TFtpStorageClient::CreateRemoteDirectory(TRemoteDirectory** created)
{
    if (created)
        *created = nullptr;
    if (!IsConnected() || !CurrentDirectory || !OnGetDirectoryName)
        return false;
    QString value;
    bool abort = false;
    OnGetDirectoryName(this, value, abort);
    if (abort)
        return false;
    // The operation begins only after the name is known, so the keep-alive timer goes on working
    // while the user types.
    BeginOperation();
    const auto end = qScopeGuard([this] { EndOperation(); });
    Ftp->MakeDir(value);
    // The local item is made after MakeDir has succeeded, so a refused directory never appears in
    // the tree.
    std::unique_ptr<TRemoteDirectory> directory = CreateDirectoryItem(CurrentDirectory);
    auto* item = static_cast<TFtpDirectory*>(directory.get());
    item->Name = value;
    item->ParseName();
    item->CreatedHere = true;
    CurrentDirectory->Add(directory.release());
    if (created)
        *created = item;
    return true;
}

void TFtpStorageClient::ListCurrent()
{
    // List finishes before LoadListing clears anything, so a failed listing leaves the old items
    // in place.
    static_cast<TFtpDirectory*>(CurrentDirectory)->LoadListing(Ftp->List(), true);
}

bool TFtpStorageClient::Refresh()
{
    if (!IsConnected() || !CurrentDirectory)
        return false;
    BeginOperation();
    const auto end = qScopeGuard([this] { EndOperation(); });
    ListCurrent();
    return true;
}

void TFtpStorageClient::WriteSettings(TCustomIniFile* ini)
{
    // Keys are numbered by account, so those of deleted accounts would stay behind if the section
    // were not emptied first.
    ini->EraseSection(SectionName);
    Accounts.SaveToIni(ini, SectionName);
}

void TFtpStorageClient::ReadSettings(TCustomIniFile* ini)
{
    Accounts.LoadFromIni(ini, SectionName);
}

// Logs in with the active account, asking for what it lacks. Both callbacks must be set
// beforehand, even if the account has a user name. The tree is reset and the timer started only
// after a successful login.
bool TFtpStorageClient::Connect()
{
    TFtpAccount* account = Accounts.GetActiveFtpAccount();
    if (IsConnected() || !account || !OnGetPassword || !OnGetUsername)
        return false;
    Ftp = std::make_unique<FtpConnection>();
    FtpConnectOptions options;
    options.Host = account->Host;
    options.Username = account->Username;
    options.Passive = account->Passive;
    // Without TLS the mode, version, timeout and certificate keep the defaults of the options.
    if (account->UseTLS) {
        options.Tls = account->TLSMode == 1 ? FtpTlsMode::Explicit : FtpTlsMode::Implicit;
        options.MinTlsVersion =
            account->TLSVersion == 1 || account->TLSVersion == 2 ? account->TLSVersion : 3;
        options.ReadTimeoutMs = 30000;
        // The certificate is used only if the stored text can be turned back into one; an empty or
        // unusable text leaves the option unset.
        if (const auto chosen = ChosenCertificate::FromStored(account->TrustedCertificate))
            options.TrustedCertificate = chosen->Pem();
    }
    options.Port = account->Port;
    bool abort = false;
    // The name typed here serves this connection only and is not written back to the account.
    if (options.Username.isEmpty()) {
        QString value;
        OnGetUsername(this, value, abort);
        if (abort) {
            Ftp.reset();
            return false;
        }
        options.Username = value;
    }
    QString password;
    OnGetPassword(this, password, abort);
    if (abort) {
        Wipe(password);
        Ftp.reset();
        return false;
    }
    options.Password = password.toUtf8();
    Wipe(password);
    // The guard stands before Connect so that the password bytes are overwritten even when the
    // login throws.
    const auto wipe = qScopeGuard([&options] { options.Password.fill('\0'); });
    Ftp->Connect(options);
    RootDirectory->Clear();
    CurrentDirectory = RootDirectory.get();
    // No BeginOperation came before this: the call is here to start the keep-alive timer.
    EndOperation();
    return true;
}

bool TFtpStorageClient::Disconnect()
{
    if (!IsConnected())
        return false;
    Ftp->Disconnect();
    Ftp.reset();
    RootDirectory->Clear();
    // Clearing the root drops the subdirectories, so CurrentDirectory must not go on pointing at
    // one of them.
    CurrentDirectory = RootDirectory.get();
    // This has no matching EndOperation on purpose: it stops the keep-alive timer, which has no
    // connection left to serve.
    BeginOperation();
    return true;
}

bool TFtpStorageClient::IsConnected() const
{
    return Ftp && Ftp->IsConnected();
}

QString TFtpStorageClient::ServerPath() const
{
    return Ftp ? Ftp->CurrentPath() : QString();
}

void TFtpStorageClient::BeginOperation()
{
    GetKeepAliveTimer()->stop();
}

// Starts the wait anew, so the interval counts from the end of the last operation. Without an
// active account the timer is left as it is.
void TFtpStorageClient::EndOperation()
{
    const TFtpAccount* account = Accounts.GetActiveFtpAccount();
    if (!account)
        return;
    QTimer* timer = GetKeepAliveTimer();
    timer->stop();
    if (account->Noop && account->NoopInterval > 0) {
        // The setting is in seconds and the timer takes milliseconds: 30 becomes 30000. The
        // product is formed in 64 bits, because a large interval would overflow an int.
        timer->setInterval(std::chrono::milliseconds(std::int64_t(account->NoopInterval) * 1000));
        timer->start();
    }
}

QTimer* TFtpStorageClient::GetKeepAliveTimer()
{
    // The timer is made on first use and its signal connected once, so each timeout gives a single
    // tick.
    if (!FKeepAliveTimer) {
        FKeepAliveTimer = std::make_unique<QTimer>();
        QObject::connect(FKeepAliveTimer.get(), &QTimer::timeout, this,
                         &TFtpStorageClient::KeepAliveTimerTick);
    }
    return FKeepAliveTimer.get();
}

void TFtpStorageClient::KeepAliveTimerTick()
{
    if (!IsConnected())
        return;
    // A timer's slot must not throw: a failing NOOP is reported like any operation's error.
    try {
        if (OnBeforeNoop)
            OnBeforeNoop(this);
        Ftp->Noop();
        if (OnAfterNoop)
            OnAfterNoop(this);
    } catch (const Exception& e) {
        // Stopping prevents the same error from being reported at every interval; the next
        // EndOperation starts the timer again.
        GetKeepAliveTimer()->stop();
        if (OnKeepAliveFailed)
            OnKeepAliveFailed(e.Message());
    }
}

// Walks from the root to the account's default directory, one component at a time, listing each on
// the way. The result is true even if the walk stops early; false means that nothing was sent.
bool TFtpStorageClient::GoToDefaultDirectory()
{
    const TFtpAccount* account = Accounts.GetActiveFtpAccount();
    if (!IsConnected() || !account)
        return false;
    const QString path = account->DefaultDir.trimmed();
    if (path.isEmpty())
        return false;
    QStringList components;
    // Both slashes separate and empty parts vanish, so "/ledger//old\" gives "ledger" and "old". A
    // dot component refuses the whole path, since the local tree could not follow such a step.
    for (const QString& part : path.split(QRegularExpression(u"[/\\\\]"_s), Qt::SkipEmptyParts)) {
        if (part == u"."_s || part == u".."_s)
            return false;
        components.append(part);
    }
    if (components.isEmpty())
        return false;
    BeginOperation();
    const auto end = qScopeGuard([this] { EndOperation(); });
    // From elsewhere the server is sent back to the root and the root is listed anew. If the
    // client is already there, the listing it holds is used.
    if (CurrentDirectory != RootDirectory.get()) {
        Ftp->ChangeDir(u"/"_s);
        CurrentDirectory = RootDirectory.get();
        ListCurrent();
    }
    for (const QString& component : components) {
        TRemoteItem* next = nullptr;
        // The up entry has an empty name and components are never empty, so it cannot match. Names
        // are compared with case.
        for (int i = 0; i < CurrentDirectory->GetCount() && !next; ++i) {
            TRemoteItem* item = CurrentDirectory->GetItem(i);
            if (item->Name == component && item->IsDirectory())
                next = item;
        }
        // A missing directory ends the walk, and the client stays in the deepest one it reached.
        if (!next)
            break;
        Ftp->ChangeDir(component);
        CurrentDirectory = static_cast<TRemoteDirectory*>(next);
        // The next round searches these new items. Only the new directory is cleared and filled,
        // so its parents stay intact.
        ListCurrent();
    }
    return true;
}

TFtpStorageClient* GetFtpStorageClient()
{
    if (!ClientInstance())
        ClientInstance() = std::make_unique<TFtpStorageClient>();
    return ClientInstance().get();
}

// Replaces the client only if one was already made. The old one is destroyed, so pointers from an
// earlier GetFtpStorageClient call are no longer valid.
void RecreateFtpStorageClient()
{
    if (ClientInstance())
        ClientInstance() = std::make_unique<TFtpStorageClient>();
}

} // namespace Remotefilestorage
