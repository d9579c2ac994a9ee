#pragma once

#include "MonthAtStart.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class BookItemsFrameLogic;
class BookWindowServices;
class TBasicDataObject;
class UiServices;

namespace Lgdataspace {
class TBook;
class TBookMonth;
class TEwBook;
class TEwBookMonth;
} // namespace Lgdataspace

// The book window's rules without the window: which month buttons a status shows, the caption,
// the month status changes with their questions, the entry search and storing the whole book.

struct BookWndControlStates
{
    bool AddMonthVisible = false;
    bool OpenMonthVisible = false;
    bool CloseMonthVisible = false;
    bool DeleteMonthVisible = false;
    bool PrintEnabled = false;
    QString Caption;
};

// monthIndex: the month's position in the book's list (0 for January); its name comes from
// the language texts.
BookWndControlStates BookWndStates(const Lgdataspace::TBook& book,
                                   const Lgdataspace::TBookMonth* month, int monthIndex);
// The same for a lump-sum record, whose months share the book months' statuses.
BookWndControlStates EwBookWndStates(const Lgdataspace::TEwBook& book,
                                     const Lgdataspace::TEwBookMonth* month, int monthIndex);

// The grid's search: true when the entry's text of the column holds the text (case-insensitive;
// tax numbers by their letters and digits alone). Only book and lump-sum entries answer; others
// give none.
bool EntryMatchesSearch(const TBasicDataObject& entry, const QString& text, std::uint32_t column);

// The months of a book or lump-sum record as the choice of the month it opens on sees them
// (StartMonth).
std::vector<MonthAtStart> MonthsAtStart(const Lgdataspace::TBook& book);
std::vector<MonthAtStart> MonthsAtStart(const Lgdataspace::TEwBook& book);
// The key under which the settings keep the month and view a book was left on.
QString BookViewKey(const Lgdataspace::TBook& book);
QString BookViewKey(const Lgdataspace::TEwBook& book);

// Book and equipment record (for a book) stored in one edit session and made durable: all of it
// or, when a store fails, none. Of the entries only those an edit marked inserted, deleted or
// changed go to the store (the marks stay when the store fails); the rest of the record whole.
void StoreWholeBook(Lgdataspace::TBook& book);
void StoreWholeEwBook(Lgdataspace::TEwBook& book);
// A small record (the equipment record, the fixed-assets record) stored whole: every column of
// it and of everything under it. Never for a book: its entries go by their marks.
void StoreWhole(TBasicDataObject& record);

// A dialog over a record outside its entries (its properties, its company with the partners and
// their contributions, the opening amounts), which writes into the record when the user confirms,
// and the store of what it changed. The session begins when the dialog has returned, so that none
// waits on the user; what the dialog may change is copied before it opens, and a store that fails
// puts that back with the entries' numbers. dialog: true when confirmed.
struct RecordDialogOutcome
{
    bool Confirmed = false;
    // The confirmed values moved the entries' numbers (the opening number, a predecessor).
    bool Renumbered = false;
    bool VatTaxableChanged = false;
};
RecordDialogOutcome StoreRecordDialog(Lgdataspace::TBook& book,
                                      const std::function<bool()>& dialog);
RecordDialogOutcome StoreRecordDialog(Lgdataspace::TEwBook& book,
                                      const std::function<bool()>& dialog);
// The month's status set and stored with the book in one session begun before it changes.
void StoreMonthStatus(Lgdataspace::TBook& book, Lgdataspace::TBookMonth& month,
                      std::uint32_t status);

// The month buttons. Each asks first; false when the user declined. The grid logic holds the
// selected month's entries (deleting a month's entries releases what they booked).
class BookMonthActions
{
public:
    enum class Action
    {
        Add,
        Close,
        Open,
        Delete
    };

    BookMonthActions(BookItemsFrameLogic& grid, BookWindowServices& services, UiServices& ui);
    // lead: said before the action's question, why it is asked now.
    bool Run(Action action, Lgdataspace::TBook& book, Lgdataspace::TBookMonth* month,
             const QString& lead = {});
    // Clearing a lump-sum month deletes its entries; nothing else refers to them.
    bool Run(Action action, Lgdataspace::TEwBook& book, Lgdataspace::TEwBookMonth* month,
             const QString& lead = {});

private:
    BookItemsFrameLogic& FGrid;
    BookWindowServices& FServices;
    UiServices& FUi;
};
