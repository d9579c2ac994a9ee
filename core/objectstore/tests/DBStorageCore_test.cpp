/*
 * Checks the object store through its public calls, with the small invoice, line, note and
 * contractor model of the test header. Most tests build their own in-memory store, put objects or
 * whole trees into it, change or delete some, then read them back into fresh objects and compare.
 * Nothing is shared between tests, so expected ids can be written out as plain numbers.
 * StoreInvoice supplies the trees, LineNames and TreeText turn a tree into something comparable,
 * and ErrorCodeOf turns a raised storage error into a number.
 */
#include "DBStorageCore.h"

#include "StoreTestModel.h"
#include "Stream.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Dbstorage;
using namespace storetest;
using namespace Qt::StringLiterals;

namespace {

// Runs the action and gives the code of the storage error it raised, or 0 when it raised none, so
// a test can expect 0 to mean success. Only EStorageError and its subclasses are caught; another
// exception passes through and fails the test.
std::uint32_t ErrorCodeOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const EStorageError& e) {
        return e.Code();
    }
    return 0;
}

// An invoice with a note and the given lines, stored as a tree.
std::uint32_t StoreInvoice(TTestStore& store, const QString& number,
                           std::initializer_list<const char*> lines)
{
    // The model creates the note together with the invoice, so it can be filled at once, while
    // lines exist only after CreateItem.
    TInvoice invoice;
    invoice.Number = number;
    // Polish letters, angle brackets, an ampersand and quotes are in the text on purpose: a test
    // that reads the note back also shows that none of them is altered on the way through the
    // store.
    invoice.Note->Text = u"Zapłata <przelewem> & \"gotówką\""_s;
    for (const char* name : lines)
        invoice.Lines->CreateItem()->Name = QString::fromUtf8(name);
    store.InsertObjectTree(invoice);
    // The insert writes the new id into the object it was given, so the id can be read only after
    // it.
    return invoice.Id();
}

// Names in list order, so comparing the result checks the order and the number of lines as well as
// their text.
QStringList LineNames(const TInvoice& invoice)
{
    QStringList names;
    for (int i = 0; i < invoice.Lines->GetCount(); ++i)
        names << invoice.Lines->GetItem(i)->Name.GetValue();
    return names;
}

// A tree's values and the marks of its lines, as a read leaves them.
std::string TreeText(const TInvoice& invoice)
{
    // The written values alone would not show a leftover mark or item number, so five numbers per
    // line and the list's child count are appended. Two trees give the same text only if all of
    // these agree.
    QByteArrayList lines;
    invoice.WriteXML(lines, false, true);
    for (int i = 0; i < invoice.Lines->GetCount(); ++i) {
        const TLine& line = *invoice.Lines->GetItem(i);
        lines << QByteArray::number(line.Pending()) + QByteArray::number(line.Inserted()) +
                     QByteArray::number(line.Deleted()) + QByteArray::number(line.Selected()) +
                     QByteArray::number(line.ItemNumber());
    }
    lines << QByteArray::number(invoice.Lines->GetChildCount());
    return lines.join('\n').toStdString();
}

} // namespace

TEST(TDBStorageCore, RegisteringTwiceKeepsTheFirstContainer)
{
    TTestStore store;
    const int count = store.GetContainerCount();
    // Dictionary class, file name and the remaining arguments are given other values than the
    // first registration used, so the checks below would notice if any of the two that are read
    // back had been replaced.
    TGlobalContainer& again = store.RegisterClass(kContractor, {}, u"other.dat"_s, false, 99);
    EXPECT_EQ(&again, store.FindContainer(kContractor));
    EXPECT_EQ(again.GetDictionaryClassId(), kContractorDict);
    EXPECT_EQ(again.GetFileName(), u"Data\\contractors.dat"_s);
    EXPECT_EQ(store.GetContainerCount(), count);
    EXPECT_EQ(store.FindContainer(4242), nullptr);
}

TEST(TDBStorageCore, IdsStartAtOneAndAreNeverReused)
{
    TTestStore store;
    // One object is inserted again and again: each insert stores a separate copy and overwrites
    // the id held here, so the id left by the previous round doesn't matter.
    TContractor c;
    for (std::uint32_t expected : {1u, 2u, 3u}) {
        store.InsertObject(c);
        EXPECT_EQ(c.Id(), expected);
    }
    store.DeleteAllObjects(kContractor);
    EXPECT_EQ(store.GetObjectCount(kContractor), 0);
    store.InsertObject(c);
    // Three ids were handed out before the delete, so the next is 4, and after ClearAll it is 5.
    // Emptying a class or the whole store does not restart the counter; otherwise a reference kept
    // elsewhere could come to name a different object.
    EXPECT_EQ(c.Id(), 4u);
    store.ClearAll();
    store.InsertObject(c);
    EXPECT_EQ(c.Id(), 5u);
}

TEST(TDBStorageCore, UnregisteredClassesRaiseCodeFiveOrDoNothing)
{
    TTestStore store;
    // A data object whose class id, 4242, is not registered in the store.
    struct Stray : TBasicDataObject
    {
        Stray() : TBasicDataObject(4242) {}
    } object;
    EXPECT_EQ(ErrorCodeOf([&] { store.InsertObject(object); }), 5u);
    EXPECT_EQ(ErrorCodeOf([&] { store.RetrieveObject(object); }), 5u);
    EXPECT_EQ(ErrorCodeOf([&] { store.UpdateObject(object); }), 5u);
    EXPECT_EQ(ErrorCodeOf([&] { store.DeleteObjectById(4242, 1); }), 5u);
    EXPECT_EQ(ErrorCodeOf([&] { store.DeleteAllObjects(4242); }), 5u);
    EXPECT_EQ(ErrorCodeOf([&] { store.ObjectExists(4242, 1); }), 5u);
    EXPECT_EQ(ErrorCodeOf([&] { store.GetObjectCount(4242); }), 5u);
    EXPECT_EQ(ErrorCodeOf([&] { store.DeleteDictionaryObjects(4242); }), 5u);
    // The three calls from here on accept an unknown class quietly. The last two return nothing to
    // compare; the test passes simply because they do not throw.
    const TDuplicationParams params{1, 0};
    EXPECT_EQ(store.ResolveDuplicates(object, &params), 0u);
    const int one = 1;
    store.AddToDictionary(object, &one);
    store.RetrieveObjectTree(object);
}

TEST(TDBStorageCore, RetrieveMissingRaisesUnlessReferential)
{
    TTestStore store;
    TNote note;
    note.SetId(7);
    EXPECT_EQ(ErrorCodeOf([&] { store.RetrieveObject(note); }), 14u);
    EXPECT_EQ(ErrorCodeOf([&] { store.UpdateObject(note); }), 14u);
    // A referential object may name something that is not stored, so the same read of id 7 that
    // raised code 14 now ends without an error.
    note.SetReferential(true);
    EXPECT_EQ(ErrorCodeOf([&] { store.RetrieveObject(note); }), 0u);
}

TEST(TDBStorageCore, InsertStoresACopyAndUpdateCopiesOnlyMarkedColumns)
{
    TTestStore store;
    TLine line;
    line.Name = u"Śruba"_s;
    line.Amount.SetValue(Currency::FromRaw(12345));
    line.Owner.SetValue(9);
    store.InsertObject(line);
    // Changing the caller's object after the insert must not reach the stored one, which the read
    // below confirms.
    line.Name = u"changed after insert"_s;

    TLine read;
    read.SetId(line.Id());
    store.RetrieveObject(read);
    EXPECT_EQ(read.Name.GetValue(), u"Śruba"_s);

    TLine update;
    update.SetId(line.Id());
    update.Name = u"Nakrętka"_s;
    update.Amount.SetValue(Currency::FromRaw(1));
    update.Owner.SetValue(10);
    // Only the name and the owner are marked. The amount is also set, to raw 1, but is left out,
    // so the stored 12345 has to survive the update.
    update.UpdateColumns().Include(1103).Include(kLineOwner);
    store.UpdateObject(update);
    store.RetrieveObject(read);
    EXPECT_EQ(read.Name.GetValue(), u"Nakrętka"_s);
    EXPECT_EQ(read.Amount.GetValue().Raw(), 12345);
    // Re-keyed: the index finds it under the new owner only.
    const TDataObjectsMultiIndex* byOwner = store.FindContainer(kLine)->FindMultiIndex(kLineOwner);
    EXPECT_EQ(byOwner->Count(9), 0u);
    EXPECT_EQ(byOwner->Count(10), 1u);
}

// An indexed value that no index can hold (a load refuses it) is refused by an update, and the
// stored object keeps every value it had: otherwise the store would hold what it can save but
// never load again.
TEST(TDBStorageCore, AnUpdateToAKeyPastTheIndexLimitChangesNothing)
{
    TTestStore store;
    TLine line;
    line.Name = u"Śruba"_s;
    line.Owner.SetValue(9);
    store.InsertObject(line);
    TLine update;
    update.SetId(line.Id());
    update.Name = u"Nakrętka"_s;
    // One more than the largest key an index accepts. The name is marked in the same update, so an
    // update that copied columns before checking the key would leave the new name behind and fail
    // the checks below.
    update.Owner.SetValue(kMaxIndexSize + 1);
    update.UpdateColumns().Include(1103).Include(kLineOwner);
    EXPECT_THROW(store.UpdateObject(update), EMaxIndexSizeExceeded);
    TLine read;
    read.SetId(line.Id());
    store.RetrieveObject(read);
    EXPECT_EQ(read.Name.GetValue(), u"Śruba"_s);
    EXPECT_EQ(read.Owner.GetValue(), 9u);
    const TDataObjectsMultiIndex* byOwner = store.FindContainer(kLine)->FindMultiIndex(kLineOwner);
    EXPECT_EQ(byOwner->Count(9), 1u);

    TMemoryStream saved;
    store.SaveToStream(saved, false);
    // Writing leaves the stream at its end; without going back to the start the load would not see
    // what was saved.
    saved.SetPosition(0);
    TTestStore again;
    EXPECT_NO_THROW(again.LoadFromStream(saved));
}

TEST(TDBStorageCore, TreeIsSplitOnInsertAndRebuiltOnRetrieve)
{
    TTestStore store;
    // Two invoices are stored so that reading one also proves that the other's line is not picked
    // up.
    const std::uint32_t first = StoreInvoice(store, u"FV/1/2026"_s, {"a", "b", "c"});
    const std::uint32_t second = StoreInvoice(store, u"FV/2/2026"_s, {"d"});
    EXPECT_EQ(store.GetObjectCount(kInvoice), 2);
    EXPECT_EQ(store.GetObjectCount(kLine), 4);
    EXPECT_EQ(store.GetObjectCount(kNote), 2);

    // The stored owner refers to its child: the child got its id before the owner was stored.
    const TBasicDataObject* stored = store.FindContainer(kInvoice)->FindObject(first);
    EXPECT_EQ(stored->FindProperty(1302)->GetAsString(), u"1"_s);
    EXPECT_EQ(stored->GetChildCount(), 0); // flat

    TInvoice back;
    back.SetId(first);
    // A line already in the target tree has to disappear: the read replaces the list instead of
    // adding to it.
    back.Lines->CreateItem()->Name = u"stale"_s;
    store.RetrieveObjectTree(back);
    EXPECT_EQ(back.Number.GetValue(), u"FV/1/2026"_s);
    EXPECT_EQ(back.Note->Text.GetValue(), u"Zapłata <przelewem> & \"gotówką\""_s);
    EXPECT_EQ(LineNames(back), (QStringList{u"a"_s, u"b"_s, u"c"_s}));
    // The lines were created without an owner type; storing the tree filled it in with the invoice
    // class.
    EXPECT_EQ(back.Lines->GetItem(0)->OwnerType.GetValue(), kInvoice);

    TInvoice other;
    other.SetId(second);
    store.RetrieveObjectTree(other);
    EXPECT_EQ(LineNames(other), QStringList{u"d"_s});
}

// A tree that held another invoice reads what a new tree reads, its lines read again in place:
// more or fewer lines, empty values over full ones, lines an edit marked. A note no longer stored
// is told, since the tree keeps what the note held before.
TEST(TDBStorageCore, ARefillOfAUsedTreeReadsWhatANewTreeReads)
{
    TTestStore store;
    // The trees differ in what a refill could leave behind: three lines, one line, an empty number
    // with no lines, and four lines with empty names. The fifth, added below, is an invoice with
    // one line where nothing was set.
    std::vector<std::uint32_t> ids = {
        StoreInvoice(store, u"FV/1/2026"_s, {"a", "b", "c"}),
        StoreInvoice(store, u"FV/2/2026"_s, {"d"}),
        StoreInvoice(store, u""_s, {}),
        StoreInvoice(store, u"FV/4/2026"_s, {"", "", "", ""}),
    };
    TInvoice blank;
    blank.Lines->CreateItem();
    store.InsertObjectTree(blank);
    ids.push_back(blank.Id());
    // What a user might do to the tree between two reads: nothing, mark the first line deleted and
    // append an inserted one, or renumber and then select and clear the first line. The counts are
    // tested because one of the trees has no lines.
    const std::vector<std::function<void(TInvoice&)>> edits = {
        [](TInvoice&) {},
        [](TInvoice& t) {
            if (t.Lines->GetCount() > 0)
                t.Lines->GetItem(0)->SetDeleted(true);
            t.Lines->CreateItem()->SetInserted(true);
        },
        [](TInvoice& t) {
            t.Lines->Renumber();
            if (t.Lines->GetCount() > 0) {
                t.Lines->GetItem(0)->SetSelected(true);
                t.Lines->GetItem(0)->ClearAllFlags();
            }
        },
    };
    // Each tree is followed by each of the five, itself included, under each edit, which makes 5 x
    // 5 x 3 = 75 refills. The refilled tree is compared with one read into a new object.
    for (const std::uint32_t before : ids) {
        for (const std::uint32_t after : ids) {
            for (std::size_t e = 0; e < edits.size(); ++e) {
                SCOPED_TRACE(testing::Message() << before << " then " << after << " edit " << e);
                TInvoice used;
                used.SetId(before);
                ASSERT_TRUE(store.RefillObjectTree(used));
                edits[e](used);
                used.SetId(after);
                EXPECT_TRUE(store.RefillObjectTree(used));
                TInvoice own;
                own.SetId(after);
                store.RetrieveObjectTree(own);
                EXPECT_EQ(TreeText(used), TreeText(own));
            }
        }
    }
    TGlobalContainer& notes = *store.FindContainer(kNote);
    TInvoice used;
    used.SetId(ids[1]);
    store.RetrieveObjectTree(used);
    // The note is taken out of its container directly, so the invoice still refers to an id that
    // no longer exists. The refill then reports false, and a later refill from an invoice whose
    // note is stored reports true again.
    notes.Remove(notes.FindObject(used.Note->Id()));
    EXPECT_FALSE(store.RefillObjectTree(used));
    used.SetId(blank.Id());
    EXPECT_TRUE(store.RefillObjectTree(used));
    EXPECT_EQ(used.Note->Text.GetValue(), QString());
}

// A refill may leave parts unread by the columns that link them (a sub-object's in its owner, a
// list's in its items): they keep what they held, and everything else is read.
TEST(TDBStorageCore, ARefillLeavesThePartsOfTheGivenLinksAsTheyWere)
{
    TTestStore store;
    const std::uint32_t first = StoreInvoice(store, u"FV/1/2026"_s, {"a", "b"});
    const std::uint32_t second = StoreInvoice(store, u"FV/2/2026"_s, {"c"});
    TGlobalContainer& notes = *store.FindContainer(kNote);
    TInvoice stored;
    stored.SetId(second);
    store.RetrieveObjectTree(stored);
    // StoreInvoice gives each note the same text, so the second one is changed in the store;
    // otherwise the test could not tell whether the note had been read again.
    notes.FindObject(stored.Note->Id())->FindProperty(1201)->SetAsString(u"druga"_s);

    // The note is named by the invoice column that holds its id, the lines by the column in each
    // line that holds the owner's id.
    constexpr std::uint16_t note[] = {1302};
    constexpr std::uint16_t lines[] = {kLineOwner};
    TInvoice used;
    used.SetId(first);
    EXPECT_TRUE(store.RefillObjectTree(used, note));
    EXPECT_EQ(used.Number.GetValue(), u"FV/1/2026"_s);
    // The tree was new and the note was skipped, so its text is still empty although the invoice
    // and its lines were read.
    EXPECT_EQ(used.Note->Text.GetValue(), QString());
    EXPECT_EQ(LineNames(used), (QStringList{u"a"_s, u"b"_s}));
    used.SetId(second);
    EXPECT_TRUE(store.RefillObjectTree(used, lines));
    EXPECT_EQ(used.Number.GetValue(), u"FV/2/2026"_s);
    EXPECT_EQ(used.Note->Text.GetValue(), u"druga"_s);
    // The lines of the first invoice are still there under the number of the second. The empty
    // list of links further down skips nothing and brings in line c.
    EXPECT_EQ(LineNames(used), (QStringList{u"a"_s, u"b"_s}));
    EXPECT_TRUE(store.RefillObjectTree(used, {}));
    EXPECT_EQ(LineNames(used), QStringList{u"c"_s});
}

TEST(TDBStorageCore, ListWithoutParentTypeIndexOrWithoutAnyIndex)
{
    // With 1 the lines have an index on the owner id only, with 0 they have none. In both cases
    // lines are matched by owner id alone, so the line of class 555 comes back as well, last
    // because it was stored last.
    for (const int indices : {1, 0}) {
        SCOPED_TRACE(indices);
        TTestStore store(0, indices);
        const std::uint32_t id = StoreInvoice(store, u"X"_s, {"a", "b"});
        // A line of another owner class under the same owner id.
        TLine foreign;
        foreign.Owner.SetValue(id);
        foreign.OwnerType.SetValue(555);
        foreign.Name = u"foreign"_s;
        store.InsertObject(foreign);
        TInvoice back;
        back.SetId(id);
        store.RetrieveObjectTree(back);
        EXPECT_EQ(LineNames(back), (QStringList{u"a"_s, u"b"_s, u"foreign"_s}));
    }
    TTestStore store; // both indices: the parent type is checked
    const std::uint32_t id = StoreInvoice(store, u"X"_s, {"a"});
    TLine foreign;
    foreign.Owner.SetValue(id);
    foreign.OwnerType.SetValue(555);
    store.InsertObject(foreign);
    TInvoice back;
    back.SetId(id);
    store.RetrieveObjectTree(back);
    EXPECT_EQ(LineNames(back), QStringList{u"a"_s});
}

TEST(TDBStorageCore, UpdateTreeInsertsDeletesAndUpdatesItems)
{
    TTestStore store;
    const std::uint32_t id = StoreInvoice(store, u"X"_s, {"keep", "drop", "edit"});
    TInvoice tree;
    tree.SetId(id);
    store.RetrieveObjectTree(tree);
    // Including 0 is enough for the new note text, and for the edited line below, to be stored; no
    // separate column numbers are marked.
    tree.UpdateColumns().Include(0);
    tree.Note->UpdateColumns().Include(0);
    // A line without marks is left as it is stored, which is why it comes back under its old name.
    tree.Lines->GetItem(0)->ClearAllFlags();
    TLine* drop = tree.Lines->GetItem(1);
    drop->SetDeleted(true); // deleted wins over modified
    TLine* edit = tree.Lines->GetItem(2);
    edit->Name = u"edited"_s;
    edit->UpdateColumns().Include(0);
    TLine* added = tree.Lines->CreateItem();
    added->Name = u"new"_s;
    added->SetInserted(true);
    added->SetDeleted(true); // inserted wins over deleted
    tree.Note->Text = u"new note"_s;
    store.UpdateObjectTree(tree);

    TInvoice back;
    back.SetId(id);
    store.RetrieveObjectTree(back);
    EXPECT_EQ(LineNames(back), (QStringList{u"keep"_s, u"edited"_s, u"new"_s}));
    EXPECT_EQ(back.Note->Text.GetValue(), u"new note"_s);
}

TEST(TDBStorageCore, DeleteByIdRemovesTheWholeTree)
{
    TTestStore store;
    const std::uint32_t keep = StoreInvoice(store, u"1"_s, {"a"});
    const std::uint32_t gone = StoreInvoice(store, u"2"_s, {"b", "c"});
    store.DeleteObject(kInvoice, gone);
    EXPECT_FALSE(store.ObjectExists(kInvoice, gone));
    EXPECT_TRUE(store.ObjectExists(kInvoice, keep));
    // Four objects of the second tree are gone, the invoice, its note and lines b and c, while one
    // line and one note of the first remain.
    EXPECT_EQ(store.GetObjectCount(kLine), 1);
    EXPECT_EQ(store.GetObjectCount(kNote), 1);
    store.DeleteObjectById(kInvoice, 999); // missing: nothing
}

TEST(TDBStorageCore, DictionaryEntriesAndDictionaryDeletes)
{
    TTestStore store;
    // Only the presence of a parameter decides whether an entry is made: its value is 0 here and
    // entries for A and C are still added, while the null pointer below adds none.
    const int param = 0;
    std::vector<std::uint32_t> ids;
    for (const char* name : {"A", "B", "C"}) {
        TContractor c;
        c.Name = QString::fromLatin1(name);
        store.InsertObject(c);
        ids.push_back(c.Id());
        if (c.Name.GetValue() != u"B"_s)
            store.AddToDictionary(c, &param);
    }
    TContractor unlisted;
    store.AddToDictionary(unlisted, nullptr); // no parameter: nothing
    EXPECT_EQ(store.GetObjectCount(kContractorDict), 2);
    // An entry naming a missing object stays.
    TDictEntry dangling;
    dangling.Ref = u"77"_s;
    store.InsertObject(dangling);

    // Deletes the contractors named by dictionary entries together with those entries. A and C go,
    // B stays because it was not listed, and of the three entries only the one that names the
    // missing 77 is left.
    store.DeleteDictionaryObjects(kContractor);
    EXPECT_EQ(store.GetObjectCount(kContractor), 1);
    EXPECT_TRUE(store.ObjectExists(kContractor, ids[1]));
    EXPECT_EQ(store.GetObjectCount(kContractorDict), 1);

    store.DeleteDictionaryObjects(kInvoice); // no dictionary class: emptied
    EXPECT_EQ(store.GetObjectCount(kInvoice), 0);
}

TEST(TDBStorageCore, DuplicateModes)
{
    TTestStore store;
    // The contractors get ids 1, 2 and 3, and the first and third share a number, so a probe with
    // 111 has two duplicates.
    for (const char* nip : {"111", "222", "111"}) {
        TContractor c;
        c.Nip = QString::fromLatin1(nip);
        c.Name = u"old"_s;
        store.InsertObject(c);
    }
    TContractor probe;
    probe.Nip = u"111"_s;
    probe.Name = u"new"_s;
    probe.UpdateColumns().Include(1401);

    std::vector<std::uint32_t> ids;
    store.FindDuplicates(probe, {0, 0}, ids);
    EXPECT_EQ(ids, (std::vector<std::uint32_t>{1, 3}));
    ids.clear();
    probe.SetId(1); // itself is not a duplicate
    store.FindDuplicates(probe, {0, 0}, ids);
    EXPECT_EQ(ids, std::vector<std::uint32_t>{3});
    // With id 0 the probe is no stored object, so both 1 and 3 count as duplicates again in the
    // steps below.
    probe.SetId(0);

    // The first value picks the mode: 1 refuses with code 23, 2 deletes the duplicates, 3 writes
    // the probe over them. A second value of 1 limits the search to objects listed in the
    // dictionary, so the same probe is accepted while that is empty.
    const TDuplicationParams refuse{1, 0};
    EXPECT_EQ(ErrorCodeOf([&] { store.ResolveDuplicates(probe, &refuse); }), 23u);
    const TDuplicationParams dictOnly{1, 1};
    EXPECT_EQ(store.ResolveDuplicates(probe, &dictOnly), 0u); // dictionary is empty

    const TDuplicationParams overwrite{3, 0};
    EXPECT_EQ(store.ResolveDuplicates(probe, &overwrite), 1u);
    TContractor read;
    read.SetId(3);
    store.RetrieveObject(read);
    EXPECT_EQ(read.Name.GetValue(), u"new"_s);

    // This has to come last, since it removes contractors 1 and 3 and leaves only the one with
    // 222.
    const TDuplicationParams remove{2, 0};
    EXPECT_EQ(store.ResolveDuplicates(probe, &remove), 0u);
    EXPECT_EQ(store.GetObjectCount(kContractor), 1);
    EXPECT_EQ(store.ResolveDuplicates(probe, nullptr), 0u);
}

TEST(TDBStorageCore, DuplicateRemovalLeavesChildObjects)
{
    TTestStore store;
    StoreInvoice(store, u"1"_s, {"a"});
    TInvoice probe;
    const TDuplicationParams remove{2, 0};
    store.ResolveDuplicates(probe, &remove); // invoices define no duplicates
    EXPECT_EQ(store.GetObjectCount(kInvoice), 1);
}

TEST(TDBStorageCore, SelectIdsByIndex)
{
    TTestStore store;
    const std::uint32_t id = StoreInvoice(store, u"1"_s, {"a", "b"});
    TQueryRequest query;
    // The missing parameter is noticed before anything is added to the query. The same query is
    // used again below and ends up with exactly one column.
    EXPECT_EQ(ErrorCodeOf([&] { store.SelectIdsByIndex(query, kLine, 9, kLineOwner); }), 7u);
    query.Params = {QByteArray::number(id)};
    store.SelectIdsByIndex(query, kLine, 9, kLineOwner);
    EXPECT_EQ(query.Symbols, QList<QByteArray>{"9"});
    EXPECT_EQ(query.Types, QList<QByteArray>{"3"});
    EXPECT_EQ(query.Aliases, QList<QByteArray>{u"Kolumna ż9"_s.toUtf8()});
    // Ids come back as decimal text. The lines have 1 and 2 although an invoice and a note were
    // stored by the same call, so each class counts its own ids.
    EXPECT_EQ(query.Values, (QList<QByteArray>{"1", "2"}));

    TQueryRequest unindexed;
    unindexed.Params = {"1"};
    // Column 1103 has no index. That is not an error: the result gets its column but no values.
    store.SelectIdsByIndex(unindexed, kLine, 9, 1103);
    EXPECT_TRUE(unindexed.Values.isEmpty());
    EXPECT_EQ(unindexed.Symbols.size(), 1);
    TQueryRequest unknown;
    unknown.Params = {"1"};
    EXPECT_EQ(ErrorCodeOf([&] { store.SelectIdsByIndex(unknown, 4242, 9, 1); }), 5u);
    EXPECT_EQ(unknown.Symbols.size(), 1); // the column comes first
}

TEST(TDBStorageCore, FilterEntitiesEscapesMarkup)
{
    TTestStore store;
    QStringList lines{u"a & b"_s, u"<x y=\"1\">"_s, u"zwykły"_s};
    // The lines are changed in place. Only the absence of the raw characters is checked, not the
    // exact replacement, and a line without markup must keep its Polish letters.
    store.FilterEntities(lines);
    EXPECT_FALSE(lines[0].contains(u" & "_s));
    EXPECT_FALSE(lines[1].contains(u'<'));
    EXPECT_EQ(lines[2], u"zwykły"_s);
}
