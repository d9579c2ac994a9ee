/*
 * Checks a frame that keeps stored phrases beside a text being edited, and the remarks window that
 * hosts it. A queued reply fills the phrases, of which the frame keeps those of its kind. Saving
 * and deleting change the frame's own list first, where new and deleted phrases wait until they
 * are sent. A snapshot taken before such changes can undo them, and cancelling the remarks window
 * likewise brings back the loaded phrases.
 */
#include "DictionaryMemoFrame.h"
#include "RemarksWnd.h"
#include "WindowsTestSupport.h"

#include "Dictionaries.h"
#include "GuiLingo.h"
#include "LibraryUnits.h"
#include "LingoExports.h"
#include "TestSupport.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Query 1's reply: id, kind and text of each stored phrase.
QByteArray PhraseRows(const QList<QStringList>& rows)
{
    // Values have to come as id, kind and text, the order of the columns. They go into the
    // attributes unescaped, so a text must hold no quote, ampersand or less-than sign.
    QByteArray xml = "<select><columns><column symbol=\"171\" alias=\"id\" type=\"3\"/>"
                     "<column symbol=\"172\" alias=\"kind\" type=\"3\"/>"
                     "<column symbol=\"173\" alias=\"text\" type=\"10\"/></columns>";
    for (const QStringList& row : rows) {
        xml += "<record>";
        for (const QString& v : row)
            xml += "<fld value=\"" + v.toUtf8() + "\"/>";
        xml += "</record>";
    }
    return xml + "</select>";
}

// Keeps the order shown, so a comparison covers the order of the phrases as well as their texts.
QStringList Items(const QComboBox& combo)
{
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items << combo.itemText(i);
    return items;
}

class DictionaryMemo : public testing::Test
{
protected:
    // The reply is queued and the kind set before Reload, which uses both. Of the three rows, kind
    // 3 keeps ids 1 and 5, and id 2 falls out.
    void Load(TDictionaryMemoFrame& frame, std::uint32_t kind)
    {
        Client.Replies.push_back(PhraseRows({{u"1"_s, u"3"_s, u"Zapłacono gotówką"_s},
                                             {u"2"_s, u"4"_s, u"Inny rodzaj"_s},
                                             {u"5"_s, u"3"_s, u"Termin 14 dni"_s}}));
        frame.Kind = kind;
        frame.Reload();
    }
    RecordingClient Client;
};

TEST_F(DictionaryMemo, ReloadKeepsThePhrasesOfItsKind)
{
    TDictionaryMemoFrame frame;
    Load(frame, 3);
    EXPECT_EQ(Client.Last().Value("query"), u"1"_s);
    EXPECT_EQ(Items(*frame.CBDictionary),
              (QStringList{u"Zapłacono gotówką"_s, u"Termin 14 dni"_s}));
    EXPECT_EQ(frame.CBDictionary->currentIndex(), 0);
    const TDictionaryItem* second = frame.Phrases->GetItem(1);
    // Id 5 stands at index 1 because the row of the other kind is left out of Phrases itself, not
    // just hidden in the combo box.
    EXPECT_EQ(second->Id(), 5u);
    EXPECT_EQ(second->Value, 3u);
    EXPECT_EQ(second->ValueColumn, 172);
    EXPECT_EQ(second->TextColumn, 173);
    EXPECT_TRUE(frame.SBRevert->isEnabled());
}

TEST_F(DictionaryMemo, ChoosingAPhraseLeavesTheTextUntilRevertOrAppend)
{
    TDictionaryMemoFrame frame;
    Load(frame, 3);
    frame.SetText(u" \t Uwaga\r\n"_s);
    EXPECT_EQ(frame.GetText(), u"Uwaga"_s);
    frame.CBDictionary->setCurrentIndex(1);
    // Even the handler of a choice leaves the text alone; only the two buttons use the chosen
    // phrase. Append puts it on a new line, and revert replaces the whole text with it.
    frame.CBDictionarySelect();
    EXPECT_EQ(frame.GetText(), u"Uwaga"_s);
    frame.SBAppend->click();
    EXPECT_EQ(frame.MText->toPlainText(), u"Uwaga\nTermin 14 dni"_s);
    frame.SBRevert->click();
    EXPECT_EQ(frame.MText->toPlainText(), u"Termin 14 dni"_s);
}

TEST_F(DictionaryMemo, SavingAnEqualTextAddsNothingUntilThePhraseIsDeleted)
{
    TDictionaryMemoFrame frame;
    Load(frame, 3);
    frame.SetText(u"Termin 14 dni"_s);
    frame.SBSave->click();
    EXPECT_EQ(frame.CBDictionary->count(), 2);

    frame.CBDictionary->setCurrentIndex(1);
    frame.SBDelete->click();
    EXPECT_EQ(Items(*frame.CBDictionary), QStringList{u"Zapłacono gotówką"_s});
    // A phrase that came from the reply is only marked deleted, so Phrases still holds two while
    // the combo box shows one. ContainsPhrase passes over the marked one, which lets the same text
    // be saved again.
    EXPECT_TRUE(frame.Phrases->GetItem(1)->Deleted());
    EXPECT_FALSE(frame.ContainsPhrase(u"Termin 14 dni"_s));

    frame.SBSave->click();
    ASSERT_EQ(frame.CBDictionary->count(), 2);
    EXPECT_EQ(frame.CBDictionary->currentIndex(), 1);
    // Saving makes a new phrase at index 2 instead of reviving the deleted one at index 1.
    const TDictionaryItem* added = frame.Phrases->GetItem(2);
    EXPECT_TRUE(added->Inserted());
    EXPECT_EQ(added->Value, 3u);
    EXPECT_EQ(added->Text, u"Termin 14 dni"_s);

    // An added phrase that is deleted again is gone at once.
    frame.SBDelete->click();
    EXPECT_EQ(frame.Phrases->GetCount(), 2);
}

TEST_F(DictionaryMemo, SnapshotThrowsPendingChangesAway)
{
    TDictionaryMemoFrame frame;
    Load(frame, 3);
    // Taken straight after the load, so it holds no pending change. The insertion and the deletion
    // made after it both vanish on restoring, and saving then has nothing to send.
    frame.TakeSnapshot();
    frame.SetText(u"Nowy tekst"_s);
    frame.SBSave->click();
    frame.CBDictionary->setCurrentIndex(0);
    frame.SBDelete->click();
    frame.RestoreSnapshot();
    EXPECT_EQ(Items(*frame.CBDictionary),
              (QStringList{u"Zapłacono gotówką"_s, u"Termin 14 dni"_s}));
    EXPECT_EQ(frame.Phrases->GetInsertedCount() + frame.Phrases->GetDeletedCount(), 0);
    const std::size_t sent = Client.Sent.size();
    frame.SavePhrases();
    EXPECT_EQ(Client.Sent.size(), sent);
}

TEST_F(DictionaryMemo, AssignKeepsOnlyTheKind)
{
    TDictionary all(11);
    const std::pair<std::uint32_t, QString> entries[] = {{3, u"a"_s}, {4, u"b"_s}, {3, u"c"_s}};
    for (const auto& [kind, text] : entries) {
        TDictionaryItem* item = all.CreateItem();
        item->Value = kind;
        item->Text = text;
    }
    TDictionaryMemoFrame frame;
    // The kind is set before the phrases are assigned, since it decides which are taken: of a, b
    // and c only b has kind 4.
    frame.Kind = 4;
    frame.AssignPhrases(all);
    EXPECT_EQ(Items(*frame.CBDictionary), QStringList{u"b"_s});
}

TEST_F(DictionaryMemo, LayoutFollowsTheWidth)
{
    TDictionaryMemoFrame frame;
    frame.resize(256, 123);
    // The buttons stand 22 apart and are placed from the right edge: at width 256 the last starts
    // at 235, 21 short of it. The combo box takes the 168 left of the first button.
    EXPECT_EQ(frame.SBRevert->x(), 169);
    EXPECT_EQ(frame.SBAppend->x(), 191);
    EXPECT_EQ(frame.SBSave->x(), 213);
    EXPECT_EQ(frame.SBDelete->x(), 235);
    EXPECT_EQ(frame.CBDictionary->width(), 168);
    EXPECT_EQ(frame.CBDictionary->y(), 98);
}

TEST_F(DictionaryMemo, RemarksCancelRestoresTheStoredTexts)
{
    LoadPolishTexts();
    TRemarksWnd wnd;
    // Puts the loaded Polish texts on the window, so it has to follow LoadPolishTexts and come
    // before the captions are checked.
    LG_ENTRY(Guilingo(), GTL_UpdateMe)(&wnd);
    EXPECT_EQ(wnd.windowTitle(), u"Uwagi"_s);
    EXPECT_EQ(wnd.LSaved->text(), u"Zapisane:"_s);
    wnd.SetCategory(3);
    Client.Replies.push_back(PhraseRows({{u"1"_s, u"3"_s, u"Zapłacono gotówką"_s}}));
    wnd.LoadTexts();
    wnd.SetRemark(u"  Dostawa w piątek  "_s);
    wnd.SetRemarkTag(17);
    wnd.show();
    EXPECT_EQ(wnd.GetRemark(), u"Dostawa w piątek"_s);
    EXPECT_EQ(wnd.GetRemarkTag(), 17);
    wnd.DictFrame->SBSave->click();
    EXPECT_EQ(wnd.DictFrame->CBDictionary->count(), 2);
    SaveScreenshot(wnd, u"RemarksWnd"_s);
    wnd.BCancel->click();
    // Cancel ends with 2 and takes back the phrase just saved in the frame, so the count falls
    // from 2 to 1.
    EXPECT_EQ(wnd.result(), 2);
    EXPECT_EQ(wnd.DictFrame->CBDictionary->count(), 1);

    wnd.show();
    wnd.DictFrame->SBSave->click();
    wnd.BOK->click();
    EXPECT_EQ(wnd.result(), 1);
    const std::size_t sent = Client.Sent.size();
    wnd.SaveTexts();
    // After OK the added phrase is still pending, and SaveTexts sends it in exactly one message.
    EXPECT_EQ(Client.Sent.size(), sent + 1);
}

} // namespace
