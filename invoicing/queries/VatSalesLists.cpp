/*
 * Builds the two VAT sales lists, queries 109 and 116, in one pass that a layout record steers.
 * The entry function picks the layout by query id; the pass then declares the columns, turns the
 * parameter lines into options and goes through the stored documents of the layout's classes. The
 * date filter works on linked header data before a document is loaded, and the other filters use
 * the loaded document. A document that passes becomes one row, whose cells are matched to columns
 * by position, so the column and row builders must branch alike on the layout.
 */
#include "DocumentCells.h"
#include "DocumentReader.h"
#include "FvQueries.h"

#include "Customer.h"
#include "DailyReport.h"
#include "DocumentTypes.h"
#include "Invoice.h"
#include "SaleDocuments.h"
#include "StoredValues.h"

#include <array>

namespace Dbstorage::FvQueries {

namespace {

constexpr std::uint16_t kRegularInvoices = 28;
constexpr std::uint16_t kCorrectingInvoices = 58;
constexpr std::uint16_t kMarginInvoices = 35;
constexpr std::uint16_t kDailyReports = 38;
constexpr std::uint16_t kRRInvoices = 45;
constexpr std::uint32_t kHomeCurrency = 1;
constexpr int kParamCount = 10;

// What differs between the VAT list (109) and the JPK/KSeF list (116).
struct VatListLayout
{
    bool Jpk; // 116
    // The VAT list names three classes, so its array is 28, 58, 35, 0, 0, and VatList skips the
    // zeros.
    std::array<std::uint16_t, 5> Classes;
    int DateModeLine;
};

constexpr VatListLayout kVatList{
    false, {kRegularInvoices, kCorrectingInvoices, kMarginInvoices}, 6};
constexpr VatListLayout kJpkList{
    true, {kRegularInvoices, kCorrectingInvoices, kMarginInvoices, kDailyReports, kRRInvoices}, 9};

enum class DateMode
{
    // The period lines are still read in this mode but not applied.
    None,
    Issue,
    Sale,
    Vat,
};

struct VatListOptions
{
    TDateTime From = 0;
    TDateTime To = 0;
    std::uint32_t Types = 0; // bit n: document type n
    DateMode Dates = DateMode::None;
    bool NationalOnly = false;      // 109: line 7; 116: always
    // Zero keeps every currency, and the value is ignored while NationalOnly is set.
    std::uint32_t KeptCurrency = 0; // 109: line 8
    std::int32_t JpkMode = 0;       // 109: line 9
};

VatListOptions ReadOptions(const TQueryFrame& frame, const VatListLayout& layout)
{
    VatListOptions o;
    o.From = frame.Date(0);
    o.To = frame.Date(1);
    // The type flags: lines 2-5 in both, then 6-8 of the JPK list.
    const std::pair<int, int> flags[] = {{2, 1}, {3, 2}, {4, 5}, {5, 9}, {6, 10}, {7, 8}, {8, 3}};
    for (const auto& [line, type] : flags)
        if ((layout.Jpk || line <= 5) && frame.Flag(line))
            o.Types |= 1u << type;
    const std::int32_t mode = frame.Number(layout.DateModeLine);
    o.Dates = mode == 1   ? DateMode::Issue
              : mode == 2 ? DateMode::Sale
              : mode == 3 ? DateMode::Vat
                          : DateMode::None;
    if (layout.Jpk) {
        o.NationalOnly = true;
    } else {
        o.NationalOnly = frame.Flag(7);
        o.KeptCurrency = std::uint32_t(frame.Number(8));
        o.JpkMode = frame.Number(9);
    }
    return o;
}

// Follows a link kept as a property: its text is the id of an object in the table of the given
// type. A missing property, table or object, or an object of another type, gives null, so callers
// handle one case.
const TBasicDataObject* StoredData(const TDBStorage& storage, const TBasicDataObject& stored,
                                   unsigned link, int type)
{
    const TObjectProperty* property = stored.FindProperty(link);
    const TGlobalContainer* table = storage.FindContainer(type);
    if (!property || !table)
        return nullptr;
    const TBasicDataObject* data =
        table->FindObject(std::uint32_t(DBTextToInt(property->GetAsString())));
    return data && data->ObjectType() == type ? data : nullptr;
}

// Returns 0.0 when there is no date property to read; found tells that apart from a stored zero
// date.
TDateTime StoredDate(const TBasicDataObject* object, unsigned id, bool& found)
{
    const auto* property = object ? PropertyAs<TDateProperty>(object->FindProperty(id)) : nullptr;
    found = property != nullptr;
    return property ? property->GetValue() : 0.0;
}

bool BoolOf(const TBasicDataObject* object, unsigned id)
{
    const auto* property =
        object ? PropertyAs<TBooleanProperty>(object->FindProperty(id)) : nullptr;
    return property && property->GetValue();
}

// The date of sale that a sale document reports: the month's last day for a continuous sale,
// else the date that stands for it, else the stored date.
TDateTime ReportedDateOfSale(const TBasicDataObject& saleData)
{
    bool found = false;
    const TDateTime stored = StoredDate(&saleData, 1922, found);
    // This flag wins when both are set: a stored 10 March is reported as 31 March.
    if (BoolOf(&saleData, 1923))
        return EndOfMonthDate(stored);
    if (BoolOf(&saleData, 1926))
        return StoredDate(&saleData, 1927, found);
    return stored;
}

// The date the mode filters a stored document by, read from its header data before loading;
// false when that data is missing.
bool FilterDate(const TDBStorage& storage, const TBasicDataObject& stored, DateMode mode, bool jpk,
                TDateTime& date)
{
    const int type = stored.ObjectType();
    bool found = false;
    const auto issueDate = [&] {
        date = StoredDate(StoredData(storage, stored, 2762, 20), 1795, found);
        return found;
    };
    switch (mode) {
    case DateMode::Issue:
        return issueDate();
    case DateMode::Sale:
        // Correcting invoices use the issue date in both lists here, but in VAT mode they go by
        // their VAT date.
        if (type == kCorrectingInvoices || (jpk && type == kRRInvoices))
            return issueDate();
        if (jpk && type == kDailyReports) {
            date = StoredDate(StoredData(storage, stored, 602, 39), 622, found);
            return found;
        }
        if (const TBasicDataObject* sale = StoredData(storage, stored, 202, 25)) {
            // Filtering by the reported date means that a continuous sale stored as 10 March
            // counts as 31 March and passes a period of 20 to 31 March.
            date = ReportedDateOfSale(*sale);
            return true;
        }
        return false;
    case DateMode::Vat:
        if (jpk && type == kRRInvoices)
            return issueDate();
        date = StoredDate(StoredData(storage, stored, 2702, 22), 1858, found);
        return found;
    default:
        return true;
    }
}

bool InPeriod(TDateTime date, const VatListOptions& o)
{
    // Times of day are cut off and both end days count: with To at 45001.0, a document dated
    // 45001.75 is cut to 45001 and kept. A period that starts after its end matches nothing.
    const TDateTime day = ::DateOf(date);
    return day >= ::DateOf(o.From) && day <= ::DateOf(o.To);
}

// Sale documents show the reported date of sale, not the stored one. Absent data gives an empty
// cell, while a document of neither class gets the text of date zero.
QByteArray DateOfSaleCell(const TBasicInvoice& document)
{
    if (const auto* sale = dynamic_cast<const TSaleDocument*>(&document))
        return sale->SaleData() ? DateToDBText(ReportedDateOfSale(*sale->SaleData()))
                                : QByteArray();
    if (const auto* report = dynamic_cast<const TDailyReport*>(&document))
        return report->ReportData() ? report->ReportData()->FindProperty(622)->GetAsUTF8()
                                    : QByteArray();
    return DateToDBText(0.0);
}

// Names two currencies only when recalculation is switched on, with its target first: base 2
// recalculated to 1 gives the code of 1, a slash, then the code of 2.
QByteArray CurrencyText(const TDBStorage& storage, const TBasicDocumentData& header)
{
    const std::uint32_t base = header.BaseCurrency().GetValue();
    const std::uint32_t recalc = header.RecalcCurrency().GetValue();
    if (base != 0 && recalc != 0 && header.Recalculate().GetValue())
        return CurrencyIso(storage, recalc) + " / " + CurrencyIso(storage, base);
    return CurrencyIso(storage, base);
}

// AddRow must add its cells in exactly this order. Sixteen columns are common; 109 has one more,
// 17 in all, and 116 has five more, 21 in all.
void AddColumns(TQueryFrame& frame, bool jpk)
{
    frame.AddColumn(13, 3, {""});
    frame.AddColumn(12, 3, {""});
    frame.AddColumn(1793, 6, {"BASICDOCUMENTDATA_SERIAL_NO"});
    frame.AddColumn(1795, 8, {"BASICDOCUMENTDATA_DATE_OF_ISSUE"});
    frame.AddColumn(1922, 8, {"SALEDOCUMENTDATA_DATE_OF_SALE"});
    frame.AddColumn(1858, 8, {"BASICINVOICEDATA_VAT_DATE"});
    frame.AddColumn(1792, 12, {"BASICDOCUMENTDATA_DOCUMENT_TYPE"});
    if (!jpk)
        frame.AddColumn(2712, 12, {"BASICINVOICE_JPK_INVOICE_TYPE"});
    frame.AddColumn(1811, 6, {"BASICDOCUMENTDATA_RECIPIENT"});
    frame.AddColumn(424, 6, {"CUSTOMER_NIP"});
    if (jpk) {
        frame.AddColumn(1855, 12, {"BASICINVOICEDATA_TERRITORIALITY"});
        frame.AddColumn(1881, 12, {"BASICINVOICEDATA_PROCEDURES"});
        frame.AddColumn(1879, 12, {"BASICINVOICEDATA_PRODUCT_GROUPS"});
    }
    frame.AddColumn(2703, 5, {"BASICINVOICE_NET_VALUE"});
    frame.AddColumn(2704, 5, {"BASICINVOICE_TAX_AMOUNT"});
    frame.AddColumn(2705, 5, {"BASICINVOICE_GROSS_VALUE"});
    frame.AddColumn(1802, 3, {"BASICDOCUMENTDATA_BASE_CURRENCY"});
    frame.AddColumn(1804, 3, {"BASICDOCUMENTDATA_RECALC_CURRENCY"});
    frame.AddColumn(1803, 1, {"BASICDOCUMENTDATA_RECALC_BETWEEN_CURRENCIES"});
    frame.AddColumn(2706, 12, {"BASICINVOICE_CURRENCY"});
    if (jpk) {
        frame.AddColumn(2711, 1, {"BASICINVOICE_FISCAL_RECEIPT"});
        frame.AddColumn(1893, 12, {"BASICINVOICEDATA_KSEF_STATUS"});
    }
}

void AddRow(TQueryFrame& frame, const VatListLayout& layout, const VatListOptions& o,
            const TBasicInvoice& document)
{
    const TDBStorage& storage = frame.Storage();
    const TBasicDocumentData& header = *document.Header();
    const TBasicInvoiceData* data = document.InvoiceData();
    const TCustomer* recipient = document.GetRecipient();
    // Both the name and the NIP cell then stay empty; 109 shows the recipient regardless of this
    // flag.
    if (layout.Jpk && header.UndefinedRecipient().GetValue())
        recipient = nullptr;
    // Recalculated amounts are used only when they are in the home currency. In 109 they also need
    // the national option: without it, a document in currency 2 recalculated to 1 shows its
    // original amounts.
    const bool recalculated = header.RecalcCurrency().GetValue() == kHomeCurrency &&
                              header.Recalculate().GetValue() && (layout.Jpk || o.NationalOnly);
    const auto text = [](const TBasicDataObject* object, unsigned id) {
        const TObjectProperty* property = object ? object->FindProperty(id) : nullptr;
        return property ? property->GetAsUTF8() : QByteArray();
    };

    frame.AddIdCell(document.Id());
    frame.AddIdCell(document.ObjectType());
    frame.AddCell(text(&header, 1793));
    frame.AddCell(text(&header, 1795));
    frame.AddCell(DateOfSaleCell(document));
    frame.AddCell(text(data, 1858));
    frame.AddCell(
        storage.GetDocumentTypeAlias(header.FindProperty(1792)->GetAsString().toUInt()).toUtf8());
    if (!layout.Jpk)
        frame.AddCell(
            storage.GetJpkInvoiceTypeAlias(std::uint32_t(document.GetJpkInvoiceType(o.JpkMode)))
                .toUtf8());
    frame.AddCell(text(recipient, 422));
    frame.AddCell(text(recipient, 424));
    if (layout.Jpk) {
        frame.AddCell(
            storage
                .GetTransactionKindAlias(
                    data ? std::int32_t(data->FindProperty(1855)->GetAsString().toInt()) : 0)
                .toUtf8());
        frame.AddCell(document.GetMarkersText().toUtf8());
        frame.AddCell(
            GtuCodesText(data ? data->FindProperty(1879)->GetAsString().toUInt() : 0).toUtf8());
    }
    frame.AddCell(AmountText(recalculated ? document.GetRecalcNetValue() : document.GetNetValue()));
    frame.AddCell(
        AmountText(recalculated ? document.GetRecalcTaxAmount() : document.GetTaxAmount()));
    frame.AddCell(
        AmountText(recalculated ? document.GetRecalcGrossValue() : document.GetGrossValue()));
    frame.AddIdCell(header.BaseCurrency().GetValue());
    frame.AddIdCell(header.RecalcCurrency().GetValue());
    frame.AddCell(header.Recalculate().GetValue() ? "1" : "0");
    frame.AddCell(CurrencyText(storage, header));
    if (layout.Jpk) {
        frame.AddCell(HasFiscalReceipt(storage, document) ? "1" : "0");
        frame.AddCell(storage.GetKsefStatusAlias(data ? data->KsefState().GetValue() : 0).toUtf8());
    }
}

void VatList(TQueryFrame& frame, const VatListLayout& layout)
{
    // Must come before ReadOptions, which reads lines up to 9.
    frame.RequireParams(kParamCount);
    AddColumns(frame, layout.Jpk);
    const VatListOptions o = ReadOptions(frame, layout);
    TDBStorage& storage = frame.Storage();
    TDocumentReader reader(storage);
    for (const std::uint16_t type : layout.Classes) {
        const TGlobalContainer* documents = type ? storage.FindContainer(type) : nullptr;
        for (int i = 0; documents && i < documents->GetCount(); ++i) {
            const TBasicDataObject& stored = *documents->GetObject(i);
            TDateTime date = 0;
            // Runs on the stored object, so a document outside the period is not loaded at all.
            // One whose header data is missing is left out, except when no date mode is chosen.
            if (!FilterDate(storage, stored, o.Dates, layout.Jpk, date))
                continue;
            if (o.Dates != DateMode::None && !InPeriod(date, o))
                continue;
            const TBasicInvoice* document = reader.ReadNumbered(stored);
            if (!document)
                continue;
            const TBasicDocumentData& header = *document->Header();
            if (header.Duplicate().GetValue())
                continue;
            if (o.NationalOnly && !document->UsesHomeCurrency())
                continue;
            // Compares the base currency, so a document recalculated into the kept currency does
            // not pass on that account.
            if (!o.NationalOnly && o.KeptCurrency != 0 &&
                header.BaseCurrency().GetValue() != o.KeptCurrency)
                continue;
            const std::uint32_t documentType = DocumentTypeOf(*document);
            // The range test comes first because shifting a 32-bit value by 32 or more is
            // undefined. With Types at 34, type 5 tests 32 and stays, while type 2 tests 4 and is
            // dropped.
            if (documentType < 1 || documentType > 25 || !(o.Types & (1u << documentType)))
                continue;
            // The JPK list also drops an invoice whose data has flag 1884 set, and a document of
            // type 3 whose header property 1798 holds a nonzero number. Missing invoice data does
            // not exclude a document.
            if (layout.Jpk) {
                const TBasicInvoiceData* data = document->InvoiceData();
                if (data && BoolOf(data, 1884))
                    continue;
                if (documentType == 3 && header.FindProperty(1798)->GetAsString().toUInt() != 0)
                    continue;
            }
            AddRow(frame, layout, o, *document);
        }
    }
}

} // namespace

// False means the query is neither list, and nothing has then been added to the frame.
bool VatSalesList(TQueryFrame& frame)
{
    switch (frame.Query().QueryId) {
    case 109:
        VatList(frame, kVatList);
        return true;
    case 116:
        VatList(frame, kJpkList);
        return true;
    default:
        return false;
    }
}

} // namespace Dbstorage::FvQueries
