/*
 * Checks the VIES client at two levels. The plain tests feed hand-built SOAP replies to ParseReply
 * and compare the fields, the exception type and its message. The fixture tests run Execute over
 * TLS against a local peer driven by vies_server.py, then read back the peer's log to see what was
 * sent. At both levels a reply may fill fields and still end in an exception, so results are
 * compared after the catch blocks too. The fixture points shared settings at its peer, so tests
 * that need the peer must go through it.
 */
#include "ViesClient.h"

#include "HttpsTransport.h"
#include "RegistrySettings.h"
#include "TlsPeer.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Viesclient;
using namespace Qt::StringLiterals;

namespace {

// The ns2 prefix is declared here, so the fields passed in must use it as well. They are inserted
// without escaping, which lets a test put entities or deliberately broken markup into the answer.
QByteArray CheckVatReply(const QByteArray& fields)
{
    return "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
           "<ns2:checkVatResponse "
           "xmlns:ns2=\"urn:ec.europa.eu:taxud:vies:services:checkVat:types\">" +
           fields + "</ns2:checkVatResponse></soap:Body></soap:Envelope>";
}

// Differs from the plain reply in the name of the body element alone. That name is enough to tell
// an approximate answer from a plain one, since the fields inside can be identical.
QByteArray ApproxReply(const QByteArray& fields)
{
    return "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
           "<ns2:checkVatApproxResponse xmlns:ns2=\"urn:ec.europa.eu:taxud:vies:services:checkVat:"
           "types\">" +
           fields + "</ns2:checkVatApproxResponse></soap:Body></soap:Envelope>";
}

// A date with a zone offset and no time, expected to read as 5 March 2024. It is kept apart from
// the other fields because one case leaves it out, and an answer without a date has to end in a
// parse fault.
const QByteArray kDated = "<ns2:requestDate>2024-03-05+01:00</ns2:requestDate>";

// Read means that ParseReply returned; the other two name the exception it threw.
enum class Outcome
{
    Read,
    Parse,
    Soap
};

} // namespace

TEST(ViesClientTest, CountryCodesAreTheVatPrefixes)
{
    // Case does not matter. Greece goes by EL and not by its ISO code GR, and XI for Northern
    // Ireland is accepted while GB is not.
    for (const char16_t* yes : {u"el", u"XI", u"pl", u"AT", u"Sk"})
        EXPECT_TRUE(IsViesCountryCode(QString::fromUtf16(yes)))
            << QString::fromUtf16(yes).toStdString();
    // Surrounding spaces are not trimmed, so " PL" is refused, as are codes of one or three
    // letters and the empty string.
    for (const char16_t* no : {u"GR", u"GB", u"EU", u" PL", u"PL ", u"P", u"PLN", u""})
        EXPECT_FALSE(IsViesCountryCode(QString::fromUtf16(no)))
            << QString::fromUtf16(no).toStdString();
}

TEST(ViesClientTest, RequestDatesKeepTheDayOfAZonedDate)
{
    // The offset is dropped, not applied. Midnight at +01:00 is 23:00 on 4 March in UTC, so a
    // conversion would move the answer to the day before.
    EXPECT_EQ(ViesRequestDate(u"2024-03-05+01:00"_s), EncodeDate(2024, 3, 5));
    EXPECT_EQ(ViesRequestDate(u"2024-03-05-05:00"_s), EncodeDate(2024, 3, 5));
    EXPECT_EQ(ViesRequestDate(u"2024-03-05Z"_s), EncodeDate(2024, 3, 5));
    EXPECT_EQ(ViesRequestDate(u"2024-03-05"_s), EncodeDate(2024, 3, 5));
    // A time part is kept as a fraction of the day: 10:30 adds 0.4375.
    EXPECT_DOUBLE_EQ(ViesRequestDate(u"2024-03-05T10:30:00Z"_s),
                     EncodeDate(2024, 3, 5) + EncodeTime(10, 30, 0, 0));
    // Month 13 and plain words give 0 instead of an exception, so a caller can test for 0 to find
    // an unreadable date.
    EXPECT_EQ(ViesRequestDate(u"2024-13-05+01:00"_s), 0);
    EXPECT_EQ(ViesRequestDate(u"soon"_s), 0);
}

TEST(ViesClientTest, EnvelopeEscapesTheValues)
{
    TViesClient client;
    client.CountryCode = u"DE"_s;
    // Holds the five characters that XML reserves, so that a value cannot close its element or
    // start a new one.
    client.VatNumber = u"1<2>&'\""_s;
    // The envelope is compared as text. A change of prefix, quote style or element order fails
    // here even if the XML would still mean the same.
    EXPECT_EQ(client.RequestEnvelope().toStdString(),
              QByteArray("<s11:Envelope xmlns:s11='http://schemas.xmlsoap.org/soap/envelope/'>"
                         "<s11:Body><tns1:checkVat xmlns:tns1='urn:ec.europa.eu:taxud:vies:"
                         "services:checkVat:types'><tns1:countryCode>DE</tns1:countryCode>"
                         "<tns1:vatNumber>1&lt;2&gt;&amp;&#39;&quot;</tns1:vatNumber>"
                         "</tns1:checkVat></s11:Body></s11:Envelope>")
                  .toStdString());
    // The same client switches mode between calls, so the envelope has to be built from the
    // current fields. The requester pair comes last, straight before the closing tag of
    // checkVatApprox.
    client.ApproxMode = true;
    client.RequesterCountryCode = u"PL"_s;
    client.RequesterVatNumber = u"526"_s;
    EXPECT_TRUE(client.RequestEnvelope().contains(
        "<tns1:requesterCountryCode>PL</tns1:requesterCountryCode><tns1:requesterVatNumber>526"
        "</tns1:requesterVatNumber></tns1:checkVatApprox></s11:Body>"));
}

TEST(ViesClientTest, RepliesReadOrFailAsTheyShould)
{
    // A valid answer must be about the number and country asked for: "ab123" matches AB123 because
    // case is ignored, while 999 or country AT is a parse fault. An invalid answer is read even
    // when it names 999. A blank country or number counts as not given, and only the exact word
    // "true" makes the answer valid.
    const struct
    {
        const char* title;
        QByteArray reply;
        const char16_t* number; // requested
        Outcome outcome;
        // Null in the rows that end in Read, where no message is compared.
        const char16_t* message;
        // Expected even after an exception. With a missing date or another number, Valid is
        // already true when the parse fault is thrown, so after a throw the field must not be
        // taken as the service's answer.
        bool valid;
        // VatNumber after the call: the reply's number replaces the requested one, as 999 does,
        // and the requested one stays if the reply gives none.
        const char16_t* replyNumber;
    } cases[] = {
        {"valid, number differs in case",
         CheckVatReply("<ns2:countryCode>de</ns2:countryCode><ns2:vatNumber>ab123</ns2:vatNumber>" +
                       kDated + "<ns2:valid>true</ns2:valid>"),
         u"AB123", Outcome::Read, nullptr, true, u"ab123"},
        {"valid for another number",
         CheckVatReply("<ns2:countryCode>DE</ns2:countryCode><ns2:vatNumber>999</ns2:vatNumber>" +
                       kDated + "<ns2:valid>true</ns2:valid>"),
         u"AB123", Outcome::Parse, u"VIES webservice response parse fault.", true, u"999"},
        {"valid for another country",
         CheckVatReply("<ns2:countryCode>AT</ns2:countryCode><ns2:vatNumber>AB123</ns2:vatNumber>" +
                       kDated + "<ns2:valid>true</ns2:valid>"),
         u"AB123", Outcome::Parse, u"VIES webservice response parse fault.", true, u"AB123"},
        {"invalid for another number",
         CheckVatReply("<ns2:countryCode>DE</ns2:countryCode><ns2:vatNumber>999</ns2:vatNumber>" +
                       kDated + "<ns2:valid>false</ns2:valid>"),
         u"AB123", Outcome::Read, nullptr, false, u"999"},
        {"blank number keeps the request's",
         CheckVatReply("<ns2:countryCode> </ns2:countryCode><ns2:vatNumber></ns2:vatNumber>" +
                       kDated + "<ns2:valid>true</ns2:valid>"),
         u"AB123", Outcome::Read, nullptr, true, u"AB123"},
        {"valid True is not valid",
         CheckVatReply("<ns2:countryCode>DE</ns2:countryCode><ns2:vatNumber>AB123</ns2:vatNumber>" +
                       kDated + "<ns2:valid>True</ns2:valid>"),
         u"AB123", Outcome::Read, nullptr, false, u"AB123"},
        {"missing date",
         CheckVatReply("<ns2:countryCode>DE</ns2:countryCode><ns2:vatNumber>AB123</ns2:vatNumber>"
                       "<ns2:valid>true</ns2:valid>"),
         u"AB123", Outcome::Parse, u"VIES webservice response parse fault.", true, u"AB123"},
        {"approximate answer read as a plain one",
         ApproxReply("<ns2:countryCode>DE</ns2:countryCode><ns2:vatNumber>AB123</ns2:vatNumber>" +
                     kDated + "<ns2:valid>true</ns2:valid>"),
         u"AB123", Outcome::Parse, u"VIES webservice response parse fault.", false, u"AB123"},
        {"fault with a string",
         "<e:Envelope xmlns:e=\"x\"><e:Body><e:Fault><faultcode>e:Server</faultcode>"
         "<faultstring>MS_UNAVAILABLE &amp; more</faultstring></e:Fault></e:Body></e:Envelope>",
         u"AB123", Outcome::Soap, u"VIES webservice SOAP fault: MS_UNAVAILABLE & more", false,
         u"AB123"},
        {"fault without a string",
         "<e:Envelope xmlns:e=\"x\"><e:Body><e:Fault><faultcode>e:Server</faultcode></e:Fault>"
         "</e:Body></e:Envelope>",
         u"AB123", Outcome::Soap, u"VIES webservice SOAP fault.", false, u"AB123"},
        {"neither answer nor fault", "<html>Bad gateway</html>", u"AB123", Outcome::Parse,
         u"VIES webservice response parse fault.", false, u"AB123"},
        {"empty answer", CheckVatReply(""), u"AB123", Outcome::Parse,
         u"VIES webservice response parse fault.", false, u"AB123"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // ApproxMode is left at its default, plain mode. That is why the approximate reply in the
        // table ends in a parse fault although its fields are complete.
        TViesClient client;
        client.CountryCode = u"DE"_s;
        client.VatNumber = QString::fromUtf16(c.number);
        // Reply holds a list of lines, and ParseReply called without an argument reads that list.
        client.Reply = c.reply.split('\n');
        // Only the two parse outcomes are caught. Another exception type leaves the loop and fails
        // the test.
        try {
            client.ParseReply();
            // Reached when nothing was thrown, so a row that expects a fault fails here.
            EXPECT_EQ(c.outcome, Outcome::Read);
        } catch (const EViesParseFault& e) {
            EXPECT_EQ(c.outcome, Outcome::Parse);
            EXPECT_EQ(e.Message(), QString::fromUtf16(c.message));
        } catch (const EViesSoapFault& e) {
            EXPECT_EQ(c.outcome, Outcome::Soap);
            EXPECT_EQ(e.Message(), QString::fromUtf16(c.message));
        }
        EXPECT_EQ(client.Valid, c.valid);
        EXPECT_EQ(client.VatNumber, QString::fromUtf16(c.replyNumber));
    }
}

TEST(ViesClientTest, GivenLinesSetTheModeAndDecodeReferences)
{
    // The break inside traderAddress splits this reply into two lines, so the parser has to handle
    // an element that spans lines. The numeric reference 380 is hexadecimal 17C, the letter ż.
    const QByteArray reply = ApproxReply(
        "<ns2:countryCode>FR</ns2:countryCode><ns2:vatNumber>X1</ns2:vatNumber>" + kDated +
        "<ns2:valid>true</ns2:valid><ns2:traderName>A &amp; B &lt;C&gt; &#380;</"
        "ns2:traderName><ns2:traderNameMatch>1</ns2:traderNameMatch>"
        "<ns2:traderAddress>ul. 1\n00-001</ns2:traderAddress>"
        "<ns2:requestIdentifier>WAPI1</ns2:requestIdentifier>");
    TViesClient client;
    client.CountryCode = u"FR"_s;
    client.VatNumber = u"X1"_s;
    const QByteArrayList lines = reply.split('\n');
    // ApproxMode was not set beforehand. With lines passed in, the mode is taken from the reply's
    // own element.
    client.ParseReply(&lines);
    EXPECT_TRUE(client.ApproxMode);
    EXPECT_EQ(client.TraderName, u"A & B <C> ż"_s);
    // The bare line feed of the reply comes out as CR LF.
    EXPECT_EQ(client.TraderAddress, u"ul. 1\r\n00-001"_s);
    EXPECT_EQ(client.RequestIdentifier, u"WAPI1"_s);
    EXPECT_EQ(client.RequestDate, EncodeDate(2024, 3, 5));

    TViesReport report;
    client.GetResult(report);
    EXPECT_TRUE(report.ApproxMode);
    EXPECT_EQ(report.TraderName, client.TraderName);
    // The report keeps the raw reply with its lines joined by CR LF, so it is not byte for byte
    // what arrived.
    EXPECT_EQ(report.UnparsedResponse, QString::fromUtf8(reply.split('\n').join("\r\n")));

    // An approximate answer needs a requestIdentifier; this one has all the fields a plain answer
    // would need and still fails.
    const QByteArrayList withoutIdentifier =
        ApproxReply("<ns2:countryCode>FR</ns2:countryCode><ns2:vatNumber>X1</ns2:vatNumber>" +
                    kDated + "<ns2:valid>true</ns2:valid>")
            .split('\n');
    TViesClient second;
    second.CountryCode = u"FR"_s;
    second.VatNumber = u"X1"_s;
    EXPECT_THROW(second.ParseReply(&withoutIdentifier), EViesParseFault);
    // The mode and Valid are set before the missing identifier is noticed, so both keep their new
    // values after the throw.
    EXPECT_TRUE(second.ApproxMode);
    EXPECT_TRUE(second.Valid);
}

class ViesServiceTest : public testing::Test
{
protected:
    // The peer is a member and so already exists when SetUp asks for its address and certificate.
    // googletest builds a new fixture for each test, which gives each one its own peer.
    void SetUp() override
    {
        GetNetSettings().CaBundle = FPeer.CaPem();
        GetRegistrySettings().ViesBaseUrl = FPeer.BaseUrl();
    }
    void TearDown() override
    {
        // Both settings objects go back to their defaults as a whole, so a test may change other
        // fields, such as the read timeout, without cleaning up. Values set before the fixture ran
        // are not brought back.
        GetNetSettings() = NetSettings();
        GetRegistrySettings() = RegistrySettings();
    }
    // Fetches the peer's request log over the same HTTPS transport, so CaBundle must hold the
    // peer's CA at the time of the call. A body that is not a JSON array comes back as an empty
    // array.
    QJsonArray Log()
    {
        HttpRequest request;
        request.Url = FPeer.BaseUrl() + u"/_test/log"_s;
        QByteArray body;
        PerformHttps(request, body);
        return QJsonDocument::fromJson(body).array();
    }

    // LG_SCHEMAS_DIR has to be a string literal defined by the build, since it is joined to the
    // path by literal concatenation.
    TlsPeer FPeer{u"vies_server.py"_s,
                  {QStringLiteral(LG_SCHEMAS_DIR "/registries/vies/checkVatService.wsdl")}};
};

TEST_F(ViesServiceTest, ChecksEndAsTheServiceAnswers)
{
    // Connection has no counterpart in the parsing tests, because it comes from the transport and
    // not from the reply's content.
    enum class Fault
    {
        None,
        Connection,
        Parse,
        Soap
    };
    // The number selects how the exchange ends. BUSY draws a SOAP fault without text, and
    // UNAVAILABLE an HTTP 503, which counts as a connection fault. The last row carries markup
    // characters in both values to test escaping on the way out.
    const struct
    {
        const char16_t* country;
        const char16_t* number;
        bool approx;
        Fault fault;
        const char16_t* message; // start of the fault's message
        // As in ParseReply, a parse fault can leave this true: 987654321 and APPROXNOID do.
        bool valid;
    } cases[] = {
        {u"DE", u"123456789", false, Fault::None, nullptr, true},
        {u"DE", u"000000000", false, Fault::None, nullptr, false},
        {u"DE", u"987654321", false, Fault::Parse, u"VIES webservice response parse fault.", true},
        {u"DE", u"INVALID", false, Fault::Soap, u"VIES webservice SOAP fault: INVALID_INPUT",
         false},
        {u"DE", u"BUSY", false, Fault::Soap, u"VIES webservice SOAP fault.", false},
        {u"DE", u"UNAVAILABLE", false, Fault::Connection,
         u"Serwer 127.0.0.1 odrzucił żądanie (kod 503).", false},
        {u"DE", u"GARBAGE", false, Fault::Parse, u"VIES webservice response parse fault.", false},
        {u"FR", u"APPROX", true, Fault::None, nullptr, true},
        {u"FR", u"APPROXNOID", true, Fault::Parse, u"VIES webservice response parse fault.", true},
        {u"D<E", u"1&2", false, Fault::None, nullptr, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.number).toStdString());
        TViesClient client;
        client.CountryCode = QString::fromUtf16(c.country);
        client.VatNumber = QString::fromUtf16(c.number);
        client.ApproxMode = c.approx;
        if (c.approx) {
            client.RequesterCountryCode = u"PL"_s;
            client.RequesterVatNumber = u"5260250274"_s;
        }
        Fault fault = Fault::None;
        QString message;
        try {
            // Each call must reach the peer exactly once, even if it ends in a fault, because the
            // log is later compared with the number of rows.
            client.Execute();
        } catch (const EViesConnectionFault& e) {
            fault = Fault::Connection;
            message = e.Message();
        } catch (const EViesParseFault& e) {
            fault = Fault::Parse;
            message = e.Message();
        } catch (const EViesSoapFault& e) {
            fault = Fault::Soap;
            message = e.Message();
        }
        EXPECT_EQ(fault, c.fault);
        if (c.message) {
            EXPECT_TRUE(message.startsWith(QString::fromUtf16(c.message))) << message.toStdString();
        }
        EXPECT_EQ(client.Valid, c.valid);
    }
    const QJsonArray log = Log();
    // An ASSERT, because the checks after the loop take the last entry and need a list that is not
    // empty.
    ASSERT_EQ(log.size(), qsizetype(std::size(cases)));
    for (const auto& entry : log) {
        const QJsonObject request = entry.toObject();
        SCOPED_TRACE(request[u"body"_s].toString().toStdString());
        // This "valid" is the peer's verdict on the request, not on the VAT number; "errors" holds
        // its reasons.
        EXPECT_TRUE(request[u"valid"_s].toBool()) << request[u"errors"_s].toString().toStdString();
        EXPECT_EQ(request[u"contentType"_s].toString(), u"text/xml; charset=utf-8"_s);
        EXPECT_EQ(request[u"soapAction"_s].toString(), u""_s);
        // toString gives an empty string for a JSON null as well, so this line tells an empty
        // SOAPAction from a null one.
        EXPECT_FALSE(request[u"soapAction"_s].isNull());
    }
    // The values arrive as they were set, so the escaping in the envelope was undone exactly once.
    EXPECT_EQ(log.last().toObject()[u"vatNumber"_s].toString(), u"1&2"_s);
    EXPECT_EQ(log.last().toObject()[u"countryCode"_s].toString(), u"D<E"_s);
}

TEST_F(ViesServiceTest, AnswerFieldsArriveDecoded)
{
    TViesClient client;
    client.CountryCode = u"DE"_s;
    client.VatNumber = u"123456789"_s;
    client.Execute();
    EXPECT_EQ(client.Name, u"Müller & Söhne <GmbH>"_s);
    EXPECT_EQ(client.Address, u"Hauptstraße 1\r\n10115 Berlin"_s);
    EXPECT_EQ(client.RequestDate, EncodeDate(2024, 3, 5));

    TViesClient approx;
    approx.ApproxMode = true;
    approx.CountryCode = u"FR"_s;
    approx.VatNumber = u"APPROX"_s;
    approx.RequesterCountryCode = u"PL"_s;
    approx.RequesterVatNumber = u"5260250274"_s;
    // Changes the path of the request and not the host: the call still lands at this peer, and its
    // log shows the test service's path.
    approx.UseTestService = true;
    approx.Execute();
    EXPECT_EQ(approx.TraderName, u"Société Générale & Cie"_s);
    EXPECT_EQ(approx.TraderCity, u"PARIS"_s);
    EXPECT_EQ(approx.RequestIdentifier, u"WAPIAAAAXyZ123"_s);
    EXPECT_EQ(Log().last().toObject()[u"path"_s].toString(),
              u"/taxation_customs/vies/services/checkVatTestService"_s);
}

TEST_F(ViesServiceTest, StallIsAConnectionFault)
{
    // One second keeps the test short; the peer is expected to send no answer to STALL within it.
    GetNetSettings().ReadTimeoutMs = 1000;
    TViesClient client;
    client.CountryCode = u"DE"_s;
    client.VatNumber = u"STALL"_s;
    EXPECT_THROW(client.Execute(), EViesConnectionFault);
}

// A service whose certificate comes from a CA the program does not trust is not asked.
TEST_F(ViesServiceTest, AServiceOfAnUnknownCaIsRefused)
{
    // Takes back the peer's CA that SetUp installed, so the handshake has to fail.
    GetNetSettings().CaBundle.clear();
    TViesClient client;
    client.CountryCode = u"DE"_s;
    client.VatNumber = u"123456789"_s;
    try {
        client.Execute();
        ADD_FAILURE() << "no failure";
    } catch (const EViesConnectionFault& e) {
        // The message is Polish for "the certificate is not trusted", which rules out other
        // connection faults such as a refused port.
        EXPECT_TRUE(e.Message().contains(u"certyfikat nie jest zaufany"_s))
            << e.Message().toStdString();
    }
    // Log uses the same transport, so the CA must be back before it is called. The empty log then
    // shows that the VAT number was not sent before the certificate was judged.
    GetNetSettings().CaBundle = FPeer.CaPem();
    EXPECT_TRUE(Log().isEmpty());
}

TEST(ViesClientTest, LargeHostileRepliesAreRefused)
{
    // The 25 bytes repeated 300000 times make 7.5 MB of opening tags that are never closed, 600000
    // levels deep. A reader that recursed per element would run out of stack, and one that
    // searched for an end tag from each start would need quadratic time.
    const QByteArray starts = QByteArray("<Fault><checkVatResponse>").repeated(300000);
    // Once bare and once inside a well-formed answer, so the nesting is met both while looking for
    // the answer and while reading its fields.
    for (const QByteArray& reply : {starts, CheckVatReply(starts)}) {
        TViesClient client;
        client.CountryCode = u"DE"_s;
        client.VatNumber = u"1"_s;
        client.Reply = {reply};
        EXPECT_ANY_THROW(client.ParseReply());
    }
}
