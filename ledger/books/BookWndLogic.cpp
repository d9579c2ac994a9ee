#include "BookWndLogic.h"

#include "BookItemsFrameLogic.h"
#include "BookWindowServices.h"
#include "EntriesKindLogic.h"

#include "Book.h"
#include "BookItem.h"
#include "BookMonth.h"
#include "ColumnRanges.h"
#include "EditSession.h"
#include "EditSessions.h"
#include "EquipmentRecord.h"
#include "EwBook.h"
#include "EwBookItem.h"
#include "InvoicingHelpers.h"
#include "LanguageTexts.h"
#include "MessageBoxes.h"
#include "ObjectFactory.h"

#include <QLocale>

#include <optional>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

namespace {

struct MonthActionRow
{
    BookMonthActions::Action Action;
    std::uint32_t ShownAt;
    const char16_t* Question;
    std::uint32_t NewStatus;
};

constexpr MonthActionRow kMonthActions[] = {
    {BookMonthActions::Action::Add, TBookMonth::NotOpened,
     u"Ta operacja zmieni status wybranego miesiąca na otwarty. Umożliwi to dodawanie i edycję "
     u"księgowań. Kontynuować?",
     TBookMonth::Open},
    {BookMonthActions::Action::Close, TBookMonth::Open,
     u"Ta operacja zamknie wybrany miesiąc. Nie będzie możliwości dalszego dodawania i edycji "
     u"księgowań. Choć teoretycznie możliwe jest późniejsze ponowne otwarcie miesiąca, nie jest to "
     u"zalecane i nie należy go zamykać jeśli nie ma pewności, że wprowadzono już poprawnie "
     u"wszystkie księgowania. Kontynuować?",
     TBookMonth::Closed},
    {BookMonthActions::Action::Open, TBookMonth::Closed,
     u"Ta operacja ponownie otworzy do księgowania wcześniej zamknięty miesiąc. Nie jest to jednak "
     u"zalecane i powinno być stosowane tylko w wyjątkowych przypadkach. Na pewno kontynuować?",
     TBookMonth::Open},
    {BookMonthActions::Action::Delete, TBookMonth::Open,
     u"Ta operacja usunie wszystkie wpisy z wybranego miesiąca i nada mu taki status, jak gdyby "
     u"nigdy nie był księgowany. Pamiętaj, że tej operacji nie można cofnąć! Na pewno "
     u"kontynuować?",
     TBookMonth::NotOpened},
};

const MonthActionRow& RowOf(BookMonthActions::Action action)
{
    for (const MonthActionRow& row : kMonthActions)
        if (row.Action == action)
            return row;
    return kMonthActions[0];
}

QString Alphanumeric(const QString& text)
{
    return QString::fromUtf8(AlphanumericOnly(text.toUtf8()));
}

// status: the selected month's, none when no month is selected.
BookWndControlStates StatesFor(std::optional<std::uint32_t> status, const QString& captionStart,
                               int year, int monthIndex)
{
    BookWndControlStates s;
    if (status) {
        s.AddMonthVisible = *status == RowOf(BookMonthActions::Action::Add).ShownAt;
        s.CloseMonthVisible = *status == RowOf(BookMonthActions::Action::Close).ShownAt;
        s.OpenMonthVisible = *status == RowOf(BookMonthActions::Action::Open).ShownAt;
        s.DeleteMonthVisible = *status == RowOf(BookMonthActions::Action::Delete).ShownAt;
        s.PrintEnabled = *status != TBookMonth::OutsideBook;
    }
    s.Caption = captionStart + CurrentLanguageTexts().ListItem(u"NUMBERS", u"Months", monthIndex) +
                u' ' + QString::number(year) + u" r."_s;
    return s;
}

// The entry's text of a search column; empty for a column the entry does not have.
QString SearchValue(const TBookItem& item, std::uint32_t column)
{
    const TCustomer* customer = item.CustomerObject;
    switch (column) {
    case 202:
        return customer ? customer->Name.GetAsString() : QString();
    case 203:
        return customer ? customer->Address.GetAsString() : QString();
    case 204:
        return customer ? customer->VatId.GetAsString() : QString();
    case 235:
        return item.EventDescription.GetAsString();
    case 236:
        return item.DocumentSeqNo.GetAsString();
    case 239:
        return item.ResearchAndDevelopmentDescription.GetAsString();
    case 240:
        return item.Remarks.GetAsString();
    case 252:
        return item.KsefNo.GetAsString();
    default:
        return {};
    }
}

QString SearchValue(const TEwBookItem& item, std::uint32_t column)
{
    const TCustomer* customer = item.CustomerObject;
    switch (column) {
    case 202:
        return customer ? customer->Name.GetAsString() : QString();
    case 204:
        return customer ? customer->VatId.GetAsString() : QString();
    case 1276:
        return item.DocumentSeqNo.GetAsString();
    case 1277:
        return item.KsefNo.GetAsString();
    case 1280:
        return item.Remarks.GetAsString();
    default:
        return {};
    }
}

} // namespace

BookWndControlStates BookWndStates(const TBook& book, const TBookMonth* month, int monthIndex)
{
    return StatesFor(month ? std::optional(month->Status.GetValue()) : std::nullopt,
                     u"Podatkowa księga przychodów i rozchodów za miesiąc "_s, book.Year.GetValue(),
                     monthIndex);
}

BookWndControlStates EwBookWndStates(const TEwBook& book, const TEwBookMonth* month, int monthIndex)
{
    return StatesFor(month ? std::optional(month->Status.GetValue()) : std::nullopt,
                     u"Ewidencja ryczałtu za miesiąc "_s, book.Year.GetValue(), monthIndex);
}

bool EntryMatchesSearch(const TBasicDataObject& entry, const QString& text, std::uint32_t column)
{
    QString value;
    if (const auto* item = dynamic_cast<const TBookItem*>(&entry))
        value = SearchValue(*item, column);
    else if (const auto* ewItem = dynamic_cast<const TEwBookItem*>(&entry))
        value = SearchValue(*ewItem, column);
    else
        return false;
    QString phrase = text;
    if (column == 204) {
        value = Alphanumeric(value);
        phrase = Alphanumeric(phrase);
    }
    if (value.isEmpty() || phrase.isEmpty())
        return false;
    return QLocale().toLower(value).contains(QLocale().toLower(phrase));
}

namespace {

// outside: the status of a month before the first month of the book or record.
template <typename Month, typename Book>
std::vector<MonthAtStart> MonthsAtStartOf(const Book& book, std::uint32_t outside)
{
    // By each month's own number: the list need not hold them in order.
    const int count = book.Months ? book.Months->GetCount() : 0;
    std::vector<MonthAtStart> months(static_cast<std::size_t>(count));
    for (int number = 1; number <= count; ++number)
        if (const Month* month = book.Months->FindMonth(number))
            months[std::size_t(number - 1)] = {month->Status.GetValue() == Month::Open,
                                               month->Items && month->Items->GetActiveCount() > 0,
                                               month->Status.GetValue() != outside};
    return months;
}

} // namespace

std::vector<MonthAtStart> MonthsAtStart(const TBook& book)
{
    return MonthsAtStartOf<TBookMonth>(book, TBookMonth::OutsideBook);
}

std::vector<MonthAtStart> MonthsAtStart(const TEwBook& book)
{
    return MonthsAtStartOf<TEwBookMonth>(book, TEwBookMonth::NotApplicable);
}

QString BookViewKey(const TBook& book)
{
    return u"Book%1"_s.arg(book.Id());
}

QString BookViewKey(const TEwBook& book)
{
    return u"EwBook%1"_s.arg(book.Id());
}

namespace {

// Edits of the record outside its entries (the properties, the company with its partners and
// contributions, the opening amounts, month statuses) leave no marks; all of that is small, so
// it goes to the store whole. Entries go by their marks: what the grid inserted, deleted or
// marked changed. also stores what belongs with the record in the same session.
template <typename Also>
void StoreMarkedRecord(TBasicDataObject& record, TBasicObjectList& months, Also also)
{
    Dbstorage::TEditSession session;
    record.MarkChanged();
    for (int i = 0; i < record.GetChildCount(); ++i) {
        TBasicDataObject& part = *record.GetChild(i);
        if (&part != &months) {
            part.MarkChanged(true);
            continue;
        }
        months.MarkChanged();
        for (int m = 0; m < months.GetCount(); ++m)
            months.GetItem(m)->MarkChanged();
    }
    Dbstorage::StoreMarkedObjects(record);
    also();
    session.Commit();
    // Stored: from here on only what an edit marks costs a store.
    Dbstorage::ClearStoredMarks(record);
}

} // namespace

void StoreWholeBook(TBook& book)
{
    StoreMarkedRecord(book, *book.Months, [] {
        // Another company may have been opened since the record was first asked for.
        EnsureEquipmentRecordStored();
        StoreWhole(EquipmentRecord());
    });
}

void StoreWholeEwBook(TEwBook& book)
{
    StoreMarkedRecord(book, *book.Months, [] {});
}

void StoreWhole(TBasicDataObject& record)
{
    TSmartColsRange all;
    all.Include(0);
    record.SetUpdateColumns(all);
    record.Update(false);
}

BookMonthActions::BookMonthActions(BookItemsFrameLogic& grid, BookWindowServices& services,
                                   UiServices& ui)
    : FGrid(grid), FServices(services), FUi(ui)
{}

namespace {

QString Question(const MonthActionRow& row, const QString& lead)
{
    const QString question = QString::fromUtf16(row.Question);
    return lead.isEmpty() ? question : lead + u' ' + question;
}

// Opens the session of a month action before the month changes: a roll-back puts back its
// status, its entries (a deleted month's are kept) and the record's numbering.
template <typename Record, typename Month>
std::unique_ptr<EditSession> BeginMonthAction(const Record& record, Month& month, bool deleting)
{
    std::unique_ptr<EditSession> session = BeginEditSession();
    KeepPositions(record);
    const std::uint32_t status = month.Status.GetValue();
    OnRollBack([&month, status] { month.Status.SetValue(status); });
    // An entry never stored leaves its list at once when deleted: there is nothing to keep.
    for (int i = 0; deleting && month.Items && i < month.Items->GetCount(); ++i)
        if (!month.Items->GetItem(i)->Inserted())
            KeepForRollBack(*month.Items->GetItem(i));
    return session;
}

// Before a dialog over the record outside its entries: puts back, as they are now, the record's
// own values, its months' (a later first month changes statuses) and every part of it but its
// months. The parts' list items come back as copies: no window holds them past the dialog.
template <typename Record> std::function<void()> PutBackOutsideEntries(Record& record)
{
    using Image = std::pair<TBasicDataObject*, std::shared_ptr<TBasicDataObject>>;
    std::vector<Image> values;
    const auto keepValues = [&values](TBasicDataObject& object) {
        std::shared_ptr<TBasicDataObject> image = CreateDataObject(object.ObjectType(), true);
        image->CopyValues(object, false, true);
        values.emplace_back(&object, std::move(image));
    };
    keepValues(record);
    for (int m = 0; m < record.Months->GetCount(); ++m)
        keepValues(*record.Months->GetItem(m));
    // The parts are copied into a record of the same shape: a list alone cannot be made anew.
    std::shared_ptr<TBasicDataObject> parts = CreateDataObject(record.ObjectType());
    for (int i = 0; i < record.GetChildCount(); ++i)
        if (record.GetChild(i) != record.Months)
            parts->GetChild(i)->Assign(*record.GetChild(i));
    return [&record, values = std::move(values), parts] {
        for (const auto& [object, image] : values)
            object->CopyValues(*image, false, true);
        for (int i = 0; i < record.GetChildCount(); ++i)
            if (record.GetChild(i) != record.Months)
                record.GetChild(i)->Assign(*parts->GetChild(i));
    };
}

template <typename Record, typename Renumbers, typename Renumber, typename Store>
RecordDialogOutcome StoreAfterDialog(Record& record, const std::function<bool()>& dialog,
                                     Renumbers renumbers, Renumber renumber, Store store)
{
    std::function<void()> putBack = PutBackOutsideEntries(record);
    const bool vatTaxable = record.VatTaxable.GetValue();
    RecordDialogOutcome outcome;
    if (!dialog())
        return outcome;
    outcome.Confirmed = true;
    outcome.Renumbered = renumbers();
    outcome.VatTaxableChanged = vatTaxable != record.VatTaxable.GetValue();
    const std::unique_ptr<EditSession> session = BeginEditSession();
    OnRollBack(std::move(putBack));
    if (outcome.Renumbered) {
        KeepPositions(record);
        renumber();
    }
    store(record);
    session->Commit();
    return outcome;
}

} // namespace

RecordDialogOutcome StoreRecordDialog(TBook& book, const std::function<bool()>& dialog)
{
    const std::uint32_t initialPos = book.InitialItemPos.GetValue();
    const bool continues = book.HasExternalPredecessor.GetValue();
    return StoreAfterDialog(
        book, dialog,
        [&] {
            return initialPos != book.InitialItemPos.GetValue() ||
                   continues != book.HasExternalPredecessor.GetValue();
        },
        [&] { book.Months->RenumberAll(); }, &StoreWholeBook);
}

RecordDialogOutcome StoreRecordDialog(TEwBook& book, const std::function<bool()>& dialog)
{
    const std::uint32_t initialPos = book.InitialItemPos.GetValue();
    return StoreAfterDialog(
        book, dialog, [&] { return initialPos != book.InitialItemPos.GetValue(); },
        [&] { book.Months->RenumberItems(); }, &StoreWholeEwBook);
}

void StoreMonthStatus(TBook& book, TBookMonth& month, std::uint32_t status)
{
    const auto session = BeginMonthAction(book, month, false);
    month.Status.SetValue(status);
    StoreWholeBook(book);
    session->Commit();
}

namespace {

// Deleting a month's entries destroys them: that question defaults to "Nie".
bool AskMonthAction(UiServices& ui, BookMonthActions::Action action, const QString& question)
{
    return action == BookMonthActions::Action::Delete ? ConfirmDeleteMsg(ui, question)
                                                      : ConfirmMsg(ui, question);
}

} // namespace

bool BookMonthActions::Run(Action action, TBook& book, TBookMonth* month, const QString& lead)
{
    if (!month)
        return false;
    const MonthActionRow& row = RowOf(action);
    if (!AskMonthAction(FUi, action, Question(row, lead)))
        return false;
    const auto session = BeginMonthAction(book, *month, action == Action::Delete);
    if (action == Action::Delete) {
        // Through the grid, so that payments, receipts and depreciation its entries booked are
        // released as for any deleted entry.
        if (FGrid.BookItems() == month->Items)
            FGrid.DeleteEntries(FGrid.Rows(), false);
        month->ClearEntries();
    }
    StoreMonthStatus(book, *month, row.NewStatus);
    session->Commit();
    return true;
}

bool BookMonthActions::Run(Action action, TEwBook& book, TEwBookMonth* month, const QString& lead)
{
    if (!month)
        return false;
    const MonthActionRow& row = RowOf(action);
    if (!AskMonthAction(FUi, action, Question(row, lead)))
        return false;
    const auto session = BeginMonthAction(book, *month, action == Action::Delete);
    if (action == Action::Delete)
        month->ClearItems();
    month->Status.SetValue(row.NewStatus);
    StoreWholeEwBook(book);
    session->Commit();
    return true;
}
