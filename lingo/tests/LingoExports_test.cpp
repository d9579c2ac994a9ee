// The entry points as a program reaches them: lingo.so loaded with dlopen. The library's state
// is process-wide, so each test starts by putting it back as loading left it.
#include "LingoLibrary.h"
#include "ModuleExports.h"
#include "TempDir.h"

#include <QFile>

#include <gtest/gtest.h>

#include <map>

using namespace Qt::StringLiterals;

namespace {

// LG_TEST_DATA has to be a string literal, since it is joined to "/" by the preprocessor's rule
// for adjacent literals.
QString Fixture(const char* name)
{
    return QStringLiteral(LG_TEST_DATA "/") + QLatin1String(name);
}

// A file that does not open is recorded as a failure but does not stop the test, which then goes
// on with an empty array.
QByteArray FixtureBytes(const char* name)
{
    QFile f(Fixture(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

// Paths go in as 8-bit text; the fixtures' paths are ASCII.
QByteArray Path(const QString& path)
{
    return path.toLatin1();
}

// A resource module with embedded languages and a string table.
struct TestResources
{
    std::map<int, QByteArray> Data;
    std::map<int, QString> Strings;
    // The context is the address of this object, so a TestResources must stay where it was built:
    // a copy's Module would still search the maps of the first one.
    LingoResourceModule Module{this, &FindData, &LoadString};

    static bool FindData(void* context, int id, QByteArray* out)
    {
        // The lookup uses find, not operator[], so asking for an unknown id adds no empty entry,
        // and on a miss *out keeps what it held.
        const auto& data = static_cast<TestResources*>(context)->Data;
        const auto it = data.find(id);
        if (it == data.end())
            return false;
        *out = it->second;
        return true;
    }
    static bool LoadString(void* context, int id, QString* out)
    {
        const auto& strings = static_cast<TestResources*>(context)->Strings;
        const auto it = strings.find(id);
        if (it == strings.end())
            return false;
        *out = it->second;
        return true;
    }
};

class LingoExports : public testing::Test
{
protected:
    LingoLibrary Lib{QStringLiteral(LG_BINARY_DIR)};

    void SetUp() override
    {
        // Frees the shells of the test before and leaves one empty shell, active at index 0, with
        // index numbering started over.
        GTL(Lib, GTL_FreeAllShells)();
        // A module registered by a test points into that test's local TestResources, so it is
        // taken out before the next test makes its own calls.
        GTL(Lib, GTL_SetResourceModule)(nullptr);
        GTL(Lib, GTL_SetStreamDecoder)(nullptr);
        GTL(Lib, GTL_SetAppObject)(nullptr);
    }

    // The library is told of size units while the buffer has one more. All of it is filled with
    // '?', and fromUtf16 without a length reads up to a zero, so the result is right only if the
    // library writes the terminator. A text that is not found also returns true and gives an empty
    // string.
    QString StringW(const char* section, const char* key, std::vector<const char16_t*> args = {},
                    unsigned size = 256) const
    {
        std::vector<char16_t> buffer(size + 1, u'?');
        EXPECT_TRUE(GTL(Lib, GTL_GetStringW)(section, key, args.data(), unsigned(args.size()),
                                             buffer.data(), size));
        return QString::fromUtf16(buffer.data());
    }
    bool Load(const char* fixture) const
    {
        // The temporary byte array lives until the end of the full expression, so the pointer from
        // constData stays valid for the whole call.
        return GTL(Lib, GTL_LoadShell)(Path(Fixture(fixture)).constData());
    }
};

} // namespace

TEST(LingoModule, ExportsExactlyItsEntryPoints)
{
    // The same table drives the binding in LingoLibrary.h, so it has to change together with the
    // library's exports.
    EXPECT_TRUE(ExportsExactly(QStringLiteral(LG_BINARY_DIR "/lingo.so"), kLingoEntryNames));
}

TEST_F(LingoExports, InitialState)
{
    // One empty shell exists from the start, so a program can load a language without creating a
    // shell first.
    EXPECT_EQ(GTL(Lib, GTL_GetShellCount)(), 1u);
    EXPECT_EQ(GTL(Lib, GTL_GetActiveShell)(), 0u);
    EXPECT_EQ(GTL(Lib, GTL_GetSectionCount)(), 0u);
    EXPECT_EQ(StringW("A", "B"), u""_s);
    // Filled beforehand, so that the empty result must have been written by the call.
    char name[4] = "xyz";
    GTL(Lib, GTL_GetDefaultFileName)(name, sizeof name);
    EXPECT_STREQ(name, "");
}

TEST_F(LingoExports, RegistryKeepsIndices)
{
    EXPECT_EQ(GTL(Lib, GTL_CreateNewShell)(), 1u);
    EXPECT_EQ(GTL(Lib, GTL_CreateNewShell)(), 2u);
    ASSERT_TRUE(GTL(Lib, GTL_ActivateShell)(2));
    EXPECT_EQ(GTL(Lib, GTL_AddSection)("MARK"), 0u);

    EXPECT_TRUE(GTL(Lib, GTL_FreeShell)(1));
    // Shell 2 was active and is not the one freed, yet the active index falls back to 0.
    EXPECT_EQ(GTL(Lib, GTL_GetActiveShell)(), 0u);
    // The count covers live shells, here 0 and 2. It is not an upper bound for indices: a loop
    // from 0 to count - 1 would miss shell 2.
    EXPECT_EQ(GTL(Lib, GTL_GetShellCount)(), 2u);
    EXPECT_FALSE(GTL(Lib, GTL_ActivateShell)(1));
    char16_t buffer[8] = u"keep";
    EXPECT_FALSE(GTL(Lib, GTL_GetStringW_2)(1, "A", "B", nullptr, 0, buffer, 8));
    EXPECT_EQ(QString::fromUtf16(buffer), u"keep"_s) << "an invalid shell leaves the buffer alone";
    EXPECT_TRUE(GTL(Lib, GTL_ActivateShell)(2));
    EXPECT_EQ(GTL(Lib, GTL_GetSectionCount)(), 1u) << "index 2 still reaches the same shell";
    // A freed index is not handed out again: with 0 and 2 alive and 1 free, the next shell gets 3.
    // An index kept by a caller therefore cannot come to mean another shell until
    // GTL_FreeAllShells restarts the numbering.
    EXPECT_EQ(GTL(Lib, GTL_CreateNewShell)(), 3u);
    EXPECT_EQ(GTL(Lib, GTL_GetListItemCount_2)(1, 0, "x"), -1);
    EXPECT_EQ(GTL(Lib, GTL_GetListItemIndex_2)(1, "a", "b", "c"), -1);
    EXPECT_FALSE(GTL(Lib, GTL_FreeShell)(1));
    EXPECT_FALSE(GTL(Lib, GTL_FreeShell)(99));

    EXPECT_TRUE(GTL(Lib, GTL_FreeAllShells)());
    EXPECT_EQ(GTL(Lib, GTL_GetShellCount)(), 1u);
    EXPECT_EQ(GTL(Lib, GTL_GetActiveShell)(), 0u);
    EXPECT_EQ(GTL(Lib, GTL_GetSectionCount)(), 0u);
}

TEST_F(LingoExports, FreeingTheOnlyShellAddsAnEmptyOne)
{
    GTL(Lib, GTL_AddSection)("A");
    EXPECT_TRUE(GTL(Lib, GTL_FreeShell)(0));
    // There is always a shell to work on. The replacement takes the next index, 1, rather than the
    // freed 0, and has none of the old sections.
    EXPECT_EQ(GTL(Lib, GTL_GetActiveShell)(), 1u);
    EXPECT_EQ(GTL(Lib, GTL_GetShellCount)(), 1u);
    EXPECT_EQ(GTL(Lib, GTL_GetSectionCount)(), 0u);
}

TEST_F(LingoExports, ResultBufferRule)
{
    ASSERT_TRUE(Load("valid.lng"));
    GTL(Lib, GTL_AddValue)(GTL(Lib, GTL_GetSectionIndex)("MAIN"), "Ten", u"0123456789");
    char16_t wide[8] = u"abcdefg";
    // A size of 0 or a null buffer means nothing is written, and the call still reports success.
    EXPECT_TRUE(GTL(Lib, GTL_GetStringW)("MAIN", "Ten", nullptr, 0, wide, 0));
    EXPECT_EQ(wide[0], u'a');
    EXPECT_TRUE(GTL(Lib, GTL_GetStringW)("MAIN", "Ten", nullptr, 0, nullptr, 5));
    // With size 1 there is room for the terminator only: wide[0] becomes zero and wide[1] keeps
    // its 'b'.
    EXPECT_TRUE(GTL(Lib, GTL_GetStringW)("MAIN", "Ten", nullptr, 0, wide, 1));
    EXPECT_EQ(wide[0], u'\0');
    EXPECT_EQ(wide[1], u'b');
    // The size includes the terminator, so 5 units hold four characters of "0123456789".
    EXPECT_EQ(StringW("MAIN", "Ten", {}, 5), u"0123"_s);
    char ansi[6] = "zzzzz";
    EXPECT_TRUE(GTL(Lib, GTL_GetString)("MAIN", "Ten", nullptr, 0, ansi, 5));
    EXPECT_STREQ(ansi, "0123");
    EXPECT_EQ(ansi[5], '\0');

    char name[3];
    GTL(Lib, GTL_GetSectionName)(1, name, sizeof name);
    EXPECT_STREQ(name, "MA");
    // An index out of range empties the buffer, unlike an invalid shell, which leaves it as it
    // was.
    GTL(Lib, GTL_GetSectionName)(99, name, sizeof name);
    EXPECT_STREQ(name, "");
    GTL(Lib, GTL_GetValueName)(0, 99, name, sizeof name);
    EXPECT_STREQ(name, "");
}

TEST_F(LingoExports, LooksUpWithArguments)
{
    ASSERT_TRUE(Load("valid.lng"));
    // Section and key names match without regard to case, and the argument is put into the text
    // found.
    EXPECT_EQ(StringW("main", "greeting", {u"Łukasz"}), u"Dzień dobry, Łukasz!"_s);
    // MAIN does not hold OK itself; the text is reached through the section's $INCLUDE value.
    EXPECT_EQ(StringW("MAIN", "OK"), u"Zażółć gęślą jaźń"_s);

    // 8-bit: arguments and result in Windows-1250.
    const char* args[] = {"\xA3ukasz"};
    char out[64];
    EXPECT_TRUE(GTL(Lib, GTL_GetString)("MAIN", "Greeting", args, 1, out, sizeof out));
    EXPECT_STREQ(out, "Dzie\xF1 dobry, \xA3ukasz!");
    EXPECT_TRUE(GTL(Lib, GTL_GetString_2)(0, "MAIN", "Percent", nullptr, 0, out, sizeof out));
    // The space at the end belongs to the value and must survive loading.
    EXPECT_STREQ(out, "50% done # not a comment ");

    char16_t item[16];
    EXPECT_TRUE(GTL(Lib, GTL_GetListItemW)("MAIN", "Colors", 1, item, 16));
    EXPECT_EQ(QString::fromUtf16(item), u"green"_s);
    // Items count from 0, so index 3 is just past the three colours. That gives an empty text and
    // true, not a failure.
    EXPECT_TRUE(GTL(Lib, GTL_GetListItem)("MAIN", "Colors", 3, out, sizeof out));
    EXPECT_STREQ(out, "");
    EXPECT_EQ(GTL(Lib, GTL_GetListItemIndexW)("MAIN", "Colors", u"BLUE"), 2);
    EXPECT_EQ(GTL(Lib, GTL_GetListItemIndex)("MAIN", "Colors", "Red"), 0);
    // The count takes the section's index, 1 for MAIN, where the other list calls here take its
    // name.
    EXPECT_EQ(GTL(Lib, GTL_GetListItemCount)(1, "Colors"), 3);
}

TEST_F(LingoExports, StringTable)
{
    TestResources res;
    // A string table entry is treated as raw language text: "%%" becomes "%", "%s" takes the
    // argument, "||" becomes a CR LF pair, and the text from "#" on is dropped while the space
    // before it stays.
    res.Strings[1203] = u"Saved 50%% of %s||next # note"_s;
    GTL(Lib, GTL_SetResourceModule)(&res.Module);
    const char16_t* args[] = {u"x"};
    char16_t out[64];
    EXPECT_TRUE(GTL(Lib, GTL_GetStringResW)(1203, args, 1, out, 64));
    EXPECT_EQ(QString::fromUtf16(out), u"Saved 50% of x\r\nnext "_s);
    // An id that is not in the table gives an empty text and true; false is kept for an invalid
    // shell, as with index 5 below.
    EXPECT_TRUE(GTL(Lib, GTL_GetStringResW)(7, args, 1, out, 64));
    EXPECT_EQ(QString::fromUtf16(out), u""_s);
    char ansi[8] = "keep";
    EXPECT_FALSE(GTL(Lib, GTL_GetStringRes_2)(5, 1203, nullptr, 0, ansi, 8));
    EXPECT_STREQ(ansi, "keep");
}

TEST_F(LingoExports, LoadReplacesTheShellAndHeader)
{
    ASSERT_TRUE(Load("repeated_sections.lng"));
    ASSERT_TRUE(Load("valid.lng"));
    EXPECT_EQ(StringW("A", "x"), u""_s) << "nothing of the earlier language is left";
    LangHeader h;
    GTL(Lib, GTL_GetLangHeader)(&h);
    EXPECT_EQ(h.Symbol, "PL");
    EXPECT_EQ(h.Name, u"Polski"_s);
    EXPECT_EQ(h.FileName, Path(Fixture("valid.lng")));

    // A failed load leaves the shell as it was, so the texts of valid.lng must still be there
    // after each bad file.
    for (const char* bad : {"missing.lng", "invalid_utf8.lng", "no_head.txt"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(Load(bad));
        EXPECT_EQ(StringW("MAIN", "Title"), u"Own"_s);
    }
    LangHeader other;
    EXPECT_TRUE(GTL(Lib, GTL_GetShellHdr)(0, &other));
    EXPECT_EQ(other.Name, u"Polski"_s);
    EXPECT_FALSE(GTL(Lib, GTL_GetShellHdr)(4, &other));
}

TEST_F(LingoExports, HeaderOnly)
{
    LangHeader h;
    EXPECT_TRUE(GTL(Lib, GTL_LoadShellHdr)(Path(Fixture("utf16be.lng")).constData(), &h));
    EXPECT_EQ(h.Symbol, "PL");
    // Reading a header alone puts nothing into the active shell.
    EXPECT_EQ(GTL(Lib, GTL_GetSectionCount)(), 0u);
    LangHeader untouched{"XX", u"Keep"_s, "f"};
    EXPECT_FALSE(GTL(Lib, GTL_LoadShellHdr)(Path(Fixture("no_head.txt")).constData(), &untouched));
    EXPECT_EQ(untouched.Name, u"Keep"_s);
    // On failure the file name is still set to the path asked for, while the other fields keep
    // their values. A caller cannot take a filled FileName as a sign of success.
    EXPECT_EQ(untouched.FileName, Path(Fixture("no_head.txt")));
    // A file with invalid UTF-8 gives no header at all, in contrast to the stream below.
    EXPECT_FALSE(
        GTL(Lib, GTL_LoadShellHdr)(Path(Fixture("invalid_utf8.lng")).constData(), &untouched));

    // A stream still yields its header when the bad line comes after it.
    TMemoryStream stream(QByteArray("[HEAD]\r\nSymbol=EN\r\nName=English\r\n\xC5\xBBx=1\r\n"));
    // Keeps anything the two calls print out of the test log. The capture has to be ended by
    // GetCapturedStdout before another one can start.
    testing::internal::CaptureStdout();
    EXPECT_TRUE(GTL(Lib, GTL_LoadShellHdrMem)(&stream, &h));
    EXPECT_FALSE(GTL(Lib, GTL_LoadShellMem)(&stream));
    testing::internal::GetCapturedStdout();
    // A stream has no path, so the name is empty, although h was filled from a file above.
    EXPECT_EQ(h.FileName, "");
}

TEST_F(LingoExports, MultiPartLoads)
{
    // The arrays of pointers below refer into these byte arrays, which therefore need names and
    // must outlive the calls.
    const QByteArray first = Path(Fixture("valid.lng"));
    const QByteArray second = Path(Fixture("second_part.lng"));
    const QByteArray missing = Path(Fixture("missing.lng"));
    const char* both[] = {first.constData(), second.constData()};
    EXPECT_FALSE(GTL(Lib, GTL_LoadMultiPartShell)(both, 0));
    ASSERT_TRUE(GTL(Lib, GTL_LoadMultiPartShell)(both, 2));
    EXPECT_EQ(StringW("EXTRA", "More"), u"Więcej"_s) << "the second part's mark is dropped";
    // The first part is required, while a later part that is missing is skipped and the load
    // succeeds.
    const char* firstMissing[] = {missing.constData(), first.constData()};
    EXPECT_FALSE(GTL(Lib, GTL_LoadMultiPartShell)(firstMissing, 2));
    const char* secondMissing[] = {first.constData(), missing.constData()};
    ASSERT_TRUE(GTL(Lib, GTL_LoadMultiPartShell)(secondMissing, 2));
    // Empty because the load replaced the earlier two-part result instead of adding to it.
    EXPECT_EQ(StringW("EXTRA", "More"), u""_s);

    TMemoryStream a(FixtureBytes("valid.lng"));
    // An empty stream between two good ones is passed over like a missing file, and the part after
    // it is still read.
    TMemoryStream empty;
    TMemoryStream b(FixtureBytes("second_part.lng"));
    TMemoryStream* streams[] = {&a, &empty, &b};
    ASSERT_TRUE(GTL(Lib, GTL_LoadMultiPartShellMem)(streams, 3));
    EXPECT_EQ(StringW("EXTRA", "More"), u"Więcej"_s);
    LangHeader h;
    GTL(Lib, GTL_GetLangHeader)(&h);
    EXPECT_EQ(h.FileName, "");
}

TEST_F(LingoExports, EmbeddedLanguages)
{
    TempDir dir;
    TestResources res;
    res.Data[7] = FixtureBytes("valid.lng");
    res.Data[8] = FixtureBytes("second_part.lng");
    GTL(Lib, GTL_SetResourceModule)(&res.Module);
    ASSERT_TRUE(GTL(Lib, GTL_LoadShellRes)(7 + 65536)) << "only the low 16 bits count";
    EXPECT_EQ(StringW("MAIN", "Title"), u"Own"_s);
    // Id 9 has no data. As it is not the first part it is skipped, and 8 is still merged in.
    const int ids[] = {7, 9, 8};
    ASSERT_TRUE(GTL(Lib, GTL_LoadMultiPartShellRes)(ids, 3));
    EXPECT_EQ(StringW("EXTRA", "More"), u"Więcej"_s);
    LangHeader h;
    EXPECT_FALSE(GTL(Lib, GTL_LoadShellHdrRes)(9, &h));
    EXPECT_TRUE(GTL(Lib, GTL_LoadShellHdrRes)(7, &h));

    const QString out = dir.File(u"restored.lng"_s);
    // The file exists beforehand, so the restore has to replace its content completely.
    dir.Write(u"restored.lng"_s, "old content that is longer than nothing");
    EXPECT_TRUE(GTL(Lib, GTL_RestoreLngFile)(Path(out).constData(), 7));
    EXPECT_EQ(dir.Read(u"restored.lng"_s), res.Data[7]);
    EXPECT_FALSE(GTL(Lib, GTL_RestoreLngFile)(Path(dir.File(u"x.lng"_s)).constData(), 9));
    // A missing resource must not leave an empty file behind.
    EXPECT_FALSE(QFile::exists(dir.File(u"x.lng"_s)));
    EXPECT_TRUE(GTL(Lib, GTL_RestoreDefaultLngFile)(nullptr));
}

TEST_F(LingoExports, StreamDecoder)
{
    // Static, because a lambda can become a plain function pointer only if it captures nothing.
    static int calls = 0;
    GTL(Lib, GTL_SetStreamDecoder)
    ([](TMemoryStream* s) {
        ++calls;
        *s = TMemoryStream(QByteArray(s->Bytes()).replace("Own", "Decoded"));
        // Returning true accepts the stream. The decoder may change its length: "Own" grows to
        // "Decoded" by assigning a whole new stream.
        return true;
    });
    TMemoryStream stream(FixtureBytes("valid.lng"));
    ASSERT_TRUE(GTL(Lib, GTL_LoadShellMem)(&stream));
    EXPECT_GT(calls, 0);
    EXPECT_EQ(StringW("MAIN", "Title"), u"Decoded"_s);
    // A decoder that returns false makes the load fail, and the decoder applies to files as well
    // as to streams.
    GTL(Lib, GTL_SetStreamDecoder)([](TMemoryStream*) { return false; });
    EXPECT_FALSE(Load("valid.lng"));
    GTL(Lib, GTL_SetStreamDecoder)(nullptr);
    EXPECT_TRUE(Load("valid.lng"));
}

TEST_F(LingoExports, AvailableShells)
{
    TempDir dir;
    dir.Write(u"en.lng"_s, FixtureBytes("repeated_sections.lng"));
    dir.Write(u"pl.lng"_s, FixtureBytes("valid.lng"));
    dir.Write(u"notes.lng"_s, FixtureBytes("no_head.txt"));
    dir.Write(u"other.txt"_s, FixtureBytes("valid.lng"));
    QDir(dir.Path()).mkdir(u"sub.lng"_s);
    const QByteArray mask = Path(dir.Path()) + "/*.lng";
    // Four entries match the mask, but notes.lng has no header and sub.lng is a directory, which
    // leaves en.lng and pl.lng.
    EXPECT_EQ(GTL(Lib, GTL_LoadAvailableShellsHdrs)(mask.constData()), 2u);
    EXPECT_EQ(GTL(Lib, GTL_GetAvailableShellsCount)(), 2u);
    LangHeader h;
    // The path is matched without regard to case, and the header reports the name as it is on
    // disk.
    const QByteArray pl = Path(dir.Path()) + "/PL.LNG";
    GTL(Lib, GTL_GetAvailableShellHdr_File)(pl.constData(), &h);
    EXPECT_EQ(h.Name, u"Polski"_s);
    EXPECT_EQ(h.FileName, Path(dir.Path()) + "/pl.lng");
    // The order of the list is not relied on, so only a filled symbol is checked.
    GTL(Lib, GTL_GetAvailableShellHdr_Indx)(0, &h);
    EXPECT_FALSE(h.Symbol.isEmpty());
    // Each scan returns its own count: 0 here, with nothing carried over from the 2 found before.
    EXPECT_EQ(GTL(Lib, GTL_LoadAvailableShellsHdrs)((Path(dir.Path()) + "/*.none").constData()),
              0u);
}

TEST_F(LingoExports, BrowseEditAndSave)
{
    ASSERT_TRUE(Load("valid.lng"));
    const int main = GTL(Lib, GTL_GetSectionIndex)("main");
    ASSERT_EQ(main, 1);
    EXPECT_EQ(GTL(Lib, GTL_GetSectionIndex)("nope"), -1);
    // The values have indices 0 to 5, which is why the value added below gets 6. The $INCLUDE line
    // counts as one of them.
    EXPECT_EQ(GTL(Lib, GTL_GetValueCount)(main), 6u);
    EXPECT_EQ(GTL(Lib, GTL_GetValueCount)(99), 0u);
    EXPECT_EQ(GTL(Lib, GTL_GetValueIndex)(main, "$INCLUDE"), 0);
    EXPECT_EQ(GTL(Lib, GTL_GetValueIndex)(main, "OK"), -1) << "includes are not followed";
    const int lines = GTL(Lib, GTL_GetValueIndex)(main, "Lines");
    char16_t raw[64];
    GTL(Lib, GTL_GetValueW)(main, lines, raw, 64);
    // The raw form comes back as written in the file, with "||" and a backslash followed by t
    // still unconverted.
    EXPECT_EQ(QString::fromUtf16(raw), u"one||two\\tthree"_s);

    // Takes finished text and escapes it for storage: "50%" is kept as "50%%" and reads back
    // through a lookup as "50%".
    EXPECT_TRUE(GTL(Lib, GTL_SetValueW)(main, lines, u"50%"));
    GTL(Lib, GTL_GetValueW)(main, lines, raw, 64);
    EXPECT_EQ(QString::fromUtf16(raw), u"50%%"_s);
    EXPECT_EQ(StringW("MAIN", "Lines"), u"50%"_s);
    // Takes text already in raw form, so "||" stays as it is, while the comment is cut off and the
    // space before it is kept.
    EXPECT_TRUE(GTL(Lib, GTL_SetValueFromRawW)(main, lines, u"a||b # note"));
    GTL(Lib, GTL_GetValueW)(main, lines, raw, 64);
    EXPECT_EQ(QString::fromUtf16(raw), u"a||b "_s);
    // The letter d is written as \x64 because a plain d after \xF3 would be read as one more hex
    // digit.
    EXPECT_TRUE(GTL(Lib, GTL_SetValue)(main, lines, "\xB3\xF3\x64\x9F"));
    EXPECT_EQ(StringW("MAIN", "Lines"), u"łódź"_s);
    EXPECT_FALSE(GTL(Lib, GTL_SetValueW)(main, 99, u"x"));
    EXPECT_TRUE(GTL(Lib, GTL_SetValueName)(main, lines, "Renamed"));
    EXPECT_TRUE(GTL(Lib, GTL_SetSectionName)(0, "HEAD"));
    EXPECT_EQ(GTL(Lib, GTL_AddValue)(main, "", u"v"), 6);
    EXPECT_EQ(GTL(Lib, GTL_AddValue)(99, "x", u"v"), -1);
    EXPECT_EQ(GTL(Lib, GTL_SetValueIndex)(main, 6, 0), 0);
    // The unnamed value was just moved from 6 to 0, so this removes it and not the $INCLUDE.
    EXPECT_TRUE(GTL(Lib, GTL_DeleteValue)(main, 0));
    EXPECT_EQ(GTL(Lib, GTL_AddSection)(""), 3u);
    // Adding a name that exists gives the index of the existing section, so only one section has
    // to be deleted afterwards.
    EXPECT_EQ(GTL(Lib, GTL_AddSection)(""), 3u);
    EXPECT_TRUE(GTL(Lib, GTL_DeleteSection)(3));

    TempDir dir;
    const QByteArray path = Path(dir.File(u"saved.lng"_s));
    ASSERT_TRUE(GTL(Lib, GTL_SaveShell)(path.constData()));
    TMemoryStream saved(QByteArray("stale bytes, longer than nothing"));
    // The stream starts with old content and its position at the end. Saving must replace all of
    // it and leave the position after the last new byte.
    saved.Seek(0, soEnd);
    ASSERT_TRUE(GTL(Lib, GTL_SaveShellMem)(&saved));
    const QByteArray stream = saved.Bytes();
    EXPECT_EQ(saved.Position(), stream.size());
    EXPECT_EQ(dir.Read(u"saved.lng"_s), stream);
    EXPECT_TRUE(stream.startsWith("[HEAD]\r\nSymbol=PL\r\nName=Polski\r\n\r\n\r\n[MAIN]\r\n"));
    EXPECT_FALSE(GTL(Lib, GTL_SaveShell_2)(9, path.constData()));
    EXPECT_FALSE(GTL(Lib, GTL_SaveShell)(Path(dir.File(u"no/such/dir/x.lng"_s)).constData()));

    // The saved file loads back into another shell with the same texts.
    const unsigned other = GTL(Lib, GTL_CreateNewShell)();
    // Loading goes into the active shell, so the new one has to be activated first.
    ASSERT_TRUE(GTL(Lib, GTL_ActivateShell)(other));
    ASSERT_TRUE(GTL(Lib, GTL_LoadShell)(path.constData()));
    EXPECT_EQ(StringW("MAIN", "Renamed"), u"łódź"_s);
    TMemoryStream again;
    ASSERT_TRUE(GTL(Lib, GTL_SaveShellMem_2)(other, &again));
    // Saving a reloaded language gives the same bytes again.
    EXPECT_EQ(again.Bytes(), stream);
}

TEST_F(LingoExports, BackupAndRestore)
{
    ASSERT_TRUE(Load("valid.lng"));
    EXPECT_FALSE(GTL(Lib, GTL_RestoreShell)());
    GTL(Lib, GTL_BackupShell)();
    GTL(Lib, GTL_DeleteSection)(0);
    // With section 0 deleted, MAIN has moved down to index 0, so this changes a value of MAIN.
    GTL(Lib, GTL_SetValueW)(0, 1, u"changed");
    EXPECT_TRUE(GTL(Lib, GTL_RestoreShell)());
    EXPECT_EQ(GTL(Lib, GTL_GetSectionCount)(), 3u);
    EXPECT_EQ(StringW("MAIN", "Title"), u"Own"_s);
    EXPECT_EQ(StringW("MAIN", "OK"), u"Zażółć gęślą jaźń"_s) << "includes resolve after a restore";
    // A restore uses up the backup, so a second one has nothing to go back to.
    EXPECT_FALSE(GTL(Lib, GTL_RestoreShell)());
    GTL(Lib, GTL_BackupShell_2)(0);
    GTL(Lib, GTL_DeleteSection)(0);
    EXPECT_TRUE(GTL(Lib, GTL_RestoreShell_2)(0));
    EXPECT_FALSE(GTL(Lib, GTL_RestoreShell_2)(5));
    EXPECT_EQ(GTL(Lib, GTL_GetSectionCount)(), 3u);
}

TEST_F(LingoExports, NullArgumentsFailCleanly)
{
    EXPECT_FALSE(GTL(Lib, GTL_LoadShell)(nullptr));
    EXPECT_FALSE(GTL(Lib, GTL_LoadShellMem)(nullptr));
    EXPECT_FALSE(GTL(Lib, GTL_LoadMultiPartShell)(nullptr, 2));
    EXPECT_FALSE(GTL(Lib, GTL_LoadShellHdr)("x", nullptr));
    EXPECT_FALSE(GTL(Lib, GTL_SaveShellMem)(nullptr));
    EXPECT_FALSE(GTL(Lib, GTL_UpdateMe)(nullptr));
    // No result is checked for this call and the two after it; the test is that they return.
    GTL(Lib, GTL_UpdateMeRes)(nullptr);
    GTL(Lib, GTL_UpdateAll)();
    GTL(Lib, GTL_GetLangHeader)(nullptr);
    // A null name counts as a text that is not found, which is a success, and the count of 3 with
    // a null argument array must not be followed.
    EXPECT_TRUE(GTL(Lib, GTL_GetStringW)(nullptr, nullptr, nullptr, 3, nullptr, 0));
    EXPECT_EQ(GTL(Lib, GTL_GetListItemIndexW)(nullptr, nullptr, nullptr), -1);
}
