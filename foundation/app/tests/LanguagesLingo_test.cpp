// Languages over the real lingo.so, with language data served by the test.
#include "GuiLingo.h"
#include "Languages.h"
#include "LibraryUnits.h"
#include "LingoExports.h"

#include <gtest/gtest.h>

#include <map>

using namespace Qt::StringLiterals;

namespace {

// Set 1 is the reference. Set 2 lacks A/y and has a section C and a key B/extra that the reference
// does not know. Set 3 has the same keys as the reference, with x and y swapped.
const std::map<int, QByteArray> kData = {
    {1, "[HEAD]\nSymbol=PL\nName=Wzorzec\n[A]\nx=1\ny=2\n[B]\nz=3\n"},
    {2, "[HEAD]\nSymbol=EN\nName=Copy\n[A]\nx=one\n[C]\nw=4\n[B]\nz=three\nextra=5\n"},
    {3, "[HEAD]\nSymbol=PL\nName=Equal\n[A]\ny=2\nx=1\n[B]\nz=3\n"},
};

// Gives each test the library with no languages registered and no shells loaded, so shell numbers
// do not depend on the tests run before.
class LanguagesLingo : public testing::Test
{
protected:
    void SetUp() override
    {
        InitGUILingo(QStringLiteral(LG_BINARY_DIR "/lingo.so"));
        ResetLanguages();
        LG_ENTRY(Guilingo(), GTL_FreeAllShells)();
        // Static because the library is handed its address and calls it later, when the test
        // bodies load their languages.
        static const LingoResourceModule resources{nullptr,
                                                   [](void*, int id, QByteArray* out) {
                                                       const auto it = kData.find(id);
                                                       // Returning false reports that there is no such
                                                       // resource, as for the 99 in
                                                       // RegistrationAndSwitching.
                                                       if (it == kData.end())
                                                           return false;
                                                       *out = it->second;
                                                       return true;
                                                   },
                                                   nullptr};
        LG_ENTRY(Guilingo(), GTL_SetResourceModule)(&resources);
    }

    // Lists a language as section/key=value lines in stored order. It leaves that language's shell
    // active, so a check of the active shell has to come before it.
    static QStringList Shell(const TLanguageRecord& language)
    {
        QStringList lines;
        LG_ENTRY(Guilingo(), GTL_ActivateShell)(unsigned(language.DLLIndex()));
        for (unsigned s = 0; s < LG_ENTRY(Guilingo(), GTL_GetSectionCount)(); ++s)
            for (unsigned v = 0; v < LG_ENTRY(Guilingo(), GTL_GetValueCount)(s); ++v)
                lines << QString::fromLatin1(GTL_GetSectionName2(s) + '/' +
                                             GTL_GetValueName2(s, v)) +
                             u'=' + GTL_GetValueW2(s, v);
        return lines;
    }
};

TEST_F(LanguagesLingo, VerifyRepairsAgainstTheReference)
{
    ASSERT_TRUE(LoadEmbeddedDocLang(0, 1));
    ASSERT_TRUE(LoadEmbeddedDocLang(1, 2));
    ASSERT_TRUE(LoadEmbeddedDocLang(2, 3));
    TLanguageRecord& reference = *DocLanguages().FindByCode(0);
    TLanguageRecord& copy = *DocLanguages().FindByCode(1);
    TLanguageRecord& equal = *DocLanguages().FindByCode(2);
    EXPECT_EQ(copy.ISOCode(), "EN");
    // The comparison works on two other languages' data but must leave the active shell as it
    // found it.
    const unsigned active = LG_ENTRY(Guilingo(), GTL_GetActiveShell)();

    // False means nothing had to be repaired: neither the order of keys nor a different name
    // counts as a difference.
    EXPECT_FALSE(VerifyResource(reference, equal));
    // True means the copy was changed. It gains A/y=2 from the reference and loses C/w and
    // B/extra, while its own texts for x and z stay.
    EXPECT_TRUE(VerifyResource(reference, copy));
    EXPECT_EQ(LG_ENTRY(Guilingo(), GTL_GetActiveShell)(), active);
    // Its own texts stay; the missing value comes with the reference's text.
    EXPECT_EQ(Shell(copy), (QStringList{u"HEAD/Symbol=EN"_s, u"HEAD/Name=Copy"_s, u"A/x=one"_s,
                                        u"A/y=2"_s, u"B/z=three"_s}));
    // A second pass finds nothing more to do, so one repair is complete.
    EXPECT_FALSE(VerifyResource(reference, copy));
}

TEST_F(LanguagesLingo, RegistrationAndSwitching)
{
    LoadEmbeddedGUILang(1, 99); // no such resource: registered all the same
    // A second record under the same code is kept beside the first, and FindByCode goes on
    // returning the first.
    LoadEmbeddedGUILang(1, std::vector<int>{1, 2});
    EXPECT_EQ(GUILanguages().getCount(), 2);
    EXPECT_EQ(GUILanguages().FindByCode(1), GUILanguages().getFirst());
    EXPECT_TRUE(GUILanguages().getFirst()->Name().isEmpty());
    EXPECT_EQ(GUILanguages().getLast()->Name(), u"Wzorzec"_s); // the first part's header

    BackToDocLang();    // nothing remembered: nothing happens
    SwitchToGUILang(1); // no document language active: nothing happens
    ASSERT_TRUE(LoadEmbeddedDocLang(5, 2));
    const int docShell = DocLanguages().FindByCode(5)->DLLIndex();
    EXPECT_EQ(DocLanguages().GetActive(), DocLanguages().FindByCode(5));
    // Remembers the document language before leaving it, so that BackToDocLang can activate its
    // shell again.
    SwitchToGUILang(1);
    EXPECT_EQ(LG_ENTRY(Guilingo(), GTL_GetActiveShell)(), 0u);
    EXPECT_EQ(DocLanguages().GetActive(), nullptr);
    BackToDocLang();
    EXPECT_EQ(int(LG_ENTRY(Guilingo(), GTL_GetActiveShell)()), docShell);
    // An unknown code leaves the active shell alone.
    ActivateGUILang(7); // no such language
    EXPECT_EQ(int(LG_ENTRY(Guilingo(), GTL_GetActiveShell)()), docShell);
}

TEST_F(LanguagesLingo, ActiveNeverNegative)
{
    TLanguageContainer languages;
    auto record = std::make_unique<TLanguageRecord>(QByteArray(), 1, 3);
    // A record with a negative index must not be reported as active. The index is set before Add,
    // which takes over the record.
    record->SetDLLIndex(-1);
    languages.Add(std::move(record));
    EXPECT_EQ(languages.GetActive(), nullptr);
}

} // namespace
