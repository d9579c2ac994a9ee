/*
 * Carries out the month grid's actions on the selected month's entries and supplies the texts and
 * button states the grid shows. What differs between the two kinds of book is delegated to FKind,
 * which is null while no list is set, so public methods check it first. BuildLayout must run
 * before the row, sum and unreadable-cell texts are asked for, because they are produced against
 * FLayout. The add actions leave their choice in the entry kind, template and receipt fields, then
 * go through AddNewEntry to AddEntryInSession, which creates, edits, numbers and stores the entry.
 * Changes made here run inside InSession, which commits once the work returns normally.
 */
#include "BookItemsFrameLogic.h"

#include "BookEntriesLogic.h"
#include "BookItemsImport.h"
#include "BookItemsRows.h"
#include "BookWindowServices.h"
#include "EwBookEntriesLogic.h"
#include "InvoiceImportWindows.h"

#include "BasicDocument.h"
#include "BookItem.h"
#include "BookMonth.h"
#include "ColumnRanges.h"
#include "CostUpdateReceipt.h"
#include "EditSessions.h"
#include "EwBook.h"
#include "EwBookItem.h"
#include "LanguageTexts.h"
#include "LedgerClassIds.h"
#include "MessageBoxes.h"
#include "UnreadableCells.h"

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

BookItemsFrameLogic::BookItemsFrameLogic(BookWindowServices& services, UiServices& ui)
    : FServices(services), FUi(ui)
{}

BookItemsFrameLogic::~BookItemsFrameLogic() = default;

// The two setters exclude each other: each clears the other kind's list and typed pointer, so at
// most one of FBookKind and FEwKind is set. A null list clears FKind as well, which leaves no
// month selected.
void BookItemsFrameLogic::SetBookItems(TBookItemsList* items)
{
    FBookItems = items;
    FEwBookItems = nullptr;
    auto kind = items ? std::make_unique<BookEntriesLogic>(*items, FServices, FUi) : nullptr;
    // The typed pointer is taken before the move below empties kind. It owns nothing: FKind keeps
    // the object alive, so both must be replaced together.
    FBookKind = kind.get();
    FEwKind = nullptr;
    FKind = std::move(kind);
}

void BookItemsFrameLogic::SetEwBookItems(TEwBookItemsList* items)
{
    FEwBookItems = items;
    FBookItems = nullptr;
    auto kind = items ? std::make_unique<EwBookEntriesLogic>(*items, FServices, FUi) : nullptr;
    FEwKind = kind.get();
    FBookKind = nullptr;
    FKind = std::move(kind);
}

// Zero means that no list is set; BuildLayout and SearchFields pass that zero on as the year.
int BookItemsFrameLogic::Year() const
{
    return FKind ? FKind->Year() : 0;
}

int BookItemsFrameLogic::MonthNumber() const
{
    return FKind ? FKind->MonthNumber() : 0;
}

bool BookItemsFrameLogic::MonthOpen() const
{
    return FKind && FKind->MonthOpen();
}

namespace {

constexpr bool SameStatus(std::uint32_t book, std::uint32_t lumpSum)
{
    return book == lumpSum;
}

// NoNewEntryReason switches on the TBookMonth constants for either kind of month. If the numbers
// in one class drift from the other, the build stops here instead of a wrong reason being shown.
static_assert(SameStatus(TBookMonth::OutsideBook, TEwBookMonth::NotApplicable) &&
              SameStatus(TBookMonth::NotOpened, TEwBookMonth::Empty) &&
              SameStatus(TBookMonth::Open, TEwBookMonth::Open) &&
              SameStatus(TBookMonth::Closed, TEwBookMonth::Closed));

} // namespace

// An empty text means the month is open and entries can be added.
QString BookItemsFrameLogic::NoNewEntryReason() const
{
    // "Otwórz..." is the month button shown for a month not opened and for a closed one.
    switch (FKind ? FKind->MonthStatus() : 0) {
    case TBookMonth::Open:
        return {};
    case TBookMonth::NotOpened:
        return u"Miesiąc nie jest jeszcze otwarty: kliknij „Dodaj nowy wpis...” lub „Otwórz...”, "
               u"aby go otworzyć."_s;
    case TBookMonth::Closed:
        return u"Miesiąc jest zamknięty: kliknij „Dodaj nowy wpis...” lub „Otwórz...”, aby go "
               u"ponownie otworzyć."_s;
    case TBookMonth::OutsideBook:
        return u"Miesiąc jest wcześniejszy niż miesiąc początkowy: nie można w nim dodawać "
               u"wpisów."_s;
    default:
        return u"Nie wybrano miesiąca."_s;
    }
}

// FColumns maps a column role to its index in FLayout, so the two are always rebuilt together. The
// view mode and the year are the inputs: after either changes, the old layout no longer fits.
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
    return FKind ? FKind->LiveEntries() : std::vector<TBasicDataObject*>();
}

// An entry of another class than the current kind's gives an empty list, so callers must check the
// size before indexing.
QStringList BookItemsFrameLogic::RowTexts(const TBasicDataObject& entry) const
{
    if (!FKind || entry.ObjectType() != FKind->EntryClass())
        return {};
    return FKind->RowTexts(entry, FLayout);
}

QString BookItemsFrameLogic::PositionText(const TBasicDataObject& entry) const
{
    if (!FKind || entry.ObjectType() != FKind->EntryClass())
        return {};
    // The leading :: selects the free function that formats a number; without it the name would
    // find this member, which takes an entry.
    return ::PositionText(FKind->Position(entry));
}

QStringList BookItemsFrameLogic::SumTexts() const
{
    if (FViewMode == BookItemsView::Vat || !FKind)
        return {};
    return FKind->SumTexts(FLayout);
}

// Finds cells whose text equals the unreadable marker and names them by column caption. Cell i
// belongs to FLayout[i]. A row with position 3, document number 7 and the marker under a column
// captioned X gives the line: wpis Lp. 3 (dowód „7”): X. Several captions are joined by
// semicolons, and unreadable sums follow the entries, one line each.
QStringList BookItemsFrameLogic::UnreadableLines() const
{
    const QString unreadable = QString::fromUtf16(kUnreadableCell);
    const auto captionsOf = [&](const QStringList& texts) {
        QStringList captions;
        for (qsizetype i = 0; i < texts.size() && i < qsizetype(FLayout.size()); ++i)
            if (texts[i] == unreadable)
                captions.push_back(FLayout[std::size_t(i)].Caption);
        return captions;
    };
    // A negative index or one past the end of the row gives an empty text, so a line is still
    // written when the view lacks the position or document column.
    const auto textAt = [&](const QStringList& texts, ColumnRole role) {
        const int at = FColumns[role];
        return at >= 0 && at < texts.size() ? texts[at] : QString();
    };
    QStringList lines;
    for (const TBasicDataObject* entry : Rows()) {
        const QStringList texts = RowTexts(*entry);
        const QStringList captions = captionsOf(texts);
        if (!captions.isEmpty())
            lines.push_back(u"wpis Lp. %1 (dowód „%2”): %3"_s.arg(
                textAt(texts, ColumnRole::Position), textAt(texts, ColumnRole::DocumentNo),
                captions.join(u"; "_s)));
    }
    for (const QString& caption : captionsOf(SumTexts()))
        lines.push_back(u"suma miesiąca: %1"_s.arg(caption));
    return lines;
}

BookItemsFrameLogic::ActionStates BookItemsFrameLogic::States(int rowCount, int checkedCount,
                                                              int checkedRow) const
{
    ActionStates s;
    const bool open = MonthOpen();
    if (open) {
        // Moving needs exactly one checked row with a neighbour on that side. With 5 rows and row
        // 4 checked, Up is on and Down is off, because 4 < 4 fails.
        s.Up = checkedCount == 1 && checkedRow > 0;
        s.Down = checkedCount == 1 && checkedRow >= 0 && checkedRow < rowCount - 1;
        s.Delete = checkedCount > 0;
    }
    if (FKind)
        FKind->SetStates(s, open, rowCount, FViewMode);
    // This runs after SetStates because it only switches off what the kind may have switched on.
    // Without import windows both imports go off; with windows that have no sales import, only
    // ImportSales does.
    if (!FServices.InvoiceImports())
        s.ImportSales = s.ImportFromKsef = false;
    else if (!FServices.InvoiceImports()->HasSalesImport())
        s.ImportSales = false;
    return s;
}

// Does nothing while the other kind of book is shown; the two methods for TEwBookItem below behave
// the same way in reverse.
void BookItemsFrameLogic::FitDateToMonth(TBookItem& entry) const
{
    if (FBookKind)
        FBookKind->FitDateToMonth(entry);
}

void BookItemsFrameLogic::FitEwDateToMonth(TEwBookItem& entry) const
{
    if (FEwKind)
        FEwKind->FitDateToMonth(entry);
}

void BookItemsFrameLogic::FitEwBookingDateToMonth(TEwBookItem& entry) const
{
    if (FEwKind)
        FEwKind->FitBookingDateToMonth(entry);
}

void BookItemsFrameLogic::Renumber()
{
    if (FKind)
        FKind->Renumber();
}

// Runs edit between opening and committing a session. If edit throws, Commit is skipped and the
// session is destroyed uncommitted. A null or false result is not a failure here: the session is
// still committed. The callback must return a value, and because the return type is deduced, this
// definition has to stand above its callers.
template <typename Edit> auto BookItemsFrameLogic::InSession(Edit edit)
{
    const std::unique_ptr<EditSession> session = BeginEditSession();
    auto result = edit();
    session->Commit();
    return result;
}

// ---- adding

TBasicDataObject* BookItemsFrameLogic::AddSales()
{
    // These fields outlive each action. A template id left from an earlier one would reach
    // FillAndEdit again and would also keep a receipt from being marked as booked.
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
    // A cancelled choice returns before any field is touched. FNewEntryKind is not set on this
    // path; the template id decides instead.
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
    // The receipt is created before the session below opens, and nothing here removes it if the
    // entry is then abandoned.
    if (id == 0)
        return nullptr;
    FReceiptId = id;
    FTemplateId = FEwTemplateId = 0;
    FNewEntryKind = nkNewInternalReceipt;
    // This session spans the new entry, the mark on its receipt and the last store; AddNewEntry
    // opens its own inside it. StoreBook also runs when the entry was abandoned and the result is
    // null.
    return InSession([this] {
        TBasicDataObject* entry = AddNewEntry();
        StoreBook();
        return entry;
    });
}

TBasicDataObject* BookItemsFrameLogic::BookInternalReceipt()
{
    const std::optional<std::uint32_t> id = FServices.PickInternalReceipt();
    if (!id)
        return nullptr;
    FReceiptId = *id;
    FTemplateId = FEwTemplateId = 0;
    FNewEntryKind = nkBookInternalReceipt;
    return InSession([this] {
        TBasicDataObject* entry = AddNewEntry();
        StoreBook();
        return entry;
    });
}

TBasicDataObject* BookItemsFrameLogic::NewCostUpdateReceipt()
{
    // The receipt gets the month and year of the selected month, the same values MarkReceiptBooked
    // later writes into it.
    const std::uint32_t id = FServices.CreateCostUpdateReceipt(5, MonthNumber(), Year());
    if (id == 0)
        return nullptr;
    FReceiptId = id;
    FTemplateId = FEwTemplateId = 0;
    FNewEntryKind = nkNewCostUpdateReceipt;
    return InSession([this] {
        TBasicDataObject* entry = AddNewEntry();
        StoreBook();
        return entry;
    });
}

TBasicDataObject* BookItemsFrameLogic::BookCostUpdateReceipt()
{
    const std::optional<std::uint32_t> id = FServices.PickCostUpdateReceipt();
    if (!id)
        return nullptr;
    FReceiptId = *id;
    FTemplateId = FEwTemplateId = 0;
    FNewEntryKind = nkBookCostUpdateReceipt;
    return InSession([this] {
        TBasicDataObject* entry = AddNewEntry();
        StoreBook();
        return entry;
    });
}

TBasicDataObject* BookItemsFrameLogic::AddNewEntry()
{
    return FKind ? InSession([this] { return AddEntryInSession(); }) : nullptr;
}

// Precondition: FKind is set and a session is open; AddNewEntry sees to both.
TBasicDataObject* BookItemsFrameLogic::AddEntryInSession()
{
    TBasicObjectList& list = FKind->List();
    TBasicDataObject* created = list.CreateItem();
    if (!created)
        return nullptr;
    // Covers a rollback after the entry was kept, for example when StoreBook throws: saved is true
    // by then, so the guard below leaves the entry in the list.
    OnRollBack([&list, created] { list.DeleteItem(created); });
    // The entry lives in the list from here; it stays only when the editor confirmed it.
    bool saved = false;
    // The destructor runs on every way out, exceptions included. Saved is a reference, so it sees
    // the value at that moment, and saved is declared before the guard so that it outlives it.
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
    } abandon{list, created, saved};

    QString number;
    saved = FKind->FillAndEdit(*created, {FNewEntryKind, FTemplateId, FEwTemplateId, FReceiptId},
                               number);
    // An entry stored while it was edited (to give an equipment item its id) stays, whatever
    // the editor's answer.
    const bool storedMeanwhile = created->Id() != 0;
    saved = saved || storedMeanwhile;
    if (!saved)
        return nullptr;
    // Kept: inserted on the next store, numbered among the month's entries.
    if (!storedMeanwhile)
        created->SetInserted(true);
    // Numbering comes before StoreBook so that the store writes the new numbers.
    Renumber();
    // An entry from a template must not mark a receipt: FNewEntryKind and FReceiptId may still
    // hold the values of an earlier receipt action.
    if (FTemplateId == 0 && FEwTemplateId == 0)
        MarkReceiptBooked(number);
    StoreBook();
    return created;
}

// Marks the receipt behind the entry just added as booked, if the entry still carries the
// receipt's number. Entry kinds without a receipt return at once, whatever FReceiptId still holds.
void BookItemsFrameLogic::MarkReceiptBooked(const QString& entryNumber)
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
    // This reference is used across both Retrieve calls, so it relies on Retrieve filling the same
    // data object rather than replacing it.
    TBasicDocumentData& document = *receipt->DocumentData;
    // A number changed in the editor (beyond blanks at its ends) leaves the receipt unbooked.
    if (EntriesKindLogic::TrimControls(entryNumber) !=
        EntriesKindLogic::TrimControls(document.SeqNo.GetAsString()))
        return;
    receipt->SetId(FReceiptId);
    receipt->Retrieve(1);
    // The receipt records a mark and the entry's class, not the entry's id: the entry may have no
    // id until the StoreBook that follows in AddEntryInSession.
    document.BookItemId.SetValue(EntriesKindLogic::kBookedMark);
    document.BookItemId2.SetValue(FKind->EntryClass());
    if (costUpdate) {
        auto& data = *static_cast<TCostUpdateReceipt&>(*receipt).Data;
        data.UpdateMonth.SetValue(std::uint32_t(MonthNumber()));
        data.UpdateYear.SetValue(std::uint32_t(Year()));
        // The column list goes with the fields set: four columns here, where month and year are
        // set too, and two for an internal receipt. A change to one needs the same change to the
        // other.
        receipt->SetUpdateColumns(EntriesKindLogic::ColumnSet({665, 667, 1072, 1073}));
    } else {
        receipt->SetUpdateColumns(EntriesKindLogic::ColumnSet({665, 667}));
    }
    receipt->Update(true);
}

bool BookItemsFrameLogic::EditEntry(TBasicDataObject& entry, bool& renumbered)
{
    // Cleared first, so the caller reads false on every early return as well.
    renumbered = false;
    if (!FKind || entry.ObjectType() != FKind->EntryClass())
        return false;
    return InSession([&] {
        // Must come before Edit, while the entry still has its old values.
        KeepForRollBack(entry);
        if (!FKind->Edit(entry, renumbered))
            return false;
        if (renumbered)
            Renumber();
        StoreBook();
        return true;
    });
}

// ---- booking

std::vector<TBasicDataObject*>
BookItemsFrameLogic::Booked(std::vector<TBasicDataObject*> (BookEntriesLogic::*book)())
{
    // Booking exists only for the kind behind FBookKind, on which the member pointer is called;
    // otherwise the result is empty and no session opens.
    if (!FBookKind)
        return {};
    return InSession([&] {
        std::vector<TBasicDataObject*> added = (FBookKind->*book)();
        if (!added.empty())
            StoreBook();
        return added;
    });
}

std::vector<TBasicDataObject*> BookItemsFrameLogic::BookDepreciation()
{
    return Booked(&BookEntriesLogic::BookDepreciation);
}

std::vector<TBasicDataObject*> BookItemsFrameLogic::ImportCashRegister()
{
    // The import opens its session before it adds anything to the month.
    return FBookKind ? FBookKind->ImportCashRegister() : std::vector<TBasicDataObject*>();
}

std::vector<TBasicDataObject*> BookItemsFrameLogic::BookPayroll()
{
    return Booked(&BookEntriesLogic::BookPayroll);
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

// ---- moving, sorting, deleting

bool BookItemsFrameLogic::ExchangeEntries(TBasicDataObject& a, TBasicDataObject& b)
{
    if (!FKind || a.ObjectType() != FKind->EntryClass() || b.ObjectType() != FKind->EntryClass())
        return false;
    return InSession([&] {
        Exchange(a, b);
        StoreBook();
        return true;
    });
}

// Swaps the contents of two entries while the objects keep their places in the list. Callers check
// FKind, hold the session open and store afterwards.
void BookItemsFrameLogic::Exchange(TBasicDataObject& a, TBasicDataObject& b)
{
    // If either entry has no id yet, the book is stored first, so the swap does not start from an
    // entry that was never written.
    if (a.Id() == 0 || b.Id() == 0)
        StoreBook();
    KeepForRollBack(a);
    KeepForRollBack(b);
    FKind->List().SwapItemValues(&a, &b);
    a.MarkChanged(true);
    b.MarkChanged(true);
    // Positions are read after the swap and then crossed: if a now reads 5 and b reads 3, a gets 3
    // and b gets 5. Numbers that travelled with the contents thus return to their rows. A zero on
    // either side leaves both alone.
    const std::int32_t pa = FKind->Position(a);
    const std::int32_t pb = FKind->Position(b);
    if (pa != 0 && pb != 0) {
        FKind->SetPosition(a, pb);
        FKind->SetPosition(b, pa);
    }
    FKind->Exchanged(a, b);
}

bool BookItemsFrameLogic::SortByDate()
{
    if (!FKind || FViewMode != FKind->SortedView())
        return false;
    if (!ConfirmMsg(FUi, FKind->SortQuestion()))
        return false;
    return InSession([this] {
        // The pointers stay put while Exchange swaps contents beneath them, so after pass i the
        // object at i holds the earliest remaining date. Days 5, 3, 4 become 3, 5, 4 in the first
        // pass and 3, 4, 5 in the second. Flooring drops the time, so entries of one day are not
        // swapped with each other, though a swap with a third entry can still change their order.
        const std::vector<TBasicDataObject*> rows = Rows();
        for (std::size_t i = 0; i < rows.size(); ++i)
            for (std::size_t j = i + 1; j < rows.size(); ++j)
                if (std::floor(FKind->SortDate(*rows[j])) < std::floor(FKind->SortDate(*rows[i])))
                    Exchange(*rows[i], *rows[j]);
        // Runs once the order is final, so that the store below writes the final numbers.
        FKind->RenumberMonth();
        StoreBook();
        return true;
    });
}

// With confirm false the question is skipped. False is returned for an empty list or a refusal,
// before anything changes.
bool BookItemsFrameLogic::DeleteEntries(const std::vector<TBasicDataObject*>& entries, bool confirm)
{
    if (!FKind || entries.empty())
        return false;
    if (confirm && !ConfirmDeleteMsg(
                       FUi, CurrentLanguageTexts().Text(u"OBJECTSFRAME", u"DeleteCheckedConfirm")))
        return false;
    return InSession([&] {
        // Ids are collected up front because an entry may be gone once it is marked deleted. For
        // entries with ids 7, 0 and 9 the list is 7 and 9, yet all three are marked deleted below.
        std::vector<std::uint32_t> deletedIds;
        std::vector<TBasicDataObject*> stored;
        for (TBasicDataObject* entry : entries) {
            if (entry->Id() == 0)
                continue;
            deletedIds.push_back(entry->Id());
            if (entry->ObjectType() == FKind->EntryClass())
                stored.push_back(entry);
        }
        // The kind is told twice: here while the entries are still intact, and through Deleted
        // afterwards with ids only.
        FKind->Deleting(stored);
        // An entry still to be inserted leaves its list at once: there is nothing to keep.
        for (TBasicDataObject* entry : stored)
            if (!entry->Inserted())
                KeepForRollBack(*entry);
        for (TBasicDataObject* entry : entries)
            FKind->List().MarkDeleted(entry);
        FKind->Deleted(deletedIds);
        // Follows the marking, so that numbering sees the list without the deleted entries.
        Renumber();
        StoreBook();
        return true;
    });
}

void BookItemsFrameLogic::StoreBook()
{
    if (FKind)
        FKind->Store();
}
