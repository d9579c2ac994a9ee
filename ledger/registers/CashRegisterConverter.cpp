/*
 * Picks the payments of one item type and month out of the registers and turns them into book
 * entries. Convert walks the payments twice: the first pass records each match in the payment's
 * selected mark, the second builds entries from what is still marked after the confirmation.
 * FConverted keeps the payments taken, so MarkBooked belongs after a successful Convert, while the
 * registers still exist.
 */
#include "CashRegisterConverter.h"

#include "Book.h"
#include "BookItem.h"
#include "BookMonth.h"
#include "CashRegister.h"
#include "LedgerValues.h"

#include "DateTime.h"

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

TCashRegisterConverter::TCashRegisterConverter()
    : PaymentMonth(std::uint32_t(DecodeDate(Today()).Month))
{}

template <typename Visit> void TCashRegisterConverter::ForEachPayment(Visit visit) const
{
    for (TCashRegister* record : Registers) {
        // Null registers and missing item or payment lists are skipped, so visit gets a real
        // payment.
        if (!record || !record->Items)
            continue;
        for (int i = 0; i < record->Items->GetCount(); ++i) {
            TCashRegisterItem* item = record->Items->GetItem(i);
            if (!item->Payments)
                continue;
            for (int j = 0; j < item->Payments->GetCount(); ++j)
                visit(*item->Payments->GetItem(j), item->ItemType.GetValue());
        }
    }
}

int TCashRegisterConverter::BookYear() const
{
    const TBook* book = BookMonth ? BookMonth->GetBook() : nullptr;
    return book ? book->Year.GetValue() : 0;
}

bool TCashRegisterConverter::Matches(const TCashRegisterPayment& payment,
                                     std::uint32_t itemType) const
{
    if (itemType != ItemType || (SkipBooked && payment.Booked.GetValue()))
        return false;
    const DateParts date = DecodeDate(payment.PaymentDate.GetValue());
    if (std::uint32_t(date.Month) != PaymentMonth)
        return false;
    // A payment of the same month of another year belongs to another book month.
    const int year = BookYear();
    // Year 0 means that no book is attached, and then the month alone decides. With book year 2024
    // and month 3, a payment of March 2023 is turned down.
    return year == 0 || date.Year == year;
}

bool TCashRegisterConverter::Convert()
{
    int count = 0;
    ForEachPayment([&](TCashRegisterPayment& payment, std::uint32_t itemType) {
        const bool taken = Matches(payment, itemType);
        // Set for non-matching payments too, which clears marks left by an earlier run.
        payment.SetSelected(taken);
        count += taken ? 1 : 0;
    });
    if (count == 0) {
        DoNothingFound();
        return false;
    }
    if (!DoConfirmPayments())
        return false;

    Currency sum;
    FConverted.clear();
    FCollectiveEntry = nullptr;
    ForEachPayment([&](TCashRegisterPayment& payment, std::uint32_t) {
        // The mark is read again instead of calling Matches, so changes made to it during the
        // confirmation count.
        if (!payment.Selected())
            return;
        if (SingleBooking) {
            sum += payment.Amount.GetValue();
        } else {
            TBookItem& entry = *BookItems->CreateItem();
            entry.AssignFromCashRegisterPayment(payment);
            entry.Account.SetValue(BookAccount);
        }
        FConverted.push_back(&payment);
        // Appended without clearing, unlike FConverted, so a list used for several runs
        // accumulates.
        if (ConvertedPayments)
            ConvertedPayments->push_back(&payment);
    });
    if (SingleBooking) {
        TBookItem& entry = *BookItems->CreateItem();
        FillCollectiveEntry(entry, sum);
        FCollectiveEntry = &entry;
    } else {
        SortByEventDate();
    }
    return true;
}

void TCashRegisterConverter::FillCollectiveEntry(TBookItem& entry, Currency sum) const
{
    const int month = BookMonth ? BookMonth->Month.GetValue() : 1;
    const int year = BookYear();
    // The entry is dated on the last day of the book month: for February 2024 that is the 29th,
    // with a text ending in 02.2024.
    entry.EventDate.SetValue(EncodeDate(year, month, DaysInAMonth(year, month)));
    const QString text = (ItemType == 1 ? u"Sprzedaż "_s : u"Zakupy "_s) +
                         u"%1.%2"_s.arg(month, 2, 10, QLatin1Char('0')).arg(year);
    entry.EventDescription = text;
    entry.DocumentSeqNo = text;
    entry.Amount.SetValue(sum);
    entry.UndefinedCustomer.SetValue(true);
    entry.CashAccounting.SetValue(true);
    entry.Account.SetValue(BookAccount);
    if (TVatRecord* vat = entry.VatRecordObject) {
        vat->SkipVatAccounting.SetValue(true);
        vat->VatDate.SetValue(0.0);
        vat->InvoiceDate.SetValue(0.0);
        vat->DateOfSale.SetValue(0.0);
        vat->ReceptionDate.SetValue(0.0);
    }
}

void TCashRegisterConverter::SortByEventDate() const
{
    // Contents move between fixed positions; each tag follows the data of its payment.
    for (int i = 0; i < BookItems->GetCount(); ++i) {
        for (int j = i + 1; j < BookItems->GetCount(); ++j) {
            TBookItem* a = BookItems->GetItem(i);
            TBookItem* b = BookItems->GetItem(j);
            // Dates 5, 3, 4 become 3, 5, 4 in the first round and 3, 4, 5 in the second.
            if (b->EventDate.GetValue() < a->EventDate.GetValue()) {
                BookItems->SwapItemValues(a, b);
                // MarkBooked finds the payment by this tag; left behind, it would book another
                // payment under the entry's id.
                std::swap(a->Tag, b->Tag);
            }
        }
    }
}

bool TCashRegisterConverter::DoConfirmPayments()
{
    bool accept = true;
    if (OnConfirmPayments)
        OnConfirmPayments(this, Registers, accept);
    return accept;
}

void TCashRegisterConverter::DoNothingFound()
{
    if (OnNothingFound)
        OnNothingFound(this);
}

void TCashRegisterConverter::MarkBooked(const TBookItem& converted, std::uint32_t entryId) const
{
    // Compared by address, so the caller must pass the entry held in BookItems, not a copy.
    // Otherwise the tag has to equal the payment's id, and a tag of 0 matches nothing.
    const bool collective = &converted == FCollectiveEntry;
    for (TCashRegisterPayment* payment : FConverted) {
        if (collective || (converted.Tag != 0 && payment->Id() == converted.Tag)) {
            payment->Booked.SetValue(true);
            payment->BookItemId.SetValue(entryId);
        }
    }
}
