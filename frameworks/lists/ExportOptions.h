#pragma once

#include "ColumnRanges.h"

#include <QRect>
#include <QString>

#include <array>
#include <vector>

class TSelectResult;

// The rules of the export option windows that need no widget.

struct PaperFormat
{
    const char16_t* Name;
    int Width; // millimetres, portrait
    int Height;
};
inline constexpr std::array<PaperFormat, 7> kPaperFormats{{
    {u"A2", 420, 594},
    {u"A3", 297, 420},
    {u"A4", 210, 297},
    {u"A5", 148, 210},
    {u"A6", 105, 148},
    {u"Legal", 216, 356},
    {u"Letter", 216, 279},
}};
// Dots per inch by entry; the window lists the first three only.
inline constexpr std::array<int, 5> kPdfResolutions{150, 300, 600, 900, 1200};
inline constexpr int kOfferedPdfResolutions = 3;
inline constexpr int kA4Entry = 2;
inline constexpr int kDpi600Entry = 2;

// The entry of a page size, A4 for any size the table lacks.
int PaperFormatEntry(int width, int height);
// The entry of a resolution, the 600 dpi entry for any other value.
int ResolutionEntry(int dpi);
// The size of an entry; 210 × 297 for no entry (-1) or one out of range.
PaperFormat PaperFormatOf(int entry);
// The resolution of an entry; 600 for no entry or one out of range.
int ResolutionOf(int entry);

// The column ids of a result that get a check box: all but the hidden ones.
TLargeSet OfferedColumnsOf(const TSelectResult& result, const TLargeSet& hidden);

// Where the check boxes of n columns go, two a row, at most ten rows visible.
struct ColumnChecksLayout
{
    int ParentHeight = 0;
    QRect Frame; // in the parent
    bool Scrolls = false;
    int ColumnWidth = 0;
    std::vector<QRect> Boxes; // in the frame
};
ColumnChecksLayout LayoutColumnChecks(int count, int pixelsPerInch, int parentWidth,
                                      int scrollBarWidth);

// The field separator of the CSV options: the first character of other (its low 8 bits), or ","
// when it is empty.
char OtherFieldSeparator(const QString& other);
// A file name as typed, without leading and trailing blanks and control characters.
QString CleanFileName(const QString& text);
