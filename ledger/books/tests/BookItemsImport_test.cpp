// The document imports of the entry grid over scripted windows and converters, on a real ledger
// store: what reaches the month for each booking choice, the passes that bring the settings
// window back, the server import's login and progress, the e-invoice import's report, invoice
// pick and wait question, and a store that fails after the pick.
#include "BookItemsFrameLogic.h"
#include "BookItemsImport.h"
#include "BookTestSupport.h"
#include "InvoiceImportWindows.h"

#include "AppSettings.h"
#include "Book.h"
#include "BookItem.h"
#include "BookMonth.h"
#include "Customer.h"
#include "DateUtils.h"
#include "EditSessions.h"
#include "EquipmentRecord.h"
#include "EwBook.h"
#include "EwBookItem.h"
#include "NumberUtils.h"

#include <gtest/gtest.h>

#include <deque>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

// The fake's PickKsefInvoices never reads the list, so an empty class is enough to let a test
// create one by value. It stands outside the unnamed namespace because a class defined inside it
// would be a different type from the one the InvoiceImportWindows signature names.
class TKsefInvoiceMetadataList
{
};

namespace {

// What a scripted converter sees and fills.
struct ConverterRun
{
    // The tests expect exactly one of the two to be set: Items for a TBook month, EwItems for a
    // TEwBook month. A script can therefore tell from the null pointer which kind of book the
    // import is working for.
    TBookItemsList* Items = nullptr;
    TEwBookItemsList* EwItems = nullptr;
};

// Puts a script in place of the real conversion for either converter class. Base has to offer the
// four protected list pointers used below, and they need the this-> prefix because names from a
// dependent base are not found without it.
template <typename Base> class ScriptedConverter : public Base
{
public:
    using Script = std::function<bool(Base&, ConverterRun)>;
    // Both functions are stored by value, so a converter keeps the collective function it was
    // created with even if the test assigns another one afterwards.
    ScriptedConverter(Script convert, std::function<void(ConverterRun)> collective)
        : FConvert(std::move(convert)), FCollective(std::move(collective))
    {}
    // The script gets the converter itself as well as the lists, so it sees the options and
    // handlers as they stand when the conversion starts, not as they were at creation.
    bool Convert() override { return FConvert(*this, {this->FBookItems, this->FEwBookItems}); }
    // Runs apart from Convert and fills a separate list, which is how a test can tell a collective
    // entry from the entries made per document.
    void MakeCollectiveBookItems() override { FCollective({this->FCollectiveBookItems, nullptr}); }
    void MakeCollectiveEwBookItems() override
    {
        // The null first member steers Fill into its lump-sum branch.
        FCollective({nullptr, this->FCollectiveEwBookItems});
    }

private:
    Script FConvert;
    std::function<void(ConverterRun)> FCollective;
};

// Keeps the last state and the history of the progress window, so scripts can look at it in the
// middle of a conversion and the test can look again afterwards.
class ScriptedProgress : public ImportProgress
{
public:
    // Moves just the position, from the initial -1 to 0. Texts, Closed and AbortPressed carry over
    // from one pass to the next.
    void Reset() override { Position = 0; }
    void SetText(const QString& text) override { Texts.push_back(text); }
    void SetPosition(int position) override { Position = position; }
    void SetAbortEnabled(bool enabled) override { AbortEnabled = enabled; }
    void Show() override { Showing = true; }
    bool IsShowing() const override { return Showing; }
    void Close() override
    {
        Showing = false;
        // Counts each call, whether or not the window was showing, so a superfluous Close makes
        // the expected totals fail.
        ++Closed;
    }
    bool Aborted() const override { return AbortPressed; }

    QStringList Texts;
    int Position = -1;
    bool AbortEnabled = false;
    bool Showing = false;
    // Set and cleared by the tests alone; no method here resets it, so a press lasts into the next
    // pass until a script clears it.
    bool AbortPressed = false;
    int Closed = 0;
};

// Adds entries of the given amounts to whichever list the converter was given.
void Fill(ConverterRun run, std::initializer_list<double> amounts)
{
    // With neither list set, nothing is added. Dates and document numbers are left untouched, so
    // tests that depend on them build their entries themselves.
    for (const double amount : amounts) {
        if (run.Items) {
            TBookItem& entry = *run.Items->CreateItem();
            entry.Amount.SetValue(FloatToCurr(amount));
            entry.Account.SetValue(1);
        } else if (run.EwItems) {
            // The whole amount goes to the 8.5 rate, which is the rate the lump-sum test reads
            // back.
            run.EwItems->CreateItem()->Amounts->SetAmountAtRate(FloatToCurr(amount), 8.5);
        }
    }
}

// Stands in for the windows and converters of the import. Each question takes the next answer from
// its queue and each call is recorded, so a test first fills the queues, then runs the import,
// then compares the recordings. Converters and handlers refer back to this object, so it must
// outlive them.
class ScriptedImportWindows : public InvoiceImportWindows
{
public:
    void ReloadCompanies() override { ++Reloads; }
    std::optional<FvConversionOptions> AskFvConversion(int bookKind, TBookMonth* month,
                                                       TEwBookMonth* ewMonth) override
    {
        // Recorded before the answer is taken, so a request that finds the queue empty still shows
        // up in the recording.
        Asked.push_back({bookKind, month, ewMonth});
        return Next(FvAnswers);
    }
    std::unique_ptr<TFvToLgConverter> NewFvConverter() override
    {
        // Collective is copied into the converter here, while the script queue is read only when
        // Convert runs. A test may thus change the queue up to that moment.
        auto converter = std::make_unique<ScriptedConverter<TFvToLgConverter>>(
            [this](TFvToLgConverter& c, ConverterRun run) {
                // Options are copied inside Convert, so the recording holds what the import set on
                // the converter after creating it.
                FvOptions.push_back(c.Options);
                // Scripts reach the handlers through this pointer. The caller owns the converter,
                // so the pointer is good only while that conversion runs.
                Current = &c;
                // The script leaves the queue before it runs, and the returned copy lives until
                // the call is finished. A script that throws is therefore used up as well, and the
                // next pass gets the next one.
                return Next(FvScripts)(run);
            },
            Collective);
        return converter;
    }
    std::optional<ServerLogin> AskServerLogin() override { return Next(Logins); }
    ImportProgress& Progress() override { return ProgressWnd; }

    void InitializeKsefConversion(TBookMonth* month, TEwBookMonth* ewMonth) override
    {
        // The 0 is a filler: this call is given no book kind, and the tests compare just the
        // months.
        Initialized.push_back({0, month, ewMonth});
    }
    std::optional<KsefConversionOptions> AskKsefConversion() override
    {
        ++KsefAsked;
        return Next(KsefAnswers);
    }
    std::unique_ptr<TKsefToLgConverter> NewKsefConverter() override
    {
        return std::make_unique<ScriptedConverter<TKsefToLgConverter>>(
            [this](TKsefToLgConverter& c, ConverterRun run) {
                // Stored before the script starts, so the script can use KsefConverters.back() to
                // reach its own converter's handlers and messages.
                KsefConverters.push_back(&c);
                KsefOptions.push_back(c.Options);
                KsefVatRates.push_back(c.DefaultVatRate);
                // Records whether a handler is attached, not which one. Together with the same
                // check at the report it shows when the import attaches and detaches it.
                WaitHandlerDuringConvert.push_back(bool(WaitHandler));
                return Next(KsefScripts)(run);
            },
            Collective);
    }
    bool ShowKsefExecutionReport(const QStringList& messages) override
    {
        Reports.push_back(messages);
        WaitHandlerAtReport.push_back(bool(WaitHandler));
        return Next(ReportAnswers);
    }
    bool PickKsefInvoices(TKsefInvoiceMetadataList&) override { return Next(InvoicePicks); }
    void SetKsefExportWaitHandler(std::function<void(bool&)> handler) override
    {
        // An empty function detaches the handler, after which WaitHandler tests as false.
        WaitHandler = std::move(handler);
    }
    void ProcessMessages() override { ++Processed; }

    struct Request
    {
        int BookKind;
        TBookMonth* Month;
        TEwBookMonth* EwMonth;
    };
    using Script = std::function<bool(ConverterRun)>;

    std::deque<std::optional<FvConversionOptions>> FvAnswers;
    std::deque<Script> FvScripts;
    std::deque<std::optional<ServerLogin>> Logins;
    std::deque<std::optional<KsefConversionOptions>> KsefAnswers;
    std::deque<Script> KsefScripts;
    std::deque<bool> ReportAnswers;
    std::deque<bool> InvoicePicks;
    // A fixed 300, not a sum: the lump-sum test converts 10 and 20 and still gets 300. Finding 300
    // in a month therefore proves that the collective list was used.
    std::function<void(ConverterRun)> Collective = [](ConverterRun run) { Fill(run, {300}); };

    std::vector<Request> Asked;
    std::vector<Request> Initialized;
    std::vector<FvConversionOptions> FvOptions;
    std::vector<KsefConversionOptions> KsefOptions;
    std::vector<double> KsefVatRates;
    std::vector<TKsefToLgConverter*> KsefConverters;
    std::vector<bool> WaitHandlerDuringConvert;
    std::vector<bool> WaitHandlerAtReport;
    std::vector<QStringList> Reports;
    TFvToLgConverter* Current = nullptr;
    std::function<void(bool&)> WaitHandler;
    ScriptedProgress ProgressWnd;
    int Reloads = 0;
    int KsefAsked = 0;
    int Processed = 0;

private:
    // A missing answer throws instead of yielding a default, so a pass the test did not foresee
    // cannot go by as a plain cancel or refusal.
    template <typename T> static T Next(std::deque<T>& answers)
    {
        if (answers.empty())
            throw Exception(u"no scripted answer"_s);
        // The value has to be moved out first, because pop_front destroys the element that front
        // refers to.
        T answer = std::move(answers.front());
        answers.pop_front();
        return answer;
    }
};

// The tests use source 19 where a server login is expected and 15 where none is. The dates cover
// March 2026, but the scripted converter filters nothing, so the lump-sum test can use them for a
// month of May.
FvConversionOptions FvSettings(bool vat, bool pit, int pitMethod, int source = 15)
{
    FvConversionOptions options;
    options.Source = source;
    options.DateFrom = EncodeDate(2026, 3, 1);
    options.DateTo = EncodeDate(2026, 3, 31);
    options.BookIntoVat = vat;
    options.BookIntoPit = pit;
    options.PitBookingMethod = pitMethod;
    // Differs from the account 1 that Fill writes, so the value checked on the converter can come
    // only from these settings.
    options.SalesAccount = 2;
    return options;
}

class BookItemsImportTest : public BookItemsFrameFixture
{
protected:
    static void SetUpTestSuite() { UseBookTestLanguage(); }

    void SetUp() override
    {
        // One test changes the default VAT rate in the settings; recreating them before each test
        // keeps such a change from reaching the next.
        RecreateSettings();
        // Without this pointer both import actions are off, as the test with null peers shows.
        // FWindows is a member of the fixture, so the pointer holds for the whole test.
        FServices.InvoiceImportPeers = &FWindows;
    }

    // Makes the month the target of the following imports and returns it for checks. The month
    // belongs to the book, so the caller must keep the book alive, and the month must exist, as
    // the result of FindMonth is dereferenced unchecked.
    TBookMonth& Show(TBook& book, int month)
    {
        TBookMonth& m = *book.Months->FindMonth(month);
        FLogic.SetBookItems(m.Items);
        return m;
    }

    // The offered rows' marks of what is already posted go into posted, in their order; picks
    // says which rows the user takes.
    void PickNotingPosted(QStringList& posted, std::vector<bool> picks)
    {
        // The lambda stays in FServices and writes through the reference, so the caller's list
        // must live until the import has returned. The picks are copied.
        FServices.PickImported = [this, &posted, picks](const TBasicObjectList& list) {
            for (int i = 0; i < list.GetCount(); ++i) {
                const auto note = FServices.PickedNotes.find(list.GetItem(i));
                // A row without a note adds an empty text instead of being skipped, so the n-th
                // text belongs to the n-th offered row.
                posted << (note == FServices.PickedNotes.end() ? QString() : note->second.Posted);
            }
            return std::optional<std::vector<bool>>(picks);
        };
    }

    ScriptedImportWindows FWindows;
};

// One combination of book, settings and ticks, with the amounts expected in the month in their
// order. KeepAll says whether the user ticks all offered rows or none.
struct BookingCase
{
    const char* Name;
    bool VatTaxable, Vat, Pit;
    int PitMethod;
    bool KeepAll;
    std::vector<double> InMonth;
};

TEST_F(BookItemsImportTest, WhatReachesTheMonthFollowsTheBookingChoices)
{
    // PIT method 1 books each document, method 2 one collective entry. With VAT also ticked,
    // method 2 gives 100, 200 and then 300. With method 1, VAT and PIT share one entry per
    // document, so 100 and 200 appear once. The last case shows that the collective 300 does not
    // depend on the ticked rows.
    const BookingCase cases[] = {
        {"each document", true, true, true, 1, true, {100, 200}},
        {"not VAT taxable", false, true, false, 1, true, {}},
        {"collective only", true, false, true, 2, true, {300}},
        {"VAT and collective", true, true, true, 2, true, {100, 200, 300}},
        {"nothing ticked", true, true, true, 1, false, {}},
        {"nothing ticked, collective", true, false, true, 2, false, {300}},
    };
    // Each case gets its own book and cleared recordings, but Reloads runs on through the loop,
    // which is why it is compared with the number of cases at the end.
    for (const BookingCase& c : cases) {
        SCOPED_TRACE(c.Name);
        auto book = MakeStoredBook(2026, 1, c.VatTaxable);
        TBookMonth& month = Show(*book, 3);
        FServices.Saves = 0;
        FServices.PickedWithVatColumns.clear();
        FServices.PickImported = [&](const TBasicObjectList& list) {
            // The answer needs one flag per offered row, so its length is taken from the list and
            // not from the number of amounts filled.
            return std::optional<std::vector<bool>>(
                std::vector<bool>(std::size_t(list.GetCount()), c.KeepAll));
        };
        FWindows.FvAnswers = {FvSettings(c.Vat, c.Pit, c.PitMethod)};
        FWindows.FvScripts = {[](ConverterRun run) {
            EXPECT_TRUE(run.Items && !run.EwItems);
            Fill(run, {100, 200});
            return true;
        }};
        FWindows.FvOptions.clear();
        FWindows.Asked.clear();

        ASSERT_TRUE(FLogic.ImportSales());
        ASSERT_EQ(FWindows.Asked.size(), 1u);
        EXPECT_EQ(FWindows.Asked[0].BookKind, 1);
        EXPECT_EQ(FWindows.Asked[0].Month, &month);
        ASSERT_EQ(FWindows.FvOptions.size(), 1u);
        // A VAT tick does not count in a book that is not VAT taxable: in the second case the
        // settings say true and the converter must get false.
        EXPECT_EQ(FWindows.FvOptions[0].BookIntoVat, c.VatTaxable && c.Vat);
        EXPECT_EQ(FWindows.FvOptions[0].SalesAccount, 2u);
        // The columns follow the book, not the VAT tick: "collective only" leaves VAT unticked and
        // still expects true. The single element also proves that the pick window opened once.
        EXPECT_EQ(FServices.PickedWithVatColumns, std::vector<bool>{c.VatTaxable});
        std::vector<Currency> expected;
        for (const double amount : c.InMonth)
            expected.push_back(FloatToCurr(amount));
        EXPECT_EQ(Amounts(), expected);
        // Copies are new entries of the book, numbered and stored with it.
        for (int i = 0; i < month.Items->GetCount(); ++i) {
            EXPECT_NE(month.Items->GetItem(i)->Id(), 0u);
            EXPECT_EQ(month.Items->GetItem(i)->ItemPos.GetValue(), i + 1);
        }
        // One save per import, also in the cases where no entry reaches the month.
        EXPECT_EQ(FServices.Saves, 1);
    }
    EXPECT_EQ(FWindows.Reloads, int(std::size(cases)));
}

TEST_F(BookItemsImportTest, FailedPassesBringTheSettingsBackWithNothingWritten)
{
    auto book = MakeStoredBook(2026, 1);
    TBookMonth& month = Show(*book, 3);
    // Five answers for four scripts: each failed pass asks for the settings again, and the empty
    // fifth answer is the cancel that ends the import.
    FWindows.FvAnswers = {FvSettings(true, true, 1), FvSettings(true, true, 1),
                          FvSettings(true, true, 1), FvSettings(true, true, 1), std::nullopt};
    // The passes fail in four ways: an exception, shown as a message; a false result, which is
    // silent even though an entry was filled in; a list with nothing active in it, which gives the
    // "not found" message; and a cancelled pick.
    FWindows.FvScripts = {
        [](ConverterRun) -> bool { throw Exception(u"Brak połączenia z bazą <Billwise>"_s); },
        [](ConverterRun run) {
            Fill(run, {5});
            return false;
        },
        [](ConverterRun run) {
            // Only a deleted entry: nothing found.
            Fill(run, {5});
            run.Items->GetItem(0)->SetDeleted(true);
            return true;
        },
        [](ConverterRun run) {
            Fill(run, {5});
            return true;
        }};
    // An empty optional means the pick window was cancelled, unlike a vector of false flags, which
    // confirms it with nothing ticked.
    FServices.PickImported = [](const TBasicObjectList&) {
        return std::optional<std::vector<bool>>();
    };
    // Two messages are expected, from the exception and from the empty result. The false result
    // and the cancelled pick must not ask anything.
    FUi.AnswerMessage(kIdOk);
    FUi.AnswerMessage(kIdOk);

    EXPECT_FALSE(FLogic.ImportSales());
    EXPECT_EQ(FWindows.Asked.size(), 5u);
    ASSERT_EQ(FUi.Questions().size(), 2u);
    EXPECT_EQ(FUi.Questions()[0].Text, u"Brak połączenia z bazą <Billwise>"_s);
    EXPECT_EQ(FUi.Questions()[1].Text,
              u"Nie znaleziono dokumentów spełniających wskazane kryteria importu."_s);
    // Of the four conversions only the last has rows to offer, so the pick window opens once.
    EXPECT_EQ(FServices.PickedWithVatColumns.size(), 1u);
    EXPECT_EQ(month.Items->GetCount(), 0);
    EXPECT_EQ(FServices.Saves, 0);
    // The wait cursor must be released on each way out of a pass, the thrown exception included.
    EXPECT_EQ(FUi.WaitCursorDepth(), 0);
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

TEST_F(BookItemsImportTest, ServerImportLogsInShowsProgressAndClosesIt)
{
    auto book = MakeStoredBook(2026, 1);
    Show(*book, 3);
    ScriptedProgress& progress = FWindows.ProgressWnd;
    // Pass 1: login cancelled. Pass 2: aborted during the retrieval. Pass 3: completed.
    FWindows.FvAnswers = {FvSettings(true, true, 1, 19), FvSettings(true, true, 1, 19),
                          FvSettings(true, true, 1, 19)};
    FWindows.Logins = {std::nullopt, ServerLogin{u"jan"_s, u"tajne"_s},
                       ServerLogin{u"jan"_s, u"tajne"_s}};
    // Calls the handler the import bound to the running converter, so it works only from within a
    // script, when Current is set. The result is true when the user logged in.
    auto login = [this](QString& user, QString& password) {
        bool aborted = false;
        FWindows.Current->OnLogin(user, aborted, password);
        return !aborted;
    };
    FWindows.FvScripts = {[&](ConverterRun) {
                              QString user, password;
                              EXPECT_FALSE(login(user, password));
                              // The progress window may appear only after a successful login, so
                              // the cancelled one leaves nothing to close.
                              EXPECT_FALSE(progress.Showing);
                              return false;
                          },
                          [&](ConverterRun) {
                              QString user, password;
                              EXPECT_TRUE(login(user, password));
                              EXPECT_EQ(user, u"jan"_s);
                              EXPECT_EQ(password, u"tajne"_s);
                              EXPECT_TRUE(progress.Showing);
                              EXPECT_EQ(progress.Texts.back(), u"Łączenie z serwerem..."_s);
                              EXPECT_FALSE(progress.AbortEnabled);
                              FWindows.Current->OnQuery();
                              EXPECT_EQ(progress.Texts.back(),
                                        u"Odpytywanie o listę obiektów..."_s);
                              EXPECT_TRUE(progress.AbortEnabled);
                              // Starts as true to prove that the handler writes false itself and
                              // does not merely leave the flag alone.
                              bool aborted = true;
                              FWindows.Current->OnRetrieve(3, aborted, 8);
                              EXPECT_FALSE(aborted);
                              EXPECT_EQ(progress.Texts.back(), u"Pobieranie obiektów (3/8)..."_s);
                              // The position is a percentage cut to a whole number: 3 of 8 is
                              // 37.5, shown as 37.
                              EXPECT_EQ(progress.Position, 37);
                              progress.AbortPressed = true;
                              FWindows.Current->OnRetrieve(4, aborted, 8);
                              EXPECT_TRUE(aborted);
                              return false;
                          },
                          [&](ConverterRun run) {
                              QString user, password;
                              // The press from the second pass is still set in the fake and would
                              // abort this pass too.
                              progress.AbortPressed = false;
                              EXPECT_TRUE(login(user, password));
                              bool aborted = false;
                              FWindows.Current->OnRetrieve(1, aborted, 1);
                              EXPECT_EQ(progress.Position, 100);
                              FWindows.Current->OnDisconnect();
                              EXPECT_EQ(progress.Texts.back(), u"Odłączanie od serwera..."_s);
                              // Disconnecting does not close the window; the import does so once
                              // the conversion has returned.
                              EXPECT_TRUE(progress.Showing);
                              Fill(run, {42});
                              return true;
                          }};
    EXPECT_TRUE(FLogic.ImportSales());
    EXPECT_FALSE(progress.Showing);
    // Two closes for three passes: the cancelled login never showed the window, while the aborted
    // and the completed pass each close it once.
    EXPECT_EQ(progress.Closed, 2);
    EXPECT_GT(FWindows.Processed, 0);
    EXPECT_EQ(Amounts(), std::vector<Currency>{FloatToCurr(42)});

    // The local database import binds no server handlers.
    FWindows.FvAnswers = {FvSettings(true, true, 1, 15)};
    // An empty std::function tests as false, so these checks prove that nothing was bound. The
    // earlier server passes must leave no handlers on this new converter.
    FWindows.FvScripts = {[&](ConverterRun) {
        EXPECT_FALSE(FWindows.Current->OnLogin);
        EXPECT_FALSE(FWindows.Current->OnRetrieve);
        return false;
    }};
    // The script's false result brings the settings window back, and this answer cancels it.
    FWindows.FvAnswers.push_back(std::nullopt);
    EXPECT_FALSE(FLogic.ImportSales());
}

TEST_F(BookItemsImportTest, LumpSumRecordGetsItsOwnLists)
{
    UseLedgerFactory();
    TEwBook record;
    record.Year.SetValue(2026);
    // The settings below tick VAT, so this is what makes the converter get BookIntoVat as false
    // and keeps the 10 and 20 out of the month.
    record.VatTaxable.SetValue(false);
    TEwBookMonth& month = *record.Months->FindMonth(5);
    month.Status.SetValue(TEwBookMonth::Open);
    record.Insert();
    FLogic.SetEwBookItems(month.Items);
    FWindows.FvAnswers = {FvSettings(true, true, 2)};
    FWindows.FvScripts = {[](ConverterRun run) {
        EXPECT_TRUE(run.EwItems && !run.Items);
        Fill(run, {10, 20});
        return true;
    }};
    EXPECT_TRUE(FLogic.ImportSales());
    ASSERT_EQ(FWindows.Asked.size(), 1u);
    // Kind 2 comes with the lump-sum month and a null book month; an ordinary book is asked for
    // with kind 1.
    EXPECT_EQ(FWindows.Asked[0].BookKind, 2);
    EXPECT_EQ(FWindows.Asked[0].Month, nullptr);
    EXPECT_EQ(FWindows.Asked[0].EwMonth, &month);
    EXPECT_FALSE(FWindows.FvOptions[0].BookIntoVat);
    EXPECT_EQ(FServices.PickedWithVatColumns, std::vector<bool>{false});
    // Only the collective entry: the record keeps no VAT and the PIT booking is collective.
    ASSERT_EQ(month.Items->GetCount(), 1);
    EXPECT_EQ(month.Items->GetItem(0)->Amounts->GetAmountAtRate(8.5), FloatToCurr(300));
    EXPECT_NE(month.Items->GetItem(0)->Id(), 0u);
}

// The server's progress window and the e-invoicing client's wait question serve the conversion
// only: neither outlives it into the windows that follow.
TEST_F(BookItemsImportTest, WhatServedTheConversionEndsWithIt)
{
    auto book = MakeStoredBook(2026, 1);
    Show(*book, 3);
    ScriptedProgress& progress = FWindows.ProgressWnd;
    FWindows.FvAnswers = {FvSettings(true, true, 1, 19)};
    FWindows.Logins = {ServerLogin{u"jan"_s, u"tajne"_s}};
    FWindows.FvScripts = {[&](ConverterRun run) {
        QString user, password;
        bool aborted = false;
        FWindows.Current->OnLogin(user, aborted, password);
        // The window is still showing after this handler, so the check at the pick tests the
        // closing at the end of the conversion.
        FWindows.Current->OnDisconnect();
        Fill(run, {42});
        return true;
    }};
    // Starts with the failing value, so a pick window that never opens fails the test as well.
    bool progressAtPick = true;
    FServices.PickImported = [&](const TBasicObjectList&) {
        progressAtPick = progress.Showing;
        return std::optional(std::vector<bool>{true});
    };
    EXPECT_TRUE(FLogic.ImportSales());
    EXPECT_FALSE(progressAtPick);
    EXPECT_EQ(progress.Closed, 1);

    FWindows.KsefAnswers = {KsefConversionOptions{}};
    FWindows.KsefScripts = {[&](ConverterRun run) {
        Fill(run, {7});
        // The message gives the import something to report, so the state of the wait handler can
        // be checked at the report and again at the pick.
        FWindows.KsefConverters.back()->Messages->append(u"Odrzucono FV/1"_s);
        return true;
    }};
    FWindows.ReportAnswers = {true};
    bool waitHandlerAtPick = true;
    FServices.PickImported = [&](const TBasicObjectList&) {
        waitHandlerAtPick = bool(FWindows.WaitHandler);
        return std::optional(std::vector<bool>{true});
    };
    EXPECT_TRUE(FLogic.ImportFromKsef());
    EXPECT_EQ(FWindows.WaitHandlerDuringConvert, std::vector<bool>{true});
    EXPECT_EQ(FWindows.WaitHandlerAtReport, std::vector<bool>{false});
    EXPECT_FALSE(waitHandlerAtPick);
}

TEST_F(BookItemsImportTest, EInvoicesShowTheReportFirstAndDetachTheWaitHandler)
{
    // Must be set before the import runs; each of the three converters is expected to receive it
    // as its DefaultVatRate of 8.
    Settings().BookItemVatRate = 8;
    auto book = MakeStoredBook(2026, 1);
    TBookMonth& month = Show(*book, 3);
    KsefConversionOptions settings;
    settings.BookIntoVat = true;
    settings.BookIntoPit = true;
    // Both kinds are requested here on purpose: the converter is expected to get the foreign
    // invoices alone, with the file list unchanged.
    settings.OwnInvoices = true;
    settings.ForeignInvoices = true;
    settings.Files = {u"/dane/faktura 1.xml"_s};
    // One answer more than needed. Three passes take three, so a count of 3 at the end proves that
    // the successful pass did not ask again.
    FWindows.KsefAnswers = {settings, settings, settings, settings};
    TKsefInvoiceMetadataList invoices;
    // The pick answer arrives in the converter reversed: false sets aborted, true clears it.
    FWindows.InvoicePicks = {false, true};
    // The first report is declined, which returns to the settings although the conversion
    // succeeded; the second is accepted and leads on to the pick.
    FWindows.ReportAnswers = {false, true};
    FWindows.KsefScripts = {
        [&](ConverterRun) -> bool {
            // The service keeps the user waiting; the user stops waiting.
            bool aborted = false;
            FUi.AnswerMessage(kIdNo);
            FWindows.WaitHandler(aborted);
            EXPECT_TRUE(aborted);
            // The exception after the user's refusal is shown as a message, the second question of
            // the run after the wait question itself.
            throw Exception(u"Przerwano pobieranie"_s);
        },
        [&](ConverterRun run) {
            bool aborted = false;
            FWindows.KsefConverters.back()->OnPickInvoices(invoices, aborted);
            EXPECT_TRUE(aborted);
            Fill(run, {7});
            FWindows.KsefConverters.back()->Messages->append(u"Odrzucono FV/1"_s);
            return true;
        },
        [&](ConverterRun run) {
            bool aborted = true;
            FWindows.KsefConverters.back()->OnPickInvoices(invoices, aborted);
            EXPECT_FALSE(aborted);
            Fill(run, {7, 8});
            FWindows.KsefConverters.back()->Messages->append(u"Odrzucono FV/2"_s);
            return true;
        }};
    FUi.AnswerMessage(kIdOk);
    FServices.PickImported = [&](const TBasicObjectList&) {
        // The report came first.
        EXPECT_EQ(FWindows.Reports.size(), 2u);
        // Of the rows 7 and 8 only the second is ticked, so the month must end up with 8 alone.
        return std::optional<std::vector<bool>>({false, true});
    };

    EXPECT_TRUE(FLogic.ImportFromKsef());
    // The window is preset once per import, not once per pass: three questions, one
    // initialization.
    EXPECT_EQ(FWindows.Initialized.size(), 1u);
    EXPECT_EQ(FWindows.Initialized[0].Month, &month);
    EXPECT_EQ(FWindows.KsefAsked, 3);
    EXPECT_EQ(FWindows.WaitHandlerDuringConvert, std::vector<bool>({true, true, true}));
    EXPECT_FALSE(FWindows.WaitHandler);
    EXPECT_EQ(FUi.Questions()[1].Text, u"Przerwano pobieranie"_s);
    ASSERT_EQ(FWindows.Reports.size(), 2u);
    // Each pass has a report of its own: the first holds FV/1 alone, and messages are not gathered
    // across passes.
    EXPECT_EQ(FWindows.Reports[0], QStringList{u"Odrzucono FV/1"_s});
    for (const KsefConversionOptions& options : FWindows.KsefOptions) {
        EXPECT_FALSE(options.OwnInvoices);
        EXPECT_TRUE(options.ForeignInvoices);
        EXPECT_EQ(options.Files, settings.Files);
    }
    EXPECT_EQ(FWindows.KsefVatRates, std::vector<double>({8, 8, 8}));
    EXPECT_EQ(Amounts(), std::vector<Currency>{FloatToCurr(8)});
    // The two passes before the successful one must not save anything.
    EXPECT_EQ(FServices.Saves, 1);
    EXPECT_TRUE(FUi.ScriptUsedUp());

    // A second run presets the window again, and leaves at once when it is cancelled.
    FWindows.KsefAnswers = {std::nullopt};
    EXPECT_FALSE(FLogic.ImportFromKsef());
    EXPECT_EQ(FWindows.Initialized.size(), 2u);
}

// An e-invoice the book holds already, in any month, by its KSeF number or by its number with
// the contractor's tax number however either is written, is noted with where the book holds it;
// another contractor's invoice of the same number, or one whose entry was deleted, is not.
TEST_F(BookItemsImportTest, EInvoicesTheBookHoldsAreNotedWhereItHoldsThem)
{
    struct Invoice
    {
        const char* Ksef;
        const char* Number;
        const char* TaxId;
    };
    const auto fill = [](TBookItem& entry, const Invoice& invoice) {
        entry.KsefNo.SetAsString(QString::fromUtf8(invoice.Ksef));
        entry.DocumentSeqNo.SetAsString(QString::fromUtf8(invoice.Number));
        entry.CustomerObject->VatId.SetAsString(QString::fromUtf8(invoice.TaxId));
        // Entries without a tax number are marked as having an undefined customer, so the first
        // held invoice can be recognized only by its KSeF number.
        entry.UndefinedCustomer.SetValue(QByteArray(invoice.TaxId).isEmpty());
        entry.Amount.SetValue(FloatToCurr(10));
    };
    auto book = MakeStoredBook(2026, 1);
    TBookMonth& january = *book->Months->FindMonth(1);
    for (const Invoice& held :
         {Invoice{"5265877635-20260201-0100001AF629-AF", "FV/1/2026", ""},
          Invoice{"", "FV/2/2026", "1111111111"}, Invoice{"", "FV/3/2026", "1111111111"},
          Invoice{"", "FV/4/2026", "1111111111"}}) {
        TBookItem& entry = *january.Items->CreateItem();
        fill(entry, held);
        entry.SetInserted(true);
    }
    // This entry, FV/4, is expected to be described as a VAT-only one, without a position number.
    january.Items->GetItem(3)->Investment.SetValue(true);
    january.Items->MarkDeleted(january.Items->GetItem(2));
    // Renumbering comes after the deletion and the investment mark, because the expected notes
    // quote positions: FV/1 is 1 and FV/2 is 2.
    book->Months->RenumberAll();
    // The import goes to March while the held invoices lie in January, so a search of the shown
    // month alone would find nothing.
    Show(*book, 3);

    // The first pair differs in the letter case of the KSeF number and in the document number, so
    // the KSeF number alone decides. In the second, letter case, a trailing space, the PL prefix
    // and the dashes are ignored, and "PL 111-111-11-11" equals 1111111111. The last shows that
    // empty numbers match nothing, although held entries have an empty KSeF number too.
    const struct
    {
        Invoice Imported;
        const char* Posted;
    } cases[] = {
        {{"5265877635-20260201-0100001af629-af", "FV/1/2026-A", ""},
         "m-c 1, poz. 1: ten sam nr KSeF"},
        {{"", "fv/2/2026 ", "PL 111-111-11-11"},
         "m-c 1, poz. 2: ten sam nr dowodu i NIP kontrahenta"},
        {{"", "FV/2/2026", "2222222222"}, ""},
        {{"", "FV/3/2026", "1111111111"}, ""},
        {{"", "FV/4/2026", "1111111111"},
         "m-c 1, wpis tylko do VAT: ten sam nr dowodu i NIP kontrahenta"},
        {{"", "", ""}, ""},
    };
    KsefConversionOptions settings;
    settings.BookIntoPit = true;
    settings.OwnInvoices = true;
    FWindows.KsefAnswers = {settings};
    FWindows.KsefScripts = {[&](ConverterRun run) {
        for (const auto& c : cases)
            fill(*run.Items->CreateItem(), c.Imported);
        return true;
    }};
    QStringList posted;
    // No row is taken, as only the notes matter here. The import still returns true, because
    // confirming the pick without ticks is not a cancel.
    PickNotingPosted(posted, std::vector<bool>(std::size(cases), false));
    EXPECT_TRUE(FLogic.ImportFromKsef());
    QStringList expected;
    for (const auto& c : cases)
        expected << QString::fromUtf8(c.Posted);
    EXPECT_EQ(posted, expected);
}

// The lump-sum record alike: its months hold the invoices posted; entries the import adds after
// the month's later-dated ones are numbered after them, and the import says that the month needs
// sorting by date.
TEST_F(BookItemsImportTest, TheLumpSumRecordsInvoicesAreNotedAndItsDateOrderTold)
{
    UseLedgerFactory();
    TEwBook record;
    record.Year.SetValue(2026);
    record.VatTaxable.SetValue(false);
    const auto add = [](TEwBookItemsList& items, const char* ksef, const char* number, int day) {
        TEwBookItem& entry = *items.CreateItem();
        entry.KsefNo.SetAsString(QString::fromUtf8(ksef));
        entry.DocumentSeqNo.SetAsString(QString::fromUtf8(number));
        entry.CustomerObject->VatId.SetAsString(u"1111111111"_s);
        entry.RevenueDate.SetValue(EncodeDate(2026, 5, day));
        entry.Amounts->SetAmountAtRate(FloatToCurr(10), 8.5);
        return &entry;
    };
    TEwBookMonth& april = *record.Months->FindMonth(4);
    TEwBookMonth& may = *record.Months->FindMonth(5);
    april.Status.SetValue(TEwBookMonth::Open);
    may.Status.SetValue(TEwBookMonth::Open);
    add(*april.Items, "5265877635-20260201-0100001AF629-AF", "R/1", 10)->SetInserted(true);
    add(*may.Items, "", "R/2", 20)->SetInserted(true);
    record.Insert();
    // Positions run on through the months of the record: R/1 in April gets 1 and R/2 in May gets
    // 2, which the notes below quote.
    record.Months->RenumberItems();
    FLogic.SetEwBookItems(may.Items);

    KsefConversionOptions settings;
    settings.BookIntoPit = true;
    settings.OwnInvoices = true;
    FWindows.KsefAnswers = {settings};
    FWindows.KsefScripts = {[&](ConverterRun run) {
        add(*run.EwItems, "5265877635-20260201-0100001AF629-AF", "R/1-K", 5);
        add(*run.EwItems, "", "R/2", 6);
        add(*run.EwItems, "", "R/3", 7);
        return true;
    }};
    QStringList posted;
    // Only R/3 is taken. Its date, 7 May, lies before that of R/2, 20 May, and this makes the
    // import show the message answered on the next line.
    PickNotingPosted(posted, {false, false, true});
    FUi.AnswerMessage(kIdOk);
    EXPECT_TRUE(FLogic.ImportFromKsef());
    EXPECT_TRUE(FUi.ScriptUsedUp());
    EXPECT_EQ(posted,
              QStringList({u"m-c 4, poz. 1: ten sam nr KSeF"_s,
                           u"m-c 5, poz. 2: ten sam nr dowodu i NIP kontrahenta"_s, QString()}));
    ASSERT_FALSE(FUi.Questions().empty());
    EXPECT_TRUE(FUi.Questions().back().Text.contains(u"„Sortuj wg dat”"_s));
    ASSERT_EQ(may.Items->GetCount(), 2);
    EXPECT_EQ(may.Items->GetItem(1)->DocumentSeqNo.GetValue(), u"R/3"_s);
    // Second in May's list but third in the record, since April's entry holds position 1.
    EXPECT_EQ(may.Items->GetItem(1)->ItemPos.GetValue(), 3);
}

// Entries another import brings out of the order of their dates are numbered as they come, and
// the import says so; in date order after the month's own, it says nothing.
TEST_F(BookItemsImportTest, EntriesNumberedOutOfDateOrderAreTold)
{
    // Equal dates count as being in order, so 5, 10, 10 gives no message, while 10 followed by 5
    // does.
    const struct
    {
        const char* Name;
        std::vector<int> Days;
        bool Told;
    } cases[] = {
        {"in date order", {5, 10, 10}, false},
        {"one before another", {10, 5}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto book = MakeStoredBook(2026, 1);
        TBookMonth& month = Show(*book, 3);
        FWindows.FvAnswers = {FvSettings(false, true, 1)};
        FWindows.FvScripts = {[&](ConverterRun run) {
            for (const int day : c.Days) {
                TBookItem& entry = *run.Items->CreateItem();
                entry.EventDate.SetValue(EncodeDate(2026, 3, day));
                entry.Amount.SetValue(FloatToCurr(day));
            }
            return true;
        }};
        FServices.PickImported = [](const TBasicObjectList& list) {
            return std::optional(std::vector<bool>(std::size_t(list.GetCount()), true));
        };
        // The list of questions grows through the loop, so each case compares with the count taken
        // just before its import.
        const std::size_t asked = FUi.Questions().size();
        // Queued only where the message is expected, because an answer left over would fail the
        // ScriptUsedUp check.
        if (c.Told)
            FUi.AnswerMessage(kIdOk);
        ASSERT_TRUE(FLogic.ImportSales());
        EXPECT_TRUE(FUi.ScriptUsedUp());
        ASSERT_EQ(FUi.Questions().size(), asked + (c.Told ? 1 : 0));
        if (c.Told) {
            EXPECT_TRUE(FUi.Questions().back().Text.contains(u"„Sortuj wg dat”"_s));
        }
        // The message is a notice only: the entries are in the month either way.
        EXPECT_EQ(month.Items->GetActiveCount(), int(c.Days.size()));
    }
}

TEST_F(BookItemsImportTest, LumpSumEntryRowOfTheImportedItems)
{
    TEwBookItem entry;
    entry.RevenueDate.SetValue(EncodeDate(2026, 5, 7));
    entry.DocumentSeqNo = u"R/5/2026"_s;
    entry.UndefinedCustomer.SetValue(true);
    // The entry is marked as having an undefined customer, so this name must not appear and the
    // customer column stays empty.
    entry.CustomerObject->Name = u"nie pokazywany"_s;
    entry.Remarks = u"Usługi <najmu> & dzierżawy"_s;
    entry.Amounts->SetAmountAtRate(FloatToCurr(100), 8.5);
    entry.Amounts->SetAmountAtRate(FloatToCurr(23.5), 3);
    const QStringList texts = ImportedEntryTexts(entry, true);
    // The row must have as many texts as there are captions. The assertion stops the test here,
    // before the texts are indexed.
    ASSERT_EQ(texts.size(), ImportedEntryCaptions(true).size());
    EXPECT_EQ(texts[0], DateToText(EncodeDate(2026, 5, 7), false));
    EXPECT_EQ(texts[1], u"R/5/2026"_s);
    EXPECT_EQ(texts[2], QString());
    EXPECT_EQ(texts[3], u"Usługi <najmu> & dzierżawy"_s);
    // One column holds the total over the rates: 100 at 8.5 and 23.5 at 3 give 123.5.
    EXPECT_EQ(texts[4], CurrencyToText(FloatToCurr(123.5), 2, true, false));
    EXPECT_EQ(ImportedEntryTexts(entry, false).size(), ImportedEntryCaptions(false).size());
}

TEST_F(BookItemsImportTest, ActionsNeedConvertersAndAnOpenMonth)
{
    // With 4 passed here, month 3 must offer no import and month 4 must offer both.
    auto book = MakeStoredBook(2026, 4);
    Show(*book, 3);
    EXPECT_FALSE(FLogic.States(0, 0, -1).ImportSales);
    Show(*book, 4);
    BookItemsFrameLogic::ActionStates s = FLogic.States(0, 0, -1);
    EXPECT_TRUE(s.ImportSales && s.ImportFromKsef);
    FServices.InvoiceImportPeers = nullptr;
    s = FLogic.States(0, 0, -1);
    EXPECT_FALSE(s.ImportSales || s.ImportFromKsef);
    // Called directly, the actions must decline by themselves and not rely on the disabled state
    // of the buttons.
    EXPECT_FALSE(FLogic.ImportSales());
    EXPECT_FALSE(FLogic.ImportFromKsef());
}

// The store of a pass fails after the user's pick (the equipment record, stored last, holds an item
// the store does not know): the store and the window's book stay as before the pass, and the same
// pass then goes through.
TEST_F(BookItemsImportTest, AFailedStoreLeavesTheStoreAndTheWindowsBookAsBefore)
{
    const auto fill = [](ConverterRun run) {
        Fill(run, {100, 200});
        return true;
    };
    KsefConversionOptions eInvoices;
    eInvoices.BookIntoVat = eInvoices.BookIntoPit = true;
    eInvoices.PitBookingMethod = 2;
    struct Case
    {
        const char* Name;
        std::function<bool()> Run;
    };
    // Each Run fills the queues anew because it is called twice per case, and the failed first run
    // has already used up its answer and script.
    const Case cases[] = {
        {"sales documents, each and collective",
         [&] {
             FWindows.FvAnswers = {FvSettings(true, true, 2)};
             FWindows.FvScripts = {fill};
             return FLogic.ImportSales();
         }},
        {"e-invoices, each and collective",
         [&] {
             FWindows.KsefAnswers = {eInvoices};
             FWindows.KsefScripts = {fill};
             return FLogic.ImportFromKsef();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto book = MakeStoredBook(2026, 1);
        TBookMonth& march = Show(*book, 3);
        for (const double amount : {10.0, 20.0}) {
            TBookItem& entry = *march.Items->CreateItem();
            entry.SetInserted(true);
            entry.Amount.SetValue(FloatToCurr(amount));
        }
        // An entry in a later month lets the comparisons notice a change the failed import left
        // outside March.
        TBookItem& april = *book->Months->FindMonth(4)->Items->CreateItem();
        april.SetInserted(true);
        book->Months->RenumberAll();
        // The entries must be in the store before the snapshots are taken, so that the comparison
        // after the failure covers them too.
        FLogic.StoreBook();
        const std::string storeBefore = StoredBook(book->Id());
        const std::string bookBefore = HeldBook(*book, true);

        TEquipmentRecordItem& unknown = *EquipmentRecord().Items->CreateItem();
        unknown.SetId(999999);
        // The failure leaves the import as an exception; it is not turned into a message followed
        // by the settings window, as one thrown by the converter is.
        EXPECT_ANY_THROW(c.Run());
        EXPECT_EQ(StoredBook(book->Id()), storeBefore);
        EXPECT_EQ(HeldBook(*book, true), bookBefore);
        // The failed import must also end its edit session, or the repeated run would start inside
        // it.
        EXPECT_FALSE(InEditSession());

        // Removes the cause of the failure, for the repeated run and also for the next case, which
        // uses the same equipment record.
        EquipmentRecord().Items->DeleteItem(&unknown);
        EXPECT_TRUE(c.Run());
        // The imported entries follow the month's own 10 and 20, each exactly once. Anything left
        // over from the failed run would show up here as a duplicate.
        EXPECT_EQ(Amounts(), (std::vector{FloatToCurr(10), FloatToCurr(20), FloatToCurr(100),
                                          FloatToCurr(200), FloatToCurr(300)}));
        EXPECT_EQ(StoredBook(book->Id()), HeldBook(*book, false));
    }
}

} // namespace
