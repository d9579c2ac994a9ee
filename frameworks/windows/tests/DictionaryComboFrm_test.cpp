/*
 * Drives a combo box frame filled from a query's reply or from a list of objects, and checks that
 * its entries, its selection and the list behind it agree. Replies and dialog answers are queued
 * in the fixture's client and scripted desktop, so they have to be in place before the load or
 * click that uses them. An attached list stays the caller's and locks the entries, while an object
 * type lets new entries create objects in the frame's source list.
 */
#include "DictionaryComboFrm.h"
#include "ValueWnd.h"
#include "WindowsTestSupport.h"

#include "Dictionaries.h"
#include "ScriptedUi.h"
#include "SelectQuery.h"
#include "TestSupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The names stand out of alphabetical order, so sorting has something to change, and the escaped
// ampersand has to come out as a plain one.
QByteArray CustomerRows()
{
    return "<select><columns><column symbol=\"202\" alias=\"id\" type=\"2\"/>"
           "<column symbol=\"203\" alias=\"name\" type=\"6\"/></columns>"
           "<record><fld value=\"4\"/><fld value=\"Żabka sp. z o.o.\"/></record>"
           "<record><fld value=\"9\"/><fld value=\"Biuro &amp; Serwis\"/></record></select>";
}

// A source list of notes, whose first property is their text.
std::unique_ptr<TBasicObjectList> Notes(const QStringList& texts)
{
    // The cast below needs the list to create TTestNote objects for kNoteType, so the test factory
    // is set up before the list creates anything.
    UseTestFactory();
    auto list = std::make_unique<TBasicObjectList>(kNoteType);
    std::uint32_t id = 1;
    for (const QString& text : texts) {
        auto* note = static_cast<TTestNote*>(list->CreateItem());
        note->SetId(id++);
        note->Text.SetAsString(text);
    }
    return list;
}

class DictionaryCombo : public testing::Test
{
protected:
    DictionaryCombo() { Frame.resize(206, 31); }
    RecordingClient Client;
    ScriptedUi Ui;
    TValueWnd ValueWnd;
    // Declared last because it takes Ui and ValueWnd by reference: they are built before the frame
    // and destroyed after it.
    TDictionaryComboFrm Frame{Ui, ValueWnd};
};

TEST_F(DictionaryCombo, LoadsIdsAndCaptionsThroughTheTwoColumns)
{
    Frame.IdColumn = 202;
    Frame.CaptionColumn = 203;
    Frame.ShowEmptyEntry = true;
    Frame.SetEmptyText(u"(brak)"_s);
    Client.Replies.push_back(CustomerRows());
    Frame.Load(0);
    TSelectQuery query;
    Frame.PrepareQuery(query);
    EXPECT_EQ(query.FindColumn(202), 0);
    EXPECT_EQ(query.FindColumn(203), 1);
    EXPECT_EQ(query.GetQueryId(), 0u);
    // Two records and the empty entry, which comes first and is selected after the load. It shows
    // "(brak)" but reads as id 0 and an empty text.
    ASSERT_EQ(Frame.GetCount(), 3);
    EXPECT_EQ(Frame.CBDictionary->itemText(0), u"(brak)"_s);
    EXPECT_EQ(Frame.GetSelectedId(), 0);
    EXPECT_EQ(Frame.GetSelectedText(), QString());
    Frame.SetSelectedId(9);
    EXPECT_EQ(Frame.GetSelectedText(), u"Biuro & Serwis"_s);
    EXPECT_EQ(Frame.Dictionary->GetItem(1)->TextColumn, 203);
    // No entry has id 5, so the selection falls back to the empty entry at index 0.
    Frame.SetSelectedId(5);
    EXPECT_EQ(Frame.CBDictionary->currentIndex(), 0);
    Frame.SetSorted(true);
    EXPECT_EQ(Frame.CBDictionary->itemText(1), u"Biuro & Serwis"_s);
    Frame.SetSelectedId(4);
    EXPECT_EQ(Frame.GetSelectedText(), u"Żabka sp. z o.o."_s);
}

TEST_F(DictionaryCombo, SelectByTextIsCaseSensitiveAndReadOnlyShowsTheText)
{
    Frame.IdColumn = 202;
    Frame.CaptionColumn = 203;
    Client.Replies.push_back(CustomerRows());
    Frame.Load(0);
    Frame.SelectByText(u"Żabka sp. z o.o."_s);
    EXPECT_EQ(Frame.GetSelectedId(), 4);
    // Only the case of the first letter differs, and nothing matches. Without an empty entry the
    // index becomes -1, yet the frame keeps the text asked for and shows it when read-only.
    Frame.SelectByText(u"żabka sp. z o.o."_s);
    EXPECT_EQ(Frame.CBDictionary->currentIndex(), -1);
    EXPECT_EQ(Frame.GetSelectedId(), 0);
    Frame.SetReadOnly(true);
    Frame.UpdateControls();
    Frame.show();
    EXPECT_FALSE(Frame.CBDictionary->isVisible());
    EXPECT_TRUE(Frame.EValue->isVisible());
    EXPECT_EQ(Frame.EValue->text(), u"żabka sp. z o.o."_s);
    Frame.SetSelectedId(4);
    EXPECT_EQ(Frame.EValue->text(), u"Żabka sp. z o.o."_s);
    SaveScreenshot(Frame, u"DictionaryComboFrmReadOnly"_s);
}

TEST_F(DictionaryCombo, AnAttachedListCannotChangeUntilDetached)
{
    auto notes = Notes({u"Gotówka"_s, u"Przelew"_s});
    ASSERT_TRUE(Frame.AttachList(*notes));
    ASSERT_EQ(Frame.GetCount(), 2);
    EXPECT_EQ(Frame.Dictionary->GetItem(1)->Source, notes->GetItem(1));
    // While a list is attached, adding returns null, and deleting or changing the object type
    // leaves both entries in place.
    EXPECT_EQ(Frame.AddEntry(7, u"Karta"_s), nullptr);
    Frame.DeleteById(1);
    Frame.SetObjectType(0);
    EXPECT_EQ(Frame.GetCount(), 2);
    Frame.DetachList();
    EXPECT_FALSE(Frame.ListAttached);
    EXPECT_EQ(Frame.SourceList, nullptr);
    EXPECT_EQ(Frame.GetCount(), 0);
    EXPECT_EQ(notes->GetCount(), 2); // still the caller's
}

TEST_F(DictionaryCombo, EntriesAddedAndDeletedStandForObjectsOfTheSourceList)
{
    UseTestFactory();
    Frame.SetObjectType(kNoteType);
    TDictionaryItem* cash = Frame.AddEntry(0, u"Gotówka"_s);
    ASSERT_NE(cash, nullptr);
    // Id 0 is taken by the first entry, so a second one with it is turned away, whatever its text.
    EXPECT_EQ(Frame.AddEntry(0, u"Jeszcze raz"_s), nullptr);
    ASSERT_NE(cash->Source, nullptr);
    EXPECT_TRUE(cash->Source->Inserted());
    EXPECT_EQ(cash->Source->GetProperty(0)->GetAsString(), u"Gotówka"_s);

    Frame.SetButtonsVisible(true);
    EXPECT_EQ(Frame.CBDictionary->width(), 137);
    // The answer is queued before the click that opens the dialog. Returning 1 accepts the value,
    // whose outer spaces are cut before it reaches the source object.
    Ui.AnswerModal([](QDialog& dialog) {
        static_cast<TValueWnd&>(dialog).SetValue(u"  Przelew  "_s);
        return 1;
    });
    Frame.SBAdd->click();
    ASSERT_EQ(Frame.GetCount(), 2);
    EXPECT_EQ(Frame.SourceList->GetCount(), 2);
    EXPECT_EQ(Frame.SourceList->GetItem(1)->GetProperty(0)->GetAsString(), u"Przelew"_s);

    Frame.CBDictionary->setCurrentIndex(1);
    Ui.AnswerModal([](QDialog& dialog) {
        static_cast<TValueWnd&>(dialog).SetValue(u"Przelew bankowy"_s);
        return 1;
    });
    Frame.SBEdit->click();
    EXPECT_EQ(Frame.CBDictionary->itemText(1), u"Przelew bankowy"_s);
    EXPECT_EQ(Frame.SourceList->GetItem(1)->GetProperty(0)->GetAsString(), u"Przelew bankowy"_s);
    // Any value is dropped when the dialog ends with 2, so the entry keeps its text.
    Ui.AnswerModal(2);
    Frame.SBEdit->click();
    EXPECT_EQ(Frame.GetSelectedText(), u"Przelew bankowy"_s);
    Frame.show();
    SaveScreenshot(Frame, u"DictionaryComboFrm"_s);

    // The new object is dropped from the source list at once.
    Frame.SBDelete->click();
    EXPECT_EQ(Frame.GetCount(), 1);
    EXPECT_EQ(Frame.SourceList->GetCount(), 1);
    EXPECT_EQ(Frame.GetSelectedText(), u"Gotówka"_s);
}

} // namespace
