/*
 * Common base behaviour of the items in a document tree: their properties, the conversion of
 * lengths to pixels, horizontal placement, and the state that carries an item across page breaks.
 * An item is created with defaults, inherits text settings, reads its markup, is resolved from the
 * parent down and is then paginated. Height, width, left and top are kept as plain numbers beside
 * the property list, which can be shared between items. State needed now and then, such as a
 * selected font, a rotation bitmap, a clip or break points, lives in a separately allocated block.
 */
#include "RenderableItem.h"

#include "CommonHelpers.h"
#include "Document.h"
#include "ItemKinds.h"
#include "KitImage.h"
#include "Markup.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

template <typename Name> constexpr int PlaceOf = Name::kIndex;
using N = TRenderableNames;

// What a child takes from its parent when it is created.
constexpr int kInherited[] = {
    PlaceOf<decltype(N::FontFace)>,      PlaceOf<decltype(N::FontSize)>,
    PlaceOf<decltype(N::FontColor)>,     PlaceOf<decltype(N::FontBold)>,
    PlaceOf<decltype(N::FontUnderline)>, PlaceOf<decltype(N::FontItalic)>,
    PlaceOf<decltype(N::TextAlign)>,     PlaceOf<decltype(N::TextVAlign)>,
    PlaceOf<decltype(N::Interln)>,       PlaceOf<decltype(N::NegativeCoordinatesMode)>,
};

} // namespace

using shapemath::RectWidth;

// The order of these calls fixes each property's index, which the named members and kInherited
// use. A new property must therefore take the same place here as in the names.
TRenderableItem::TRenderableItem(TDocItem* parent, std::uint32_t elementType)
    : TDocItem(parent, elementType)
{
    // In the order of the names' places.
    NewProperty<TTextProperty>(u"class"_s, QString());
    NewProperty<TTextProperty>(u"name"_s, QString());
    NewProperty<TConstantProperty>(u"textalign"_s, kwLeft);
    NewProperty<TConstantProperty>(u"textvalign"_s, kwTop);
    NewProperty<TTextProperty>(u"fontface"_s, u"Arial"_s);
    NewProperty<TColorProperty>(u"fontcolor"_s, u"black"_s);
    NewProperty<TScalarProperty>(u"fontsize"_s, 10.0, kUnitPt);
    NewProperty<TConstantProperty>(u"fontbold"_s, kwOff);
    NewProperty<TConstantProperty>(u"fontitalic"_s, kwOff);
    NewProperty<TConstantProperty>(u"fontunderline"_s, kwOff);
    // Reserves the place in the list without making an object; the value is held in FPlacement
    // until someone asks for it as a property.
    KeepFixedProperty(); // height
    KeepFixedProperty(); // width
    NewProperty<TConstantProperty>(u"valign"_s, kwTop);
    NewProperty<TConstantProperty>(u"align"_s, kwLeft);
    NewProperty<TConstantProperty>(u"breakable"_s, kwOn);
    KeepFixedProperty(); // left
    KeepFixedProperty(); // top
    NewProperty<TConstantProperty>(u"negativecoordinatesmode"_s, kwBouncing);
    NewProperty<TScalarProperty>(u"interln"_s, 100.0, kUnitPercent);
    NewProperty<TAngleProperty>(u"rotation"_s, u"0"_s);
    NewProperty<TConstantProperty>(u"position"_s, kwRelative);
    NewProperty<TConstantProperty>(u"verticalorder"_s, kwAbove);
    NewProperty<TColorProperty>(u"pencolor"_s, u"black"_s);
    NewProperty<TScalarProperty>(u"pensize"_s, 1.0, kUnitPx);
    NewProperty<TConstantProperty>(u"penstyle"_s, kwSolid);
    // Comes last, because it assigns to properties that must already exist and replaces their
    // defaults.
    InheritFromParent();
}

// One ReleaseFont undoes one level of nesting, so it is repeated until the canvas has its former
// font back. FOccasional is tested each time, since the last release may free it.
TRenderableItem::~TRenderableItem()
{
    while (FOccasional && FOccasional->PreviousFont)
        ReleaseFont();
}

namespace {

const QString kPlacementNames[] = {u"height"_s, u"width"_s, u"left"_s, u"top"_s};

} // namespace

// Maps a property index to its place in the FPlacement arrays. The -1 for other indexes is tested
// by FixedProperty; the remaining callers use the result directly and must pass one of the four.
int TRenderableItem::PlacementSlot(int n)
{
    switch (n) {
    case kHeightAt:
        return 0;
    case kWidthAt:
        return 1;
    case kLeftAt:
        return 2;
    case kTopAt:
        return 3;
    default:
        return -1;
    }
}

// While a property object exists it holds the current value, and the number in the array may be
// out of date. SetPlacementValue follows the same rule, so reads and writes meet in one place.
double TRenderableItem::PlacementValue(int n) const
{
    if (const TTagProperty* own = OwnPropertyAt(n))
        return static_cast<const TScalarProperty*>(own)->GetValue();
    return FPlacement[PlacementSlot(n)];
}

std::uint32_t TRenderableItem::PlacementUnit(int n) const
{
    if (const TTagProperty* own = OwnPropertyAt(n))
        return static_cast<const TScalarProperty*>(own)->Unit();
    return FPlacementUnit[PlacementSlot(n)];
}

void TRenderableItem::SetPlacementValue(int n, double value)
{
    if (const TTagProperty* own = OwnPropertyAt(n))
        const_cast<TScalarProperty*>(static_cast<const TScalarProperty*>(own))->SetValue(value);
    else
        FPlacement[PlacementSlot(n)] = value;
}

// Builds a temporary property from the stored numbers. Changing it does not change the item: the
// result has to be written back with KeepPlacement.
TScalarProperty TRenderableItem::PlacementAsProperty(int n) const
{
    // Copied from a made one, the name is not looked up again.
    static const TScalarProperty kMade[] = {
        {nullptr, kPlacementNames[0], 0, kUnitPx},
        {nullptr, kPlacementNames[1], 0, kUnitPx},
        {nullptr, kPlacementNames[2], 0, kUnitPx},
        {nullptr, kPlacementNames[3], 0, kUnitPx},
    };
    const int slot = PlacementSlot(n);
    return TScalarProperty(kMade[slot], const_cast<TRenderableItem*>(this), FPlacement[slot],
                           FPlacementUnit[slot]);
}

void TRenderableItem::KeepPlacement(int n, const TScalarProperty& p)
{
    const int slot = PlacementSlot(n);
    FPlacement[slot] = p.RawValue();
    FPlacementUnit[slot] = std::uint8_t(p.Unit());
}

// The four placement lengths are compared first, because they may have no object in the list. An
// unknown name and a property that is not a length both give 0.
double TRenderableItem::LengthNamed(const QString& name) const
{
    for (const int n : {int(kHeightAt), int(kWidthAt), int(kLeftAt), int(kTopAt)})
        if (name == kPlacementNames[PlacementSlot(n)])
            return PlacementValue(n);
    const auto* length = dynamic_cast<const TScalarProperty*>(FindProperty(*this, name));
    return length ? length->GetValue() : 0;
}

// Formats a placement value through a temporary, so reading its text does not leave a property
// object behind in the item.
QString TRenderableItem::PropertyText(int n) const
{
    if (IsFixed(n) && !OwnPropertyAt(n))
        return PlacementAsProperty(n).GetAsString();
    return GetProperty(n).GetAsString();
}

const QString& TRenderableItem::FixedPropertyName(int n) const
{
    return kPlacementNames[PlacementSlot(n)];
}

// The cast is unchecked: it relies on classes and the document being the only tree nodes that are
// not renderable. Null gives null, so results can be chained.
TRenderableItem* AsRenderable(TDocItem* item)
{
    return item && item->ElementType() != etClass && item->ElementType() != etDocument
               ? static_cast<TRenderableItem*>(item)
               : nullptr;
}

const TRenderableItem* AsRenderable(const TDocItem* item)
{
    return AsRenderable(const_cast<TDocItem*>(item));
}

// Turns a stored placement number into a real property on first request and returns the same
// object afterwards. Null tells the caller that the index is not one of the four.
TTagProperty* TRenderableItem::FixedProperty(int n) const
{
    const int slot = PlacementSlot(n);
    if (slot < 0)
        return nullptr;
    if (const TTagProperty* own = OwnPropertyAt(n))
        return const_cast<TTagProperty*>(own);
    // Asked for as a property: it becomes one until the properties are sealed again.
    auto* self = const_cast<TRenderableItem*>(this);
    return &self->PlaceProperty<TScalarProperty>(n, kPlacementNames[slot], FPlacement[slot],
                                                 std::uint32_t(FPlacementUnit[slot]));
}

// Copies the values of existing placement objects back to the arrays, from which they are read
// once the objects are gone.
void TRenderableItem::KeepFixedValues()
{
    for (const int n : {int(kHeightAt), int(kWidthAt), int(kLeftAt), int(kTopAt)})
        if (const TTagProperty* own = OwnPropertyAt(n))
            KeepPlacement(n, static_cast<const TScalarProperty&>(*own));
}

// The values are copied at creation, so a later change to the parent does not reach the child
// through here. An item directly under the document has no renderable parent and keeps the
// defaults.
void TRenderableItem::InheritFromParent()
{
    const auto* parent = AsRenderable(Parent());
    if (!parent)
        return;
    for (const int n : kInherited)
        MutableProperty(n).Assign(parent->GetProperty(n));
}

void TRenderableItem::SetLengthAt(int n, double value)
{
    // Compared first because MutableProperty gives the item a copy of its own; writing an equal
    // value would end the sharing for nothing.
    if (static_cast<const TScalarProperty&>(GetProperty(n)).RawValue() != value)
        static_cast<TScalarProperty&>(MutableProperty(n)).SetValue(value);
}

// Looks the attribute up by the name of property n. If the markup repeats an attribute, the first
// one counts.
bool TRenderableItem::ReadAttribute(int n, const MarkupElement& element)
{
    const QString& name = GetProperty(n).Name();
    for (const auto& a : element.Attributes) {
        if (a.Name == name) {
            MutableProperty(n).Parse(a.Value);
            return true;
        }
    }
    return false;
}

// Sets properties from weak to strong: inherited values are already there, the style class goes
// over them, and the element's own attributes go over the class. The class attribute is therefore
// read first and skipped in the loop.
void TRenderableItem::LoadFromXml(const MarkupElement& element)
{
    const std::size_t attributeCount = element.Attributes.size();
    std::size_t used = 0;
    if (attributeCount > 0 && ReadAttribute(ClassProp.kIndex, element))
        ++used;
    if (const TDocument* document = GetDocument()) {
        if (const TClass* styleClass = document->FindClass(ClassProp.Text()))
            ApplyClass(*this, *styleClass);
    }
    // Stops as soon as all attributes have found a property: with two known attributes the search
    // ends at the second match. An unknown attribute is not counted, so the whole list is then
    // searched.
    for (int i = 0; i < GetPropertyCount() && used < attributeCount; ++i)
        if (i != ClassProp.kIndex && ReadAttribute(i, element))
            ++used;
}

const TRenderableItem::TBreakPointParams* TRenderableItem::FindBreakPoint(std::int32_t page) const
{
    if (!FOccasional)
        return nullptr;
    const auto& records = FOccasional->BreakPoints;
    const auto it = FindSavedPage(records, page, &TBreakPointParams::Page);
    // The search may end at the record of another page, so the page number is compared before the
    // record is used.
    return it == records.end() || it->Page != page ? nullptr : &*it;
}

TRenderableItem::TBreakPointParams& TRenderableItem::BreakPointRecord(std::int32_t page)
{
    return SavedPageRecord(Occasional().BreakPoints, page, &TBreakPointParams::Page);
}

void TRenderableItem::SaveBreakPoint(std::int32_t page)
{
    TBreakPointParams& record = BreakPointRecord(page);
    record.BreakState = BreakState;
    record.ConsumedHeight = std::int32_t(ConsumedHeight);
    record.NextChild = std::int32_t(NextChild);
}

// Without a record for the page the current state is left as it is and the answer is false.
bool TRenderableItem::RestoreBreakPoint(std::int32_t page)
{
    const TBreakPointParams* record = FindBreakPoint(page);
    if (!record)
        return false;
    BreakState = record->BreakState;
    ConsumedHeight = std::uint32_t(record->ConsumedHeight);
    NextChild = std::uint32_t(record->NextChild);
    return true;
}

// Makes the block on first use. A reference to it must not be kept past a call that may reach
// DropOccasionalStateIfIdle.
TRenderableItem::OccasionalState& TRenderableItem::Occasional()
{
    if (!FOccasional)
        FOccasional = std::make_unique<OccasionalState>();
    return *FOccasional;
}

// Frees the block when nothing in it is in use. Saved break points count as use, since SeekToPage
// needs them long after the font or clip is released.
void TRenderableItem::DropOccasionalStateIfIdle()
{
    const OccasionalState* o = FOccasional.get();
    if (o && !o->PreviousFont && !o->RotationBitmap && !o->SavedClip && o->FontNesting == 0 &&
        o->BreakPoints.empty())
        FOccasional.reset();
}

// Calls may be nested: the first one selects the font and remembers the former one, and inner ones
// raise the count. Each call needs a matching ReleaseFont.
void TRenderableItem::SelectFont()
{
    Canvas* canvas = TDocument::GetCanvas();
    if (!canvas)
        return;
    OccasionalState& d = Occasional();
    ++d.FontNesting;
    if (d.PreviousFont)
        return;
    FontSpec font;
    // A size of -40 gives a height of 40, and 50000 gives 32767.
    font.Face = FontFace.Text();
    // Taken as positive; far beyond any real font size it is capped rather than wrapped.
    font.Height = TruncToInt(std::min(std::fabs(FontSize.GetValue()), 32767.0));
    font.Weight = FontBold.IsOn() ? 700 : 400;
    font.Italic = FontItalic.IsOn();
    font.Underline = FontUnderline.IsOn();
    d.PreviousFont = canvas->SelectFont(font);
    canvas->SetTextColor(FromColorRef(FontColor.ColorRef()));
}

void TRenderableItem::ReleaseFont()
{
    if (!FOccasional || !FOccasional->PreviousFont)
        return;
    OccasionalState& d = *FOccasional;
    // An inner release lowers the count and leaves the font selected for the outer caller.
    if (--d.FontNesting > 0)
        return;
    d.FontNesting = 0;
    if (Canvas* canvas = TDocument::GetCanvas())
        canvas->SelectFont(*d.PreviousFont);
    d.PreviousFont.reset();
    DropOccasionalStateIfIdle();
}

// Measured once and cached, with 0 standing for not measured. Without a canvas the 0 is returned
// but not kept as a result, so a later call can still measure. ResolveUnits clears the cache.
std::uint16_t TRenderableItem::GetLineHeight()
{
    if (FLineHeight != 0)
        return FLineHeight;
    Canvas* canvas = TDocument::GetCanvas();
    if (!canvas)
        return 0;
    SelectFont();
    FLineHeight = std::uint16_t(canvas->TextExtent(u"XYZxyz"_s).height());
    ReleaseFont();
    return FLineHeight;
}

// Interln is a percentage of the line height: 20 pixels at 150 give 10 extra, and at 80 they give
// -4. GetLinePitch adds this to the height, for 30 and 16.
int TRenderableItem::GetInterlineExtra()
{
    return TruncToInt(GetLineHeight() * (Interln.GetValue() - 100) / 100);
}

std::uint16_t TRenderableItem::GetLinePitch()
{
    return std::uint16_t(std::int64_t(GetLineHeight()) + GetInterlineExtra());
}

TRenderableItem* TRenderableItem::GetParent() const
{
    return AsRenderable(Parent());
}

TRenderableItem* TRenderableItem::GetItem(int n) const
{
    return n >= 0 && n < GetChildCount() ? AsRenderable(&GetChild(n)) : nullptr;
}

TRenderableItem* TRenderableItem::GetSiblingItem(int n) const
{
    return AsRenderable(GetSibling(n));
}

// Right and bottom are the last pixels inside the box: Left 10 and Width 100 give a right edge of
// 109.
shapemath::TRect TRenderableItem::GetBoxRect() const
{
    return {TruncToInt(Left.GetValue()), TruncToInt(Top.GetValue()),
            TruncToInt(Left.GetValue() + Width.GetValue() - 1),
            TruncToInt(Top.GetValue() + Height.GetValue() - 1)};
}

// Moves Left from the parent's coordinates to the page's. It expects the parent to be placed and
// the item's lengths to be in pixels already, and it must run once per resolution, because the
// absolute case adds to Left.
void TRenderableItem::PlaceHorizontally()
{
    const TRenderableItem* parent = GetParent();
    if (!parent)
        return;
    if (Position.Code() == kwAbsolute) {
        Left.SetValue(Left.GetValue() + parent->Left.GetValue());
        return;
    }
    const shapemath::TRect c = parent->GetContentRect();
    shapemath::TRect o = GetOuterRect();
    // An item too wide for its parent is narrowed, margins untouched. With 200 pixels of content
    // and an outer width of 230, a Width of 210 becomes 180. If the excess uses up the whole
    // width, the item gets width 0 and is not aligned.
    const std::int64_t excess = std::int64_t(RectWidth(o)) - RectWidth(c);
    if (excess > 0) {
        if (Width.GetValue() <= double(excess)) {
            Width.SetValue(0);
            return;
        }
        Width.SetValue(Width.GetValue() - double(excess));
    }
    const shapemath::TRect b = GetBoxRect();
    // Read again, since narrowing has moved the right edges.
    o = GetOuterRect();
    switch (Align.Code()) {
    case kwLeft:
        Left.SetValue(c.left + (b.left - o.left));
        break;
    case kwRight:
        Left.SetValue(c.right - Width.GetValue() - (o.right - b.right));
        break;
    default:
        // Centres the box without regard to its margins: 200 pixels of content from 50 and a box
        // of 80 give a Left of 110.
        Left.SetValue((RectWidth(c) - RectWidth(b)) / 2 + c.left);
        break;
    }
}

// Climbs the parents until a page is met; a page returns itself, and an item outside any page gets
// null.
TPage* TRenderableItem::GetPage()
{
    if (ElementType() == etPage)
        return static_cast<TPage*>(this);
    TRenderableItem* parent = GetParent();
    return parent ? parent->GetPage() : nullptr;
}

TDocument* TRenderableItem::GetDocument() const
{
    TDocItem* parent = Parent();
    if (!parent)
        return nullptr;
    // Tested before AsRenderable, which gives null for a document and would end the climb one step
    // too early.
    if (parent->ElementType() == etDocument)
        return static_cast<TDocument*>(parent);
    const auto* item = AsRenderable(parent);
    return item ? item->GetDocument() : nullptr;
}

bool TRenderableItem::IsBreakable() const
{
    return !IsAbsolute && !HasAbsoluteChildren && Breakable.Code() == kwOn;
}

// Computed in 64 bits and kept at 0 or above: an outer height of 300 with 120 consumed leaves 180,
// and consuming more than the height leaves 0.
int TRenderableItem::GetRemainingHeight() const
{
    return int(
        std::clamp<std::int64_t>(std::int64_t(GetOuterHeight()) - ConsumedHeight, 0, INT32_MAX));
}

bool TRenderableItem::IsTallerThanPage()
{
    if (ElementType() == etPage)
        return false;
    TPage* page = GetPage();
    return page && GetOuterHeight() > page->GetContentHeight() && !IsAbsolute;
}

// Looks at the item and its direct parent; an absolute item further up does not count.
bool TRenderableItem::IsAbsolutelyPlaced() const
{
    if (Position.Code() == kwAbsolute)
        return true;
    const TRenderableItem* parent = GetParent();
    return parent && parent->Position.Code() == kwAbsolute;
}

bool TRenderableItem::RepeatsOnEveryPage() const
{
    return IsAbsolute || ElementType() == etPageBegin || ElementType() == etPageEnd;
}

// Resolves the item fully before its children, since they measure themselves against its width and
// position. The cached line height is dropped because the canvas or resolution may have changed.
void TRenderableItem::ResolveUnits()
{
    FLineHeight = 0;
    if (Width.GetValue() == 0)
        Width.Parse(u"100%"_s);
    ResolveLengths();
    const TRenderableItem* parent = GetParent();
    // A negative left counts from the parent's right side: a parent 500 wide and a left of -20
    // give 480. This must precede PlaceHorizontally, which adds the parent's own left.
    if (Position.Code() == kwAbsolute && parent && NegativeCoordinatesMode.Code() == kwBouncing &&
        Left.GetValue() < 0)
        Left.SetValue(parent->Width.GetValue() + Left.GetValue());
    PlaceHorizontally();
    for (int i = 0; i < GetItemCount(); ++i)
        if (TRenderableItem* child = GetItem(i))
            child->ResolveUnits();
}

namespace {

enum : std::uint8_t
{
    kFactsKnown = 1,
    // Resolving changes nothing.
    kInPixels = 2,
    // Nothing but the resolution decides the pixels (no percentages, no lines).
    kResolutionOnly = 4,
    // Nothing but the resolution and the item's line height decide them (no percentages).
    kNoPercent = 8
};

// Examines a property set once and keeps the answer in it for all items that share it. kFactsKnown
// makes the stored value differ from 0, which stands for not examined. A set with a 10pt font and
// a 1px pen loses kInPixels but keeps the other two facts. The interline value is left out because
// it stays a percentage.
std::uint8_t LengthFactsOf(const TPropertySet& set, int interlnAt)
{
    if (set.LengthFacts == 0) {
        std::uint8_t facts = kFactsKnown | kInPixels | kResolutionOnly | kNoPercent;
        for (int n = 0; n < set.Count(); ++n) {
            const auto* length = dynamic_cast<const TScalarProperty*>(set.At(n));
            if (!length || n == interlnAt || !length->IsConvertible())
                continue;
            if (!length->IsInPixels())
                facts &= std::uint8_t(~kInPixels);
            if (length->Unit() == kUnitPercent || length->Unit() == kUnitLn)
                facts &= std::uint8_t(~kResolutionOnly);
            if (length->Unit() == kUnitPercent)
                facts &= std::uint8_t(~kNoPercent);
        }
        set.LengthFacts = facts;
    }
    return set.LengthFacts;
}

} // namespace

// Turns the lengths into pixels, avoiding work for shared sets. A set already in pixels is left
// alone, and one resolved before at this resolution is replaced by that result. Otherwise the
// lengths are resolved in place, and the outcome is stored with the original set for the next item
// if no percentage was involved. The four placement lengths belong to the item and are resolved on
// each path.
void TRenderableItem::ResolveLengths()
{
    const std::uint32_t dpi = TDocument::GetEffectiveResolution();
    // Items built from markup share; one made and changed by hand keeps its own.
    const bool shares = SharedSet() != nullptr;
    const TPropertySet* set = IsSealed() ? SharedSet() : nullptr;
    std::uint8_t facts = 0;
    if (set) {
        facts = LengthFactsOf(*set, kInterlnAt);
        if (facts & kInPixels) {
            ResolveFixedLengths();
            return;
        }
        if (const TPropertySet* resolved = set->ResolvedAt(dpi)) {
            // Held while the item uses the other set, because this one may have to be put back.
            set->Retain();
            UseSharedSet(resolved);
            // Lengths in lines took the line height of the item first resolved: the same font on
            // the same canvas gives the same height, which is checked rather than assumed.
            const bool fits =
                (facts & kResolutionOnly) || GetLineHeight() == set->ResolvedLineHeight();
            if (fits) {
                set->Release();
                ResolveFixedLengths();
                return;
            }
            // The line height differs, so the stored pixels do not apply. The original set
            // returns, and the height measured with the other set is forgotten before the lengths
            // are resolved anew.
            UseSharedSet(set);
            set->Release();
            FLineHeight = 0;
        }
    }
    // In place, in the order of the list: a length in lines needs the font size in pixels.
    const TPropertySet* before = facts & kNoPercent ? set : nullptr;
    if (before)
        before->Retain();
    UnsealProperties();
    for (int i = 0; i < GetPropertyCount(); ++i) {
        if (i == kInterlnAt || IsFixed(i))
            continue;
        if (auto* length = dynamic_cast<TScalarProperty*>(&MutableProperty(i)))
            length->ResolveToPixels();
    }
    // Follows the loop because a height given in lines needs the font size in pixels.
    ResolveFixedLengths();
    if (shares)
        SealProperties();
    if (before) {
        before->KeepResolved(dpi, FLineHeight, SharedSet());
        before->Release();
    }
}

void TRenderableItem::ResolveFixedLengths()
{
    for (const int n : {int(kHeightAt), int(kWidthAt), int(kLeftAt), int(kTopAt)})
        ChangePlacement(n, [](TScalarProperty& p) { return p.ResolveToPixels(); });
}

bool TRenderableItem::Paginate(const PaginationContext*)
{
    BreakState = 2;
    return true;
}

// Rows of the item that fit from top to bottom, both included: 100 to 199 gives 100 rows when 250
// remain, and 30 when 30 remain. A bottom above the top gives 0.
int TRenderableItem::GetFittingHeight(int top, int bottom)
{
    return bottom < top
               ? 0
               : int(std::min<std::int64_t>(GetRemainingHeight(), std::int64_t(bottom) - top + 1));
}

// Works through the whole subtree, so a repeated item is drawn again with its contents. NextChild
// is left alone here; StartPlacement can set it to 0 when it meets state 0.
void TRenderableItem::ResetBreakState()
{
    BreakState = 0;
    ConsumedHeight = 0;
    for (int i = 0; i < GetItemCount(); ++i)
        if (TRenderableItem* child = GetItem(i))
            child->ResetBreakState();
}

// Sends the item's drawing to a bitmap of the size of its outer rectangle until EndRotation turns
// it and puts it on the page. Both rectangles are read before Left and Top change, as they are
// derived from them.
void TRenderableItem::BeginRotation()
{
    OccasionalState& d = Occasional();
    d.RotationBitmap.reset();
    const shapemath::TRect outer = GetOuterRect();
    const shapemath::TRect box = GetBoxRect();
    d.RotationBitmap = std::make_unique<CContextBitmap>(TDocument::GetDevice(), RectWidth(outer),
                                                        shapemath::RectHeight(outer), 24);
    // Without a bitmap neither position nor canvas has been touched, and EndRotation will do
    // nothing: the item is drawn unturned and the run is reported as failed.
    if (!d.RotationBitmap->GetDC()) {
        d.RotationBitmap.reset();
        DropOccasionalStateIfIdle();
        if (TDocument* document = GetDocument())
            document->ReportRunFailure();
        return;
    }
    d.RotationBitmap->Clear(0x0000FF);
    d.SavedLeft = TruncToInt(Left.GetValue());
    d.SavedTop = TruncToInt(Top.GetValue());
    // Moves the item to the bitmap's origin, leaving room for its margins: a box at 50 in an outer
    // rectangle at 45 is drawn at 5.
    Left.SetValue(double(box.left) - outer.left);
    Top.SetValue(double(box.top) - outer.top);
    d.SavedCanvas = TDocument::GetCanvas();
    TDocument::SetCanvas(d.RotationBitmap->GetDC());
}

void TRenderableItem::EndRotation()
{
    if (!FOccasional || !FOccasional->RotationBitmap)
        return;
    OccasionalState& d = *FOccasional;
    // The page position must be back before GetOuterRect is called, or the picture would be placed
    // by its bitmap coordinates.
    Left.SetValue(d.SavedLeft);
    Top.SetValue(d.SavedTop);
    TDocument::SetCanvas(d.SavedCanvas);
    const shapemath::TRect outer = GetOuterRect();
    KitImage image(d.RotationBitmap->GetHandle()->Image());
    // Taken before the rotation changes them: if the width grows from 100 to 140, the picture
    // starts 20 pixels further left.
    const int width = image.Width();
    const int height = image.Height();
    image.Rotate(double(Rotation.GetDegrees()));
    // Centred on the item's outer rectangle: the picture grew by the rotation.
    const QPoint at(int(std::int64_t(outer.left) - (image.Width() - width) / 2),
                    int(std::int64_t(outer.top) - (image.Height() - height) / 2));
    if (d.SavedCanvas)
        image.Draw(*d.SavedCanvas, at);
    d.RotationBitmap.reset();
    DropOccasionalStateIfIdle();
}

void TRenderableItem::SetClipRect(const shapemath::TRect& rect)
{
    Canvas* canvas = TDocument::GetCanvas();
    if (!canvas)
        return;
    // There is room for one saved clip per item, so calls on the same item cannot be nested; a
    // second one before RestoreClip would overwrite the first.
    Occasional().SavedClip = canvas->Clip();
    int left = rect.left;
    int top = rect.top;
    int right = rect.right;
    int bottom = rect.bottom;
    if (const TPage* page = GetPage()) {
        left += page->OffsetX;
        top += page->OffsetY;
    }
    // The clip is in device pixels; the world shift moves only the drawing.
    if (canvas->IsRasterDisplay()) {
        const QPoint shift = canvas->WorldShift();
        left += shift.x();
        right += shift.x();
        top += shift.y();
        bottom += shift.y();
    }
    canvas->SetClipRect(GdiRect{left, top, right, bottom});
}

void TRenderableItem::RestoreClip()
{
    if (!FOccasional)
        return;
    Canvas* canvas = TDocument::GetCanvas();
    if (canvas && FOccasional->SavedClip)
        canvas->RestoreClip(*FOccasional->SavedClip);
    // Dropped even when there is no canvas to restore it on, so that an old clip is not applied
    // later and the block can be freed.
    FOccasional->SavedClip.reset();
    DropOccasionalStateIfIdle();
}
