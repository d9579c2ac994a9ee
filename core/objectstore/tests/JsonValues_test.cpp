/*
 * Checks the JSON writers byte by byte, then hands their output to a real parser. The first test
 * fixes the exact text for names, nulls, escapes, dates and arrays; the second joins pieces into
 * one object that Python, found as python3 on the path, must read back unchanged. The last test
 * covers small numeric helpers.
 */
#include "JsonValues.h"

#include "ArrayHelpers.h"
#include "Rounding.h"

#include <QProcess>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(Dbappcommonsjson, Members)
{
    EXPECT_EQ(JsonStringPair("nip", u"1234567890"_s), "\"nip\": \"1234567890\"");
    EXPECT_EQ(JsonStringPair("nip", QString()), "\"nip\": null");
    // A name of white space alone counts as no name, so just the value comes out.
    EXPECT_EQ(JsonStringPair(" \t\r\n", u"x"_s), "\"x\"");
    // The letter Ż leaves as its two UTF-8 bytes, not as an escape.
    EXPECT_EQ(JsonStringPair(" name ", u"Firma \"Żuk\" C:\\dir"_s),
              QByteArray("\"name\": \"Firma \\\"\xC5\xBBuk\\\" C:\\\\dir\""));
    EXPECT_EQ(JsonStringPair({}, u"a\r\nb\tc\x01"_s), "\"a\\r\\nb\\tc\\u0001\"");
    EXPECT_EQ(JsonStringPair("a\"b", u"x"_s), "\"a\\\"b\": \"x\"");
    EXPECT_EQ(JsonDatePair("date", 0), "\"date\": null");
    EXPECT_EQ(JsonDatePair("date", EncodeDate(2024, 3, 31) + 0.5), "\"date\": \"2024-03-31\"");
    // A quarter of a day is 6 hours, hence 06:00:00.
    EXPECT_EQ(JsonDateTimePair("at", EncodeDate(2024, 3, 31) + 0.25),
              "\"at\": \"2024-03-31 06:00:00\"");
    EXPECT_EQ(JsonDateTimePair("at", 0), "\"at\": null");
    EXPECT_EQ(JsonIntegerPair("n", -9000000000LL), "\"n\": -9000000000");
    EXPECT_EQ(JsonBooleanPair("", true), "true");
    EXPECT_EQ(JsonBooleanPair("ok", false), "\"ok\": false");
    EXPECT_EQ(JsonStringArray({}), "[]");
    EXPECT_EQ(JsonStringArray({u"a"_s, QString()}), "[\"a\", null]");
    EXPECT_EQ(JsonStringArrayPair("nips", {u"1"_s, u"2"_s}), "\"nips\": [\"1\", \"2\"]");
}

TEST(Dbappcommonsjson, PiecesParseAsJson)
{
    const QString nasty = u"\"ąę\" \\ </x> \x1f\r\n\U0001F600"_s;
    const QByteArray body = '{' + JsonStringPair("name", nasty) + ", " +
                            JsonStringArrayPair("list", {nasty, QString()}) + ", " +
                            JsonIntegerPair("n", 5) + '}';
    QProcess python;
    // json.loads rejects raw control characters inside strings, so a missed escape shows as a
    // non-zero exit code.
    python.start(u"python3"_s, {u"-c"_s, u"import sys, json\n"
                                         "d = json.loads(sys.stdin.buffer.read().decode('utf-8'))\n"
                                         "sys.stdout.buffer.write(d['name'].encode('utf-8'))\n"
                                         "assert d['list'][1] is None and d['n'] == 5\n"_s});
    python.write(body);
    // The script reads to the end of its input; without this it would wait until the 30 seconds
    // run out.
    python.closeWriteChannel();
    ASSERT_TRUE(python.waitForFinished(30000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().constData();
    EXPECT_EQ(QString::fromUtf8(python.readAllStandardOutput()), nasty);
}

TEST(Dbappcommonsmath, MaxOfAndContainsValue)
{
    // With only negative numbers the largest of them must win, not the 0 that an empty list gives.
    EXPECT_EQ(MaxOf({-5, -2, -9}), -2);
    EXPECT_EQ(MaxOf({3, 1}), 3);
    EXPECT_EQ(MaxOf({}), 0);
    EXPECT_EQ(AbsValue(-2.5), 2.5);
    EXPECT_FALSE(ContainsValue({}, 0));
    EXPECT_TRUE(ContainsValue({4, 0, -1}, -1));
    EXPECT_FALSE(ContainsValue({4, 0, -1}, 1));
}
