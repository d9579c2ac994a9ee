/*
 * Answers a query by finding the family that lists its id, then walks the stored documents of the
 * query's one or two classes and writes rows for those that pass. Number, type and period are
 * tested on stored data first, so that only documents that pass are loaded. A kept document comes
 * from one shared reader or, where payments join their invoice, is loaded as a tree of its own and
 * moved into a copy of that invoice. Columns and cells are made from the same table and the same
 * choice, which keeps each cell under its caption.
 */
#include "DocumentWalker.h"

#include "AccountingNotes.h"
#include "DocumentReader.h"
#include "InterestNotes.h"
#include "Invoice.h"
#include "ObjectFactory.h"
#include "PaymentDocuments.h"
#include "Reminders.h"
#include "StockManagingRecords.h"
#include "StoreIndices.h"
#include "StoredValues.h"

#include <algorithm>
#include <array>
#include <optional>

namespace Dbstorage::FvQueries {

namespace {

// The classes whose invoice data a payment document may pay, in the order a later one wins.
constexpr std::array<int, 5> kPaidClasses = {28, 45, 35, 32, 58};
constexpr std::uint32_t kInvoiceDataLink = 2702;

// The item lines or records a row per line walks.
const TBasicObjectList* LinesOf(const TBasicDocument& document)
{
    if (const auto* reminder = dynamic_cast<const TReminder*>(&document))
        return reminder->GetRecords();
    if (const auto* note = dynamic_cast<const TInterestNote*>(&document))
        return note->GetRecords();
    if (const auto* note = dynamic_cast<const TAccountingNote*>(&document))
        return note->GetRecords();
    if (const auto* stock = dynamic_cast<const TStockManagingDocument*>(&document))
        return stock->GetLines();
    return nullptr;
}

void AddRows(TQueryFrame& frame, const DocumentFamily& family, const DocColumnChoice& choice,
             bool allLines, const TBasicDocument& document)
{
    if (!family.PerLine) {
        AddDocumentCells(frame, family.Columns, choice, document, nullptr);
        return;
    }
    const TBasicObjectList* lines = LinesOf(document);
    const int count = lines ? lines->GetCount() : 0;
    // The loop below does not run for a count of 0, so this gives exactly one row.
    if (count == 0 && family.RowWithoutLines)
        AddDocumentCells(frame, family.Columns, choice, document, nullptr);
    for (int i = 0; i < count; ++i) {
        AddDocumentCells(frame, family.Columns, choice, document, lines->GetItem(i));
        // A document with three lines gives three rows with the flag on and one row without it.
        if (!allLines)
            break;
    }
}

// Puts a payment document into a loaded copy of the invoice it pays, which then owns it, so
// that all it takes from its invoice finds one. The document of the row, or null when the paid
// document is no invoice (no row). The stored objects are not touched.
const TBasicDocument* JoinPaidInvoice(TDBStorage& storage, const TReverseSimpleIndex& paid,
                                      std::unique_ptr<TBasicDocument>& document,
                                      std::unique_ptr<TBasicDataObject>& invoiceCopy)
{
    // The class decides twice: which property holds the link to the invoice here, and which list
    // of the invoice takes the document below.
    const bool form = dynamic_cast<const TRemittanceForm*>(document.get()) != nullptr;
    const TObjectProperty* link = document->FindProperty(form ? 823 : 842);
    const std::uint32_t key = link ? std::uint32_t(DBTextToInt(link->GetAsString())) : 0;
    // A link of 0 pays nothing, whatever stored document lacks invoice data.
    const TBasicDataObject* stored = key != 0 ? paid.Find(key) : nullptr;
    // A document that pays nothing, or whose invoice is not found, still gives its row, only
    // without an invoice behind it.
    if (!dynamic_cast<const TPaymentDocument*>(document.get()) || !stored)
        return document.get();
    std::unique_ptr<TBasicDataObject> copy = CreateDataObject(stored->ObjectType());
    auto* invoice = dynamic_cast<TBasicInvoice*>(copy.get());
    if (!invoice)
        return nullptr;
    // The id has to be set before the tree is retrieved, since the object is all that the
    // retrieval is given.
    invoice->SetId(stored->Id());
    storage.RetrieveObjectTree(*invoice);
    TBasicObjectList* list = form ? static_cast<TBasicObjectList*>(invoice->GetRemittanceForms())
                                  : invoice->GetPaymentReceipts();
    if (!list)
        return document.get();
    // The loaded copy can already hold payment documents, this one's stored twin among them; once
    // emptied, the list holds the joined one alone.
    while (list->GetCount() > 0)
        list->DeleteItemAt(0);
    // The plain pointer is taken first because the release below leaves the holder empty.
    TBasicDocument* joined = document.get();
    if (!list->AddItem(std::unique_ptr<TBasicDataObject>(document.release())))
        return nullptr;
    // The row lives inside the copy from here on, so the returned pointer is good only as long as
    // the caller keeps invoiceCopy.
    invoiceCopy = std::move(copy);
    return joined;
}

} // namespace

bool WalkDocuments(TQueryFrame& frame, std::span<const DocumentFamily> families)
{
    for (const DocumentFamily& family : families) {
        // The first family with the id wins. The position found becomes QueryIndex, which the
        // columns' Queries bits refer to.
        const auto found = std::find_if(
            family.Queries.begin(), family.Queries.end(),
            [&frame](const DocumentQuery& q) { return q.QueryId == frame.Query().QueryId; });
        if (found == family.Queries.end())
            continue;
        const DocumentQuery& query = *found;
        const qsizetype lines = frame.Query().Params.size();
        // Tested before the columns are added, so that a missing type line fails with nothing
        // appended.
        if (family.TypeLine)
            frame.RequireParams(1);
        DocColumnChoice choice;
        choice.QueryIndex = int(found - family.Queries.begin());
        const bool flag2 = !family.TypeLine && lines >= 3 && frame.Flag(2);
        choice.Payments = family.ReadsPayments && flag2;
        choice.TaxReporting = family.ReadsTaxReporting && lines >= 4 && frame.Flag(3);
        AddDocumentColumns(frame, family.Columns, choice);
        // The period: lines 0 and 1 from two lines on, or lines 1 and 2 from three on.
        const int firstDateLine = family.TypeLine ? 1 : 0;
        const bool hasPeriod = lines >= firstDateLine + 2;
        const TDateTime from = hasPeriod ? frame.Date(firstDateLine) : 0.0;
        const TDateTime to = hasPeriod ? frame.Date(firstDateLine + 1) : 0.0;
        const std::uint32_t keptType = family.TypeLine ? frame.Key(0) : query.DocumentType;
        TDBStorage& storage = frame.Storage();
        std::optional<TReverseSimpleIndex> paid;
        TDocumentReader reader(storage);
        // The index is built once, before the walk, and only for families that look up invoices.
        // Classes without a container are passed over.
        if (family.JoinsPaidInvoice) {
            paid.emplace(storage);
            for (const int objectType : kPaidClasses)
                if (storage.FindContainer(objectType))
                    paid->Build(objectType, kInvoiceDataLink);
        }
        // All rows of the first class come before those of the second.
        for (const std::uint16_t objectType : {query.ObjectType, query.SecondObjectType}) {
            if (objectType == 0)
                continue;
            const TGlobalContainer* documents = storage.FindContainer(objectType);
            // Without NeedsTables a missing container just gives no rows, as the loop below tests
            // the pointer again.
            if (!documents && family.NeedsTables)
                FailQuery(qecQueryFailed);
            for (int i = 0; documents && i < documents->GetCount(); ++i) {
                const TBasicDataObject& stored = *documents->GetObject(i);
                const TBasicDataObject* header = StoredHeaderOf(storage, stored);
                // A missing header rules a document out only where a number or a type has to be
                // checked; with a kept type of 0 every type passes.
                if ((family.NumberedOnly && (!header || HasBlankNumber(*header))) ||
                    (keptType != 0 && (!header || StoredDocumentType(*header) != keptType)) ||
                    !storage.IsDocumentIssuedInPeriod(stored, from, to))
                    continue;
                // A joined payment document becomes its paid invoice's: it needs a tree of its own.
                std::unique_ptr<TBasicDocument> document;
                // Declared inside the loop body so that it outlives AddRows, which reads the row
                // through it, and is freed before the next document.
                std::unique_ptr<TBasicDataObject> invoiceCopy;
                const TBasicDocument* row = nullptr;
                if (paid) {
                    document = family.NumberedOnly ? LoadNumberedDocument(storage, stored)
                                                   : LoadDocument(storage, stored);
                    row =
                        document ? JoinPaidInvoice(storage, *paid, document, invoiceCopy) : nullptr;
                } else {
                    row = family.NumberedOnly ? reader.ReadNumbered(stored) : reader.Read(stored);
                }
                if (row)
                    AddRows(frame, family, choice, flag2, *row);
            }
        }
        return true;
    }
    return false;
}

} // namespace Dbstorage::FvQueries
