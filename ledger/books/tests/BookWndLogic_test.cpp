// The book window's rules: month buttons and caption by status, month status changes with their
// questions and storing, and the entry search.
#include "BookItemsFrameLogic.h"
#include "BookTestSupport.h"
#include "BookWndLogic.h"

#include "AppSettings.h"
#include "Book.h"
#include "ColumnRanges.h"
#include "EwBook.h"
#include "EwBookItem.h"
#include "VatItem.h"
#include "VatRecord.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

namespace {

// GoogleTest builds a new fixture object for each test, so the scripted answers and the service
// counters start afresh every time. Members are initialised in declaration order: FServices and
// FUi must stand before FGrid, which takes both, and FGrid before FActions, which takes all three.
class BookWndRules : public testing::Test
{
protected:
    static void SetUpTestSuite() { UseBookTestLanguage(); }
    void SetUp() override { RecreateSettings(); }

    LedgerDatabase FDb;
    ScriptedUi FUi;
    ScriptedBookServices FServices;
    BookItemsFrameLogic FGrid{FServices, FUi};
    BookMonthActions FActions{FGrid, FServices, FUi};
};

TEST_F(BookWndRules, MonthButtonsByStatus)
{
    // The book is not stored here: the states are worked out from the book and month objects in
    // memory.
    TBook book;
    book.Year.SetValue(2026);
    TBookMonth& month = *book.Months->FindMonth(3);
    struct Case
    {
        std::uint32_t status;
        bool add, open, close, del, print;
    };
    // One row per status. Status 3, for example, offers closing, deleting and printing but neither
    // adding nor opening, while status 1 turns off even printing.
    const Case cases[] = {
        {0, false, false, false, false, true}, {1, false, false, false, false, false},
        {2, true, false, false, false, true},  {3, false, false, true, true, true},
        {4, false, true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        month.Status.SetValue(c.status);
        const BookWndControlStates s = BookWndStates(book, &month, 2);
        EXPECT_EQ(s.AddMonthVisible, c.add);
        EXPECT_EQ(s.OpenMonthVisible, c.open);
        EXPECT_EQ(s.CloseMonthVisible, c.close);
        EXPECT_EQ(s.DeleteMonthVisible, c.del);
        EXPECT_EQ(s.PrintEnabled, c.print);
    }
    // The loop has left the month at status 4, so the caption is checked for that status; month 3
    // of 2026 must come out as "marzec 2026 r.".
    EXPECT_EQ(BookWndStates(book, &month, 2).Caption,
              u"Podatkowa księga przychodów i rozchodów za miesiąc marzec 2026 r."_s);
    // A null month is accepted and means there is nothing to print.
    EXPECT_FALSE(BookWndStates(book, nullptr, 0).PrintEnabled);
}

TEST_F(BookWndRules, MonthStatusChangesAskAndStore)
{
    auto book = MakeStoredBook(2026, 0);
    TBookMonth* january = book->Months->FindMonth(1);
    // The answer 7 refuses: Run returns false, the status stays at 2 and nothing is saved. The
    // answer 6 below agrees to the same action, which moves the status from 2 to 3 with exactly
    // one save.
    FUi.AnswerMessage(7);
    EXPECT_FALSE(FActions.Run(BookMonthActions::Action::Add, *book, january));
    EXPECT_EQ(january->Status.GetValue(), 2u);
    EXPECT_EQ(FServices.Saves, 0);
    FUi.AnswerMessage(6);
    ASSERT_TRUE(FActions.Run(BookMonthActions::Action::Add, *book, january));
    EXPECT_EQ(january->Status.GetValue(), 3u);
    EXPECT_EQ(FServices.Saves, 1);

    // FActions was built over FGrid, so the grid is given January's list before the month is
    // deleted.
    FGrid.SetBookItems(january->Items);
    TBookItem& entry = *january->Items->CreateItem();
    entry.SetInserted(true);
    // Stored first so that the entry gets an id; the deletion then has a stored entry to remove
    // and an id to report.
    StoreWholeBook(*book);
    ASSERT_NE(entry.Id(), 0u);
    // Copied now, so that the check after the deletion need not read the entry again.
    const std::uint32_t id = entry.Id();
    FUi.AnswerMessage(6);
    ASSERT_TRUE(FActions.Run(BookMonthActions::Action::Delete, *book, january));
    // Counted from the start of the test: the refused Add, the accepted Add and this Delete.
    EXPECT_EQ(FUi.Questions().size(), 3u); // one question for the whole month
    EXPECT_EQ(january->Status.GetValue(), 2u);
    EXPECT_EQ(january->Items->GetActiveCount(), 0);
    // Unbooked holds one id list per call, so deleting the month must report its entries in a
    // single call.
    ASSERT_EQ(FServices.Unbooked.size(), 1u);
    EXPECT_EQ(FServices.Unbooked[0], std::vector<std::uint32_t>{id});

    // Read into a second object, so the checks see what was stored and not what the first book
    // holds in memory.
    TBook stored;
    stored.SetId(book->Id());
    stored.Retrieve(0);
    EXPECT_EQ(stored.Months->FindMonth(1)->Status.GetValue(), 2u);
    EXPECT_EQ(stored.Months->FindMonth(1)->Items->GetActiveCount(), 0);
    // Without a month Run returns false; no answer is scripted for this call, so it must not ask.
    EXPECT_FALSE(FActions.Run(BookMonthActions::Action::Close, *book, nullptr));
}

TEST_F(BookWndRules, SearchFindsTaxNumbersByTheirDigits)
{
    TBook book;
    TBookItem& entry = *book.Months->FindMonth(1)->Items->CreateItem();
    entry.CustomerObject->VatId.SetAsString(u"7251234567"_s);
    entry.EventDescription.SetAsString(u"Zakup PALIWA"_s);
    // The dash in the typed text is ignored: "725-123" is looked for as 725123, which begins
    // 7251234567, while 725124 does not occur in it.
    EXPECT_TRUE(EntryMatchesSearch(entry, u"725-123"_s, 204));
    EXPECT_FALSE(EntryMatchesSearch(entry, u"725-124"_s, 204));
    // The number chooses the field searched: 204 finds the tax number and 235 the description,
    // where letter case makes no difference.
    EXPECT_TRUE(EntryMatchesSearch(entry, u"paliwa"_s, 235));
    // Empty text matches no entry, rather than every entry.
    EXPECT_FALSE(EntryMatchesSearch(entry, u""_s, 235));
    // The description does contain "zakup", but neither 240 nor 999 searches it.
    EXPECT_FALSE(EntryMatchesSearch(entry, u"zakup"_s, 240));
    EXPECT_FALSE(EntryMatchesSearch(entry, u"zakup"_s, 999));
    // An object that is not a book entry gives no match instead of an error.
    EXPECT_FALSE(EntryMatchesSearch(book, u"x"_s, 235));
}

// What the sort-and-reopen check needs of a book and of a lump-sum record.
struct BookKind
{
    using Record = TBook;
    static std::unique_ptr<TBook> Make() { return MakeStoredBook(2026, 2); }
    static void Show(BookItemsFrameLogic& grid, TBookMonth& month)
    {
        grid.SetBookItems(month.Items);
    }
    static void Fill(TBookItem& entry, TDateTime date)
    {
        entry.EventDate.SetValue(date);
        // The VAT line needs its own inserted mark; the test marks only the entry.
        TVatItem& line = *entry.VatRecordObject->Items->CreateItem();
        line.SetInserted(true);
        line.NetValue.SetValue(FloatToCurr(100));
    }
    static TDateTime Date(const TBookItem& entry) { return entry.EventDate.GetValue(); }
    static void Store(TBook& book) { StoreWholeBook(book); }
};

// Offers the same names as BookKind, because the typed test reaches both records only through
// Kind.
struct EwBookKind
{
    using Record = TEwBook;
    static std::unique_ptr<TEwBook> Make() { return MakeStoredEwBook(2026, 2); }
    static void Show(BookItemsFrameLogic& grid, TEwBookMonth& month)
    {
        // The view is chosen before the list is handed over; BookKind sets none and relies on the
        // grid's starting view.
        grid.SetViewMode(BookItemsView::EwBook);
        grid.SetEwBookItems(month.Items);
    }
    static void Fill(TEwBookItem& entry, TDateTime date)
    {
        // Both dates are the same, so the expected order does not depend on which of them the sort
        // goes by.
        entry.RevenueDate.SetValue(date);
        entry.BookingDate.SetValue(date);
        entry.Amounts->SetAmountAtRate(FloatToCurr(100), kLumpSumRates[0]);
    }
    static TDateTime Date(const TEwBookItem& entry) { return entry.BookingDate.GetValue(); }
    static void Store(TEwBook& book) { StoreWholeEwBook(book); }
};

// The base members are reached through this-> in the typed tests, since the base class depends on
// the template parameter.
template <typename Kind> class SortedMonthReopens : public BookWndRules
{
};
using RecordKinds = testing::Types<BookKind, EwBookKind>;
TYPED_TEST_SUITE(SortedMonthReopens, RecordKinds);

// Through the edit session alone, as the windows store: entries added to February out of date
// order, sorted, the record stored whole and then by the closing window's generic update. The
// record read back has its months 1 to 12 with their statuses and February's entries in Lp order,
// and the store left no mark behind, deleted VAT lines included.
TYPED_TEST(SortedMonthReopens, MonthsAndEntriesReadBackInTheirPlaces)
{
    using Kind = TypeParam;
    auto record = Kind::Make();
    // January gets a status of its own, stored before February is touched, so the comparison at
    // the end can notice it being lost.
    record->Months->FindMonth(1)->Status.SetValue(1);
    Kind::Store(*record);
    auto& february = *record->Months->FindMonth(2);
    Kind::Show(this->FGrid, february);
    // Five different days, out of order; sorted they are 3, 7, 11, 20, 25 and take positions 1 to
    // 5.
    const int days[] = {20, 3, 11, 7, 25};
    for (const int day : days) {
        auto& entry = *february.Items->CreateItem();
        entry.SetInserted(true);
        Kind::Fill(entry, EncodeDate(2026, 2, day));
    }
    february.Items->Renumber();
    // Stored once unsorted, so the sort has to move entries that are already in the database.
    Kind::Store(*record);
    this->FUi.AnswerMessage(6);
    ASSERT_TRUE(this->FGrid.SortByDate());
    // There is no Store call between the sort and this check, so SortByDate itself has to store
    // the record.
    EXPECT_FALSE(record->HasMarks()) << "a stored record keeps no marks";
    TSmartColsRange all;
    all.Include(0);
    record->SetUpdateColumns(all);
    // The record was stored already, so this update must add nothing: entries inserted twice would
    // raise the count of 5 below.
    record->Update(true);

    typename Kind::Record stored;
    stored.SetId(record->Id());
    stored.Retrieve(0);
    ASSERT_EQ(stored.Months->GetCount(), 12);
    // GetItem goes by position from 0 and FindMonth by month number from 1, so position 0 must
    // hold month 1.
    for (int m = 0; m < 12; ++m) {
        SCOPED_TRACE(m);
        EXPECT_EQ(stored.Months->GetItem(m)->Month.GetValue(), m + 1);
        EXPECT_EQ(stored.Months->GetItem(m)->Status.GetValue(),
                  record->Months->FindMonth(m + 1)->Status.GetValue());
    }
    const auto& entries = *stored.Months->FindMonth(2)->Items;
    ASSERT_EQ(entries.GetCount(), 5);
    for (int e = 0; e < 5; ++e) {
        SCOPED_TRACE(e);
        EXPECT_EQ(entries.GetItem(e)->ItemPos.GetValue(), e + 1);
        // The first entry has no predecessor; strict order can be demanded because no day occurs
        // twice.
        if (e > 0) {
            EXPECT_LT(Kind::Date(*entries.GetItem(e - 1)), Kind::Date(*entries.GetItem(e)));
        }
    }
}

} // namespace

// The month a book opens on: the kept one, else the current month when open in this year's book,
// else the last month with entries, else the first open month, else the book's first month.
TEST(BookStartMonth, KeptCurrentLastWithEntriesFirstOpen)
{
    // A fixed date keeps the cases independent of the clock: the current month is March 2026.
    const QDate today(2026, 3, 5);
    // Builds twelve months, month n at index n - 1. 'o' gives {true, false}, 'e' gives {false,
    // true} and 'b' sets both; unlisted months keep their defaults.
    const auto months = [](std::initializer_list<std::pair<int, char>> marked) {
        std::vector<MonthAtStart> list(12);
        for (const auto& [month, mark] : marked)
            list[std::size_t(month - 1)] = {mark != 'e', mark != 'o'}; // o open, e entries, b both
        return list;
    };
    // Takes January to March out of the book but keeps all twelve places, so an index still means
    // the same month.
    const auto fromApril = [](std::vector<MonthAtStart> list) {
        for (int month = 1; month < 4; ++month)
            list[std::size_t(month - 1)].InBook = false;
        return list;
    };
    struct Case
    {
        const char* Name;
        std::vector<MonthAtStart> Months;
        int Year;
        int Kept;
        int Expected;
    };
    // Each case defeats the earlier rules to reach its own. In "last year's book" March is open,
    // but 2025 is not the current year, so December, the last month with entries, wins. A kept 13
    // is no month and falls through to the open March.
    const Case cases[] = {
        {"kept wins", months({{3, 'b'}}), 2026, 11, 11},
        {"kept outside the book", months({{3, 'b'}}), 2026, 13, 3},
        {"current and open", months({{1, 'e'}, {3, 'o'}, {5, 'e'}}), 2026, 0, 3},
        {"current closed: last with entries", months({{1, 'e'}, {2, 'e'}}), 2026, 0, 2},
        {"last year's book", months({{3, 'o'}, {12, 'b'}}), 2025, 0, 12},
        {"no entries: first open", months({{4, 'o'}, {6, 'o'}}), 2025, 0, 4},
        {"nothing at all", months({}), 2025, 0, 1},
        {"begun in April, nothing open: its first month", fromApril(months({})), 2026, 0, 4},
        {"begun in April with entries", fromApril(months({{6, 'e'}})), 2026, 0, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(StartMonth(c.Months, c.Year, today, c.Kept), c.Expected);
    }
}

// The kept months and views go through the INI section and back; values that are no view are
// left out on both ways.
TEST(BookStartMonth, KeptViewsRoundTripAndRefuseWhatIsNoView)
{
    TBookViews views;
    views.Set(u"Book7"_s, {4, 1});
    views.Set(u"EwBook2"_s, {12, 0});
    // Month 13 is refused by Set itself: otherwise the views read back, which lack Book8, could
    // not equal the original.
    views.Set(u"Book8"_s, {13, 0});
    views.Set(u"Book 9"_s, {1, 0});
    TMemIniFile ini;
    views.SaveToIni(ini, u"BOOKVIEWS"_s);
    // Written straight into the section, past Set, so loading has to do its own checking: "x" is
    // no number, and in "2,7" the month is fine but the view is not.
    ini.WriteString(u"BOOKVIEWS"_s, u"Book10"_s, u"x,1"_s);
    ini.WriteString(u"BOOKVIEWS"_s, u"Book11"_s, u"2,7"_s);
    TBookViews read;
    read.LoadFromIni(ini, u"BOOKVIEWS"_s);
    EXPECT_EQ(read, views);
    // Must stop the test on null, because the next line dereferences the result.
    ASSERT_NE(read.Find(u"Book7"_s), nullptr);
    EXPECT_EQ(*read.Find(u"Book7"_s), (BookView{4, 1}));
    for (const QString& key : {u"Book8"_s, u"Book10"_s, u"Book11"_s})
        EXPECT_EQ(read.Find(key), nullptr);
}
