// What an edit session keeps of the objects a change touches: put back as they were when the
// session rolls back, let go when it commits, nested sessions joining their outer one.
#include "TestSupport.h"

#include "EditSessions.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// An order with two items, the second marked deleted.
void Fill(TTestOrder& order)
{
    order.Customer.SetAsString(u"Alfa"_s);
    order.Note->Text.SetAsString(u"uwaga"_s);
    for (const int number : {1, 2}) {
        auto& item = static_cast<TTestItem&>(*order.Items->CreateItem());
        item.Number.SetValue(number);
    }
    // Has to come before SetDeleted, or the mark on the second item would be wiped with the rest.
    // What remains is "Alfa/uwaga 1 2d".
    order.ClearAllFlags();
    order.Items->GetItem(1)->SetDeleted(true);
}

// Its values and marks, as one text.
QString State(const TTestOrder& order)
{
    // Marks follow the number directly, so after Change the text reads "Beta/inna 1 2 3i": item 2
    // has lost its d and item 3 is new.
    QString state = order.Customer.GetAsString() + u'/' + order.Note->Text.GetAsString();
    for (int i = 0; i < order.Items->GetCount(); ++i) {
        const auto& item = static_cast<const TTestItem&>(*order.Items->GetItem(i));
        state += u' ' + QString::number(item.Number.GetValue()) +
                 (item.Deleted() ? u"d"_s : u""_s) + (item.Inserted() ? u"i"_s : u""_s);
    }
    return state;
}

// The change every case makes: the order's own value, its note, an item added, the deleted item
// back.
void Change(TTestOrder& order)
{
    order.Customer.SetAsString(u"Beta"_s);
    order.Note->Text.SetAsString(u"inna"_s);
    auto& added = static_cast<TTestItem&>(*order.Items->CreateItem());
    added.Number.SetValue(3);
    added.SetInserted(true);
    order.Items->GetItem(1)->SetDeleted(false);
}

TEST(EditSessions, KeptObjectsFollowTheSessionThatKeptThem)
{
    UseTestFactory();
    struct Case
    {
        const char* Name;
        std::function<void(TTestOrder&)> Run;
        // True when the order must end as Change leaves it, false when it must be back as Fill
        // made it.
        bool Changed;
    };
    const Case cases[] = {
        {"rolled back",
         [](TTestOrder& order) {
             // The session lives as long as this local, so leaving the lambda without Commit is
             // the roll-back.
             const auto session = BeginEditSession();
             KeepForRollBack(order);
             Change(order);
         },
         false},
        {"committed",
         [](TTestOrder& order) {
             const auto session = BeginEditSession();
             KeepForRollBack(order);
             Change(order);
             session->Commit();
         },
         true},
        {"an inner commit rolled back with its outer session",
         [](TTestOrder& order) {
             const auto outer = BeginEditSession();
             // Declared after outer and so destroyed first. Its commit passes the kept copy on to
             // outer, which is never committed and puts the order back.
             const auto inner = BeginEditSession();
             KeepForRollBack(order);
             Change(order);
             inner->Commit();
         },
         false},
        {"an inner roll-back inside a committed session",
         [](TTestOrder& order) {
             const auto outer = BeginEditSession();
             {
                 // The block ends inner before outer commits, so the order is already restored and
                 // the commit has nothing of it left to let go.
                 const auto inner = BeginEditSession();
                 KeepForRollBack(order);
                 Change(order);
             }
             outer->Commit();
         },
         false},
        {"kept again after a change: the first copy counts",
         [](TTestOrder& order) {
             const auto session = BeginEditSession();
             KeepForRollBack(order);
             order.Customer.SetAsString(u"Gamma"_s);
             // The order says "Gamma" by now. If this second copy replaced the first, the
             // roll-back would stop at "Gamma" instead of "Alfa".
             KeepForRollBack(order);
             Change(order);
         },
         false},
        {"kept again by a later session after the first committed",
         [](TTestOrder& order) {
             {
                 const auto first = BeginEditSession();
                 KeepForRollBack(order);
                 Change(order);
                 first->Commit();
             }
             // The first commit dropped its copy, so this session has to take a new one. Rolling
             // back "Gamma" therefore returns to "Beta", the changed state.
             const auto second = BeginEditSession();
             KeepForRollBack(order);
             order.Customer.SetAsString(u"Gamma"_s);
         },
         true},
        {"kept outside a session",
         [](TTestOrder& order) {
             // No session is open, so no copy is kept, and the session begun afterwards finds
             // nothing to undo.
             KeepForRollBack(order);
             Change(order);
             const auto session = BeginEditSession();
         },
         true},
    };
    // Both expected texts come from the same Fill and Change that the cases use. The ASSERT_NE
    // below stops the test if they were equal, as then no case could tell a roll-back from a
    // commit.
    TTestOrder reference;
    Fill(reference);
    const QString before = State(reference);
    Change(reference);
    const QString after = State(reference);
    ASSERT_NE(before, after);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TTestOrder order;
        Fill(order);
        c.Run(order);
        EXPECT_EQ(State(order), c.Changed ? after : before);
        // A session left open would turn the sessions of the next case into inner ones and change
        // what their commits mean.
        EXPECT_FALSE(InEditSession());
    }
}

TEST(EditSessions, OwnUndoStepsRunLatestFirstEachWhateverTheOthersThrow)
{
    // Declared outside the blocks because the steps hold it by reference and run while the
    // sessions are being destroyed.
    std::vector<int> ran;
    {
        const auto outer = BeginEditSession();
        OnRollBack([&] { ran.push_back(1); });
        {
            const auto inner = BeginEditSession();
            OnRollBack([&] {
                // Recorded before the throw, so the list shows that this step ran and that step 1
                // still followed it.
                ran.push_back(2);
                throw std::runtime_error("cannot undo");
            });
            OnRollBack([&] { ran.push_back(3); });
            inner->Commit();
        }
        // The committed inner session has ended, but its steps now wait with outer.
        EXPECT_TRUE(ran.empty());
    }
    // Steps were added as 1, 2, 3 across both sessions and run strictly backwards.
    EXPECT_EQ(ran, (std::vector<int>{3, 2, 1}));
    // Committed: nothing runs, also not at the next roll-back.
    ran.clear();
    {
        const auto session = BeginEditSession();
        OnRollBack([&] { ran.push_back(1); });
        session->Commit();
    }
    {
        // Has no steps of its own, so anything that ran here would be left over from the committed
        // session.
        const auto session = BeginEditSession();
    }
    EXPECT_TRUE(ran.empty());
    OnRollBack([&] { ran.push_back(1); });
    {
        const auto session = BeginEditSession();
    }
    EXPECT_TRUE(ran.empty()) << "a step outside a session is not kept";
}

} // namespace
