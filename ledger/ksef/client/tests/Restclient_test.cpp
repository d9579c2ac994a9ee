// The REST layer against an HTTPS echo peer on loopback.
#include "HttpsTransport.h"
#include "Restclient.h"
#include "TlsPeer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace Restclient;

namespace {

// One echo peer serves the whole suite, as starting it for each test would be slow, while
// googletest builds a new fixture, and so a new client and request, for every test. Parameters,
// bodies and tokens therefore do not leak from one test to the next.
class RestRequest : public testing::Test
{
protected:
    static void SetUpTestSuite() { FPeer = new TlsPeer(u"tls_echo.py"_s); }
    static void TearDownTestSuite()
    {
        delete FPeer;
        FPeer = nullptr;
    }
    void SetUp() override
    {
        // The CA setting is shared by the whole process, so it is saved here and restored in
        // TearDown.
        FSaved = GetNetSettings().CaBundle;
        GetNetSettings().CaBundle = FPeer->CaPem();
        // The base address carries the slash, so resources are written without a leading one.
        FClient.BaseUrl = FPeer->BaseUrl() + u'/';
        FRequest.Client = &FClient;
    }
    void TearDown() override { GetNetSettings().CaBundle = FSaved; }

    // Parses the last reply of FRequest, so it is useful only after Execute; tests with their own
    // request objects parse those replies themselves.
    QJsonObject Echo()
    {
        return QJsonDocument::fromJson(FRequest.Response->GetContentBytes()).object();
    }
    // The peer returns headers as pairs of name and value; each becomes one "Name: value" line.
    QStringList EchoHeaders()
    {
        QStringList headers;
        for (const QJsonValue& h : Echo()[u"headers"_s].toArray())
            headers.append(h.toArray()[0].toString() + u": "_s + h.toArray()[1].toString());
        return headers;
    }

    static TlsPeer* FPeer;
    QString FSaved;
    TRestClient FClient;
    TRestRequest FRequest;
};

TlsPeer* RestRequest::FPeer = nullptr;

// Url stays without the query and FullUrl includes it; without parameters no question mark is
// added. In the encoding a space becomes +, & becomes %26, = becomes %3D, and ą becomes its two
// UTF-8 bytes, %C4%85.
TEST_F(RestRequest, QueryParametersAreFormEncodedInOrder)
{
    FRequest.Resource = u"echo"_s;
    FRequest.Execute();
    EXPECT_EQ(FRequest.FullUrl, FPeer->BaseUrl() + u"/echo"_s);
    FRequest.QueryParams.Add("a", "1");
    FRequest.QueryParams.Add("b c", "x&y=ą");
    FRequest.Execute();
    EXPECT_EQ(FRequest.Url, FPeer->BaseUrl() + u"/echo"_s);
    EXPECT_EQ(FRequest.FullUrl, FPeer->BaseUrl() + u"/echo?a=1&b+c=x%26y%3D%C4%85"_s);
    EXPECT_EQ(Echo()[u"query"_s].toString(), u"a=1&b+c=x%26y%3D%C4%85"_s);
    EXPECT_EQ(FRequest.Response->Url, FRequest.FullUrl);
}

TEST_F(RestRequest, RequestTokenWinsOverClientToken)
{
    struct Case
    {
        const char16_t* Client;
        const char16_t* Request;
        const char16_t* Sent; // empty: no Authorization header
    };
    for (const Case c : {Case{u"client", u"request", u"Bearer request"},
                         Case{u"client", u"", u"Bearer client"}, Case{u"", u"", u""}}) {
        SCOPED_TRACE(QString::fromUtf16(c.Sent).toStdString());
        // Both tokens are set on every pass because the objects are reused; an empty one counts as
        // not set.
        FClient.BearerToken = QString::fromUtf16(c.Client);
        FRequest.BearerToken = QString::fromUtf16(c.Request);
        FRequest.Resource = u"echo"_s;
        FRequest.Execute();
        const QStringList auth = EchoHeaders().filter(u"Authorization:"_s);
        if (QString::fromUtf16(c.Sent).isEmpty())
            EXPECT_TRUE(auth.isEmpty());
        else
            EXPECT_EQ(auth, QStringList{u"Authorization: "_s + QString::fromUtf16(c.Sent)});
    }
}

// With two text bodies only the first is sent. The charset is joined to the content type in a
// single header.
TEST_F(RestRequest, PostSendsTheFirstTextBodyOnlyAndRecordsIt)
{
    FRequest.Resource = u"echo"_s;
    FRequest.Method = rmPOST;
    FRequest.Bodies.AddText("{\"a\": 1}");
    FRequest.Bodies.AddText("second");
    FRequest.ContentType = u"application/json"_s;
    FRequest.CharSet = u"UTF-8"_s;
    FRequest.Headers.Add("X-Extra", "1");
    FRequest.Execute();
    EXPECT_EQ(FRequest.SentBody, "{\"a\": 1}");
    EXPECT_EQ(Echo()[u"body"_s].toString(), u"{\"a\": 1}"_s);
    EXPECT_TRUE(EchoHeaders().contains(u"Content-Type: application/json; charset=UTF-8"_s));
    EXPECT_TRUE(EchoHeaders().contains(u"X-Extra: 1"_s));
}

TEST_F(RestRequest, PostWithoutBodySendsTheFormAndPutSendsLines)
{
    FRequest.Resource = u"echo"_s;
    FRequest.Method = rmPOST;
    FRequest.FormParams.Add("n a", "v&1");
    FRequest.FormParams.Add("m", "2");
    FRequest.Execute();
    EXPECT_EQ(Echo()[u"body"_s].toString(), u"n+a=v%261&m=2"_s);
    // SentBody records a text body only, so it stays empty when the form is sent.
    EXPECT_TRUE(FRequest.SentBody.isEmpty());

    // A separate request keeps the form above out of this one. PUT sends the body line by line and
    // ends each with CrLf, so "one\ntwo" arrives as "one\r\ntwo\r\n".
    TRestRequest put;
    put.Client = &FClient;
    put.Resource = u"echo"_s;
    put.Method = rmPUT;
    put.Bodies.AddText("one\ntwo");
    put.Execute();
    const QJsonObject echo = QJsonDocument::fromJson(put.Response->GetContentBytes()).object();
    EXPECT_EQ(echo[u"method"_s].toString(), u"PUT"_s);
    EXPECT_EQ(echo[u"body"_s].toString(), u"one\r\ntwo\r\n"_s);

    TMemoryStream stream(QByteArray("stream body"));
    TRestRequest streamed;
    streamed.Client = &FClient;
    streamed.Resource = u"echo"_s;
    streamed.Method = rmPOST;
    streamed.Bodies.AddStream(stream);
    // Clearing the stream before Execute shows that AddStream took its content at once; the caller
    // need not keep the stream filled.
    stream.Clear();
    streamed.Execute();
    EXPECT_EQ(QJsonDocument::fromJson(streamed.Response->GetContentBytes())
                  .object()[u"body"_s]
                  .toString(),
              u"stream body"_s);
}

// An HTTP error status is not an exception: Execute returns and callers must look at StatusCode.
// The body is 22 bytes long, which matches the length header.
TEST_F(RestRequest, ErrorRepliesComeBackFilled)
{
    FRequest.Resource = u"status/400"_s;
    FRequest.Execute();
    EXPECT_EQ(FRequest.Response->StatusCode, 400);
    EXPECT_EQ(FRequest.Response->StatusText, u"Bad Request"_s);
    EXPECT_EQ(FRequest.Response->GetContentBytes(), "{\"status\": \"as asked\"}");
    EXPECT_EQ(FRequest.Response->ContentType, u"application/json"_s);
    EXPECT_EQ(FRequest.Response->HeaderValue(u"content-length"_s), u"22"_s);
}

// The charset name is recognised in any of these spellings, with or without the hyphen. An empty
// reply gives empty text.
TEST_F(RestRequest, ContentTextFollowsTheCharset)
{
    for (const char16_t* charset : {u"UTF-8", u"utf8", u"Utf-8"}) {
        FRequest.Resource = u"text?charset="_s + QString::fromUtf16(charset);
        FRequest.Execute();
        EXPECT_EQ(FRequest.Response->GetContentText(), u"Zażółć gęślą jaźń\r\n"_s);
    }
    FRequest.Resource = u"empty"_s;
    FRequest.Execute();
    EXPECT_TRUE(FRequest.Response->GetContentBytes().isEmpty());
    EXPECT_TRUE(FRequest.Response->GetContentText().isEmpty());
}

TEST_F(RestRequest, OversizedReplyFails)
{
    FRequest.Resource = u"status/200"_s;
    // The limit is below the size of the reply. Going over it throws, unlike an error status, so a
    // caller never takes a cut body for a whole one.
    FRequest.MaxContentSize = 5;
    EXPECT_THROW(FRequest.Execute(), ENetError);
}

} // namespace
