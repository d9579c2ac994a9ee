/*
 * Turns the constant office table into one shared list of items and finds the code for a code or a
 * name.
 */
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

QString TaxOfficeCodeNamed(const QString& codeOrName)
{
    const QString name = codeOrName.trimmed();
    // The code is compared untrimmed, the name trimmed: "0202 " finds nothing, " drugi urząd
    // skarbowy w rzeszowie " gives 1822.
    for (const TaxOfficeRow& row : kTaxOffices)
        if (codeOrName == QLatin1StringView(row.Code) ||
            (!name.isEmpty() &&
             QString::compare(name, QString::fromUtf8(row.Name), Qt::CaseInsensitive) == 0))
            return QString::fromLatin1(row.Code);
    return {};
}
