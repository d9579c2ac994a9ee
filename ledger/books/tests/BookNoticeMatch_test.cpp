// Whether a committed change is what a book window holds already or changed the book under it.
#include "BookNoticeMatch.h"
#include "BookTestSupport.h"
#include "BookWndLogic.h"

#include "Book.h"
#include "BookItem.h"
#include "BookMonth.h"
#include "ChangeNotices.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace Lgdataspace;

namespace {

// Turns a match into a word, so that a failed EXPECT_STREQ prints "stale" beside "shown" and not
// two bare enum numbers.
const char* Name(BookNoticeMatch match)
{
    switch (match) {
    case BookNoticeMatch::Elsewhere:
        return "elsewhere";
    case BookNoticeMatch::Shown:
        return "shown";
    case BookNoticeMatch::Stale:
        return "stale";
    }
    return "";
}

} // namespace

TEST(BookNoticeMatch, TheWindowsOwnStoresAreShownOthersMakeTheBookStale)
{
    LedgerDatabase db;
    const std::uint32_t id = MakeStoredBook(2026, 1)->Id();
    // The book as a window holds it, and the same book as another window reads it.
    TBook held;
    held.SetId(id);
    held.Retrieve(2);
    // Each call reads the stored book into new objects, so an edit made through it reaches the
    // database without touching anything in held. The book lives until the end of the Edit that
    // asked for it.
    const auto other = [id] {
        auto book = std::make_unique<TBook>();
        book->SetId(id);
        book->Retrieve(0);
        return book;
    };
    // A reference into held's own March, so entries created or marked through it are stored by
    // StoreWholeBook(held). It stays usable because held is not retrieved again.
    TBookItemsList& march = *held.Months->FindMonth(3)->Items;
    // Matched as the window matches: while the commit is told, before the marks are cleared.
    std::optional<BookNoticeMatch> matched;
    // The callback keeps just the last match: if an edit told several notices, the later would
    // overwrite the earlier. It captures held and matched by reference, and both are declared
    // before the subscription, so they outlive it.
    TChangeSubscription subscription(
        [&](const TChangeNotice& notice) { matched = MatchBookNotice(held, notice); });

    struct Case
    {
        const char* Name;
        std::function<void()> Edit;
        BookNoticeMatch Expected;
    };
    // The cases share held and one database, so their order matters. The first March case adds the
    // entries that the next ones change and delete, and one is left for the cases elsewhere. Held
    // is never refreshed after a change made elsewhere, so its own stores have to come first.
    const Case cases[] = {
        {"another book changed",
         [] {
             auto book = MakeStoredBook(2025, 1);
             book->Months->FindMonth(2)->Status.SetValue(TBookMonth::Closed);
             StoreWholeBook(*book);
         },
         BookNoticeMatch::Elsewhere},
        {"two entries added here",
         [&] {
             for (const std::int64_t amount : {1500000, 1700000}) {
                 TBookItem& entry = *march.CreateItem();
                 entry.SetInserted(true);
                 entry.Amount.SetValue(Currency::FromRaw(amount));
             }
             // Both entries go into one store, so the match has to recognise two new entries at
             // once.
             StoreWholeBook(held);
         },
         BookNoticeMatch::Shown},
        {"an entry changed here",
         [&] {
             march.GetItem(0)->Amount.SetValue(Currency::FromRaw(2500000));
             march.GetItem(0)->MarkChanged();
             StoreWholeBook(held);
         },
         BookNoticeMatch::Shown},
        {"an entry deleted here",
         [&] {
             march.GetItem(march.GetCount() - 1)->SetDeleted(true);
             StoreWholeBook(held);
         },
         BookNoticeMatch::Shown},
        {"a month's status changed here",
         [&] {
             held.Months->FindMonth(3)->Status.SetValue(TBookMonth::Closed);
             StoreWholeBook(held);
         },
         BookNoticeMatch::Shown},
        {"an entry added elsewhere",
         [&] {
             auto book = other();
             TBookItem& entry = *book->Months->FindMonth(3)->Items->CreateItem();
             entry.SetInserted(true);
             StoreWholeBook(*book);
         },
         BookNoticeMatch::Stale},
        {"the entry changed elsewhere",
         [&] {
             auto book = other();
             TBookItem& entry = *book->Months->FindMonth(3)->Items->GetItem(0);
             entry.Amount.SetValue(Currency::FromRaw(7));
             entry.MarkChanged();
             StoreWholeBook(*book);
         },
         BookNoticeMatch::Stale},
        {"a month's status changed elsewhere",
         [&] {
             auto book = other();
             book->Months->FindMonth(5)->Status.SetValue(TBookMonth::Closed);
             StoreWholeBook(*book);
         },
         BookNoticeMatch::Stale},
        {"the entry deleted elsewhere",
         [&] {
             auto book = other();
             book->Months->FindMonth(3)->Items->GetItem(0)->SetDeleted(true);
             StoreWholeBook(*book);
         },
         BookNoticeMatch::Stale},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Without the reset, a match left by the previous case would pass for this one's when the
        // edit tells nothing.
        matched.reset();
        c.Edit();
        // Has to come before *matched, which is undefined on an empty optional. ASSERT also ends
        // the test here, so later cases don't run on a state this one failed to prepare.
        ASSERT_TRUE(matched.has_value()) << "the edit told nothing";
        EXPECT_STREQ(Name(*matched), Name(c.Expected));
    }
}
