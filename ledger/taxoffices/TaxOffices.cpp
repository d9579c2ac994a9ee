#include "TaxOffices.h"

#include "TaxOfficeTable.h"

std::shared_ptr<const XsdEnumeration> TaxOfficeItems()
{
    static const auto items = [] {
        std::vector<TXsdEnumeratedItem> rows;
        rows.reserve(std::size(kTaxOffices));
        for (const TaxOfficeRow& row : kTaxOffices)
            rows.push_back(
                {TMultiVar(QString::fromLatin1(row.Code)), QString::fromUtf8(row.Name), QString()});
        return std::make_shared<const XsdEnumeration>(std::move(rows));
    }();
    return items;
}
