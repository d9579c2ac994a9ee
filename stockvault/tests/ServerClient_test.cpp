// The sales-and-warehouse server's client: addresses, the login and its options, the rights,
// and the replies of tests/peers/stockroom_server.py over HTTP and HTTPS.
#include "StockvaultTestSupport.h"
#include "WmNetwork.h"

#include "DatabaseClient.h"
#include "HttpsTransport.h"
#include "Stream.h"
#include "ZipStreams.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Network::TSilentLoginParams;

namespace {

TEST(ServerAddress, PortAfterTheHostAndTheSchemeOfTheTlsChoice)
{
    struct Case
    {
        const char* Server;
        bool Tls;
        const char* Address;
    } const cases[] = {
        {"serwer", false, "http://serwer:4501"},
        {"serwer", true, "https://serwer:4501"},
        {"http://serwer/wm/db", true, "https://serwer:4501/wm/db"},
        {"HTTPS://serwer", false, "HTTPS://serwer:4501"},
        {"https://serwer/x", true, "https://serwer:4501/x"},
        // Without a scheme a path is part of the host, and a given port gets a second one.
        {"serwer/wm", false, "http://serwer/wm:4501"},
        {"serwer:80", false, "http://serwer:80:4501"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Server);
        EXPECT_EQ(Network::TDatabaseClient::RequestAddress(c.Server, 4501, c.Tls), c.Address);
    }
}

TEST(ServerAddress, HostPart)
{
    EXPECT_EQ(Network::TDatabaseClient::ExtractHost("http://a.b/c/d"), "a.b");
    EXPECT_EQ(Network::TDatabaseClient::ExtractHost("a.b"), "a.b");
    // The path is cut off only behind a scheme, so without one the whole text counts as the host,
    // just as in the request address.
    EXPECT_EQ(Network::TDatabaseClient::ExtractHost("a.b/c"), "a.b/c");
    EXPECT_EQ(Network::TDatabaseClient::ExtractHost(""), "");
}

TEST(ServerClient, FreshClientPostsToThisComputerOnPort4501WithoutTls)
{
    // A client of its own, not the process-wide one, so the values seen are those the constructor
    // sets, untouched by other tests.
    const TFvDatabaseClient client;
    EXPECT_EQ(client.ServerPath(), "localhost");
    EXPECT_EQ(client.ServerPort(), 4501u);
    EXPECT_FALSE(client.UseSSL());
    EXPECT_FALSE(client.IsLoggedIn());
}

TEST(UserRights, PrivilegesDepartmentsAndActions)
{
    struct Case
    {
        QByteArrayList Reply;
        int Mask;
        bool WithoutFull, WithFull;
    } const cases[] = {
        {{"privileges=1", "departments=0"}, 32, true, true},
        {{"privileges=0", "departments=6", "actions=1"}, 2, true, false},
        {{"privileges=0", "departments=6", "actions=1"}, 4, true, false},
        {{"privileges=0", "departments=6", "actions=1"}, 8, false, false},
        {{"privileges=0", "departments=8", "actions=2"}, 8, true, true},
        // Option names are exact: "Actions" is not the action level.
        {{"privileges=0", "departments=8", "Actions=2"}, 8, true, false},
        // Letters before the digits do not hide the number.
        {{"privileges=0", "departments=8", "actions=ab2"}, 8, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Reply.join(' ').toStdString());
        TFvDatabaseClient client;
        // The name=value lines go in as a login reply would bring them, so the rights can be
        // tested without a server. A new client for each case keeps options of the previous one
        // from showing through.
        client.ApplyLoginReply(c.Reply);
        EXPECT_EQ(client.HasUserRight(c.Mask, false), c.WithoutFull);
        EXPECT_EQ(client.HasUserRight(c.Mask, true), c.WithFull);
    }
}

// Runs each test against a local peer, once plain and once over TLS. The tests share the
// process-wide client, so the destructor frees it and the next test starts with default settings
// and no session.
class ServerExchange : public testing::TestWithParam<bool>
{
protected:
    ServerExchange() : FPeer(GetParam()) {}
    ~ServerExchange() override { Wmnetwork::FreeDatabaseClient(); }

    TSilentLoginParams Params(const QString& user = u"jan"_s, const QString& password = u"tajne"_s)
    {
        // The same parameter decides the peer's TLS and the client's, so both sides speak the same
        // protocol. The port is asked from the peer at run time.
        return {user, password, "127.0.0.1", std::uint32_t(FPeer.Port()), GetParam()};
    }

    // A request through the installed client, as the data objects send one.
    QByteArray Exists()
    {
        TRequest request;
        request.Add("action", u"11"_s);
        request.Add("objecttype", u"28"_s);
        request.Add("id", u"1"_s);
        // The reply text comes back as it is: NO while the peer has no object-28-1.xml, YES once a
        // test has put it there.
        return Wmnetwork::DatabaseClient().ExecuteToString(&request);
    }

    // Looks through the fields the peer recorded for a request, counted from 0 in order of
    // arrival. Each field is a pair of name and value, and the first match wins. A missing field
    // gives an empty string, just like a field with an empty value, so HasField is the test for
    // absence.
    QString FieldValue(int request, const QString& name)
    {
        for (const auto& field : FPeer.Fields(request))
            if (field.toArray().at(0).toString() == name)
                return field.toArray().at(1).toString();
        return {};
    }
    bool HasField(int request, const QString& name)
    {
        for (const auto& field : FPeer.Fields(request))
            if (field.toArray().at(0).toString() == name)
                return true;
        return false;
    }

    StockroomPeer FPeer;
};

// The peer sees three requests here: 0 is the login, 1 the existence query, 2 the logout. The
// field checks depend on that order, so a request added in between shifts the numbers.
TEST_P(ServerExchange, LoginTakesTheUserAndTheOptionsAndSendsTheSessionAfterwards)
{
    TFvDatabaseClient& client = Wmnetwork::DatabaseClient();
    client.SilentLogin(Params());
    EXPECT_TRUE(client.IsLoggedIn());
    EXPECT_FALSE(client.Interactive());
    EXPECT_EQ(client.UserName(), u"Jan Kowalski"_s);
    EXPECT_EQ(client.Signature(), u"JK"_s);
    EXPECT_EQ(client.UserId(), 7);
    // The options from here to CustomerAssistant arrive in the peer's login reply and reach the
    // client through SetOption; none of them is a default, which would be 0 or false.
    EXPECT_EQ(client.Actions(), 2);
    EXPECT_EQ(client.Departments(), 6);
    EXPECT_EQ(client.SettingsScope(), 1);
    EXPECT_TRUE(client.ProvideObjectsHistory());
    EXPECT_EQ(client.CustomerAssistant(), 3);
    EXPECT_EQ(client.Host(), "127.0.0.1");
    EXPECT_EQ(FieldValue(0, u"action"_s), u"1"_s);
    EXPECT_EQ(FieldValue(0, u"login"_s), u"jan"_s);
    EXPECT_EQ(FieldValue(0, u"clientver"_s), u"WM231VAR26"_s);
    EXPECT_EQ(FPeer.Requests().at(0).toObject().value(u"content_type"_s).toString(),
              u"application/x-www-form-urlencoded"_s);
    // No session exists before the first reply, so the login must go out without one.
    EXPECT_FALSE(HasField(0, u"sessionid"_s));

    EXPECT_EQ(Exists(), "NO");
    EXPECT_EQ(FieldValue(1, u"sessionid"_s), QString::fromLatin1(client.SessionId()));

    client.Logout();
    EXPECT_FALSE(client.IsLoggedIn());
    EXPECT_EQ(FieldValue(2, u"action"_s), u"2"_s);
}

TEST_P(ServerExchange, FailRepliesKeepTheirCodeAndMessage)
{
    TFvDatabaseClient& client = Wmnetwork::DatabaseClient();
    // A try block instead of EXPECT_THROW, because the message is read from the exception and the
    // code from the client. FAIL ends the test if nothing is thrown.
    try {
        client.SilentLogin(Params(u"jan"_s, u"zle"_s));
        FAIL() << "a wrong password logged in";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), u"Nieprawidłowy login lub hasło."_s);
        EXPECT_EQ(client.LastErrorCode(), 3);
    }
    EXPECT_FALSE(client.IsLoggedIn());

    // Codes 1 and 2 are failures like any other: this client has no login window to retry with.
    for (const int code : {1, 2, 7}) {
        // Builds the peer's instruction as JSON; for 7 it starts {"fail": [7, and goes on with the
        // message. In a raw string the backslashes stay, so they escape the inner quotes for JSON.
        // The meta block is there to show that it does not disturb the reading of the failure.
        FPeer.Control(QByteArray(R"({"fail": [)") + QByteArray::number(code) +
                      R"(, "Błąd \"serwera\""], "meta": ["updatedicts"]})");
        try {
            Exists();
            FAIL() << "no failure for code " << code;
        } catch (const EDatabaseError& e) {
            EXPECT_EQ(e.Message(), u"Błąd \"serwera\""_s);
            EXPECT_EQ(client.LastErrorCode(), code);
        }
    }
}

TEST_P(ServerExchange, ZippedRepliesAndMetaBlocksReadAsPlainOnes)
{
    TFvDatabaseClient& client = Wmnetwork::DatabaseClient();
    client.SilentLogin(Params());
    // With the object in place the right answer is YES, so a reply that is unpacked or stripped
    // wrongly cannot pass by chance as the NO of an empty peer.
    FPeer.PutFile(u"object-28-1.xml"_s, "x");
    for (const QByteArray& control :
         {QByteArray(R"({"zip": true})"), QByteArray(R"({"meta": ["updatedicts", "updatelists"]})"),
          QByteArray(R"({"zip": true, "meta": ["other"]})")}) {
        SCOPED_TRACE(control.toStdString());
        FPeer.Control(control);
        EXPECT_EQ(Exists(), "YES");
    }
}

// Two kinds of failure are kept apart: a reply that arrives but does not hold together gives
// EInvalidResponse, an exchange that does not succeed gives EConnectError.
TEST_P(ServerExchange, BrokenRepliesAndTransportFailures)
{
    TFvDatabaseClient& client = Wmnetwork::DatabaseClient();
    client.SilentLogin(Params());
    // Copied before the failures, to compare with what the client holds after the refused logout.
    const QByteArray session = client.SessionId();

    FPeer.Control(R"({"checksum": "bad"})");
    EXPECT_THROW(Exists(), EInvalidResponse);
    // Not even a FAIL reply counts when its checksum is wrong.
    FPeer.Control(R"({"checksum": "bad", "fail": [2, "x"]})");
    EXPECT_THROW(Exists(), EInvalidResponse);

    // The instruction stays in force until the next one, so both the query and the logout below
    // meet status 500.
    FPeer.Control(R"({"status": 500})");
    EXPECT_THROW(Exists(), EConnectError);
    // A failed logout keeps the session.
    EXPECT_THROW(client.Logout(), EConnectError);
    EXPECT_EQ(client.SessionId(), session);

    FPeer.Control("{}");
    // The reference client is dead from here on. The next DatabaseClient call makes a new object
    // with default settings, so port and path have to be set again.
    Wmnetwork::FreeDatabaseClient();
    TFvDatabaseClient& closed = Wmnetwork::DatabaseClient();
    // Nothing is expected to listen on port 1, so the connection itself fails and no reply is ever
    // read.
    closed.SetServerPort(1);
    closed.SetServerPath("127.0.0.1");
    EXPECT_THROW(Exists(), EConnectError);
}

TEST_P(ServerExchange, LoginWithoutSessionSendsNoSessionLine)
{
    TFvDatabaseClient& client = Wmnetwork::DatabaseClient();
    client.SilentLogin(Params(u"bez"_s));
    // SilentLogin returned without an exception, yet the reply brought no session, and without one
    // the client does not count as logged in.
    EXPECT_FALSE(client.IsLoggedIn());
    // The server wants a session: its FAIL 1 is the caller's to handle.
    EXPECT_THROW(Exists(), EDatabaseError);
    // The item is left out altogether, not sent empty; request 0 was the login.
    EXPECT_FALSE(HasField(1, u"sessionid"_s));
}

TEST_P(ServerExchange, InteractiveLoginGoesThroughTheAttachedLoginWindow)
{
    TFvDatabaseClient& client = Wmnetwork::DatabaseClient();
    // An interactive login takes no server parameters, so address, port and TLS must be set on the
    // client beforehand.
    client.SetServerPath("127.0.0.1");
    client.SetServerPort(std::uint32_t(FPeer.Port()));
    client.SetUseSSL(GetParam());
    std::vector<std::int32_t> afterLogin;
    client.OnAfterLogin = [&afterLogin](TDatabaseClient&, std::int32_t value) {
        afterLogin.push_back(value);
    };
    // This library attaches no window: nothing is sent.
    EXPECT_FALSE(client.InteractiveLogin(true));
    // Captured by reference, so the same handler first cancels and, once this turns true,
    // confirms.
    bool confirm = false;
    client.OnLoginWindow = [&confirm](QString& user, QString& password) {
        user = u"jan"_s;
        password = u"tajne"_s;
        return confirm;
    };
    EXPECT_FALSE(client.InteractiveLogin(true));
    // A cancelled window sends nothing, although the handler had filled in user and password. The
    // confirmed login below is therefore request 0.
    EXPECT_EQ(FPeer.Requests().size(), 0);
    EXPECT_TRUE(afterLogin.empty());

    confirm = true;
    ASSERT_TRUE(client.InteractiveLogin(true));
    EXPECT_TRUE(client.IsLoggedIn());
    EXPECT_TRUE(client.Interactive());
    EXPECT_EQ(client.Login(), u"jan"_s);
    EXPECT_EQ(client.Host(), "127.0.0.1");
    EXPECT_EQ(FieldValue(0, u"login"_s), u"jan"_s);
    EXPECT_EQ(afterLogin, std::vector<std::int32_t>{1});
    // A refused login calls no after-login handler.
    client.OnLoginWindow = [](QString& user, QString& password) {
        user = u"jan"_s;
        password = u"zle"_s;
        return true;
    };
    // The wrong password is refused by the server and surfaces as an exception, not as false,
    // which stands for no login attempt. The handler's list keeps its one entry from the login
    // before.
    EXPECT_THROW(client.InteractiveLogin(false), EDatabaseError);
    EXPECT_EQ(afterLogin.size(), 1u);
}

// Bool yields false and true, so each ServerExchange test runs twice, with Plain or Tls at the end
// of its name.
INSTANTIATE_TEST_SUITE_P(HttpAndHttps, ServerExchange, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& p) {
                             return p.param ? "Tls" : "Plain";
                         });

// An address that names https is never posted in clear, whatever the TLS choice: the login's
// password would otherwise leave unencrypted, and a server that only speaks TLS could not be used.
TEST(ServerClient, HttpsAddressGoesOverTlsWithTheCertificateChecked)
{
    // The peer speaks TLS while the parameters below say false, so the login can succeed only if
    // the scheme of the address decides.
    StockroomPeer peer(true);
    const TSilentLoginParams params{u"jan"_s, u"tajne"_s, "HTTPS://127.0.0.1",
                                    std::uint32_t(peer.Port()), false};
    Wmnetwork::FreeDatabaseClient();
    Wmnetwork::DatabaseClient().SilentLogin(params);
    EXPECT_TRUE(Wmnetwork::DatabaseClient().IsLoggedIn());
    ASSERT_EQ(peer.Requests().size(), 1);

    // A certificate the client has no reason to trust refuses the connection before anything is
    // sent.
    const QString trusted = GetNetSettings().CaBundle;
    // These settings are shared by the whole process, so the old bundle is kept aside and put
    // back; otherwise later TLS tests would fail.
    GetNetSettings().CaBundle.clear();
    // A new client, so that nothing of the successful login, such as its session, carries over
    // into the second attempt.
    Wmnetwork::FreeDatabaseClient();
    EXPECT_THROW(Wmnetwork::DatabaseClient().SilentLogin(params), EConnectError);
    // Reached even when the expectation above fails, since EXPECT_THROW records a failure and goes
    // on.
    GetNetSettings().CaBundle = trusted;
    // Still the one request of the first login: the second never got as far as sending the
    // password.
    EXPECT_EQ(peer.Requests().size(), 1);
    Wmnetwork::FreeDatabaseClient();
}

TEST(ServerReplies, ReplyOrEntryOver64MiBIsInvalid)
{
    TFvDatabaseClient client;
    TMemoryStream zip;
    // One byte over the limit. A run of a single letter packs very small, so the zip itself stays
    // far below it.
    TMemoryStream big(QByteArray(Network::kMaxServerReplySize + 1, 'a'));
    PackToZip(big, zip);
    // Here the unpacked entry must be measured, as the size of the packed reply gives no hint. The
    // next check covers the same bytes sent unpacked.
    EXPECT_THROW(client.ReadReply(zip.Bytes()), EInvalidResponse);
    EXPECT_THROW(client.ReadReply(big.Bytes()), EInvalidResponse);
}

} // namespace
