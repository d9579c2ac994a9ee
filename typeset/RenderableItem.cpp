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

// What a child takes from its parent when it is created.
constexpr QStringView kInherited[] = {
    u"fontface",   u"fontsize",  u"fontcolor",  u"fontbold", u"fontunderline",
    u"fontitalic", u"textalign", u"textvalign", u"interln",  u"negativecoordinatesmode",
};

} // namespace

using shapemath::RectWidth;

TRenderableItem::TRenderableItem(TDocItem* parent, std::uint32_t elementType)
    : TDocItem(parent, elementType), ClassProp(NewProperty<TTextProperty>(u"class"_s, QString())),
      NameProp(NewProperty<TTextProperty>(u"name"_s, QString())),
      TextAlign(NewProperty<TConstantProperty>(u"textalign"_s, kwLeft)),
      TextVAlign(NewProperty<TConstantProperty>(u"textvalign"_s, kwTop)),
      FontFace(NewProperty<TTextProperty>(u"fontface"_s, u"Arial"_s)),
      FontColor(NewProperty<TColorProperty>(u"fontcolor"_s, u"black"_s)),
      FontSize(NewProperty<TScalarProperty>(u"fontsize"_s, 10.0, kUnitPt)),
      FontBold(NewProperty<TConstantProperty>(u"fontbold"_s, kwOff)),
      FontItalic(NewProperty<TConstantProperty>(u"fontitalic"_s, kwOff)),
      FontUnderline(NewProperty<TConstantProperty>(u"fontunderline"_s, kwOff)),
      Height(NewProperty<TScalarProperty>(u"height"_s, 0.0, kUnitPx)),
      Width(NewProperty<TScalarProperty>(u"width"_s, 100.0, kUnitPercent)),
      VAlign(NewProperty<TConstantProperty>(u"valign"_s, kwTop)),
      Align(NewProperty<TConstantProperty>(u"align"_s, kwLeft)),
      Breakable(NewProperty<TConstantProperty>(u"breakable"_s, kwOn)),
      Left(NewProperty<TScalarProperty>(u"left"_s, 0.0, kUnitPx)),
      Top(NewProperty<TScalarProperty>(u"top"_s, 0.0, kUnitPx)),
      NegativeCoordinatesMode(
          NewProperty<TConstantProperty>(u"negativecoordinatesmode"_s, kwBouncing)),
      Interln(NewProperty<TScalarProperty>(u"interln"_s, 100.0, kUnitPercent)),
      Rotation(NewProperty<TAngleProperty>(u"rotation"_s, u"0"_s)),
      Position(NewProperty<TConstantProperty>(u"position"_s, kwRelative)),
      VerticalOrder(NewProperty<TConstantProperty>(u"verticalorder"_s, kwAbove)),
      PenColor(NewProperty<TColorProperty>(u"pencolor"_s, u"black"_s)),
      PenSize(NewProperty<TScalarProperty>(u"pensize"_s, 1.0, kUnitPx)),
      PenStyle(NewProperty<TConstantProperty>(u"penstyle"_s, kwSolid))
{
    InheritFromParent();
}

TRenderableItem::~TRenderableItem()
{
    while (FPreviousFont)
        ReleaseFont();
}

void TRenderableItem::InheritFromParent()
{
    const auto* parent = dynamic_cast<const TRenderableItem*>(Parent());
    if (!parent)
        return;
    for (const QStringView name : kInherited) {
        TTagProperty* mine = FindProperty(*this, name);
        const TTagProperty* theirs = FindProperty(*parent, name);
        if (mine && theirs)
            mine->Assign(*theirs);
    }
}

void TRenderableItem::LoadFromXml(const MarkupElement& element)
{
    const std::size_t attributeCount = element.Attributes.size();
    std::size_t used = 0;
    if (attributeCount > 0 && ClassProp.ReadFromElement(element))
        ++used;
    if (const TDocument* document = GetDocument()) {
        if (const TClass* styleClass = document->FindClass(ClassProp.Text()))
            ApplyClass(*this, *styleClass);
    }
    if (used == attributeCount)
        return;
    for (int i = 0; i < GetPropertyCount() && used < attributeCount; ++i) {
        TTagProperty& p = GetProperty(i);
        if (&p != &ClassProp && p.ReadFromElement(element))
            ++used;
    }
}

const TRenderableItem::TBreakPointParams* TRenderableItem::FindBreakPoint(std::int32_t page) const
{
    const auto it = FindSavedPage(FBreakPoints, page, &TBreakPointParams::Page);
    return it == FBreakPoints.end() || it->Page != page ? nullptr : &*it;
}

void TRenderableItem::SaveBreakPoint(std::int32_t page)
{
    TBreakPointParams& record = SavedPageRecord(FBreakPoints, page, &TBreakPointParams::Page);
    record.BreakState = BreakState;
    record.ConsumedHeight = std::int32_t(ConsumedHeight);
    record.NextChild = std::int32_t(NextChild);
}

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

void TRenderableItem::SelectFont()
{
    Canvas* canvas = TDocument::GetCanvas();
    if (!canvas)
        return;
    ++FFontNesting;
    if (FPreviousFont)
        return;
    FontSpec font;
    font.Face = FontFace.Text();
    // Taken as positive; far beyond any real font size it is capped rather than wrapped.
    font.Height = TruncToInt(std::min(std::fabs(FontSize.GetValue()), 32767.0));
    font.Weight = FontBold.IsOn() ? 700 : 400;
    font.Italic = FontItalic.IsOn();
    font.Underline = FontUnderline.IsOn();
    FPreviousFont = std::make_unique<FontSpec>(canvas->SelectFont(font));
    canvas->SetTextColor(FromColorRef(FontColor.ColorRef()));
}

void TRenderableItem::ReleaseFont()
{
    if (!FPreviousFont)
        return;
    if (--FFontNesting > 0)
        return;
    FFontNesting = 0;
    if (Canvas* canvas = TDocument::GetCanvas())
        canvas->SelectFont(*FPreviousFont);
    FPreviousFont.reset();
}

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
    return dynamic_cast<TRenderableItem*>(Parent());
}

TRenderableItem* TRenderableItem::GetItem(int n) const
{
    return n >= 0 && n < GetChildCount() ? dynamic_cast<TRenderableItem*>(&GetChild(n)) : nullptr;
}

TRenderableItem* TRenderableItem::GetSiblingItem(int n) const
{
    return dynamic_cast<TRenderableItem*>(GetSibling(n));
}

shapemath::TRect TRenderableItem::GetBoxRect() const
{
    return {TruncToInt(Left.GetValue()), TruncToInt(Top.GetValue()),
            TruncToInt(Left.GetValue() + Width.GetValue() - 1),
            TruncToInt(Top.GetValue() + Height.GetValue() - 1)};
}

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
    const std::int64_t excess = std::int64_t(RectWidth(o)) - RectWidth(c);
    if (excess > 0) {
        if (Width.GetValue() <= double(excess)) {
            Width.SetValue(0);
            return;
        }
        Width.SetValue(Width.GetValue() - double(excess));
    }
    const shapemath::TRect b = GetBoxRect();
    o = GetOuterRect();
    switch (Align.Code()) {
    case kwLeft:
        Left.SetValue(c.left + (b.left - o.left));
        break;
    case kwRight:
        Left.SetValue(c.right - Width.GetValue() - (o.right - b.right));
        break;
    default:
        Left.SetValue((RectWidth(c) - RectWidth(b)) / 2 + c.left);
        break;
    }
}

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
    if (auto* document = dynamic_cast<TDocument*>(parent))
        return document;
    const auto* item = dynamic_cast<const TRenderableItem*>(parent);
    return item ? item->GetDocument() : nullptr;
}

bool TRenderableItem::IsBreakable() const
{
    return !IsAbsolute && !HasAbsoluteChildren && Breakable.Code() == kwOn;
}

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

void TRenderableItem::ResolveUnits()
{
    FLineHeight = 0;
    if (Width.GetValue() == 0)
        Width.Parse(u"100%"_s);
    for (int i = 0; i < GetPropertyCount(); ++i) {
        auto* length = dynamic_cast<TScalarProperty*>(&GetProperty(i));
        if (length && length != &Interln)
            length->ResolveToPixels();
    }
    const TRenderableItem* parent = GetParent();
    if (Position.Code() == kwAbsolute && parent && NegativeCoordinatesMode.Code() == kwBouncing &&
        Left.GetValue() < 0)
        Left.SetValue(parent->Width.GetValue() + Left.GetValue());
    PlaceHorizontally();
    for (int i = 0; i < GetItemCount(); ++i)
        if (TRenderableItem* child = GetItem(i))
            child->ResolveUnits();
}

bool TRenderableItem::Paginate(const PaginationContext*)
{
    BreakState = 2;
    return true;
}

int TRenderableItem::GetFittingHeight(int top, int bottom)
{
    return bottom < top
               ? 0
               : int(std::min<std::int64_t>(GetRemainingHeight(), std::int64_t(bottom) - top + 1));
}

void TRenderableItem::ResetBreakState()
{
    BreakState = 0;
    ConsumedHeight = 0;
    for (int i = 0; i < GetItemCount(); ++i)
        if (TRenderableItem* child = GetItem(i))
            child->ResetBreakState();
}

void TRenderableItem::BeginRotation()
{
    FRotationBitmap.reset();
    const shapemath::TRect outer = GetOuterRect();
    const shapemath::TRect box = GetBoxRect();
    FRotationBitmap = std::make_unique<CContextBitmap>(TDocument::GetDevice(), RectWidth(outer),
                                                       shapemath::RectHeight(outer), 24);
    if (!FRotationBitmap->GetDC()) {
        FRotationBitmap.reset();
        if (TDocument* document = GetDocument())
            document->ReportRunFailure();
        return;
    }
    FRotationBitmap->Clear(0x0000FF);
    FSavedLeft = TruncToInt(Left.GetValue());
    FSavedTop = TruncToInt(Top.GetValue());
    Left.SetValue(double(box.left) - outer.left);
    Top.SetValue(double(box.top) - outer.top);
    FSavedCanvas = TDocument::GetCanvas();
    TDocument::SetCanvas(FRotationBitmap->GetDC());
}

void TRenderableItem::EndRotation()
{
    if (!FRotationBitmap)
        return;
    Left.SetValue(FSavedLeft);
    Top.SetValue(FSavedTop);
    TDocument::SetCanvas(FSavedCanvas);
    const shapemath::TRect outer = GetOuterRect();
    KitImage image(FRotationBitmap->GetHandle()->Image());
    const int width = image.Width();
    const int height = image.Height();
    image.Rotate(double(Rotation.GetDegrees()));
    // Centred on the item's outer rectangle: the picture grew by the rotation.
    const QPoint at(int(std::int64_t(outer.left) - (image.Width() - width) / 2),
                    int(std::int64_t(outer.top) - (image.Height() - height) / 2));
    if (FSavedCanvas)
        image.Draw(*FSavedCanvas, at);
    FRotationBitmap.reset();
}

void TRenderableItem::SetClipRect(const shapemath::TRect& rect)
{
    Canvas* canvas = TDocument::GetCanvas();
    if (!canvas)
        return;
    FSavedClip = canvas->Clip();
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
    Canvas* canvas = TDocument::GetCanvas();
    if (canvas && FSavedClip)
        canvas->RestoreClip(*FSavedClip);
    FSavedClip.reset();
}
