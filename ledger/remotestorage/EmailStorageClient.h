#pragma once

#include "RemoteFileStorageClient.h"

#include <QStringList>

#include <memory>

class Pop3Client;
class SmtpClient;

namespace Remotefilestorage {

class TIdMessageEx;

// One mailbox: archives go out by SMTP from SenderAddress to itself and are read back by POP3.
// No password is part of it: passwords are asked for at each connection.
class TEmailAccount : public TAccessAccount
{
public:
    void ReadFromIni(TCustomIniFile* ini, const QString& section, int index) override;
    void WriteToIni(TCustomIniFile* ini, const QString& section, int index) const override;
    void Assign(const TAccessAccount* source) override;
    // SenderAddress made safe as a file name (the local mailbox file is named after it).
    virtual QString GetMailboxFileTitle() const;

    QString SessionName;
    QString SmtpHost;
    QString SmtpUsername; // empty: asked for
    std::int32_t SmtpPort = 25;
    bool SmtpUseTLS = false;
    std::int32_t SmtpTLSVersion = 3; // the least version: 1 TLS 1.0, 2 TLS 1.1, 3 TLS 1.2
    std::int32_t SmtpTLSMode = 2;    // 1 explicit (STARTTLS), 2 implicit
    QString SenderName;
    QString SenderAddress;
    QString Pop3Host;
    QString Pop3Username; // not used while CommonUser is set
    std::int32_t Pop3Port = 110;
    bool Pop3UseTLS = false;
    std::int32_t Pop3TLSVersion = 3;
    std::int32_t Pop3TLSMode = 2; // 1 explicit (STLS), 2 implicit
    bool CommonUser = true;       // POP3 logs in with the SMTP login
    // The one certificate both servers' chains may end in instead of the trust store (stored
    // form of ChosenCertificate); empty: the trust store.
    QString TrustedCertificate;
};

class TEmailAccountsLib : public TAccessAccountsLib
{
public:
    std::unique_ptr<TAccessAccount> CreateAccount() const override;
    virtual TEmailAccount* GetEmailAccount(int index) const;
    virtual TEmailAccount* GetActiveEmailAccount() const;
};

// One message of the mailbox; Name is its subject.
class TEmailFile : public TRemoteFile
{
public:
    using TRemoteFile::TRemoteFile;
    virtual void WriteText(TStream& stream, const QString& text) const;
    virtual void WriteTexts(TStream& stream, const QStringList& list) const;
    // Throw EInOutError "Invalid mailbox file structure." when the stream ends too soon.
    virtual void ReadText(TStream& stream, QString& text);
    virtual void ReadTexts(TStream& stream, QStringList& list);
    virtual void WriteToStream(TStream& stream) const;
    virtual void ReadFromStream(TStream& stream, std::int32_t version);

    // The message's line of the unique-id listing ("n uid"), exactly as the server sent it.
    QString Uid;
    bool HeaderPending = true;
    bool CreatedHere = false; // sent through the window this session; never stored
    QString Sender;
    QStringList Recipients;
};

// The mailbox: one flat directory of messages, kept in a local file between connections.
class TEmailDirectory : public TRemoteDirectory
{
public:
    using TRemoteDirectory::TRemoteDirectory;
    virtual int GetPendingCount() const;
    // Through a temporary file and a rename. Throws what the file layer throws.
    virtual void SaveToFile(const QString& fileName) const;
    // An empty file is an empty mailbox; a damaged one throws EInOutError and changes nothing.
    virtual void LoadFromFile(const QString& fileName);
    // The same from the file's bytes.
    void LoadFromBytes(const QByteArray& bytes);
    // Drops the items whose line is gone from the listing and appends the listing's new lines.
    virtual void SynchronizeUids(const QStringList& listing);

    std::int32_t FormatVersion = 1;
};

using TValueQueryHandler =
    std::function<void(TRemoteFileStorageClient* sender, QString& value, bool& abort)>;
using TMailboxFileErrorHandler =
    std::function<void(TRemoteFileStorageClient* sender, const QString& message, bool& abort)>;
using TExamineBeginHandler =
    std::function<void(TRemoteFileStorageClient* sender, bool& abort, std::int64_t total)>;
using TExamineProgressHandler = std::function<void(TRemoteFileStorageClient* sender, bool& abort,
                                                   std::int64_t total, std::int64_t done)>;

// The archives of the company as messages of a mailbox. The POP3 and SMTP clients exist from
// Connect to FreeConnections; their sessions are open only during one operation.
class TEmailStorageClient : public TRemoteFileStorageClient
{
public:
    TEmailStorageClient();
    ~TEmailStorageClient() override;

    QString GetName() const override;
    QString GetDescription() const override;
    void UploadDatabase(TStream* data, TRemoteFile** created) override;
    void UploadSettings(TStream* data, TRemoteFile** created) override;
    // Throws Exception "Resource not found." or "Invalid resource." (another message, no
    // attachment, another attachment), EAbort, and the transport's errors.
    void RetrieveArchive(TRemoteFile* item, TStream* target) override;
    std::unique_ptr<TRemoteFile> CreateFileItem(TRemoteDirectory* parent) override;
    std::unique_ptr<TRemoteDirectory> CreateDirectoryItem(TRemoteDirectory* parent) override;
    bool DeleteItem(TRemoteItem* item) override;
    // All in one POP3 session whose QUIT deletes them; a failure deletes none.
    bool DeleteItems(const std::vector<TRemoteItem*>& items) override;
    bool ChangeDirectory(TRemoteDirectory*) override { return false; }
    bool ChangeToParentDirectory() override { return false; }
    bool CreateRemoteDirectory(TRemoteDirectory**) override { return false; }
    bool Refresh() override;
    void WriteSettings(TCustomIniFile* ini) override;
    void ReadSettings(TCustomIniFile* ini) override;
    bool Connect() override;
    bool Disconnect() override;
    bool IsConnected() const override { return Connected; }

    virtual TEmailAccountsLib* GetAccountsLib() { return &Accounts; }
    virtual void ConfigurePop3(Pop3Client& pop3);
    virtual void ConfigureSmtp(SmtpClient& smtp);
    virtual void FreeConnections();
    virtual bool ExamineMessages(TRemoteDirectory* directory, const QStringList& listing);
    virtual QString GetMailboxFileName() const;
    virtual QString GetMailboxFolder() const { return MailboxFolder; }
    virtual void StoreArchive(TStream* data, TRemoteFile** created, TArchiveKind kind);
    virtual bool SynchronizeMessages();
    virtual void AbortPop3();
    virtual void AbortSmtp();
    virtual void RecreatePop3();
    virtual void RecreateSmtp();
    virtual bool SaveMailboxFile();
    virtual void GetMessageHeaders(TRemoteFile* item, QStringList& list);
    virtual void UpdateMessageSize(TRemoteFile* item);

    std::unique_ptr<Pop3Client> Pop3;
    std::unique_ptr<SmtpClient> Smtp;
    // The X-Mailer of every message sent (set with the SMTP client's configuration).
    QString MailAgent;
    bool Connected = false;
    TEmailAccountsLib Accounts;
    const QString SectionName = QStringLiteral("EMAILFILESTORAGE");
    QString MailboxFolder;
    TValueQueryHandler OnGetSmtpPassword;
    TValueQueryHandler OnGetSmtpUsername;
    TValueQueryHandler OnGetPassword;
    TValueQueryHandler OnGetUsername;
    TMailboxFileErrorHandler OnMailboxFileReadError;
    TMailboxFileErrorHandler OnMailboxFileCreateError;
    TMailboxFileErrorHandler OnMailboxFileWriteError;
    TNotifyHandler OnSynchronizeBegin;
    TNotifyHandler OnSynchronizeEnd;
    TExamineBeginHandler OnExamineBegin;
    TExamineProgressHandler OnExamineProgress;

private:
    // The message number of an item in a fresh listing; throws "Resource not found.".
    int MessageNumber(const TRemoteFile* item, const QStringList& listing) const;
    void ConnectPop3IfNeeded();
    // Asks a handler for a value; false when the user aborted.
    bool Ask(const TValueQueryHandler& handler, QString& value);
};

TEmailStorageClient* GetEmailStorageClient();
void RecreateEmailStorageClient();

} // namespace Remotefilestorage
