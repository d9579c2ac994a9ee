/*
 * Reads a query's text parameters as typed values, writes amounts and VAT marks as text for an
 * answer, and builds separate object trees from the store for computing figures. The figure
 * loaders follow one path: find the stored object by id, copy its property values into a fresh
 * object, empty the child list that object may have come with, then go from each owner's id
 * through a multi-index to its children. The caller owns the tree it gets, and the stored objects
 * are read through const pointers. A missing child container or index leaves the list empty and
 * the rest of the tree in place, while an unknown top id gives null.
 */
#include "QueryTools.h"

#include "Book.h"
#include "CashRegister.h"
#include "CodeLists.h"
#include "EwBook.h"
#include "EwBookItem.h"
#include "IntegerText.h"
#include "LedgerClassIds.h"
#include "ObjectFactory.h"
#include "StoredValues.h"
#include "VatRecord.h"

#include <cstdlib>

namespace Dbstorage::QueryTools {

using namespace Lgdataspace;

void Fail(std::uint32_t code)
{
    throw EStorageError(code);
}

QString Param(const TQueryRequest& query, int i)
{
    // Fail throws, so the read below is reached with an index inside the list; the typed readers
    // get the same check by going through Param.
    if (i < 0 || i >= query.Params.size())
        Fail(secInvalidRequest);
    return QString::fromUtf8(query.Params.at(i));
}

std::uint32_t ParamNumber(const TQueryRequest& query, int i)
{
    return std::uint32_t(TextToInt(Param(query, i)));
}

TDateTime ParamDate(const TQueryRequest& query, int i)
{
    return DBTextToDate(Param(query, i));
}

UIntList ParamIds(const TQueryRequest& query, int i)
{
    UIntList ids;
    SplitUInts(u';', Param(query, i), ids);
    return ids;
}

bool ParamOption(const TQueryRequest& query, int i)
{
    // The size test comes first because Param throws on a missing parameter, and an option left
    // off the end of the list has to read as off.
    return i < query.Params.size() && TextToInt(Param(query, i)) != 0;
}

namespace {

// Splits the text of CurrencyToDBText at its point and shapes the fraction apart from the whole
// part. The text must contain a point, since the cut is made at its position. From "1500.5000" the
// short form is "1500.5" and the two-decimal form "1500.50".
QByteArray FixedText(Currency value, bool twoDecimals)
{
    QByteArray text = CurrencyToDBText(value);
    const qsizetype point = text.indexOf('.');
    QByteArray fraction = text.mid(point + 1);
    text.truncate(point);
    if (twoDecimals) {
        // Further digits are cut, not rounded: a fraction of "1299" becomes "12".
        fraction.truncate(2);
    } else {
        // Zeros go from the right until another digit or nothing is left: "0500" becomes "05", and
        // "0000" becomes empty, so that no point is written below.
        while (!fraction.isEmpty() && fraction.endsWith('0'))
            fraction.chop(1);
    }
    if (!fraction.isEmpty())
        text += '.' + fraction;
    // A minus sign with neither whole part nor fraction is no number, so it is written as zero.
    if (text == "-")
        text = "0";
    return text;
}

} // namespace

QByteArray AmountText(Currency value)
{
    return FixedText(value, false);
}

QByteArray AmountText2(Currency value)
{
    return FixedText(value, true);
}

QByteArray VatQualificationText(const Lgdataspace::TVatRecord* vat)
{
    // The skip flag is tested first and wins over whatever qualification the record holds.
    if (vat && vat->SkipVatAccounting.GetValue())
        return "n/d";
    return VatQualificationToStr(vat ? std::int32_t(vat->VatQualification.GetValue()) : 0).toUtf8();
}

std::unique_ptr<TBasicDataObject> LoadTree(TDBStorageCore& store, int classId, std::uint32_t id)
{
    std::unique_ptr<TBasicDataObject> object = CreateDataObject(classId, false);
    if (!object)
        return nullptr;
    // The id has to be set before the retrieval, which is handed the object and no separate id.
    object->SetId(id);
    store.RetrieveObjectTree(*object);
    return object;
}

namespace {

// Pairs the properties by position, so both objects must list them in the same order; the smaller
// count bounds the loop when one has more. The callers set the id themselves.
void CopyStoredValues(TBasicDataObject& target, const TBasicDataObject& stored)
{
    const int count = std::min(target.GetPropertyCount(), stored.GetPropertyCount());
    for (int i = 0; i < count; ++i)
        target.GetProperty(i)->Assign(*stored.GetProperty(i));
}

} // namespace

// Returns null when the store has no book container or no book of this id. The values are copied
// before the company is loaded, because the company's id is read from the copied CompanyId.
std::unique_ptr<TBook> LoadBookFigures(TDBStorageCore& store, std::uint32_t id)
{
    const TGlobalContainer* books = store.FindContainer(kBookClass);
    const TBasicDataObject* stored = books ? books->FindObject(id) : nullptr;
    if (!stored)
        return nullptr;
    auto book = std::make_unique<TBook>();
    book->SetId(id);
    CopyStoredValues(*book, *stored);
    if (book->Company) {
        book->Company->SetId(book->CompanyId.GetValue());
        store.RetrieveObjectTree(*book->Company);
    }
    // Months the new book brought along would stand beside the stored ones and distort the
    // figures. Deleting from the end keeps the loop free of shifting positions.
    TBookMonthsList& months = *book->Months;
    while (months.GetCount() > 0)
        months.DeleteItemAt(months.GetCount() - 1);
    const TGlobalContainer* monthStore = store.FindContainer(kBookMonthClass);
    const TGlobalContainer* itemStore = store.FindContainer(kBookItemClass);
    // A multi-index gives the children of one owner id by number, so the loops below visit this
    // book's months and their entries without scanning whole containers.
    const TDataObjectsMultiIndex* monthIndex =
        monthStore ? monthStore->FindMultiIndex(282) : nullptr;
    const TDataObjectsMultiIndex* itemIndex = itemStore ? itemStore->FindMultiIndex(232) : nullptr;
    // Without the month index the book still goes back, with its values and company but no months.
    if (!monthIndex)
        return book;
    for (std::size_t m = 0; m < monthIndex->Count(id); ++m) {
        const TBasicDataObject* storedMonth = monthIndex->Get(id, m);
        // The list takes ownership and hands back a base pointer; the cast holds because the
        // object was made as a TBookMonth in this same statement.
        auto* month = static_cast<TBookMonth*>(months.AddItem(std::make_unique<TBookMonth>()));
        month->SetId(storedMonth->Id());
        CopyStoredValues(*month, *storedMonth);
        // The month itself stays in the book even when its entries cannot be looked up.
        if (!itemIndex || !month->Items)
            continue;
        const std::uint32_t monthId = storedMonth->Id();
        for (std::size_t n = 0; n < itemIndex->Count(monthId); ++n) {
            const TBasicDataObject* storedItem = itemIndex->Get(monthId, n);
            auto item = std::make_unique<TBookItem>(nullptr, 0, true);
            item->SetId(storedItem->Id());
            CopyStoredValues(*item, *storedItem);
            month->Items->AddItem(std::move(item));
        }
    }
    return book;
}

namespace {

// The amounts of the owner of the class into the list, in index order.
void FillAmounts(TDBStorageCore& store, TEwBookAmountsList& list, std::uint32_t owner,
                 std::uint32_t ownerClass)
{
    while (list.GetCount() > 0)
        list.DeleteItemAt(list.GetCount() - 1);
    const TGlobalContainer* amounts = store.FindContainer(kEwBookAmountClass);
    const TDataObjectsMultiIndex* byOwner = amounts ? amounts->FindMultiIndex(1304) : nullptr;
    for (std::size_t n = 0; byOwner && n < byOwner->Count(owner); ++n) {
        const TBasicDataObject* stored = byOwner->Get(owner, n);
        bool found = false;
        // Two owners of different classes can have the same id: a record 5 and an entry 5 share
        // one key in the owner index. The second key tells them apart, and an amount without that
        // key is skipped too.
        if (IndexKeyOf(*stored, 1305, found) != ownerClass || !found)
            continue;
        auto amount = std::make_unique<TEwBookAmount>(nullptr, 0, true);
        amount->SetId(stored->Id());
        CopyStoredValues(*amount, *stored);
        list.AddItem(std::move(amount));
    }
}

} // namespace

std::unique_ptr<TEwBook> LoadEwBookFigures(TDBStorageCore& store, std::uint32_t id)
{
    const TGlobalContainer* records = store.FindContainer(kEwBookClass);
    const TBasicDataObject* stored = records ? records->FindObject(id) : nullptr;
    if (!stored)
        return nullptr;
    auto record = std::make_unique<TEwBook>();
    record->SetId(id);
    CopyStoredValues(*record, *stored);
    if (record->Company) {
        record->Company->SetId(record->CompanyId.GetValue());
        store.RetrieveObjectTree(*record->Company);
    }
    // The class passed here picks the record's own opening amounts; the entries below pass theirs
    // to the same function.
    if (record->InitialAmounts)
        FillAmounts(store, *record->InitialAmounts, id, kEwBookClass);
    TEwBookMonthsList& months = *record->Months;
    while (months.GetCount() > 0)
        months.DeleteItemAt(months.GetCount() - 1);
    const TGlobalContainer* monthStore = store.FindContainer(kEwBookMonthClass);
    const TGlobalContainer* itemStore = store.FindContainer(kEwBookItemClass);
    const TDataObjectsMultiIndex* monthIndex =
        monthStore ? monthStore->FindMultiIndex(1322) : nullptr;
    const TDataObjectsMultiIndex* itemIndex = itemStore ? itemStore->FindMultiIndex(1272) : nullptr;
    // The index is tested in the loop condition, so without it the record is returned with its
    // values, company and opening amounts but no months.
    for (std::size_t m = 0; monthIndex && m < monthIndex->Count(id); ++m) {
        const TBasicDataObject* storedMonth = monthIndex->Get(id, m);
        auto* month = static_cast<TEwBookMonth*>(months.AddItem(std::make_unique<TEwBookMonth>()));
        month->SetId(storedMonth->Id());
        CopyStoredValues(*month, *storedMonth);
        const std::uint32_t monthId = storedMonth->Id();
        for (std::size_t n = 0; itemIndex && month->Items && n < itemIndex->Count(monthId); ++n) {
            const TBasicDataObject* storedItem = itemIndex->Get(monthId, n);
            auto* item =
                static_cast<TEwBookItem*>(month->Items->AddItem(std::make_unique<TEwBookItem>()));
            item->SetId(storedItem->Id());
            CopyStoredValues(*item, *storedItem);
            // The entry's id was set above and must be by now, since it is the owner key under
            // which the amounts are looked up.
            if (item->Amounts)
                FillAmounts(store, *item->Amounts, item->Id(), kEwBookItemClass);
        }
    }
    return record;
}

// Builds two levels below the register: items found by the register's id, then payments found by
// each item's id. Null when the register is not stored.
std::unique_ptr<TCashRegister> LoadCashRegisterFigures(TDBStorageCore& store, std::uint32_t id)
{
    const TGlobalContainer* registers = store.FindContainer(kCashRegisterClass);
    const TBasicDataObject* stored = registers ? registers->FindObject(id) : nullptr;
    if (!stored)
        return nullptr;
    auto cashRegister = std::make_unique<TCashRegister>();
    cashRegister->SetId(id);
    CopyStoredValues(*cashRegister, *stored);
    TCashRegisterItemsList& items = *cashRegister->Items;
    while (items.GetCount() > 0)
        items.DeleteItemAt(items.GetCount() - 1);
    const TGlobalContainer* itemStore = store.FindContainer(kCashRegisterItemClass);
    const TGlobalContainer* paymentStore = store.FindContainer(kCashRegisterPaymentClass);
    const TDataObjectsMultiIndex* itemIndex = itemStore ? itemStore->FindMultiIndex(1242) : nullptr;
    const TDataObjectsMultiIndex* paymentIndex =
        paymentStore ? paymentStore->FindMultiIndex(1258) : nullptr;
    for (std::size_t n = 0; itemIndex && n < itemIndex->Count(id); ++n) {
        const TBasicDataObject* storedItem = itemIndex->Get(id, n);
        auto* item =
            static_cast<TCashRegisterItem*>(items.AddItem(std::make_unique<TCashRegisterItem>()));
        item->SetId(storedItem->Id());
        CopyStoredValues(*item, *storedItem);
        // The key is the id just given to the new item, so SetId has to come before this loop. A
        // missing payment index leaves the item without payments.
        for (std::size_t p = 0;
             paymentIndex && item->Payments && p < paymentIndex->Count(item->Id()); ++p) {
            const TBasicDataObject* storedPayment = paymentIndex->Get(item->Id(), p);
            auto payment = std::make_unique<TCashRegisterPayment>(nullptr, 0, true);
            payment->SetId(storedPayment->Id());
            CopyStoredValues(*payment, *storedPayment);
            item->Payments->AddItem(std::move(payment));
        }
    }
    return cashRegister;
}

} // namespace Dbstorage::QueryTools
