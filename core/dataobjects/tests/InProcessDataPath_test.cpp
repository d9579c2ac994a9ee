// The data path of the main program's build, seen from the core: what the objects, lists and
// queries ask of an installed in-process handler, in which order, and what still travels as a
// request through the database client.
#include "DataObject.h"
#include "InProcessObjects.h"
#include "SelectQuery.h"
#include "Stream.h"
#include "TestSupport.h"
#include "XML.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace Qt::StringLiterals;

namespace {

// The form "type:id", as in "60:42", is shared by Calls, Stored and Values, so expected texts in
// the tests can be written by hand.
QString Key(const TBasicDataObject& object)
{
    return u"%1:%2"_s.arg(object.ObjectType()).arg(object.Id());
}

// Records every direct operation and keeps a set of stored objects. Inserts give ids from 41
// on; the insert numbered FailAtInsert (from 0) fails as a store would.
class RecordingHandler : public InProcessDataHandler
{
public:
    // The handler is in force exactly as long as this object lives. The destructor sets none
    // rather than restoring an earlier one, so two of them must not overlap.
    RecordingHandler() { SetInProcessHandler(this); }
    ~RecordingHandler() override { SetInProcessHandler(nullptr); }

    void RetrieveObject(TBasicDataObject& object) override
    {
        // The key is taken when the call arrives, which shows the id the object had by then. An
        // object with no entry in Values keeps the values it holds.
        Calls.append(u"retrieve "_s + Key(object));
        if (const auto it = Values.find(Key(object)); it != Values.end())
            object.SetDBFields(it->second);
    }
    std::uint32_t InsertObject(TBasicDataObject& object, const DuplicateCheckOptions* duplicates,
                               const DictSaveOptions* dictSave) override
    {
        // The link columns as they are when the object is stored.
        QString links;
        // Only properties the object really has are listed: a note gives plain "insert 70", an
        // order adds 602, an item adds 501 and 507.
        for (const unsigned id : {501u, 507u, 602u})
            if (const TObjectProperty* p = object.FindProperty(id))
                links += u" %1=%2"_s.arg(id).arg(p->GetAsString());
        Calls.append(
            u"insert %1%2%3%4"_s.arg(object.ObjectType())
                .arg(links, duplicates ? u" dup"_s : QString(), dictSave ? u" dict"_s : QString()));
        // The counter also rises on the insert that fails, so exactly one insert fails and a retry
        // of the same tree goes through. The failed call stays in Calls but uses up no id.
        if (InsertCount++ == FailAtInsert)
            throw EDatabaseError(u"Błąd zapisu"_s, 5);
        // A duplicate is answered by its id alone: the object's own id, Stored and NextId stay
        // untouched, so whatever id the object ends up with was set by the caller.
        if (duplicates && DuplicateId != 0)
            return DuplicateId;
        object.SetId(NextId++);
        Stored.insert(Key(object));
        return object.Id();
    }
    void UpdateObject(TBasicDataObject& object, const DuplicateCheckOptions*) override
    {
        Calls.append(u"update "_s + Key(object));
    }
    void DeleteObject(int classId, std::uint32_t id) override
    {
        Calls.append(u"delete %1:%2"_s.arg(classId).arg(id));
        // Erasing a key that is not stored does nothing, so a wrong delete shows in Calls and not
        // here.
        Stored.erase(u"%1:%2"_s.arg(classId).arg(id));
    }
    void RunSelectQuery(TSelectQueryData& data) override
    {
        // Copied before the result is filled in and before the failure below, so Queries shows the
        // request as it was asked, failed ones included.
        Queries.push_back(data);
        if (data.QueryId == kFailingQuery)
            throw EDatabaseError(u"Błąd zapytania"_s, 5);
        // Values is one flat list read row by row, two cells to a row to match the two columns.
        // The texts go in unescaped, since no XML lies between handler and result.
        data.ColumnIds = {"1", "2"};
        data.Aliases = {"Id", "Nazwa"};
        data.Types = {"2", "6"};
        for (const std::uint32_t id : RowIds)
            data.Values << QByteArray::number(id) << "Łódź & <x>";
    }

    static constexpr std::uint32_t kFailingQuery = 99;
    QStringList Calls;
    std::set<QString> Stored;
    std::map<QString, TBasicDataObject::TDBFields> Values;
    std::vector<TSelectQueryData> Queries;
    std::vector<std::uint32_t> RowIds;
    int InsertCount = 0;
    // InsertCount starts at 0 and only rises, so -1 matches no insert.
    int FailAtInsert = -1;
    // 0 switches the duplicate answer off even when options are passed.
    std::uint32_t DuplicateId = 0;
    std::uint32_t NextId = 41;
};

constexpr std::uint32_t kItemsQuery = 77;

// Items found by a query, linked to the owner through 507 with the owner's type in 501.
class TQueriedItems : public TItemsListBase<TTestItem, kItemType, kItemsQuery>
{
public:
    TQueriedItems(TBasicDataObject* owner, int linkColumn) : TItemsListBase(owner, linkColumn, 501)
    {}
};

// An order holding its note through 602 (as TTestOrder) and a queried list of items.
class TQueriedOrder : public TTestOrder
{
public:
    // True leaves out the note and the item list the base would attach itself, so the two attached
    // here are the only ones. The note comes first, which is also the order in which the calls are
    // expected.
    TQueriedOrder() : TTestOrder(true)
    {
        Note = &Attach(std::make_unique<TTestNote>(this, 602));
        Items = &Attach(std::make_unique<TQueriedItems>(this, 507));
    }
    // Hides the member of the same name in TTestOrder. Code holding a TQueriedOrder reaches the
    // queried list, while code holding a TTestOrder reference would see the base's member.
    TQueriedItems* Items = nullptr;
};

// Values without typed properties: only requests can serve it.
class TUntyped : public TBasicDataObject
{
public:
    TUntyped() : TBasicDataObject(90) {}
    // Fields go in and out as they are, with their order and duplicates, so the tests can see
    // exactly what a reply delivered.
    void GetDBFields(TDBFields& fields) const override { fields = Fields; }
    void SetDBFields(const TDBFields& fields) override { Fields = fields; }
    TDBFields Fields;
};

class InProcessDataPath : public testing::Test
{
protected:
    InProcessDataPath() { UseTestFactory(); }

    // An order with a note and two new items.
    std::unique_ptr<TQueriedOrder> NewOrder()
    {
        auto order = std::make_unique<TQueriedOrder>();
        order->Customer = u"Zażółć \"gęślą\""_s;
        order->Note->Text = u"uwaga"_s;
        for (const QString& name : {u"a"_s, u"b"_s}) {
            TTestItem* item = order->Items->CreateItem();
            item->Name = name;
            // The mark makes each item count as new. A successful insert clears it, and a failed
            // one must leave it set.
            item->SetInserted(true);
        }
        return order;
    }

    // Both are made anew for each test, so ids start at 41 and the request list is empty. Handler
    // is declared last and so uninstalls itself before Client goes.
    RecordingClient Client;
    RecordingHandler Handler;
};

} // namespace

TEST_F(InProcessDataPath, InsertStoresSubObjectThenOwnerThenListItemsLinked)
{
    auto order = NewOrder();
    const DuplicateCheckOptions duplicates{1, 0};
    const DictSaveOptions dictSave{1};
    // The note takes 41, the order 42 and the items 43 and 44. The note has to be first because
    // its id goes into the order's column 602, and the order has to precede the items because they
    // carry 42 in 507.
    EXPECT_EQ(order->Insert(&duplicates, &dictSave), 42u);
    // Options belong to the owner alone; each item carries the owner's id and type.
    EXPECT_EQ(Handler.Calls,
              (QStringList{u"insert 70"_s, u"insert 60 602=41 dup dict"_s,
                           u"insert 50 501=60 507=42"_s, u"insert 50 501=60 507=42"_s}));
    EXPECT_EQ(order->Id(), 42u);
    EXPECT_EQ(order->Note->Id(), 41u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(order->Items->GetItem(i)->Id(), 43u + i);
        EXPECT_FALSE(order->Items->GetItem(i)->Inserted());
    }
    EXPECT_TRUE(Client.Sent.empty());
}

TEST_F(InProcessDataPath, ReferentialSubObjectIsNotInserted)
{
    TTestOrder order(true);
    // The last argument makes the note referential: it points at a stored object, so insert leaves
    // it alone and the order keeps the 7 already in its link column.
    TTestNote& ref = order.Attach(std::make_unique<TTestNote>(&order, 602, true));
    ref.SetId(7);
    order.NoteId.SetValue(7);
    order.Insert();
    EXPECT_EQ(Handler.Calls, (QStringList{u"insert 60 602=7"_s}));
    EXPECT_EQ(ref.Id(), 7u);
}

TEST_F(InProcessDataPath, DuplicateAnswerBecomesTheIdAndIsNotTakenBackOnFailure)
{
    auto order = NewOrder();
    Handler.DuplicateId = 5;
    // Counted from 0 in storing order: note 0, order 1, first item 2. The note is inserted without
    // options and gets a real id, 41, while the order is answered with the duplicate 5.
    Handler.FailAtInsert = 2; // the first item
    const DuplicateCheckOptions duplicates{1, 0};
    EXPECT_THROW(order->Insert(&duplicates), EDatabaseError);
    // The note goes again; the duplicate that stood in for the order is left alone.
    EXPECT_EQ(Handler.Calls.filter(u"delete"_s), (QStringList{u"delete 70:41"_s}));
    EXPECT_EQ(order->Id(), 0u);
    // The counter is past 2 by now, so the same tree stores without error and the duplicate's id
    // is returned again.
    EXPECT_EQ(order->Insert(&duplicates), 5u);
}

// A failure at any object of the tree takes back everything the insert stored, newest first,
// and leaves the tree ready to be stored again.
TEST_F(InProcessDataPath, FailedInsertTakesBackWhatItStored)
{
    struct Case
    {
        const char* name;
        // Position in storing order: note 0, order 1, items 2 and 3. With 3, the objects 41, 42
        // and 43 are already stored and are deleted as 43, 42, 41.
        int failAt;
        QStringList deletes;
    };
    const Case cases[] = {
        {"sub-object", 0, {}},
        {"owner", 1, {u"delete 70:41"_s}},
        {"second item", 3, {u"delete 50:43"_s, u"delete 60:42"_s, u"delete 70:41"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The handler is shared by the cases, so its log and counters go back to the start.
        // Without NextId at 41 the ids in the expected deletes would fit the first case only.
        Handler.Calls.clear();
        Handler.NextId = 41;
        Handler.InsertCount = 0;
        Handler.FailAtInsert = c.failAt;
        auto order = NewOrder();
        try {
            order->Insert();
            ADD_FAILURE() << "no error";
        } catch (const EDatabaseError& e) {
            // Code and message are those the store raised, so taking the objects back must not
            // replace the first error with one of its own.
            EXPECT_EQ(e.Code(), 5);
            EXPECT_EQ(e.Message(), u"Błąd zapisu"_s);
        }
        EXPECT_EQ(Handler.Calls.filter(u"delete"_s), c.deletes);
        EXPECT_TRUE(Handler.Stored.empty());
        // Ids and inserted marks are back where they began. An id left behind would make the retry
        // treat an object that is no longer stored as an existing one.
        EXPECT_EQ(order->Id(), 0u);
        EXPECT_EQ(order->Note->Id(), 0u);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(order->Items->GetItem(i)->Id(), 0u);
            EXPECT_TRUE(order->Items->GetItem(i)->Inserted());
        }
        // The retry stores all four objects: note, order and two items.
        EXPECT_NE(order->Insert(), 0u);
        EXPECT_EQ(Handler.Stored.size(), 4u);
        Handler.Stored.clear();
    }
}

TEST_F(InProcessDataPath, RetrieveTakesSubObjectIdFromTheLinkColumnText)
{
    // A link column of text, so that any text can stand in it.
    class TLinked : public TBasicDataObject
    {
    public:
        // Link is initialised before the constructor body runs, so column 801 exists by the time
        // the note is attached to it.
        TLinked() : TBasicDataObject(80) { Note = &Attach(std::make_unique<TTestNote>(this, 801)); }
        TVarcharProperty Link{this, {}, 801};
        TTestNote* Note = nullptr;
    };
    // The link text is read as a leading number: blanks in front are skipped and reading stops at
    // the first other character, so " 7a" gives 7 and an empty text gives 0.
    const std::pair<QString, std::uint32_t> cases[] = {
        {u"12"_s, 12}, {QString(), 0}, {u" 7a"_s, 7}};
    for (const auto& [text, id] : cases) {
        SCOPED_TRACE(text.toStdString());
        Handler.Calls.clear();
        Handler.Values[u"80:3"_s] = {{801, text, 0}};
        TLinked owner;
        owner.SetId(3);
        // An outdated id that has to give way to the link column, also when that column is empty
        // and the result is 0.
        owner.Note->SetId(99);
        owner.Retrieve(2);
        // The owner is loaded first because its fields supply the note's id. Id 0 does not stop
        // the second call, which then asks for "70:0".
        EXPECT_EQ(Handler.Calls, (QStringList{u"retrieve 80:3"_s, u"retrieve 70:%1"_s.arg(id)}));
        EXPECT_EQ(owner.Note->Id(), id);
    }
    EXPECT_TRUE(Client.Sent.empty());
}

TEST_F(InProcessDataPath, RetrieveFindsListItemsByQueryThenLoadsEachById)
{
    Handler.RowIds = {5, 9, 12};
    TQueriedOrder order;
    order.SetId(42);
    // Column 602 holds 8, which is why the note is asked for as "70:8".
    Handler.Values[u"60:42"_s] = {{602, u"8"_s, 0}};
    for (int pass = 0; pass < 2; ++pass) {
        Handler.Calls.clear();
        order.Retrieve(1);
        EXPECT_EQ(Handler.Calls,
                  (QStringList{u"retrieve 60:42"_s, u"retrieve 70:8"_s, u"retrieve 50:5"_s,
                               u"retrieve 50:9"_s, u"retrieve 50:12"_s}));
        // Retrieved again, the list holds the query's rows, not twice as many.
        ASSERT_EQ(order.Items->GetCount(), 3);
        EXPECT_EQ(order.Items->GetItem(2)->Id(), 12u);
    }
    const TSelectQueryData& query = Handler.Queries.back();
    EXPECT_EQ(query.QueryId, kItemsQuery);
    // The owner's id and then its type, as texts, in the order the query expects its parameters.
    EXPECT_EQ(query.Params, (QStringList{u"42"_s, u"60"_s}));
}

TEST_F(InProcessDataPath, RetrieveWithoutQueryLoadsTheItemsItHolds)
{
    TTestOrder order;
    order.SetId(4);
    // This list has no query, so an item that is already in it is loaded by the id it carries. The
    // note's link column is empty, hence "70:0".
    order.Items->CreateItem()->SetId(6);
    order.Retrieve();
    EXPECT_EQ(Handler.Calls,
              (QStringList{u"retrieve 60:4"_s, u"retrieve 70:0"_s, u"retrieve 50:6"_s}));
    EXPECT_TRUE(Handler.Queries.empty());
}

TEST_F(InProcessDataPath, UpdateHandlesEachListItemByItsState)
{
    TQueriedOrder order;
    order.SetId(42);
    order.NoteId.SetValue(8);
    const char* const states[] = {"inserted", "deleted", "pending", "unchanged"};
    for (int i = 0; i < 4; ++i) {
        TTestItem* item = order.Items->CreateItem();
        // Ids are 20 to 23 by position. The inserted item loses its id below, since it is not
        // stored yet.
        item->SetId(std::uint32_t(20 + i));
        item->Name = QString::fromLatin1(states[i]);
    }
    order.Items->GetItem(0)->SetId(0);
    order.Items->GetItem(0)->SetInserted(true);
    order.Items->GetItem(1)->SetDeleted(true);
    // Without flag 8 the item counts as unchanged, so 50:23 must appear nowhere. Item 2 keeps the
    // flag and is updated as 50:22.
    order.Items->GetItem(3)->ClearFlags(8);
    const DuplicateCheckOptions duplicates{1, 2};
    order.Update(false, &duplicates);
    // Unlike an insert, an update handles the owner before its note. The note's id 8 comes from
    // NoteId, set above.
    EXPECT_EQ(Handler.Calls, (QStringList{u"update 60:42"_s, u"update 70:8"_s,
                                          u"insert 50 501=60 507=42"_s, u"update 50:22"_s}));
    // The delete is a request, in its place between the insert and the update.
    ASSERT_EQ(Client.Sent.size(), 1u);
    EXPECT_EQ(Client.Pairs(0), (QStringList{u"action=8"_s, u"objecttype=50"_s, u"id=21"_s}));
    EXPECT_FALSE(order.Items->GetItem(0)->Inserted());
}

TEST_F(InProcessDataPath, ReferentialObjectIsNotUpdated)
{
    // Referential, like the note in the insert test: the object it stands for is not this one's to
    // change.
    TTestNote note(nullptr, 0, true);
    note.Update();
    EXPECT_TRUE(Handler.Calls.isEmpty());
}

TEST_F(InProcessDataPath, DiscardReleasesEveryObjectOwnerFirst)
{
    TQueriedOrder order;
    order.SetId(42);
    order.Note->SetId(8);
    order.Items->CreateItem()->SetId(5);
    order.Items->CreateItem()->SetId(9);
    order.Discard();
    QStringList released;
    for (std::size_t i = 0; i < Client.Sent.size(); ++i)
        released.append(Client.Pairs(i).join(u' '));
    EXPECT_EQ(released,
              (QStringList{u"action=7 objecttype=60 id=42"_s, u"action=7 objecttype=70 id=8"_s,
                           u"action=7 objecttype=50 id=5"_s, u"action=7 objecttype=50 id=9"_s}));
}

TEST_F(InProcessDataPath, BatchingIsNeverUsed)
{
    // The client offers batching, yet with a handler installed the object declines it. The single
    // "send" event shows that the delete went out at once.
    Client.Batching = true;
    TTestOrder order;
    EXPECT_FALSE(order.IsBatchMode());
    order.SetId(3);
    order.Delete();
    EXPECT_EQ(Client.Events, (QStringList{u"send"_s}));
}

// Without typed properties an object still travels as a request, carrying its values as
// parameters instead of its XML document.
TEST_F(InProcessDataPath, ObjectWithoutPropertiesSendsItsValues)
{
    TUntyped object;
    // Line break, equals sign and ampersand are the characters a parameter text could be split at,
    // so the value has to arrive as one pair.
    object.Fields = {{3, u"Łódź\r\nx=1&y"_s, 0}, {7, u"<b>"_s, 0}};
    // Limits updates only: the insert below still sends columns 3 and 7.
    object.UpdateColumns().Include(7);
    const DuplicateCheckOptions duplicates{2, 1};
    const DictSaveOptions dictSave{4};
    // The id in the reply becomes the object's own, which is why the later updates carry id=55.
    Client.Replies.push_back("id=55\r\n");
    EXPECT_EQ(object.Insert(&duplicates, &dictSave), 55u);
    EXPECT_EQ(Client.Pairs(0), (QStringList{u"action=4"_s, u"objecttype=90"_s, u"duplicates=2"_s,
                                            u"duplicationparam=1"_s, u"duplicationcolumns="_s,
                                            u"savetodictionary="_s, u"dictsaveparam=4"_s,
                                            u"3=Łódź\r\nx=1&y"_s, u"7=<b>"_s}));

    object.Update(true);
    // Column 7 is the only one in the update set, so column 3 stays out. The argument true shows
    // up as the empty "dismiss" parameter.
    EXPECT_EQ(Client.Pairs(1), (QStringList{u"action=5"_s, u"objecttype=90"_s, u"id=55"_s,
                                            u"dismiss="_s, u"7=<b>"_s}));
    object.SkipUpdateColumns().Include(7);
    // Column 0 opens the set to columns it does not name: 3 is sent although it was never
    // included. The skip set wins over the update set, so 7 is left out even though both name it.
    object.UpdateColumns().Include(0);
    object.Update();
    EXPECT_EQ(Client.Pairs(2),
              (QStringList{u"action=5"_s, u"objecttype=90"_s, u"id=55"_s, u"3=Łódź\r\nx=1&y"_s}));
    EXPECT_TRUE(Handler.Calls.isEmpty());
}

TEST_F(InProcessDataPath, RetrieveWithoutPropertiesReadsTheFieldsOfEveryRecord)
{
    TUntyped object;
    object.SetId(4);
    // The reply mixes what is read with what is not: column 2 has no value, column 3 sits in a
    // record nested in another, and column 5 lies outside a record. None of the three may reach
    // the fields.
    Client.Replies.push_back(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<object type=\"90\">"
        "<record type=\"90\" id=\"4\"><fld column=\"1\" value=\"&lt;a&gt; ż\"/>"
        "<fld column=\"2\"/><record type=\"91\" id=\"1\"><fld column=\"3\" value=\"sub\"/></record>"
        "</record><record><fld column=\"1\" value=\"second\"/><fld column=\"4\" value=\"d\"/>"
        "</record><other><fld column=\"5\" value=\"no\"/></other></object>");
    object.Retrieve(3);
    EXPECT_EQ(Client.Pairs(0),
              (QStringList{u"action=6"_s, u"objecttype=90"_s, u"mode=3"_s, u"id=4"_s}));
    QStringList fields;
    for (const auto& f : object.Fields)
        fields.append(u"%1=%2"_s.arg(f.Column).arg(f.Value));
    // Later duplicates stay in the list; SetDBFields takes the first of each column.
    EXPECT_EQ(fields, (QStringList{u"1=<a> ż"_s, u"1=second"_s, u"4=d"_s}));
    // The reply stays parsed in the object until the next retrieve or FreeXML.
    ASSERT_NE(object.ReplyDocument(), nullptr);
    EXPECT_EQ(object.ReplyDocument()->GetRootElement()->GetElementName(), "object");
    TUntyped other;
    EXPECT_EQ(other.ReplyDocument(), nullptr) << "each object keeps its own";

    // Markup that never closes, an empty reply and plain text all count as invalid. They must fail
    // before SetDBFields is called, so the three fields read earlier survive, while the document
    // of the earlier reply is dropped.
    for (const QByteArray& reply : {QByteArray("<html>busy"), QByteArray(), QByteArray("id=4")}) {
        Client.Replies.push_back(reply);
        EXPECT_THROW(object.Retrieve(), EInvalidResponse);
        EXPECT_EQ(object.Fields.size(), 3u) << "values kept";
        EXPECT_EQ(object.ReplyDocument(), nullptr) << "nothing kept of a bad reply";
    }
    // The bad replies left no document, so a good one is needed before FreeXML has something to
    // release.
    Client.Replies.push_back("<object><record><fld column=\"7\" value=\"x\"/></record></object>");
    object.Retrieve();
    ASSERT_NE(object.ReplyDocument(), nullptr);
    object.FreeXML();
    EXPECT_EQ(object.ReplyDocument(), nullptr);
    object.FreeXML(); // nothing kept: nothing to do
}

TEST_F(InProcessDataPath, QueryIsHandedOverAndTheStreamIsNotFilled)
{
    Handler.RowIds = {3, 4};
    TSelectQuery query;
    query.SetQueryId(kItemsQuery);
    query.SetOrderByColumn(2);
    query.SetWhere(u"x = 1"_s);
    query.SetAscending(false);
    query.SetLimit(10, 20);
    const QStringList params{u"Łódź"_s, u"a;b"_s};
    query.SetParams(&params);
    QStringList events;
    query.OnBeforeExecute = [&](TSelectQuery&) { events.append(u"before"_s); };
    query.OnAfterExecute = [&](TSelectQuery& q) {
        // The record count is read inside the handler, so "after 2" also proves that the rows are
        // in place before OnAfterExecute runs.
        events.append(u"after %1"_s.arg(q.Result().GetRecordCount()));
    };
    TMemoryStream stream;
    query.ExecuteTo(stream);
    // The result goes straight into Result(), even through ExecuteTo. A caller must not expect the
    // reply text in the stream while a handler is installed.
    EXPECT_EQ(stream.Size(), 0);
    EXPECT_EQ(events, (QStringList{u"before"_s, u"after 2"_s}));
    const TSelectQueryData& data = Handler.Queries.back();
    EXPECT_EQ(data.QueryId, kItemsQuery);
    EXPECT_FALSE(data.Ascending);
    EXPECT_EQ(data.LimitFirst, 10u);
    EXPECT_EQ(data.LimitSecond, 20u);
    EXPECT_EQ(data.Params, params);
    ASSERT_EQ(query.Result().GetRecordCount(), 2);
    // Ampersand and angle brackets come through as typed, because the cells are handed over
    // without passing through XML.
    EXPECT_EQ(query.Result().GetRecord(1)->Value(1), u"Łódź & <x>"_s);
    EXPECT_EQ(query.Result().GetColumnAlias(1), u"Nazwa"_s);
    EXPECT_TRUE(Client.Sent.empty());

    // Ordering and the where text are not the handler's business: the same rows come back.
    TSelectQuery plain;
    plain.SetQueryId(kItemsQuery);
    plain.Execute();
    EXPECT_EQ(plain.Result().GetRecordCount(), 2);
}

TEST_F(InProcessDataPath, FailedQueryLeavesBeforeTheAfterHandler)
{
    TSelectQuery query;
    query.SetQueryId(RecordingHandler::kFailingQuery);
    bool after = false;
    query.OnAfterExecute = [&](TSelectQuery&) { after = true; };
    // The handler's exception leaves Execute unchanged and skips OnAfterExecute, so clean-up that
    // has to happen after a failure cannot be placed there.
    EXPECT_THROW(query.Execute(), EDatabaseError);
    EXPECT_FALSE(after);
}

// The sales-and-warehouse build installs no handler: the same classes send requests.
TEST(RequestDataPath, WithoutAHandlerEverythingIsARequest)
{
    UseTestFactory();
    RecordingClient client;
    // A handler left installed by an earlier test would take the insert and no request would be
    // sent, so the test stops here in that case.
    ASSERT_EQ(InstalledInProcessHandler(), nullptr);
    TTestOrder order;
    client.Replies.push_back("id=9\r\n");
    order.Insert();
    // The order travels with its note and items in one XML document, not object by object as with
    // a handler. The count of two requests at the end covers this one and the query.
    EXPECT_TRUE(client.Last().Has("objectxml"));
    TSelectQuery query;
    query.SetQueryId(5);
    client.Replies.push_back("raw");
    TMemoryStream stream;
    query.ExecuteTo(stream);
    EXPECT_EQ(client.Last().Value("action"), u"3"_s);
    // ExecuteTo passes the reply bytes on unread, so even a text that is not XML arrives whole.
    // With a handler the same stream stays empty.
    EXPECT_EQ(stream.Bytes(), "raw");
    EXPECT_EQ(client.Sent.size(), 2u);
}
