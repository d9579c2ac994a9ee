/*
 * Gives the sending and the handling side of action 51 the same value names and sub-action
 * numbers. Both travel inside the request, so a changed name or number takes effect only when both
 * sides are built with it.
 */
#pragma once

// Names of the ledger's own request values (action 51), shared by the senders and the handler.
namespace Lgnetwork {

inline constexpr char kDocumentType[] = "documenttype";
inline constexpr char kDocumentDate[] = "documentdate";
inline constexpr char kSeqNoPrefix[] = "seqnoprefix";
inline constexpr char kSeqNoSuffix[] = "seqnosuffix";
inline constexpr char kSeqNoPadding[] = "seqnopadding";
inline constexpr char kReferentialSeqNo[] = "referentialseqno";
inline constexpr char kReferentialDocumentId[] = "referentialdocumentid";
// Carries a class id: the handler looks up the document's container by it.
inline constexpr char kReferentialObjectType[] = "referentialobjecttype";
inline constexpr char kId1[] = "id1";
inline constexpr char kId2[] = "id2";

// The sub-actions of action 51 ("exaction").
enum TLedgerAction : int
{
    // Each sub-action needs a row in TLgDBServer::DoExtendedAction, which answers numbers it does
    // not know with an error.
    laNextDocumentNumber = 1,
    laInternalReceiptsDateRange = 2,
    laNumberInUse = 3,
    laDeleteNumberDuplicates = 4,
    laInternalReceiptsCount = 5,
    laLastDocumentNumber = 6,
    laSyncEquipmentRecordItems = 8,
    laCostUpdateReceiptsCount = 10,
    laCostUpdateReceiptsDateRange = 11,
    laVatRegisterSearch = 12,
    laViesCheck = 13,
    laHasCashRegisterPayment = 14,
    laDetachCashRegisterPayments = 15,
    laSwapCashRegisterPayments = 16,
};

} // namespace Lgnetwork
