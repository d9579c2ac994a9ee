// The month the period dialogs open on: the month last confirmed while the books have not grown
// past what they held then, else the books' last month with entries, else the current month.
#include "BookTestSupport.h"
#include "ReportPeriodChoice.h"

#include "AppSettings.h"
#include "Book.h"
#include "BookMonth.h"
#include "EwBook.h"

#include <gtest/gtest.h>

using namespace Lgdataspace;

namespace {

// Runs DefaultReportMonth over a table of remembered pairs, then feeds it the pair that
// RememberReportMonth writes, which holds the storing and the reading side to the same format.
TEST(ReportPeriodChoice, RememberedMonthUntilTheBooksGrowPastIt)
{
    const QDate today(2026, 12, 28);
    const ReportMonth april{2026, 4}, march{2026, 3}, may{2026, 5};
    const struct
    {
        const char* Name;
        // Months are kept as year * 100 + month, so 202603 is March 2026, and 0 means none.
        // EntriesThen is compared with LastEntries: with 202604 stored, entries of May win, while
        // entries of April or March leave the chosen 202603 in place.
        std::int32_t Chosen;
        std::int32_t EntriesThen;
        ReportMonth LastEntries;
        ReportMonth Expected;
    } kCases[] = {
        {"nothing remembered: the last month with entries", 0, 0, april, april},
        {"no entries either: the current month", 0, 0, {}, {2026, 12}},
        {"March chosen with entries up to April", 202603, 202604, april, march},
        {"entries of May since: May", 202603, 202604, may, may},
        {"entries removed since: still March", 202603, 202604, march, march},
        {"chosen before any entry, none yet", 202603, 0, {}, march},
        {"no month of the frame's years", 202613, 202604, april, april},
        {"a year outside the frame", 199912, 0, {}, {2026, 12}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.Name);
        MySettingsValues settings;
        settings.ChosenReportMonth = c.Chosen;
        settings.EntriesAtChosenReportMonth = c.EntriesThen;
        EXPECT_EQ(DefaultReportMonth(settings, c.LastEntries, today), c.Expected);
    }
    MySettingsValues settings;
    RememberReportMonth(settings, march, april);
    EXPECT_EQ(settings.ChosenReportMonth, 202603);
    EXPECT_EQ(settings.EntriesAtChosenReportMonth, 202604);
    EXPECT_EQ(DefaultReportMonth(settings, april, today), march);
}

// Only live entries count, of books and lump-sum records alike, whatever the order of months.
TEST(ReportPeriodChoice, LastMonthWithEntriesOfBooksAndRecords)
{
    // Needed before the first CreateItem on a month's list, which makes its entries through the
    // factory.
    UseLedgerFactory();
    TBooksList books;
    TBook& book = *books.CreateItem();
    book.Year.SetValue(2026);
    // April is filled before January, so taking the entry added last would give the wrong month.
    for (const int month : {4, 1})
        book.Months->FindMonth(month)->Items->CreateItem();
    // June is later than April, but its one entry is deleted; counting it would give 2026-06.
    book.Months->FindMonth(6)->Items->CreateItem()->SetDeleted(true);
    TBook& older = *books.CreateItem();
    // November has the higher month number and this book is added last, yet 2026-04 wins, because
    // the year weighs more than the month.
    older.Year.SetValue(2025);
    older.Months->FindMonth(11)->Items->CreateItem();
    EXPECT_EQ(LastMonthWithEntries(&books, nullptr), (ReportMonth{2026, 4}));

    TEwBooksList records;
    TEwBook& record = *records.CreateItem();
    record.Year.SetValue(2026);
    record.Months->FindMonth(5)->Items->CreateItem();
    EXPECT_EQ(LastMonthWithEntries(&books, &records), (ReportMonth{2026, 5}));
    // Either list may be null and then adds nothing; with both null the month stays unset.
    EXPECT_EQ(LastMonthWithEntries(nullptr, &records), (ReportMonth{2026, 5}));
    EXPECT_FALSE(LastMonthWithEntries(nullptr, nullptr).IsSet());
}

} // namespace
