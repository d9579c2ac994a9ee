/*
 * Checks dictionaries filled by hand and public dictionaries and lists that fill themselves from a
 * select reply when first asked for. The hand-filled cases build items through Add and then look
 * at lookup, copying, field lists and the XML of one item. The public cases queue reply texts on a
 * RecordingClient before the call that will consume them, then count the requests sent to tell a
 * load from an answer out of memory. Registered languages and the loaded state that the Invalidate
 * functions reset are shared by the whole process, so the order of calls within a test matters.
 */
#include "Dictionaries.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The returned pointer is the item inside the dictionary, so a test can go on changing it after
// the call.
TDictionaryItem* Add(TDictionary& d, std::uint32_t id, const QString& text)
{
    TDictionaryItem* item = d.CreateItem();
    item->SetId(id);
    item->Text = text;
    return item;
}

// Column symbols run from 1 to columns whatever the rows hold, so an empty result can still
// describe its shape. Cell values are written without escaping and must not contain markup
// characters.
QByteArray Result(const QList<QStringList>& rows, int columns = 3)
{
    QByteArray xml = "<select><columns>";
    for (int c = 1; c <= columns; ++c)
        xml += "<column symbol=\"" + QByteArray::number(c) + "\" alias=\"c\" type=\"6\"/>";
    xml += "</columns>";
    for (const auto& row : rows) {
        xml += "<record>";
        for (const auto& v : row)
            xml += "<fld value=\"" + v.toUtf8() + "\"/>";
        xml += "</record>";
    }
    return xml + "</select>";
}

} // namespace

TEST(Dictionary, FindIdByOccurrenceAndCase)
{
    TDictionary d(11);
    Add(d, 5, u"abc"_s);
    Add(d, 7, u"ABC"_s);
    // The last argument counts matches from 0 in list order: ids 5 and 7 both match "Abc", so
    // occurrence 2 runs out and gives 0.
    EXPECT_EQ(d.FindId(u"Abc"_s, false, 0), 5u);
    EXPECT_EQ(d.FindId(u"Abc"_s, false, 1), 7u);
    EXPECT_EQ(d.FindId(u"Abc"_s, false, 2), 0u);
    EXPECT_EQ(d.FindId(u"Abc"_s, true, 0), 0u);
    EXPECT_EQ(d.FindId(u"ŻÓŁW"_s, false, 0), 0u);
    // A second item may carry id 5; GetText answers with the first one added.
    Add(d, 5, u"second"_s);
    EXPECT_EQ(d.GetText(5), u"abc"_s);
    EXPECT_TRUE(d.GetText(99).isEmpty());
}

TEST(Dictionary, FlagsText)
{
    TDictionary d(11);
    Add(d, 1, u"A"_s);
    Add(d, 2, u"B"_s);
    Add(d, 4, u"C"_s);
    // 5 is 1 + 4, so the items with ids 1 and 4 are joined and id 2 is passed over.
    EXPECT_EQ(d.GetFlagsText(5), u"A;C"_s);
    EXPECT_TRUE(d.GetFlagsText(0).isEmpty());
    // With item 1 gone its bit is still set in 5 but finds no item, and adds neither text nor
    // separator.
    d.DeleteItemAt(0);
    EXPECT_EQ(d.GetFlagsText(5), u"C"_s);
}

TEST(Dictionary, CopiesAndFieldLists)
{
    TDictionary d(11);
    TDictionaryItem* item = Add(d, 3, u"x"_s);
    item->Value = 8;
    item->TextColumn = 173;
    item->SetInserted(true);
    TBasicDataObject standsFor(11);
    item->Source = &standsFor;
    Add(d, 4, u"y"_s);
    TDictionary same(11);
    ASSERT_TRUE(same.Assign(d));
    // Assign keeps the id but not Source, while AssignAsNew below also resets the id and the
    // inserted mark and still carries Value over.
    EXPECT_EQ(same.GetItem(0)->Id(), 3u);
    EXPECT_EQ(same.GetItem(0)->Source, nullptr);
    TDictionary copy(11);
    ASSERT_TRUE(copy.AssignAsNew(d));
    ASSERT_EQ(copy.GetCount(), 2);
    EXPECT_EQ(copy.GetItem(0)->Id(), 0u);
    EXPECT_FALSE(copy.GetItem(0)->Inserted());
    EXPECT_EQ(copy.GetItem(0)->Value, 8u);
    EXPECT_EQ(copy.GetItem(0)->ObjectType(), 11);
    // The list has the same type number 11, yet Assign refuses it because it is not a dictionary.
    TBasicObjectList other(11);
    EXPECT_FALSE(copy.Assign(other));

    TBasicDataObject::TDBFields fields;
    item->GetDBFields(fields);
    ASSERT_EQ(fields.size(), 1u);
    // Only a column that is set yields a field: TextColumn alone gave one, and ValueColumn now
    // adds a second after it.
    item->ValueColumn = 172;
    fields.clear();
    item->GetDBFields(fields);
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(fields[1].Column, 172u);
    EXPECT_EQ(fields[1].Value, u"8"_s);
}

TEST(Dictionary, ItemTravelsAsAMemoItem)
{
    UseTestFactory();
    TDictionaryItem item(11);
    item.SetId(6);
    item.Value = 3;
    // Quotes, ampersand and angle brackets need escaping, and an XML parser would alter a raw CR
    // LF, so this text comes back equal only if all of them are encoded.
    item.Text = u"Uwaga: \"ważne\" & <pilne>\r\nkoniec"_s;
    QByteArrayList lines;
    item.WriteXML(lines, true, true);
    EXPECT_EQ(lines.first(),
              "<record accessmode=\"1\" type=\"11\" id=\"6\" inserted=\"0\" deleted=\"0\" >");
    EXPECT_EQ(lines.at(1), "<fld column=\"172\" value=\"3\" />");
    const QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<object>\r\n" +
                            LinesToText(lines) + "</object>\r\n";
    EXPECT_TRUE(XmllintAccepts(text));
    auto memo = CreateDataObject(11);
    ASSERT_TRUE(memo->ReadFromXMLText(text));
    auto* typed = dynamic_cast<TMemoDictItem*>(memo.get());
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->Number.GetValue(), 3u);
    EXPECT_EQ(typed->Text.GetAsString(), item.Text);
}

TEST(PublicDictionary, LoadsOnUseAndAgainAfterInvalidation)
{
    RecordingClient client;
    TPublicDictionary pd(40, 1, 2, 3, 11);
    // Queued after construction and before GetDictionary, because the first use is what sends the
    // request. Columns 1, 2 and 3 become id, text and value.
    client.Replies.push_back(Result({{u"1"_s, u"jeden"_s, u"10"_s}, {u"2"_s, u"dwa"_s, u"20"_s}}));
    TDictionary* d = pd.GetDictionary();
    ASSERT_EQ(d->GetCount(), 2);
    EXPECT_EQ(d->GetText(2), u"dwa"_s);
    EXPECT_EQ(d->GetItem(1)->Value, 20u);
    EXPECT_EQ(client.Last().Value("query"), u"40"_s);
    pd.GetDictionary();
    EXPECT_EQ(client.Sent.size(), 1u);
    // Invalidation sends nothing itself; the next GetDictionary does, and so needs a second reply.
    InvalidatePublicDictionaries();
    EXPECT_FALSE(pd.IsLoaded());
    client.Replies.push_back(Result({{u"3"_s, u"trzy"_s, u"30"_s}}));
    EXPECT_EQ(pd.GetDictionary()->GetText(3), u"trzy"_s);
    EXPECT_EQ(client.Sent.size(), 2u);
}

TEST(PublicDictionary, ApplyLanguageNeedsAMatchingShape)
{
    RecordingClient client;
    ResetPublicDictionaryLanguages();
    AddLanguage({2, 2});
    // The value column is 0 here, which leaves the third reply column free to carry the text in
    // the other language.
    TPublicDictionary pd(41, 1, 2, 0, 11);
    client.Replies.push_back(Result({{u"1"_s, u"jeden"_s, u"one"_s}}));
    pd.GetDictionary();
    EXPECT_TRUE(pd.HasLanguageColumns());
    EXPECT_EQ(pd.ApplyLanguage(7), 0);
    EXPECT_EQ(pd.ApplyLanguage(2), 1);
    EXPECT_EQ(pd.GetDictionary()->GetText(1), u"one"_s);
    // The dictionary now has two items against one row of the reply, so the texts can no longer be
    // matched and nothing is applied.
    pd.GetDictionary()->CreateItem();
    EXPECT_EQ(pd.ApplyLanguage(2), 0);
    // Languages outlive the test. A failed EXPECT does not leave the function, so this line is
    // still reached.
    ResetPublicDictionaryLanguages();
}

TEST(PublicList, RetrievesOnUseAndAgainAfterInvalidation)
{
    UseTestFactory();
    RecordingClient client;
    TPublicList pl(90, [](std::int32_t) -> std::unique_ptr<TBasicObjectList> {
        auto list = std::make_unique<TTestItemList>();
        list->GetQuery().SetQueryId(90);
        return list;
    });
    // One column and no rows: the list is empty but counts as retrieved, so the second GetList
    // sends nothing.
    client.Replies.push_back(Result({}, 1));
    ASSERT_NE(pl.GetList(), nullptr);
    EXPECT_EQ(client.Sent.size(), 1u);
    pl.GetList();
    EXPECT_EQ(client.Sent.size(), 1u);
    InvalidatePublicLists();
    client.Replies.push_back(Result({}, 1));
    pl.GetList();
    EXPECT_EQ(client.Sent.size(), 2u);
}
