// Composing and reading internet messages.
#include "MimeMessage.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The base message that tests alter one field at a time. The sender's name holds Polish letters
// and quotes, so it needs both encoding and escaping, and the attachment is named like the
// subject. MessageId goes in without the angle brackets that the header shows.
OutgoingMessage Archive(const QByteArray& data)
{
    OutgoingMessage m;
    m.FromName = u"Łukasz \"Ż\" Kowalski"_s;
    m.FromAddress = "biuro@firma.pl";
    m.Recipients = {"biuro@firma.pl"};
    m.Subject = u"LG_120600_DAT_20260305140709_20345_007"_s;
    m.MessageId = "AbC123xyz0987654@firma.pl";
    m.MailAgent = u"Varsona Ledgerline 12.6.0.1"_s;
    m.Date = QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9));
    m.BodyText = u"Archiwum programu Varsona Ledgerline. Wiadomość wygenerowana automatycznie."_s;
    m.Attachments.push_back({m.Subject, "application/zip", data});
    return m;
}

// The result is 13 bytes longer than size because of the prefix added at the end. The bytes differ
// on each run.
QByteArray RandomBytes(int size)
{
    QByteArray data(size, Qt::Uninitialized);
    for (char& c : data)
        c = char(QRandomGenerator::global()->bounded(256));
    // Line starts that SMTP and POP3 treat specially must come through too.
    data.prepend(".\r\n.\r\n..From ");
    return data;
}

TEST(MimeMessage, AComposedArchiveReadsBackWhole)
{
    const QByteArray data = RandomBytes(100000);
    const QByteArray raw = ComposeMessage(Archive(data));
    // Splitting at the line feed leaves the carriage return on each line, so 79 allows 78
    // characters of text.
    for (const QByteArray& line : raw.split('\n'))
        EXPECT_LE(line.size(), 79) << line.constData();

    const ReceivedMessage m = ParseMessage(raw);
    EXPECT_EQ(m.Subject, u"LG_120600_DAT_20260305140709_20345_007"_s);
    EXPECT_EQ(m.From, u"Łukasz \"Ż\" Kowalski <biuro@firma.pl>"_s);
    EXPECT_EQ(m.FromAddress, u"biuro@firma.pl"_s);
    EXPECT_EQ(m.Recipients, QStringList{u"biuro@firma.pl"_s});
    EXPECT_EQ(m.MessageId, "AbC123xyz0987654@firma.pl");
    EXPECT_EQ(m.MailAgent, u"Varsona Ledgerline 12.6.0.1"_s);
    ASSERT_TRUE(m.Date.has_value());
    EXPECT_EQ(*m.Date, QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9)));
    // An ASSERT stops the test here, as the indexing below would run past the end of a shorter
    // list.
    ASSERT_EQ(m.Parts.size(), 2u);
    EXPECT_EQ(m.Parts[0].ContentType, "text/plain");
    EXPECT_EQ(QString::fromUtf8(m.Parts[0].Data),
              u"Archiwum programu Varsona Ledgerline. Wiadomość wygenerowana automatycznie."_s);
    ASSERT_NE(m.FirstAttachment(), nullptr);
    EXPECT_EQ(m.FirstAttachment()->FileName, m.Subject);
    EXPECT_EQ(m.FirstAttachment()->ContentType, "application/zip");
    EXPECT_EQ(m.FirstAttachment()->Data, data);
    EXPECT_EQ(m.CountAttachments(), 1);
    EXPECT_EQ(m.CountInlineAttachments(), 0);
    EXPECT_TRUE(m.RawHeaderLines.contains(u"Message-ID: <AbC123xyz0987654@firma.pl>"_s));

    // The header alone gives the same fields and no parts.
    const ReceivedMessage head = ParseMessage(raw.left(raw.indexOf("\r\n\r\n") + 4), true);
    // The text parsed for this keeps the 4 bytes of the blank line that closes the header, so the
    // header is whole though the body is missing.
    EXPECT_EQ(head.Subject, m.Subject);
    EXPECT_EQ(head.RawHeaderLines, m.RawHeaderLines);
    EXPECT_TRUE(head.Parts.empty());
}

TEST(MimeMessage, PolishSubjectsAndFileNamesSurviveLongAndShort)
{
    OutgoingMessage m = Archive("zip");
    // The 40 letters take 80 bytes in UTF-8, more than one encoded word of at most 75 characters
    // can hold. The composer must split them, and a split inside a two-byte letter must not garble
    // it.
    m.Subject = QString(40, u'ż') + u" zażółć gęślą jaźń & <x> \"q\""_s;
    m.Attachments[0].FileName = u"kopia łódź.zip"_s;
    const ReceivedMessage r = ParseMessage(ComposeMessage(m));
    EXPECT_EQ(r.Subject, m.Subject);
    EXPECT_EQ(r.FirstAttachment()->FileName, u"kopia łódź.zip"_s);
}

TEST(MimeMessage, HeaderTextsDecode)
{
    struct Case
    {
        const char* Raw;
        QString Text;
    };
    // In Q encoding an underscore is a space and =A3 is one byte, which ISO-8859-2 reads as Ł; in
    // base64 xYE= is the bytes C5 81, the same letter in UTF-8. Blanks vanish only between two
    // encoded words, not beside plain text. An unknown charset still yields its text, while an
    // unknown encoding letter leaves the word untouched.
    const Case cases[] = {
        {"plain text", u"plain text"_s},
        {"=?UTF-8?B?xYHDs2TFug==?=", u"Łódź"_s},
        {"=?utf-8?q?Zaż=C3=B3=C5=82=C4=87_ja=C5=BA=C5=84?=", u"Zażółć jaźń"_s},
        {"=?ISO-8859-2?Q?=A3=F3d=BC?=", u"Łódź"_s},
        {"=?UTF-8?B?xYE=?= =?UTF-8?B?w7M=?=", u"Łó"_s}, // blanks between words vanish
        {"a =?UTF-8?B?xYE=?= b", u"a Ł b"_s},
        {"=?UTF-8?B?!!!?=", u"=?UTF-8?B?!!!?="_s}, // not base64: kept as it is
        {"=?bogus-charset?Q?abc?=", u"abc"_s},
        {"=?UTF-8?X?abc?=", u"=?UTF-8?X?abc?="_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Raw);
        EXPECT_EQ(DecodeHeaderText(c.Raw), c.Text);
    }
}

TEST(MimeMessage, ReadsWhatOtherMailersWrite)
{
    // Uses bare line feeds, a folded field, a multipart inside another, and text before the first
    // and after the last boundary, which must not turn into parts.
    const QByteArray raw =
        "Received: from x\n\tby y\nFrom: =?UTF-8?Q?Pi=C3=B3trek?= <p@x.pl>\n"
        "To: \"Kowalski, Jan\" <jan@x.pl>, ola@x.pl (Ola)\nCc: <c@x.pl>\n"
        "Subject: Re: =?UTF-8?B?xYHDs2TFug==?=\nDate: Fri, 5 Jun 2026 10:00:00 +0200 (CEST)\n"
        "Content-Type: multipart/mixed; boundary=outer\n\npreamble\n--outer\n"
        "Content-Type: multipart/alternative; boundary=\"inner\"\n\n--inner\n"
        "Content-Type: text/plain\n\nhello\n--inner\nContent-Type: text/html\n\n<p>hi</p>\n"
        "--inner--\n--outer\nContent-Type: application/octet-stream;\n"
        " name*=utf-8''%C5%BC.zip\nContent-Transfer-Encoding: quoted-printable\n"
        "Content-Disposition: inline\n\na=3Db=\n c\n--outer--\nepilogue\n";
    const ReceivedMessage m = ParseMessage(raw);
    // Raw lines are kept as they came: the folded rest of the field is not joined to its first
    // line.
    EXPECT_EQ(m.RawHeaderLines.first(), u"Received: from x"_s);
    EXPECT_EQ(m.From, u"Piótrek <p@x.pl>"_s);
    // The comma inside quotes does not split the address, a trailing comment serves as the name,
    // an address without a name stands bare, and Cc follows To in the same list.
    EXPECT_EQ(m.Recipients,
              (QStringList{u"Kowalski, Jan <jan@x.pl>"_s, u"Ola <ola@x.pl>"_s, u"c@x.pl"_s}));
    EXPECT_EQ(m.Subject, u"Re: Łódź"_s);
    ASSERT_TRUE(m.Date.has_value());
    // 10:00 at +0200 is 8:00 UTC. Comparing in UTC keeps the result independent of the machine's
    // time zone.
    EXPECT_EQ(m.Date->toUTC(), QDateTime(QDate(2026, 6, 5), QTime(8, 0), Qt::UTC));
    // Only the leaves count: plain text, HTML and the file, not the two multipart containers.
    ASSERT_EQ(m.Parts.size(), 3u);
    EXPECT_EQ(m.Parts[1].ContentType, "text/html");
    EXPECT_EQ(m.Parts[2].FileName, u"ż.zip"_s);
    // =3D is an equals sign, and the = at the line's end joins the next line, whose leading blank
    // stays.
    EXPECT_EQ(m.Parts[2].Data, "a=b c");
    // Inline with a file name: not an attachment.
    EXPECT_EQ(m.FirstAttachment(), nullptr);
    EXPECT_EQ(m.CountInlineAttachments(), 1);
}

TEST(MimeMessage, DamagedMessagesFailCleanlyAtEveryCut)
{
    const QByteArray raw = ComposeMessage(Archive(RandomBytes(600)));
    // Runs from the empty message to the whole one. Each prefix must either parse or throw
    // EMimeError; any other exception fails the test.
    for (qsizetype cut = 0; cut <= raw.size(); ++cut) {
        try {
            const ReceivedMessage m = ParseMessage(raw.left(cut));
            if (const MimePart* a = m.FirstAttachment()) {
                // The attachment has 613 bytes, 600 random and 13 of prefix, so 700 leaves room
                // but catches runaway output.
                EXPECT_LE(a->Data.size(), 700);
            }
        } catch (const EMimeError&) {
        }
    }
    QByteArray badBase64 = raw;
    // Skips the 4 bytes of the blank line after the first base64 header and 6 characters of data,
    // so the bad character lands inside the encoded body. Unlike in a header text, broken base64
    // here is an error.
    const qsizetype at = badBase64.indexOf("\r\n\r\n", badBase64.indexOf("base64")) + 10;
    badBase64[at] = '!';
    EXPECT_THROW(ParseMessage(badBase64), EMimeError);
    // Parts nested without end are refused, not followed.
    QByteArray deep = "\n";
    // Wraps from the inside out: b0 encloses the empty part and b19 is the outermost of 20 levels.
    for (int i = 0; i < 20; ++i) {
        const QByteArray b = "b" + QByteArray::number(i);
        deep = "Content-Type: multipart/mixed; boundary=" + b + "\n\n--" + b + "\n" + deep +
               "\n--" + b + "--\n";
    }
    EXPECT_THROW(ParseMessage(deep), EMimeError);
}

TEST(MimeMessage, RefusesWhatWouldBreakTheHeader)
{
    OutgoingMessage m = Archive("x");
    m.FromAddress = "a@b.pl\r\nBcc: victim@x.pl";
    EXPECT_THROW(ComposeMessage(m), EMimeError);
    m = Archive("x");
    // The > would close the identifier early and the line break would begin a field of its own.
    m.MessageId = "id>\r\nX: y";
    EXPECT_THROW(ComposeMessage(m), EMimeError);
    // A subject with a line break stays one header field.
    m = Archive("x");
    m.Subject = u"a\r\nBcc: victim@x.pl"_s;
    const ReceivedMessage r = ParseMessage(ComposeMessage(m));
    // The line break comes back in the subject, so it was encoded rather than dropped, and the
    // address after Bcc joins no recipient list.
    EXPECT_EQ(r.Subject, m.Subject);
    EXPECT_EQ(r.Recipients, QStringList{u"biuro@firma.pl"_s});
}

} // namespace
