// The enumeration drop-down: entries, selection by value, the user's pick, enabled state.
#include "WindowsTestSupport.h"
#include "XsdEnumarationComboFrame.h"
#include "XsdTestSupport.h"

#include <QComboBox>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

struct Offices
{
    TestBinding Binding;
    TXsdValue& Value = NewValue(Binding, 2);
    Offices()
    {
        Value.AddEnumeratedItem(TMultiVar(u"0202"_s), u"URZĄD SKARBOWY W BOLESŁAWCU"_s, {});
        Value.AddEnumeratedItem(TMultiVar(u"0203"_s), QString(), {});
        Value.AddEnumeratedItem(TMultiVar(u"1471"_s), u"MAZOWIECKI"_s, {});
    }
};

QStringList Entries(const TXsdEnumarationComboFrame& frame)
{
    QStringList entries;
    for (int i = 0; i < frame.CBDictionary->count(); ++i)
        entries << frame.CBDictionary->itemText(i);
    return entries;
}

TEST(XsdEnumarationComboFrameTest, EntryTextsFollowTheSwitches)
{
    Offices offices;
    struct Case
    {
        bool Code;
        bool Description;
        QStringList Entries;
    };
    const Case cases[] = {
        {true, false, {u"0202"_s, u"0203"_s, u"1471"_s}},
        {false, true, {u"URZĄD SKARBOWY W BOLESŁAWCU"_s, u""_s, u"MAZOWIECKI"_s}},
        {true,
         true,
         {u"0202 - URZĄD SKARBOWY W BOLESŁAWCU"_s, u"0203 - "_s, u"1471 - MAZOWIECKI"_s}},
        {false,
         false,
         {u"0202 - URZĄD SKARBOWY W BOLESŁAWCU"_s, u"0203 - "_s, u"1471 - MAZOWIECKI"_s}},
    };
    for (const Case& c : cases) {
        TXsdEnumarationComboFrame frame;
        frame.Value = &offices.Value;
        frame.ShowCode = c.Code;
        frame.ShowDescription = c.Description;
        frame.Fill();
        EXPECT_EQ(Entries(frame), c.Entries);
        EXPECT_EQ(frame.CBDictionary->currentIndex(), 0);
        EXPECT_EQ(frame.GetSelectedValue().GetAsString(), u"0202"_s);
    }
}

TEST(XsdEnumarationComboFrameTest, SelectsByValueOrNothing)
{
    Offices offices;
    for (const bool emptyItem : {false, true}) {
        SCOPED_TRACE(emptyItem);
        TXsdEnumarationComboFrame frame;
        frame.Value = &offices.Value;
        frame.HasEmptyItem = emptyItem;
        frame.SetEmptyItemText(u"(brak)"_s);
        frame.Fill();
        EXPECT_EQ(frame.GetItemCount(), emptyItem ? 4 : 3);
        EXPECT_EQ(frame.GetSelectedValue().GetAsString(), emptyItem ? u""_s : u"0202"_s);
        frame.SelectValue(TMultiVar(u"1471"_s));
        EXPECT_EQ(frame.GetSelectedValue().GetAsString(), u"1471"_s);
        for (const TMultiVar& missing :
             {TMultiVar(u"3024"_s), TMultiVar(u"0202 "_s), TMultiVar(u"202"_s), TMultiVar()}) {
            frame.SelectValue(TMultiVar(u"1471"_s));
            frame.SelectValue(missing);
            EXPECT_EQ(frame.CBDictionary->currentIndex(), emptyItem ? 0 : -1);
            EXPECT_EQ(frame.GetSelectedValue().Kind(), 4);
            EXPECT_EQ(frame.GetSelectedValue().GetAsString(), QString());
        }
        if (emptyItem) {
            EXPECT_EQ(frame.CBDictionary->itemText(0), u"(brak)"_s);
            frame.SetEmptyItemText(u"—"_s);
            EXPECT_EQ(frame.CBDictionary->itemText(0), u"—"_s);
        }
    }
    TestBinding binding;
    TXsdEnumarationComboFrame empty;
    empty.Value = &NewValue(binding, 1);
    empty.Fill();
    EXPECT_EQ(empty.GetItemCount(), 0);
    EXPECT_EQ(empty.CBDictionary->currentIndex(), -1);
}

TEST(XsdEnumarationComboFrameTest, OnlyTheUsersPickNotifies)
{
    Offices offices;
    TXsdEnumarationComboFrame frame;
    frame.Value = &offices.Value;
    int notified = 0;
    frame.OnSelect = [&](TXsdEnumarationComboFrame* sender) {
        EXPECT_EQ(sender, &frame);
        ++notified;
    };
    frame.Fill();
    frame.SelectValue(TMultiVar(u"0203"_s));
    EXPECT_EQ(notified, 0);
    frame.show();
    frame.CBDictionary->setFocus();
    QTest::keyClick(frame.CBDictionary, Qt::Key_Down);
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(frame.GetSelectedValue().GetAsString(), u"1471"_s);
}

TEST(XsdEnumarationComboFrameTest, EnabledStateAndFocusReachTheList)
{
    Offices offices;
    QWidget window;
    auto* frame = new TXsdEnumarationComboFrame(&window);
    frame->Value = &offices.Value;
    frame->Fill();
    frame->SetEnabled(false);
    EXPECT_FALSE(frame->CBDictionary->isEnabled());
    frame->SetEnabled(true);
    EXPECT_TRUE(frame->CBDictionary->isEnabled());
    frame->SetDropDownCount(36);
    EXPECT_EQ(frame->GetDropDownCount(), 36);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    frame->setFocus();
    EXPECT_TRUE(frame->CBDictionary->hasFocus());
    frame->CBDictionary->setEnabled(false);
    frame->setFocus();
    EXPECT_TRUE(frame->hasFocus());
    EXPECT_FALSE(frame->CBDictionary->hasFocus());
}

} // namespace
