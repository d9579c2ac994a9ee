// The FTP storage client against a real FTP server (pyftpdlib) on loopback.
#include "FtpStorageClient.h"
#include "FtpTransport.h"
#include "Stream.h"
#include "TlsPeer.h"

#include <QDir>
#include <QFile>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace Remotefilestorage;

namespace {

// Tests the FTP client from connecting to keep-alive against a server process started for each
// test. SetUp makes an account with a user name but no password and answers the client's questions
// through handlers that log them in FAsked. Tests then work through FClient and check the result
// twice: in the client's model of the directories and in the server's files on disk, reached by
// ServerFile. Most operations need Connect first and then Refresh, which fills the current
// directory.
class FtpStorage : public testing::Test
{
protected:
    void SetUp() override
    {
        FPeer = std::make_unique<TlsPeer>(u"ftp_server.py"_s);
        auto* account = static_cast<TFtpAccount*>(FClient.Accounts.AddAccount());
        account->SessionName = u"test"_s;
        account->Host = u"127.0.0.1"_s;
        account->Port = FPeer->Port();
        account->Username = u"user"_s;
        FClient.Accounts.SetActiveAccount(account);
        // Logs the question before answering, so a test can check what was asked and in which
        // order. FCancel takes effect here alone; the user name handler never aborts.
        FClient.OnGetPassword = [this](TRemoteFileStorageClient*, QString& value, bool& abort) {
            FAsked.append(u"password"_s);
            value = u"secret ą"_s;
            abort = FCancel;
        };
        FClient.OnGetUsername = [this](TRemoteFileStorageClient*, QString& value, bool&) {
            FAsked.append(u"username"_s);
            value = u"user"_s;
        };
    }

    // Needs an active account, which SetUp provides; the reference allows a test to change it
    // between two connections.
    TFtpAccount& Account() { return *FClient.Accounts.GetActiveFtpAccount(); }
    QString ServerFile(const QString& name) const { return FPeer->File(u"root/"_s + name); }

    // Uses the display names, which put directories in brackets, so one list checks names, kinds
    // and order together.
    QStringList Names(const TRemoteDirectory& directory) const
    {
        QStringList names;
        for (int i = 0; i < directory.GetCount(); ++i)
            names.append(directory.GetItem(i)->GetDisplayName());
        return names;
    }

    // Looks in the current directory and by the bare name, without the brackets of the display
    // name. The result must not be used after the next Refresh.
    TRemoteItem* Child(const QString& name) const
    {
        return FClient.CurrentDirectory->FindByName(name);
    }

    // Declared before the client, so the server is still running when the client is destroyed.
    // Being a pointer, it can also be stopped in the middle of a test.
    std::unique_ptr<TlsPeer> FPeer;
    TFtpStorageClient FClient;
    QStringList FAsked;
    bool FCancel = false;
};

TEST_F(FtpStorage, AsksForWhatTheAccountLacksAndCancelsCleanly)
{
    EXPECT_TRUE(FClient.Connect());
    // The account has a user name, so only the password is asked for.
    EXPECT_EQ(FAsked, QStringList{u"password"_s});
    EXPECT_FALSE(FClient.Connect()); // already connected
    EXPECT_TRUE(FClient.Disconnect());

    FAsked.clear();
    Account().Username.clear();
    FCancel = true;
    EXPECT_FALSE(FClient.Connect());
    // Both are missing now, and the cancel comes with the second question. Connect then returns
    // false without throwing and leaves no FTP connection object behind.
    EXPECT_EQ(FAsked, (QStringList{u"username"_s, u"password"_s}));
    EXPECT_FALSE(FClient.IsConnected());
    EXPECT_EQ(FClient.Ftp, nullptr);

    FCancel = false;
    Account().Port = FPeer->Port();
    TFtpStorageClient noHandlers;
    noHandlers.Accounts.SetActiveAccount(noHandlers.Accounts.AddAccount());
    // An account without login data and nobody to ask: Connect gives up with false, not with an
    // exception.
    EXPECT_FALSE(noHandlers.Connect());
}

TEST_F(FtpStorage, ABadPasswordFailsAndLeavesItDisconnected)
{
    FClient.OnGetPassword = [](TRemoteFileStorageClient*, QString& value, bool&) {
        value = u"wrong"_s;
    };
    EXPECT_THROW(FClient.Connect(), ENetError);
    EXPECT_FALSE(FClient.IsConnected());
    // Without a connection Refresh returns false, whereas the refused login above throws.
    EXPECT_FALSE(FClient.Refresh());
}

TEST_F(FtpStorage, ListsWalksAndShowsTheUpEntryBelowTheRoot)
{
    ASSERT_TRUE(FClient.Connect());
    ASSERT_TRUE(FClient.Refresh());
    // The FIFO and the socket are left out; a link to a directory is a directory.
    EXPECT_EQ(Names(*FClient.RootDirectory),
              (QStringList{u"[backup]"_s, u"[backup-link]"_s, u"notes-link"_s, u"notes.txt"_s}));
    auto* notes = static_cast<TFtpFile*>(Child(u"notes.txt"_s));
    EXPECT_EQ(notes->StoredSize, 1536u);
    EXPECT_EQ(notes->ItemType, 1);
    // Type 3 marks a link to a directory, while the plain file above has type 1; both kinds of
    // link can thus be told from what they point to.
    EXPECT_EQ(static_cast<TFtpDirectory*>(Child(u"backup-link"_s))->ItemType, 3);

    ASSERT_TRUE(FClient.ChangeDirectory(static_cast<TRemoteDirectory*>(Child(u"backup"_s))));
    ASSERT_TRUE(FClient.Refresh());
    // Below the root the entry for the parent is added, here after the real directory; the listing
    // of the root has none.
    EXPECT_EQ(Names(*FClient.CurrentDirectory), (QStringList{u"[data]"_s, u"[..]"_s}));
    EXPECT_EQ(FClient.ServerPath(), u"/backup"_s);

    // A directory of another listing is never sent.
    TRemoteItem* foreign = FClient.RootDirectory->FindByName(u"notes.txt"_s);
    // The item belongs to the root while the current directory is /backup. The call skips it and
    // still returns true, so true does not prove that something was deleted; the file on disk
    // does.
    EXPECT_TRUE(FClient.DeleteItems({foreign}));
    EXPECT_TRUE(QFile::exists(ServerFile(u"notes.txt"_s)));

    ASSERT_TRUE(FClient.ChangeToParentDirectory());
    EXPECT_EQ(FClient.CurrentDirectory, FClient.RootDirectory.get());
    EXPECT_EQ(FClient.ServerPath(), u"/"_s);
    // The root has no parent, so the call returns false and stays there. Changing to the root
    // while already in it succeeds.
    EXPECT_FALSE(FClient.ChangeToParentDirectory());
    ASSERT_TRUE(FClient.ChangeDirectory(FClient.RootDirectory.get()));

    // A refused change leaves the model as it was.
    auto* ghost = new TFtpDirectory(FClient.RootDirectory.get());
    ghost->Name = u"ghost"_s;
    FClient.RootDirectory->Add(ghost);
    EXPECT_THROW(FClient.ChangeDirectory(ghost), ENetError);
    EXPECT_EQ(FClient.CurrentDirectory, FClient.RootDirectory.get());
}

TEST_F(FtpStorage, StoresRetrievesRestoresAndDeletesArchives)
{
    ASSERT_TRUE(FClient.Connect());
    ASSERT_TRUE(FClient.Refresh());
    const QByteArray database(100000, 'd');
    FClient.OnStoreDatabase = [&](TRemoteFileStorageClient*, TStream* target) {
        target->WriteBuffer(database.constData(), database.size());
        return true;
    };
    std::vector<std::pair<std::int64_t, std::int64_t>> progress;
    FClient.OnStoreProgress = [&](TRemoteFileStorageClient*, bool&, std::int64_t done,
                                  std::int64_t total) { progress.emplace_back(done, total); };
    TRemoteFile* created = nullptr;
    ASSERT_TRUE(FClient.StoreDatabaseArchive(&created));
    ASSERT_NE(created, nullptr);
    EXPECT_TRUE(static_cast<TFtpFile*>(created)->CreatedHere);
    EXPECT_EQ(created->Kind, akDatabase);
    // Items live only until their directory is listed again.
    const QString name = created->Name;
    EXPECT_EQ(QFile(ServerFile(name)).size(), database.size());
    ASSERT_FALSE(progress.empty());
    // The last report must reach the full size, 100000 of 100000, or a progress bar would stop
    // short of its end.
    EXPECT_EQ(progress.back(),
              std::make_pair(std::int64_t(database.size()), std::int64_t(database.size())));

    QByteArray restored;
    FClient.OnRestoreDatabase = [&](TRemoteFileStorageClient*, TRemoteFile*, TStream* source) {
        restored = source->ReadAll();
        return true;
    };
    // Each kind of archive has its own handler; OnStoreSettings is not set, so nothing is stored
    // and the result is false.
    EXPECT_FALSE(FClient.StoreSettingsArchive(&created)); // no handler
    ASSERT_TRUE(FClient.Refresh());
    auto* listed = static_cast<TRemoteFile*>(FClient.RootDirectory->FindByName(name));
    ASSERT_NE(listed, nullptr);
    // CreatedHere marks an item added by the upload itself; after a new listing the same file
    // comes from the server and the mark is gone.
    EXPECT_FALSE(static_cast<TFtpFile*>(listed)->CreatedHere);
    EXPECT_TRUE(FClient.RestoreArchive(listed));
    EXPECT_EQ(restored, database);

    // A file whose listed size differs from the size in its name is damaged: no archive, so
    // nothing is restored from it.
    QFile::copy(ServerFile(listed->Name), ServerFile(u"LG_120600_DAT_20260305140709_99_001"_s));
    ASSERT_TRUE(FClient.Refresh());
    restored.clear();
    auto* damaged = static_cast<TRemoteFile*>(
        FClient.RootDirectory->FindByName(u"LG_120600_DAT_20260305140709_99_001"_s));
    ASSERT_NE(damaged, nullptr);
    EXPECT_TRUE(damaged->Damaged);
    EXPECT_FALSE(damaged->IsArchive());
    EXPECT_EQ(damaged->StoredSize, std::uint32_t(database.size()));
    EXPECT_FALSE(FClient.RestoreArchive(damaged));
    EXPECT_TRUE(restored.isEmpty());
    // One that arrives other than its listing said is refused, whatever arrived.
    damaged->Kind = akDatabase;
    // Setting Kind by hand gets past the check that returned false above, so the download begins
    // and its own check has to stop it. The handler is not reached, which the empty buffer shows.
    EXPECT_THROW(FClient.RestoreArchive(damaged), EInvalidArchive);
    EXPECT_TRUE(restored.isEmpty());
    // Settings archives need their own handler.
    auto* settings = static_cast<TRemoteFile*>(Child(u"notes.txt"_s));
    settings->Kind = akSettings;
    EXPECT_FALSE(FClient.RestoreArchive(settings));

    EXPECT_TRUE(FClient.DeleteItem(FClient.RootDirectory->FindByName(name)));
    EXPECT_FALSE(QFile::exists(ServerFile(name)));
}

TEST_F(FtpStorage, AnAbortedUploadLeavesNoFileAndADownloadAbortPropagates)
{
    ASSERT_TRUE(FClient.Connect());
    ASSERT_TRUE(FClient.Refresh());
    // 16 MiB is far more than a single write, so the abort at the first progress above 0 falls
    // into a running upload.
    const QByteArray database(16 * 1024 * 1024, 'd');
    FClient.OnStoreDatabase = [&](TRemoteFileStorageClient*, TStream* target) {
        target->WriteBuffer(database.constData(), database.size());
        return true;
    };
    FClient.OnStoreProgress = [](TRemoteFileStorageClient*, bool& abort, std::int64_t done,
                                 std::int64_t) { abort = done > 0; };
    const int before = FClient.RootDirectory->GetCount();
    TRemoteFile* created = nullptr;
    // A cancelled upload returns true all the same; a caller learns of it from created, which
    // stays null. The model gets no new item, and the partial file is removed from the server.
    EXPECT_TRUE(FClient.StoreDatabaseArchive(&created));
    EXPECT_EQ(created, nullptr);
    EXPECT_EQ(FClient.RootDirectory->GetCount(), before);
    EXPECT_EQ(QDir(FPeer->File(u"root"_s)).entryList({u"LG_*"_s}), QStringList());

    // A download aborted half way raises the abort; the size of the name is the total of a
    // file listed with size 0.
    QFile::copy(ServerFile(u"notes.txt"_s), ServerFile(u"LG_120600_INI_20260305140709_1536_001"_s));
    ASSERT_TRUE(FClient.Refresh());
    auto* archive = static_cast<TRemoteFile*>(Child(u"LG_120600_INI_20260305140709_1536_001"_s));
    // Simulates a server that lists no size. The name says 1536, which is also the true length of
    // notes.txt, and the progress total must then come from the name.
    archive->StoredSize = 0;
    std::int64_t total = -1;
    FClient.OnRetrieveProgress = [&total](TRemoteFileStorageClient*, bool& abort, std::int64_t,
                                          std::int64_t t) {
        total = t;
        abort = true;
    };
    // Never does its work here, but must be set: without a handler RestoreArchive returns false
    // before any download.
    FClient.OnRestoreSettings = [](TRemoteFileStorageClient*, TRemoteFile*, TStream*) {
        return true;
    };
    // Other than the upload, an aborted download ends with an exception, so no half-read archive
    // can reach the handler.
    EXPECT_THROW(FClient.RestoreArchive(archive), EAbort);
    EXPECT_EQ(total, 1536);
}

TEST_F(FtpStorage, CreatesDirectoriesAndWalksToTheDefaultOne)
{
    ASSERT_TRUE(FClient.Connect());
    ASSERT_TRUE(FClient.Refresh());
    TRemoteDirectory* created = nullptr;
    EXPECT_FALSE(FClient.CreateRemoteDirectory(&created)); // no handler
    FClient.OnGetDirectoryName = [](TRemoteFileStorageClient*, QString& value, bool&) {
        value = u"nowy"_s;
    };
    ASSERT_TRUE(FClient.CreateRemoteDirectory(&created));
    EXPECT_TRUE(QDir(ServerFile(u"nowy"_s)).exists());
    EXPECT_TRUE(static_cast<TFtpDirectory*>(created)->CreatedHere);
    FClient.OnGetDirectoryName = [](TRemoteFileStorageClient*, QString& value, bool&) {
        value = u"../escape"_s;
    };
    // A name that leads out of the current directory is refused with an error, not turned into a
    // path.
    EXPECT_THROW(FClient.CreateRemoteDirectory(&created), ENetError);

    struct Case
    {
        const char16_t* DefaultDir;
        bool Result;
        const char16_t* ServerPath;
    };
    const Case cases[] = {
        {u"/backup/./data", false, u"/"},
        {u"  backup//data\\ ", true, u"/backup/data"},
        {u"backup/missing/x", true, u"/backup"},
        {u"//", false, u"/"},
        {u"", false, u"/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.DefaultDir).toStdString());
        // Every case begins in a freshly listed root, because the walk looks for the parts from
        // there and the case before may have ended deeper.
        ASSERT_TRUE(FClient.ChangeDirectory(FClient.RootDirectory.get()));
        ASSERT_TRUE(FClient.Refresh());
        Account().DefaultDir = QString::fromUtf16(c.DefaultDir);
        EXPECT_EQ(FClient.GoToDefaultDirectory(), c.Result);
        EXPECT_EQ(FClient.ServerPath(), QString::fromUtf16(c.ServerPath));
    }
}

TEST_F(FtpStorage, AFailingKeepAliveIsReportedNotThrown)
{
    Account().Noop = true;
    Account().NoopInterval = 1;
    ASSERT_TRUE(FClient.Connect());
    EXPECT_TRUE(FClient.GetKeepAliveTimer()->isActive());
    int noops = 0;
    FClient.OnAfterNoop = [&noops](TRemoteFileStorageClient*) { ++noops; };
    // The tick is called by hand, so the test does not have to wait for the timer.
    FClient.KeepAliveTimerTick();
    EXPECT_EQ(noops, 1);
    QString reported;
    FClient.OnKeepAliveFailed = [&reported](const QString& message) { reported = message; };
    // From here on FPeer is null, so neither ServerFile nor Port may be used in the rest of the
    // test.
    FPeer.reset(); // the server goes away
    FClient.KeepAliveTimerTick();
    EXPECT_FALSE(reported.isEmpty());
    // After a failure the timer stops, otherwise the same error would be reported again at each
    // interval. The exception must not leave the tick, which normally runs from the event loop,
    // where no caller could catch it.
    EXPECT_FALSE(FClient.GetKeepAliveTimer()->isActive());
}

} // namespace
