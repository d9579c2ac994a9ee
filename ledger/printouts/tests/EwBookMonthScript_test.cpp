// The lump-sum record month printout: rate columns, page sums and the document through the
// real renderer.
#include "EwBookMonthScript.h"
#include "PrintoutTestSupport.h"

#include "AppSettings.h"
#include "Golden.h"
#include "LedgerTestSupport.h"

#include "EwBookItem.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

// Fixture whose helpers lead from entries to markup: Add puts an entry into a month, Make runs the
// script over that month, and Sums picks the summary rows out of the result.
class EwBookMonthPrintout : public testing::Test
{
protected:
    void SetUp() override { SetUpPrintouts(); }

    // Each pair is the rate first and the amount second, so {17, 1200.00} is 1200.00 at 17 %. The
    // entry is returned so that a test can go on to fill in its texts or set its flags.
    static TEwBookItem& Add(TEwBookMonth& month,
                            std::initializer_list<std::pair<double, double>> amounts)
    {
        TEwBookItem* item = month.Items->CreateItem();
        const int year = month.GetEwBook()->Year.GetValue();
        // Dates are stored as a count of days from 30 December 1899. The 10th of April 2026
        // becomes 46122.
        const double date =
            double(QDate(1899, 12, 30).daysTo(QDate(year, month.Month.GetValue(), 10)));
        item->BookingDate.SetValue(date);
        item->RevenueDate.SetValue(date);
        for (const auto& [rate, amount] : amounts)
            item->Amounts->SetAmountAtRate(Amount(amount), rate);
        return *item;
    }

    // A new script on each call takes its layout from Settings() as they stand at that moment, so
    // a test that changes the font has to do so before calling Make.
    static TScriptLines Make(TEwBookMonth& month)
    {
        TEwBookMonthScript script;
        script.LoadLayoutParams(Settings());
        script.FEwBookMonth = &month;
        TScriptLines out;
        script.Make(out);
        return out;
    }

    // The prefix leaves the name's closing quote out on purpose, so each row whose name merely
    // begins with "summary" matches. The rows keep their order in the markup, which the carry-over
    // test relies on.
    static std::vector<QByteArray> Sums(const TScriptLines& lines)
    {
        std::vector<QByteArray> found;
        for (const QByteArray& line : lines)
            if (line.startsWith(R"(<trow name="summary)"))
                found.push_back(line);
        return found;
    }
};

} // namespace

TEST_F(EwBookMonthPrintout, GoldenMarkupRenderedToPdf)
{
    auto book = MakeEwBook(2026);
    TEwBookMonth& month = *book->Months->FindMonth(4);
    TEwBookItem& first = Add(month, {{17, 1200.00}, {8.5, 300.50}});
    first.DocumentSeqNo.SetAsString(u"R 1/04 <ż>"_s);
    first.KsefNo.SetAsString(u"7251234567-20260410-0A0B0C-11"_s);
    first.CustomerObject->VatId.SetAsString(u"5261040828"_s);
    first.Remarks.SetAsString(u"Usługa gastronomiczna"_s);
    Add(month, {{3, 0.00}});                 // a zero amount at a rate still shows
    Add(month, {{12.5, 80.00}, {7, 20.00}}); // 7 % is no column but counts in the total
    // This entry and the next must not be printed: five entries are added, and three item rows are
    // expected below.
    Add(month, {{15, 999.00}}).SkipFromBook.SetValue(true);
    Add(month, {{15, 111.00}}).SetDeleted(true);
    // Numbering comes after the flags are set, and the first row is then expected to carry the
    // number 1.
    book->Months->RenumberItems();

    const TScriptLines out = Make(month);
    EXPECT_TRUE(MatchesGolden(QStringLiteral(LG_TEST_DATA "/EwBookMonth.xml"), GoldenText(out)));
    EXPECT_EQ(XmllintErrors(out), QString());
    const auto rows = LinesStartingWith(out, R"(<trow name="item0">)");
    ASSERT_EQ(rows.size(), 3u);
    const QStringList row1 = CellTexts(rows[0]);
    // The cells checked here are 0 for the number, 6 for 17 %, 9 for 12.5 %, 12 for 8.5 %, 14 for
    // 3 % and 15 for the row's total, here 1200.00 + 300.50 = 1500.50.
    ASSERT_EQ(row1.size(), 17);
    EXPECT_EQ(row1[0], u"1"_s);
    EXPECT_EQ(ParsePrintedAmount(row1[6]), Amount(1200.00));
    EXPECT_EQ(ParsePrintedAmount(row1[12]), Amount(300.50));
    // A rate without an amount leaves its cell empty, unlike the second row's zero amount, which
    // prints as 0,00.
    EXPECT_EQ(row1[7], QString());
    EXPECT_EQ(ParsePrintedAmount(row1[15]), Amount(1500.50));
    const QStringList row2 = CellTexts(rows[1]);
    EXPECT_EQ(row2[14], u"0,00"_s);
    EXPECT_EQ(row2[15], u"0,00"_s);
    const QStringList row3 = CellTexts(rows[2]);
    EXPECT_EQ(row3[9], u"80,00"_s);
    // 80.00 at 12.5 % plus 20.00 at 7 %, although just the 80.00 has a column of its own.
    EXPECT_EQ(row3[15], u"100,00"_s);

    const QString text = RenderToPdfText(out, QDir::temp().filePath(u"lg-ewbook-month.pdf"_s));
    for (const QString& expected :
         {u"Ewidencja przychodów za miesiąc kwiecień 2026 r. dla"_s, u"Podsumowanie strony"_s,
          u"Przeniesienie z"_s, u"Suma przychodów"_s, u"<ż>"_s, u"gastronomiczna"_s, u"Strona 1"_s,
          u"12,5%"_s})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
}

// Dates, document numbers, rates and amounts stay whole at the default and the largest font.
TEST_F(EwBookMonthPrintout, DatesNumbersAndAmountsStayWholeAtTheUsersFontSize)
{
    auto book = MakeEwBook(2026);
    TEwBookMonth& month = *book->Months->FindMonth(1);
    // The three amounts add up to 1 333 338,82, the widest total looked for in the PDF below.
    TEwBookItem& sale = Add(month, {{17, 1234567.89}, {12.5, 98765.43}, {3, 5.50}});
    sale.DocumentSeqNo.SetAsString(u"FV 1234/01/2026/SKLEP"_s);
    sale.CustomerObject->VatId.SetAsString(u"PL5261040828"_s);
    book->Months->RenumberItems();
    for (const QString& font : {u"Times New Roman"_s, u"Arial"_s}) {
        for (const int size : {7, 10}) {
            SCOPED_TRACE(u"%1 %2 pt"_s.arg(font).arg(size).toStdString());
            Settings().EwBookLayout().SetFontName(font);
            Settings().EwBookLayout().SetFontSize(size);
            const QString pdf = QDir::temp().filePath(
                u"lg-ewbook-month-%1-%2.pdf"_s.arg(QString(font).remove(u' ')).arg(size));
            const QString text = RenderToPdfText(Make(month), pdf);
            SavePdfPicture(pdf);
            // The broken values are joined into one string and compared with an empty one, so a
            // failure prints exactly which values were split.
            EXPECT_EQ(ValuesNotWhole(text, {u"10.01.2026"_s, u"FV 1234/01/2026/SKLEP"_s,
                                            u"PL5261040828"_s, u"1 234 567,89"_s, u"98 765,43"_s,
                                            u"1 333 338,82"_s, u"12,5%"_s})
                          .join(u" | "_s)
                          .toStdString(),
                      "");
        }
    }
}

TEST_F(EwBookMonthPrintout, PagesCarryOverAndEndWithTheMonthsTotal)
{
    // An empty month, a single entry, and enough entries to fill more than two pages.
    for (const int entries : {0, 1, 120}) {
        SCOPED_TRACE(entries);
        auto book = MakeEwBook(2025);
        // An entry in January of the same book: February's first page must still carry over zero,
        // not these 5000.00.
        Add(*book->Months->FindMonth(1), {{17, 5000.00}});
        TEwBookMonth& month = *book->Months->FindMonth(2);
        for (int i = 0; i < entries; ++i) {
            const double rate = TEwBookMonthScript::kRates[std::size_t(i) % 9];
            // Entries 4, 21, 38 and so on up to 106, seven of the 120, are left out of the book,
            // so the sums also have to pass over them.
            Add(month, {{rate, 10.0 + i}, {3, 0.25 * i}}).SkipFromBook.SetValue(i % 17 == 4);
        }
        book->Months->RenumberItems();
        const auto sums = Sums(Make(month));
        ASSERT_FALSE(sums.empty());
        // Summary rows come in threes, one set for each page: the page's own sums, the amounts
        // carried over, and the two together.
        ASSERT_EQ(sums.size() % 3, 0u);
        std::vector<Currency> previous(10);
        for (std::size_t p = 0; p < sums.size(); p += 3) {
            const QStringList s1 = CellTexts(sums[p]), s2 = CellTexts(sums[p + 1]),
                              s3 = CellTexts(sums[p + 2]);
            ASSERT_EQ(s1.size(), 12);
            for (int v = 1; v <= 10; ++v) {
                EXPECT_EQ(ParsePrintedAmount(s1[v]) + ParsePrintedAmount(s2[v]),
                          ParsePrintedAmount(s3[v]));
                // What a page carries over has to equal the closing sums of the page before it; on
                // the first page that is zero.
                EXPECT_EQ(ParsePrintedAmount(s2[v]), previous[std::size_t(v - 1)]);
                previous[std::size_t(v - 1)] = ParsePrintedAmount(s3[v]);
            }
        }
        // After the last page, previous holds the closing sums: places 0 to 8 follow kRates and
        // place 9 is the total over all rates.
        EXPECT_EQ(previous[9], month.GetTotal());
        for (std::size_t r = 0; r < 9; ++r)
            EXPECT_EQ(previous[r], month.GetTotalAtRate(TEwBookMonthScript::kRates[r]));
        if (entries == 120) {
            EXPECT_GT(sums.size() / 3, 2u);
        }
    }
}
