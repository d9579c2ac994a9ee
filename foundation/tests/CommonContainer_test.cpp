/*
 * Pins down the ownership, position and iterator rules of the typed and untyped containers. Items
 * note their own destruction in a set held by the fixture, so a test can change a container and
 * then compare both the remaining order, as a string of names, and the items freed so far. Raw
 * pointers kept by a test serve to identify items and must not be followed once the item is freed.
 */
#include "CommonContainer.h"
#include "CommonContainerU.h"

#include <QString>

#include <gtest/gtest.h>

#include <set>

using namespace Qt::StringLiterals;

namespace {

// Records its own destruction, so a test sees exactly which items were freed.
struct Tracked : TObject
{
    // The set is held by reference and written to in the destructor, so it has to outlive the
    // item. It keeps one entry per name, so items in a test need different names to be told apart.
    Tracked(char name, std::set<char>& destroyed) : Name(name), Destroyed(destroyed) {}
    ~Tracked() override { Destroyed.insert(Name); }
    char Name;
    std::set<char>& Destroyed;
};

// Shares just the TObject base with Tracked, so a checked cast from one to the other has to fail.
struct Other : TObject
{
};

class Containers : public testing::Test
{
protected:
    std::unique_ptr<Tracked> Make(char name) { return std::make_unique<Tracked>(name, FDestroyed); }

    // A B C D ... in an owning container; returns the raw items.
    std::vector<Tracked*> Fill(CommonContainer<Tracked>& c, const char* names)
    {
        std::vector<Tracked*> items;
        for (const char* n = names; *n; ++n) {
            // The pointer is noted first and wrapped again on the next line, which passes
            // ownership to the container. The returned vector only borrows.
            items.push_back(Make(*n).release());
            c.Add(std::unique_ptr<Tracked>(items.back()));
        }
        return items;
    }

    // An empty slot is shown as a dash, so "A-C" means three slots with nothing in the middle one.
    static std::string Names(const CommonContainer<Tracked>& c)
    {
        std::string s;
        for (int i = 0; i < c.Count(); ++i)
            s += c.Item(i) ? c.Item(i)->Name : '-';
        return s;
    }

    // Belongs to the fixture and therefore outlives the containers and items that are local to a
    // test body.
    std::set<char> FDestroyed;
};

TEST_F(Containers, AddInsertAndPositions)
{
    CommonContainer<Tracked> c;
    EXPECT_EQ(c.LastIndex(), -1);
    EXPECT_EQ(c.Last().Position(), -1);
    EXPECT_EQ(c.Add(Make('A')), 0);
    Fill(c, "BC");
    // An index past the end, like 5 with three items, appends, and so does -1. ABC becomes ABCx,
    // then ABCxy; z at 0 and w at 2 give zAwBCxy.
    c.Insert(Make('x'), 5);
    c.Insert(Make('y'), -1);
    c.Insert(Make('z'), 0);
    c.Insert(Make('w'), 2);
    EXPECT_EQ(Names(c), "zAwBCxy");
    EXPECT_EQ(c.Item(-1), nullptr);
    EXPECT_EQ(c.Item(c.Count()), nullptr);
    EXPECT_TRUE(c.OwnsItems());
}

TEST_F(Containers, OwningFreesOnDeleteClearAndDestruction)
{
    {
        CommonContainer<Tracked> c;
        const auto items = Fill(c, "ABCD");
        EXPECT_TRUE(c.Delete(items[0]));
        EXPECT_EQ(FDestroyed, (std::set<char>{'A'}));
        // Remove passes ownership to the caller, so B lives on until this pointer goes out of
        // scope at the end of the block. A second Remove of the same item finds nothing.
        std::unique_ptr<Tracked> removed = c.Remove(items[1]);
        ASSERT_TRUE(removed);
        EXPECT_EQ(removed.get(), items[1]);
        EXPECT_EQ(FDestroyed.count('B'), 0u);
        EXPECT_FALSE(c.Remove(items[1]));
        EXPECT_FALSE(c.Delete(items[1]));
        EXPECT_FALSE(c.Delete(c.Count()));
        EXPECT_FALSE(c.Delete(-1));
        // A and B are gone by now and the list is CD, so index 1 is D.
        EXPECT_TRUE(c.Delete(1));
        EXPECT_EQ(FDestroyed, (std::set<char>{'A', 'D'}));
    }
    EXPECT_EQ(FDestroyed, (std::set<char>{'A', 'B', 'C', 'D'}));
}

TEST_F(Containers, DetachAtKeepsTheSlot)
{
    CommonContainer<Tracked> c;
    Fill(c, "ABC");
    // Unlike Remove, this leaves an empty slot, and the later items keep their indexes.
    std::unique_ptr<Tracked> detached = c.DetachAt(1);
    EXPECT_EQ(c.Count(), 3);
    EXPECT_EQ(Names(c), "A-C");
    EXPECT_FALSE(c.DetachAt(3));
    c.Clear();
    EXPECT_EQ(FDestroyed, (std::set<char>{'A', 'C'}));
    EXPECT_EQ(c.Count(), 0);
    EXPECT_EQ(detached->Name, 'B');
}

TEST_F(Containers, MovingItems)
{
    CommonContainer<Tracked> c;
    const auto items = Fill(c, "ABCD");
    // The target index is counted before the item is taken out, and the item lands in front of
    // whatever stood there. A moved from 0 to 2 in ABCD goes before C, giving BACD.
    EXPECT_TRUE(c.MoveIndex(0, 2));
    EXPECT_EQ(Names(c), "BACD");
    EXPECT_TRUE(c.MoveIndex(3, 1));
    EXPECT_EQ(Names(c), "BDAC");
    // A move onto itself, or to an index equal to the count, is refused.
    EXPECT_FALSE(c.MoveIndex(1, 1));
    EXPECT_FALSE(c.MoveIndex(0, 4));
    // SetIndex is more lenient: 99 and -1 both mean the end, and it returns true even when the
    // item is there already.
    EXPECT_TRUE(c.SetIndex(items[1], 99));
    EXPECT_EQ(Names(c), "DACB");
    EXPECT_TRUE(c.SetIndex(items[1], -1));
    EXPECT_EQ(Names(c), "DACB");
    EXPECT_TRUE(c.SetIndex(items[1], 0));
    EXPECT_EQ(Names(c), "BDAC");
    EXPECT_TRUE(c.Swap(items[0], items[3]));
    EXPECT_EQ(Names(c), "BADC");
    EXPECT_TRUE(c.Move(items[0], items[3])); // lands just before D: one step forward is no move
    EXPECT_EQ(Names(c), "BADC");
    EXPECT_TRUE(c.Move(items[2], 0));
    EXPECT_EQ(Names(c), "CBAD");
    auto detached = c.DetachAt(2);
    EXPECT_FALSE(c.MoveIndex(2, 0)); // an empty slot does not move
    EXPECT_EQ(Names(c), "CB-D");
    // Both arguments are the detached A, which the container no longer holds.
    EXPECT_FALSE(c.Swap(items[0], detached.get()));
    EXPECT_TRUE(FDestroyed.empty());
}

TEST_F(Containers, BorrowingFreesNothing)
{
    CommonContainer<Tracked> owner;
    const auto items = Fill(owner, "AB");
    {
        BorrowingContainer<Tracked> view;
        EXPECT_FALSE(view.OwnsItems());
        view.AddAll(owner);
        // Duplicates are allowed, so the view now holds ABAB.
        view.AddAll(owner);
        EXPECT_EQ(view.Count(), 4);
        // Removes the first A and leaves BAB, which puts the other A at index 1 for the next line.
        EXPECT_TRUE(view.Delete(items[0]));
        EXPECT_EQ(view.Remove(1), items[0]);
        view.Clear();
    }
    EXPECT_TRUE(FDestroyed.empty());
    EXPECT_EQ(owner.Count(), 2);
}

TEST_F(Containers, Iterators)
{
    CommonContainer<Tracked> empty;
    auto it = empty.First();
    EXPECT_EQ(it.Current(), nullptr);
    EXPECT_EQ(it.Position(), -1);
    EXPECT_FALSE(it.Next());
    EXPECT_FALSE(it.Prior());

    CommonContainer<Tracked> c;
    const auto items = Fill(c, "AB");
    auto first = c.First();
    auto last = c.Last();
    EXPECT_TRUE(first.IsFirst());
    EXPECT_TRUE(last.IsLast());
    EXPECT_TRUE(first < last);
    EXPECT_FALSE(first == last);
    // A failed step leaves the iterator where it was; it neither wraps round nor runs off the end.
    EXPECT_FALSE(first.Prior());
    EXPECT_EQ(first.Position(), 0);
    EXPECT_TRUE(first.Next());
    EXPECT_EQ(first.Current(), items[1]);
    EXPECT_FALSE(first.Next());
    EXPECT_EQ(first.Position(), 1);
    EXPECT_TRUE(first == last);

    // A negative start is raised to 0 if there are items, while on an empty container the position
    // is -1.
    CommonContainer<Tracked>::Iterator negative(&c, -5);
    EXPECT_EQ(negative.Current(), items[0]);
    EXPECT_EQ(negative.Position(), 0);

    // Assigning through an owning iterator hands the replaced item back.
    std::unique_ptr<Tracked> replaced = negative.Assign(Make('Z'));
    EXPECT_EQ(replaced.get(), items[0]);
    EXPECT_EQ(Names(c), "ZB");

    BorrowingContainer<Tracked> view;
    view.AddAll(c);
    auto a = view.First();
    auto b = view.Last();
    // Copies the pointer from one slot to the other, so both name the same item. That works in a
    // view because it frees nothing.
    a.Assign(b);
    EXPECT_EQ(view.Item(0), view.Item(1));
}

TEST_F(Containers, TCommonContainerCapacityAndOwnership)
{
    TCommonContainer c;
    EXPECT_EQ(c.getZeroCount(), -1);
    EXPECT_EQ(c.getFirst(), nullptr);
    EXPECT_EQ(c.getLast(), nullptr);
    for (int i = 0; i < 100; ++i)
        c.Add(std::make_unique<Other>());
    // Capacity grows in steps of 100: the hundredth item still fits and the next one raises it to
    // 200. Clear gives the storage back, and growth starts again at 100.
    EXPECT_EQ(c.Capacity(), 100);
    EXPECT_EQ(c.getPointer(100), nullptr);
    c.Add(Make('A'));
    EXPECT_EQ(c.Capacity(), 200);
    c.Clear();
    EXPECT_EQ(c.Capacity(), 0);
    EXPECT_TRUE(FDestroyed.count('A'));
    c.Add(Make('B'));
    EXPECT_EQ(c.Capacity(), 100);
}

TEST_F(Containers, TCommonContainerRemovalAndSwap)
{
    auto c = std::make_unique<TCommonContainer>();
    auto a = Make('A');
    auto b = Make('B');
    auto d = Make('D');
    Tracked* pa = a.get();
    Tracked* pb = b.get();
    Tracked* pd = d.get();
    c->Add(std::move(a));
    c->Add(std::move(b));
    c->Add(std::move(d));
    // A, B, D becomes A, X, B, D, and the 99 below puts Y at the end, so B stands at 2.
    c->Insert(Make('X'), 1);
    c->Insert(Make('Y'), 99);
    EXPECT_EQ(c->getCount(), 5);
    EXPECT_EQ(c->getIndex(pb), 2);
    // An index equal to the count is out of range, and the swap does nothing.
    c->Swap(0, c->getCount());
    EXPECT_EQ(c->getIndex(pa), 0);
    c->Swap(pa, pd);
    EXPECT_EQ(c->getIndex(pa), 3);
    EXPECT_FALSE(c->Delete(c->getCount()));
    std::unique_ptr<TObject> taken = c->RemovePointer(pb);
    EXPECT_EQ(taken.get(), pb);
    EXPECT_FALSE(c->RemovePointer(pb));
    EXPECT_TRUE(c->Delete(pd));
    EXPECT_EQ(FDestroyed, (std::set<char>{'D'}));
    c.reset();
    // B is missing from the set because the pointer taken above still owns it.
    EXPECT_EQ(FDestroyed, (std::set<char>{'A', 'D', 'X', 'Y'}));
}

TEST_F(Containers, TypedAccessChecksTheClass)
{
    TCommonContainer c;
    c.Add(Make('A'));
    c.Add(std::make_unique<Other>());
    EXPECT_EQ(c.ItemAs<Tracked>(0)->Name, 'A');
    // An index out of range gives null, while an item of the wrong class throws, so the two cases
    // cannot be confused.
    EXPECT_EQ(c.ItemAs<Tracked>(5), nullptr);
    EXPECT_THROW(c.ItemAs<Tracked>(1), EInvalidCast);
    StreamedContainer streamed;
    TMemoryStream stream;
    EXPECT_THROW(streamed.LoadFromStream(stream), EAbstractError);
    EXPECT_THROW(streamed.SaveToStream(stream), EAbstractError);
}

} // namespace
