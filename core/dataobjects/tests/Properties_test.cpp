/*
 * Checks the property classes one kind at a time: how text becomes a value, how a value becomes
 * text, and which bytes go to and come from a stream. A property attaches itself to the
 * TBasicDataObject given to its constructor, and that object writes and reads its properties in
 * the order they were attached. Ids also land in a table shared by all objects, where the first
 * registration of an id fixes its type code and version sign. Tests that read under a named data
 * version call UseTestFactory first, since the factory decides which properties that version
 * holds.
 */
#include "DataObject.h"
#include "Exception.h"
#include "Properties.h"
#include "TestSupport.h"

#include "Stream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Gives the raw stored bytes, so a test can check the length prefix as well as the content.
QByteArray Streamed(const TObjectProperty& p)
{
    TMemoryStream buffer;
    p.WriteToStream(buffer);
    return buffer.Bytes();
}

} // namespace

TEST(Properties, NumbersFromText)
{
    TBasicDataObject owner(1);
    TIntegerProperty integer(&owner, 0, 3001);
    // Digits are collected and other characters dropped, so 12.7 loses its point and gives 127. A
    // minus counts even after a letter, as in a-b5, and text without a digit gives 0.
    const struct
    {
        QString text;
        std::int32_t value;
    } cases[] = {{u"12.7"_s, 127}, {u"abc"_s, 0}, {u"-5"_s, -5}, {u"a-b5"_s, -5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        integer.SetAsString(c.text);
        EXPECT_EQ(integer.GetValue(), c.value);
    }
    // A minus with no digit after it throws, and the failed call must leave the -5 of the last
    // case in place.
    EXPECT_THROW(integer.SetAsString(u"-"_s), EConvertError);
    EXPECT_EQ(integer.GetValue(), -5); // kept

    // Narrow kinds keep the low bits of the parsed number: 300 - 256 = 44 for a byte, 70000 -
    // 65536 = 4464 for a word.
    TByteProperty byte(&owner, 0, 3002);
    byte.SetAsString(u"300"_s);
    EXPECT_EQ(byte.GetValue(), 44);
    TWordProperty word(&owner, 0, 3003);
    word.SetAsString(u"70000"_s);
    EXPECT_EQ(word.GetValue(), 4464);
    TBooleanProperty flag(&owner, false, 3004);
    flag.SetAsString(u"2"_s);
    EXPECT_EQ(flag.GetAsString(), u"1"_s);
    // The word holds no digits, so it reads as 0 and clears the flag that 2 had set.
    flag.SetAsString(u"true"_s);
    EXPECT_FALSE(flag.GetValue());
    // Construction alone attaches a property to its owner, so the four built above are counted.
    EXPECT_EQ(owner.GetPropertyCount(), 4);
}

TEST(Properties, DoubleAndCurrencyTextForms)
{
    TBasicDataObject owner(1);
    TDoubleProperty d(&owner, 12.5, 3011);
    EXPECT_EQ(d.GetAsString(), u"12.500000"_s);
    EXPECT_THROW(d.SetAsString(u"1,5"_s), EConvertError); // no decimal comma in stored numbers
    EXPECT_EQ(d.GetValue(), 12.5);
    d.SetAsString(u"1.5e2"_s);
    EXPECT_EQ(d.GetValue(), 150.0);

    // A Currency counts ten-thousandths: raw 123456 is 12.3456, and the text form pads it to six
    // places.
    TCurrencyProperty c(&owner, Currency::FromRaw(123456), 3012);
    EXPECT_EQ(c.GetAsString(), u"12.345600"_s);
    d.Assign(c);
    EXPECT_DOUBLE_EQ(d.GetValue(), 12.3456);
    c.SetAsString(u"2.5"_s);
    EXPECT_EQ(c.GetValue().Raw(), 25000);
    // 1e15 would need a raw count of 1e19, above the 64-bit limit of about 9.22e18. The call
    // throws and the old 25000 stays.
    EXPECT_THROW(c.SetAsString(u"1e15"_s), EConvertError);
    EXPECT_EQ(c.GetValue().Raw(), 25000);
    c.SetAsString(u"1.23456"_s);
    c.Round(2);
    EXPECT_EQ(c.GetValue().Raw(), 12300);
    // Halves round away from zero: 1450 is 0.145 and becomes 0.15, with the negative as its
    // mirror. 10050 is 1.005, which has no exact double form, so rounding through a double could
    // give 1.00 instead of 1.01.
    for (const auto& [raw, rounded] : {std::pair{1450, 1500}, {-1450, -1500}, {10050, 10100}}) {
        c.SetValue(Currency::FromRaw(raw));
        c.Round(2);
        EXPECT_EQ(c.GetValue().Raw(), rounded) << raw;
    }
    // The text form of the count itself, past the places a double holds.
    c.SetValue(Currency::FromRaw(std::numeric_limits<std::int64_t>::min()));
    EXPECT_EQ(c.GetAsString(), u"-922337203685477.580800"_s);
    c.SetValue(Currency::FromRaw(-5));
    EXPECT_EQ(c.GetAsString(), u"-0.000500"_s);
    // Read back as the count it writes, also past the places a double holds.
    for (const std::int64_t raw :
         {std::int64_t(900719925474099993), std::int64_t(-5), std::int64_t(999999999999999999)}) {
        // Doubles of the size of the first count lie 128 apart, so an odd count like this one
        // would come back changed if it passed through a double.
        c.SetValue(Currency::FromRaw(raw));
        const QString text = c.GetAsString();
        // Clearing first proves that the value compared below came from the text and not from the
        // earlier SetValue.
        c.SetValue(Currency());
        c.SetAsString(text);
        EXPECT_EQ(c.GetValue().Raw(), raw) << text.toStdString();
    }
}

TEST(Properties, ChangeHandlerDecidesTheStoredValueButNotStreamReading)
{
    TBasicDataObject owner(1);
    TCurrencyProperty c(&owner, {}, 3021);
    // The handler gets the new value by reference, and what it leaves there is stored. Integer
    // division cuts to two places: 12345 / 100 * 100 = 12300.
    c.OnChange = [](Currency& v) { v = Currency::FromRaw((v.Raw() / 100) * 100); };
    c.SetAsString(u"1.2345"_s);
    EXPECT_EQ(c.GetValue().Raw(), 12300);
    TMemoryStream buffer;
    // A property may have no owner; it can still write itself to a stream.
    TCurrencyProperty source(nullptr, Currency::FromRaw(12345), 3021);
    source.WriteToStream(buffer);
    buffer.SetPosition(0);
    // Reading bypasses the handler, so stored data comes back as written: 12345, not 12300.
    c.ReadFromStream(buffer, {});
    EXPECT_EQ(c.GetValue().Raw(), 12345);

    // Removing the handler, or setting an empty function, leaves values as given.
    for (int way = 0; way < 2; ++way) {
        SCOPED_TRACE(way);
        // This handler would turn 777 into zero, so the check at the end of the round shows that
        // it is really gone.
        c.OnChange = [](Currency& v) { v = Currency(); };
        if (way == 0)
            c.OnChange = nullptr;
        else
            c.OnChange = std::function<void(Currency&)>();
        EXPECT_FALSE(c.OnChange);
        c.SetValue(Currency::FromRaw(777));
        EXPECT_EQ(c.GetValue().Raw(), 777);
    }
}

TEST(Properties, DatesAndTimes)
{
    TBasicDataObject owner(1);
    TDateProperty date(&owner, 0.0, 3031);
    // February 30 does not exist; an unreadable date becomes 0.0 instead of an error, and day zero
    // prints as 1899-12-30.
    date.SetAsString(u"2024-02-30"_s);
    EXPECT_EQ(date.GetValue(), 0.0);
    EXPECT_EQ(date.GetAsString(), u"1899-12-30"_s);
    // A date keeps the whole days and a time only the fraction, so 45000.75 becomes 45000 here and
    // 0.75 below.
    date.SetValue(45000.75);
    EXPECT_EQ(date.GetValue(), 45000.0);
    TTimeProperty time(&owner, 45000.75, 3032);
    EXPECT_DOUBLE_EQ(time.GetValue(), 0.75);
    time.SetAsString(u"12:30"_s);
    EXPECT_EQ(time.GetAsString(), u"12:30:00"_s);
    TDateTimeProperty stamp(&owner, 0.0, 3033);
    stamp.SetAsString(u"2024-01-31 12:30"_s);
    EXPECT_EQ(stamp.GetAsString(), u"2024-01-31 12:30:00"_s);
    // A one-digit minute is not accepted. The whole stamp falls to 0.0, and the valid value set
    // before is lost.
    stamp.SetAsString(u"2024-01-31 12:3"_s);
    EXPECT_EQ(stamp.GetValue(), 0.0);
    date.Assign(stamp); // through text
    EXPECT_EQ(date.GetValue(), 0.0);
}

TEST(Properties, TextKinds)
{
    TBasicDataObject owner(1);
    // A CR LF pair folds into one space, both in the constructor and in SetAsString.
    TVarcharProperty shortText(&owner, u"x\r\ny"_s, 3041);
    EXPECT_EQ(shortText.GetAsString(), u"x y"_s);
    shortText.SetAsString(u"a\r\nb"_s);
    EXPECT_EQ(shortText.GetAsString(), u"a b"_s);
    // The limit is 255 bytes of UTF-8, the most that the single length byte at the start of the
    // stored form can express.
    shortText.SetAsString(QString(300, u'q'));
    EXPECT_EQ(shortText.GetAsUTF8().size(), 255);
    EXPECT_EQ(Streamed(shortText).at(0), char(255));
    // A cut never leaves half a character, and keeps every whole one that fits.
    shortText.SetAsString(QString(253, u'a') + u"żółw"_s);
    EXPECT_EQ(shortText.GetAsString(), QString(253, u'a') + u"ż"_s);
    shortText.SetAsString(QString(254, u'a') + u"żółw"_s);
    EXPECT_EQ(shortText.GetAsUTF8(), QByteArray(254, 'a'));
    // A text of letters outside ASCII only keeps as many as fit, not none.
    shortText.SetAsString(QString(200, u'ł'));
    EXPECT_EQ(shortText.GetAsString(), QString(127, u'ł'));

    TTextProperty text(&owner, {}, 3042);
    text = u"Zażółć\r\ngęślą <jaźń> & \"x\"\t"_s;
    EXPECT_EQ(text.GetAsString(), u"Zażółć\r\ngęślą <jaźń> & \"x\"\t"_s);
    // Line ends and tabs go out as character references, because an XML parser turns bare ones in
    // an attribute value into spaces.
    EXPECT_EQ(text.GetAsXMLValue(),
              u"Zażółć&#13;&#10;gęślą &lt;jaźń&gt; &amp; &quot;x&quot;&#9;"_s.toUtf8());
    EXPECT_TRUE(text == u"Zażółć\r\ngęślą <jaźń> & \"x\"\t"_s);
    EXPECT_TRUE(text != u"zażółć\r\ngęślą <jaźń> & \"x\"\t"_s);
    // Length and position count characters, not UTF-8 bytes, and positions start at 1: ż is
    // character 3, and 28 is one past the end.
    EXPECT_EQ(text.GetLength(), 27);
    EXPECT_EQ(text.GetChar(3), u'ż');
    EXPECT_THROW(text.GetChar(28), ERangeError);
    EXPECT_EQ(text.GetAnsiValue().left(6), QByteArray("Za\xbf\xf3\xb3\xe6"));
    // Assign does not fold line breaks as SetAsString does, so the short text now holds the CR LF
    // unchanged.
    shortText.Assign(text); // text kinds copy bytes
    EXPECT_EQ(shortText.GetAsUTF8(), text.GetAsUTF8());
    TTextProperty blank(&owner, u" \t\r\n"_s, 3043);
    EXPECT_TRUE(blank.IsBlank());
    EXPECT_FALSE(blank.IsEmpty());
    // Blank is what trimming leaves empty, over every kind of byte a stored text can hold.
    for (const QByteArray& bytes :
         {QByteArray(), QByteArray(""), QByteArray(" \x01\x1f\t", 4), QByteArray("\0 ", 2),
          QByteArray("a"), QByteArray(" a "), QByteArray("!"), u"\u00a0"_s.toUtf8(),
          u" ż "_s.toUtf8(), QByteArray("\xff"), QByteArray(" \x80 ")}) {
        SCOPED_TRACE(bytes.toHex().toStdString());
        blank.SetAsUTF8(bytes);
        EXPECT_EQ(blank.IsBlank(), blank.GetTrimmed().isEmpty());
    }
}

// Texts keep a null text apart from an empty one (as QByteArray does), and exchange, copy and
// stream their bytes whatever their length.
TEST(Properties, TextValuesThroughCopiesExchangesAndStreams)
{
    const QByteArray cases[] = {QByteArray(), QByteArray(""), QByteArray("a"),
                                u"Zażółć gęślą jaźń"_s.toUtf8(), QByteArray(255, 'x')};
    TBasicDataObject owner(1);
    for (const QByteArray& value : cases) {
        SCOPED_TRACE(value.left(20).constData());
        TVarcharProperty text(&owner, {}, 3044);
        text.SetAsUTF8(value);
        EXPECT_EQ(text.GetAsUTF8(), value);
        // QByteArray compares null and empty as equal, so the check above cannot tell them apart
        // and the null state needs its own.
        EXPECT_EQ(text.GetAsUTF8().isNull(), value.isNull());
        EXPECT_EQ(text.GetAsString().isNull(), value.isNull());
        EXPECT_EQ(text.IsEmpty(), value.isEmpty());

        TVarcharProperty copy(&owner, u"old"_s, 3044);
        copy.Assign(text);
        // Assigning a property to itself must not lose the text.
        copy.Assign(copy);
        EXPECT_EQ(copy.GetAsUTF8(), value);
        EXPECT_EQ(copy.GetAsUTF8().isNull(), value.isNull());

        TTextProperty other(&owner, u"other"_s, 3045);
        // The exchange also works between the two text kinds, and each side must end up with the
        // bytes of the other.
        other.SwapValue(text);
        EXPECT_EQ(other.GetAsUTF8(), value);
        EXPECT_EQ(text.GetAsUTF8(), QByteArray("other"));

        TMemoryStream buffer;
        other.WriteToStream(buffer);
        buffer.SetPosition(0);
        TTextProperty read(&owner, u"before"_s, 3045);
        read.ReadFromStream(buffer, {});
        EXPECT_EQ(read.GetAsUTF8(), value);
        EXPECT_FALSE(read.GetAsUTF8().isNull()); // a stored text reads as empty, never null
        read.Clear();
        EXPECT_TRUE(read.GetAsUTF8().isNull());
    }
}

TEST(Properties, Blob)
{
    TBasicDataObject owner(1);
    TBlobProperty blob(&owner, 3051);
    // Text is read as pairs of hex digits in either case and written back in upper case. The
    // stored form puts a four-byte length, low byte first, before the bytes.
    blob.SetAsString(u"0aFF"_s);
    EXPECT_EQ(blob.Bytes(), QByteArray("\x0a\xff", 2));
    EXPECT_EQ(blob.GetAsString(), u"0AFF"_s);
    EXPECT_EQ(Streamed(blob), QByteArray("\x02\x00\x00\x00\x0a\xff", 6));
    // An odd number of digits cannot form whole bytes, so the blob ends up empty, without an
    // error.
    blob.SetAsString(u"abc"_s);
    EXPECT_EQ(blob.GetSize(), 0);
    blob.SetAsBase64("AQID");
    EXPECT_EQ(blob.Bytes(), QByteArray("\x01\x02\x03"));
    EXPECT_EQ(blob.GetAsBase64(), QByteArray("AQID"));
}

TEST(Properties, StreamFormsRoundTrip)
{
    TBasicDataObject writer(1);
    TIntegerProperty i(&writer, -2, 3061);
    TVarcharProperty v(&writer, u"Łódź"_s, 3062);
    TTextProperty t(&writer, u"a\r\nb"_s, 3063);
    TDoubleProperty d(&writer, 0.1, 3064);
    TWordProperty w(&writer, 513, 3065);
    TMemoryStream buffer;
    writer.WriteToStream(buffer);
    // The stream opens directly with the first property, -2 as four bytes with the low byte first;
    // no object header comes before it.
    EXPECT_EQ(buffer.Bytes().left(4), QByteArray("\xfe\xff\xff\xff", 4));

    TBasicDataObject reader(1);
    // The reader declares the same kinds in the same order, because the stream is read front to
    // back in the order of attachment.
    TIntegerProperty ri(&reader, 0, 3061);
    TVarcharProperty rv(&reader, {}, 3062);
    TTextProperty rt(&reader, {}, 3063);
    TDoubleProperty rd(&reader, 0, 3064);
    TWordProperty rw(&reader, 0, 3065);
    buffer.SetPosition(0);
    reader.ReadFromStream(buffer, {});
    EXPECT_EQ(ri.GetValue(), -2);
    EXPECT_EQ(rv.GetAsString(), u"Łódź"_s);
    EXPECT_EQ(rt.GetAsString(), u"a\r\nb"_s);
    EXPECT_EQ(rd.GetValue(), 0.1);
    EXPECT_EQ(rw.GetValue(), 513);
    EXPECT_TRUE((buffer.Position() == buffer.Size()));
}

TEST(Properties, TruncatedStreamIsAReadErrorNotAnOverRead)
{
    TBasicDataObject owner(1);
    TBlobProperty blob(&owner, 3071);
    QByteArray bytes("\xff\xff\xff\x7f\x01", 5); // claims 2 GiB, holds one byte
    TMemoryStream buffer(bytes);
    EXPECT_THROW(blob.ReadFromStream(buffer, {}), EReadError);
    TTextProperty text(&owner, {}, 3072);
    // The literal is split because a hex escape takes every hex digit that follows, and a and b
    // are hex digits.
    QByteArray shortText("\x05\x00"
                         "ab",
                         4);
    TMemoryStream b2(shortText);
    EXPECT_THROW(text.ReadFromStream(b2, {}), EReadError);
}

TEST(Properties, StreamReadingSkipsPropertiesNewerThanTheData)
{
    UseTestFactory();
    TTestItem writer;
    writer.Number.SetValue(7);
    writer.Flag.SetValue(true); // first appeared in TS200VAR21
    TMemoryStream buffer;
    writer.WriteToStream(buffer);
    const QByteArray all = buffer.Bytes();

    // Data of TS100VAR20 has no flag byte: the same object without it reads it back.
    TTestItem reader;
    QByteArray old = all;
    // Flag is stored last and takes one byte, so dropping the final byte gives what older data
    // looks like.
    old.chop(1);
    TMemoryStream oldBuffer(old);
    reader.ReadFromStream(oldBuffer, "TS100VAR20");
    EXPECT_EQ(reader.Number.GetValue(), 7);
    EXPECT_FALSE(reader.Flag.GetValue());
    EXPECT_TRUE((oldBuffer.Position() == oldBuffer.Size()));

    buffer.SetPosition(0);
    reader.ReadFromStream(buffer, "TS300VAR22");
    EXPECT_TRUE(reader.Flag.GetValue());
}

// A section's reads remember the answers for their own version; a read under another version
// inside the scope still gets that version's answers.
TEST(Properties, DataVersionScopeAnswersOnlyForItsOwnVersion)
{
    UseTestFactory();
    TTestItem writer;
    writer.Number.SetValue(7);
    writer.Flag.SetValue(true);
    TMemoryStream buffer;
    writer.WriteToStream(buffer);
    QByteArray old = buffer.Bytes();
    old.chop(1);

    const QByteArray oldVersion("TS100VAR20");
    const QByteArray newVersion("TS300VAR22");
    TDataVersionScope scope(oldVersion);
    // The second round meets answers remembered in the first. If one version got the answer of the
    // other, the flag byte would be left unread or looked for past the end.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        TTestItem reader;
        TMemoryStream oldBuffer(old);
        reader.ReadFromStream(oldBuffer, oldVersion);
        EXPECT_FALSE(reader.Flag.GetValue());
        EXPECT_TRUE((oldBuffer.Position() == oldBuffer.Size()));

        buffer.SetPosition(0);
        reader.ReadFromStream(buffer, newVersion);
        EXPECT_TRUE(reader.Flag.GetValue());
        EXPECT_TRUE((buffer.Position() == buffer.Size()));
    }
    {
        // A nested scope for the other version must answer for itself and, once destroyed, hand
        // back to the outer one.
        TDataVersionScope inner(newVersion);
        TTestItem reader;
        buffer.SetPosition(0);
        reader.ReadFromStream(buffer, newVersion);
        EXPECT_TRUE(reader.Flag.GetValue());
    }
    TTestItem reader; // the outer scope is back
    TMemoryStream oldBuffer(old);
    reader.ReadFromStream(oldBuffer, oldVersion);
    EXPECT_TRUE((oldBuffer.Position() == oldBuffer.Size()));
}

TEST(PropertyIndex, FirstRegistrationDecides)
{
    TBasicDataObject owner(1);
    TIntegerProperty first(&owner, 0, 3081);
    // Both properties use id 3081. The integer came first, so its type code 2 and empty version
    // sign stay, even for the text property.
    TTextProperty second(&owner, {}, 3081, "FV431VAR26");
    EXPECT_EQ(second.GetTypeCode(), 2);
    EXPECT_TRUE(second.GetVersionSign().isEmpty());
    EXPECT_EQ(&RegisterMetaProperty(3081, 9, "X", "Y"), GetMetaProperty(3081));
    // The lookup takes no owner, so keep id 3999 unused by the other tests of this program.
    EXPECT_EQ(GetMetaProperty(3999), nullptr);
    // Ids 0 and 4096 are the two ends of the valid range, and 4097 is refused.
    TIntegerProperty low(&owner, 0, 0);
    TIntegerProperty high(&owner, 0, 4096);
    EXPECT_NE(GetMetaProperty(0), nullptr);
    EXPECT_NE(GetMetaProperty(4096), nullptr);
    EXPECT_THROW(TIntegerProperty(&owner, 0, 4097), ERangeError);
}

TEST(Properties, ComparisonsNormaliseDates)
{
    TBasicDataObject owner(1);
    TDateProperty date(&owner, 45000.9, 3091);
    // Both sides lose their fraction before the comparison: 45000.9 and 45000.2 are both day
    // 45000.
    EXPECT_TRUE(date == 45000.2);
    EXPECT_TRUE(date >= 45000.99);
    EXPECT_FALSE(date > 45000.5);
    EXPECT_EQ(date + 1, 45001.0);
    TDoubleProperty d(&owner, 1.5, 3092);
    d += 1;
    EXPECT_TRUE(d == 2.5);
    EXPECT_EQ(-d, -2.5);
    TIntegerProperty i(&owner, INT32_MAX, 3093);
    // Adding past the largest value wraps to the smallest instead of throwing.
    i.Add(1);
    EXPECT_TRUE(i == INT32_MIN);
}
