// The mailbox storage: accounts, the local mailbox file, and the client against real servers
// on loopback (aiosmtpd for SMTP, dovecot for POP3) sharing one Maildir.
#include "AtomicFile.h"
#include "EmailStorageClient.h"
#include "FileErrors.h"
#include "FileSystemFaults.h"
#include "IdMessageEx.h"
#include "MailServers.h"
#include "Pop3Client.h"
#include "SmtpClient.h"
#include "SpecialFiles.h"
#include "Stream.h"
#include "TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <unistd.h>
#include <vector>

using namespace Qt::StringLiterals;
using namespace Remotefilestorage;

namespace {

// Checks the round trip by writing an account, reading it into a second one and writing that
// again. The table after it then feeds single values from outside the permitted ranges, and from
// their edges, to ReadFromIni.
TEST(EmailAccount, SettingsReadBackAndOutOfRangeValuesAreClamped)
{
    TEmailAccount account;
    account.SessionName = u"Biuro"_s;
    account.SmtpHost = u"smtp.firma.pl"_s;
    account.SmtpUsername = u"jan"_s;
    account.SmtpPort = 587;
    account.SmtpUseTLS = true;
    account.SmtpTLSMode = 1;
    account.SmtpTLSVersion = 2;
    account.SenderName = u"Jan Łąkowski"_s;
    account.SenderAddress = u"jan@firma.pl"_s;
    account.Pop3Host = u"pop.firma.pl"_s;
    account.Pop3Username = u"other"_s;
    account.Pop3Port = 995;
    account.Pop3UseTLS = true;
    account.Pop3TLSMode = 1;
    account.Pop3TLSVersion = 1;
    account.CommonUser = false;
    TMemIniFile ini;
    account.WriteToIni(&ini, u"EMAILFILESTORAGE"_s, 0);
    TEmailAccount read;
    read.ReadFromIni(&ini, u"EMAILFILESTORAGE"_s, 0);
    TMemIniFile again;
    read.WriteToIni(&again, u"EMAILFILESTORAGE"_s, 0);
    // Comparing the bytes covers each key WriteToIni produces without naming it. A field that was
    // left out of the file would go unnoticed here, which is why two values are also compared
    // directly below.
    EXPECT_EQ(again.Bytes(), ini.Bytes());
    EXPECT_EQ(read.SmtpTLSMode, 1);
    EXPECT_EQ(read.SmtpTLSVersion, 2);

    struct Case
    {
        QString Key, Value;
        std::int32_t TEmailAccount::*Field;
        std::int32_t Expected;
    };
    // A bad value falls back to a fixed one, not to the nearest limit: port 65536 gives 25 and not
    // 65535, and TLS mode 0 gives 2 although 1 is nearer. 65535 and version 1 are edges that have
    // to be kept.
    const Case cases[] = {
        {u"SmtpPort000"_s, u"0"_s, &TEmailAccount::SmtpPort, 25},
        {u"SmtpPort000"_s, u"65536"_s, &TEmailAccount::SmtpPort, 25},
        {u"SmtpPort000"_s, u"65535"_s, &TEmailAccount::SmtpPort, 65535},
        {u"Pop3Port000"_s, u"-1"_s, &TEmailAccount::Pop3Port, 110},
        {u"SmtpTLSMode000"_s, u"3"_s, &TEmailAccount::SmtpTLSMode, 2},
        {u"Pop3TLSMode000"_s, u"0"_s, &TEmailAccount::Pop3TLSMode, 2},
        {u"Pop3TLSVersion000"_s, u"9"_s, &TEmailAccount::Pop3TLSVersion, 3},
        {u"SmtpTLSVersion000"_s, u"1"_s, &TEmailAccount::SmtpTLSVersion, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.Key + u'=' + c.Value).toStdString());
        // A fresh section for each case, holding just the session name and the key under test, so
        // no earlier value can influence the result.
        TMemIniFile section;
        section.WriteString(u"EMAILFILESTORAGE"_s, u"SessionName000"_s, u"x"_s);
        section.WriteString(u"EMAILFILESTORAGE"_s, c.Key, c.Value);
        TEmailAccount clamped;
        clamped.ReadFromIni(&section, u"EMAILFILESTORAGE"_s, 0);
        // The member pointer picks the field that belongs to the key, so one loop can check fields
        // with different names.
        EXPECT_EQ(clamped.*c.Field, c.Expected);
    }
}

// Checks how the active account's fields become the settings of the POP3 and SMTP clients, and how
// the sender's address becomes a file name.
TEST(EmailAccount, ConnectionSettingsFollowTheAccount)
{
    TEmailStorageClient client;
    auto* account = static_cast<TEmailAccount*>(client.Accounts.AddAccount());
    client.Accounts.SetActiveAccount(account);
    account->SmtpUsername = u"smtp-user"_s;
    account->Pop3Username = u"pop-user"_s;
    account->Pop3UseTLS = true;
    account->Pop3TLSMode = 2;
    account->Pop3Port = 110;
    Pop3Client pop3;
    client.ConfigurePop3(pop3);
    // CommonUser has not been touched yet, so this also pins its default: the SMTP login serves
    // POP3 as well, and pop-user is ignored.
    EXPECT_EQ(pop3.Settings.Username, u"smtp-user"_s); // the common login
    EXPECT_EQ(pop3.Settings.Tls, MailTlsMode::Implicit);
    EXPECT_EQ(pop3.Settings.Port, 110); // the account's port, whatever TLS would suggest
    EXPECT_EQ(pop3.Settings.ReadTimeoutMs, 30000);
    account->CommonUser = false;
    account->SmtpUseTLS = false;
    // The same client object is configured a second time, so ConfigurePop3 has to overwrite the
    // user name left by the first call.
    client.ConfigurePop3(pop3);
    EXPECT_EQ(pop3.Settings.Username, u"pop-user"_s);
    SmtpClient smtp;
    client.ConfigureSmtp(smtp);
    EXPECT_EQ(smtp.Settings.Tls, MailTlsMode::None);
    // The test sets no SMTP port, so 25 is the account's default.
    EXPECT_EQ(smtp.Settings.Port, 25);

    account->SenderAddress = u"a:b?c@firma.pl"_s;
    // The colon and the question mark each turn into an underscore while the at sign stays, so an
    // ordinary address keeps its form as a file name.
    EXPECT_EQ(account->GetMailboxFileTitle(), u"a_b_c@firma.pl"_s);
    account->SenderAddress = u"jan@firma.pl"_s;
    EXPECT_EQ(account->GetMailboxFileTitle(), u"jan@firma.pl"_s);
}

TEST(IdMessageEx, MessageIdsAreLettersAndDigitsAtTheSendersDomain)
{
    TIdMessageEx message;
    message.Outgoing.FromAddress = "jan@firma.pl";
    // Exactly 16 letters or digits, then the domain taken from FromAddress; the anchors reject
    // anything before or after.
    const QRegularExpression form(u"^[0-9A-Za-z]{16}@firma\\.pl$"_s);
    QSet<QByteArray> seen;
    for (int i = 0; i < 50; ++i) {
        message.GenerateMessageId({}, 16);
        EXPECT_TRUE(form.match(QString::fromLatin1(message.MessageId)).hasMatch())
            << message.MessageId.constData();
        seen.insert(message.MessageId);
    }
    // Ids are random, so the test asks for more than 45 different ones out of 50 instead of
    // insisting on 50. A generator that repeats itself still fails.
    EXPECT_GT(seen.size(), 45);
    message.GenerateMessageId("LG", 4);
    EXPECT_TRUE(message.MessageId.startsWith("LG"));
    // The prefix is added to the requested length: 2 characters of LG plus 4 generated ones put
    // the at sign at index 6.
    EXPECT_EQ(message.MessageId.indexOf('@'), 6);
}

// Gives each test a temporary folder and an empty directory object that belongs to no client, so
// the mailbox file can be tested without a server.
class MailboxFile : public testing::Test
{
protected:
    // The file is added with just its id. Tests fill in the other fields through the returned
    // pointer afterwards, before they save the directory.
    TEmailFile* AddFile(const QString& uid)
    {
        auto* file = new TEmailFile(&FDirectory);
        file->Uid = uid;
        FDirectory.Add(file);
        return file;
    }
    // Lists the ids in directory order, so a comparison also notices entries that changed places.
    // The cast relies on each item being a TEmailFile, which holds for the directories in these
    // tests.
    QStringList Uids(const TEmailDirectory& directory) const
    {
        QStringList uids;
        for (int i = 0; i < directory.GetCount(); ++i)
            uids.append(static_cast<TEmailFile*>(directory.GetItem(i))->Uid);
        return uids;
    }

    TempDir FDir;
    TEmailDirectory FDirectory{nullptr};
};

// The test sets no Kind or DataSize on the saved files. Finding them after loading shows that they
// are worked out again from the name: the name with DAT and 20345 gives akDatabase and a size of
// 20345.
TEST_F(MailboxFile, ReadsBackEveryFieldAndRecomputesTheArchiveFields)
{
    TEmailFile* archive = AddFile(u"1 AbC"_s);
    archive->Name = u"LG_120600_DAT_20260305140709_20345_007"_s;
    // One half has an exact binary form, so the loaded value can be compared with plain equality.
    archive->DateTime = 46086.5;
    archive->StoredSize = 30123;
    archive->HeaderPending = false;
    archive->Sender = u"Jan Łąkowski <jan@firma.pl>"_s;
    // The empty entry at the end has to survive too: the list must come back with three
    // recipients, not two.
    archive->Recipients = {u"jan@firma.pl"_s, u"ola@firma.pl"_s, QString()};
    TEmailFile* plain = AddFile(u"2 abc"_s);
    plain->Name = u"Zażółć"_s;
    plain->Description = u"opis"_s;
    const QString path = FDir.File(u"jan@firma.pl"_s);
    FDirectory.SaveToFile(path);

    TEmailDirectory read(nullptr);
    read.LoadFromFile(path);
    ASSERT_EQ(read.GetCount(), 2);
    const auto* a = static_cast<TEmailFile*>(read.GetItem(0));
    EXPECT_EQ(a->Name, archive->Name);
    EXPECT_EQ(a->DateTime, 46086.5);
    EXPECT_EQ(a->StoredSize, 30123u);
    EXPECT_EQ(a->Uid, u"1 AbC"_s);
    EXPECT_FALSE(a->HeaderPending);
    EXPECT_EQ(a->Sender, archive->Sender);
    EXPECT_EQ(a->Recipients, archive->Recipients);
    EXPECT_EQ(a->Kind, akDatabase);
    EXPECT_EQ(a->DataSize, 20345u);
    EXPECT_EQ(a->GetDisplayName(), u"Varsona Ledgerline 12.6"_s);
    const auto* p = static_cast<TEmailFile*>(read.GetItem(1));
    EXPECT_EQ(p->Description, u"opis"_s);
    EXPECT_TRUE(p->HeaderPending);
    EXPECT_EQ(p->Kind, akUnknown);
    // HeaderPending was cleared on the archive alone. The second file kept its default of true, so
    // exactly one of the two counts as pending.
    EXPECT_EQ(read.GetPendingCount(), 1);
}

// Loading has to be all or nothing. A target that already holds one entry is loaded from damaged
// copies of a good file, and after each cut or failed read it must still hold that entry and no
// other.
TEST_F(MailboxFile, AnyCutOrDamageIsRefusedAndChangesNothing)
{
    TEmailFile* file = AddFile(u"1 a"_s);
    file->Name = u"LG_120600_INI_20260305140709_5_999"_s;
    file->Recipients = {u"x@y.pl"_s};
    const QString path = FDir.File(u"box"_s);
    FDirectory.SaveToFile(path);
    QFile source(path);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray whole = source.readAll();

    TEmailDirectory target(nullptr);
    auto* kept = new TEmailFile(&target);
    kept->Uid = u"kept"_s;
    target.Add(kept);
    // Starts at 1 because a file of length 0 is valid and is tested at the end. Each shorter
    // prefix up to one byte less than the whole has to be recognised as cut.
    for (qsizetype cut = 1; cut < whole.size(); ++cut) {
        SCOPED_TRACE(cut);
        FDir.Write(u"cut"_s, whole.left(cut));
        try {
            target.LoadFromFile(FDir.File(u"cut"_s));
            ADD_FAILURE() << "a cut file was read";
        } catch (const EInOutError& e) {
            EXPECT_EQ(e.Message(), u"Invalid mailbox file structure."_s);
        }
        // ASSERT and not EXPECT: once the target has changed, the remaining rounds would prove
        // nothing.
        ASSERT_EQ(Uids(target), QStringList{u"kept"_s});
    }
    // A read failing midway (a disk's bad sector) is no cut file: the system's reason is told.
    for (const qsizetype offset : {qsizetype(0), whole.size() / 2, whole.size() - 1}) {
        SCOPED_TRACE(offset);
        // The value is the failing offset, a colon and the file's canonical path. The variable is
        // set for one round and restored when the object goes out of scope, so the three offsets
        // do not mix.
        const ScopedEnv failing(kReadFaultVariable,
                                QByteArray::number(offset) + ':' +
                                    QFile::encodeName(QFileInfo(path).canonicalFilePath()));
        try {
            target.LoadFromFile(path);
            ADD_FAILURE() << "a file that could not be read whole was read";
        } catch (const EInOutError& e) {
            EXPECT_TRUE(e.Message().contains(FileFailureCause(EIO))) << e.Message().toStdString();
        }
        ASSERT_EQ(Uids(target), QStringList{u"kept"_s});
    }
    QByteArray flag = whole;
    flag[flag.size() - 4 - 4 - 2 * 6 - 4 - 1] = 2; // the pending flag, neither 0 nor 1
    FDir.Write(u"flag"_s, flag);
    EXPECT_THROW(target.LoadFromFile(FDir.File(u"flag"_s)), EInOutError);
    QByteArray huge = whole;
    huge[4] = char(0xFF); // a count no file of this size can hold
    FDir.Write(u"huge"_s, huge);
    EXPECT_THROW(target.LoadFromFile(FDir.File(u"huge"_s)), EInOutError);

    FDir.Write(u"empty"_s, {});
    // An empty file is no damage: it loads as an empty directory and replaces the kept entry,
    // unlike the refused files before it.
    target.LoadFromFile(FDir.File(u"empty"_s));
    EXPECT_EQ(target.GetCount(), 0);
}

// The mailbox state is the company's own file: a link (perhaps to another company's state), a
// pipe or a device under its name, or a link on the way to it inside the company's folder, is
// named and never read through nor waited on; what stood there is left as it was.
TEST_F(MailboxFile, AStateFileThatIsNoOwnFileIsNamedNotReadNorWaitedOn)
{
    // The other company's state holds one message, so reading through a link would show up as a
    // count of 1 in the target.
    AddFile(u"1 theirs"_s)->Name = u"LG_120600_INI_20260305140709_5_999"_s;
    TempDir elsewhere;
    const QString theirs = elsewhere.File(u"Mailbox/box"_s);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(theirs).path()));
    FDirectory.SaveToFile(theirs);
    const QString company = FDir.File(u"company"_s);
    const QString box = company + u"/Remote/Mailbox/box"_s;
    const QString outside = elsewhere.Path();
    struct Case
    {
        QString Name;
        std::function<void()> Make;
        QString Told;
    };
    std::vector<Case> cases;
    for (const TSpecialFile kind : SpecialFileKinds())
        cases.push_back({QString::fromLatin1(SpecialFileName(kind)),
                         [=] {
                             ASSERT_TRUE(QDir().mkpath(QFileInfo(box).path()));
                             ASSERT_TRUE(MakeSpecialFile(kind, box, theirs));
                         },
                         SpecialFileWords(kind)});
    // Here the file itself is ordinary and a folder above it is the link, so the expected cause is
    // ELOOP and not the wording for a special file.
    cases.push_back({u"Remote a link out"_s,
                     [=] {
                         ASSERT_TRUE(QDir().mkpath(company));
                         ASSERT_TRUE(QFile::link(outside, company + u"/Remote"_s));
                     },
                     FileFailureCause(ELOOP)});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name.toStdString());
        // Clears what the previous case made. For the first case the folder does not exist yet,
        // which removeRecursively also reports as success. Links are removed as links, so the
        // state they point to stays.
        ASSERT_TRUE(QDir(company).removeRecursively());
        c.Make();
        // Opened after Make, because the previous step removed the folder and Make creates it
        // again.
        const int held = ::open(QFile::encodeName(company).constData(), O_RDONLY | O_DIRECTORY);
        ASSERT_GE(held, 0);
        HoldFolderForWrites(company, held);
        TEmailDirectory target(nullptr);
        QString told;
        // Opening a pipe for reading can block until a writer appears, so the load runs under a
        // guard that turns a hang into a failed test. The message is carried out in told and
        // checked afterwards.
        EXPECT_TRUE(RunsWithoutHang(
            [&] {
                try {
                    target.LoadFromFile(box);
                } catch (const EInOutError& e) {
                    told = e.Message();
                }
            },
            {box}));
        // The registration is taken back before the descriptor is closed; otherwise it would go on
        // naming a closed number that the system may hand out again.
        HoldFolderForWrites({}, -1);
        ::close(held);
        EXPECT_TRUE(told.contains(box)) << told.toStdString();
        EXPECT_TRUE(told.contains(c.Told)) << told.toStdString();
        EXPECT_EQ(target.GetCount(), 0) << "another company's state was read";
        // Reads the target of the link directly to show that the refused load has neither emptied
        // nor changed it.
        TEmailDirectory still(nullptr);
        still.LoadFromFile(theirs);
        EXPECT_EQ(still.GetCount(), 1);
    }
}

// An id is the message's number and the server's id in one string. When message 1 goes, the others
// move up and their strings change.
TEST_F(MailboxFile, AMessageDeletedElsewhereRenumbersTheRest)
{
    FDirectory.SynchronizeUids({u"1 a"_s, u"2 b"_s, u"3 c"_s});
    // Clears the flag on all three, so whatever is pending after the next synchronisation was made
    // pending by it.
    for (int i = 0; i < 3; ++i)
        static_cast<TEmailFile*>(FDirectory.GetItem(i))->HeaderPending = false;
    FDirectory.SynchronizeUids({u"1 b"_s, u"2 c"_s});
    EXPECT_EQ(Uids(FDirectory), (QStringList{u"1 b"_s, u"2 c"_s}));
    // Neither 1 b nor 2 c was in the old list, where b had number 2 and c number 3, so both are
    // pending again.
    EXPECT_EQ(FDirectory.GetPendingCount(), 2);
    // Ids that differ only in letter case are different messages.
    FDirectory.SynchronizeUids({u"1 b"_s, u"2 C"_s});
    EXPECT_EQ(Uids(FDirectory), (QStringList{u"1 b"_s, u"2 C"_s}));
}

// ---- against the servers ----------------------------------------------------------------------

class EmailStorage : public testing::Test
{
protected:
    // Prepares an account for the loopback servers, with implicit TLS for SMTP and explicit TLS
    // for POP3, so both modes are exercised. The callbacks stand in for the user and the database
    // and read the fixture's fields when they are called, so a test can change FCancel, FPassword
    // or FDatabase at any time.
    void SetUp() override
    {
        // The servers' certificates are checked against this authority. The setting is global to
        // the process, so TearDown has to clear it again for the tests that follow.
        GetNetSettings().CaBundle = FServers.CaPem();
        FAccount = static_cast<TEmailAccount*>(FClient.Accounts.AddAccount());
        FAccount->SenderName = u"Biuro Łódź"_s;
        FAccount->SenderAddress = u"biuro@firma.pl"_s;
        FAccount->SmtpHost = FAccount->Pop3Host = u"127.0.0.1"_s;
        FAccount->SmtpPort = FServers.SmtpsPort();
        FAccount->SmtpUseTLS = true;
        FAccount->SmtpTLSMode = 2;
        FAccount->Pop3Port = FServers.Pop3Port();
        FAccount->Pop3UseTLS = true;
        FAccount->Pop3TLSMode = 1;
        FClient.Accounts.SetActiveAccount(FAccount);
        FClient.MailboxFolder = FDir.File(u"Remote/Mailbox"_s);
        FClient.OnGetUsername = [this](TRemoteFileStorageClient*, QString& value, bool& abort) {
            // Records each question in order, so tests can tell not just which login was used but
            // how often the user was bothered.
            FAsked.append(u"username"_s);
            value = u"user"_s;
            abort = FCancel;
        };
        FClient.OnGetPassword = [this](TRemoteFileStorageClient*, QString& value, bool& abort) {
            FAsked.append(u"password"_s);
            value = FPassword;
            abort = FCancel;
        };
        FClient.OnStoreDatabase = [this](TRemoteFileStorageClient*, TStream* target) {
            target->WriteBuffer(FDatabase.constData(), FDatabase.size());
            return true;
        };
        FClient.OnRestoreDatabase = [this](TRemoteFileStorageClient*, TRemoteFile*,
                                           TStream* source) {
            FRestored = source->ReadAll();
            return true;
        };
    }
    void TearDown() override { GetNetSettings().CaBundle.clear(); }

    TEmailFile* Find(const QString& name) const
    {
        return static_cast<TEmailFile*>(FClient.RootDirectory->FindByName(name));
    }

    // Returns null when nothing was created. The EXPECT does not stop the test, so callers that go
    // on to use the result check the pointer first.
    TRemoteFile* Store()
    {
        TRemoteFile* created = nullptr;
        EXPECT_TRUE(FClient.StoreDatabaseArchive(&created));
        return created;
    }

    // Composes an ordinary message from somebody else whose subject is no archive name, so the
    // client has to list it without treating it as an archive.
    QByteArray Plain(const QString& subject) const
    {
        OutgoingMessage m;
        m.FromAddress = "ktos@inny.pl";
        m.FromName = u"Ktoś"_s;
        m.Recipients = {"biuro@firma.pl", "ola@firma.pl", "ela@firma.pl"};
        m.Subject = subject;
        m.Date = QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5));
        m.BodyText = u"zwykła wiadomość"_s;
        return ComposeMessage(m);
    }

    MailServers FServers;
    TempDir FDir;
    TEmailStorageClient FClient;
    TEmailAccount* FAccount = nullptr;
    QStringList FAsked;
    QString FPassword = u"secret ą"_s;
    bool FCancel = false;
    // Ends in a line holding a single dot, the mark that ends a message in both SMTP and POP3.
    // Getting the same 200005 bytes back shows that such a line inside the data cuts nothing
    // short.
    QByteArray FDatabase = QByteArray(200000, 'd') + "\r\n.\r\n";
    QByteArray FRestored;
};

// Follows an archive through its whole life: stored, listed, restored, remembered across
// connections and deleted, with a foreign message beside it that has to be left alone.
TEST_F(EmailStorage, StoresListsRestoresAndDeletesArchives)
{
    FServers.Deliver(Plain(u"Zwykła"_s), u"plain"_s);
    ASSERT_TRUE(FClient.Connect());
    EXPECT_EQ(FAsked, (QStringList{u"username"_s, u"password"_s})); // the common login
    ASSERT_EQ(FClient.RootDirectory->GetCount(), 1);
    const TEmailFile* plain = static_cast<TEmailFile*>(FClient.RootDirectory->GetItem(0));
    EXPECT_EQ(plain->Name, u"Zwykła"_s);
    EXPECT_EQ(plain->Sender, u"Ktoś <ktos@inny.pl>"_s);
    EXPECT_EQ(plain->Recipients.size(), 3);
    EXPECT_EQ(plain->StoredSize, 0u); // no archive: its size is not asked for
    EXPECT_FALSE(plain->HeaderPending);

    TRemoteFile* created = Store();
    ASSERT_NE(created, nullptr);
    const QString name = created->Name;
    EXPECT_EQ(created->Kind, akDatabase);
    // The new entry is known from sending, not from the server's listing, so it has no id until
    // the Refresh below replaces the list.
    EXPECT_TRUE(static_cast<TEmailFile*>(created)->Uid.isEmpty());
    EXPECT_GT(created->StoredSize, std::uint32_t(FDatabase.size()));
    EXPECT_EQ(FServers.MessageCount(), 2);

    ASSERT_TRUE(FClient.Refresh());
    // Looked up again by name because the refreshed entry is the one with an id. The name was
    // copied earlier, so the test does not need the old pointer.
    TEmailFile* listed = Find(name);
    ASSERT_NE(listed, nullptr);
    EXPECT_FALSE(listed->Uid.isEmpty());
    EXPECT_EQ(listed->Sender, u"Biuro Łódź <biuro@firma.pl>"_s);
    EXPECT_EQ(listed->Recipients, QStringList{u"biuro@firma.pl"_s});
    EXPECT_GT(listed->StoredSize, std::uint32_t(FDatabase.size()));
    EXPECT_TRUE(FClient.RestoreArchive(listed));
    EXPECT_EQ(FRestored, FDatabase);

    QStringList headers;
    FClient.GetMessageHeaders(listed, headers);
    EXPECT_TRUE(headers.contains(u"Subject: "_s + name));
    EXPECT_TRUE(std::any_of(headers.begin(), headers.end(),
                            [](const QString& h) { return h.startsWith(u"Message-ID: <"_s); }));
    // Zeroed first, so that the size found afterwards can come from nothing but the new query.
    listed->StoredSize = 0;
    FClient.UpdateMessageSize(listed);
    EXPECT_GT(listed->StoredSize, 0u);

    // The mailbox file keeps what was learnt: the next connection fetches no header again.
    EXPECT_TRUE(FClient.Disconnect());
    // Starts at -1 so that a callback that never ran is told apart from one that reported 0
    // headers to fetch.
    std::int64_t pending = -1;
    FClient.OnExamineBegin = [&](TRemoteFileStorageClient*, bool&, std::int64_t total) {
        pending = total;
    };
    ASSERT_TRUE(FClient.Connect());
    EXPECT_EQ(pending, 0);
    ASSERT_NE(Find(name), nullptr);

    EXPECT_TRUE(FClient.DeleteItems({Find(name)}));
    // The one left is the foreign message, which the deletion must not touch.
    EXPECT_EQ(FServers.MessageCount(), 1);
    ASSERT_TRUE(FClient.Refresh());
    EXPECT_EQ(Find(name), nullptr);
}

// Deleting several messages has to take effect for all or for none, so a failure at the second
// must also spare the first.
TEST_F(EmailStorage, AFailedDeletionDeletesNothing)
{
    for (int i = 0; i < 3; ++i)
        FServers.Deliver(Plain(u"m%1"_s.arg(i)), u"m%1"_s.arg(i));
    ASSERT_TRUE(FClient.Connect());
    TEmailFile* first = Find(u"m0"_s);
    TEmailFile* second = Find(u"m1"_s);
    // The second is gone from the server (its line no longer in the listing).
    second->Uid = second->Uid.toUpper() + u"x"_s;
    try {
        FClient.DeleteItems({first, second});
        ADD_FAILURE() << "deleted";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Resource not found."_s);
    }
    // The first message had a valid id, and still it has to be there.
    EXPECT_EQ(FServers.MessageCount(), 3);
    // A connection dropped after DELE, before QUIT, deletes nothing either.
    FClient.Pop3->Connect();
    FClient.Pop3->Delete(1);
    // Close drops the connection without the QUIT that POP3 needs before it carries out deletions;
    // Disconnect in the next test is the orderly way.
    FClient.Pop3->Close();
    EXPECT_EQ(FServers.MessageCount(), 3);
    ASSERT_TRUE(FClient.Refresh());
    EXPECT_EQ(FClient.RootDirectory->GetCount(), 3);
}

TEST_F(EmailStorage, AMessageDeletedElsewhereComesBackRenumbered)
{
    for (int i = 0; i < 3; ++i)
        FServers.Deliver(Plain(u"m%1"_s.arg(i)), u"m%1"_s.arg(i));
    ASSERT_TRUE(FClient.Connect());
    // A second, independent connection plays another mail program. It uses implicit TLS on its own
    // port, whereas the fixture's client starts TLS on the plain one.
    Pop3Client other;
    other.Settings.Host = u"127.0.0.1"_s;
    other.Settings.Port = FServers.Pop3sPort();
    other.Settings.Tls = MailTlsMode::Implicit;
    other.Settings.Username = u"user"_s;
    other.Settings.Password = u"secret ą"_s.toUtf8();
    other.Connect();
    other.Delete(1);
    // Has to finish before the Refresh: the deletion takes effect when this session ends, and the
    // client would otherwise still see three messages.
    other.Disconnect();
    std::int64_t pending = -1;
    FClient.OnExamineBegin = [&](TRemoteFileStorageClient*, bool&, std::int64_t total) {
        pending = total;
    };
    ASSERT_TRUE(FClient.Refresh());
    // The survivors moved from 2 and 3 to 1 and 2, so their ids changed and both headers are
    // fetched anew.
    EXPECT_EQ(pending, 2);
    ASSERT_EQ(FClient.RootDirectory->GetCount(), 2);
    EXPECT_NE(Find(u"m1"_s), nullptr);
    EXPECT_NE(Find(u"m2"_s), nullptr);
}

// Walks through the ways a connection can end early. A user's cancel makes Connect return false, a
// refused login throws, and after each the same client must be able to connect again.
TEST_F(EmailStorage, PromptsAbortsAndMailboxFileErrorsEndTheConnectionCleanly)
{
    FCancel = true;
    EXPECT_FALSE(FClient.Connect());
    EXPECT_FALSE(FClient.IsConnected());
    EXPECT_EQ(FClient.Pop3, nullptr);
    FCancel = false;

    FPassword = u"wrong"_s;
    EXPECT_THROW(FClient.Connect(), EMailConnectError);
    EXPECT_FALSE(FClient.IsConnected());
    FPassword = u"secret ą"_s;

    for (int i = 0; i < 4; ++i)
        FServers.Deliver(Plain(u"m%1"_s.arg(i)), u"m%1"_s.arg(i));
    // Aborts on the third report. The listing is complete by then, so all four entries exist,
    // though not each of them has its header.
    FClient.OnExamineProgress = [](TRemoteFileStorageClient*, bool& abort, std::int64_t,
                                   std::int64_t done) { abort = done == 3; };
    EXPECT_FALSE(FClient.Connect());
    EXPECT_EQ(FClient.RootDirectory->GetCount(), 4);
    EXPECT_FALSE(static_cast<TEmailFile*>(FClient.RootDirectory->GetItem(1))->HeaderPending);
    QFile box(FClient.GetMailboxFileName());
    // The abort came before anything was saved, so the next connection would find an empty file,
    // which counts as an empty mailbox and not as a damaged one.
    EXPECT_EQ(box.size(), 0); // created empty, not written
    FClient.OnExamineProgress = nullptr;

    // A damaged mailbox file: the user decides.
    FDir.Write(u"Remote/Mailbox/biuro@firma.pl"_s, "12345");
    QStringList reported;
    // The handler holds a reference to this variable, so setting it to false further down changes
    // the user's answer without a new handler.
    bool abort = true;
    FClient.OnMailboxFileReadError = [&](TRemoteFileStorageClient*, const QString& message,
                                         bool& a) {
        reported.append(message);
        a = abort;
    };
    EXPECT_FALSE(FClient.Connect());
    // Read whole, so kept whole beside it before the new mailbox file replaces it; the message
    // says where.
    const QString kept = FClient.GetMailboxFileName() + u".bad"_s;
    ASSERT_EQ(reported.size(), 1);
    EXPECT_TRUE(reported[0].startsWith(u"Invalid mailbox file structure. "_s))
        << reported[0].toStdString();
    EXPECT_TRUE(reported[0].contains(u"„"_s + kept + u"”"_s)) << reported[0].toStdString();
    EXPECT_EQ(FDir.Read(u"Remote/Mailbox/biuro@firma.pl.bad"_s), "12345");
    abort = false;
    ASSERT_TRUE(FClient.Connect());
    // The damaged file gave no entries, so all four come from the server again.
    EXPECT_EQ(FClient.RootDirectory->GetCount(), 4);
    EXPECT_GT(QFile(FClient.GetMailboxFileName()).size(), 8);
    // The second connection replaced the mailbox file but must not write over the copy kept of the
    // damaged one.
    EXPECT_EQ(FDir.Read(u"Remote/Mailbox/biuro@firma.pl.bad"_s), "12345");
}

// POP3 and SMTP have separate logins here. The test follows the SMTP one from missing, through
// wrong, to accepted, and checks when the user is asked again.
TEST_F(EmailStorage, SmtpLoginsAreAskedWhenMissingAndForgottenWhenTheyFail)
{
    FAccount->CommonUser = false;
    FAccount->Pop3Username = u"user"_s;
    ASSERT_TRUE(FClient.Connect());
    // No SMTP login and nobody to ask: nothing is sent.
    TRemoteFile* created = reinterpret_cast<TRemoteFile*>(std::uintptr_t(1));
    // Having no login counts as a quiet end and not as an error, so the result is true although no
    // message was sent.
    EXPECT_TRUE(FClient.StoreDatabaseArchive(&created));
    EXPECT_EQ(created, reinterpret_cast<TRemoteFile*>(std::uintptr_t(1)));
    EXPECT_EQ(FServers.MessageCount(), 0);

    QStringList asked;
    QString password = u"wrong"_s;
    FClient.OnGetSmtpUsername = [&](TRemoteFileStorageClient*, QString& value, bool&) {
        asked.append(u"username"_s);
        value = u"user"_s;
    };
    FClient.OnGetSmtpPassword = [&](TRemoteFileStorageClient*, QString& value, bool&) {
        asked.append(u"password"_s);
        value = password;
    };
    EXPECT_THROW(FClient.StoreDatabaseArchive(&created), EMailConnectError);
    // Both parts are dropped after a refused login. If they were kept, the next attempt would
    // repeat the wrong password without asking.
    EXPECT_TRUE(FClient.Smtp->Settings.Username.isEmpty());
    EXPECT_TRUE(FClient.Smtp->Settings.Password.isEmpty());
    password = u"secret ą"_s;
    ASSERT_NE(Store(), nullptr);
    // Two questions for the refused attempt and two for the accepted one; the second successful
    // upload below adds none.
    EXPECT_EQ(asked, (QStringList{u"username"_s, u"password"_s, u"username"_s, u"password"_s}));
    ASSERT_NE(Store(), nullptr); // kept for the connection
    EXPECT_EQ(asked.size(), 4);
    EXPECT_EQ(FServers.MessageCount(), 2);

    // An upload aborted by the user sends nothing and keeps the password.
    FClient.OnStoreProgress = [](TRemoteFileStorageClient*, bool& abort, std::int64_t,
                                 std::int64_t) { abort = true; };
    EXPECT_THROW(FClient.StoreDatabaseArchive(&created), EAbort);
    // An abort says nothing against the login, so unlike the refused one above it is kept for the
    // next upload.
    EXPECT_EQ(FClient.Smtp->Settings.Password, u"secret ą"_s.toUtf8());
    EXPECT_EQ(FServers.MessageCount(), 2);
}

// A restore must hand data to the database only after the whole, right message has arrived. Both
// failures leave FRestored empty, and the last step shows that the same entry can still be
// restored.
TEST_F(EmailStorage, RetrievingAnotherMessageOrAnAbortedOneRestoresNothing)
{
    ASSERT_TRUE(FClient.Connect());
    const QString name = Store()->Name;
    ASSERT_TRUE(FClient.Refresh());
    TEmailFile* listed = Find(name);
    ASSERT_NE(listed, nullptr);

    // Aborts as soon as some data has arrived. The amount done comes first here, whereas
    // OnExamineProgress passes its count last.
    FClient.OnRetrieveProgress = [](TRemoteFileStorageClient*, bool& abort, std::int64_t done,
                                    std::int64_t) { abort = done > 0; };
    EXPECT_THROW(FClient.RestoreArchive(listed), EAbort);
    EXPECT_TRUE(FRestored.isEmpty());
    FClient.OnRetrieveProgress = nullptr;

    // The message at that place now carries another subject.
    const QString real = listed->Name;
    // The size in the new name is 200005, the real length of FDatabase, so the refusal has to come
    // from the name differing and not from the size.
    listed->Name = u"LG_120600_DAT_20260305140709_200005_001"_s;
    // Kind and size are derived from the name, so they are worked out again after each change to
    // it, here and when the real name is put back.
    listed->ParseName();
    try {
        FClient.RestoreArchive(listed);
        ADD_FAILURE() << "restored";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Invalid resource."_s);
    }
    EXPECT_TRUE(FRestored.isEmpty());
    listed->Name = real;
    listed->ParseName();
    EXPECT_TRUE(FClient.RestoreArchive(listed));
    EXPECT_EQ(FRestored, FDatabase);
}

} // namespace
