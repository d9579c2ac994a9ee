#pragma once

#include "HealthContribution.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace Lgdataspace {
class TBook;
class TCompany;
class TContributions;
class TPartner;
} // namespace Lgdataspace

// What the health-contribution windows add to the model's calculations: the messages of their
// result codes, the checks before a calculation and the December figures taken from a book.

// Empty for a result that shows no message (done; the December figures not given).
QString HealthContributionErrorText(std::int32_t status);
QString YearlyHealthContributionErrorText(std::int32_t status);
QString LumpSumHealthContributionErrorText(std::int32_t status);

// The month range of a yearly settlement; the error text, or nothing when it may be computed.
std::optional<QString> YearlyHealthRangeError(int bookFirstMonth, int firstMonth, int lastMonth);

// The taxpayer's contributions record: the company's own, or the partner's with that id in a
// partnership; null when there is none.
Lgdataspace::TContributions* ContributionsOf(const Lgdataspace::TCompany* company,
                                             std::uint32_t partnerId);

// The December figures of another book for the January calculation. partner is the selected
// partner of a partnership book (null when none is selected). Fills revenue, costs, exclusions,
// stock-taking adjustment and social insurance of data; the error text when they cannot be taken.
std::optional<QString> FetchPrevPeriodFromBook(const Lgdataspace::TBook& book,
                                               const Lgdataspace::TPartner* partner,
                                               Lgdataspace::THealthPrevPeriodData& data);

// The enabled states of the owner's contributions window.
struct ZUSWindowStates
{
    bool PartnerPicker = false;
    bool Taxation = false; // month table, tax mode, loss check box
    bool ExemptedIncome = false;
    bool Loss = false;
    bool MidClass = false;
    bool HealthCalculators = false;
};
ZUSWindowStates ZUSControlStates(bool hasContributions, bool partnership, bool progressive,
                                 bool includeLoss, int year);
