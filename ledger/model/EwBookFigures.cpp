/*
 * Reads the entries of a record's active months once and answers later questions about totals from
 * the arrays filled then. The TEwBookFigures constructor does the whole walk; TEwBookFiguresScope
 * hangs the result on the months list, where months and entry lists look for it before they sum
 * for themselves. The answers must match those live sums, so a change to the rules here or in
 * EwBookItem.cpp has to be made in both. Months are held by address and entries by index, so the
 * figures hold only while the list stays unchanged.
 */
#include "EwBookFigures.h"

#include "EwBook.h"

#include <algorithm>
#include <cmath>

namespace Lgdataspace {

// Rates are compared exactly, with no tolerance; the index found serves FRateTotals and
// RateAmount::Rate as well.
std::optional<std::uint32_t> TEwBookMonthFigures::RateIndex(double rate) const
{
    for (std::size_t r = 0; r < FRates.size(); ++r)
        if (FRates[r] == rate)
            return std::uint32_t(r);
    return std::nullopt;
}

Currency TEwBookMonthFigures::TotalAtRate(double rate) const
{
    const std::optional<std::uint32_t> r = RateIndex(rate);
    return r ? FRateTotals[*r] : Currency();
}

// value(i) is asked for the booked entries in increasing order.
template <typename Value>
std::vector<Currency> TEwBookMonthFigures::RunningTotalsOf(Value value) const
{
    // Left-out entries need the finished sum, hence the second pass: booked 100, left out,
    // deleted, booked 50 gives 100, 150, 0, 150.
    std::vector<Currency> totals(FStates.size());
    Currency sum;
    for (std::size_t i = 0; i < FStates.size(); ++i) {
        if (FStates[i] == Booked)
            sum += value(i);
        totals[i] = sum;
    }
    // Entries left out of the record show the whole month; deleted ones nothing.
    for (std::size_t i = 0; i < FStates.size(); ++i) {
        if (FStates[i] == Deleted)
            totals[i] = {};
        else if (FStates[i] == LeftOut)
            totals[i] = sum;
    }
    return totals;
}

std::vector<Currency> TEwBookMonthFigures::RunningTotals() const
{
    return RunningTotalsOf([this](std::size_t i) { return FEntryTotals[i]; });
}

std::vector<Currency> TEwBookMonthFigures::RunningTotalsAtRate(double rate) const
{
    const std::optional<std::uint32_t> r = RateIndex(rate);
    if (!r)
        return std::vector<Currency>(FStates.size());
    // The cursor only moves forward, which works because FAmounts is in entry order and entries
    // are asked for in increasing order; otherwise rows already passed would be missed.
    std::size_t next = 0;
    return RunningTotalsOf([this, r, &next](std::size_t i) {
        while (next < FAmounts.size() && FAmounts[next].Entry < i)
            ++next;
        for (std::size_t k = next; k < FAmounts.size() && FAmounts[k].Entry == i; ++k)
            if (FAmounts[k].Rate == *r)
                return FAmounts[k].Amount;
        return Currency();
    });
}

TEwBookFigures::TEwBookFigures(const TEwBookMonthsList& months)
{
    FMonths.reserve(std::size_t(months.GetCount()));
    std::vector<std::uint32_t> entryRates;
    for (int m = 0; m < months.GetCount(); ++m) {
        const TEwBookMonth* month = months.GetItem(m);
        if (!month->IsNotDeleted())
            continue;
        TEwBookMonthFigures& figures = FMonths.emplace_back();
        figures.FMonth = month;
        figures.FNumber = month->Month.GetValue();
        if (!month->Items)
            continue;
        const TEwBookItemsList& items = *month->Items;
        const auto count = std::size_t(items.GetCount());
        // Every entry starts as Deleted, so the ones skipped below need no further writing.
        figures.FStates.assign(count, TEwBookMonthFigures::Deleted);
        figures.FEntryTotals.assign(count, Currency());
        for (std::size_t i = 0; i < count; ++i) {
            const TEwBookItem& item = *items.GetItem(int(i));
            if (!item.IsNotDeleted())
                continue;
            if (!item.IsBooked()) {
                figures.FStates[i] = TEwBookMonthFigures::LeftOut;
                continue;
            }
            figures.FStates[i] = TEwBookMonthFigures::Booked;
            Currency total;
            entryRates.clear();
            for (int a = 0; item.Amounts && a < item.Amounts->GetCount(); ++a) {
                const TEwBookAmount& amount = *item.Amounts->GetItem(a);
                if (!amount.IsNotDeleted())
                    continue;
                const Currency value = amount.Amount.GetValue();
                // The entry's total takes every active amount, even one that no rate total counts:
                // 100 and 50 both at 3.0 give a total of 150 but 100 at the rate.
                total += value;
                // A rate equal to nothing is never asked for.
                const double rate = amount.Rate.GetValue();
                if (std::isnan(rate))
                    continue;
                const auto found = std::find(figures.FRates.begin(), figures.FRates.end(), rate);
                // Worked out before push_back, which may invalidate found; for a new rate it is
                // the old size, the index the rate is about to get.
                const auto r = std::uint32_t(found - figures.FRates.begin());
                if (found == figures.FRates.end()) {
                    figures.FRates.push_back(rate);
                    figures.FRateTotals.emplace_back();
                }
                // The entry's amount at a rate is its first one there, as FindRate reads it.
                if (std::find(entryRates.begin(), entryRates.end(), r) != entryRates.end())
                    continue;
                entryRates.push_back(r);
                figures.FAmounts.push_back({std::uint32_t(i), r, value});
                figures.FRateTotals[r] += value;
            }
            figures.FEntryTotals[i] = total;
            figures.FTotal += total;
            if (item.SkipFromHealth.GetValue())
                figures.FSkipFromHealthTotal += total;
        }
    }
}

const TEwBookMonthFigures* TEwBookFigures::Find(const TEwBookMonth& month) const
{
    // Matched by address: another month with the same number is not taken for this one.
    for (const TEwBookMonthFigures& figures : FMonths)
        if (figures.FMonth == &month)
            return &figures;
    return nullptr;
}

Currency TEwBookFigures::TotalToDate(std::int32_t number) const
{
    Currency sum;
    for (const TEwBookMonthFigures& figures : FMonths)
        if (figures.FNumber <= number)
            sum += figures.FTotal;
    return sum;
}

Currency TEwBookFigures::TotalAtRateToDate(std::int32_t number, double rate) const
{
    Currency sum;
    for (const TEwBookMonthFigures& figures : FMonths)
        if (figures.FNumber <= number)
            sum += figures.TotalAtRate(rate);
    return sum;
}

TEwBookFiguresScope::TEwBookFiguresScope(const TEwBookMonthsList& months) : FMonths(months)
{
    // An outer scope's figures are kept and FOwns stays false, so the end of this scope leaves
    // them in place.
    if (months.FFigures)
        return;
    months.FFigures = std::make_unique<TEwBookFigures>(months);
    FOwns = true;
}

TEwBookFiguresScope::~TEwBookFiguresScope()
{
    if (FOwns)
        FMonths.FFigures.reset();
}

} // namespace Lgdataspace
