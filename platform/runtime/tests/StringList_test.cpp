/*
 * Checks TStringList as a text container: splitting text into lines and joining it back, editing
 * by index, name=value lookups, sorted lists, and loading and saving through files and streams.
 * Results are mostly compared as a whole QStringList, so order and empty lines count too.
 * Comparisons ignore case until SetCaseSensitive turns that off, and the lookup, sorting and
 * duplicate cases rely on this default.
 */
#include "Exception.h"
#include "Stream.h"
#include "StringList.h"
#include "TempDir.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(StringList, SplitsAtEveryKindOfLineBreak)
{
    struct Case
    {
        QString Text;
        // A break ends a line rather than parting two, so a final break adds no empty line, and a
        // lone CR LF is one empty line. In CR CR LF the first CR is a break by itself.
        QStringList Lines;
    } cases[] = {
        {u""_s, {}},
        {u"a"_s, {u"a"_s}},
        {u"a\r\n"_s, {u"a"_s}},
        {u"a\r\nb"_s, {u"a"_s, u"b"_s}},
        {u"a\nb\n"_s, {u"a"_s, u"b"_s}},
        {u"a\rb\r"_s, {u"a"_s, u"b"_s}},
        {u"a\r\nb\nc\rd"_s, {u"a"_s, u"b"_s, u"c"_s, u"d"_s}},
        {u"\r\n"_s, {u""_s}},
        {u"a\r\n\r\nb"_s, {u"a"_s, u""_s, u"b"_s}},
        {u"a\n\rb"_s, {u"a"_s, u""_s, u"b"_s}}, // LF CR is two breaks
        {u"a\r\r\n"_s, {u"a"_s, u""_s}},
        {u" zażółć \t\r\n"_s, {u" zażółć \t"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text.toStdString());
        EXPECT_EQ(SplitLines(c.Text), c.Lines);
        TStringList list;
        list.SetText(c.Text);
        EXPECT_EQ(list.Lines(), c.Lines);
    }
}

TEST(StringList, TextEndsEveryLineWithCrLf)
{
    EXPECT_EQ(TStringList().Text(), QString());
    // The last line gets a break too, which lets an empty line at the end survive SplitLines.
    EXPECT_EQ(TStringList({u"a"_s, u""_s, u"ż"_s}).Text(), u"a\r\n\r\nż\r\n"_s);
}

TEST(StringList, EditingAndIndexErrors)
{
    TStringList list;
    EXPECT_EQ(list.Add(u"one"_s), 0);
    EXPECT_EQ(list.Add(u"three"_s), 1);
    list.Insert(1, u"two"_s);
    // An index equal to the count appends; further on, 5 in a list of three throws.
    list.Insert(3, u"four"_s);
    EXPECT_EQ(list.Lines(), (QStringList{u"one"_s, u"two"_s, u"three"_s, u"four"_s}));
    list.Delete(0);
    list.Exchange(0, 2);
    EXPECT_EQ(list.Lines(), (QStringList{u"four"_s, u"three"_s, u"two"_s}));
    EXPECT_EQ(list.IndexOf(u"TWO"_s), 2);
    list.SetCaseSensitive(true);
    EXPECT_EQ(list.IndexOf(u"TWO"_s), -1);
    EXPECT_EQ(list.IndexOf(u"absent"_s), -1);

    EXPECT_THROW(list[3], EListError);
    EXPECT_THROW(list.Delete(-1), EListError);
    EXPECT_THROW(list.Insert(5, u"x"_s), EListError);
    try {
        list.Delete(7);
    } catch (const EListError& e) {
        EXPECT_EQ(e.Message(), u"List index out of bounds (7)"_s);
    }
}

TEST(StringList, NameValueLines)
{
    // The first = parts name from value, so Path has the value a=b. A line without one has no
    // name, and Values gives an empty string for it.
    TStringList list({u"Host=example.org"_s, u"no pair"_s, u"Path=a=b"_s, u"Empty="_s});
    EXPECT_EQ(list.Values(u"host"_s), u"example.org"_s);
    EXPECT_EQ(list.Values(u"PATH"_s), u"a=b"_s);
    EXPECT_EQ(list.Values(u"no pair"_s), QString());
    EXPECT_EQ(list.Names(1), QString());
    EXPECT_EQ(list.Names(2), u"Path"_s);
    EXPECT_EQ(list.ValueFromIndex(2), u"a=b"_s);
    EXPECT_EQ(list.IndexOfName(u"empty"_s), 3);

    // The name is matched without case, but the line is rewritten with the spelling given: Host
    // becomes HOST in place. The unknown New goes to the end.
    list.SetValue(u"HOST"_s, u"łódź.pl"_s);
    list.SetValue(u"New"_s, u"<&>\""_s);
    list.SetValue(u"Empty"_s, QString()); // an empty value removes the line
    EXPECT_EQ(list.Lines(),
              (QStringList{u"HOST=łódź.pl"_s, u"no pair"_s, u"Path=a=b"_s, u"New=<&>\""_s}));
}

TEST(StringList, SortedListsAndDuplicates)
{
    struct Case
    {
        TDuplicates Duplicates;
        QStringList Lines;
    } cases[] = {
        {dupIgnore, {u"a"_s, u"b"_s, u"C"_s}},
        {dupAccept, {u"a"_s, u"B"_s, u"b"_s, u"C"_s}}, // a duplicate goes before its equals
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.Duplicates));
        TStringList list;
        list.SetSorted(true);
        list.SetDuplicates(c.Duplicates);
        for (const QString& s : {u"b"_s, u"C"_s, u"a"_s, u"B"_s})
            list.Add(s);
        EXPECT_EQ(list.Lines(), c.Lines);
        qsizetype index = -1;
        EXPECT_TRUE(list.Find(u"c"_s, index));
        EXPECT_EQ(index, c.Lines.size() - 1);
        // When nothing matches, index is where the text would go: bb belongs just before C, at 2
        // in the first case and 3 in the second.
        EXPECT_FALSE(list.Find(u"bb"_s, index));
        EXPECT_EQ(index, c.Lines.size() - 1);
        EXPECT_THROW(list.Insert(0, u"z"_s), EListError);
    }
    TStringList strict;
    strict.SetSorted(true);
    strict.SetDuplicates(dupError);
    strict.Add(u"x"_s);
    EXPECT_THROW(strict.Add(u"X"_s), EListError);
    EXPECT_EQ(strict.Count(), 1);
}

TEST(StringList, FilesInUtf8OrWindows1250)
{
    TempDir dir;
    const QStringList lines{u"Zażółć gęślą jaźń"_s, u"& < > \""_s, u""_s, u"koniec"_s};
    const QString path = dir.File(u"lines.txt"_s);
    TStringList(lines).SaveToFile(path);
    // Saving writes UTF-8 with no byte order mark.
    EXPECT_EQ(dir.Read(u"lines.txt"_s), TStringList(lines).Text().toUtf8());

    struct Case
    {
        const char* What;
        // The same four lines in different encodings and breaks. LF CR in the first makes the
        // empty third line; the last has bytes such as BF after a plain letter, which UTF-8 does
        // not allow.
        QByteArray Bytes;
    } cases[] = {
        {"UTF-8", u"Zażółć gęślą jaźń\r\n& < > \"\n\rkoniec"_s.toUtf8()},
        {"UTF-8 BOM", "\xEF\xBB\xBF" + u"Zażółć gęślą jaźń\n& < > \"\n\nkoniec\n"_s.toUtf8()},
        {"Windows-1250", "Za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1\r& < > \"\r\rkoniec\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        TStringList list;
        list.Add(u"old"_s);
        list.LoadFromFile(dir.Write(u"in.txt"_s, c.Bytes));
        EXPECT_EQ(list.Lines(), lines);
    }
    TStringList list;
    EXPECT_THROW(list.LoadFromFile(dir.File(u"missing.txt"_s)), EFOpenError);
}

TEST(StringList, StreamsReadFromThePosition)
{
    TMemoryStream stream(QByteArray("skip\r\nline 1\r\nline 2"));
    // Skips the 6 bytes of the first line and its break; only what follows is loaded.
    stream.SetPosition(6);
    TStringList list;
    list.LoadFromStream(stream);
    EXPECT_EQ(list.Lines(), (QStringList{u"line 1"_s, u"line 2"_s}));
    TMemoryStream out;
    list.SaveToStream(out);
    EXPECT_EQ(out.Bytes(), QByteArray("line 1\r\nline 2\r\n"));
}
