// Every output of a book adds up as its entry grid does: the page export, the year's sums, the
// JPK_PKPIR file and the yearly report, over stock-takings of each kind booked in each column
// beside a sale, a purchase, a research cost and an investment.
#include "AnnualReportRules.h"
#include "BookItemsColumns.h"
#include "BookItemsRows.h"
#include "BookPageExport.h"

#include "BookPrintingTestSupport.h"
#include "BookTestSupport.h"

#include "Book.h"
#include "BookItem.h"
#include "BookMonth.h"
#include "DateTime.h"
#include "JpkPkpirBuilder.h"
#include "SchemaValidation.h"
#include "StockTakingTable.h"
#include "StorageTestSupport.h"
#include "TextcodecCore.h"

#include <QLocale>

#include <array>
#include <optional>

#include <gtest/gtest.h>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

constexpr int kYear = 2024;

// The summed columns in the book's order (7 to 14), then the research value (16).
constexpr const auto& kSummed = kSummedBookColumns;
constexpr std::size_t kColumns = std::size(kSummed);
using Sums = std::array<Currency, kColumns>;

// An amount as an output writes it (grouped or not, a decimal comma or point); none for an
// empty cell or a dash.
std::optional<Currency> Parsed(QString text)
{
    text = text.trimmed();
    if (text.isEmpty() || text == u"-"_s)
        return std::nullopt;
    text.remove(u' ').remove(QChar(0xA0)).remove(QChar(0x202F)).replace(u',', u'.');
    bool ok = false;
    const double value = text.toDouble(&ok);
    EXPECT_TRUE(ok) << text.toStdString();
    return FloatToCurr(value);
}

Currency Sum(const std::optional<Currency>& value)
{
    return value.value_or(Currency());
}

struct StockTakingCase
{
    std::uint32_t Type; // 1 at the year's start, 2 during it, 3 at its end
    int Month, Day;
};
constexpr StockTakingCase kStockTakings[] = {{1, 1, 1}, {2, 6, 30}, {3, 12, 31}};
constexpr int kAccounts[] = {Sales, OtherRevenue,  GoodsPurchase, SideCosts,
                             Wages, OtherExpenses, ResearchCosts};

// A year of every month open: a sale and a purchase in March, and in the stock-taking's month a
// sale, a purchase, a research cost, an investment and the stock-taking of 3 300,50 (and 12,00
// in the free column) in the asked column.
struct YearBook
{
    YearBook(const StockTakingCase& c, int account)
    {
        UseLedgerFactory();
        Book.Year.SetValue(kYear);
        Book.Company->FullName.SetAsString(u"Sklep"_s);
        for (int m = 1; m <= 12; ++m)
            Book.Months->FindMonth(m)->Status.SetValue(TBookMonth::Open);
        Add(3, 5, Sales, 250);
        Add(3, 6, Wages, 700);
        Add(c.Month, 10, Sales, 1000);
        Add(c.Month, 11, GoodsPurchase, 400);
        Add(c.Month, 12, ResearchCosts, 40)
            .ResearchAndDevelopmentDescription.SetAsString(u"Prototyp"_s);
        Add(c.Month, 13, OtherExpenses, 5000).Investment.SetValue(true);
        TBookItem& stock = Add(c.Month, c.Day, account, 3300.5);
        stock.StockTaking.SetValue(true);
        stock.StockTakingType.SetValue(c.Type);
        stock.FreeColumn.SetValue(FloatToCurr(12));
        stock.EventDescription.SetAsString(u"Spis z natury"_s);
        stock.DocumentSeqNo.SetAsString(u"SN 1/2024"_s);
        Book.Months->RenumberAll();
        Stock = &stock;
    }
    TBookItem& Add(int month, int day, int account, double amount)
    {
        TBookItem& e = *Book.Months->FindMonth(month)->Items->CreateItem();
        e.Account.SetValue(std::uint32_t(account));
        e.Amount.SetValue(FloatToCurr(amount));
        e.EventDate.SetValue(EncodeDate(kYear, month, day));
        e.DocumentSeqNo.SetAsString(u"FV %1/%2"_s.arg(day).arg(month));
        e.EventDescription.SetAsString(u"Zdarzenie"_s);
        e.CustomerObject->Name.SetAsString(u"Kontrahent"_s);
        e.CustomerObject->Address.SetAsString(u"Rzeszów"_s);
        return e;
    }

    TBook Book;
    TBookItem* Stock = nullptr;
};

// The grid's footers of a month.
Sums GridFooters(const TBookMonth& month, const std::vector<BookItemsColumn>& layout)
{
    const BookItemsColumnMap map = MapColumns(layout);
    const QStringList texts = BookItemsSumTexts(*month.Items, layout);
    Sums sums{};
    for (std::size_t k = 0; k < kColumns; ++k)
        sums[k] = Sum(Parsed(texts.value(map[kSummed[k].Role])));
    return sums;
}

// The amounts of one kind of output row by row (each row's cells in kSummed's order), summed.
Sums Added(const std::vector<std::array<QString, kColumns>>& rows)
{
    Sums sums{};
    for (const auto& row : rows)
        for (std::size_t k = 0; k < kColumns; ++k)
            sums[k] += Sum(Parsed(row[k]));
    return sums;
}

std::string Shown(const Sums& sums)
{
    std::string text;
    for (const Currency& value : sums)
        text += BookAmountText(value).toStdString() + " | ";
    return text;
}

class BookOutputs : public testing::Test
{
protected:
    static void SetUpTestSuite() { UseBookPrintingTestEnvironment(); }
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland)); }
};

TEST_F(BookOutputs, EveryOutputAddsUpAsTheGridDoes)
{
    const std::vector<BookItemsColumn> layout = BookItemsColumnLayout(BookItemsView::Book, kYear);
    const BookItemsColumnMap map = MapColumns(layout);
    for (const StockTakingCase& c : kStockTakings) {
        for (const int account : kAccounts) {
            SCOPED_TRACE(u"spis typu %1 w kolumnie %2"_s.arg(c.Type).arg(account).toStdString());
            YearBook year(c, account);
            const TBookMonth& stockMonth = *year.Book.Months->FindMonth(c.Month);

            // The grid: a dash in every summed column of the stock-taking, its value in its
            // remarks, and its cells add up to its footers.
            const QStringList stockCells = BookItemRowTexts(*year.Stock, layout);
            for (const SummedBookColumn& s : kSummed)
                EXPECT_EQ(stockCells.value(map[s.Role]), u"-"_s) << int(s.Role);
            const QString remarks = stockCells.value(map[ColumnRole::Remarks]);
            EXPECT_EQ(remarks, u"Remanent: "_s + BookAmountText(FloatToCurr(3312.5)));
            Sums yearFooters{};
            for (int m = 1; m <= 12; ++m) {
                const TBookMonth& month = *year.Book.Months->FindMonth(m);
                const Sums footers = GridFooters(month, layout);
                std::vector<std::array<QString, kColumns>> rows;
                for (int i = 0; i < month.Items->GetCount(); ++i) {
                    const QStringList cells = BookItemRowTexts(*month.Items->GetItem(i), layout);
                    std::array<QString, kColumns>& row = rows.emplace_back();
                    for (std::size_t k = 0; k < kColumns; ++k)
                        row[k] = cells.value(map[kSummed[k].Role]);
                }
                EXPECT_EQ(Shown(Added(rows)), Shown(footers)) << "miesiąc " << m;
                for (std::size_t k = 0; k < kColumns; ++k)
                    yearFooters[k] += footers[k];
            }
            const Sums monthFooters = GridFooters(stockMonth, layout);

            // The page: the HTML and sheet cells, and the CSV file a program reads.
            const QStringList html = BookPageCells(stockMonth, tsHTML);
            const qsizetype width = 18;
            ASSERT_EQ(html.size() % width, 0);
            std::vector<std::array<QString, kColumns>> pageRows;
            bool stockRowSeen = false;
            for (qsizetype r = 1; r + 1 < html.size() / width; ++r) {
                std::array<QString, kColumns>& row = pageRows.emplace_back();
                for (std::size_t k = 0; k < kColumns; ++k)
                    row[k] = html[r * width + (k + 1 < kColumns ? 6 + qsizetype(k) : 16)];
                if (html[r * width] == QString::number(year.Stock->ItemPos.GetValue())) {
                    stockRowSeen = true;
                    EXPECT_EQ(html[r * width + 17], remarks);
                    for (const QString& cell : row)
                        EXPECT_EQ(cell, u"-"_s);
                }
            }
            EXPECT_TRUE(stockRowSeen);
            EXPECT_EQ(Shown(Added(pageRows)), Shown(monthFooters));
            std::array<QString, kColumns> totals;
            for (std::size_t k = 0; k < kColumns; ++k)
                totals[k] = html[html.size() - width + (k + 1 < kColumns ? 6 + qsizetype(k) : 16)];
            EXPECT_EQ(Shown(Added({totals})), Shown(monthFooters));

            BookPageCsvOptions options;
            options.FieldSeparator = u';';
            options.DecimalSeparator = u',';
            options.IncludeHeadingRow = false;
            options.Charset = textcodec::CharsetToCode("utf-8");
            std::vector<std::array<QString, kColumns>> csvRows;
            for (const QByteArray& line : BookPageCsvLines(stockMonth, options)) {
                QStringList fields = QString::fromUtf8(line).split(u';');
                ASSERT_EQ(fields.size(), 16) << line.toStdString();
                for (QString& field : fields)
                    if (field.startsWith(u'"') && field.endsWith(u'"'))
                        field = field.mid(1, field.size() - 2);
                std::array<QString, kColumns>& row = csvRows.emplace_back();
                for (std::size_t k = 0; k + 1 < kColumns; ++k)
                    row[k] = fields[6 + qsizetype(k)];
                if (fields[0] == QString::number(year.Stock->ItemPos.GetValue())) {
                    EXPECT_EQ(fields[15], remarks);
                }
            }
            Sums csvExpected = monthFooters;
            csvExpected[kColumns - 1] = Currency(); // the file has no research columns
            EXPECT_EQ(Shown(Added(csvRows)), Shown(csvExpected));

            // The year's sums.
            const ColumnTotals yearTotals = year.Book.Months->GetYearTotals();
            for (std::size_t k = 0; k < kColumns; ++k)
                EXPECT_EQ(yearTotals[kSummed[k].Column], yearFooters[k]) << k;
            TStockTakingTable table;
            table.Calculate(year.Book);
            TBookSummary summary;
            summary.Calculate(year.Book, table);
            EXPECT_EQ(summary.TotalRevenues.GetValue(), yearFooters[2]);
            EXPECT_EQ(summary.GoodsAcquisition.GetValue(), yearFooters[3]);
            EXPECT_EQ(summary.AcquisitionSideCosts.GetValue(), yearFooters[4]);
            EXPECT_EQ(summary.TotalExpenses.GetValue(), yearFooters[7]);

            // JPK_PKPIR of the year: the rows' columns add up to the grid's footers, the control
            // total is the book's revenue, and the stock-taking's row reads as the grid's.
            JpkPkpir_v2_0::TJpkPkpir document;
            document.Initialize();
            TJpkPkpir_v2_0_Params p;
            p.DateFrom = EncodeDate(kYear, 1, 1);
            p.DateTo = EncodeDate(kYear, 12, 31);
            p.TaxOfficeCode = u"1816"_s;
            p.FullName = u"Sklep"_s;
            p.Nip = u"8132740519"_s;
            p.City = u"Rzeszów"_s;
            p.Book = &year.Book;
            p.Document = &document;
            BuildJpkPkpir(p);
            JpkPkpir_v2_0::TJpkPkpir_JPK& jpk = *document.GetJPK();
            std::vector<std::array<QString, kColumns>> jpkRows;
            bool stockInFile = false;
            for (std::size_t i = 0; i < jpk.PKPIRWiersz.GetChildCount(); ++i) {
                auto& row = *static_cast<JpkPkpir_v2_0::TJpkPkpir_PKPIRWiersz*>(
                    jpk.PKPIRWiersz.GetChild(i));
                std::array<QString, kColumns>& cells = jpkRows.emplace_back();
                const TXsdElement* fields[] = {&row.K_7,  &row.K_8,  &row.K_9,
                                               &row.K_10, &row.K_11, &row.K_12,
                                               &row.K_13, &row.K_14, &row.K_16B};
                for (std::size_t k = 0; k < kColumns; ++k)
                    cells[k] = fields[k]->Absent ? QString() : fields[k]->Value()->GetText();
                if (row.K_1.Value()->GetText() != QString::number(year.Stock->ItemPos.GetValue()))
                    continue;
                stockInFile = true;
                EXPECT_EQ(row.K_2.Value()->GetText(), u"%1-%2-%3"_s.arg(kYear)
                                                          .arg(c.Month, 2, 10, QChar(u'0'))
                                                          .arg(c.Day, 2, 10, QChar(u'0')));
                EXPECT_EQ(row.K_3.Value()->GetText().trimmed(), u"SN 1/2024"_s);
                EXPECT_EQ(row.K_6.Value()->GetText().trimmed(), u"Spis z natury"_s);
                for (std::size_t k = 0; k + 1 < kColumns; ++k)
                    EXPECT_EQ(cells[k], u"0.00"_s) << k;
                EXPECT_TRUE(row.K_16A.Absent);
                EXPECT_TRUE(row.K_16B.Absent);
                EXPECT_EQ(row.K_15.Value()->GetText(), u"12.00"_s);
                EXPECT_FALSE(row.K_17.Absent);
                EXPECT_EQ(row.K_17.Value()->GetText(), remarks);
            }
            EXPECT_TRUE(stockInFile);
            EXPECT_EQ(Shown(Added(jpkRows)), Shown(yearFooters));
            EXPECT_EQ(Parsed(jpk.PKPIRCtrl.SumaPrzychodow.Value()->GetText()), yearFooters[2]);
            EXPECT_EQ(jpk.PKPIRSpis.GetChildCount(), c.Type == 2 ? 1u : 0u);
            XsdLines lines;
            document.Document()->SaveToStrings(lines);
            EXPECT_TRUE(
                ValidatesAgainstSchema(lines.Text(), u"jpk/Schemat_JPK_PKPIR(2)_v1-0.xsd"_s));

            // The yearly report with the stock-takings: its rows, the stock-taking difference's
            // own among them, add up to its total, which is the book summary's.
            LedgerDatabase db;
            db.Store.InsertObjectTree(year.Book);
            AnnualBookReportFields report;
            report.FBookId = year.Book.Id();
            report.FYear = kYear;
            report.FClosedMonthsOnly = false;
            report.FIncludeStockTakings = true;
            const QStringList rows = db.Rows(27, report.QueryParams());
            ASSERT_EQ(rows.size(), 14);
            std::array<Currency, 5> added{};
            for (qsizetype r = 0; r + 1 < rows.size(); ++r) {
                const QStringList cells = rows[r].split(u'|');
                ASSERT_EQ(cells.size(), 7) << rows[r].toStdString();
                for (std::size_t k = 0; k < added.size(); ++k)
                    added[k] += Sum(Parsed(cells[2 + qsizetype(k)]));
                if (r < 12) {
                    EXPECT_EQ(Parsed(cells[2]),
                              GridFooters(*year.Book.Months->FindMonth(int(r) + 1), layout)[0]);
                }
            }
            const QStringList stockRow = rows[12].split(u'|');
            EXPECT_EQ(stockRow.value(1), u"Remanenty"_s);
            EXPECT_EQ(Parsed(stockRow.value(5)), year.Book.Months->GetStockTakingDifferenceTotal());
            EXPECT_EQ(Parsed(stockRow.value(6)),
                      -year.Book.Months->GetStockTakingDifferenceTotal());
            const QStringList total = rows[13].split(u'|');
            EXPECT_EQ(total.value(1), u"**"_s);
            for (std::size_t k = 0; k < added.size(); ++k)
                EXPECT_EQ(added[k], Sum(Parsed(total.value(2 + qsizetype(k))))) << k;
            // With an opening stock-taking the year's income is the summary's.
            if (c.Type == 1) {
                EXPECT_NE(Parsed(stockRow.value(5)), Currency());
                EXPECT_EQ(Parsed(total.value(5)), summary.TotalCosts.GetValue());
                EXPECT_EQ(Parsed(total.value(6)), summary.Income.GetValue());
            }
        }
    }
}

// A report of closed months only over books whose months are all open holds no figure: it says
// why instead. A book read with the books list is judged by its months as stored.
TEST_F(BookOutputs, AnEmptyYearlyReportSaysWhy)
{
    LedgerDatabase db;
    StoreBook(db.Store, kYear, {TestEntry(3, 1, 1000000)});
    TBooksList books;
    books.Retrieve(0);
    ASSERT_EQ(books.GetCount(), 1);
    const TBook* open = books.GetItem(0);
    ASSERT_NE(open->Months, nullptr);
    const QString reason = EmptyReportReason({open}, true);
    EXPECT_TRUE(reason.contains(u"„Uwzględnij tylko m-ce z zamkniętym księgowaniem”"_s))
        << reason.toStdString();
    EXPECT_TRUE(EmptyReportReason({open}, false).isEmpty());
    EXPECT_TRUE(EmptyReportReason({open, open}, true).contains(u"wybranych ksiąg"_s));

    YearBook closed(kStockTakings[0], Sales);
    closed.Book.Months->FindMonth(2)->Status.SetValue(TBookMonth::Closed);
    EXPECT_TRUE(EmptyReportReason({&closed.Book}, true).isEmpty());
    EXPECT_TRUE(EmptyReportReason({open, &closed.Book}, true).isEmpty());
}

} // namespace
