// The data path of the main program's build, seen from the core: what the objects, lists and
// queries ask of an installed in-process handler, in which order, and what still travels as a
// request through the database client.
#include "DataObject.h"
#include "Inprocessobjects.h"
#include "SelectQuery.h"
#include "Stream.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace Qt::StringLiterals;

namespace {

QString Key(const TBasicDataObject& object)
{
    return u"%1:%2"_s.arg(object.ObjectType()).arg(object.Id());
}

// Records every direct operation and keeps a set of stored objects. Inserts give ids from 41
// on; the insert numbered FailAtInsert (from 0) fails as a store would.
class RecordingHandler : public InProcessDataHandler
{
public:
    RecordingHandler() { SetInProcessHandler(this); }
    ~RecordingHandler() override { SetInProcessHandler(nullptr); }

    void RetrieveObject(TBasicDataObject& object) override
    {
        Calls.append(u"retrieve "_s + Key(object));
        if (const auto it = Values.find(Key(object)); it != Values.end())
            object.SetDBFields(it->second);
    }
    std::uint32_t InsertObject(TBasicDataObject& object, const TDuplicateCheckOptions* duplicates,
                               const TDictSaveOptions* dictSave) override
    {
        // The link columns as they are when the object is stored.
        QString links;
        for (const unsigned id : {501u, 507u, 602u})
            if (const TObjectProperty* p = object.FindProperty(id))
                links += u" %1=%2"_s.arg(id).arg(p->GetAsString());
        Calls.append(u"insert %1%2%3%4"_s.arg(object.ObjectType())
                         .arg(links, duplicates ? u" dup"_s : QString(),
                              dictSave ? u" dict"_s : QString()));
        if (InsertCount++ == FailAtInsert)
            throw EDatabaseError(u"Błąd zapisu"_s, 5);
        if (duplicates && DuplicateId != 0)
            return DuplicateId;
        object.SetId(NextId++);
        Stored.insert(Key(object));
        return object.Id();
    }
    void UpdateObject(TBasicDataObject& object, const TDuplicateCheckOptions*) override
    {
        Calls.append(u"update "_s + Key(object));
    }
    void DeleteObject(int classId, std::uint32_t id) override
    {
        Calls.append(u"delete %1:%2"_s.arg(classId).arg(id));
        Stored.erase(u"%1:%2"_s.arg(classId).arg(id));
    }
    void RunSelectQuery(TSelectQueryData& data) override
    {
        Queries.push_back(data);
        if (data.QueryId == kFailingQuery)
            throw EDatabaseError(u"Błąd zapytania"_s, 5);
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
    int FailAtInsert = -1;
    std::uint32_t DuplicateId = 0;
    std::uint32_t NextId = 41;
};

constexpr std::uint32_t kItemsQuery = 77;

// Items found by a query, linked to the owner through 507 with the owner's type in 501.
class TQueriedItems : public TItemsListBase<TTestItem, kItemType, kItemsQuery>
{
public:
    TQueriedItems(TBasicDataObject* owner, int linkColumn)
        : TItemsListBase(owner, linkColumn, 501) {}
};

// An order holding its note through 602 (as TTestOrder) and a queried list of items.
class TQueriedOrder : public TTestOrder
{
public:
    TQueriedOrder() : TTestOrder(true)
    {
        Note = &Attach(std::make_unique<TTestNote>(this, 602));
        Items = &Attach(std::make_unique<TQueriedItems>(this, 507));
    }
    TQueriedItems* Items = nullptr;
};

// Values without typed properties: only requests can serve it.
class TUntyped : public TBasicDataObject
{
public:
    TUntyped() : TBasicDataObject(90) {}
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
            item->SetInserted(true);
        }
        return order;
    }

    RecordingClient Client;
    RecordingHandler Handler;
};

} // namespace

TEST_F(InProcessDataPath, InsertStoresSubObjectThenOwnerThenListItemsLinked)
{
    auto order = NewOrder();
    const TDuplicateCheckOptions duplicates{1, 0};
    const TDictSaveOptions dictSave{1};
    EXPECT_EQ(order->Insert(&duplicates, &dictSave), 42u);
    // Options belong to the owner alone; each item carries the owner's id and type.
    EXPECT_EQ(Handler.Calls, (QStringList{u"insert 70"_s, u"insert 60 602=41 dup dict"_s,
                                          u"insert 50 501=60 507=42"_s,
                                          u"insert 50 501=60 507=42"_s}));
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
    Handler.FailAtInsert = 2; // the first item
    const TDuplicateCheckOptions duplicates{1, 0};
    EXPECT_THROW(order->Insert(&duplicates), EDatabaseError);
    // The note goes again; the duplicate that stood in for the order is left alone.
    EXPECT_EQ(Handler.Calls.filter(u"delete"_s), (QStringList{u"delete 70:41"_s}));
    EXPECT_EQ(order->Id(), 0u);
    EXPECT_EQ(order->Insert(&duplicates), 5u);
}

// A failure at any object of the tree takes back everything the insert stored, newest first,
// and leaves the tree ready to be stored again.
TEST_F(InProcessDataPath, FailedInsertTakesBackWhatItStored)
{
    struct Case { const char* name; int failAt; QStringList deletes; };
    const Case cases[] = {
        {"sub-object", 0, {}},
        {"owner", 1, {u"delete 70:41"_s}},
        {"second item", 3, {u"delete 50:43"_s, u"delete 60:42"_s, u"delete 70:41"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Handler.Calls.clear();
        Handler.NextId = 41;
        Handler.InsertCount = 0;
        Handler.FailAtInsert = c.failAt;
        auto order = NewOrder();
        try {
            order->Insert();
            ADD_FAILURE() << "no error";
        } catch (const EDatabaseError& e) {
            EXPECT_EQ(e.Code(), 5);
            EXPECT_EQ(e.Message(), u"Błąd zapisu"_s);
        }
        EXPECT_EQ(Handler.Calls.filter(u"delete"_s), c.deletes);
        EXPECT_TRUE(Handler.Stored.empty());
        EXPECT_EQ(order->Id(), 0u);
        EXPECT_EQ(order->Note->Id(), 0u);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(order->Items->GetItem(i)->Id(), 0u);
            EXPECT_TRUE(order->Items->GetItem(i)->Inserted());
        }
        EXPECT_NE(order->Insert(), 0u);
        EXPECT_EQ(Handler.Stored.size(), 4u);
        Handler.Stored.clear();
    }
}
