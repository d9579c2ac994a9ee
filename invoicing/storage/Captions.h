#pragma once

#include <cstdint>

// The language keys behind the invoicing captions; null where a code has none. Sections:
// "DBALIASES" for properties, tables and codes, "QUERYALIASES" for the query lists offered for
// CSV exchange, "KSEF2DBALIASES" for KSeF statuses.
namespace FvCaptionKeys {

const char* Property(std::uint32_t propertyId);
const char* Table(int objectType);
const char* QueryCsvList(std::uint32_t queryId);
const char* DocumentType(std::uint32_t documentType);
const char* JpkInvoiceType(std::uint32_t jpkType);
const char* InvoiceScope(std::int32_t scope);
const char* TransactionKind(std::int32_t kind);
const char* KsefStatus(std::uint32_t status);

} // namespace FvCaptionKeys
