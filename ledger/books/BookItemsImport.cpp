/*
 * Converts sales documents or e-invoices into a temporary list, lets the user pick from it and
 * appends copies of the picked entries to the month the grid shows. Both imports loop over one
 * shared pass, RunPass, which takes the book or the lump-sum branch by whichever list the grid
 * holds. Conversion, report and pick come before the edit session opens, so that the session
 * covers just appending, storing and committing. While a conversion runs, the converter calls back
 * into the handlers further down for login, progress, invoice choice and waiting.
 */
#include "BookItemsImport.h"

#include "BookItemsFrameLogic.h"
#include "BookWindowServices.h"
#include "EntriesKindLogic.h"
#include "InvoiceImportWindows.h"
#include "PostedInvoices.h"

#include "AppSettings.h"
#include "Book.h"
#include "BookItem.h"
#include "BookMonth.h"
#include "Customer.h"
#include "EditSessions.h"
#include "EwBook.h"
#include "EwBookItem.h"
#include "Exception.h"
#include "MessageBoxes.h"
#include "UiServices.h"
#include "VatItem.h"
#include "VatRecord.h"

#include "DateUtils.h"
#include "NumberUtils.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <utility>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

namespace {

// Deleted entries can still sit in a list, so a count above zero does not prove there is something
// to show.
bool HasLiveItem(const TBasicObjectList& list)
{
    for (int i = 0; i < list.GetCount(); ++i)
        if (list.GetItem(i)->IsNotDeleted())
            return true;
    return false;
}

// Runs cleanup once: when asked to, else when the scope ends, an exception included.
class ScopeExit
{
public:
    explicit ScopeExit(std::function<void()> cleanup) : FCleanup(std::move(cleanup)) {}
    ~ScopeExit() { RunNow(); }
    // A copy would hold the same cleanup and run it a second time.
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

    void RunNow()
    {
        // The exchange empties the member before the function is called, so the destructor finds
        // nothing left to run after an explicit RunNow.
        if (FCleanup)
            std::exchange(FCleanup, nullptr)();
    }

private:
    std::function<void()> FCleanup;
};

// The record a month's entries belong to; none for a list outside a record.
TBook* RecordOf(const TBookItemsList& month)
{
    const TBookMonth* m = month.GetBookMonth();
    return m ? m->GetBook() : nullptr;
}

// The overload for the lump-sum record lets AppendInSession be written once for both kinds of
// list.
TEwBook* RecordOf(const TEwBookItemsList& month)
{
    const TEwBookMonth* m = month.GetEwBookMonth();
    return m ? m->GetEwBook() : nullptr;
}

// The copies of what the user picked appended to the month in the open session: a roll-back
// takes them out again and puts the record's numbering, which appending changes, back.
template <typename List> void AppendInSession(List& month, const List& picked)
{
    // Kept before the append, while the entries still carry their old numbers. A list outside a
    // record has no numbering to keep.
    if (const auto* record = RecordOf(month))
        KeepPositions(*record);
    // Shared with the roll-back function, which outlives this call: a later append or the store
    // can still fail in the same session.
    auto added =
        std::make_shared<std::vector<std::remove_pointer_t<decltype(month.GetItem(0))>*>>();
    // Registered before the append and reading the vector when it runs, so it sees whatever
    // AppendCopies has recorded by then, even if that call throws part-way. The month is held by
    // reference and must outlive the session.
    OnRollBack([&month, added] {
        for (auto* item : *added)
            month.DeleteItem(item);
    });
    month.AppendCopies(picked, added.get());
}

// The days of the live entries that take a number in the book or the record.
std::vector<double> NumberedDays(const TBookItemsList& list)
{
    // Rounding down drops the time of day, so entries of one day compare equal: 45000.25 and
    // 45000.75 both count as 45000.
    std::vector<double> days;
    for (int i = 0; i < list.GetCount(); ++i)
        if (const TBookItem* item = list.GetItem(i); item->IsNotDeleted() && item->IsShownInBook())
            days.push_back(std::floor(item->EventDate.GetValue()));
    return days;
}

// The lump-sum record goes by the revenue date, and IsBooked is the one test of whether an entry
// counts.
std::vector<double> NumberedDays(const TEwBookItemsList& list)
{
    std::vector<double> days;
    for (int i = 0; i < list.GetCount(); ++i)
        if (const TEwBookItem* item = list.GetItem(i); item->IsBooked())
            days.push_back(std::floor(item->RevenueDate.GetValue()));
    return days;
}

// Whether the picked entries, numbered after the month's own in their list order, would take
// numbers out of the order of their dates: among themselves, or before an entry of the month
// dated later.
template <typename List> bool AppendBreaksDateOrder(const List& month, const List& picked)
{
    const std::vector<double> existing = NumberedDays(month);
    const std::vector<double> added = NumberedDays(picked);
    if (added.empty())
        return false;
    // Once the added days are known to be sorted, the first is the smallest and is enough to
    // compare; the month's own days may be unsorted, hence the maximum. With days 3 and 10 in the
    // month, adding 10 and 12 is in order, adding 9 and 12 is not, and adding 12 and 11 is out of
    // order whatever the month holds. The emptiness test must come first, because there is no
    // maximum of an empty vector to read.
    return !std::is_sorted(added.begin(), added.end()) ||
           (!existing.empty() &&
            added.front() < *std::max_element(existing.begin(), existing.end()));
}

// The booking choices every import pass acts on.
struct Booking
{
    bool IntoVat = false;
    bool IntoPit = false;
    int PitMethod = 1;

    // The two answers can both be true: with IntoVat, IntoPit and method 2 the month gets the
    // converted entries and the collective ones. Without IntoVat, method 2 gives the collective
    // ones alone, and method 1 the converted ones alone.
    bool Collective() const { return IntoPit && PitMethod == 2; }
    bool CopiesConverted() const { return IntoVat || (IntoPit && PitMethod == 1); }
};

} // namespace

// The order and number of captions must match ImportedEntryTexts: five, or eight with the VAT
// columns.
QStringList ImportedEntryCaptions(bool vatColumns)
{
    QStringList captions = {u"Data"_s, u"Nr dowodu"_s, u"Kontrahent"_s, u"Opis zdarzenia"_s,
                            u"Kwota"_s};
    if (vatColumns)
        captions << u"Netto"_s << u"VAT"_s << u"Brutto"_s;
    return captions;
}

QStringList ImportedEntryTexts(const TBasicDataObject& entry, bool vatColumns)
{
    auto money = [](Currency amount) { return CurrencyToText(amount, 2, true, false); };
    const TCustomer* customer = nullptr;
    const TVatRecord* vat = nullptr;
    QStringList texts;
    if (const auto* item = dynamic_cast<const TBookItem*>(&entry)) {
        // The undefined-contractor flag wins over an attached customer object, whose name is then
        // not shown.
        customer = item->UndefinedCustomer.GetValue() ? nullptr : item->CustomerObject;
        vat = item->VatRecordObject;
        texts << DateToText(item->EventDate.GetValue(), false) << item->DocumentSeqNo.GetValue()
              << (customer ? customer->Name.GetValue() : QString())
              << item->EventDescription.GetValue() << money(item->Amount.GetValue());
    } else if (const auto* ewItem = dynamic_cast<const TEwBookItem*>(&entry)) {
        customer = ewItem->UndefinedCustomer.GetValue() ? nullptr : ewItem->CustomerObject;
        vat = ewItem->VatRecordObject;
        // A lump-sum entry fills the description column with its remarks and the amount column
        // with its total over the rates.
        texts << DateToText(ewItem->RevenueDate.GetValue(), false)
              << ewItem->DocumentSeqNo.GetValue()
              << (customer ? customer->Name.GetValue() : QString()) << ewItem->Remarks.GetValue()
              << money(ewItem->GetTotal());
    } else {
        return {};
    }
    if (vatColumns) {
        const TVatItemsList* lines = vat ? vat->Items : nullptr;
        // Three texts are added even without a VAT record or its lines, so that the row stays as
        // long as the captions.
        texts << (lines ? money(lines->GetNetTotal()) : QString())
              << (lines ? money(lines->GetTaxTotal()) : QString())
              << (lines ? money(lines->GetGrossTotal()) : QString());
    }
    return texts;
}

void RemoveUnpicked(TBasicObjectList& list, const std::vector<bool>& keep)
{
    std::vector<TBasicDataObject*> dropped;
    // With three items and the flags true, false, the item at index 1 is dropped for its flag and
    // the one at index 2 for having none.
    for (int i = 0; i < list.GetCount(); ++i)
        if (std::size_t(i) >= keep.size() || !keep[std::size_t(i)])
            dropped.push_back(list.GetItem(i));
    // Collected first: marking a never-stored item deleted may take it out of the list.
    for (TBasicDataObject* item : dropped)
        list.MarkDeleted(item);
}

BookItemsImport::BookItemsImport(BookItemsFrameLogic& grid, InvoiceImportWindows& windows,
                                 UiServices& ui)
    : FGrid(grid), FWindows(windows), FUi(ui)
{}

// A month outside a record answers false, which hides the VAT columns in the pick and turns VAT
// booking off in both imports.
bool BookItemsImport::VatTaxable() const
{
    if (const TBookItemsList* items = FGrid.BookItems()) {
        const TBookMonth* month = items->GetBookMonth();
        const TBook* book = month ? month->GetBook() : nullptr;
        return book && book->VatTaxable.GetValue();
    }
    if (const TEwBookItemsList* items = FGrid.EwBookItems()) {
        const TEwBookMonth* month = items->GetEwBookMonth();
        const TEwBook* book = month ? month->GetEwBook() : nullptr;
        return book && book->VatTaxable.GetValue();
    }
    return false;
}

// The two converters are used through member names they share, so a change to one of those names
// must be made in both. Ways out before the session answer Again, which brings the settings window
// back; the exception is a grid without a list.
template <typename Converter, typename Options>
BookItemsImport::PassResult
BookItemsImport::RunPass(Converter& converter, const Options& options, const QStringList* messages,
                         std::function<void()> conversionOver, ImportedEntryNotes* notes)
{
    // What served the conversion goes as soon as it ends, before an error or the entries show.
    ScopeExit endConversion(std::move(conversionOver));
    TBookItemsList* month = FGrid.BookItems();
    TEwBookItemsList* ewMonth = FGrid.EwBookItems();
    std::unique_ptr<TBookItemsList> imported;
    std::unique_ptr<TEwBookItemsList> ewImported;
    if (month) {
        imported = std::make_unique<TBookItemsList>();
        converter.SetBookItemsList(imported.get());
    } else if (ewMonth) {
        ewImported = std::make_unique<TEwBookItemsList>();
        converter.SetEwBookItemsList(ewImported.get());
    } else {
        // Done ends the caller's loop; Again would keep asking for settings with no month to
        // import into.
        return PassResult::Done;
    }

    bool converted = false;
    // The message is carried out of the catch block so that the error window opens after
    // endConversion has run. Exceptions of other types pass on to the caller, with the cleanup
    // done by the destructor.
    std::optional<QString> failure;
    try {
        // Its scope is the try block, so the wait cursor is gone before a message or dialog
        // appears.
        const WaitCursor wait(FUi);
        converted = converter.Convert();
    } catch (const Exception& e) {
        failure = e.Message();
    }
    endConversion.RunNow();
    if (failure)
        ErrorMsg(FUi, *failure);
    // Covers a failure already reported above as well as a conversion that answered false without
    // an error.
    if (!converted)
        return PassResult::Again;
    if (messages && !messages->isEmpty() && !FWindows.ShowKsefExecutionReport(*messages))
        return PassResult::Again;

    // The cast gives both arms of the conditional one type, the common base, so the steps up to
    // the pick are written once.
    TBasicObjectList& list = imported ? static_cast<TBasicObjectList&>(*imported) : *ewImported;
    if (!HasLiveItem(list)) {
        NotifyMsg(FUi, u"Nie znaleziono dokumentów spełniających wskazane kryteria importu."_s);
        return PassResult::Again;
    }
    // Marked before anything is appended, so the imported entries are compared with what the
    // month's record held beforehand.
    if (notes) {
        if (imported)
            PostedInvoices(*month).Mark(list, *notes);
        else
            PostedInvoices(*ewMonth).Mark(list, *notes);
    }
    // The flags go by list index, so the list must not change between this call and
    // RemoveUnpicked.
    const std::optional<std::vector<bool>> keep = FGrid.Services().PickImportedEntries(
        list, VatTaxable(), notes ? *notes : ImportedEntryNotes());
    if (!keep)
        return PassResult::Again;
    RemoveUnpicked(list, *keep);

    // Begun once the user has picked: no session waits on the dialogs and the server before.
    const std::unique_ptr<EditSession> session = BeginEditSession();
    const Booking booking{options.BookIntoVat, options.BookIntoPit, options.PitBookingMethod};
    // Worked out before the append, since afterwards the month would already hold the added days.
    // The collective entries are not part of this check.
    const bool outOfDateOrder =
        booking.CopiesConverted() && (month ? AppendBreaksDateOrder(*month, *imported)
                                            : AppendBreaksDateOrder(*ewMonth, *ewImported));
    if (month) {
        // Filled by the converter but owned here; the month receives copies, so the list can go
        // when the branch ends. The converted entries are appended ahead of the collective ones.
        TBookItemsList collective;
        if (booking.Collective()) {
            converter.SetCollectiveBookItemsList(&collective);
            converter.MakeCollectiveBookItems();
        }
        if (booking.CopiesConverted())
            AppendInSession(*month, *imported);
        if (booking.Collective())
            AppendInSession(*month, collective);
    } else {
        TEwBookItemsList collective;
        if (booking.Collective()) {
            converter.SetCollectiveEwBookItemsList(&collective);
            converter.MakeCollectiveEwBookItems();
        }
        if (booking.CopiesConverted())
            AppendInSession(*ewMonth, *ewImported);
        if (booking.Collective())
            AppendInSession(*ewMonth, collective);
    }
    // An exception from the appends or from this store skips the commit, leaving the undo steps
    // registered in AppendInSession to take the entries out.
    FGrid.StoreBook();
    session->Commit();
    // Told after the commit, so the session does not stay open while the user reads.
    if (outOfDateOrder)
        NotifyMsg(FUi, u"Zaimportowane wpisy dostały kolejne numery na końcu miesiąca, więc "
                       u"numeracja wpisów miesiąca nie idzie w kolejności dat. Aby ponumerować "
                       u"wpisy miesiąca w kolejności dat, użyj przycisku „Sortuj wg dat”."_s);
    return PassResult::Done;
}

bool BookItemsImport::ImportSales()
{
    FWindows.ReloadCompanies();
    for (;;) {
        TBookItemsList* items = FGrid.BookItems();
        TEwBookItemsList* ewItems = FGrid.EwBookItems();
        // A book gives 1; a lump-sum record, or no list at all, gives 2.
        const int bookKind = items ? 1 : 2;
        const std::optional<FvConversionOptions> settings =
            FWindows.AskFvConversion(bookKind, items ? items->GetBookMonth() : nullptr,
                                     ewItems ? ewItems->GetEwBookMonth() : nullptr);
        if (!settings)
            return false;
        // New for each pass, so a repeated import does not show old messages again. Declared
        // before the converter, which holds a pointer to it and is therefore destroyed first.
        QStringList messages;
        const std::unique_ptr<TFvToLgConverter> converter = FWindows.NewFvConverter();
        converter->Options = *settings;
        converter->Messages = &messages;
        converter->Options.BookKind = bookKind;
        // RunPass is given the converter's options, not the settings, so this corrected flag
        // governs both the conversion and the booking.
        converter->Options.BookIntoVat = VatTaxable() && settings->BookIntoVat;
        // Other sources get no login or progress handlers, so their passes do not open the
        // progress window from here.
        if (settings->Source == 19) {
            converter->OnLogin = [this](QString& user, bool& aborted, QString& password) {
                AskServerLogin(user, aborted, password);
            };
            converter->OnQuery = [this] { ShowQueryProgress(); };
            converter->OnRetrieve = [this](int current, bool& aborted, int total) {
                ShowRetrieveProgress(current, aborted, total);
            };
            converter->OnDisconnect = [this] { ShowDisconnectProgress(); };
        }
        // The progress window stays up after the disconnection; whatever the outcome, it goes
        // once the conversion is over.
        if (RunPass(
                *converter, converter->Options, &messages, [this] { CloseProgress(); }, nullptr) ==
            PassResult::Done)
            break;
    }
    return true;
}

bool BookItemsImport::ImportFromKsef()
{
    // Preset once: later passes show the settings window as the user left it.
    TBookItemsList* items = FGrid.BookItems();
    TEwBookItemsList* ewItems = FGrid.EwBookItems();
    FWindows.InitializeKsefConversion(items ? items->GetBookMonth() : nullptr,
                                      ewItems ? ewItems->GetEwBookMonth() : nullptr);
    for (;;) {
        const std::optional<KsefConversionOptions> settings = FWindows.AskKsefConversion();
        if (!settings)
            return false;
        QStringList messages;
        const std::unique_ptr<TKsefToLgConverter> converter = FWindows.NewKsefConverter();
        converter->Options = *settings;
        converter->Options.BookIntoVat = VatTaxable() && settings->BookIntoVat;
        converter->SetOwnInvoices(settings->OwnInvoices);
        converter->SetForeignInvoices(settings->ForeignInvoices);
        // Without a book list the lump-sum rate applies.
        converter->DefaultVatRate =
            items ? Settings().BookItemVatRate : Settings().EwBookItemVatRate;
        converter->CompanyTaxId = Settings().CompanyVatid;
        converter->OnPickInvoices = [this](TKsefInvoiceMetadataList& invoices, bool& aborted) {
            PickKsefInvoices(invoices, aborted);
        };
        converter->Messages = &messages;
        // The handler is set on the windows object, which outlives the pass, so the pass clears it
        // again with an empty function once the conversion is over.
        FWindows.SetKsefExportWaitHandler([this](bool& aborted) { ConfirmKsefWait(aborted); });
        if (RunPass(
                *converter, converter->Options, &messages,
                [this] { FWindows.SetKsefExportWaitHandler({}); },
                &converter->Notes) == PassResult::Done)
            break;
    }
    return true;
}

void BookItemsImport::AskServerLogin(QString& userName, bool& aborted, QString& password)
{
    const std::optional<ServerLogin> login = FWindows.AskServerLogin();
    if (!login) {
        // Leaves the user name and password untouched and the progress window unopened.
        aborted = true;
        return;
    }
    userName = login->UserName;
    password = login->Password;
    ImportProgress& progress = FWindows.Progress();
    // One progress window serves repeated passes, so it is reset before it is shown again.
    progress.Reset();
    progress.SetText(u"Łączenie z serwerem..."_s);
    // Aborting is off while connecting; ShowQueryProgress turns it on.
    progress.SetAbortEnabled(false);
    progress.Show();
    // The converter calls this from inside Convert, so pending events are handled here to let the
    // window paint.
    FWindows.ProcessMessages();
}

void BookItemsImport::ShowQueryProgress()
{
    ImportProgress& progress = FWindows.Progress();
    progress.SetText(u"Odpytywanie o listę obiektów..."_s);
    progress.SetAbortEnabled(true);
    FWindows.ProcessMessages();
}

void BookItemsImport::ShowRetrieveProgress(int current, bool& aborted, int total)
{
    ImportProgress& progress = FWindows.Progress();
    progress.SetText(u"Pobieranie obiektów (%1/%2)..."_s.arg(current).arg(total));
    // A converter that reports no total gets no division by zero.
    progress.SetPosition(total > 0 ? int(double(current) * 100.0 / double(total)) : 0);
    FWindows.ProcessMessages();
    // Read after the events are processed, so a click on abort handled just now counts at once.
    aborted = progress.Aborted();
}

void BookItemsImport::ShowDisconnectProgress()
{
    ImportProgress& progress = FWindows.Progress();
    progress.SetText(u"Odłączanie od serwera..."_s);
    progress.SetPosition(100);
    FWindows.ProcessMessages();
}

// Runs after passes that never opened the window too, hence the check.
void BookItemsImport::CloseProgress()
{
    ImportProgress& progress = FWindows.Progress();
    if (progress.IsShowing())
        progress.Close();
}

void BookItemsImport::PickKsefInvoices(TKsefInvoiceMetadataList& invoices, bool& aborted)
{
    aborted = !FWindows.PickKsefInvoices(invoices);
}

// The question is whether to keep waiting, so a yes means not aborted.
void BookItemsImport::ConfirmKsefWait(bool& aborted)
{
    aborted = !ConfirmMsg(
        FUi, u"Trwa oczekiwanie na przetworzenie przez KSeF żądania pobrania dokumentów. Możesz "
             u"teraz przerwać przedłużającą się operację, jednak trzeba będzie zainicjować ją "
             u"ponownie. Czy w związku z tym chcesz jeszcze poczekać?"_s);
}
