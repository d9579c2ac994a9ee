/*
 * Maps paper sizes and resolutions to table entries and back, selects the columns on offer, places
 * their check boxes and cleans typed text. The functions keep no state, and the table lookups
 * answer unknown input with a default entry instead of an error.
 */
#include "ExportOptions.h"

#include "SelectQuery.h"

#include <cmath>

// The match is exact and in portrait: 420 × 297 is not found as A3 and gives the A4 entry.
int PaperFormatEntry(int width, int height)
{
    for (std::size_t i = 0; i < kPaperFormats.size(); ++i)
        if (kPaperFormats[i].Width == width && kPaperFormats[i].Height == height)
            return int(i);
    return kA4Entry;
}

int ResolutionEntry(int dpi)
{
    for (std::size_t i = 0; i < kPdfResolutions.size(); ++i)
        if (kPdfResolutions[i] == dpi)
            return int(i);
    return kDpi600Entry;
}

PaperFormat PaperFormatOf(int entry)
{
    if (entry < 0 || entry >= int(kPaperFormats.size()))
        return kPaperFormats[kA4Entry];
    return kPaperFormats[std::size_t(entry)];
}

int ResolutionOf(int entry)
{
    if (entry < 0 || entry >= int(kPdfResolutions.size()))
        return kPdfResolutions[kDpi600Entry];
    return kPdfResolutions[std::size_t(entry)];
}

TLargeSet OfferedColumnsOf(const TSelectResult& result, const TLargeSet& hidden)
{
    TLargeSet offered;
    for (int i = 0; i < result.GetColumnCount(); ++i) {
        const std::uint32_t id = result.GetColumnId(i);
        if (!hidden.Contains(id))
            offered.Include(id);
    }
    return offered;
}

ColumnChecksLayout LayoutColumnChecks(int count, int pixelsPerInch, int parentWidth,
                                      int scrollBarWidth)
{
    ColumnChecksLayout layout;
    // At 96 dpi e is 26 and half is 13. Five columns need 3 rows and a height of 104; 21 columns
    // need 11 rows, so the height stops at 286 and the frame scrolls.
    const int e = pixelsPerInch * 33 / 120;
    const int rows = (count + 1) / 2;
    const int half = e / 2;
    layout.ParentHeight = rows <= 10 ? e * (rows + 1) : e * 11;
    layout.Scrolls = rows > 10;
    layout.Frame = QRect(half / 2, half, parentWidth - half, layout.ParentHeight - 2 * half);
    layout.ColumnWidth =
        (layout.Scrolls ? layout.Frame.width() - scrollBarWidth : layout.Frame.width()) / 2;
    for (int i = 0; i < count; ++i) {
        // The integer i / 2 gives both boxes of a row the same top: with e = 26, boxes 0 and 1
        // start at 10, boxes 2 and 3 at 36.
        const int top = int(std::lround(0.75 * half + double(i / 2) * e));
        layout.Boxes.emplace_back(i % 2 ? layout.ColumnWidth : 0, top, layout.ColumnWidth - 1, e);
    }
    return layout;
}

char OtherFieldSeparator(const QString& other)
{
    return other.isEmpty() ? ',' : char(other.at(0).unicode() & 0xFF);
}

QString CleanFileName(const QString& text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    // Blanks inside the name stay: " a b " becomes "a b".
    while (start < end && text.at(start).unicode() <= 0x20)
        ++start;
    while (end > start && text.at(end - 1).unicode() <= 0x20)
        --end;
    return text.mid(start, end - start);
}
