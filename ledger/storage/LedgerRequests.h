#pragma once

#include "DateTime.h"
#include "StringUtils.h"

#include <QString>

#include <cstdint>

namespace Lgdataspace {
class TBasicDocument;
}

// The ledger's own requests (action 51) through the process's database client: document
// numbers, receipt dates and counts, and the cash-basis payments of book entries. Each call
// sends one request and waits for its reply; failures of the client pass to the caller, and a
// failure reply of the handler is read like any other reply.

QString RequestNextSeqNo(std::uint32_t documentType, TDateTime documentDate, const QString& prefix,
                         const QString& suffix, std::uint32_t padding);
// Both dates 0 unless the reply has exactly the two dates.
void GetInternalReceiptsDateRange(TDateTime& first, TDateTime& last);
void GetCostUpdateReceiptsDateRange(TDateTime& first, TDateTime& last);
void GetDocumentsDateRange(int subAction, TDateTime& first, TDateTime& last);
// True when another document carries the receipt's number.
bool CheckReferentialSeqNo(const Lgdataspace::TBasicDocument& document);
void DeleteReferentialSeqNoDuplicates(const Lgdataspace::TBasicDocument& document);
int CountInternalReceipts();
int CountCostUpdateReceipts();
// The empty text when the type has no number yet.
QString GetLastSeqNo(std::uint32_t documentType);

bool BookItemHasCashRegisterPayment(std::uint32_t bookItemId);
void UnlinkBookItemPayments(std::uint32_t bookItemId);
void UnlinkBookItemsPayments(const UIntList& bookItemIds);
void SwapBookItemsPayments(std::uint32_t firstId, std::uint32_t secondId);
// Brings the equipment items' links to book entries up to date; the reply says nothing.
void SyncEquipmentRecordItems();
