// The yearly report's rules: which books make one report, what the report window asks the
// ledger, and the rows the ledger answers compared with the model's own month figures.
#include "AnnualReportRules.h"

#include "BookTestSupport.h"

#include "Book.h"
#include "NumberUtils.h"
#include "StoredValues.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

// Makes a book in memory only, nothing is stored. Each partner gets the same share of 0.5, so the
// partners of two books can differ here just in their last names.
std::unique_ptr<TBook> Book(int year, bool partnership,
                            std::initializer_list<const char16_t*> partners)
{
    UseLedgerFactory();
    auto book = std::make_unique<TBook>();
    book->Year.SetValue(year);
    book->Company->Partnership.SetValue(partnership);
    for (const char16_t* name : partners) {
        TPartner& partner = *book->Company->Partners->CreateItem();
        partner.LastName.SetAsString(QString::fromUtf16(name));
        partner.Share.SetValue(0.5);
    }
    return book;
}

TEST(AnnualReportBooks, PartnershipNeedsTheSamePartnersInEveryBook)
{
    // The first two books are separate objects with equal partners, so the match has to be made on
    // the partners' data, not on the objects themselves.
    const auto a = Book(2024, true, {u"Kowalski", u"Nowak"});
    const auto same = Book(2024, true, {u"Kowalski", u"Nowak"});
    const auto other = Book(2024, true, {u"Kowalski", u"Wiśniewski"});
    const auto person = Book(2024, false, {});
    struct Case
    {
        const char* Name;
        std::vector<const TBook*> Books;
        bool Partnership;
    };
    // No books at all is not a partnership, and a single person's book among them is enough to
    // turn the answer to false.
    const Case cases[] = {
        {"none", {}, false},
        {"one partnership", {a.get()}, true},
        {"one person", {person.get()}, false},
        {"same partners", {a.get(), same.get()}, true},
        {"different partners", {a.get(), other.get()}, false},
        {"with a person", {a.get(), person.get()}, false},
    };
    for (const Case& c : cases) {
        // Names the case in a failure message, which would otherwise point at the same line for
        // all six.
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(BooksArePartnership(c.Books), c.Partnership);
    }
}

// An empty choice makes no report, although it holds no two different years; the third book, of
// 2024, spoils the two of 2023.
TEST(AnnualReportBooks, OneReportIsOfOneYear)
{
    const auto a = Book(2023, false, {});
    const auto b = Book(2023, false, {});
    const auto c = Book(2024, false, {});
    EXPECT_FALSE(BooksMakeOneReport({}));
    EXPECT_TRUE(BooksMakeOneReport({c.get()}));
    EXPECT_TRUE(BooksMakeOneReport({a.get(), b.get()}));
    EXPECT_FALSE(BooksMakeOneReport({a.get(), b.get(), c.get()}));
}

TEST(AnnualReportRequest, ParamsCaptionAndPrintWidths)
{
    // The caption below writes the share 0.335 as "33,5%", with the Polish decimal comma. The
    // default locale belongs to the whole process and stays set after this test.
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    AnnualBookReportFields report;
    report.FBookId = 7;
    report.FYear = 2024;
    // The order is book, partner, contributions, closed months only, stock-takings. The fourth
    // value shows that a new report takes closed months only.
    EXPECT_EQ(report.QueryParams(), (QStringList{u"7"_s, u"0"_s, u"0"_s, u"1"_s, u"0"_s}));
    EXPECT_EQ(report.Caption(), u"Roczna struktura przychodu 2024 r."_s);
    // Six columns, the month and five amounts: 0.1 + 5 * 0.18 = 1.
    EXPECT_EQ(report.PrintWidths(), (std::vector<double>{0.1, 0.18, 0.18, 0.18, 0.18, 0.18}));

    // Adding forgets the one book; a repeated id is added once.
    report.AddBook(3);
    report.AddBook(5);
    report.AddBook(3);
    EXPECT_EQ(report.FBookId, 0u);
    EXPECT_EQ(report.FBookIds, (std::vector<std::uint32_t>{3, 5}));
    report.FPartnerId = 12;
    report.FPartnerName = u"Jan Żak"_s;
    report.FPartnerShare = 0.335;
    report.FShowContributions = true;
    report.FClosedMonthsOnly = false;
    report.FIncludeStockTakings = true;
    EXPECT_EQ(report.QueryParams(), (QStringList{u"3;5"_s, u"12"_s, u"1"_s, u"0"_s, u"1"_s}));
    EXPECT_EQ(report.Caption(), u"Roczna struktura przychodu narastająco 2024 r. - wspólnik "
                                u"Jan Żak udział 33,5%"_s);
    const std::vector<double> widths = report.PrintWidths();
    // A fatal check, since front and back of an empty vector would be undefined.
    ASSERT_EQ(widths.size(), 12u);
    EXPECT_EQ(widths.front(), 0.065);
    EXPECT_EQ(widths.back(), 0.085);
    report.ClearBooks();
    EXPECT_TRUE(report.FBookIds.empty());
}

// The ledger's report of a stored book gives, month by month, the figures the model computes.
TEST(AnnualReportRequest, LedgerRowsAreTheModelsMonthFigures)
{
    LedgerDatabase db;
    // Each entry is month, account and amount in ten-thousandths: 1000000 is 100 and 12345 is
    // 1.2345.
    const std::uint32_t id =
        StoreBook(db.Store, 2024,
                  {{1, 1, 1000000}, {1, 2, 12345}, {2, 3, 400000}, {2, 6, 50000}, {5, 5, 77700}});
    AnnualBookReportFields report;
    report.FBookId = id;
    report.FYear = 2024;
    report.FClosedMonthsOnly = false;
    const QStringList rows = db.Rows(27, report.QueryParams());
    // Twelve months and the total. It stops the test here if rows are missing, because the loop
    // below indexes them.
    ASSERT_EQ(rows.size(), 13);

    // The model reads the same book back from the store, so both sides start from the same stored
    // entries.
    TBook book;
    book.SetId(id);
    book.Retrieve(0);
    const auto text = [](Currency value) {
        return QString::fromLatin1(FloatToDBText(value.ForDisplay(), -1));
    };
    for (int m = 1; m <= 12; ++m) {
        SCOPED_TRACE(m);
        const TBookMonth& month = *book.Months->FindMonth(m);
        // The first arg fills the lowest marker, %1, with the month; the second call fills %2 to
        // %6 in one pass.
        EXPECT_EQ(rows[m - 1], u"0|%1|%2|%3|%4|%5|%6"_s.arg(m).arg(
                                   text(month.GetSales()), text(month.GetOtherRevenue()),
                                   text(month.GetTotalRevenue()), text(month.GetTotalCosts()),
                                   text(month.GetIncome())));
    }
    // The total traced: revenue 100 + 1.2345 = 101.2345, costs 40 + 5 + 7.77 = 52.77, income
    // 101.2345 - 52.77 = 48.4645. The month's place holds "**".
    EXPECT_EQ(rows[12], u"0|**|100|1.2345|101.2345|52.77|48.4645"_s);
}

} // namespace
