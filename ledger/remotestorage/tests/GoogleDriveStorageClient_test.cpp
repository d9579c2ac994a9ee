// The cloud-drive client against the fake drive (tests/peers/cloud_drive_server.py): sign-in
// through the loopback redirect, the files API requests, token refresh, error files, the
// resumable upload and the ranged download, and the maker's service client.
#include "Credentials.h"
#include "GoogleDriveSettings.h"
#include "GoogleDriveStorageClient.h"
#include "GoogleDriveTestSupport.h"
#include "LoopbackListener.h"
#include "RemoteStorageClient.h"
#include "StorageTestTexts.h"
#include "Stream.h"
#include "TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace Remotefilestorage;

namespace {

// Fixture for the drive tests: one fake drive per suite, and for each test a fresh client with its
// own temporary data folder. Tests steer the drive with Configure and then read back what it was
// sent. SetUp resets the configuration, the request log and the last opened address, so no test
// sees what an earlier one left.
class GoogleDrive : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        LoadStorageTestTexts();
        FDrive = new FakeCloudDrive;
    }
    static void TearDownTestSuite()
    {
        delete FDrive;
        FDrive = nullptr;
    }
    void SetUp() override
    {
        FDrive->Configure({{u"reset"_s, true}});
        // Taking the requests also empties the log, so a test starts with none recorded.
        FDrive->TakeRequests();
        FDrive->OpenedAddress.clear();
        FClient = std::make_unique<TGoogleDriveStorageClient>();
        // The client writes its error files below this folder, and the lambda reads FDir at the
        // time of the call. The path ends with a slash.
        FClient->DataFolder = [this] { return FDir.Path() + u'/'; };
    }
    // The drive collects what it finds wrong with the requests, so a test also fails here when its
    // own checks passed but a request was malformed.
    void TearDown() override { EXPECT_TRUE(FDrive->Violations().isEmpty()); }

    FakeCloudDrive& Drive() { return *FDrive; }
    TGoogleDriveStorageClient& Client() { return *FClient; }
    void SignIn() { Drive().SignIn(Client()); }

    // The names come in list order, so comparing them checks the sorting as well as the content.
    QStringList Names(const TRemoteDirectory& folder) const
    {
        QStringList names;
        for (int i = 0; i < folder.GetCount(); ++i)
            names.append(folder.GetItem(i)->GetDisplayName());
        return names;
    }

    // The requests of the last step as "METHOD path?query" lines.
    QStringList RequestLines()
    {
        // Reading drains the drive's log, so some tests call this and drop the result just to
        // forget the requests of an earlier step.
        QStringList lines;
        for (const QJsonValue& r : Drive().TakeRequests()) {
            const QJsonObject o = r.toObject();
            const QString query = o[u"query"_s].toString();
            lines.append(o[u"method"_s].toString() + u' ' + o[u"path"_s].toString() +
                         (query.isEmpty() ? QString() : u'?' + query));
        }
        return lines;
    }

    static FakeCloudDrive* FDrive;
    TempDir FDir;
    std::unique_ptr<TGoogleDriveStorageClient> FClient;
};

FakeCloudDrive* GoogleDrive::FDrive = nullptr;

TEST_F(GoogleDrive, SignInExchangesTheCodeWithItsVerifierAndState)
{
    Drive().Attach(Client());
    bool started = false;
    // Set while the redirect is being handled and not inside Connect; the atomic keeps the read
    // below valid even if the callback runs on another thread.
    std::atomic<bool> finished = false;
    Client().OnAuthorizationStarted = [&](TRemoteFileStorageClient*) { started = true; };
    Client().OnAuthorizationFinished = [&](TRemoteFileStorageClient*) { finished = true; };
    // Connect returns true with the sign-in still open: it has started the listener and handed out
    // the address, and the client counts as connected only after the redirect arrives.
    ASSERT_TRUE(Client().Connect());
    EXPECT_TRUE(started);
    EXPECT_EQ(Client().Operation.load(), gdoAuthorizing);
    EXPECT_FALSE(Client().IsConnected());
    const QUrl page(Drive().OpenedAddress);
    const QUrlQuery asked(page);
    EXPECT_EQ(page.path(), u"/o/oauth2/auth"_s);
    // The redirect address must carry the port the listener really got, since the port differs
    // from one sign-in to the next.
    EXPECT_EQ(asked.queryItemValue(u"redirect_uri"_s, QUrl::FullyDecoded),
              u"http://127.0.0.1:"_s + QString::number(Client().Listener->Port()));
    EXPECT_FALSE(asked.queryItemValue(u"state"_s).isEmpty());
    EXPECT_FALSE(asked.queryItemValue(u"code_challenge"_s).isEmpty());

    // The code holds "/", sent as %2F, and a scope follows it.
    const QByteArray location = Drive().FollowSignIn();
    ASSERT_TRUE(location.contains("code=4%2F")) << location.toStdString();
    // The query goes to the listener exactly as the drive wrote it, still percent-encoded, so
    // decoding 4%2F back to 4/ is left to the client. A wrongly decoded code would fail the
    // exchange.
    const auto [status, body] = FakeCloudDrive::LoopbackGet(
        Client().Listener->Port(), "/" + location.mid(location.indexOf('?')));
    EXPECT_EQ(status, 200);
    EXPECT_TRUE(body.contains("color:#6495ED")) << body.toStdString();
    // The closing tags show that the page arrived whole and was not cut off.
    EXPECT_TRUE(body.endsWith("</p></body></html>"));
    EXPECT_TRUE(QString::fromUtf8(body).contains(u"Logowanie przebiegło poprawnie"_s));
    EXPECT_TRUE(finished);
    EXPECT_TRUE(Client().IsConnected());
    EXPECT_EQ(Client().Operation.load(), gdoNone);
    EXPECT_EQ(Client().CurrentDirectory, Client().RootDirectory.get());
    // The listener stays until the next sign-in; a redirect now is ignored.
    EXPECT_EQ(FakeCloudDrive::LoopbackGet(Client().Listener->Port(), "/?code=x&state=y").first,
              204);
}

// What the listener makes of redirects while the sign-in waits: only a matching state ends
// the wait, and then with the page for what the query says.
TEST_F(GoogleDrive, RedirectsWithoutTheMatchingStateOrAnswerLeaveTheWaitRunning)
{
    Drive().Attach(Client());
    ASSERT_TRUE(Client().Connect());
    // The state is drawn by the client and appears only in the address it opened, so the test has
    // to read it from there to build a matching redirect.
    const QString state = QUrlQuery(QUrl(Drive().OpenedAddress)).queryItemValue(u"state"_s);
    const QByteArray stateParam = "state=" + QUrl::toPercentEncoding(state);
    const std::uint16_t port = Client().Listener->Port();
    struct Case
    {
        QByteArray Target;
        int Status;
        const char* PageHolds; // null: no page
    };
    // The first three targets hold neither a code nor an error and get an empty 204, even with the
    // right state. The last three do hold one, but their state is wrong or missing, so they get a
    // page with invalid_state.
    const Case waiting[] = {
        {"/", 204, nullptr},
        {"/favicon.ico", 204, nullptr},
        {"/?scope=x&" + stateParam, 204, nullptr},
        {"/?code=4%2Fabc&state=wrong", 200, "invalid_state"},
        {"/?code=4%2Fabc", 200, "invalid_state"},
        {"/?error=access_denied", 200, "invalid_state"},
    };
    for (const Case& c : waiting) {
        SCOPED_TRACE(c.Target.toStdString());
        const auto [status, body] = FakeCloudDrive::LoopbackGet(port, c.Target);
        EXPECT_EQ(status, c.Status);
        if (c.PageHolds) {
            EXPECT_TRUE(body.contains(c.PageHolds)) << body.toStdString();
        }
        // Checked after each case: a stray request from the browser or another program must not
        // end the user's sign-in.
        EXPECT_EQ(Client().Operation.load(), gdoAuthorizing);
    }
    // The same error as in the last case, now with the right state, ends the wait. Access denied
    // has a text of its own, apart from the general authorization error.
    const auto [status, body] =
        FakeCloudDrive::LoopbackGet(port, "/?error=access_denied&" + stateParam);
    EXPECT_EQ(status, 200);
    EXPECT_TRUE(body.contains("color:#ff5733"));
    EXPECT_TRUE(QString::fromUtf8(body).contains(u"Odmowa dostępu"_s));
    EXPECT_EQ(Client().Operation.load(), gdoNone);
    EXPECT_FALSE(Client().IsConnected());
}

TEST_F(GoogleDrive, ErrorsAndRefusedCodesEndTheSignInWithTheirText)
{
    // Both ways to fail with a matching state: the redirect itself reports an error, or it brings
    // a code the drive never issued, so the token exchange is refused.
    for (const char* error : {"error=server_error", "code=4%2Fnot-issued"}) {
        SCOPED_TRACE(error);
        Drive().Attach(Client());
        ASSERT_TRUE(Client().Connect());
        // Read anew in each round, because the state belongs to one Connect.
        const QString state = QUrlQuery(QUrl(Drive().OpenedAddress)).queryItemValue(u"state"_s);
        const auto [status, body] = FakeCloudDrive::LoopbackGet(
            Client().Listener->Port(),
            QByteArray("/?") + error + "&state=" + QUrl::toPercentEncoding(state));
        EXPECT_EQ(status, 200);
        EXPECT_TRUE(body.contains("color:#ff5733"));
        EXPECT_TRUE(QString::fromUtf8(body).contains(u"Wystąpił błąd autoryzacji"_s));
        // The page names the cause: the error from the query in the first round, the drive's
        // answer to the exchange, invalid_grant, in the second.
        EXPECT_TRUE(
            body.contains(QByteArray(error).startsWith("error") ? "server_error" : "invalid_grant"))
            << body.toStdString();
        EXPECT_EQ(Client().Operation.load(), gdoNone);
        EXPECT_FALSE(Client().IsConnected());
    }
}

TEST_F(GoogleDrive, EachSignInListensOnAFreshPortAndCancelStopsTheListener)
{
    Drive().Attach(Client());
    ASSERT_TRUE(Client().Connect());
    const std::uint16_t first = Client().Listener->Port();
    EXPECT_FALSE(Client().Connect()); // busy while waiting
    EXPECT_TRUE(Client().CancelAuthorization());
    // Cancelling drops the listener at once, unlike a finished sign-in, which leaves it running.
    EXPECT_EQ(Client().Listener, nullptr);
    // A status of -1 means that no answer came, so the old port is closed.
    EXPECT_EQ(FakeCloudDrive::LoopbackGet(first, "/").first, -1);
    // With nothing left to cancel the call reports false.
    EXPECT_FALSE(Client().CancelAuthorization());
    ASSERT_TRUE(Client().Connect());
    EXPECT_NE(Client().Listener->Port(), first);
    // A drawn port that another program holds is passed over, so there may be more than two.
    ASSERT_GE(Client().TriedPorts.size(), 2u);
    // TriedPorts outlives a cancelled sign-in and grows with each draw, which is how a new sign-in
    // avoids the earlier ports. The last entry is the one in use.
    EXPECT_EQ(Client().TriedPorts.back(), Client().Listener->Port());
    for (const std::uint16_t port : Client().TriedPorts)
        EXPECT_GE(port, 1024);
}

// The listener answers nothing but a small GET; after every port was tried it gives up.
TEST_F(GoogleDrive, TheListenerRefusesWhatIsNoRedirectAndRunsOutOfPorts)
{
    Drive().Attach(Client());
    ASSERT_TRUE(Client().Connect());
    const std::uint16_t port = Client().Listener->Port();
    // One request for each refusal: a method other than GET, a line that is no HTTP request, and a
    // request line of more than 16500 bytes.
    const std::pair<QByteArray, int> cases[] = {
        {"POST /?code=x HTTP/1.1\r\nContent-Length: 0\r\n\r\n", 405},
        {"garbage\r\n\r\n", 400},
        {"GET /?" + QByteArray(16500, 'a') + " HTTP/1.1\r\n\r\n", 431},
    };
    for (const auto& [request, status] : cases) {
        SCOPED_TRACE(status);
        EXPECT_EQ(FakeCloudDrive::LoopbackSend(port, request).first, status);
    }
    // None of the refused requests may end the wait.
    EXPECT_EQ(Client().Operation.load(), gdoAuthorizing);
    ASSERT_TRUE(Client().CancelAuthorization());

    // Marks ports as tried until the list holds 64511 of them, as many as there are from 1024 to
    // 65534. Ports the client has already tried are skipped, because a duplicate would raise the
    // count without using up a port.
    for (std::uint32_t p = 1024; Client().TriedPorts.size() < 64511; ++p)
        if (std::find(Client().TriedPorts.begin(), Client().TriedPorts.end(), p) ==
            Client().TriedPorts.end())
            Client().TriedPorts.push_back(std::uint16_t(p));
    try {
        Client().Connect();
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Unable to initialize the OAuth2 HTTP listener."_s);
    }
    // A failed start must leave neither a listener nor a pending operation, or the next Connect
    // would count as busy.
    EXPECT_EQ(Client().Listener, nullptr);
    EXPECT_EQ(Client().Operation.load(), gdoNone);
}

TEST_F(GoogleDrive, ListingFollowsPagesAndMapsTheItems)
{
    // Small pages force the client to follow the page token: with a2 as its parent, a5 is not in
    // the root, so four files spread over two pages.
    Drive().Configure({{u"page_size"_s, 2}});
    // The client reads the name's parts: 010203 is shown as version 1.2.3, DAT gives akDatabase,
    // and 1535 is the data size. The content below has just that many characters, so the file is
    // not marked as damaged.
    const QString archive = u"LG_010203_DAT_20260115102030_1535_123"_s;
    Drive().AddFiles(QJsonArray{
        QJsonObject{{u"id"_s, u"a1"_s},
                    {u"name"_s, archive},
                    {u"content"_s, QString(1535, u'x')},
                    {u"starred"_s, true}},
        QJsonObject{{u"id"_s, u"a2"_s},
                    {u"name"_s, u"Archiwa"_s},
                    {u"mimeType"_s, u"application/vnd.google-apps.folder"_s}},
        QJsonObject{{u"id"_s, u"a3"_s}, {u"name"_s, u"kosz.txt"_s}, {u"trashed"_s, true}},
        QJsonObject{{u"id"_s, u"a4"_s},
                    {u"name"_s, u"zablokowany.txt"_s},
                    {u"content"_s, u""_s},
                    {u"contentRestrictions"_s, QJsonArray{QJsonObject{{u"readOnly"_s, true}}}}},
        QJsonObject{{u"id"_s, u"a5"_s},
                    {u"name"_s, u"w środku"_s},
                    {u"parents"_s, QJsonArray{u"a2"_s}},
                    {u"content"_s, u"abc"_s}},
    });
    SignIn();
    // Forgets the requests of the sign-in, so the comparison below sees those of the listing only.
    RequestLines();
    ASSERT_TRUE(Client().Refresh());
    // Two pages of two; the root gets no up entry.
    EXPECT_EQ(
        RequestLines(),
        (QStringList{u"GET /drive/v3/files?fields=%2A&q=%27root%27%20in%20parents"_s,
                     u"GET /drive/v3/files?pageToken=2&fields=%2A&q=%27root%27%20in%20parents"_s}));
    TRemoteDirectory& root = *Client().RootDirectory;
    // The query does not filter out trashed files, yet kosz.txt gets no item. The archive appears
    // under a readable name and the folder in brackets.
    ASSERT_EQ(Names(root),
              (QStringList{u"Varsona Ledgerline 1.2.3"_s, u"[Archiwa]"_s, u"zablokowany.txt"_s}));
    auto* file = dynamic_cast<TGoogleDriveFile*>(root.GetItem(0));
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(file->Starred);
    EXPECT_EQ(file->Kind, akDatabase);
    // DataSize comes from the archive name and StoredSize from the drive; Damaged depends on the
    // two being equal.
    EXPECT_EQ(file->DataSize, 1535u);
    EXPECT_EQ(file->StoredSize, 1535u);
    EXPECT_FALSE(file->Damaged);
    EXPECT_TRUE(file->ModifiedTimeUtc);
    EXPECT_EQ(file->DateTime, file->ModifiedTime);
    // The drive reports the lock as a list of content restrictions, which the client reduces to
    // one flag.
    EXPECT_TRUE(dynamic_cast<TGoogleDriveFile*>(root.GetItem(2))->ReadOnly);
    EXPECT_EQ(dynamic_cast<TGoogleDriveFile*>(root.GetItem(2))->StoredSize, 0u);

    auto* folder = dynamic_cast<TGoogleDriveDirectory*>(root.GetItem(1));
    ASSERT_NE(folder, nullptr);
    ASSERT_TRUE(Client().ChangeDirectory(folder));
    ASSERT_TRUE(Client().Refresh());
    // Below the root the listing also gets the up entry, here after the file.
    EXPECT_EQ(Names(*folder), (QStringList{u"w środku"_s, u"[..]"_s}));
    EXPECT_TRUE(RequestLines().first().endsWith(u"q=%27a2%27%20in%20parents"_s));
    ASSERT_TRUE(Client().ChangeToParentDirectory());
    EXPECT_EQ(Client().CurrentDirectory, &root);
    // The root has no parent, so the call reports false and the current directory stays.
    EXPECT_FALSE(Client().ChangeToParentDirectory());
}

TEST_F(GoogleDrive, ItemRequestsSendValidJsonAndUpdateTheItems)
{
    SignIn();
    Client().LoadRootFolder();
    EXPECT_EQ(Client().RootDirectory->Name, u"Mój dysk"_s);
    // Quotes and backslashes would break a request body put together without JSON escaping.
    QString asked = u"Kopie \"2026\" C:\\dane"_s;
    bool cancel = false;
    // The handler captures asked and cancel by reference, so changing cancel further down changes
    // its answer without installing a new one.
    Client().OnQueryDirectoryName = [&](TRemoteFileStorageClient*, QString& text, bool& c) {
        EXPECT_TRUE(text.isEmpty());
        text = asked;
        c = cancel;
    };
    TRemoteDirectory* created = nullptr;
    ASSERT_TRUE(Client().CreateRemoteDirectory(&created));
    ASSERT_NE(created, nullptr);
    auto* folder = static_cast<TGoogleDriveDirectory*>(created);
    EXPECT_EQ(folder->Name, asked);
    EXPECT_TRUE(folder->IsNew);
    EXPECT_FALSE(folder->Id.isEmpty());
    cancel = true;
    // Empties the log, so the check after the cancelled call shows that the question comes before
    // any request is sent.
    Drive().TakeRequests();
    EXPECT_FALSE(Client().CreateRemoteDirectory(&created));
    EXPECT_TRUE(Drive().TakeRequests().isEmpty());

    Client().OnQueryNewName = [](TRemoteFileStorageClient*, QString& text, bool&) {
        EXPECT_EQ(text, u"Kopie \"2026\" C:\\dane"_s);
        text = u"Żółw & <syn>"_s;
    };
    EXPECT_TRUE(Client().RenameItem(folder));
    // DisplayName has to follow the new name, with the brackets that mark a folder.
    EXPECT_EQ(folder->DisplayName, u"[Żółw & <syn>]"_s);
    Client().OnQueryDescription = [](TRemoteFileStorageClient*, QString& text, bool&) {
        text = u"opis\r\nz \"cudzysłowem\"\t\\"_s;
    };
    EXPECT_TRUE(Client().EditDescription(folder));
    EXPECT_TRUE(Client().ToggleStarred(folder));
    EXPECT_TRUE(folder->Starred);
    EXPECT_TRUE(Client().ToggleStarred(folder));
    EXPECT_FALSE(folder->Starred);
    EXPECT_TRUE(Client().ToggleReadOnly(folder));
    EXPECT_TRUE(folder->ReadOnly);
    const QJsonArray requests = Drive().TakeRequests();
    // One request for each successful edit above, in the same order: rename, description, star on,
    // star off, read-only. The loop below indexes by that order.
    ASSERT_EQ(requests.size(), 5);
    // The bodies are compared character by character. In these raw strings \r, \n, \" and \t are
    // the JSON escapes as sent, while Polish letters, & and < stay as they are. The flags travel
    // as the strings "true" and "false".
    const char* bodies[] = {R"({"name":"Żółw & <syn>"})",
                            R"({"description":"opis\r\nz \"cudzysłowem\"\t\\"})",
                            R"({"starred":"true"})", R"({"starred":"false"})",
                            R"({"contentRestrictions":[{"readOnly":"true"}]})"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(requests[i][u"method"_s].toString(), u"PATCH"_s);
        EXPECT_EQ(requests[i][u"body"_s].toString(), QString::fromUtf8(bodies[i]));
    }

    // What the drive says of the item now replaces what the client knew.
    folder->Description.clear();
    // The description was cleared locally just before, so getting it back proves that it was read
    // from the drive.
    EXPECT_TRUE(Client().RefreshItem(folder));
    EXPECT_EQ(folder->Description, u"opis\r\nz \"cudzysłowem\"\t\\"_s);
    QString metadata;
    EXPECT_TRUE(Client().GetItemMetadataText(folder, metadata));
    // The drive's reply holds a plain JSON boolean here, although the request sent the value as a
    // string.
    EXPECT_TRUE(metadata.contains(u"\"readOnly\": true"_s)) << metadata.toStdString();
    EXPECT_TRUE(Client().LoadAccountInfo());
    EXPECT_EQ(Client().AccountDisplayName, u"Jan Kowalski"_s);
    EXPECT_EQ(Client().AccountEmail, u"jan@example.com"_s);

    TRemoteItem* deleted = nullptr;
    Client().OnItemDeleted = [&](TRemoteFileStorageClient*, TRemoteItem* item) { deleted = item; };
    EXPECT_TRUE(Client().DeleteItems({folder}));
    // Only the address is compared; the folder is not read again once it has been deleted.
    EXPECT_EQ(deleted, folder);
    EXPECT_EQ(Client().RootDirectory->GetCount(), 0);
    EXPECT_EQ(Client().Operation.load(), gdoNone);
}

// A failed request raises its status and names the error file, which holds the address, the
// status and the reply but never a token; without a company folder there is no file to name.
TEST_F(GoogleDrive, FailedRequestsRaiseWithTheirErrorFile)
{
    SignIn();
    // This item was never listed and its id is unknown to the drive, so any request for it is
    // answered with 404.
    TGoogleDriveFile ghost(Client().RootDirectory.get());
    ghost.Id = u"nie-ma"_s;
    try {
        Client().ToggleStarred(&ghost);
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(u"HTTP 404 Not Found. Detailed error information "
                                           u"stored in "_s))
            << e.Message().toStdString();
        // The path stands between the first " in " and the last character of the message: adding 4
        // skips the word with its spaces, and chopped(1) drops the closing character.
        const QString path = e.Message().mid(e.Message().indexOf(u" in "_s) + 4).chopped(1);
        EXPECT_TRUE(path.endsWith(u".error.xml"_s));
        EXPECT_TRUE(path.contains(u"/Remote/GoogleDrive/Errors/REST/"_s));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        EXPECT_TRUE(text.contains("<requestUri>https://127.0.0.1:"));
        EXPECT_TRUE(text.contains("<responseStatusCode>404</responseStatusCode>"));
        EXPECT_TRUE(text.contains("File not found"));
        // The file stays on disk and may be passed on, so the access token must not appear in it.
        EXPECT_FALSE(text.contains(Client().Authenticator.AccessToken().toUtf8()));
    }
    EXPECT_EQ(Client().Operation.load(), gdoNone);
    // An empty function stands for having no company folder; the message then ends after the
    // status.
    Client().DataFolder = nullptr;
    try {
        Client().ToggleStarred(&ghost);
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"HTTP 404 Not Found"_s);
    }
}

TEST_F(GoogleDrive, TokensAreRefreshedBeforeExpiryAndOnceAfterInvalidToken)
{
    // With a lifetime of 120 seconds a new token already counts as expiring, so the next request
    // is preceded by a refresh.
    Drive().Configure({{u"expires_in"_s, 120}});
    SignIn();
    const QString first = Client().Authenticator.AccessToken();
    RequestLines();
    ASSERT_TRUE(Client().Refresh());
    EXPECT_EQ(RequestLines().first(), u"POST /token"_s);
    EXPECT_NE(Client().Authenticator.AccessToken(), first);

    // The longer lifetime applies only to tokens issued from now on. The one in hand still has the
    // short one, so this call replaces it and later steps start with a token that needs no early
    // refresh.
    Drive().Configure({{u"expires_in"_s, 3600}, {u"invalid_token_once"_s, true}});
    ASSERT_TRUE(Client().LoadAccountInfo()); // an expiring token is refreshed once more first
    RequestLines();
    Drive().Configure({{u"invalid_token_once"_s, true}});
    ASSERT_TRUE(Client().LoadAccountInfo());
    // With a long-lived token the order is plain: the request is refused, one refresh follows, and
    // the same request is sent again.
    EXPECT_EQ(RequestLines(), (QStringList{u"GET /drive/v3/about?fields=user"_s, u"POST /token"_s,
                                           u"GET /drive/v3/about?fields=user"_s}));

    // Here the refresh that follows the refused token fails too, so the user is told to sign in
    // again instead of seeing the drive's own error.
    Drive().Configure({{u"invalid_token_once"_s, true}, {u"refresh_fails"_s, true}});
    try {
        Client().LoadAccountInfo();
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Nie można odświeżyć sesji w usłudze. Jeśli błąd będzie "
                               u"utrzymywał się nadal, wyloguj się z usługi i zaloguj ponownie."_s);
    }
    EXPECT_EQ(Client().Operation.load(), gdoNone);
}

TEST_F(GoogleDrive, DisconnectRevokesWithTheTokenInTheBody)
{
    SignIn();
    // Read before Disconnect, to have it for the comparison with the request afterwards.
    const QString token = Client().Authenticator.AccessToken();
    RequestLines();
    ASSERT_TRUE(Client().Disconnect());
    EXPECT_FALSE(Client().IsConnected());
    const QJsonArray requests = Drive().TakeRequests();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0][u"path"_s].toString(), u"/o/oauth2/revoke"_s);
    // Addresses tend to end up in logs, so the token must travel in the body and the query must
    // stay empty.
    EXPECT_TRUE(requests[0][u"query"_s].toString().isEmpty());
    EXPECT_TRUE(requests[0][u"body"_s].toString().contains(token));
    EXPECT_FALSE(Client().Disconnect());
}

// Archive sizes around the chunk: how many chunks go and which ranges they carry.
TEST_F(GoogleDrive, UploadSendsChunksAndTheDownloadReadsRanges)
{
    SignIn();
    struct Case
    {
        qint64 Size;
        QStringList Ranges;
    };
    // A chunk holds 262144 bytes. That size exactly still goes as one chunk, one byte more adds a
    // second chunk of a single byte, and 600000 gives two full chunks and a last one of 75712
    // bytes. Range ends are inclusive.
    const Case cases[] = {
        {1, {u"bytes 0-0/1"_s}},
        {262144, {u"bytes 0-262143/262144"_s}},
        {262145, {u"bytes 0-262143/262145"_s, u"bytes 262144-262144/262145"_s}},
        {600000,
         {u"bytes 0-262143/600000"_s, u"bytes 262144-524287/600000"_s,
          u"bytes 524288-599999/600000"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Size);
        QByteArray data(c.Size, '\0');
        // The pattern repeats every 251 bytes, which does not divide the chunk size: 262144 leaves
        // a remainder of 100. A chunk that was repeated or stored in the wrong place would
        // therefore show in the comparison.
        for (qint64 i = 0; i < c.Size; ++i)
            data[i] = char(i * 7 % 251);
        TMemoryStream stream(data);
        std::vector<std::int64_t> progress;
        Client().OnStoreProgress = [&](TRemoteFileStorageClient*, bool&, std::int64_t done,
                                       std::int64_t total) {
            EXPECT_EQ(total, c.Size);
            progress.push_back(done);
        };
        Drive().TakeRequests();
        TRemoteFile* created = nullptr;
        Client().UploadDatabase(&stream, &created);
        ASSERT_NE(created, nullptr);
        auto* file = static_cast<TGoogleDriveFile*>(created);
        EXPECT_TRUE(file->IsNew);
        EXPECT_EQ(file->Kind, akDatabase);
        EXPECT_EQ(file->DataSize, std::uint32_t(c.Size));
        EXPECT_EQ(file->MimeType, u"application/octet-stream"_s);
        EXPECT_TRUE(Client().RootDirectory->Contains(file));
        EXPECT_EQ(Drive().FileContent(file->Id), data);
        QStringList ranges;
        // Only the PUT requests carry chunks; the others sent for an upload are passed over.
        for (const QJsonValue& r : Drive().TakeRequests())
            if (r[u"method"_s].toString() == u"PUT"_s)
                ranges.append(r[u"headers"_s][u"content-range"_s].toString());
        EXPECT_EQ(ranges, c.Ranges);
        // Progress is reported once per chunk, and the last report equals the total.
        EXPECT_EQ(progress.size(), size_t(c.Ranges.size()));
        EXPECT_EQ(progress.back(), c.Size);

        TMemoryStream back;
        Client().RetrieveArchive(file, &back);
        EXPECT_EQ(back.Bytes(), data);
        QStringList asked;
        for (const QJsonValue& r : Drive().TakeRequests())
            if (!r[u"headers"_s][u"range"_s].toString().isEmpty())
                asked.append(r[u"headers"_s][u"range"_s].toString());
        // The download reads in pieces of the same size, so it asks as many times as the upload
        // sent chunks. The first range ends at the smaller of size and chunk, less one: bytes=0-0
        // for one byte, bytes=0-262143 for 600000.
        EXPECT_EQ(asked.size(), c.Ranges.size());
        EXPECT_EQ(asked.first(),
                  u"bytes=0-"_s + QString::number(std::min<qint64>(c.Size, 262144) - 1));
    }
}

TEST_F(GoogleDrive, IncompleteUploadAnswersSetWhereTheNextChunkStarts)
{
    SignIn();
    // A Range short of what was sent, then none at all, then 201 on the last chunk.
    Drive().Configure({{u"upload_short_range"_s, 1}, {u"upload_final_status"_s, 201}});
    QByteArray data(600000, 'z');
    TMemoryStream stream(data);
    Drive().TakeRequests();
    TRemoteFile* created = nullptr;
    Client().UploadSettings(&stream, &created);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->Kind, akSettings);
    QStringList ranges;
    for (const QJsonValue& r : Drive().TakeRequests())
        if (r[u"method"_s].toString() == u"PUT"_s)
            ranges.append(r[u"headers"_s][u"content-range"_s].toString());
    // The drive confirms 1000 bytes less than it got, so the second chunk starts at 261144 instead
    // of 262144 and ends a full chunk later at 523287. The third takes the rest from 523288. Going
    // on from the bytes sent would leave a gap.
    EXPECT_EQ(ranges, (QStringList{u"bytes 0-262143/600000"_s, u"bytes 261144-523287/600000"_s,
                                   u"bytes 523288-599999/600000"_s}));

    // Now the answers name no range at all, and the stored file must still come out complete.
    Drive().Configure({{u"upload_no_range"_s, true}});
    TMemoryStream again(data);
    Client().UploadSettings(&again, &created);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(Drive().FileContent(static_cast<TGoogleDriveFile*>(created)->Id), data);
}

TEST_F(GoogleDrive, AbortBetweenChunksDiscardsTheItemButNotAfterTheLast)
{
    SignIn();
    QByteArray data(600000, 'q');
    int calls = 0;
    int abortAt = 1;
    // Asks for the abort on one call only, the one whose number is abortAt. With 600000 bytes
    // there are three calls, one for each chunk.
    Client().OnStoreProgress = [&](TRemoteFileStorageClient*, bool& abort, std::int64_t,
                                   std::int64_t) { abort = ++calls == abortAt; };
    TMemoryStream stream(data);
    // A pointer that is not null and is never followed, so the null check below proves that the
    // client resets the result even when it throws.
    TRemoteFile* created = reinterpret_cast<TRemoteFile*>(1);
    EXPECT_THROW(Client().UploadDatabase(&stream, &created), EAbort);
    EXPECT_EQ(created, nullptr);
    EXPECT_EQ(Client().RootDirectory->GetCount(), 0);
    EXPECT_EQ(Client().Operation.load(), gdoNone);
    calls = 0;
    // The third call comes after the last chunk, when the drive already has the whole file, so the
    // abort has no effect and the item is kept.
    abortAt = 3;
    Client().UploadDatabase(&stream, &created);
    EXPECT_NE(created, nullptr);
    // An empty archive sends no chunk and yields no item.
    TMemoryStream empty;
    // created still points to the item of the previous upload, so the null afterwards was written
    // by this call.
    Client().UploadDatabase(&empty, &created);
    EXPECT_EQ(created, nullptr);
}

// The size in the archive's name must be what is stored and what arrives: a shorter file
// restores nothing.
TEST_F(GoogleDrive, RestoreRefusesAnArchiveOfAnotherSize)
{
    SignIn();
    // The name promises 600000 bytes and the content is one byte short.
    Drive().AddFiles(
        QJsonArray{QJsonObject{{u"id"_s, u"cut"_s},
                               {u"name"_s, u"LG_010203_DAT_20260115102030_600000_123"_s},
                               {u"content"_s, QString(599999, u'x')}}});
    ASSERT_TRUE(Client().Refresh());
    auto* file = static_cast<TRemoteFile*>(Client().RootDirectory->GetItem(0));
    bool restored = false;
    Client().OnRestoreDatabase = [&](TRemoteFileStorageClient*, TRemoteFile*, TStream*) {
        // Notes that the handler ran and returns true as its answer.
        return restored = true;
    };
    // Listed with another size than its name says: damaged, nothing restored from it.
    EXPECT_TRUE(file->Damaged);
    // A damaged file is turned down with false and no exception, and the handler is not reached.
    EXPECT_FALSE(Client().RestoreArchive(file));
    EXPECT_FALSE(restored);
    // Taken for an archive all the same, what arrives is refused.
    file->Kind = akDatabase;
    // The size is checked a second time on the received data, so a wrong Kind alone cannot bring a
    // short archive to the restore handler.
    EXPECT_THROW(Client().RestoreArchive(file), EInvalidArchive);
    EXPECT_FALSE(restored);
}

TEST_F(GoogleDrive, UploadSessionOnAnotherHostIsRefused)
{
    SignIn();
    // The drive's answer to the start of an upload says where the chunks go. An address on another
    // host must be refused, because the archive would be sent there.
    Drive().Configure({{u"upload_location_host"_s, u"example.com"_s}});
    TMemoryStream stream(QByteArray(10, 'a'));
    TRemoteFile* created = nullptr;
    EXPECT_THROW(Client().UploadDatabase(&stream, &created), Exception);
    EXPECT_EQ(created, nullptr);
    EXPECT_EQ(Client().Operation.load(), gdoNone);
}

TEST_F(GoogleDrive, SettingsKeepTheThreeOptions)
{
    TMemIniFile ini(FDir.File(u"remote.ini"_s));
    // An old key in the client's section shows that WriteSettings replaces the section and does
    // not merely add to it.
    ini.WriteString(u"GOOGLEDRIVEFILESTORAGE"_s, u"Stale"_s, u"x"_s);
    Client().AutoStoreSessions = true;
    Client().ShowScopeInformation = false;
    Client().WriteSettings(&ini);
    EXPECT_FALSE(ini.ValueExists(u"GOOGLEDRIVEFILESTORAGE"_s, u"Stale"_s));
    TGoogleDriveStorageClient other;
    other.ReadSettings(&ini);
    EXPECT_TRUE(other.AutoStoreSessions);
    // The option and the note that the question was asked are kept apart: storing is on here, yet
    // the question still counts as not asked.
    EXPECT_FALSE(other.AutoStoreSessionsAsked);
    EXPECT_FALSE(other.ShowScopeInformation);
}

// Without a Secret Service the session is not kept anywhere.
TEST_F(GoogleDrive, WithoutASecretServiceNoSessionIsStored)
{
    // No session bus, so no Secret Service, whatever this machine runs.
    const TempDir runtime;
    const ScopedEnv bus("DBUS_SESSION_BUS_ADDRESS", std::nullopt);
    // The runtime folder is a usual place for the bus socket, so unsetting the bus address alone
    // might not be enough; the empty folder holds no socket to find.
    const ScopedEnv runtimeDir("XDG_RUNTIME_DIR", QFile::encodeName(runtime.Path()));
    ASSERT_FALSE(SecretServiceStore::Available());
    // The time stamp shows that the client does not fall back to the encrypted file. If that file
    // does not exist, both times are invalid and compare equal, while a newly created file would
    // differ.
    const QDateTime before = QFileInfo(EncryptedFileStore::DefaultPath()).lastModified();
    SignIn();
    EXPECT_FALSE(Client().StoreRefreshToken());
    EXPECT_FALSE(Client().StoredTokenExists());
    EXPECT_EQ(QFileInfo(EncryptedFileStore::DefaultPath()).lastModified(), before);
}

// A suite of its own on the same fixture. The inherited suite functions run again for it, so it
// gets a new fake drive after the one of the first suite was deleted.
class RemoteStorageService : public GoogleDrive
{
};

TEST_F(RemoteStorageService, FailureRepliesAndBadDocumentsRaiseTheirErrors)
{
    TRemoteStorageClient& service = *GetRemoteStorageClient();
    QString id;
    QString secret;
    service.GetGoogleDriveCredentials(id, secret);
    // Letters outside ASCII and the characters / + & = must arrive unchanged, as they would be
    // altered by a wrong encoding or a second decoding.
    EXPECT_EQ(id, u"client-ąę.apps"_s);
    EXPECT_EQ(secret, u"sekret/+&="_s);
    struct Case
    {
        const char* Reply;
        int Code; // -1: unchanged
        bool Protocol;
    };
    // A first line of FAIL with a code and a text raises EProtocolError and sets that code.
    // Anything else is read as the XML document: a missing field, a wrong root element or a
    // cut-off text raises EInvalidResponse and leaves the code alone. A blank reply is the
    // exception and sets 15.
    const Case cases[] = {
        {"FAIL\n2\nNajpierw zaakceptuj regulamin", 2, true},
        {"FAIL\n7\nBłąd", 7, true},
        {"OK\n2\nx", -1, false}, // three lines, not FAIL: read as the document
        {"<googledrive_credentials><client_id>a</client_id></googledrive_credentials>", -1, false},
        {"<other><client_id>a</client_id><client_secret>b</client_secret></other>", -1, false},
        {"<googledrive_credentials><client_id>a", -1, false},
        {"  \r\n", 15, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Reply);
        Drive().Configure({{u"service_reply"_s, QString::fromUtf8(c.Reply)}});
        // A marker outside the codes used here, so a case that must not set the code can be told
        // from one that does.
        service.SetLastErrorCode(-1);
        try {
            service.GetGoogleDriveCredentials(id, secret);
            // Records the failure without leaving the test, so the remaining replies are still
            // tried.
            ADD_FAILURE() << "no error";
        } catch (const EProtocolError& e) {
            EXPECT_TRUE(c.Protocol);
            // The message is all that follows the second line break: for the first case, the text
            // after FAIL and 2.
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.Reply).section(u'\n', 2));
        } catch (const EInvalidResponse& e) {
            EXPECT_FALSE(c.Protocol);
            if (c.Code != 15) {
                EXPECT_EQ(e.Message(), kInvalidResponseText);
            }
        }
        EXPECT_EQ(service.LastErrorCode(), c.Code);
    }
    // Nothing is expected to listen on port 1, so the connection itself fails and the code becomes
    // kServiceUnreachable instead of one from a reply.
    GetGoogleDriveSettings().ServiceUrl = u"https://127.0.0.1:1/server.php"_s;
    EXPECT_THROW(service.GetGoogleDriveCredentials(id, secret), EConnectError);
    EXPECT_EQ(service.LastErrorCode(), kServiceUnreachable);
    // These settings are shared by the whole program, so the address must be put back for the
    // tests that follow.
    GetGoogleDriveSettings().ServiceUrl =
        Drive().Peer.BaseUrl() + u"/programs/remotestorage/server.php"_s;
}

// The drive, its sign-in's credential service: a certificate of a CA the program does not trust
// ends the call before anything is sent.
TEST_F(RemoteStorageService, ServicesOfAnUnknownCaAreRefused)
{
    // The sign-in needs the trusted certificate, so it comes before the bundle is taken away.
    SignIn();
    const QString trusted = GetNetSettings().CaBundle;
    GetNetSettings().CaBundle.clear();
    QString id;
    QString secret;
    try {
        GetRemoteStorageClient()->GetGoogleDriveCredentials(id, secret);
        // FAIL would return from the test here and skip the line that restores the bundle, which
        // later tests depend on.
        ADD_FAILURE() << "no failure";
    } catch (const EConnectError& e) {
        // The credential service reports the refusal as a connection error with a text for the
        // user, while the drive call below raises ENetError with the kind of failure.
        EXPECT_TRUE(e.Message().contains(u"certyfikat nie jest zaufany"_s))
            << e.Message().toStdString();
    }
    try {
        Client().Refresh();
        ADD_FAILURE() << "no failure";
    } catch (const ENetError& e) {
        EXPECT_EQ(int(e.Failure()), int(NetFailure::Certificate)) << e.Message().toStdString();
    }
    GetNetSettings().CaBundle = trusted;
}

TEST_F(RemoteStorageService, ZippedAgreementAndStatusAreRead)
{
    Drive().Configure({{u"zip_replies"_s, true}, {u"agreement_accepted"_s, false}});
    TRemoteStorageClient& service = *GetRemoteStorageClient();
    QString title, notice, acceptance;
    // Filled in advance, so that a size of 1 afterwards shows the old lines were replaced and not
    // added to.
    QByteArrayList content{"old", "lines"};
    service.GetGoogleDriveAgreement(title, notice, acceptance, content);
    EXPECT_EQ(title, u"Regulamin usługi"_s);
    EXPECT_EQ(notice, u"Przeczytaj uważnie"_s);
    EXPECT_EQ(acceptance, u"Akceptuję regulamin"_s);
    ASSERT_EQ(content.size(), 1);
    EXPECT_TRUE(content[0].startsWith("<html>"));
    EXPECT_FALSE(service.GetGoogleDriveServiceStatus().AgreementAccepted);
    // The acceptance is kept by the service and not only by the client: the status is asked for
    // again and now differs from the one before.
    service.AcceptGoogleDriveAgreement();
    const TGoogleDriveServiceStatus status = service.GetGoogleDriveServiceStatus();
    EXPECT_TRUE(status.AgreementAccepted);
    EXPECT_EQ(status.Status, 1);
    EXPECT_NE(status.AgreementTime, 0);
}

TEST_F(RemoteStorageService, TheAgreementIsAskedBeforeTheBrowserOpens)
{
    Drive().Configure({{u"agreement_accepted"_s, false}});
    Drive().Attach(Client());
    int asked = 0;
    bool cancel = true;
    Client().OnAgreementRequired = [&](TRemoteFileStorageClient*, const QString& title,
                                       const QString&, const QString&,
                                       const QByteArrayList& content, bool& c) {
        ++asked;
        EXPECT_EQ(title, u"Regulamin usługi"_s);
        EXPECT_EQ(content.size(), 1);
        // The answer follows the outer variable, so the same handler refuses the first time and
        // accepts the second.
        c = cancel;
    };
    EXPECT_FALSE(Client().Connect());
    EXPECT_EQ(asked, 1);
    // After a refusal nothing has been started: no listener, and no address handed to the browser.
    EXPECT_EQ(Client().Listener, nullptr);
    EXPECT_TRUE(Drive().OpenedAddress.isEmpty());
    cancel = false;
    EXPECT_TRUE(Client().Connect());
    // A refusal is not remembered, so the next sign-in asks again.
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(Drive().OpenedAddress.isEmpty());
    // The wait must end before the last step, since Connect during a running sign-in returns false
    // without reaching the service.
    EXPECT_TRUE(Client().CancelAuthorization());
    // A failure other than the agreement reaches the caller.
    Drive().Configure({{u"service_fail"_s, 5}});
    EXPECT_THROW(Client().Connect(), EProtocolError);
}

} // namespace
