// Layout of blocks (boxes that stack their flowing children and break across pages) and the
// common placing of content leaves.

#include "ItemKinds.h"

#include "CommonHelpers.h"
#include "Document.h"
#include "LayoutHelpers.h"

#include <algorithm>
#include <array>
#include <cstdint>

using shapemath::RectHeight;

namespace {

bool IsRelative(const TRenderableItem& item)
{
    return item.Position.Code() == kwRelative;
}

// Absolute children drawn under (below) or over (above) the flow of a block slice.
void PaginateLayer(TDocBlock& block, const PaginationContext* context, std::uint32_t skipped,
                   const shapemath::TRect& clip)
{
    // Only absolute children are drawn here: a block without any (a long table) is not walked.
    if (!block.HasAbsoluteChildren)
        return;
    TPage* page = block.GetPage();
    // Placing a child may move the flow cursor. It is put back at the end, so that absolute
    // children take no room from the flow.
    const int cursor = page ? page->FlowCursor : 0;
    block.SetClipRect(clip);
    for (int i = 0; i < block.GetItemCount(); ++i) {
        TRenderableItem* child = block.GetItem(i);
        // skipped names the layer to leave out: Paginate passes kwAbove before the flow and
        // kwBelow after it.
        if (child && !IsRelative(*child) && child->VerticalOrder.Code() != skipped)
            child->Paginate(context);
    }
    block.RestoreClip();
    if (page)
        page->SetFlowCursor(cursor);
}

// A parent with a background picture, or one that draws no decoration, has not laid down a plain
// colour, so equal colours alone are not enough.
bool SameFillAsParent(const TDocBlock& parent, std::uint32_t colorRef)
{
    return parent.BcgColor.ColorRef() == colorRef && parent.BcgImage.Text().isEmpty() &&
           parent.DrawsDecoration;
}

} // namespace

// Measures the children first, then grows Height to hold the flowing ones with padding and
// borders; a larger Height stays. With padding 5 + 5, borders 1 + 1 and children of 20 and 30, 62
// is needed: a Height of 40 becomes 62, one of 100 remains.
int TDocBlock::Measure()
{
    IsAbsolute = IsAbsolutelyPlaced();
    double sum = 0;
    for (int i = 0; i < GetItemCount(); ++i) {
        TRenderableItem* child = GetItem(i);
        if (!child)
            continue;
        const int h = child->Measure();
        // An absolute child adds no height, but it must be noted here: PaginateLayer does nothing
        // for a block without this flag.
        if (child->Position.Code() == kwAbsolute)
            HasAbsoluteChildren = true;
        else
            sum += h;
    }
    // ExtentOf limits the sum, so that a huge or undefined height cannot overflow the int.
    const int needed = ExtentOf(Padding.Bottom->GetValue() + Padding.Top->GetValue() +
                                Border.Top->GetValue() + Border.Bottom->GetValue() + sum);
    if (needed > Height.GetValue())
        Height.SetValue(needed);
    // The picture is scaled to the block and the children are aligned within it, so both steps
    // need the final Height.
    LoadBackgroundImage(TruncToInt(Width.GetValue()), TruncToInt(Height.GetValue()));
    AlignChildrenVertically();
    return GetOuterHeight();
}

void TDocBlock::LoadBackgroundImage(int width, int height)
{
    if (BcgImage.Text().trimmed().isEmpty())
        return;
    BackgroundImage = std::make_unique<KitImage>();
    BackgroundImage->Load(BcgImage.Text(), ImageFormat::kUnknown);
    // A picture that yields no pixels is dropped. DrawDecoration tests the pointer and then fills
    // with the background colour instead.
    if (BackgroundImage->Width() > 0 && BackgroundImage->Height() > 0)
        BackgroundImage->Resample(width, height,
                                  BcgImageScaling.Code() == kwFast ? ResampleMode::Nearest
                                                                   : ResampleMode::Bilinear);
    else
        BackgroundImage.reset();
}

// Negative tops of absolute "bouncing" children count up from the bottom edge; this is done for
// every block (also one with a single top-aligned child), so that a child's place never depends
// on how many flowing siblings it has.
void TDocBlock::AlignChildrenVertically()
{
    int relativeCount = 0;
    TRenderableItem* last = nullptr;
    for (int i = 0; i < GetItemCount(); ++i) {
        TRenderableItem* child = GetItem(i);
        if (child && IsRelative(*child)) {
            ++relativeCount;
            last = child;
        }
    }
    // Only a lone flowing child is aligned. If the content height is 100 and the child takes 41,
    // 59 is spare: kwMiddle shifts it by 29, an alignment other than kwTop by the full 59. Without
    // spare room the offset is left alone.
    if (relativeCount == 1) {
        if (last->VAlign.Code() == kwTop) {
            last->AlignOffset = 0;
        } else {
            const int d = GetContentHeight() - last->GetOuterHeight();
            if (d >= 1)
                last->AlignOffset = last->VAlign.Code() == kwMiddle ? d / 2 : d;
        }
    }
    // In a block of Height 200 a Top of -30 becomes 170. As the result is no longer negative, a
    // second Measure does not shift it again.
    for (int i = 0; i < GetItemCount(); ++i) {
        TRenderableItem* child = GetItem(i);
        if (child && child->Position.Code() == kwAbsolute &&
            child->NegativeCoordinatesMode.Code() == kwBouncing && child->Top.GetValue() < 0)
            child->Top.SetValue(TruncToInt(Height.GetValue()) + child->Top.GetValue());
    }
}

// Tells how much of the block's remaining height can go between y0 and y1, both included: all of
// it, nothing when it does not fit and cannot break, or the part up to the first child that does
// not fit whole. It only calculates; SliceForPage uses the result and Paginate does the placing.
int TDocBlock::GetFittingHeight(int y0, int y1)
{
    if (y1 < y0)
        return 0;
    const int r = GetRemainingHeight();
    // Both ends count, hence the + 1: from 100 to 149 there are 50 pixels. The sum is done in 64
    // bits because the coordinates may be extreme.
    if (std::int64_t(y1) - y0 + 1 >= r)
        return r;
    if (!IsBreakable())
        return 0;
    TPage* page = GetPage();
    const int flowBottom = page ? page->GetFlowBottom() : y1;
    // What is left of the top margin, border and padding after earlier pages: of 16 pixels, 12
    // remain when 4 are consumed and none from 16 on.
    std::int64_t d = std::max<std::int64_t>(
        0, std::int64_t(TruncToInt(Margin.Top->GetValue() + Border.Top->GetValue() +
                                   Padding.Top->GetValue())) -
               ConsumedHeight);
    std::int64_t y = std::min<std::int64_t>(y1, y0 + d);
    // Children before NextChild were placed on earlier pages and must not be counted again.
    for (int i = int(NextChild); i < GetItemCount(); ++i) {
        TRenderableItem* child = GetItem(i);
        if (!child || child->IsAbsolutelyPlaced())
            continue;
        const int v = child->GetFittingHeight(int(y), flowBottom);
        y += v;
        d += v;
        // A child that gives less than its outer height breaks or waits here, so nothing after it
        // can be on this page.
        if (std::uint32_t(v) < std::uint32_t(child->GetOuterHeight()))
            return int(d);
    }
    d = TruncToInt(Margin.Bottom->GetValue() + Border.Bottom->GetValue() +
                   Padding.Bottom->GetValue() + double(d));
    // All children fitted, but the bottom edge may still reach too far. With y0 = 100, y1 = 149
    // and d = 60, 160 is beyond 150 and d is cut to 50.
    if (std::uint64_t(std::int64_t(y0) + d) > std::uint64_t(std::int64_t(y1) + 1))
        d = std::int64_t(y1) - y0 + 1;
    return int(d);
}

// The height of the block that goes onto this page, or -1 when the block must wait for the next
// page. A block that cannot break and does not fit waits once for an empty page, then is placed
// whole (forced).
std::int64_t TDocBlock::SliceForPage(TPage& page, bool breakable, bool& forced)
{
    std::int64_t slice = GetRemainingHeight();
    const std::int64_t available = std::int64_t(page.GetFlowBottom()) - page.FlowCursor + 1;
    // An absolute block is outside the flow and is not cut; a block already forced goes down whole
    // although it is too tall.
    if (available >= slice || IsAbsolute || forced)
        return slice;
    if (!breakable) {
        if (!page.TakeForcedPlacement())
            return -1;
        forced = true;
        return slice;
    }
    // A block with children breaks where they allow it. One that is empty or has no height is cut
    // by pixels: with 50 available it takes 49, and with 1 or less it takes 0.
    if (GetItemCount() > 0 && Height.GetValue() != 0)
        return GetFittingHeight(page.FlowCursor, page.GetFlowBottom());
    return std::max<std::int64_t>(0, available - 1);
}

// Margin fill, background and borders of this page's slice; a relative block skips the fills
// that its parent has already painted the same.
void TDocBlock::DrawDecoration(const shapemath::TRect& background, std::int64_t slice,
                               bool relative)
{
    Canvas* canvas = TDocument::GetCanvas();
    const TDocBlock* parentBlock = GetParentBlock();
    if (!Transparent.IsOn() && DrawsDecoration) {
        const bool noMargins = Margin.Top->GetValue() == 0 && Margin.Left->GetValue() == 0 &&
                               Margin.Bottom->GetValue() == 0 && Margin.Right->GetValue() == 0;
        const bool skipMargin =
            relative &&
            (noMargins || (parentBlock && SameFillAsParent(*parentBlock, MarginColor.ColorRef())));
        if (!skipMargin) {
            shapemath::TRect m = GetMarginBox();
            // Only this page's slice is filled, up to its last pixel: a top of 100 and a slice of
            // 50 end at 149.
            m.bottom = int(m.top + slice - 1);
            canvas->FillRect(GdiRect::Inclusive(m.left, m.top, m.right, m.bottom),
                             FromColorRef(MarginColor.ColorRef()));
        }
        // A picture is never skipped, since the parent's fill cannot stand in for it.
        const bool skipBackground = relative && !BackgroundImage && parentBlock &&
                                    SameFillAsParent(*parentBlock, BcgColor.ColorRef());
        if (BackgroundImage)
            BackgroundImage->Draw(*canvas, QPoint(background.left, background.top));
        else if (!skipBackground)
            canvas->FillRect(GdiRect::Inclusive(background.left, background.top, background.right,
                                                background.bottom),
                             FromColorRef(BcgColor.ColorRef()));
    }
    // Borders come after the fills, which would otherwise cover them, and are drawn for a
    // transparent block too. BorderStyles runs left, top, right, bottom. The bottom and right
    // lines grow inward, so that a thick border stays inside the box.
    if (DrawsDecoration) {
        const auto& b = background;
        DrawBorderLine(b.left, b.top, b.right, b.top, TruncToInt(Border.Top->GetValue()), false,
                       BorderStyles[1]->Code());
        DrawBorderLine(b.left, b.bottom, b.right, b.bottom, TruncToInt(Border.Bottom->GetValue()),
                       true, BorderStyles[3]->Code());
        DrawBorderLine(b.left, b.top, b.left, b.bottom, TruncToInt(Border.Left->GetValue()), false,
                       BorderStyles[0]->Code());
        DrawBorderLine(b.right, b.top, b.right, b.bottom, TruncToInt(Border.Right->GetValue()),
                       true, BorderStyles[2]->Code());
    }
}

// The flowing children from the next one on; false when one of them must go on a later page.
bool TDocBlock::PaginateChildren(const PaginationContext* context)
{
    for (int i = int(NextChild); i < GetItemCount(); ++i) {
        // Noted before the child is placed: when the child returns false, the next page resumes
        // with this same child, and GetFittingHeight starts from it.
        NextChild = std::uint32_t(i);
        TRenderableItem* child = GetItem(i);
        if (!child || child->Position.Code() == kwAbsolute)
            continue;
        if (!child->Paginate(context))
            return false;
    }
    return true;
}

// Places one slice of the block on the current page. False means that more is to come and the call
// must be repeated on a later page, where ConsumedHeight and NextChild tell how far the block has
// got. The drawing order is decoration, lower layer, flow, upper layer, as later ones cover
// earlier ones.
bool TDocBlock::Paginate(const PaginationContext* context)
{
    TPage* page = StartPlacement(*this, true);
    if (!page)
        return true;
    page->BreakKind = kwSoft;
    const bool breakable = IsBreakable();
    bool forced = false;
    if (!TallItemMayGo(*this, *page, breakable, forced))
        return false;
    const bool drawing = IsDrawing(context);
    const bool relative = IsRelative(*this);
    AbsoluteTopScope absoluteTop(*this);
    PlaceAtFlowCursor(*this, *page, Margin.Top->GetValue());

    // ConsumedHeight is raised further down, while the sums here need its value from before this
    // page.
    const std::int64_t consumed = ConsumedHeight;
    // With margin 10, border 1 and padding 5 the first page has a topPart of 16 and a topMargin of
    // 10; once 16 pixels are consumed, both are 0.
    const std::int64_t topPart = std::max<std::int64_t>(
        0, TruncToInt(Margin.Top->GetValue() + Border.Top->GetValue() + Padding.Top->GetValue()) -
               consumed);
    const std::int64_t topMargin =
        std::max<std::int64_t>(0, TruncToInt(Margin.Top->GetValue()) - consumed);
    const std::int64_t slice = SliceForPage(*page, breakable, forced);
    // No height has been consumed yet, so the next page starts the block at the same point.
    if (slice < 0)
        return false;
    ForcedScope forcedScope(*page, forced, drawing);

    // The share of the bottom margin that falls in this slice. For a margin of 10 it is 10 when
    // nothing is left over, 6 when 4 pixels are left, and 0 from 10 on. A negative rest compares
    // as a huge unsigned number and gives 0 as well.
    const std::int64_t rest = GetOuterHeight() - consumed - slice;
    const std::int64_t marginBottom = TruncToInt(Margin.Bottom->GetValue());
    const std::int64_t bottomMargin =
        std::uint64_t(rest) > std::uint64_t(marginBottom) ? 0 : marginBottom - rest;
    shapemath::TRect background = GetBoxRect();
    // The background leaves the margins out: with the cursor at 100, a top margin of 10 and a
    // slice of 50 without bottom margin it runs from 110 to 149.
    if (relative) {
        background.top = int(page->FlowCursor + topMargin);
        background.bottom = int(page->FlowCursor + slice - bottomMargin - 1);
    }
    if (slice > 0 && drawing && TDocument::GetCanvas()) {
        RotationScope rotation(*this, drawing);
        DrawDecoration(background, slice, relative);
    }

    ConsumedHeight = std::uint32_t(std::min<std::int64_t>(consumed + slice, INT32_MAX));
    if (slice > 0)
        NoteFlowProgress(*this);
    // Kept now, because the children move the cursor.
    const std::int64_t sliceEnd = page->FlowCursor + slice;

    if (drawing)
        PaginateLayer(*this, context, kwAbove, background);
    // Without children there is nothing to resume but the height itself: the cursor passes the
    // slice and the rest follows on the next page.
    if (GetRemainingHeight() > 0 && GetItemCount() == 0) {
        page->SetFlowCursor(page->FlowCursor + slice);
        return false;
    }
    // An absolute block lets its children flow from its own inner top edge, wherever the page's
    // flow stands.
    if (!relative) {
        page->SetFlowCursor(
            TruncToInt(Top.GetValue() + Border.Top->GetValue() + Padding.Top->GetValue()));
    } else {
        page->SetFlowCursor(page->FlowCursor + topPart);
        // The top part alone may be taller than the room left; the cursor then stops at the bottom
        // of the flow.
        if (page->GetFlowBottom() < page->FlowCursor)
            page->SetFlowCursor(page->GetFlowBottom());
    }
    if (!PaginateChildren(context))
        return false;
    if (drawing)
        PaginateLayer(*this, context, kwBelow, background);
    if (relative) {
        page->SetFlowCursor(TruncToInt(Margin.Bottom->GetValue() + Border.Bottom->GetValue() +
                                       Padding.Bottom->GetValue() + page->FlowCursor));
        // The children may be shorter than the block. If they end at 130 in a slice from 100 to
        // 150, the flow goes on at 150.
        if (page->FlowCursor < sliceEnd)
            page->SetFlowCursor(sliceEnd);
    }
    FinishPlacement(*this);
    return true;
}

void TDocBlock::DrawBorderLine(int x1, int y1, int x2, int y2, int thickness, bool inward,
                               std::uint32_t style)
{
    Canvas* canvas = TDocument::GetCanvas();
    if (thickness <= 0 || !canvas)
        return;
    PenSpec pen;
    pen.Width = 1;
    pen.Color = FromColorRef(BorderColor.ColorRef());
    pen.Style = PenStyleOf(style);
    // The end point of a line is not drawn, so it is moved on by one pixel to include the last
    // one.
    const bool vertical = x1 == x2;
    if (vertical)
        y2 += 1;
    if (y1 == y2)
        x2 += 1;
    // Only a line of one pixel shows the pen's style; a thicker border is filled solid.
    if (thickness == 1) {
        const PenSpec previous = canvas->SelectPen(pen);
        canvas->MoveTo(QPoint(x1, y1));
        canvas->LineTo(QPoint(x2, y2));
        canvas->SelectPen(previous);
        return;
    }
    // A thick border is one solid line beside the other, each shifted by a pixel: the pixels of
    // the first and the last line span them all. One fill draws them at once, where a line each
    // took minutes for a border of millions of pixels.
    const auto span = [](std::int64_t from, std::int64_t to) {
        // Gives the pixels drawn, both ends included, for either direction: 10 to 20 covers 10 to
        // 19, and 20 to 10 covers 11 to 20.
        return from < to ? std::pair{from, to - 1} : std::pair{to + 1, from};
    };
    const auto [left, right] =
        y1 == y2 ? span(x1, x2) : std::pair<std::int64_t, std::int64_t>{x1, x1};
    const auto [top, bottom] =
        y1 == y2 ? std::pair<std::int64_t, std::int64_t>{y1, y1} : span(y1, y2);
    // A thickness of 4 at x = 100 covers 97 to 100 when inward and 100 to 103 otherwise.
    const std::int64_t shift = std::int64_t(inward ? -1 : 1) * (thickness - 1);
    const std::int64_t dx = vertical ? shift : 0;
    const std::int64_t dy = vertical ? 0 : shift;
    // Half the int range: even the distance between the two extremes, 2147483647, still fits an
    // int.
    const auto device = [](std::int64_t v) {
        return int(std::clamp<std::int64_t>(v, INT32_MIN / 2, INT32_MAX / 2));
    };
    canvas->FillRect(GdiRect::Inclusive(device(std::min(left, left + dx)),
                                        device(std::min(top, top + dy)),
                                        device(std::max(right, right + dx)),
                                        device(std::max(bottom, bottom + dy))),
                     pen.Color);
}

// "border" nested rectangles, each one pixel inside the previous, with the item's pen.
void TDocBlock::DrawFrame(int left, int top, int right, int bottom)
{
    Canvas* canvas = TDocument::GetCanvas();
    if (!canvas)
        return;
    const double border = Border.All->GetValue();
    PenSpec pen;
    pen.Width = TruncToInt(PenSize.GetValue());
    pen.Color = FromColorRef(PenColor.ColorRef());
    // The border style counts only for a border of exactly 1; the nested lines of a wider one are
    // solid.
    pen.Style = border == 1 ? PenStyleOf(BorderStyle.Code()) : ::PenStyle::Solid;
    const PenSpec previous = canvas->SelectPen(pen);
    for (int i = 0; i < TruncToInt(border); ++i) {
        // The first point is repeated to close the outline. For left 10 and right 20 the first
        // rectangle runs from x = 10 to 21, the second from 11 to 20.
        const std::array<QPoint, 5> points{
            QPoint(left + i, top + i), QPoint(right + 1 - i, top + i),
            QPoint(right + 1 - i, bottom + 1 - i), QPoint(left + i, bottom + 1 - i),
            QPoint(left + i, top + i)};
        canvas->Polyline(points);
    }
    canvas->SelectPen(previous);
}

// Runs the same Layout as Paginate, but in measuring mode and with an empty context. The height
// comes back through h and can only raise Height, never lower it.
int TDocContent::Measure()
{
    IsAbsolute = IsAbsolutelyPlaced();
    const PaginationContext none;
    int h = 0;
    Layout(&none, h, true);
    if (h > Height.GetValue())
        Height.SetValue(h);
    return TruncToInt(Height.GetValue());
}

// Layout does the placing here; its result goes to the caller as the answer whether the item is
// done, and the height it reports is not used.
bool TDocContent::Paginate(const PaginationContext* context)
{
    if (TPage* page = GetPage())
        page->BreakKind = kwSoft;
    int h = 0;
    return Layout(context, h, false);
}
