/*
 * Builds the block and content items of the document tree and gives them their properties, box
 * geometry and break rules. Each constructor appends its properties after those of its base, and
 * the name structs reach them by fixed place, so the order of the NewProperty calls must match
 * those places. The common block properties fill places 25 to 50, so a block kind's own begin at
 * 51, while a content kind's own begin at 25. Children are made from two tables that map a type
 * code to a creator, and a new block copies some of its look from its parent block during
 * construction.
 */
#include "ItemKinds.h"

#include "CommonHelpers.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <type_traits>

using namespace Qt::StringLiterals;

// The names take no room: each holds only members that find their item from their address.
static_assert(std::is_empty_v<TRenderableNames> && std::is_empty_v<TBlockNames> &&
              std::is_empty_v<TPageNames> && std::is_empty_v<TPageDelimiterNames> &&
              std::is_empty_v<TTableFrameworkNames> && std::is_empty_v<TTableCellNames> &&
              std::is_empty_v<TTextFieldNames> && std::is_empty_v<TImgNames> &&
              std::is_empty_v<TGlyphNames> && std::is_empty_v<TShapeNames> &&
              std::is_empty_v<TFilledShapeNames>);

namespace {

// Each edge moved inwards by its amount, truncated after the addition.
shapemath::TRect Inset(const shapemath::TRect& r, double left, double top, double right,
                       double bottom)
{
    // With a left edge of 10, a right edge of 100 and 2.7 on both sides, this gives 12 and 97:
    // truncation moves the left edge by 2 but the right edge by 3.
    return {TruncToInt(r.left + left), TruncToInt(r.top + top), TruncToInt(r.right - right),
            TruncToInt(r.bottom - bottom)};
}

template <typename T> std::unique_ptr<TDocItem> Make(TDocItem* parent)
{
    return std::make_unique<T>(parent);
}

// One row of a creation table. Create returns an item that knows its parent but is not yet among
// the parent's children; CreateChild adds it.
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
         // Two type codes share this class, so its constructor needs the code as well, which Make
         // does not pass.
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

// The item is fully constructed before AddChild receives it, so its constructor can read the
// parent but is not yet in the parent's list. The static_cast is unchecked and relies on every
// kind in the tables deriving from TRenderableItem; a new row must keep to that. A code missing
// from the table adds nothing and gives null.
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
    : TRenderableItem(parent, elementType)
{
    // In the order of the names' places.
    NewSideGroup(u"margin"_s);
    NewProperty<TColorProperty>(u"margincolor"_s, u"white"_s);
    NewSideGroup(u"padding"_s);
    NewProperty<TColorProperty>(u"bordercolor"_s, u"black"_s);
    NewSideGroup(u"border"_s);
    NewProperty<TConstantProperty>(u"borderstyle"_s, kwSolid);
    // These run left, top, right, bottom, unlike the side groups, which run top, left, bottom,
    // right.
    NewProperty<TConstantProperty>(u"borderstyle-left"_s, kwSolid);
    NewProperty<TConstantProperty>(u"borderstyle-top"_s, kwSolid);
    NewProperty<TConstantProperty>(u"borderstyle-right"_s, kwSolid);
    NewProperty<TConstantProperty>(u"borderstyle-bottom"_s, kwSolid);
    NewProperty<TColorProperty>(u"bcgcolor"_s, u"white"_s);
    NewProperty<TTextProperty>(u"bcgimage"_s, QString());
    NewProperty<TConstantProperty>(u"bcgimagescaling"_s, kwFast);
    NewProperty<TConstantProperty>(u"transparent"_s, kwOff);
    // Margin can only be pointed once places 25 to 29 exist, and this call makes sure it is,
    // whether or not the properties moved after that.
    TDocBlock::PropertiesMoved();
    BorderStyle.LinkFollowing(int(BorderStyles.size()));
    if (elementType != etPageBegin && elementType != etPageEnd)
        ClassProp.Parse(BlockElementName(elementType));
    // The values are copied once, as the parent has them now, so a parent's look must be set
    // before its children are created for them to start with it.
    if (const TDocBlock* parentBlock = GetParentBlock()) {
        BcgColor.Assign(parentBlock->BcgColor.Get());
        Transparent.Assign(parentBlock->Transparent.Get());
        BorderColor.Assign(parentBlock->BorderColor.Get());
        BorderStyle.Assign(parentBlock->BorderStyle.Get());
    }
}

// Appends five properties: the shorthand, then top, left, bottom and right. SideGroupAt reads them
// back in this same order, so the two must change together.
void TDocBlock::NewSideGroup(const QString& name)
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
        // push_back may move the entries and leaves the old end iterator invalid, so the new entry
        // is looked up afresh.
        found = known.end() - 1;
    }
    const std::array<QString, 4> sides = found->Sides;
    // The link covers the next four places, so the sides must follow with nothing in between:
    // margin at 25 links 26 to 29.
    NewProperty<TScalarProperty>(name, 0.0, kUnitPx).LinkFollowing(4);
    for (const QString& side : sides)
        NewProperty<TScalarProperty>(side, 0.0, kUnitPx);
}

// Gives null pointers while the list is too short to hold the whole group. For n = 25 the last
// side is at 29, so at least 30 properties are needed.
SideGroup TDocBlock::SideGroupAt(int n) const
{
    if (n + 4 >= GetPropertyCount())
        return {};
    const auto at = [&](int k) {
        // The cast is unchecked: n must be the place of a shorthand made by NewSideGroup, where
        // all five are scalars.
        return const_cast<TScalarProperty*>(static_cast<const TScalarProperty*>(&GetProperty(k)));
    };
    return {at(n), at(n + 1), at(n + 2), at(n + 3), at(n + 4)};
}

void TDocBlock::PropertiesMoved()
{
    Margin = SideGroupAt(kMarginAt);
}

QString TDocBlock::GetElementName() const
{
    return BlockElementName(ElementType());
}

bool TDocBlock::IsBreakable() const
{
    if (!TRenderableItem::IsBreakable())
        return false;
    // Goes by the numeric order of the type codes: those from etTableRow to etPageEnd, both
    // included, never break, whatever the base allows.
    return ElementType() < etTableRow || ElementType() > etPageEnd;
}

shapemath::TRect TDocBlock::GetMarginBox() const
{
    // Negated amounts turn the inset into an outset, still truncated: 2.5 around edges 10 and 100
    // gives 7 and 102.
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
    // Starts from the padding box, which is already truncated, so fractions do not add up: a left
    // edge of 10 with border 0.6 and padding 0.6 stays at 10, not 11.
    return Inset(GetPaddingBox(), Padding.Left->GetValue(), Padding.Top->GetValue(),
                 Padding.Right->GetValue(), Padding.Bottom->GetValue());
}

TDocBlock* TDocBlock::GetParentBlock() const
{
    // Null at the root and under a parent that is not a block; the constructor then keeps its own
    // defaults.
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
    // The codes from etImg to etGlyph, both included, never break, so a new content code's number
    // decides which side it falls on.
    return ElementType() < etImg || ElementType() > etGlyph;
}

// ---- kinds

TPage::TPage(TDocItem* parent) : TDocBlock(parent, etPage)
{
    NewProperty<TConstantProperty>(u"autodimensions"_s, kwOff);
    NewProperty<TConstantProperty>(u"adjustpadding"_s, kwOff);
    Width.Parse(u"21cm"_s);
    Height.Parse(u"29.7cm"_s);
    Padding.All->Parse(u"2.5cm"_s);
}

TPara::TPara(TDocItem* parent) : TDocBlock(parent, etPara)
{
    // Only the bottom is set; the other three margins keep the 0 from NewSideGroup.
    Margin.Bottom->Parse(u"0.5ln"_s);
}

TPageDelimiter::TPageDelimiter(TDocItem* parent, std::uint32_t elementType)
    : TDocBlock(parent, elementType)
{
    NewProperty<TConstantProperty>(u"onbreakonly"_s, kwOff);
    NewProperty<TConstantProperty>(u"breaktype"_s, kwAll);
}

TPageBreak::TPageBreak(TDocItem* parent) : TDocBlock(parent, etPageBreak)
{
    DrawsDecoration = false;
}

TTableFramework::TTableFramework(TDocItem* parent, std::uint32_t elementType)
    : TDocBlock(parent, elementType)
{
    // Takes places 51 to 55, and the next group 56 to 60, as TTableFrameworkNames expects.
    NewSideGroup(u"cellpadding"_s);
    NewSideGroup(u"cellborder"_s);
}

void TTable::AddColumn(const QString& width, const QString& textAlign)
{
    // Only the number counts: the column widths are proportions.
    TScalarProperty w(nullptr, u"width"_s, 0.0, kUnitPercent);
    w.Parse(width);
    TConstantProperty a(nullptr, u"textalign"_s, kwLeft);
    a.Parse(textAlign);
    // The column's edges are left at 0 here; only the proportion and the alignment are known at
    // this point.
    FColumns.push_back({w.GetValue(), a.Code()});
}

TTableRow::TTableRow(TDocItem* parent) : TTableFramework(parent, etTableRow)
{
    Breakable.SetCode(kwOff);
    DrawsDecoration = false;
}

TTableCell::TTableCell(TDocItem* parent) : TDocBlock(parent, etTableCell)
{
    // Colspan must come first, since TTableCellNames has it at 51 and rowspan at 52. Both default
    // to 1, a cell that covers a single grid place.
    for (const QString& name : {u"colspan"_s, u"rowspan"_s}) {
        auto& span = NewProperty<TScalarProperty>(name, 1.0, kUnitPx);
        span.SetWholeNumber(true);
        span.SetConvertible(false);
    }
    Breakable.SetCode(kwOff);
}

TText::TText(TDocItem* parent, std::uint32_t elementType) : TDocContent(parent, elementType)
{}

TTextField::TTextField(TDocItem* parent) : TText(parent, etTextField)
{
    NewProperty<TConstantProperty>(u"filltype"_s, kwPageNum);
    NewProperty<TTextProperty>(u"fillpattern"_s, QString());
    ResplitOnPlace = true;
}

TImg::TImg(TDocItem* parent) : TDocContent(parent, etImg)
{
    NewProperty<TTextProperty>(u"src"_s, QString());
    NewProperty<TConstantProperty>(u"scaling"_s, kwFast);
    NewProperty<TConstantProperty>(u"proportions"_s, kwFree);
}

TGlyph::TGlyph(TDocItem* parent) : TDocContent(parent, etGlyph)
{
    NewProperty<TTextProperty>(u"char"_s, QString());
    NewProperty<TConstantProperty>(u"outline"_s, kwOn);
    NewProperty<TConstantProperty>(u"proportions"_s, kwFree);
}

TShape::TShape(TDocItem* parent, std::uint32_t elementType) : TDocContent(parent, elementType)
{
    // Fills places 25 to 28 in the order of TShapeNames, which is why the properties of a filled
    // shape start at 29.
    for (const QString& name : {u"x1"_s, u"y1"_s, u"x2"_s, u"y2"_s})
        NewProperty<TScalarProperty>(name, 0.0, kUnitPx);
}

TFilledShape::TFilledShape(TDocItem* parent, std::uint32_t elementType)
    : TShape(parent, elementType)
{
    NewProperty<TConstantProperty>(u"filled"_s, kwOff);
    NewProperty<TColorProperty>(u"fillcolor"_s, u"black"_s);
}
