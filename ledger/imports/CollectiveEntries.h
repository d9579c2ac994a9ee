#pragma once

#include "Currency.h"
#include "DateTime.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace Lgdataspace {
class TBookItem;
class TBookItemsList;
class TEwBookItem;
class TEwBookItemsList;
} // namespace Lgdataspace

// What the imports share for their collective entries: one entry per period on its last day, for
// no named customer and kept out of VAT accounting.
namespace Collectiveentries {

// "<word> MM.YYYY" of the period's last day.
QString PeriodLabel(const QString& word, TDateTime dateTo);

// The period's last day as the entry's dates and its VAT record's; no customer, no VAT accounting.
void SetBookItemDates(Lgdataspace::TBookItem& item, TDateTime dateTo);
void SetEwBookItemDates(Lgdataspace::TEwBookItem& item, TDateTime dateTo);

// The book amounts (book) or totals (lump-sum record) of the entries that are not deleted and
// that counts takes.
Currency BookItemsSum(const Lgdataspace::TBookItemsList& items,
                      const std::function<bool(const Lgdataspace::TBookItem&)>& counts);
Currency EwBookItemsSum(const Lgdataspace::TEwBookItemsList& items,
                        const std::function<bool(const Lgdataspace::TEwBookItem&)>& counts);

// The label as number and description, the sum in the account's column.
void FillBookItem(Lgdataspace::TBookItem& item, const QString& label, Currency sum,
                  std::uint32_t account);
// The label as number, the sum at the rate.
void FillEwBookItem(Lgdataspace::TEwBookItem& item, const QString& label, Currency sum,
                    double rate);

} // namespace Collectiveentries
