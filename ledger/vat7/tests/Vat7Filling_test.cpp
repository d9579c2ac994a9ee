/*
 * Tests how FillFromBooks turns VAT records into the amounts of a declaration. Books builds a
 * small ledger in memory from Entry values, Filled makes a fresh declaration of the wanted version
 * from it, and NonZero reduces the result to a map of positions that can be compared as a whole.
 * The parameterised suites send one row through a single marking at a time and state where it must
 * land; the later tests cover the period, the choice of entries, rounding and a complete month.
 * Amounts are compared in whole złoty, after rounding.
 */
#include "Vat7Declarations.h"

#include "Book.h"
#include "BookItem.h"
#include "BookMonth.h"
#include "DisplayDoubleReader.h"
#include "LedgerTestSupport.h"

#include <gtest/gtest.h>

#include <map>

using namespace Qt::StringLiterals;

using namespace Lgdataspace;

namespace {

using V = Vat7Version;

// One entry of a VAT record with its markings and one row per (rate, net, tax).
struct Entry
{
    int Month = 1, Day = 15;
    std::uint32_t Qualification = 1;
    // Rate, net and tax of each row. A negative rate is a marker rather than a percentage; -1 is
    // the exempt row.
    std::vector<std::tuple<double, double, double>> Rows;
    std::uint32_t Special = 0;
    std::uint32_t RelatedSales = 1;
    std::uint32_t SalesDocuments = 0, PurchaseDocuments = 0;
    std::uint32_t Mode = 1, Exclusions = 0;
    bool Skip = false;
};

// Holds books of one year, which the constructor sets before any entry is added because Add takes
// the year of the VAT date from the book.
class Books
{
public:
    explicit Books(int year, int count = 1)
    {
        UseLedgerFactory();
        for (int i = 0; i < count; ++i) {
            TBook& book = *List.CreateItem();
            book.Year.SetValue(year);
        }
    }
    TBook& Book(int index = 0) const { return *List.GetItem(index); }
    TVatRecord& Add(const Entry& e, int book = 0) const
    {
        TBookMonth& month = *Book(book).Months->FindMonth(e.Month);
        // Adding an entry opens its month. A test that wants another status must therefore set it
        // after its last Add to that month, or it is overwritten here.
        month.Status.SetValue(TBookMonth::Open);
        TBookItem& item = *month.Items->CreateItem();
        TVatRecord& record = *item.VatRecordObject;
        record.VatDate.SetValue(EncodeDate(Book(book).Year.GetValue(), e.Month, e.Day));
        record.VatQualification.SetValue(e.Qualification);
        record.SpecialVatQualifications.SetValue(e.Special);
        record.VatSalesType.SetValue(e.RelatedSales);
        record.SalesDocumentOptions.SetValue(e.SalesDocuments);
        record.PurchaseDocumentOptions.SetValue(e.PurchaseDocuments);
        record.VatQualificationMode.SetValue(e.Mode);
        record.VatQualificationOptions.SetValue(e.Exclusions);
        record.SkipVatAccounting.SetValue(e.Skip);
        for (auto [rate, net, tax] : e.Rows) {
            TVatItem& row = *record.Items->CreateItem();
            row.TaxRate.SetValue(rate);
            row.NetValue.SetValue(FloatToCurr(net));
            row.TaxAmount.SetValue(FloatToCurr(tax));
        }
        return record;
    }
    // Mutable because Book and Add are const and Filled takes a const Books&, yet they all hand on
    // or change the list.
    mutable TBooksList List;
};

// Every stored amount of a declaration that is not zero, in whole złoty.
std::map<int, double> NonZero(const Vat7Declaration& d)
{
    std::map<int, double> amounts;
    // Leaving out the zeros lets a test compare whole maps: an amount on an unexpected position
    // fails as surely as a missing one. An amount that rounds to zero cannot be told from one that
    // was not booked.
    for (const Vat7Field& field : d.Form().Fields)
        if (field.Kind == Vat7FieldKind::Amount && d.Data()->AmountOf(field.Position) != Currency())
            amounts[field.Position] =
                DisplayDoubleReader::Read(d.Data()->AmountOf(field.Position).ForDisplay());
    return amounts;
}

std::unique_ptr<Vat7Declaration> Filled(V version, const Books& books, TDateTime from, TDateTime to)
{
    auto d = MakeVat7Declaration(Vat7FormOf(version));
    d->FillFromBooks(from, to, books.List);
    return d;
}

// One entry with one row of net 1000.50 and VAT 230.49 (1001 and 230 after rounding); the
// positions it lands on, 'n' for the net amount and 't' for the VAT amount.
struct TargetCase
{
    V Version;
    Entry E;
    std::vector<std::pair<int, char>> Expected;
};

// Lets the test framework print a failing case in readable form. Rate, related sales, documents
// and exclusions are not printed, so two cases can look the same here and must be told apart by
// their index.
std::ostream& operator<<(std::ostream& os, const TargetCase& c)
{
    return os << "v" << int(c.Version) << " q" << c.E.Qualification << " special " << c.E.Special;
}

// Starts an entry from the defaults in Entry, dated 15 January, with the single standard row. The
// helpers below take such an entry by value, change one aspect and return it, so they can be
// nested around this call.
Entry E(std::uint32_t q, double rate = 23, std::uint32_t special = 0)
{
    Entry e;
    e.Qualification = q;
    e.Special = special;
    e.Rows = {{rate, 1000.50, 230.49}};
    return e;
}
// The value matters for input tax: with 2 (exempt sales) the input positions stay empty, with 1 or
// 3 they are filled. Output positions are filled in each case.
Entry Related(Entry e, std::uint32_t related)
{
    e.RelatedSales = related;
    return e;
}
Entry Documents(Entry e, std::uint32_t sales, std::uint32_t purchases)
{
    e.SalesDocuments = sales;
    e.PurchaseDocuments = purchases;
    return e;
}
// Sets the mode along with the bits, as the record keeps them in two separate properties. Bit 1
// takes out the output side and bit 2 the input side, so an acquisition (16) in version 18 keeps
// 45 and 46 under 1, keeps 23 and 24 under 2, and lands nowhere under 3.
Entry Excluding(Entry e, std::uint32_t exclusions)
{
    e.Mode = 2;
    e.Exclusions = exclusions;
    return e;
}
Entry Skipped(Entry e)
{
    e.Skip = true;
    return e;
}

class Vat7FillTargets : public testing::TestWithParam<TargetCase>
{
};

TEST_P(Vat7FillTargets, RowLandsOnItsPositions)
{
    const TargetCase& c = GetParam();
    Books books(2016);
    books.Book().Year.SetValue(2016);
    books.Add(c.E);
    const auto d = Filled(c.Version, books, EncodeDate(2016, 1, 1), EncodeDate(2016, 1, 31));
    std::map<int, double> expected;
    // The net 1000.50 is a half and rounds up to 1001; the tax 230.49 rounds down to 230.
    for (auto [position, column] : c.Expected)
        expected[position] = column == 'n' ? 1001 : 230;
    EXPECT_EQ(NonZero(*d), expected);
}

// Qualification 1 is sorted by rate. In the oldest form 22 and 23 share one pair of positions, 7
// and 8 another, 3 and 5 a third, while 0 and -1 fill a net position only. Rates without a
// position, such as 23.5, -2 and -3, are dropped without an error. The rate 3 still counts in
// version 15 but no longer from version 16 on. Special bit 1 adds position 14 in versions 17 and
// 18, on top of 13 and not in place of it.
INSTANTIATE_TEST_SUITE_P(
    Domestic, Vat7FillTargets,
    testing::Values(
        TargetCase{V::Oldest, E(1, 23), {{29, 'n'}, {30, 't'}}},
        TargetCase{V::Oldest, E(1, 22), {{29, 'n'}, {30, 't'}}},
        TargetCase{V::Oldest, E(1, 3), {{25, 'n'}, {26, 't'}}},
        TargetCase{V::Oldest, E(1, 5), {{25, 'n'}, {26, 't'}}},
        TargetCase{V::Oldest, E(1, 8), {{27, 'n'}, {28, 't'}}},
        TargetCase{V::Oldest, E(1, 7), {{27, 'n'}, {28, 't'}}},
        TargetCase{V::Oldest, E(1, -1), {{20, 'n'}}}, TargetCase{V::Oldest, E(1, 0), {{23, 'n'}}},
        TargetCase{V::Oldest, E(1, -2), {}}, TargetCase{V::Oldest, E(1, -3), {}},
        TargetCase{V::Oldest, E(1, 23.5), {}}, TargetCase{V::V15, E(1, 3), {{15, 'n'}, {16, 't'}}},
        TargetCase{V::V15, E(1, 23), {{19, 'n'}, {20, 't'}}},
        TargetCase{V::V15, E(1, -1), {{10, 'n'}}}, TargetCase{V::V16, E(1, 3), {}},
        TargetCase{V::V16, E(1, 5), {{15, 'n'}, {16, 't'}}},
        TargetCase{V::V16, E(1, 0, 1), {{13, 'n'}}},
        TargetCase{V::V17, E(1, 0, 1), {{13, 'n'}, {14, 'n'}}}, TargetCase{V::V17, E(1, 3), {}},
        TargetCase{V::V18, E(1, 0, 1), {{13, 'n'}, {14, 'n'}}},
        TargetCase{V::V18, E(1, 0), {{13, 'n'}}},
        TargetCase{V::V18, E(1, 8), {{17, 'n'}, {18, 't'}}},
        TargetCase{V::V18, E(1, 23, 4), {{19, 'n'}, {20, 't'}}},
        TargetCase{V::V18, Related(E(1, 23), 2), {{19, 'n'}, {20, 't'}}},
        // version 18 leaves out receipts-based invoices and margin documents
        TargetCase{V::V18, Documents(E(1, 23), 1, 0), {}},
        TargetCase{V::V17, Documents(E(1, 23), 1, 0), {{19, 'n'}, {20, 't'}}},
        TargetCase{V::V18, Documents(E(1, 23), 32, 0), {}},
        TargetCase{V::V18, Documents(E(1, 23), 0, 32), {}},
        TargetCase{V::V18, Documents(E(1, 23), 2 | 4, 1 | 16), {{19, 'n'}, {20, 't'}}},
        // exclusions gate only version 18
        TargetCase{V::V18, Excluding(E(1, 23), 1), {}},
        TargetCase{V::V17, Excluding(E(1, 23), 1), {{19, 'n'}, {20, 't'}}},
        TargetCase{V::V18, Excluding(E(1, 23), 2), {{19, 'n'}, {20, 't'}}},
        TargetCase{V::V18, Skipped(E(1, 23)), {}}, TargetCase{V::Oldest, Skipped(E(1, 23)), {}}));

// Qualifications 16, 32, 64 and 512 fill an output pair and an input pair from the same row; 256
// and 1024 fill input alone, and 2, 4, 8 and 128 a net position. The input pair moves with the
// version: 51/52 in the oldest form, 43/44 in 15, 44/45 in 16, 45/46 in 17 and 18. Special bits
// refine the target only from version 17: bit 4 moves a 64 entry from 27/28 to 29/30, and bit 8 a
// 512 entry from 34/35 to 32/33, while version 16 ignores both.
INSTANTIATE_TEST_SUITE_P(
    Qualified, Vat7FillTargets,
    testing::Values(
        TargetCase{V::Oldest, E(2), {{21, 'n'}}}, TargetCase{V::V16, E(2, 0, 2), {{11, 'n'}}},
        TargetCase{V::V17, E(2, 0, 2), {{11, 'n'}, {12, 'n'}}},
        TargetCase{V::V18, E(2), {{11, 'n'}}}, TargetCase{V::Oldest, E(4), {{31, 'n'}}},
        TargetCase{V::V15, E(4), {{21, 'n'}}}, TargetCase{V::Oldest, E(8), {{32, 'n'}}},
        TargetCase{V::V18, E(8), {{22, 'n'}}},
        TargetCase{V::Oldest, E(16), {{33, 'n'}, {34, 't'}, {51, 'n'}, {52, 't'}}},
        TargetCase{V::V15, E(16), {{23, 'n'}, {24, 't'}, {43, 'n'}, {44, 't'}}},
        TargetCase{V::V16, E(16), {{23, 'n'}, {24, 't'}, {44, 'n'}, {45, 't'}}},
        TargetCase{V::V17, E(16), {{23, 'n'}, {24, 't'}, {45, 'n'}, {46, 't'}}},
        TargetCase{V::V18, E(16), {{23, 'n'}, {24, 't'}, {45, 'n'}, {46, 't'}}},
        // exempt related sales: the acquisition still owes its output tax
        TargetCase{V::Oldest, Related(E(16), 2), {{33, 'n'}, {34, 't'}}},
        TargetCase{V::V18, Related(E(16), 2), {{23, 'n'}, {24, 't'}}},
        TargetCase{V::V17, Related(E(16), 3), {{23, 'n'}, {24, 't'}, {45, 'n'}, {46, 't'}}},
        TargetCase{V::V18, Excluding(E(16), 2), {{23, 'n'}, {24, 't'}}},
        TargetCase{V::V18, Excluding(E(16), 1), {{45, 'n'}, {46, 't'}}},
        TargetCase{V::V18, Excluding(E(16), 3), {}},
        TargetCase{V::Oldest, E(32), {{35, 'n'}, {36, 't'}, {51, 'n'}, {52, 't'}}},
        TargetCase{V::V16, E(32), {{25, 'n'}, {26, 't'}, {44, 'n'}, {45, 't'}}},
        TargetCase{V::V15, Related(E(32), 2), {{25, 'n'}, {26, 't'}}},
        TargetCase{V::Oldest, E(64), {{37, 'n'}, {38, 't'}, {51, 'n'}, {52, 't'}}},
        TargetCase{V::V16, E(64, 23, 4), {{27, 'n'}, {28, 't'}, {44, 'n'}, {45, 't'}}},
        TargetCase{V::V17, E(64, 23, 4), {{29, 'n'}, {30, 't'}, {45, 'n'}, {46, 't'}}},
        TargetCase{V::V18, E(64), {{27, 'n'}, {28, 't'}, {45, 'n'}, {46, 't'}}},
        TargetCase{V::V18, E(64, 23, 4), {{29, 'n'}, {30, 't'}, {45, 'n'}, {46, 't'}}},
        TargetCase{V::V18, Related(E(64, 23, 4), 2), {{29, 'n'}, {30, 't'}}},
        TargetCase{V::Oldest, E(128), {{41, 'n'}}}, TargetCase{V::V17, E(128), {{31, 'n'}}},
        TargetCase{V::Oldest, E(256), {{49, 'n'}, {50, 't'}}},
        TargetCase{V::V15, E(256), {{41, 'n'}, {42, 't'}}},
        TargetCase{V::V16, E(256), {{42, 'n'}, {43, 't'}}},
        TargetCase{V::V18, E(256), {{43, 'n'}, {44, 't'}}},
        TargetCase{V::V18, Related(E(256), 2), {}}, TargetCase{V::Oldest, Related(E(256), 2), {}},
        TargetCase{V::Oldest, E(512), {{41, 'n'}, {42, 't'}, {51, 'n'}, {52, 't'}}},
        TargetCase{V::V15, E(512), {{34, 'n'}, {35, 't'}, {43, 'n'}, {44, 't'}}},
        TargetCase{V::V16, E(512, 23, 8), {{34, 'n'}, {35, 't'}, {44, 'n'}, {45, 't'}}},
        TargetCase{V::V17, E(512, 23, 8), {{32, 'n'}, {33, 't'}, {45, 'n'}, {46, 't'}}},
        TargetCase{V::V18, E(512), {{34, 'n'}, {35, 't'}, {45, 'n'}, {46, 't'}}},
        TargetCase{V::V18, Related(E(512), 2), {{34, 'n'}, {35, 't'}}},
        TargetCase{V::Oldest, E(1024), {{51, 'n'}, {52, 't'}}},
        TargetCase{V::V18, E(1024), {{45, 'n'}, {46, 't'}}},
        TargetCase{V::V18, Related(E(1024), 2), {}}, TargetCase{V::V17, Related(E(1024), 2), {}},
        TargetCase{V::V18, Related(E(1024), 3), {{45, 'n'}, {46, 't'}}}));

// For qualification 2048 the special bit picks the position, and only the tax is booked. A row
// lands once even if several bits are set: 32 | 512 goes to 36 and leaves 47 empty. In version 18,
// with the output side excluded, 32 is passed over and the same row goes to 47. Bits 1, 2 and 8
// give no position here, and the oldest form and version 16 book nothing.
INSTANTIATE_TEST_SUITE_P(
    Special, Vat7FillTargets,
    testing::Values(TargetCase{V::V16, E(2048, 23, 32), {}},
                    TargetCase{V::Oldest, E(2048, 23, 32), {}},
                    TargetCase{V::V17, E(2048, 23, 32), {{36, 't'}}},
                    TargetCase{V::V17, E(2048, 23, 32 | 512), {{36, 't'}}},
                    TargetCase{V::V17, E(2048, 23, 64), {{37, 't'}}},
                    TargetCase{V::V17, E(2048, 23, 128), {{38, 't'}}},
                    TargetCase{V::V18, E(2048, 23, 256), {{39, 't'}}},
                    TargetCase{V::V18, E(2048, 23, 512), {{47, 't'}}},
                    TargetCase{V::V18, E(2048, 23, 1024), {{48, 't'}}},
                    TargetCase{V::V18, E(2048, 23, 2048), {{49, 't'}}},
                    TargetCase{V::V18, E(2048, 23, 4096), {{50, 't'}}},
                    TargetCase{V::V18, E(2048, 23, 1 | 2 | 8), {}},
                    // version 18 passes over a bit whose side does not count
                    TargetCase{V::V18, Excluding(E(2048, 23, 32 | 512), 1), {{47, 't'}}},
                    TargetCase{V::V17, Excluding(E(2048, 23, 32 | 512), 1), {{36, 't'}}},
                    TargetCase{V::V18, Excluding(E(2048, 23, 512 | 64), 2), {{37, 't'}}}));

// A period is monthly when both dates fall in the same month number, even a year apart: January
// 2016 to January 2017 gives month 1 of 2016. Otherwise it is quarterly, so April to June gives
// quarter 2. The field that does not apply stays 0, the year comes from the first date, and the
// time of day has no effect, as the last case shows.
TEST(Vat7Fill, PeriodFieldsFollowTheFirstAndLastMonth)
{
    const struct
    {
        TDateTime From, To;
        bool Quarterly;
        unsigned Month, Quarter, Year;
    } kCases[] = {
        {EncodeDate(2016, 1, 1), EncodeDate(2016, 1, 31), false, 1, 0, 2016},
        {EncodeDate(2016, 4, 1), EncodeDate(2016, 6, 30), true, 0, 2, 2016},
        {EncodeDate(2016, 1, 1), EncodeDate(2017, 1, 31), false, 1, 0, 2016},
        {EncodeDate(2019, 10, 1), EncodeDate(2019, 12, 31), true, 0, 4, 2019},
        {EncodeDate(2019, 7, 1), EncodeDate(2019, 9, 30), true, 0, 3, 2019},
        {EncodeDate(2019, 12, 1) + 0.75, EncodeDate(2019, 12, 31) + 0.5, false, 12, 0, 2019},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.From);
        Books books(2016);
        const auto d = Filled(V::V17, books, c.From, c.To);
        EXPECT_EQ(d->Data()->Quarterly.GetValue(), c.Quarterly);
        EXPECT_EQ(d->Data()->Month.GetValue(), c.Month);
        EXPECT_EQ(d->Data()->Quarter.GetValue(), c.Quarter);
        EXPECT_EQ(d->Data()->Year.GetValue(), c.Year);
        EXPECT_TRUE(NonZero(*d).empty());
    }
}

TEST(Vat7Fill, DatesMonthsAndBooksThatCount)
{
    Books books(2016, 3);
    // Tax is zero so that only net position 19 appears in the result, and the net amount
    // identifies the entry.
    auto sale = [](int month, int day, double net) {
        Entry e = E(1, 23);
        e.Month = month;
        e.Day = day;
        e.Rows = {{23, net, 0}};
        return e;
    };
    // The amounts differ in size, so the total tells which entries were taken: one wrongly counted
    // from 1 April would add 10, one from 29 February 100.
    books.Add(sale(3, 31, 1));   // last day of the period counts
    books.Add(sale(4, 1, 10));   // the day after does not
    books.Add(sale(2, 29, 100)); // the day before the period does not
    books.Add(sale(3, 1, 1000)); // first day counts
    // both rounded once, on the sum: 0.40 + 0.40 gives 1
    Entry halves = sale(3, 10, 0.40);
    halves.Rows.push_back({23, 0.40, 0});
    books.Add(halves, 1);
    // a book without the VAT settlement is skipped
    books.Book(2).VatTaxable.SetValue(false);
    books.Add(sale(3, 10, 20000), 2);
    // a month outside the book: all its entries skipped
    Books outside(2016);
    outside.Add(sale(3, 5, 7));
    // Set after Add, which would otherwise have opened the month again.
    outside.Book().Months->FindMonth(3)->Status.SetValue(TBookMonth::OutsideBook);

    const auto d = Filled(V::V18, books, EncodeDate(2016, 3, 1), EncodeDate(2016, 3, 31));
    // 1 + 1000 + 0.40 + 0.40 = 1001.80, which rounds to 1002. Rounding row by row would turn each
    // 0.40 into 0 and give 1001. The sum also runs across books, as the two small rows are in the
    // second one.
    EXPECT_EQ(NonZero(*d), (std::map<int, double>{{19, 1002}}));
    const auto none = Filled(V::V18, outside, EncodeDate(2016, 3, 1), EncodeDate(2016, 3, 31));
    EXPECT_TRUE(NonZero(*none).empty());

    // filled again: the same amounts, the signatory cleared (from version 15 on)
    d->Data()->FieldOfKind(Vat7FieldKind::FirstName)->SetAsString(u"Anna"_s);
    // Uses the same declaration again, so amounts added to the old ones instead of replacing them
    // would show as 2004.
    d->FillFromBooks(EncodeDate(2016, 3, 1), EncodeDate(2016, 3, 31), books.List);
    EXPECT_EQ(NonZero(*d), (std::map<int, double>{{19, 1002}}));
    EXPECT_TRUE(d->Data()->FieldOfKind(Vat7FieldKind::FirstName)->GetAsString().isEmpty());
}

// A month of a small business: twelve entries with several rows and the declaration each form
// makes of them, computed by hand.
TEST(Vat7Fill, TwelveEntryBookGivesEachFormItsDeclaration)
{
    Books books(2016);
    // Dates the entries 10 February, inside the period used below, and leaves the day, mode and
    // exclusions the same for all twelve, so that they differ only in the arguments.
    auto add = [&](std::uint32_t q, std::vector<std::tuple<double, double, double>> rows,
                   std::uint32_t special = 0, std::uint32_t related = 1,
                   std::uint32_t salesDocuments = 0) {
        Entry e;
        e.Month = 2;
        e.Day = 10;
        e.Qualification = q;
        e.Rows = std::move(rows);
        e.Special = special;
        e.RelatedSales = related;
        e.SalesDocuments = salesDocuments;
        books.Add(e);
    };
    // The 23 % rows of entries 1, 2 and 4 add up to 13299.99 net, which gives 13300, and 3059 tax.
    // The input pair takes entries 7, 8 and 11: 4000 + 3100 + 600 = 7700 net and 920 + 698 + 138 =
    // 1756 tax. Entry 10 serves exempt sales and stays out, and entry 9 has a pair of its own.
    add(1, {{23, 10000.00, 2300.00}, {8, 1500.40, 120.03}}); // 1 invoice, two rates
    add(1, {{23, 2499.99, 575.00}, {5, 300.00, 15.00}});     // 2
    add(1, {{3, 200.00, 6.00}, {-1, 450.50, 0}});            // 3 the 3 % rate, exempt row
    add(1, {{23, 800.00, 184.00}}, 0, 1, 1);                 // 4 FP invoice
    add(1, {{0, 1200.00, 0}}, 1);                            // 5 art. 129
    add(4, {{0, 5000.00, 0}});                               // 6 intra-Community supply
    add(16, {{23, 4000.00, 920.00}});                        // 7 acquisition
    add(1024, {{23, 3000.00, 690.00}, {8, 100.00, 8.00}});   // 8 other purchases
    add(256, {{23, 12000.00, 2760.00}});                     // 9 fixed asset
    add(1024, {{23, 1000.00, 230.00}}, 0, 2);                // 10 for exempt sales
    add(64, {{23, 600.00, 138.00}}, 4);                      // 11 services art. 28b
    add(2048, {{23, 0, 45.60}}, 32);                         // 12 stock-taking

    const std::map<int, double> kOldest = {
        {20, 451},   {23, 1200},  {25, 500},  {26, 21},   {27, 1500}, {28, 120},
        {29, 13300}, {30, 3059},  {31, 5000}, {33, 4000}, {34, 920},  {37, 600},
        {38, 138},   {49, 12000}, {50, 2760}, {51, 7700}, {52, 1756}};
    const std::map<int, double> kV15 = {
        {10, 451},   {13, 1200},  {15, 500},  {16, 21},   {17, 1500}, {18, 120},
        {19, 13300}, {20, 3059},  {21, 5000}, {23, 4000}, {24, 920},  {27, 600},
        {28, 138},   {41, 12000}, {42, 2760}, {43, 7700}, {44, 1756}};
    // From here on the 3 % row of entry 3 is gone, so 500 and 21 fall to 300 and 15.
    const std::map<int, double> kV16 = {
        {10, 451},   {13, 1200},  {15, 300},  {16, 15},   {17, 1500}, {18, 120},
        {19, 13300}, {20, 3059},  {21, 5000}, {23, 4000}, {24, 920},  {27, 600},
        {28, 138},   {42, 12000}, {43, 2760}, {44, 7700}, {45, 1756}};
    // This form adds the art. 129 amount again on 14, moves entry 11 from 27/28 to 29/30 and takes
    // the stock-taking tax, 45.60 rounded to 46, on 36.
    const std::map<int, double> kV17 = {
        {10, 451},   {13, 1200},  {14, 1200}, {15, 300},  {16, 15},  {17, 1500}, {18, 120},
        {19, 13300}, {20, 3059},  {21, 5000}, {23, 4000}, {24, 920}, {29, 600},  {30, 138},
        {36, 46},    {43, 12000}, {44, 2760}, {45, 7700}, {46, 1756}};
    // version 18: the FP invoice (4) stays out
    std::map<int, double> kV18 = kV17;
    // Without the 800.00 and 184.00 of entry 4 the sums are 12499.99, rounded to 12500, and 2875.
    kV18[19] = 12500;
    kV18[20] = 2875;
    const struct
    {
        V Version;
        // A reference to one of the maps above, which must stay alive for as long as the cases are
        // used.
        const std::map<int, double>& Expected;
        double OutTax, In;
    } kCases[] = {
        {V::Oldest, kOldest, 21 + 120 + 3059 + 920 + 138, 2760 + 1756},
        {V::V15, kV15, 21 + 120 + 3059 + 920 + 138, 2760 + 1756},
        {V::V16, kV16, 15 + 120 + 3059 + 920 + 138, 2760 + 1756},
        {V::V17, kV17, 15 + 120 + 3059 + 920 + 138 + 46, 2760 + 1756},
        {V::V18, kV18, 15 + 120 + 2875 + 920 + 138 + 46, 2760 + 1756},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(int(c.Version));
        const auto d = Filled(c.Version, books, EncodeDate(2016, 2, 1), EncodeDate(2016, 2, 29));
        EXPECT_EQ(NonZero(*d), c.Expected);
        // The totals add the rounded positions, not the original rows. In version 17 that gives 15
        // + 120 + 3059 + 920 + 138 + 46 = 4298, while the unrounded taxes come to 4297.63.
        EXPECT_EQ(d->GetOutputTaxTotal(), Amount(c.OutTax));
        EXPECT_EQ(d->GetInputTaxTotal(), Amount(c.In));
    }
}

} // namespace
