/*
 * Turns class ids read at run time into new data objects through one sorted table, and answers
 * which properties a data version holds. A lookup finds the row by binary search and calls its
 * maker, which builds the object without an owner and hands it to the caller. Version questions go
 * to the shared version table, apart from two cases settled beforehand. A second, much smaller
 * table makes lists for two item classes. A start and end pair counts its users, so that set-up
 * runs on the first start and release on the last end.
 */
#include "FvDataObjectFactory.h"

#include "AccountingNotes.h"
#include "CorrectingInvoice.h"
#include "CorrectionLineLists.h"
#include "Corrections.h"
#include "Currencies.h"
#include "Customer.h"
#include "DailyReport.h"
#include "Documents.h"
#include "FvDataVersions.h"
#include "InterestNotes.h"
#include "InterestRates.h"
#include "Invoice.h"
#include "InvoiceCycles.h"
#include "InvoiceExtras.h"
#include "InvoiceLineLists.h"
#include "LingoatedValues.h"
#include "MarginInvoice.h"
#include "Orders.h"
#include "Parties.h"
#include "PaymentDocuments.h"
#include "Payments.h"
#include "PriceLists.h"
#include "Product.h"
#include "Quantities.h"
#include "RRInvoice.h"
#include "Receipts.h"
#include "RegularInvoice.h"
#include "Reminders.h"
#include "SaleDocuments.h"
#include "SalesRegister.h"
#include "StockItems.h"
#include "StockTaking.h"
#include "TransactionTerms.h"
#include "WarehouseDocuments.h"

#include <algorithm>

namespace {

// One instantiation per class gives every row a maker of the same plain function type, whatever
// the class. T needs a constructor taking owner, link column, bare and referential, in that order.
template <class T> std::unique_ptr<TBasicDataObject> Make(bool bare)
{
    // No owner, link column 0 and not referential: the object starts detached, and only the bare
    // choice comes from the caller.
    return std::make_unique<T>(nullptr, 0, bare, false);
}

// Constant initialization makes the factory usable from the constructors of other units' globals,
// whatever order those units start in.
constinit TFvDataObjectFactory gFactory;
// Starts not yet matched by an end. It is a plain int without a lock, so start and end calls must
// not overlap between threads.
int gUnitStarts = 0;

} // namespace

// Sorted by class id. Classes join their rows as they are written.
const FvClassEntry kFvClasses[] = {
    {11, "TMemoDictItem", nullptr},
    {16, "TCustomer", &Make<TCustomer>},
    {17, "TProduct", &Make<TProduct>},
    {18, "TCustomersDirItem", &Make<TCustomersDirItem>},
    {19, "TProductsDirItem", &Make<TProductsDirItem>},
    {20, "TBasicDocumentData", &Make<TBasicDocumentData>},
    {22, "TBasicInvoiceData", &Make<TBasicInvoiceData>},
    {24, "TPaymentTerms", &Make<TPaymentTerms>},
    {25, "TSaleDocumentData", &Make<TSaleDocumentData>},
    {27, "TRegInvoiceRecord", &Make<TRegInvoiceRecord>},
    {28, "TRegularInvoice", &Make<TRegularInvoice>},
    {29, "TRegularInvoiceData", &Make<TRegularInvoiceData>},
    {30, "TProductQuantity", &Make<TProductQuantity>},
    {31, "TCurrency", &Make<TCurrency>},
    {32, "TReceipt", &Make<TReceipt>},
    {33, "TReceiptData", &Make<TReceiptData>},
    {34, "TReceiptRecord", &Make<TReceiptRecord>},
    {35, "TMarginInvoice", &Make<TMarginInvoice>},
    {36, "TMarginInvoiceData", &Make<TMarginInvoiceData>},
    {37, "TMarginInvoiceRecord", &Make<TMarginInvoiceRecord>},
    {38, "TDailyReport", &Make<TDailyReport>},
    {39, "TDailyReportData", &Make<TDailyReportData>},
    {40, "TDailyRecord", &Make<TDailyRecord>},
    {42, "TCrtDocumentData", &Make<TCrtDocumentData>},
    {43, "TCrtNoteData", &Make<TCrtNoteData>},
    {44, "TCrtNote", &Make<TCrtNote>},
    {45, "TRRInvoice", &Make<TRRInvoice>},
    {46, "TRRInvoiceData", &Make<TRRInvoiceData>},
    {47, "TRRInvoiceRecord", &Make<TRRInvoiceRecord>},
    {48, "TPaymentDocument", nullptr},
    {49, "TPaymentDocumentData", &Make<TPaymentDocumentData>},
    {50, "TRemittanceFormData", &Make<TRemittanceFormData>},
    {51, "TRemittanceForm", &Make<TRemittanceForm>},
    {52, "TPaymentReceipt", &Make<TPaymentReceipt>},
    {53, "TSalesRegisterRecord", &Make<TSalesRegisterRecord>},
    {54, "TSalesRegister", &Make<TSalesRegister>},
    {55, "TCrtInvoiceSubrecord", &Make<TCrtInvoiceSubrecord>},
    {56, "TCrtInvoiceRecord", &Make<TCrtInvoiceRecord>},
    {57, "TCrtInvoiceData", &Make<TCrtInvoiceData>},
    {58, "TCrtInvoice", &Make<TCrtInvoice>},
    {59, "TPayment", &Make<TPayment>},
    {60, "TReminderRecord", &Make<TReminderRecord>},
    {61, "TReminder", &Make<TReminder>},
    {62, "TReminderData", &Make<TReminderData>},
    {63, "TAppointedDate", &Make<TAppointedDate>},
    {64, "TInterestNoteRecord", &Make<TInterestNoteRecord>},
    {65, "TInterestNoteData", &Make<TInterestNoteData>},
    {66, "TInterestNote", &Make<TInterestNote>},
    {67, "TVindicationDocumentData", &Make<TVindicationDocumentData>},
    {69, "TInvoiceCycle", &Make<TInvoiceCycle>},
    {70, "TCustomerToCycleAssignment", &Make<TCustomerToCycleAssignment>},
    {71, "TAccountingNoteData", &Make<TAccountingNoteData>},
    {72, "TAccountingNote", &Make<TAccountingNote>},
    {73, "TAccountingNoteRecord", &Make<TAccountingNoteRecord>},
    {74, "TStockItem", &Make<TStockItem>},
    {75, "TStock", &Make<TStock>},
    {76, "TStockItemEvent", &Make<TStockItemEvent>},
    {77, "TInventoryDocumentData", &Make<TInventoryDocumentData>},
    {78, "TInventoryDocument", &Make<TInventoryDocument>},
    {79, "TGoodsDispatchedNoteRecord", &Make<TGoodsDispatchedNoteRecord>},
    {80, "TGoodsDispatchedNoteData", &Make<TGoodsDispatchedNoteData>},
    {81, "TGoodsDispatchedNote", &Make<TGoodsDispatchedNote>},
    {82, "TGoodsReceivedNoteSimpleRecord", &Make<TGoodsReceivedNoteSimpleRecord>},
    {83, "TGoodsReceivedNoteData", &Make<TGoodsReceivedNoteData>},
    {84, "TGoodsReceivedNote", &Make<TGoodsReceivedNote>},
    {85, "TFiscalReceiptData", &Make<TFiscalReceiptData>},
    {86, "TFiscalReceipt", &Make<TFiscalReceipt>},
    {87, "TFiscalReceiptRecord", &Make<TFiscalReceiptRecord>},
    {90, "TInterestRate", &Make<TInterestRate>},
    {91, "TActualIssuer", &Make<TActualIssuer>},
    {92, "TActualRecipient", &Make<TActualRecipient>},
    {93, "TOrderItem", &Make<TOrderItem>},
    {94, "TMaterial", &Make<TMaterial>},
    {95, "TOrderData", &Make<TOrderData>},
    {96, "TOrder", &Make<TOrder>},
    {97, "TSupplyData", &Make<TSupplyData>},
    {98, "TSupplyItem", &Make<TSupplyItem>},
    {99, "TSupply", &Make<TSupply>},
    {100, "TProductToSupplierAssignment", &Make<TProductToSupplierAssignment>},
    {101, "TPriceList", &Make<TPriceList>},
    {102, "TPriceListItem", &Make<TPriceListItem>},
    {103, "TDispatchQueueItem", &Make<TDispatchQueueItem>},
    {104, "TInventoryInsertion", &Make<TInventoryInsertion>},
    {105, "TCustomerAssistant", &Make<TCustomerAssistant>},
    {106, "TStockTakingData", &Make<TStockTakingData>},
    {107, "TStockTakingItem", &Make<TStockTakingItem>},
    {108, "TStockTaking", &Make<TStockTaking>},
    {111, "TOrderSpecificationItem", &Make<TOrderSpecificationItem>},
    {112, "TInvoiceChainItem", &Make<TInvoiceChainItem>},
    {113, "TCustomField", &Make<TCustomField>},
    {114, "TLingoatedValue", &Make<TLingoatedValue>},
    {115, "TCountry", &Make<TCountry>},
    {116, "TThirdParty", &Make<TThirdParty>},
    {117, "TAuthorizedParty", &Make<TAuthorizedParty>},
    {118, "TKsefAdditionalDescription", &Make<TKsefAdditionalDescription>},
    {119, "TInvoiceItemOptions", &Make<TInvoiceItemOptions>},
    {120, "TSettlement", &Make<TSettlement>},
    {121, "TNewMeansOfTransport", &Make<TNewMeansOfTransport>},
    {122, "TBankAccount", &Make<TBankAccount>},
    {123, "TCrtOrderSpecificationItem", &Make<TCrtOrderSpecificationItem>},
    {124, "TCrtOrderSpecificationSubitem", &Make<TCrtOrderSpecificationSubitem>},
    {125, "TKsefTransactionTermsAgreement", &Make<TKsefTransactionTermsAgreement>},
    {126, "TKsefTransactionTermsOrder", &Make<TKsefTransactionTermsOrder>},
    {127, "TKsefTransactionTermsLot", &Make<TKsefTransactionTermsLot>},
    {128, "TKsefTransactionTermsTransport", &Make<TKsefTransactionTermsTransport>},
    {129, "TKsefTransactionTerms", &Make<TKsefTransactionTerms>},
    {130, "TKsefTransactionTermsTransportStopover", &Make<TKsefTransactionTermsTransportStopover>},
};
// Follows the table by itself when a row is added. The new row must still go in id order, as a
// misplaced one can make the binary search miss it or its neighbours.
const int kFvClassCount = int(std::size(kFvClasses));

// The caller owns the result. Null means that the id has no row or that its row has no maker, so
// callers must check before use.
std::unique_ptr<TBasicDataObject> TFvDataObjectFactory::CreateObject(int objectType, bool bare)
{
    const auto* end = kFvClasses + kFvClassCount;
    // Finds the first row whose id is not below the one asked for, which need not be a match: 21
    // has no row, so the search stops at 22.
    const auto* found =
        std::lower_bound(kFvClasses, end, objectType,
                         [](const FvClassEntry& entry, int id) { return entry.ClassId < id; });
    // The end test must come first, since an id above the last row, such as 131, leaves nothing to
    // read. The id test then rejects gaps like 21, and the last test rejects rows listed without a
    // maker, such as 11 and 48.
    if (found == end || found->ClassId != objectType || !found->Make)
        return nullptr;
    return found->Make(bare);
}

// Tells whether data of the given version holds a property that carries the given sign. The order
// of the tests matters: the first one wins even when the data has no sign.
bool TFvDataObjectFactory::CompareVersions(const QByteArray& propertySign,
                                           const QByteArray& dataSign)
{
    // A property with the temporary sign counts as absent from data of every version.
    if (propertySign == Sign(FvVersion::Tmp))
        return false;
    // Data without a sign is taken to hold every other property, and the version table is not
    // asked.
    if (dataSign.isEmpty())
        return true;
    return kFvDataVersions.PropertyInData(propertySign, dataSign);
}

// An empty sign gets no special treatment here, unlike in the comparison above: the version table
// alone decides.
bool TFvDataObjectFactory::IsKnownVersion(const QByteArray& dataSign)
{
    return kFvDataVersions.Contains(dataSign);
}

// The same object on every call. It has static storage, so callers must not delete it.
TFvDataObjectFactory* FvDataObjectFactory()
{
    return &gFactory;
}

// Makes a new list on each call and passes ownership to the caller; null for an item class without
// a row.
std::unique_ptr<TBasicObjectList> CreatePublicList(std::int32_t itemClassId)
{
    struct PublicListRow
    {
        std::int32_t ItemClassId;
        std::unique_ptr<TBasicObjectList> (*Make)();
    };
    // Each lambda converts to the base list pointer itself, because a lambda returning a pointer
    // to the derived list would not fit the row's function type.
    static constexpr PublicListRow kPublicLists[] = {
        {TInterestRate::kClassId,
         [] { return std::unique_ptr<TBasicObjectList>(std::make_unique<TInterestRatesList>()); }},
        {TCustomerAssistant::kClassId,
         [] {
             return std::unique_ptr<TBasicObjectList>(std::make_unique<CustomerAssistantsList>());
         }},
    };
    // A scan is enough for two rows, and unlike the class table these need no order.
    for (const PublicListRow& row : kPublicLists)
        if (row.ItemClassId == itemClassId)
            return row.Make();
    return nullptr;
}

// Each call needs a matching end call, or the count never returns to zero and the interest rates
// are not released.
void StartFvDataUnit()
{
    // The count is compared before it grows, so only a start from zero touches the signs. With two
    // starts in a row, the first sees 0 and the second sees 1 and does nothing more.
    if (gUnitStarts++ == 0)
        Sign(FvVersion::None); // the sign texts, made once for the process
}

void EndFvDataUnit()
{
    // An end without a start returns before the decrement, so the count cannot go negative and
    // spoil the next start. After two starts, the first end takes 2 to 1 and returns; the second
    // reaches 0 and goes on.
    if (gUnitStarts == 0 || --gUnitStarts > 0)
        return;
    // Reached only when the last user leaves, so earlier ends do not take the rates away from
    // users still running.
    ReleaseInterestRates();
}
