/*
 * Turns the JSON text of a package's metadata entry into invoice records with the jansson library.
 * The whole array is read into a local list first and joined to the caller's only at the end, so a
 * failure halfway leaves the caller's list as it was.
 */
#include "KsefExportPackage.h"

#include "JsonUtils.h"

namespace {

// A missing name, a null object or a value of another type, such as the text "12.50" in quotes,
// gives 0, so the caller cannot tell these from a real zero.
double Number(const json_t* object, const char* name)
{
    const json_t* value = json_object_get(object, name);
    return json_is_number(value) ? json_number_value(value) : 0;
}

} // namespace

bool ReadKsefExportMetadata(const QByteArray& json, TKsefInvoiceMetadataList& list)
{
    json_error_t error;
    const JsonHandle root(json_loadb(json.constData(), std::size_t(json.size()), 0, &error));
    // Text that does not parse leaves root null; json_object_get then gives null too, and the
    // array check below rejects it. An empty array passes and appends nothing.
    const json_t* invoices = json_object_get(root.get(), "invoices");
    if (!json_is_array(invoices))
        return false;
    TKsefInvoiceMetadataList read;
    read.reserve(json_array_size(invoices));
    for (std::size_t i = 0; i < json_array_size(invoices); ++i) {
        const json_t* item = json_array_get(invoices, i);
        if (!json_is_object(item))
            return false;
        const json_t* seller = json_object_get(item, "seller");
        const json_t* buyer = json_object_get(item, "buyer");
        TKsefInvoiceMetadata record;
        record.KsefNumber = JsonGetString(item, "ksefNumber");
        record.InvoiceNumber = JsonGetString(item, "invoiceNumber");
        record.IssueDate = JsonGetString(item, "issueDate");
        record.AcceptanceDate = JsonGetString(item, "acquisitionDate");
        record.SellerId = JsonGetString(seller, "nip");
        record.SellerName = JsonGetString(seller, "name");
        record.BuyerId = JsonGetString(json_object_get(buyer, "identifier"), "value");
        record.BuyerName = JsonGetString(buyer, "name");
        record.NetAmount = Number(item, "netAmount");
        record.GrossAmount = Number(item, "grossAmount");
        record.VatAmount = Number(item, "vatAmount");
        record.CurrencyCode = JsonGetString(item, "currency");
        record.InvoicingMode = JsonGetString(item, "invoicingMode");
        record.InvoiceType = JsonGetString(item, "invoiceType");
        read.push_back(std::move(record));
    }
    list.insert(list.end(), read.begin(), read.end());
    return true;
}
