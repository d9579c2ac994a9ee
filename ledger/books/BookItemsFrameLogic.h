#pragma once

#include "BookItemsColumns.h"

#include "Currency.h"
#include "DateTime.h"

#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class BookEntriesLogic;
class BookWindowServices;
class EntriesKindLogic;
class EwBookEntriesLogic;
class TBasicDataObject;
class UiServices;

namespace Lgdataspace {
class TBook;
class TBookItem;
class TBookItemsList;
class TBookMonth;
class TEwBook;
class TEwBookItem;
class TEwBookItemsList;
class TEwBookMonth;
} // namespace Lgdataspace

// What the entry grid shows and does, without the grid: the layout of the view, row texts and
// sums, which actions the month allows, and the operations that add, book, move, sort, delete
// and store entries. The frame keeps one row per live entry in list order and asks this class;
// every operation that changes the ledger tells what the frame has to redraw. Each such
// operation is one edit session, begun before its first change and storing the record before
// it ends: when it throws, the store and the record shown are as they were before it. What depends
// on the kind of record shown (a book or a lump-sum record) is the kind's own logic, made for the
// list shown.
class BookItemsFrameLogic
{
public:
    // Kinds of new entry.
    enum NewEntryKind : int
    {
        nkNone = 0,
        nkSales = 1,
        nkPurchase = 2,
        nkNewInternalReceipt = 3,
        nkBookInternalReceipt = 4,
        nkNewCostUpdateReceipt = 5,
        nkBookCostUpdateReceipt = 6,
        nkEwRevenue = 8,
        nkEwPurchase = 9
    };

    // Enabled (and, where said, visible) state of the grid's actions and buttons.
    struct ActionStates
    {
        bool AddSales = false, AddPurchase = false, AddFromTemplate = false;
        bool InternalReceiptMenu = false, ImportSales = false, ImportFromKsef = false;
        bool BookDepreciation = false, BookPayroll = false;
        bool ImportCashRegister = false, ImportCashRegisterVisible = false;
        bool AddEwRevenue = false, AddEwPurchase = false, AddEwPurchaseVisible = false;
        bool AddFromEwTemplate = false, NewInternalReceipt = false, BookInternalReceipt = false;
        bool NewCostUpdateReceipt = false, BookCostUpdateReceipt = false;
        bool Sort = false, Up = false, Down = false, Delete = false;
    };

    BookItemsFrameLogic(BookWindowServices& services, UiServices& ui);
    ~BookItemsFrameLogic();
    BookItemsFrameLogic(const BookItemsFrameLogic&) = delete;
    BookItemsFrameLogic& operator=(const BookItemsFrameLogic&) = delete;

    // A list of each kind, or none; the other kind is cleared.
    void SetBookItems(Lgdataspace::TBookItemsList* items);
    void SetEwBookItems(Lgdataspace::TEwBookItemsList* items);
    Lgdataspace::TBookItemsList* BookItems() const { return FBookItems; }
    Lgdataspace::TEwBookItemsList* EwBookItems() const { return FEwBookItems; }
    BookWindowServices& Services() const { return FServices; }
    BookItemsView ViewMode() const { return FViewMode; }
    void SetViewMode(BookItemsView mode) { FViewMode = mode; }

    // The year that decides the layout: the book's, else the lump-sum record's, else 0.
    int Year() const;
    int MonthNumber() const;
    bool MonthOpen() const;
    // Rebuilds the column layout of the current view and year.
    void BuildLayout();
    const std::vector<BookItemsColumn>& Layout() const { return FLayout; }
    const BookItemsColumnMap& Columns() const { return FColumns; }
    std::vector<BookItemsSearchField> SearchFields() const;

    // The live entries in list order: the grid's rows.
    std::vector<TBasicDataObject*> Rows() const;
    QStringList RowTexts(const TBasicDataObject& entry) const;
    QString PositionText(const TBasicDataObject& entry) const;
    // One text per layout column; empty for the columns without a sum and in the VAT view.
    QStringList SumTexts() const;
    ActionStates States(int rowCount, int checkedCount, int checkedRow) const;
    // Why no entry can be added to the month shown, and what the user can do about it: the
    // caption of the new-entry menu and the hint of each of its greyed choices. Empty while the
    // month is open.
    QString NoNewEntryReason() const;
    // What the user is told of the values shown as unreadable: a line per entry (its number and
    // document, then the columns' captions) and one per sum; empty when every value was read.
    QStringList UnreadableLines() const;

    // Dates a new entry into the month: the month's last day for a past or current month, its
    // first day for a later one; an entry already in the month stays as it is.
    void FitDateToMonth(Lgdataspace::TBookItem& entry) const;
    void FitEwDateToMonth(Lgdataspace::TEwBookItem& entry) const;
    // A new lump-sum entry's booking date, today unless today lies outside the month: then its
    // revenue date when that is in the month, else the date the month gives a new entry.
    void FitEwBookingDateToMonth(Lgdataspace::TEwBookItem& entry) const;

    // The add actions. Each answers the entry added to the month and stored (none when the user
    // cancelled or nothing could be made); the frame then shows its row.
    TBasicDataObject* AddSales();
    TBasicDataObject* AddPurchase();
    TBasicDataObject* AddFromTemplate();
    TBasicDataObject* AddEwRevenue();
    TBasicDataObject* AddEwPurchase();
    TBasicDataObject* AddFromEwTemplate();
    // The receipt actions store the book whatever the editor's answer.
    TBasicDataObject* NewInternalReceipt();
    TBasicDataObject* BookInternalReceipt();
    TBasicDataObject* NewCostUpdateReceipt();
    TBasicDataObject* BookCostUpdateReceipt();
    // With the kind, template and receipt fields set: creates, fills, edits and, when the editor
    // was confirmed, keeps the entry, marks its receipt booked and stores the book.
    TBasicDataObject* AddNewEntry();

    // The booking actions: the entries added and stored (empty when the dialog was cancelled).
    std::vector<TBasicDataObject*> BookDepreciation();
    std::vector<TBasicDataObject*> BookPayroll();
    // The payments of cash-basis registers booked into the month: the entries added, stored
    // together with their payments' booked marks (empty when the user cancelled or nothing was
    // found).
    std::vector<TBasicDataObject*> ImportCashRegister();
    // The document imports: true when the month may have changed and the book was stored, so
    // that the grid is refilled; false when the user left at the settings window or the program
    // has no converters.
    bool ImportSales();
    bool ImportFromKsef();

    // Opens the entry in its editor; true when confirmed and stored (the row then needs
    // refilling; when its numbering changed, every position text as well, told by renumbered).
    bool EditEntry(TBasicDataObject& entry, bool& renumbered);

    // Exchanges the data of two entries (their ids stay) with the links that follow the data,
    // and stores the book; false when the two are not entries of one kind.
    bool ExchangeEntries(TBasicDataObject& a, TBasicDataObject& b);
    // Sorts the month by date (book view: event date, lump-sum view: entry date), renumbers it
    // and stores the book. False when the user declined or the view does not sort.
    bool SortByDate();
    // Deletes the entries after the user's consent (asked when confirm): released cash-register
    // payments, receipts and depreciation months, then the book renumbered and stored. False
    // when declined.
    bool DeleteEntries(const std::vector<TBasicDataObject*>& entries, bool confirm);

    // Stores the book (with the equipment record) or lump-sum record in one edit session and
    // makes it durable.
    void StoreBook();

    int FNewEntryKind = nkNone;
    std::uint32_t FTemplateId = 0;
    std::uint32_t FEwTemplateId = 0;
    std::uint32_t FReceiptId = 0;

private:
    // Runs edit in one edit session begun before it changes anything: committed when edit
    // returns, rolled back, with every entry it kept, when it throws.
    template <typename Edit> auto InSession(Edit edit);
    TBasicDataObject* AddEntryInSession();
    std::vector<TBasicDataObject*>
        Booked(std::vector<TBasicDataObject*> (BookEntriesLogic::*book)());
    // The exchange without a store of its own, kept for the session's roll-back.
    void Exchange(TBasicDataObject& a, TBasicDataObject& b);
    void Renumber();
    void MarkReceiptBooked(const QString& entryNumber);

    BookWindowServices& FServices;
    UiServices& FUi;
    BookItemsView FViewMode = BookItemsView::Book;
    Lgdataspace::TBookItemsList* FBookItems = nullptr;
    Lgdataspace::TEwBookItemsList* FEwBookItems = nullptr;
    // The kind logic of the list shown (none without a list), and the same as its kind.
    std::unique_ptr<EntriesKindLogic> FKind;
    BookEntriesLogic* FBookKind = nullptr;
    EwBookEntriesLogic* FEwKind = nullptr;
    std::vector<BookItemsColumn> FLayout;
    BookItemsColumnMap FColumns;
};
