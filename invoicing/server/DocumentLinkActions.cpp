/*
 * Answers questions about the links between invoices, fiscal receipts and payments in the
 * invoicing store, and cuts or adds such links. A handler first checks that its request values are
 * present, then finds objects by scanning a class container or through a multi-index keyed by the
 * linking property. Handlers that change data read the object's tree into a local object, alter
 * the link there, narrow the update columns and write it back. Most lookups pair an id with a
 * class or document type, because the id alone does not identify a document.
 */
#include "DBServer.h"

#include "AccountingNotes.h"
#include "DBStorage.h"
#include "DatabaseClientConst.h"
#include "DocumentTypes.h"
#include "InterestNotes.h"
#include "Invoice.h"
#include "InvoicingRequestNames.h"
#include "ObjectFactory.h"
#include "PaymentDocuments.h"
#include "Payments.h"
#include "Properties.h"
#include "Receipts.h"
#include "StringUtils.h"

using namespace Fvnetwork;
using Databaseclientconst::kId;
using Databaseclientconst::kObjectType;
using Dbstorage::TDataObjectsMultiIndex;
using Dbstorage::TGlobalContainer;

namespace {

constexpr int kInvoiceDataClass = 22;
constexpr int kRemittanceFormClass = 51;
constexpr int kPaymentReceiptClass = 52;
constexpr int kFiscalReceiptDataClass = 85;
constexpr int kFiscalReceiptClass = 86;
constexpr std::uint32_t kRemittanceInvoiceLink = 823;
constexpr std::uint32_t kReceiptInvoiceLink = 842;

// The found flag is dropped, so a caller cannot tell a property the object lacks from one that
// holds the value returned in that case.
std::uint32_t UIntOf(const TBasicDataObject& object, std::uint32_t property)
{
    bool found = false;
    return Dbstorage::IndexKeyOf(object, property, found);
}

// The number is handed over as decimal text, so the helper needs no knowledge of the property's
// concrete class. An object without the property is left unchanged and the caller gets no sign of
// it.
void SetUInt(TBasicDataObject& object, std::uint32_t property, std::uint32_t value)
{
    if (TObjectProperty* p = object.FindProperty(property))
        p->SetAsString(QString::number(value));
}

void SetColumns(TBasicDataObject& object, std::initializer_list<std::uint32_t> ids)
{
    TSmartColsRange range;
    for (const std::uint32_t id : ids)
        range.Include(id);
    object.SetUpdateColumns(range);
}

// Null means either that the store has no container for the class or that the container has no
// index on the property; callers treat both alike.
TDataObjectsMultiIndex* MultiIndexOf(const Dbstorage::TDBStorage& store, int classId,
                                     std::uint32_t property)
{
    const TGlobalContainer* container = store.FindContainer(classId);
    return container ? container->FindMultiIndex(property) : nullptr;
}

// The object, then each of its own sub-objects that the store holds: the column range picks what
// changes, and a sub-object that was never stored has nothing to update.
void UpdateWithChildren(Dbstorage::TDBStorage& store, TBasicDataObject& object)
{
    store.UpdateObject(object);
    for (int c = 0; c < object.GetChildCount(); ++c) {
        TBasicDataObject& child = *object.GetChild(c);
        // Lists are passed over together with their items, and the walk goes one level deep, so
        // grandchildren are not written here.
        if (!child.AsList() && store.ObjectExists(child.ObjectType(), child.Id()))
            store.UpdateObject(child);
    }
}

// How a payable document keeps its payments: the class of its data child, the data child's
// tracking flag.
struct PayableKind
{
    int DataClass;
    std::uint32_t TrackingFlag;
};

} // namespace

// Scans the invoice data objects for one whose 1862 equals the id and whose 1863 equals the
// document type. Both must match on the same object: for id 40 and type 3, an object holding 40
// and 5 does not count. A store without the container gives "no" rather than an error, since the
// loop then never starts.
void TDBServer::DoInvoiceDataRefersTo()
{
    if (!Require({kId, kDocumentType}))
        return;
    const auto id = std::uint32_t(Request().GetInteger(kId));
    const auto type = std::uint32_t(Request().GetInteger(kDocumentType));
    const TGlobalContainer* data = Store().FindContainer(kInvoiceDataClass);
    for (int i = 0; data && i < data->GetCount(); ++i) {
        const TBasicDataObject& object = *data->GetObject(i);
        if (UIntOf(object, 1862) == id && UIntOf(object, 1863) == type) {
            ReplyYes();
            return;
        }
    }
    ReplyNo();
}

void TDBServer::DoHasFiscalReceipt()
{
    if (!Require({kId, kObjectType}))
        return;
    const auto key = std::uint32_t(Request().GetInteger(kId));
    const auto type = std::uint32_t(Request().GetInteger(kObjectType));
    const TDataObjectsMultiIndex* index =
        MultiIndexOf(FInvoicingStore, kFiscalReceiptDataClass, 1753);
    // Without the index the core's rule still gives the caller one reply: an error.
    if (!index)
        return;
    // Documents of different classes can carry the same id, so one key may lead to several receipt
    // data objects. The class is therefore compared entry by entry, up to the first match.
    for (std::size_t n = 0; n < index->Count(key); ++n) {
        const auto* data = dynamic_cast<const TFiscalReceiptData*>(index->Get(key, n));
        if (data && data->SourceClassId().GetValue() == type) {
            ReplyYes();
            return;
        }
    }
    ReplyNo();
}

// Goes from the source document's id to the receipt data, and from there to the receipt that owns
// the data. The first receipt whose source class also matches is unlinked and ends the request, so
// at most one receipt changes per call.
void TDBServer::DoUnlinkFiscalReceipts()
{
    if (!Require({kId, kObjectType}))
        return;
    const auto key = std::uint32_t(Request().GetInteger(kId));
    const auto type = std::uint32_t(Request().GetInteger(kObjectType));
    const TDataObjectsMultiIndex* dataIndex =
        MultiIndexOf(FInvoicingStore, kFiscalReceiptDataClass, 1753);
    if (!dataIndex)
        return;
    // The index changes under the updates below: walk a copy of the key's objects.
    std::vector<std::uint32_t> dataIds;
    for (std::size_t n = 0; n < dataIndex->Count(key); ++n)
        if (const auto* data = dynamic_cast<const TFiscalReceiptData*>(dataIndex->Get(key, n)))
            dataIds.push_back(data->Id());
    for (const std::uint32_t dataId : dataIds) {
        const TDataObjectsMultiIndex* receipts =
            MultiIndexOf(FInvoicingStore, kFiscalReceiptClass, 1762);
        if (!receipts)
            return;
        // The data must belong to exactly one receipt; with none or several the owner is not clear
        // and the entry is passed over. The count is tested first, so position 0 is read only when
        // it exists.
        if (receipts->Count(dataId) != 1 ||
            !dynamic_cast<const TFiscalReceipt*>(receipts->Get(dataId, 0)))
            continue;
        TFiscalReceipt receipt;
        receipt.SetId(receipts->Get(dataId, 0)->Id());
        Store().RetrieveObjectTree(receipt);
        TFiscalReceiptData* data = receipt.ReceiptData();
        if (!data || data->SourceClassId().GetValue() != type)
            continue;
        // Both parts of the source reference are cleared together; clearing one would leave a
        // class without an id or an id without a class.
        data->SourceClassId().SetValue(0);
        data->SourceId().SetValue(0);
        SetColumns(receipt, {1753, 1754});
        UpdateWithChildren(FInvoicingStore, receipt);
        ReplyOk();
        return;
    }
    // Reached when no entry qualified. Having nothing to unlink counts as success.
    ReplyOk();
}

// Zeroes the invoice link in the remittance forms and payment receipts of one invoice, then drops
// the old link value from the indexes of both classes. An object that is not an invoice, or an
// invoice without such documents, is answered with OK and nothing is written.
void TDBServer::DoDetachPaymentDocuments()
{
    if (!Require({kId, kObjectType}))
        return;
    std::unique_ptr<TBasicDataObject> object =
        CreateDataObject(Request().GetInteger(kObjectType), false);
    auto* invoice = dynamic_cast<TBasicInvoice*>(object.get());
    if (!invoice) {
        ReplyOk();
        return;
    }
    invoice->SetId(std::uint32_t(Request().GetInteger(kId)));
    Store().RetrieveObjectTree(*invoice);
    TBasicObjectList* forms = invoice->GetRemittanceForms();
    TBasicObjectList* receipts = invoice->GetPaymentReceipts();
    // A missing list and an empty one count the same; the lambda below repeats the null test
    // because one list may be missing while the other has items.
    const bool noForms = !forms || forms->GetCount() == 0;
    const bool noReceipts = !receipts || receipts->GetCount() == 0;
    if (noForms && noReceipts) {
        ReplyOk();
        return;
    }
    std::uint32_t key = 0;
    const auto detach = [&](TBasicObjectList* list, std::uint32_t link) {
        for (int i = 0; list && i < list->GetCount(); ++i) {
            auto* document = dynamic_cast<TPaymentDocument*>(list->GetItem(i));
            if (!document)
                continue;
            // The old link has to be read before it is zeroed two lines down, because it is the
            // key removed from the indexes at the end.
            key = UIntOf(*document, link);
            document->StoreParentValues();
            SetUInt(*document, link, 0);
            SetColumns(*document, {0});
            UpdateWithChildren(FInvoicingStore, *document);
        }
    };
    detach(forms, kRemittanceInvoiceLink);
    detach(receipts, kReceiptInvoiceLink);
    // The key is the link of the last document detached, receipts coming after forms. Using it for
    // both indexes relies on the documents of one invoice sharing the same link value.
    if (TDataObjectsMultiIndex* index =
            MultiIndexOf(FInvoicingStore, kRemittanceFormClass, kRemittanceInvoiceLink))
        index->RemoveKey(key);
    if (TDataObjectsMultiIndex* index =
            MultiIndexOf(FInvoicingStore, kPaymentReceiptClass, kReceiptInvoiceLink))
        index->RemoveKey(key);
    ReplyOk();
}

// Takes two parallel lists: ids "5;9" with types "1;16" mean document 5 of type 1 and document 9
// of type 16. Pairs that cannot be handled are skipped without an error, so the final OK does not
// tell how many documents were marked.
void TDBServer::DoMarkDocumentsPaid()
{
    if (!Require({kId, kDocumentType}))
        return;
    UIntList ids;
    UIntList types;
    SplitUInts(u';', Request().GetText(kId), ids);
    SplitUInts(u';', Request().GetText(kDocumentType), types);
    // Checked before the loop, so lists of unequal length are refused before anything is written.
    if (ids.size() != types.size()) {
        ReplyError(decInvalidRequest);
        return;
    }
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const std::uint32_t type = types[i];
        const int classId = DocumentTypeToObjectType(type);
        if (!IsPayableDocumentType(type) || !Store().FindContainer(classId))
            continue;
        PayableKind kind{};
        if (IsSaleDocumentType(type))
            kind = {kInvoiceDataClass, 1859};
        else if (type == 16)
            kind = {TInterestNoteData::kClassId, 1343};
        else if (type == 17)
            kind = {TAccountingNoteData::kClassId, 1453};
        else
            continue;
        std::unique_ptr<TBasicDataObject> document = CreateDataObject(classId, false);
        // Points into the document created above, so it must not be used after that object is
        // gone. It is taken before the tree is read and used afterwards, which relies on the read
        // filling the same list object.
        const TPaymentsListBase* payments = nullptr;
        if (auto* invoice = dynamic_cast<TBasicInvoice*>(document.get());
            invoice && IsSaleDocumentType(type))
            payments = invoice->GetInvoicePayments();
        else if (auto* interest = dynamic_cast<TInterestNote*>(document.get());
                 interest && type == 16)
            payments = interest->GetPayments();
        else if (auto* note = dynamic_cast<TAccountingNote*>(document.get()); note && type == 17)
            payments = note->GetPayments();
        else
            continue;
        document->SetId(ids[i]);
        Store().RetrieveObjectTree(*document);
        TBasicDataObject* data = document->FindChildObject(std::uint16_t(kind.DataClass), 0, true);
        auto* flag =
            data ? dynamic_cast<TBooleanProperty*>(data->FindProperty(kind.TrackingFlag)) : nullptr;
        if (!flag || !payments)
            continue;
        // A document is left alone only if it is both tracked and fully paid. With tracking on and
        // 30 still open, the code goes on and adds a payment of 30.
        if (flag->GetValue() && payments->GetRemainingAmount() == Currency())
            continue;
        flag->SetValue(true);
        // Read before the payment is inserted, so the new payment covers what was open until then.
        const Currency due = payments->GetRemainingAmount();
        SetColumns(*data, {kind.TrackingFlag});
        Store().UpdateObject(*data);
        TPayment payment;
        // The payment refers to the data child, not to the document: for invoice data 31 of class
        // 22, property 1192 gets 31 and 1193 gets 22.
        SetUInt(payment, 1192, data->Id());
        SetUInt(payment, 1193, data->ObjectType());
        payment.Amount().SetValue(due);
        Store().InsertObject(payment);
    }
    ReplyOk();
}
