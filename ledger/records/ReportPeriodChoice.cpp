/*
 * Chooses the month a period dialog opens on by comparing months. The defaulted comparison of
 * ReportMonth goes by year and then month, so an unset month (0, 0) sorts below any month that
 * holds entries, and std::max works without special cases.
 */
#include "ReportPeriodChoice.h"

#include "AppSettings.h"
#include "Book.h"
#include "BookMonth.h"
#include "EwBook.h"

#include <algorithm>

using namespace Lgdataspace;

namespace {

// The years a period frame offers.
constexpr int kFirstYear = 2000;
constexpr int kLastYear = 2100;

template <typename List> ReportMonth LastMonthOf(const List* books)
{
    ReportMonth last;
    // A null list ends the loop at once and gives an unset month.
    for (int i = 0; books && i < books->GetCount(); ++i) {
        const auto* book = books->GetItem(i);
        if (!book || !book->Months)
            continue;
        for (int m = 0; m < book->Months->GetCount(); ++m) {
            const auto* month = book->Months->GetItem(m);
            if (month && month->Items && month->Items->GetActiveCount() > 0)
                last = std::max(last, ReportMonth{book->Year.GetValue(), month->Month.GetValue()});
        }
    }
    return last;
}

} // namespace

ReportMonth ReportMonth::FromStored(std::int32_t stored)
{
    // 202403 splits into 2024 and 3; 202413 has month 13 and 0 has month 0, so both come back
    // unset.
    const ReportMonth month{stored / 100, stored % 100};
    if (month.Month < 1 || month.Month > 12 || month.Year < kFirstYear || month.Year > kLastYear)
        return {};
    return month;
}

ReportMonth LastMonthWithEntries(const TBooksList* books, const TEwBooksList* records)
{
    return std::max(LastMonthOf(books), LastMonthOf(records));
}

ReportMonth DefaultReportMonth(const MySettingsValues& settings, ReportMonth lastEntries,
                               QDate today)
{
    const ReportMonth chosen = ReportMonth::FromStored(settings.ChosenReportMonth);
    const ReportMonth entriesThen = ReportMonth::FromStored(settings.EntriesAtChosenReportMonth);
    // With March 2024 chosen while March was the last month with entries, the choice holds until
    // an entry of April or later appears; then that month wins. Entries removed since then leave
    // the choice in force.
    if (chosen.IsSet() && lastEntries <= entriesThen)
        return chosen;
    if (lastEntries.IsSet())
        return lastEntries;
    return {today.year(), today.month()};
}

ReportMonth ReportMonthAtHand(const MySettingsValues& settings, QDate today)
{
    TBooksList books;
    books.Retrieve(0);
    TEwBooksList records;
    records.Retrieve(0);
    return DefaultReportMonth(settings, LastMonthWithEntries(&books, &records), today);
}

void RememberReportMonth(MySettingsValues& settings, ReportMonth chosen, ReportMonth lastEntries)
{
    // The two values belong together: DefaultReportMonth trusts the choice only against the
    // entries known when it was made.
    settings.ChosenReportMonth = chosen.Stored();
    settings.EntriesAtChosenReportMonth = lastEntries.Stored();
}
