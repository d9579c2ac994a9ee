/*
 * Supplies the health contribution windows with message texts, a month range check, the taxpayer's
 * contributions record and the figures of an earlier month read from a book. The functions keep no
 * state between calls and report through their results: an empty text or nullopt means there is
 * nothing to show, a null pointer that there is no record. ZUSControlStates likewise derives the
 * enabled controls from its arguments alone.
 */
#include "HealthCalculation.h"

#include "Book.h"
#include "BookMonth.h"
#include "Company.h"
#include "GuiLingo.h"
#include "HealthContributionRules.h"
#include "OwnerContributions.h"
#include "Partner.h"

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

// Statuses 1 and 2 both give an empty text, so an empty result alone does not prove that a
// contribution was computed; the caller has to look at the status.
QString HealthContributionErrorText(std::int32_t status)
{
    switch (status) {
    case 1:
    case 2:
        return {};
    case 3:
        return GTL_LngStrW("HEALTHCONTRIBUTIONWND", "ErrorInvalidYear");
    case 4:
        return GTL_LngStrW("HEALTHCONTRIBUTIONWND", "ErrorMonthOutOfBook");
    case 5:
        return GTL_LngStrW("HEALTHCONTRIBUTIONWND", "ErrorRefMonthOutOfBook");
    case 6:
        return GTL_LngStrW("HEALTHCONTRIBUTIONWND", "ErrorPartnerNotFound");
    default:
        return GTL_LngStrW("HEALTHCONTRIBUTIONWND", "ErrorUnknown");
    }
}

// The numbering differs from the monthly one: 2 is the year error here but silent there, so a
// status must go to the function of its own calculation.
QString YearlyHealthContributionErrorText(std::int32_t status)
{
    switch (status) {
    case 1:
        return {};
    case 2:
        return GTL_LngStrW("YEARLYHEALTHCONTRIBUTIONWND", "ErrorInvalidYear");
    case 3:
        return GTL_LngStrW("YEARLYHEALTHCONTRIBUTIONWND", "ErrorPartnerNotFound");
    default:
        return GTL_LngStrW("YEARLYHEALTHCONTRIBUTIONWND", "ErrorUnknown");
    }
}

QString LumpSumHealthContributionErrorText(std::int32_t status)
{
    switch (status) {
    case 1:
    case 2:
        return {};
    case 3:
        return GTL_LngStrW("EWHEALTHCONTRIBUTIONWND", "ErrorInvalidYear");
    case 4:
        return GTL_LngStrW("EWHEALTHCONTRIBUTIONWND", "ErrorMonthOutOfBook");
    case 5:
        return GTL_LngStrW("EWHEALTHCONTRIBUTIONWND", "ErrorRefMonthOutOfBook");
    case 6:
        return GTL_LngStrW("EWHEALTHCONTRIBUTIONWND", "ErrorPartnerNotFound");
    default:
        return GTL_LngStrW("EWHEALTHCONTRIBUTIONWND", "ErrorUnknown");
    }
}

// For a book starting in month 4, the range 3 to 6 fails the first check and 5 to 4 the second,
// while 4 to 4 passes as a single month.
std::optional<QString> YearlyHealthRangeError(int bookFirstMonth, int firstMonth, int lastMonth)
{
    if (firstMonth < bookFirstMonth)
        return GTL_LngStrW("YEARLYHEALTHCONTRIBUTIONWND", "ErrorFirstMonthOutOfBook");
    if (lastMonth < firstMonth)
        return GTL_LngStrW("YEARLYHEALTHCONTRIBUTIONWND", "ErrorFirstBiggerThanLast");
    return std::nullopt;
}

// Outside a partnership partnerId is ignored. The result is the record itself, not a copy, so
// changes made through it reach the company or partner.
TContributions* ContributionsOf(const TCompany* company, std::uint32_t partnerId)
{
    if (!company)
        return nullptr;
    if (!company->Partnership.GetValue())
        return company->Contributions;
    if (partnerId == 0 || !company->Partners)
        return nullptr;
    const TPartner* partner = company->Partners->FindById(partnerId);
    return partner ? partner->Contributions : nullptr;
}

// data is both input and output: Month, Year and IncludeStockTaking must be set beforehand. Both
// error returns come before the first write, so a failure leaves data unchanged.
std::optional<QString> FetchPrevPeriodFromBook(const TBook& book, const TPartner* partner,
                                               THealthPrevPeriodData& data)
{
    const TBookMonth* month = book.Months ? book.Months->FindMonth(data.Month) : nullptr;
    if (!month)
        return u"Wybrana księga nie zawiera poszukiwanego miesiąca."_s;
    const TContributions* contributions = nullptr;
    Currency stockTaking;
    // A book without a company takes the second branch, with null contributions.
    if (book.Company && book.Company->Partnership.GetValue()) {
        if (!partner)
            return u"W przypadku spółki osobowej należy wybrać wspólnika, który jest osobą "
                   u"ubezpieczoną i podatnikiem PIT."_s;
        data.Revenue = month->GetPartnerTotalRevenue(*partner);
        data.Costs = month->GetPartnerTotalCosts(*partner);
        data.ExcludedAmount = month->GetPartnerHealthExcluded(*partner);
        stockTaking = month->GetPartnerStockTakingDifference(*partner);
        contributions = partner->Contributions;
    } else {
        data.Revenue = month->GetTotalRevenue();
        data.Costs = month->GetTotalCosts();
        data.ExcludedAmount = month->GetHealthExcludedAmount();
        stockTaking = month->GetStockTakingDifference();
        contributions = book.Company ? book.Company->Contributions : nullptr;
    }
    // The sign rule of the year the figures belong to, as the monthly calculation applies it.
    const HealthContributionYearRules* rules = HealthContributionYear(data.Year);
    // The adjustment has the opposite sign to the difference: 500 becomes -500. A difference of
    // -500 becomes 500 only if the year's rules set StockTakingEitherSign, otherwise zero. Missing
    // rules or a cleared option also give zero.
    data.StockTakingAdjustment = rules && data.IncludeStockTaking &&
                                         (stockTaking > Currency() || rules->StockTakingEitherSign)
                                     ? -stockTaking
                                     : Currency();
    data.PaidSocialInsurance = TBookMonth::ContributionOf(contributions, data.Month,
                                                          TBookMonth::ContributionKind::PaidSocial);
    return std::nullopt;
}

ZUSWindowStates ZUSControlStates(bool hasContributions, bool partnership, bool progressive,
                                 bool includeLoss, int year)
{
    ZUSWindowStates s;
    // The picker does not depend on hasContributions, because in a partnership a partner must be
    // picked before ContributionsOf can find a record.
    s.PartnerPicker = partnership;
    s.Taxation = hasContributions;
    // For a progressive taxpayer with a record, 2021 enables the exempted income, 2022 the
    // middle-class part and the calculators, and 2023 the calculators without it.
    s.ExemptedIncome = hasContributions && progressive && year < 2022;
    s.Loss = hasContributions && includeLoss;
    s.MidClass = hasContributions && progressive && year == 2022;
    s.HealthCalculators = hasContributions && year >= 2022;
    return s;
}
