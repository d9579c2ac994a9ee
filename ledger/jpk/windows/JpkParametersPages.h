#pragma once

#include <cstdint>
#include <vector>

class QTabWidget;
class UiServices;

// What the parameters windows of the JPK creations share.

// The tabs of the two pages: as high as the window's buttons and a quarter of the window wide.
void SizeJpkParametersTabs(QTabWidget& pages, int windowWidth);

// Asks whether to go on although the taxpayer data of the header are incomplete; false for No.
bool ContinueWithIncompleteTaxpayer(UiServices& ui);

// Replaces the items of the driver's list, when it gave one, by new items that carry only the
// ids of the chosen books; the driver reads them in full.
template <typename List> void HandOverIds(List* list, const std::vector<std::uint32_t>& ids)
{
    if (!list)
        return;
    while (list->GetCount() > 0)
        list->DeleteItemAt(0);
    for (const std::uint32_t id : ids)
        list->CreateItem()->SetId(id);
}
