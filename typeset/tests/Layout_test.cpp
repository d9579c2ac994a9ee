// Layout and pagination on real canvases with one registered font: line heights and breaks,
// table columns and spans, headers, footers, forced breaks, seeking to a page range, page
// files, PDF output and a few reviewed page images.

#include "CommonHelpers.h"
#include "ContextBitmap.h"
#include "Document.h"
#include "GlyphOutlines.h"
#include "GlyphsBuffer.h"
#include "ItemKinds.h"
#include "LayoutHelpers.h"
#include "RequiredTools.h"
#include "SpacedText.h"
#include "Typesetter.h"

#include "Exception.h"
#include "TempDir.h"
#include "TestFont.h"
#include "ToolRun.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QPdfWriter>
#include <QProcess>

#include <gtest/gtest.h>

#include <cstring>

using namespace Qt::StringLiterals;

namespace {

class Layout : public testing::Test
{
protected:
    void SetUp() override
    {
        LG_REQUIRE(RegisterTestFont(), "the font to measure with (fonts-liberation2)");
        FImage.fill(Qt::white);
        FCanvas.SelectFont({QString::fromLatin1(kFace), 20});
        FLine = FCanvas.TextExtent(u"XYZxyz"_s).height();
        ASSERT_GT(FLine, 10);
    }
    void TearDown() override { TDocument::SetCanvas(nullptr); }

    // A page of width x height pixels without padding, its flow area the whole page.
    QByteArray Page(int width, int height, const QString& extra = {}) const
    {
        return u"<page width=\"%1px\" height=\"%2px\" padding=\"0\" fontface=\"%3\" "
               "fontsize=\"20px\"%4/>"_s.arg(width)
                   .arg(height)
                   .arg(QString::fromLatin1(kFace), extra)
                   .toUtf8();
    }

    bool Build(TTypesetter& r, const QByteArray& markup)
    {
        r.SetCanvas(&FCanvas);
        r.SetResolution(96);
        return r.LoadXML(markup.constData(), std::size_t(markup.size())) && r.BuildTree();
    }

    std::uint32_t Count(TTypesetter& r, const QByteArray& markup)
    {
        EXPECT_TRUE(Build(r, markup));
        r.Paginate(true);
        return r.GetPageCount();
    }

    static QString Lines(int n)
    {
        QStringList lines;
        for (int i = 0; i < n; ++i)
            lines << u"Line %1"_s.arg(i + 1);
        return lines.join(u"&#13;&#10;"_s); // CR LF survives XML only as references
    }

    QImage FImage{420, 600, QImage::Format_RGB32};
    Canvas FCanvas{FImage};
    int FLine = 0;
};

TPage* FirstPage(TTypesetter& r)
{
    return r.Document()->GetPageItem(0);
}

} // namespace

TEST_F(Layout, TextHeightsFollowLineSpacing)
{
    struct Case
    {
        int Interln;
        int LinesCount;
    };
    for (const Case c : {Case{100, 1}, Case{150, 3}, Case{130, 2}, Case{90, 3}, Case{200, 4}}) {
        SCOPED_TRACE(c.Interln);
        TTypesetter r;
        ASSERT_TRUE(Build(r, "<document>" + Page(400, 590) + "<body><text interln=\"" +
                                 QByteArray::number(c.Interln) + "\">" +
                                 Lines(c.LinesCount).toUtf8() + "</text></body></document>"));
        r.Paginate(false);
        auto* text = dynamic_cast<TText*>(FirstPage(r)->GetItem(0));
        ASSERT_TRUE(text);
        const int gap = int(FLine * (c.Interln - 100) / 100.0);
        EXPECT_EQ(text->LineCount, c.LinesCount);
        EXPECT_EQ(text->GetOuterHeight(), c.LinesCount * FLine + (c.LinesCount - 1) * gap);
    }
}

TEST_F(Layout, TextBreaksLineByLineAcrossPages)
{
    // Room for four lines and a bit: ten lines take three pages, the first holding lines 0-3.
    TTypesetter r;
    EXPECT_EQ(Count(r, "<document>" + Page(400, 4 * FLine + FLine / 2) + "<body><text>" +
                           Lines(10).toUtf8() + "</text></body></document>"),
              3u);
    TPage* page = FirstPage(r);
    ASSERT_GE(page->BreakRecords.size(), 2u);
    auto* text = dynamic_cast<TText*>(page->GetItem(0));
    ASSERT_TRUE(text && text->RestoreBreakPoint(1));
    EXPECT_EQ(text->LastLine, 3);
    EXPECT_EQ(text->ConsumedHeight, std::uint32_t(4 * FLine));
}

TEST_F(Layout, TwoLinesFitExactlyIntoTheirHeight)
{
    const int gap = int(FLine * 30 / 100.0);
    TTypesetter r;
    EXPECT_EQ(Count(r, "<document>" + Page(400, 2 * FLine + gap) + "<body><text interln=\"130\">" +
                           Lines(2).toUtf8() + "</text></body></document>"),
              1u);
}

TEST_F(Layout, HeaderAndFooterNarrowTheFlow)
{
    // Rows of 50 pixels on a 500-pixel page: 10 per page, 8 with a 50-pixel header and footer.
    QByteArray rows;
    for (int i = 0; i < 40; ++i)
        rows += "<trow><tcell height=\"50px\">r</tcell></trow>";
    const QByteArray table = "<table><columns><col width=\"1\"/></columns>" + rows + "</table>";
    TTypesetter plain;
    EXPECT_EQ(Count(plain, "<document>" + Page(400, 500) + "<body>" + table + "</body></document>"),
              4u);
    const QByteArray page = "<page width=\"400px\" height=\"500px\" padding=\"0\">"
                            "<pagebegin height=\"50px\">head</pagebegin>"
                            "<pageend height=\"50px\">foot</pageend></page>";
    TTypesetter framed;
    EXPECT_EQ(Count(framed, "<document>" + page + "<body>" + table + "</body></document>"), 5u);
    EXPECT_EQ(FirstPage(framed)->GetFlowBottom(), 449);
}

TEST_F(Layout, ColumnEdgesSpreadTheContentWidth)
{
    struct Case
    {
        const char* Widths[3];
        int Right[3];
    };
    const Case cases[] = {
        {{"25", "25", "50"}, {249, 499, 999}},
        {{"1", "1", "2"}, {249, 499, 999}},
        {{"1", "1", "1"}, {332, 666, 999}},
        {{"0", "0", "0"}, {332, 666, 999}}, // no proportions: equal columns
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Widths[0]);
        TTypesetter r;
        QByteArray cols;
        for (const char* w : c.Widths)
            cols += QByteArray("<col width=\"") + w + "\"/>";
        ASSERT_TRUE(
            Build(r, "<document>" + Page(1000, 500) + "<body><table><columns>" + cols +
                         "</columns><trow><tcell>a</tcell></trow></table></body></document>"));
        r.Paginate(false);
        auto* table = dynamic_cast<TTable*>(FirstPage(r)->GetItem(0));
        ASSERT_TRUE(table);
        int left = 0;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(table->Columns()[std::size_t(i)].LeftEdge, left);
            EXPECT_EQ(table->Columns()[std::size_t(i)].RightEdge, c.Right[i]);
            left = c.Right[i] + 1;
        }
    }
}

TEST_F(Layout, CellsFlowAroundSpansAndSpansAreCut)
{
    TTypesetter r;
    ASSERT_TRUE(Build(r, "<document>" + Page(300, 500) +
                             "<body><table><columns><col width=\"1\"/><col width=\"1\"/>"
                             "<col width=\"1\"/></columns>"
                             "<trow><tcell rowspan=\"2\" height=\"100px\">s</tcell>"
                             "<tcell height=\"30px\">a</tcell><tcell colspan=\"2\">b</tcell></trow>"
                             "<trow><tcell height=\"30px\">c</tcell><tcell>d</tcell></trow>"
                             "<trow><tcell>e</tcell><tcell rowspan=\"3\">f</tcell></trow>"
                             "</table></body></document>"));
    r.Paginate(false);
    auto* table = dynamic_cast<TTable*>(FirstPage(r)->GetItem(0));
    ASSERT_TRUE(table);
    auto cell = [&](int row, int n) {
        return static_cast<TTableCell*>(table->GetItem(row)->GetItem(n));
    };
    EXPECT_EQ(cell(0, 1)->Left.GetValue(), 100);
    EXPECT_EQ(cell(0, 2)->ColSpan.GetValue(), 1); // the last column cuts the span
    EXPECT_EQ(cell(1, 0)->Left.GetValue(), 100);  // the row span takes the first column
    EXPECT_EQ(cell(1, 1)->Left.GetValue(), 200);
    EXPECT_EQ(cell(2, 1)->RowSpan.GetValue(), 1); // the last row cuts the span
    // The spanning cell's 100 pixels are spread evenly over its two 30-pixel rows.
    EXPECT_EQ(table->GetItem(0)->Height.GetValue(), 50);
    EXPECT_EQ(table->GetItem(1)->Height.GetValue(), 50);
}

TEST_F(Layout, TablesBreakBetweenRowsWithoutEnd)
{
    // A row taller than the page is placed alone, clipped, instead of breaking pages forever
    // or vanishing; the rows around it go on.
    TTypesetter r;
    EXPECT_EQ(Count(r, "<document>" + Page(300, 200) +
                           "<body><table><columns><col width=\"1\"/></columns>"
                           "<trow><tcell height=\"150px\">a</tcell></trow>"
                           "<trow><tcell height=\"400px\">tall</tcell></trow>"
                           "<trow><tcell height=\"150px\">b</tcell></trow>"
                           "</table></body></document>"),
              3u);
}

TEST_F(Layout, PageCountsFollowBreaksAndNeverRunAway)
{
    struct Case
    {
        const char* Body;
        std::uint32_t Pages;
    };
    const Case cases[] = {
        // forced breaks: one that comes first or last still makes its page
        {"<p>a</p><pagebreak/><p>b</p>", 2},
        {"<p>a</p><pagebreak/><pagebreak/><p>b</p>", 3},
        {"<p>a</p><pagebreak/>", 2},
        {"<pagebreak/><p>a</p>", 2},
        {"<p>a</p>", 1},
        // items that can never fit are placed alone, clipped, not lost
        // one line taller than the page
        {"<p>a</p><text fontsize=\"400px\">X</text><p>b</p>", 3},
        // a block that cannot be broken, taller than the page
        {"<div breakable=\"off\" height=\"500px\">x</div>", 1},
        {"<p>a</p><div breakable=\"off\" height=\"500px\">x</div><p>b</p>", 3},
        // a shape taller than the page
        {"<rect y2=\"500px\"/>", 1},
        // no line spacing at all still gives a defined layout
        {"<text interln=\"0\">a&#13;&#10;b</text>", 1},
        {"<text interln=\"-50\">a&#13;&#10;b</text>", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Body);
        TTypesetter r;
        EXPECT_EQ(
            Count(r, "<document>" + Page(300, 200) + "<body>" + c.Body + "</body></document>"),
            c.Pages);
    }
}

TEST_F(Layout, DrawingPassWithoutProcedureDrawsEveryPageIntoFiles)
{
    TempDir dir;
    QByteArray body;
    for (int i = 0; i < 30; ++i)
        body += "<p>Paragraph " + QByteArray::number(i + 1) + "</p>";
    const QByteArray markup = "<document><head><title>Rep/ort</title></head>" + Page(420, 200) +
                              "<body>" + body + "</body></document>";
    TTypesetter r;
    const std::uint32_t pages = Count(r, markup);
    ASSERT_GE(pages, 3u);
    r.SetSavePagesToFiles(true);
    r.SetPageSaveDir(QDir::toNativeSeparators(dir.Path()).toUtf8());
    for (const std::uint32_t format : {2u, 3u, 4u, 5u, 1u}) {
        SCOPED_TRACE(format);
        r.SetPageFileFormat(format);
        ASSERT_TRUE(r.Render());
        ASSERT_EQ(r.GetSavedPagesFileCount(), int(pages));
        const QString last = QString::fromUtf8(r.GetSavedPagesFile(int(pages) - 1));
        EXPECT_TRUE(last.endsWith(u"Rep_ort (%1)"_s.arg(pages) +
                                  QString::fromLatin1(format == 2   ? ".png"
                                                      : format == 3 ? ".gif"
                                                      : format == 4 ? ".jpg"
                                                      : format == 5 ? ".tif"
                                                                    : ".bmp")))
            << last.toStdString();
        QProcess pil;
        pil.start(u"/usr/bin/python3"_s,
                  {u"-c"_s,
                   u"import sys; from PIL import Image; im = Image.open(sys.argv[1]); "
                   "im.load(); print(im.size[0], im.size[1])"_s,
                   last});
        ASSERT_TRUE(pil.waitForFinished(30000));
        EXPECT_EQ(pil.readAllStandardOutput().trimmed(), QByteArray("420 200"));
    }
}

// A page image or a rotated item is a bitmap of its pixels: one beyond the bound fails the run
// or is not made, instead of allocating gigabytes.
TEST_F(Layout, BitmapsBeyondTheBoundAreRefused)
{
    TempDir dir;
    TTypesetter r;
    EXPECT_EQ(Count(r, "<document>" + Page(9000, 9000) + "<body><p>x</p></body></document>"), 1u);
    r.SetSavePagesToFiles(true);
    r.SetPageSaveDir(dir.Path().toUtf8());
    EXPECT_FALSE(r.Render());
    EXPECT_EQ(r.GetSavedPagesFileCount(), 0);
    const CContextBitmap rotation(&FCanvas, 9000, 9000, 24);
    EXPECT_EQ(rotation.GetDC(), nullptr);
    const CContextBitmap fitting(&FCanvas, 4000, 4000, 24);
    EXPECT_NE(fitting.GetDC(), nullptr);
}

TEST_F(Layout, RangeDrawnAfterSeekingMatchesTheFullRun)
{
    TempDir dir;
    QByteArray body = "<table><columns><col width=\"1\"/><col width=\"2\"/></columns>";
    for (int i = 0; i < 30; ++i)
        body += "<trow><tcell>" + QByteArray::number(i) + "</tcell><tcell>" +
                Lines(1 + i % 3).toUtf8() + "</tcell></trow>";
    body += "</table>";
    const QByteArray markup = "<document>" + Page(420, 300) + "<body><p>Intro</p>" + body +
                              "<text>" + Lines(9).toUtf8() + "</text></body></document>";
    TTypesetter r;
    const std::uint32_t pages = Count(r, markup);
    ASSERT_GE(pages, 4u);
    r.SetSavePagesToFiles(true);
    r.SetPageSaveDir(dir.Path().toUtf8());
    ASSERT_TRUE(r.Render());
    ASSERT_EQ(r.GetSavedPagesFileCount(), int(pages));
    std::vector<QImage> full;
    for (std::uint32_t p = 0; p < pages; ++p)
        full.emplace_back(QString::fromUtf8(r.GetSavedPagesFile(int(p))));
    for (std::uint32_t first = 2; first <= pages; ++first) {
        SCOPED_TRACE(first);
        ASSERT_TRUE(r.RenderRange(first, first));
        ASSERT_EQ(r.GetSavedPagesFileCount(), 1);
        EXPECT_EQ(QImage(QString::fromUtf8(r.GetSavedPagesFile(0))), full[first - 1]);
    }
}

namespace {
int gBreaks = 0;
int CountBreaks(TPageBreakStruct&)
{
    ++gBreaks;
    return 1;
}
int StopAtFirstBreak(TPageBreakStruct&)
{
    return 0;
}
} // namespace

TEST_F(Layout, PageBreakProcedureIsAskedAndCanStop)
{
    QByteArray body;
    for (int i = 0; i < 4; ++i)
        body += "<p>a</p><pagebreak/>";
    const QByteArray markup =
        "<document>" + Page(300, 300) + "<body>" + body + "<p>z</p></body></document>";
    TTypesetter r;
    EXPECT_EQ(Count(r, markup), 5u);
    r.SetPageBreakNotify(&CountBreaks);
    gBreaks = 0;
    ASSERT_TRUE(r.RenderRange(3, 7)); // clamped to the five pages: 3, 4 and 5
    EXPECT_EQ(gBreaks, 2);
    r.SetPageBreakNotify(&StopAtFirstBreak);
    r.SetSavePagesToFiles(true);
    TempDir dir;
    r.SetPageSaveDir(dir.Path().toUtf8());
    // A stopped run drew only its first page: it is no success for the host to report.
    EXPECT_FALSE(r.Render());
    EXPECT_EQ(r.GetSavedPagesFileCount(), 1);
    EXPECT_FALSE(r.RenderRange(2, 4));
    r.SetPageBreakNotify(&CountBreaks);
    EXPECT_TRUE(r.Render()) << "the next run starts afresh";
}

TEST_F(Layout, PdfCanvasGetsOnePdfPagePerOutputPage)
{
    TempDir dir;
    const QString pdfPath = dir.File(u"out.pdf"_s);
    QByteArray body;
    for (int i = 0; i < 3; ++i)
        body +=
            "<p>Zażółć gęślą jaźń &amp; &lt;" + QByteArray::number(i + 1) + "&gt;</p><pagebreak/>";
    const QByteArray markup = "<document><page width=\"21cm\" height=\"29.7cm\" fontface=\"" +
                              QByteArray(kFace) + "\"/><body>" + body + "</body></document>";
    std::uint32_t pages = 0;
    {
        QPdfWriter writer(pdfPath);
        writer.setResolution(150);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        auto pdf = Canvas::OnPdfWriter(writer);
        TTypesetter r;
        r.SetDevice(pdf.get());
        pages = Count(r, markup);
        r.SetCanvas(pdf.get());
        ASSERT_TRUE(r.Render());
    }
    EXPECT_EQ(pages, 4u);
    const ToolRun info = RunExternalTool(u"pdfinfo"_s, {pdfPath});
    ASSERT_TRUE(info.Succeeded()) << info.Complaint().toStdString();
    EXPECT_TRUE(info.Out.contains("Pages:           4"));
    const ToolRun text = RunExternalTool(u"pdftotext"_s, {pdfPath, u"-"_s});
    ASSERT_TRUE(text.Succeeded()) << text.Complaint().toStdString();
    const QString out = QString::fromUtf8(text.Out);
    EXPECT_TRUE(out.contains(u"Zażółć gęślą jaźń & <3>"_s)) << out.toStdString();
}

TEST_F(Layout, TextFieldsShowPageNumbersAndCount)
{
    const QByteArray page = "<page width=\"300px\" height=\"300px\" padding=\"0\">"
                            "<pageend><textfield filltype=\"pagenum\" fillpattern=\"Page #\"/>"
                            "</pageend></page>";
    TTypesetter r;
    ASSERT_EQ(
        Count(r, "<document>" + page +
                     "<body><p>a</p><pagebreak/><p>b</p><pagebreak/>"
                     "<textfield filltype=\"pagecount\" fillpattern=\"of #\"/></body></document>"),
        3u);
    auto* count =
        dynamic_cast<TTextField*>(FirstPage(r)->GetItem(FirstPage(r)->GetItemCount() - 1));
    ASSERT_TRUE(count);
    EXPECT_EQ(count->GetFilledText(), u"of 3"_s);
    auto* number = dynamic_cast<TTextField*>(FirstPage(r)->GetPageEnd()->GetItem(0));
    ASSERT_TRUE(number);
    ASSERT_TRUE(r.RenderRange(2, 2));
    EXPECT_EQ(number->GetFilledText(), u"Page 2"_s);
}

TEST_F(Layout, WordWrapping)
{
    struct Case
    {
        QString Text;
        QStringList Lines;
    };
    const Case cases[] = {
        {u""_s, {}},
        {u"ab\r\ncd"_s, {u"ab"_s, u"cd"_s}},
        {u"ab\n\rcd"_s, {u"ab"_s, u"cd"_s}},
        {u"ab\rcd"_s, {u"ab\rcd"_s}},
        {u"ab\r\n"_s, {u"ab"_s, u""_s}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BreakIntoLines(FCanvas, c.Text, 400), c.Lines);
    // Words wrap at blanks; a wrapped line begins with its word, not the blanks it broke at; a
    // word wider than the line is cut.
    const int w = CachedTextWidth(FCanvas, u"aaaa bbbb"_s);
    EXPECT_EQ(BreakIntoLines(FCanvas, u"aaaa bbbb cccc"_s, w),
              (QStringList{u"aaaa bbbb"_s, u"cccc"_s}));
    EXPECT_EQ(BreakIntoLines(FCanvas, u"aaaa  bbbb   cccc"_s, CachedTextWidth(FCanvas, u"aaaa"_s)),
              (QStringList{u"aaaa"_s, u"bbbb"_s, u"cccc"_s}));
    EXPECT_EQ(BreakIntoLines(FCanvas, u"aaaa\r\n  bbbb"_s, w),
              (QStringList{u"aaaa"_s, u"  bbbb"_s}));
    const QStringList cut = BreakIntoLines(FCanvas, u"abcdefghijklmnop"_s, w / 2);
    EXPECT_GT(cut.size(), 1);
    EXPECT_EQ(cut.join(QString()), u"abcdefghijklmnop"_s);
    // A hyphen joining two letters ends a line where the whole word does not fit; one in a
    // number or a code does not, such a word is cut where it must.
    struct HyphenCase
    {
        QString Text;
        QString FitsLine;
        QStringList Lines;
    };
    const HyphenCase hyphens[] = {
        {u"Bielsko-Biała"_s, u"Bielsko-B"_s, {u"Bielsko-"_s, u"Biała"_s}},
        {u"Bielsko-Biała"_s, u"Bielsko-Biała"_s, {u"Bielsko-Biała"_s}},
        {u"ul. Kasprowicza-Nowaka 3"_s,
         u"ul. Kasprowicza-"_s,
         {u"ul. Kasprowicza-"_s, u"Nowaka 3"_s}},
        {u"35-105"_s, u"35-1"_s, {u"35-1"_s, u"05"_s}},
        {u"INV-2026"_s, u"INV-2"_s, {u"INV-2"_s, u"026"_s}},
    };
    for (const HyphenCase& c : hyphens)
        EXPECT_EQ(BreakIntoLines(FCanvas, c.Text, CachedTextWidth(FCanvas, c.FitsLine)), c.Lines)
            << c.Text.toStdString();
    // A character wider than the line stands alone, after the (empty) line it did not fit.
    EXPECT_EQ(BreakIntoLines(FCanvas, u"W"_s, 1), (QStringList{QString(), u"W"_s}));
    // Soft hyphens: a word too wide breaks at the last one that fits, writing a hyphen there, or
    // where none fits at the last letter that does; where the word fits they show nothing.
    const QString soft = u"wy\u00adna\u00adgro\u00addze\u00adnia"_s;
    EXPECT_EQ(BreakIntoLines(FCanvas, soft, 400), (QStringList{u"wynagrodzenia"_s}));
    const int hyphenated = CachedTextWidth(FCanvas, u"wynagro-"_s);
    EXPECT_EQ(BreakIntoLines(FCanvas, soft, hyphenated), (QStringList{u"wynagro-"_s, u"dzenia"_s}));
    EXPECT_EQ(BreakIntoLines(FCanvas, u"ra\u00adzem "_s + soft, hyphenated),
              (QStringList{u"razem "_s, u"wynagro-"_s, u"dzenia"_s}));
    const QStringList narrow = BreakIntoLines(FCanvas, soft, CachedTextWidth(FCanvas, u"wy"_s));
    EXPECT_EQ(narrow.join(QString()).remove(u'-'), u"wynagrodzenia"_s);
    for (qsizetype i = 0; i < narrow.size(); ++i) {
        EXPECT_FALSE(narrow[i].contains(u'\u00ad'));
        EXPECT_EQ(narrow[i].endsWith(u'-'), i + 1 < narrow.size()) << narrow[i].toStdString();
    }
    shapemath::TRect rect{0, 10, 399, 10};
    EXPECT_EQ(DrawVSpacedText(FCanvas, u"a\r\nb\r\nc"_s, -1, rect, TextFormat::kCalcRect, 0.5, 0,
                              -1, nullptr),
              3 * FLine + 2 * (FLine / 2));
    EXPECT_EQ(rect.bottom, 10 + 3 * FLine + 2 * (FLine / 2));
    EXPECT_EQ(
        DrawVSpacedText(FCanvas, QString(), -1, rect, TextFormat::kCalcRect, 0, 0, -1, nullptr),
        FLine);
}

TEST_F(Layout, StrokeCollectionsAndTheGlyphCache)
{
    TStrokeCollection empty;
    EXPECT_EQ(empty.GetNumGlyphs(), 0);
    EXPECT_EQ(empty.GetBounds(), QRect(QPoint(0, 0), QPoint(0, 0)));
    EXPECT_EQ(empty.StartOfGlyph(0), -1);
    EXPECT_THROW(empty.GetFontStroke(-1), EListError);

    TTTFToVectorConverter converter;
    converter.SetSplinePrecision(0);
    converter.SetSplinePrecision(101);
    EXPECT_EQ(converter.Precision(), 8);
    converter.SetSplinePrecision(100);
    EXPECT_EQ(converter.Precision(), 100);
    converter.SetFont({QString::fromLatin1(kFace), 10});
    EXPECT_EQ(converter.GetCharacterGlyphs(U' '), nullptr);
    const auto o = converter.GetCharacterGlyphs(U'O');
    ASSERT_TRUE(o);
    EXPECT_EQ(o->GetNumGlyphs(), 2); // outer and inner contour
    EXPECT_EQ(o->StartOfGlyph(0), 0);
    EXPECT_EQ(o->GlyphNumStrokes(0) + o->GlyphNumStrokes(1), o->Count());
    // Every contour is closed: each stroke starts where the previous one ended.
    for (int g = 0; g < 2; ++g) {
        const int start = o->StartOfGlyph(g);
        const int n = o->GlyphNumStrokes(g);
        EXPECT_EQ(o->GetFontStroke(start + n - 1).Pt2, o->GetFontStroke(start).Pt1);
    }
    int visited = 0;
    o->EnumStrokes([&visited](int idx, const TFontStroke&) {
        ++visited;
        return idx != 2;
    });
    EXPECT_EQ(visited, 3);

    TGlyphsBuffer cache;
    cache.AddGlyph("Arial", 'O', *o);
    EXPECT_EQ(cache.FindGlyph("arial", 'O'), nullptr);
    auto copy = cache.FindGlyph("Arial", 'O');
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Count(), o->Count());
    copy->FreeStrokes();
    EXPECT_EQ(cache.FindGlyph("Arial", 'O')->Count(), o->Count());
}

TEST(PageFiles, NamesFollowTitlePageAndFormat)
{
    EXPECT_EQ(PageFileName(u"a/b:c"_s, "/out", 3, 2), u"/out/a_b_c (3).png"_s);
    EXPECT_EQ(PageFileName(u"x\\y"_s, "/out/", 12, 4), u"/out/x_y (12).jpg"_s);
    EXPECT_EQ(PageFileName(QString(), QByteArray(), 1, 0),
              QDir::tempPath() + u"/Document (1).bmp"_s);
    EXPECT_EQ(PageFileName(u"T"_s, "/o", 1, 3), u"/o/T (1).gif"_s);
    EXPECT_EQ(PageFileName(u"T"_s, "/o", 1, 5), u"/o/T (1).tif"_s);
}

TEST_F(Layout, ImagesTakeTheirFilesProportions)
{
    TempDir dir;
    QImage picture(400, 200, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString file = dir.File(u"pic.png"_s);
    ASSERT_TRUE(picture.save(file));
    const QByteArray src = file.toUtf8();
    TTypesetter r;
    r.SetOption(1); // the document's own image cache
    ASSERT_TRUE(Build(r, "<document>" + Page(400, 590) +
                             "<body>"
                             "<img src=\"" +
                             src +
                             "\" width=\"160px\" proportions=\"htow\"/>"
                             "<img src=\"" +
                             src +
                             "\" height=\"30px\" proportions=\"wtoh\"/>"
                             "<div width=\"300px\" height=\"100px\"><img src=\"" +
                             src +
                             "\" proportions=\"fittoparent\"/></div>"
                             "<img src=\"" +
                             src +
                             "\" width=\"160px\" proportions=\"htow\"/>"
                             "<img src=\"" +
                             dir.File(u"PIC.png"_s).toUtf8() +
                             "\" width=\"160px\"/>"
                             "</body></document>"));
    r.Document()->ImageCacheMode = 1;
    r.Document()->GetImageBuffer()->SetMemoryLimit(16 << 20);
    r.Paginate(true);
    TPage* page = FirstPage(r);
    auto img = [&](TRenderableItem* item) { return dynamic_cast<TImg*>(item); };
    ASSERT_TRUE(img(page->GetItem(0)) && img(page->GetItem(1)) && img(page->GetItem(3)));
    EXPECT_EQ(page->GetItem(0)->Height.GetValue(), 80);
    EXPECT_EQ(page->GetItem(1)->Width.GetValue(), 60);
    TImg* fitted = img(page->GetItem(2)->GetItem(0));
    ASSERT_TRUE(fitted);
    EXPECT_EQ(fitted->Width.GetValue(), 200);
    EXPECT_EQ(fitted->Height.GetValue(), 100);
    // The same file, mode and size come from the cache; a name differing in case does not.
    EXPECT_FALSE(img(page->GetItem(3))->OwnsImage);
    EXPECT_TRUE(img(page->GetItem(4))->OwnsImage);
    EXPECT_EQ(page->GetItem(4)->Width.GetValue(), 0);
    ASSERT_TRUE(r.RenderRange(1, 1));
    EXPECT_EQ(FImage.pixelColor(5, 5), QColor(Qt::red));
}

TEST_F(Layout, GlyphsAndShapesDrawTheirFigures)
{
    TTypesetter r;
    ASSERT_TRUE(
        Build(r, "<document>" + Page(400, 590) +
                     "<body>"
                     "<glyph char=\"A\" height=\"60px\" proportions=\"wtoh\" outline=\"off\" "
                     "fontcolor=\"#0000ff\"/>"
                     "<glyph char=\"&#322;\" height=\"60px\" proportions=\"wtoh\"/>"
                     "<rect x1=\"0\" y1=\"0\" x2=\"100px\" y2=\"40px\" filled=\"on\" "
                     "fillcolor=\"#00ff00\"/>"
                     "<line x1=\"0\" y1=\"50px\" x2=\"100px\" y2=\"10px\"/>"
                     "</body></document>"));
    r.Paginate(true);
    TPage* page = FirstPage(r);
    auto* a = dynamic_cast<TGlyph*>(page->GetItem(0));
    auto* l = dynamic_cast<TGlyph*>(page->GetItem(1));
    ASSERT_TRUE(a && l && a->Strokes && l->Strokes);
    const QRect b = a->Strokes->GetBounds();
    EXPECT_EQ(a->Width.GetValue(), int(60.0 * b.width() / b.height()));
    EXPECT_NE(l->Strokes->GetBounds(), b);
    EXPECT_EQ(page->GetItem(2)->Height.GetValue(), 40);
    EXPECT_EQ(page->GetItem(3)->Height.GetValue(), 50); // as tall as its lower end
    ASSERT_TRUE(r.RenderRange(1, 1));
    // The filled letter's middle and the filled rectangle's inside carry their colours.
    const int glyphMiddle = TruncToInt(a->Left.GetValue() + a->Width.GetValue() / 2);
    int blue = 0;
    for (int y = 0; y < 60; ++y)
        blue += FImage.pixelColor(glyphMiddle, y) == QColor(Qt::blue);
    EXPECT_GT(blue, 3);
    const int rectTop = 120;
    EXPECT_EQ(FImage.pixelColor(50, rectTop + 20), QColor(Qt::green));
}

TEST_F(Layout, HeadersAndFootersOnBreaksOnly)
{
    TempDir dir;
    const QByteArray markup =
        "<document><page width=\"100px\" height=\"100px\" padding=\"0\">"
        "<pagebegin onbreakonly=\"on\" height=\"10px\" bcgcolor=\"#ff0000\"/>"
        "<pageend onbreakonly=\"on\" breaktype=\"hard\" height=\"10px\" bcgcolor=\"#0000ff\"/>"
        "</page><body><div height=\"70px\"/><div height=\"70px\"/><pagebreak/>"
        "<div height=\"20px\"/></body></document>";
    TTypesetter r;
    ASSERT_EQ(Count(r, markup), 3u);
    r.SetSavePagesToFiles(true);
    r.SetPageSaveDir(dir.Path().toUtf8());
    ASSERT_TRUE(r.Render());
    ASSERT_EQ(r.GetSavedPagesFileCount(), 3);
    struct Expected
    {
        QColor Top;
        QColor Bottom;
    };
    // Page 1 has no header; only page 2 ends in a forced break; the last page has no footer.
    const Expected expected[] = {{Qt::white, Qt::white}, {Qt::red, Qt::blue}, {Qt::red, Qt::white}};
    for (int p = 0; p < 3; ++p) {
        SCOPED_TRACE(p + 1);
        const QImage page(QString::fromUtf8(r.GetSavedPagesFile(p)));
        EXPECT_EQ(page.pixelColor(50, 5), expected[p].Top);
        EXPECT_EQ(page.pixelColor(50, 95), expected[p].Bottom);
    }
}

TEST_F(Layout, DevicePageSizeAndPrintableOffsets)
{
    // A "printer" whose printable area starts 10 by 12 pixels inside a 200 x 150 sheet.
    QImage sheet(200, 150, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    DeviceCaps caps;
    caps.PhysicalWidth = 200;
    caps.PhysicalHeight = 150;
    caps.PhysicalOffsetX = 10;
    caps.PhysicalOffsetY = 12;
    Canvas printer(sheet, CanvasKind::Printer, caps);
    const QByteArray markup =
        "<document><page autodimensions=\"on\" adjustpadding=\"on\" padding=\"0\"/><body>"
        "<rect position=\"absolute\" left=\"20px\" top=\"20px\" x2=\"10px\" y2=\"10px\" "
        "filled=\"on\" fillcolor=\"#ff0000\" pencolor=\"#ff0000\"/></body></document>";
    TTypesetter r;
    r.SetDevice(&printer);
    r.SetCanvas(&printer);
    ASSERT_TRUE(r.LoadXML(markup.constData(), std::size_t(markup.size())) && r.BuildTree());
    r.Paginate(true);
    EXPECT_EQ(FirstPage(r)->Width.GetValue(), 200);
    EXPECT_EQ(FirstPage(r)->Height.GetValue(), 150);
    ASSERT_TRUE(r.Render());
    EXPECT_EQ(sheet.pixelColor(15, 13), QColor(Qt::red));   // 20 - 10, 20 - 12 and on
    EXPECT_EQ(sheet.pixelColor(21, 21), QColor(Qt::white)); // not where it would stand unshifted
    EXPECT_EQ(printer.WorldShift(), QPoint(0, 0));
}

// Each side's border is as thick as it says, drawn inward from the right and bottom edges; a
// border no page can hold covers what lies under it at once instead of line after line for
// minutes.
TEST_F(Layout, BlockBordersTakeTheirThicknessWhateverItIs)
{
    const auto draw = [this](const QByteArray& borders) {
        FImage.fill(Qt::white);
        TTypesetter r;
        EXPECT_TRUE(Build(r, "<document>" + Page(400, 590) +
                                 "<body><div margin-left=\"100px\" margin-top=\"100px\" "
                                 "width=\"120px\" height=\"60px\" bordercolor=\"#ff0000\" " +
                                 borders + "/></body></document>"));
        r.Paginate(true);
        EXPECT_TRUE(r.RenderRange(1, 1));
        TDocument::SetCanvas(nullptr);
    };
    const auto redIn = [this](int x0, int y0, int dx, int dy) {
        int red = 0;
        for (int x = x0, y = y0; x >= 0 && y >= 0 && x < FImage.width() && y < FImage.height();
             x += dx, y += dy)
            red += FImage.pixelColor(x, y) == QColor(Qt::red);
        return red;
    };
    draw(R"(border-left="3px" border-right="5px" border-top="2px" border-bottom="4px")");
    EXPECT_EQ(redIn(0, 130, 1, 0), 3 + 5);
    EXPECT_EQ(redIn(160, 0, 0, 1), 2 + 4);

    draw(R"(border-right="555555555555555555555555555555550.1mm")");
    // Inward from the right edge across the whole page to its left side, and nothing else.
    int right = FImage.width() - 1;
    while (right > 0 && FImage.pixelColor(right, 130) != QColor(Qt::red))
        --right;
    EXPECT_GE(right, 200);
    EXPECT_LT(right, 240);
    EXPECT_EQ(redIn(0, 130, 1, 0), right + 1);
    EXPECT_EQ(redIn(0, 90, 1, 0), 0);
}
