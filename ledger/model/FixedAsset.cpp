/*
 * Plans an asset's write-offs month by month, totals them and marks them booked. An asset owns a
 * list of years and each year a list of twelve months, and the objects find each other upwards
 * through Owner(). CalculateMonths starts from the asset's remaining value, which counts booked
 * months alone, so booking a month changes what later planning starts from. The assets record
 * passes month totals and booking on to each of its assets.
 */
#include "FixedAsset.h"

#include "Amounts.h"

#include <cmath>

namespace Lgdataspace {

namespace {

// The annual rate as the asset window keeps it: a percentage of four decimals (a fraction of
// six) times a multiplier of four decimals, held exactly in units of 10^-10.
constexpr std::int64_t kRateUnits = 1'000'000;
constexpr std::int64_t kMultiplierUnits = 10'000;

// Rounds to the nearest unit because a decimal fraction held as a double can land just beside the
// whole number: 0.07 at 1,000,000 units has to give 70,000, not a neighbour.
std::int64_t Units(double value, std::int64_t units)
{
    return std::llround(value * double(units));
}

// amount × months / 12 in grosze.
Currency MonthsShare(Currency amount, std::uint32_t months)
{
    return ScaledToCents(amount, months, 12);
}

// Smallest multiple of step not below n: 4 with step 3 gives 6, while 6 stays 6. The step must not
// be zero.
std::uint32_t RoundUpTo(std::uint32_t n, std::uint32_t step)
{
    return (n + step - 1) / step * step;
}

} // namespace

TDepreciationMonth::TDepreciationMonth(TBasicDataObject* owner, int linkColumn, bool)
    : TBasicDataObject(kClassId, owner, linkColumn)
{}

TDepreciationMonthsList::TDepreciationMonthsList(TBasicDataObject* owner, int linkColumn)
    : TItemsListBase(owner, linkColumn)
{
    // Gives the list its months from the start; CalculateMonths writes into months it finds and
    // adds none.
    ResetMonths();
}

void TDepreciationMonthsList::ResetMonths()
{
    // Has to come before the loop, or the twelve new months would be marked deleted too.
    MarkAllDeleted();
    for (std::uint32_t month = 1; month <= 12; ++month) {
        auto* item =
            static_cast<TDepreciationMonth*>(AddItem(std::make_unique<TDepreciationMonth>()));
        item->SetInserted(true);
        item->Month.SetValue(month);
    }
}

// Counts booked months alone, unlike GetTotal; the asset's remaining value rests on this sum.
Currency TDepreciationMonthsList::GetBookedTotal() const
{
    Currency total;
    for (int i = 0; i < GetCount(); ++i)
        if (const auto* month = GetItem(i); month->Booked.GetValue())
            total += month->Amount.GetValue();
    return total;
}

Currency TDepreciationMonthsList::GetTotal() const
{
    Currency total;
    for (int i = 0; i < GetCount(); ++i)
        total += GetItem(i)->Amount.GetValue();
    return total;
}

// A month with a zero amount has nothing to book and does not count as open, so a list of zero
// amounts is fully booked.
bool TDepreciationMonthsList::IsFullyBooked() const
{
    for (int i = 0; i < GetCount(); ++i) {
        const auto* month = GetItem(i);
        if (month->Amount.GetValue() != Currency() && !month->Booked.GetValue())
            return false;
    }
    return true;
}

TDepreciationYear* TDepreciationMonthsList::GetYear() const
{
    return dynamic_cast<TDepreciationYear*>(Owner());
}

TDepreciationMonth* TDepreciationMonthsList::FindMonth(std::uint32_t month) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (auto* item = GetItem(i); item->Month.GetValue() == month)
            return item;
    return nullptr;
}

TDepreciationYear::TDepreciationYear(TBasicDataObject* owner, int linkColumn, bool bare)
    : TBasicDataObject(kClassId, owner, linkColumn)
{
    if (!bare)
        Months = &Attach(std::make_unique<TDepreciationMonthsList>(this, 875));
}

// The asset is two levels up, since a year's direct owner is the list of years. Null for a year
// that stands alone.
TFixedAsset* TDepreciationYear::GetAsset() const
{
    return Owner() ? dynamic_cast<TFixedAsset*>(Owner()->Owner()) : nullptr;
}

// Adds planned months whether booked or not, this year's included. With 300.00 written off
// earlier, 200.00 planned last year and 200.00 this year the result is 700.00, even if nothing is
// booked yet.
Currency TDepreciationYear::GetCumulativeDepreciation() const
{
    const TFixedAsset* asset = GetAsset();
    if (!asset)
        return {};
    Currency total = asset->PreviousDepreciation.GetValue();
    for (int i = 0; i < asset->Years->GetCount(); ++i) {
        const TDepreciationYear* year = asset->Years->GetItem(i);
        if (year->Year.GetValue() <= Year.GetValue() && year->Months)
            total += year->Months->GetTotal();
    }
    return total;
}

// Works in three stages: the value still to write off, the year's amount with its monthly part and
// number of months, then the posting into months by frequency. With recalculate the rest of a year
// is planned anew from fromMonth, and the call returns without changes when the conditions for
// that are not met.
void TDepreciationYear::CalculateMonths(bool recalculate, std::uint32_t fromMonth)
{
    TFixedAsset* asset = GetAsset();
    if (!asset || !asset->Years || !Months)
        return;
    // The degressive base is the value less the write-offs booked so far, where the PIT act
    // (art. 22k(1)) takes every write-off of the years before: a year planned before the last
    // one is booked starts from a larger base. Kept so, as the plans have always been computed.
    Currency remaining = asset->GetRemainingValue();
    if (recalculate) {
        // Only the latest year can be replanned, as a later year's plan would rest on the old
        // figures.
        if (asset->Years->GetLastYear() != this || fromMonth == 0 || fromMonth > 12)
            return;
        // An open month in another year is missing from the booked total, so the remaining value
        // would come out too high.
        for (int i = 0; i < asset->Years->GetCount(); ++i) {
            const TDepreciationYear* other = asset->Years->GetItem(i);
            if (other != this && other->Months && !other->Months->IsFullyBooked())
                return;
        }
        // A booked month in the stretch to be replanned stops the recalculation before anything is
        // changed.
        for (int i = 0; i < Months->GetCount(); ++i) {
            const TDepreciationMonth* month = Months->GetItem(i);
            const std::uint32_t number = month->Month.GetValue();
            if (number >= fromMonth && number <= 12 && month->Booked.GetValue())
                return;
        }
        // Earlier months of this year keep their planned amounts, but the remaining value does not
        // know of them until they are booked. With 700.00 remaining and 50.00 planned in such
        // months, 650.00 is left to spread.
        for (int i = 0; i < Months->GetCount(); ++i) {
            const TDepreciationMonth* month = Months->GetItem(i);
            if (month->Month.GetValue() < fromMonth && !month->Booked.GetValue())
                remaining -= month->Amount.GetValue();
        }
    }
    // Leaves the months as they are, which also covers a liquidated asset, whose remaining value
    // is zero.
    if (remaining <= Currency())
        return;

    const DateParts start = DecodeDate(asset->DepreciationStart.GetValue());
    const bool firstYear = Year.GetValue() == std::uint32_t(start.Year);
    const std::uint32_t mode = asset->DepreciationMode.GetValue();
    // The whole remaining value goes into the start month, whatever the frequency; other years get
    // nothing.
    if (mode == TFixedAsset::dmOneOff) {
        if (firstYear)
            if (TDepreciationMonth* month = Months->FindMonth(std::uint32_t(start.Month)))
                month->Amount.SetValue(remaining);
        return;
    }

    const std::int64_t baseRate = Units(asset->DepreciationRate.GetValue(), kRateUnits);
    // Product of two whole numbers, so no precision is lost: a rate of 0.2 and a multiplier of 2
    // give 200,000 × 20,000 = 4,000,000,000, which over kUnits is 0.4.
    const std::int64_t rate =
        baseRate * Units(asset->DepreciationMultiplier.GetValue(), kMultiplierUnits);
    constexpr std::int64_t kUnits = kRateUnits * kMultiplierUnits;
    // The multiplier raises the linear amount in linear mode only. Otherwise the plain rate
    // applies: 10,000.00 at 20 % with multiplier 2 gives 4,000.00 in linear mode but 2,000.00 as
    // the amount the degressive one is compared with.
    const Currency linear = mode == TFixedAsset::dmLinear
                                ? ScaledToCents(asset->GetDepreciableValue(), rate, kUnits)
                                : ScaledToCents(asset->GetDepreciableValue(), baseRate, kRateUnits);

    // The degressive method holds only while its annual amount is not below the linear one;
    // from the year it would be, the asset goes on linearly (PIT act art. 22k(1)).
    Currency yearAmount = linear;
    // Continuing that example, 6,000.00 remaining gives 2,400.00 and stays degressive; 3,600.00
    // gives 1,440.00, below 2,000.00, so the linear amount is taken.
    if (mode == TFixedAsset::dmDegressive) {
        const Currency degressive = ScaledToCents(remaining, rate, kUnits);
        if (degressive >= linear)
            yearAmount = degressive;
    }
    // Taken before yearAmount is cut to part of a year, so it stays a twelfth of the full annual
    // amount.
    Currency monthAmount = ScaledToCents(yearAmount, 1, 12);

    std::uint32_t first = 1;
    std::uint32_t count = 12;
    if (firstYear) {
        // Each month takes a twelfth of the annual amount in grosze and December what is left of
        // the year's share (200.00 from April: 16.67 eight times, then 16.64), where every month
        // could take the same twelfth; kept so, as the plans have always been computed.
        first = std::uint32_t(start.Month);
        count = 13 - first;
        if (count != 12)
            yearAmount = MonthsShare(yearAmount, count);
    } else if (!recalculate) {
        // The asset runs out during this year, so the months needed are counted, rounding up. With
        // 50.00 left and 16.67 a month the count is 3, and the months get 16.67, 16.67 and 16.66.
        if (remaining < linear) {
            if (monthAmount <= Currency()) {
                // A write-off below half a grosz a month: what is left goes at once.
                count = 1;
            } else {
                const Currency cents = RoundToCents(remaining);
                count =
                    std::uint32_t(WholeQuotient(cents, monthAmount, AmountRounding::AwayFromZero));
            }
            if (count <= 1) {
                count = 1;
                monthAmount = remaining;
            }
            yearAmount = remaining;
        }
    } else {
        first = fromMonth;
        count = 13 - fromMonth;
        if (count != 12)
            yearAmount = MonthsShare(yearAmount, count);
    }
    if (first < 1 || first > 12)
        return;

    // Rounding the count up moves the closing write-off to the end of its period: 4 months counted
    // from January become 6, so a quarterly plan closes in June instead of April.
    const std::uint32_t frequency = asset->DepreciationFrequency.GetValue();
    if (frequency == TFixedAsset::dfQuarterly)
        count = RoundUpTo(count, 3);
    else if (frequency == TFixedAsset::dfYearly)
        count = RoundUpTo(count, 12);
    if (yearAmount > remaining)
        yearAmount = remaining;

    // Old amounts are cleared first because the loop below writes only in posting months and may
    // stop early; a switch from monthly to quarterly would otherwise leave the former monthly
    // amounts in between.
    if (recalculate)
        for (int i = 0; i < Months->GetCount(); ++i) {
            TDepreciationMonth* month = Months->GetItem(i);
            if (month->Month.GetValue() >= fromMonth && !month->Booked.GetValue())
                month->Amount.SetValue(Currency());
        }

    // The variable left is the part of the year's amount not yet posted, accrued what has built up
    // since the last posting, and posted the number of months passed, with or without a write-off.
    Currency left = yearAmount;
    Currency accrued;
    std::uint32_t posted = 0;
    for (std::uint32_t i = first; i <= 12; ++i, ++posted) {
        TDepreciationMonth* month = Months->FindMonth(i);
        accrued += monthAmount;
        // Keeps rounded months from exceeding the year: with 166.66 left, a month of 166.67 posts
        // 166.66 and later ones zero.
        if (accrued > left)
            accrued = left;
        // The closing month takes everything left, settling the rounding differences; months after
        // it are not touched.
        if (posted + 1 == count) {
            if (month)
                month->Amount.SetValue(left);
            break;
        }
        const bool postsNow = frequency == TFixedAsset::dfMonthly ||
                              (frequency == TFixedAsset::dfQuarterly && i % 3 == 0) ||
                              (frequency == TFixedAsset::dfYearly && i == 12);
        if (postsNow) {
            if (month && !(recalculate && month->Booked.GetValue()))
                month->Amount.SetValue(accrued);
            left -= accrued;
            accrued = Currency();
        }
    }
}

bool TDepreciationYearsList::IsFullyBooked() const
{
    for (int i = 0; i < GetCount(); ++i)
        if (const auto* year = GetItem(i); year->Months && !year->Months->IsFullyBooked())
            return false;
    return true;
}

TDepreciationYear* TDepreciationYearsList::FindYear(std::uint32_t year) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (auto* item = GetItem(i); item->Year.GetValue() == year)
            return item;
    return nullptr;
}

// Compares the year numbers instead of relying on list order; null for an empty list.
TDepreciationYear* TDepreciationYearsList::GetLastYear() const
{
    TDepreciationYear* last = nullptr;
    for (int i = 0; i < GetCount(); ++i)
        if (auto* item = GetItem(i); !last || item->Year.GetValue() > last->Year.GetValue())
            last = item;
    return last;
}

// Nearest earlier year in the list, which need not be the one directly before: for 2024 with 2020
// and 2022 present it is 2022.
TDepreciationYear* TDepreciationYearsList::GetPreviousYear(std::uint32_t year) const
{
    TDepreciationYear* found = nullptr;
    for (int i = 0; i < GetCount(); ++i) {
        auto* item = GetItem(i);
        if (item->Year.GetValue() < year &&
            (!found || item->Year.GetValue() > found->Year.GetValue()))
            found = item;
    }
    return found;
}

TFixedAsset::TFixedAsset(TBasicDataObject* owner, int linkColumn, bool bare)
    : TBasicDataObject(kClassId, owner, linkColumn)
{
    if (!bare)
        Years = &Attach(std::make_unique<TDepreciationYearsList>(this, 853));
    // Follows from the registration date the object starts with; a later change of that date does
    // not pass through here.
    DepreciationStart.SetValue(GetDefaultDepreciationStart());
}

// Registration on 15 March gives 30 April. CalculateMonths uses the month and year of this date,
// so write-offs begin with April.
TDateTime TFixedAsset::GetDefaultDepreciationStart() const
{
    return LastDayOfNextMonth(RegistrationDate.GetValue());
}

// A non-zero updated value replaces the initial one, zero meaning there is none; improvements are
// added in both cases.
Currency TFixedAsset::GetDepreciableValue() const
{
    const Currency updated = UpdatedInitialValue.GetValue();
    return (updated != Currency() ? updated : InitialValue.GetValue()) +
           ImprovementValue.GetValue();
}

Currency TFixedAsset::GetTotalDepreciation() const
{
    Currency total = PreviousDepreciation.GetValue();
    if (Years)
        for (int i = 0; i < Years->GetCount(); ++i)
            if (const auto* year = Years->GetItem(i); year->Months)
                total += year->Months->GetBookedTotal();
    return total;
}

// CalculateMonths and its degressive base start from this figure, so planned but unbooked months
// are still contained in it.
Currency TFixedAsset::GetRemainingValue() const
{
    if (Liquidated.GetValue())
        return {};
    return GetDepreciableValue() - GetTotalDepreciation();
}

// The month of liquidation still counts: with liquidation on 15 March, March passes and April does
// not.
bool TFixedAsset::DepreciatesIn(std::uint16_t year, std::uint16_t month) const
{
    return !Liquidated.GetValue() || LiquidationDate.GetValue() >= FirstDayOf(year, month);
}

Currency TFixedAsset::GetMonthDepreciation(std::uint16_t year, std::uint16_t month) const
{
    if (!Years || month < 1 || month > 12 || !DepreciatesIn(year, month))
        return {};
    for (int i = 0; i < Years->GetCount(); ++i) {
        const TDepreciationYear* item = Years->GetItem(i);
        if (item->Year.GetValue() != year || !item->Months)
            continue;
        if (const TDepreciationMonth* found = item->Months->FindMonth(month))
            return found->Amount.GetValue();
    }
    return {};
}

// Zero months stay unbooked, which matches IsFullyBooked, where they are not open either.
void TFixedAsset::MarkMonthDepreciationBooked(std::uint16_t year, std::uint16_t month)
{
    if (!Years || month < 1 || month > 12 || !DepreciatesIn(year, month))
        return;
    for (int i = 0; i < Years->GetCount(); ++i) {
        TDepreciationYear* item = Years->GetItem(i);
        if (item->Year.GetValue() != year || !item->Months)
            continue;
        for (int j = 0; j < item->Months->GetCount(); ++j) {
            TDepreciationMonth* found = item->Months->GetItem(j);
            if (found->Month.GetValue() == month && found->Amount.GetValue() != Currency())
                found->Booked.SetValue(true);
        }
    }
}

TFixedAssetsRecord::TFixedAssetsRecord(TBasicDataObject* owner, int linkColumn, bool bare)
    : TBasicDataObject(kClassId, owner, linkColumn)
{
    // The record exists once, under the fixed id 1.
    SetId(1);
    if (!bare)
        Assets = &Attach(std::make_unique<TFixedAssetsList>(this, 840));
}

Currency TFixedAssetsRecord::GetMonthDepreciationTotal(std::uint16_t year,
                                                       std::uint16_t month) const
{
    Currency total;
    if (Assets)
        for (int i = 0; i < Assets->GetCount(); ++i)
            total += Assets->GetItem(i)->GetMonthDepreciation(year, month);
    return total;
}

void TFixedAssetsRecord::MarkMonthDepreciationBooked(std::uint16_t year, std::uint16_t month)
{
    if (Assets)
        for (int i = 0; i < Assets->GetCount(); ++i)
            Assets->GetItem(i)->MarkMonthDepreciationBooked(year, month);
}

} // namespace Lgdataspace

#include "StoredSingleton.h"

void Lgdataspace::EnsureFixedAssetsRecordStored()
{
    // Built bare, so no assets list is created just to make sure the record itself is stored.
    TFixedAssetsRecord record(nullptr, 0, true);
    EnsureObjectOneStored(record);
}
