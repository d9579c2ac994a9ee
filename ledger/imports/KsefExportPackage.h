#pragma once

#include "Ksef2InvoicesMetadataModel.h"

#include <QByteArray>

#include <vector>

// The invoices an e-invoicing export lists in its package, offered to the user before any is
// converted.
class TKsefInvoiceMetadataList : public std::vector<TKsefInvoiceMetadata>
{
};

// The name of the package entry that lists the invoices; every other entry is an invoice.
inline constexpr char16_t kKsefMetadataEntry[] = u"_metadata.json";

// Appends the records of a package's metadata ({"invoices": [...]}, the service's invoice
// metadata); false, with nothing appended, when the text is not such an object.
bool ReadKsefExportMetadata(const QByteArray& json, TKsefInvoiceMetadataList& list);
