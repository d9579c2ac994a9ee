// The lump-sum income tax of a record, month by month and for the year: revenue by rate, the
// social-insurance contributions paid and half the health contribution paid deducted in
// proportion to the revenue, what a month cannot deduct carried into the next.
#include "EwBook.h"

#include "Amounts.h"

#include "ExactDecimal.h"

#include <iterator>
#include <optional>

namespace Lgdataspace {

namespace {

constexpr std::size_t kRateCount = std::size(kLumpSumRates);

// The part of whole that cumulative / total of the revenue gives, in whole grosze, halves away from
// zero. Allotting by differences of these cumulative parts makes a split add up to the whole
// exactly, where parts rounded one by one could add up to a grosz or more above it.
Currency CumulativePart(Currency whole, Currency cumulative, Currency total)
{
    return ScaledToCents(whole, cumulative.Raw(), total.Raw());
}

// rate in per cent; the base is whole złoty.
Currency TaxAt(Currency base, double rate)
{
    return PercentOf(base, rate);
}

Currency HalfOf(Currency paid)
{
    return ScaledToCents(paid, 1, 2);
}

// The rates' parts of a period's deductibles. Each rate with revenue takes its share of the
// revenue of all such rates: a negative revenue at another rate must not make the shares add up to
// more than the whole, or more would be deducted than was paid.
class TDeductibleSplit
{
public:
    TDeductibleSplit(const TEwMonthTaxCalc& period, Currency positiveRevenue)
        : FPeriod(period), FTotal(positiveRevenue)
    {}

    void Allot(TEwTaxAtRateCalc& r)
    {
        if (FTotal.Raw() <= 0 || r.Revenue <= Currency()) {
            r.Share = FTotal.Raw() <= 0 ? 1.0 : 0.0;
            r.SocialAllotted = FTotal.Raw() <= 0 ? FPeriod.SocialDeductible : Currency();
            r.HealthAllotted = FTotal.Raw() <= 0 ? FPeriod.HealthDeductible : Currency();
            return;
        }
        const Currency before = FCumulative;
        FCumulative += r.Revenue;
        // Shown to four decimals; the allotments below go by the amounts themselves.
        r.Share = ExactDecimal::FromCurrency(ExactDecimal::FromCurrency(r.Revenue).DividedToAmount(
                                                 ExactDecimal::FromCurrency(FTotal), 4,
                                                 ExactDecimal::Rounding::HalfAwayFromZero))
                      .NearestDouble();
        r.SocialAllotted = Part(FPeriod.SocialDeductible, before);
        r.HealthAllotted = Part(FPeriod.HealthDeductible, before);
    }

private:
    Currency Part(Currency deductible, Currency before) const
    {
        return CumulativePart(deductible, FCumulative, FTotal) -
               CumulativePart(deductible, before, FTotal);
    }

    const TEwMonthTaxCalc& FPeriod;
    const Currency FTotal;
    Currency FCumulative;
};

// Deducts the social contributions first and the health contribution from what is left; the
// base is what remains, in whole złoty.
void Deduct(TEwTaxAtRateCalc& r)
{
    if (r.Revenue < r.SocialAllotted) {
        r.SocialDeducted = r.Revenue;
        r.HealthDeducted = {};
        r.TaxBase = {};
    } else {
        r.SocialDeducted = r.SocialAllotted;
        const Currency rest = r.Revenue - r.SocialAllotted;
        if (rest < r.HealthAllotted) {
            r.HealthDeducted = rest;
            r.TaxBase = {};
        } else {
            r.HealthDeducted = r.HealthAllotted;
            r.TaxBase = rest - r.HealthAllotted;
        }
    }
    r.TaxBase = RoundToZloty(r.TaxBase);
}

// Deducts the rate's allotment and taxes what is left, adding the result to the period.
void TaxRate(TEwTaxAtRateCalc& r, TEwMonthTaxCalc& period, TDeductibleSplit& split)
{
    split.Allot(r);
    Deduct(r);
    r.Tax = TaxAt(r.TaxBase, r.Rate);
    period.TaxBase += r.TaxBase;
    period.Tax += r.Tax;
    period.SocialDeducted += r.SocialDeducted;
    period.HealthDeducted += r.HealthDeducted;
}

struct YearSums
{
    TEwTaxAtRateCalc Rates[kRateCount];
    Currency Revenue, SocialPaid, HealthPaid;
};

} // namespace

void TEwBook::CalculateTax(TEwYearTaxCalc& calc) const
{
    YearSums year;
    for (std::size_t r = 0; r < kRateCount; ++r)
        year.Rates[r].Rate = kLumpSumRates[r];
    const TPartner* partner = calc.Partner;
    const TContributions* contributions =
        calc.IncludeContributions ? ContributionsOf(partner) : nullptr;
    // Every month's total and totals at each rate from one pass over the entries; a partner's
    // share is worked out entry by entry.
    std::optional<TEwBookFiguresScope> figures;
    if (!partner && Months)
        figures.emplace(*Months);
    const auto contributionMonth =
        [contributions](std::int32_t month) -> const TContributionMonth* {
        return contributions && contributions->Months
                   ? contributions->Months->FindMonth(std::uint32_t(month))
                   : nullptr;
    };

    for (int i = 0; Months && i < Months->GetCount(); ++i) {
        const TEwBookMonth& month = *Months->GetItem(i);
        if (!month.IsNotDeleted() || month.Status == TEwBookMonth::NotApplicable)
            continue;
        TEwMonthTaxCalc m;
        m.Month = std::uint16_t(month.Month.GetValue());
        const TContributionMonth* paid = contributionMonth(month.Month.GetValue());
        const TEwMonthTaxCalc* previous = calc.Months.empty() ? nullptr : &calc.Months.back();
        if (calc.ClosedMonthsOnly && month.Status != TEwBookMonth::Closed) {
            if (paid && previous) {
                m.SocialCarriedIn = m.SocialCarriedOut = previous->SocialCarriedOut;
                m.HealthCarriedIn = m.HealthCarriedOut = previous->HealthCarriedOut;
            }
            calc.Months.push_back(std::move(m));
            continue;
        }
        m.Revenue = partner ? month.GetPartnerTotal(*partner) : month.GetTotal();
        year.Revenue += m.Revenue;
        if (paid) {
            m.SocialPaid = paid->PaidSocial.GetValue();
            m.HealthPaid = paid->PaidHealth.GetValue();
            m.SocialDeductible = m.SocialPaid;
            m.HealthDeductible = HalfOf(m.HealthPaid);
            year.SocialPaid += m.SocialPaid;
            year.HealthPaid += m.HealthPaid;
            if (previous) {
                m.SocialCarriedIn = previous->SocialCarriedOut;
                m.HealthCarriedIn = previous->HealthCarriedOut;
                m.SocialDeductible += m.SocialCarriedIn;
                m.HealthDeductible += m.HealthCarriedIn;
            }
        }
        Currency atRate[kRateCount];
        Currency positive;
        for (std::size_t r = 0; r < kRateCount; ++r) {
            atRate[r] = partner ? month.GetPartnerTotalAtRate(*partner, kLumpSumRates[r])
                                : month.GetTotalAtRate(kLumpSumRates[r]);
            if (atRate[r] > Currency())
                positive += atRate[r];
        }
        m.Rates.resize(kRateCount);
        TDeductibleSplit split(m, positive);
        for (std::size_t r = 0; r < kRateCount; ++r) {
            TEwTaxAtRateCalc& rate = m.Rates[r];
            rate.Rate = kLumpSumRates[r];
            rate.Revenue = atRate[r];
            if (rate.Revenue <= Currency())
                continue;
            year.Rates[r].Revenue += rate.Revenue;
            TaxRate(rate, m, split);
        }
        if (m.SocialDeducted < m.SocialDeductible)
            m.SocialCarriedOut = m.SocialDeductible - m.SocialDeducted;
        if (m.HealthDeducted < m.HealthDeductible)
            m.HealthCarriedOut = m.HealthDeductible - m.HealthDeducted;
        m.Tax = RoundToZloty(m.Tax);
        calc.Months.push_back(std::move(m));
    }

    if (HasExternalPredecessor.GetValue()) {
        // The contributions of the months kept elsewhere still count for the year.
        for (int i = 0; Months && i < Months->GetCount(); ++i) {
            const TEwBookMonth& month = *Months->GetItem(i);
            if (!month.IsNotDeleted())
                continue;
            if (month.Month.GetValue() >= FirstMonth.GetValue())
                break;
            if (const TContributionMonth* paid = contributionMonth(month.Month.GetValue())) {
                year.SocialPaid += paid->PaidSocial.GetValue();
                year.HealthPaid += paid->PaidHealth.GetValue();
            }
        }
        for (TEwTaxAtRateCalc& rate : year.Rates) {
            if (!InitialAmounts)
                break;
            if (const TEwBookAmount* opening = InitialAmounts->FindRate(rate.Rate)) {
                // A partner's year counts the partner's part of the firm's opening revenue.
                const Currency whole = opening->Amount.GetValue();
                const Currency amount = partner ? ShareOf(whole, partner->Share.GetValue()) : whole;
                rate.Revenue += amount;
                year.Revenue += amount;
            }
        }
    }

    TEwMonthTaxCalc y;
    y.Revenue = year.Revenue;
    y.SocialPaid = y.SocialDeductible = year.SocialPaid;
    y.HealthPaid = year.HealthPaid;
    y.HealthDeductible = HalfOf(year.HealthPaid);
    Currency positive;
    for (const TEwTaxAtRateCalc& rate : year.Rates)
        if (rate.Revenue > Currency())
            positive += rate.Revenue;
    TDeductibleSplit split(y, positive);
    for (TEwTaxAtRateCalc& rate : year.Rates)
        TaxRate(rate, y, split);
    y.Tax = RoundToZloty(y.Tax);
    y.Rates.assign(std::begin(year.Rates), std::end(year.Rates));
    calc.Months.push_back(std::move(y));
}

} // namespace Lgdataspace
