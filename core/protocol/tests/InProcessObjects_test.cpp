// Data objects, lists and queries of the main program's build, served by the handler in process.
#include "ProtocolTestModel.h"

#include "DatabaseClient.h"
#include "InProcessObjects.h"
#include "QueryRequest.h"
#include "SelectQuery.h"
#include "Stream.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace prototest;

namespace {

// The constructor body runs after F is built and the destructor body before F is destroyed, so the
// installed handler refers to a live server for the whole test.
class InProcessObjects : public testing::Test
{
protected:
    InProcessObjects() { SetInProcessHandler(&F.Server); }
    ~InProcessObjects() override { SetInProcessHandler(nullptr); }

    // Builds an order that exists only in memory. Its texts hold quotes, a non-ASCII letter and a
    // line break followed by "x=1", which would read as a separate parameter if the break did not
    // stay inside the value.
    std::unique_ptr<TOrder> NewOrder(int lineCount)
    {
        auto order = std::make_unique<TOrder>();
        order->Number.SetAsString(u"FV/1/2026 \"ż\""_s);
        order->Memo->Text.SetAsString(u"uwaga\nx=1"_s);
        for (int i = 0; i < lineCount; ++i) {
            TLine* line = order->Lines->CreateItem();
            line->Name.SetAsString(u"Pozycja %1"_s.arg(i));
            // Marks the line as new; a successful Insert of the order clears the flag again.
            line->SetInserted(true);
        }
        return order;
    }

    int Count(std::uint16_t type) { return F.Store.GetObjectCount(type); }

    Fixture F;
};

} // namespace

// Each test has its own store, so the first order and the first memo both get id 1. The order
// keeps the memo's id, which must therefore exist first, while each line keeps the order's id,
// known only once the order is stored.
TEST_F(InProcessObjects, InsertStoresSubObjectFirstAndListsAfter)
{
    auto order = NewOrder(2);
    const std::uint32_t id = order->Insert();
    EXPECT_EQ(id, 1u);
    EXPECT_EQ(order->Id(), 1u);
    EXPECT_EQ(order->Memo->Id(), 1u);
    EXPECT_EQ(order->MemoId.GetValue(), order->Memo->Id());
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(order->Lines->GetItem(i)->Order.GetValue(), id);
        EXPECT_FALSE(order->Lines->GetItem(i)->Inserted());
    }
    EXPECT_EQ(Count(kOrder), 1);
    EXPECT_EQ(Count(kMemo), 1);
    EXPECT_EQ(Count(kLine), 2);
}

TEST_F(InProcessObjects, RetrieveFollowsLinkColumnsAndListQuery)
{
    auto stored = NewOrder(3);
    stored->Insert();
    TOrder copy;
    copy.SetId(stored->Id());
    // Only the id is set beforehand: the memo is reached through MemoId and the lines through the
    // query that selects them by owner id.
    copy.Retrieve();
    EXPECT_EQ(copy.Number.GetValue(), u"FV/1/2026 \"ż\""_s);
    EXPECT_EQ(copy.Memo->Id(), stored->Memo->Id());
    EXPECT_EQ(copy.Memo->Text.GetValue(), u"uwaga\nx=1"_s);
    ASSERT_EQ(copy.Lines->GetCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(copy.Lines->GetItem(i)->Id(), stored->Lines->GetItem(i)->Id());
        EXPECT_EQ(copy.Lines->GetItem(i)->Name.GetValue(), u"Pozycja %1"_s.arg(i));
    }
    // Retrieving again replaces the items rather than adding to them.
    copy.Retrieve();
    EXPECT_EQ(copy.Lines->GetCount(), 3);
}

// The store refuses the lines, by which time the memo and the order have been inserted, so the
// zero counts show that those earlier inserts are undone.
TEST_F(InProcessObjects, FailedTreeInsertLeavesNothingBehind)
{
    F.Store.FailingClass = kLine;
    auto order = NewOrder(2);
    try {
        order->Insert();
        ADD_FAILURE();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Code(), 5);
        EXPECT_EQ(e.Message(), F.Server.GetErrorText(5));
    }
    EXPECT_EQ(F.Client.LastErrorCode(), 5);
    EXPECT_EQ(Count(kOrder), 0);
    EXPECT_EQ(Count(kMemo), 0);
    EXPECT_EQ(Count(kLine), 0);
    // The ids return to 0 too, so the objects in memory do not refer to records that are gone.
    EXPECT_EQ(order->Id(), 0u);
    EXPECT_EQ(order->Memo->Id(), 0u);
    // The same tree stores cleanly once the cause is gone.
    F.Store.FailingClass = 0;
    EXPECT_NE(order->Insert(), 0u);
    EXPECT_EQ(Count(kLine), 2);
}

// Whatever goes wrong below the handler reaches the caller as EDatabaseError with the text of
// the code that stands for it.
TEST_F(InProcessObjects, EveryFailureIsADatabaseErrorWithItsText)
{
    // A conversion error has a code of its own, 35, while the other standard exceptions share 36.
    const std::pair<std::exception_ptr, int> cases[] = {
        {std::make_exception_ptr(EConvertError(u"12,5x"_s)), 35},
        {std::make_exception_ptr(std::runtime_error("disk")), 36},
        {std::make_exception_ptr(std::bad_alloc()), 36},
    };
    for (const auto& [failure, code] : cases) {
        SCOPED_TRACE(code);
        // The store rethrows InsertFailure only for the class named here. The memo goes in before
        // the order, so its count of 0 below checks the undo as well.
        F.Store.FailingClass = kOrder;
        F.Store.InsertFailure = failure;
        auto order = NewOrder(1);
        try {
            order->Insert();
            ADD_FAILURE() << "no error";
        } catch (const EDatabaseError& e) {
            EXPECT_EQ(e.Code(), code);
            EXPECT_EQ(e.Message(), F.Server.GetErrorText(std::uint32_t(code)));
            EXPECT_FALSE(e.Message().isEmpty());
        }
        EXPECT_EQ(F.Client.LastErrorCode(), code);
        EXPECT_EQ(Count(kMemo), 0);
    }
}

TEST_F(InProcessObjects, UpdateWritesOwnerSubObjectAndListItems)
{
    auto order = NewOrder(3);
    order->Insert();
    order->Number.SetAsString(u"FV/2"_s);
    order->Memo->Text.SetAsString(u"nowa\r\nuwaga"_s);
    TLine* added = order->Lines->CreateItem();
    added->Name.SetAsString(u"Dodana"_s);
    added->SetInserted(true);
    order->Lines->GetItem(0)->Name.SetAsString(u"Zmieniona"_s);
    order->Lines->GetItem(1)->SetDeleted(true);
    order->Lines->GetItem(2)->ClearFlags(8); // neither new, deleted nor pending: left alone
    order->Lines->GetItem(2)->Name.SetAsString(u"Nie zapisana"_s);
    order->Update();

    // A fresh object read by id shows what was stored, not what the edited order still holds in
    // memory.
    TOrder copy;
    copy.SetId(order->Id());
    copy.Retrieve();
    EXPECT_EQ(copy.Number.GetValue(), u"FV/2"_s);
    EXPECT_EQ(copy.Memo->Text.GetValue(), u"nowa\r\nuwaga"_s);
    QStringList names;
    for (int i = 0; i < copy.Lines->GetCount(); ++i)
        names.append(copy.Lines->GetItem(i)->Name.GetValue());
    // Item 0 was renamed, item 1 deleted, item 2 skipped so that it keeps its stored name, and the
    // new item comes last: four items leave three names.
    EXPECT_EQ(names, (QStringList{u"Zmieniona"_s, u"Pozycja 2"_s, u"Dodana"_s}));
}

TEST_F(InProcessObjects, DiscardReleasesEveryObjectOwnerFirst)
{
    auto order = NewOrder(2);
    order->Insert();
    order->Discard();
    const QString o = QString::number(order->Id());
    // Entries are "type:id" in the order the server received the releases. The order precedes its
    // memo here, the reverse of Insert.
    EXPECT_EQ(F.Server.Released,
              (QStringList{u"30:"_s + o, u"31:1"_s, u"32:%1"_s.arg(order->Lines->GetItem(0)->Id()),
                           u"32:%1"_s.arg(order->Lines->GetItem(1)->Id())}));
}

TEST_F(InProcessObjects, QueryRunsInProcessAndIgnoresTheStream)
{
    F.InsertClient(u"Ala"_s, u"1"_s, u"a\nb"_s);
    TSelectQuery query;
    query.SetQueryId(kClientsQuery);
    query.SetLimit(3, 4);
    query.SetAscending(false);
    TMemoryStream stream;
    query.ExecuteTo(stream);
    // The result goes straight into the query object, so nothing is written to the stream.
    EXPECT_EQ(stream.Size(), 0);
    ASSERT_EQ(query.Result().GetRecordCount(), 1);
    EXPECT_EQ(query.Result().GetRecord(0)->Value(1), u"Ala"_s);
    // Column 2 holds the notes; the lone LF given to InsertClient reads back as CR LF.
    EXPECT_EQ(query.Result().GetRecord(0)->Value(2), u"a\r\nb"_s);
    // LastQuery is the store's own copy, so these checks prove that direction and limits reached
    // the server side.
    EXPECT_FALSE(F.Store.LastQuery.Ascending);
    EXPECT_EQ(F.Store.LastQuery.Limit1, 3);
    EXPECT_EQ(F.Store.LastQuery.Limit2, 4);

    TSelectQuery failing;
    failing.SetQueryId(kFailingQuery);
    bool after = false;
    failing.OnAfterExecute = [&](TSelectQuery&) { after = true; };
    EXPECT_THROW(failing.Execute(), EDatabaseError);
    // The callback belongs to successful runs only; the exception leaves Execute before it is
    // called.
    EXPECT_FALSE(after);
}
