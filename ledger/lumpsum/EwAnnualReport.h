#pragma once

#include "SelectQuery.h"

#include <QString>

#include <cstdint>

namespace Lgdataspace {
class TEwBook;
class TPartner;
} // namespace Lgdataspace

// What the annual report of a lump-sum record covers.
struct EwAnnualReportOptions
{
    std::uint32_t PartnerId = 0; // 0: the whole business
    bool Detailed = false;       // revenue split over the nine rates
    bool ClosedMonthsOnly = false;
    bool IncludeContributions = true;
};

// The partner of the company with that id, or null (0 or not found).
const Lgdataspace::TPartner* FindReportPartner(const Lgdataspace::TEwBook& book,
                                               std::uint32_t partnerId);

// The report's result lists: the columns the options ask for and one row per computed month,
// then the year ("**"), from the record's yearly tax computation. A partner counts only in a
// partnership. Amounts are plain decimal texts with a point.
TSelectQueryData EwAnnualReportRows(const Lgdataspace::TEwBook& book,
                                    const EwAnnualReportOptions& options);
// Appends the columns of the paid and deducted contributions and the tax base.
void AddContributionColumns(TSelectQueryData& data);

// "Roczna struktura przychodu <year> r.", with the partner and their share in per cent when the
// partner is found.
QString EwAnnualReportCaption(const Lgdataspace::TEwBook& book, std::uint32_t partnerId);
