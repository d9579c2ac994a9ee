/*
 * Checks the library's core through its C++ functions, without the GTL_ exports or widgets. Most
 * tests follow a language's path: bytes are decoded and parsed into a CIniFile, BuildShell turns
 * that into a LanguageShell, look-ups or edits work on the shell, and WriteShellText gives bytes
 * that can be parsed again. The tests share no state, as they build their own models and shells,
 * so they can run in any order. The build must define LG_TEST_DATA and LG_LANGUAGES_DIR as string
 * literals naming the folders of fixtures and shipped languages.
 */
#include "AnsiCodePage.h"
#include "IniText.h"
#include "LanguageShell.h"
#include "ShellBuilder.h"
#include "ShellEditor.h"
#include "TextLookup.h"
#include "ValueEscapes.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace Guilingo;
using namespace Qt::StringLiterals;

namespace {

QByteArray Fixture(const char* name)
{
    // The folder is joined to "/" by literal concatenation, which works just with a macro that
    // expands to a quoted string.
    QFile f(QStringLiteral(LG_TEST_DATA "/") + QLatin1String(name));
    // ASSERT_TRUE cannot be used in a function that returns a value. After a failed open the test
    // therefore runs on with an empty text, and its later failures follow from this one.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}

// Reads text into a fresh model.
struct Parsed
{
    // LoadText gets the address of the member, not of the parameter, so the bytes live as long as
    // the model does. Reading happens here, in the constructor; a test that captures output must
    // start before it.
    explicit Parsed(QByteArray text) : Bytes(std::move(text)) { Ok = Model.LoadText(&Bytes); }
    QByteArray Bytes;
    CIniFile Model;
    bool Ok = false;
};

// A shell built from text, as a load builds it.
struct Built
{
    // Input is declared before Shell and so is parsed first. The shell is built even when parsing
    // failed, which is why tests that rely on a fixture assert Input.Ok.
    explicit Built(const QByteArray& text) : Input(text) { BuildShell(Shell, Input.Model); }
    QString Text(const char* section, const char* key, const TArgsList& args = {}) const
    {
        // The names go in as plain bytes and are taken as Windows-1250; a name with Polish letters
        // has to pass through AnsiFromWide instead.
        return GetText(Shell, section, key, args);
    }
    Parsed Input;
    LanguageShell Shell;
};

} // namespace

TEST(ValueEscapes, DecodeRaw)
{
    // Some rows pin the order of scanning. In "|||" the first two bars form the line break and the
    // third stays. Two backslashes before "t" leave one backslash and a tab, as a backslash has no
    // escape of its own. "%s" survives as a placeholder, while the percent sign of "%d" is doubled
    // to be shown literally.
    const struct
    {
        QString raw, text;
    } cases[] = {
        {u"50%"_s, u"50%%"_s},
        {u"%d"_s, u"%%d"_s},
        {u"%s"_s, u"%s"_s},
        {u"%%"_s, u"%%"_s},
        {u"%"_s, u"%%"_s},
        {u"Total: 5 # note"_s, u"Total: 5 "_s},
        {u"a ## b"_s, u"a # b"_s},
        {u"#"_s, u""_s},
        {u"x#"_s, u"x"_s},
        {u"one||two"_s, u"one\r\ntwo"_s},
        {u"|||"_s, u"\r\n|"_s},
        {u"\\\\t"_s, u"\\\t"_s},
        {u"a & <b> \"c\""_s, u"a & <b> \"c\""_s},
        {u"Zażółć 😀"_s, u"Zażółć 😀"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.raw.toStdString());
        QString text = c.raw;
        DecodeRawValue(text);
        EXPECT_EQ(text, c.text);
        // Holds because the scan takes "%%" and "%s" as units: in "50%%" the second sign is
        // consumed along with the first and is not looked at again.
        EscapePercent(text);
        EXPECT_EQ(text, c.text) << "escaping twice changes nothing";
    }
}

TEST(ValueEscapes, EncodeRoundTrip)
{
    QString text = u"a\r\nb\t#1"_s;
    EncodeRawValue(text);
    EXPECT_EQ(text, u"a||b\\t##1"_s);
    DecodeRawValue(text);
    EXPECT_EQ(text, u"a\r\nb\t#1"_s);

    // The encoder turns just the pair CR LF into "||", so a single LF passes through; keeping such
    // a value on one line is left to WriteShellText.
    QString lone = u"a\nb"_s;
    EncodeRawValue(lone);
    EXPECT_EQ(lone, u"a\nb"_s);
}

TEST(AnsiCodePage, Windows1250)
{
    const QString polish = u"ŁÓDŹ łódź ąęśćńż"_s;
    const QByteArray ansi = AnsiFromWide(polish);
    // D and d are written as \x44 and \x64 because they are hex digits and would otherwise be read
    // as part of the escape before them.
    EXPECT_EQ(ansi, QByteArray("\xA3\xD3\x44\x8F \xB3\xF3\x64\x9F \xB9\xEA\x9C\xE6\xF1\xBF"));
    EXPECT_EQ(WideFromAnsi(ansi), polish);
    // Three question marks, not four: the emoji takes two UTF-16 units but is replaced as one
    // character.
    EXPECT_EQ(AnsiFromWide(u"ĀЖ😀"_s), QByteArray("???"));
    // Shell names fold case for letters beyond ASCII too, unlike the names in CIniFile.
    EXPECT_TRUE(AnsiNamesMatch(AnsiFromWide(u"ŁÓDŹ"_s), AnsiFromWide(u"łódź"_s)));
    EXPECT_FALSE(AnsiNamesMatch("abc", "abcd"));
    EXPECT_TRUE(AnsiNamesMatch("", ""));
    // Plain ASCII goes a shorter way; it must give the code page's bytes.
    const struct
    {
        // The row with a NUL states its length of 6, since a QByteArray made from a bare literal
        // would end at the NUL. U+0080 gives "?", which shows that codes from 80 up are looked up
        // in the code page, not copied.
        QString text;
        QByteArray ansi;
    } ascii[] = {
        {u""_s, ""},
        {u"Key_1 \t=[];#"_s, "Key_1 \t=[];#"},
        {u"a\0b\x7F\r\n"_s, QByteArray("a\0b\x7F\r\n", 6)},
        {u"a\x80"_s, "a?"},
        {u"x\u00F3"_s, "x\xF3"},
    };
    for (const auto& c : ascii)
        EXPECT_EQ(AnsiFromWide(c.text), c.ansi) << c.text.toStdString();
}

TEST(LanguageReader, DecodesTheText)
{
    const struct
    {
        QByteArray bytes;
        // nullopt means that the bytes cannot be decoded, which differs from an empty but valid
        // text. Up to two leading byte-order marks are dropped; a third, or one further on, stays
        // as U+FEFF. Cut, overlong and surrogate UTF-8 sequences fail, as does UTF-16 with an odd
        // number of bytes.
        std::optional<QString> text;
    } cases[] = {
        {"", u""_s},
        {"a=1", u"a=1"_s},
        {"\xEF\xBB\xBF"
         "a",
         u"a"_s},
        {"\xEF\xBB\xBF\xEF\xBB\xBF"
         "a",
         u"a"_s},
        {"\xEF\xBB\xBF\xEF\xBB\xBF\xEF\xBB\xBF"
         "a",
         u"\uFEFFa"_s},
        {"a\xEF\xBB\xBF", u"a\uFEFF"_s},
        {"\xC5\x81\xC3\xB3"
         "d\xC5\xBA",
         u"Łódź"_s},
        {"\xF0\x9F\x98\x80", u"😀"_s},
        {"a\xC3", std::nullopt},
        {"\xC0\x80", std::nullopt},
        {"\xED\xA0\x80", std::nullopt},
        {"\xFF", std::nullopt},
        {QByteArray("\xFF\xFE"
                    "a\0",
                    4),
         u"a"_s},
        {QByteArray("\xFE\xFF\0"
                    "a",
                    4),
         u"a"_s},
        {"\xFF\xFE"
         "a",
         std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecodeLanguageText(c.bytes), c.text) << c.bytes.toHex().toStdString();
}

TEST(LanguageReader, LineKinds)
{
    // The sample mixes near misses with real lines. "[A" and "]A[" open no section, whereas
    // "a[b]=c" does: a bracket pair is recognised before the equals sign.
    const Parsed p("[HEAD]\r\nSymbol\t=PL\r\n[A\r\n]A[\r\n[ A ] x ]\r\n  Key  =  text \r\n"
                   "Key;x=1\r\nQ=a=b;c\r\njunk line\r\n# comment\r\n  [B]  ; note\r\na[b]=c\r\n"
                   "=empty name\r\n");
    ASSERT_TRUE(p.Ok);
    ASSERT_EQ(p.Model.SectionCount(), 4);
    // A header's name runs from the first "[" to the last "]" and is trimmed, so an inner bracket
    // stays in it.
    EXPECT_EQ(p.Model.SectionName(1), "A ] x");
    // Blanks are trimmed from the name but kept in the value.
    EXPECT_EQ(p.Model.EntryText("A ] x", "Key", {}), u"  text "_s);
    // The first "=" splits the line, and a ";" after it belongs to the value.
    EXPECT_EQ(p.Model.EntryText("A ] x", "Q", {}), u"a=b;c"_s);
    // Key and Q. In "Key;x=1" the ";" comes before the "=" and leaves no entry, and neither does
    // the junk line.
    EXPECT_EQ(p.Model.EntryCount(1), 2);
    EXPECT_EQ(p.Model.SectionName(2), "B");
    EXPECT_EQ(p.Model.SectionName(3), "b");
    EXPECT_EQ(p.Model.EntryText("b", "", u"none"_s), u"empty name"_s);
    EXPECT_EQ(p.Model.EntryName(0, 0), "Symbol");
}

TEST(LanguageReader, RejectsAndAccepts)
{
    const struct
    {
        const char* name;
        // Two rules are at work. A text needs at least one section or entry, so blank lines and
        // comments alone fail. A line after the first must not start with a control character
        // other than tab or with a character above 7E; the first line is exempt.
        QByteArray text;
        bool ok;
    } cases[] = {
        {"empty", "", false},
        {"only blank lines", "\r\n\n\r", false},
        {"only comments", "; a\r\n# b\r\n", false},
        {"entry without header", "k=v", true},
        {"letter above 7E on a later line",
         "[A]\r\n\xC5\xBB"
         "x=1\r\n",
         false},
        {"letter above 7E on the first line", "\xC5\xBB[A]\r\nx=1\r\n", true},
        {"byte-order mark character first", "\xEF\xBB\xBF\xEF\xBB\xBF[A]\r\nx=1", true},
        {"tab starts a later line", "[A]\r\n\tx=1\r\n", true},
        {"control character on a later line", "[A]\r\n\x01x=1\r\n", false},
        {"cut UTF-8 sequence", "[A]\r\nx=\xC5", false},
        {"overlong UTF-8", "[A]\r\nx=\xC0\xAF", false},
        {"UTF-8 surrogate", "[A]\r\nx=\xED\xA0\x80", false},
        {"UTF-16 with odd length", QByteArray("\xFF\xFE[\0A\0]\0x", 9), false},
        {"invalid UTF-8 fixture", Fixture("invalid_utf8.lng"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Parsed(c.text).Ok, c.ok);
    }
}

TEST(LanguageReader, DiagnosticForBadLineStart)
{
    testing::internal::CaptureStdout();
    const Parsed p("[A]\r\nx=1\r\n\xC5\xBBy=2\r\nz=3\r\n");
    // The number is the decoded character's code in decimal: bytes C5 BB are U+017B, which is 379.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Failing on char 379\n");
    EXPECT_FALSE(p.Ok);
    EXPECT_EQ(p.Model.EntryCount(0), 1) << "what came before the bad line stays";
}

TEST(LanguageReader, LineEndsAndEncodingsReadAlike)
{
    const Built reference(Fixture("valid.lng"));
    ASSERT_TRUE(reference.Input.Ok);
    for (const char* name : {"lf_only.lng", "cr_only.lng", "utf16le.lng", "utf16be.lng"}) {
        SCOPED_TRACE(name);
        const Built other(Fixture(name));
        ASSERT_TRUE(other.Input.Ok);
        // Comparing the written texts covers section names, keys, values and their order in one
        // step.
        EXPECT_EQ(WriteShellText(other.Shell), WriteShellText(reference.Shell));
    }
}

TEST(LanguageReader, NulEndsOnlyItsLine)
{
    // The explicit length of 19 carries the text past its NUL. The rest of that line is lost, but
    // the line after it is read as usual.
    const Parsed p(QByteArray("[A]\r\nx=ab\0cd\r\ny=2\r\n", 19));
    ASSERT_TRUE(p.Ok);
    EXPECT_EQ(p.Model.EntryText("A", "x", {}), u"ab"_s);
    EXPECT_EQ(p.Model.EntryText("A", "y", {}), u"2"_s);
}

TEST(IniModel, NamesFoldOnlyAsciiLetters)
{
    CIniFile m;
    m.AppendSection("A");
    // Appending does not look for an equal name, so both sections exist; a search by name returns
    // the first.
    m.AppendSection("A");
    EXPECT_EQ(m.SectionCount(), 2);
    EXPECT_EQ(m.FindSection("a"), 0);
    EXPECT_EQ(m.FindSection("A "), -1);
    m.PutEntry("A", "x", u"1"_s);
    m.PutEntry("a", "X", u"2"_s);
    EXPECT_EQ(m.EntryCount(0), 1);
    // Writing to an existing entry replaces its text and keeps the name as first spelled.
    EXPECT_EQ(m.EntryName(0, 0), "x");
    EXPECT_EQ(m.EntryText(0, 0, {}), u"2"_s);
    EXPECT_EQ(m.FindSection(AnsiFromWide(u"ł"_s)), -1);
    m.PutEntry(AnsiFromWide(u"Ł"_s), "", u"v"_s);
    // The section written was "Ł". The model does not fold letters outside ASCII; that is left to
    // the shell's own name matching.
    EXPECT_EQ(m.FindSection(AnsiFromWide(u"ł"_s)), -1);
    // Index 7 is past the end. The model answers with empty, 0, -1 or the caller's fallback
    // instead of failing.
    EXPECT_EQ(m.SectionName(7), "");
    EXPECT_EQ(m.EntryCount(7), 0);
    EXPECT_EQ(m.FindEntry(7, "x"), -1);
    EXPECT_EQ(m.EntryText(7, 0, u"fb"_s), u"fb"_s);
}

TEST(ShellBuild, HeaderAndKeys)
{
    const Built b("[head]\r\nsymbol=PL\r\nNAME=Polski # test\r\nkey \t=x\r\n=dropped\r\n");
    LangHeader h;
    EXPECT_TRUE(ParseHeader(b.Input.Model, h));
    EXPECT_EQ(h.Symbol, "PL");
    // The header is read from the parsed model, where values are still raw, so "# test" is part of
    // the name. The shell's copy has been decoded and ends before the "#".
    EXPECT_EQ(h.Name, u"Polski # test"_s);
    EXPECT_EQ(b.Text("HEAD", "Name"), u"Polski "_s);
    // symbol, NAME and key; the entry with an empty name does not get into the shell.
    ASSERT_EQ(b.Shell.sections.At(0).Count(), 3u);
    EXPECT_EQ(b.Shell.sections.At(0).At(2).key, "key");

    LangHeader partial;
    EXPECT_FALSE(ParseHeader(Parsed("[HEAD]\r\nSymbol=PL\r\nName=\r\n").Model, partial));
    EXPECT_EQ(partial.Symbol, "PL");
    // Without a HEAD section nothing is assigned, while the case before it had its Symbol set
    // although the result was false.
    LangHeader untouched{"XX", u"Keep"_s, "f"};
    EXPECT_FALSE(ParseHeader(Parsed("[OTHER]\r\nSymbol=PL\r\n").Model, untouched));
    EXPECT_EQ(untouched.Name, u"Keep"_s);
}

// The header readers keep only the HEAD entries of the text; they must answer what a full read
// answers, wherever HEAD and its entries sit and whatever the other sections hold.
TEST(ShellBuild, HeaderReadersMatchAFullRead)
{
    struct Case
    {
        QByteArray text;
        QString file; // where the text is also read from disk
    };
    // The rows put HEAD after other sections, split it in two, repeat a key, or place entries
    // before the first header, where they must not count.
    std::vector<Case> cases = {
        {"[HEAD]\r\nSymbol=PL\r\nName=Polski\r\n[A]\r\nName=other\r\nSymbol=XX\r\n", {}},
        {"[A]\r\nx=1\r\n[head]\r\nSymbol=DE\r\n[B]\r\nName=b\r\n[HEAD]\r\nNAME=Deutsch\r\n", {}},
        {"Symbol=XX\r\nName=pre\r\n[HEAD]\r\nSymbol=PL\r\nsymbol=EN\r\nName=English\r\n", {}},
        {"[ HEAD ]\r\nSymbol=PL\r\nName=P\r\n\x01"
         "bad\r\nName=late\r\n",
         {}},
        {"[HEAD]\r\nSymbol=PL\r\n", {}},
        {"[A]\r\nSymbol=PL\r\nName=P\r\n", {}},
        {"Symbol=PL\r\nName=P\r\n", {}},
        {"", {}},
    };
    QStringList files;
    const QDir fixtures(QStringLiteral(LG_TEST_DATA));
    for (const QString& name : fixtures.entryList(QDir::Files))
        files.append(fixtures.filePath(name));
    const QDir shipped(QStringLiteral(LG_LANGUAGES_DIR));
    const QStringList languages = shipped.entryList({u"*.lng"_s}, QDir::Files);
    // A wrong folder would otherwise let the test pass without reading one shipped language.
    ASSERT_FALSE(languages.isEmpty());
    for (const QString& name : languages)
        files.append(shipped.filePath(name));
    for (const QString& file : files) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
        cases.push_back({f.readAll(), file});
    }

    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.isEmpty() ? c.text.toStdString() : c.file.toStdString());
        const Parsed full(c.text);
        // Both sides start from "old", so a field that a reader should leave alone is compared as
        // well.
        LangHeader expected{"old", u"old"_s, "old"};
        const bool complete = ParseHeader(full.Model, expected);

        LangHeader fromStream{"old", u"old"_s, "old"};
        TMemoryStream stream(c.text);
        // The result is compared with complete, not with full.Ok. In the row with the control
        // character, HEAD has both its entries before the bad line, so the stream reader must
        // succeed although the full read fails, and must not take the later Name.
        EXPECT_EQ(LoadHeaderFromStream(stream, fromStream), complete);
        EXPECT_EQ(fromStream.Symbol, expected.Symbol);
        EXPECT_EQ(fromStream.Name, expected.Name);

        if (c.file.isEmpty())
            continue;
        // A file that breaks the line-start rule is not read at all.
        const QByteArray path = c.file.toLocal8Bit();
        LangHeader fromFile{"old", u"old"_s, "old"};
        // Reading from a path is stricter than from a stream: the whole file has to parse, even if
        // its header is complete.
        EXPECT_EQ(LoadHeaderFromFile(path, fromFile), full.Ok && complete);
        if (full.Ok) {
            EXPECT_EQ(fromFile.Symbol, expected.Symbol);
            EXPECT_EQ(fromFile.Name, expected.Name);
            EXPECT_EQ(fromFile.FileName, path);
        }
    }
}

TEST(ShellBuild, RepeatedSectionsKeepTheirEntries)
{
    const Built b(Fixture("repeated_sections.lng"));
    ASSERT_TRUE(b.Input.Ok);
    ASSERT_EQ(b.Shell.sections.Count(), 3u);
    EXPECT_EQ(b.Text("A", "x"), u"4"_s);
    EXPECT_EQ(b.Text("A", "y"), u"3"_s);
    EXPECT_EQ(b.Text("B", "b"), u"2"_s);
}

TEST(ShellModel, ReplacingAdd)
{
    LanguageShell shell;
    AddSection(shell, "MENU");
    AddSection(shell, "Other");
    SetSectionName(shell, 1, "menu"); // renaming does not check
    // Sections 0 and 1 are now "MENU" and "menu". Both match "Menu" and are removed, so the new
    // section gets position 0.
    EXPECT_EQ(AddSection(shell, "Menu"), 0u);
    ASSERT_EQ(shell.sections.Count(), 1u);
    EXPECT_EQ(shell.sections.At(0).name, "Menu");

    AddValue(shell, 0, "$include", u"A;"_s);
    AddValue(shell, 0, "k", u"v"_s);
    // The old $include at 0 is removed, k moves down to 0, and the new entry is appended at 1.
    EXPECT_EQ(AddValue(shell, 0, "$INCLUDE", u"B;"_s), 1);
    EXPECT_EQ(shell.sections.At(0).At(0).key, "k");
    EXPECT_EQ(AddValue(shell, 5, "k", u"v"_s), -1);

    AddSection(shell, AnsiFromWide(u"ŁÓDŹ"_s));
    EXPECT_EQ(AddSection(shell, AnsiFromWide(u"łódź"_s)), 1u);
    EXPECT_EQ(shell.sections.Count(), 2u);
    EXPECT_EQ(FindSection(shell.sections, ""), nullptr);
}

TEST(TextLookup, IncludesAndCase)
{
    const Built b(Fixture("valid.lng"));
    EXPECT_EQ(b.Text("MAIN", "Title"), u"Own"_s);
    EXPECT_EQ(b.Text("main", "TITLE"), u"Own"_s);
    EXPECT_EQ(b.Text("MAIN", "OK"), u"Zażółć gęślą jaźń"_s);
    EXPECT_EQ(b.Text("MAIN", "Missing"), u""_s);
    EXPECT_EQ(b.Text("NOPE", "Title"), u""_s);
    EXPECT_EQ(b.Text("MAIN", "Percent"), u"50% done # not a comment "_s);
    EXPECT_EQ(b.Text("MAIN", "Lines"), u"one\r\ntwo\tthree"_s);

    const Built order(
        "[A]\r\nk=a\r\n[B]\r\nk=b\r\n[M]\r\n$include=A;B;\r\n[N]\r\n$include = A\r\n");
    // Both included sections have k; the one named later in the list wins.
    EXPECT_EQ(order.Text("M", "k"), u"b"_s);
    EXPECT_EQ(order.Text("N", "k"), u""_s) << "a name not ended by ';' includes nothing";
}

TEST(TextLookup, IncludeCycleEnds)
{
    const Built b(Fixture("include_cycle.lng"));
    ASSERT_TRUE(b.Input.Ok);
    // A finds a text of C and C one of A, so includes are followed around the ring; a name found
    // nowhere must still end the search.
    EXPECT_EQ(b.Text("A", "InC"), u"c"_s);
    EXPECT_EQ(b.Text("C", "InA"), u"a"_s);
    EXPECT_EQ(b.Text("B", "Nowhere"), u""_s);
}

TEST(TextLookup, DeepIncludeChainEnds)
{
    QByteArray text;
    // S0 includes S1 and so on up to S20000, which does not exist. A look-up that went one call
    // deeper for each section could exhaust the stack here.
    for (int i = 0; i < 20000; ++i)
        text += "[S" + QByteArray::number(i) + "]\n$include=S" + QByteArray::number(i + 1) + ";\n";
    const Built b(text);
    EXPECT_EQ(b.Text("S0", "x"), u""_s);
}

TEST(TextLookup, Arguments)
{
    // Inserted text is not scanned again, so an argument "%s" appears as it is. "%%s" shows "%s"
    // because the doubled sign is taken first and leaves a plain "s".
    const struct
    {
        QString text;
        TArgsList args;
        QString shown;
    } cases[] = {
        {u"File %s not found (%s)"_s, {u"x.txt"_s}, u"File x.txt not found (%s)"_s},
        {u"File %s not found"_s, {u"a"_s, u"b"_s, u"c"_s}, u"File a not found"_s},
        {u"100%% done"_s, {}, u"100% done"_s},
        {u"100%% done"_s, {u"x"_s}, u"100% done"_s},
        {u"a%sb"_s, {u"%s"_s}, u"a%sb"_s},
        {u"%%s stays"_s, {u"x"_s}, u"%s stays"_s},
        {u""_s, {u"x"_s}, u""_s},
        {u"%s & <%s> \"%s\""_s, {u"Łódź"_s, u"😀"_s}, u"Łódź & <😀> \"%s\""_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(ApplyArguments(c.text, c.args), c.shown);
    }
    // A null array must not be read even when the count says 3.
    EXPECT_TRUE(ArgsFromWide(nullptr, 3).isEmpty());
    const char16_t* one[] = {u"a"};
    EXPECT_TRUE(ArgsFromWide(one, 0).isEmpty());
}

TEST(TextLookup, Lists)
{
    const Built b("[L]\r\nc=red;green;blue;\r\nd=red;green\r\ne=a;;b;\r\n");
    EXPECT_EQ(GetListItem(b.Shell, "L", "c", 1), u"green"_s);
    EXPECT_EQ(GetListItem(b.Shell, "L", "c", 3), u""_s);
    EXPECT_EQ(GetListItemIndex(b.Shell, "L", "c", u"BLUE"_s), 2);
    EXPECT_EQ(GetListItemIndex(b.Shell, "L", "c", u"pink"_s), -1);
    EXPECT_EQ(GetListItemIndex(b.Shell, "X", "c", u"red"_s), -1);
    EXPECT_EQ(GetListItemCount(b.Shell, 0, "c"), 3);
    // "green" has no ";" after it and so is no item; asking for index 1 below gives an empty text.
    EXPECT_EQ(GetListItemCount(b.Shell, 0, "d"), 1);
    EXPECT_EQ(GetListItem(b.Shell, "L", "d", 1), u""_s);
    EXPECT_EQ(GetListItem(b.Shell, "L", "e", 1), u""_s);
    EXPECT_EQ(GetListItem(b.Shell, "L", "e", 2), u"b"_s);
    EXPECT_EQ(GetListItemCount(b.Shell, 1, "c"), -1);
    EXPECT_EQ(GetListItemCount(b.Shell, 0, "zz"), -1);
}

TEST(ShellEditor, WritesTheFileForm)
{
    LanguageShell shell;
    AddSection(shell, "A");
    AddValue(shell, 0, "K", u"x\r\ny\t#1"_s);
    // The line break, tab and number sign come out in raw form, and two blank lines close the
    // section.
    EXPECT_EQ(WriteShellText(shell), QByteArray("[A]\r\nK=x||y\\t##1\r\n\r\n\r\n"));
    EXPECT_EQ(WriteShellText(LanguageShell()), QByteArray());
}

TEST(ShellEditor, SavedShellReadsBack)
{
    LanguageShell shell;
    AddSection(shell, AnsiFromWide(u"ŻÓŁW"_s));
    // The key begins with an ASCII letter because the reader rejects a later line that starts
    // above 7E; further on in the name other letters are fine.
    AddValue(shell, 0, AnsiFromWide(u"gęś"_s), u"zażółć 50%% <&> \"q\""_s);
    AddValue(shell, 0, "lone", u"a\nb\rc"_s);
    const Built back(WriteShellText(shell));
    ASSERT_TRUE(back.Input.Ok);
    const QByteArray section = AnsiFromWide(u"żółw"_s);
    // The names are asked for in the opposite case, so this also checks folding after a save. The
    // stored "50%%" is written unchanged and shown as "50%".
    EXPECT_EQ(GetText(back.Shell, section, AnsiFromWide(u"GĘŚ"_s), {}), u"zażółć 50% <&> \"q\""_s);
    EXPECT_EQ(GetText(back.Shell, section, "lone", {}), u"a\r\nb\r\nc"_s)
        << "a lone line break must not split the entry";
    EXPECT_EQ(back.Shell.sections.At(0).Count(), 2u);
}

TEST(ShellEditor, SetValueForms)
{
    LanguageShell shell;
    AddSection(shell, "A");
    AddValue(shell, 0, "k", u"50%"_s);
    EXPECT_EQ(shell.sections.At(0).At(0).value, u"50%"_s) << "added as given";
    EXPECT_TRUE(SetValue(shell, 0, 0, u"50%"_s, false));
    EXPECT_EQ(shell.sections.At(0).At(0).value, u"50%%"_s);
    // With true the text is decoded as raw form: the bars become a line break and the comment is
    // dropped.
    EXPECT_TRUE(SetValue(shell, 0, 0, u"a||b # note"_s, true));
    EXPECT_EQ(shell.sections.At(0).At(0).value, u"a\r\nb "_s);
    EXPECT_FALSE(SetValue(shell, 0, 1, u"x"_s, false));
    EXPECT_FALSE(SetValue(shell, 1, 0, u"x"_s, false));
}

TEST(ShellEditor, MovesAndDeletes)
{
    LanguageShell shell;
    for (const char* n : {"A", "B", "C"})
        AddSection(shell, n);
    // The target is limited to the last place, giving B, C, A. Moving 2 to 0 further down brings
    // back A, B, C.
    EXPECT_EQ(SetSectionIndex(shell, 0, 1000), 2);
    EXPECT_EQ(shell.sections.At(2).name, "A");
    EXPECT_EQ(SetSectionIndex(shell, 1, 1), 1);
    EXPECT_EQ(SetSectionIndex(shell, 2, 0), 0);
    EXPECT_EQ(shell.sections.At(0).name, "A");
    EXPECT_EQ(SetSectionIndex(shell, 3, 0), -1);
    EXPECT_FALSE(DeleteSection(shell, 3));
    EXPECT_TRUE(DeleteSection(shell, 0));
    EXPECT_EQ(shell.sections.At(0).name, "B");
    EXPECT_FALSE(DeleteValue(shell, 0, 0));
}

TEST(ShellEditor, BackupAndRestore)
{
    LanguageShell shell;
    for (const char* n : {"A", "B", "C"})
        AddSection(shell, n);
    AddValue(shell, 1, "k", u"v"_s);
    // Makes the third section clash with "A", as renaming does not check. The backup therefore
    // holds A, B and a, and the restore has to settle the clash.
    SetSectionName(shell, 2, "a");
    TakeBackup(shell);
    DeleteSection(shell, 0);
    SetValue(shell, 0, 0, u"changed"_s, false);
    EXPECT_TRUE(RestoreBackup(shell));
    ASSERT_EQ(shell.sections.Count(), 2u) << "the later of two equal names remains";
    EXPECT_EQ(shell.sections.At(0).name, "B");
    EXPECT_EQ(shell.sections.At(1).name, "a");
    // Restored sections must point to the shell's own list, not to the list they were kept in.
    EXPECT_EQ(shell.sections.At(0).owner, &shell.sections);
    EXPECT_EQ(GetText(shell, "B", "k", {}), u"v"_s);
    // The first restore used the backup up.
    EXPECT_FALSE(RestoreBackup(shell));
}
