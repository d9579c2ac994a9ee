#include "CommonHelpers.h"
#include "Document.h"
#include "ItemKinds.h"
#include "TypesetLibrary.h"
#include "Typesetter.h"

#include <gtest/gtest.h>

#include <string>

using namespace Qt::StringLiterals;

namespace {

QString TypeName(std::uint32_t type)
{
    if (type == etDocument)
        return u"document"_s;
    const QString block = BlockElementName(type);
    return block.isEmpty() ? ContentElementName(type) : block;
}

// The tree below a node as the node browser shows it: name(children...).
QString Dump(std::uint32_t node)
{
    QString out = TypeName(NodeType(node));
    const std::uint32_t count = ChildNodeCount(node);
    if (count == 0)
        return out;
    out += u'(';
    for (std::uint32_t i = 0; i < count; ++i)
        out += (i ? u","_s : QString()) + Dump(ChildNode(node, i));
    return out + u')';
}

QString Value(std::uint32_t node, const char* name)
{
    const TRenderableItem* item = RenderableNode(node);
    const std::int32_t index = FindPropertyIndex(node, name);
    return item && index >= 0 ? item->GetProperty(index).GetAsString() : u"?"_s;
}

struct Built
{
    explicit Built(const char* markup)
    {
        Ok = Renderer.LoadXML(markup, std::strlen(markup)) && Renderer.BuildTree();
    }
    TTypesetter Renderer;
    bool Ok = false;
};

// The n-th child's node id, following a path of child positions from the document.
std::uint32_t At(std::initializer_list<std::uint32_t> path)
{
    std::uint32_t node = 1;
    for (const std::uint32_t i : path)
        node = ChildNode(node, i);
    return node;
}

} // namespace

TEST(Tree, SmallestDocumentHasOneDefaultPage)
{
    Built b("<document><body/></document>");
    ASSERT_TRUE(b.Ok);
    EXPECT_EQ(Dump(1), u"document(page)"_s);
    const std::uint32_t page = At({0});
    EXPECT_EQ(page, 2u);
    EXPECT_EQ(Value(page, "width"), u"21cm"_s);
    EXPECT_EQ(Value(page, "height"), u"29.7cm"_s);
    EXPECT_EQ(Value(page, "padding"), u"2.5cm"_s);
    EXPECT_EQ(Value(page, "padding-left"), u"2.5cm"_s);
    EXPECT_EQ(Value(page, "class"), u"page"_s);
}

TEST(Tree, BuildsItemsFromBlocksContentsAndBareText)
{
    Built b(R"(<document>
        <head><title>Rejestr VAT &amp; "zakupy" żółć</title><style><class name="x"/></style></head>
        <body>
          <p>Total</p>
          <p>ignored<text>kept</text></p>
          <div><table><columns><col width="30" textalign="right"/><col/></columns>
            <trow><tcell>a</tcell><tcell colspan="2.4">b</tcell></trow></table></div>
          <Text>skipped</Text><unknown><p/></unknown>
          <img/><rect/><ellipse/><line/><glyph/><textfield/><pagebreak/>
        </body>
        <page><pagebegin>Head</pagebegin><p>not read</p><pageend/></page>
      </document>)");
    ASSERT_TRUE(b.Ok);
    EXPECT_EQ(b.Renderer.GetDocTitle(), u"Rejestr VAT & \"zakupy\" żółć"_s);
    EXPECT_EQ(Dump(1),
              u"document(page(pagebegin(text),pageend,p(text),p(text),div(table(trow(tcell(text),"
              "tcell(text)))),img,rect,ellipse,line,glyph,textfield,pagebreak))"_s);
    EXPECT_EQ(NodeType(2), 0u); // the style class comes before the page
    const auto* table = dynamic_cast<TTable*>(FindNode(At({0, 4, 0})));
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->Columns().size(), 2u);
    EXPECT_EQ(table->Columns()[0].Width, 30);
    EXPECT_EQ(table->Columns()[0].TextAlign, std::uint32_t(kwRight));
    EXPECT_EQ(table->Columns()[1].TextAlign, std::uint32_t(kwLeft));
    const auto* cell = dynamic_cast<TTableCell*>(FindNode(At({0, 4, 0, 0, 1})));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->ColSpan.GetValue(), 2);
    EXPECT_EQ(Value(At({0, 4, 0, 0, 1}), "breakable"), u"OFF"_s);
    const auto* text = dynamic_cast<TText*>(FindNode(At({0, 3, 0})));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Text, u"kept"_s);
}

TEST(Tree, InheritsFontsAndAppliesClassesInOrder)
{
    Built b(R"(<document><head><style>
          <class name="p" fontcolor="red" interln="150"/>
          <class name="big" fontsize="12" margin="5mm" margin-top="1mm" fontface="Times New Roman"/>
        </style></head><body>
          <p fontsize="14pt" fontbold="on"><text>a</text><text fontsize="8pt">b</text></p>
          <p class="big" margin-left="2mm"textalign="right">c</p>
          <div fontsize="20%" width="12"/>
        </body></document>)");
    ASSERT_TRUE(b.Ok);
    const std::uint32_t p1 = At({0, 0}), a = At({0, 0, 0}), bb = At({0, 0, 1}), p2 = At({0, 1});
    EXPECT_EQ(Value(a, "fontsize"), u"14pt"_s);
    EXPECT_EQ(Value(a, "fontbold"), u"ON"_s);
    EXPECT_EQ(Value(a, "fontcolor"), u"#FF0000"_s); // through the parent's class
    EXPECT_EQ(Value(a, "interln"), u"150pt"_s);     // a bare number in a class is in points
    EXPECT_EQ(Value(bb, "fontsize"), u"8pt"_s);
    EXPECT_EQ(Value(p1, "class"), u"p"_s);
    EXPECT_EQ(Value(p1, "margin-bottom"), u"0.5ln"_s);
    // A class named by the element replaces the element's own class.
    EXPECT_EQ(Value(p2, "fontcolor"), u"#000000"_s);
    EXPECT_EQ(Value(p2, "fontsize"), u"12pt"_s);
    EXPECT_EQ(Value(p2, "fontface"), u"Times New Roman"_s);
    EXPECT_EQ(Value(p2, "margin-top"), u"1mm"_s);
    EXPECT_EQ(Value(p2, "margin-bottom"), u"5mm"_s);
    EXPECT_EQ(Value(p2, "margin-left"), u"2mm"_s);
    EXPECT_EQ(Value(p2, "textalign"), u"RIGHT"_s);
    EXPECT_EQ(Value(At({0, 2}), "width"), u"12%"_s);
}

TEST(Tree, ResolvesUnitsAndPlacesHorizontally)
{
    Built b(R"(<document><page width="1000px" padding="100px"/><body>
          <div width="0"/>
          <div width="2000px"/>
          <div width="300px" align="right" margin="10px"/>
          <div width="300px" align="center"/>
          <div position="absolute" left="-50px" width="10px"/>
          <div position="absolute" left="-50px" width="10px" negativecoordinatesmode="crossing"/>
        </body></document>)");
    ASSERT_TRUE(b.Ok);
    TDocument::SetResolution(96);
    TDocument::SetDevice(nullptr);
    TDocument::SetScale(1.0);
    b.Renderer.SetResolution(96);
    b.Renderer.Paginate(false);
    auto box = [](std::uint32_t n) {
        return dynamic_cast<TRenderableItem*>(FindNode(n))->GetBoxRect();
    };
    EXPECT_EQ(box(At({0, 0})).left, 100); // width 0 is the whole parent, narrowed
    EXPECT_EQ(shapemath::RectWidth(box(At({0, 0}))), 800);
    EXPECT_EQ(shapemath::RectWidth(box(At({0, 1}))), 800); // narrowed to the content area
    EXPECT_EQ(box(At({0, 2})).left, 899 - 300 - 10);
    EXPECT_EQ(box(At({0, 3})).left, 100 + 250);
    EXPECT_EQ(box(At({0, 4})).left, 1000 - 50);
    EXPECT_EQ(box(At({0, 5})).left, -50);
}

TEST(Tree, RefusesBadMarkupAndKeepsWhatItHad)
{
    TTypesetter r;
    const char good[] = "<document><head><title>A</title></head><body/></document>";
    ASSERT_TRUE(r.LoadXML(good, sizeof good - 1));
    ASSERT_TRUE(r.BuildTree());
    const char* bad[] = {
        "",
        "<document>",
        "<document><body></document>",
        "<a b='1' b='2'/>",
        "<!DOCTYPE x [<!ENTITY e SYSTEM "
        "'file:///etc/passwd'>]><document><body>&e;</body></document>",
        "<document><body>&unknown;</body></document>",
        "\xff\xfe<",
        "<document><body/></document><x/>",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(r.LoadXML(text, std::strlen(text)));
    }
    const char noBody[] = "<document><head/></document>";
    ASSERT_TRUE(r.LoadXML(noBody, sizeof noBody - 1));
    EXPECT_FALSE(r.BuildTree());
    const char otherRoot[] = "<html><body/></html>";
    ASSERT_TRUE(r.LoadXML(otherRoot, sizeof otherRoot - 1));
    EXPECT_FALSE(r.BuildTree());
    EXPECT_EQ(r.GetDocTitle(), u"A"_s);
    EXPECT_EQ(NodeType(1), std::uint32_t(etDocument));
    std::string deep = "<document><body>";
    for (int i = 0; i < 5000; ++i)
        deep += "<div>";
    EXPECT_FALSE(r.LoadXML(deep.data(), deep.size()));
}

TEST(Tree, LastHeadPageAndBodyCount)
{
    Built b("<document><body><p/></body><page width='10cm'/><body><div/><div/></body></document>");
    ASSERT_TRUE(b.Ok);
    EXPECT_EQ(Dump(1), u"document(page(div,div))"_s);
    EXPECT_EQ(Value(At({0}), "width"), u"10cm"_s);
    b.Renderer.Reset();
    EXPECT_EQ(FindNode(1), nullptr);
    ASSERT_TRUE(b.Renderer.BuildTree());
    EXPECT_EQ(Dump(1), u"document(page(div,div))"_s);
}

TEST(Tree, ClassesNamedAfterElementsStyleOnlyElementsThatReadThem)
{
    const char* classes = R"(<head><style><class name="page" fontsize="30"/>
        <class name="text" fontbold="on" align="sideways" valign="bottom"/></style></head>)";
    Built without(
        (std::string("<document>") + classes + "<body><p>bare</p><text>t</text></body></document>")
            .c_str());
    ASSERT_TRUE(without.Ok);
    EXPECT_EQ(Value(At({0}), "fontsize"), u"10pt"_s);      // no page element: no class either
    EXPECT_EQ(Value(At({0, 0, 0}), "fontbold"), u"OFF"_s); // bare text reads no element
    EXPECT_EQ(Value(At({0, 1}), "fontbold"), u"ON"_s);
    EXPECT_EQ(Value(At({0, 1}), "align"), u"LEFT"_s); // a keyword the class could not read
    EXPECT_EQ(Value(At({0, 1}), "valign"), u"BOTTOM"_s);
    Built with((std::string("<document>") + classes + "<page/><body/></document>").c_str());
    ASSERT_TRUE(with.Ok);
    EXPECT_EQ(Value(At({0}), "fontsize"), u"30pt"_s);
}

TEST(Tree, HugeLengthsStayDefined)
{
    Built b(R"(<document><page width="1e300px" padding="-2147483648px"/><body>
        <div width="4294967296px" margin="-1e308px" align="right" fontsize="1e40pt"/>
        <div position="absolute" left="-1e300px" width="1e300px" align="center"/>
        <p width="-2147483649px" interln="1e300"><text>x</text></p></body></document>)");
    ASSERT_TRUE(b.Ok);
    TDocument::SetResolution(96);
    b.Renderer.SetResolution(96);
    EXPECT_EQ(b.Renderer.Paginate(true), 1);
    const auto* p = dynamic_cast<TRenderableItem*>(FindNode(At({0, 2})));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetRemainingHeight() >= 0, true);
}

// Markups the markup fuzzer found, laid out as it does (without a canvas). Both ran into lengths
// far beyond 32 bits; the second took millions of pages, each one searching all break points
// saved before it.
TEST(Tree, PaginationOfFoundMarkupsEnds)
{
    const char* const markups[] = {
        R"(<document><page padding="164610646"></page><body><p/></body></document>)",
        R"(<document><head><title>T</title><style><class name="p" fontSize="06" margin="1mm11TDocContent15TRenderable"/></style></head>
<page width="21cm" pad_ing="1cm"><pagebegin>H</pagebegin><pageend><textfield filltype="pagenum">#</textfield></pageend></page>J<body><p fontbDFHSMincho-W3="x">A<b/></p><div pos0ition="absolute"har="C"/><agreeak/></body></document>)",
    };
    for (const char* markup : markups) {
        SCOPED_TRACE(markup);
        Built b(markup);
        ASSERT_TRUE(b.Ok);
        TDocument::SetResolution(96);
        b.Renderer.SetResolution(96);
        EXPECT_EQ(b.Renderer.Paginate(true), 1);
        EXPECT_GE(b.Renderer.GetPageCount(), 1u);
        EXPECT_LT(b.Renderer.GetPageCount(), kMaxOutputPages);
    }
}

// A flow area two pixels high under a block of the largest length: the pass stops at the page
// bound and says so.
TEST(Tree, PagesStopAtTheBound)
{
    Built b(R"(<document><page height="4px" padding="1px"/><body>
        <div height="99999999px"/></body></document>)");
    ASSERT_TRUE(b.Ok);
    TDocument::SetResolution(96);
    b.Renderer.SetResolution(96);
    b.Renderer.Paginate(true);
    EXPECT_EQ(b.Renderer.GetPageCount(), kMaxOutputPages);
}
