/*
 * Filters the country table into one list per version, all made together on the first call: BQ,
 * marked V6, is left out of list 0 and enters lists 1 to 3.
 */
#include "EdCountryCodes.h"

#include <array>

std::shared_ptr<const XsdEnumeration> EdCountryItems(EdCountryList list)
{
    static const auto lists = [] {
        std::array<std::shared_ptr<const XsdEnumeration>, 4> made;
        for (std::size_t v = 0; v < made.size(); ++v) {
            std::vector<TXsdEnumeratedItem> items;
            for (const EdCountryRow& row : edcountry::kRows)
                if (std::size_t(row.Since) <= v)
                    items.push_back({TMultiVar(QString::fromLatin1(row.Code)), {}, {}});
            made[v] = std::make_shared<const XsdEnumeration>(std::move(items));
        }
        return made;
    }();
    return lists[std::size_t(list)];
}
