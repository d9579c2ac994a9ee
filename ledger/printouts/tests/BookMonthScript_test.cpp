// The book month printout: markup per form version, the page split on measured heights, the
// page sums, and the document through the real renderer.
#include "BookMonthScript.h"
#include "PrintingTestEnvironment.h"
#include "PrintoutTestSupport.h"

#include "AppPrinter.h"
#include "AppSettings.h"
#include "Golden.h"

#include "BookMonth.h"
#include "Customer.h"
#include "DateTime.h"
#include "LedgerTestSupport.h"
#include "ToolRun.h"

#include <QDir>
#include <QPrinter>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <cmath>
#include <map>

#include <gtest/gtest.h>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

// Heights put in place of the renderer's: all rows of one height.
class InjectedHeights : public TBookMonthScript
{
public:
    std::int32_t Body = 1000, Header = 100, Summary = 60, Row = 120;

protected:
    void MeasureDocument() override
    {
        FBodyHeight = Body;
        FHeaderHeight = Header;
        FSummaryHeight = Summary;
        for (int i = 0; i < EntryCount(); ++i)
            if (EntryAt(i)->IsNotDeleted() && IsPrinted(*EntryAt(i)))
                FRowHeights.push_back({EntryAt(i), Row});
    }
};

// A table header the renderer cannot read.
class BrokenMarkup : public TBookMonthScript
{
protected:
    void WriteTableHeader() override { FOutput->append("<table<"_ba); }
};

class BookMonthPrintout : public testing::Test
{
protected:
    void SetUp() override { SetUpPrintouts(); }

    // Entries of March: a sale with Polish letters and markup characters, a purchase with a
    // contractor, an investment (never printed), a deleted entry, a stock-taking entry and a
    // research cost; February holds earlier figures.
    static std::unique_ptr<TBook> Fixture(int year)
    {
        auto book = MakeBook(year);
        TBookMonth& feb = *book->Months->FindMonth(2);
        AddBookEntry(feb, Sales, 1000.00, u"Sprzedaż lutowa"_s);
        AddBookEntry(feb, OtherExpenses, 250.50, u"Czynsz"_s);
        TBookMonth& mar = *book->Months->FindMonth(3);
        TBookItem& sale = AddBookEntry(mar, Sales, 12345.67, u"Zażółć gęślą jaźń <x> & y"_s);
        sale.DocumentSeqNo.SetAsString(u"FV 1/03/"_s + QString::number(year));
        sale.KsefNo.SetAsString(u"7251234567-20260315-ABCDEF-01"_s);
        sale.CustomerObject->Name.SetAsString(u"Łąkowa Spółka"_s);
        sale.CustomerObject->Address.SetAsString(u"ul. Źródlana 5, Kraków"_s);
        sale.CustomerObject->VatId.SetAsString(u"5261040828"_s);
        sale.Remarks.SetAsString(u"uwaga"_s);
        TBookItem& purchase = AddBookEntry(mar, GoodsPurchase, 500.00, u"Zakup towaru"_s);
        purchase.FreeColumn.SetValue(Currency());
        AddBookEntry(mar, OtherExpenses, 99.99, u"Inwestycja"_s).Investment.SetValue(true);
        AddBookEntry(mar, Wages, 70.00, u"Usunięta"_s).SetDeleted(true);
        AddBookEntry(mar, OtherExpenses, 3000.00, u"Spis z natury"_s).StockTaking.SetValue(true);
        TBookItem& research = AddBookEntry(mar, ResearchCosts, 40.00, u"Badania"_s);
        research.ResearchAndDevelopmentDescription.SetAsString(u"prototyp"_s);
        research.FreeColumn.SetValue(FloatToCurr(12.5));
        book->Months->RenumberAll();
        return book;
    }

    static TScriptLines Make(TBookMonthScript& script, TBookMonth& month)
    {
        script.LoadLayoutParams(Settings());
        script.FBookMonth = &month;
        TScriptLines out;
        script.Make(out);
        return out;
    }
};

// The value of the page's font attribute as a markup reader reads it.
QString PageFontFace(const TScriptLines& markup)
{
    QXmlStreamReader reader(markup.join('\n'));
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == u"page"_s)
            return reader.attributes().value(u"fontface"_s).toString();
    return QString();
}

} // namespace

TEST(MonthPageSplit, FillsPagesUpToButNotIncludingAnEmptyRoom)
{
    const std::vector<std::int32_t> rows(13, 120);
    const MonthPageSplit split = SplitMonthPages(1000, 100, 60, rows);
    ASSERT_EQ(split.Pages.size(), 3u);
    EXPECT_EQ(split.Pages[0].First, 0u);
    EXPECT_EQ(split.Pages[0].Last, 5u); // 720, 600, 480, 360, 240, 120; the 7th would leave 0
    EXPECT_EQ(split.Pages[1].First, 6u);
    EXPECT_EQ(split.Pages[1].Last, 11u);
    EXPECT_EQ(split.Pages[2].First, 12u);
    EXPECT_EQ(split.Pages[2].Last, 12u);
    EXPECT_EQ(split.OverlongRow, -1);

    const struct
    {
        std::vector<std::int32_t> rows;
        std::size_t pages;
        std::ptrdiff_t overlong;
    } cases[] = {
        {{840}, 1, -1},      // exactly fills an empty page: stays
        {{841}, 0, 0},       // taller than an empty page
        {{100, 900}, 0, 1},  // the second row fits no page
        {{420, 420}, 2, -1}, // the second leaves 0: next page
        {{420, 419}, 1, -1}, {{}, 0, -1},
    };
    for (const auto& c : cases) {
        const MonthPageSplit s = SplitMonthPages(1000, 100, 60, c.rows);
        EXPECT_EQ(s.Pages.size(), c.pages) << c.rows.size();
        EXPECT_EQ(s.OverlongRow, c.overlong) << c.rows.size();
    }
}

TEST_F(BookMonthPrintout, InjectedHeightsGiveSixRowsAPageWithTheirOwnHeaderAndSums)
{
    auto book = MakeBook(2025);
    TBookMonth& month = *book->Months->FindMonth(5);
    for (int i = 0; i < 7; ++i)
        AddBookEntry(month, Sales, 10.0 * (i + 1), u"Pozycja"_s);
    InjectedHeights script;
    const TScriptLines out = Make(script, month);
    EXPECT_EQ(LinesStartingWith(out, R"(<div breakable="off">)").size(), 2u);
    EXPECT_EQ(LinesStartingWith(out, R"(<trow name="hdr1">)").size(), 2u);
    EXPECT_EQ(LinesStartingWith(out, R"(<trow name="item0">)").size(), 7u);
    // Page 1: positions 1-6; page 2: position 7 with page 1's year-to-date carried over.
    const auto sums = LinesStartingWith(out, R"(<trow name="summary)");
    ASSERT_EQ(sums.size(), 6u);
    EXPECT_EQ(CellTexts(sums[0]).value(1), u"210,00"_s);
    EXPECT_EQ(CellTexts(sums[3]).value(1), u"70,00"_s);
    EXPECT_EQ(CellTexts(sums[4]).value(1), u"210,00"_s);
    EXPECT_EQ(CellTexts(sums[5]).value(1), u"280,00"_s);
    // The real document's page has no bottom padding; the running header sits in the top margin
    // of the landscape A4 sheet: 297 mm less margins of 10 and 10 leaves 277, the title 221.
    EXPECT_TRUE(out.join().contains(R"(padding-bottom="0mm")"));
    EXPECT_TRUE(out.join().contains(
        R"(<div position="absolute" top="0mm" left="10mm" width="221mm" height="15mm">)"));
    EXPECT_TRUE(out.join().contains(
        R"(<div position="absolute" top="0mm" left="231mm" width="55mm" height="15mm">)"));
    EXPECT_EQ(ApplicationPrinter().pageLayout().orientation(), QPageLayout::Landscape);
}

TEST_F(BookMonthPrintout, EntryTallerThanAPageOrARendererFailureIsAnErrorWithEmptyOutput)
{
    auto book = MakeBook(2025);
    TBookMonth& month = *book->Months->FindMonth(1);
    AddBookEntry(month, Sales, 1.0, u"krótka"_s);
    {
        InjectedHeights script;
        script.Row = 841;
        script.LoadLayoutParams(Settings());
        script.FBookMonth = &month;
        TScriptLines out{"stale"_ba};
        EXPECT_THROW(script.Make(out), EPrintoutError);
        EXPECT_TRUE(out.isEmpty());
    }
    {
        // Through the real renderer: an address of several pages' length.
        AddBookEntry(month, Sales, 2.0)
            .CustomerObject->Address.SetAsString(u"bardzo długi adres "_s.repeated(3000));
        TBookMonthScript script;
        script.LoadLayoutParams(Settings());
        script.FBookMonth = &month;
        TScriptLines out;
        try {
            script.Make(out);
            ADD_FAILURE() << "no error";
        } catch (const EPrintoutError& e) {
            EXPECT_EQ(e.Message(), u"Pozycja 2 nie mieści się na jednej stronie wydruku."_s);
        }
        EXPECT_TRUE(out.isEmpty());
    }
    {
        BrokenMarkup script;
        script.LoadLayoutParams(Settings());
        script.FBookMonth = &month;
        TScriptLines out;
        EXPECT_THROW(script.Make(out), EPrintoutError);
        EXPECT_TRUE(out.isEmpty());
    }
}

// Golden markup of one month per form version, well formed, rendered with its texts.
TEST_F(BookMonthPrintout, GoldenMarkupPerFormVersionRenderedToPdf)
{
    for (const int year : {2015, 2025, 2026}) {
        SCOPED_TRACE(year);
        auto book = Fixture(year);
        TBookMonthScript script;
        const TScriptLines out = Make(script, *book->Months->FindMonth(3));
        EXPECT_TRUE(MatchesGolden(QStringLiteral(LG_TEST_DATA "/BookMonth%1.xml").arg(year),
                                  GoldenText(out)));
        EXPECT_EQ(XmllintErrors(out), QString());
        const QString pdf = QDir::temp().filePath(u"lg-book-month-%1.pdf"_s.arg(year));
        const QString text = RenderToPdfText(out, pdf);
        EXPECT_TRUE(text.contains(
            u"Podatkowa księga przychodów i rozchodów za miesiąc marzec %1 r."_s.arg(year)))
            << text.toStdString();
        // Narrow cells wrap their texts: single words are looked for.
        for (const QString& expected :
             {u"Suma strony"_s, u"Przeniesienie"_s, u"Razem od"_s, u"Zażółć"_s, u"gęślą"_s,
              u"jaźń"_s, u"<x> & y"_s, u"Łąkowa"_s, u"Strona 1"_s, u"15.03.%1"_s.arg(year)})
            EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
        EXPECT_FALSE(text.contains(u"Inwestycja"_s));
        EXPECT_FALSE(text.contains(u"Usunięta"_s));
        EXPECT_EQ(text.contains(u"nr KSeF"_s), year >= 2026);
        EXPECT_EQ(text.contains(u"prototyp"_s), year >= 2016);
    }
}

// A contractor's address of two lines prints as the grid and the JPK show it: the lines with a
// space between them, never run together.
TEST_F(BookMonthPrintout, AnAddressOfTwoLinesPrintsWithASpaceBetweenThem)
{
    for (const QString& address :
         {u"ul. Polna 5\n80-001 Gdynia"_s, u"ul. Polna 5\r\n80-001 Gdynia\r\n"_s}) {
        SCOPED_TRACE(address.toStdString());
        auto book = Fixture(2026);
        TBookMonth& march = *book->Months->FindMonth(3);
        march.Items->GetItem(0)->CustomerObject->Address.SetAsString(address);
        TBookMonthScript script;
        const QByteArray markup = Make(script, march).join();
        EXPECT_TRUE(markup.contains("ul. Polna 5 80-001 Gdynia"));
        EXPECT_FALSE(markup.contains("580-001"));
    }
}

// A contractor's name too long for its cell wraps at its spaces, and every line it wraps into
// begins at the cell's edge: never with the space it broke at.
TEST_F(BookMonthPrintout, WrappedCellLinesBeginWithTheirWord)
{
    const QStringList words = {u"Hurtownia"_s, u"pod"_s, u"Jaworem"_s, u"sp."_s, u"o.o."_s,
                               u"S-ka"_s,      u"Jan"_s, u"Ewa"_s,     u"Bór"_s, u"Łąka"_s,
                               u"Zdrój"_s,     u"Dąb"_s, u"Lis"_s,     u"Kos"_s};
    auto book = Fixture(2026);
    TBookMonth& march = *book->Months->FindMonth(3);
    // Names of many lengths and orders of the words, so that lines break just at a space too.
    for (qsizetype n = 3; n <= 3 * words.size(); ++n) {
        QStringList name;
        for (qsizetype i = 0; i < n; ++i)
            name << words[(n * 5 + i * 3) % words.size()];
        TBookItem& entry = AddBookEntry(march, Sales, 100.0 * double(n), u"Sprzedaż"_s);
        entry.CustomerObject->Name.SetAsString(name.join(u' '));
        entry.CustomerObject->Address.SetAsString(u"ul. Polna 5"_s);
    }
    book->Months->RenumberAll();
    TBookMonthScript script;
    const TScriptLines out = Make(script, march);
    const QString pdf = QDir::temp().filePath(u"lg-book-month-wrapped.pdf"_s);
    RenderToPdfText(out, pdf);
    SavePdfPicture(pdf);
    const ToolRun boxes = RunExternalTool(u"pdftotext"_s, {u"-bbox"_s, pdf, u"-"_s});
    ASSERT_TRUE(boxes.Succeeded()) << boxes.Complaint().toStdString();
    // The left edge of each line of the contractors' cells (they share one column).
    static const QRegularExpression kWord(
        uR"re(<word xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>([^<]*)</word>)re"_s);
    std::map<int, double> lineStarts;
    for (const QRegularExpressionMatch& m : kWord.globalMatch(QString::fromUtf8(boxes.Out))) {
        if (!words.contains(m.captured(3)))
            continue;
        const int line = int(std::lround(m.captured(2).toDouble() * 10));
        const double x = m.captured(1).toDouble();
        const auto [at, added] = lineStarts.emplace(line, x);
        if (!added)
            at->second = std::min(at->second, x);
    }
    ASSERT_GT(lineStarts.size(), words.size());
    const double edge = lineStarts.begin()->second;
    for (const auto& [line, x] : lineStarts)
        EXPECT_NEAR(x, edge, 0.5) << "line at " << line / 10.0;
}

// Dates, document numbers and amounts never break inside their cells at the font and size the
// user sets for the book, as long as the page can hold them: the columns follow the measured
// texts. At the largest size the twenty columns of the 2026 form cannot, and the month still
// prints.
TEST_F(BookMonthPrintout, DatesNumbersAndAmountsStayWholeAtTheUsersFontSize)
{
    struct Font
    {
        QString Name;
        int Size;
        bool Whole2015, Whole2026;
    };
    const Font fonts[] = {{u"Times New Roman"_s, 7, true, true},
                          {u"Arial"_s, 7, true, true},
                          {u"Times New Roman"_s, 10, true, false},
                          {u"Arial"_s, 10, false, false}};
    for (const int year : {2015, 2026}) {
        auto book = Fixture(year);
        TBookMonth& march = *book->Months->FindMonth(3);
        AddBookEntry(march, OtherExpenses, 1234567.89, u"Maszyna"_s)
            .DocumentSeqNo.SetAsString(u"FZ 1234/03/2026/MAG"_s);
        book->Months->RenumberAll();
        for (const Font& font : fonts) {
            SCOPED_TRACE(u"%1 %2 pt %3"_s.arg(font.Name).arg(font.Size).arg(year).toStdString());
            Settings().BookLayout().SetFontName(font.Name);
            Settings().BookLayout().SetFontSize(font.Size);
            TBookMonthScript script;
            const TScriptLines out = Make(script, march);
            const QString pdf = QDir::temp().filePath(u"lg-book-month-%1-%2-%3.pdf"_s.arg(
                QString::number(year), QString(font.Name).remove(u' '),
                QString::number(font.Size)));
            const QString text = RenderToPdfText(out, pdf);
            SavePdfPicture(pdf);
            EXPECT_TRUE(text.contains(u"Strona 1"_s));
            if (year == 2015 ? font.Whole2015 : font.Whole2026) {
                EXPECT_EQ(ValuesNotWhole(text, {u"15.03.%1"_s.arg(year), u"FV 1/03/%1"_s.arg(year),
                                                u"FZ 1234/03/2026/MAG"_s, u"12 345,67"_s,
                                                u"1 234 567,89"_s})
                              .join(u" | "_s)
                              .toStdString(),
                          "");
            }
        }
    }
}

// A font name comes from the settings file as a user or a damaged file left it: whatever it
// holds stays the font attribute's value, and the month still measures and prints.
TEST_F(BookMonthPrintout, HostileFontNamesStayAValueAndTheMonthPrints)
{
    auto book = Fixture(2025);
    for (const QString& name : {u"Times \"New\" Roman"_s, u"A<b>&c;"_s, u"x\" fontsize=\"99"_s,
                                u"Sans'/></page><body>&amp;"_s}) {
        SCOPED_TRACE(name.toStdString());
        Settings().BookLayout().SetFontName(name);
        TBookMonthScript script;
        const TScriptLines out = Make(script, *book->Months->FindMonth(3));
        EXPECT_EQ(XmllintErrors(out), QString());
        EXPECT_EQ(PageFontFace(out), name);
        const QString pdf = QDir::temp().filePath(u"lg-book-month-font.pdf"_s);
        EXPECT_TRUE(RenderToPdfText(out, pdf).contains(u"Suma strony"_s));
    }
}

TEST_F(BookMonthPrintout, PageSummaryRowsBySource)
{
    auto book = Fixture(2025);
    TBookMonth& month = *book->Months->FindMonth(3);
    TBookMonthScript script;
    const TScriptLines out = Make(script, month);
    const auto sums = LinesStartingWith(out, R"(<trow name="summary)");
    ASSERT_EQ(sums.size(), 3u);
    // Label, eight amounts and the research value (versions 2 and 3).
    const QStringList page = CellTexts(sums[0]);
    const QStringList carried = CellTexts(sums[1]);
    const QStringList year = CellTexts(sums[2]);
    ASSERT_EQ(page.size(), 10);
    EXPECT_EQ(page[0], u"Suma strony"_s);
    EXPECT_EQ(ParsePrintedAmount(page[1]), Amount(12345.67));
    EXPECT_EQ(ParsePrintedAmount(carried[1]), Amount(1000.00));
    EXPECT_EQ(ParsePrintedAmount(year[1]), Amount(13345.67));
    EXPECT_EQ(ParsePrintedAmount(page[4]), Amount(500.00));    // goods, stock-taking left out
    EXPECT_EQ(ParsePrintedAmount(carried[7]), Amount(250.50)); // other expenses of February
    EXPECT_EQ(ParsePrintedAmount(page[9]), Amount(40.00));     // research
    EXPECT_TRUE(sums[0].startsWith(
        R"(<trow name="summary1" height="2ln"><tcell colspan="5" border-bottom="0mm" border-left="0mm" /><tcell><text valign="middle">)"));

    // A month without printed entries: zeros on the page, the year's figures below.
    TBookMonthScript empty;
    const TScriptLines none = Make(empty, *book->Months->FindMonth(4));
    const auto emptySums = LinesStartingWith(none, R"(<trow name="summary)");
    ASSERT_EQ(emptySums.size(), 3u);
    EXPECT_EQ(CellTexts(emptySums[0]).value(1), u"0,00"_s);
    EXPECT_EQ(ParsePrintedAmount(CellTexts(emptySums[1]).value(1)), Amount(13345.67));
    EXPECT_EQ(ParsePrintedAmount(CellTexts(emptySums[2]).value(1)), Amount(13345.67));
    EXPECT_EQ(LinesStartingWith(none, R"(<div breakable="off">)").size(), 1u);
}

// The printed month adds up as the grid does: in every summed column the entries' cells add up
// to the page sum under them. A stock-taking at the year's start, during it or at its end, booked
// in any column, keeps its Lp., shows a dash in every summed column and its value in its remarks.
TEST_F(BookMonthPrintout, PrintedCellsAddUpToThePageSumsWithStockTakings)
{
    const struct
    {
        int Month, Day;
        std::uint32_t Type;
    } stockTakings[] = {{1, 1, 1}, {6, 30, 2}, {12, 31, 3}};
    const int accounts[] = {Sales, OtherRevenue,  GoodsPurchase, SideCosts,
                            Wages, OtherExpenses, ResearchCosts};
    const double amount = 3300.00;
    for (const int year : {2015, 2025, 2026}) {
        auto closing = MakeBook(year);
        for (const auto& c : stockTakings) {
            for (const int account : accounts) {
                if (account == ResearchCosts && year < 2016)
                    continue;
                SCOPED_TRACE(u"%1 %2 %3"_s.arg(year).arg(c.Month).arg(account).toStdString());
                auto fresh = MakeBook(year);
                auto& book = c.Type == 3 && account == OtherExpenses ? closing : fresh;
                TBookMonth& month = *book->Months->FindMonth(c.Month);
                AddBookEntry(month, Sales, 1000.00, u"Sprzedaż"_s);
                AddBookEntry(month, OtherExpenses, 615.45, u"Czynsz"_s);
                if (year >= 2016)
                    AddBookEntry(month, ResearchCosts, 40.00, u"Badania"_s);
                TBookItem& stock = AddBookEntry(month, account, amount, u"Spis z natury"_s);
                stock.StockTaking.SetValue(true);
                stock.StockTakingType.SetValue(c.Type);
                stock.EventDate.SetValue(EncodeDate(year, c.Month, c.Day));
                stock.DocumentSeqNo.SetAsString(u"SN 1/%1"_s.arg(year));
                book->Months->RenumberAll();
                TBookMonthScript script;
                const TScriptLines out = Make(script, month);
                const auto rows = LinesStartingWith(out, R"(<trow name="item)");
                const auto sums = LinesStartingWith(out, R"(<trow name="summary1")");
                ASSERT_EQ(rows.size(), year >= 2016 ? 4u : 3u);
                ASSERT_EQ(sums.size(), 1u);
                // The eight amounts from the sales on, and the research value ten cells further.
                const int first = year >= 2026 ? 8 : 6;
                std::vector<int> summed;
                for (int i = 0; i < 8; ++i)
                    summed.push_back(first + i);
                if (year >= 2016)
                    summed.push_back(first + 10);
                const QStringList pageSums = CellTexts(sums[0]);
                ASSERT_EQ(pageSums.size(), int(summed.size()) + 1);
                for (std::size_t k = 0; k < summed.size(); ++k) {
                    Currency shown;
                    for (const QByteArray& row : rows) {
                        const QString cell = CellTexts(row).value(summed[k]);
                        if (!cell.isEmpty() && cell != u"-"_s)
                            shown += ParsePrintedAmount(cell);
                    }
                    EXPECT_EQ(shown, ParsePrintedAmount(pageSums[qsizetype(k) + 1])) << k;
                }
                QStringList stockCells;
                for (const QByteArray& row : rows)
                    if (CellTexts(row).value(0) == QString::number(stock.ItemPos.GetValue()))
                        stockCells = CellTexts(row);
                EXPECT_NE(stock.ItemPos.GetValue(), 0);
                ASSERT_FALSE(stockCells.isEmpty());
                for (const int k : summed)
                    EXPECT_EQ(stockCells.value(k), u"-"_s) << k;
                const QString remarks = stockCells.value(stockCells.size() - 1);
                ASSERT_TRUE(remarks.startsWith(u"Remanent: "_s)) << remarks.toStdString();
                EXPECT_EQ(ParsePrintedAmount(remarks.mid(10)), FloatToCurr(amount));
            }
        }
        // The closing month as printed, read back from the rendered page (and pictured).
        TBookMonthScript script;
        const TScriptLines december = Make(script, *closing->Months->FindMonth(12));
        const QString pdf = QDir::temp().filePath(u"lg-book-month-stock-%1.pdf"_s.arg(year));
        const QString text = RenderToPdfText(december, pdf);
        SavePdfPicture(pdf);
        EXPECT_TRUE(text.contains(u"Remanent:"_s)) << text.toStdString();
        EXPECT_TRUE(text.contains(u"SN 1/%1"_s.arg(year)));
    }
}

// Over generated months of many pages: on every page the page sum plus the amount carried over
// is the year to date, each page carries over the previous page's year to date, and the last
// page's year to date is the model's.
TEST_F(BookMonthPrintout, EveryPageAddsUpAndTheLastMatchesTheYear)
{
    for (const int year : {2015, 2025, 2026}) {
        for (const int entries : {0, 1, 30, 140}) {
            SCOPED_TRACE(QString(u"%1 / %2"_s).arg(year).arg(entries).toStdString());
            auto book = MakeBook(year);
            TBookMonth& jan = *book->Months->FindMonth(1);
            AddBookEntry(jan, Sales, 777.77);
            AddBookEntry(jan, ResearchCosts, 12.34);
            TBookMonth& month = *book->Months->FindMonth(6);
            for (int i = 0; i < entries; ++i) {
                const int account = (i % 7 == 6) ? ResearchCosts : (i % 6) + 1;
                TBookItem* item = month.Items->CreateItem();
                item->Account.SetValue(std::uint32_t(account));
                item->Amount.SetValue(FloatToCurr(1.01 * (i + 1) + (i % 3 ? 1000 : 0)));
                item->EventDescription.SetAsString(
                    i % 5 ? u"Opis"_s
                          : u"Dłuższy opis zdarzenia gospodarczego, "_s.repeated(i % 4 + 1));
                item->StockTaking.SetValue(i % 11 == 3);
                item->Investment.SetValue(i % 13 == 5);
            }
            book->Months->RenumberAll();
            TBookMonthScript script;
            const TScriptLines out = Make(script, month);
            const auto sums = LinesStartingWith(out, R"(<trow name="summary)");
            ASSERT_EQ(sums.size() % 3, 0u);
            ASSERT_FALSE(sums.empty());
            const int values = year >= 2016 ? 9 : 8;
            std::vector<Currency> previousYear(static_cast<std::size_t>(values));
            for (std::size_t p = 0; p < sums.size(); p += 3) {
                const QStringList s1 = CellTexts(sums[p]), s2 = CellTexts(sums[p + 1]),
                                  s3 = CellTexts(sums[p + 2]);
                ASSERT_EQ(s1.size(), values + 1);
                EXPECT_EQ(s1[0], u"Suma strony"_s);
                EXPECT_EQ(s2[0], u"Przeniesienie z poprzedniej strony"_s);
                EXPECT_EQ(s3[0], u"Razem od początku roku"_s);
                for (int v = 1; v <= values; ++v) {
                    EXPECT_EQ(ParsePrintedAmount(s1[v]) + ParsePrintedAmount(s2[v]),
                              ParsePrintedAmount(s3[v]))
                        << "page " << p / 3 + 1 << " value " << v;
                    if (p > 0) {
                        EXPECT_EQ(ParsePrintedAmount(s2[v]), previousYear[std::size_t(v - 1)]);
                    }
                    previousYear[std::size_t(v - 1)] = ParsePrintedAmount(s3[v]);
                }
            }
            constexpr BookColumn kColumns[] = {Sales,         OtherRevenue,  TotalRevenue,
                                               GoodsPurchase, SideCosts,     Wages,
                                               OtherExpenses, TotalExpenses, ResearchCosts};
            const ColumnTotals ytd = month.GetCumulativeTotals();
            for (int v = 0; v < values; ++v)
                EXPECT_EQ(previousYear[std::size_t(v)], ytd[kColumns[v]]) << v;
            if (entries >= 140) {
                EXPECT_GT(sums.size() / 3, 2u);
            }
        }
    }
}

// The measured page groups are the rendered pages: each unbreakable block fills one sheet, on a
// printer that was in portrait before (the printout turns it to landscape), with the narrow
// layout of the version-3 form as well.
TEST_F(BookMonthPrintout, EveryPageGroupIsOneRenderedPage)
{
    for (const int year : {2025, 2026}) {
        SCOPED_TRACE(year);
        ResetApplicationPrinter(QDir::temp().filePath(u"lg-book-month-printed.pdf"_s));
        ASSERT_EQ(ApplicationPrinter().pageLayout().orientation(), QPageLayout::Portrait);
        auto book = MakeBook(year);
        TBookMonth& month = *book->Months->FindMonth(11);
        for (int i = 0; i < 90; ++i) {
            TBookItem* item = month.Items->CreateItem();
            item->Account.SetValue(std::uint32_t(i % 6 + 1));
            item->Amount.SetValue(FloatToCurr(100.0 + i));
            item->EventDescription.SetAsString(
                i % 9 ? u"Sprzedaż usług"_s
                      : u"Naprawa urządzeń chłodniczych w sklepie przy ul. Żeromskiego"_s);
            item->CustomerObject->Name.SetAsString(u"Kontrahent %1"_s.arg(i));
        }
        book->Months->RenumberAll();
        TBookMonthScript script;
        const TScriptLines out = Make(script, month);
        EXPECT_EQ(ApplicationPrinter().pageLayout().orientation(), QPageLayout::Landscape);
        const auto blocks = LinesStartingWith(out, R"(<div breakable="off">)").size();
        EXPECT_GT(blocks, 2u);
        const QString pdf = QDir::temp().filePath(u"lg-book-month-pages-%1.pdf"_s.arg(year));
        const QString text = RenderToPdfText(out, pdf);
        EXPECT_EQ(PdfInfoPageCount(pdf), int(blocks));
        EXPECT_EQ(text.count(u"Suma strony"_s), int(blocks));
        EXPECT_TRUE(text.contains(u"Strona %1"_s.arg(blocks)));
    }
}
