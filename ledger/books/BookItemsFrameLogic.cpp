#include "BookItemsFrameLogic.h"

#include "BookItemsImport.h"
#include "BookItemsRows.h"
#include "BookWindowServices.h"
#include "BookWndLogic.h"
#include "InvoiceImportWindows.h"

#include "AppSettings.h"
#include "BasicDocument.h"
#include "Book.h"
#include "BookItem.h"
#include "BookItemTemplate.h"
#include "BookMonth.h"
#include "CashRegisterBooking.h"
#include "ColumnRanges.h"
#include "CostUpdateReceipt.h"
#include "EmployeeContributionMonth.h"
#include "EmployeeContributionYear.h"
#include "EquipmentRecord.h"
#include "EwBook.h"
#include "EwBookItem.h"
#include "EwBookItemTemplate.h"
#include "FixedAsset.h"
#include "LanguageTexts.h"
#include "MessageBoxes.h"
#include "MonthBounds.h"
#include "Payroll.h"
#include "Salary.h"
#include "SelectQuery.h"
#include "SeqNoTemplates.h"
#include "UiServices.h"

#include <QDate>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

namespace {

constexpr std::uint32_t kBookedMark = 0xFFFFFFFFu;
constexpr std::uint16_t kBookItemClassId = 18;
constexpr std::uint16_t kEwBookItemClassId = 66;

TSmartColsRange ColumnSet(std::initializer_list<unsigned> ids)
{
    TSmartColsRange range;
    for (const unsigned id : ids)
        range.Include(id);
    return range;
}

void UpdateWhole(TBasicDataObject& object, bool dismiss)
{
    object.SetUpdateColumns(ColumnSet({0}));
    object.Update(dismiss);
}

// Blanks and control characters at both ends removed, as document numbers are compared.
QString TrimControls(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] <= u' ')
        ++first;
    while (last > first && text[last - 1] <= u' ')
        --last;
    return text.mid(first, last - first);
}

QString TwoDigits(int value)
{
    return QString::number(value).rightJustified(2, u'0');
}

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

BookItemsFrameLogic::BookItemsFrameLogic(BookWindowServices& services, UiServices& ui)
    : FServices(services), FUi(ui)
{}

void BookItemsFrameLogic::SetBookItems(TBookItemsList* items)
{
    FBookItems = items;
    FEwBookItems = nullptr;
}

void BookItemsFrameLogic::SetEwBookItems(TEwBookItemsList* items)
{
    FEwBookItems = items;
    FBookItems = nullptr;
}

TBookMonth* BookItemsFrameLogic::Month() const
{
    return FBookItems ? FBookItems->GetBookMonth() : nullptr;
}

TBook* BookItemsFrameLogic::Book() const
{
    const TBookMonth* month = Month();
    return month ? month->GetBook() : nullptr;
}

TEwBookMonth* BookItemsFrameLogic::EwMonth() const
{
    return FEwBookItems ? FEwBookItems->GetEwBookMonth() : nullptr;
}

TEwBook* BookItemsFrameLogic::EwBook() const
{
    const TEwBookMonth* month = EwMonth();
    return month ? month->GetEwBook() : nullptr;
}

int BookItemsFrameLogic::Year() const
{
    if (const TBook* book = Book())
        return book->Year.GetValue();
    if (const TEwBook* book = EwBook())
        return book->Year.GetValue();
    return 0;
}

int BookItemsFrameLogic::MonthNumber() const
{
    if (const TBookMonth* month = Month())
        return month->Month.GetValue();
    if (const TEwBookMonth* month = EwMonth())
        return month->Month.GetValue();
    return 0;
}

bool BookItemsFrameLogic::MonthOpen() const
{
    if (const TBookMonth* month = Month())
        return month->Status.GetValue() == 3;
    if (const TEwBookMonth* month = EwMonth())
        return month->Status.GetValue() == 3;
    return false;
}

TDateTime BookItemsFrameLogic::Now() const
{
    const QDateTime now = FUi.Now();
    return double(QDate(1899, 12, 30).daysTo(now.date())) +
           now.time().msecsSinceStartOfDay() / 86400000.0;
}

void BookItemsFrameLogic::BuildLayout()
{
    FLayout = BookItemsColumnLayout(FViewMode, Year());
    FColumns = MapColumns(FLayout);
}

std::vector<BookItemsSearchField> BookItemsFrameLogic::SearchFields() const
{
    return BookItemsSearchFields(FViewMode, Year());
}

std::vector<TBasicDataObject*> BookItemsFrameLogic::Rows() const
{
    std::vector<TBasicDataObject*> rows;
    const TBasicObjectList* list =
        FBookItems ? static_cast<const TBasicObjectList*>(FBookItems) : FEwBookItems;
    if (!list)
        return rows;
    rows.reserve(std::size_t(list->GetCount()));
    for (int i = 0; i < list->GetCount(); ++i)
        if (list->GetItem(i)->IsNotDeleted())
            rows.push_back(list->GetItem(i));
    return rows;
}

QStringList BookItemsFrameLogic::RowTexts(const TBasicDataObject& entry) const
{
    if (const auto* item = dynamic_cast<const TBookItem*>(&entry))
        return BookItemRowTexts(*item, FLayout);
    if (const auto* item = dynamic_cast<const TEwBookItem*>(&entry))
        return EwBookItemRowTexts(*item, FLayout);
    return {};
}

QString BookItemsFrameLogic::PositionText(const TBasicDataObject& entry) const
{
    if (const auto* item = dynamic_cast<const TBookItem*>(&entry))
        return ::PositionText(item->ItemPos.GetValue());
    if (const auto* item = dynamic_cast<const TEwBookItem*>(&entry))
        return ::PositionText(item->ItemPos.GetValue());
    return {};
}

QStringList BookItemsFrameLogic::SumTexts() const
{
    QStringList texts;
    if (FViewMode == BookItemsView::Vat)
        return texts;
    std::vector<std::optional<Currency>> sums;
    if (FBookItems)
        sums = BookItemsColumnSums(*FBookItems, FLayout);
    else if (FEwBookItems)
        sums = EwBookItemsColumnSums(*FEwBookItems, FLayout);
    for (const auto& sum : sums)
        texts.push_back(sum ? SumText(*sum) : QString());
    return texts;
}

BookItemsFrameLogic::ActionStates BookItemsFrameLogic::States(int rowCount, int checkedCount,
                                                              int checkedRow) const
{
    ActionStates s;
    const bool open = MonthOpen();
    if (open) {
        s.Up = checkedCount == 1 && checkedRow > 0;
        s.Down = checkedCount == 1 && checkedRow >= 0 && checkedRow < rowCount - 1;
        s.Delete = checkedCount > 0;
    }
    if (FBookItems) {
        s.AddSales = s.AddPurchase = s.AddFromTemplate = s.InternalReceiptMenu = open;
        s.NewInternalReceipt = s.BookInternalReceipt = open;
        s.NewCostUpdateReceipt = s.BookCostUpdateReceipt = open;
        s.ImportSales = s.ImportFromKsef = s.BookDepreciation = s.BookPayroll = open;
        s.ImportCashRegisterVisible = open && Year() > 2024;
        s.ImportCashRegister = s.ImportCashRegisterVisible && FServices.HasCashRegisterImport();
        s.Sort = open && rowCount > 1 && FViewMode == BookItemsView::Book;
    } else if (FEwBookItems) {
        s.AddEwRevenue = s.AddEwPurchase = s.AddFromEwTemplate = open;
        s.NewInternalReceipt = s.BookInternalReceipt = open;
        s.ImportSales = s.ImportFromKsef = open;
        const TEwBook* book = EwBook();
        s.AddEwPurchaseVisible = book && book->VatTaxable.GetValue();
        s.Sort = open && rowCount > 1 && FViewMode == BookItemsView::EwBook;
    }
    if (!FServices.InvoiceImports())
        s.ImportSales = s.ImportFromKsef = false;
    else if (!FServices.InvoiceImports()->HasSalesImport())
        s.ImportSales = false;
    return s;
}

void BookItemsFrameLogic::FitDateToMonth(TBookItem& entry) const
{
    const TBook* book = Book();
    const TBookMonth* month = Month();
    if (!book || !month)
        return;
    const int year = book->Year.GetValue();
    const int number = month->Month.GetValue();
    const DateParts parts = DecodeDate(entry.EventDate.GetValue());
    if (parts.Year == year && parts.Month == number)
        return;
    TDateTime date = FirstDayOf(year, number);
    if (date < Now())
        date = LastDayOf(year, number);
    entry.EventDate.SetValue(date);
    if (TVatRecord* vat = entry.VatRecordObject)
        for (TDateProperty* d :
             {&vat->VatDate, &vat->InvoiceDate, &vat->DateOfSale, &vat->ReceptionDate})
            d->SetValue(date);
}

void BookItemsFrameLogic::FitEwDateToMonth(TEwBookItem& entry) const
{
    const TEwBook* book = EwBook();
    const TEwBookMonth* month = EwMonth();
    if (!book || !month)
        return;
    const int year = book->Year.GetValue();
    const int number = month->Month.GetValue();
    const DateParts parts = DecodeDate(entry.RevenueDate.GetValue());
    if (parts.Year == year && parts.Month == number)
        return;
    TDateTime date = FirstDayOf(year, number);
    if (date < Now())
        date = LastDayOf(year, number);
    entry.RevenueDate.SetValue(date);
    if (TVatRecord* vat = entry.VatRecordObject)
        for (TDateProperty* d :
             {&vat->VatDate, &vat->InvoiceDate, &vat->DateOfSale, &vat->ReceptionDate})
            d->SetValue(date);
}

void BookItemsFrameLogic::Renumber()
{
    if (TBook* book = Book(); book && book->Months)
        book->Months->RenumberAll();
    else if (TEwBook* ewBook = EwBook(); ewBook && ewBook->Months)
        ewBook->Months->RenumberItems();
}

// ---- adding

TBasicDataObject* BookItemsFrameLogic::AddSales()
{
    FTemplateId = FEwTemplateId = 0;
    FNewEntryKind = nkSales;
    return AddNewEntry();
}

TBasicDataObject* BookItemsFrameLogic::AddPurchase()
{
    FTemplateId = FEwTemplateId = 0;
    FNewEntryKind = nkPurchase;
    return AddNewEntry();
}

TBasicDataObject* BookItemsFrameLogic::AddEwRevenue()
{
    FTemplateId = FEwTemplateId = 0;
    FNewEntryKind = nkEwRevenue;
    return AddNewEntry();
}

TBasicDataObject* BookItemsFrameLogic::AddEwPurchase()
{
    FTemplateId = FEwTemplateId = 0;
    FNewEntryKind = nkEwPurchase;
    return AddNewEntry();
}

TBasicDataObject* BookItemsFrameLogic::AddFromTemplate()
{
    const std::optional<std::uint32_t> id = FServices.PickBookItemTemplate();
    if (!id)
        return nullptr;
    FTemplateId = *id;
    FEwTemplateId = 0;
    return AddNewEntry();
}

TBasicDataObject* BookItemsFrameLogic::AddFromEwTemplate()
{
    const std::optional<std::uint32_t> id = FServices.PickEwBookItemTemplate();
    if (!id)
        return nullptr;
    FEwTemplateId = *id;
    FTemplateId = 0;
    return AddNewEntry();
}

TBasicDataObject* BookItemsFrameLogic::NewInternalReceipt()
{
    const std::uint32_t id = FServices.CreateInternalReceipt(1);
    if (id == 0)
        return nullptr;
    FReceiptId = id;
    FTemplateId = FEwTemplateId = 0;
    FNewEntryKind = nkNewInternalReceipt;
    TBasicDataObject* entry = AddNewEntry();
    StoreBook();
    return entry;
}

TBasicDataObject* BookItemsFrameLogic::BookInternalReceipt()
{
    const std::optional<std::uint32_t> id = FServices.PickInternalReceipt();
    if (!id)
        return nullptr;
    FReceiptId = *id;
    FTemplateId = FEwTemplateId = 0;
    FNewEntryKind = nkBookInternalReceipt;
    TBasicDataObject* entry = AddNewEntry();
    StoreBook();
    return entry;
}

TBasicDataObject* BookItemsFrameLogic::NewCostUpdateReceipt()
{
    const std::uint32_t id = FServices.CreateCostUpdateReceipt(5, MonthNumber(), Year());
    if (id == 0)
        return nullptr;
    FReceiptId = id;
    FTemplateId = FEwTemplateId = 0;
    FNewEntryKind = nkNewCostUpdateReceipt;
    TBasicDataObject* entry = AddNewEntry();
    StoreBook();
    return entry;
}

TBasicDataObject* BookItemsFrameLogic::BookCostUpdateReceipt()
{
    const std::optional<std::uint32_t> id = FServices.PickCostUpdateReceipt();
    if (!id)
        return nullptr;
    FReceiptId = *id;
    FTemplateId = FEwTemplateId = 0;
    FNewEntryKind = nkBookCostUpdateReceipt;
    TBasicDataObject* entry = AddNewEntry();
    StoreBook();
    return entry;
}

bool BookItemsFrameLogic::FillBookItem(TBookItem& entry)
{
    const TMySettings& settings = Settings();
    if (FTemplateId != 0) {
        TBookItemTemplate source;
        source.SetId(FTemplateId);
        source.Retrieve(0);
        entry.AssignFromTemplate(source);
        FitDateToMonth(entry);
        return true;
    }
    switch (FNewEntryKind) {
    case nkSales:
        entry.Account.SetValue(settings.BookItemSalesAccount);
        entry.VatRecordObject->VatQualification.SetValue(settings.BookItemSalesVatQualification);
        FitDateToMonth(entry);
        return true;
    case nkPurchase:
        entry.Account.SetValue(settings.BookItemPurchaseAccount);
        entry.VatRecordObject->VatQualification.SetValue(settings.BookItemPurchaseVatQualification);
        entry.VatRecordObject->VatSalesType.SetValue(settings.BookItemVatSalesType);
        FitDateToMonth(entry);
        return true;
    case nkNewInternalReceipt:
    case nkBookInternalReceipt: {
        if (FReceiptId == 0)
            return false;
        TInternalReceipt receipt;
        receipt.SetId(FReceiptId);
        try {
            receipt.Retrieve(0);
        } catch (const std::exception&) {
            return false; // an unreadable receipt abandons the entry without a message
        }
        entry.AssignFromInternalReceipt(receipt);
        entry.Account.SetValue(receipt.DocumentData->DocumentType.GetValue() == 2
                                   ? settings.BookItemSalesAccount
                                   : settings.BookItemPurchaseAccount);
        return true;
    }
    case nkNewCostUpdateReceipt:
    case nkBookCostUpdateReceipt: {
        if (FReceiptId == 0)
            return false;
        TCostUpdateReceipt receipt;
        receipt.SetId(FReceiptId);
        try {
            receipt.Retrieve(0);
        } catch (const std::exception&) {
            return false;
        }
        entry.AssignFromCostUpdateReceipt(receipt);
        entry.Account.SetValue(settings.BookItemPurchaseAccount);
        return true;
    }
    default:
        return false;
    }
}

bool BookItemsFrameLogic::FillEwBookItem(TEwBookItem& entry)
{
    const TMySettings& settings = Settings();
    if (FEwTemplateId != 0) {
        TEwBookItemTemplate source;
        source.SetId(FEwTemplateId);
        source.Retrieve(0);
        entry.AssignFromTemplate(source);
        FitEwDateToMonth(entry);
        return true;
    }
    switch (FNewEntryKind) {
    case nkEwRevenue:
        entry.VatRecordObject->VatQualification.SetValue(settings.EwBookItemSalesVatQualification);
        FitEwDateToMonth(entry);
        return true;
    case nkEwPurchase:
        entry.VatRecordObject->VatQualification.SetValue(
            settings.EwBookItemPurchaseVatQualification);
        entry.SkipFromBook.SetValue(settings.EwVatPurchaseSkipInBook);
        FitEwDateToMonth(entry);
        entry.RevenueDate.SetValue(0.0);
        return true;
    case nkNewInternalReceipt:
    case nkBookInternalReceipt: {
        if (FReceiptId == 0)
            return false;
        TInternalReceipt receipt;
        receipt.SetId(FReceiptId);
        try {
            receipt.Retrieve(0);
        } catch (const std::exception&) {
            return false;
        }
        entry.AssignFromInternalReceipt(receipt);
        return true;
    }
    default:
        return false;
    }
}

TBasicDataObject* BookItemsFrameLogic::AddNewEntry()
{
    TBasicObjectList* list = FBookItems ? static_cast<TBasicObjectList*>(FBookItems) : FEwBookItems;
    if (!list)
        return nullptr;
    TBasicDataObject* created = list->CreateItem();
    if (!created)
        return nullptr;
    // The entry lives in the list from here; it stays only when the editor confirmed it.
    bool saved = false;
    struct Abandon
    {
        TBasicObjectList& List;
        TBasicDataObject* Entry;
        bool& Saved;
        ~Abandon()
        {
            if (!Saved)
                List.DeleteItem(Entry);
        }
    } abandon{*list, created, saved};

    QString number;
    if (auto* entry = dynamic_cast<TBookItem*>(created)) {
        if (!FillBookItem(*entry))
            return nullptr;
        saved = FServices.EditBookItem(*entry);
        number = entry->DocumentSeqNo.GetAsString();
    } else if (auto* ewEntry = dynamic_cast<TEwBookItem*>(created)) {
        if (!FillEwBookItem(*ewEntry))
            return nullptr;
        saved = FServices.EditEwBookItem(*ewEntry);
        number = ewEntry->DocumentSeqNo.GetAsString();
    }
    // An entry stored while it was edited (to give an equipment item its id) stays, whatever
    // the editor's answer.
    const bool storedMeanwhile = created->Id() != 0;
    saved = saved || storedMeanwhile;
    if (!saved)
        return nullptr;
    // Kept: inserted on the next store, numbered among the month's entries.
    if (!storedMeanwhile)
        created->SetInserted(true);
    Renumber();
    if (FTemplateId == 0 && FEwTemplateId == 0)
        MarkReceiptBooked(number, FEwBookItems != nullptr);
    return created;
}

void BookItemsFrameLogic::MarkReceiptBooked(const QString& entryNumber, bool lumpSum)
{
    const bool internal =
        FNewEntryKind == nkNewInternalReceipt || FNewEntryKind == nkBookInternalReceipt;
    const bool costUpdate =
        FNewEntryKind == nkNewCostUpdateReceipt || FNewEntryKind == nkBookCostUpdateReceipt;
    if ((!internal && !costUpdate) || FReceiptId == 0)
        return;
    std::unique_ptr<TBasicDocument> receipt;
    if (internal)
        receipt = std::make_unique<TInternalReceipt>();
    else
        receipt = std::make_unique<TCostUpdateReceipt>();
    receipt->SetId(FReceiptId);
    receipt->Retrieve(0);
    TBasicDocumentData& document = *receipt->DocumentData;
    // A number changed in the editor (beyond blanks at its ends) leaves the receipt unbooked.
    if (TrimControls(entryNumber) != TrimControls(document.SeqNo.GetAsString()))
        return;
    receipt->SetId(FReceiptId);
    receipt->Retrieve(1);
    document.BookItemId.SetValue(kBookedMark);
    document.BookItemId2.SetValue(lumpSum ? kEwBookItemClassId : kBookItemClassId);
    if (costUpdate) {
        auto& data = *static_cast<TCostUpdateReceipt&>(*receipt).Data;
        data.UpdateMonth.SetValue(std::uint32_t(MonthNumber()));
        data.UpdateYear.SetValue(std::uint32_t(Year()));
        receipt->SetUpdateColumns(ColumnSet({665, 667, 1072, 1073}));
    } else {
        receipt->SetUpdateColumns(ColumnSet({665, 667}));
    }
    receipt->Update(true);
}

bool BookItemsFrameLogic::EditEntry(TBasicDataObject& entry, bool& renumbered)
{
    renumbered = false;
    if (auto* item = dynamic_cast<TBookItem*>(&entry)) {
        const bool shown = item->IsShownInBook();
        if (!FServices.EditBookItem(*item))
            return false;
        item->MarkChanged(true);
        renumbered = shown != item->IsShownInBook();
    } else if (auto* ewItem = dynamic_cast<TEwBookItem*>(&entry)) {
        const bool skipped = ewItem->SkipFromBook.GetValue();
        if (!FServices.EditEwBookItem(*ewItem))
            return false;
        ewItem->MarkChanged(true);
        renumbered = skipped != ewItem->SkipFromBook.GetValue();
    } else {
        return false;
    }
    if (renumbered)
        Renumber();
    return true;
}

// ---- booking

QString BookItemsFrameLogic::IssueInternalReceipt(TDateTime date, Currency amount,
                                                  const QString& title)
{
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
    document.BookItemId.SetValue(kBookedMark);
    document.BookItemId2.SetValue(kBookItemClassId);
    receipt.ReceiptData->Amount.SetValue(amount.Raw());
    receipt.ReceiptData->Title = title;
    receipt.Insert();
    return number;
}

TBookItem& BookItemsFrameLogic::NewBookedEntry(TDateTime date, const QString& description,
                                               Currency amount, std::uint32_t account,
                                               const QString& number, bool setVatDates)
{
    TBookItem& entry = *FBookItems->CreateItem();
    entry.SetInserted(true);
    entry.EventDate.SetValue(date);
    entry.EventDescription = description;
    entry.DocumentSeqNo = number;
    entry.Amount.SetValue(amount.Raw());
    entry.Account.SetValue(account);
    entry.UndefinedCustomer.SetValue(true);
    if (TVatRecord* vat = entry.VatRecordObject) {
        vat->SkipVatAccounting.SetValue(true);
        if (setVatDates)
            for (TDateProperty* d :
                 {&vat->VatDate, &vat->InvoiceDate, &vat->DateOfSale, &vat->ReceptionDate})
                d->SetValue(date);
    }
    return entry;
}

std::vector<TBasicDataObject*> BookItemsFrameLogic::BookDepreciation()
{
    if (!FBookItems || !Book())
        return {};
    EnsureFixedAssetsRecordStored();
    TFixedAssetsRecord record;
    record.Retrieve(0);
    const auto year = std::uint16_t(Year());
    const auto month = std::uint16_t(MonthNumber());
    const Currency amount = record.GetMonthDepreciationTotal(year, month);
    const std::optional<DepreciationBookingAnswer> answer =
        FServices.AskDepreciationBooking({year, month, amount});
    if (!answer)
        return {};
    const TDateTime date = LastDayOf(year, month);
    const QString number = answer->GenerateInternalReceipt
                               ? IssueInternalReceipt(date, amount, answer->Title)
                               : QString();
    TBookItem& entry = NewBookedEntry(date, answer->Title, amount, 6, number, false);
    Renumber();
    record.MarkMonthDepreciationBooked(year, month);
    UpdateWhole(record, false);
    return {&entry};
}

namespace {

// The month's side of a register import: the user picks the converted entries to keep, their
// copies are stored with the book but the data file is written only once the payments are
// marked as well.
class MonthCashRegisterBooking final : public CashRegisterBooking
{
public:
    MonthCashRegisterBooking(BookItemsFrameLogic& logic, TBookMonth& month)
        : FLogic(logic), FMonth(month)
    {}
    TBookMonth& BookMonth() override { return FMonth; }
    bool AcceptEntries(TBookItemsList& entries) override
    {
        const std::optional<std::vector<bool>> keep =
            FLogic.Services().PickImportedEntries(entries, false);
        if (!keep)
            return false;
        RemoveUnpicked(entries, *keep);
        return true;
    }
    std::vector<AddedEntry> AddEntries(TBookItemsList& entries) override
    {
        std::vector<TBookItem*> copies;
        FLogic.BookItems()->AppendCopies(entries, &copies);
        Added.assign(copies.begin(), copies.end());
        if (copies.empty())
            return {};
        StoreBook();
        std::vector<AddedEntry> added;
        std::size_t next = 0;
        for (int i = 0; i < entries.GetCount() && next < copies.size(); ++i)
            if (const TBookItem* entry = entries.GetItem(i); entry->IsNotDeleted())
                added.emplace_back(entry, copies[next++]->Id());
        return added;
    }
    void WithdrawEntries() override
    {
        for (TBasicDataObject* entry : Added)
            FLogic.BookItems()->MarkDeleted(entry);
        Added.clear();
        StoreBook();
    }

    std::vector<TBasicDataObject*> Added;

private:
    void StoreBook()
    {
        TBook& book = *FMonth.GetBook();
        book.Months->RenumberAll();
        UpdateWhole(book, false);
    }

    BookItemsFrameLogic& FLogic;
    TBookMonth& FMonth;
};

} // namespace

std::vector<TBasicDataObject*> BookItemsFrameLogic::ImportCashRegister()
{
    TBookMonth* month = FBookItems ? FBookItems->GetBookMonth() : nullptr;
    if (!month || !FServices.HasCashRegisterImport())
        return {};
    MonthCashRegisterBooking booking(*this, *month);
    if (!FServices.ImportCashRegister(booking))
        return {};
    return booking.Added;
}

bool BookItemsFrameLogic::ImportSales()
{
    InvoiceImportWindows* windows = FServices.InvoiceImports();
    return windows && BookItemsImport(*this, *windows, FUi).ImportSales();
}

bool BookItemsFrameLogic::ImportFromKsef()
{
    InvoiceImportWindows* windows = FServices.InvoiceImports();
    return windows && BookItemsImport(*this, *windows, FUi).ImportFromKsef();
}

std::vector<TBasicDataObject*> BookItemsFrameLogic::BookPayroll()
{
    if (!FBookItems || !Book())
        return {};
    EnsurePayrollStored();
    TPayroll payroll;
    payroll.Retrieve(0);
    const int year = Year();
    const int month = MonthNumber();
    const std::optional<PayrollBookingAnswer> answer =
        FServices.AskPayrollBooking(payroll, year, month);
    if (!answer)
        return {};
    const TDateTime date = EncodeDate(year, month, answer->BookingDay);
    const auto sourceYear = std::uint16_t(answer->SourceYear);
    const auto sourceMonth = std::uint16_t(answer->SourceMonth);
    std::vector<TBasicDataObject*> added;
    auto book = [&](const QString& description, Currency amount, std::uint32_t account) {
        const QString number = answer->GenerateInternalReceipt
                                   ? IssueInternalReceipt(date, amount, description)
                                   : QString();
        added.push_back(&NewBookedEntry(date, description, amount, account, number, true));
    };
    if (answer->Kind == 1) {
        for (int i = 0; payroll.Employees && i < payroll.Employees->GetCount(); ++i) {
            const TEmployee& employee = *payroll.Employees->GetItem(i);
            const TSalary* salary = employee.Salary;
            const TEmployeeContributionYear* y =
                salary && salary->Years ? salary->Years->FindYear(sourceYear) : nullptr;
            const TEmployeeContributionMonth* m =
                y && y->Months ? FindMonthItem(*y->Months, sourceMonth) : nullptr;
            if (!m || m->GetGrossTotal() == Currency())
                continue;
            book(u"Wynagrodzenie "_s + employee.GetFullName() + u' ' + TwoDigits(sourceMonth) +
                     u'.' + QString::number(sourceYear),
                 m->GetGrossTotal(), 5);
        }
    } else {
        const Currency amount =
            answer->Kind == 0 ? payroll.GetMonthSalariesTotal(sourceYear, sourceMonth)
                              : payroll.GetMonthEmployerContributionsTotal(sourceYear, sourceMonth);
        book(answer->Title, amount, answer->Kind == 0 ? 5 : 6);
    }
    Renumber();
    return added;
}

// ---- moving, sorting, deleting

bool BookItemsFrameLogic::ExchangeEntries(TBasicDataObject& a, TBasicDataObject& b)
{
    auto* bookA = dynamic_cast<TBookItem*>(&a);
    auto* bookB = dynamic_cast<TBookItem*>(&b);
    auto* ewA = dynamic_cast<TEwBookItem*>(&a);
    auto* ewB = dynamic_cast<TEwBookItem*>(&b);
    TBasicObjectList* list = nullptr;
    if (bookA && bookB)
        list = FBookItems;
    else if (ewA && ewB)
        list = FEwBookItems;
    if (!list)
        return false;
    if (a.Id() == 0 || b.Id() == 0)
        StoreBook();
    list->SwapItemValues(&a, &b);
    a.MarkChanged(true);
    b.MarkChanged(true);
    auto swapPositions = [](auto& x, auto& y) {
        const std::int32_t px = x.ItemPos.GetValue();
        const std::int32_t py = y.ItemPos.GetValue();
        if (px != 0 && py != 0) {
            x.ItemPos.SetValue(py);
            y.ItemPos.SetValue(px);
        }
    };
    if (bookA) {
        swapPositions(*bookA, *bookB);
        // The equipment items follow the data they were made from, with its final position.
        TEquipmentRecord& equipment = EquipmentRecord();
        for (int i = 0; equipment.Items && i < equipment.Items->GetCount(); ++i) {
            TEquipmentRecordItem& item = *equipment.Items->GetItem(i);
            const std::uint32_t linked = item.BookItemId.GetValue();
            const TBookItem* now = linked == a.Id() ? bookB : linked == b.Id() ? bookA : nullptr;
            if (!now)
                continue;
            item.BookItemId.SetValue(now->Id());
            item.BookItemPos.SetValue(std::uint32_t(now->ItemPos.GetValue()));
        }
        FServices.ExchangeCashRegisterPaymentRefs(a.Id(), b.Id());
    } else {
        swapPositions(*ewA, *ewB);
    }
    return true;
}

bool BookItemsFrameLogic::SortByDate()
{
    const bool bookView = FViewMode == BookItemsView::Book && FBookItems;
    const bool ewView = FViewMode == BookItemsView::EwBook && FEwBookItems;
    if (!bookView && !ewView)
        return false;
    if (!ConfirmMsg(FUi, bookView ? u"Księgowania w wybranym miesiącu zostaną posortowane wg dat "
                                    u"zdarzeń, których dotyczą. Kontynuować?"_s
                                  : u"Księgowania w wybranym miesiącu zostaną posortowane wg dat "
                                    u"wpisów. Kontynuować?"_s))
        return false;
    auto keyDate = [&](const TBasicDataObject* entry) {
        return bookView ? static_cast<const TBookItem*>(entry)->EventDate.GetValue()
                        : static_cast<const TEwBookItem*>(entry)->BookingDate.GetValue();
    };
    const std::vector<TBasicDataObject*> rows = Rows();
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t j = i + 1; j < rows.size(); ++j)
            if (std::floor(keyDate(rows[j])) < std::floor(keyDate(rows[i])))
                ExchangeEntries(*rows[i], *rows[j]);
    if (FBookItems)
        FBookItems->Renumber();
    else
        FEwBookItems->Renumber();
    StoreBook();
    return true;
}

void BookItemsFrameLogic::ReleaseMarksOf(const std::vector<TBookItem*>& deleted)
{
    const std::vector<TBasicDataObject*> remaining = Rows();
    auto numberStillUsed = [&](const QString& number) {
        for (const TBasicDataObject* row : remaining)
            if (std::find(deleted.begin(), deleted.end(), row) == deleted.end() &&
                TrimControls(static_cast<const TBookItem*>(row)->DocumentSeqNo.GetAsString()) ==
                    number)
                return true;
        return false;
    };
    // Receipts booked by the deleted entries carry the booked mark and the entry's number.
    for (const TBookItem* entry : deleted) {
        const QString number = TrimControls(entry->DocumentSeqNo.GetAsString());
        if (number.isEmpty() || numberStillUsed(number))
            continue;
        for (const std::uint32_t queryId : {31u, 45u}) {
            TSelectQuery query;
            query.SetQueryId(queryId);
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
            if (receipt->DocumentData->BookItemId2.GetValue() != kBookItemClassId)
                continue;
            receipt->DocumentData->BookItemId.SetValue(0);
            receipt->DocumentData->BookItemId2.SetValue(0);
            receipt->SetUpdateColumns(ColumnSet({665, 667}));
            receipt->Update(true);
            break;
        }
    }
    // A deleted entry that booked the month's depreciation (other expenses, the booked total)
    // gives the month back to the plans.
    const auto year = std::uint16_t(Year());
    const auto month = std::uint16_t(MonthNumber());
    const bool candidate = std::any_of(deleted.begin(), deleted.end(), [](const TBookItem* e) {
        return e->Account.GetValue() == 6 && e->Amount.GetValue() != 0;
    });
    if (!candidate)
        return;
    EnsureFixedAssetsRecordStored();
    TFixedAssetsRecord record;
    record.Retrieve(0);
    Currency booked;
    ForDepreciationMonths(record, year, month, [&](TDepreciationMonth& m) {
        if (m.Booked.GetValue())
            booked += RoundToCents(Currency::FromRaw(m.Amount.GetValue()));
    });
    const Currency rounded = booked;
    if (rounded == Currency())
        return;
    const bool matches = std::any_of(deleted.begin(), deleted.end(), [&](const TBookItem* e) {
        return e->Account.GetValue() == 6 && e->Amount.GetValue() == rounded.Raw();
    });
    if (!matches)
        return;
    ForDepreciationMonths(record, year, month,
                          [](TDepreciationMonth& m) { m.Booked.SetValue(false); });
    UpdateWhole(record, false);
}

bool BookItemsFrameLogic::DeleteEntries(const std::vector<TBasicDataObject*>& entries, bool confirm)
{
    TBasicObjectList* list = FBookItems ? static_cast<TBasicObjectList*>(FBookItems) : FEwBookItems;
    if (!list || entries.empty())
        return false;
    if (confirm &&
        !ConfirmMsg(FUi, CurrentLanguageTexts().Text(u"OBJECTSFRAME", u"DeleteCheckedConfirm")))
        return false;
    std::vector<std::uint32_t> deletedIds;
    std::vector<TBookItem*> storedBookItems;
    for (TBasicDataObject* entry : entries) {
        if (entry->Id() == 0)
            continue;
        deletedIds.push_back(entry->Id());
        if (auto* item = dynamic_cast<TBookItem*>(entry))
            storedBookItems.push_back(item);
    }
    if (FBookItems && !storedBookItems.empty())
        ReleaseMarksOf(storedBookItems);
    for (TBasicDataObject* entry : entries)
        list->MarkDeleted(entry);
    if (FBookItems && !deletedIds.empty())
        FServices.UnbookCashRegisterPayments(deletedIds);
    Renumber();
    return true;
}

void BookItemsFrameLogic::StoreBook()
{
    if (TBook* book = Book())
        StoreWholeBook(*book);
    else if (TEwBook* ewBook = EwBook())
        StoreWholeEwBook(*ewBook);
}
