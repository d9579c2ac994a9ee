/*
 * Checks the text look-ups over lingo.so, in wide and 8-bit form, by section and key, by index and
 * by list item. The fixture binds the library and loads one test language that its tests share.
 * The tests outside the fixture cover an unbound library, where look-ups give empty texts or are
 * answered by texts the program installed. The binding and the installed texts are shared by the
 * whole process, so tests that install texts take them out again at the end.
 */
#include "AppTexts.h"
#include "Exception.h"
#include "GuiLingo.h"
#include "LanguageTexts.h"
#include "LibraryUnits.h"
#include "LingoExports.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The language is loaded once for the suite and addressed as shell 0; index 77 stands for a shell
// that does not exist.
class GuilingoTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        InitGUILingo(QStringLiteral(LG_BINARY_DIR "/lingo.so"));
        ASSERT_TRUE(
            Guilingo().Entry<decltype(GTL_LoadShell)>("GTL_LoadShell")(LG_TEST_DATA "/client.lng"));
    }
};

TEST_F(GuilingoTest, LookUpsWithArguments)
{
    EXPECT_EQ(GTL_LngStrW("MAIN", "Greeting", {u"Jan"_s}), u"Dzień dobry, Jan!"_s);
    // Section and key match in any letter case, and without arguments the %s stays in the text.
    EXPECT_EQ(GTL_LngStrW("main", "greeting"), u"Dzień dobry, %s!"_s);
    EXPECT_EQ(GTL_LngStrW("MAIN", "Two", {u"a"_s, u"b"_s}), u"a i b"_s);
    // A placeholder with no argument left for it stays visible.
    EXPECT_EQ(GTL_LngStrW("MAIN", "Two", {u"a"_s}), u"a i %s"_s);
    // A null string still counts as an argument: it fills its placeholder with nothing and does
    // not shift the next one.
    EXPECT_EQ(GTL_LngStrW("MAIN", "Two", {QString(), u"b"_s}), u" i b"_s);
    EXPECT_EQ(GTL_LngStrW("MAIN", "Empty"), QString());
    EXPECT_EQ(GTL_LngStrW("MAIN", "Missing"), QString());
    EXPECT_EQ(GTL_LngStrW_2(0, "MAIN", "Greeting", {u"Ewa"_s}), u"Dzień dobry, Ewa!"_s);
    EXPECT_EQ(GTL_LngStrW_2(77, "MAIN", "Greeting"), QString());
    // The 8-bit form holds the Polish letter as the single byte F1, not as UTF-8.
    EXPECT_EQ(GTL_LngStr("MAIN", "Greeting", {"Jan"}), QByteArray("Dzie\xf1 dobry, Jan!"));
    EXPECT_EQ(GTL_LngStr_2(0, "MAIN", "Two", {"x", "y"}), "x i y");
    EXPECT_EQ(GTL_LngStrW(12345), QString()); // the program carries no string table here
    EXPECT_EQ(GTL_GetListItemW2("MAIN", "Colors", 1), u"zielony"_s);
    EXPECT_EQ(GTL_GetSectionName2(unsigned(LG_ENTRY(Guilingo(), GTL_GetSectionIndex)("Padded"))),
              "Padded");
}

// Arguments packed into the shared lists are read up to the count of the look-up made next.
TEST_F(GuilingoTest, PackedArgumentLists)
{
    EXPECT_EQ(GTL_LngStrW("MAIN", "Two", GTL_StrArgsW(u"a"_s, u"b"_s), 2), u"a i b"_s);
    // The count decides, not the number of packed arguments: two are packed, one is used.
    EXPECT_EQ(GTL_LngStrW("MAIN", "Two", GTL_StrArgsW(u"a"_s, u"b"_s), 1), u"a i %s"_s);
    EXPECT_EQ(GTL_LngStrW_2(0, "MAIN", "Two", GTL_StrArgsW(QString(), u"b"_s), 2), u" i b"_s);
    EXPECT_EQ(GTL_LngStr("MAIN", "Greeting", GTL_StrArgsA("Jan"), 1),
              QByteArray("Dzie\xf1 dobry, Jan!"));
    // A later packing overwrites every slot: the second argument of the first one is gone.
    GTL_StrArgsA("x", "y");
    EXPECT_EQ(GTL_LngStr_2(0, "MAIN", "Two", GTL_StrArgsA("z"), 2), "z i ");
    EXPECT_EQ(GTL_LngStrW(12345, GTL_StrArgsW(u"q"_s), 1), QString());
}

TEST_F(GuilingoTest, ValuesAndListItemsIn8Bits)
{
    const unsigned main = unsigned(LG_ENTRY(Guilingo(), GTL_GetSectionIndex)("MAIN"));
    EXPECT_EQ(GTL_GetValue2(main, 0), QByteArray("Dzie\xf1 dobry, %s!"));
    EXPECT_EQ(GTL_GetListItem2("MAIN", "Colors", 0), "czerwony");
    EXPECT_EQ(GTL_GetListItem2(0, "MAIN", "Colors", 1), "zielony");
    EXPECT_EQ(GTL_GetListItemW2(0, "MAIN", "Colors", 1), u"zielony"_s);
    EXPECT_EQ(GTL_GetListItem2(77, "MAIN", "Colors", 1), QByteArray());
    // An index past the end of the list gives an empty text, as a missing shell does.
    EXPECT_EQ(GTL_GetListItem2("MAIN", "Colors", 5), QByteArray());
}

TEST_F(GuilingoTest, FoundationTextsComeFromTheLibrary)
{
    InstallLingoLanguageTexts();
    // Text gives the stored pattern with its %s; LanguageText below also fills in the arguments.
    EXPECT_EQ(CurrentLanguageTexts().Text(u"Calculators", u"ErrorCannotRun"),
              u"Nie można uruchomić pliku %s."_s);
    EXPECT_EQ(LanguageText(u"Calculators", u"ErrorCannotRun", {u"/opt/lg/vies"_s}),
              u"Nie można uruchomić pliku /opt/lg/vies."_s);
    EXPECT_EQ(CurrentLanguageTexts().ListItem(u"MAIN", u"Colors", 0), u"czerwony"_s);
    // Later tests must not find the library's texts still installed.
    InstallLanguageTexts(nullptr);
}

TEST(Guilingo, RefusedWithTheSameText)
{
    // Two different failures, a missing file and a library of another kind, must look the same to
    // the caller.
    for (const QString& path :
         {u"/nonexistent/lingo.so"_s, QStringLiteral(PROBES_DIR "/storage_stub_complete.so")}) {
        try {
            InitGUILingo(path);
            ADD_FAILURE() << "bound";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), u"Cannot initialize lingo.so."_s);
        }
        // A failed attempt leaves the library unbound, even if an earlier suite in this process
        // had bound it.
        EXPECT_FALSE(Guilingo().IsBound());
        EXPECT_EQ(GTL_LngStrW("MAIN", "Greeting"), QString()); // unbound: empty texts
    }
}

} // namespace

namespace {

// A program without the language library (a calculator) looks its texts up in the texts it
// installed; the library's own texts, unbound, give nothing rather than asking themselves.
TEST(Guilingo, UnboundTheInstalledTextsAnswer)
{
    // Drops a binding left by earlier tests, so that the answers below cannot come from the
    // library.
    FreeGUILingo();
    class OwnTexts final : public LanguageTexts
    {
    public:
        QString Text(QStringView section, QStringView key) const override
        {
            return section == u"PrintPreviewWnd" && key == u"Page" ? u"Strona %s z %s"_s
                                                                   : QString();
        }
        QString ListItem(QStringView, QStringView, int) const override { return {}; }
    } own;
    // The installed object is local to this test, so it has to be replaced before the test
    // returns.
    InstallLanguageTexts(&own);
    EXPECT_EQ(GTL_LngStrW("PrintPreviewWnd", "Page", {u"1"_s, u"3"_s}), u"Strona 1 z 3"_s);
    EXPECT_EQ(GTL_LngStrW("PrintPreviewWnd", "Caption"), QString());
    InstallLingoLanguageTexts();
    EXPECT_EQ(GTL_LngStrW("PrintPreviewWnd", "Page"), QString());
    InstallLanguageTexts(nullptr);
}

} // namespace
