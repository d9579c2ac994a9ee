/*
 * Builds an index of the invoices already entered, then looks up other entries in it. The
 * constructors walk the record and pass each live entry to Add, which files its place under up to
 * two keys; Find and Mark only read these maps. KeysOf makes the keys for both filing and lookup,
 * so a change to its normalising affects both sides alike. The index is a snapshot: entries added
 * to the record later are not seen.
 */
#include "PostedInvoices.h"

#include "Book.h"
#include "BookItem.h"
#include "BookMonth.h"
#include "Customer.h"
#include "EwBook.h"
#include "EwBookItem.h"

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

namespace {

// A tax number as letters and digits, upper-cased; a Polish one without its "PL".
QString TaxIdKey(const QString& taxId)
{
    // "PL 123-456-78-90" becomes "PL1234567890", which has 12 characters, and then "1234567890".
    // Any other length or prefix stays whole.
    QString key;
    for (const QChar c : taxId)
        if (c.isLetterOrNumber())
            key += c.toUpper();
    if (key.size() == 12 && key.startsWith(u"PL"_s))
        key.remove(0, 2);
    return key;
}

template <typename Entry> const TCustomer* ContractorOf(const Entry& entry)
{
    // The undefined mark outranks a customer object that may still be attached.
    return entry.UndefinedCustomer.GetValue() ? nullptr : entry.CustomerObject;
}

template <typename List> void AddMonth(const List* items, int month, auto&& add)
{
    for (int i = 0; items && i < items->GetCount(); ++i)
        if (const auto* entry = items->GetItem(i); entry->IsNotDeleted())
            add(*entry, month);
}

// Every month of the book or record the list is a month of; the list alone where it is no one's.
template <typename List, typename Month, typename Book>
void AddEveryMonth(const List& list, const Month* own, const Book* book, auto&& add)
{
    // With no book to walk, only the given list is read; without a month object the place says
    // month 0.
    if (!book || !book->Months) {
        AddMonth(&list, own ? own->Month.GetValue() : 0, add);
        return;
    }
    for (int i = 0; i < book->Months->GetCount(); ++i)
        if (const Month* m = book->Months->GetItem(i); m->IsNotDeleted())
            AddMonth(m->Items, m->Month.GetValue(), add);
}

} // namespace

PostedInvoices::Keys PostedInvoices::KeysOf(const TBasicDataObject& entry)
{
    QString ksef;
    QString number;
    const TCustomer* contractor = nullptr;
    if (const auto* item = dynamic_cast<const TBookItem*>(&entry)) {
        ksef = item->KsefNo.GetValue();
        number = item->DocumentSeqNo.GetValue();
        contractor = ContractorOf(*item);
    } else if (const auto* ewItem = dynamic_cast<const TEwBookItem*>(&entry)) {
        ksef = ewItem->KsefNo.GetValue();
        number = ewItem->DocumentSeqNo.GetValue();
        contractor = ContractorOf(*ewItem);
    }
    // An entry of neither type reaches this point with nothing set and gets two empty keys.
    number = number.trimmed().toCaseFolded();
    const QString taxId = contractor ? TaxIdKey(contractor->VatId.GetValue()) : QString();
    // The line break keeps number "1" with tax id "23" apart from "12" with "3". Without a
    // contractor the key is the number and the break alone, so such entries match on the number
    // only.
    return {ksef.trimmed().toUpper(), number.isEmpty() ? QString() : number + u'\n' + taxId};
}

void PostedInvoices::Add(const TBasicDataObject& entry, int month)
{
    std::int32_t position = 0;
    if (const auto* item = dynamic_cast<const TBookItem*>(&entry))
        position = item->ItemPos.GetValue();
    else if (const auto* ewItem = dynamic_cast<const TEwBookItem*>(&entry))
        position = ewItem->ItemPos.GetValue();
    // A position of 0 or less is worded as an entry made for VAT only.
    const QString where = position > 0 ? u"m-c %1, poz. %2"_s.arg(month).arg(position)
                                       : u"m-c %1, wpis tylko do VAT"_s.arg(month);
    const Keys keys = KeysOf(entry);
    // try_emplace keeps the first place when several entries share a key.
    if (!keys.Ksef.isEmpty())
        FByKsef.try_emplace(keys.Ksef, where);
    if (!keys.NumberAndTaxId.isEmpty())
        FByNumberAndTaxId.try_emplace(keys.NumberAndTaxId, where);
}

PostedInvoices::PostedInvoices(const TBookItemsList& month)
{
    const TBookMonth* own = month.GetBookMonth();
    AddEveryMonth(month, own, own ? own->GetBook() : nullptr,
                  [this](const TBasicDataObject& entry, int m) { Add(entry, m); });
}

PostedInvoices::PostedInvoices(const TEwBookItemsList& month)
{
    const TEwBookMonth* own = month.GetEwBookMonth();
    AddEveryMonth(month, own, own ? own->GetEwBook() : nullptr,
                  [this](const TBasicDataObject& entry, int m) { Add(entry, m); });
}

QString PostedInvoices::Find(const TBasicDataObject& entry) const
{
    const Keys keys = KeysOf(entry);
    // The e-invoice number is tried first; when it is empty or not found, the document number and
    // tax id still get their turn.
    if (const auto found = FByKsef.find(keys.Ksef); !keys.Ksef.isEmpty() && found != FByKsef.end())
        return found->second + u": ten sam nr KSeF"_s;
    if (const auto found = FByNumberAndTaxId.find(keys.NumberAndTaxId);
        !keys.NumberAndTaxId.isEmpty() && found != FByNumberAndTaxId.end())
        return found->second + u": ten sam nr dowodu i NIP kontrahenta"_s;
    return {};
}

void PostedInvoices::Mark(const TBasicObjectList& imported, ImportedEntryNotes& notes) const
{
    for (int i = 0; i < imported.GetCount(); ++i) {
        const TBasicDataObject* entry = imported.GetItem(i);
        if (!entry->IsNotDeleted())
            continue;
        if (QString where = Find(*entry); !where.isEmpty())
            notes[entry].Posted = std::move(where);
    }
}
