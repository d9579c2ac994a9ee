/*
 * Checks the client of the NBP exchange rates in three layers: the paths it asks for, the way it
 * reads JSON, and its search through a local TLS peer. A search for a rate may start with the rate
 * itself and falls back to the tables, which are read in windows of 14 days going back from the
 * wanted day. The peer logs each path, so the tests compare both the result and the requests that
 * led to it.
 */
#include "NbpClient.h"

#include "HttpsTransport.h"
#include "LookupSettings.h"
#include "PeerLog.h"
#include "StoredValues.h"
#include "TlsPeer.h"

#include <gtest/gtest.h>

using namespace Nbpclient;
using namespace Qt::StringLiterals;

namespace {

// json_loads returns a new reference, which the handle takes over, or null for text that is not
// JSON. In the calls below the temporary handle lives until the whole statement ends, so the
// pointer from get() stays valid during LoadFromJson.
JsonHandle Json(const char* text)
{
    json_error_t error;
    return JsonHandle(json_loads(text, 0, &error));
}

} // namespace

TEST(NbpClientTest, CodesAndPathsAsTheServiceNamesThem)
{
    // Blanks are trimmed before the code is cut to three characters; a shorter code stays as it
    // is.
    EXPECT_EQ(NormalizedCurrencyCode(u" usdx "_s), u"usd"_s);
    EXPECT_EQ(NormalizedCurrencyCode(u"eu"_s), u"eu"_s);
    const TDateTime day = EncodeDate(2024, 1, 5);
    EXPECT_EQ(CurrencyRatePath(u'A', u"USD"_s, day),
              u"/api/exchangerates/rates/a/usd/2024-01-05/?format=json"_s);
    EXPECT_EQ(CurrentRatePath(u'B', u"aed"_s), u"/api/exchangerates/rates/b/aed/?format=json"_s);
    // The range starts 14 days earlier, so January 5 gives December 22 of the year before.
    EXPECT_EQ(TableRangePath(u'A', day - 14, day),
              u"/api/exchangerates/tables/a/2023-12-22/2024-01-05/?format=json"_s);
    EXPECT_EQ(CurrentTablePath(u'B'), u"/api/exchangerates/tables/b/?format=json"_s);
    // A code taken from a request cannot step into another path or add a query.
    EXPECT_EQ(CurrentRatePath(u'/', u"../?x"_s),
              u"/api/exchangerates/rates/%2F/..%2F%3Fx/?format=json"_s);
}

TEST(NbpClientTest, RepliesFillOnlyWhatTheyHold)
{
    TNbpCurr currency;
    currency.Table = u'B';
    currency.LoadFromJson(Json(R"({"table":"","code":"USD","rates":[{"no":"004/A/NBP/2024",
        "effectiveDate":"2024-01-05","mid":4}]})")
                              .get());
    EXPECT_EQ(currency.Table, u'B'); // an empty letter keeps the one asked for
    EXPECT_EQ(currency.Code, u"USD"_s);
    EXPECT_EQ(currency.No, u"004/A/NBP/2024"_s);
    EXPECT_DOUBLE_EQ(currency.EffectiveDate, EncodeDate(2024, 1, 5));
    EXPECT_DOUBLE_EQ(currency.Mid, 4.0); // a whole rate is still a rate

    TNbpCurr noRates;
    noRates.LoadFromJson(Json(R"({"table":"A","code":"EUR","rates":[]})").get());
    EXPECT_EQ(noRates.Table, u'A');
    EXPECT_DOUBLE_EQ(noRates.Mid, 0);

    // Entries without a usable "mid" still count: both a missing rate and the text "4.1" read as
    // 0, and neither stops the load.
    TNbpTable table;
    table.LoadFromJson(Json(R"({"table":"A","no":"1","effectiveDate":"20240105","rates":[
        {"code":"USD","mid":3.9432},{"code":"EUR"},{"code":"usd","mid":"4.1"}]})")
                           .get());
    EXPECT_DOUBLE_EQ(table.EffectiveDate, 0); // no "yyyy-mm-dd" date
    ASSERT_EQ(table.GetCount(), 3);
    EXPECT_DOUBLE_EQ(table.GetRate(1)->Mid, 0);
    EXPECT_DOUBLE_EQ(table.GetRate(2)->Mid, 0);
    // The search ignores case and returns the first match, entry 0, although "usd" at entry 2
    // would match as well.
    EXPECT_EQ(table.FindRate(u"Usd"_s), table.GetRate(0));
    EXPECT_EQ(table.FindRate(u"CHF"_s), nullptr);
    // A second load replaces the rates, so a reply without "rates" leaves none of the earlier ones
    // behind.
    table.LoadFromJson(Json(R"({"table":"B","no":"2"})").get());
    EXPECT_EQ(table.GetCount(), 0);
}

class NbpServiceTest : public testing::Test
{
protected:
    void SetUp() override
    {
        GetNetSettings().CaBundle = FPeer.CaPem();
        GetLookupSettings().NbpBaseUrl = FPeer.BaseUrl();
    }
    void TearDown() override
    {
        GetNetSettings() = NetSettings();
        GetLookupSettings() = LookupSettings();
    }
    // Returns the whole log since the peer started; a test that wants only its own requests has to
    // remember the size first.
    QStringList Paths()
    {
        QStringList paths;
        for (const auto& item : PeerLog(FPeer))
            paths.append(item.toString());
        return paths;
    }

    TlsPeer FPeer{u"nbp_api_server.py"_s};
};

// AED is asked for in table A but found in B, so the client changes the table, and the day becomes
// that of the table, January 3. For XYZ the status stays 200, because the tables were read and
// just do not list the code.
TEST_F(NbpServiceTest, RatesComeFromTheDayOrTheTables)
{
    const TDateTime jan5 = EncodeDate(2024, 1, 5);
    const struct
    {
        char16_t table;
        const char16_t* code;
        bool found;
        char16_t foundTable;
        double mid;
        const char* day;
        const char16_t* number;
        int status;
        bool jsonError;
        const char16_t* firstPath; // null: the table windows from the start
    } cases[] = {
        {u'A', u" usdx", true, u'A', 3.992, "2024-01-05", u"004/A/NBP/2024", 200, false,
         u"/api/exchangerates/rates/a/usd/2024-01-05/?format=json"},
        {0, u"EUR", true, u'A', 4.3623, "2024-01-05", u"004/A/NBP/2024", 200, false, nullptr},
        {u'A', u"AED", true, u'B', 1.0745, "2024-01-03", u"001/B/NBP/2024", 200, false,
         u"/api/exchangerates/rates/a/aed/2024-01-05/?format=json"},
        {u'A', u"int", true, u'A', 4.0, "2024-01-05", u"004/A/NBP/2024", 200, false, nullptr},
        {u'A', u"bad", false, u'A', 0, "2024-01-05", u"", 200, true, nullptr},
        {u'A', u"emp", false, u'A', 0, "2024-01-05", u"", 200, false, nullptr},
        {u'A', u"err", false, u'A', 0, "2024-01-05", u"", 400, false, nullptr},
        {u'A', u"XYZ", false, u'A', 0, "2024-01-05", u"", 200, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.code).toStdString());
        const qsizetype before = Paths().size();
        TNbpClient client;
        TNbpCurr currency;
        currency.Table = c.table;
        currency.Code = QString::fromUtf16(c.code);
        currency.EffectiveDate = jan5;
        EXPECT_EQ(client.RequestCurrencyRate(currency), c.found);
        EXPECT_EQ(client.ResponseCode, c.status);
        EXPECT_EQ(client.JsonError, c.jsonError);
        // ErrorMessage goes with unreadable JSON alone; an HTTP error such as the 400 for "err"
        // shows only in ResponseCode and ResponseText.
        EXPECT_EQ(client.JsonError, !client.ErrorMessage.isEmpty());
        if (c.found) {
            EXPECT_EQ(currency.Table, c.foundTable);
            EXPECT_DOUBLE_EQ(currency.Mid, c.mid);
            EXPECT_EQ(DateToDBText(currency.EffectiveDate), c.day);
            EXPECT_EQ(currency.No, QString::fromUtf16(c.number));
        }
        const QStringList paths = Paths().mid(before);
        ASSERT_FALSE(paths.isEmpty());
        if (c.firstPath) {
            EXPECT_EQ(paths.first(), QString::fromUtf16(c.firstPath));
        }
        if (c.table == 0) {
            // No rate question: straight to the tables.
            EXPECT_EQ(paths.first(),
                      u"/api/exchangerates/tables/a/2023-12-22/2024-01-05/?format=json"_s);
        }
    }
    TNbpClient client;
    TNbpCurr bad;
    bad.Table = u'A';
    bad.Code = u"err"_s;
    // The result is ignored on purpose: what matters is that the body of the error answer is kept.
    client.RequestCurrencyRate(bad);
    EXPECT_TRUE(client.ResponseText.contains("BadRequest"));
}

// A 404 or an empty array moves the search to the window before, at most ten in all, while another
// error status ends it. For June 30, 2020 the tenth window runs from February 11 to 25, which is
// 140 to 126 days back.
TEST_F(NbpServiceTest, TablesLookBackWindowByWindow)
{
    const struct
    {
        char16_t table;
        TDateTime day;
        bool found;
        const char16_t* number;
        int status;
        int gets;
    } cases[] = {
        // The latest table 20 days before the day: the second window holds it.
        {u'A', EncodeDate(2024, 3, 1), true, u"028/A/NBP/2024", 200, 2},
        {u'B', EncodeDate(2024, 1, 5), true, u"001/B/NBP/2024", 200, 1},
        {u'A', EncodeDate(2020, 6, 30), false, nullptr, 404, 10},
        // 400 from the second window ends the look-back at once.
        {u'A', EncodeDate(2023, 4, 14), false, nullptr, 400, 2},
        // An empty array is no table: the windows go on.
        {u'A', EncodeDate(2023, 6, 14), false, nullptr, 404, 10},
        // From today on, the current table.
        {u'A', EncodeDate(2999, 1, 1), true, u"028/A/NBP/2024", 200, 1},
        {u'C', EncodeDate(2999, 1, 1), false, nullptr, 200, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(DateToDBText(c.day).toStdString() + ' ' + char(c.table));
        const qsizetype before = Paths().size();
        TNbpClient client;
        TNbpTable table;
        table.Table = c.table;
        table.EffectiveDate = c.day;
        EXPECT_EQ(client.RequestTable(table), c.found);
        EXPECT_EQ(client.ResponseCode, c.status);
        const QStringList paths = Paths().mid(before);
        EXPECT_EQ(paths.size(), c.gets);
        if (c.found) {
            EXPECT_EQ(table.No, QString::fromUtf16(c.number));
        }
        // True only for the rows of the year 2999, which ask for the current table in a single
        // request.
        if (c.day > Today()) {
            EXPECT_EQ(paths.value(0), CurrentTablePath(c.table));
        }
    }
    // The windows share their ends and step back 14 days each.
    const QStringList paths = Paths();
    EXPECT_TRUE(
        paths.contains(u"/api/exchangerates/tables/a/2024-02-16/2024-03-01/?format=json"_s));
    EXPECT_TRUE(
        paths.contains(u"/api/exchangerates/tables/a/2024-02-02/2024-02-16/?format=json"_s));
    EXPECT_TRUE(
        paths.contains(u"/api/exchangerates/tables/a/2020-02-11/2020-02-25/?format=json"_s));
}

TEST_F(NbpServiceTest, RateOfAnotherCaIsRefused)
{
    TlsPeer other{u"tls_echo.py"_s};
    GetNetSettings().CaBundle = other.CaPem();
    TNbpClient client;
    TNbpCurr currency;
    currency.Table = u'A';
    currency.Code = u"USD"_s;
    // A value no server sends, so the check below shows that the failed connection did not touch
    // it.
    client.ResponseCode = 7;
    EXPECT_THROW(client.RequestCurrencyRate(currency), ENetError);
    EXPECT_EQ(client.ResponseCode, 7);
    // The right CA is back before the log is read; the empty log proves that no request got
    // through the refused connection.
    GetNetSettings().CaBundle = FPeer.CaPem();
    EXPECT_TRUE(Paths().isEmpty());
}
