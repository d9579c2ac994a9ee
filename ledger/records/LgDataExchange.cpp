/*
 * Builds one CSV exchange configuration with a single item, for the customer class, on the first
 * call and hands the same object to later callers.
 */
#include "LgDataExchange.h"

#include "CsvExchangeUtility.h"
#include "LedgerClassIds.h"

#include <cstdint>
#include <memory>

namespace Lgdataexchange {

namespace {

constexpr std::uint32_t kCustomersCsvQuery = 24;
constexpr std::uint32_t kCustomerColumns[] = {202, 203, 204}; // name, address, VAT id

std::unique_ptr<Dataexchange::TCsvExchangeUtility> Configure()
{
    auto utility = std::make_unique<Dataexchange::TCsvExchangeUtility>();
    Dataexchange::TCsvExchangeItem& item = utility->AddItem(Lgdataspace::kCustomerClass);
    item.QueryId = kCustomersCsvQuery;
    // Emptied first, so that the set ends up with just the ids of kCustomerColumns, whatever
    // AddItem put there.
    item.PossibleColumns.Clear();
    for (const std::uint32_t id : kCustomerColumns)
        item.PossibleColumns.Insert(id);
    item.SelectAllPossibleColumns();
    item.CanImport = true;
    return utility;
}

} // namespace

Dataexchange::TCsvExchangeUtility& LgCsvExchangeUtility()
{
    static const std::unique_ptr<Dataexchange::TCsvExchangeUtility> utility = Configure();
    return *utility;
}

} // namespace Lgdataexchange
