/*
 * Gives the entry grid its behaviour for a lump-sum record: texts, action states, filling and
 * editing of entries, sorting and numbering. A new entry enters through FillAndEdit, which fills
 * it from a template, a kind or a receipt, fits its booking date to the month and only then opens
 * the editor. The record and month can be null, so methods that need them check first.
 */
#include "EwBookEntriesLogic.h"

#include "BookItemsRows.h"
#include "BookWindowServices.h"
#include "BookWndLogic.h"

#include "AppSettings.h"
#include "BasicDocument.h"
#include "EwBook.h"
#include "EwBookItem.h"
#include "EwBookItemTemplate.h"
#include "LedgerClassIds.h"

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

template class EntriesKindLogicOf<EwBookKind>;

const std::uint16_t EwBookKind::kEntryClass = kEwBookItemClass;

// With RecordOf this forms the path from a list to its record: the list gives its month, the month
// its record.
TEwBookMonth* EwBookKind::MonthOf(const TEwBookItemsList& items)
{
    return items.GetEwBookMonth();
}

TEwBook* EwBookKind::RecordOf(const TEwBookMonth& month)
{
    return month.GetEwBook();
}

EwBookEntriesLogic::EwBookEntriesLogic(TEwBookItemsList& items, BookWindowServices& services,
                                       UiServices& ui)
    : EntriesKindLogicOf(items, services, ui)
{}

QStringList EwBookEntriesLogic::RowTexts(const TBasicDataObject& entry,
                                         const std::vector<BookItemsColumn>& layout) const
{
    return EwBookItemRowTexts(AsEntry(entry), layout);
}

QStringList EwBookEntriesLogic::SumTexts(const std::vector<BookItemsColumn>& layout) const
{
    return EwBookItemsSumTexts(FItems, layout);
}

void EwBookEntriesLogic::SetStates(BookItemsFrameLogic::ActionStates& s, bool open, int rowCount,
                                   BookItemsView view) const
{
    s.AddEwRevenue = s.AddEwPurchase = s.AddFromEwTemplate = open;
    s.NewInternalReceipt = s.BookInternalReceipt = open;
    s.ImportSales = s.ImportFromKsef = open;
    const TEwBook* book = Book();
    // Visibility depends on the record's VAT flag and not on open; without a record the purchase
    // action is hidden.
    s.AddEwPurchaseVisible = book && book->VatTaxable.GetValue();
    // One row has no order to change, so sorting needs at least two, and the view that SortedView
    // names.
    s.Sort = open && rowCount > 1 && view == BookItemsView::EwBook;
}

void EwBookEntriesLogic::FitDateToMonth(TEwBookItem& entry) const
{
    if (!Book() || !Month())
        return;
    // An empty result means the date is left alone, and then the VAT dates stay as they are too.
    if (const std::optional<TDateTime> date = DateForMonth(entry.RevenueDate.GetValue())) {
        entry.RevenueDate.SetValue(*date);
        SetVatDates(entry.VatRecordObject, *date);
    }
}

void EwBookEntriesLogic::FitBookingDateToMonth(TEwBookItem& entry) const
{
    if (!Book() || !Month())
        return;
    const std::optional<TDateTime> monthDate = DateForMonth(entry.BookingDate.GetValue());
    if (!monthDate)
        return;
    const TDateTime revenue = entry.RevenueDate.GetValue();
    // The revenue date is preferred when it is set and needs no moving itself. A purchase has 0
    // here, so it takes the date DateForMonth gave for the booking date.
    entry.BookingDate.SetValue(revenue != 0 && !DateForMonth(revenue) ? revenue : *monthDate);
}

bool EwBookEntriesLogic::Fill(TEwBookItem& entry, const NewEntryRequest& request)
{
    if (!FillByKind(entry, request))
        return false;
    // Must follow FillByKind, which sets or clears the revenue date read here.
    FitBookingDateToMonth(entry);
    return true;
}

bool EwBookEntriesLogic::FillByKind(TEwBookItem& entry, const NewEntryRequest& request)
{
    const TMySettings& settings = Settings();
    // A template takes precedence: with a nonzero id, request.Kind is not looked at.
    if (request.EwTemplateId != 0) {
        TEwBookItemTemplate source;
        source.SetId(request.EwTemplateId);
        source.Retrieve(0);
        entry.AssignFromTemplate(source);
        FitDateToMonth(entry);
        return true;
    }
    switch (request.Kind) {
    case BookItemsFrameLogic::nkEwRevenue:
        entry.VatRecordObject->VatQualification.SetValue(settings.EwBookItemSalesVatQualification);
        FitDateToMonth(entry);
        return true;
    case BookItemsFrameLogic::nkEwPurchase:
        entry.VatRecordObject->VatQualification.SetValue(
            settings.EwBookItemPurchaseVatQualification);
        entry.SkipFromBook.SetValue(settings.EwVatPurchaseSkipInBook);
        FitDateToMonth(entry);
        // Cleared only after FitDateToMonth, which reads this date and derives the VAT dates from
        // it.
        entry.RevenueDate.SetValue(0.0);
        return true;
    case BookItemsFrameLogic::nkNewInternalReceipt:
    case BookItemsFrameLogic::nkBookInternalReceipt: {
        TInternalReceipt receipt;
        // A receipt that can't be retrieved ends the filling before anything is assigned, and
        // FillAndEdit then opens no editor.
        if (!RetrieveReceipt(receipt, request.ReceiptId))
            return false;
        entry.AssignFromInternalReceipt(receipt);
        return true;
    }
    default:
        return false;
    }
}

bool EwBookEntriesLogic::FillAndEdit(TBasicDataObject& entry, const NewEntryRequest& request,
                                     QString& number)
{
    TEwBookItem& item = AsEntry(entry);
    if (!Fill(item, request))
        return false;
    const bool saved = FServices.EditEwBookItem(item);
    // Written even when the editor was cancelled; only a failed filling leaves number untouched.
    number = item.DocumentSeqNo.GetAsString();
    return saved;
}

bool EwBookEntriesLogic::Edit(TBasicDataObject& entry, bool& renumbered)
{
    TEwBookItem& item = AsEntry(entry);
    // Read before the editor runs, because the editor works on this same object.
    const bool skipped = item.SkipFromBook.GetValue();
    if (!FServices.EditEwBookItem(item))
        return false;
    item.MarkChanged(true);
    renumbered = skipped != item.SkipFromBook.GetValue();
    return true;
}

BookItemsView EwBookEntriesLogic::SortedView() const
{
    return BookItemsView::EwBook;
}

QString EwBookEntriesLogic::SortQuestion() const
{
    return u"Księgowania w wybranym miesiącu zostaną posortowane wg dat wpisów. Kontynuować?"_s;
}

TDateTime EwBookEntriesLogic::SortDate(const TBasicDataObject& entry) const
{
    // Sorting by the revenue date would not do, as new purchases have it cleared to 0.
    return AsEntry(entry).BookingDate.GetValue();
}

void EwBookEntriesLogic::RenumberMonth()
{
    // Without a record the positions step is skipped, but the list is still renumbered.
    if (const TEwBook* book = Book())
        KeepPositions(*book);
    FItems.Renumber();
}

void EwBookEntriesLogic::Renumber()
{
    if (TEwBook* book = Book(); book && book->Months) {
        KeepPositions(*book);
        book->Months->RenumberItems();
    }
}

void EwBookEntriesLogic::Store()
{
    if (TEwBook* book = Book())
        StoreWholeEwBook(*book);
}
