/*
 * Answers the VAT register query: for the requested books, dates and qualification mask it writes
 * one row per VAT item of the records that pass its tests. A table of columns, each marked with
 * the registers that show it, decides both the columns announced to the query and the cells
 * written. The walk goes from book to months, to entries, to the entry's VAT record and its items,
 * filling one reused row on the way. Cells go into a single flat list without row breaks, so their
 * order must match the announced columns exactly.
 */
#include "LedgerQueries.h"

#include "Book.h"
#include "BookMonth.h"
#include "ColumnCaptions.h"
#include "LgDBStorage.h"
#include "QueryTools.h"
#include "VatItem.h"
#include "VatRecord.h"
#include "VatRegister.h"

#include <algorithm>

namespace Dbstorage::LedgerQueries {

using namespace Lgdataspace;
using namespace QueryTools;

namespace {

// One column of the result. Id is announced to the query and is also what CellOf switches on, so a
// new column needs both a table entry and a case there; without the case its cells come out empty.
struct RegisterColumn
{
    std::uint32_t Id;
    int Type;
    const char16_t* Key;
    int Kinds; // 1 sales register, 2 purchase register of kind 2, 4 any other kind
};

// Bits, so that one column can serve several registers: kPurchase | kOther is 6, which meets
// kindBit 2 and 4 but not 1.
constexpr int kSales = 1, kPurchase = 2, kOther = 4, kAll = 7;

// Table order is the column order of the result. Twelve columns are common to all registers; with
// their own dates and sales type added, the sales register shows 14, kind 2 shows 16 and the other
// kinds 14.
constexpr RegisterColumn kRegisterColumns[] = {
    {482, 6, u"VATREGISTERRECORD_SERIAL_NO", kAll},
    {483, 8, u"VATREGISTERRECORD_DATE_OF_ISSUE", kSales},
    {498, 8, u"VATREGISTERRECORD_DATE_OF_SALE", kSales},
    {500, 8, u"VATREGISTERRECORD_RECEPTION_DATE", kPurchase | kOther},
    {499, 8, u"VATREGISTERRECORD_VAT_DATE", kPurchase | kOther},
    {485, 6, u"VATREGISTERRECORD_CUSTOMER_NAME", kAll},
    {486, 6, u"VATREGISTERRECORD_CUSTOMER_ADDRESS", kAll},
    {487, 6, u"VATREGISTERRECORD_CUSTOMER_NIP", kAll},
    {492, 5, u"VATREGISTERRECORD_TOTAL_NET", kAll},
    {493, 5, u"VATREGISTERRECORD_TOTAL_TAX", kAll},
    {494, 5, u"VATREGISTERRECORD_TOTAL_GROSS", kAll},
    {488, 12, u"VATREGISTERRECORD_TAX_RATE", kAll},
    {489, 5, u"VATREGISTERRECORD_NET_VALUE", kAll},
    {490, 5, u"VATREGISTERRECORD_TAX_AMOUNT", kAll},
    {491, 5, u"VATREGISTERRECORD_GROSS_VALUE", kAll},
    {495, 3, u"VATREGISTERRECORD_SALES_TYPE", kPurchase},
    {501, 3, u"VATREGISTERRECORD_SALES_TYPE_VALUE", kPurchase},
    {496, 3, u"VATREGISTERRECORD_BOOK_ITEM_POS", kAll},
};

// Gives an empty text for 0 and for any value above 3.
QByteArray SalesTypeText(std::uint32_t salesType)
{
    switch (salesType) {
    case 1:
        return "opodatk.";
    case 2:
        return "zwoln.";
    case 3:
        return "opodatk. / zwoln.";
    default:
        return {};
    }
}

// Two pairs of date columns share a field: 483 and 500 read FirstDate, 498 and 499 read
// SecondDate. This works because no register shows both columns of a pair; which date the field
// holds is settled by the kind when the row is filled.
QByteArray CellOf(const TVatRegisterRecord& r, std::uint32_t column)
{
    switch (column) {
    case 482:
        return r.SerialNo.GetAsUTF8();
    case 483:
    case 500:
        return r.FirstDate.GetAsUTF8();
    case 498:
    case 499:
        return r.SecondDate.GetAsUTF8();
    case 485:
        return r.CustomerName.GetAsUTF8();
    case 486:
        return r.CustomerAddress.GetAsUTF8();
    case 487:
        return r.CustomerNip.GetAsUTF8();
    case 488:
        return r.TaxRate.GetAsUTF8();
    case 489:
        return r.NetValue.GetAsUTF8();
    case 490:
        return r.TaxAmount.GetAsUTF8();
    case 491:
        return r.GrossValue.GetAsUTF8();
    case 492:
        return r.TotalNet.GetAsUTF8();
    case 493:
        return r.TotalTax.GetAsUTF8();
    case 494:
        return r.TotalGross.GetAsUTF8();
    case 495:
        return QByteArray::number(r.SalesType.GetValue());
    case 501:
        return SalesTypeText(r.SalesType.GetValue());
    case 496:
        return QByteArray::number(r.BookItemPos.GetValue());
    default:
        return {};
    }
}

// Writes an empty text when the source or its property is missing rather than leaving the target
// alone: the row is reused, so an earlier entry's customer would otherwise show up here.
void CopyText(TObjectProperty& target, const TBasicDataObject* source, std::uint32_t property)
{
    const TObjectProperty* value = source ? source->FindProperty(property) : nullptr;
    target.SetAsString(value ? value->GetAsString() : QString());
}

} // namespace

// The register is read straight from the stored entries, VAT records and items through the
// store's indices: no book is copied, and only the rows' values are built.
void VatRegister(TLgDBStorage& store, TQueryRequest& query)
{
    // Parameters by position: 0 the register kind, 1 and 2 the first and last date, 3 the book
    // ids, 4 the qualification mask.
    if (query.Params.size() < 5)
        Fail(secNoContainer);
    const std::uint32_t kind = ParamNumber(query, 0);
    const int kindBit = kind == 1 ? kSales : kind == 2 ? kPurchase : kOther;
    std::vector<std::uint32_t> columns;
    for (const RegisterColumn& c : kRegisterColumns)
        if (c.Kinds & kindBit) {
            store.AddResultColumn(query, c.Id, c.Type, DbAlias(c.Key));
            columns.push_back(c.Id);
        }
    const double first = ParamDate(query, 1);
    const double last = ParamDate(query, 2);
    const TGlobalContainer* books = store.FindContainer(kBookClass);
    if (!books)
        Fail(secNoContainer);
    UIntList bookIds = ParamIds(query, 3);
    // Needed by the binary search below. The order of the ids and repeats among them have no
    // effect on the result: the walk goes over the stored books, so a book listed twice still
    // gives its rows once.
    std::sort(bookIds.begin(), bookIds.end());
    const std::uint32_t mask = ParamNumber(query, 4);
    // The mask's Kraj bit asks for the sales-side test, its NabyciePozostale bit for the
    // purchase-side one.
    const bool salesTest = (mask & Stored(Lgdataspace::VatQualificationCode::Kraj)) != 0;
    const bool purchaseTest =
        (mask & Stored(Lgdataspace::VatQualificationCode::NabyciePozostale)) != 0;

    const TGlobalContainer* months = store.FindContainer(kBookMonthClass);
    const TGlobalContainer* entries = store.FindContainer(kBookItemClass);
    const TGlobalContainer* records = store.FindContainer(kVatRecordClass);
    const TGlobalContainer* items = store.FindContainer(kVatItemClass);
    const TGlobalContainer* customers = store.FindContainer(kCustomerClass);
    const TDataObjectsMultiIndex* monthsOf = months ? months->FindMultiIndex(282) : nullptr;
    const TDataObjectsMultiIndex* entriesOf = entries ? entries->FindMultiIndex(232) : nullptr;
    const TDataObjectsMultiIndex* itemsOf = items ? items->FindMultiIndex(262) : nullptr;
    // The columns are already announced, so this gives a register with headings and no rows.
    // Customers are not required: without them the rows are still written, with empty customer
    // texts.
    if (!monthsOf || !entriesOf || !itemsOf || !records)
        return;

    TVatRegisterRecord row;
    for (int b = 0; b < books->GetCount(); ++b) {
        const auto* book = dynamic_cast<const TBook*>(books->GetObject(b));
        if (!book || !std::binary_search(bookIds.begin(), bookIds.end(), book->Id()) ||
            !book->VatTaxable.GetValue())
            continue;
        // Months by their number, entries in the order they are stored (the index's order).
        std::vector<const TBookMonth*> bookMonths;
        for (std::size_t m = 0; m < monthsOf->Count(book->Id()); ++m)
            if (const auto* month = dynamic_cast<const TBookMonth*>(monthsOf->Get(book->Id(), m)))
                bookMonths.push_back(month);
        // The index is keyed by book, so month order has to be made here; months with the same
        // number keep the index's order.
        std::stable_sort(bookMonths.begin(), bookMonths.end(),
                         [](const TBookMonth* one, const TBookMonth* other) {
                             return one->Month.GetValue() < other->Month.GetValue();
                         });
        for (const TBookMonth* month : bookMonths) {
            const std::uint32_t monthId = month->Id();
            for (std::size_t e = 0; e < entriesOf->Count(monthId); ++e) {
                const auto* entry = dynamic_cast<const TBookItem*>(entriesOf->Get(monthId, e));
                // An entry whose VatRecord id finds no record is passed over, like one marked to
                // skip VAT accounting.
                const auto* record = entry ? dynamic_cast<const TVatRecord*>(
                                                 records->FindObject(entry->VatRecord.GetValue()))
                                           : nullptr;
                if (!record || record->SkipVatAccounting.GetValue())
                    continue;
                const std::size_t itemCount = itemsOf->Count(record->Id());
                const double vatDate = record->VatDate.GetValue();
                // Both ends of the date range are included, and the VAT date is what counts in
                // every register, even the sales one, which shows other dates. The mask needs just
                // one bit in common with the record's qualification: 6 accepts a record with 2,
                // while a mask of 0 accepts none.
                if (itemCount == 0 || vatDate < first || vatDate > last ||
                    (record->VatQualification.GetValue() & mask) == 0 ||
                    record->SalesMarkers().HasAny(Lgdataspace::SalesDocumentMarker::Fp |
                                                  Lgdataspace::SalesDocumentMarker::Margin) ||
                    record->PurchaseMarkers().Has(Lgdataspace::PurchaseDocumentMarker::Margin) ||
                    (salesTest && !record->IsInSalesSettlement()) ||
                    (purchaseTest && !record->IsInPurchaseSettlement()))
                    continue;
                // Totals need a pass of their own, because each item's row carries the totals of
                // the whole record. Items of net 100 and 50 with tax 23 and 4 give two rows, both
                // with total net 150 and total tax 27.
                Currency net, tax, gross;
                for (std::size_t i = 0; i < itemCount; ++i) {
                    // The cast is unchecked, so index 262 must hold nothing but TVatItem objects.
                    const auto* item = static_cast<const TVatItem*>(itemsOf->Get(record->Id(), i));
                    net += item->NetValue.GetValue();
                    tax += item->TaxAmount.GetValue();
                    gross += item->GrossValue.GetValue();
                }
                const TBasicDataObject* customer =
                    customers ? customers->FindObject(entry->Customer.GetValue()) : nullptr;
                row.SerialNo.SetAsString(entry->DocumentSeqNo.GetAsString());
                // Sales rows carry the invoice date and the date of sale, other rows the reception
                // date and the VAT date, matching the columns chosen for the kind.
                row.FirstDate.SetValue(kind == 1 ? record->InvoiceDate.GetValue()
                                                 : record->ReceptionDate.GetValue());
                row.SecondDate.SetValue(kind == 1 ? record->DateOfSale.GetValue() : vatDate);
                CopyText(row.CustomerName, customer, 202);
                CopyText(row.CustomerAddress, customer, 203);
                CopyText(row.CustomerNip, customer, 204);
                row.TotalNet.SetValue(net);
                row.TotalTax.SetValue(tax);
                row.TotalGross.SetValue(gross);
                row.SalesType.SetValue(kind == 2 ? record->VatSalesType.GetValue() : 0);
                row.BookItemPos.SetValue(std::uint32_t(entry->ItemPos.GetValue()));
                // Only the four item values change from here on; the fields set above repeat on
                // each row of the record.
                for (std::size_t i = 0; i < itemCount; ++i) {
                    const auto* item = static_cast<const TVatItem*>(itemsOf->Get(record->Id(), i));
                    row.TaxRate.SetValue(item->TaxRate.GetValue());
                    row.NetValue.SetValue(item->NetValue.GetValue());
                    row.TaxAmount.SetValue(item->TaxAmount.GetValue());
                    row.GrossValue.SetValue(item->GrossValue.GetValue());
                    for (const std::uint32_t column : columns)
                        query.Values.append(CellOf(row, column));
                }
            }
        }
    }
}

} // namespace Dbstorage::LedgerQueries
