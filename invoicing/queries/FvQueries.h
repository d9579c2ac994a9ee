#pragma once

#include "QueryFrame.h"

#include <cstdint>
#include <span>

// The query blocks of the builder, each for the query ids its table lists.
namespace Dbstorage::FvQueries {

void MemoDictionaryEntries(TQueryFrame& frame);
// Query 35: every issued sales document, with its amounts, payments and tax-reporting marks.
// Each document is read without the parts that none of the register's cells reads.
void SalesDocumentRegister(TQueryFrame& frame);
// The same leaving unread the parts linked through unreadLinks (as TDocumentReader takes them).
void SalesDocumentRegister(TQueryFrame& frame, std::span<const std::uint16_t> unreadLinks);
// Both answer false for an id that is not theirs.
bool ChildIdList(TQueryFrame& frame);
bool DictionaryList(TQueryFrame& frame);
// The sales document lists and their item exports.
bool DocumentList(TQueryFrame& frame);
// Warehouse notes, payment documents, reminders and demands, interest notes, fiscal receipts
// and accounting notes.
bool WarehouseAndFinanceList(TQueryFrame& frame);
// The customer and product directories, the invoice cycles and the stock events of a stock item.
bool DirectoryList(TQueryFrame& frame);
// Queries 109 and 116: the VAT-relevant sales documents of a period.
bool VatSalesList(TQueryFrame& frame);
// Queries 36, 38 and 39: the numbered documents, the last number of a type, the next number of
// a template.
bool DocumentNumberQuery(TQueryFrame& frame);
// Query 44: the sales register, a row per document and tax rate.
void SalesRegister(TQueryFrame& frame);

} // namespace Dbstorage::FvQueries
