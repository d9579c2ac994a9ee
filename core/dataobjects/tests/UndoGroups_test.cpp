/*
 * Exercises undo groups through a project that holds one order with a list of two items. The tests
 * record steps through the order and its list, then run Undo and check values, item positions and
 * the number of groups kept. One test fills a group by hand to see what Release frees.
 */
#include "TestSupport.h"
#include "UndoGroups.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The project owns the order, so the other members are borrowed pointers. No step is open while
// the values are set, so each test starts without undo groups.
struct Fixture
{
    Fixture()
    {
        UseTestFactory();
        order = &project.Attach(std::make_unique<TTestOrder>());
        order->Customer = u"before"_s;
        list = order->Items;
        kept = list->CreateItem();
        removed = list->CreateItem();
        kept->Number.SetValue(1);
        removed->Number.SetValue(2);
    }
    TDBAppProject project;
    TTestOrder* order;
    TTestItemList* list;
    TTestItem* kept;
    TTestItem* removed;
};

} // namespace

TEST(UndoGroups, UndoRunsBackwardsAndTheInverseReplays)
{
    Fixture f;
    f.project.BeginUndoStep(5);
    ASSERT_NE(f.order->AddUndoAction(), nullptr);
    f.order->Customer = u"after"_s;
    ASSERT_TRUE(f.list->RemoveItemWithUndo(f.removed));
    TTestItem* added = f.list->AddNewUndoable();
    ASSERT_NE(added, nullptr);
    ASSERT_TRUE(f.project.EndUndoStep());
    ASSERT_EQ(f.project.UndoGroupCount(), 1);
    TUndoGroup& group = *f.project.UndoGroup(0);
    EXPECT_EQ(group.Tag, 5);
    ASSERT_EQ(group.GetActionCount(), 3);

    // Taken before Undo runs, while the order still holds "after", since that is the value the
    // inverse must bring back. Its actions come in reverse order and with opposite kinds.
    auto inverse = group.CreateInverse();
    ASSERT_EQ(inverse->GetActionCount(), 3);
    EXPECT_EQ(inverse->GetAction(0)->Kind, TUndoAction::Removal);
    EXPECT_EQ(inverse->GetAction(1)->Kind, TUndoAction::Addition);
    EXPECT_EQ(inverse->GetAction(2)->Kind, TUndoAction::ValueChange);
    EXPECT_EQ(static_cast<TTestOrder*>(inverse->GetAction(2)->Object)->Customer.GetAsString(),
              u"after"_s);

    group.Undo();
    EXPECT_EQ(f.order->Customer.GetAsString(), u"before"_s);
    ASSERT_EQ(f.list->GetCount(), 2);
    EXPECT_EQ(f.list->GetItem(1), f.removed);
    EXPECT_EQ(f.list->IndexOf(added), -1);

    // The kept item stays at index 0 and the added one returns at index 1.
    inverse->Undo();
    EXPECT_EQ(f.order->Customer.GetAsString(), u"after"_s);
    EXPECT_EQ(f.list->IndexOf(f.removed), -1);
    EXPECT_EQ(f.list->IndexOf(added), 1);
}

TEST(UndoGroups, ReleaseFreesRemovedItemsOnceAndOnlyThem)
{
    Fixture f;
    TUndoGroup group;
    TUndoAction* removal = group.AddAction();
    f.list->RemoveItemWithUndo(f.removed); // no open step: records nothing
    removal->Kind = TUndoAction::Removal;
    removal->Target = f.list;
    removal->Object = f.removed;
    TUndoAction* addition = group.AddAction();
    addition->Kind = TUndoAction::Addition;
    addition->Target = f.list;
    addition->Object = f.kept;
    // Counted after the removal, so the drop by one below is the work of Release: until then the
    // removed item is still a child of the list.
    const int children = f.list->GetChildCount();
    group.Release();
    EXPECT_EQ(removal->Object, nullptr);
    EXPECT_EQ(f.list->GetChildCount(), children - 1);
    EXPECT_EQ(f.list->GetItem(0), f.kept);
    group.Release(); // nothing left to free
}

TEST(UndoGroups, StepsWithoutActionsAndCancelledSteps)
{
    Fixture f;
    EXPECT_EQ(f.project.NewUndoAction(), nullptr);
    EXPECT_EQ(f.list->CreateItemAsUndoStep(3)->ObjectType(), kItemType);
    EXPECT_EQ(f.project.UndoGroupCount(), 1);
    // This item is not in the list, so the step ends without an action and no group is kept.
    TTestItem stranger;
    EXPECT_FALSE(f.list->RemoveItemAsUndoStep(4, &stranger));
    EXPECT_EQ(f.project.UndoGroupCount(), 1);
    EXPECT_TRUE(f.order->RecordUndoStep(6));
    EXPECT_EQ(f.project.UndoGroupCount(), 2);

    // Without a project there is nowhere to record, yet an item can still be created.
    TTestOrder outside;
    EXPECT_EQ(outside.AddUndoAction(), nullptr);
    EXPECT_FALSE(outside.RecordUndoStep(1));
    EXPECT_NE(outside.Items->CreateItemAsUndoStep(2), nullptr);

    TUndoGroup empty;
    empty.Tag = 9;
    empty.Undo();
    auto inverse = empty.CreateInverse();
    EXPECT_EQ(inverse->GetActionCount(), 0);
    EXPECT_EQ(inverse->Tag, 9);
}

// The typed insertions give the list's own item class and record one undoable step each.
TEST(UndoGroups, TypedInsertionsAreUndoable)
{
    Fixture f;
    TTestItem* last = f.list->AddNewInGroup(3);
    ASSERT_NE(last, nullptr);
    TTestItem* first = f.list->InsertNewInGroup(4, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(f.list->GetItem(0), first);
    EXPECT_EQ(f.project.UndoGroupCount(), 2);
    f.project.BeginUndoStep(5);
    EXPECT_NE(f.list->AddNewUndoable(), nullptr);
    EXPECT_NE(f.list->InsertNewUndoable(1), nullptr);
    EXPECT_TRUE(f.project.EndUndoStep());
    EXPECT_EQ(f.list->GetCount(), 6);
    // Undone newest first. Six items lose the two of group 2, then the one inserted at the front
    // by group 1, which leaves three with the item of group 0 last.
    f.project.UndoGroup(2)->Undo();
    f.project.UndoGroup(1)->Undo();
    EXPECT_EQ(f.list->GetActiveCount(), 3) << "the step's two items and the inserted one go";
    EXPECT_EQ(f.list->GetActiveItem(2), last);
}
