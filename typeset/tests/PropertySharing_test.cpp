#include "Canvas.h"
#include "Document.h"
#include "ItemKinds.h"
#include "Typesetter.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

// A table of three one-cell rows: the first two alike, the third with its own font size.
constexpr char kTable[] = R"(<document><body><table><columns><col/></columns>
    <trow><tcell>a</tcell></trow><trow><tcell>b</tcell></trow>
    <trow><tcell fontsize="14pt">c</tcell></trow></table></body></document>)";

struct Cells
{
    Cells()
    {
        Ok = Renderer.LoadXML(kTable, std::strlen(kTable)) && Renderer.BuildTree();
        const auto* page = Ok ? dynamic_cast<TPage*>(FindNode(2)) : nullptr;
        const TRenderableItem* table = page ? page->GetItem(0) : nullptr;
        for (int i = 0; table && i < 3; ++i)
            Cell[i] = dynamic_cast<TTableCell*>(table->GetItem(i)->GetItem(0));
        Ok = Ok && Cell[0] && Cell[1] && Cell[2];
    }
    TTypesetter Renderer;
    bool Ok = false;
    TTableCell* Cell[3] = {};
};

} // namespace

TEST(PropertySharing, NamesFindThePropertiesOfTheirNames)
{
    TDocument document(nullptr);
    TPage& page = document.AddPage();
    auto& table = static_cast<TTable&>(*page.CreateBlockChild(etTable));
    auto& cell = static_cast<TTableCell&>(*page.CreateBlockChild(etTableCell));
    auto& field = static_cast<TTextField&>(*page.CreateContentChild(etTextField));
    auto& img = static_cast<TImg&>(*page.CreateContentChild(etImg));
    auto& glyph = static_cast<TGlyph&>(*page.CreateContentChild(etGlyph));
    auto& rect = static_cast<TRect&>(*page.CreateContentChild(etRect));
    struct Case
    {
        QString Shown;
        QString Name;
    };
    const Case cases[] = {
        {cell.ClassProp.Name(), u"class"_s},
        {cell.NameProp.Name(), u"name"_s},
        {cell.TextAlign.Name(), u"textalign"_s},
        {cell.TextVAlign.Name(), u"textvalign"_s},
        {cell.FontFace.Name(), u"fontface"_s},
        {cell.FontColor.Name(), u"fontcolor"_s},
        {cell.FontSize.Name(), u"fontsize"_s},
        {cell.FontBold.Name(), u"fontbold"_s},
        {cell.FontItalic.Name(), u"fontitalic"_s},
        {cell.FontUnderline.Name(), u"fontunderline"_s},
        {cell.Height.Name(), u"height"_s},
        {cell.Width.Name(), u"width"_s},
        {cell.VAlign.Name(), u"valign"_s},
        {cell.Align.Name(), u"align"_s},
        {cell.Breakable.Name(), u"breakable"_s},
        {cell.Left.Name(), u"left"_s},
        {cell.Top.Name(), u"top"_s},
        {cell.NegativeCoordinatesMode.Name(), u"negativecoordinatesmode"_s},
        {cell.Interln.Name(), u"interln"_s},
        {cell.Rotation.Name(), u"rotation"_s},
        {cell.Position.Name(), u"position"_s},
        {cell.VerticalOrder.Name(), u"verticalorder"_s},
        {cell.PenColor.Name(), u"pencolor"_s},
        {cell.PenSize.Name(), u"pensize"_s},
        {cell.PenStyle.Name(), u"penstyle"_s},
        {cell.Margin.All->Name(), u"margin"_s},
        {cell.Margin.Right->Name(), u"margin-right"_s},
        {cell.MarginColor.Name(), u"margincolor"_s},
        {cell.Padding.Top->Name(), u"padding-top"_s},
        {cell.BorderColor.Name(), u"bordercolor"_s},
        {cell.Border.Bottom->Name(), u"border-bottom"_s},
        {cell.BorderStyle.Name(), u"borderstyle"_s},
        {cell.BorderStyles[0]->Name(), u"borderstyle-left"_s},
        {cell.BorderStyles[3]->Name(), u"borderstyle-bottom"_s},
        {cell.BcgColor.Name(), u"bcgcolor"_s},
        {cell.BcgImage.Name(), u"bcgimage"_s},
        {cell.BcgImageScaling.Name(), u"bcgimagescaling"_s},
        {cell.Transparent.Name(), u"transparent"_s},
        {cell.ColSpan.Name(), u"colspan"_s},
        {cell.RowSpan.Name(), u"rowspan"_s},
        {page.AutoDimensions.Name(), u"autodimensions"_s},
        {page.AdjustPadding.Name(), u"adjustpadding"_s},
        {table.CellPadding.Left->Name(), u"cellpadding-left"_s},
        {table.CellBorder.All->Name(), u"cellborder"_s},
        {field.FillType.Name(), u"filltype"_s},
        {field.FillPattern.Name(), u"fillpattern"_s},
        {img.Src.Name(), u"src"_s},
        {img.Scaling.Name(), u"scaling"_s},
        {img.Proportions.Name(), u"proportions"_s},
        {glyph.Char.Name(), u"char"_s},
        {glyph.Outline.Name(), u"outline"_s},
        {glyph.Proportions.Name(), u"proportions"_s},
        {rect.X1.Name(), u"x1"_s},
        {rect.Y2.Name(), u"y2"_s},
        {rect.Filled.Name(), u"filled"_s},
        {rect.FillColor.Name(), u"fillcolor"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.Shown, c.Name);
}

TEST(PropertySharing, ItemsWithTheSameValuesShareThemUntilOneChanges)
{
    Cells t;
    ASSERT_TRUE(t.Ok);
    TTableCell& a = *t.Cell[0];
    TTableCell& b = *t.Cell[1];
    const int fontSize = a.FontSize.kIndex;
    EXPECT_EQ(&a.GetProperty(fontSize), &b.GetProperty(fontSize));
    EXPECT_NE(&a.GetProperty(fontSize), &t.Cell[2]->GetProperty(fontSize));
    EXPECT_EQ(t.Cell[2]->FontSize.GetAsString(), u"14pt"_s);
    // Each item places itself: those are never shared.
    EXPECT_NE(&a.GetProperty(a.kWidthAt), &b.GetProperty(b.kWidthAt));

    a.FontSize.Parse(u"9pt"_s);
    EXPECT_EQ(a.FontSize.GetAsString(), u"9pt"_s);
    EXPECT_EQ(b.FontSize.GetAsString(), u"10pt"_s);
    a.BorderStyle.Parse(u"dash"_s); // a shorthand changes the item's own sides only
    for (const auto* side : a.BorderStyles)
        EXPECT_EQ(side->Code(), kwDash);
    for (const auto* side : b.BorderStyles)
        EXPECT_EQ(side->Code(), kwSolid);
    a.SealProperties();
    EXPECT_EQ(a.FontSize.GetAsString(), u"9pt"_s);
    EXPECT_EQ(b.FontSize.GetAsString(), u"10pt"_s);
}

TEST(PropertySharing, SharedLengthsResolveAsTheItemsOwnWould)
{
    // The same markup laid out at two resolutions while the first tree keeps its values: what
    // was resolved for one resolution must not stand for the other.
    Cells kept;
    ASSERT_TRUE(kept.Ok);
    QImage image(100, 100, QImage::Format_RGB32);
    Canvas canvas(image);
    for (const std::uint32_t dpi : {96u, 300u}) {
        SCOPED_TRACE(dpi);
        Cells fresh;
        ASSERT_TRUE(fresh.Ok);
        fresh.Renderer.SetCanvas(&canvas);
        fresh.Renderer.SetResolution(dpi);
        fresh.Renderer.Paginate(true);
        const double expected = std::trunc(dpi * 14 / 72.0 + 0.5);
        EXPECT_EQ(fresh.Cell[2]->FontSize.GetValue(), expected);
        EXPECT_EQ(fresh.Cell[0]->FontSize.GetValue(), std::trunc(dpi * 10 / 72.0 + 0.5));
        EXPECT_EQ(fresh.Cell[0]->FontSize.Unit(), kUnitPx);
    }
}

TEST(PropertySharing, TreeBuiltAgainFromTheSameMarkupIsTheSame)
{
    // The parsed markup goes into the first tree; the second is read from the text again.
    Cells t;
    ASSERT_TRUE(t.Ok);
    const QString before = t.Cell[2]->FontSize.GetAsString();
    ASSERT_TRUE(t.Renderer.BuildTree());
    const auto* page = dynamic_cast<TPage*>(FindNode(2));
    ASSERT_NE(page, nullptr);
    const TRenderableItem* table = page->GetItem(0);
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->GetItemCount(), 3);
    const auto* cell = dynamic_cast<TTableCell*>(table->GetItem(2)->GetItem(0));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->FontSize.GetAsString(), before);
    const auto* text = dynamic_cast<TText*>(cell->GetItem(0));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Text, u"c"_s);
}
