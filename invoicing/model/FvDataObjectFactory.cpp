#include "FvDataObjectFactory.h"

#include "CorrectingInvoice.h"
#include "CorrectionLineLists.h"
#include "Corrections.h"
#include "Currencies.h"
#include "Customer.h"
#include "Documents.h"
#include "FvDataVersions.h"
#include "Invoice.h"
#include "InvoiceExtras.h"
#include "InvoiceLineLists.h"
#include "LingoatedValues.h"
#include "Parties.h"
#include "PaymentDocuments.h"
#include "Payments.h"
#include "PriceLists.h"
#include "Product.h"
#include "Quantities.h"
#include "RegularInvoice.h"
#include "SaleDocuments.h"
#include "SalesRegister.h"
#include "StockItems.h"
#include "TransactionTerms.h"

#include <algorithm>

namespace {

template <class T> std::unique_ptr<TBasicDataObject> Make(bool bare)
{
    return std::make_unique<T>(nullptr, 0, bare, false);
}

constinit TFvDataObjectFactory gFactory;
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
    {32, "TReceipt", nullptr},
    {33, "TReceiptData", nullptr},
    {34, "TReceiptRecord", nullptr},
    {35, "TMarginInvoice", nullptr},
    {36, "TMarginInvoiceData", nullptr},
    {37, "TMarginInvoiceRecord", nullptr},
    {38, "TDailyReport", nullptr},
    {39, "TDailyReportData", nullptr},
    {40, "TDailyRecord", nullptr},
    {42, "TCrtDocumentData", &Make<TCrtDocumentData>},
    {43, "TCrtNoteData", &Make<TCrtNoteData>},
    {44, "TCrtNote", &Make<TCrtNote>},
    {45, "TRRInvoice", nullptr},
    {46, "TRRInvoiceData", nullptr},
    {47, "TRRInvoiceRecord", nullptr},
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
    {60, "TReminderRecord", nullptr},
    {61, "TReminder", nullptr},
    {62, "TReminderData", nullptr},
    {63, "TAppointedDate", nullptr},
    {64, "TInterestNoteRecord", nullptr},
    {65, "TInterestNoteData", nullptr},
    {66, "TInterestNote", nullptr},
    {67, "TVindicationDocumentData", nullptr},
    {69, "TInvoiceCycle", nullptr},
    {70, "TCustomerToCycleAssignment", nullptr},
    {71, "TAccountingNoteData", nullptr},
    {72, "TAccountingNote", nullptr},
    {73, "TAccountingNoteRecord", nullptr},
    {74, "TStockItem", &Make<TStockItem>},
    {75, "TStock", &Make<TStock>},
    {76, "TStockItemEvent", &Make<TStockItemEvent>},
    {77, "TInventoryDocumentData", nullptr},
    {78, "TInventoryDocument", nullptr},
    {79, "TGoodsDispatchedNoteRecord", nullptr},
    {80, "TGoodsDispatchedNoteData", nullptr},
    {81, "TGoodsDispatchedNote", nullptr},
    {82, "TGoodsReceivedNoteSimpleRecord", nullptr},
    {83, "TGoodsReceivedNoteData", nullptr},
    {84, "TGoodsReceivedNote", nullptr},
    {85, "TFiscalReceiptData", nullptr},
    {86, "TFiscalReceipt", nullptr},
    {87, "TFiscalReceiptRecord", nullptr},
    {90, "TInterestRate", nullptr},
    {91, "TActualIssuer", &Make<TActualIssuer>},
    {92, "TActualRecipient", &Make<TActualRecipient>},
    {93, "TOrderItem", nullptr},
    {94, "TMaterial", nullptr},
    {95, "TOrderData", nullptr},
    {96, "TOrder", nullptr},
    {97, "TSupplyData", nullptr},
    {98, "TSupplyItem", nullptr},
    {99, "TSupply", nullptr},
    {100, "TProductToSupplierAssignment", &Make<TProductToSupplierAssignment>},
    {101, "TPriceList", &Make<TPriceList>},
    {102, "TPriceListItem", &Make<TPriceListItem>},
    {103, "TDispatchQueueItem", &Make<TDispatchQueueItem>},
    {104, "TInventoryInsertion", nullptr},
    {105, "TCustomerAssistant", &Make<TCustomerAssistant>},
    {106, "TStockTakingData", nullptr},
    {107, "TStockTakingItem", nullptr},
    {108, "TStockTaking", nullptr},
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
const int kFvClassCount = int(std::size(kFvClasses));

std::unique_ptr<TBasicDataObject> TFvDataObjectFactory::CreateObject(int objectType, bool bare)
{
    const auto* end = kFvClasses + kFvClassCount;
    const auto* found =
        std::lower_bound(kFvClasses, end, objectType,
                         [](const FvClassEntry& entry, int id) { return entry.ClassId < id; });
    if (found == end || found->ClassId != objectType || !found->Make)
        return nullptr;
    return found->Make(bare);
}

bool TFvDataObjectFactory::CompareVersions(const QByteArray& propertySign,
                                           const QByteArray& dataSign)
{
    if (propertySign == Sign(FvVersion::Tmp))
        return false;
    if (dataSign.isEmpty())
        return true;
    return kFvDataVersions.PropertyInData(propertySign, dataSign);
}

bool TFvDataObjectFactory::IsKnownVersion(const QByteArray& dataSign)
{
    return kFvDataVersions.Contains(dataSign);
}

TFvDataObjectFactory* FvDataObjectFactory()
{
    return &gFactory;
}

std::unique_ptr<TBasicObjectList> CreatePublicList(std::int32_t itemClassId)
{
    // The interest-rate list (item class 90) joins with its class.
    struct PublicListRow
    {
        std::int32_t ItemClassId;
        std::unique_ptr<TBasicObjectList> (*Make)();
    };
    static constexpr PublicListRow kPublicLists[] = {
        {TCustomerAssistant::kClassId,
         [] {
             return std::unique_ptr<TBasicObjectList>(std::make_unique<CustomerAssistantsList>());
         }},
    };
    for (const PublicListRow& row : kPublicLists)
        if (row.ItemClassId == itemClassId)
            return row.Make();
    return nullptr;
}

void StartFvDataUnit()
{
    if (gUnitStarts++ == 0)
        Sign(FvVersion::None); // the sign texts, made once for the process
}

void EndFvDataUnit()
{
    if (gUnitStarts == 0 || --gUnitStarts > 0)
        return;
    ReleaseInterestRates();
}
