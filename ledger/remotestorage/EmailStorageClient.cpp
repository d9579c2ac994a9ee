#include "EmailStorageClient.h"

#include "AppCommons.h"
#include "AtomicFile.h"
#include "ChosenCertificate.h"
#include "FileUtils.h"
#include "IdMessageEx.h"
#include "Pop3Client.h"
#include "SmtpClient.h"
#include "Stream.h"
#include "UnreadFiles.h"
#include "WholeFile.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QScopeGuard>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

using namespace Qt::StringLiterals;

namespace Remotefilestorage {

namespace {

// Fills a text with zeros before it goes, so a password does not linger in freed memory.
void Wipe(QString& text)
{
    text.fill(u'\0');
    text.clear();
}

QByteArray Utf8Secret(QString& text)
{
    QByteArray bytes = text.toUtf8();
    Wipe(text);
    return bytes;
}

[[noreturn]] void InvalidStructure()
{
    throw EInOutError(u"Invalid mailbox file structure."_s);
}

TDateTime ToDateTime(const QDateTime& value)
{
    const QDate d = value.date();
    const QTime t = value.time();
    return ComposeDateTime(EncodeDate(d.year(), d.month(), d.day()),
                           EncodeTime(t.hour(), t.minute(), t.second(), 0));
}

// Everything but the password, which stays as it is.
void Configure(MailServerSettings& s, const QString& host, const QString& username, bool useTls,
               std::int32_t version, std::int32_t mode, std::int32_t port,
               const QString& trustedCertificate)
{
    s.Host = host;
    s.Username = username;
    s.Tls = MailTlsMode::None;
    s.MinTlsVersion = 3;
    s.ReadTimeoutMs = 0;
    const std::optional<ChosenCertificate> chosen =
        ChosenCertificate::FromStored(trustedCertificate);
    s.TrustedCertificate = chosen ? chosen->Pem() : QByteArray();
    if (useTls) {
        s.MinTlsVersion = version == 1 || version == 2 ? version : 3;
        s.ReadTimeoutMs = 30000;
        s.Tls = mode == 1 ? MailTlsMode::Explicit : MailTlsMode::Implicit;
    }
    // After the TLS settings: the account's port is the one used, whatever TLS would suggest.
    s.Port = port;
}

// Little-endian integers of the mailbox file.
template <typename T> void WriteValue(TStream& stream, T value)
{
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    if constexpr (std::endian::native == std::endian::big)
        std::reverse(std::begin(bytes), std::end(bytes));
    stream.WriteBuffer(bytes, sizeof(T));
}

template <typename T> T ReadValue(TStream& stream)
{
    unsigned char bytes[sizeof(T)];
    if (stream.Read(bytes, sizeof(T)) != qint64(sizeof(T)))
        InvalidStructure();
    if constexpr (std::endian::native == std::endian::big)
        std::reverse(std::begin(bytes), std::end(bytes));
    T value;
    std::memcpy(&value, bytes, sizeof(T));
    return value;
}

qint64 Remaining(const TStream& stream)
{
    return stream.Size() - const_cast<TStream&>(stream).Position();
}

std::unique_ptr<TEmailStorageClient>& ClientInstance()
{
    static std::unique_ptr<TEmailStorageClient> client;
    return client;
}

} // namespace

// ---- account ----------------------------------------------------------------------------------

void TEmailAccount::ReadFromIni(TCustomIniFile* ini, const QString& section, int index)
{
    auto key = [index](const char16_t* name) {
        return AccountKey(QString::fromUtf16(name), index);
    };
    SessionName = ini->ReadString(section, key(u"SessionName"), SessionName);
    SmtpHost = ini->ReadString(section, key(u"SmtpHost"), SmtpHost);
    SmtpUsername = ini->ReadString(section, key(u"SmtpUsername"), SmtpUsername);
    SmtpPort = ini->ReadInteger(section, key(u"SmtpPort"), SmtpPort);
    SmtpUseTLS = ini->ReadBool(section, key(u"SmtpUseTLS"), SmtpUseTLS);
    SmtpTLSMode = ini->ReadInteger(section, key(u"SmtpTLSMode"), SmtpTLSMode);
    SmtpTLSVersion = ini->ReadInteger(section, key(u"SmtpTLSVersion"), SmtpTLSVersion);
    SenderName = ini->ReadString(section, key(u"SenderName"), SenderName);
    SenderAddress = ini->ReadString(section, key(u"SenderAddress"), SenderAddress);
    Pop3Host = ini->ReadString(section, key(u"Pop3Host"), Pop3Host);
    Pop3Username = ini->ReadString(section, key(u"Pop3Username"), Pop3Username);
    Pop3Port = ini->ReadInteger(section, key(u"Pop3Port"), Pop3Port);
    Pop3UseTLS = ini->ReadBool(section, key(u"Pop3UseTLS"), Pop3UseTLS);
    Pop3TLSMode = ini->ReadInteger(section, key(u"Pop3TLSMode"), Pop3TLSMode);
    Pop3TLSVersion = ini->ReadInteger(section, key(u"Pop3TLSVersion"), Pop3TLSVersion);
    CommonUser = ini->ReadBool(section, key(u"CommonUser"), CommonUser);
    TrustedCertificate = ini->ReadString(section, key(u"TrustedCertificate"), TrustedCertificate);
    // Compared unsigned, so a negative number counts as too large.
    auto clamp = [](std::int32_t& value, std::uint32_t limit, std::int32_t fallback) {
        if (value == 0 || std::uint32_t(value) > limit)
            value = fallback;
    };
    clamp(SmtpPort, 65535, 25);
    clamp(Pop3Port, 65535, 110);
    clamp(SmtpTLSMode, 2, 2);
    clamp(Pop3TLSMode, 2, 2);
    clamp(SmtpTLSVersion, 3, 3);
    clamp(Pop3TLSVersion, 3, 3);
}

void TEmailAccount::WriteToIni(TCustomIniFile* ini, const QString& section, int index) const
{
    auto key = [index](const char16_t* name) {
        return AccountKey(QString::fromUtf16(name), index);
    };
    ini->WriteString(section, key(u"SessionName"), SessionName);
    ini->WriteString(section, key(u"SmtpHost"), SmtpHost);
    ini->WriteString(section, key(u"SmtpUsername"), SmtpUsername);
    ini->WriteInteger(section, key(u"SmtpPort"), SmtpPort);
    ini->WriteBool(section, key(u"SmtpUseTLS"), SmtpUseTLS);
    ini->WriteInteger(section, key(u"SmtpTLSVersion"), SmtpTLSVersion);
    ini->WriteInteger(section, key(u"SmtpTLSMode"), SmtpTLSMode);
    ini->WriteString(section, key(u"SenderName"), SenderName);
    ini->WriteString(section, key(u"SenderAddress"), SenderAddress);
    ini->WriteString(section, key(u"Pop3Host"), Pop3Host);
    ini->WriteString(section, key(u"Pop3Username"), Pop3Username);
    ini->WriteInteger(section, key(u"Pop3Port"), Pop3Port);
    ini->WriteBool(section, key(u"Pop3UseTLS"), Pop3UseTLS);
    ini->WriteInteger(section, key(u"Pop3TLSVersion"), Pop3TLSVersion);
    ini->WriteInteger(section, key(u"Pop3TLSMode"), Pop3TLSMode);
    ini->WriteBool(section, key(u"CommonUser"), CommonUser);
    // Written only when chosen: the settings of an account without one stay as they were.
    if (!TrustedCertificate.isEmpty())
        ini->WriteString(section, key(u"TrustedCertificate"), TrustedCertificate);
}

void TEmailAccount::Assign(const TAccessAccount* source)
{
    if (const auto* email = dynamic_cast<const TEmailAccount*>(source))
        *this = *email;
}

QString TEmailAccount::GetMailboxFileTitle() const
{
    return ValidFileName(SenderAddress);
}

std::unique_ptr<TAccessAccount> TEmailAccountsLib::CreateAccount() const
{
    return std::make_unique<TEmailAccount>();
}

TEmailAccount* TEmailAccountsLib::GetEmailAccount(int index) const
{
    return dynamic_cast<TEmailAccount*>(GetAccount(index));
}

TEmailAccount* TEmailAccountsLib::GetActiveEmailAccount() const
{
    return dynamic_cast<TEmailAccount*>(ActiveAccount);
}

// ---- the mailbox file -------------------------------------------------------------------------

void TEmailFile::WriteText(TStream& stream, const QString& text) const
{
    WriteValue<std::int32_t>(stream, std::int32_t(text.size()));
    if (!text.isEmpty()) {
        QByteArray units(text.size() * 2, Qt::Uninitialized);
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t unit = text.at(i).unicode();
            units[2 * i] = char(unit & 0xFF);
            units[2 * i + 1] = char(unit >> 8);
        }
        stream.WriteBuffer(units.constData(), units.size());
    }
}

void TEmailFile::WriteTexts(TStream& stream, const QStringList& list) const
{
    WriteValue<std::int32_t>(stream, std::int32_t(list.size()));
    for (const QString& text : list)
        WriteText(stream, text);
}

void TEmailFile::ReadText(TStream& stream, QString& text)
{
    const std::uint32_t length = ReadValue<std::uint32_t>(stream);
    if (qint64(length) * 2 > Remaining(stream))
        InvalidStructure();
    QByteArray units(qsizetype(length) * 2, Qt::Uninitialized);
    stream.ReadBuffer(units.data(), units.size());
    text.resize(qsizetype(length));
    for (qsizetype i = 0; i < qsizetype(length); ++i)
        text[i] = QChar(char16_t(uchar(units[2 * i]) | (uchar(units[2 * i + 1]) << 8)));
}

void TEmailFile::ReadTexts(TStream& stream, QStringList& list)
{
    list.clear();
    const std::uint32_t count = ReadValue<std::uint32_t>(stream);
    // Each text takes at least its length: a count beyond that is no list of this file.
    if (qint64(count) * 4 > Remaining(stream))
        InvalidStructure();
    for (std::uint32_t i = 0; i < count; ++i) {
        QString text;
        ReadText(stream, text);
        list.append(text);
    }
}

void TEmailFile::WriteToStream(TStream& stream) const
{
    WriteText(stream, Name);
    WriteText(stream, Description);
    WriteValue<double>(stream, DateTime);
    WriteValue<std::uint32_t>(stream, StoredSize);
    WriteText(stream, Uid);
    const unsigned char pending = HeaderPending ? 1 : 0;
    stream.WriteBuffer(&pending, 1);
    WriteText(stream, Sender);
    WriteTexts(stream, Recipients);
}

void TEmailFile::ReadFromStream(TStream& stream, std::int32_t)
{
    ReadText(stream, Name);
    ReadText(stream, Description);
    DateTime = ReadValue<double>(stream);
    // A date no calendar holds would only break the list later.
    if (!std::isfinite(DateTime) || std::fabs(DateTime) > 3e6)
        InvalidStructure();
    StoredSize = ReadValue<std::uint32_t>(stream);
    ReadText(stream, Uid);
    const auto pending = ReadValue<std::uint8_t>(stream);
    if (pending > 1)
        InvalidStructure();
    HeaderPending = pending == 1;
    ReadText(stream, Sender);
    ReadTexts(stream, Recipients);
    ParseName();
}

int TEmailDirectory::GetPendingCount() const
{
    int count = 0;
    for (int i = 0; i < GetCount(); ++i)
        if (const auto* file = dynamic_cast<const TEmailFile*>(GetItem(i));
            file && file->HeaderPending)
            ++count;
    return count;
}

void TEmailDirectory::SaveToFile(const QString& fileName) const
{
    TMemoryStream stream;
    WriteValue<std::int32_t>(stream, FormatVersion);
    std::int32_t count = 0;
    for (int i = 0; i < GetCount(); ++i)
        if (dynamic_cast<const TEmailFile*>(GetItem(i)))
            ++count;
    WriteValue<std::int32_t>(stream, count);
    for (int i = 0; i < GetCount(); ++i)
        if (const auto* file = dynamic_cast<const TEmailFile*>(GetItem(i)))
            file->WriteToStream(stream);
    stream.SetPosition(0);
    AtomicWriteFile(fileName, stream.ReadAll());
}

void TEmailDirectory::LoadFromFile(const QString& fileName)
{
    // The company's own file: a link (perhaps to another company's mailbox) or a pipe under its
    // name is named, never read through nor waited on.
    const TWholeFile file = TryReadOwnFile(fileName);
    if (file.Error != 0)
        throw EInOutError(WholeFileFailureText(fileName, file));
    LoadFromBytes(file.Bytes);
}

void TEmailDirectory::LoadFromBytes(const QByteArray& bytes)
{
    if (bytes.isEmpty()) {
        Clear();
        return;
    }
    if (bytes.size() < 8)
        InvalidStructure();
    TMemoryStream stream;
    stream.WriteBuffer(bytes.constData(), bytes.size());
    stream.SetPosition(0);
    const std::int32_t version = ReadValue<std::int32_t>(stream);
    const std::uint32_t count = ReadValue<std::uint32_t>(stream);
    // A record takes at least 33 bytes: a count beyond that is no mailbox file.
    if (qint64(count) * 33 > Remaining(stream))
        InvalidStructure();
    // Read apart first: a damaged file leaves the items as they were.
    std::vector<std::unique_ptr<TEmailFile>> files;
    for (std::uint32_t i = 0; i < count; ++i) {
        auto item = std::make_unique<TEmailFile>(this);
        item->ReadFromStream(stream, version);
        files.push_back(std::move(item));
    }
    Clear();
    for (auto& item : files)
        Add(item.release());
}

void TEmailDirectory::SynchronizeUids(const QStringList& listing)
{
    // Lines are compared exactly: two ids that differ only in letter case are two messages.
    QSet<QString> lines(listing.begin(), listing.end());
    QSet<QString> known;
    for (int i = GetCount() - 1; i >= 0; --i) {
        auto* file = dynamic_cast<TEmailFile*>(GetItem(i));
        if (file && !lines.contains(file->Uid))
            Delete(file);
        else if (file)
            known.insert(file->Uid);
    }
    for (const QString& line : listing) {
        if (known.contains(line))
            continue;
        auto* file = new TEmailFile(this);
        file->Uid = line;
        Add(file);
        known.insert(line);
    }
}

// ---- the client -------------------------------------------------------------------------------

TEmailStorageClient::TEmailStorageClient()
{
    RootDirectory = CreateDirectoryItem(nullptr);
    RootDirectory->Client = this;
}

TEmailStorageClient::~TEmailStorageClient()
{
    FreeConnections();
}

QString TEmailStorageClient::GetName() const
{
    return u"Mailbox"_s;
}

QString TEmailStorageClient::GetDescription() const
{
    return u"Database and settings remote storage via an mailbox (SMTP & POP3)"_s;
}

void TEmailStorageClient::UploadDatabase(TStream* data, TRemoteFile** created)
{
    StoreArchive(data, created, akDatabase);
}

void TEmailStorageClient::UploadSettings(TStream* data, TRemoteFile** created)
{
    StoreArchive(data, created, akSettings);
}

std::unique_ptr<TRemoteFile> TEmailStorageClient::CreateFileItem(TRemoteDirectory* parent)
{
    return std::make_unique<TEmailFile>(parent);
}

std::unique_ptr<TRemoteDirectory> TEmailStorageClient::CreateDirectoryItem(TRemoteDirectory* parent)
{
    return std::make_unique<TEmailDirectory>(parent);
}

void TEmailStorageClient::WriteSettings(TCustomIniFile* ini)
{
    ini->EraseSection(SectionName);
    Accounts.SaveToIni(ini, SectionName);
}

void TEmailStorageClient::ReadSettings(TCustomIniFile* ini)
{
    Accounts.LoadFromIni(ini, SectionName);
}

void TEmailStorageClient::ConfigurePop3(Pop3Client& pop3)
{
    const TEmailAccount* a = Accounts.GetActiveEmailAccount();
    if (!a)
        return;
    Configure(pop3.Settings, a->Pop3Host, a->CommonUser ? a->SmtpUsername : a->Pop3Username,
              a->Pop3UseTLS, a->Pop3TLSVersion, a->Pop3TLSMode, a->Pop3Port, a->TrustedCertificate);
}

void TEmailStorageClient::ConfigureSmtp(SmtpClient& smtp)
{
    const TEmailAccount* a = Accounts.GetActiveEmailAccount();
    if (!a)
        return;
    Configure(smtp.Settings, a->SmtpHost, a->SmtpUsername, a->SmtpUseTLS, a->SmtpTLSVersion,
              a->SmtpTLSMode, a->SmtpPort, a->TrustedCertificate);
    MailAgent = (MyApp().ProductName() + u' ' + MyApp().FileVersion()).trimmed();
}

void TEmailStorageClient::FreeConnections()
{
    Pop3.reset();
    Smtp.reset();
}

QString TEmailStorageClient::GetMailboxFileName() const
{
    const TEmailAccount* account = Accounts.GetActiveEmailAccount();
    // Without a folder the file would land wherever the process happens to be.
    if (!account || MailboxFolder.isEmpty())
        return {};
    QString folder = MailboxFolder;
    if (!folder.isEmpty() && !folder.endsWith(u'/'))
        folder += u'/';
    return folder + account->GetMailboxFileTitle();
}

bool TEmailStorageClient::Ask(const TValueQueryHandler& handler, QString& value)
{
    value.clear();
    bool abort = false;
    handler(this, value, abort);
    if (abort)
        Wipe(value);
    return !abort;
}

bool TEmailStorageClient::Connect()
{
    const TEmailAccount* account = Accounts.GetActiveEmailAccount();
    if (Connected || !account || !OnGetPassword || !OnGetUsername)
        return false;
    FreeConnections();
    RootDirectory->Clear();
    auto* root = static_cast<TEmailDirectory*>(RootDirectory.get());
    const QString fileName = GetMailboxFileName();
    bool loaded = false;
    if (QFileInfo::exists(fileName)) {
        try {
            // The empty mailbox file made below replaces one that did not load only once a
            // checked copy of it is kept.
            LoadKeepingUnread(fileName, [&] { root->LoadFromFile(fileName); });
            loaded = true;
        } catch (const Exception& e) {
            if (!OnMailboxFileReadError)
                throw;
            bool abort = false;
            OnMailboxFileReadError(this, WithWhereUnreadFileStays(e.Message(), fileName), abort);
            if (abort)
                return false;
        }
    }
    if (!loaded) {
        try {
            if (!QDir(MailboxFolder).exists() && !ForceDirectoryPath(MailboxFolder))
                throw EInOutError(u"Cannot create the folder %1."_s.arg(MailboxFolder));
            AtomicWriteFile(fileName, {});
        } catch (const Exception& e) {
            if (!OnMailboxFileCreateError)
                throw;
            bool abort = false;
            OnMailboxFileCreateError(this, e.Message(), abort);
            if (abort)
                return false;
        }
    }
    Pop3 = std::make_unique<Pop3Client>();
    ConfigurePop3(*Pop3);
    Smtp = std::make_unique<SmtpClient>();
    ConfigureSmtp(*Smtp);
    if (Pop3->Settings.Username.isEmpty()) {
        QString value;
        if (!Ask(OnGetUsername, value)) {
            FreeConnections();
            return false;
        }
        Pop3->Settings.Username = value;
        if (account->CommonUser)
            Smtp->Settings.Username = value;
    }
    QString password;
    if (!Ask(OnGetPassword, password)) {
        FreeConnections();
        return false;
    }
    Pop3->Settings.Password = Utf8Secret(password);
    if (account->CommonUser)
        Smtp->Settings.Password = Pop3->Settings.Password;
    CurrentDirectory = RootDirectory.get();
    Pop3->Connect();
    try {
        const bool ok = SynchronizeMessages();
        Pop3->Disconnect();
        if (!ok) {
            FreeConnections();
            return false;
        }
    } catch (...) {
        FreeConnections();
        throw;
    }
    if (!SaveMailboxFile()) {
        FreeConnections();
        return false;
    }
    Connected = true;
    return true;
}

bool TEmailStorageClient::Disconnect()
{
    if (!Connected)
        return false;
    FreeConnections();
    Connected = false;
    return true;
}

bool TEmailStorageClient::SynchronizeMessages()
{
    if (OnSynchronizeBegin)
        OnSynchronizeBegin(this);
    const QStringList listing = Pop3->Uidl();
    auto* directory = static_cast<TEmailDirectory*>(CurrentDirectory);
    directory->SynchronizeUids(listing);
    if (OnExamineBegin) {
        bool abort = false;
        OnExamineBegin(this, abort, directory->GetPendingCount());
        if (abort)
            return false;
    }
    if (!ExamineMessages(directory, listing))
        return false;
    if (OnSynchronizeEnd)
        OnSynchronizeEnd(this);
    return true;
}

bool TEmailStorageClient::ExamineMessages(TRemoteDirectory* directory, const QStringList& listing)
{
    QHash<QString, int> positions;
    positions.reserve(listing.size());
    for (int i = int(listing.size()) - 1; i >= 0; --i)
        positions.insert(listing[i], i);
    const int count = directory->GetCount();
    for (int i = 0; i < count; ++i) {
        auto* file = dynamic_cast<TEmailFile*>(directory->GetItem(i));
        if (!file || !file->HeaderPending)
            continue;
        const auto found = positions.constFind(file->Uid);
        if (found == positions.constEnd())
            continue;
        const int number = found.value() + 1;
        TIdMessageEx message;
        message.Load(Pop3->RetrieveHeader(number), true);
        const ReceivedMessage& header = message.Received;
        file->Name = header.Subject;
        file->DateTime = header.Date ? ToDateTime(*header.Date) : TDateTime(0);
        file->ParseName();
        file->HeaderPending = false;
        file->Sender = header.From;
        file->Recipients.append(header.Recipients);
        if (file->IsArchive())
            file->StoredSize =
                std::uint32_t(std::min<quint64>(Pop3->RetrieveMsgSize(number), kUnknownSize - 1));
        if (OnExamineProgress) {
            bool abort = false;
            OnExamineProgress(this, abort, count, i + 1);
            if (abort)
                return false;
        }
    }
    return true;
}

bool TEmailStorageClient::SaveMailboxFile()
{
    if (!Accounts.GetActiveEmailAccount())
        return false;
    try {
        static_cast<TEmailDirectory*>(CurrentDirectory ? CurrentDirectory : RootDirectory.get())
            ->SaveToFile(GetMailboxFileName());
    } catch (const Exception& e) {
        if (!OnMailboxFileWriteError)
            throw;
        bool abort = false;
        OnMailboxFileWriteError(this, e.Message(), abort);
        return !abort;
    }
    return true;
}

void TEmailStorageClient::ConnectPop3IfNeeded()
{
    if (!Pop3->Connected())
        Pop3->Connect();
}

bool TEmailStorageClient::Refresh()
{
    if (!Connected)
        return false;
    try {
        ConnectPop3IfNeeded();
        SynchronizeMessages();
        Pop3->Disconnect();
    } catch (...) {
        Pop3->Close();
        throw;
    }
    SaveMailboxFile();
    return true;
}

int TEmailStorageClient::MessageNumber(const TRemoteFile* item, const QStringList& listing) const
{
    const auto* file = dynamic_cast<const TEmailFile*>(item);
    // Exactly: a DELE must never hit a message whose id differs only in letter case.
    const qsizetype position = file && !file->Uid.isEmpty() ? listing.indexOf(file->Uid) : -1;
    if (position < 0)
        throw Exception(u"Resource not found."_s);
    return int(position) + 1;
}

void TEmailStorageClient::StoreArchive(TStream* data, TRemoteFile** created, TArchiveKind kind)
{
    const TEmailAccount* account = Accounts.GetActiveEmailAccount();
    if (!Smtp || !account || !CurrentDirectory)
        return;
    if ((Smtp->Settings.Username.isEmpty() && !OnGetSmtpUsername) ||
        (Smtp->Settings.Password.isEmpty() && !OnGetSmtpPassword))
        return;
    std::unique_ptr<TRemoteFile> item = CreateFileItem(CurrentDirectory);
    const qint64 size = data->Size();
    item->DataSize = item->StoredSize = std::uint32_t(size);
    item->Kind = kind;
    item->MakeName();
    if (created)
        *created = nullptr;

    TIdMessageEx message;
    message.Outgoing.BodyText = u"Archiwum programu "_s + MyApp().ProductName() +
                                u". Wiadomość wygenerowana automatycznie."_s;
    message.Outgoing.Subject = item->Name;
    message.Outgoing.FromAddress = account->SenderAddress.toUtf8();
    message.Outgoing.FromName = account->SenderName;
    message.Outgoing.Recipients = {account->SenderAddress.toUtf8()};
    message.Outgoing.MailAgent = MailAgent;
    message.Outgoing.Date = QDateTime::currentDateTime();
    message.GenerateMessageId({}, 16);
    data->SetPosition(0);
    message.Outgoing.Attachments.push_back({item->Name, "application/zip", data->ReadAll()});
    const QByteArray bytes = message.SaveToBytes();
    message.Outgoing.Attachments.clear();
    TransferTotal = bytes.size();
    item->StoredSize = std::uint32_t(std::min<qint64>(bytes.size(), kUnknownSize - 1));

    bool askedUsername = false;
    bool askedPassword = false;
    if (Smtp->Settings.Username.isEmpty()) {
        QString value;
        if (!Ask(OnGetSmtpUsername, value))
            return;
        Smtp->Settings.Username = value;
        askedUsername = true;
    }
    if (Smtp->Settings.Password.isEmpty()) {
        QString value;
        if (!Ask(OnGetSmtpPassword, value))
            return;
        Smtp->Settings.Password = Utf8Secret(value);
        askedPassword = true;
    }
    if (OnStoreBegin)
        OnStoreBegin(this);
    const auto end = qScopeGuard([this] {
        if (OnStoreEnd)
            OnStoreEnd(this);
    });
    try {
        Smtp->Send(message.Outgoing.FromAddress, message.Outgoing.Recipients, bytes,
                   [this](qint64 done) { return Progress(OnStoreProgress, done); });
    } catch (const EMailConnectError&) {
        // Asked again at the next store: the answers may have been what failed.
        if (askedUsername)
            Smtp->Settings.Username.clear();
        if (askedPassword)
            Smtp->Settings.WipePassword();
        throw;
    } catch (const EAbort&) {
        AbortSmtp();
        RecreateSmtp();
        throw;
    }
    item->ParseName();
    TRemoteFile* stored = item.get();
    CurrentDirectory->Add(item.release());
    if (created)
        *created = stored;
}

void TEmailStorageClient::RetrieveArchive(TRemoteFile* item, TStream* target)
{
    if (!Connected || !item)
        return;
    try {
        ConnectPop3IfNeeded();
        const int number = MessageNumber(item, Pop3->Uidl());
        if (item->StoredSize != kUnknownSize)
            TransferTotal = item->StoredSize;
        if (OnRetrieveBegin)
            OnRetrieveBegin(this);
        const auto end = qScopeGuard([this] {
            if (OnRetrieveEnd)
                OnRetrieveEnd(this);
        });
        TIdMessageEx message;
        message.Load(
            Pop3->Retrieve(number,
                           [this](qint64 done) { return Progress(OnRetrieveProgress, done); }),
            false);
        const MimePart* attachment = message.Received.FirstAttachment();
        if (message.Received.Subject != item->Name || !attachment ||
            attachment->FileName != item->Name)
            throw Exception(u"Invalid resource."_s);
        target->WriteBuffer(attachment->Data.constData(), attachment->Data.size());
        target->SetPosition(0);
        Pop3->Disconnect();
    } catch (const EAbort&) {
        AbortPop3();
        RecreatePop3();
        throw;
    } catch (...) {
        Pop3->Close();
        throw;
    }
}

bool TEmailStorageClient::DeleteItem(TRemoteItem* item)
{
    return DeleteItems({item});
}

bool TEmailStorageClient::DeleteItems(const std::vector<TRemoteItem*>& items)
{
    if (!Connected || items.empty())
        return false;
    try {
        ConnectPop3IfNeeded();
        const QStringList listing = Pop3->Uidl();
        for (TRemoteItem* item : items)
            if (const auto* file = dynamic_cast<const TEmailFile*>(item))
                Pop3->Delete(MessageNumber(file, listing));
        Pop3->Disconnect();
    } catch (...) {
        // Without QUIT the server deletes none of the messages marked in this session.
        Pop3->Close();
        throw;
    }
    return true;
}

void TEmailStorageClient::GetMessageHeaders(TRemoteFile* item, QStringList& list)
{
    if (!Connected || !item)
        return;
    try {
        ConnectPop3IfNeeded();
        const int number = MessageNumber(item, Pop3->Uidl());
        TIdMessageEx message;
        message.Load(Pop3->RetrieveHeader(number), true);
        list = message.Received.RawHeaderLines;
        Pop3->Disconnect();
    } catch (...) {
        Pop3->Close();
        throw;
    }
}

void TEmailStorageClient::UpdateMessageSize(TRemoteFile* item)
{
    if (!Connected || !item)
        return;
    try {
        ConnectPop3IfNeeded();
        const int number = MessageNumber(item, Pop3->Uidl());
        item->StoredSize =
            std::uint32_t(std::min<quint64>(Pop3->RetrieveMsgSize(number), kUnknownSize - 1));
        Pop3->Disconnect();
    } catch (...) {
        Pop3->Close();
        throw;
    }
}

void TEmailStorageClient::AbortPop3()
{
    if (!Pop3)
        return;
    try {
        Pop3->SendQuit();
    } catch (const Exception&) {
        Pop3->Close();
    }
}

void TEmailStorageClient::AbortSmtp()
{
    // libcurl has already ended the session when the progress callback refused to go on.
}

void TEmailStorageClient::RecreatePop3()
{
    auto fresh = std::make_unique<Pop3Client>();
    ConfigurePop3(*fresh);
    if (Pop3) {
        std::swap(fresh->Settings.Password, Pop3->Settings.Password);
        // A login name asked for at the connection is kept with the password: the account has
        // none to configure, and the connection's next operation would fail without it.
        if (fresh->Settings.Username.isEmpty())
            fresh->Settings.Username = Pop3->Settings.Username;
    }
    Pop3 = std::move(fresh);
}

void TEmailStorageClient::RecreateSmtp()
{
    auto fresh = std::make_unique<SmtpClient>();
    ConfigureSmtp(*fresh);
    if (Smtp) {
        std::swap(fresh->Settings.Password, Smtp->Settings.Password);
        if (fresh->Settings.Username.isEmpty())
            fresh->Settings.Username = Smtp->Settings.Username;
    }
    Smtp = std::move(fresh);
}

TEmailStorageClient* GetEmailStorageClient()
{
    if (!ClientInstance())
        ClientInstance() = std::make_unique<TEmailStorageClient>();
    return ClientInstance().get();
}

void RecreateEmailStorageClient()
{
    if (ClientInstance())
        ClientInstance() = std::make_unique<TEmailStorageClient>();
}

} // namespace Remotefilestorage
