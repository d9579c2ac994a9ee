/*
 * Runs the look-up actions against local TLS peers and checks the two levels at which they report
 * a problem. A request with a missing or malformed parameter gets a number in ErrorCode, while a
 * look-up that fails answers with ErrorCode 0 and puts its own code and message inside the reply
 * document. Request builds the posted parameters, and Parse opens the document that comes back.
 * The peers' addresses and CA certificates go into process-wide settings, which are set before the
 * actions run and reset afterwards. The currency tests also fill a small store and read back what
 * an update wrote to it.
 */
#include "LookupActions.h"

#include "ActionReplies.h"
#include "Currencies.h"
#include "DBStorageCore.h"
#include "GlobalContainer.h"
#include "HttpsTransport.h"
#include "LookupDocuments.h"
#include "LookupSettings.h"
#include "PeerLog.h"
#include "PostArray.h"
#include "RegistrySettings.h"
#include "StoredValues.h"
#include "TlsPeer.h"

#include <gtest/gtest.h>

#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace {

// A name left out and a name given with an empty value make different requests; the first two
// cases of the test below depend on that.
TPostArray Request(std::initializer_list<std::pair<const char*, const char*>> pairs)
{
    TPostArray request;
    for (const auto& [name, value] : pairs)
        request.Add(name, value);
    return request;
}

struct ParsedReply
{
    // Starts at a value that no test expects, so a document whose code was never read cannot pass
    // for a success with code 0.
    std::int32_t Code = -1;
    QString Message;
    QByteArray Content;
};

// Insists on ErrorCode 0 first, because the document counts only when the request itself was
// accepted. The checks are EXPECT, since googletest's ASSERT macros need a function returning
// void; the caller therefore goes on after a failed check.
ParsedReply Parse(const TLookupReply& reply, const char* root)
{
    ParsedReply parsed;
    EXPECT_EQ(reply.ErrorCode, 0u);
    EXPECT_TRUE(ParseActionReply(reply.Xml, root, parsed.Code, parsed.Message, parsed.Content))
        << reply.Xml.toStdString();
    return parsed;
}

// The tests use the store only for its containers, so the overrides do nothing or answer true.
class CurrencyStore : public Dbstorage::TDBStorageCore
{
public:
    void BuildQueryResult(TQueryRequest&) override {}
    bool IsKnownArchiveVersion(const QByteArray&) const override { return true; }
    bool IsContainerInArchive(const QByteArray&, const QByteArray&) const override { return true; }
};

} // namespace

// The first two cases mark the border between the errors: without any krs parameter the search
// gets 7, while three identifiers that are present but blank get 87.
TEST(LookupActionsTest, MissingOrMalformedParametersAreError7)
{
    CurrencyStore store;
    // Some requests fail only as a combination: search type 2 gets 7 with the same NIP that type 1
    // accepts in the registry test below, and approximate mode 1 gets 7 with a requester number
    // alone. One bad item in a column list, as in "330;-", rejects the whole list.
    const struct
    {
        std::uint32_t subAction;
        TPostArray request;
        std::uint32_t error;
    } cases[] = {
        {lsaRegonSearch, Request({{"nip", ""}, {"regon", ""}}), 7},
        {lsaRegonSearch, Request({{"nip", " "}, {"regon", "\t"}, {"krs", ""}}), 87},
        {lsaGetCurrencyRate,
         Request({{"nbpfld_exchangeratedate", "2024-01-05"},
                  {"nbpfld_currencyiso", "USD"},
                  {"nbpfld_tabletype", "AB"}}),
         7},
        {lsaGetCurrencyRate,
         Request({{"nbpfld_exchangeratedate", "2024-01-05"},
                  {"nbpfld_currencyiso", "USD"},
                  {"nbpfld_tabletype", ""}}),
         7},
        {lsaGetCurrencyRate, Request({{"nbpfld_currencyiso", "USD"}, {"nbpfld_tabletype", "A"}}),
         7},
        {lsaVatRegisterSearch,
         Request({{"vatregfld_searchvaluetype", "2"},
                  {"vatregfld_reportingdate", "2024-03-01"},
                  {"vatregfld_nip", "5260250274"}}),
         7},
        {lsaVatRegisterSearch,
         Request({{"vatregfld_searchvaluetype", "5"},
                  {"vatregfld_reportingdate", "2024-03-01"},
                  {"vatregfld_nip", "5260250274"}}),
         7},
        {lsaVatRegisterSearch, Request({{"vatregfld_searchvaluetype", "1"}}), 7},
        {lsaViesCheck,
         Request({{"viesfld_countrycode", "DE"},
                  {"viesfld_vatnumber", "1"},
                  {"viesfld_approxmode", "1"},
                  {"viesfld_requestervatnumber", "1"}}),
         7},
        {lsaViesCheck, Request({{"viesfld_countrycode", "DE"}, {"viesfld_vatnumber", "1"}}), 7},
        {lsaUpdateCurrencyRates, Request({{"columns", "330"}}), 7},
        {lsaUpdateCurrencyRates,
         Request({{"nbpfld_exchangeratedate", "2024-01-05"}, {"columns", "330;-"}}), 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.subAction);
        TLookupReply reply;
        // True means only that the sub-action is known; what is wrong with the request is in
        // ErrorCode.
        ASSERT_TRUE(DoLookupAction(c.subAction, c.request, store, reply));
        EXPECT_EQ(reply.ErrorCode, c.error);
    }
    // 51 is not a sub-action handled here: the call answers false, and the 99 still in place shows
    // that the reply was not reset on the way.
    TLookupReply untouched{99, "x"};
    EXPECT_FALSE(DoLookupAction(51, TPostArray(), store, untouched));
    EXPECT_EQ(untouched.ErrorCode, 99u);
}

// A missing address is a failure of the look-up, not of the request, so it arrives as code 14
// inside the document while ErrorCode stays 0.
TEST(LookupActionsTest, RegisterWithoutServiceAddressSaysItIsNotSet)
{
    // Default settings hold no service address. They are assigned here so that the test does not
    // depend on what ran before it.
    GetLookupSettings() = LookupSettings();
    const ParsedReply accepted = Parse(DoRegonAcceptAgreement(TPostArray()), kRegonActionReplyRoot);
    EXPECT_EQ(accepted.Code, Regonclient::kServiceUnsetCode);
    EXPECT_TRUE(accepted.Message.startsWith(u"Nie ustawiono adresu usługi"_s));
    EXPECT_TRUE(accepted.Content.isEmpty());
    const ParsedReply searched =
        Parse(DoRegonSearch(Request({{"nip", "5260250274"}, {"regon", ""}, {"krs", ""}})),
              kRegonActionReplyRoot);
    EXPECT_EQ(searched.Code, Regonclient::kServiceUnsetCode);
    // Both actions must give the same text, whichever of them met the missing address.
    EXPECT_EQ(searched.Message, accepted.Message);
}

class RegonActionsTest : public testing::Test
{
protected:
    // FPeer is a member and so is already constructed here; its CA has to be in the bundle before
    // the first request, or the TLS connection would be refused.
    void SetUp() override
    {
        GetNetSettings().CaBundle = FPeer.CaPem();
        GetLookupSettings().RegonServiceBaseUrl = FPeer.BaseUrl();
    }
    void TearDown() override
    {
        GetNetSettings() = NetSettings();
        GetLookupSettings() = LookupSettings();
    }

    TlsPeer FPeer{
        u"regon_server.py"_s,
        {QStringLiteral(LG_SCHEMAS_DIR "/registries/gus-bir/UslugaBIRzewnPubl-ver11-test.wsdl")}};
};

// Each search must show up in the peer's log with the right identifier, so the test covers what
// was sent as well as what came back.
TEST_F(RegonActionsTest, SearchesAnswerWithTheCompanyDocument)
{
    const struct
    {
        TPostArray request;
        // An entity that is not found is no failure: NIP 0000000000 gives code 0 with neither
        // content nor message. NIP 5000000000 gives 12, the client's kConnectErrorCode, with a
        // message.
        std::int32_t code;
        const char* firstContentLine; // null: no content
        const char* searched;
    } cases[] = {
        // The first identifier that is not blank, trimmed.
        {Request({{"nip", "  "}, {"regon", " 123456785 "}, {"krs", "0000012345"}}), 0,
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "<dat:Regon>123456785</dat:Regon>"},
        {Request({{"nip", "0000000000"}, {"regon", ""}, {"krs", ""}}), 0, nullptr,
         "<dat:Nip>0000000000</dat:Nip>"},
        {Request({{"nip", "5000000000"}, {"regon", ""}, {"krs", ""}}), 12, nullptr,
         "<dat:Nip>5000000000</dat:Nip>"},
    };
    for (const auto& c : cases) {
        // The log grows from case to case, so entries are counted from here: the one at "before"
        // opens the session and the next one is the search.
        const qsizetype before = PeerLog(FPeer).size();
        const ParsedReply reply = Parse(DoRegonSearch(c.request), kRegonActionReplyRoot);
        EXPECT_EQ(reply.Code, c.code);
        EXPECT_EQ(reply.Message.isEmpty(), c.code == 0);
        if (c.firstContentLine) {
            EXPECT_TRUE(reply.Content.startsWith(c.firstContentLine));
        } else {
            EXPECT_TRUE(reply.Content.isEmpty());
        }
        const QJsonArray log = PeerLog(FPeer);
        // ASSERT, because the entry at before + 1 is read next.
        ASSERT_GT(log.size(), before + 1);
        EXPECT_TRUE(log.at(before + 1)
                        .toObject()[u"body"_s]
                        .toString()
                        .contains(QString::fromLatin1(c.searched)));
    }
    const ParsedReply found =
        Parse(DoRegonSearch(Request({{"nip", "5260250274"}, {"regon", ""}, {"krs", ""}})),
              kRegonActionReplyRoot);
    // Only the ampersand is escaped; quotation marks need no escape in element text.
    EXPECT_TRUE(found.Content.contains(u"<name>Zakład \"Łąka\" &amp; Syn</name>"_s.toUtf8()));
    EXPECT_TRUE(
        found.Content.contains(u"<address>ul. Długa 5/2\r\n31-000 Kraków</address>"_s.toUtf8()));

    // The caller's identity goes with every request: program/version/sign as the user agent.
    const QJsonObject open = PeerLog(FPeer).at(0).toObject();
    // "%2F" is a percent-encoded slash.
    EXPECT_TRUE(open[u"userAgent"_s].toString().contains(u"%2F"_s));
    // The form lists the action, then login, version and language, each as a name and value pair.
    // Item 3 is thus the language, and -1 is the default of ClientLanguage.
    EXPECT_EQ(open[u"form"_s].toArray().at(3).toArray().at(1).toString(), u"-1"_s);
}

TEST_F(RegonActionsTest, AgreementAndAcceptanceAnswerAsRegonActions)
{
    const ParsedReply agreement = Parse(DoRegonGetAgreement(TPostArray()), kRegonActionReplyRoot);
    EXPECT_EQ(agreement.Code, 0);
    EXPECT_TRUE(agreement.Content.contains(u"<title>Regulamin usługi</title>"_s.toUtf8()));
    // Only the element is looked for here; LookupDocumentsTest decodes its Base64 text.
    EXPECT_TRUE(agreement.Content.contains("<content>"));
    const ParsedReply accepted = Parse(DoRegonAcceptAgreement(TPostArray()), kRegonActionReplyRoot);
    EXPECT_EQ(accepted.Code, 0);
    EXPECT_TRUE(accepted.Content.isEmpty());
}

// Gives the currency actions a peer and a store with five currencies, whose positions 0 to 4 are
// used as indexes by the tests.
class NbpActionsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        GetNetSettings().CaBundle = FPeer.CaPem();
        GetLookupSettings().NbpBaseUrl = FPeer.BaseUrl();
        // The class has to be registered before the inserts, because Currencies() finds the
        // container by its class id.
        FStore.RegisterClass(TCurrency::kClassId, "FV431VAR26", {}, false, 0);
        // The lower-case "usd" checks that matching ignores case, and the denominator 100 that
        // rates are stored per 100 units. JPY is in neither table of the peer.
        const struct
        {
            const char16_t* code;
            std::uint32_t denominator;
        } currencies[] = {{u"usd", 1}, {u"EUR", 1}, {u"AED", 1}, {u"CHF", 100}, {u"JPY", 100}};
        for (const auto& c : currencies) {
            auto currency = std::make_unique<TCurrency>();
            currency->IsoCode() = QString::fromUtf16(c.code);
            currency->Denominator().SetValue(c.denominator);
            // "X" and "old" are markers that the peer's tables do not contain, so a currency that
            // still has them was not updated.
            currency->TableType() = u"X"_s;
            currency->TableNumber() = u"old"_s;
            Currencies()->Insert(std::move(currency));
        }
    }
    void TearDown() override
    {
        GetNetSettings() = NetSettings();
        GetLookupSettings() = LookupSettings();
    }
    Dbstorage::TGlobalContainer* Currencies() const
    {
        return FStore.FindContainer(TCurrency::kClassId);
    }
    // The cast is valid because SetUp puts nothing but TCurrency objects into this container. The
    // reference is to the stored object, so it shows what an update wrote.
    TCurrency& At(int position) const
    {
        return *static_cast<TCurrency*>(Currencies()->GetObject(position));
    }

    TlsPeer FPeer{u"nbp_api_server.py"_s};
    CurrencyStore FStore;
};

// The codes tell the failures apart: 1 for no connection, 2 for an error status such as 400, 3 for
// a reply that is not readable JSON, and 4 for a rate that was not found.
TEST_F(NbpActionsTest, RateReplyCarriesFiveLinesOrTheFailure)
{
    const struct
    {
        const char* code;
        const char* day;
        std::int32_t replyCode;
        // Null where the wording is not fixed and the message only has to be there.
        const char16_t* message;
        // A success has five lines, each ended by CR LF, with the code in upper case and the rate
        // to eight decimals: the whole rate 4 for "int" becomes "4.00000000".
        QByteArray content;
    } cases[] = {
        {"usd", "2024-01-05", 0, u"", "USD\r\nA\r\n2024-01-05\r\n3.99200000\r\n004/A/NBP/2024\r\n"},
        {"int", "2024-01-05", 0, u"", "INT\r\nA\r\n2024-01-05\r\n4.00000000\r\n004/A/NBP/2024\r\n"},
        {"bad", "2024-01-05", 3, nullptr, ""},
        {"err", "2024-01-05", 2, u"400 BadRequest - Błędny kod waluty", ""},
        {"emp", "2024-01-05", 4, u"Object not found.", ""},
        {"XYZ", "2024-01-05", 4, u"Object not found.", ""},
        {"XYZ", "2020-06-30", 4, u"404 NotFound - Not Found - Brak danych", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + ' ' + c.day);
        const ParsedReply reply =
            Parse(DoGetCurrencyRate(Request({{"nbpfld_exchangeratedate", c.day},
                                             {"nbpfld_currencyiso", c.code},
                                             {"nbpfld_tabletype", "A"}})),
                  kNbpActionReplyRoot);
        EXPECT_EQ(reply.Code, c.replyCode);
        if (c.message) {
            EXPECT_EQ(reply.Message, QString::fromUtf16(c.message));
        } else {
            EXPECT_FALSE(reply.Message.isEmpty());
        }
        EXPECT_EQ(reply.Content, c.content);
    }
    // Nothing is expected to listen on port 1, so the request fails before any HTTP status exists.
    // TearDown resets the address.
    GetLookupSettings().NbpBaseUrl = u"https://127.0.0.1:1"_s;
    const ParsedReply unreachable =
        Parse(DoGetCurrencyRate(Request({{"nbpfld_exchangeratedate", "2024-01-05"},
                                         {"nbpfld_currencyiso", "USD"},
                                         {"nbpfld_tabletype", "A"}})),
              kNbpActionReplyRoot);
    EXPECT_EQ(unreachable.Code, 1);
    EXPECT_FALSE(unreachable.Message.isEmpty());
}

// The order of the tables decides the result: EUR is in both and must keep its rate from A, while
// AED is only in B and gets its rate there.
TEST_F(NbpActionsTest, TablesUpdateTheStoredCurrenciesTableAFirst)
{
    TLookupReply reply =
        DoUpdateCurrencyRates(Request({{"nbpfld_exchangeratedate", "2024-01-05"}}), FStore);
    EXPECT_EQ(reply.ErrorCode, 0u);
    EXPECT_TRUE(reply.Xml.isEmpty()); // "OK"
    // Rows follow the insertion order of SetUp. CHF has the denominator 100, so 468.62 stands for
    // 100 units, that is 4.6862 for one.
    const struct
    {
        const char* letter;
        double rate;
        const char* day;
        const char16_t* number;
    } expected[] = {
        {"A", 3.992, "2024-01-05", u"004/A/NBP/2024"},
        {"A", 4.3623, "2024-01-05", u"004/A/NBP/2024"}, // table B lists EUR too
        {"B", 1.0745, "2024-01-05", u"001/B/NBP/2024"},
        {"A", 468.62, "2024-01-05", u"004/A/NBP/2024"}, // per 100 units
        {"X", 1.0, "1899-12-30", u"old"},               // in neither table: the empty date
    };
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(At(i).TableType().GetValue(), QString::fromLatin1(expected[i].letter));
        // The tolerance allows for binary rounding in a rate scaled by its denominator.
        EXPECT_NEAR(At(i).ExchangeRate().GetValue(), expected[i].rate, 1e-9);
        EXPECT_EQ(DateToDBText(At(i).RateDate().GetValue()), expected[i].day);
        EXPECT_EQ(At(i).TableNumber().GetValue(), QString::fromUtf16(expected[i].number));
    }

    // Only the rates: the numbers of the matched currencies become empty, letters and days stay.
    reply = DoUpdateCurrencyRates(
        Request({{"nbpfld_exchangeratedate", "2024-03-01"}, {"columns", "330"}}), FStore);
    EXPECT_EQ(reply.ErrorCode, 0u);
    // The rate is now that of the later request, while the letter and day below still come from
    // the first update; with a column list they need not belong together.
    EXPECT_NEAR(At(0).ExchangeRate().GetValue(), 4.0123, 1e-9);
    EXPECT_EQ(At(0).TableType().GetValue(), u"A"_s);
    EXPECT_EQ(DateToDBText(At(0).RateDate().GetValue()), "2024-01-05");
    EXPECT_TRUE(At(0).TableNumber().GetValue().isEmpty());
    // JPY was not matched, so its number is not emptied either.
    EXPECT_EQ(At(4).TableNumber().GetValue(), u"old"_s);
}

// An update is all or nothing: when reading a table fails, the reply carries the code and the
// store stays as it was.
TEST_F(NbpActionsTest, FailedTableChangesNothing)
{
    // Table A's second window answers 400.
    const ParsedReply reply =
        Parse(DoUpdateCurrencyRates(Request({{"nbpfld_exchangeratedate", "2023-04-14"}}), FStore),
              kNbpActionReplyRoot);
    EXPECT_EQ(reply.Code, 2);
    EXPECT_TRUE(reply.Content.isEmpty());
    // SetUp gives every currency the letter "X" and no rate, so 1.0 is the rate a new TCurrency
    // starts with.
    for (int i = 0; i < Currencies()->GetCount(); ++i) {
        EXPECT_EQ(At(i).TableType().GetValue(), u"X"_s);
        EXPECT_DOUBLE_EQ(At(i).ExchangeRate().GetValue(), 1.0);
    }

    // Without a registered currency class there is no container to update. That is raised as an
    // exception, not turned into a reply code, so a caller has to expect both.
    CurrencyStore empty;
    EXPECT_THROW(DoUpdateCurrencyRates(Request({{"nbpfld_exchangeratedate", "2024-01-05"}}), empty),
                 Dbstorage::EStorageError);
}

// One loop serves both registers; viesPeer chooses the setting to fill and the action to call, so
// it has to agree with peer in every row.
TEST(RegistryActionsTest, WhiteListAndViesAnswerWithTheirReports)
{
    TlsPeer whiteList{u"whitelist_server.py"_s};
    TlsPeer vies{u"vies_server.py"_s,
                 {QStringLiteral(LG_SCHEMAS_DIR "/registries/vies/checkVatService.wsdl")}};
    const struct
    {
        const TlsPeer* peer;
        bool viesPeer;
        TPostArray request;
        const char* root;
        std::int32_t code;
        // The white list's content is a piece of JSON and the VIES content a piece of XML, hence
        // the plain search for a substring.
        const char* content; // a piece of the content; null: none
    } cases[] = {
        {&whiteList, false,
         Request({{"vatregfld_searchvaluetype", "1"},
                  {"vatregfld_reportingdate", "2024-03-01"},
                  {"vatregfld_nip", "5260250274"},
                  {"vatregfld_regon", "1"}}),
         "vatregisteractionreply", 0, "\"regon\": null"},
        {&whiteList, false,
         Request({{"vatregfld_searchvaluetype", "1"},
                  {"vatregfld_reportingdate", "2024-03-01"},
                  {"vatregfld_nip", "bad-400"}}),
         "vatregisteractionreply", 2, nullptr},
        {&vies, true,
         Request({{"viesfld_countrycode", "DE"},
                  {"viesfld_vatnumber", "123456789"},
                  {"viesfld_approxmode", "0"}}),
         "viesactionreply", 0, "<viesreport>"},
        {&vies, true,
         Request({{"viesfld_countrycode", "DE"},
                  {"viesfld_vatnumber", "INVALID"},
                  {"viesfld_approxmode", "0"}}),
         "viesactionreply", 3, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.root) + ' ' + std::to_string(c.code));
        // The CA is replaced together with the address, because each case may talk to a different
        // peer. The conditional below yields a reference, so the assignment writes into the chosen
        // setting itself.
        GetNetSettings().CaBundle = c.peer->CaPem();
        (c.viesPeer ? GetRegistrySettings().ViesBaseUrl
                    : GetRegistrySettings().VatRegisterBaseUrl) = c.peer->BaseUrl();
        const TLookupReply reply =
            c.viesPeer ? DoViesCheck(c.request) : DoVatRegisterSearch(c.request);
        const ParsedReply parsed = Parse(reply, c.root);
        EXPECT_EQ(parsed.Code, c.code);
        if (c.content) {
            EXPECT_TRUE(parsed.Content.contains(c.content)) << parsed.Content.toStdString();
        } else {
            EXPECT_TRUE(parsed.Content.isEmpty());
            EXPECT_FALSE(parsed.Message.isEmpty());
        }
    }
    // This test has no fixture, so it resets the process-wide settings itself.
    GetNetSettings() = NetSettings();
    GetRegistrySettings() = RegistrySettings();
}
