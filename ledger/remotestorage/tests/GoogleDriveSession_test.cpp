// The cloud drive's stored session in a real gnome-keyring (run-with-keyring.sh gives a private
// one): asked once, kept while wanted, restored, and gone after sign-out.
#include "Credentials.h"
#include "GoogleDriveStorageClient.h"
#include "GoogleDriveTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace Qt::StringLiterals;
using namespace Remotefilestorage;

namespace {

// One fake drive serves the whole suite, while each test gets its own client. The keyring outlives
// a test and the clients in it share one credential target, so SetUp deletes any stored token
// before the test body runs.
class GoogleDriveSession : public testing::Test
{
protected:
    static void SetUpTestSuite() { FDrive = new FakeCloudDrive; }
    static void TearDownTestSuite()
    {
        delete FDrive;
        FDrive = nullptr;
    }
    void SetUp() override
    {
        // A failed assertion here ends SetUp at once, so without the wrapper script neither the
        // drive nor the keyring is touched and the test body is skipped.
        ASSERT_NE(std::getenv("LG_KEYRING_TEST"), nullptr)
            << "run through foundation/tests/run-with-keyring.sh";
        ASSERT_TRUE(SecretServiceStore::Available());
        FDrive->Configure({{u"reset"_s, true}});
        FClient = std::make_unique<TGoogleDriveStorageClient>();
        FClient->DeleteStoredToken();
    }
    void TearDown() override { EXPECT_TRUE(FDrive->Violations().isEmpty()); }

    // A missing entry and a failed read both come back empty, so a match with a real token also
    // shows that the entry exists.
    QByteArray Stored()
    {
        QByteArray secret;
        return ReadCredential(FClient->GetCredentialTarget(), secret) ? secret : QByteArray();
    }

    static FakeCloudDrive* FDrive;
    std::unique_ptr<TGoogleDriveStorageClient> FClient;
};

FakeCloudDrive* GoogleDriveSession::FDrive = nullptr;

TEST_F(GoogleDriveSession, TheQuestionComesOnceAndTheAnswerKeepsTheRefreshToken)
{
    EXPECT_EQ(FClient->GetCredentialTarget(), u"Pinnace_RDS_LG_GD"_s);
    FDrive->SignIn(*FClient);
    int asked = 0;
    FClient->OnQueryStoreSessions = [&](TRemoteFileStorageClient*, bool& autoStore) {
        ++asked;
        autoStore = true;
    };
    FClient->PersistSession();
    // The second call must find the answer in AutoStoreSessionsAsked and not call the handler
    // again.
    FClient->PersistSession();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(FClient->AutoStoreSessionsAsked);
    EXPECT_EQ(Stored(), FClient->Authenticator.RefreshToken().toUtf8());
    // Only the refresh token is kept.
    EXPECT_NE(Stored(), FClient->Authenticator.AccessToken().toUtf8());

    // The setter acts on the keyring at once: off deletes the token, on writes it again while the
    // client is signed in.
    FClient->SetAutoStoreSessions(false);
    EXPECT_FALSE(FClient->StoredTokenExists());
    FClient->SetAutoStoreSessions(true);
    EXPECT_TRUE(FClient->StoredTokenExists());
    ASSERT_TRUE(FClient->Disconnect());
    EXPECT_FALSE(FClient->StoredTokenExists());
}

TEST_F(GoogleDriveSession, RestoreAsksAndSignsInWithTheStoredToken)
{
    FDrive->SignIn(*FClient);
    FClient->SetAutoStoreSessions(true);
    ASSERT_TRUE(FClient->StoredTokenExists());

    // No question handler: nothing is restored; the user says no: the session goes.
    TGoogleDriveStorageClient next;
    // The field is set directly, because SetAutoStoreSessions would also change the stored token
    // this client is about to read.
    next.AutoStoreSessions = true;
    EXPECT_FALSE(next.RestoreSession());
    next.OnQueryRestoreSession = [](TRemoteFileStorageClient*, bool& cancel) { cancel = true; };
    EXPECT_FALSE(next.RestoreSession());
    EXPECT_FALSE(next.StoredTokenExists());

    // The refusal above deleted the shared entry, so the client that is still signed in writes it
    // again for the next case.
    FClient->PersistSession();
    ASSERT_TRUE(FClient->StoredTokenExists());
    TGoogleDriveStorageClient third;
    third.AutoStoreSessions = true;
    // Leaving the cancel flag untouched means yes.
    third.OnQueryRestoreSession = [](TRemoteFileStorageClient*, bool&) {};
    ASSERT_TRUE(third.RestoreSession());
    EXPECT_TRUE(third.IsConnected());
    EXPECT_EQ(third.CurrentDirectory, third.RootDirectory.get());
    EXPECT_TRUE(third.Refresh());

    // With the option off a left-over session is removed, not used.
    TGoogleDriveStorageClient off;
    off.OnQueryRestoreSession = [](TRemoteFileStorageClient*, bool&) {};
    EXPECT_FALSE(off.RestoreSession());
    EXPECT_FALSE(off.StoredTokenExists());
}

TEST_F(GoogleDriveSession, ARevokedStoredSessionRaisesOnRestore)
{
    FDrive->SignIn(*FClient);
    FClient->SetAutoStoreSessions(true);
    // This comes after the sign-in and the storing, so the token is in the keyring and only its
    // later use is turned down.
    FDrive->Configure({{u"refresh_fails"_s, true}});
    TGoogleDriveStorageClient next;
    next.AutoStoreSessions = true;
    next.OnQueryRestoreSession = [](TRemoteFileStorageClient*, bool&) {};
    EXPECT_THROW(next.RestoreSession(), Exception);
    EXPECT_FALSE(next.IsConnected());
}

} // namespace
