/*
 * Checks the base data object: ownership of children, copying and comparing, column ranges,
 * streaming, the property list and the marks that show pending changes. Small test classes stand
 * in for real records, and the tests that need them call UseTestFactory before making any.
 * Properties register with the object given to their constructor, so several tests make an object
 * first and then watch its list grow. The mark tests change something deep in an order and look
 * for the effect at its root.
 */
#include "DataObject.h"
#include "TestSupport.h"

#include "ObjectList.h"
#include "Stream.h"
#include "UndoGroups.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <new>
#include <vector>

using namespace Qt::StringLiterals;

TEST(DataObject, OwnerWithoutLinkColumnIsRecordedButNotAttached)
{
    TBasicDataObject owner(1);
    auto loose = std::make_unique<TBasicDataObject>(2, &owner, 0);
    EXPECT_EQ(loose->Owner(), &owner);
    EXPECT_EQ(owner.GetChildCount(), 0);
    auto& attached = owner.Attach(std::make_unique<TBasicDataObject>(2, &owner, 33));
    EXPECT_EQ(owner.GetChildCount(), 1);
    EXPECT_EQ(attached.LinkColumn(), 33);
}

TEST(DataObject, SetOwnerMovesOwnershipAndHandsBackAnOrphan)
{
    TBasicDataObject a(1), b(1);
    TBasicDataObject& child = a.Attach(std::make_unique<TBasicDataObject>(2, &a, 5));
    // Null is returned because the new owner has taken the child over. Only a move to no owner
    // hands the child back, and the caller must then keep the returned pointer. The object itself
    // is the same throughout, so the reference stays valid.
    EXPECT_EQ(child.SetOwner(&b), nullptr);
    EXPECT_EQ(a.GetChildCount(), 0);
    EXPECT_EQ(b.GetChild(0), &child);
    EXPECT_EQ(child.LinkColumn(), 5);
    auto orphan = child.SetOwner(nullptr);
    EXPECT_EQ(orphan.get(), &child);
    EXPECT_EQ(b.GetChildCount(), 0);
}

TEST(DataObject, FindChildObjectSearchesInsideBeforeTheNextSibling)
{
    TBasicDataObject root(1);
    auto& first = root.Attach(std::make_unique<TBasicDataObject>(7, &root, 1));
    root.Attach(std::make_unique<TBasicDataObject>(7, &root, 2));
    first.Attach(std::make_unique<TBasicDataObject>(7, &first, 3));
    auto& innerSecond = first.Attach(std::make_unique<TBasicDataObject>(7, &first, 4));
    // The index counts matches from 0, and the first child takes no number ahead of what lies
    // inside it: the object linked by 3 is match 0 and the one linked by 4 is match 1. Without the
    // inner search just the root's own children count, so match 1 is the second of them.
    EXPECT_EQ(root.FindChildObject(7, 1, true), &innerSecond);
    EXPECT_EQ(root.FindChildObject(7, 1, false), root.GetChild(1));
    EXPECT_EQ(root.FindChildObject(8, 0, true), nullptr);
}

TEST(DataObject, RestrictedCopyFollowsTheSourcesUpdateColumns)
{
    UseTestFactory();
    TTestItem source, target;
    source.Number.SetValue(5);
    source.Name = u"src"_s;
    // Column 0 stands for all columns: Number is copied although 501 was not included by itself.
    // The skip range is applied on top and holds back Name, which is 502.
    source.UpdateColumns().Include(0);
    source.SkipUpdateColumns().Include(502);
    ASSERT_TRUE(target.CopyValues(source, true, false));
    EXPECT_EQ(target.Number.GetValue(), 5);
    EXPECT_EQ(target.Name.GetAsString(), QString());

    TTestItem empty, target2;
    empty.Number.SetValue(9);
    target2.CopyValues(empty, true, false);
    EXPECT_EQ(target2.Number.GetValue(), 0); // empty update range: nothing in a restricted copy
    TTestNote note;
    // An object of another class is refused as a whole, and the result tells so.
    EXPECT_FALSE(target2.CopyValues(note, false, false));
}

TEST(DataObject, AssignCopiesFieldsAndLeavesSubObjectsOfAnotherShape)
{
    UseTestFactory();
    TTestOrder full;
    // A bare order is made without its sub-objects, so it has no note to copy from. Assign still
    // succeeds, takes over id, flags and values, and leaves the target's note as it was.
    TTestOrder bare(true);
    bare.SetId(12);
    bare.Customer = u"Kowalski"_s;
    bare.SetInserted(true);
    full.Note->Text = u"keep"_s;
    ASSERT_TRUE(full.Assign(bare));
    EXPECT_EQ(full.Id(), 12u);
    EXPECT_TRUE(full.Inserted());
    EXPECT_EQ(full.Customer.GetAsString(), u"Kowalski"_s);
    EXPECT_EQ(full.Note->Text.GetAsString(), u"keep"_s);

    auto clone = full.Clone();
    ASSERT_NE(clone, nullptr);
    ObjectComparison comparison;
    EXPECT_TRUE(full.Compare(*clone, comparison));
    EXPECT_TRUE(comparison.Items.empty());
}

TEST(DataObject, CompareListsValueDifferencesAndTellsTheShape)
{
    UseTestFactory();
    TTestItem a, b;
    a.Number.SetValue(1);
    b.Number.SetValue(2);
    b.Data.SetAsString(u"00"_s);
    ObjectComparison comparison;
    // The result tells only whether both objects have the same shape; differing values are
    // reported in Items and do not make it false. Name is equal on both sides and is not listed,
    // which leaves Number and Data.
    EXPECT_TRUE(a.Compare(b, comparison));
    ASSERT_EQ(comparison.Items.size(), 2u);
    EXPECT_EQ(comparison.Items[0].PropertyId, 501u);
    EXPECT_EQ(comparison.Items[0].ThisValue, u"1"_s);
    EXPECT_EQ(comparison.Items[0].OtherValue, u"2"_s);
    EXPECT_EQ(comparison.Items[1].TypeCode, 11u);
    // A difference in this property type is listed without its value, although b holds one.
    EXPECT_TRUE(comparison.Items[1].OtherValue.isEmpty());
    EXPECT_EQ(comparison.First, &a);

    TTestOrder full, bare(true);
    // The bare order lacks the sub-objects of the full one, so the shapes differ.
    EXPECT_FALSE(full.Compare(bare, comparison));
}

TEST(DataObject, UpdateColumnsAreCollectedOncePerType)
{
    UseTestFactory();
    TBasicDataObject root(1);
    auto& first = root.Attach(std::make_unique<TTestItem>(&root, 507));
    auto& second = root.Attach(std::make_unique<TTestItem>(&root, 508));
    first.UpdateColumns().Include(501);
    second.UpdateColumns().Include(502);
    QList<unsigned> ids, visited;
    // The second item has the type of the first, which has been visited by then, so its column 502
    // is not collected.
    root.CollectUpdateColumns(ids, visited);
    EXPECT_EQ(ids, QList<unsigned>({501}));
    EXPECT_EQ(JoinIds(ids + QList<unsigned>{7}), u"501;7"_s);
}

TEST(DataObject, StreamWithIdStartsWithTheLittleEndianId)
{
    TBasicDataObject o(1);
    o.SetId(1);
    TMemoryStream buffer;
    o.WriteToStreamWithId(buffer);
    // The length is given because the bytes contain zeros, at which a plain C string would end.
    // The object has no properties, so the four id bytes are the whole content.
    EXPECT_EQ(buffer.Bytes(), QByteArray("\x01\x00\x00\x00", 4));
    TBasicDataObject back(1);
    // Writing has left the position at the end, so it must go back to the start before reading.
    buffer.SetPosition(0);
    back.ReadFromStreamWithId(buffer, {});
    EXPECT_EQ(back.Id(), 1u);
}

TEST(DataObject, ClearValuesKeepsPlainLinkColumnsAndFlagsClearOverTheTree)
{
    UseTestFactory();
    TTestOrder order;
    order.NoteId.SetValue(44);
    order.Customer = u"x"_s;
    order.Note->Text = u"y"_s;
    order.ClearValues();
    // The link column keeps its value, while Customer and the text of the note below are emptied:
    // clearing goes down the tree but leaves links alone.
    EXPECT_EQ(order.NoteId.GetValue(), 44u);
    EXPECT_TRUE(order.Customer.IsEmpty());
    EXPECT_TRUE(order.Note->Text.IsEmpty());

    order.SetInserted(true);
    order.Note->SetDeleted(true);
    order.ClearAllFlags();
    EXPECT_FALSE(order.Inserted());
    EXPECT_FALSE(order.Note->Deleted());
    EXPECT_FALSE(order.Note->Pending());
}

TEST(DataObject, CollectObjectsOfTypeSkipsDeletedListItems)
{
    UseTestFactory();
    TTestOrder order;
    auto* kept = order.Items->CreateItem();
    auto* gone = order.Items->CreateItem();
    // The mark does not take the item out of the list, so the collecting has to pass over it.
    gone->SetDeleted(true);
    QList<TBasicDataObject*> found;
    order.CollectObjectsOfType(kItemType, found);
    EXPECT_EQ(found, QList<TBasicDataObject*>({kept}));
}

TEST(DataObject, PropertiesKeepTheirOrderPastTheInlineCapacity)
{
    TBasicDataObject object(1);
    std::vector<std::unique_ptr<TObjectProperty>> properties;
    // One more than twice the inline capacity, so the list must outgrow its inline storage while
    // the properties are being added.
    const int count = int(TPropertyList::kInline) * 2 + 1;
    for (int i = 0; i < count; ++i)
        properties.push_back(CreatePropertyOfType(TIntegerProperty::kTypeCode, &object, 3101 + i));
    // The count checked next would be one higher if the list accepted the same property twice.
    object.AddProperty(properties[3].get()); // already there: not added twice
    ASSERT_EQ(object.GetPropertyCount(), count);
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(object.GetProperty(i), properties[std::size_t(i)].get());
    EXPECT_EQ(object.FindProperty(3101 + count - 1), properties.back().get());
    EXPECT_THROW(object.GetProperty(count), std::out_of_range);
    EXPECT_THROW(object.GetProperty(-1), std::out_of_range);
}

namespace {

// An object whose properties lie in a block of its own at a layout's offsets.
class TLaidOutObject : public TBasicDataObject
{
public:
    TLaidOutObject(const TPropertyLayout& layout, void* block) : TBasicDataObject(1)
    {
        // The layout must be set before any property is made, because a property registers while
        // it is being constructed. The object does not own the block; the caller provides it and
        // keeps it alive.
        FProperties.UseLayout(layout, block);
    }
};

} // namespace

TEST(DataObject, PropertiesAtALayoutAreFoundBeforeAndAfterOneLyingElsewhere)
{
    constexpr std::size_t kSize = sizeof(TIntegerProperty);
    // Raw storage for two properties side by side. It needs the alignment of the property type
    // because objects are constructed in it by placement new.
    alignas(TIntegerProperty) std::byte block[2 * kSize];
    // Offset 0 belongs to id 3201 and offset kSize to id 3202, which is where the two placement
    // news below put them.
    const TPropertyLayout layout{{0, kSize}, {3201, 3202}};
    TLaidOutObject object(layout, block);
    auto* first = new (block) TIntegerProperty(&object, 1, 3201);
    auto* second = new (block + kSize) TIntegerProperty(&object, 2, 3202);
    ASSERT_EQ(object.GetPropertyCount(), 2);
    EXPECT_EQ(object.FindProperty(3202), second);
    EXPECT_EQ(object.IndexOfProperty(3201), 0);
    EXPECT_EQ(object.FindProperty(3203), nullptr);
    // Off the layout: the list keeps plain pointers from then on, in the same order.
    const std::unique_ptr<TObjectProperty> third =
        CreatePropertyOfType(TIntegerProperty::kTypeCode, &object, 3203);
    ASSERT_EQ(object.GetPropertyCount(), 3);
    EXPECT_EQ(object.GetProperty(0), first);
    EXPECT_EQ(object.GetProperty(1), second);
    EXPECT_EQ(object.GetProperty(2), third.get());
    EXPECT_EQ(object.FindProperty(3202), second);
    EXPECT_EQ(object.IndexOfProperty(3203), 2);
    // Objects made by placement new are not destroyed by their storage, so it is done by hand,
    // last made first, while the owning object still exists.
    second->~TIntegerProperty();
    first->~TIntegerProperty();
}

namespace {

// Two classes whose members begin alike and then differ, both with more members than the first
// block of plain pointers holds.
class TMembersA : public TBasicDataObject
{
public:
    TMembersA() : TBasicDataObject(1) {}
    TIntegerProperty First{this, 1, 3301};
    TVarcharProperty Second{this, {}, 3302};
    TIntegerProperty Third{this, 3, 3303};
    TIntegerProperty Fourth{this, 4, 3304};
    TIntegerProperty Fifth{this, 5, 3305};
    TIntegerProperty Sixth{this, 6, 3306};
};

// Shares its first two members with the other class; the third has another type and id. Thus 3303
// stands at index 2 there and at index 3 here, and positions learnt from one class would be wrong
// for the other.
class TMembersB : public TBasicDataObject
{
public:
    TMembersB() : TBasicDataObject(1) {}
    TIntegerProperty First{this, 1, 3301};
    TVarcharProperty Second{this, {}, 3302};
    TCurrencyProperty Other{this, {}, 3310};
    TIntegerProperty Third{this, 3, 3303};
    TIntegerProperty Fourth{this, 4, 3304};
    TIntegerProperty Fifth{this, 5, 3305};
};

// Reads the list through its public access by index, so that the whole order can be compared with
// the members' addresses at once.
std::vector<TObjectProperty*> PropertiesOf(const TBasicDataObject& object)
{
    std::vector<TObjectProperty*> properties;
    for (int i = 0; i < object.GetPropertyCount(); ++i)
        properties.push_back(object.GetProperty(i));
    return properties;
}

} // namespace

TEST(DataObject, MemberPropertiesOfEveryObjectAreListedInOrderAndFoundById)
{
    // Made in turns, so that each class's objects follow the other's.
    std::vector<std::unique_ptr<TMembersA>> as;
    std::vector<std::unique_ptr<TMembersB>> bs;
    for (int i = 0; i < 3; ++i) {
        as.push_back(std::make_unique<TMembersA>());
        bs.push_back(std::make_unique<TMembersB>());
    }
    for (const auto& a : as) {
        EXPECT_EQ(PropertiesOf(*a),
                  std::vector<TObjectProperty*>(
                      {&a->First, &a->Second, &a->Third, &a->Fourth, &a->Fifth, &a->Sixth}));
        EXPECT_EQ(a->FindProperty(3306), &a->Sixth);
        // Id 3310 exists just in the other class, so finding it here would mean that the classes
        // had been mixed up. The check of 3306 below does the same in the other direction.
        EXPECT_EQ(a->FindProperty(3310), nullptr);
        EXPECT_EQ(a->IndexOfProperty(3303), 2);
    }
    for (const auto& b : bs) {
        EXPECT_EQ(PropertiesOf(*b),
                  std::vector<TObjectProperty*>(
                      {&b->First, &b->Second, &b->Other, &b->Third, &b->Fourth, &b->Fifth}));
        EXPECT_EQ(b->FindProperty(3310), &b->Other);
        EXPECT_EQ(b->FindProperty(3306), nullptr);
        EXPECT_EQ(b->IndexOfProperty(3303), 3);
    }
    // A property made elsewhere joins the list after the members, and the members stay.
    const std::unique_ptr<TObjectProperty> extra =
        CreatePropertyOfType(TIntegerProperty::kTypeCode, as[1].get(), 3320);
    ASSERT_EQ(as[1]->GetPropertyCount(), 7);
    EXPECT_EQ(as[1]->GetProperty(6), extra.get());
    EXPECT_EQ(as[1]->FindProperty(3320), extra.get());
    EXPECT_EQ(as[1]->FindProperty(3302), &as[1]->Second);
    // The added property changes the list of its own object alone; another object of the same
    // class keeps its six members.
    EXPECT_EQ(as[2]->GetPropertyCount(), 6);
    EXPECT_EQ(as[2]->FindProperty(3320), nullptr);
}

TEST(DataObject, AssignCopiesColumnRangesBothToAndFromAnObjectWithout)
{
    UseTestFactory();
    TTestItem withRanges, plain, target;
    withRanges.UpdateColumns().Include(501);
    withRanges.RetrieveColumns().Exclude(0);
    ASSERT_TRUE(target.Assign(withRanges));
    EXPECT_TRUE(target.UpdateColumns().Contains(501));
    EXPECT_FALSE(target.RetrieveColumns().Contains(0));
    // Assigning from an object without ranges clears the target's ranges instead of leaving the
    // earlier ones in place.
    ASSERT_TRUE(target.Assign(plain));
    EXPECT_FALSE(target.UpdateColumns().Contains(501));
    EXPECT_TRUE(target.UpdateColumns().IsEmpty());
    EXPECT_FALSE(target.RetrieveColumns().HasSet());
    // Through a const reference the ranges can be asked without creating a set for an object that
    // has none.
    const TTestItem& untouched = plain;
    EXPECT_TRUE(untouched.SkipRetrieveColumns().IsEmpty());
    EXPECT_FALSE(untouched.RetrieveColumns().HasSet());
}

// An update finds what to store by the marks under an object without walking it: every way of
// marking something deep in the tree shows at the root, and clearing the flags takes the note
// away only once nothing under it is marked.
TEST(DataObject, EveryMarkUnderAnObjectShowsAtItsRoot)
{
    UseTestFactory();
    const std::pair<const char*, std::function<void(TTestOrder&)>> marks[] = {
        {"item changed", [](TTestOrder& o) { o.Items->GetItem(1)->MarkChanged(); }},
        {"item deleted", [](TTestOrder& o) { o.Items->MarkDeleted(o.Items->GetItem(0)); }},
        {"item added", [](TTestOrder& o) { o.Items->CreateItem(); }},
        {"item given a new one's flags",
         [](TTestOrder& o) { o.Items->GetItem(1)->Assign(TTestItem()); }},
        {"note changed", [](TTestOrder& o) { o.Note->MarkChanged(); }},
        {"note inserted", [](TTestOrder& o) { o.Note->SetInserted(true); }},
        {"removal undone",
         [](TTestOrder& o) {
             TBasicDataObject* item = o.Items->GetItem(0);
             // A failed assertion leaves just this lambda, not the whole test.
             ASSERT_TRUE(o.Items->RemoveItemWithUndo(item));
             // The item is marked while it is out of the list, and the order is cleared after
             // that. A mark seen at the root in the end must therefore have come with the undo.
             item->MarkChanged();
             o.ClearAllFlags();
             TUndoAction undo;
             undo.Kind = TUndoAction::Removal;
             undo.Object = item;
             o.Items->Undo(undo);
         }},
    };
    for (const auto& [name, mark] : marks) {
        // Adds the name of the case to a failure message, since all cases share the same checks.
        SCOPED_TRACE(name);
        TTestOrder order;
        order.Items->CreateItem();
        order.Items->CreateItem();
        // Creating items leaves marks of its own, as the case of the added item shows, so they are
        // cleared first. Otherwise the check after the change would pass whatever the change did.
        order.ClearAllFlags();
        ASSERT_FALSE(order.HasMarks());
        mark(order);
        EXPECT_TRUE(order.HasMarks());
        order.ClearAllFlags();
        EXPECT_FALSE(order.HasMarks());
        EXPECT_FALSE(order.Items->HasMarks());
    }

    // The changed mark cleared alone leaves an inserted item to be seen.
    TTestOrder order;
    order.ClearAllFlags();
    order.Items->CreateItem()->SetInserted(true);
    // Value 8 clears the changed mark and leaves the inserted one, so the root must still show
    // something. Value 2 then clears the inserted mark, and with nothing marked below it the
    // root's note goes too.
    order.ClearFlags(8);
    EXPECT_TRUE(order.HasMarks());
    order.ClearFlags(2);
    EXPECT_FALSE(order.HasMarks());
}
