#include "JpkV7Rows.h"

#include <map>

void JpkV7BuildRow(TXsdElement& row, std::span<const JpkV7RowChild> table, JpkV7Schema schema)
{
    std::map<int, TXsdElement::TChoice> groups;
    const std::size_t typeColumn = schema == JpkV7Schema::V3 ? 1 : 0;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const JpkV7RowChild& c = table[i];
        if (!JpkV7Has(c.Versions, schema))
            continue;
        auto* child = new TXsdElement(&row, QString::fromLatin1(c.Name), c.TypeId[typeColumn]);
        if (c.Optional)
            child->Required = 0;
        if (c.Choice > 0)
            groups[c.Choice].push_back(child);
    }
    for (const auto& [number, group] : groups)
        row.AddChoice(group);
}
