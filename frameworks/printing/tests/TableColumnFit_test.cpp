// Column widths from measured texts: the share-out by weights with minimums, the placement of
// spanning cells, and the order in which a crowded table gives up its wishes.
#include "PrintingTestEnvironment.h"
#include "TableColumnFit.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace Qt::StringLiterals;

namespace {

struct FitCase
{
    const char* Name;
    std::vector<double> Weights, Minimums;
    double Total;
    std::vector<double> Expected;
};

double Sum(const std::vector<double>& values)
{
    return std::accumulate(values.begin(), values.end(), 0.0);
}

class ColumnFit : public testing::Test
{
protected:
    void SetUp() override { SetUpPrintingEnvironment(); }
};

} // namespace

TEST(FitColumnWidths, SharesByWeightAndHoldsMinimums)
{
    const FitCase cases[] = {
        {"no minimums: by weight", {1, 1, 2}, {0, 0, 0}, 100, {25, 25, 50}},
        {"a minimum below the share changes nothing", {1, 1, 2}, {20, 0, 0}, 100, {25, 25, 50}},
        {"a minimum above the share is held, the rest by weight",
         {1, 1, 2},
         {40, 0, 0},
         100,
         {40, 20, 40}},
        // Holding the first makes the second's share fall short too.
        {"held minimums cascade", {1, 1, 8}, {30, 12, 0}, 100, {30, 12, 58}},
        {"minimums over the width are scaled down to it", {1, 1}, {150, 50}, 100, {75, 25}},
        {"minimums exactly the width", {1, 3}, {60, 40}, 100, {60, 40}},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::vector<double> widths = FitColumnWidths(c.Weights, c.Minimums, c.Total);
        ASSERT_EQ(widths.size(), c.Expected.size());
        for (std::size_t i = 0; i < widths.size(); ++i)
            EXPECT_NEAR(widths[i], c.Expected[i], 1e-9) << i;
    }
}

// The meter follows the font size; a no-break space keeps a value whole while a plain space
// lets free text break.
TEST_F(ColumnFit, MeasuresWithTheFontAndSplitsWordsAsTheRendererDoes)
{
    const double fine[] = {600};
    const PrintedTextMeter small(u"Times New Roman"_s, 7, fine);
    const PrintedTextMeter large(u"Times New Roman"_s, 14, fine);
    // Whole pixels at a coarse resolution make text wider: the meter answers the widest.
    const double both[] = {600, 72};
    const double coarse[] = {72};
    EXPECT_EQ(PrintedTextMeter(u"Times New Roman"_s, 7, both).WidthMm(u"20.01.2026"_s),
              std::max(PrintedTextMeter(u"Times New Roman"_s, 7, coarse).WidthMm(u"20.01.2026"_s),
                       small.WidthMm(u"20.01.2026"_s)));
    const double date = small.WidthMm(u"20.01.2026"_s);
    EXPECT_GT(date, 5.0);
    EXPECT_NEAR(large.WidthMm(u"20.01.2026"_s), 2 * date, 0.1 * date);
    EXPECT_GT(large.LineHeightMm(), small.LineHeightMm());

    // One column each: a free text asks for its widest word, an unbreakable one for all of it;
    // a third column of all the weight takes the rest of the page.
    TableColumnFit fit(small, 3, 0);
    fit.BeginRow();
    fit.AddCell(u"Zakup towaru\r\nhandlowego"_s, TextHold::Words);
    fit.AddCell(UnbreakableText(u"FV 12/01/2026"_s), TextHold::Words);
    const std::vector<double> widths = fit.Fit(std::vector<double>{1e-6, 1e-6, 1}, 1000);
    const double word = small.WidthMm(u"handlowego"_s);
    const double number = small.WidthMm(UnbreakableText(u"FV 12/01/2026"_s));
    EXPECT_GT(number, small.WidthMm(u"12/01/2026"_s));
    EXPECT_GE(widths[0] * 10, word);
    EXPECT_LT(widths[0] * 10, word + 1);
    EXPECT_GE(widths[1] * 10, number);
    EXPECT_LT(widths[1] * 10, number + 1);

    // A hyphen joining two letters ends a piece, hyphen and all; one in a number does not.
    struct Hyphen
    {
        QString Text;
        QString Widest;
    };
    const Hyphen hyphens[] = {{u"Bielsko-Biała"_s, u"Bielsko-"_s},
                              {u"Handlowo-Usługowo-Produkcyjne"_s, u"Produkcyjne"_s},
                              {u"43-300"_s, u"43-300"_s}};
    for (const Hyphen& h : hyphens) {
        SCOPED_TRACE(h.Text.toStdString());
        TableColumnFit pieces(small, 1, 0);
        pieces.BeginRow();
        pieces.AddCell(h.Text, TextHold::WholeWords);
        const double asked = pieces.WholeValuesMm();
        EXPECT_GE(asked, small.WidthMm(h.Widest));
        EXPECT_LT(asked, small.WidthMm(h.Widest) + 1);
    }
}

// Cells spanning rows keep their columns in the next row, and a cell over two columns asks for
// nothing: "Kontrahent" over two narrow columns must not widen either.
TEST_F(ColumnFit, SpanningCellsArePlacedAsInHtml)
{
    const double dpi[] = {300};
    const PrintedTextMeter meter(u"Arial"_s, 10, dpi);
    TableColumnFit fit(meter, 3, 0);
    fit.BeginRow();
    fit.AddCell(u"Lp."_s, TextHold::Words, 1, 2);
    fit.AddCell(u"Kontrahentkontrahent"_s, TextHold::Words, 2);
    fit.BeginRow();
    fit.AddCell(u"20.01.2026"_s, TextHold::Whole); // lands in column 1, under the span
    fit.AddCell(u"1"_s, TextHold::Whole);
    fit.BeginRow();
    fit.AddCell(u"1234567,89"_s, TextHold::Whole); // column 0 again
    const std::vector<double> weights{0.1, 0.1, 0.1};
    const double total = 3 * meter.WidthMm(u"1234567,89"_s);
    const std::vector<double> widths = fit.Fit(weights, total);
    EXPECT_NEAR(Sum(widths), 100, 1e-9);
    const double lp = widths[0] * total / 100;
    const double date = widths[1] * total / 100;
    EXPECT_GE(lp, meter.WidthMm(u"1234567,89"_s));
    EXPECT_GE(date, meter.WidthMm(u"20.01.2026"_s));
    EXPECT_LT(date, meter.WidthMm(u"Kontrahentkontrahent"_s));
}

// A table too narrow for every wish: whole values are kept, then words as far as they fit, the
// smallest wishes first; on a page too narrow even for the whole values every column keeps some
// room.
TEST_F(ColumnFit, CrowdedTablesGiveUpTheWidestWordsButNotWholeValues)
{
    const double dpi[] = {300};
    const PrintedTextMeter meter(u"Times New Roman"_s, 10, dpi);
    const QString amount = u"12 345 678,90"_s;
    const QString caption = u"wynagrodzenia"_s;
    const QString longWord = u"Konstantynopolitańczykowianeczka"_s;
    const double a = meter.WidthMm(amount), c = meter.WidthMm(caption), w = meter.WidthMm(longWord);
    struct Case
    {
        const char* Name;
        double Total;
        bool ShortWordHeld, LongWordHeld;
    };
    for (const Case& k : {Case{"room for all", 1.1 * (a + c + w) + 10, true, true},
                          Case{"no room for the long word", 1.1 * (a + c) + w / 2, true, false},
                          Case{"room for the amount alone", 1.1 * a + 1, false, false},
                          Case{"not even for the amount", a / 2, false, false}}) {
        SCOPED_TRACE(k.Name);
        TableColumnFit fit(meter, 3, 0);
        fit.BeginRow();
        fit.AddCell(amount, TextHold::Whole);
        fit.AddCell(caption, TextHold::Words);
        fit.AddCell(longWord, TextHold::Words);
        const std::vector<double> widths = fit.Fit(std::vector<double>{1, 1, 1}, k.Total);
        EXPECT_EQ(widths[0] * k.Total / 100 >= a, k.Total > a);
        // Never a column left without room.
        EXPECT_GT(widths[1], 1.0);
        EXPECT_GT(widths[2], 1.0);
        EXPECT_EQ(widths[1] * k.Total / 100 >= c, k.ShortWordHeld);
        EXPECT_EQ(widths[2] * k.Total / 100 >= w, k.LongWordHeld);
    }
}
