/*
 * Works out health contributions from an open book in three ways: by month, for a year, and by
 * month for lump-sum taxpayers. The monthly path uses the figures of the month before, from the
 * book or, where the book does not hold it, from the caller's callback. The yearly path adds up a
 * range of months, and the lump-sum path picks a set amount by revenue. In a partnership, figures
 * read from the book are those of the partner who has the given contributions record. Input and
 * results travel in the parameter record, and the results count only when Status is 1.
 */
#include "HealthContribution.h"

#include "Amounts.h"
#include "Book.h"
#include "EwBook.h"
#include "HealthContributionRules.h"

namespace Lgdataspace {

namespace {

// Shared by the monthly and the lump-sum calculation; the latter sets only 1, 3, 5 and 6. Callers
// see these as plain numbers in Status, so they must agree with the list in the header.
enum : std::int32_t
{
    Computed = 1,
    PrevPeriodRefused = 2,
    YearWithoutRules = 3,
    MonthBeforeBook = 4,
    NoReferenceMonth = 5,
    PartnerNotFound = 6,
};

// Kept apart because the same outcomes have other numbers here: a year without rules is 2, not 3,
// and a missing partner is 3, not 6.
enum : std::int32_t
{
    YearlyComputed = 1,
    YearlyWithoutRules = 2,
    YearlyPartnerNotFound = 3
};

// The partner whose contributions record it is; null when none has it.
const TPartner* PartnerOf(const TCompany& company, const TContributions* contributions)
{
    if (!company.Partners)
        return nullptr;
    for (int i = 0; i < company.Partners->GetCount(); ++i) {
        const TPartner* partner = company.Partners->GetItem(i);
        // Compares addresses, not contents: a copy of a partner's record with equal values would
        // find nobody.
        if (partner->Contributions == contributions)
            return partner;
    }
    return nullptr;
}

bool IsPartnership(const TBook& book)
{
    // A book without a company counts as no partnership, so the figures of the whole book are
    // used.
    return book.Company && book.Company->Partnership.GetValue();
}

// The partner a partnership's figures are taken for (null outside a partnership); false when no
// partner has these contributions.
bool FindFiguresPartner(const TBook& book, const TContributions* contributions,
                        const TPartner*& partner)
{
    partner = IsPartnership(book) ? PartnerOf(*book.Company, contributions) : nullptr;
    // A null partner alone is ambiguous: outside a partnership it means the whole book, inside one
    // it means the lookup failed. The return value tells the two apart.
    return partner || !IsPartnership(book);
}

Currency StockTakingAdjustment(const HealthContributionYearRules& rules, bool include, Currency s)
{
    // The sign is turned because callers add the result to revenue less costs. A difference of 500
    // gives -500; a difference of -200 gives 200 under the 2023 rules but zero under those of
    // 2022.
    return include && (s > Currency() || rules.StockTakingEitherSign) ? -s : Currency();
}

struct HealthMonthFigures
{
    // FiguresOf fills these by position, so a change of order here must be repeated in both of its
    // return statements.
    Currency Revenue, Costs, Excluded, StockTaking;
};

HealthMonthFigures FiguresOf(const TBookMonth& month, const TPartner* partner)
{
    if (partner)
        return {month.GetPartnerTotalRevenue(*partner), month.GetPartnerTotalCosts(*partner),
                month.GetPartnerHealthExcluded(*partner),
                month.GetPartnerStockTakingDifference(*partner)};
    return {month.GetTotalRevenue(), month.GetTotalCosts(), month.GetHealthExcludedAmount(),
            month.GetStockTakingDifference()};
}

} // namespace

void CalcHealthContribution(THealthContributionParams& p)
{
    // The assertion is gone in builds with QT_NO_DEBUG, so setting both pointers is the caller's
    // duty.
    Q_ASSERT(p.Book && p.Contributions);
    const TBook& book = *p.Book;
    const std::int32_t m = p.Month;
    const HealthContributionYearRules* rules = HealthContributionYear(book.Year.GetValue());
    if (!rules) {
        p.Status = YearWithoutRules;
        return;
    }
    if (book.FirstMonth.GetValue() > m) {
        p.Status = MonthBeforeBook;
        return;
    }
    // Finishes a month whose basis is set by the rules and not by income. It clears the income
    // figures so that none from an earlier use of the record remain, and always charges the full
    // rate, whatever the tax mode.
    const auto fixedBasis = [&](Currency basis, bool withExcluded) {
        p.Revenue = p.Costs = p.StockTakingAdjustment = p.Income = {};
        p.PaidSocialInsurance = p.CalculatedBasis = {};
        if (withExcluded)
            p.ExcludedAmount = {};
        p.UsedBasis = basis;
        p.CalculatedContribution = p.DueContribution =
            HealthContributionOf(basis, kFullHealthContributionRate);
        p.Status = Computed;
    };
    const bool fixedJanuary = rules->FixedJanuaryBasis != Currency();
    // Tested before the first insured month, so January 2022 is charged on 4,665.78 (419.92) even
    // for someone newly insured.
    if (m == 1 && fixedJanuary)
        return fixedBasis(rules->FixedJanuaryBasis, false);
    // January still falls in the previous contribution year: in 2024 a first insured January is
    // charged on 3,490 (314.10), a later first month on 4,242 (381.78).
    if (p.FirstInsuredMonth)
        return fixedBasis(m == 1 ? rules->FirstInsuredJanuaryBasis : rules->FirstInsuredBasis,
                          rules->ExcludedAmountSubtracted);

    // In a book begun in May, May needs April from the callback, while June reads May from the
    // book.
    const std::int32_t reference = m - 1;
    if (m == 1 || book.FirstMonth.GetValue() > reference) {
        // The month before lies outside the open book (the December before, in last year's
        // book, or a month before a book begun during the year): the caller supplies it.
        if (!p.OnGetPrevPeriodData) {
            p.Status = NoReferenceMonth;
            return;
        }
        THealthPrevPeriodData prev;
        prev.Year = m == 1 ? book.Year.GetValue() - 1 : book.Year.GetValue();
        prev.Month = m == 1 ? 12 : reference;
        prev.IncludeStockTaking = p.IncludeStockTaking;
        // Starts as false, so a callback that leaves it alone refuses the figures.
        bool accepted = false;
        p.OnGetPrevPeriodData(prev, accepted);
        if (!accepted) {
            p.Status = PrevPeriodRefused;
            return;
        }
        p.Revenue = prev.Revenue;
        p.Costs = prev.Costs;
        // Taken as supplied: neither the sign nor the year's stock-taking rule is applied here, so
        // the callback must deliver the finished adjustment.
        p.StockTakingAdjustment = prev.StockTakingAdjustment;
        p.PaidSocialInsurance = prev.PaidSocialInsurance;
        if (rules->ExcludedAmountSubtracted)
            p.ExcludedAmount = prev.ExcludedAmount;
    } else {
        const TBookMonth* month = book.Months ? book.Months->FindMonth(reference) : nullptr;
        if (!month) {
            p.Status = NoReferenceMonth;
            return;
        }
        p.StockTakingAdjustment = {};
        const TPartner* partner = nullptr;
        if (!FindFiguresPartner(book, p.Contributions, partner)) {
            p.Status = PartnerNotFound;
            return;
        }
        const HealthMonthFigures figures = FiguresOf(*month, partner);
        p.Revenue = figures.Revenue;
        p.Costs = figures.Costs;
        if (rules->ExcludedAmountSubtracted)
            p.ExcludedAmount = figures.Excluded;
        p.StockTakingAdjustment =
            StockTakingAdjustment(*rules, p.IncludeStockTaking, figures.StockTaking);
        // Social insurance is that paid in the reference month, matching the revenue and costs,
        // not that of the month being computed.
        p.PaidSocialInsurance = TBookMonth::ContributionOf(
            p.Contributions, reference, TBookMonth::ContributionKind::PaidSocial);
    }

    // Income is cut off at zero before social insurance is taken off, and the basis once more
    // after it. Revenue of 1,000 with costs of 1,500 gives income 0, not -500.
    p.Income = MaxZero(p.Revenue - p.Costs + p.StockTakingAdjustment);
    Currency basis = p.Income - p.PaidSocialInsurance;
    if (rules->ExcludedAmountSubtracted)
        basis -= p.ExcludedAmount;
    p.CalculatedBasis = MaxZero(basis);
    const Currency minimum = m == 1 ? rules->MinimumJanuaryBasis : rules->MinimumBasis;
    p.UsedBasis = p.CalculatedBasis < minimum ? minimum : p.CalculatedBasis;
    p.CalculatedContribution = p.DueContribution = HealthContributionOf(
        p.UsedBasis, HealthContributionRate(p.Contributions->TaxMode.GetValue()));
    // The floor uses the full rate even for a 4.9 % payer. In May 2025 the minimum basis of
    // 3,499.50 gives a calculated 171.48, but 314.96 is due; the calculated amount keeps the lower
    // figure.
    const Currency minimumDue = HealthContributionOf(minimum, kFullHealthContributionRate);
    if (p.DueContribution < minimumDue)
        p.DueContribution = minimumDue;
    p.Status = Computed;
}

void CalcYearlyHealthContribution(TYearlyHealthContributionParams& p)
{
    Q_ASSERT(p.Book && p.Contributions);
    const TBook& book = *p.Book;
    const HealthContributionYearRules* rules = HealthContributionYear(book.Year.GetValue());
    if (!rules) {
        p.Status = YearlyWithoutRules;
        return;
    }
    p.StockTakingAdjustment = {};
    const TPartner* partner = nullptr;
    if (!FindFiguresPartner(book, p.Contributions, partner)) {
        p.Status = YearlyPartnerNotFound;
        return;
    }
    // Both ends of the range count, and months before the book's first are left out even if the
    // caller's range includes them.
    const auto counted = [&](std::int64_t month) {
        return month >= book.FirstMonth.GetValue() && month >= p.FirstMonth && month <= p.LastMonth;
    };
    if (book.Months) {
        // This total is asked of the whole month list; the range in counted does not narrow it.
        const Currency s = partner ? book.Months->GetPartnerStockTakingDifferenceTotal(*partner)
                                   : book.Months->GetStockTakingDifferenceTotal();
        p.StockTakingAdjustment = StockTakingAdjustment(*rules, p.IncludeStockTaking, s);
    }

    p.PaidSocialInsurance = {};
    Currency minimumBasis;
    if (const TContributionMonthsList* months = p.Contributions->Months) {
        for (int i = 0; i < months->GetCount(); ++i) {
            const TContributionMonth* month = months->GetItem(i);
            if (!month->IsNotDeleted() || !counted(month->Month.GetValue()))
                continue;
            p.PaidSocialInsurance += month->PaidSocial.GetValue();
            // The minimum grows with each counted month of the contributions record, not of the
            // book. Twelve months of 2025 give 41,994; without any, the minimum is zero.
            minimumBasis += rules->YearlyMinimumBasis;
        }
    }
    // Rounded once on the summed basis: 41,994 gives 3,779.46, whereas twelve monthly minimums of
    // 314.96 would make 3,779.52.
    const Currency minimumDue = HealthContributionOf(minimumBasis, kFullHealthContributionRate);

    p.Revenue = p.Costs = p.ExcludedAmount = {};
    if (book.Months) {
        for (int i = 0; i < book.Months->GetCount(); ++i) {
            const TBookMonth* month = book.Months->GetItem(i);
            if (!month->IsNotDeleted() || !counted(month->Month.GetValue()))
                continue;
            const HealthMonthFigures figures = FiguresOf(*month, partner);
            p.Revenue += figures.Revenue;
            p.Costs += figures.Costs;
            p.ExcludedAmount += figures.Excluded;
        }
    }
    p.Income = MaxZero(p.Revenue - p.Costs + p.StockTakingAdjustment);
    // The excluded amount is taken off in every year here, while the monthly basis does so only
    // where the rules say so.
    p.CalculatedBasis = MaxZero(p.Income - p.PaidSocialInsurance - p.ExcludedAmount);
    p.UsedBasis = p.CalculatedBasis < minimumBasis ? minimumBasis : p.CalculatedBasis;
    p.CalculatedContribution = p.DueContribution = HealthContributionOf(
        p.UsedBasis, HealthContributionRate(p.Contributions->TaxMode.GetValue()));
    if (p.DueContribution < minimumDue)
        p.DueContribution = minimumDue;
    p.Status = YearlyComputed;
}

void CalcLumpSumHealthContribution(TEwHealthContributionParams& p)
{
    const TEwBook& book = *p.EwBook;
    const std::int32_t year = book.Year.GetValue();
    // Every year with lump-sum amounts; a later year pays the last published ones.
    if (LumpSumHealthContribution(year, {}).Raw() == 0) {
        p.Status = YearWithoutRules;
        return;
    }
    const std::int32_t m = p.Month;
    const TEwBookMonth* month = book.Months ? book.Months->FindMonth(m) : nullptr;
    if (book.FirstMonth.GetValue() > m || !month) {
        p.Status = NoReferenceMonth;
        return;
    }
    const TPartner* partner = nullptr;
    // Outside a partnership the company's own record is used; the one passed by the caller serves
    // only to find a partner.
    const TContributions* contributions = book.Company ? book.Company->Contributions : nullptr;
    if (book.Company && book.Company->Partnership.GetValue()) {
        partner = PartnerOf(*book.Company, p.Contributions);
        if (!partner) {
            p.Status = PartnerNotFound;
            return;
        }
        contributions = partner->Contributions;
    }
    const auto revenueOf = [partner](const TEwBookMonth& bookMonth) {
        return partner ? bookMonth.GetPartnerTotal(*partner) : bookMonth.GetTotal();
    };
    const auto excludedOf = [partner](const TEwBookMonth& bookMonth) {
        return partner ? bookMonth.GetPartnerSkipFromHealthTotal(*partner)
                       : bookMonth.GetSkipFromHealthTotal();
    };
    const auto paidOf = [contributions](std::int32_t number) {
        return TBookMonth::ContributionOf(contributions, number,
                                          TBookMonth::ContributionKind::PaidSocial);
    };
    p.Revenue = revenueOf(*month);
    p.ExcludedRevenue = excludedOf(*month);
    p.PaidSocialInsurance = paidOf(m);
    // These four figures describe the month alone and do not choose the amount. The last can be
    // negative.
    p.RevenueAfterDeductions = p.Revenue - p.ExcludedRevenue - p.PaidSocialInsurance;

    // The band follows the year's revenue so far, not one month's.
    Currency yearSoFar;
    for (int i = 0; i < book.Months->GetCount(); ++i) {
        const TEwBookMonth& earlier = *book.Months->GetItem(i);
        const std::int32_t number = earlier.Month.GetValue();
        // The month being computed counts too; only later, deleted and not applicable ones are
        // passed over.
        if (!earlier.IsNotDeleted() || number > m || earlier.Status == TEwBookMonth::NotApplicable)
            continue;
        yearSoFar += revenueOf(earlier) - excludedOf(earlier) - paidOf(number);
    }
    if (book.HasExternalPredecessor.GetValue() && book.InitialAmounts) {
        // A partner's opening revenue is the sum of the partner's parts at each rate, as the
        // annual structure shows it.
        const Currency skipped = book.InitialSkipFromHealth.GetValue();
        yearSoFar += partner ? book.InitialAmounts->GetPartnerTotal(partner->Share.GetValue()) -
                                   ShareOf(skipped, partner->Share.GetValue())
                             : book.InitialAmounts->GetTotal() - skipped;
    }
    p.BandRevenue = contributions ? LumpSumHealthRevenue(*contributions, yearSoFar) : yearSoFar;
    // A limit belongs to the lower band: in 2025 a revenue of 60,000 pays 461.66 and 60,000.01
    // pays 769.43.
    p.Contribution = LumpSumHealthContribution(year, p.BandRevenue);
    p.Status = Computed;
}

} // namespace Lgdataspace
