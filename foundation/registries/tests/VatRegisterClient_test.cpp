/*
 * Checks how the VAT register client reads the service's time stamps, builds its search addresses
 * and turns HTTP answers into results or faults. The first two tests call the helpers directly;
 * the others run Search against a TlsPeer driven by whitelist_server.py, which picks its answer by
 * the number searched for. Network and registry settings are global, so every test that changes
 * them puts the defaults back, either in TearDown or in its last lines. Bad answers end up in the
 * client's flags and status, while transport failures are thrown as ENetError.
 */
#include "VatRegisterClient.h"

#include "HttpsTransport.h"
#include "RegistrySettings.h"
#include "TlsPeer.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>

using namespace Vatregisterclient;
using namespace Qt::StringLiterals;

// Day, month, year and time are taken from fixed positions, so the separators do not matter, outer
// white space is ignored and a fraction of a second is dropped.
TEST(VatRegisterClientTest, RequestDateTimeReadsByPosition)
{
    // A bad date makes the whole value 0, but a bad time loses only the time: "05-03-2024
    // 25:00:00" reads as midnight of 5 March. "2024-03-05" gives 0 because its parts are not where
    // day, month and year are expected.
    const struct
    {
        const char16_t* text;
        TDateTime value;
    } cases[] = {
        {u"05-03-2024 14:07:09", EncodeDate(2024, 3, 5) + EncodeTime(14, 7, 9, 0)},
        {u" \t05-03-2024 14:07:09\r\n", EncodeDate(2024, 3, 5) + EncodeTime(14, 7, 9, 0)},
        {u"05.03.2024T14-07-09.123", EncodeDate(2024, 3, 5) + EncodeTime(14, 7, 9, 0)},
        {u"2024-03-05", 0},
        {u"31-02-2024 10:00:00", 0},
        {u"05-03-2024 25:00:00", EncodeDate(2024, 3, 5)},
        {u"xx-03-2024 10:00:00", 0},
        {u"", 0},
    };
    TVatRegisterClient client;
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        EXPECT_DOUBLE_EQ(client.ParseRequestDateTime(QString::fromUtf16(c.text)), c.value);
    }
}

// The kind picks the path: 1 for nip, 2 for regon, 3 for bank-account. A comma in the value
// switches to the plural path and is sent as %2C, a space becomes a plus sign, and an unknown kind
// gives an empty address.
TEST(VatRegisterClientTest, SearchAddressesFollowKindAndCommas)
{
    GetRegistrySettings().VatRegisterBaseUrl = u"https://wl.test"_s;
    const struct
    {
        std::int32_t kind;
        const char16_t* value;
        const char16_t* address;
    } cases[] = {
        {1, u"5260250274", u"https://wl.test/api/search/nip/5260250274?date=2024-03-01"},
        {1, u"1111111111,2222222222",
         u"https://wl.test/api/search/nips/1111111111%2C2222222222?date=2024-03-01"},
        {2, u"000002217", u"https://wl.test/api/search/regon/000002217?date=2024-03-01"},
        {2, u"1,2", u"https://wl.test/api/search/regons/1%2C2?date=2024-03-01"},
        {3, u"90 2490", u"https://wl.test/api/search/bank-account/90+2490?date=2024-03-01"},
        {3, u"1,2", u"https://wl.test/api/search/bank-accounts/1%2C2?date=2024-03-01"},
        {4, u"1", u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.address).toStdString());
        TVatRegisterReport report;
        report.SearchValueType = c.kind;
        // All three fields get the same value, so one table serves every kind. The service tests
        // cover the choice of the field, since Report fills just one.
        report.Nip = report.Regon = report.BankAccount = QString::fromUtf16(c.value);
        report.ReportingDate = EncodeDate(2024, 3, 1);
        EXPECT_EQ(VatRegisterSearchAddress(report), QString::fromUtf16(c.address));
    }
    // This test has no fixture to restore the global settings, so it does so itself.
    GetRegistrySettings() = RegistrySettings();
}

// Points the global settings at a peer of its own for each test and restores the defaults
// afterwards.
class VatRegisterServiceTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Without the peer's CA the TLS handshake is refused and Search throws, as
        // UntrustedCertificateRaises shows.
        GetNetSettings().CaBundle = FPeer.CaPem();
        GetRegistrySettings().VatRegisterBaseUrl = FPeer.BaseUrl();
    }
    void TearDown() override
    {
        // Replacing the whole struct also undoes changes made inside a test, such as a shortened
        // ReadTimeoutMs.
        GetNetSettings() = NetSettings();
        GetRegistrySettings() = RegistrySettings();
    }
    // Fills only the field that belongs to the kind; any kind other than 1 or 2 lands in
    // BankAccount.
    static TVatRegisterReport Report(std::int32_t kind, const QString& value)
    {
        TVatRegisterReport report;
        report.SearchValueType = kind;
        (kind == 1 ? report.Nip : kind == 2 ? report.Regon : report.BankAccount) = value;
        report.ReportingDate = EncodeDate(2024, 3, 1);
        return report;
    }
    // Returns the request paths the peer has recorded, fetched over the same HTTPS route. The
    // fetch itself is not listed, which UnknownKindSendsNothing relies on when it expects an empty
    // log.
    QStringList Log()
    {
        HttpRequest request;
        request.Url = FPeer.BaseUrl() + u"/_test/log"_s;
        QByteArray body;
        PerformHttps(request, body);
        QStringList paths;
        for (const auto& item : QJsonDocument::fromJson(body).array())
            paths.append(item.toString());
        return paths;
    }

    // GoogleTest creates a new fixture object for every test, so each one starts with a new peer
    // and an empty log. The member exists before SetUp reads its address and CA.
    TlsPeer FPeer{u"whitelist_server.py"_s};
};

TEST_F(VatRegisterServiceTest, AnswersBecomeResultsAndFaults)
{
    // A false result does not mean an empty report: the pair 3333333333,4444444444 is not found,
    // yet the one entity received stays in the list. An empty 500 answer sets neither fault flag,
    // so only ResponseCode tells it from a plain miss.
    const struct
    {
        std::int32_t kind;
        const char16_t* value;
        bool found;
        int entities;
        const char16_t* firstName;
        int status;
        bool parseFault;
        bool serviceFault;
    } cases[] = {
        {1, u"5260250274", true, 1, u"Zakład \"Łąka\" Sp. z o.o. C:\\dane & <syn>", 200, false,
         false},
        {2, u"000002217", true, 1, u"Zakład \"Łąka\" Sp. z o.o. C:\\dane & <syn>", 200, false,
         false},
        {1, u"0000000000", false, 0, nullptr, 200, false, false},
        {1, u"1111111111,2222222222", true, 3, u"Pierwszy", 200, false, false},
        {1, u"3333333333,4444444444", false, 1, u"Pierwszy", 200, false, false},
        {3, u"11112222333344445555666677", false, 0, nullptr, 200, false, false},
        {3, u"88889999000011112222333344", true, 2, u"Zakład \"Łąka\" Sp. z o.o. C:\\dane & <syn>",
         200, false, false},
        {2, u"000002217,000002218", true, 2, u"Zakład \"Łąka\" Sp. z o.o. C:\\dane & <syn>", 200,
         false, false},
        {3, u"1,2", true, 2, u"Zakład \"Łąka\" Sp. z o.o. C:\\dane & <syn>", 200, false, false},
        {1, u"bad-400", false, 0, nullptr, 400, false, true},
        {1, u"html", false, 0, nullptr, 200, true, false},
        {1, u"no-result", false, 0, nullptr, 200, false, false},
        {1, u"empty-500", false, 0, nullptr, 500, false, false},
        {1, u"huge", false, 0, nullptr, 200, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.value).toStdString());
        TVatRegisterClient client;
        TVatRegisterReport report = Report(c.kind, QString::fromUtf16(c.value));
        EXPECT_EQ(client.Search(report), c.found);
        EXPECT_EQ(client.ResponseCode, c.status);
        EXPECT_EQ(client.ParseFault, c.parseFault);
        EXPECT_EQ(client.ServiceFault, c.serviceFault);
        EXPECT_EQ(client.ParseFault, !client.ParseFaultText.isEmpty());
        // A wrong count ends the test here, before GetItem(0) could reach into an empty list.
        ASSERT_EQ(report.Entities.GetCount(), c.entities);
        if (c.firstName) {
            EXPECT_EQ(report.Entities.GetItem(0)->Name, QString::fromUtf16(c.firstName));
        }
        // A search that finds nothing still carries the request time and id, so those rows are
        // checked too.
        if (c.status == 200 && !c.parseFault && c.value != u"no-result"_s) {
            EXPECT_DOUBLE_EQ(report.RequestDateTime,
                             EncodeDate(2024, 3, 5) + EncodeTime(14, 7, 9, 0));
            EXPECT_EQ(report.RequestId, u"d2n10-84df1a1"_s);
        }
    }
    const QStringList log = Log();
    EXPECT_TRUE(log.contains(u"/api/search/nip/5260250274?date=2024-03-01"_s));
    EXPECT_TRUE(log.contains(u"/api/search/nips/1111111111%2C2222222222?date=2024-03-01"_s));
    EXPECT_TRUE(log.contains(u"/api/search/regon/000002217?date=2024-03-01"_s));
    EXPECT_TRUE(log.contains(u"/api/search/regons/000002217%2C000002218?date=2024-03-01"_s));
    EXPECT_TRUE(log.contains(u"/api/search/bank-accounts/1%2C2?date=2024-03-01"_s));
    EXPECT_TRUE(
        log.contains(u"/api/search/bank-account/11112222333344445555666677?date=2024-03-01"_s));
}

TEST_F(VatRegisterServiceTest, ServiceFaultCarriesCodeAndMessage)
{
    TVatRegisterClient client;
    TVatRegisterReport report = Report(1, u"bad-400"_s);
    EXPECT_FALSE(client.Search(report));
    EXPECT_EQ(client.ServiceFaultCode, u"WL-113"_s);
    EXPECT_EQ(client.ServiceFaultMessage, u"Pole 'NIP' ma nieprawidłową długość."_s);

    // The same client is used again on purpose: the second search must clear the service fault and
    // message left by the first.
    TVatRegisterReport html = Report(1, u"html"_s);
    EXPECT_FALSE(client.Search(html));
    EXPECT_FALSE(client.ServiceFault);
    EXPECT_TRUE(client.ServiceFaultMessage.isEmpty());
}

TEST_F(VatRegisterServiceTest, UnknownKindSendsNothing)
{
    TVatRegisterClient client;
    TVatRegisterReport report = Report(1, u"5260250274"_s);
    // The number stays filled in, so the unknown kind alone stops the search. It is reported as a
    // service fault although no request went out.
    report.SearchValueType = 7;
    EXPECT_FALSE(client.Search(report));
    EXPECT_TRUE(client.ServiceFault);
    EXPECT_TRUE(Log().isEmpty());
}

// When Search throws, the status and flags of the previous search remain, so a caller that catches
// ENetError must not take them for the failed one's.
TEST_F(VatRegisterServiceTest, StalledReplyRaisesAndKeepsTheLastStatus)
{
    // Limits the wait for the stalled answer to one second; TearDown restores the default.
    GetNetSettings().ReadTimeoutMs = 1000;
    TVatRegisterClient client;
    TVatRegisterReport first = Report(1, u"bad-400"_s);
    client.Search(first);
    TVatRegisterReport report = Report(1, u"stall"_s);
    EXPECT_THROW(client.Search(report), ENetError);
    EXPECT_EQ(client.ResponseCode, 400);
    EXPECT_TRUE(client.ServiceFault);
}

// Uses no fixture, so CaBundle keeps its default and the peer's certificate is not accepted.
// ResponseCode stays 0 because no HTTP answer was received.
TEST(VatRegisterClientTransportTest, UntrustedCertificateRaises)
{
    TlsPeer peer(u"whitelist_server.py"_s);
    GetRegistrySettings().VatRegisterBaseUrl = peer.BaseUrl();
    TVatRegisterClient client;
    TVatRegisterReport report;
    report.SearchValueType = 1;
    report.Nip = u"5260250274"_s;
    EXPECT_THROW(client.Search(report), ENetError);
    EXPECT_EQ(client.ResponseCode, 0);
    GetRegistrySettings() = RegistrySettings();
}
