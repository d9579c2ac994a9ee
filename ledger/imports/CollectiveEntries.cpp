/*
 * Dates, sums and fills the single entry that stands for a whole period of documents. The book and
 * the lump-sum record go through the same steps in parallel functions, which share one VAT date
 * helper and one summing template. Both date setters write through the item's VatRecordObject, so
 * the item must own a VAT record before the call.
 */
#include "CollectiveEntries.h"

#include "BookItem.h"
#include "EwBookItem.h"
#include "VatRecord.h"

using namespace Qt::StringLiterals;

namespace Collectiveentries {

using namespace Lgdataspace;

namespace {

void SetVatDates(TVatRecord& vat, TDateTime dateTo)
{
    vat.SkipVatAccounting.SetValue(true);
    vat.VatDate.SetValue(dateTo);
    vat.InvoiceDate.SetValue(dateTo);
    vat.ReceptionDate.SetValue(dateTo);
    vat.DateOfSale.SetValue(dateTo);
}

// Item is deduced from the std::function's signature, so callers pass a real std::function and not
// a bare lambda. Deleted items are tested first and never reach counts; an empty list gives the
// default Currency.
template <typename List, typename Item, typename Amount>
Currency Sum(const List& items, const std::function<bool(const Item&)>& counts, Amount amount)
{
    Currency sum;
    for (int i = 0; i < items.GetCount(); ++i) {
        const Item* item = items.GetItem(i);
        if (item->IsNotDeleted() && counts(*item))
            sum += amount(*item);
    }
    return sum;
}

} // namespace

QString PeriodLabel(const QString& word, TDateTime dateTo)
{
    // Month and year are zero-padded to 2 and 4 digits: the word "Sales" with 31 March 2026 gives
    // "Sales 03.2026".
    const DateParts end = DecodeDate(dateTo);
    return u"%1 %2.%3"_s.arg(word)
        .arg(int(end.Month), 2, 10, QChar(u'0'))
        .arg(int(end.Year), 4, 10, QChar(u'0'));
}

void SetBookItemDates(TBookItem& item, TDateTime dateTo)
{
    item.EventDate.SetValue(dateTo);
    item.UndefinedCustomer.SetValue(true);
    SetVatDates(*item.VatRecordObject, dateTo);
}

// Unlike the book entry with its one event date, this entry carries two, and both get the period's
// last day.
void SetEwBookItemDates(TEwBookItem& item, TDateTime dateTo)
{
    item.RevenueDate.SetValue(dateTo);
    item.BookingDate.SetValue(dateTo);
    item.UndefinedCustomer.SetValue(true);
    SetVatDates(*item.VatRecordObject, dateTo);
}

Currency BookItemsSum(const TBookItemsList& items,
                      const std::function<bool(const TBookItem&)>& counts)
{
    return Sum(items, counts, [](const TBookItem& item) { return item.Amount.GetValue(); });
}

Currency EwBookItemsSum(const TEwBookItemsList& items,
                        const std::function<bool(const TEwBookItem&)>& counts)
{
    return Sum(items, counts, [](const TEwBookItem& item) { return item.GetTotal(); });
}

void FillBookItem(TBookItem& item, const QString& label, Currency sum, std::uint32_t account)
{
    item.DocumentSeqNo.SetAsString(label);
    item.EventDescription.SetAsString(label);
    item.Amount.SetValue(sum);
    item.Account.SetValue(account);
}

void FillEwBookItem(TEwBookItem& item, const QString& label, Currency sum, double rate)
{
    item.DocumentSeqNo.SetAsString(label);
    item.Amounts->SetAmountAtRate(sum, rate);
}

} // namespace Collectiveentries
