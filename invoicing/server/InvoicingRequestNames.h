/*
 * Gives senders and handler one set of value names and sub-action codes to compile against, so
 * that a request is written and read with the same texts and numbers.
 */
#pragma once

// Names of the invoicing handler's own request values (action 51), shared by the senders and the
// handler; compared lower-cased like every request name. The main program's handler has a list
// of its own.
namespace Fvnetwork {

// Holds one number for most actions, but a semicolon-separated list, parallel to the ids, when
// documents are marked paid.
inline constexpr char kDocumentType[] = "documenttype";
inline constexpr char kDocumentDate[] = "documentdate";
inline constexpr char kSeqNoPrefix[] = "seqnoprefix";
inline constexpr char kSeqNoSuffix[] = "seqnosuffix";
inline constexpr char kSeqNoPadding[] = "seqnopadding";
inline constexpr char kReferentialSeqNo[] = "referentialseqno";
inline constexpr char kReferentialDocumentId[] = "referentialdocumentid";
inline constexpr char kReferentialObjectType[] = "referentialobjecttype";
// The value is Base64 of UTF-8 text with one product name per line. Blank lines count as names,
// which keeps the reply lines in step with the request.
inline constexpr char kProductNames[] = "productnames";
// Written by the data model's stock requests; the handler reads none of these four groups.
inline constexpr char kStocksAvailabilityOption[] = "stocksavailabilityoption";
// Read by the stock availability action: absent or true puts the quantity in the reply, false
// leaves it at zero.
inline constexpr char kStocksIncludeAvailability[] = "stocksincludeavailability";
inline constexpr char kStocksAvailabilityOrdered[] = "stocksavailabilityordered";
inline constexpr char kStocksAvailabilityOrderedStartDate[] = "stocksavailabilityorderedstartdate";
inline constexpr char kStocksAvailabilityOrderedEndDate[] = "stocksavailabilityorderedenddate";
inline constexpr char kStocksAvailabilitySupplies[] = "stocksavailabilitysupplies";
inline constexpr char kStocksAvailabilitySuppliesStartDate[] =
    "stocksavailabilitysuppliesstartdate";
inline constexpr char kStocksAvailabilitySuppliesEndDate[] = "stocksavailabilitysuppliesenddate";
// The number of events to keep for each stock item; 0 removes them all.
inline constexpr char kInventoryHistoryItemLimit[] = "inventoryhistoryitemlimit";
// The product left out of the fiscal name check, so that its own name is not reported as taken.
inline constexpr char kReferentialProductId[] = "referentialproductid";
inline constexpr char kFiscalName[] = "fiscalname";
// Trimmed before it is compared with the customers' tax ids.
inline constexpr char kNip[] = "nip";
inline constexpr char kRegon[] = "regon";
inline constexpr char kKrs[] = "krs";

// The sub-actions of action 51 ("exaction").
enum TFvAction : int
{
    // The numbers themselves travel in requests, so changing one breaks any sender built with the
    // old value. A new action should take an unused number.
    faGetNextSeqNo = 1,
    faGetLastSeqNo = 2,
    faResetCurrencies = 3,
    faUpdateCurrencies = 4,
    faHasDocumentsWithSeqNo = 5,
    faDeleteDocumentsWithSeqNo = 6,
    faSaleDocumentsDateRange = 7,
    faSaleDocumentsCount = 8,
    faPaymentDocumentsDateRange = 9,
    faPaymentDocumentsCount = 10,
    faFindInvoiceByData = 11,
    faDetachPaymentDocuments = 12,
    faMarkDocumentsPaid = 13,
    faRemindersDateRange = 14,
    faRemindersCount = 15,
    faInterestNotesDateRange = 16,
    faInterestNotesCount = 17,
    faAccountingNotesCount = 18,
    faAccountingNotesDateRange = 19,
    faFindStockItem = 20,
    faStockEventDates = 21,
    faStockAvailability = 22,
    faWarehouseDocumentsCount = 23,
    faWarehouseDocumentsDateRange = 24,
    faInvoiceDataRefersTo = 25,
    faTrimStockHistory = 26,
    faFiscalReceiptsCount = 27,
    faFiscalReceiptsDateRange = 28,
    faIsFiscalNameUsed = 29,
    faFiscalData = 30,
    faUnlinkFiscalReceipts = 31,
    faHasFiscalReceipt = 32,
    faCheckDictionaryDuplicate = 33,
    faMergeIntoDictionaryRecords = 34,
    faMergeIntoDictionaryObjects = 35,
    faRegonSearch = 36,
    faRegonAgreement = 37,
    faRegonAcceptAgreement = 38,
    faCustomerWithTaxIdExists = 39,
    faViesCheck = 40,
    faCurrencyRate = 41,
    faVatRegisterSearch = 42,
};

} // namespace Fvnetwork
