#pragma once

#include "Currency.h"

#include <QString>

#include <cstdint>

// Document types 1-25 of invoicing documents and what the model derives from them.

// The class id of a type's document class; 0 for any other type.
std::uint16_t DocumentTypeToObjectType(std::uint32_t type);
// The "DBALIASES" key of a type's caption; null for types without one.
const char* DocumentTypeCaptionKey(std::uint32_t type);

bool IsSaleDocumentType(std::uint32_t type);
bool IsPaymentDocumentType(std::uint32_t type);
bool IsStockManagingDocumentType(std::uint32_t type);
// Every type but the corrections, reports, payment and collection documents and the warehouse
// documents: payments are booked only against these.
bool IsPayableDocumentType(std::uint32_t type);
bool IsInvoiceLikeDocumentType(std::uint32_t type);
bool IsInvoiceLikeOrOrderDocumentType(std::uint32_t type);
bool IsInvoiceLikeOrMarginDocumentType(std::uint32_t type);
bool IsInvoiceOrMarginDocumentType(std::uint32_t type);
// Documents written in a document language of their own.
bool IsDocumentLanguageType(std::uint32_t type);
// Documents that gather their lines' GTU groups and procedure markers.
bool IsJpkMarkedDocumentType(std::uint32_t type);
// Documents whose lines are asked for their markers.
bool IsMarkerLineDocumentType(std::uint32_t type);

int CompareInts(int a, int b);

// The JPK invoice type 0-4 of a document type, invoice scope (1 whole, 2 down payment, 3 final)
// and mode.
int JpkInvoiceTypeOf(std::uint32_t documentType, std::uint32_t scope, int mode);

// The codes of the set bits joined with " | "; empty when none is set.
QString ProcedureMarkersText(std::uint32_t markers);
QString GtuCodesText(std::uint32_t groups);

// Converts a net/VAT/gross triple at an exchange rate quoted per units: mode 1 each amount,
// mode 2 the net (VAT and gross follow from it), mode 3 the gross (net and VAT split from it);
// other modes change nothing. A rate or units not above 0 leave an amount unchanged; a
// negative VAT rate counts as 0. Every conversion rounds to 2 decimals, halves away from zero.
void ConvertVatAmounts(Currency& net, Currency& vat, Currency& gross, double vatRate,
                       double exchangeRate, int units, int mode);
// The way back: amount × units ÷ rate.
void ConvertVatAmountsInverse(Currency& net, Currency& vat, Currency& gross, double vatRate,
                              double exchangeRate, int units, int mode);
