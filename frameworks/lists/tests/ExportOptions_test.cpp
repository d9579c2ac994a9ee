// Paper and resolution entries, the check-box layout and the small input rules of the export
// option windows.
#include "ExportOptions.h"

#include "SelectQuery.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(ExportOptions, PaperAndResolutionEntries)
{
    // An entry is the row's index, found by width and height together: 216 alone fits row 6, but
    // 216 × 297 matches no row and falls back to A4.
    EXPECT_EQ(PaperFormatEntry(148, 210), 3);
    EXPECT_EQ(PaperFormatEntry(216, 279), 6);
    EXPECT_EQ(PaperFormatEntry(216, 297), kA4Entry); // no such row
    // An index of -1, which a combo box gives when nothing is chosen, also means A4.
    EXPECT_EQ(PaperFormatOf(-1).Width, 210);
    EXPECT_EQ(PaperFormatOf(0).Height, 594);
    EXPECT_EQ(ResolutionEntry(150), 0);
    // 1200 is a known resolution lying past the offered ones, so the window shows no choice. An
    // unknown one such as 72 becomes 600 instead.
    EXPECT_EQ(ResolutionEntry(1200), 4); // beyond the listed entries: none shown
    EXPECT_GE(ResolutionEntry(1200), kOfferedPdfResolutions);
    EXPECT_EQ(ResolutionEntry(72), kDpi600Entry);
    EXPECT_EQ(ResolutionOf(-1), 600);
    EXPECT_EQ(ResolutionOf(1), 300);
}

TEST(ExportOptions, TenRowsFitElevenScroll)
{
    // 96 dpi: rows 26 pixels high.
    const ColumnChecksLayout twenty = LayoutColumnChecks(20, 96, 400, 17);
    const ColumnChecksLayout more = LayoutColumnChecks(21, 96, 400, 17);
    EXPECT_EQ(twenty.ParentHeight, 26 * 11);
    EXPECT_EQ(more.ParentHeight, 26 * 11);
    EXPECT_FALSE(twenty.Scrolls);
    EXPECT_TRUE(more.Scrolls);
    EXPECT_EQ(twenty.Frame, QRect(6, 13, 387, 26 * 11 - 26));
    EXPECT_EQ(twenty.ColumnWidth, 193);
    // The scroll bar's 17 pixels come off before halving: 370 / 2 = 185, against 387 / 2 = 193
    // without it.
    EXPECT_EQ(more.ColumnWidth, (387 - 17) / 2);
    ASSERT_EQ(more.Boxes.size(), 21u);
    EXPECT_EQ(more.Boxes[0].topLeft(), QPoint(0, 10)); // 0.75 × 13 rounded
    // Box 3 is in the second row and second column: x is one column width, y is 10 + 26 = 36.
    EXPECT_EQ(more.Boxes[3].topLeft(), QPoint(185, 36));
    EXPECT_EQ(more.Boxes[3].width(), 184);
    // Three boxes take two rows, plus one row height for the surroundings.
    EXPECT_EQ(LayoutColumnChecks(3, 96, 400, 17).ParentHeight, 26 * 3);
}

TEST(ExportOptions, OfferedColumnsSeparatorAndFileName)
{
    TSelectResult result;
    result.InsertColumn(0, 1, 6, u"A"_s);
    result.InsertColumn(1, 7, 6, u"B"_s);
    result.InsertColumn(2, 9, 6, u"C"_s);
    TLargeSet hidden;
    hidden.Include(7);
    const TLargeSet offered = OfferedColumnsOf(result, hidden);
    EXPECT_TRUE(offered.Contains(1));
    EXPECT_FALSE(offered.Contains(7));
    EXPECT_TRUE(offered.Contains(9));

    // An empty field means a comma, and of a longer text the first character counts.
    EXPECT_EQ(OtherFieldSeparator(u""_s), ',');
    EXPECT_EQ(OtherFieldSeparator(u"|x"_s), '|');
    // Trims white space at both ends and keeps the blank inside the name.
    EXPECT_EQ(CleanFileName(u" \t a b.csv\r\n"_s), u"a b.csv"_s);
    EXPECT_TRUE(CleanFileName(u"   "_s).isEmpty());
}
