/*
 * Builds each owned-object table by joining one more entry onto its base table, so an inherited
 * object keeps its index in every derived class. A table must stand below the one it extends,
 * because FvJoin needs that constant already defined.
 */
#pragma once

// The owned-object tables of the document classes, each starting with its base class's table.
// Only the classes' own sources include this: it needs every owned class complete.

#include "CorrectingInvoice.h"
#include "Corrections.h"
#include "Customer.h"
#include "Documents.h"
#include "Invoice.h"
#include "InvoiceExtras.h"
#include "InvoiceLineLists.h"
#include "Parties.h"
#include "PaymentDocuments.h"
#include "Payments.h"
#include "RegularInvoice.h"
#include "Reminders.h"
#include "SaleDocuments.h"
#include "TransactionTerms.h"
#include "WarehouseDocuments.h"

// The header is at index 0, where TBasicDocument::Header() looks for it.
inline constexpr FvOwnedDecl kBasicDocumentOwned[] = {
    FvSubObject<TBasicDocumentData>(TBasicDocumentData::kClassId, 2762)};

inline constexpr auto kBasicInvoiceOwned = FvJoin(
    kBasicDocumentOwned, {FvSubObject<TBasicInvoiceData>(TBasicInvoiceData::kClassId, 2702)});

// Sale data lands at index 2, after the document data (0) and invoice data (1).
inline constexpr auto kSaleDocumentOwned =
    FvJoin(kBasicInvoiceOwned, {FvSubObject<TSaleDocumentData>(TSaleDocumentData::kClassId, 202)});

// Branches off the basic document, not the invoice, so its own data is at index 1.
inline constexpr auto kPaymentDocumentOwned = FvJoin(
    kBasicDocumentOwned, {FvSubObject<TPaymentDocumentData>(TPaymentDocumentData::kClassId, 792)});

inline constexpr auto kCrtDocumentOwned =
    FvJoin(kBasicInvoiceOwned, {FvSubObject<TCrtDocumentData>(TCrtDocumentData::kClassId, 662)});

inline constexpr auto kInventoryDocumentOwned =
    FvJoin(kBasicDocumentOwned,
           {FvSubObject<TInventoryDocumentData>(TInventoryDocumentData::kClassId, 1592)});

inline constexpr auto kVindicationDocumentOwned =
    FvJoin(kBasicDocumentOwned,
           {FvSubObject<TVindicationDocumentData>(TVindicationDocumentData::kClassId, 1402)});
