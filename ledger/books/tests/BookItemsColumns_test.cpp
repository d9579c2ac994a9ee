// The entry grid's column layouts by view and year, and the search fields of each view.
#include "BookAccounts.h"
#include "BookItemsColumns.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace Qt::StringLiterals;

namespace {

// Pins the grid's column tables against values written out here: captions and their order for a
// view and year, the role each column carries, and the property ids offered for searching. The
// tests share no state; each asks for a layout by view and year and compares the answer. The years
// 2025 and 2026 stand on either side of the change that brings in the KSeF column. Captions
// reduces a layout to its texts in order, so an index in a test is the column's place in the grid.
QStringList Captions(BookItemsView view, int year)
{
    QStringList captions;
    for (const BookItemsColumn& c : BookItemsColumnLayout(view, year))
        captions.push_back(c.Caption);
    return captions;
}

TEST(BookItemsColumns, BookViewNumbersItsColumnsByTheFormOfTheYear)
{
    const QStringList before = Captions(BookItemsView::Book, 2025);
    // The size is asserted fatally because the reads below would run past the end of a shorter
    // list. Place and printed number part at index 17, whose caption has no number: index 16 reads
    // "16.", index 18 reads "17.".
    ASSERT_EQ(before.size(), 19);
    EXPECT_EQ(before[1], u"1. Lp."_s);
    EXPECT_EQ(before[3], u"3. Nr dowodu"_s);
    EXPECT_EQ(before[15], u"15."_s);
    EXPECT_EQ(before[16], u"16. Dział. b.r."_s);
    EXPECT_EQ(before[17], u"Dział. b.r. - opis"_s);
    EXPECT_EQ(before[18], u"17. Uwagi"_s);

    const QStringList from = Captions(BookItemsView::Book, 2026);
    // Two columns more than in 2025: the KSeF number takes number 3 and the contractor's
    // identifier number 5, so "16. Dział. b.r." at index 16 becomes "18. Dział. b.r." at index 18.
    ASSERT_EQ(from.size(), 21);
    EXPECT_EQ(from[3], u"3. Nr KSeF"_s);
    EXPECT_EQ(from[5], u"5. Ident. kontrahenta"_s);
    EXPECT_EQ(from[17], u"17."_s);
    EXPECT_EQ(from[18], u"18. Dział. b.r."_s);
    EXPECT_EQ(from[19], u"Dział. b.r. - opis"_s);
    EXPECT_EQ(from[20], u"19. Uwagi"_s);

    // The map answers -1 for a role the layout lacks, so its result must be tested before it is
    // used as an index.
    const BookItemsColumnMap map = MapColumns(BookItemsColumnLayout(BookItemsView::Book, 2025));
    EXPECT_EQ(map[ColumnRole::KsefNo], -1);
    EXPECT_EQ(map[ColumnRole::ContractorId], -1);
    EXPECT_EQ(map[ColumnRole::Remarks], 18);
}

// The grid names a booking column as the account choice of the editor and the settings does:
// "pozostałe wydatki (13)" is the grid's "13. Pozostałe wydatki".
TEST(BookItemsColumns, BookViewNamesBookingColumnsAsTheAccountChoice)
{
    const struct
    {
        std::uint32_t Account;
        ColumnRole Role;
    } alike[] = {{1, ColumnRole::Sales},
                 {2, ColumnRole::OtherRevenue},
                 {4, ColumnRole::IncidentalCosts},
                 {5, ColumnRole::Salaries},
                 {6, ColumnRole::OtherExpenses}};
    for (const int year : {2025, 2026}) {
        SCOPED_TRACE(year);
        const std::vector<BookItemsColumn> layout =
            BookItemsColumnLayout(BookItemsView::Book, year);
        const std::vector<BookAccountItem> accounts = BookAccountItems(year);
        for (const auto& a : alike) {
            // The account value is no index itself; BookAccountIndex turns it into a place in the
            // year's list.
            const BookAccountItem& item = accounts[std::size_t(BookAccountIndex(a.Account))];
            const auto column =
                std::find_if(layout.begin(), layout.end(),
                             [&](const BookItemsColumn& c) { return c.Role == a.Role; });
            ASSERT_NE(column, layout.end());
            // Cuts at the first ". " and keeps the rest, so the words can be lowered and joined
            // with the column's Number in the account list's form.
            const QString words = column->Caption.section(u". "_s, 1);
            EXPECT_EQ(u"%1 (%2)"_s.arg(words.toLower()).arg(column->Number), item.Caption);
        }
    }
}

TEST(BookItemsColumns, VatAndLumpSumViews)
{
    EXPECT_EQ(Captions(BookItemsView::Vat, 2025).size(), 20);
    const QStringList vat = Captions(BookItemsView::Vat, 2026);
    ASSERT_EQ(vat.size(), 21);
    EXPECT_EQ(vat[2], u"Nr KSeF"_s);
    EXPECT_EQ(vat[20], u"Zakres"_s);
    // Year 0 gets the 20 columns of 2025.
    EXPECT_EQ(Captions(BookItemsView::Vat, 0).size(), 20);
    for (int year : {2015, 2030}) {
        const QStringList ew = Captions(BookItemsView::EwBook, year);
        ASSERT_EQ(ew.size(), 19);
        EXPECT_EQ(ew[11], u"12,5%"_s);
        EXPECT_EQ(ew[17], u"Ogółem"_s);
    }
    // The rate 12.5 has an exact binary form, so plain equality holds; a column that is no rate
    // gives 0.
    EXPECT_EQ(RateOfColumn(ColumnRole::Rate12_5), 12.5);
    EXPECT_EQ(RateOfColumn(ColumnRole::Total), 0.0);
}

TEST(BookItemsColumns, LayoutsHaveOneColumnPerRoleAndSumOnlyAmounts)
{
    for (BookItemsView view : {BookItemsView::Book, BookItemsView::Vat, BookItemsView::EwBook})
        for (int year : {2015, 2025, 2026}) {
            SCOPED_TRACE(int(view) * 10000 + year);
            const auto layout = BookItemsColumnLayout(view, year);
            std::set<ColumnRole> roles;
            for (const BookItemsColumn& c : layout) {
                // The second member is false when the role was already there; a repeated role
                // would leave a lookup by role without one answer.
                EXPECT_TRUE(roles.insert(c.Role).second);
                EXPECT_GT(c.Width, 0);
                if (c.Summed) {
                    EXPECT_EQ(c.Align, ColumnAlign::Right);
                }
            }
            EXPECT_EQ(layout.front().Role, ColumnRole::Check);
            EXPECT_EQ(layout[1].Role, ColumnRole::Position);
            if (view == BookItemsView::Vat) {
                for (const BookItemsColumn& c : layout)
                    EXPECT_FALSE(c.Summed);
            }
        }
}

TEST(BookItemsColumns, SearchFieldsFollowTheKsefColumn)
{
    auto ids = [](BookItemsView view, int year) {
        std::vector<std::uint32_t> result;
        for (const BookItemsSearchField& f : BookItemsSearchFields(view, year))
            result.push_back(f.PropertyId);
        return result;
    };
    // From 2026 the book view also searches property 252, placed between 235 and 236.
    EXPECT_EQ(ids(BookItemsView::Book, 2025),
              (std::vector<std::uint32_t>{202, 203, 204, 235, 236, 239, 240}));
    EXPECT_EQ(ids(BookItemsView::Book, 2026),
              (std::vector<std::uint32_t>{202, 203, 204, 235, 252, 236, 239, 240}));
    EXPECT_EQ(ids(BookItemsView::Vat, 2026), (std::vector<std::uint32_t>{202, 203, 204, 252, 236}));
    EXPECT_EQ(ids(BookItemsView::EwBook, 2020),
              (std::vector<std::uint32_t>{202, 204, 1276, 1277, 1280}));
}

} // namespace
