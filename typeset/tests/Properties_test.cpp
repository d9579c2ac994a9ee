#include "Document.h"
#include "ItemKinds.h"
#include "TagProperty.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A document with one page and one division, resolved at the given dots per inch.
struct Tree
{
    explicit Tree(std::uint32_t dpi)
    {
        TDocument::SetDevice(nullptr);
        TDocument::SetCanvas(nullptr);
        TDocument::SetResolution(dpi);
        TDocument::SetScale(1.0);
    }
    ~Tree() { TDocument::SetResolution(0); }
    TDocument Document{nullptr};
    TPage& Page = Document.AddPage();
    TDiv& Div = static_cast<TDiv&>(*Page.CreateBlockChild(etDiv));
};

} // namespace

TEST(ScalarProperty, ConvertsUnitsOnceToDevicePixels)
{
    struct Case
    {
        QString Text;
        std::uint32_t Dpi;
        double Pixels;
    };
    const Case cases[] = {
        {u"2.5cm"_s, 300, 295}, {u"0.1mm"_s, 96, 1},     {u"0.5px"_s, 96, 0.5},
        {u"1in"_s, 600, 600},   {u"10pt"_s, 96, 13},     {u"-3mm"_s, 300, -34},
        {u"1,5mm"_s, 254, 150}, {u"1.5e2pt"_s, 72, 150}, {u"12px "_s, 96, 12},
        {u"0"_s, 96, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text.toStdString());
        Tree tree(c.Dpi);
        TScalarProperty& p = tree.Div.NewProperty<TScalarProperty>(u"x1"_s, u"0"_s);
        p.Parse(c.Text);
        EXPECT_TRUE(p.ResolveToPixels());
        EXPECT_DOUBLE_EQ(p.GetValue(), c.Pixels);
        EXPECT_EQ(p.Unit(), kUnitPx);
        TDocument::SetResolution(c.Dpi * 2);
        EXPECT_TRUE(p.ResolveToPixels()); // already converted: left alone
        EXPECT_DOUBLE_EQ(p.GetValue(), c.Pixels);
    }
}

TEST(ScalarProperty, BareNumberKeepsTheCurrentUnit)
{
    Tree tree(96);
    tree.Div.Width.Parse(u"12"_s);
    EXPECT_EQ(tree.Div.Width.GetAsString(), u"12%"_s);
    TScalarProperty fromText(nullptr, u"fontsize"_s, u"12"_s);
    EXPECT_EQ(fromText.GetAsString(), u"12pt"_s);
    tree.Div.FontSize.Parse(u"12PX"_s); // unknown unit: letters dropped, unit stays
    EXPECT_EQ(tree.Div.FontSize.GetAsString(), u"12pt"_s);
    tree.Div.FontSize.Parse(u""_s);
    EXPECT_EQ(tree.Div.FontSize.GetAsString(), u"0pt"_s);
}

TEST(ScalarProperty, PercentRefersToTheParentsPixels)
{
    Tree tree(96);
    tree.Page.Width.Parse(u"1000px"_s);
    tree.Div.Width.Parse(u"25%"_s);
    tree.Div.Width.ResolveToPixels();
    EXPECT_DOUBLE_EQ(tree.Div.Width.GetValue(), 250);
    TScalarProperty& orphan = tree.Div.NewProperty<TScalarProperty>(u"nosuch"_s, u"50%"_s);
    orphan.ResolveToPixels();
    EXPECT_DOUBLE_EQ(orphan.GetValue(), 0);
    TScalarProperty unowned(nullptr, u"width"_s, u"2cm"_s);
    EXPECT_FALSE(unowned.ResolveToPixels());
    EXPECT_EQ(unowned.GetAsString(), u"2cm"_s);
}

TEST(ScalarProperty, ScaleAppliesToTheResolution)
{
    Tree tree(600);
    TDocument::SetScale(0.5);
    tree.Div.Left.Parse(u"1in"_s);
    tree.Div.Left.ResolveToPixels();
    EXPECT_DOUBLE_EQ(tree.Div.Left.GetValue(), 300);
    TDocument::SetScale(1.0);
}

TEST(ColorProperty, ReadsNamesAndLowerCaseHexOnly)
{
    struct Case
    {
        QString Text;
        QString Shown;
    };
    const Case cases[] = {
        {u"#ff0000"_s, u"#FF0000"_s}, {u"#FF0000"_s, u"#000000"_s}, {u"orange"_s, u"#FF8040"_s},
        {u" teal "_s, u"#008080"_s},  {u"#fff"_s, u"#000000"_s},    {u"Red"_s, u"#000000"_s},
        {u""_s, u"#000000"_s},        {u"#12345g"_s, u"#123450"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text.toStdString());
        TColorProperty p(nullptr, u"fontcolor"_s, u"white"_s);
        p.Parse(c.Text);
        EXPECT_EQ(p.GetAsString(), c.Shown);
    }
    TColorProperty red(nullptr, u"c"_s, u"#ff8040"_s);
    EXPECT_EQ(red.ColorRef(), 0x4080FFu);
}

TEST(ConstantProperty, TakesExactKeywordsOnly)
{
    TConstantProperty p(nullptr, u"align"_s, kwLeft);
    p.Parse(u"Center"_s);
    EXPECT_EQ(p.Code(), kwLeft);
    p.Parse(u"  center "_s);
    EXPECT_EQ(p.Code(), kwCenter);
    p.Parse(u"relative"_s);
    EXPECT_EQ(p.GetAsString(), u"REL"_s);
    p.Parse(u"soft"_s);
    EXPECT_EQ(p.GetAsString(), QString());
}

TEST(AngleProperty, ConvertsBetweenDegreesAndRadians)
{
    TAngleProperty a(nullptr, u"rotation"_s, u"90"_s);
    EXPECT_EQ(a.GetAsString(), u"90deg"_s);
    EXPECT_NEAR(double(a.GetRadians()), 1.5707963267948966, 1e-15);
    a.Parse(u"3.14159265358979rad"_s);
    EXPECT_NEAR(double(a.GetDegrees()), 180, 1e-9);
}

TEST(LinkedProperties, ShorthandSetsSidesAndSidesOverride)
{
    Tree tree(96);
    TDocBlock& b = tree.Div;
    b.Margin.All->Parse(u"5mm"_s);
    for (auto* side : {b.Margin.Top, b.Margin.Left, b.Margin.Bottom, b.Margin.Right})
        EXPECT_EQ(side->GetAsString(), u"5mm"_s);
    b.Margin.Top->Parse(u"1mm"_s);
    EXPECT_EQ(b.Margin.Top->GetAsString(), u"1mm"_s);
    EXPECT_EQ(b.Margin.Left->GetAsString(), u"5mm"_s);
    b.BorderStyle.Parse(u"dash"_s);
    for (auto* side : b.BorderStyles)
        EXPECT_EQ(side->Code(), kwDash);
}

TEST(PropertyStore, ItemKeepsEveryPropertyBeyondWhatItsKindMakes)
{
    // More properties than any item of the kind has had, of every alignment, with names made
    // at run time: each stays readable in its place and keeps its own value.
    Tree tree(96);
    TDocBlock& b = tree.Div;
    const int before = b.GetPropertyCount();
    constexpr int kExtra = 90;
    for (int i = 0; i < kExtra; ++i) {
        const QString name = u"extra%1"_s.arg(i);
        switch (i % 3) {
        case 0:
            b.NewProperty<TAngleProperty>(name, u"%1deg"_s.arg(i));
            break;
        case 1:
            b.NewProperty<TTextProperty>(name, u"text %1"_s.arg(i));
            break;
        default:
            b.NewProperty<TScalarProperty>(name, double(i), kUnitMm);
            break;
        }
    }
    ASSERT_EQ(b.GetPropertyCount(), before + kExtra);
    const QString expected[] = {u"%1deg"_s, u"text %1"_s, u"%1mm"_s};
    for (int i = 0; i < kExtra; ++i) {
        SCOPED_TRACE(i);
        const TTagProperty& p = b.GetProperty(before + i);
        EXPECT_EQ(p.Name(), u"extra%1"_s.arg(i));
        EXPECT_EQ(FindProperty(b, p.Name()), &p);
        EXPECT_EQ(p.GetAsString(), expected[i % 3].arg(i));
    }
    // The item's own properties are untouched, and another item of the kind has its own.
    EXPECT_EQ(b.Width.GetAsString(), u"100%"_s);
    TDocBlock& other = static_cast<TDocBlock&>(*tree.Page.CreateBlockChild(etDiv));
    EXPECT_EQ(other.GetPropertyCount(), before);
    EXPECT_EQ(FindProperty(other, u"extra0"), nullptr);
}
