/*
 * Filters a row table down to one schema version and gathers its choice groups, giving the plan
 * from which rows are built.
 */
#include "JpkV7Rows.h"

#include <map>

JpkV7RowPlan JpkV7PlanRow(std::span<const JpkV7RowChild> table, JpkV7Schema schema)
{
    JpkV7RowPlan plan;
    std::map<int, std::vector<std::size_t>> groups;
    const std::size_t typeColumn = schema == JpkV7Schema::V3 ? 1 : 0;
    for (const JpkV7RowChild& c : table) {
        if (!JpkV7Has(c.Versions, schema))
            continue;
        // Taken before the push, the size is this child's own place.
        if (c.Choice > 0)
            groups[c.Choice].push_back(plan.Children.size());
        plan.Children.push_back({QString::fromLatin1(c.Name), c.TypeId[typeColumn], c.Optional});
    }
    for (auto& [number, places] : groups)
        plan.Choices.push_back(std::move(places));
    return plan;
}
