// Requests, post arrays and the reply form of the in-process request handler.
#include "ProtocolTestModel.h"

#include "DatabaseClient.h"
#include "LanguageTexts.h"
#include "PostArray.h"
#include "Stream.h"
#include "ZipStreams.h"

#include <QProcess>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace prototest;

namespace {

// An independent MD5 of the trimmed body, from python3's hashlib.
QByteArray PythonMd5OfTrimmed(const QByteArray& body)
{
    // The strip set is bytes 0 to 32, so control characters and spaces are removed from both ends
    // before hashing, and those inside the body count.
    QProcess python;
    python.start(u"python3"_s,
                 {u"-c"_s, u"import sys,hashlib;"
                           "d=sys.stdin.buffer.read();"
                           "print(hashlib.md5(d.strip(bytes(range(33)))).hexdigest(),end='')"_s});
    python.write(body);
    // Python reads to the end of its input, so without this close it would wait for more and the
    // unlimited wait below would never return.
    python.closeWriteChannel();
    python.waitForFinished(-1);
    return python.readAllStandardOutput();
}

// Splits a raw reply into its body and checksum and checks the checksum with python3.
void ExpectValidReply(const QByteArray& reply)
{
    // The checksum is the last line and has no line break after it, so the last CR LF separates it
    // from the body, whatever breaks the body itself holds.
    const qsizetype cut = reply.lastIndexOf("\r\n");
    ASSERT_GT(cut, 0);
    EXPECT_EQ(reply.mid(cut + 2), PythonMd5OfTrimmed(reply.left(cut)));
}

// Items are added in the order given, which is also the order in which they are written as lines.
TRequest MakeRequest(std::initializer_list<std::pair<const char*, QString>> items)
{
    TRequest request;
    for (const auto& [name, value] : items)
        request.Add(name, value);
    return request;
}

} // namespace

TEST(PostArray, ReadsWireLines)
{
    TPostArray post;
    // The result counts every line, including the one without an equals sign, which stays in place
    // with an empty name.
    EXPECT_EQ(post.LoadFromStrings({"x=1=2", "ObjectType=5", "dismiss=", "noequals", "v=a%0D%0Ab",
                                    "n1=12a3", "n2=a-7", "n3=7-", "n4=-", "n5="}),
              10);
    // Only the first equals sign separates name from value; later ones belong to the value.
    EXPECT_EQ(post.GetRaw("x"), "1=2");
    // Names are found regardless of letter case.
    EXPECT_EQ(post.GetInteger("objecttype"), 5);
    EXPECT_TRUE(post.Exists("dismiss"));
    EXPECT_FALSE(post.Exists("savetodictionary"));
    EXPECT_EQ(post.NameAt(3), "");
    EXPECT_EQ(post.GetRaw("v"), "a\r\nb");
    // Characters other than digits are skipped, so "12a3" gives 123. A minus counts only ahead of
    // the digits: "a-7" gives -7 but "7-" gives 7.
    EXPECT_EQ(post.GetInteger("n1"), 123);
    EXPECT_EQ(post.GetInteger("n2"), -7);
    EXPECT_EQ(post.GetInteger("n3"), 7);
    EXPECT_EQ(post.GetInteger("n4"), 0);
    EXPECT_EQ(post.GetInteger("n5"), 0);
    EXPECT_EQ(post.GetInteger("absent"), 0);
    // Positions outside the list, above or below, give an empty text instead of failing.
    EXPECT_EQ(post.NameAt(99), "");
    EXPECT_EQ(post.RawAt(-1), "");
}

TEST(PostArray, TypedGetters)
{
    TPostArray post;
    post.LoadFromStrings(
        {"d=2024-12-31", "t=13:45:10", "f=12.5", "b=0", "b2=3", "dt=2024-01-02 03:04:05"});
    EXPECT_DOUBLE_EQ(post.GetFloat("f"), 12.5);
    EXPECT_FALSE(post.GetBoolean("b"));
    EXPECT_TRUE(post.GetBoolean("b2"));
    // Dates are numbers of days, and the loose bound is enough to tell a parsed date from the 0
    // that stands for an unreadable one.
    EXPECT_GT(post.GetDate("d"), 45000.0);
    // A time is a fraction of a day: 13:45:10 is 49510 seconds, and 49510 / 86400 is about 0.573.
    EXPECT_NEAR(post.GetTime("t"), (13 * 3600 + 45 * 60 + 10) / 86400.0, 1e-9);
    EXPECT_GT(post.GetDateTime("dt"), 45000.0);
    EXPECT_EQ(post.GetDate("missing"), 0.0);
    // Values no reader accepts read as 0 rather than failing.
    post.LoadFromStrings({"f=,", "d=-", "t=-"});
    EXPECT_EQ(post.GetFloat("f"), 0.0);
    EXPECT_EQ(post.GetDate("d"), 0.0);
    EXPECT_EQ(post.GetTime("t"), 0.0);
}

TEST(RequestLines, WritesNamesValuesAndBatchPrefixes)
{
    TRequest request = MakeRequest({{"action", u"11"_s}, {"objecttype", u"18"_s}, {"id", u"5"_s}});
    QByteArrayList lines;
    WriteRequestLines(request, lines);
    EXPECT_EQ(lines, (QByteArrayList{"action=11", "objecttype=18", "id=5"}));
    lines.clear();
    for (int i = 0; i < 3; ++i)
        WriteRequestLines(MakeRequest({{"action", u"3"_s}}), lines, i);
    // The first request of a batch, index 0, has no prefix; later ones put their index before the
    // name, so equal names stay apart.
    EXPECT_EQ(lines, (QByteArrayList{"action=3", "1_action=3", "2_action=3"}));
}

TEST(RequestLines, LineBreaksAndSpecialTextsRoundTrip)
{
    struct Case
    {
        QString value;
        // Differs from value where the wire form changes the text, as with a lone line break.
        QString readBack;
    };
    const Case cases[] = {
        {u"a\r\nb"_s, u"a\r\nb"_s},
        {u"Zażółć gęślą jaźń ŻÓŁW"_s, u"Zażółć gęślą jaźń ŻÓŁW"_s},
        {u"a=b==c"_s, u"a=b==c"_s},
        {u"\"quoted\" & 'single'"_s, u"\"quoted\" & 'single'"_s},
        {u"literal %0D%0A"_s, u"literal \r\n"_s},
        // A lone LF or CR is completed, so it can never start a line of its own.
        {u"x\n237=999"_s, u"x\r\n237=999"_s},
        {u"y\r238=1"_s, u"y\r\n238=1"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.toStdString());
        QByteArrayList lines;
        WriteRequestLines(MakeRequest({{"action", u"4"_s}, {"206", c.value}}), lines);
        // One line per item whatever the value holds: an unescaped break would give a third line.
        ASSERT_EQ(lines.size(), 2);
        TPostArray post;
        post.LoadFromStrings(lines);
        EXPECT_EQ(post.Count(), 2);
        EXPECT_EQ(post.GetText("206"), c.readBack);
        // "237=999" follows a line break in one of the values and must not turn into a parameter
        // of its own.
        EXPECT_FALSE(post.Exists("237"));
    }
}

TEST(RequestLines, FormEncodingWhenLineBreaksAreNotEscaped)
{
    QByteArrayList lines;
    // The index -1 asks for no batch prefix. With the last argument false a space becomes a plus,
    // and "&", "=", line breaks and the UTF-8 bytes of non-ASCII letters become percent codes.
    WriteRequestLines(MakeRequest({{"q", u"a b&c=ż\r\n"_s}}), lines, -1, false);
    EXPECT_EQ(lines, (QByteArrayList{"q=a+b%26c%3D%C5%BC%0D%0A"}));
}

TEST(PostArray, InProcessPairsKeepValuesExactly)
{
    TPostArray post;
    // This path skips the wire lines, so a lone LF or CR needs no escaping and is not completed to
    // CR LF.
    post.LoadFromRequest(MakeRequest({{"Notes", u"x\n237=999\rz"_s}, {"Name", u"Łódź"_s}}));
    EXPECT_EQ(post.Count(), 2);
    EXPECT_EQ(post.GetText("notes"), u"x\n237=999\rz"_s);
    EXPECT_EQ(post.GetText("NAME"), u"Łódź"_s);
}

TEST(Replies, StatusRepliesCarryTheirChecksum)
{
    Fixture f;
    const QByteArray reply =
        f.RawReply(MakeRequest({{"action", u"7"_s}, {"objecttype", u"16"_s}, {"id", u"1"_s}}));
    EXPECT_EQ(reply, "OK\r\n" + PythonMd5OfTrimmed("OK"));
    // The body is trimmed before hashing, so a trailing line break makes no difference.
    EXPECT_EQ(ReplyChecksum("OK\r\n"), ReplyChecksum("OK"));
    QProcess md5sum;
    md5sum.start(u"md5sum"_s, {});
    md5sum.write("OK");
    md5sum.closeWriteChannel();
    md5sum.waitForFinished(-1);
    // The first 4 bytes are "OK" and its line break. The tool prints the file name after the
    // digest, so only its 32 hex digits are compared.
    EXPECT_EQ(reply.mid(4), md5sum.readAllStandardOutput().left(32));
}

TEST(Replies, ErrorsOfTheDispatch)
{
    Fixture f;
    struct Case
    {
        TRequest request;
        QByteArray code;
    };
    // The codes show the order of the checks. For action 6, a missing id gives 7, an id not in the
    // store 14, a type without a container 5 and a type the factory does not know 12.
    const Case cases[] = {
        {MakeRequest({{"objecttype", u"16"_s}}), "7"},
        {MakeRequest({{"action", u"2"_s}}), "13"},
        {MakeRequest({{"action", u"52"_s}}), "13"},
        {MakeRequest({{"action", u"abc"_s}}), "13"},
        {MakeRequest({{"action", u"21"_s}}), "13"},
        {MakeRequest({{"action", u"51"_s}}), "13"},
        {MakeRequest({{"action", u"6"_s}, {"objecttype", u"16"_s}}), "7"},
        {MakeRequest({{"action", u"6"_s}, {"objecttype", u"16"_s}, {"id", u"9"_s}}), "14"},
        {MakeRequest({{"action", u"6"_s}, {"objecttype", u"41"_s}, {"id", u"1"_s}}), "5"},
        {MakeRequest({{"action", u"6"_s}, {"objecttype", u"999"_s}, {"id", u"1"_s}}), "12"},
        {MakeRequest({{"action", u"16"_s}, {"objecttype", u"41"_s}}), "5"},
        {MakeRequest({{"action", u"3"_s}, {"query", u"99"_s}}), "7"},
        {MakeRequest({{"action", u"4"_s}, {"objecttype", u"40"_s}, {"701", u"-"_s}}), "35"},
        {MakeRequest({{"action", u"8"_s}, {"objecttype", u"40"_s}, {"id", u"1;-"_s}}), "7"},
    };
    for (const auto& c : cases) {
        const QByteArray reply = f.RawReply(c.request);
        SCOPED_TRACE(reply.toStdString());
        const QByteArrayList lines = reply.split('\n');
        // Splitting at LF leaves the CR on the first three pieces: status, code and text. The
        // fourth is the checksum, which ends without a break.
        ASSERT_EQ(lines.size(), 4);
        EXPECT_EQ(lines[0], "FAIL\r");
        EXPECT_EQ(lines[1], c.code + "\r");
        EXPECT_EQ(lines[2], f.Server.GetErrorText(c.code.toUInt()).toUtf8() + "\r");
        ExpectValidReply(reply);
    }
}

TEST(Replies, EveryRequestGetsExactlyOneReply)
{
    Fixture f;
    // Sub-action 2 returns without replying and still gets error 36, the same as the exception of
    // sub-action 1. Sub-action 4 falls through to the base class, which answers 13.
    const std::pair<QString, QByteArray> cases[] = {{u"1"_s, "FAIL\r\n36\r\n"},
                                                    {u"2"_s, "FAIL\r\n36\r\n"},
                                                    {u"3"_s, "NULL\r\n"},
                                                    {u"4"_s, "FAIL\r\n13\r\n"}};
    for (const auto& [exaction, start] : cases) {
        const QByteArray reply =
            f.RawReply(MakeRequest({{"action", u"51"_s}, {"exaction", exaction}}));
        SCOPED_TRACE(reply.toStdString());
        EXPECT_TRUE(reply.startsWith(start));
        // A failure has three breaks, after status, code and text, and "NULL" has one. A second
        // reply appended to the first would raise the count.
        EXPECT_EQ(reply.count("\r\n"), start.count("\r\n") + (start.startsWith("FAIL") ? 1 : 0));
    }
    // The same failure read through the client becomes an exception, and the client remembers its
    // code.
    EXPECT_THROW(f.Text(MakeRequest({{"action", u"51"_s}, {"exaction", u"1"_s}})), EDatabaseError);
    EXPECT_EQ(f.Client.LastErrorCode(), 36);
}

TEST(Replies, ErrorTexts)
{
    Fixture f;
    EXPECT_EQ(f.Server.GetErrorText(7), u"Zapytanie do serwera jest nieprawidłowe."_s);
    // The text of code 27 contains a number that is filled in when the text is requested.
    EXPECT_TRUE(f.Server.GetErrorText(27).contains(u"(5000)"_s));
    EXPECT_EQ(f.Server.GetErrorText(26), QString());
    // Code 77 is not in the table; its text comes from the test server's override.
    EXPECT_EQ(f.Server.GetErrorText(77), u"Własny błąd"_s);
    f.Server.SetErrorTextLanguage(TErrorTextLanguage::English);
    EXPECT_EQ(f.Server.GetErrorText(13), u"Unknow action type."_s);
    // The table: ordered, unique codes 1 to 45 without 26, every row with both texts.
    std::uint32_t previous = 0;
    for (const auto& e : DBErrorTable()) {
        // A strict rise from 0 proves both the order and that no code occurs twice.
        EXPECT_GT(e.Code, previous);
        EXPECT_NE(e.Code, 26u);
        EXPECT_LE(e.Code, 45u);
        EXPECT_NE(QString::fromUtf16(e.English), QString());
        EXPECT_NE(QString::fromUtf16(e.Polish), QString());
        previous = e.Code;
    }
    // With 44 different codes between 1 and 45 and 26 excluded, no other code can be missing.
    EXPECT_EQ(DBErrorTable().size(), 44u);
}

TEST(Replies, ErrorTextsComeFromTheLanguageFirst)
{
    struct Texts : LanguageTexts
    {
        QString Text(QStringView section, QStringView key) const override
        {
            if (section == u"DBSERVER" && key == u"ERROR_CSV_TO_MANY_IMPORT_LINES")
                return u"Za dużo wierszy (%s)"_s;
            return section == u"DBSERVER" && key == u"ERROR_INVALID_REQUEST" ? u"Zły <żądanie>"_s
                                                                             : QString();
        }
        QString ListItem(QStringView, QStringView, int) const override { return {}; }
    } texts;
    // The installed object is a local of this test, so it has to be removed again before the test
    // returns.
    InstallLanguageTexts(&texts);
    Fixture f;
    EXPECT_EQ(f.Server.GetErrorText(7), u"Zły <żądanie>"_s);
    // The placeholder of an installed text is filled in the same way as that of the built-in one.
    EXPECT_EQ(f.Server.GetErrorText(27), u"Za dużo wierszy (5000)"_s);
    // The installed texts return an empty string for this key, so the server's own table answers.
    EXPECT_EQ(f.Server.GetErrorText(14), u"Obiekt nie istnieje."_s);
    // An empty request fails with code 7. The angle brackets of its text reach the reply
    // unescaped.
    EXPECT_EQ(f.RawReply(TRequest()).split('\n').value(2), u"Zły <żądanie>\r"_s.toUtf8());
    InstallLanguageTexts(nullptr);
}

TEST(LocalClient, ChecksMetaAndFailures)
{
    Fixture f;
    // Builds a well-formed reply, so that the cases below fail for their content and not for their
    // checksum.
    const auto reply = [](const QByteArray& body) { return body + "\r\n" + ReplyChecksum(body); };
    EXPECT_EQ(f.Client.ReadReply(reply("OK")), QByteArrayList{"OK"});
    // The hex digits of the checksum may be in either letter case.
    EXPECT_EQ(f.Client.ReadReply("OK\r\n" + ReplyChecksum("OK").toUpper()), QByteArrayList{"OK"});
    QByteArray altered = reply("OK");
    // Swaps the last digit for one that is sure to differ: 0 becomes 1, anything else becomes 0.
    altered[altered.size() - 1] = altered.back() == '0' ? '1' : '0';
    EXPECT_THROW(f.Client.ReadReply(altered), EInvalidResponse);
    EXPECT_THROW(f.Client.ReadReply("OK"), EInvalidResponse);
    EXPECT_THROW(f.Client.ReadReply(" \r\n \r\n"), EInvalidResponse);
    // A closing meta line without an opening one is refused even though the checksum matches, and
    // so is a meta block with broken markup.
    EXPECT_THROW(f.Client.ReadReply(reply("x\r\n</meta>")), EInvalidResponse);
    EXPECT_THROW(f.Client.ReadReply(reply("x\r\n<meta>\r\n<a\r\n</meta>")), EInvalidResponse);
    // A valid meta block is taken off, and only the content lines are returned.
    EXPECT_EQ(
        f.Client.ReadReply(reply("x\r\n<meta>\r\n<n><updatedicts/><updatelists/></n>\r\n</meta>")),
        QByteArrayList{"x"});
    try {
        f.Client.ReadReply(reply("FAIL\r\n12\r\nZły typ\r\n<meta>\r\n<n/>\r\n</meta>"));
        ADD_FAILURE();
    } catch (const EDatabaseError& e) {
        // The meta block after the failure is not part of the message.
        EXPECT_EQ(e.Message(), u"Zły typ"_s);
        EXPECT_EQ(e.Code(), 12);
        EXPECT_EQ(f.Client.LastErrorCode(), 12);
    }
    // A lone LF or CR inside a line neither splits it nor upsets the checksum.
    EXPECT_EQ(f.Client.ReadReply(reply("a\nb\rc\r\nd")), (QByteArrayList{"a\nb\rc", "d"}));
    TMemoryStream zipped(reply("zip\r\nż"));
    ZipStreamInPlace(zipped);
    // The client recognises a compressed reply by itself and unpacks it before checking; cut to 20
    // bytes, the same data is refused.
    EXPECT_EQ(f.Client.ReadReply(zipped.Bytes()), (QByteArrayList{"zip", "\xC5\xBC"}));
    EXPECT_THROW(f.Client.ReadReply(zipped.Bytes().left(20)), EInvalidResponse);
    // Lower-case "fail" is content.
    EXPECT_EQ(f.Client.ReadReply(reply("fail\r\n1\r\nx")).size(), 3);
}

TEST(LocalClient, FailureReachesTheCallerAsDatabaseError)
{
    Fixture f;
    try {
        f.Text(MakeRequest({{"action", u"6"_s}, {"objecttype", u"16"_s}, {"id", u"5"_s}}));
        ADD_FAILURE();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Code(), 14);
        EXPECT_EQ(e.Message(), u"Obiekt nie istnieje."_s);
    }
    EXPECT_EQ(f.Client.LastErrorCode(), 14);
    // Action 10 answers "NO" for the same missing object, where action 6 raises an error.
    EXPECT_EQ(f.Text(MakeRequest({{"action", u"10"_s}, {"objecttype", u"16"_s}, {"id", u"5"_s}})),
              "NO");
}

namespace {

// A transport that answers with fixed bytes, or fails.
class FixedClient : public TNetworkClient
{
public:
    // A null request stands for the client's own one. The choice is recorded before the failure
    // check, so LastRequest is set even when the call throws.
    void Execute(TStream& stream, const TRequest* request) override
    {
        LastRequest = request ? request : &FRequest;
        if (Fail)
            throw EConnectError(u"down"_s);
        // Clears what the stream held, so the caller sees this reply alone.
        stream.SetSize(0);
        stream.WriteBuffer(Reply.constData(), Reply.size());
    }
    QByteArray Reply;
    bool Fail = false;
    // Not owned, and meant for comparing addresses; it is valid only as long as the request passed
    // in.
    const TRequest* LastRequest = nullptr;
};

} // namespace

TEST(NetworkClient, LinesAndText)
{
    FixedClient client;
    client.Reply = "OK\r\n";
    EXPECT_EQ(client.ExecuteToString(), "OK");
    client.Reply = "a\r\nb\r\n";
    // The final line break is dropped and the one between lines is kept.
    EXPECT_EQ(client.ExecuteToString(), "a\r\nb");
    client.Reply.clear();
    EXPECT_EQ(client.ExecuteToString(), "");

    QByteArrayList lines{"old"};
    client.Reply = "x\r\ny\r\n";
    client.ExecuteInto(lines);
    // The old entry is gone: the lines are replaced, not appended.
    EXPECT_EQ(lines, (QByteArrayList{"x", "y"}));
    client.Fail = true;
    EXPECT_THROW(client.ExecuteInto(lines), EConnectError);
    // A failed call leaves the caller's list as it was.
    EXPECT_EQ(lines, (QByteArrayList{"x", "y"}));

    client.Fail = false;
    client.Request().Add("own", u"1"_s);
    TRequest other;
    client.ExecuteToString(&other);
    EXPECT_EQ(client.LastRequest, &other);
    // Passing another request neither sends nor clears the items collected in the client's own.
    EXPECT_EQ(client.Request().Items().size(), 1u);
}
