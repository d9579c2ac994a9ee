/*
 * Exercises settings held in memory as ordered sections of ordered keys, filled from bytes or from
 * a file and saved by UpdateFile. Tests read or change a small text through the typed calls, and
 * several then compare the whole text, so that order, spelling and line ends are checked along
 * with the values. Names match in any case, a number that cannot be read gives the caller's
 * default, and saved text is UTF-8 with CRLF line ends and a blank line between sections.
 */
#include "Exception.h"
#include "IniFile.h"
#include "RunTool.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <QFileInfo>

#include <clocale>

using namespace Qt::StringLiterals;

namespace {

// Builds settings from bytes alone, with no path, so a test needs no file on disk. Such an object
// can be read, changed and turned into text, but UpdateFile throws on it.
TMemIniFile Parse(const QByteArray& bytes)
{
    TMemIniFile ini;
    ini.SetBytes(bytes);
    return ini;
}

} // namespace

TEST(IniFile, RoundTripWithPolishLetters)
{
    TempDir dir;
    const QString path = dir.File(u"lg.ini"_s);
    {
        TMemIniFile ini(path);
        ini.WriteString(u"FIRMA"_s, u"Nazwa"_s, u"Zakład Usług Różnych \"Żuraw\" & <Syn>"_s);
        ini.WriteString(u"Łączność"_s, u"Użytkownik"_s, u"Józef Gęśla"_s);
        ini.WriteInteger(u"FIRMA"_s, u"Rok"_s, 2026);
        ini.WriteBool(u"FIRMA"_s, u"Aktywna"_s, true);
        ini.WriteFloat(u"FIRMA"_s, u"Stawka"_s, 0.5);
        ini.UpdateFile();
    }
    // The raw bytes are compared, not a second parse, so a change of format that the class itself
    // could still read back would show here. True is stored as 1 and the float with a dot.
    EXPECT_EQ(
        dir.Read(u"lg.ini"_s),
        u"[FIRMA]\r\nNazwa=Zakład Usług Różnych \"Żuraw\" & <Syn>\r\nRok=2026\r\nAktywna=1\r\n"
        "Stawka=0.5\r\n\r\n[Łączność]\r\nUżytkownik=Józef Gęśla\r\n"_s.toUtf8());

    // A fresh object has to load everything from the disk; the one that wrote the values is
    // already gone.
    const TMemIniFile ini(path);
    EXPECT_EQ(ini.ReadString(u"firma"_s, u"NAZWA"_s, {}),
              u"Zakład Usług Różnych \"Żuraw\" & <Syn>"_s);
    EXPECT_EQ(ini.ReadString(u"ŁĄCZNOŚĆ"_s, u"użytkownik"_s, {}), u"Józef Gęśla"_s);
    EXPECT_EQ(ini.ReadInteger(u"FIRMA"_s, u"Rok"_s, 0), 2026);
    EXPECT_TRUE(ini.ReadBool(u"FIRMA"_s, u"Aktywna"_s, false));
    EXPECT_EQ(ini.ReadFloat(u"FIRMA"_s, u"Stawka"_s, 0), 0.5);
}

TEST(IniFile, ReadsWindows1250FileMadeByIconv)
{
    const QByteArray utf8 =
        u"[Ustawienia]\r\nMiasto=Łódź\r\nUlica = Źródlana 5 \r\n[Żółć]\r\nKlucz=ąęść\r\n"_s
            .toUtf8();
    const ToolResult r = RunTool(u"iconv"_s, {u"-f"_s, u"UTF-8"_s, u"-t"_s, u"CP1250"_s}, utf8);
    ASSERT_EQ(r.ExitCode, 0) << r.Err.constData();
    // Guards the test itself: had iconv returned the same bytes, the reads below would say nothing
    // about decoding CP1250.
    ASSERT_NE(r.Out, utf8);

    TempDir dir;
    const QString path = dir.Write(u"old.ini"_s, r.Out);
    TMemIniFile ini(path);
    EXPECT_EQ(ini.ReadString(u"ustawienia"_s, u"miasto"_s, {}), u"Łódź"_s);
    EXPECT_EQ(ini.ReadString(u"Ustawienia"_s, u"Ulica"_s, {}), u"Źródlana 5"_s);
    EXPECT_EQ(ini.ReadString(u"ŻÓŁĆ"_s, u"Klucz"_s, {}), u"ąęść"_s);

    // Saving turns the file into UTF-8.
    ini.UpdateFile();
    // The spaces around the equals sign and after the value are gone too, since the text is
    // rebuilt from trimmed names and values.
    EXPECT_EQ(dir.Read(u"old.ini"_s),
              u"[Ustawienia]\r\nMiasto=Łódź\r\nUlica=Źródlana 5\r\n\r\n[Żółć]\r\nKlucz=ąęść\r\n"_s
                  .toUtf8());
}

TEST(IniFile, ReadsUtf8WithByteOrderMark)
{
    // The three bytes of the mark stand before the bracket. Were they kept as text, the first line
    // would not begin with "[" and section A would not be found.
    const TMemIniFile ini = Parse("\xEF\xBB\xBF[A]\nK=\xC5\xBC\n");
    EXPECT_EQ(ini.ReadSections(), QStringList{u"A"_s});
    EXPECT_EQ(ini.ReadString(u"A"_s, u"K"_s, {}), u"ż"_s);
}

TEST(IniFile, OrderIsKeptAndCaseIgnored)
{
    TMemIniFile ini = Parse("[Zeta]\r\nb=1\r\na=2\r\n[alpha]\r\nx=3\r\n");
    ini.WriteString(u"ZETA"_s, u"A"_s, u"20"_s);  // an existing key keeps its place and spelling
    ini.WriteString(u"zeta"_s, u"c"_s, u"4"_s);   // a new key goes last
    ini.WriteString(u"Middle"_s, u"m"_s, u"5"_s); // a new section goes last
    EXPECT_EQ(ini.ReadSections(), (QStringList{u"Zeta"_s, u"alpha"_s, u"Middle"_s}));
    EXPECT_EQ(ini.ReadSection(u"ZeTa"_s), (QStringList{u"b"_s, u"a"_s, u"c"_s}));
    EXPECT_EQ(ini.ReadSectionValues(u"zeta"_s), (QStringList{u"b=1"_s, u"a=20"_s, u"c=4"_s}));
    EXPECT_TRUE(ini.SectionExists(u"ALPHA"_s));
    EXPECT_TRUE(ini.ValueExists(u"Alpha"_s, u"X"_s));
    EXPECT_FALSE(ini.ValueExists(u"Alpha"_s, u"y"_s));
    EXPECT_FALSE(ini.ValueExists(u"none"_s, u"x"_s));

    // Names to remove match in any case as well, and removing a key from a section that does not
    // exist does nothing and does not throw.
    ini.DeleteKey(u"ZETA"_s, u"B"_s);
    ini.EraseSection(u"ALPHA"_s);
    ini.DeleteKey(u"none"_s, u"x"_s);
    EXPECT_EQ(ini.Text(), u"[Zeta]\r\na=20\r\nc=4\r\n\r\n[Middle]\r\nm=5\r\n"_s);
    EXPECT_EQ(ini.ReadString(u"middle"_s, u"M"_s, {}), u"5"_s) << "lookups survive erasing";
    EXPECT_EQ(ini.ReadSection(u"gone"_s), QStringList());
}

// Names beyond ASCII match in any case too, also outside the basic plane (Deseret letters).
TEST(IniFile, CaseIgnoredBeyondAscii)
{
    TMemIniFile ini = Parse("[Łódź]\nŻółw=1\n\xF0\x90\x90\x80=2\n");
    // Folding case does not strip accents: "Lodz" is not "Łódź", so the last row gets the empty
    // default.
    const struct
    {
        QString Section, Key, Value;
    } reads[] = {
        {u"łÓDŹ"_s, u"żÓŁW"_s, u"1"_s},
        {u"ŁÓDŹ"_s, u"\U00010428"_s, u"2"_s}, // the lower-case form of U+10400
        {u"Lodz"_s, u"Żółw"_s, u""_s},
    };
    for (const auto& r : reads) {
        SCOPED_TRACE(r.Section.toStdString() + " " + r.Key.toStdString());
        EXPECT_EQ(ini.ReadString(r.Section, r.Key, {}), r.Value);
    }
    ini.WriteString(u"ŁÓDŹ"_s, u"żółw"_s, u"3"_s);
    EXPECT_EQ(ini.ReadSectionValues(u"łódź"_s), (QStringList{u"Żółw=3"_s, u"\U00010400=2"_s}));
}

TEST(IniFile, ParsingRules)
{
    // Covers what the parser drops, keeps and trims. The key before any section and the comment
    // vanish, while the bare line stays in the text. A lone CR, a lone LF and CRLF each end a
    // line. The closing "[s]" reopens S instead of starting a third section, so "late" lands after
    // "empty" and ahead of "[other]".
    const TMemIniFile ini = Parse("orphan=1\n"
                                  "[ S ]\n"
                                  "; comment\n"
                                  "  key  =  value with = sign  \n"
                                  "\n"
                                  "bare line\n"
                                  "dup=first\n"
                                  "dup=second\n"
                                  "empty=\n"
                                  "[other]\r"
                                  "k=v\r"
                                  "[s]\r\n"
                                  "late=joins the first [S]\r\n");
    EXPECT_EQ(ini.ReadSections(), (QStringList{u"S"_s, u"other"_s}));
    EXPECT_EQ(ini.ReadString(u"S"_s, u"key"_s, {}), u"value with = sign"_s);
    // The first of two equal keys wins on reading, yet both lines survive in the saved text.
    EXPECT_EQ(ini.ReadString(u"S"_s, u"dup"_s, {}), u"first"_s);
    // A key with nothing after the equals sign exists, so its empty value is returned and not the
    // default.
    EXPECT_EQ(ini.ReadString(u"S"_s, u"empty"_s, u"default"_s), QString());
    EXPECT_EQ(ini.ReadString(u"S"_s, u"bare line"_s, u"default"_s), u"default"_s);
    EXPECT_EQ(ini.ReadString(u"S"_s, u"late"_s, {}), u"joins the first [S]"_s);
    EXPECT_EQ(ini.ReadString(u"other"_s, u"k"_s, {}), u"v"_s);
    EXPECT_EQ(ini.Text(),
              u"[S]\r\nkey=value with = sign\r\nbare line\r\ndup=first\r\ndup=second\r\n"
              "empty=\r\nlate=joins the first [S]\r\n\r\n[other]\r\nk=v\r\n"_s);
    EXPECT_TRUE(Parse("").ReadSections().isEmpty());
    EXPECT_EQ(Parse("").Text(), QString());
}

TEST(IniFile, NumbersAndBooleans)
{
    // Hexadecimal is taken as a 32-bit pattern, so $FFFFFFFF wraps to -1, while $100000000 needs a
    // 33rd bit and is refused. Decimal has to fit a signed int: 2147483647 is read, and 2147483648
    // gives the default. Text left over after the digits, as in "12a", spoils the whole number.
    struct Case
    {
        const char* Text;
        int Integer; // read with default -99
        bool Bool;   // read with default false
    } cases[] = {
        {"12", 12, true},
        {" -7 ", -7, true},
        {"+3", 3, true},
        {"0", 0, false},
        {"0x1F", 31, true},
        {"$ff", 255, true},
        {"$FFFFFFFF", -1, true},
        {"2147483647", 2147483647, true},
        {"-2147483648", -2147483647 - 1, true},
        {"2147483648", -99, false},
        {"$100000000", -99, false},
        {"12a", -99, false},
        {"1.5", -99, false},
        {"yes", -99, false},
        {"", -99, false},
        {"0x", -99, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        const TMemIniFile ini = Parse("[N]\nv=" + QByteArray(c.Text));
        EXPECT_EQ(ini.ReadInteger(u"N"_s, u"v"_s, -99), c.Integer);
        // A boolean is read as a number, where zero is false and other numbers are true. Words are
        // not understood, so "yes" falls back to the default.
        EXPECT_EQ(ini.ReadBool(u"N"_s, u"v"_s, false), c.Bool);
    }
    const TMemIniFile empty;
    EXPECT_EQ(empty.ReadInteger(u"N"_s, u"v"_s, 5), 5);
    EXPECT_TRUE(empty.ReadBool(u"N"_s, u"v"_s, true));
}

TEST(IniFile, FloatsUseADotWhateverTheLocale)
{
    // A comma locale must not change how the data layer writes or reads numbers.
    const char* saved = std::setlocale(LC_NUMERIC, nullptr);
    // The string is copied at once because a later setlocale call may overwrite the buffer the
    // pointer leads to.
    const std::string savedLocale = saved ? saved : "C";
    std::setlocale(LC_NUMERIC, "pl_PL.UTF-8");

    struct ReadCase
    {
        const char* Text;
        double Value; // read with default -1
    } reads[] = {{"2.5", 2.5}, {" 45321.5 ", 45321.5}, {"1e3", 1000}, {"-0.25", -0.25}, {"2,5", -1},
                 {"", -1},     {"1 000", -1},          {"abc", -1}};
    for (const ReadCase& c : reads) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(Parse("[F]\nv=" + QByteArray(c.Text)).ReadFloat(u"F"_s, u"v"_s, -1), c.Value);
    }
    // Writing keeps at most fifteen significant digits, as 1/3 shows, so 0.1 stays "0.1" without a
    // tail of binary rounding.
    struct WriteCase
    {
        double Value;
        const char16_t* Text;
    } writes[] = {{23, u"23"},   {0.5, u"0.5"},     {45321.5, u"45321.5"},
                  {0.1, u"0.1"}, {-1.25, u"-1.25"}, {1.0 / 3, u"0.333333333333333"}};
    for (const WriteCase& c : writes) {
        SCOPED_TRACE(c.Value);
        TMemIniFile ini;
        ini.WriteFloat(u"F"_s, u"v"_s, c.Value);
        EXPECT_EQ(ini.ReadString(u"F"_s, u"v"_s, {}), QString::fromUtf16(c.Text));
    }
    // The locale belongs to the whole process, so it is put back for the tests that run after this
    // one.
    std::setlocale(LC_NUMERIC, savedLocale.c_str());
}

TEST(IniFile, RefusesEntriesThatWouldBreakTheFile)
{
    TMemIniFile ini = Parse("[A]\nk=v\n");
    // Each row would read back as something else. A line break would start a new line, "a=b" would
    // split at its first equals sign into key "a" with value "b=v", "[x" with "y]" would make the
    // line "[x=y]", which looks like a section, and ";k" would become a comment.
    const QString bad[][3] = {
        {u"A"_s, u"k"_s, u"v\r\n[B]\r\nx=1"_s},
        {u"A"_s, u"k\n"_s, u"v"_s},
        {u"A\r"_s, u"k"_s, u"v"_s},
        {u"A"_s, u"a=b"_s, u"v"_s},
        {u"A"_s, u"[x"_s, u"y]"_s},
        {u"A"_s, u";k"_s, u"v"_s},
    };
    for (const auto& b : bad) {
        SCOPED_TRACE(b[1].toStdString());
        EXPECT_THROW(ini.WriteString(b[0], b[1], b[2]), EArgumentException);
    }
    // A refused write leaves nothing behind, neither half an entry nor a new section.
    EXPECT_EQ(ini.Text(), u"[A]\r\nk=v\r\n"_s);
}

TEST(IniFile, FileErrors)
{
    TempDir dir;
    const QString path = dir.File(u"new.ini"_s);
    {
        TMemIniFile ini(path); // a missing file is an empty one, not created until saved
        EXPECT_TRUE(ini.ReadSections().isEmpty());
        EXPECT_FALSE(QFileInfo::exists(path));
    }
    EXPECT_THROW(TMemIniFile{dir.Path()}, EStreamError) << "a folder cannot be read as a file";
    EXPECT_THROW(TMemIniFile().UpdateFile(), EInvalidOperation);

    // Loading succeeds even though the folder is missing, because a missing file counts as empty.
    // The error comes only on saving, which does not create the folders.
    TMemIniFile ini(dir.File(u"no/such/folder/x.ini"_s));
    ini.WriteString(u"A"_s, u"k"_s, u"v"_s);
    EXPECT_THROW(ini.UpdateFile(), EFCreateError);
}
