// The look-ups of the outside registers and the central bank, asked through the invoicing handler
// the way its callers ask: action 51 with the sub-action and its parameters, against the fake
// peers on loopback.
#include "ActionReplies.h"
#include "Currencies.h"
#include "GlobalContainer.h"
#include "HttpsTransport.h"
#include "LookupDocuments.h"
#include "LookupSettings.h"
#include "RegistrySettings.h"
#include "RegonClient.h"
#include "ServerTestSupport.h"
#include "StoredValues.h"
#include "TlsPeer.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// An action reply taken apart. Code starts at -1, so an answer that was never filled in cannot
// pass for 0.
struct LookupAnswer
{
    std::int32_t Code = -1;
    QString Message;
    QByteArray Content;
};

// The action reply that the handler answered under root.
LookupAnswer Answer(const Reply& reply, const char* root)
{
    // Failed expectations do not stop this function, so the caller still gets what could be read.
    // A service's failure is expected in Code, inside the document, while the handler's own error
    // stays 0. The lines are joined with CRLF again because the document was split at its line
    // breaks. An empty reply gives an empty first line and fails the check.
    LookupAnswer answer;
    EXPECT_EQ(reply.Error, 0);
    EXPECT_TRUE(reply.Lines.value(0).startsWith("<?xml")) << reply.Lines.join().toStdString();
    EXPECT_TRUE(ParseActionReply(reply.Lines.join("\r\n"), root, answer.Code, answer.Message,
                                 answer.Content))
        << reply.Lines.join().toStdString();
    return answer;
}

// The settings are global to the process, so each test would pass its addresses on to the next if
// TearDown did not put the defaults back. It runs after a failed test as well.
class RegisterLookups : public testing::Test
{
protected:
    void SetUp() override { FreshServer(); }
    void TearDown() override
    {
        GetNetSettings() = NetSettings();
        GetLookupSettings() = LookupSettings();
        GetRegistrySettings() = RegistrySettings();
    }
    // Replaces the whole CA bundle, so only the peer named last is trusted. Call it before the
    // first request to that peer.
    static void Trust(const TlsPeer& peer) { GetNetSettings().CaBundle = peer.CaPem(); }
};

} // namespace

TEST_F(RegisterLookups, MalformedRequestsAreNumberedErrorsAndAskNoOne)
{
    // No service answers at these addresses: an error reply proves nothing was asked.
    GetLookupSettings().NbpBaseUrl = u"https://127.0.0.1:1"_s;
    GetRegistrySettings().ViesBaseUrl = u"https://127.0.0.1:1"_s;
    GetRegistrySettings().VatRegisterBaseUrl = u"https://127.0.0.1:1"_s;
    struct Case
    {
        const char* What;
        Reply Got;
        int Error;
    };
    // The requests are sent while the array is built, so the addresses above must be set first. An
    // absent krs is error 7, but three present and blank values are error 87, where a space and a
    // tab count as blank. The white list search of type 2 wants a REGON, and the NIP given does
    // not stand in for it.
    const Case cases[] = {
        {"register without krs", SendSub(36, {{"nip", u""_s}, {"regon", u""_s}}), 7},
        {"register, all blank", SendSub(36, {{"nip", u" "_s}, {"regon", u"\t"_s}, {"krs", u""_s}}),
         87},
        {"two-letter table",
         SendSub(41, {{"nbpfld_exchangeratedate", u"2024-01-05"_s},
                      {"nbpfld_currencyiso", u"USD"_s},
                      {"nbpfld_tabletype", u"AB"_s}}),
         7},
        {"update without a day", SendSub(4, {{"columns", u"330"_s}}), 7},
        {"approximate VIES check without the requester",
         SendSub(40, {{"viesfld_countrycode", u"DE"_s},
                      {"viesfld_vatnumber", u"1"_s},
                      {"viesfld_approxmode", u"1"_s}}),
         7},
        {"white list by REGON without one",
         SendSub(42, {{"vatregfld_searchvaluetype", u"2"_s},
                      {"vatregfld_reportingdate", u"2024-03-01"_s},
                      {"vatregfld_nip", u"5260250274"_s}}),
         7},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.Got.Error, c.Error) << c.What;
        EXPECT_TRUE(c.Got.Lines.isEmpty()) << c.What;
    }
    // The register's look-up service has no address of its own: the reply says it is not set.
    const LookupAnswer unconfigured = Answer(SendSub(38), kRegonActionReplyRoot);
    EXPECT_EQ(unconfigured.Code, Regonclient::kServiceUnsetCode);
    EXPECT_TRUE(unconfigured.Message.startsWith(u"Nie ustawiono adresu usługi"_s));
}

TEST_F(RegisterLookups, CentralBankRateAndCurrencyUpdate)
{
    // The peer has to live as long as requests are sent to it, and both the trust and the address
    // must be in place before the first one.
    TlsPeer peer{u"nbp_api_server.py"_s};
    Trust(peer);
    GetLookupSettings().NbpBaseUrl = peer.BaseUrl();

    const auto rate = [](const QString& code, const QString& day) {
        return Answer(SendSub(41, {{"nbpfld_exchangeratedate", day},
                                   {"nbpfld_currencyiso", code},
                                   {"nbpfld_tabletype", u"A"_s}}),
                      kNbpActionReplyRoot);
    };
    const LookupAnswer usd = rate(u"usd"_s, u"2024-01-05"_s);
    EXPECT_EQ(usd.Code, 0);
    // Five lines, each closed by CRLF: currency, table, day, rate with eight decimals, and table
    // number. The code was asked for in small letters and comes back in capitals.
    EXPECT_EQ(usd.Content, "USD\r\nA\r\n2024-01-05\r\n3.99200000\r\n004/A/NBP/2024\r\n");
    const LookupAnswer missing = rate(u"XYZ"_s, u"2020-06-30"_s);
    // An unknown currency is reported by code 4 inside the reply, with no content.
    EXPECT_EQ(missing.Code, 4);
    EXPECT_TRUE(missing.Content.isEmpty());

    // The references stay bound to the stored rows, so the checks below see the update without
    // another look-up.
    auto& dollar = static_cast<TCurrency&>(Stored(TCurrency::kClassId, {{326, u"USD"_s}}));
    auto& dirham = static_cast<TCurrency&>(Stored(TCurrency::kClassId, {{326, u"AED"_s}}));
    // A table that does not arrive changes nothing and answers with the bank's reply kind.
    const LookupAnswer failed =
        Answer(SendSub(4, {{"nbpfld_exchangeratedate", u"2023-04-14"_s}}), kNbpActionReplyRoot);
    EXPECT_EQ(failed.Code, 2);
    // The rate is still the 1.0 of a new currency.
    EXPECT_DOUBLE_EQ(dollar.ExchangeRate().GetValue(), 1.0);

    // Success is a plain OK line and not a reply document, so Answer cannot be used on it.
    const Reply updated = SendSub(4, {{"nbpfld_exchangeratedate", u"2024-01-05"_s}});
    EXPECT_EQ(updated.Lines, QByteArrayList({"OK"}));
    EXPECT_NEAR(dollar.ExchangeRate().GetValue(), 3.992, 1e-9);
    EXPECT_EQ(dollar.TableType().GetValue(), u"A"_s);
    // The dollar gets its rate from table A and the dirham from table B, so one request for a day
    // has to read both tables.
    EXPECT_NEAR(dirham.ExchangeRate().GetValue(), 1.0745, 1e-9);
    EXPECT_EQ(dirham.TableNumber().GetValue(), u"001/B/NBP/2024"_s);
    EXPECT_EQ(DateToDBText(dirham.RateDate().GetValue()), "2024-01-05");
}

TEST_F(RegisterLookups, BusinessRegisterSearchAgreementAndAcceptance)
{
    TlsPeer peer{
        u"regon_server.py"_s,
        {QStringLiteral(LG_SCHEMAS_DIR "/registries/gus-bir/UslugaBIRzewnPubl-ver11-test.wsdl")}};
    Trust(peer);
    GetLookupSettings().RegonServiceBaseUrl = peer.BaseUrl();

    // All three parameters are sent even when empty, since a missing one would be refused with
    // error 7.
    const LookupAnswer found =
        Answer(SendSub(36, {{"nip", u"5260250274"_s}, {"regon", u""_s}, {"krs", u""_s}}),
               kRegonActionReplyRoot);
    EXPECT_EQ(found.Code, 0);
    // The ampersand is escaped in the content while the quotes stay as they are, and the Polish
    // letters are compared as UTF-8 bytes.
    EXPECT_TRUE(found.Content.contains(u"<name>Zakład \"Łąka\" &amp; Syn</name>"_s.toUtf8()));
    const LookupAnswer none =
        Answer(SendSub(36, {{"nip", u"0000000000"_s}, {"regon", u""_s}, {"krs", u""_s}}),
               kRegonActionReplyRoot);
    // A search without a match is a success with empty content, so callers must look at the
    // content and not only at the code.
    EXPECT_EQ(none.Code, 0);
    EXPECT_TRUE(none.Content.isEmpty());

    const LookupAnswer agreement = Answer(SendSub(37), kRegonActionReplyRoot);
    EXPECT_EQ(agreement.Code, 0);
    EXPECT_TRUE(agreement.Content.contains("<agreement>"));
    // The same action 38 that reports the unset service code without an address now returns 0 with
    // empty content.
    const LookupAnswer accepted = Answer(SendSub(38), kRegonActionReplyRoot);
    EXPECT_EQ(accepted.Code, 0);
    EXPECT_TRUE(accepted.Content.isEmpty());
}

TEST_F(RegisterLookups, WhiteListAndVies)
{
    TlsPeer whiteList{u"whitelist_server.py"_s};
    Trust(whiteList);
    GetRegistrySettings().VatRegisterBaseUrl = whiteList.BaseUrl();
    const LookupAnswer listed = Answer(SendSub(42, {{"vatregfld_searchvaluetype", u"1"_s},
                                                    {"vatregfld_reportingdate", u"2024-03-01"_s},
                                                    {"vatregfld_nip", u"5260250274"_s}}),
                                       "vatregisteractionreply");
    EXPECT_EQ(listed.Code, 0);
    // The content is the register's JSON text, unlike the XML in the VIES answer below.
    EXPECT_TRUE(listed.Content.contains("\"nip\": \"5260250274\"")) << listed.Content.data();

    TlsPeer vies{u"vies_server.py"_s,
                 {QStringLiteral(LG_SCHEMAS_DIR "/registries/vies/checkVatService.wsdl")}};
    // From here on the white list peer is no longer trusted, so its request had to come first.
    Trust(vies);
    GetRegistrySettings().ViesBaseUrl = vies.BaseUrl();
    // With approxmode 0 no requester is needed; with 1 and no requester the request is refused
    // with error 7.
    const LookupAnswer checked = Answer(SendSub(40, {{"viesfld_countrycode", u"DE"_s},
                                                     {"viesfld_vatnumber", u"123456789"_s},
                                                     {"viesfld_approxmode", u"0"_s}}),
                                        "viesactionreply");
    EXPECT_EQ(checked.Code, 0);
    EXPECT_TRUE(checked.Content.contains("<valid>1</valid>")) << checked.Content.data();
    const LookupAnswer fault = Answer(SendSub(40, {{"viesfld_countrycode", u"DE"_s},
                                                   {"viesfld_vatnumber", u"INVALID"_s},
                                                   {"viesfld_approxmode", u"0"_s}}),
                                      "viesactionreply");
    // A fault from the service arrives as code 3 in the reply document, while the handler's error
    // number stays 0, as Answer checks.
    EXPECT_EQ(fault.Code, 3);
}
