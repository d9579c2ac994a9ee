#pragma once

#include <cstdint>

struct TQueryRequest;

namespace Dbstorage {

class TLgDBStorage;

// The query builders of the ledger store, one per query kind; each reads the request's
// parameters and appends its columns and rows, or throws EStorageError with the code.
namespace LedgerQueries {

void ChildIds(TLgDBStorage& store, TQueryRequest& query);
void EwBookAmounts(TLgDBStorage& store, TQueryRequest& query);
void MemoDictionary(TLgDBStorage& store, TQueryRequest& query);
void Customers(TLgDBStorage& store, TQueryRequest& query);
void Books(TLgDBStorage& store, TQueryRequest& query);
void BookSummary(TLgDBStorage& store, TQueryRequest& query);
void VatRegister(TLgDBStorage& store, TQueryRequest& query);
void NextDocumentNumber(TLgDBStorage& store, TQueryRequest& query);
void InternalReceipts(TLgDBStorage& store, TQueryRequest& query);
void NumberedDocuments(TLgDBStorage& store, TQueryRequest& query);
void BookItemTemplates(TLgDBStorage& store, TQueryRequest& query);
void LastDocumentNumber(TLgDBStorage& store, TQueryRequest& query);
void CostUpdateReceipts(TLgDBStorage& store, TQueryRequest& query);
void CashRegisters(TLgDBStorage& store, TQueryRequest& query);
void EwBooks(TLgDBStorage& store, TQueryRequest& query);
void EwBookItemTemplates(TLgDBStorage& store, TQueryRequest& query);

} // namespace LedgerQueries

} // namespace Dbstorage
