/*
 * Exercises lists of data objects: holding and marking items, copying and swapping their values,
 * reading them from XML, and the requests they send to the server. Where a request matters, a
 * RecordingClient stands in for the server: it hands out the replies queued in advance and keeps
 * what was sent, so a reply must be queued before the call that consumes it. Deleted items stay in
 * the list with a mark, which is why many checks compare plain positions and counts with the
 * active ones.
 */
#include "ObjectList.h"
#include "SelectQuery.h"
#include "TestSupport.h"
#include "XML.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Items get id 0 unless one is given, which stands for a line not stored yet. The returned pointer
// is borrowed and must not be used once the list drops the item.
TTestItem* Add(TTestItemList& list, int number, std::uint32_t id = 0)
{
    TTestItem* item = list.CreateItem();
    item->Number.SetValue(number);
    item->SetId(id);
    return item;
}

QList<int> Numbers(const TTestItemList& list)
{
    QList<int> numbers;
    for (int i = 0; i < list.GetCount(); ++i)
        numbers.append(list.GetItem(i)->Number.GetValue());
    return numbers;
}

} // namespace

TEST(ObjectList, ItemsAreChildrenAndDeleteFreesOnce)
{
    UseTestFactory();
    TTestItemList list;
    TTestItem* a = Add(list, 1);
    Add(list, 2);
    EXPECT_EQ(list.GetChildCount(), 2);
    // Items are held as children, so the list claims no ownership of its own; a second owner would
    // free them twice.
    EXPECT_FALSE(list.GetOwnsItems());
    EXPECT_TRUE(list.DeleteItem(a));
    EXPECT_FALSE(list.DeleteItemAt(5));
    EXPECT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.GetChildCount(), 1);
    // The refused note was passed by unique_ptr, so the null result is the caller's sign that it
    // did not get in; the count stays 1.
    EXPECT_EQ(list.AddItem(std::make_unique<TTestNote>()), nullptr); // another type
    EXPECT_EQ(list.GetCount(), 1);
    TBasicObjectList mixed(TBasicObjectList::kMixedTypes);
    EXPECT_NE(mixed.AddItem(std::make_unique<TTestNote>()), nullptr);
}

TEST(ObjectList, MarkingDeletedDropsInsertedItems)
{
    UseTestFactory();
    TTestItemList list;
    // An item still to be inserted has nothing stored to delete, so it is dropped at once. The one
    // with id 9 stays, marked, so that its deletion can still be sent.
    Add(list, 1)->SetInserted(true);
    Add(list, 2, 9);
    list.MarkAllDeleted();
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_TRUE(list.GetItem(0)->Deleted());
    EXPECT_EQ(list.GetActiveCount(), 0);
    // Being in the list is not enough: a deleted item has no active position.
    EXPECT_EQ(list.ActiveIndexOf(list.GetItem(0)), -1);
}

TEST(ObjectList, NumberingAndActivePositions)
{
    UseTestFactory();
    TTestItemList list;
    // An empty list starts at 1; after the numbers 3 and 7 the next is 8.
    EXPECT_EQ(list.GetNextNumber(), 1);
    Add(list, 0)->SetItemNumber(3);
    Add(list, 0)->SetItemNumber(7);
    EXPECT_EQ(list.GetNextNumber(), 8);
    list.GetItem(0)->SetDeleted(true);
    TTestItem* third = Add(list, 0);
    // The third item is at index 2, but the deleted first one is skipped, which gives active
    // position 1.
    EXPECT_EQ(list.ActiveIndexOf(third), 1);
    list.Renumber();
    // Renumbering goes by place in the whole list: the third item gets 3, so the deleted one still
    // uses up a number. Counting active items alone would have given it 2.
    EXPECT_EQ(list.FindByNumber(3), third);
    list.SelectAll();
    EXPECT_EQ(list.GetActiveSelectedCount(), 2);
}

TEST(ObjectList, MoveItemValuesRotatesValuesNotObjects)
{
    UseTestFactory();
    TTestItemList list;
    TTestItem* first = Add(list, 1, 11);
    Add(list, 2, 12);
    Add(list, 3, 13);
    // The arguments are two blocks, each as start and length: item 0 and item 2. Value 1 goes to
    // the end while 2 and 3 move up. The objects and their ids stay put, so pointers held by
    // callers remain good: the first object now has number 2 and still id 11.
    list.MoveItemValues(0, 1, 2, 1);
    EXPECT_EQ(Numbers(list), QList<int>({2, 3, 1}));
    EXPECT_EQ(list.GetItem(0), first);
    EXPECT_EQ(first->Id(), 11u);
    // Start 0 with length 2 covers items 0 and 1, and the second block is item 1 again, so the
    // call changes nothing.
    list.MoveItemValues(0, 2, 1, 1); // overlapping blocks: nothing
    EXPECT_EQ(Numbers(list), QList<int>({2, 3, 1}));
    list.SwapItemValues(list.GetItem(0), list.GetItem(2));
    EXPECT_EQ(Numbers(list), QList<int>({1, 3, 2}));
}

TEST(ObjectList, SortUsesTheItemsComparison)
{
    UseTestFactory();
    TTestItemList list;
    for (const int n : {5, 3, 9, 1, 3, 7})
        Add(list, n);
    // With null given, the order comes from the items' own comparison; equal numbers, here the two
    // 3s, are both kept.
    list.Sort(nullptr);
    EXPECT_EQ(Numbers(list), QList<int>({1, 3, 3, 5, 7, 9}));
}

TEST(ObjectList, CopiesBetweenLists)
{
    UseTestFactory();
    TTestOrder owner;
    TTestItemList& source = *owner.Items;
    Add(source, 1, 21);
    Add(source, 2, 22)->SetDeleted(true);
    // Set to a value other than 0, so that the check on the fresh copy shows the link was cleared
    // and not merely never set.
    source.GetItem(0)->OrderId.SetValue(5);
    TTestItemList copy;
    // A plain copy takes the deleted line along, hence two items.
    ASSERT_TRUE(copy.Assign(source));
    EXPECT_EQ(copy.GetCount(), 2);
    TTestItemList fresh;
    // Copying as new leaves the deleted line out and makes the rest ready for insertion: id 0, the
    // inserted mark set, and the link to the old order reset from 5 to 0.
    ASSERT_TRUE(fresh.AssignAsNew(source));
    ASSERT_EQ(fresh.GetCount(), 1);
    EXPECT_EQ(fresh.GetItem(0)->Id(), 0u);
    EXPECT_TRUE(fresh.GetItem(0)->Inserted());
    EXPECT_EQ(fresh.GetItem(0)->OrderId.GetValue(), 0u);
    TBasicObjectList notes(kNoteType);
    // Lists of different item types neither copy nor compare; both calls report it by returning
    // false.
    EXPECT_FALSE(notes.Assign(source));
    EXPECT_FALSE(fresh.Compare(notes, *std::make_unique<ObjectComparison>()));
}

TEST(ObjectList, RetrieveByQueryIdsAndReadTheReply)
{
    UseTestFactory();
    RecordingClient client;
    TTestItemList list;
    list.GetQuery().SetQueryId(78);
    client.Replies.push_back("<select><columns><column symbol=\"1\" alias=\"id\"/></columns>"
                             "</select>");
    Add(list, 4);
    // The query is sent first, and its rows give the ids to retrieve. An empty result ends the
    // call after one request, and the item already in the list is left alone.
    list.Retrieve(0);
    EXPECT_EQ(client.Sent.size(), 1u); // no rows: no retrieve
    EXPECT_EQ(list.GetCount(), 1);

    client.Replies.push_back("<select><columns><column symbol=\"1\" alias=\"id\"/></columns>"
                             "<record><fld value=\"31\"/></record><record><fld value=\"32\"/>"
                             "</record></select>");
    // The reply is written by a list's own XML writer, so its form is the one the reader takes.
    TTestItemList reply;
    Add(reply, 10, 31);
    Add(reply, 20, 32);
    client.Replies.push_back(reply.XMLText());
    list.Retrieve(1);
    // Index 2, because two queries went before it: the empty one and the one that returned 31 and
    // 32. The ids travel joined by semicolons, and the items read back replace the old one.
    EXPECT_EQ(client.Pairs(2), QStringList({u"action=6"_s, u"objecttype=50"_s, u"mode=1"_s,
                                            u"id=31;32"_s, u"listcount=1"_s}));
    EXPECT_EQ(Numbers(list), QList<int>({10, 20}));

    client.Replies.push_back("<object><record listcount=\"1\"><record type=\"50\"/></record>"
                             "</object>");
    TTestItemList byIds;
    Add(byIds, 1, 5);
    // No query is set here, so the ids come from the list's items. The record in the reply has a
    // type but no id, and the read ends in an exception.
    EXPECT_THROW(byIds.Retrieve(0), EInvalidResponse);
}

TEST(ObjectList, MixedListsSendTypesAndNeedThemInReplies)
{
    UseTestFactory();
    RecordingClient client;
    TBasicObjectList mixed(TBasicObjectList::kMixedTypes);
    auto note = std::make_unique<TTestNote>();
    note->SetId(3);
    mixed.AddItem(std::move(note));
    client.Replies.push_back(
        "<?xml version=\"1.0\"?><object><record listcount=\"2\">"
        "<record type=\"70\" id=\"3\"><fld column=\"701\" value=\"n\"/></record>"
        "<record type=\"50\" id=\"4\"/></record></object>");
    mixed.Retrieve(0);
    // A mixed list has no single item type to send, so the types of its items go along with the
    // ids.
    EXPECT_EQ(client.Last().Value("type"), u"70"_s);
    ASSERT_EQ(mixed.GetCount(), 2);
    EXPECT_EQ(mixed.GetItem(1)->ObjectType(), kItemType);
    XML doc;
    ASSERT_TRUE(doc.Parse("<r listcount=\"1\"><record id=\"4\"/></r>").Ok());
    // The same lack of a common type means a record without a type attribute cannot be turned into
    // an item, so the read throws.
    EXPECT_THROW(mixed.ReadFromXML(*doc.GetRootElement(), false, false), EInvalidResponse);
}

TEST(ObjectList, KeepFlagReadsIntoExistingItemsOnlyWhenCountsMatch)
{
    UseTestFactory();
    TTestItemList list;
    Add(list, 1, 1);
    XML doc;
    ASSERT_TRUE(
        doc.Parse("<r><record type=\"50\" id=\"8\"/><record type=\"50\" id=\"9\"/></r>").Ok());
    // Two records against one item: nothing is read into it and it keeps id 1.
    list.ReadFromXML(*doc.GetRootElement(), false, true);
    EXPECT_EQ(list.GetItem(0)->Id(), 1u);
    Add(list, 2, 2);
    // Now both sides have two, and records go to items by position: the second item changes from
    // id 2 to 9.
    list.ReadFromXML(*doc.GetRootElement(), false, true);
    EXPECT_EQ(list.GetItem(1)->Id(), 9u);
}

TEST(ObjectList, InsertUpdateDeleteLockAndDiscard)
{
    UseTestFactory();
    RecordingClient client;
    TTestOrder order;
    TTestItemList& list = *order.Items;
    Add(list, 1, 5)->SetInserted(true);
    Add(list, 2, 6)->SetReferential(true);
    list.Insert();
    EXPECT_EQ(client.Pairs(0).mid(0, 3),
              QStringList({u"action=4"_s, u"objecttype=50"_s, u"listcount=0"_s}));
    // The payload travels as base64. For an insert it starts straight with the list's record,
    // while the update below sends a document with its XML declaration.
    const QByteArray inserted = QByteArray::fromBase64(client.Last().Value("objectxml").toLatin1());
    EXPECT_TRUE(inserted.startsWith("<record listcount=\"2\" >"));
    EXPECT_EQ(list.GetInsertedCount(), 0);

    // Columns skipped in updates are named in the request, as is the true argument, which goes out
    // as dismiss.
    list.SkipUpdateColumns().Include(504);
    list.Update(true);
    const QByteArray updated = QByteArray::fromBase64(client.Last().Value("objectxml").toLatin1());
    EXPECT_TRUE(updated.startsWith("<?xml"));
    EXPECT_TRUE(XmllintAccepts(updated));
    EXPECT_EQ(client.Last().Value("dismiss"), u"1"_s);
    EXPECT_EQ(client.Last().Value("skipcolumns"), u"504"_s);

    // Item 6 is referential, so the request names 5 alone.
    list.Delete();
    EXPECT_EQ(client.Pairs(client.Sent.size() - 1),
              QStringList({u"action=8"_s, u"objecttype=50"_s, u"id=5"_s}));
    // With both items referential there is nothing to delete, and no request goes out.
    list.GetItem(0)->SetReferential(true);
    const auto sent = client.Sent.size();
    list.Delete();
    EXPECT_EQ(client.Sent.size(), sent);

    client.Replies.push_back("NO");
    EXPECT_FALSE(list.IsLocked());
    // Referential items do count for the lock question. That 5 is here as well shows that the
    // delete did not take it out of the list.
    EXPECT_EQ(client.Last().Value("id"), u"5;6"_s);
    TTestItemList empty;
    // Unlike a delete with nothing to do, discarding an empty list does send a request, with the
    // id key present and empty.
    empty.Discard();
    EXPECT_TRUE(client.Last().Has("id"));
    EXPECT_TRUE(client.Last().Value("id").isEmpty());
}

TEST(ObjectList, RetrieveColumnsComeFromAFreshItem)
{
    UseTestFactory();
    TTestItemList list;
    list.SkipRetrieveColumns().Include(504).Include(505);
    QList<unsigned> ids, visited;
    // The list has no items to ask, yet the columns are found; 504 and 505 are missing because
    // they were skipped.
    list.CollectRetrieveColumns(ids, visited);
    EXPECT_EQ(ids, QList<unsigned>({501, 502, 503, 506, 507, 508}));
}

namespace {

// An order's values and its lines as a reader of the tree sees them, marks and ids included.
QStringList Described(const TTestOrder& order)
{
    QStringList lines{order.Customer.GetValue(), QString::number(order.NoteId.GetValue()),
                      order.Note->Text.GetValue()};
    for (int i = 0; i < order.Items->GetCount(); ++i) {
        const TTestItem& item = *order.Items->GetItem(i);
        lines << QStringList{QString::number(item.Id()),
                             item.Inserted() ? u"i"_s : u"-"_s,
                             item.Deleted() ? u"d"_s : u"-"_s,
                             item.Number.GetAsString(),
                             item.Name.GetValue(),
                             item.Amount.GetAsString(),
                             item.Memo.GetValue(),
                             QString::fromLatin1(item.Data.GetAsUTF8()),
                             item.Day.GetAsString(),
                             item.OrderId.GetAsString()}
                     .join(u'|');
    }
    return lines;
}

struct SwapSide
{
    const char* Customer;
    // Lines: a stored one has an id, one with id 0 is still to be inserted; a negative number
    // marks a stored line deleted.
    std::vector<std::pair<std::uint32_t, int>> Lines;
};

void Fill(TTestOrder& order, const SwapSide& side, std::uint32_t noteId)
{
    order.Customer.SetAsString(QString::fromUtf8(side.Customer));
    order.NoteId.SetValue(noteId);
    order.Note->Text.SetAsString(u"Uwagi %1"_s.arg(noteId));
    // The sign of the number marks deletion and is dropped for Number alone. The pair {11, -1}
    // gives Number 1, Amount -1.25, Data "-7", Day 45999, OrderId 911 and the deleted mark. With
    // id 0 the OrderId is 0 and the line is marked inserted.
    for (const auto& [id, number] : side.Lines) {
        TTestItem* item = Add(*order.Items, std::abs(number), id);
        item->Name.SetAsString(u"Pozycja %1 – „zażółć”"_s.arg(number));
        item->Amount.SetAsString(u"%1.25"_s.arg(number));
        item->Memo.SetAsString(u"opis %1"_s.arg(id));
        item->Data.SetAsUTF8(QByteArray::number(number * 7));
        item->Day.SetValue(46000 + number);
        item->OrderId.SetValue(id ? 900 + id : 0);
        item->SetInserted(id == 0);
        item->SetDeleted(number < 0);
    }
}

} // namespace

// Exchanging two trees' values leaves each as copying the other's values through a copy does:
// the own values and those of single children move, the links stay, and each list's lines are
// marked deleted and followed by new copies of the other's live lines.
TEST(ObjectList, SwappingValuesEqualsCopyingThroughACopy)
{
    UseTestFactory();
    // The pairs cover unequal line counts, a side without lines, lines not stored yet on both
    // sides, and deleted lines together with an empty customer.
    const std::vector<std::pair<SwapSide, SwapSide>> cases = {
        {{"Alfa", {{11, 1}, {12, 2}}}, {"Beta", {{21, 3}}}},
        {{"Alfa", {}}, {"Beta", {{21, 3}, {22, 4}}}},
        {{"Alfa", {{0, 5}, {11, 1}}}, {"Beta", {{0, 6}}}},
        {{"Alfa", {{11, -1}, {12, 2}}}, {"", {{21, -3}, {0, 7}}}},
    };
    for (const auto& [left, right] : cases) {
        SCOPED_TRACE(left.Customer);
        TTestOrder a;
        TTestOrder b;
        Fill(a, left, 31);
        Fill(b, right, 32);
        TTestOrder copiedA;
        TTestOrder copiedB;
        Fill(copiedA, left, 31);
        Fill(copiedB, right, 32);
        // The reference result: a second pair filled alike is exchanged by three copies. The spare
        // must take the first order's values before they are overwritten.
        TTestOrder temp;
        temp.AssignValues(copiedA);
        copiedA.AssignValues(copiedB);
        copiedB.AssignValues(temp);

        ASSERT_TRUE(a.SwapValues(b));
        EXPECT_EQ(Described(a), Described(copiedA));
        EXPECT_EQ(Described(b), Described(copiedB));
        TTestNote other;
        // An order and a note have different types, so the swap is refused.
        EXPECT_FALSE(a.SwapValues(other));
    }
}
