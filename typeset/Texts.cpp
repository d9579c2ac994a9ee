// Text items: a text wrapped into lines at its box width, placed line by line across pages,
// and text fields filled with the page number, page count, date or time when placed.

#include "ItemKinds.h"

#include "CommonHelpers.h"
#include "Document.h"
#include "LayoutHelpers.h"
#include "SpacedText.h"

#include <QDateTime>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Height is one line's own height, Gap the extra space between two lines, which may be negative,
// and Pitch the step from one line's top to the next, so n lines take n * Pitch - Gap pixels.
struct LineMetrics
{
    int Height = 0;
    int Gap = 0;
    int Pitch = 1;
};

// The pitch is kept at 1 pixel or more: a line spacing of 0 % or less would otherwise stack
// every line on the first and divide the page by zero.
LineMetrics MetricsOf(TRenderableItem& item)
{
    LineMetrics m;
    m.Height = item.GetLineHeight();
    m.Gap = item.GetInterlineExtra();
    // With Height 12 and Gap -12 the sum is 0, so Gap becomes -11 and Pitch 1.
    if (m.Height + m.Gap < 1)
        m.Gap = 1 - m.Height;
    m.Pitch = m.Height + m.Gap;
    return m;
}

// Left and top have no flag of their own: every keyword not tested here gives 0.
unsigned AlignmentCode(const TRenderableItem& item)
{
    const unsigned h = item.TextAlign.Code() == kwCenter  ? TextFormat::kCenter
                       : item.TextAlign.Code() == kwRight ? TextFormat::kRight
                                                          : 0u;
    const unsigned v = item.TextVAlign.Code() == kwMiddle   ? TextFormat::kVCenter
                       : item.TextVAlign.Code() == kwBottom ? TextFormat::kBottom
                                                            : 0u;
    return h | v;
}

} // namespace

// Wraps Text at the box width and returns the number of lines. Without a canvas it drops the lines
// it had and returns 0. The font must be selected before the call, as Layout does.
int TText::Split()
{
    Canvas* canvas = TDocument::GetCanvas();
    if (!canvas) {
        Lines.clear();
        FOneLine = false;
        return 0;
    }
    shapemath::TRect rect = GetBoxRect();
    QStringList list;
    // The spacing is passed as the part beyond single spacing: 150 % gives 0.5 and 100 % gives 0.
    // The lines come back through list.
    const int n =
        DrawVSpacedText(*canvas, Text, -1, rect,
                        kVSpacedCountOnly | TextFormat::kWordBreak | TextFormat::kNoPrefix |
                            TextFormat::kEditControl | AlignmentCode(*this),
                        Interln.GetValue() / 100 - 1, -1, -1, &list);
    // A text of one line is mostly that line: it is then not kept twice.
    FOneLine = list.size() == 1 && list.front() == Text;
    // While FOneLine is set, Lines is empty and the line has to be read from Text, as the drawing
    // loop in Layout does.
    if (FOneLine)
        Lines = {};
    else
        Lines.assign(list.begin(), list.end());
    return n;
}

void TText::ResetBreakState()
{
    // -1 means that no line is placed yet, so Layout starts at LastLine + 1 = 0.
    TDocContent::ResetBreakState();
    LastLine = -1;
}

void TText::SaveBreakPoint(std::int32_t page)
{
    TDocContent::SaveBreakPoint(page);
    BreakPointRecord(page).LastLine = LastLine;
}

bool TText::RestoreBreakPoint(std::int32_t page)
{
    if (!TDocContent::RestoreBreakPoint(page))
        return false;
    // LastLine changes only when the base class has restored its own state for the page; after a
    // failure it stays as it was.
    LastLine = FindBreakPoint(page)->LastLine;
    return true;
}

// Tells how much of the band y0 to y1, both rows included, the rest of this text would use: all
// that is left if it fits, else whole lines only, or 0 if the text may not be broken.
int TText::GetFittingHeight(int y0, int y1)
{
    if (y1 < y0)
        return 0;
    const std::int64_t r =
        std::max<std::int64_t>(0, std::int64_t(GetOuterHeight()) - ConsumedHeight);
    if (std::int64_t(y1) - y0 + 1 >= r)
        return int(r);
    if (!IsBreakable())
        return 0;
    const LineMetrics m = MetricsOf(*this);
    // The last line needs no gap below it, so one Gap is added before dividing. With Height 10,
    // Gap 2 and 30 rows, (2 + 30) / 12 gives 2 lines, which take 2 * 12 - 2 = 22 pixels.
    const std::int64_t n = (m.Gap + std::int64_t(y1) - y0 + 1) / m.Pitch;
    return n <= 0 ? 0 : int(n * m.Pitch - m.Gap);
}

// A measuring call must come first: it sets Height and the LineCount that placement counts by. A
// placing call returns false while lines are left for a later call, which goes on after LastLine.
bool TText::Layout(const PaginationContext* context, int& outHeight, bool measureOnly)
{
    FillText();
    const LineMetrics m = MetricsOf(*this);
    if (measureOnly) {
        SelectFont();
        const int n = Split();
        // Three lines of 10 with a gap of 2 give 34. No lines must give 0, as the formula would
        // yield -Gap.
        const int height = n == 0 ? 0 : n * m.Height + (n - 1) * m.Gap;
        Height.SetValue(height);
        LineCount = n;
        outHeight = height;
        ReleaseFont();
        return true;
    }

    TPage* page = StartPlacement(*this, false);
    if (!page)
        return true;
    const bool breakable = IsBreakable();
    bool forced = false;
    if (!TallItemMayGo(*this, *page, breakable, forced))
        return false;
    const bool drawing = IsDrawing(context);
    AbsoluteTopScope absoluteTop(*this);
    PlaceAtFlowCursor(*this, *page, 0);

    int placed = 0;
    {
        // The rotation scope ends with this block, before the flow cursor moves; the absolute top
        // scope lasts until Layout returns.
        RotationScope rotation(*this, drawing);
        SelectFont();
        const shapemath::TRect rect = GetBoxRect();
        std::int64_t n = LineCount;
        int first = 0;
        if (breakable) {
            // The lines may reach down to the end of the box's unplaced part or to the flow
            // bottom, whichever comes first.
            const std::int64_t bottom = std::min<std::int64_t>(
                std::int64_t(rect.bottom) - ConsumedHeight, page->GetFlowBottom());
            n = std::max<std::int64_t>(0, (m.Gap + bottom - rect.top + 1) / m.Pitch);
            first = LastLine + 1;
            n = std::min<std::int64_t>(n, std::max(0, LineCount - first));
            // The page is asked for a forced placement only when no line fits and some are left.
            // One line then goes in although it is too tall.
            if (n == 0 && first < LineCount && page->TakeForcedPlacement()) {
                n = 1;
                forced = true;
            }
        }
        // LineCount keeps its measured value here, so the drawing loop also checks the size of the
        // new list.
        if (ResplitOnPlace)
            Split();
        const bool clip = forced && drawing;
        if (clip)
            page->SetClipRect(page->GetFlowRect());
        Canvas* canvas = TDocument::GetCanvas();
        // Without drawing, the height is worked out by formula and equals what the loop below adds
        // up for the same n lines.
        if (n > 0 && !drawing) {
            placed = int(n * m.Pitch - m.Gap);
        } else if (n > 0 && canvas) {
            // Only the horizontal flags are kept, since y already sets each line's vertical place.
            const unsigned format =
                (AlignmentCode(*this) & (TextFormat::kCenter | TextFormat::kRight)) |
                TextFormat::kNoPrefix | TextFormat::kEditControl;
            int y = rect.top;
            const std::int64_t lineCount = FOneLine ? 1 : std::int64_t(Lines.size());
            for (std::int64_t i = first; i < first + n && i < lineCount; ++i) {
                if (i != first)
                    y += m.Gap;
                canvas->DrawText(GdiRect{rect.left, y, rect.right, y + 2 * m.Pitch},
                                 FOneLine ? Text : Lines[std::size_t(i)], format);
                y += m.Height;
            }
            placed = y - rect.top;
        }
        if (clip)
            page->RestoreClip();
        ReleaseFont();
        // With n = 0 this leaves LastLine unchanged, because first is LastLine + 1.
        if (breakable)
            LastLine = int(first + n - 1);
    }
    page->SetFlowCursor(page->FlowCursor + placed);
    ConsumedHeight += std::uint32_t(std::max(placed, 0));
    outHeight = placed;
    if (placed > 0 || forced)
        NoteFlowProgress(*this);
    if (breakable && LastLine + 1 < LineCount)
        return false;
    FinishPlacement(*this);
    return true;
}

void TTextField::FillText()
{
    const TDocument* document = GetDocument();
    if (!document) {
        Text = u"XXX"_s;
        return;
    }
    // An unknown fill code leaves the text empty, so a pattern then loses its # signs.
    Text.clear();
    const QDateTime now = QDateTime::currentDateTime();
    switch (FillType.Code()) {
    case kwDate:
        Text = now.toString(u"dd-MM-yyyy"_s);
        break;
    case kwTime:
        Text = now.toString(u"HH:mm"_s);
        break;
    case kwDateTime:
        Text = now.toString(u"dd-MM-yyyy HH:mm"_s);
        break;
    case kwPageNum:
        Text = QString::number(document->GetCurrentPageNumber());
        break;
    case kwPageCount:
        Text = QString::number(document->GetPageCount());
        break;
    default:
        break;
    }
    // Every # is replaced: on page 3 the pattern "Page #" gives "Page 3". A pattern without # is
    // shown as it is.
    if (!FillPattern.Text().isEmpty())
        Text = QString(FillPattern.Text()).replace(u'#', Text);
}

QString TTextField::GetFilledText()
{
    // Fills again on each call, so a time or page number is the current one, and Text changes with
    // it.
    FillText();
    return Text;
}
