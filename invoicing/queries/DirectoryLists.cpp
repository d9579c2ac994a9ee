/*
 * Answers the list queries for customers, products, invoice cycles and stock events. DirectoryList
 * picks a function by query id; the function adds the columns that its table and a ColumnChoice
 * allow, then visits the stored objects and adds a row for those it keeps. CellText turns one
 * table entry and one object into text, with RowContext carrying what the object itself lacks.
 * Columns and cells run through the same table with the same choice, which keeps a cell under its
 * own heading. Where a row needs sub-objects, Loaded makes a full copy that lives just for that
 * row.
 */
#include "FvQueries.h"

#include "Currencies.h"
#include "Customer.h"
#include "DocumentTypes.h"
#include "Documents.h"
#include "Invoice.h"
#include "InvoiceCycles.h"
#include "InvoicingHelpers.h"
#include "ObjectFactory.h"
#include "Parties.h"
#include "Product.h"
#include "Quantities.h"
#include "StockItems.h"
#include "StoredValues.h"

#include <algorithm>
#include <span>

// The customer and product directories, the invoice cycles and the stock events of a stock
// item: each query a table of columns over one kind of object.
namespace Dbstorage::FvQueries {

namespace {

constexpr std::uint16_t kCustomerClass = 16;
constexpr std::uint16_t kProductClass = 17;
// The entries of these two directories link to objects of class 16 and 17. WalkDirectory follows
// the entries, so their order decides the order of the rows.
constexpr std::uint16_t kCustomersDirectory = 18;
constexpr std::uint16_t kProductsDirectory = 19;
constexpr std::uint16_t kCycleClass = 69;
constexpr std::uint16_t kStockItemClass = 74;
constexpr std::uint16_t kStockEventClass = 76;
constexpr std::uint16_t kCountryClass = 115;
// Used for a cycle that has no template invoice, or whose template has no header.
constexpr std::uint32_t kHomeCurrency = 1;

enum class ObjectCell : std::uint8_t
{
    Id,
    // The object's property of the column's id as its text ("%f" for numbers).
    Property,
    CompactNip,
    PeselDigits,
    // The object holds only the country's id; the text comes from the stored country.
    Country,
    // The customer's first receiver and payer among its actual recipients.
    ReceiverName,
    ReceiverAddress,
    ReceiverNip,
    ReceiverUse,
    PayerName,
    PayerAddress,
    PayerNip,
    PayerUse,
    // The names of the customer's payer and recipient among its third parties in use.
    ThirdPartyPayer,
    ThirdPartyRecipient,
    // The name, or the fiscal name where the query lists fiscal products.
    ProductName,
    ProductGroups,
    PriceAtResolution,
    TaxRate,
    // The id of the stock item in the row context, or 0 when there is none.
    StockItem,
    StockQuantity,
    DocumentTypeCaption,
    // Read from the header of the cycle's template invoice, not from the cycle itself.
    CycleCurrency,
    CustomerCount,
    EventTime,
    // Carries a plus sign when positive, unlike UpdatedQuantity.
    QuantityChange,
    UpdatedQuantity,
};

// When a column is there: always, with the details of the customer pick list (line 0), or with
// its PESEL (line 0 or line 3).
enum class ObjectColumnWhen : std::uint8_t
{
    Always,
    Details,
    Pesel,
};

struct ObjectColumn
{
    // The Property and PriceAtResolution cells also read the object's property of this id. For the
    // other cells it only labels the column, since their source is fixed in CellText.
    std::uint16_t Id;
    std::uint8_t Type;
    // Null: no caption looked up.
    const char* Alias;
    ObjectCell Cell;
    // Bit i: the column belongs to the i-th query of its table; 0 to every query.
    std::uint8_t Queries = 0;
    ObjectColumnWhen When = ObjectColumnWhen::Always;
};

// Tells which entries of a column table apply to one run of a query. The defaults suit tables
// without masks or conditions, such as the customer, cycle and event tables.
struct ColumnChoice
{
    int QueryIndex = 0;
    bool Details = false;
    bool Pesel = false;

    // An entry must pass both the mask and the condition. With QueryIndex 2 the tested bit is 1 <<
    // 2 = 4, so an entry masked 4 goes on to the condition and one masked 3 is dropped.
    bool Has(const ObjectColumn& column) const
    {
        if (column.Queries != 0 && !(column.Queries & (1u << QueryIndex)))
            return false;
        // The two flags are tested separately. CustomerPickList sets Pesel whenever it sets
        // Details, and that is why asking for the details brings the PESEL column too.
        return column.When == ObjectColumnWhen::Always ||
               (column.When == ObjectColumnWhen::Details ? Details : Pesel);
    }
};

// What a row's cells read besides the object.
struct RowContext
{
    // The context owns neither the storage nor the stock item, so both must outlive the AddCells
    // call that gets it.
    const TDBStorage& Storage;
    bool FiscalNames = false;
    // The product's stock item, when one was looked for and found.
    const TStockItem* Stock = nullptr;
};

using C = ObjectCell;
using W = ObjectColumnWhen;

constexpr ObjectColumn kCustomerColumns[] = {
    {421, 3, "CUSTOMER_ID", C::Id},
    {422, 6, "CUSTOMER_NAME", C::Property},
    {423, 10, "CUSTOMER_ADDRESS", C::Property},
    {424, 6, "CUSTOMER_NIP", C::Property},
    {432, 6, "CUSTOMER_PESEL", C::Property},
    {429, 6, "CUSTOMER_ACCOUNT", C::Property},
    {433, 6, "CUSTOMER_ID_NO", C::Property},
    {434, 6, "CUSTOMER_ID_ISSUER", C::Property},
    {435, 8, "CUSTOMER_ID_DATE", C::Property},
    {437, 4, "CUSTOMER_DISCOUNT", C::Property},
    {425, 6, "CUSTOMER_PHONE", C::Property},
    {426, 6, "CUSTOMER_FAX", C::Property},
    {427, 6, "CUSTOMER_EMAIL", C::Property},
    {428, 6, "CUSTOMER_WEBSITE", C::Property},
    {438, 10, "CUSTOMER_REMARKS", C::Property},
    {2541, 6, "CUSTOMER_RECEIVER_NAME", C::ReceiverName},
    {2542, 10, "CUSTOMER_RECEIVER_ADDRESS", C::ReceiverAddress},
    {2543, 6, "CUSTOMER_RECEIVER_NIP", C::ReceiverNip},
    {2544, 1, "CUSTOMER_RECEIVER_USE", C::ReceiverUse},
    {2545, 6, "CUSTOMER_PAYER_NAME", C::PayerName},
    {2546, 10, "CUSTOMER_PAYER_ADDRESS", C::PayerAddress},
    {2547, 6, "CUSTOMER_PAYER_NIP", C::PayerNip},
    {2548, 1, "CUSTOMER_PAYER_USE", C::PayerUse},
};

// The payer and receiver columns have the same ids and aliases as in the full customer list, but
// take their names from the third parties in use instead of the actual recipients.
constexpr ObjectColumn kPickListColumns[] = {
    {421, 3, "CUSTOMER_ID", C::Id},
    {422, 6, "CUSTOMER_NAME", C::Property},
    {423, 10, "CUSTOMER_ADDRESS", C::Property},
    {446, 12, "CUSTOMER_COUNTRY", C::Country},
    {2550, 6, "CUSTOMER_VAT_NUMBER", C::CompactNip},
    {432, 6, "CUSTOMER_PESEL", C::PeselDigits, 0, W::Pesel},
    {2545, 6, "CUSTOMER_PAYER_NAME", C::ThirdPartyPayer, 0, W::Details},
    {2541, 6, "CUSTOMER_RECEIVER_NAME", C::ThirdPartyRecipient, 0, W::Details},
};

// Products: 17 the full list, 24 the same with fiscal products only on request, 19 the export,
// 40 the short list.
constexpr std::uint32_t kProductQueries[] = {17, 24, 19, 40};
// Bit i stands for the i-th entry of kProductQueries: 24, at index 1, is 2 and 19, at index 2, is
// 4. Reordering that array without changing these values would give the queries each other's
// columns.
constexpr std::uint8_t kP17 = 1, kP24 = 2, kP19 = 4, kP40 = 8;
constexpr std::uint8_t kLists = kP17 | kP24;
// Ids 466, 467 and 468 appear more than once with masks that don't overlap, so a query gets at
// most one variant of each. Query 19 has its prices written at the product's price resolution,
// where the others take the property's own text.
constexpr ObjectColumn kProductColumns[] = {
    {461, 3, "PRODUCT_ID", C::Id},
    {462, 6, "PRODUCT_NAME", C::ProductName},
    {472, 6, "PRODUCT_FISCAL_NAME", C::Property, kP19},
    {463, 12, "PRODUCT_SYMBOL", C::Property, kLists | kP19},
    {479, 12, "PRODUCT_GROUPS", C::ProductGroups, kLists},
    {464, 12, "PRODUCT_UNIT_TYPE", C::Property},
    {465, 4, "PRODUCT_DISCOUNT", C::Property, kLists | kP19},
    {466, 5, "PRODUCT_NET_PRICE", C::Property, kLists},
    {466, 5, "PRODUCT_NET_PRICE", C::PriceAtResolution, kP19},
    {468, 4, "PRODUCT_TAX_RATE", C::Property, kLists},
    {468, 4, "PRODUCT_TAX_RATE", C::TaxRate, kP19},
    {467, 5, "PRODUCT_GROSS_PRICE", C::Property, kLists},
    {467, 5, "PRODUCT_GROSS_PRICE", C::PriceAtResolution, kP19},
    {467, 5, "PRODUCT_PRICE", C::Property, kP40},
    {470, 2, "PRODUCT_PRICE_RESOLUTION", C::Property, kLists | kP40},
    {489, 3, "PRODUCT_STOCK_MANAGED", C::StockItem, kLists | kP40},
    {490, 12, "PRODUCT_STOCK_QUANTITY", C::StockQuantity, kLists | kP40},
    {471, 1, "PRODUCT_FISCAL", C::Property, kLists | kP19},
};

constexpr ObjectColumn kCycleColumns[] = {
    {1421, 3, "INVOICECYCLE_ID", C::Id},
    {1422, 6, "INVOICECYCLE_DESCRIPTION", C::Property},
    {1426, 12, "INVOICECYCLE_DOCUMENT_TYPE", C::DocumentTypeCaption},
    {1427, 12, "INVOICECYCLE_CURRENCY", C::CycleCurrency},
    {1428, 3, "INVOICECYCLE_CUSTOMER_COUNT", C::CustomerCount},
};

constexpr ObjectColumn kEventColumns[] = {
    {1551, 3, nullptr, C::Id},
    {1553, 7, "STOCKITEMEVENT_TIME", C::EventTime},
    {1554, 10, "STOCKITEMEVENT_DESCRIPTION", C::Property},
    {1557, 12, "STOCKITEMEVENT_QUANTITY_CHANGE", C::QuantityChange},
    {1558, 12, "STOCKITEMEVENT_UPDATED_QUANTITY", C::UpdatedQuantity},
};

// A null object and a missing property both give an empty text, so callers can pass in the result
// of a failed look-up directly.
QByteArray Utf8Of(const TBasicDataObject* object, unsigned id)
{
    const TObjectProperty* property = object ? object->FindProperty(id) : nullptr;
    return property ? property->GetAsUTF8() : QByteArray();
}

// Gives 0 for a null object, a missing property and a property of another kind alike.
std::uint32_t UIntOf(const TBasicDataObject* object, unsigned id)
{
    const auto* property =
        object ? PropertyAs<TUnsignedIntegerProperty>(object->FindProperty(id)) : nullptr;
    return property ? property->GetValue() : 0;
}

// With plusSign, a quantity of 5 whose local text is "5" becomes "+5". Zero and negative
// quantities keep their text unchanged, and no quantity gives an empty one.
QByteArray QuantityText(const TProductQuantity* quantity, bool plusSign)
{
    if (!quantity)
        return {};
    const QByteArray text = quantity->GetLocalText().toUtf8();
    return plusSign && quantity->Value().GetValue() > 0 ? '+' + text : text;
}

// The texts belong to the customer behind the party, so a missing party and a party without a
// customer both give an empty cell.
QByteArray PartyCell(const TActualRecipient* party, unsigned id)
{
    return Utf8Of(party ? party->Customer() : nullptr, id);
}

QByteArray CellText(const ObjectColumn& column, const TBasicDataObject& object,
                    const RowContext& row)
{
    // One function serves four kinds of object. The casts give null for the kinds this object is
    // not, and the cases below turn null into an empty text, "0" or a default.
    const auto* customer = dynamic_cast<const TCustomer*>(&object);
    const TActualRecipientsList* recipients = customer ? customer->ActualRecipients() : nullptr;
    const TActualRecipient* receiver = recipients ? recipients->FindReceiver() : nullptr;
    const TActualRecipient* payer = recipients ? recipients->FindPayer() : nullptr;
    const TThirdPartiesList* thirdParties = customer ? customer->ThirdParties() : nullptr;
    const auto* product = dynamic_cast<const TProduct*>(&object);
    const auto* cycle = dynamic_cast<const TInvoiceCycle*>(&object);
    const auto* event = dynamic_cast<const TStockItemEvent*>(&object);
    switch (column.Cell) {
    case C::Id:
        return QByteArray::number(object.Id());
    case C::Property:
        return Utf8Of(&object, column.Id);
    case C::CompactNip:
        return AlphanumericOnly(Utf8Of(&object, 424));
    case C::PeselDigits: {
        QByteArray digits;
        // Keeps the ASCII digits alone: "12-34 5" becomes "12345".
        for (const char c : Utf8Of(&object, 432))
            if (c >= '0' && c <= '9')
                digits.append(c);
        return digits;
    }
    // Takes two steps: property 446 gives the country's id, and the stored country with that id
    // gives property 2582. A missing container or country leaves the cell empty.
    case C::Country: {
        const TGlobalContainer* countries = row.Storage.FindContainer(kCountryClass);
        return Utf8Of(countries ? countries->FindObject(UIntOf(&object, 446)) : nullptr, 2582);
    }
    case C::ReceiverName:
        return PartyCell(receiver, 422);
    case C::ReceiverAddress:
        return PartyCell(receiver, 423);
    case C::ReceiverNip:
        return PartyCell(receiver, 424);
    case C::ReceiverUse:
        // A flag cell, so a missing receiver or a receiver without the property reads as "0" and
        // not as an empty text.
        return receiver && receiver->FindProperty(2085) ? Utf8Of(receiver, 2085) : "0";
    case C::PayerName:
        return PartyCell(payer, 422);
    case C::PayerAddress:
        return PartyCell(payer, 423);
    case C::PayerNip:
        return PartyCell(payer, 424);
    case C::PayerUse:
        return payer && payer->FindProperty(2085) ? Utf8Of(payer, 2085) : "0";
    case C::ThirdPartyPayer:
    case C::ThirdPartyRecipient: {
        const TThirdParty* party = !thirdParties ? nullptr
                                   : column.Cell == C::ThirdPartyPayer
                                       ? thirdParties->GetPayerInUse()
                                       : thirdParties->GetRecipientInUse();
        return Utf8Of(party ? party->Customer() : nullptr, 422);
    }
    case C::ProductName:
        return Utf8Of(&object, row.FiscalNames ? 472 : 462);
    case C::ProductGroups:
        return product ? GtuCodesText(product->ProductGroups().GetValue()).toUtf8() : QByteArray();
    // Needs both the price property of the column's id and the product, whose price resolution
    // shapes the text.
    case C::PriceAtResolution: {
        const auto* price = PropertyAs<TCurrencyProperty>(object.FindProperty(column.Id));
        return price && product
                   ? CurrencyToDBText(price->GetValue(), product->PriceResolution().GetValue())
                   : QByteArray();
    }
    case C::TaxRate:
        return product ? TaxRateToDBText(product->VatRate().GetValue()) : QByteArray();
    case C::StockItem:
        return QByteArray::number(row.Stock ? row.Stock->Id() : 0);
    case C::StockQuantity:
        return row.Stock ? QuantityText(row.Stock->Quantity(), false) : QByteArray();
    case C::DocumentTypeCaption:
        return row.Storage.GetDocumentTypeAlias(UIntOf(&object, 1426)).toUtf8();
    case C::CycleCurrency: {
        const TBasicInvoice* model = cycle ? cycle->GetTemplate() : nullptr;
        // The id found here, or the default, is then looked up among the stored currencies for
        // property 326.
        const std::uint32_t currency =
            model && model->Header() ? model->Header()->BaseCurrency().GetValue() : kHomeCurrency;
        const TGlobalContainer* currencies = row.Storage.FindContainer(31);
        return Utf8Of(currencies ? currencies->FindObject(currency) : nullptr, 326);
    }
    case C::CustomerCount:
        return QByteArray::number(cycle && cycle->Assignments() ? cycle->Assignments()->GetCount()
                                                                : 0);
    case C::EventTime: {
        const TObjectProperty* time = object.FindProperty(1553);
        return time ? time->GetAsString().toUtf8() : QByteArray();
    }
    case C::QuantityChange:
        return QuantityText(event ? event->Change() : nullptr, true);
    case C::UpdatedQuantity:
        return QuantityText(event ? event->UpdatedQuantity() : nullptr, false);
    }
    // The cases above all return, so this is reached only with a value outside the enumeration.
    return {};
}

void AddColumns(TQueryFrame& frame, std::span<const ObjectColumn> columns,
                const ColumnChoice& choice)
{
    for (const ObjectColumn& column : columns)
        if (choice.Has(column))
            frame.AddColumn(column.Id, column.Type, {column.Alias});
}

// Must get the same columns and choice as AddColumns did, or the cells shift against the headings.
void AddCells(TQueryFrame& frame, std::span<const ObjectColumn> columns, const ColumnChoice& choice,
              const TBasicDataObject& object, const RowContext& row)
{
    for (const ObjectColumn& column : columns)
        if (choice.Has(column))
            frame.AddCell(CellText(column, object, row));
}

// A full copy of a stored object, with its sub-objects and child lists.
std::unique_ptr<TBasicDataObject> Loaded(TDBStorage& storage, const TBasicDataObject& stored)
{
    // The result is null when the factory makes no object of this type.
    std::unique_ptr<TBasicDataObject> object = CreateDataObject(stored.ObjectType());
    if (object) {
        // The id goes in first, as it tells the storage which object to read into the new one.
        object->SetId(stored.Id());
        storage.RetrieveObjectTree(*object);
    }
    return object;
}

// The directory's entries whose object is stored and of the class, in the directory's order.
template <class T, typename Visit>
void WalkDirectory(const TDBStorage& storage, std::uint16_t directory, unsigned link,
                   std::uint16_t objectClass, Visit visit)
{
    const TGlobalContainer* entries = storage.FindContainer(directory);
    const TGlobalContainer* objects = storage.FindContainer(objectClass);
    // The link property of an entry holds the id of the object proper: property 52 for customers,
    // 2272 for products. An entry whose object is gone or is not a T is passed over, so a list can
    // be shorter than its directory. If either container is missing, nothing is visited.
    for (int i = 0; entries && objects && i < entries->GetCount(); ++i)
        if (const auto* object =
                dynamic_cast<const T*>(objects->FindObject(UIntOf(entries->GetObject(i), link))))
            visit(*object);
}

void CustomerDirectory(TQueryFrame& frame)
{
    const ColumnChoice choice;
    // Added before the walk, so an empty directory still gives the full set of columns.
    AddColumns(frame, kCustomerColumns, choice);
    TDBStorage& storage = frame.Storage();
    WalkDirectory<TCustomer>(storage, kCustomersDirectory, 52, kCustomerClass,
                             [&](const TCustomer& stored) {
                                 const auto customer = Loaded(storage, stored);
                                 AddCells(frame, kCustomerColumns, choice, *customer, {storage});
                             });
}

void CustomerPickList(TQueryFrame& frame)
{
    const qsizetype lines = frame.Query().Params.size();
    ColumnChoice choice;
    // Trailing lines may be left out, so a flag is read only once the count shows that its line is
    // there. A query with two lines, for example, has neither tax number nor PESEL flag.
    choice.Details = lines >= 1 && frame.Flag(0);
    choice.Pesel = choice.Details || (lines >= 4 && frame.Flag(3));
    // An absent or blank tax number filters nothing.
    const QByteArray taxNumber = lines >= 3 ? frame.Text(2).trimmed().toUtf8() : QByteArray();
    AddColumns(frame, kPickListColumns, choice);
    TDBStorage& storage = frame.Storage();
    WalkDirectory<TCustomer>(
        storage, kCustomersDirectory, 52, kCustomerClass, [&](const TCustomer& stored) {
            // Compared on the stored object, before any loading, so a customer who doesn't match
            // costs no full copy.
            if (!taxNumber.isEmpty() && CompareVatIds(taxNumber, Utf8Of(&stored, 424), false) != 0)
                return;
            // Only the details need the third parties of a full copy.
            const auto customer = choice.Details ? Loaded(storage, stored) : nullptr;
            // The cast gives both arms one type. Without the details, or when no copy could be
            // made, the cells are read from the stored object itself.
            const TBasicDataObject& row =
                customer ? *customer : static_cast<const TBasicDataObject&>(stored);
            AddCells(frame, kPickListColumns, choice, row, {storage});
        });
}

// queryIndex is the query's place in kProductQueries and, through ColumnChoice, also the bit that
// selects its columns.
void ProductList(TQueryFrame& frame, int queryIndex)
{
    const qsizetype lines = frame.Query().Params.size();
    const bool export19 = kProductQueries[queryIndex] == 19;
    ColumnChoice choice;
    choice.QueryIndex = queryIndex;
    // Line 0: 2 only products with a stock item, 3 only those without.
    const std::int32_t stockFilter = !export19 && lines >= 1 ? frame.Number(0) : 0;
    const bool fiscalOnly = kProductQueries[queryIndex] == 24 && lines >= 2 && frame.Flag(1);
    AddColumns(frame, kProductColumns, choice);
    TDBStorage& storage = frame.Storage();
    const TGlobalContainer* stockItems = storage.FindContainer(kStockItemClass);
    const TDataObjectsMultiIndex* byProduct =
        !export19 && lines >= 1 && stockItems ? stockItems->FindMultiIndex(1512) : nullptr;
    WalkDirectory<TProduct>(
        storage, kProductsDirectory, 2272, kProductClass, [&](const TProduct& product) {
            if (fiscalOnly && !product.Fiscal().GetValue())
                return;
            // The first stock item filed under the product stands for it; further ones are not
            // looked at.
            const TBasicDataObject* stored = byProduct && byProduct->Count(product.Id()) > 0
                                                 ? byProduct->Get(product.Id(), 0)
                                                 : nullptr;
            if ((stockFilter == 2 && !stored) || (stockFilter == 3 && stored))
                return;
            // Loaded after the filters, so dropped products cost no copy. The row below only
            // borrows the pointer, so this owner must live until AddCells returns.
            const auto stock = stored ? Loaded(storage, *stored) : nullptr;
            const RowContext row{storage, fiscalOnly, dynamic_cast<const TStockItem*>(stock.get())};
            AddCells(frame, kProductColumns, choice, product, row);
        });
}

// Walks the container of the class itself, so the rows come in its order and not in that of a
// directory.
void InvoiceCycles(TQueryFrame& frame)
{
    const ColumnChoice choice;
    AddColumns(frame, kCycleColumns, choice);
    TDBStorage& storage = frame.Storage();
    const TGlobalContainer* cycles = storage.FindContainer(kCycleClass);
    for (int i = 0; cycles && i < cycles->GetCount(); ++i) {
        const auto cycle = Loaded(storage, *cycles->GetObject(i));
        if (cycle)
            AddCells(frame, kCycleColumns, choice, *cycle, {storage});
    }
}

void StockEvents(TQueryFrame& frame)
{
    frame.RequireParams(1);
    const ColumnChoice choice;
    AddColumns(frame, kEventColumns, choice);
    const std::uint32_t stockItem = frame.Key(0);
    const bool period = frame.Query().Params.size() >= 3;
    const TDateTime from = period ? frame.Date(1) : 0.0;
    // Dates count in days, so with a value of 100 here an event at 100.75 is still listed and one
    // at 101.0 is not.
    const TDateTime to = period ? frame.Date(2) : 0.0;
    TDBStorage& storage = frame.Storage();
    const TGlobalContainer* events = storage.FindContainer(kStockEventClass);
    const TDataObjectsMultiIndex* byItem = events ? events->FindMultiIndex(1552) : nullptr;
    for (std::size_t n = 0; byItem && n < byItem->Count(stockItem); ++n) {
        const auto event = Loaded(storage, *byItem->Get(stockItem, n));
        const auto* time =
            event ? PropertyAs<TDateTimeProperty>(event->FindProperty(1553)) : nullptr;
        // An event that could not be loaded or has no time is left out even when no period was
        // given.
        if (!time)
            continue;
        // The whole "to" day counts, with the time of day.
        if (from != 0.0 && to != 0.0 && (time->GetValue() < from || time->GetValue() >= to + 1))
            continue;
        AddCells(frame, kEventColumns, choice, *event, {storage});
    }
}

} // namespace

// The product queries are found by their place in kProductQueries, which ProductList needs as its
// index. An id that matches nothing returns false before any column is added.
bool DirectoryList(TQueryFrame& frame)
{
    const std::uint32_t id = frame.Query().QueryId;
    if (id == 18)
        CustomerDirectory(frame);
    else if (id == 16 || id == 23)
        CustomerPickList(frame);
    else if (const auto* p = std::find(std::begin(kProductQueries), std::end(kProductQueries), id);
             p != std::end(kProductQueries))
        ProductList(frame, int(p - std::begin(kProductQueries)));
    else if (id == 74)
        InvoiceCycles(frame);
    else if (id == 80)
        StockEvents(frame);
    else
        return false;
    return true;
}

} // namespace Dbstorage::FvQueries
