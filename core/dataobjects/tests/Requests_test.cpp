/*
 * Checks the requests that data objects send when they are retrieved, inserted, updated, deleted
 * or queried, and how they take the reply. A RecordingClient stands in for the server: a test
 * queues reply texts, calls the object, then compares the recorded name=value pairs, whose order
 * matters. Replies are used up first in, first out, so each must be queued before the call that
 * reads it.
 */
#include "DataObject.h"
#include "SystemObjects.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The document travels as base64 in the objectxml parameter; decoding it gives the XML bytes back.
QByteArray ObjectXmlOf(const TRequest& request)
{
    return QByteArray::fromBase64(request.Value("objectxml").toLatin1());
}

} // namespace

TEST(Requests, RetrieveSendsColumnsOnlyWhenSomeAreChosenAndReadsTheReply)
{
    UseTestFactory();
    RecordingClient client;
    TTestNote source;
    source.SetId(5);
    source.Text = u"Łódź\r\n<b>"_s;
    // The reply is the XML of a second object, so the line break and the angle brackets must
    // survive both writing and reading.
    client.Replies.push_back(source.XMLText());
    TTestNote note;
    note.SetId(5);
    note.Retrieve(2);
    EXPECT_EQ(client.Pairs(0),
              QStringList({u"action=6"_s, u"objecttype=70"_s, u"mode=2"_s, u"id=5"_s}));
    EXPECT_EQ(note.Text.GetAsString(), u"Łódź\r\n<b>"_s);

    note.RetrieveColumns().Include(701);
    client.Replies.push_back(source.XMLText());
    note.Retrieve(0);
    EXPECT_FALSE(client.Last().Has("columns")); // holds 0 still: all columns
    // Column 0 stands for all columns and outweighs single ones. Once it is gone, 701 alone is
    // sent.
    note.RetrieveColumns().Exclude(0);
    client.Replies.push_back(source.XMLText());
    note.Retrieve(0);
    EXPECT_EQ(client.Last().Value("columns"), u"701"_s);
}

TEST(Requests, UnreadableRetrieveReplyIsReported)
{
    UseTestFactory();
    RecordingClient client;
    // This is well-formed XML but not an object document, so being parseable is not enough. The
    // catch block is there to check the message, which EXPECT_THROW cannot do.
    client.Replies.push_back("<html>busy</html>");
    TTestNote note;
    try {
        note.Retrieve(0);
        FAIL() << "no error";
    } catch (const EInvalidResponse& e) {
        EXPECT_EQ(e.Message(), u"Nieprawidłowa odpowiedź serwera."_s);
    }
}

TEST(Requests, InsertSendsTheDocumentAndTakesTheNewId)
{
    UseTestFactory();
    RecordingClient client;
    TTestItem item;
    item.Name = u"Zażółć"_s;
    item.UpdateColumns().Include(0);
    const DuplicateCheckOptions duplicates{3, 4};
    const DictSaveOptions dictSave{7};
    // The line end after the number is ignored; the id is both returned and stored in the object.
    client.Replies.push_back("id=1234\r\n");
    EXPECT_EQ(item.Insert(&duplicates, &dictSave), 1234u);
    EXPECT_EQ(item.Id(), 1234u);
    const QStringList pairs = client.Pairs(0);
    // Option values go out in a fixed order: {3, 4} as duplicates and duplicationparam, {7} as
    // dictsaveparam after an empty savetodictionary.
    EXPECT_EQ(pairs.mid(0, 7), QStringList({u"action=4"_s, u"objecttype=50"_s, u"duplicates=3"_s,
                                            u"duplicationparam=4"_s,
                                            u"duplicationcolumns=501;502;503;504;505;506;507;508"_s,
                                            u"savetodictionary="_s, u"dictsaveparam=7"_s}));
    const QByteArray xml = ObjectXmlOf(client.Last());
    EXPECT_TRUE(
        xml.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<object type=\"50\""));
    EXPECT_TRUE(xml.contains(u"Zażółć"_s.toUtf8()));
    EXPECT_TRUE(XmllintAccepts(xml));

    // An XML reply is read into the object.
    TTestItem stored;
    stored.SetId(77);
    stored.Name = u"from server"_s;
    client.Replies.push_back(stored.XMLText());
    EXPECT_EQ(item.Insert(), 77u);
    EXPECT_EQ(item.Name.GetAsString(), u"from server"_s);
}

TEST(Requests, InsertReplyWithoutAnIdIsAnError)
{
    UseTestFactory();
    RecordingClient client;
    TTestItem item;
    item.SetId(5);
    // None of these replies carries an id. The insert must throw and leave the object with its old
    // id 5.
    for (const QByteArray& reply : {QByteArray("OK"), QByteArray(""), QByteArray("<?xml bad")}) {
        SCOPED_TRACE(reply.toStdString());
        client.Replies.push_back(reply);
        EXPECT_THROW(item.Insert(), EInvalidResponse);
        EXPECT_EQ(item.Id(), 5u);
    }
}

TEST(Requests, UpdateAndDeleteOfAReferentialObjectSendNothing)
{
    UseTestFactory();
    RecordingClient client;
    // The third argument makes the item referential. Even the lock question is then answered with
    // no, without asking the server.
    TTestItem item(nullptr, 0, true);
    item.Update();
    item.Delete();
    EXPECT_FALSE(item.IsLocked());
    EXPECT_TRUE(client.Sent.empty());
}

TEST(Requests, UpdateParametersInOrder)
{
    UseTestFactory();
    RecordingClient client;
    TTestItem item;
    item.SetId(8);
    item.UpdateColumns().Include(0);
    const DuplicateCheckOptions duplicates{1, 2};
    item.Update(true, &duplicates);
    QStringList names;
    for (const auto& p : client.Last().Items())
        names.append(QString::fromLatin1(p.Name));
    EXPECT_EQ(names, QStringList({u"action"_s, u"objecttype"_s, u"id"_s, u"duplicates"_s,
                                  u"duplicationparam"_s, u"dismiss"_s, u"objectxml"_s}));
    // With column 0 cleared and 504 skipped, the request lists the remaining columns by name: 501
    // to 508 without 504.
    item.UpdateColumns().Clear();
    item.SkipUpdateColumns().Include(504);
    item.Update();
    EXPECT_EQ(client.Last().Value("columns"), u"501;502;503;505;506;507;508"_s);
}

TEST(Requests, DeleteInABatchQueuesAndOnlyTheRootSends)
{
    UseTestFactory();
    RecordingClient client;
    client.Batching = true;
    TBasicDataObject root(kNoteType);
    auto& child = root.Attach(std::make_unique<TTestNote>(&root, 1));
    // In batching mode the child only queues its request. The root opens the batch, queues its
    // own, sends once and closes. Events keeps growing, so the first queue entry shows up again in
    // the second list.
    child.Delete();
    EXPECT_EQ(client.Events, QStringList({u"queue"_s}));
    root.Delete();
    EXPECT_EQ(client.Events,
              QStringList({u"queue"_s, u"begin"_s, u"queue"_s, u"send"_s, u"end"_s}));
}

TEST(Requests, LockExistenceAndSeveralDeletes)
{
    UseTestFactory();
    RecordingClient client;
    TTestNote note;
    note.SetId(3);
    // Spaces, line end and letter case around the word no are ignored. The other text tried, which
    // names a user, means locked.
    client.Replies.push_back(" no \r\n");
    EXPECT_FALSE(note.IsLocked());
    client.Replies.push_back("user 7");
    EXPECT_TRUE(note.IsLocked());
    EXPECT_EQ(client.Last().Value("action"), u"10"_s);
    for (const char* yes : {"YES", "yes", "Yes\r\n"}) {
        client.Replies.push_back(yes);
        EXPECT_TRUE(note.Exists());
    }
    client.Replies.push_back("NO");
    EXPECT_FALSE(TBasicDataObject::ObjectExists(70, 3));
    // Several ids travel in one request, joined by semicolons, under action 8; Discard uses action
    // 7 with a single id.
    TBasicDataObject::DeleteObjects(70, {1, 2, 3});
    EXPECT_EQ(client.Pairs(client.Sent.size() - 1),
              QStringList({u"action=8"_s, u"objecttype=70"_s, u"id=1;2;3"_s}));
    note.Discard();
    EXPECT_EQ(client.Pairs(client.Sent.size() - 1),
              QStringList({u"action=7"_s, u"objecttype=70"_s, u"id=3"_s}));
}

TEST(Requests, SettingsAreNeverInsertedOrDeleted)
{
    RecordingClient client;
    TSystemSettingsBase settings;
    // Insert reports id 1 without contacting the server, and Delete does nothing.
    EXPECT_EQ(settings.Insert(), 1u);
    settings.Delete();
    EXPECT_TRUE(client.Sent.empty());
}
