// The HTTPS transport against a TLS peer on loopback whose CA is made for the test.
#include "HttpsTransport.h"
#include "TlsPeer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Fixture whose tests share one TLS peer, while the process-wide net settings are saved and
// restored around each test.
class HttpsTransport : public testing::Test
{
protected:
    // Runs once before the first test of the suite, so the peer's address and CA stay the same for
    // all of them.
    static void SetUpTestSuite() { FPeer = new TlsPeer(u"tls_echo.py"_s); }
    static void TearDownTestSuite()
    {
        delete FPeer;
        FPeer = nullptr;
    }
    void SetUp() override
    {
        // A copy of the whole settings object, taken before the peer's CA goes in, so a test may
        // change any field without affecting the next one.
        FSaved = GetNetSettings();
        GetNetSettings().CaBundle = FPeer->CaPem();
    }
    // The framework runs this after a failed ASSERT too, so changed time-outs or CA bundles do not
    // leak out.
    void TearDown() override { GetNetSettings() = FSaved; }

    static HttpReplyHead Get(const QString& path, QByteArray& body,
                             const QByteArray& method = "GET")
    {
        HttpRequest request;
        request.Method = method;
        request.Url = FPeer->BaseUrl() + path;
        return PerformHttps(request, body);
    }

    static TlsPeer* FPeer;
    NetSettings FSaved;
};

TlsPeer* HttpsTransport::FPeer = nullptr;

TEST_F(HttpsTransport, SendsMethodHeadersAndBodyAndReadsTheReply)
{
    HttpRequest request;
    request.Method = "POST";
    request.Url = FPeer->BaseUrl() + u"/echo?a=1"_s;
    request.Headers = {{"Content-Type", "application/json; charset=UTF-8"}, {"X-Test", "ą"}};
    request.Body = "{\"x\": \"\xc5\x82\"}";
    request.UserAgent = "ledgerline-test";
    QByteArray body;
    const HttpReplyHead head = PerformHttps(request, body);
    // ASSERT rather than EXPECT: without a 200 the body is no echo and the checks below would mean
    // nothing.
    ASSERT_EQ(head.StatusCode, 200);
    EXPECT_EQ(head.StatusText, u"OK"_s);
    EXPECT_TRUE(head.ContentType.startsWith("application/json"));
    EXPECT_EQ(head.ContentLength, body.size());
    const QJsonObject echo = QJsonDocument::fromJson(body).object();
    EXPECT_EQ(echo[u"method"_s].toString(), u"POST"_s);
    EXPECT_EQ(echo[u"query"_s].toString(), u"a=1"_s);
    // The echo holds one character per body byte, so toLatin1 gives the raw bytes back; the two
    // UTF-8 bytes C5 82 must arrive unchanged.
    EXPECT_EQ(echo[u"body"_s].toString().toLatin1(), request.Body);
    QStringList headers;
    // Each header comes back as a [name, value] pair and is joined to one line, such as
    // "User-Agent: ledgerline-test".
    for (const QJsonValue& h : echo[u"headers"_s].toArray())
        headers.append(h.toArray()[0].toString() + u": "_s + h.toArray()[1].toString());
    EXPECT_TRUE(headers.contains(u"User-Agent: ledgerline-test"_s))
        << headers.join(u'\n').toStdString();
    // Looks for the word anywhere in the joined headers. With "Expect: 100-continue" a client may
    // hold back the body until an interim reply comes.
    EXPECT_FALSE(headers.join(u'\n').contains(u"Expect"_s));
}

// PATCH carries its body like PUT; the method name goes out as given.
TEST_F(HttpsTransport, PatchSendsItsBody)
{
    HttpRequest request;
    request.Method = "PATCH";
    request.Url = FPeer->BaseUrl() + u"/echo"_s;
    request.Body = "{\"name\": \"x\"}";
    QByteArray body;
    ASSERT_EQ(PerformHttps(request, body).StatusCode, 200);
    const QJsonObject echo = QJsonDocument::fromJson(body).object();
    EXPECT_EQ(echo[u"method"_s].toString(), u"PATCH"_s);
    EXPECT_EQ(echo[u"body"_s].toString().toLatin1(), request.Body);
}

TEST_F(HttpsTransport, ErrorStatusesAndRedirectsAreRepliesNotFailures)
{
    struct Case
    {
        const char16_t* Path;
        int Status;
    };
    for (const Case c :
         {Case{u"/status/400", 400}, Case{u"/status/500", 500}, Case{u"/redirect", 302}}) {
        // Names the path in a failure message, since all cases share the same assertions.
        SCOPED_TRACE(QString::fromUtf16(c.Path).toStdString());
        QByteArray body;
        const HttpReplyHead head = Get(QString::fromUtf16(c.Path), body);
        EXPECT_EQ(head.StatusCode, c.Status);
        if (c.Status == 302) {
            // Not followed: the reply is the redirect itself.
            EXPECT_TRUE(head.HeaderLines.contains("Location: /echo"));
            EXPECT_TRUE(body.isEmpty());
        } else {
            // The body of a 400 or 500 reply must still reach the caller in full.
            EXPECT_EQ(body, "{\"status\": \"as asked\"}");
        }
    }
}

TEST_F(HttpsTransport, RefusesWhatCannotBeTrusted)
{
    QByteArray body;
    // Only https: a plain address fails before any connection is made.
    HttpRequest plain;
    // The port is the peer's own, so a listener is there and the scheme is what has to cause the
    // failure.
    plain.Url = u"http://127.0.0.1:%1/echo"_s.arg(FPeer->Port());
    EXPECT_THROW(PerformHttps(plain, body), ENetError);
    // A server whose CA nobody trusts: the system's store knows nothing of the test CA.
    GetNetSettings().CaBundle.clear();
    // Caught by hand instead of with EXPECT_THROW because the message matters: it must speak of
    // the certificate, not of some other network failure.
    try {
        Get(u"/echo"_s, body);
        FAIL() << "an untrusted server was accepted";
    } catch (const ENetError& e) {
        EXPECT_TRUE(e.Message().contains(u"certificate"_s, Qt::CaseInsensitive)) << e.what();
    }
    // The certificate names 127.0.0.1 and localhost only.
    GetNetSettings().CaBundle = FPeer->CaPem();
    // With the CA accepted again, the host name is the only thing left to refuse.
    HttpRequest otherName;
    otherName.Url = u"https://127.0.0.2:%1/echo"_s.arg(FPeer->Port());
    EXPECT_THROW(PerformHttps(otherName, body), ENetError);
}

TEST_F(HttpsTransport, HeaderWithLineBreakIsRefused)
{
    HttpRequest request;
    request.Url = FPeer->BaseUrl() + u"/echo"_s;
    // Sent as it stands, the CR LF would end the X-Injected line and make the rest a header of its
    // own.
    request.Headers = {{"X-Injected", "a\r\nAuthorization: Bearer stolen"}};
    QByteArray body;
    EXPECT_THROW(PerformHttps(request, body), ENetError);
}

TEST_F(HttpsTransport, ReadTimeOutEndsAStalledReply)
{
    // One second is well below the 5 s the peer stalls, so the time-out must come first.
    GetNetSettings().ReadTimeoutMs = 1000;
    QByteArray body;
    EXPECT_THROW(Get(u"/stall"_s, body), ENetError);
}

TEST_F(HttpsTransport, TotalTimeOutEndsTheWholeTransfer)
{
    HttpRequest request;
    request.Url = FPeer->BaseUrl() + u"/stall"_s;
    request.TotalTimeoutMs = 500;
    QByteArray body;
    // The stalled reply would come after 5 s, within the read time-out.
    EXPECT_THROW(PerformHttps(request, body), ENetError);
}

TEST_F(HttpsTransport, SinkThatRefusesEndsTheTransfer)
{
    HttpRequest request;
    request.Url = FPeer->BaseUrl() + u"/echo"_s;
    // The overload with a sink hands over the body in pieces; false from the sink must surface as
    // ENetError, not as a shortened reply.
    EXPECT_THROW(
        PerformHttps(request, [](const HttpReplyHead&, const char*, qsizetype) { return false; }),
        ENetError);
}

} // namespace
