/*
 * Sends VAT-register and VIES lookups through the whole request path, from LedgerDatabase::Ask to
 * HTTPS, against a TlsPeer that each test starts for itself. The services' base URLs and the CA
 * bundle are process-wide settings, so a test calls Use after creating its peer and before its
 * first question, and TearDown puts the defaults back. Two kinds of failure are told apart. A
 * refused request throws out of Ask and leaves its code in the client, while a failed lookup is an
 * ordinary reply with a nonzero Code, a message and no Content.
 */
#include "StorageTestSupport.h"

#include "Exception.h"
#include "HttpsTransport.h"
#include "LedgerRequestNames.h"
#include "RegistrySettings.h"
#include "TlsPeer.h"
#include "VatRegisterActionReply.h"
#include "ViesActionReply.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace Lgnetwork;
using namespace Vatregisterclient;
using namespace Viesclient;

namespace {

using Values = std::initializer_list<std::pair<const char*, QString>>;

// The error code of a refused request, 0 when it was answered.
int RefusalCode(LedgerDatabase& db, int exaction, Values values)
{
    // The reply is dropped, as only the throw matters here. An exception that is not an Exception
    // passes through and fails the test.
    try {
        db.Ask(exaction, values);
    } catch (const Exception&) {
        return db.Client.LastErrorCode();
    }
    return 0;
}

// Asks the peer for its own log and counts the array's entries. A body that is not a JSON array
// counts as 0, because QJsonDocument then hands out an empty array.
int LoggedRequests(TlsPeer& peer)
{
    HttpRequest request;
    request.Url = peer.BaseUrl() + u"/_test/log"_s;
    QByteArray body;
    PerformHttps(request, body);
    return int(QJsonDocument::fromJson(body).array().size());
}

class RegistryActionsTest : public testing::Test
{
protected:
    void TearDown() override
    {
        // Both accessors return references to settings that outlive the test. Without the reset, a
        // shortened timeout or the URL of a peer that is gone would carry over into the next test.
        GetNetSettings() = NetSettings();
        GetRegistrySettings() = RegistrySettings();
    }
    // Both services are pointed at the one peer, so a test starts just the server it needs and any
    // request for the other service would arrive there as well.
    void Use(TlsPeer& peer)
    {
        GetNetSettings().CaBundle = peer.CaPem();
        GetRegistrySettings().VatRegisterBaseUrl = peer.BaseUrl();
        GetRegistrySettings().ViesBaseUrl = peer.BaseUrl();
    }
    // A reply that does not parse is recorded as a failure, yet the reply object is still returned
    // and the test goes on. A refusal is not caught here: it throws out of Ask and ends the test.
    TVatRegisterActionReply AskVatRegister(Values values)
    {
        TVatRegisterActionReply reply;
        EXPECT_TRUE(ParseVatRegisterActionReply(FDb.Ask(laVatRegisterSearch, values), reply));
        return reply;
    }
    TViesActionReply AskVies(Values values)
    {
        TViesActionReply reply;
        EXPECT_TRUE(ParseViesActionReply(FDb.Ask(laViesCheck, values), reply));
        return reply;
    }

    LedgerDatabase FDb;
};

} // namespace

TEST_F(RegistryActionsTest, MissingValuesAreRefusedBeforeAnyQuestion)
{
    // The peer runs although no question should reach it, because its log is the evidence that the
    // refusals are made locally.
    TlsPeer whiteList(u"whitelist_server.py"_s);
    Use(whiteList);
    const QString date = u"2024-03-01"_s;
    const struct
    {
        const char* title;
        int exaction;
        // An initializer_list does not own its elements. The backing arrays live as long as cases
        // only because the braces below initialise the aggregate directly; a list assigned to this
        // member later would dangle.
        Values values;
    } cases[] = {
        {"no date", laVatRegisterSearch, {{kSearchValueTypeField, u"1"_s}, {kNipField, u"1"_s}}},
        {"no kind", laVatRegisterSearch, {{kReportingDateField, date}, {kNipField, u"1"_s}}},
        {"kind 2 without regon",
         laVatRegisterSearch,
         {{kSearchValueTypeField, u"2"_s}, {kReportingDateField, date}, {kNipField, u"1"_s}}},
        {"kind 3 without account",
         laVatRegisterSearch,
         {{kSearchValueTypeField, u"3"_s}, {kReportingDateField, date}, {kNipField, u"1"_s}}},
        {"unknown kind",
         laVatRegisterSearch,
         {{kSearchValueTypeField, u"9"_s}, {kReportingDateField, date}, {kNipField, u"1"_s}}},
        {"no country", laViesCheck, {{kVatNumberField, u"1"_s}, {kApproxModeField, u"0"_s}}},
        {"no mode", laViesCheck, {{kCountryCodeField, u"DE"_s}, {kVatNumberField, u"1"_s}}},
        {"approximate without requester",
         laViesCheck,
         {{kCountryCodeField, u"DE"_s},
          {kVatNumberField, u"1"_s},
          {kApproxModeField, u"1"_s},
          {kRequesterCountryCodeField, u"PL"_s}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // All the cases share code 7, whichever value is missing or unknown. The kind decides
        // which number is required: kind 2 is refused even though a NIP is given, because it needs
        // the REGON.
        EXPECT_EQ(RefusalCode(FDb, c.exaction, c.values), 7);
    }
    // Counted once after the loop, so it covers the cases of both services.
    EXPECT_EQ(LoggedRequests(whiteList), 0);
}

TEST_F(RegistryActionsTest, WhiteListOutcomesBecomeReplyCodes)
{
    TlsPeer whiteList(u"whitelist_server.py"_s);
    Use(whiteList);
    // Bounds the wait of the "stall" case, which has to end in code 1. It comes after Use, which
    // leaves the timeouts alone.
    GetNetSettings().ReadTimeoutMs = 1000;
    const struct
    {
        const char16_t* kind;
        // The field's name varies with the kind, so each request carries just the number its kind
        // asks for.
        const char* field;
        const char16_t* value;
        std::int32_t code;
        const char16_t* message;
    } cases[] = {
        {u"2", kRegonField, u"000002217", 0, u""},
        {u"1", kNipField, u"0000000000", 4, u"Nie znaleziono obiektu o zadanych parametrach."},
        {u"1", kNipField, u"bad-400", 2, u"Błąd usługi. Pole 'NIP' ma nieprawidłową długość."},
        {u"1", kNipField, u"html", 3, u"Błąd parsowania odpowiedzi z usługi. "},
        {u"1", kNipField, u"stall", 1, u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.value).toStdString());
        const TVatRegisterActionReply reply =
            AskVatRegister({{kSearchValueTypeField, QString::fromUtf16(c.kind)},
                            {kReportingDateField, u"2024-03-01"_s},
                            {c.field, QString::fromUtf16(c.value)}});
        EXPECT_EQ(reply.Code, c.code);
        const QString start = QString::fromUtf16(c.message);
        // Only the beginning is compared. An expected text of u"" gives left(0), which equals it
        // for any message, so codes 0 and 1 leave the wording open, and the "html" case ignores
        // whatever follows the final space.
        EXPECT_EQ(reply.Message.left(start.size()), start);
        EXPECT_EQ(reply.Content.isEmpty(), c.code != 0);
        // The wording for code 1 is not fixed, but the message must say something.
        if (c.code == 1) {
            EXPECT_FALSE(reply.Message.isEmpty());
        }
    }
}

TEST_F(RegistryActionsTest, WhiteListContentCarriesTheReport)
{
    TlsPeer whiteList(u"whitelist_server.py"_s);
    Use(whiteList);
    const TVatRegisterActionReply reply = AskVatRegister({{kSearchValueTypeField, u"2"_s},
                                                          {kReportingDateField, u"2024-03-01"_s},
                                                          {kRegonField, u"000002217"_s}});
    ASSERT_EQ(reply.Code, 0);
    // Checks the raw bytes before they are parsed: values the report lacks are written as null, on
    // lines without indentation that end in CR LF. A reader of the parsed report could not see a
    // change in this layout.
    EXPECT_TRUE(reply.Content.contains("\r\n\"nip\": null,\r\n"));
    EXPECT_TRUE(reply.Content.contains("\r\n\"bankAccount\": null,\r\n"));
    TVatRegisterReport report;
    ASSERT_TRUE(ReadVatRegisterReportContent(reply.Content, report));
    EXPECT_EQ(report.SearchValueType, 2);
    EXPECT_EQ(report.Regon, u"000002217"_s);
    EXPECT_EQ(report.ReportingDate, EncodeDate(2024, 3, 1));
    // Date and time of day are added into one double, so the comparison allows for a few units of
    // rounding.
    EXPECT_DOUBLE_EQ(report.RequestDateTime, EncodeDate(2024, 3, 5) + EncodeTime(14, 7, 9, 0));
    // Stops the test here if the count is wrong, since GetItem(0) is dereferenced next.
    ASSERT_EQ(report.Entities.GetCount(), 1);
    const TVatRegisterEntity& entity = *report.Entities.GetItem(0);
    // Quotes, a backslash, markup characters and Polish letters together show any escaping or
    // encoding step that loses or doubles a character.
    EXPECT_EQ(entity.Name, u"Zakład \"Łąka\" Sp. z o.o. C:\\dane & <syn>"_s);
    EXPECT_EQ(entity.AccountNumbers->GetCount(), 2);
    EXPECT_EQ(entity.Partners->GetCount(), 2);
}

TEST_F(RegistryActionsTest, ViesOutcomesBecomeReplyCodes)
{
    // The WSDL's path is handed to the server script. LG_SCHEMAS_DIR has to be a macro holding a
    // string literal, as it is joined to the rest at compile time.
    TlsPeer vies(u"vies_server.py"_s,
                 {QStringLiteral(LG_SCHEMAS_DIR "/registries/vies/checkVatService.wsdl")});
    Use(vies);
    const struct
    {
        const char16_t* number;
        // These codes do not mean the same as the white list's: here 2 is a parse failure and 3 a
        // fault reported by the service, while there 2 is the service's error and 3 the parse
        // failure.
        std::int32_t code;
        const char16_t* message;
    } cases[] = {
        {u"123456789", 0, u""},
        {u"UNAVAILABLE", 1, u"Serwer 127.0.0.1 odrzucił żądanie (kod 503)."},
        {u"987654321", 2, u"VIES webservice response parse fault."},
        {u"INVALID", 3, u"VIES webservice SOAP fault: INVALID_INPUT"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.number).toStdString());
        const TViesActionReply reply = AskVies({{kCountryCodeField, u"DE"_s},
                                                {kVatNumberField, QString::fromUtf16(c.number)},
                                                {kApproxModeField, u"0"_s}});
        EXPECT_EQ(reply.Code, c.code);
        const QString start = QString::fromUtf16(c.message);
        EXPECT_EQ(reply.Message.left(start.size()), start);
        EXPECT_EQ(reply.Content.isEmpty(), c.code != 0);
    }

    // Asks for the good number again, because the replies of the loop are gone with it.
    const TViesActionReply reply = AskVies({{kCountryCodeField, u"DE"_s},
                                            {kVatNumberField, u"123456789"_s},
                                            {kApproxModeField, u"0"_s}});
    TViesReport report;
    ASSERT_TRUE(ReadViesReportContent(reply.Content, report));
    EXPECT_FALSE(report.ApproxMode);
    EXPECT_TRUE(report.Valid);
    EXPECT_EQ(report.Name, u"Müller & Söhne <GmbH>"_s);
    EXPECT_TRUE(report.RequesterCountryCode.isEmpty());
    EXPECT_TRUE(report.TraderName.isEmpty());
    EXPECT_EQ(report.RequestDate, EncodeDate(2024, 3, 5));
    EXPECT_TRUE(report.UnparsedResponse.contains(u"checkVatResponse"_s));
    // The content is XML with the name's special characters as entities, while the report read
    // from it above holds the plain text.
    EXPECT_TRUE(reply.Content.contains("<name>Müller &amp; Söhne &lt;GmbH&gt;</name>"));

    // Approximate mode needs both requester values. The number holds angle brackets so that the
    // comparison below fails unless it is escaped on writing and decoded on reading.
    const TViesActionReply approx = AskVies({{kCountryCodeField, u"FR"_s},
                                             {kVatNumberField, u"APPROX"_s},
                                             {kApproxModeField, u"1"_s},
                                             {kRequesterCountryCodeField, u"PL"_s},
                                             {kRequesterVatNumberField, u"52<60>"_s}});
    ASSERT_EQ(approx.Code, 0);
    TViesReport approxReport;
    ASSERT_TRUE(ReadViesReportContent(approx.Content, approxReport));
    EXPECT_TRUE(approxReport.ApproxMode);
    EXPECT_EQ(approxReport.RequesterVatNumber, u"52<60>"_s);
    EXPECT_EQ(approxReport.RequestIdentifier, u"WAPIAAAAXyZ123"_s);
}
