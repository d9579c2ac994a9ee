/*
 * Checks that the action replies of both registries, and the reports meant as their content, are
 * written and read back without loss. A reply is a small XML document of code, message and base64
 * content; the report is JSON for the VAT register and XML for VIES. Fixed texts pin what the
 * readers accept and refuse, while round trips through the matching writers pin escaping, line
 * breaks and dates. A further test pins which code and message the fault flags of the VAT register
 * client turn into. Each test builds its own objects, so the order of the tests does not matter.
 */
#include "ActionReplies.h"
#include "VatRegisterActionReply.h"
#include "ViesActionReply.h"

#include "TextcodecCore.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace Vatregisterclient;
using namespace Viesclient;

// A reply is accepted when its root matches in exact case and code, message and content are all
// present, even if empty. Their order is free and an unknown element is passed over.
TEST(ActionReplyTest, ReadersNeedTheirRootAndAllThreeElements)
{
    // The code is read from its leading digits: "12a" gives 12, "x" and an empty element give 0,
    // and none of these makes the reply fail. The content "YWJj" is base64 for "abc".
    const struct
    {
        QByteArray text;
        bool vatRegister; // else VIES
        bool ok;
        std::int32_t code;
        const char16_t* message;
        QByteArray content;
    } cases[] = {
        {"<vatregisteractionreply><code>4</code><message>Nie znaleziono</message><content>"
         "</content></vatregisteractionreply>",
         true, true, 4, u"Nie znaleziono", ""},
        {"<vatregisteractionreply><code>4</code><message>x</message></vatregisteractionreply>",
         true, false, 4, u"x", ""},
        {"<viesactionreply><code>0</code><message/><content/></viesactionreply>", true, false, 0,
         u"", ""},
        {"<viesactionreply><code></code><message></message><content></content></viesactionreply>",
         false, true, 0, u"", ""},
        {"<viesactionreply><code>1</code><content>YWJj</content></viesactionreply>", false, false,
         1, u"", "abc"},
        {"<VIESactionreply><code>1</code><message/><content/></VIESactionreply>", false, false, 0,
         u"", ""},
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<viesactionreply><other>9</other><content>"
         "YWJj</content><message>B\xc5\x82\xc4\x85"
         "d &amp; &lt;x&gt;</message><code>12a</code>"
         "</viesactionreply>",
         false, true, 12, u"Błąd & <x>", "abc"},
        {"<viesactionreply><code>x</code><message/><content/></viesactionreply>", false, true, 0,
         u"", ""},
        {"", false, false, 0, u"", ""},
        {"<viesactionreply><code>1</code>", false, false, 0, u"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // The two reply types are separate structs, so their fields are copied into common locals
        // and compared once below.
        std::int32_t code = 0;
        QString message;
        QByteArray content;
        if (c.vatRegister) {
            TVatRegisterActionReply reply;
            EXPECT_EQ(ParseVatRegisterActionReply(c.text, reply), c.ok);
            code = reply.Code, message = reply.Message, content = reply.Content;
        } else {
            TViesActionReply reply;
            EXPECT_EQ(ParseViesActionReply(c.text, reply), c.ok);
            code = reply.Code, message = reply.Message, content = reply.Content;
        }
        // The fields are compared for refused replies too. A missing element leaves the others
        // filled, as in the row with code 1 and "abc" but no message, whereas a wrong root or an
        // unclosed document leaves all three at their defaults.
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(message, QString::fromUtf16(c.message));
        EXPECT_EQ(content, c.content);
    }
}

TEST(ActionReplyTest, WrittenReplyReadsBack)
{
    const QByteArrayList lines{"{", "\"a\": \"Łąka\"", "}"};
    // The lines go in as a list and come back as one byte string with CR LF after every line, the
    // last one included, as the content check below shows.
    const QByteArray text = ActionReplyDocument(kVatRegisterActionReplyRoot, 2,
                                                u"Błąd usługi. <a & b> \"c\""_s, &lines);
    // The prefix stops after the "B" because the next letter is not ASCII, so this check does not
    // depend on how that letter is written.
    EXPECT_TRUE(text.startsWith("<vatregisteractionreply><code>2</code><message>B"));
    TVatRegisterActionReply reply;
    ASSERT_TRUE(ParseVatRegisterActionReply(text, reply));
    EXPECT_EQ(reply.Code, 2);
    EXPECT_EQ(reply.Message, u"Błąd usługi. <a & b> \"c\""_s);
    EXPECT_EQ(reply.Content, QByteArray("{\r\n\"a\": \"Łąka\"\r\n}\r\n"));
    // An empty message and a null list still produce all three elements. The readers refuse a
    // reply that lacks one, so the writer must not drop empty ones.
    EXPECT_EQ(ActionReplyDocument(kViesActionReplyRoot, 0, {}, nullptr),
              QByteArray("<viesactionreply><code>0</code><message></message><content></content>"
                         "</viesactionreply>"));
}

// Writes a report as JSON lines, checks the header lines literally, then reads the joined text
// back.
TEST(ActionReplyTest, VatRegisterContentCarriesTheWholeReport)
{
    TVatRegisterReport report;
    report.SearchValueType = 2;
    report.Regon = u"000002217"_s;
    report.ReportingDate = EncodeDate(2024, 3, 1);
    report.RequestDateTime = EncodeDate(2024, 3, 5) + EncodeTime(14, 7, 9, 0);
    report.RequestId = u"d2n10"_s;
    // The backslash and the quotes have to be escaped in the JSON string, or the text could not be
    // parsed again.
    report.Entities.AddNew()->Name = u"Pierwszy \\ \"cudzysłów\""_s;
    report.Entities.AddNew()->Nip = u"5260250274"_s;

    const QByteArrayList lines = VatRegisterReportContent(report);
    // Empty strings are written as null, and the REGON stays a quoted string so that its leading
    // zeros survive. The ninth line ends after the colon because the entity array follows in lines
    // of its own.
    EXPECT_EQ(
        lines.mid(0, 9),
        (QByteArrayList{"{", "\"searchValue\": 2,", "\"nip\": null,", "\"regon\": \"000002217\",",
                        "\"bankAccount\": null,", "\"reportingDate\": \"2024-03-01\",",
                        "\"requestDateTime\": \"2024-03-05 14:07:09\",",
                        "\"requestId\": \"d2n10\",", "\"entities\": "}));
    EXPECT_EQ(lines.last(), "}");

    TVatRegisterReport back;
    ASSERT_TRUE(ReadVatRegisterReportContent(lines.join("\r\n"), back));
    EXPECT_EQ(back.SearchValueType, 2);
    EXPECT_TRUE(back.Nip.isEmpty());
    EXPECT_EQ(back.Regon, report.Regon);
    EXPECT_EQ(back.ReportingDate, report.ReportingDate);
    // The time of day is a fraction added to the date, so the value rebuilt from the text is
    // compared with a tolerance of a few last-place units instead of exactly.
    EXPECT_DOUBLE_EQ(back.RequestDateTime, report.RequestDateTime);
    EXPECT_EQ(back.RequestId, report.RequestId);
    ASSERT_EQ(back.Entities.GetCount(), 2);
    EXPECT_EQ(back.Entities.GetItem(0)->Name, report.Entities.GetItem(0)->Name);
    EXPECT_EQ(back.Entities.GetItem(1)->Nip, u"5260250274"_s);

    // Valid JSON is not enough: an object holding only searchValue is refused, just like text that
    // is no JSON and empty input.
    EXPECT_FALSE(ReadVatRegisterReportContent("{\"searchValue\": 1}", back));
    EXPECT_FALSE(ReadVatRegisterReportContent("<html/>", back));
    EXPECT_FALSE(ReadVatRegisterReportContent("", back));
}

// The flags are set one after another and never cleared, so each step also shows precedence: no
// flag gives 4, a service fault gives 2, and a parse fault gives 3 although the service fault is
// still set.
TEST(ActionReplyTest, ClientFaultsBecomeCodesInOrder)
{
    TVatRegisterClient client;
    EXPECT_EQ(VatRegisterClientError(client),
              std::make_pair(4u, u"Nie znaleziono obiektu o zadanych parametrach."_s));
    client.ServiceFault = true;
    client.ServiceFaultMessage = u"Za dużo"_s;
    EXPECT_EQ(VatRegisterClientError(client), std::make_pair(2u, u"Błąd usługi. Za dużo"_s));
    client.ParseFault = true;
    client.ParseFaultText = u"Zły znak."_s;
    EXPECT_EQ(VatRegisterClientError(client),
              std::make_pair(3u, u"Błąd parsowania odpowiedzi z usługi. Zły znak."_s));
}

// Takes a client filled by hand, as after an approximate check, through the report lines and back
// into a TViesReport.
TEST(ActionReplyTest, ViesReportEscapesValuesAndReadsBack)
{
    TViesClient client;
    client.ApproxMode = true;
    client.CountryCode = u"FR"_s;
    client.VatNumber = u"X1"_s;
    client.RequesterCountryCode = u"PL"_s;
    client.RequesterVatNumber = u"52<60>&"_s;
    client.RequestDate = EncodeDate(2024, 3, 5);
    client.Valid = true;
    client.TraderName = u"Łąka & <Syn> \"A\""_s;
    client.TraderAddress = u"ul. 1\r\n00-001"_s;
    client.RequestIdentifier = u"WAPI1"_s;
    client.Reply = {"<a>", "ż</a>"};

    const QByteArrayList lines = ViesReportContent(client);
    // One entry for each of the 17 fields of TViesReport plus the opening and closing root tags.
    // The line break inside TraderAddress does not add an entry.
    ASSERT_EQ(lines.size(), 19);
    EXPECT_EQ(lines[0], "<viesreport>");
    EXPECT_EQ(lines[1], "<approxmode>1</approxmode>");
    EXPECT_EQ(lines[5], "<requestervatnumber>52&lt;60&gt;&amp;</requestervatnumber>");
    EXPECT_EQ(lines[6], "<requestdate>2024-03-05 00:00:00</requestdate>");
    EXPECT_EQ(lines[18], "</viesreport>");

    TViesReport report;
    ASSERT_TRUE(ReadViesReportContent(lines.join("\r\n"), report));
    EXPECT_TRUE(report.ApproxMode);
    EXPECT_TRUE(report.Valid);
    EXPECT_EQ(report.RequesterVatNumber, client.RequesterVatNumber);
    EXPECT_EQ(report.TraderName, client.TraderName);
    // The CR LF inside the address must come back as CR LF, not as a bare LF.
    EXPECT_EQ(report.TraderAddress, client.TraderAddress);
    EXPECT_EQ(report.RequestDate, client.RequestDate);
    // The raw reply lines become one string, joined by CR LF with none after the last line, and
    // their markup returns as plain text.
    EXPECT_EQ(report.UnparsedResponse, u"<a>\r\nż</a>"_s);
}

// Pins which elements a VIES report must hold before it is accepted.
TEST(ActionReplyTest, IncompleteViesReportsAreRefused)
{
    // In the exact mode (approxmode 0) either vatnumber or requestervatnumber is enough, and
    // requestdate may be empty. With approxmode 1, a country code and a vatnumber alone are
    // refused. A missing approxmode, another root name, an unclosed root and empty text are
    // refused as well.
    const struct
    {
        const char* text;
        bool ok;
    } cases[] = {
        {"<viesreport><approxmode>0</approxmode><countrycode>DE</countrycode><vatnumber>1"
         "</vatnumber><requestdate>2024-03-05 00:00:00</requestdate><valid>0</valid></viesreport>",
         true},
        {"<viesreport><approxmode>0</approxmode><countrycode>DE</countrycode>"
         "<requestervatnumber>1</requestervatnumber><requestdate/><valid>0</valid></viesreport>",
         true},
        {"<viesreport><approxmode>1</approxmode><countrycode>DE</countrycode><vatnumber>1"
         "</vatnumber><requestdate/><valid>1</valid></viesreport>",
         false},
        {"<viesreport><approxmode>0</approxmode><countrycode>DE</countrycode><requestdate/>"
         "<valid>0</valid></viesreport>",
         false},
        {"<viesreport><countrycode>DE</countrycode><vatnumber>1</vatnumber><requestdate/>"
         "<valid>0</valid></viesreport>",
         false},
        {"<report><approxmode>0</approxmode><countrycode>DE</countrycode><vatnumber>1</vatnumber>"
         "<requestdate/><valid>0</valid></report>",
         false},
        {"<viesreport>", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TViesReport report;
        EXPECT_EQ(ReadViesReportContent(c.text, report), c.ok);
    }
}
