// Rectangles, ellipses and lines drawn with the item's pen, placed whole on one page.

#include "ItemKinds.h"

#include "CommonHelpers.h"
#include "Document.h"
#include "LayoutHelpers.h"

#include <algorithm>
#include <array>

// All or nothing, since a shape never splits: the result is the full outer height or 0.
int TShape::GetFittingHeight(int top, int bottom)
{
    const int h = GetOuterHeight();
    // Both ends are inclusive, so top 10 and bottom 19 offer 10 rows: a height of 10 fits, 11
    // gives 0. The 64-bit subtraction cannot overflow.
    return bottom >= top && std::int64_t(bottom) - top + 1 >= h ? h : 0;
}

bool TShape::Layout(const PaginationContext* context, int& outHeight, bool measureOnly)
{
    // Y1 and Y2 count from the item's top, so Height 10 with Y1 5 and Y2 40 grows to 40. Measuring
    // leaves the page and BreakState alone.
    if (measureOnly) {
        Height.SetValue(std::max({Height.GetValue(), Y1.GetValue(), Y2.GetValue()}));
        outHeight = TruncToInt(Height.GetValue());
        return true;
    }
    outHeight = TruncToInt(Height.GetValue());
    // A repeated call in state 2 still reports the height but neither draws nor moves the flow
    // cursor again.
    if (BreakState == 2)
        return true;
    TPage* page = GetPage();
    if (!page) {
        FinishPlacement(*this);
        return true;
    }
    // Never dropped: a shape that cannot fit even an empty page is placed there, clipped.
    bool forced = false;
    // With flow bottom 1000 and cursor 950, a shape 60 high is refused unless the page grants a
    // forced placement. Refusal comes before BreakState changes, so the shape can be tried again.
    if (IsTallerThanPage() ||
        (std::int64_t(page->GetFlowBottom()) - page->FlowCursor < GetOuterHeight() &&
         !RepeatsOnEveryPage())) {
        if (!page->TakeForcedPlacement())
            return false;
        forced = true;
    }
    BreakState = 1;
    const bool drawing = IsDrawing(context);
    AbsoluteTopScope absoluteTop(*this);
    PlaceAtFlowCursor(*this, *page, 0);
    if (drawing && TDocument::GetCanvas()) {
        ForcedScope forcedScope(*page, forced, drawing);
        RotationScope rotation(*this, drawing);
        // Offsets are added before truncating: 10.6 + 0.6 gives 11, not 10.
        const GdiRect corners{TruncToInt(X1.GetValue() + Left.GetValue()),
                              TruncToInt(Y1.GetValue() + Top.GetValue()),
                              TruncToInt(X2.GetValue() + Left.GetValue()),
                              TruncToInt(Y2.GetValue() + Top.GetValue())};
        SelectPen();
        // Fetched anew because a rotated item draws into a bitmap, so the canvas may differ from
        // the one tested above.
        if (Canvas* canvas = TDocument::GetCanvas())
            DrawFigure(*canvas, corners);
        RestorePen();
    }
    FinishPlacement(*this);
    if (Position.Code() == kwRelative)
        page->SetFlowCursor(page->FlowCursor + GetOuterHeight());
    NoteFlowProgress(*this);
    return true;
}

void TShape::SelectPen()
{
    // Undoing an earlier selection first keeps FSavedPen from being overwritten by this shape's
    // own pen.
    if (FSavedPen)
        RestorePen();
    Canvas* canvas = TDocument::GetCanvas();
    if (!canvas)
        return;
    PenSpec pen;
    pen.Style = PenStyleOf(PenStyle.Code());
    pen.Width = TruncToInt(PenSize.GetValue());
    pen.Color = FromColorRef(PenColor.ColorRef());
    FSavedPen = canvas->SelectPen(pen);
}

void TShape::RestorePen()
{
    if (!FSavedPen)
        return;
    if (Canvas* canvas = TDocument::GetCanvas())
        canvas->SelectPen(*FSavedPen);
    // Cleared even without a canvas, so a stale pen is not selected later.
    FSavedPen.reset();
}

namespace {

// The platform figures take the corners as the rectangle's edges.
void DrawFilled(Canvas& canvas, const GdiRect& corners, const TFilledShape& shape,
                void (Canvas::*figure)(const GdiRect&))
{
    const BrushSpec previous =
        canvas.SelectBrush(BrushSpec{FromColorRef(shape.FillColor.ColorRef())});
    (canvas.*figure)(corners);
    canvas.SelectBrush(previous);
}

} // namespace

void TRect::DrawFigure(Canvas& canvas, const GdiRect& c)
{
    if (Filled.IsOn()) {
        DrawFilled(canvas, c, *this, &Canvas::Rectangle);
        return;
    }
    // The first corner is repeated to close the outline.
    const std::array<QPoint, 5> points{QPoint(c.Left, c.Top), QPoint(c.Right, c.Top),
                                       QPoint(c.Right, c.Bottom), QPoint(c.Left, c.Bottom),
                                       QPoint(c.Left, c.Top)};
    canvas.Polyline(points);
}

void TEllipse::DrawFigure(Canvas& canvas, const GdiRect& c)
{
    if (Filled.IsOn())
        DrawFilled(canvas, c, *this, &Canvas::Ellipse);
    else
        canvas.Arc(c, QPoint(0, 0), QPoint(0, 0));
}

void TLine::DrawFigure(Canvas& canvas, const GdiRect& c)
{
    const std::array<QPoint, 2> points{QPoint(c.Left, c.Top), QPoint(c.Right, c.Bottom)};
    canvas.Polyline(points);
}
