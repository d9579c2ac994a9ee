/*
 * Shared steps for items being laid out. The scope objects change an item or page in the
 * constructor and undo it in the destructor, so early returns need no clean-up. The functions move
 * BreakState from 0 (not started) through 1 (in progress) to 2 (done): StartPlacement opens a
 * placement and FinishPlacement closes it. NoteFlowProgress feeds the counter by which the page
 * tells an empty output page from a used one.
 */
#include "LayoutHelpers.h"

PenStyle PenStyleOf(std::uint32_t keyword)
{
    switch (keyword) {
    case kwDash:
        return PenStyle::Dash;
    case kwDot:
        return PenStyle::Dot;
    case kwDashDot:
        return PenStyle::DashDot;
    case kwDashDotDot:
        return PenStyle::DashDotDot;
    default:
        return PenStyle::Solid;
    }
}

// The decision is taken once and kept in FActive, so the destructor ends just what was begun, even
// if the angle changes in between.
RotationScope::RotationScope(TRenderableItem& item, bool drawing)
    : FItem(item), FActive(drawing && item.Rotation.GetDegrees() != 0 && item.IsAbsolute &&
                           item.GetItemCount() == 0)
{
    if (FActive)
        FItem.BeginRotation();
}

RotationScope::~RotationScope()
{
    if (FActive)
        FItem.EndRotation();
}

AbsoluteTopScope::AbsoluteTopScope(TRenderableItem& item) : FItem(item)
{
    if (item.Position.Code() == kwAbsolute)
        if (const TRenderableItem* parent = item.GetParent())
            FShift = parent->Top.GetValue();
    // FShift is 0 for an item that is not absolute. The destructor subtracts the same amount, so a
    // change made to Top in between survives.
    FItem.Top.SetValue(FItem.Top.GetValue() + FShift);
}

AbsoluteTopScope::~AbsoluteTopScope()
{
    FItem.Top.SetValue(FItem.Top.GetValue() - FShift);
}

void FinishPlacement(TRenderableItem& item)
{
    if (item.RepeatsOnEveryPage())
        item.ResetBreakState();
    else
        item.BreakState = 2;
}

// Repeated items and everything inside them are drawn on every page (some only in the drawing
// pass): they say nothing about the flow, and both passes must see the same progress.
void NoteFlowProgress(TRenderableItem& item)
{
    for (const TRenderableItem* p = &item; p; p = p->GetParent())
        if (p->RepeatsOnEveryPage())
            return;
    if (TPage* page = item.GetPage())
        page->NoteProgress();
}

void PlaceAtFlowCursor(TRenderableItem& item, TPage& page, double topOffset)
{
    if (item.Position.Code() == kwAbsolute)
        return;
    page.SetFlowCursor(page.FlowCursor + item.AlignOffset);
    item.Top.SetValue(page.FlowCursor + topOffset);
}

ForcedScope::ForcedScope(TPage& page, bool active, bool drawing)
    : FPage(page), FActive(active), FClip(active && drawing)
{
    if (FClip)
        FPage.SetClipRect(FPage.GetFlowRect());
    // Comes after the clip was set: once the flow is unbounded, GetFlowRect no longer stops above
    // the footer.
    if (FActive)
        FPage.BeginUnbounded();
}

ForcedScope::~ForcedScope()
{
    if (FClip)
        FPage.RestoreClip();
    if (FActive)
        FPage.EndUnbounded();
}

TPage* StartPlacement(TRenderableItem& item, bool resetNextChild)
{
    if (item.BreakState == 2)
        return nullptr;
    if (item.BreakState == 0) {
        item.BreakState = 1;
        if (resetNextChild)
            item.NextChild = 0;
    }
    TPage* page = item.GetPage();
    if (!page)
        FinishPlacement(item);
    return page;
}

bool TallItemMayGo(TRenderableItem& item, TPage& page, bool breakable, bool& forced)
{
    forced = false;
    // Items that can be cut or that fit a page go ahead without using up the page's one grant.
    if (breakable || !item.IsTallerThanPage())
        return true;
    forced = page.TakeForcedPlacement();
    return forced;
}
