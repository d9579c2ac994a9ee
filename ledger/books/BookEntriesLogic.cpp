/*
 * Supplies the behaviour specific to book entries on top of the shared EntriesKindLogicOf: filling
 * new entries, editing, renumbering, and booking depreciation, payroll and cash register sales.
 * Entries made by the bookings join FItems with a rollback step that removes them again, the book
 * is renumbered, and the new entries are returned. Depreciation and payroll do not store the book
 * themselves, while the register import stores it within its own session. Deletion runs the other
 * way, with Deleting releasing receipts and depreciation months and Deleted releasing the register
 * payments.
 */
#include "BookEntriesLogic.h"

#include "BookItemsImport.h"
#include "BookItemsRows.h"
#include "BookWindowServices.h"
#include "BookWndLogic.h"

#include "AppSettings.h"
#include "BasicDocument.h"
#include "Book.h"
#include "BookItem.h"
#include "BookItemTemplate.h"
#include "BookMonth.h"
#include "CashRegisterBooking.h"
#include "ColumnRanges.h"
#include "CostUpdateReceipt.h"
#include "EditSessions.h"
#include "EmployeeContributionMonth.h"
#include "EmployeeContributionYear.h"
#include "EquipmentRecord.h"
#include "FixedAsset.h"
#include "LedgerClassIds.h"
#include "MonthBounds.h"
#include "Payroll.h"
#include "Salary.h"
#include "SelectQuery.h"
#include "SeqNoTemplates.h"

#include <algorithm>
#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

namespace {

QString TwoDigits(int value)
{
    return QString::number(value).rightJustified(2, u'0');
}

// Visits the given month in the plan of each asset, skipping deleted assets, deleted months and
// plans without that year or month. The record is const, yet the visitor receives a changeable
// month: ReleaseMarksOf uses this once to add up and once to clear the booked flags.
template <typename Visit>
void ForDepreciationMonths(const TFixedAssetsRecord& record, std::uint16_t year,
                           std::uint16_t month, Visit visit)
{
    if (!record.Assets)
        return;
    for (int i = 0; i < record.Assets->GetCount(); ++i) {
        const TFixedAsset* asset = record.Assets->GetItem(i);
        if (!asset->IsNotDeleted() || !asset->Years)
            continue;
        const TDepreciationYear* y = asset->Years->FindYear(year);
        TDepreciationMonth* m = y && y->Months ? y->Months->FindMonth(month) : nullptr;
        if (m && m->IsNotDeleted())
            visit(*m);
    }
}

} // namespace

// Explicit instantiation: the shared template's members for BookKind are compiled here.
template class EntriesKindLogicOf<BookKind>;

const std::uint16_t BookKind::kEntryClass = kBookItemClass;

TBookMonth* BookKind::MonthOf(const TBookItemsList& items)
{
    return items.GetBookMonth();
}

TBook* BookKind::RecordOf(const TBookMonth& month)
{
    return month.GetBook();
}

BookEntriesLogic::BookEntriesLogic(TBookItemsList& items, BookWindowServices& services,
                                   UiServices& ui)
    : EntriesKindLogicOf(items, services, ui)
{}

QStringList BookEntriesLogic::RowTexts(const TBasicDataObject& entry,
                                       const std::vector<BookItemsColumn>& layout) const
{
    return BookItemRowTexts(AsEntry(entry), layout);
}

QStringList BookEntriesLogic::SumTexts(const std::vector<BookItemsColumn>& layout) const
{
    return BookItemsSumTexts(FItems, layout);
}

void BookEntriesLogic::SetStates(BookItemsFrameLogic::ActionStates& s, bool open, int rowCount,
                                 BookItemsView view) const
{
    s.AddSales = s.AddPurchase = s.AddFromTemplate = s.InternalReceiptMenu = open;
    s.NewInternalReceipt = s.BookInternalReceipt = open;
    s.NewCostUpdateReceipt = s.BookCostUpdateReceipt = open;
    s.ImportSales = s.ImportFromKsef = s.BookDepreciation = s.BookPayroll = open;
    // The import is offered for books from 2025 on, so a 2024 book does not show it. When shown,
    // it is still disabled unless the service is present.
    s.ImportCashRegisterVisible = open && Year() > 2024;
    s.ImportCashRegister = s.ImportCashRegisterVisible && FServices.HasCashRegisterImport();
    // Sorting needs at least two rows and the view that SortedView names.
    s.Sort = open && rowCount > 1 && view == BookItemsView::Book;
}

void BookEntriesLogic::FitDateToMonth(TBookItem& entry) const
{
    if (!Book() || !Month())
        return;
    // Without a fitting date the entry keeps the one it has. The VAT dates move together with the
    // event date so that the two do not drift apart.
    if (const std::optional<TDateTime> date = DateForMonth(entry.EventDate.GetValue())) {
        entry.EventDate.SetValue(*date);
        SetVatDates(entry.VatRecordObject, *date);
    }
}

bool BookEntriesLogic::Fill(TBookItem& entry, const NewEntryRequest& request)
{
    const TMySettings& settings = Settings();
    // A template takes precedence over Kind, and its account and VAT data are used instead of the
    // defaults from the settings.
    if (request.TemplateId != 0) {
        TBookItemTemplate source;
        source.SetId(request.TemplateId);
        source.Retrieve(0);
        entry.AssignFromTemplate(source);
        FitDateToMonth(entry);
        return true;
    }
    switch (request.Kind) {
    case BookItemsFrameLogic::nkSales:
        entry.Account.SetValue(settings.BookItemSalesAccount);
        entry.VatRecordObject->VatQualification.SetValue(settings.BookItemSalesVatQualification);
        FitDateToMonth(entry);
        return true;
    case BookItemsFrameLogic::nkPurchase:
        entry.Account.SetValue(settings.BookItemPurchaseAccount);
        entry.VatRecordObject->VatQualification.SetValue(settings.BookItemPurchaseVatQualification);
        entry.VatRecordObject->VatSalesType.SetValue(settings.BookItemVatSalesType);
        FitDateToMonth(entry);
        return true;
    case BookItemsFrameLogic::nkNewInternalReceipt:
    case BookItemsFrameLogic::nkBookInternalReceipt: {
        TInternalReceipt receipt;
        // An unreadable receipt abandons the entry without a message.
        if (!RetrieveReceipt(receipt, request.ReceiptId))
            return false;
        // Entries made from receipts are not passed through FitDateToMonth, unlike blank entries
        // and those from templates.
        entry.AssignFromInternalReceipt(receipt);
        // Document type 2 leads to the sales account and any other to the purchase account, so a
        // receipt of type 1, as IssueInternalReceipt makes, counts as a purchase.
        entry.Account.SetValue(receipt.DocumentData->DocumentType.GetValue() == 2
                                   ? settings.BookItemSalesAccount
                                   : settings.BookItemPurchaseAccount);
        return true;
    }
    case BookItemsFrameLogic::nkNewCostUpdateReceipt:
    case BookItemsFrameLogic::nkBookCostUpdateReceipt: {
        TCostUpdateReceipt receipt;
        if (!RetrieveReceipt(receipt, request.ReceiptId))
            return false;
        entry.AssignFromCostUpdateReceipt(receipt);
        entry.Account.SetValue(settings.BookItemPurchaseAccount);
        return true;
    }
    default:
        return false;
    }
}

bool BookEntriesLogic::FillAndEdit(TBasicDataObject& entry, const NewEntryRequest& request,
                                   QString& number)
{
    TBookItem& item = AsEntry(entry);
    if (!Fill(item, request))
        return false;
    const bool saved = FServices.EditBookItem(item);
    // The number is handed back even when the user cancels the editor, but it stays untouched when
    // Fill fails.
    number = item.DocumentSeqNo.GetAsString();
    return saved;
}

bool BookEntriesLogic::Edit(TBasicDataObject& entry, bool& renumbered)
{
    TBookItem& item = AsEntry(entry);
    // The editor changes the entry in place, so the old state has to be read beforehand. An entry
    // that starts or stops being shown in the book requires renumbering; if the edit is cancelled,
    // renumbered is left as it was.
    const bool shown = item.IsShownInBook();
    if (!FServices.EditBookItem(item))
        return false;
    item.MarkChanged(true);
    renumbered = shown != item.IsShownInBook();
    return true;
}

void BookEntriesLogic::Exchanged(TBasicDataObject& a, TBasicDataObject& b)
{
    const TBookItem& x = AsEntry(a);
    const TBookItem& y = AsEntry(b);
    // The equipment items follow the data they were made from, with its final position.
    TEquipmentRecord& equipment = EquipmentRecord();
    for (int i = 0; equipment.Items && i < equipment.Items->GetCount(); ++i) {
        TEquipmentRecordItem& item = *equipment.Items->GetItem(i);
        const std::uint32_t linked = item.BookItemId.GetValue();
        // The link moves to the other entry: with entries 10 and 11 exchanged, an equipment item
        // linked to 10 is linked to 11 and takes that entry's position. The old link is read once,
        // before any change, so an item is not switched back.
        const TBookItem* now = linked == a.Id() ? &y : linked == b.Id() ? &x : nullptr;
        if (!now)
            continue;
        // Has to come before the two changes, so that the previous link is what a rollback
        // restores.
        KeepForRollBack(item);
        item.BookItemId.SetValue(now->Id());
        item.BookItemPos.SetValue(std::uint32_t(now->ItemPos.GetValue()));
    }
    FServices.ExchangeCashRegisterPaymentRefs(a.Id(), b.Id());
}

BookItemsView BookEntriesLogic::SortedView() const
{
    return BookItemsView::Book;
}

QString BookEntriesLogic::SortQuestion() const
{
    return u"Księgowania w wybranym miesiącu zostaną posortowane wg dat zdarzeń, których "
           u"dotyczą. Kontynuować?"_s;
}

TDateTime BookEntriesLogic::SortDate(const TBasicDataObject& entry) const
{
    return AsEntry(entry).EventDate.GetValue();
}

void BookEntriesLogic::RenumberMonth()
{
    // The positions of the whole book are kept before any of them change; afterwards the old ones
    // could no longer be read. Renumber follows the same order but covers all months.
    if (const TBook* book = Book())
        KeepPositions(*book);
    FItems.Renumber();
}

void BookEntriesLogic::Renumber()
{
    if (TBook* book = Book(); book && book->Months) {
        KeepPositions(*book);
        book->Months->RenumberAll();
    }
}

void BookEntriesLogic::Store()
{
    if (TBook* book = Book())
        StoreWholeBook(*book);
}

void BookEntriesLogic::Deleting(const std::vector<TBasicDataObject*>& stored)
{
    std::vector<TBookItem*> entries;
    entries.reserve(stored.size());
    for (TBasicDataObject* entry : stored)
        entries.push_back(&AsEntry(*entry));
    // Runs while the entries still exist, because releasing their marks needs their numbers,
    // accounts and amounts. Deleted needs nothing but the ids.
    if (!entries.empty())
        ReleaseMarksOf(entries);
}

void BookEntriesLogic::Deleted(const std::vector<std::uint32_t>& ids)
{
    if (!ids.empty())
        FServices.UnbookCashRegisterPayments(ids);
}

// ---- booking

QString BookEntriesLogic::IssueInternalReceipt(TDateTime date, Currency amount,
                                               const QString& title)
{
    // The numbering template for type 1 supplies prefix, suffix and padding; without one the fixed
    // pattern below is used with padding 0.
    const TSeqNoTemplate* numbering = Settings().SeqNoTemplates().FindByType(1);
    const QString number =
        numbering ? FServices.RequestNextSeqNo(1, date, numbering->Prefix(), numbering->Suffix(),
                                               numbering->Padding())
                  : FServices.RequestNextSeqNo(1, date, u"DW/"_s, u"/#MM#/#RRRR#"_s, 0);
    TInternalReceipt receipt;
    TBasicDocumentData& document = *receipt.DocumentData;
    document.DocumentType.SetValue(1);
    document.SeqNo = number;
    document.IssueDate.SetValue(date);
    // The receipt is issued before its entry exists, so it carries a general booked mark instead
    // of an entry id. Its number is the link to the entry, and ReleaseMarksOf later searches by
    // that number and checks the class stored beside the mark.
    document.BookItemId.SetValue(kBookedMark);
    document.BookItemId2.SetValue(kBookItemClass);
    receipt.ReceiptData->Amount.SetValue(amount);
    receipt.ReceiptData->Title = title;
    receipt.Insert();
    return number;
}

TBookItem& BookEntriesLogic::NewBookedEntry(TDateTime date, const QString& description,
                                            Currency amount, std::uint32_t account,
                                            const QString& number, bool setVatDates)
{
    TBookItem& entry = *FItems.CreateItem();
    // The entry belongs to FItems, and a rollback deletes it, which ends the life of the returned
    // reference. The lambda captures pointers by value because it runs after this method has
    // returned.
    OnRollBack([items = &FItems, added = &entry] { items->DeleteItem(added); });
    entry.SetInserted(true);
    entry.EventDate.SetValue(date);
    entry.EventDescription = description;
    entry.DocumentSeqNo = number;
    entry.Amount.SetValue(amount);
    entry.Account.SetValue(account);
    entry.UndefinedCustomer.SetValue(true);
    // An entry without a VAT record is accepted and simply gets no VAT settings. Payroll asks for
    // the VAT dates to be set, depreciation does not.
    if (TVatRecord* vat = entry.VatRecordObject) {
        vat->SkipVatAccounting.SetValue(true);
        if (setVatDates)
            SetVatDates(vat, date);
    }
    return entry;
}

std::vector<TBasicDataObject*> BookEntriesLogic::BookDepreciation()
{
    if (!Book())
        return {};
    // The record below is read anew from storage, so changes still held in memory have to be
    // stored first or the total would miss them.
    EnsureFixedAssetsRecordStored();
    TFixedAssetsRecord record;
    record.Retrieve(0);
    const auto year = std::uint16_t(Year());
    const auto month = std::uint16_t(MonthNumber());
    const Currency amount = record.GetMonthDepreciationTotal(year, month);
    const std::optional<DepreciationBookingAnswer> answer =
        FServices.AskDepreciationBooking({year, month, amount});
    // Nothing has been booked up to this point, so cancelling leaves no receipt, entry or mark
    // behind.
    if (!answer)
        return {};
    // The entry is dated on the last day of the month, for example 28 February 2025.
    const TDateTime date = LastDayOf(year, month);
    const QString number = answer->GenerateInternalReceipt
                               ? IssueInternalReceipt(date, amount, answer->Title)
                               : QString();
    // ReleaseMarksOf recognises a depreciation booking by account 6 and the exact amount. A
    // different account here would keep the month marked as booked after the entry is deleted.
    TBookItem& entry = NewBookedEntry(date, answer->Title, amount, 6, number, false);
    Renumber();
    record.MarkMonthDepreciationBooked(year, month);
    StoreWhole(record);
    return {&entry};
}

namespace {

// The month's side of a register import: the user picks the converted entries to keep, their
// copies are stored with the book in the import's session, which also marks the payments and
// takes the copies out of the month again when it rolls back.
class MonthCashRegisterBooking final : public CashRegisterBooking
{
public:
    MonthCashRegisterBooking(BookWindowServices& services, TBookItemsList& items, TBookMonth& month)
        : FServices(services), FItems(items), FMonth(month)
    {}
    TBookMonth& BookMonth() override { return FMonth; }
    bool AcceptEntries(TBookItemsList& entries) override
    {
        // An empty optional means the user cancelled the choice, and returning false refuses the
        // import. A list with nothing picked is still an answer, and AddEntries then handles the
        // empty case.
        const std::optional<std::vector<bool>> keep =
            FServices.PickImportedEntries(entries, false, {});
        if (!keep)
            return false;
        RemoveUnpicked(entries, *keep);
        return true;
    }
    std::vector<AddedEntry> AddEntries(TBookItemsList& entries) override
    {
        TBook& book = *FMonth.GetBook();
        // Has to precede the renumbering below, while the old positions can still be read.
        KeepPositions(book);
        std::vector<TBookItem*> copies;
        FItems.AppendCopies(entries, &copies);
        Added.assign(copies.begin(), copies.end());
        // Not this booking: the session may end after it.
        OnRollBack([items = &FItems, copies] {
            for (TBookItem* copy : copies)
                items->DeleteItem(copy);
        });
        if (copies.empty())
            return {};
        // Renumbering comes before the store so that the final positions are saved; the ids of the
        // copies are read only after it.
        book.Months->RenumberAll();
        StoreWholeBook(book);
        std::vector<AddedEntry> added;
        std::size_t next = 0;
        // Pairs each source entry with its copy by walking both lists in step. With A, B and C
        // where B is deleted, the two copies go to A and C. This relies on AppendCopies keeping
        // the order and leaving out deleted entries.
        for (int i = 0; i < entries.GetCount() && next < copies.size(); ++i)
            if (const TBookItem* entry = entries.GetItem(i); entry->IsNotDeleted())
                added.emplace_back(entry, copies[next++]->Id());
        return added;
    }
    std::vector<TBasicDataObject*> Added;

private:
    BookWindowServices& FServices;
    TBookItemsList& FItems;
    TBookMonth& FMonth;
};

} // namespace

std::vector<TBasicDataObject*> BookEntriesLogic::ImportCashRegister()
{
    TBookMonth* month = Month();
    if (!month || !FServices.HasCashRegisterImport())
        return {};
    MonthCashRegisterBooking booking(FServices, FItems, *month);
    if (!FServices.ImportCashRegister(booking))
        return {};
    // The pointers lead to entries in FItems, not to the booking object, so they remain usable
    // after it is gone.
    return booking.Added;
}

std::vector<TBasicDataObject*> BookEntriesLogic::BookPayroll()
{
    if (!Book())
        return {};
    // As with depreciation, the payroll is read from storage, so pending changes must be stored
    // first.
    EnsurePayrollStored();
    TPayroll payroll;
    payroll.Retrieve(0);
    const int year = Year();
    const int month = MonthNumber();
    const std::optional<PayrollBookingAnswer> answer =
        FServices.AskPayrollBooking(payroll, year, month);
    if (!answer)
        return {};
    // The booking date lies in the month shown, while the amounts come from the source month the
    // user picked. January salaries can thus be booked on 10 February.
    const TDateTime date = EncodeDate(year, month, answer->BookingDay);
    const auto sourceYear = std::uint16_t(answer->SourceYear);
    const auto sourceMonth = std::uint16_t(answer->SourceMonth);
    std::vector<TBasicDataObject*> added;
    // Each call makes one entry and, if requested, a receipt of its own with the same date, amount
    // and description.
    auto book = [&](const QString& description, Currency amount, std::uint32_t account) {
        const QString number = answer->GenerateInternalReceipt
                                   ? IssueInternalReceipt(date, amount, description)
                                   : QString();
        added.push_back(&NewBookedEntry(date, description, amount, account, number, true));
    };
    // Kind 1 makes one entry per employee; the other kinds make a single entry for the whole
    // payroll.
    if (answer->Kind == 1) {
        for (int i = 0; payroll.Employees && i < payroll.Employees->GetCount(); ++i) {
            const TEmployee& employee = *payroll.Employees->GetItem(i);
            const TSalary* salary = employee.Salary;
            const TEmployeeContributionYear* y =
                salary && salary->Years ? salary->Years->FindYear(sourceYear) : nullptr;
            const TEmployeeContributionMonth* m =
                y && y->Months ? FindMonthItem(*y->Months, sourceMonth) : nullptr;
            // Employees without data for the source month or with a zero gross total get no entry,
            // so the result may be empty.
            if (!m || m->GetGrossTotal() == Currency())
                continue;
            book(u"Wynagrodzenie "_s + employee.GetFullName() + u' ' + TwoDigits(sourceMonth) +
                     u'.' + QString::number(sourceYear),
                 m->GetGrossTotal(), 5);
        }
    } else {
        // Kind 0 books the salaries total on account 5, any other kind the employer's
        // contributions on account 6. Unlike the entries per employee, a zero total is booked too.
        const Currency amount =
            answer->Kind == 0 ? payroll.GetMonthSalariesTotal(sourceYear, sourceMonth)
                              : payroll.GetMonthEmployerContributionsTotal(sourceYear, sourceMonth);
        book(answer->Title, amount, answer->Kind == 0 ? 5 : 6);
    }
    // Once after the loop is enough, however many entries were added.
    Renumber();
    return added;
}

void BookEntriesLogic::ReleaseMarksOf(const std::vector<TBookItem*>& deleted)
{
    const std::vector<TBasicDataObject*> remaining = LiveEntries();
    auto numberStillUsed = [&](const QString& number) {
        // The entries being deleted may still be in the live list, so they are left out by
        // pointer. Both numbers are trimmed the same way before they are compared.
        for (const TBasicDataObject* row : remaining)
            if (std::find(deleted.begin(), deleted.end(), row) == deleted.end() &&
                TrimControls(AsEntry(*row).DocumentSeqNo.GetAsString()) == number)
                return true;
        return false;
    };
    // Receipts booked by the deleted entries carry the booked mark and the entry's number.
    for (const TBookItem* entry : deleted) {
        const QString number = TrimControls(entry->DocumentSeqNo.GetAsString());
        // A receipt stays booked while another entry still uses its number: if two entries share a
        // number and one is deleted, nothing is released. An empty number could match unrelated
        // receipts and is skipped.
        if (number.isEmpty() || numberStillUsed(number))
            continue;
        // Query 31 yields internal receipts and query 45 cost update receipts. The second is tried
        // only when the first released nothing.
        for (const std::uint32_t queryId : {31u, 45u}) {
            TSelectQuery query;
            query.SetQueryId(queryId);
            // The range is wide enough that the date does not limit the search.
            const QStringList params{u"1899-12-30"_s, u"9999-12-31"_s};
            query.SetParams(&params);
            query.Execute();
            const TSelectResult& result = query.Result();
            std::uint32_t found = 0;
            for (int r = 0; r < result.GetRecordCount() && found == 0; ++r) {
                const TSelectRecord& row = *result.GetRecord(r);
                if (row.FindField(668).GetAsUnsigned() == 1 &&
                    TrimControls(row.FindField(663).Value()) == number)
                    found = row.GetField(0).GetAsUnsigned();
            }
            if (found == 0)
                continue;
            std::unique_ptr<TBasicDocument> receipt;
            if (queryId == 31)
                receipt = std::make_unique<TInternalReceipt>();
            else
                receipt = std::make_unique<TCostUpdateReceipt>();
            receipt->SetId(found);
            receipt->Retrieve(1);
            // A receipt with the same number may have been booked by an entry of another class,
            // and its mark is not ours to clear.
            if (receipt->DocumentData->BookItemId2.GetValue() != kBookItemClass)
                continue;
            receipt->DocumentData->BookItemId.SetValue(0);
            receipt->DocumentData->BookItemId2.SetValue(0);
            // Only the listed columns are written, so the rest of the receipt stays as stored.
            receipt->SetUpdateColumns(ColumnSet({665, 667}));
            receipt->Update(true);
            break;
        }
    }
    // A deleted entry that booked the month's depreciation (other expenses, the booked total)
    // gives the month back to the plans.
    const auto year = std::uint16_t(Year());
    const auto month = std::uint16_t(MonthNumber());
    // A cheap test on the entries in memory, so that the fixed assets are loaded only when a
    // deleted entry could be a depreciation booking.
    const bool candidate = std::any_of(deleted.begin(), deleted.end(), [](const TBookItem* e) {
        return e->Account.GetValue() == 6 && e->Amount.GetValue() != Currency();
    });
    if (!candidate)
        return;
    EnsureFixedAssetsRecordStored();
    TFixedAssetsRecord record;
    record.Retrieve(0);
    Currency booked;
    ForDepreciationMonths(record, year, month, [&](TDepreciationMonth& m) {
        // Each amount is rounded before it is added, which can differ from rounding the sum:
        // 10.004 twice gives 20.00 here, not 20.01.
        if (m.Booked.GetValue())
            booked += RoundToCents(m.Amount.GetValue());
    });
    const Currency rounded = booked;
    if (rounded == Currency())
        return;
    // One deleted entry must equal the whole booked total. With 100.00 booked, deleting entries of
    // 60.00 and 40.00 releases nothing.
    const bool matches = std::any_of(deleted.begin(), deleted.end(), [&](const TBookItem* e) {
        return e->Account.GetValue() == 6 && e->Amount.GetValue() == rounded;
    });
    if (!matches)
        return;
    // The flag is cleared for the month in every plan visited, since the booking covered their
    // common total; months that were not booked are unaffected.
    ForDepreciationMonths(record, year, month,
                          [](TDepreciationMonth& m) { m.Booked.SetValue(false); });
    StoreWhole(record);
}
