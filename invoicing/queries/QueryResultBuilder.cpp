/*
 * Sends a query to the block that answers its id and fails when no block does. Three ids are
 * matched here; for the others the blocks are asked in turn, and each tells by its result whether
 * the id was its own.
 */
#include "QueryResultBuilder.h"

#include "FvQueries.h"
#include "InvoiceLineLists.h"

namespace Dbstorage {

void BuildFvQueryResult(TDBStorage& storage, TQueryRequest& query)
{
    // A query reads and changes nothing: each document's totals are summed once, not per cell.
    const TInvoiceFiguresScope figures;
    // One frame serves the whole query, so the texts it shares are kept until the answer is
    // complete.
    TQueryFrame frame(storage, query);
    if (query.QueryId == 1) {
        FvQueries::MemoDictionaryEntries(frame);
        return;
    }
    if (query.QueryId == 35) {
        FvQueries::SalesDocumentRegister(frame);
        return;
    }
    if (query.QueryId == 44) {
        FvQueries::SalesRegister(frame);
        return;
    }
    // The chain stops at the first block that answers true, so no later block can add to the same
    // answer.
    if (FvQueries::ChildIdList(frame) || FvQueries::DictionaryList(frame) ||
        FvQueries::DocumentList(frame) || FvQueries::VatSalesList(frame) ||
        FvQueries::WarehouseAndFinanceList(frame) || FvQueries::DirectoryList(frame) ||
        FvQueries::DocumentNumberQuery(frame))
        return;
    FailQuery(qecQueryDoesntExist);
}

void InstallQueryResultBuilder()
{
    SetQueryResultBuilder(&BuildFvQueryResult);
}

} // namespace Dbstorage
