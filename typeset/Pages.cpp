// The page: output pages laid out one after another from the state where the previous one
// stopped, page headers and footers, forced breaks, seeking to a page and page image files.

#include "ItemKinds.h"

#include "CommonHelpers.h"
#include "Document.h"
#include "LayoutHelpers.h"

#include "Codepage.h"
#include "ImageFormat.h"
#include "KitImage.h"
#include "OffscreenBitmap.h"

#include <QDir>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The bottom of a flow without one: far below any page, yet with room for arithmetic.
constexpr int kUnboundedBottom = kMaxExtent;

bool IsDelimiter(const TRenderableItem& item)
{
    return item.ElementType() == etPageBegin || item.ElementType() == etPageEnd;
}

struct PageFileKind
{
    std::uint32_t Code;
    const char* Extension;
    int Format;
};

constexpr PageFileKind kPageFileKinds[] = {
    {2, ".png", ImageFormat::kPng},
    {3, ".gif", ImageFormat::kGif},
    {4, ".jpg", ImageFormat::kJpeg},
    {5, ".tif", ImageFormat::kTiff},
};

// Falls back to a bitmap for a code outside the table: 4 gives ".jpg", while 9 gives ".bmp". The
// caller's code is kept in the result.
PageFileKind PageFileKindOf(std::uint32_t code)
{
    for (const auto& k : kPageFileKinds)
        if (k.Code == code)
            return k;
    return {code, ".bmp", ImageFormat::kBmp};
}

} // namespace

QString PageFileName(const QString& title, const QByteArray& folder, std::uint32_t page,
                     std::uint32_t format)
{
    QString dir = folder.isEmpty() ? QDir::tempPath() : Cp1250ToUnicode(folder);
    if (!dir.endsWith(u'/'))
        dir += u'/';
    QString name =
        (title.isEmpty() ? u"Document"_s : title) + u" ("_s + QString::number(page) + u")"_s;
    // Cleans the name alone, since the folder needs its separators. Title "a/b", page 3 and format
    // 2 give "a_b (3).png".
    for (const QChar c : {u'/', u'\\', u':'})
        name.replace(c, u'_');
    return dir + name + QLatin1String(PageFileKindOf(format).Extension);
}

// Settles the page before its children, which take their percentages and alignment from the
// parent's resolved rectangle. FindEdgeItems has to run here too, because header, footer and edge
// items are read from its cached pointers during pagination.
void TPage::ResolveUnits()
{
    OffsetX = 0;
    OffsetY = 0;
    const Canvas* device = TDocument::GetDevice();
    if (AutoDimensions.IsOn()) {
        std::int64_t w = TDocument::GetPhysicalWidth();
        std::int64_t h = TDocument::GetPhysicalHeight();
        if (device) {
            w = device->Caps().PhysicalWidth;
            h = device->Caps().PhysicalHeight;
        }
        // A device or document that reports a zero size leaves the page's own dimensions in force.
        if (w != 0 && h != 0) {
            Width.Parse(QString::number(w) + u"px"_s);
            Height.Parse(QString::number(h) + u"px"_s);
        }
    }
    if (AdjustPadding.IsOn() && device) {
        // The sign is turned because the offset becomes a world shift: a physical offset of 100
        // gives -100, which StartPage hands to the canvas.
        OffsetX = -device->Caps().PhysicalOffsetX;
        OffsetY = -device->Caps().PhysicalOffsetY;
    }
    // Applied before ResolveLengths, so that the default in centimetres is turned into pixels with
    // the other lengths.
    if (Width.GetValue() == 0)
        Width.Parse(u"21.0cm"_s);
    if (Height.GetValue() == 0)
        Height.Parse(u"29.7cm"_s);
    ResolveLengths();
    for (int i = 0; i < GetItemCount(); ++i)
        if (TRenderableItem* child = GetItem(i))
            child->ResolveUnits();
    FindEdgeItems();
}

int TPage::Measure()
{
    IsAbsolute = false;
    for (int i = 0; i < GetItemCount(); ++i) {
        if (TRenderableItem* child = GetItem(i)) {
            child->Measure();
            // IsBreakable reads this flag: an item with an absolute child is not cut.
            if (child->Position.Code() == kwAbsolute)
                HasAbsoluteChildren = true;
        }
    }
    LoadBackgroundImage(TruncToInt(Width.GetValue()), TruncToInt(Height.GetValue()));
    AlignChildrenVertically();
    return TruncToInt(Height.GetValue());
}

// Sorts the direct children into header, footer and the items outside the flow. The first header
// and the first footer count; a further one lands in no list, and Paginate passes over it as well.
// The pointers are not owned, so the search must be repeated when children are added or removed.
void TPage::FindEdgeItems()
{
    FPageBegin = nullptr;
    FPageEnd = nullptr;
    FEdgeItems.clear();
    for (int i = 0; i < GetItemCount(); ++i) {
        TRenderableItem* child = GetItem(i);
        if (!child)
            continue;
        if (child->ElementType() == etPageBegin && !FPageBegin)
            FPageBegin = static_cast<TPageDelimiter*>(child);
        else if (child->ElementType() == etPageEnd && !FPageEnd)
            FPageEnd = static_cast<TPageDelimiter*>(child);
        else if (!IsDelimiter(*child) && child->Position.Code() != kwRelative)
            FEdgeItems.push_back(child);
    }
}

TPageDelimiter* TPage::GetPageBegin() const
{
    return FPageBegin;
}

TPageDelimiter* TPage::GetPageEnd() const
{
    return FPageEnd;
}

// Zero-based place among the page elements of the parent; siblings of other types are not counted.
// With two pages and a class before it, a page gets 2. Without a parent the answer is 0.
int TPage::GetPageOrdinal() const
{
    const TDocItem* parent = Parent();
    if (!parent)
        return 0;
    int n = 0;
    for (int i = 0; i < parent->GetChildCount(); ++i) {
        const TDocItem& sibling = parent->GetChild(i);
        if (&sibling == this)
            return n;
        n += sibling.ElementType() == etPage;
    }
    return n;
}

// Takes 64 bits so that callers can add offsets without wrapping; the sum is brought into range
// before it is narrowed.
void TPage::SetFlowCursor(std::int64_t y)
{
    FlowCursor = std::int32_t(std::clamp<std::int64_t>(y, -kMaxExtent, kMaxExtent));
}

// Last row the flow may use. A footer in the flow takes its height off the content box: bottom
// 1000 and a footer of 51 rows give 949. An absolute footer limits the flow by its own top less
// its top margin, wherever it stands.
int TPage::GetFlowBottom() const
{
    if (FUnbounded > 0)
        return kUnboundedBottom;
    const int bottom = GetContentBox().bottom;
    const TPageDelimiter* footer = GetPageEnd();
    if (!footer)
        return bottom;
    if (footer->Position.Code() == kwAbsolute)
        return TruncToInt(footer->Top.GetValue() - footer->Margin.Top->GetValue());
    return bottom - shapemath::RectHeight(footer->GetMarginBox());
}

// While the flow is unbounded the bottom stays that of the content box, so the rectangle remains
// usable for clipping.
shapemath::TRect TPage::GetFlowRect() const
{
    shapemath::TRect r = GetContentBox();
    if (FUnbounded == 0)
        r.bottom = GetFlowBottom();
    return r;
}

// Reading the grant uses it up, so one item gets the forced placement and the next one that asks
// is refused.
bool TPage::TakeForcedPlacement()
{
    const bool granted = FForcePending;
    FForcePending = false;
    return granted;
}

// A delimiter not limited to breaks shows on all pages. Otherwise its break type must match
// BreakKind, which for a header is the break that led to its page and for a footer the one that
// ends it. The header is then left out on page 1 and the footer on the last page, as StartPage and
// FinishPage each pass false for the condition that does not concern them.
bool TPage::DelimiterShows(const TPageDelimiter& delimiter, bool onFirst, bool last) const
{
    if (!delimiter.OnBreakOnly.IsOn())
        return true;
    const std::uint32_t type = delimiter.BreakType.Code();
    if (type == kwHard && BreakKind != kwHard)
        return false;
    if (type == kwSoft && BreakKind != kwSoft)
        return false;
    return !onFirst && !last;
}

// Absolute children of the page drawn under or over the flow (skippedOrder is the other layer).
void TPage::PlaceEdgeItems(const PaginationContext* context, std::uint32_t skippedOrder)
{
    for (TRenderableItem* child : FEdgeItems)
        if (child->VerticalOrder.Code() != skippedOrder)
            child->Paginate(context);
}

// Prepares an output page from the back to the front: shift, background, the edge items under the
// flow, then the header. The header is placed from the top padding and moves the cursor on for the
// flow if it stands in it.
void TPage::StartPage(const PaginationContext* context)
{
    const bool drawing = context && context->Drawing;
    Canvas* canvas = TDocument::GetCanvas();
    if (drawing && canvas) {
        if (OffsetX != 0 || OffsetY != 0) {
            // FinishPage puts this back under the same test of the offsets, so they must not
            // change while a page is being drawn.
            FSavedShift = canvas->WorldShift();
            canvas->SetWorldShift(QPoint(OffsetX, OffsetY));
        }
        const shapemath::TRect box = GetBoxRect();
        if (BackgroundImage)
            BackgroundImage->Draw(*canvas, QPoint(box.left, box.top));
        else
            canvas->FillRect(GdiRect::Inclusive(box.left, box.top, box.right, box.bottom),
                             FromColorRef(BcgColor.ColorRef()));
        PlaceEdgeItems(context, kwAbove);
    }
    SetFlowCursor(TruncToInt(Padding.Top->GetValue()));
    if (TPageDelimiter* header = GetPageBegin())
        if (DelimiterShows(*header, CurrentPageNumber == 1, false))
            header->Paginate(context);
    // The mark for an empty page: as long as FProgress equals it, no flowing item has been placed
    // here, and Paginate must not answer with another break.
    FProgressAtStart = FProgress;
    FForcePending = false;
    FForceTried = false;
}

// Closes an output page. The order matters: the upper edge items and the footer must be drawn
// before the page is saved to a file, and BreakPage asks for a new sheet after this has returned.
void TPage::FinishPage(const PaginationContext* context, bool morePages)
{
    const bool drawing = context && context->Drawing;
    PlaceEdgeItems(context, kwBelow);
    if (TPageDelimiter* footer = GetPageEnd()) {
        if (DelimiterShows(*footer, false, !morePages)) {
            // A footer in the flow stands at the bottom of the page, below the flow area that
            // it keeps free for itself.
            if (footer->Position.Code() == kwRelative)
                SetFlowCursor(GetFlowBottom() + 1);
            // The flow area ends above the footer, so with the normal bottom the footer itself
            // would find no room.
            BeginUnbounded();
            footer->Paginate(context);
            EndUnbounded();
        }
    }
    Canvas* canvas = TDocument::GetCanvas();
    TDocument* document = GetDocument();
    if (drawing && document && document->SavePagesToFiles)
        SavePageFile();
    if (drawing && canvas && (OffsetX != 0 || OffsetY != 0))
        canvas->SetWorldShift(FSavedShift);
}

// Copies the finished page from the canvas to a bitmap and writes it out. A failure marks the run
// as failed but does not stop it, so the remaining pages are still laid out.
void TPage::SavePageFile()
{
    TDocument* document = GetDocument();
    Canvas* canvas = TDocument::GetCanvas();
    const QString path = PageFileName(document->Title, document->PageSaveDir, CurrentPageNumber,
                                      document->PageFileFormat);
    const int width = TruncToInt(Width.GetValue());
    const int height = TruncToInt(Height.GetValue());
    // Checked before the bitmap is made, because the size comes from the markup or the device and
    // may be too large to allocate.
    if (!BitmapFits(width, height)) {
        document->ReportRunFailure();
        return;
    }
    OffscreenBitmap bitmap(width, height, 24);
    const GdiRect all{0, 0, width, height};
    // Only image canvases have pixels to copy; a page that cannot be saved fails the run.
    if (!canvas || !bitmap.IsValid() ||
        !bitmap.GetCanvas()->StretchCopy(all, *canvas, all, false)) {
        document->ReportRunFailure();
        return;
    }
    KitImage image(bitmap.Image());
    if (image.Save(path, PageFileKindOf(document->PageFileFormat).Format))
        document->AddSavedPagesFile(UnicodeToCp1250(path));
    else
        document->ReportRunFailure();
}

// Ends the current output page and prepares the move to the next; the caller then calls StartPage.
// False means that the run must stop, in which case the page number has not moved on.
bool TPage::BreakPage(const PaginationContext* context)
{
    const bool drawing = context && context->Drawing;
    FinishPage(context, true);
    // Break points are stored under the page that ends here, before the number grows: the state
    // saved under 3 is the one page 4 starts from.
    if (context && context->Counting) {
        RecordBreakPoints(*this);
        ++PagesCount;
    }
    TDocument* document = GetDocument();
    if (!document)
        return false;
    if (CurrentPageNumber >= kMaxOutputPages) {
        document->ReportRunFailure();
        return false;
    }
    if (document->PageBreakNotify) {
        TPageBreakStruct params;
        params.hCanvas = TDocument::GetCanvas();
        params.bSavePagesToFiles = document->SavePagesToFiles;
        params.bPageFileFormat = document->PageFileFormat;
        params.PageSaveDir = document->PageSaveDir;
        // The host stopped the run (a sheet it could not start, a cancel): the output is
        // incomplete, which the run must not report as done.
        if (!document->NotifyPageBreak(params)) {
            document->ReportRunFailure();
            return false;
        }
        // The host may have put another canvas or other file settings into the structure; the next
        // page is drawn and saved with those.
        TDocument::SetCanvas(params.hCanvas);
        document->SavePagesToFiles = params.bSavePagesToFiles;
        document->PageFileFormat = params.bPageFileFormat;
        document->PageSaveDir = params.PageSaveDir;
    } else if (drawing) {
        // Without a page-break procedure every page is still drawn: printers and PDF files get
        // a new sheet, an image canvas is painted over by the next page.
        if (Canvas* canvas = TDocument::GetCanvas())
            canvas->NewPage();
    }
    ++CurrentPageNumber;
    return true;
}

// Only items from a block's next child on can be cut: those before it are done and those after
// the first not-started one have not begun, so a break costs the depth of the cut, not the tree.
void TPage::RecordBreakPoints(TRenderableItem& item)
{
    // An item in progress is saved before its children are visited, so a parent's record precedes
    // those of its descendants. SeekToPage relies on that order.
    if (item.BreakState == 1) {
        BreakRecords.push_back({CurrentPageNumber, BreakKind, &item});
        item.SaveBreakPoint(std::int32_t(CurrentPageNumber));
    }
    int partly = 0;
    for (int i = int(item.NextChild); i < item.GetItemCount(); ++i) {
        TRenderableItem* child = item.GetItem(i);
        if (!child || child->BreakState == 2 || child->RepeatsOnEveryPage())
            continue;
        if (child->BreakState == 0)
            break;
        RecordBreakPoints(*child);
        ++partly;
    }
    if (partly > 0 || &item != this)
        return;
    // Reached when the break fell between two children of the page, so no child is partly placed.
    // The next one in the flow is recorded as not started: with A done and B waiting, B's record
    // lets SeekToPage mark A as done.
    for (int i = int(NextChild); i < GetItemCount(); ++i) {
        TRenderableItem* child = GetItem(i);
        if (child && child->BreakState != 2 && child->Position.Code() == kwRelative &&
            !IsDelimiter(*child)) {
            BreakRecords.push_back({CurrentPageNumber, BreakKind, child});
            child->SaveBreakPoint(std::int32_t(CurrentPageNumber));
            return;
        }
    }
}

// Puts the items into the state they had when the first wanted page began, so that drawing can
// start there without laying out the pages before it. It needs the records and PagesCount of an
// earlier counting pass.
void TPage::SeekToPage(PaginationContext& context)
{
    if (PagesCount < context.LastPage)
        context.LastPage = PagesCount;
    if (context.FirstPage <= 1) {
        ResetBreakState();
        return;
    }
    TRenderableItem* last = nullptr;
    for (const BreakRecord& record : BreakRecords) {
        // To start at page 4 the records of page 3 are used.
        if (record.Page + 1 != context.FirstPage)
            continue;
        BreakKind = record.BreakKind;
        TRenderableItem* item = record.Item;
        item->RestoreBreakPoint(std::int32_t(record.Page));
        if (item == this)
            continue;
        last = item;
        // Nothing of this item's height was used, so it and its contents start over. A descendant
        // in progress gets its state back from its own record, which comes later in the list.
        if (item->ConsumedHeight == 0)
            item->ResetBreakState();
        const TRenderableItem* parent = item->GetParent();
        if (!parent)
            continue;
        bool before = true;
        for (int i = 0; i < parent->GetItemCount(); ++i) {
            TRenderableItem* sibling = parent->GetItem(i);
            if (!sibling)
                continue;
            if (sibling == item) {
                before = false;
                continue;
            }
            // Headers and footers are children of the page too, but start every page afresh.
            if (before && sibling->Position.Code() == kwRelative && !IsDelimiter(*sibling))
                sibling->BreakState = 2;
            else
                sibling->ResetBreakState();
        }
    }
    // The last record belongs to the innermost item restored; what it holds has no records for
    // this break and starts afresh.
    if (last)
        for (int i = 0; i < last->GetItemCount(); ++i)
            if (TRenderableItem* child = last->GetItem(i))
                child->ResetBreakState();
}

// Gives each flowing child its turn and repeats the call on the same child until it answers true;
// each false normally means a full page, so the page is broken and the child goes on at the top of
// the next. The result is false when BreakPage stops the run.
bool TPage::Paginate(const PaginationContext* context)
{
    const bool counting = context && context->Counting;
    // A new counting pass starts from scratch, also after a drawing pass left the page done.
    if (counting)
        ResetBreakState();
    if (BreakState == 2)
        return true;
    if (BreakState == 0) {
        if (counting) {
            BreakRecords.clear();
            PagesCount = 0;
        }
        BreakState = 1;
    }
    CurrentPageNumber = context && context->FirstPage != 0 ? context->FirstPage : 1;
    StartPage(context);
    bool morePages = false;
    bool stopped = false;
    for (int i = 0; i < GetItemCount() && !stopped; ++i) {
        TRenderableItem* child = GetItem(i);
        if (!child || IsDelimiter(*child) || child->Position.Code() == kwAbsolute)
            continue;
        // Tells RecordBreakPoints where to begin, so finished children are not searched at a
        // break.
        NextChild = std::uint32_t(i);
        for (;;) {
            const int cursor = FlowCursor;
            if (child->Paginate(context))
                break;
            if (FProgress == FProgressAtStart) {
                // Nothing went onto this page: another break would change nothing. The child
                // may place what cannot fit, clipped; if even that places nothing, it is given
                // up rather than breaking pages without end.
                if (!FForceTried) {
                    FForceTried = true;
                    FForcePending = true;
                    // The failed attempt may have moved the cursor; the second one has to start
                    // from the same place.
                    SetFlowCursor(cursor);
                    continue;
                }
                child->BreakState = 2;
                break;
            }
            // Withdrawn before the page is finished, so that neither an edge item nor the footer
            // can take a grant meant for the flow.
            FForcePending = false;
            if (context && context->LastPage != 0 && CurrentPageNumber >= context->LastPage) {
                stopped = true;
                // Decides whether the footer treats this as the last page: stopping at page 3 of 5
                // leaves more pages, stopping at 5 of 5 does not.
                morePages = CurrentPageNumber != PagesCount;
                break;
            }
            if (!BreakPage(context))
                return false;
            StartPage(context);
        }
    }
    FinishPage(context, morePages);
    // BreakPage counts the pages that end in a break, and this adds the final one: two breaks make
    // three pages.
    if (counting)
        ++PagesCount;
    BreakState = 2;
    return true;
}

// Answers false once to make the page break. The page then calls it again on the new page, where
// the done state lets the flow go on.
bool TPageBreak::Paginate(const PaginationContext*)
{
    if (BreakState == 2)
        return true;
    BreakState = 2;
    if (TPage* page = GetPage()) {
        page->BreakKind = kwHard;
        // A forced break is a page's content: the page it ends is not empty.
        page->NoteProgress();
    }
    return false;
}
