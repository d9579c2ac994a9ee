// The layout template base: its INI form, the clamps and presets of loading, the grid rules.
#include "InvoicingTemplates.h"
#include "SettingsTestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct LoadCase
{
    const char* Name;
    QString Section; // the keys of section "T"
    QString FontName;
    int FontSize;
    int LeftMargin, TopMargin;
    double VertSpacing, Interline;
};

class TemplateLoad : public testing::TestWithParam<LoadCase>
{
};

TEST_P(TemplateLoad, PresetsAndClamps)
{
    const LoadCase& c = GetParam();
    TOrderTemplate t(TestFooterRule());
    t.LoadFromIni(IniOf(u"[T]\n"_s + c.Section), u"T"_s);
    EXPECT_EQ(t.DocumentFont().Name, c.FontName);
    EXPECT_EQ(t.DocumentFont().BaseSize, c.FontSize);
    EXPECT_EQ(t.DocumentSpacing().LeftMargin, c.LeftMargin);
    EXPECT_EQ(t.DocumentSpacing().TopMargin, c.TopMargin);
    EXPECT_DOUBLE_EQ(t.DocumentSpacing().VertSpacing, c.VertSpacing);
    EXPECT_DOUBLE_EQ(t.DocumentSpacing().Interline, c.Interline);
}

INSTANTIATE_TEST_SUITE_P(
    Sections, TemplateLoad,
    testing::Values(LoadCase{"NoFontKeys", u""_s, u"Arial"_s, 9, 15, 15, 2.0, 0.25},
                    LoadCase{"Tahoma", u"FontFace=1"_s, u"Tahoma"_s, 8, 15, 15, 2.0, 0.25},
                    LoadCase{"OtherFace", u"FontFace=2"_s, u"Times"_s, 10, 15, 15, 2.0, 0.25},
                    LoadCase{"NameOverPreset", u"FontFace=3\nFontName=Liberation Sans"_s,
                             u"Liberation Sans"_s, 8, 15, 15, 2.0, 0.25},
                    LoadCase{"SizeZero", u"FontBaseSize=0"_s, u"Arial"_s, 10, 15, 15, 2.0, 0.25},
                    LoadCase{"NegativeMargin", u"MarginLeft=-20\nMarginTop=70"_s, u"Arial"_s, 9, 20,
                             50, 2.0, 0.25},
                    LoadCase{"SmallestMargin", u"MarginLeft=-2147483648"_s, u"Arial"_s, 9, 50, 15,
                             2.0, 0.25},
                    LoadCase{"Spacing", u"VerticalSpacing=-700\nInterline=150"_s, u"Arial"_s, 9, 15,
                             15, 5.0, 1.0},
                    LoadCase{"Hundredths", u"VerticalSpacing=125\nInterline=-5"_s, u"Arial"_s, 9,
                             15, 15, 1.25, 0.05}),
    [](const auto& c) { return std::string(c.param.Name); });

TEST(TemplateWrite, SpacingRoundsUpAndInterlineDown)
{
    TOrderTemplate t(TestFooterRule());
    t.DocumentSpacing().VertSpacing = 2.005;
    t.DocumentSpacing().Interline = 0.259;
    TDBSafeMemIniFile ini;
    t.WriteToIni(ini, u"T"_s);
    EXPECT_EQ(ini.ReadString(u"T"_s, u"VerticalSpacing"_s, {}), u"201"_s);
    EXPECT_EQ(ini.ReadString(u"T"_s, u"Interline"_s, {}), u"25"_s);
}

TEST(TemplateWrite, KeysInOrderAndRoundTrip)
{
    TOrderTemplate t(TestFooterRule());
    t.DocumentFont().OuterTextStyle = fsItalic | fsUnderline;
    t.DocumentColors().Lines = 0x123456;
    TDocumentTemplateItem* footer = t.FindItem(diPageFooter);
    footer->Text = u"  Dwie linie\r\n\"cudzysłów\"  "_s;
    footer->Image().SetPath(u"/nie/ma/stopki.png"_s);
    footer->Image().Width = 120;
    t.FindItem(diLogo)->Align = taCenter;
    TDBSafeMemIniFile ini;
    t.WriteToIni(ini, u"T"_s);

    const QStringList keys = ini.ReadSection(u"T"_s);
    EXPECT_EQ(keys.mid(0, 3), (QStringList{u"FontName"_s, u"FontBaseSize"_s, u"OuterTextBold"_s}));
    EXPECT_EQ(keys.indexOf(u"ItemType0"_s) + 1, keys.indexOf(u"ItemAlign0"_s));
    EXPECT_EQ(keys.last(), u"Mtx19"_s);
    EXPECT_FALSE(ini.ValueExists(u"T"_s, u"ItemText0"_s)); // the header stores no text
    EXPECT_FALSE(ini.ReadString(u"T"_s, u"ItemText8"_s, {}).contains(u' '));

    TOrderTemplate back(TestFooterRule());
    back.LoadFromIni(ini, u"T"_s);
    EXPECT_EQ(back.DocumentFont().OuterTextStyle, fsItalic | fsUnderline);
    EXPECT_EQ(back.DocumentColors().Lines, 0x123456);
    EXPECT_EQ(back.FindItem(diPageFooter)->Text, footer->Text);
    EXPECT_EQ(back.FindItem(diPageFooter)->Image().Path(), u"/nie/ma/stopki.png"_s);
    EXPECT_EQ(back.FindItem(diPageFooter)->Image().Width, 120);
    EXPECT_EQ(back.FindItem(diLogo)->Align, taCenter);
    EXPECT_EQ(GridOf(back), GridOf(t));
}

TEST(TemplateLoad, ItemEntriesEndAtTheFirstGapAndUnknownTypesAreSkipped)
{
    TOrderTemplate t(TestFooterRule());
    // Index 0 names no type of ours; index 2 is past the gap at 1.
    t.LoadFromIni(IniOf(u"[T]\nItemType0=99\nItemAlign0=2\nItemType2=6\nItemAlign2=1\n"
                        "ItemType3=6\nItemAlign3=0"_s),
                  u"T"_s);
    EXPECT_EQ(t.FindItem(diLogo)->Align, taRightJustify);

    t.LoadFromIni(IniOf(u"[T]\nItemType0=6\nItemAlign0=7\nItemPrint0=0\nMtx0=99\nMtx1=6"_s),
                  u"T"_s);
    EXPECT_EQ(t.FindItem(diLogo)->Align, taCenter); // any unknown code reads as centre
    EXPECT_FALSE(t.FindItem(diLogo)->Print);
    EXPECT_EQ(t.GetMatrix(0, 0), diNone);
    EXPECT_EQ(t.GetMatrix(1, 0), diLogo);
    EXPECT_EQ(t.GetItemCount(), 9); // loading never adds or removes items
}

TEST(TemplateLoad, TheMakersFooterGivesWayToTheDefault)
{
    struct Case
    {
        QString Stored;
        QString Expected;
    };
    const QString replaced = TestFooterRule().DefaultAdFooter;
    for (const Case& c :
         {Case{u"Wydruk z WWW.Varsona.PL/program"_s, replaced},
          Case{u"Firma Kowalski, tel. 22 123 45 67"_s, u"Firma Kowalski, tel. 22 123 45 67"_s},
          Case{u""_s, u""_s}}) {
        SCOPED_TRACE(c.Stored.toStdString());
        TOrderTemplate t(TestFooterRule());
        t.LoadFromIni(IniOf(u"[T]\nItemType0=10\nItemText0="_s +
                            TAppSettingsBase::EncodeSpecialChars(c.Stored)),
                      u"T"_s);
        EXPECT_EQ(t.FindItem(diPageFooter)->Text, c.Expected);
    }
}

TEST(TemplateGrid, AddItemPlacesWithinTheGridOnly)
{
    TOrderTemplate t(TestFooterRule());
    t.ClearItems();
    EXPECT_EQ(t.GetEmptyMatrixRowCount(), 10);
    EXPECT_EQ(t.AddItem(diTable, taCenter, 1, 0, 2, 0), nullptr);
    EXPECT_EQ(t.AddItem(diTable, taCenter, 0, 10, 1, 0), nullptr);
    EXPECT_EQ(t.AddItem(diTable, taCenter, -1, 0, 1, 0), nullptr);
    ASSERT_NE(t.AddItem(diTable, taCenter, 0, 0, 2, 0), nullptr);
    EXPECT_EQ(t.AddItem(diTable, taCenter, 0, 1, 1, 0), nullptr); // one item per type
    ASSERT_NE(t.AddItem(diLogo, taLeftJustify, 1, 1, 0, 0), nullptr);
    EXPECT_EQ(GridOf(t).section(u'|', 0, 1), u"7 7|0 6"_s);
    EXPECT_EQ(t.FindItemMatrixWidth(diTable), 2);
    EXPECT_EQ(t.FindItemMatrixX(diLogo), 1);
    EXPECT_EQ(t.FindItemMatrixY(diStamp), -1);
    EXPECT_EQ(t.GetEmptyMatrixRowCount(), 8);
}

TEST(TemplateGrid, CopyTakesTheSourceSizeAndRestoreTakesTheDefaultLayout)
{
    TOrderTemplate source(TestFooterRule());
    source.FindItem(diLogo)->Text = u"logo"_s;
    TOrderTemplate copy(TestFooterRule());
    copy.ClearItems();
    copy.Copy(source);
    EXPECT_EQ(GridOf(copy), GridOf(source));
    EXPECT_EQ(copy.FindItem(diLogo)->Text, u"logo"_s);
    EXPECT_EQ(copy.FindItem(diLogo)->DocumentTemplate(), &copy);

    copy.SetMatrix(0, 9, diNone);
    copy.FindItem(diLogo)->Align = taLeftJustify;
    copy.RestoreDefaultLayout();
    EXPECT_EQ(GridOf(copy), GridOf(source));
    EXPECT_EQ(copy.FindItem(diLogo)->Align, taRightJustify);
    EXPECT_EQ(copy.FindItem(diLogo)->Text, u"logo"_s);
}

TEST(TemplateCodes, StoredCodesAndPaths)
{
    EXPECT_EQ(TDocumentTemplate::IntegerToDocItemCode(14), diStamp);
    EXPECT_EQ(TDocumentTemplate::IntegerToDocItemCode(15), diNone);
    EXPECT_EQ(TDocumentTemplate::IntegerToDocItemCode(-1), diNone);
    EXPECT_EQ(TDocumentTemplate::IntegerToAlignmentCode(0), taLeftJustify);
    EXPECT_EQ(TDocumentTemplate::IntegerToAlignmentCode(2), taRightJustify);
    EXPECT_EQ(TDocumentTemplate::IntegerToAlignmentCode(5), taCenter);
    // A path of another drive is not found here, and stays for the user to point to again.
    QString path = u"D:\\Firma\\logo.png"_s;
    TDocumentTemplate::CorrectFilePath(path);
    EXPECT_EQ(path, u"D:\\Firma\\logo.png"_s);
}

} // namespace
