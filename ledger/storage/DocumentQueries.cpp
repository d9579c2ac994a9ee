/*
 * Answers the ledger's document queries: receipt lists, document numbering and booking templates.
 * A query function reads its parameters from the TQueryRequest, walks a store container and
 * appends text cells to query.Values. That list is flat, with no row marker, so a row's appends
 * must keep the order and count of the columns declared through AddResultColumn. The receipt lists
 * and the templates declare columns and load an object tree per row, while the numbering queries
 * declare none and read the document data container directly. Objects and properties are found by
 * numeric ids, and the small readers at the top turn a missing object into a zero or empty cell.
 */
#include "LedgerQueries.h"

#include "BookItemTemplate.h"
#include "CodeLists.h"
#include "ColumnCaptions.h"
#include "LedgerClassIds.h"
#include "LgDBStorage.h"
#include "QueryTools.h"
#include "SeqNoTemplates.h"
#include "StringUtils.h"
#include "VatRecord.h"

namespace Dbstorage::LedgerQueries {

using namespace Lgdataspace;
using namespace QueryTools;

namespace {

// Value of property 665 that ReceiptList turns into "1" in the booked column; a different value,
// or a receipt without document data, gives "0".
constexpr std::uint32_t kBookedMark = 0xFFFFFFFFu;

// A number of only blanks and control characters counts as none.
bool HasNumber(const TBasicDataObject& data)
{
    // Callers rely on this null test: after a true result, NextDocumentNumber dereferences
    // property 663 without checking it again.
    const TObjectProperty* number = data.FindProperty(663);
    if (!number)
        return false;
    const QString text = number->GetAsString();
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c > u' '; });
}

// A null object reads as 0. The found flag is dropped, so callers cannot tell an absent property
// from whatever IndexKeyOf returns for it.
std::uint32_t UIntOf(const TBasicDataObject* object, std::uint32_t property)
{
    bool found = false;
    return object ? IndexKeyOf(*object, property, found) : 0;
}

QByteArray Utf8Of(const TBasicDataObject* object, std::uint32_t property)
{
    const TObjectProperty* value = object ? object->FindProperty(property) : nullptr;
    return value ? value->GetAsUTF8() : QByteArray();
}

// 0.0 stands for "no date", and ReceiptList compares it with the range like a real date.
double DateOf(const TBasicDataObject* object, std::uint32_t property)
{
    const auto* value =
        object ? PropertyAs<TDateProperty>(object->FindProperty(property)) : nullptr;
    return value ? value->GetValue() : 0.0;
}

// One receipt list: the receipt class, its data class, the columns and the document types
// shown (0 for all).
struct ReceiptListQuery
{
    int ReceiptClass;
    // Narrowed to 16 bits for the child lookup in ReceiptList, so the id must fit in that range.
    int DataClass;
    std::uint32_t IdColumn;
    const char16_t* IdKey;
};

constexpr ReceiptListQuery kInternal{kInternalReceiptClass, kInternalReceiptDataClass, 721,
                                     u"INTERNALRECEIPT_ID"};
constexpr ReceiptListQuery kCostUpdate{kCostUpdateReceiptClass, kCostUpdateReceiptDataClass, 1091,
                                       u"COSTUPDATERECEIPT_ID"};

// Queries 34, 35, 46 and 47 narrow a list to certain values of property 662; other query ids show
// them all. Query 47 accepts both 3 and 5.
bool TypeShown(std::uint32_t queryId, std::uint32_t type)
{
    switch (queryId) {
    case 34:
        return type == 2;
    case 35:
        return type == 1;
    case 46:
        return type == 4;
    case 47:
        return type == 3 || type == 5;
    default:
        return true;
    }
}

// Both lists have seven columns: four shared ones and three in the middle that depend on the
// receipt class. The two branches on internal, here and in the row loop, must change together.
void ReceiptList(TLgDBStorage& store, TQueryRequest& query, const ReceiptListQuery& list)
{
    const bool internal = list.ReceiptClass == kInternalReceiptClass;
    store.AddResultColumn(query, list.IdColumn, 3, DbAlias(list.IdKey));
    store.AddResultColumn(query, 663, 6, DbAlias(u"BASICDOCUMENTDATA_SEQ_NO"));
    store.AddResultColumn(query, 664, 8, DbAlias(u"BASICDOCUMENTDATA_ISSUE_DATE"));
    if (internal) {
        store.AddResultColumn(query, 704, 8, DbAlias(u"INTERNALRECEIPTDATA_TRANSACTION_DATE"));
        store.AddResultColumn(query, 703, 6, DbAlias(u"INTERNALRECEIPTDATA_TITLE"));
        store.AddResultColumn(query, 702, 5, DbAlias(u"INTERNALRECEIPTDATA_AMOUNT"));
    } else {
        store.AddResultColumn(query, 1072, 12, DbAlias(u"COSTUPDATERECEIPTDATA_UPDATE_MONTH"));
        store.AddResultColumn(query, 1075, 6, DbAlias(u"COSTUPDATERECEIPTDATA_INVOICE"));
        store.AddResultColumn(query, 1074, 5, DbAlias(u"COSTUPDATERECEIPTDATA_AMOUNT"));
    }
    store.AddResultColumn(query, 668, 1, DbAlias(u"BASICDOCUMENTDATA_BOOK_ITEM"));
    // Fail has to leave the function: the lines below read both parameters and dereference the
    // container unguarded.
    if (query.Params.size() < 2)
        Fail(28);
    const TGlobalContainer* receipts = store.FindContainer(list.ReceiptClass);
    if (!receipts)
        Fail(secNoContainer);
    const double first = ParamDate(query, 0);
    const double last = ParamDate(query, 1);
    for (int i = 0; i < receipts->GetCount(); ++i) {
        // The tree lives for one pass of the loop. document and data point into it, so their
        // values are copied into the query before it is freed.
        const std::unique_ptr<TBasicDataObject> receipt =
            LoadTree(store, list.ReceiptClass, receipts->GetObject(i)->Id());
        if (!receipt)
            continue;
        const TBasicDataObject* document =
            receipt->FindChildObject(kBasicDocumentDataClass, 0, false);
        const TBasicDataObject* data =
            receipt->FindChildObject(std::uint16_t(list.DataClass), 0, false);
        const double issued = DateOf(document, 664);
        // Both ends of the date range are included. A receipt without document data has date 0.0
        // and type 0 here, so it drops out of any range that starts above zero.
        if (issued < first || issued > last || !TypeShown(query.QueryId, UIntOf(document, 662)))
            continue;
        query.Values.append(QByteArray::number(receipt->Id()));
        query.Values.append(Utf8Of(document, 663));
        query.Values.append(Utf8Of(document, 664));
        if (internal) {
            query.Values.append(Utf8Of(data, 704));
            query.Values.append(Utf8Of(data, 703));
            query.Values.append(Utf8Of(data, 702));
        } else {
            // One cell joins two properties: 3 in 1072 and 2024 in 1073 give "03.2024".
            query.Values.append(PadLeft(QString::number(UIntOf(data, 1072)), u'0', 2).toUtf8() +
                                '.' + QByteArray::number(UIntOf(data, 1073)));
            query.Values.append(Utf8Of(data, 1075));
            query.Values.append(Utf8Of(data, 1074));
        }
        query.Values.append(UIntOf(document, 665) == kBookedMark ? "1" : "0");
    }
}

const TGlobalContainer& DocumentData(TLgDBStorage& store)
{
    const TGlobalContainer* container = store.FindContainer(kBasicDocumentDataClass);
    if (!container)
        Fail(secNoContainer);
    return *container;
}

} // namespace

void InternalReceipts(TLgDBStorage& store, TQueryRequest& query)
{
    ReceiptList(store, query, kInternal);
}

void CostUpdateReceipts(TLgDBStorage& store, TQueryRequest& query)
{
    ReceiptList(store, query, kCostUpdate);
}

// Builds the number after the highest one that fits the expanded prefix and suffix. With prefix
// "A-", suffix "/x", width 4 and a highest counter of 41, the result is "A-0042/x"; with no match,
// counting starts at 1. A type without a linked receipt class yields no value.
void NextDocumentNumber(TLgDBStorage& store, TQueryRequest& query)
{
    if (query.Params.size() < 5)
        Fail(secInvalidRequest);
    const std::uint32_t type = ParamNumber(query, 0);
    const double date = ParamDate(query, 1);
    if (LinkedReceiptClassId(type) == 0)
        return;
    // Both parts are expanded with the same date, so if a template contains date parts, only
    // numbers carrying that date's text are counted.
    const QString prefix = TSeqNoTemplates::ExpandSeqNoTemplate(Param(query, 2), date);
    const QString suffix = TSeqNoTemplates::ExpandSeqNoTemplate(Param(query, 3), date);
    const std::uint32_t width = ParamNumber(query, 4);
    // The numbering window offers up to 99 digits; a wider request would only build a text of
    // that many zeros.
    if (width > kMaxSeqNoPadding)
        Fail(secInvalidRequest);
    const TGlobalContainer& documents = DocumentData(store);
    std::uint32_t highest = 0;
    for (int i = 0; i < documents.GetCount(); ++i) {
        const TBasicDataObject& document = *documents.GetObject(i);
        if (!HasNumber(document))
            continue;
        const QString number = document.FindProperty(663)->GetAsString();
        // The document's type is not compared: types that share a prefix and suffix share one run
        // of numbers.
        if (TSeqNoTemplates::SeqNoMatchesTemplate(number, prefix, suffix))
            highest = std::max(highest, TSeqNoTemplates::GetSeqNoCounter(number, prefix, suffix));
    }
    // Widened before adding, so a highest counter of 4294967295 gives 4294967296 instead of
    // wrapping to 0.
    const QString counter = PadLeft(QString::number(qulonglong(highest) + 1), u'0', width);
    query.Values.append((prefix + counter + suffix).toUtf8());
}

// Four values per numbered document: linked receipt class, document id, type and number. A type
// with no linked class is still listed, with class 0.
void NumberedDocuments(TLgDBStorage& store, TQueryRequest& query)
{
    const TGlobalContainer& documents = DocumentData(store);
    for (int i = 0; i < documents.GetCount(); ++i) {
        const TBasicDataObject& document = *documents.GetObject(i);
        if (!HasNumber(document))
            continue;
        const std::uint32_t type = UIntOf(&document, 662);
        query.Values.append(QByteArray::number(LinkedReceiptClassId(type)));
        query.Values.append(QByteArray::number(document.Id()));
        query.Values.append(QByteArray::number(type));
        query.Values.append(Utf8Of(&document, 663));
    }
}

void LastDocumentNumber(TLgDBStorage& store, TQueryRequest& query)
{
    const std::uint32_t type = ParamNumber(query, 0);
    if (LinkedReceiptClassId(type) == 0)
        return;
    const TGlobalContainer& documents = DocumentData(store);
    // Searches from the end of the container, so "last" means position and not the largest number:
    // "7", "9", "8" of one type give "8".
    for (int i = documents.GetCount() - 1; i >= 0; --i) {
        const TBasicDataObject& document = *documents.GetObject(i);
        if (UIntOf(&document, 662) == type && HasNumber(document)) {
            query.Values.append(Utf8Of(&document, 663));
            return;
        }
    }
}

void BookItemTemplates(TLgDBStorage& store, TQueryRequest& query)
{
    store.AddResultColumn(query, 741, 3, QString());
    store.AddResultColumn(query, 742, 6, DbAlias(u"BOOKITEMTEMPLATE_NAME"));
    store.AddResultColumn(query, 235, 6, DbAlias(u"BOOKITEM_EVENT_DESCRIPTION"));
    store.AddResultColumn(query, 238, 12, DbAlias(u"BOOKITEM_ACCOUNT"));
    store.AddResultColumn(query, 237, 5, DbAlias(u"BOOKITEM_AMOUNT"));
    store.AddResultColumn(query, 242, 6, DbAlias(u"BOOKITEM_CUSTOMER"));
    store.AddResultColumn(query, 1175, 12, DbAlias(u"VATRECORD_VAT_QUALIFICATION"));
    const TGlobalContainer* templates = store.FindContainer(kBookItemTemplateClass);
    // A store without the template container gives an empty list here, where the receipt and
    // numbering queries fail.
    for (int i = 0; templates && i < templates->GetCount(); ++i) {
        const std::unique_ptr<TBasicDataObject> tree =
            LoadTree(store, kBookItemTemplateClass, templates->GetObject(i)->Id());
        const auto* entryTemplate = dynamic_cast<const TBookItemTemplate*>(tree.get());
        // A template without a booking entry gets no row, since five of the seven cells come from
        // that entry or its children.
        if (!entryTemplate || !entryTemplate->BookItem)
            continue;
        const TBookItem& entry = *entryTemplate->BookItem;
        // Customer and VAT record are optional children. Without a customer the cell stays empty,
        // and a null VAT record is passed on to VatQualificationText.
        const TBasicDataObject* customer = entry.FindChildObject(kCustomerClass, 0, false);
        const auto* vat =
            dynamic_cast<const TVatRecord*>(entry.FindChildObject(kVatRecordClass, 0, false));
        query.Values.append(QByteArray::number(entryTemplate->Id()));
        query.Values.append(entryTemplate->TemplateName.GetAsUTF8());
        query.Values.append(entry.EventDescription.GetAsUTF8());
        query.Values.append(BookAccountCaption(std::int32_t(entry.Account.GetValue())).toUtf8());
        query.Values.append(entry.Amount.GetAsUTF8());
        query.Values.append(Utf8Of(customer, 202));
        query.Values.append(VatQualificationText(vat));
    }
}

} // namespace Dbstorage::LedgerQueries
