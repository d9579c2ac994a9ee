// The script base: the document's head and tail, the metrics, the page taken from the printer.
#include "AppPrinter.h"
#include "PrintImageScript.h"
#include "PrintingTestEnvironment.h"
#include "TypesetterScriptBase.h"

#include <QPageSize>
#include <QPrinter>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class BodyScript : public TStandardDocumentScript
{
public:
    QByteArray Body = "<p>x</p>"_ba;
    QByteArray FontStr(TColor color, TFontStyles styles) { return MakeFontStr(color, styles); }

protected:
    void GenerateBody() override { FOutput->append(Body); }
};

class ScriptBase : public testing::Test
{
protected:
    void SetUp() override { SetUpPrintingEnvironment(); }
    void TearDown() override { ResetApplicationPrinter(); }
};

bool WellFormed(const TScriptLines& lines)
{
    QXmlStreamReader reader(lines.join('\n'));
    while (!reader.atEnd())
        reader.readNext();
    return !reader.hasError();
}

} // namespace

// Qt keeps A4 as 595 × 842 points, which is 209.9 mm wide: whole millimetres give 209 × 297, as
// the drivers of the other platform report it too.
TEST_F(ScriptBase, DefaultDocumentOnAnA4Printer)
{
    BodyScript script;
    TScriptLines out{"stale"_ba};
    script.Make(out);
    ASSERT_EQ(out.size(), 4);
    EXPECT_EQ(out[0], "<document><head><title></title>"_ba);
    EXPECT_EQ(
        out[1],
        R"(</head><page autodimensions="off" adjustpadding="off" width="209mm" height="297mm" )"
        R"(padding-left="25mm" padding-top="25mm" padding-right="25mm" padding-bottom="25mm" )"
        R"(interln="100%" fontface="Times New Roman" fontsize="12" fontcolor="#000000" )"
        R"(fontbold="off" fontitalic="off" fontunderline="off"/><body>)"_ba);
    EXPECT_EQ(out[2], "<p>x</p>"_ba);
    EXPECT_EQ(out[3], "</body></document>"_ba);
    EXPECT_TRUE(WellFormed(out));
}

TEST_F(ScriptBase, StyleBlockOnlyWithStyles)
{
    BodyScript script;
    TScriptLines out;
    script.Make(out);
    EXPECT_FALSE(out.join().contains("<style>"));
    script.Styles().append(R"(<class name="sum" fontbold="on"/>)"_ba);
    script.Make(out);
    ASSERT_EQ(out.size(), 7);
    EXPECT_EQ(out[1], "<style>"_ba);
    EXPECT_EQ(out[2], script.Styles()[0]);
    EXPECT_EQ(out[3], "</style>"_ba);
}

TEST_F(ScriptBase, MetricsFollowTheBaseSizeAndInterline)
{
    struct Case
    {
        std::uint32_t base, big, small, interline;
        double overflow, padding, full;
    };
    const Case cases[] = {
        {12, 16, 10, 130, 0.3, 0.25, 1.3}, {1, 1, 1, 100, 0, 0.1, 1.0},
        {2, 3, 2, 112, 0.12, 0.12, 1.12},  {0, 0, 0, 200, 1.0, 0.25, 2.0},
        {10, 13, 8, 80, 0, 0.1, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "base " << c.base << " interline " << c.interline);
        BodyScript script;
        script.SetBaseFontSize(c.base);
        script.SetInterline(c.interline);
        TScriptLines out;
        script.Make(out);
        EXPECT_EQ(script.BigFontSize(), c.big);
        EXPECT_EQ(script.SmallFontSize(), c.small);
        EXPECT_DOUBLE_EQ(script.LineOverflow(), c.overflow);
        EXPECT_DOUBLE_EQ(script.CellPadding(), c.padding);
        EXPECT_DOUBLE_EQ(script.FullLineHeight(), c.full);
        EXPECT_EQ(script.Interline(), std::max<std::uint32_t>(c.interline, 100));
        EXPECT_TRUE(out[1].contains("interln=\"" + QByteArray::number(script.Interline()) + "%\""));
    }
}

TEST_F(ScriptBase, TitleIsEscapedAndTheLineStaysWellFormed)
{
    BodyScript script;
    script.SetTitle(u"Zestawienie <A&B> \"żółć\""_s);
    TScriptLines out;
    script.Make(out);
    EXPECT_EQ(out[0], "<document><head><title>Zestawienie &lt;A&amp;B&gt; &quot;"
                      "\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87&quot;</title>"_ba);
    EXPECT_TRUE(WellFormed(out));
}

TEST_F(ScriptBase, HostileFontNameStaysAValue)
{
    BodyScript script;
    script.SetFontName(u"Times \"New\" Roman'/><x>&amp;"_s);
    TScriptLines out;
    script.Make(out);
    EXPECT_TRUE(
        out[1].contains(R"(fontface="Times &quot;New&quot; Roman&#39;/&gt;&lt;x&gt;&amp;amp;")"))
        << out[1].toStdString();
    EXPECT_TRUE(WellFormed(out));
}

TEST_F(ScriptBase, PageSizeComesFromThePrinterAtEveryMake)
{
    BodyScript script;
    script.SetPageWidth(100);
    TScriptLines out;
    script.Make(out);
    EXPECT_EQ(script.PageWidth(), 209u);
    ApplicationPrinter().setPageOrientation(QPageLayout::Landscape);
    script.Make(out);
    EXPECT_EQ(script.PageWidth(), 297u);
    EXPECT_EQ(script.PageHeight(), 209u);
}

TEST_F(ScriptBase, FontAttributesAndColours)
{
    BodyScript script;
    EXPECT_EQ(script.FontStr(0x0080FF, fsBold | fsUnderline | fsStrikeOut),
              R"(fontcolor="#ff8000" fontbold="on" fontitalic="off" fontunderline="on")"_ba);
    EXPECT_EQ(VCLColorToHTMLColorStr(0xFF0080FF), "#ff8000"_ba); // a system colour is not resolved
    EXPECT_EQ(VCLColorToHTMLColorStr(0x00102030), "#302010"_ba);
}

TEST_F(ScriptBase, ImageScriptWritesItsAlignmentWords)
{
    TPrintImageScript script;
    script.SetPath(u"/tmp/logo & co.png"_s);
    TScriptLines out;
    script.Make(out);
    EXPECT_TRUE(out[1].contains(R"(padding-left="10mm")"));
    EXPECT_TRUE(out[1].contains(R"(fontface="Arial")"));
    EXPECT_EQ(out[2],
              R"(<img scaling="quality" proportions="fittoparent" align="center" valign="top" )"
              R"(src="/tmp/logo &amp; co.png" />)"_ba);
    script.SetVertAlign(2);
    script.SetHorzAlign(2);
    script.Make(out);
    EXPECT_TRUE(out[2].contains(R"(align="right" valign="")"));
}

TEST(FilterInserts, NeverReplacesInsideAnInsertedReplacement)
{
    EXPECT_EQ(FilterInserts(u"aXa"_s, u"a"_s, u"aa"_s), u"aaXaa"_s);
    EXPECT_EQ(FilterInserts(u"#n# of #n#"_s, u"#n#"_s, u"#n#1"_s), u"#n#1 of #n#1"_s);
    EXPECT_EQ(FilterInserts(u"abc"_s, u""_s, u"x"_s), u"abc"_s);
}

TEST_F(ScriptBase, PaperSizeTests)
{
    struct Case
    {
        QPageSize::PageSizeId size;
        QPageLayout::Orientation orientation;
        bool a4, a5;
    };
    const Case cases[] = {
        {QPageSize::A4, QPageLayout::Portrait, true, true},
        {QPageSize::A4, QPageLayout::Landscape, true, true},
        {QPageSize::A5, QPageLayout::Portrait, false, true},
        {QPageSize::A6, QPageLayout::Landscape, false, false},
        {QPageSize::A3, QPageLayout::Portrait, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.size));
        ApplicationPrinter().setPageSize(QPageSize(c.size));
        ApplicationPrinter().setPageOrientation(c.orientation);
        EXPECT_EQ(IsPaperA4(), c.a4);
        EXPECT_EQ(IsPaperA5(), c.a5);
    }
}

// A printout's landscape holds for its own job only: the next printout is portrait again.
TEST_F(ScriptBase, OrientationScopeRestoresThePrinter)
{
    BodyScript script;
    TScriptLines out;
    {
        PrinterOrientationScope landscape(QPageLayout::Landscape);
        script.Make(out);
        EXPECT_TRUE(out[1].contains(R"(width="297mm" height="209mm")"));
    }
    EXPECT_EQ(ApplicationPrinter().pageLayout().orientation(), QPageLayout::Portrait);
    script.Make(out);
    EXPECT_TRUE(out[1].contains(R"(width="209mm" height="297mm")"));
}
