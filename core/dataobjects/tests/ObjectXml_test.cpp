/*
 * Checks the XML written for data objects and the two ways of reading it back. The typed reader
 * fills an object whose class already knows its columns and is strict about type and sub-objects;
 * the generic one starts from an object of type 0 and builds properties and children from what the
 * text says, for which it needs the extended form with its type attributes. Most tests write an
 * object, run the text past xmllint and compare what a reader makes of it.
 */
#include "DataObject.h"
#include "DatabaseClient.h"
#include "SystemObjects.h"
#include "TestSupport.h"
#include "XML.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Under the XML rules a literal tab or line break in an attribute value is read as a space. This
// text therefore survives only if such characters are written as references, just as the quotes,
// brackets and ampersand must be escaped.
const QString kAwkward = u"Zażółć \"gęślą\" <jaźń> & co\r\nline 2\nline 3\ttab"_s;

QByteArrayList Lines(const TBasicDataObject& o, bool declaration, bool extended)
{
    QByteArrayList lines;
    o.WriteXML(lines, declaration, extended);
    return lines;
}

} // namespace

TEST(ObjectXml, ObjectDocumentLineShapes)
{
    UseTestFactory();
    TTestNote note;
    note.SetId(3);
    note.Text = u"a&b"_s;
    EXPECT_EQ(Lines(note, true, false),
              QByteArrayList(
                  {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "<object type=\"70\" id=\"3\">",
                   "<record accessmode=\"1\" type=\"70\" id=\"3\" inserted=\"0\" "
                   "deleted=\"0\" selected=\"0\" >",
                   "<fld column=\"701\" value=\"a&amp;b\" />", "</record>", "</object>"}));
    note.SetReadOnly(true);
    note.SetSelected(true);
    // The record is at index 2 even with the declaration flag off: an object standing alone still
    // gets its two document lines. Being read-only shows as accessmode 0.
    EXPECT_EQ(Lines(note, false, true).at(2),
              "<record accessmode=\"0\" type=\"70\" id=\"3\" inserted=\"0\" deleted=\"0\" "
              "selected=\"1\" referential=\"0\" linkcolumn=\"0\" >");
    EXPECT_EQ(Lines(note, false, true).at(3),
              "<fld column=\"701\" value=\"a&amp;b\" type=\"10\" />");
}

TEST(ObjectXml, SubObjectsWriteTheirRecordOnlyAndListsTheirCount)
{
    UseTestFactory();
    TTestOrder order;
    order.Items->CreateItem();
    const QByteArrayList lines = Lines(order, true, true);
    // The object element belongs to the outermost object; the note and the list inside add records
    // but no such element of their own.
    EXPECT_EQ(lines.count("</object>"), 1);
    EXPECT_TRUE(lines.contains("<record listcount=\"1\" type=\"50\" linkcolumn=\"507\" "
                               "parenttypecolumn=\"0\" >"));
    // A note that belongs to an order starts right at its record, unlike the lone note in the test
    // above.
    EXPECT_EQ(Lines(*order.Note, false, false).first(),
              "<record accessmode=\"1\" type=\"70\" id=\"0\" inserted=\"0\" deleted=\"0\" "
              "selected=\"0\" >");
    EXPECT_TRUE(XmllintAccepts(order.XMLText(true)));
}

TEST(ObjectXml, AwkwardValuesSurviveBothReaders)
{
    UseTestFactory();
    TTestOrder order;
    order.SetId(9);
    order.Customer = u"Łukasz & \"Syn\" <sp.j.>"_s;
    order.Note->Text = kAwkward;
    auto* item = order.Items->CreateItem();
    item->SetId(100);
    auto* typed = static_cast<TTestItem*>(item);
    typed->Memo = kAwkward;
    // Data takes its text as hex digits, two per byte: "0A1B" becomes the bytes 0A and 1B checked
    // below.
    typed->Data.SetAsString(u"0A1B"_s);
    typed->Amount.SetAsString(u"-12.3456"_s);
    typed->Day.SetAsString(u"2024-02-29"_s);

    for (const bool extended : {false, true}) {
        SCOPED_TRACE(extended);
        const QByteArray text = order.XMLText(extended);
        EXPECT_TRUE(XmllintAccepts(text));
        TTestOrder back;
        ASSERT_TRUE(back.ReadFromXMLText(text));
        EXPECT_EQ(back.Id(), 9u);
        EXPECT_EQ(back.Customer.GetAsString(), order.Customer.GetAsString());
        EXPECT_EQ(back.Note->Text.GetAsString(), kAwkward);
        ASSERT_EQ(back.Items->GetCount(), 1);
        auto* backItem = back.Items->GetItem(0);
        EXPECT_EQ(backItem->Id(), 100u);
        EXPECT_EQ(backItem->Memo.GetAsString(), kAwkward);
        EXPECT_EQ(backItem->Data.Bytes(), QByteArray("\x0a\x1b"));
        // The raw amount is a whole number of ten-thousandths, so -12.3456 is held as -123456.
        EXPECT_EQ(backItem->Amount.GetValue().Raw(), -123456);
        EXPECT_EQ(backItem->Day.GetAsString(), u"2024-02-29"_s);
        ObjectComparison comparison;
        // Two separate checks: the result says the objects match, and the empty Items says no
        // difference was noted on the way.
        EXPECT_TRUE(order.Compare(back, comparison));
        EXPECT_TRUE(comparison.Items.empty());
    }

    TBasicDataObject generic(0);
    ASSERT_TRUE(generic.ReadFromXMLTextGeneric(order.XMLText(true)));
    EXPECT_EQ(generic.ObjectType(), kOrderType);
    EXPECT_EQ(generic.FindProperty(601)->GetAsString(), order.Customer.GetAsString());
    // Children come in the order they were written, the note and then the list; the indexes below
    // rely on it.
    ASSERT_EQ(generic.GetChildCount(), 2);
    EXPECT_EQ(generic.GetChild(0)->FindProperty(701)->GetAsString(), kAwkward);
    ASSERT_NE(generic.GetChild(1)->AsList(), nullptr);
    const TBasicObjectList& list = *generic.GetChild(1)->AsList();
    EXPECT_EQ(list.ObjectType(), kItemType);
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.GetItem(0)->FindProperty(505)->GetAsString(), u"0A1B"_s);
    // Equal text shows that types, links and the order of fields came through as well, which the
    // single checks above would not notice.
    EXPECT_EQ(generic.XMLText(true), order.XMLText(true)); // rebuilt exactly
}

TEST(ObjectXml, CharactersXmlCannotCarryAreLeftOut)
{
    UseTestFactory();
    TTestNote note;
    // The _s literal carries its length, so the zero character does not end the string and the "d"
    // after it must arrive too.
    note.Text = u"a\u0001b\uFFFEc\u0000d"_s;
    const QByteArray text = note.XMLText();
    EXPECT_TRUE(XmllintAccepts(text));
    TTestNote back;
    ASSERT_TRUE(back.ReadFromXMLText(text));
    EXPECT_EQ(back.Text.GetAsString(), u"abcd"_s);
}

TEST(ObjectXml, TypedReaderChecks)
{
    UseTestFactory();
    // Wraps one record in a document, so that each check below differs in the record alone.
    const auto doc = [](const char* record) {
        return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<object>") + record +
               "</object>";
    };
    TTestNote note;
    // The type must match as written: "070" is refused though its number is 70. A missing type, a
    // text that is not XML and an object without a record fail too, by returning false and not by
    // throwing.
    EXPECT_FALSE(note.ReadFromXMLText(doc("<record type=\"070\" id=\"1\"/>")));
    EXPECT_FALSE(note.ReadFromXMLText(doc("<record id=\"1\"/>")));
    EXPECT_FALSE(note.ReadFromXMLText("not xml"));
    EXPECT_FALSE(note.ReadFromXMLText(doc("")));

    // Column 701 comes three times. The first value wins, and the last field, which has no value,
    // does not clear it.
    ASSERT_TRUE(note.ReadFromXMLText(doc("<record type=\"70\" id=\"4\">"
                                         "<fld column=\"701\" value=\"first\"/>"
                                         "<fld column=\"701\" value=\"second\"/>"
                                         "<fld column=\"701\"/></record>")));
    // Without an accessmode attribute the object ends up read-only; the next read, with accessmode
    // 1, lifts that.
    EXPECT_TRUE(note.ReadOnly());
    EXPECT_EQ(note.Id(), 4u);
    EXPECT_EQ(note.Text.GetAsString(), u"first"_s);
    ASSERT_TRUE(note.ReadFromXMLText(doc("<record accessmode=\"1\" type=\"70\" id=\"4\"/>")));
    EXPECT_FALSE(note.ReadOnly());

    TTestOrder order;
    // An order's record must contain its sub-objects. From text this gives false, while
    // ReadFromXML below throws for the same lack.
    EXPECT_FALSE(order.ReadFromXMLText(doc("<record type=\"60\" id=\"5\"></record>")));
    // A new object read with the skip flag leaves its sub-objects unread and uncounted.
    XML parsed;
    ASSERT_TRUE(parsed.Parse("<object><record type=\"60\" id=\"0\"/></object>").Ok());
    EXPECT_NO_THROW(order.ReadFromXML(parsed.GetRootElement()->GetChild(0), true, false));
    EXPECT_THROW(order.ReadFromXML(parsed.GetRootElement()->GetChild(0), false, false),
                 EInvalidResponse);
}

TEST(ObjectXml, GenericReaderTakesPlainRecordsThenListsAndStopsThere)
{
    const QByteArray text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><object><record type=\"90\" id=\"1\">"
        "<fld column=\"3201\" value=\"x\" type=\"6\"/><fld column=\"3201\" value=\"y\" type=\"6\"/>"
        "<fld column=\"3202\" value=\"no type\"/><fld column=\"3203\" value=\"1\" type=\"12\"/>"
        "<record type=\"91\" id=\"2\" linkcolumn=\"3201\"/>"
        "<record listcount=\"0\" type=\"92\" linkcolumn=\"3202\"/>"
        "<record type=\"93\" id=\"3\" linkcolumn=\"3203\"/>"
        "<record type=\"94\" id=\"4\"/></record></object>";
    TBasicDataObject generic(0);
    ASSERT_TRUE(generic.ReadFromXMLTextGeneric(text));
    // The two fields with column 3201 both become properties, where the typed reader keeps the
    // first. The field without a type and the one of type 12 are left out without failing the
    // read.
    ASSERT_EQ(generic.GetPropertyCount(), 2);
    EXPECT_EQ(generic.GetProperty(1)->GetAsString(), u"y"_s);
    // Plain records are taken until the first list, and after it lists alone. Record 93 comes
    // after list 92, so reading of children stops there and 94 is not reached.
    ASSERT_EQ(generic.GetChildCount(), 2);
    EXPECT_EQ(generic.GetChild(0)->ObjectType(), 91);
    EXPECT_EQ(generic.GetChild(1)->ObjectType(), 92);

    TBasicDataObject hostile(0);
    // Here the column number 70000 makes the whole read fail, whereas a field without a type is
    // merely passed over.
    EXPECT_FALSE(hostile.ReadFromXMLTextGeneric(
        "<object><record type=\"1\" id=\"1\"><fld column=\"70000\" value=\"1\" type=\"2\"/>"
        "</record></object>"));
}

TEST(ObjectXml, SystemObjectsRoundTripThroughTheGenericForm)
{
    UseTestFactory();
    TSystemSession session;
    session.P153 = u"ąę"_s;
    session.P155.SetValue(true);
    const QByteArray text = session.XMLText(true);
    EXPECT_TRUE(XmllintAccepts(text));
    // The reading side is made by type number and asked by column number, so it is checked without
    // its class being named. A true flag reads back as the text "1".
    auto made = CreateDataObject(8);
    ASSERT_TRUE(made->ReadFromXMLText(text));
    EXPECT_EQ(made->FindProperty(153)->GetAsString(), u"ąę"_s);
    EXPECT_EQ(made->FindProperty(155)->GetAsString(), u"1"_s);
}
