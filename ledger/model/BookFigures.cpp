#include "BookFigures.h"

#include "BookMonth.h"

#include <algorithm>

namespace Lgdataspace {

TBookFigures::TBookFigures(const TBookMonthsList& months)
{
    FMonths.reserve(std::size_t(months.GetCount()));
    for (int i = 0; i < months.GetCount(); ++i) {
        const TBookMonth* month = months.GetItem(i);
        if (!month->IsNotDeleted())
            continue;
        HealthMonthFigures figures{
            month, month->Month.GetValue(), month->ComputeColumnTotals(), {}};
        if (const TBookItemsList* items = month->Items) {
            figures.Entries.reserve(std::size_t(items->GetCount()));
            for (int j = 0; j < items->GetCount(); ++j) {
                const TBookItem* item = items->GetItem(j);
                if (!item->IsNotDeleted() || !item->IsCountedInColumns())
                    continue;
                RunningSum entry{item->ItemPos.GetValue(), {}};
                for (int kind = Sales; kind <= ResearchCosts; ++kind)
                    entry.Sum[kind] = item->ColumnValue(kind);
                figures.Entries.push_back(entry);
            }
            std::stable_sort(
                figures.Entries.begin(), figures.Entries.end(),
                [](const RunningSum& a, const RunningSum& b) { return a.ItemPos < b.ItemPos; });
            for (std::size_t j = 1; j < figures.Entries.size(); ++j)
                figures.Entries[j].Sum += figures.Entries[j - 1].Sum;
        }
        FMonths.push_back(std::move(figures));
    }
}

const TBookFigures::HealthMonthFigures* TBookFigures::Find(const TBookMonth& month) const
{
    for (const auto& m : FMonths)
        if (m.Month == &month)
            return &m;
    return nullptr;
}

ColumnTotals TBookFigures::MonthTotals(const TBookMonth& month) const
{
    const HealthMonthFigures* figures = Find(month);
    return figures ? figures->Totals : month.ComputeColumnTotals();
}

template <typename Include> ColumnTotals TBookFigures::SumMonths(Include include) const
{
    ColumnTotals sum;
    for (const auto& m : FMonths)
        if (include(m.Number))
            sum += m.Totals;
    return sum;
}

ColumnTotals TBookFigures::TotalsBefore(const TBookMonth& month) const
{
    const std::int32_t number = month.Month.GetValue();
    return SumMonths([number](std::int32_t n) { return n < number; });
}

ColumnTotals TBookFigures::TotalsUpTo(const TBookMonth& month) const
{
    const std::int32_t number = month.Month.GetValue();
    return SumMonths([number](std::int32_t n) { return n <= number; });
}

ColumnTotals TBookFigures::EntriesUpTo(const TBookMonth& month, std::int32_t itemPos) const
{
    const HealthMonthFigures* figures = Find(month);
    if (!figures)
        return {};
    const auto& entries = figures->Entries;
    const auto after = std::upper_bound(
        entries.begin(), entries.end(), itemPos,
        [](std::int32_t pos, const RunningSum& entry) { return pos < entry.ItemPos; });
    return after == entries.begin() ? ColumnTotals() : std::prev(after)->Sum;
}

TBookFiguresScope::TBookFiguresScope(TBookMonthsList& months) : FMonths(months)
{
    if (months.FFigures)
        return;
    months.FFigures = std::make_unique<TBookFigures>(months);
    FOwns = true;
}

TBookFiguresScope::~TBookFiguresScope()
{
    if (FOwns)
        FMonths.FFigures.reset();
}

} // namespace Lgdataspace
