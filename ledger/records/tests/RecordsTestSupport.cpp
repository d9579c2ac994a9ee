/*
 * Creates a receipt, fills its document fields and inserts it into the given store. One template
 * does the work for both receipt types, so the two public functions differ only in the type they
 * pick.
 */
#include "RecordsTestSupport.h"

using namespace Lgdataspace;

namespace {

template <class TReceipt>
std::uint32_t StoreReceipt(LedgerDatabase& db, std::uint32_t type, const QString& number,
                           double issued, std::uint32_t bookItem, std::uint32_t bookedClass)
{
    TReceipt receipt;
    // DocumentData is used straight after construction, so a type passed as TReceipt has to create
    // it in its default constructor.
    receipt.DocumentData->DocumentType.SetValue(type);
    receipt.DocumentData->SeqNo.SetAsString(number);
    receipt.DocumentData->IssueDate.SetValue(issued);
    receipt.DocumentData->BookItemId.SetValue(bookItem);
    receipt.DocumentData->BookItemId2.SetValue(bookedClass);
    db.Store.InsertObjectTree(receipt);
    return receipt.Id();
}

} // namespace

std::uint32_t StoreInternal(LedgerDatabase& db, std::uint32_t type, const QString& number,
                            double issued, std::uint32_t bookItem, std::uint32_t bookedClass)
{
    return StoreReceipt<TInternalReceipt>(db, type, number, issued, bookItem, bookedClass);
}

std::uint32_t StoreCostUpdate(LedgerDatabase& db, std::uint32_t type, const QString& number,
                              double issued, std::uint32_t bookItem, std::uint32_t bookedClass)
{
    return StoreReceipt<TCostUpdateReceipt>(db, type, number, issued, bookItem, bookedClass);
}
