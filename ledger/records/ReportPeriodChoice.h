#pragma once

#include "Book.h"
#include "EwBook.h"

#include <QDate>

#include <compare>
#include <cstdint>

struct MySettingsValues;

// The month the period dialogs (VAT registers, VAT-7, JPK_V7, JPK_VAT, JPK_PKPIR) open on, and
// what they remember of the user's choice. Settings keep a month as year × 100 + month.
struct ReportMonth
{
    int Year = 0;
    int Month = 0; // 1-12; 0 for none

    bool IsSet() const { return Month != 0; }
    auto operator<=>(const ReportMonth&) const = default;

    // None for a value that is no month of the years a period frame offers.
    static ReportMonth FromStored(std::int32_t stored);
    std::int32_t Stored() const { return IsSet() ? Year * 100 + Month : 0; }
};

// The latest month of the books and records (either may be null) that holds a live entry.
ReportMonth LastMonthWithEntries(const Lgdataspace::TBooksList* books,
                                 const Lgdataspace::TEwBooksList* records);

// The month a period dialog opens on: the month last confirmed, unless the books have since
// gained entries of a later month than they held then; else the last month with entries; else
// the current month.
ReportMonth DefaultReportMonth(const MySettingsValues& settings, ReportMonth lastEntries,
                               QDate today);
// The month at hand: DefaultReportMonth over the stored books and lump-sum records. Request
// failures pass through.
ReportMonth ReportMonthAtHand(const MySettingsValues& settings, QDate today);
// Keeps a confirmed month together with the books' last month with entries at that time.
void RememberReportMonth(MySettingsValues& settings, ReportMonth chosen, ReportMonth lastEntries);
