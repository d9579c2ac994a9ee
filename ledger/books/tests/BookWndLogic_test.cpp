// The book window's rules: month buttons and caption by status, month status changes with their
// questions and storing, and the entry search.
#include "BookItemsFrameLogic.h"
#include "BookTestSupport.h"
#include "BookWndLogic.h"

#include "AppSettings.h"
#include "Book.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

namespace {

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
    TBook book;
    book.Year.SetValue(2026);
    TBookMonth& month = *book.Months->FindMonth(3);
    struct Case
    {
        std::uint32_t status;
        bool add, open, close, del, print;
    };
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
    EXPECT_EQ(BookWndStates(book, &month, 2).Caption,
              u"Podatkowa księga przychodów i rozchodów za miesiąc marzec 2026 r."_s);
    EXPECT_FALSE(BookWndStates(book, nullptr, 0).PrintEnabled);
}

TEST_F(BookWndRules, MonthStatusChangesAskAndStore)
{
    auto book = MakeStoredBook(2026, 0);
    TBookMonth* january = book->Months->FindMonth(1);
    FUi.AnswerMessage(7);
    EXPECT_FALSE(FActions.Run(BookMonthActions::Action::Add, *book, january));
    EXPECT_EQ(january->Status.GetValue(), 2u);
    EXPECT_EQ(FServices.Saves, 0);
    FUi.AnswerMessage(6);
    ASSERT_TRUE(FActions.Run(BookMonthActions::Action::Add, *book, january));
    EXPECT_EQ(january->Status.GetValue(), 3u);
    EXPECT_EQ(FServices.Saves, 1);

    FGrid.SetBookItems(january->Items);
    TBookItem& entry = *january->Items->CreateItem();
    entry.SetInserted(true);
    StoreWholeBook(*book);
    ASSERT_NE(entry.Id(), 0u);
    const std::uint32_t id = entry.Id();
    FUi.AnswerMessage(6);
    ASSERT_TRUE(FActions.Run(BookMonthActions::Action::Delete, *book, january));
    EXPECT_EQ(FUi.Questions().size(), 3u); // one question for the whole month
    EXPECT_EQ(january->Status.GetValue(), 2u);
    EXPECT_EQ(january->Items->GetActiveCount(), 0);
    ASSERT_EQ(FServices.Unbooked.size(), 1u);
    EXPECT_EQ(FServices.Unbooked[0], std::vector<std::uint32_t>{id});

    TBook stored;
    stored.SetId(book->Id());
    stored.Retrieve(0);
    EXPECT_EQ(stored.Months->FindMonth(1)->Status.GetValue(), 2u);
    EXPECT_EQ(stored.Months->FindMonth(1)->Items->GetActiveCount(), 0);
    EXPECT_FALSE(FActions.Run(BookMonthActions::Action::Close, *book, nullptr));
}

TEST_F(BookWndRules, SearchFindsTaxNumbersByTheirDigits)
{
    TBook book;
    TBookItem& entry = *book.Months->FindMonth(1)->Items->CreateItem();
    entry.CustomerObject->VatId.SetAsString(u"7251234567"_s);
    entry.EventDescription.SetAsString(u"Zakup PALIWA"_s);
    EXPECT_TRUE(EntryMatchesSearch(entry, u"725-123"_s, 204));
    EXPECT_FALSE(EntryMatchesSearch(entry, u"725-124"_s, 204));
    EXPECT_TRUE(EntryMatchesSearch(entry, u"paliwa"_s, 235));
    EXPECT_FALSE(EntryMatchesSearch(entry, u""_s, 235));
    EXPECT_FALSE(EntryMatchesSearch(entry, u"zakup"_s, 240));
    EXPECT_FALSE(EntryMatchesSearch(entry, u"zakup"_s, 999));
    EXPECT_FALSE(EntryMatchesSearch(book, u"x"_s, 235));
}

} // namespace
