/*
 * Answers the sales register query in two passes: matching documents are first turned into records
 * of an in-memory register, one per tax rate, and the records are then written out as rows. The
 * filter and the amounts depend on each other: a document passes only if it is in the home
 * currency or recalculated into it, and the records take their amounts accordingly. All eleven
 * parameter lines are required and are checked before the columns are added.
 */
#include "DocumentCells.h"
#include "DocumentReader.h"
#include "FvQueries.h"

#include "Corrections.h"
#include "Customer.h"
#include "DailyReport.h"
#include "Invoice.h"
#include "SaleDocuments.h"
#include "SalesRegister.h"

#include <array>

namespace Dbstorage::FvQueries {

namespace {

constexpr std::array<std::uint16_t, 3> kRegisterClasses = {28, 38, 58};
constexpr std::uint16_t kRegularInvoices = 28;
constexpr std::uint32_t kHomeCurrency = 1;

// Types and Kinds start empty, so a query that sets none of their flags lists nothing.
struct RegisterOptions
{
    TDateTime From = 0;
    TDateTime To = 0;
    std::uint32_t Types = 0; // bit n: document type n
    std::uint32_t Kinds = 0; // bit n: transaction kind n
    bool SkipFiscalReceipts = false;
};

RegisterOptions ReadOptions(const TQueryFrame& frame)
{
    RegisterOptions o;
    o.From = frame.Date(0);
    o.To = frame.Date(1);
    const std::pair<int, int> types[] = {{2, 1}, {3, 2}, {4, 10}, {5, 5}, {6, 8}};
    for (const auto& [line, type] : types)
        if (frame.Flag(line))
            o.Types |= 1u << type;
    for (int kind = 0; kind < 3; ++kind)
        if (frame.Flag(7 + kind))
            o.Kinds |= 1u << kind;
    o.SkipFiscalReceipts = frame.Flag(10);
    return o;
}

// A document must pass every test, and duplicates are left out whatever the options say.
bool IsListed(const TDBStorage& storage, const RegisterOptions& o, const TBasicInvoice& document)
{
    const TBasicDocumentData& header = *document.Header();
    const TBasicInvoiceData* data = document.InvoiceData();
    if (header.Duplicate().GetValue())
        return false;
    const std::uint32_t base = header.BaseCurrency().GetValue();
    // A document in another currency needs both a recalculation into the home currency and the
    // mark that it is switched on; AddRecords relies on this when it takes the recalculated
    // amounts.
    if (base != kHomeCurrency &&
        (header.RecalcCurrency().GetValue() != kHomeCurrency || !header.Recalculate().GetValue()))
        return false;
    const std::uint32_t type = DocumentTypeOf(document);
    // The bound keeps the shift within the 32 bits of the mask.
    if (type > 31 || !(o.Types & (1u << type)))
        return false;
    // Without invoice data the kind is 0, and a text that is no number reads as 0 too.
    const std::uint32_t kind = data ? data->FindProperty(1855)->GetAsString().toUInt() : 0;
    if (kind > 31 || !(o.Kinds & (1u << kind)))
        return false;
    const auto* vatDate = data ? PropertyAs<TDateProperty>(data->FindProperty(1858)) : nullptr;
    // A missing VAT date counts as day 0, which lies before any later start of the period.
    const TDateTime day = vatDate ? DateOf(vatDate->GetValue()) : 0.0;
    // Both ends belong to the period: with the same day as From and To, the documents of that day
    // are kept.
    if (day < DateOf(o.From) || day > DateOf(o.To))
        return false;
    // The receipt is looked up last, and only for regular invoices when the option is on.
    return !(o.SkipFiscalReceipts && document.ObjectType() == kRegularInvoices &&
             HasFiscalReceipt(storage, document));
}

// The stored date of sale: the sale data's, the corrected invoice's, or a report's own date.
TDateTime DateOfSale(const TBasicInvoice& document)
{
    // Each kind of document keeps the date in a different data object under a different property;
    // a document of none of these kinds, or without the data, gives 0.
    const TBasicDataObject* source = nullptr;
    unsigned property = 0;
    if (const auto* sale = dynamic_cast<const TSaleDocument*>(&document)) {
        source = sale->SaleData();
        property = 1922;
    } else if (const auto* correction = dynamic_cast<const TCrtDocument*>(&document)) {
        source = correction->CorrectionData();
        property = 644;
    } else if (const auto* report = dynamic_cast<const TDailyReport*>(&document)) {
        source = report->ReportData();
        property = 622;
    }
    const auto* date = source ? PropertyAs<TDateProperty>(source->FindProperty(property)) : nullptr;
    return date ? date->GetValue() : 0.0;
}

void Put(TBasicDataObject& record, unsigned property, const QString& text)
{
    // The record must have the property, as the result of the search is used directly.
    record.FindProperty(property)->SetAsString(text);
}

void PutMoney(TBasicDataObject& record, unsigned property, Currency value)
{
    // The cast is to a reference, so a property of another type throws std::bad_cast rather than
    // being skipped.
    dynamic_cast<TCurrencyProperty&>(*record.FindProperty(property)).SetValue(value);
}

void AddRecords(TSalesRegister& salesRegister, const TBasicInvoice& document)
{
    const TBasicDocumentData& header = *document.Header();
    // In the document's currency when that is the national one, else recalculated into it.
    const bool own = header.BaseCurrency().GetValue() == kHomeCurrency;
    const TCustomer* recipient = document.GetRecipient();
    // A document without tax rates adds no record and so does not appear in the register.
    for (int i = 0; i < document.GetTaxRateCount(); ++i) {
        const double rate = document.GetTaxRate(i);
        TBasicDataObject& record = *salesRegister.Records()->CreateItem();
        Put(record, 862, header.FindProperty(1792)->GetAsString());
        Put(record, 863, QString::number(document.Id()));
        Put(record, 864, header.Number().GetAsString());
        dynamic_cast<TDateProperty&>(*record.FindProperty(865))
            .SetValue(header.IssueDate().GetValue());
        dynamic_cast<TDateProperty&>(*record.FindProperty(866)).SetValue(DateOfSale(document));
        // Without a recipient the name, address and tax number keep the values of a new record.
        if (recipient)
            for (const auto& [to, from] : {std::pair(867u, 422u), {868u, 423u}, {869u, 424u}})
                Put(record, to, recipient->FindProperty(from)->GetAsString());
        dynamic_cast<TDoubleProperty&>(*record.FindProperty(870)).SetValue(rate);
        // Properties 871 to 873 hold the amounts of this rate alone.
        PutMoney(record, 871,
                 own ? document.GetNetValueForRate(rate) : document.GetRecalcNetValueForRate(rate));
        PutMoney(record, 872,
                 own ? document.GetTaxAmountForRate(rate)
                     : document.GetRecalcTaxAmountForRate(rate));
        PutMoney(record, 873,
                 own ? document.GetGrossValueForRate(rate)
                     : document.GetRecalcGrossValueForRate(rate));
        // Properties 874 to 876 hold the totals of the whole document, repeated on each of its
        // records. A document with two rates shows them twice, so adding up these columns over the
        // rows would count it twice.
        PutMoney(record, 874, own ? document.GetNetValue() : document.GetRecalcNetValue());
        PutMoney(record, 875, own ? document.GetTaxAmount() : document.GetRecalcTaxAmount());
        PutMoney(record, 876, own ? document.GetGrossValue() : document.GetRecalcGrossValue());
    }
}

constexpr std::pair<std::uint16_t, const char*> kColumnAliases[] = {
    {864, "SALESREGISTERRECORD_SERIAL_NO"},        {865, "SALESREGISTERRECORD_DATE_OF_ISSUE"},
    {866, "SALESREGISTERRECORD_DATE_OF_SALE"},     {867, "SALESREGISTERRECORD_CUSTOMER_NAME"},
    {868, "SALESREGISTERRECORD_CUSTOMER_ADDRESS"}, {869, "SALESREGISTERRECORD_CUSTOMER_NIP"},
    {874, "SALESREGISTERRECORD_TOTAL_NET"},        {875, "SALESREGISTERRECORD_TOTAL_TAX"},
    {876, "SALESREGISTERRECORD_TOTAL_GROSS"},      {870, "SALESREGISTERRECORD_TAX_RATE"},
    {871, "SALESREGISTERRECORD_NET_VALUE"},        {872, "SALESREGISTERRECORD_TAX_AMOUNT"},
    {873, "SALESREGISTERRECORD_GROSS_VALUE"}};
// Matched by position with kColumnAliases, so both tables must keep the same length and order: the
// tenth entry, 12, belongs to the tax rate 870.
constexpr std::uint8_t kColumnTypes[] = {6, 8, 8, 6, 6, 6, 5, 5, 5, 12, 5, 5, 5};

} // namespace

void SalesRegister(TQueryFrame& frame)
{
    // Every line is read; a record that lacks one answers error 28 before anything is added.
    frame.RequireParams(11);
    for (std::size_t i = 0; i < std::size(kColumnAliases); ++i)
        frame.AddColumn(kColumnAliases[i].first, kColumnTypes[i], {kColumnAliases[i].second});
    // Read after the columns are added, which is possible because the check above already made
    // sure that no line is missing.
    const RegisterOptions o = ReadOptions(frame);
    TDBStorage& storage = frame.Storage();
    TSalesRegister salesRegister;
    TDocumentReader reader(storage);
    for (const std::uint16_t type : kRegisterClasses) {
        const TGlobalContainer* documents = storage.FindContainer(type);
        for (int i = 0; documents && i < documents->GetCount(); ++i) {
            const TBasicInvoice* document = reader.ReadNumbered(*documents->GetObject(i));
            // The header is used without a null check in IsListed and AddRecords, so both get only
            // documents that ReadNumbered returned.
            if (document && IsListed(storage, o, *document))
                AddRecords(salesRegister, *document);
        }
    }
    const TSalesRegisterRecordsList& records = *salesRegister.Records();
    // Cells follow the order of kColumnAliases, the same as the columns. With no records the
    // answer has captions only.
    for (int i = 0; i < records.GetCount(); ++i)
        for (const auto& column : kColumnAliases)
            frame.AddPropertyCell(*records.GetItem(i), column.first);
}

} // namespace Dbstorage::FvQueries
