#include "ItemKinds.h"

#include "CommonHelpers.h"

#include <algorithm>
#include <cmath>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Each edge moved inwards by its amount, truncated after the addition.
shapemath::TRect Inset(const shapemath::TRect& r, double left, double top, double right,
                       double bottom)
{
    return {TruncToInt(r.left + left), TruncToInt(r.top + top), TruncToInt(r.right - right),
            TruncToInt(r.bottom - bottom)};
}

template <typename T> std::unique_ptr<TDocItem> Make(TDocItem* parent)
{
    return std::make_unique<T>(parent);
}

struct ChildKind
{
    std::uint32_t Type;
    std::unique_ptr<TDocItem> (*Create)(TDocItem* parent);
};

constexpr ChildKind kBlockKinds[] = {
    {etPage, &Make<TPage>},
    {etPara, &Make<TPara>},
    {etDiv, &Make<TDiv>},
    {etTable, &Make<TTable>},
    {etTableRow, &Make<TTableRow>},
    {etTableCell, &Make<TTableCell>},
    {etPageBegin,
     [](TDocItem* p) -> std::unique_ptr<TDocItem> {
         return std::make_unique<TPageDelimiter>(p, etPageBegin);
     }},
    {etPageEnd,
     [](TDocItem* p) -> std::unique_ptr<TDocItem> {
         return std::make_unique<TPageDelimiter>(p, etPageEnd);
     }},
    {etPageBreak, &Make<TPageBreak>},
};

constexpr ChildKind kContentKinds[] = {
    {etTextField, &Make<TTextField>},
    {etText, [](TDocItem* p) -> std::unique_ptr<TDocItem> { return std::make_unique<TText>(p); }},
    {etImg, &Make<TImg>},
    {etRect, &Make<TRect>},
    {etEllipse, &Make<TEllipse>},
    {etLine, &Make<TLine>},
    {etGlyph, &Make<TGlyph>},
};

template <std::size_t N>
TRenderableItem* CreateChild(TDocItem& parent, std::uint32_t type, const ChildKind (&kinds)[N])
{
    for (const auto& k : kinds)
        if (k.Type == type)
            return static_cast<TRenderableItem*>(&parent.AddChild(k.Create(&parent)));
    return nullptr;
}

} // namespace

// ---- blocks

TDocBlock::TDocBlock(TDocItem* parent, std::uint32_t elementType)
    : TRenderableItem(parent, elementType), Margin(NewSideGroup(u"margin"_s)),
      MarginColor(NewProperty<TColorProperty>(u"margincolor"_s, u"white"_s)),
      Padding(NewSideGroup(u"padding"_s)),
      BorderColor(NewProperty<TColorProperty>(u"bordercolor"_s, u"black"_s)),
      Border(NewSideGroup(u"border"_s)),
      BorderStyle(NewProperty<TConstantProperty>(u"borderstyle"_s, kwSolid)),
      BorderStyles{&NewProperty<TConstantProperty>(u"borderstyle-left"_s, kwSolid),
                   &NewProperty<TConstantProperty>(u"borderstyle-top"_s, kwSolid),
                   &NewProperty<TConstantProperty>(u"borderstyle-right"_s, kwSolid),
                   &NewProperty<TConstantProperty>(u"borderstyle-bottom"_s, kwSolid)},
      BcgColor(NewProperty<TColorProperty>(u"bcgcolor"_s, u"white"_s)),
      BcgImage(NewProperty<TTextProperty>(u"bcgimage"_s, QString())),
      BcgImageScaling(NewProperty<TConstantProperty>(u"bcgimagescaling"_s, kwFast)),
      Transparent(NewProperty<TConstantProperty>(u"transparent"_s, kwOff))
{
    BorderStyle.LinkFollowing(int(BorderStyles.size()));
    if (elementType != etPageBegin && elementType != etPageEnd)
        ClassProp.Parse(BlockElementName(elementType));
    if (const TDocBlock* parentBlock = GetParentBlock()) {
        BcgColor.Assign(parentBlock->BcgColor);
        Transparent.Assign(parentBlock->Transparent);
        BorderColor.Assign(parentBlock->BorderColor);
        BorderStyle.Assign(parentBlock->BorderStyle);
    }
}

SideGroup TDocBlock::NewSideGroup(const QString& name)
{
    // The side names are made once: every block has a dozen of them.
    struct SideNames
    {
        QString Group;
        std::array<QString, 4> Sides;
    };
    static std::vector<SideNames> known;
    auto found = std::find_if(known.begin(), known.end(),
                              [&](const SideNames& k) { return k.Group == name; });
    if (found == known.end()) {
        known.push_back({name,
                         {PropertyName(name + u"-top"_s), PropertyName(name + u"-left"_s),
                          PropertyName(name + u"-bottom"_s), PropertyName(name + u"-right"_s)}});
        found = known.end() - 1;
    }
    const std::array<QString, 4> sides = found->Sides;
    SideGroup g;
    g.All = &NewProperty<TScalarProperty>(name, 0.0, kUnitPx);
    g.Top = &NewProperty<TScalarProperty>(sides[0], 0.0, kUnitPx);
    g.Left = &NewProperty<TScalarProperty>(sides[1], 0.0, kUnitPx);
    g.Bottom = &NewProperty<TScalarProperty>(sides[2], 0.0, kUnitPx);
    g.Right = &NewProperty<TScalarProperty>(sides[3], 0.0, kUnitPx);
    g.All->LinkFollowing(4);
    return g;
}

QString TDocBlock::GetElementName() const
{
    return BlockElementName(ElementType());
}

bool TDocBlock::IsBreakable() const
{
    if (!TRenderableItem::IsBreakable())
        return false;
    return ElementType() < etTableRow || ElementType() > etPageEnd;
}

shapemath::TRect TDocBlock::GetMarginBox() const
{
    return Inset(GetBoxRect(), -Margin.Left->GetValue(), -Margin.Top->GetValue(),
                 -Margin.Right->GetValue(), -Margin.Bottom->GetValue());
}

shapemath::TRect TDocBlock::GetPaddingBox() const
{
    return Inset(GetBoxRect(), Border.Left->GetValue(), Border.Top->GetValue(),
                 Border.Right->GetValue(), Border.Bottom->GetValue());
}

shapemath::TRect TDocBlock::GetContentBox() const
{
    return Inset(GetPaddingBox(), Padding.Left->GetValue(), Padding.Top->GetValue(),
                 Padding.Right->GetValue(), Padding.Bottom->GetValue());
}

TDocBlock* TDocBlock::GetParentBlock() const
{
    return dynamic_cast<TDocBlock*>(Parent());
}

TRenderableItem* TDocBlock::CreateBlockChild(std::uint32_t type)
{
    return CreateChild(*this, type, kBlockKinds);
}

TRenderableItem* TDocBlock::CreateContentChild(std::uint32_t type)
{
    return CreateChild(*this, type, kContentKinds);
}

// ---- contents

TDocContent::TDocContent(TDocItem* parent, std::uint32_t elementType)
    : TRenderableItem(parent, elementType)
{
    ClassProp.Parse(ContentElementName(elementType));
}

QString TDocContent::GetElementName() const
{
    return ContentElementName(ElementType());
}

bool TDocContent::IsBreakable() const
{
    if (!TRenderableItem::IsBreakable())
        return false;
    return ElementType() < etImg || ElementType() > etGlyph;
}

// ---- kinds

TPage::TPage(TDocItem* parent)
    : TDocBlock(parent, etPage),
      AutoDimensions(NewProperty<TConstantProperty>(u"autodimensions"_s, kwOff)),
      AdjustPadding(NewProperty<TConstantProperty>(u"adjustpadding"_s, kwOff))
{
    Width.Parse(u"21cm"_s);
    Height.Parse(u"29.7cm"_s);
    Padding.All->Parse(u"2.5cm"_s);
}

TPara::TPara(TDocItem* parent) : TDocBlock(parent, etPara)
{
    Margin.Bottom->Parse(u"0.5ln"_s);
}

TPageDelimiter::TPageDelimiter(TDocItem* parent, std::uint32_t elementType)
    : TDocBlock(parent, elementType),
      OnBreakOnly(NewProperty<TConstantProperty>(u"onbreakonly"_s, kwOff)),
      BreakType(NewProperty<TConstantProperty>(u"breaktype"_s, kwAll))
{}

TPageBreak::TPageBreak(TDocItem* parent) : TDocBlock(parent, etPageBreak)
{
    DrawsDecoration = false;
}

TTableFramework::TTableFramework(TDocItem* parent, std::uint32_t elementType)
    : TDocBlock(parent, elementType), CellPadding(NewSideGroup(u"cellpadding"_s)),
      CellBorder(NewSideGroup(u"cellborder"_s))
{}

void TTable::AddColumn(const QString& width, const QString& textAlign)
{
    // Only the number counts: the column widths are proportions.
    TScalarProperty w(nullptr, u"width"_s, 0.0, kUnitPercent);
    w.Parse(width);
    TConstantProperty a(nullptr, u"textalign"_s, kwLeft);
    a.Parse(textAlign);
    FColumns.push_back({w.GetValue(), a.Code()});
}

TTableRow::TTableRow(TDocItem* parent) : TTableFramework(parent, etTableRow)
{
    Breakable.SetCode(kwOff);
    DrawsDecoration = false;
}

TTableCell::TTableCell(TDocItem* parent)
    : TDocBlock(parent, etTableCell),
      ColSpan(NewProperty<TScalarProperty>(u"colspan"_s, 1.0, kUnitPx)),
      RowSpan(NewProperty<TScalarProperty>(u"rowspan"_s, 1.0, kUnitPx))
{
    Breakable.SetCode(kwOff);
    for (auto* span : {&ColSpan, &RowSpan}) {
        span->SetWholeNumber(true);
        span->SetConvertible(false);
    }
}

TText::TText(TDocItem* parent, std::uint32_t elementType) : TDocContent(parent, elementType)
{}

TTextField::TTextField(TDocItem* parent)
    : TText(parent, etTextField),
      FillType(NewProperty<TConstantProperty>(u"filltype"_s, kwPageNum)),
      FillPattern(NewProperty<TTextProperty>(u"fillpattern"_s, QString()))
{
    ResplitOnPlace = true;
}

TImg::TImg(TDocItem* parent)
    : TDocContent(parent, etImg), Src(NewProperty<TTextProperty>(u"src"_s, QString())),
      Scaling(NewProperty<TConstantProperty>(u"scaling"_s, kwFast)),
      Proportions(NewProperty<TConstantProperty>(u"proportions"_s, kwFree))
{}

TGlyph::TGlyph(TDocItem* parent)
    : TDocContent(parent, etGlyph), Char(NewProperty<TTextProperty>(u"char"_s, QString())),
      Outline(NewProperty<TConstantProperty>(u"outline"_s, kwOn)),
      Proportions(NewProperty<TConstantProperty>(u"proportions"_s, kwFree))
{}

TShape::TShape(TDocItem* parent, std::uint32_t elementType)
    : TDocContent(parent, elementType), X1(NewProperty<TScalarProperty>(u"x1"_s, 0.0, kUnitPx)),
      Y1(NewProperty<TScalarProperty>(u"y1"_s, 0.0, kUnitPx)),
      X2(NewProperty<TScalarProperty>(u"x2"_s, 0.0, kUnitPx)),
      Y2(NewProperty<TScalarProperty>(u"y2"_s, 0.0, kUnitPx))
{}

TFilledShape::TFilledShape(TDocItem* parent, std::uint32_t elementType)
    : TShape(parent, elementType), Filled(NewProperty<TConstantProperty>(u"filled"_s, kwOff)),
      FillColor(NewProperty<TColorProperty>(u"fillcolor"_s, u"black"_s))
{}
