// The owned-objects frames over the editable list view: rows from objects, moving by exchanging
// data, deleting with the owned list's marks, storing on change, picking, and the check frame's
// buttons, tints and search, and the frame's buttons never taking an Enter meant for the window.
#include "ObjectPickWindow.h"
#include "ObjectsCheckFrame.h"

#include "ProtocolTestModel.h"

#include "InProcessObjects.h"
#include "LibraryUnits.h"
#include "ScriptedUi.h"
#include "SmartListModel.h"
#include "SmartListView.h"

#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using prototest::TClient;

namespace {

// Clients by name: a check column and the name.
class ClientsFrame : public TObjectsCheckFrame
{
public:
    using TObjectsCheckFrame::TObjectsCheckFrame;
    // Column 0 carries the tick and column 1 the name, which FillItem, StoreItem and the tests'
    // row reader rely on. The old columns are cleared first, so a repeated call does not add a
    // second pair.
    void SetupColumns() override
    {
        SmartListModel& columns = ListView->Columns();
        columns.ClearColumns();
        ListView->SetNavigationMode(nmGrid);
        ListView->SetDataType(columns.AddColumn(), dtCheck);
        columns.AddColumn().SetCaption(u"Nazwa"_s);
        ColumnWidths = {0.2, 0.8};
    }
    void FillItem(TSmartListItem& item) override
    {
        // The cast relies on the tests putting nothing but TClient objects into the list.
        item.SetValues(1, static_cast<TClient*>(ObjectOf(item))->Name.GetValue());
    }
    bool StoreItem(TSmartListItem& item, bool) override
    {
        static_cast<TClient*>(ObjectOf(item))->Name.SetAsString(item.GetValues(1).toString());
        ++Stored;
        return true;
    }
    // Counts the rows written back, so a test can tell that moving rows stores them.
    int Stored = 0;
};

struct FrameSetup
{
    FrameSetup()
    {
        // The handler points into Db, so the destructor takes it away while Db is still alive: a
        // destructor's body runs before the members are destroyed.
        SetInProcessHandler(&Db.Server);
        if (!Pixkit().IsBound())
            InitPixkit(QStringLiteral(LG_BINARY_DIR "/pixkit.so"));
        frame.resize(400, 300);
        frame.SetObjects(&Clients);
    }
    ~FrameSetup() { SetInProcessHandler(nullptr); }
    TClient& AddStored(const QString& name, std::uint32_t id)
    {
        // The list takes ownership; the pointer kept here only refers to the object inside it.
        auto* client = static_cast<TClient*>(Clients.AddItem(std::make_unique<TClient>()));
        client->Name.SetAsString(name);
        // A nonzero id makes the client look like one already stored, without a row being inserted
        // into the database.
        client->SetId(id);
        return *client;
    }
    QStringList Names()
    {
        QStringList names;
        for (int i = 0; i < frame.GetCount(); ++i)
            names.append(frame.ListView->Items().Items(i).GetValues(1).toString());
        return names;
    }
    TSmartListItem& Row(int i) { return frame.ListView->Items().Items(i); }

    prototest::Fixture Db;
    ScriptedUi Ui;
    TBasicObjectList Clients{prototest::kClient};
    // Declared last, so it is destroyed first, while the list and the Ui it works on still exist.
    ClientsFrame frame{Ui};
};

// Plays the user's part in picking without showing a window: ShowForPick accepts at once and the
// keys come from Ids. No record is offered, so the frame has just the keys to go by. MultiSelect
// and Released note how the frame called it.
class PickWindow : public ObjectPickWindow
{
public:
    void PrepareForPick(QWidget*, bool multiSelect) override { MultiSelect = multiSelect; }
    bool ShowForPick() override { return true; }
    void ReleaseForPick() override { ++Released; }
    int ObjectClassId() const override { return prototest::kClient; }
    int SelectedCount() const override { return int(Ids.size()); }
    int SelectedKey(int index) const override { return Ids.at(std::size_t(index)); }
    const TSelectRecord* SelectedRecord(int) const override { return nullptr; }
    int ClassColumnId() const override { return 0; }
    int KeyColumnId() const override { return 0; }
    std::vector<int> Ids;
    bool MultiSelect = false;
    int Released = 0;
};

} // namespace

// A dialog holding a field and the frame, as the editors do; the frame adds a button of its own,
// as derived frames do ("Dodaj pełną").
TEST(ObjectsFrame, EnterInTheWindowAroundPressesNoButtonOfTheFrame)
{
    QDialog dialog;
    FrameSetup s;
    auto* own = new QPushButton(u"Dodaj pełną"_s, &s.frame);
    int ownPresses = 0;
    QObject::connect(own, &QPushButton::clicked, [&ownPresses] { ++ownPresses; });
    auto* field = new QLineEdit(&dialog);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(field);
    // Adding the frame to the layout makes the dialog its parent, so the frame's buttons now
    // belong to the dialog's window and can become its default button.
    layout->addWidget(&s.frame);
    s.frame.RefreshList();
    dialog.show();
    // Keyboard focus takes effect in the active window, so the dialog is activated and exposed
    // before any key is sent.
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // Shown, the dialog makes the first of its buttons its default: the frame's "Dodaj".
    ASSERT_TRUE(s.frame.BAdd->isDefault());

    field->setFocus();
    QTest::keyClick(field, Qt::Key_Return);
    // A press of the default "Dodaj" would have added a row, and a press of the other button would
    // have raised its counter; neither happened.
    EXPECT_EQ(s.frame.GetCount(), 0);
    EXPECT_EQ(ownPresses, 0);

    // Focused, a button of the frame still takes Enter as a press.
    own->setFocus();
    QTest::keyClick(own, Qt::Key_Return);
    EXPECT_EQ(ownPresses, 1);
    s.frame.BAdd->setFocus();
    // This is the keypad's Enter, where the steps around it send Return, so both keys are covered.
    QTest::keyClick(s.frame.BAdd, Qt::Key_Enter);
    EXPECT_EQ(s.frame.GetCount(), 1);

    // Back in the field, Enter again presses nothing.
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(s.frame.GetCount(), 1);
    EXPECT_EQ(ownPresses, 1);
    layout->removeWidget(&s.frame);
    // The frame is a member of the setup, not a heap object for the dialog to delete, so it leaves
    // the layout and its parent before the two go out of scope.
    s.frame.setParent(nullptr);
}

TEST(ObjectsFrame, EmptyListMovesNothing)
{
    FrameSetup s;
    s.frame.RefreshList();
    // With no rows there is neither a first nor a last one, so both questions answer false instead
    // of true for want of a row.
    EXPECT_FALSE(s.frame.IsFirstChecked());
    EXPECT_FALSE(s.frame.IsLastChecked());
    EXPECT_FALSE(s.frame.MoveCheckedUp());
    EXPECT_FALSE(s.frame.BDelete->isEnabled());
}

TEST(ObjectsFrame, MovingExchangesDataAndTheCheckFollows)
{
    FrameSetup s;
    TClient& a = s.AddStored(u"A"_s, 1);
    s.AddStored(u"B"_s, 2);
    s.AddStored(u"C"_s, 3);
    int exchanged = 0;
    s.frame.OnObjectsExchanged = [&](TObjectsFrame*, TBasicDataObject&, TBasicDataObject&) {
        ++exchanged;
    };
    s.frame.RefreshList();
    EXPECT_EQ(s.Names(), (QStringList{u"A"_s, u"B"_s, u"C"_s}));
    s.Row(0).SetChecked(true);
    // The test refreshes the buttons itself after ticking from code. Row 0 is the only one ticked,
    // and it can go down but not up.
    s.frame.UpdateButtons();
    EXPECT_FALSE(s.frame.BUp->isEnabled());
    EXPECT_TRUE(s.frame.BDown->isEnabled());
    // Rows 0 and 1 exchange their data, giving B, A, C, and the tick goes along with "A" to row 1.
    s.frame.BDownClick();
    EXPECT_EQ(s.Names(), (QStringList{u"B"_s, u"A"_s, u"C"_s}));
    EXPECT_FALSE(s.Row(0).GetChecked());
    EXPECT_TRUE(s.Row(1).GetChecked());
    // The objects keep their places and identities; their data moved.
    EXPECT_EQ(s.Clients.GetItem(0), &a);
    EXPECT_EQ(a.Name.GetValue(), u"B"_s);
    EXPECT_EQ(exchanged, 1);
    // The exchange involves two rows, so at least two stores are expected; the exact number is
    // left open.
    EXPECT_GE(s.frame.Stored, 2);
    // The last row does not go further down; a row without an object is not a neighbour.
    EXPECT_FALSE(s.frame.MoveItemDown(s.Row(2)));
    EXPECT_FALSE(s.frame.MoveItemUp(s.Row(0)));
    // Without its object the last row no longer counts, which leaves row 1 with nothing below it
    // to exchange with.
    s.Row(2).SetData(nullptr);
    EXPECT_FALSE(s.frame.MoveItemDown(s.Row(1)));
    // Refused exchanges change nothing.
    s.frame.OnCanExchange = [](TObjectsFrame*, TBasicDataObject&, TBasicDataObject&, bool& allow) {
        // The handler answers through the reference; false stops the move before any data changes.
        allow = false;
    };
    EXPECT_FALSE(s.frame.MoveItemUp(s.Row(1)));
    EXPECT_EQ(s.Names(), (QStringList{u"B"_s, u"A"_s, u"C"_s}));
    // Two checked rows: neither up nor down.
    s.Row(0).SetChecked(true);
    s.frame.UpdateButtons();
    EXPECT_FALSE(s.frame.BUp->isEnabled());
    EXPECT_FALSE(s.frame.BDown->isEnabled());
    EXPECT_TRUE(s.frame.BDelete->isEnabled());
}

TEST(ObjectsFrame, DeletingMarksStoredObjectsAndFreesNewOnes)
{
    FrameSetup s;
    TClient& stored = s.AddStored(u"Stary"_s, 7);
    s.frame.RefreshList();
    TBasicDataObject* added = s.frame.AddNew();
    ASSERT_NE(added, nullptr);
    EXPECT_TRUE(added->Inserted());
    EXPECT_EQ(s.Clients.GetCount(), 2);
    int changes = 0;
    s.frame.OnListChanged = [&](TObjectsFrame*) { ++changes; };
    // One stored and one new object are ticked together, so a single deletion shows both
    // treatments.
    s.Row(0).SetChecked(true);
    s.Row(1).SetChecked(true);
    s.frame.ConfirmDeleteChecked = true;
    // The answer is queued before the call that asks the question. After "No" the rows stay and no
    // change is reported.
    s.Ui.AnswerMessage(kIdNo);
    EXPECT_FALSE(s.frame.DeleteChecked());
    EXPECT_EQ(s.frame.GetCount(), 2);
    s.Ui.AnswerMessage(kIdYes);
    EXPECT_TRUE(s.frame.DeleteChecked());
    EXPECT_EQ(s.Ui.Questions().back().Text, u"Na pewno usunąć zaznaczone elementy?"_s);
    // Destroying: "Nie" is the default answer.
    EXPECT_EQ(LayoutOfMessageBox(s.Ui.Questions().back().Flags).Default, kIdNo);
    // One report for the whole deletion, although two rows went, and none for the refused attempt
    // before it.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(s.frame.GetCount(), 0);
    // The new object is gone from the list, so the pointer to it must not be used from here on.
    // The stored one stays at its place, carrying its deleted mark.
    ASSERT_EQ(s.Clients.GetCount(), 1);
    EXPECT_EQ(s.Clients.GetItem(0), &stored);
    EXPECT_TRUE(stored.Deleted());
    // Rebuilding the rows passes over the object marked as deleted: the list still holds one, the
    // frame shows none.
    s.frame.Reload();
    EXPECT_EQ(s.frame.GetCount(), 0);
}

TEST(ObjectsFrame, DeletingTheSelectedLastRowSelectsTheNewLastRow)
{
    FrameSetup s;
    for (const auto& name : {u"A"_s, u"B"_s, u"C"_s})
        s.AddStored(name, 1);
    s.frame.RefreshList();
    s.frame.ListView->Select(2, 1);
    ASSERT_EQ(s.frame.ListView->Items().Selected(), &s.Row(2));
    EXPECT_TRUE(s.frame.DeleteSelected());
    EXPECT_EQ(s.Names(), (QStringList{u"A"_s, u"B"_s}));
    // Index 2 no longer exists after the deletion, so the selection falls back to row 1 and keeps
    // its column.
    EXPECT_EQ(s.frame.ListView->Items().Selected(), &s.Row(1));
    EXPECT_EQ(s.frame.ListView->SelectedCell().column(), 1);
}

TEST(ObjectsFrame, StoreOnChangeAndValueEvents)
{
    FrameSetup s;
    TClient& client = s.AddStored(u"A"_s, 1);
    s.frame.RefreshList();
    // Each note joins the object's name at the moment of the event with the column, which shows
    // whether the object was written before the event was sent.
    QStringList changed;
    s.frame.OnObjectValueChanged = [&](TObjectsFrame*, TBasicDataObject& object, int column) {
        changed.append(static_cast<TClient&>(object).Name.GetValue() + QString::number(column));
    };
    // Acts as an edit of the cell. While StoreOnChange is off the object keeps "A", so the event
    // notes "A1"; once it is on, the object is written first and the event notes "Nowsza1".
    s.Row(0).DoValueChanged(u"Nowa"_s, 1);
    EXPECT_EQ(client.Name.GetValue(), u"A"_s);
    s.frame.StoreOnChange = true;
    s.Row(0).DoValueChanged(u"Nowsza"_s, 1);
    EXPECT_EQ(client.Name.GetValue(), u"Nowsza"_s);
    EXPECT_EQ(changed, (QStringList{u"A1"_s, u"Nowsza1"_s}));
    // Both flags have to be down again once the change is handled.
    EXPECT_FALSE(s.frame.Updating);
    EXPECT_FALSE(s.frame.Storing);
}

TEST(ObjectsFrame, ColumnWidthsNeedAFractionPerColumn)
{
    FrameSetup s;
    s.frame.RefreshList();
    SmartListModel& columns = s.frame.ListView->Columns();
    const int before = columns.Columns(1).Width();
    // One fraction for two columns is ignored as a whole, so the widths stay as they were.
    s.frame.SetColumnWidths({0.5});
    EXPECT_EQ(columns.Columns(1).Width(), before);
    // 400 pixels of list less a 17-pixel scroll bar, halved.
    ScreenMetrics metrics;
    metrics.ScrollBarWidth = 17;
    s.Ui.SetMetrics(metrics);
    s.frame.ListView->viewport()->setFixedWidth(400);
    s.frame.SetColumnWidths({0.5, 0.5});
    // 400 - 17 = 383, and half of it, 191.5, is cut to 191.
    EXPECT_EQ(columns.Columns(0).Width(), 191);
    EXPECT_EQ(columns.Columns(1).Width(), 191);
    EXPECT_EQ(s.frame.ColumnWidths, (std::vector<double>{0.5, 0.5}));
    // Windows below the list framework reach a frame's widths by name, after a DPI change.
    columns.Columns(0).SetWidth(10);
    EXPECT_TRUE(QMetaObject::invokeMethod(&s.frame, "ApplyColumnWidths", Qt::DirectConnection));
    EXPECT_EQ(columns.Columns(0).Width(), 191);
}

// A share too narrow for its column's caption takes what the caption needs from the columns that
// can spare it: the caption shows whole and the list keeps its width.
TEST(ObjectsFrame, AColumnIsNeverNarrowerThanItsCaption)
{
    FrameSetup s;
    s.frame.RefreshList();
    ScreenMetrics metrics;
    metrics.ScrollBarWidth = 17;
    s.Ui.SetMetrics(metrics);
    s.frame.ListView->viewport()->setFixedWidth(400);
    SmartListModel& columns = s.frame.ListView->Columns();
    const QString caption = u"Wart. początkowa"_s;
    columns.Columns(1).SetCaption(caption);
    // 0.03 of 383 pixels is about 11, far too few for the caption.
    s.frame.SetColumnWidths({0.97, 0.03});
    const QFontMetrics metricsOfHeader = s.frame.ListView->horizontalHeader()->fontMetrics();
    // Strictly greater, as the header needs some room besides the text itself.
    EXPECT_GT(columns.Columns(1).Width(), metricsOfHeader.horizontalAdvance(caption));
    // Still within 383 pixels, so what the second column gains is taken from the first and not
    // added to the list.
    EXPECT_LE(columns.Columns(0).Width() + columns.Columns(1).Width(), 383);
    EXPECT_GT(columns.Columns(0).Width(), 191) << "the rest stays with the column that spared it";
}

TEST(ObjectsFrame, PickedRowsBecomeNewOwnedObjects)
{
    FrameSetup s;
    // These two go into the in-process database, not into the owned list, so the frame has to
    // fetch them by key when they are picked.
    const std::uint32_t first = s.Db.InsertClient(u"Pierwszy"_s, u"1"_s);
    const std::uint32_t second = s.Db.InsertClient(u"Drugi"_s, u"2"_s);
    PickWindow pick;
    pick.Ids = {int(first), int(second)};
    s.frame.SetPickWindow(&pick);
    s.frame.PickMultiSelect = true;
    // Asked for each picked object before it joins the list; "Drugi" is turned down.
    s.frame.OnAcceptPicked = [](TObjectsFrame*, TBasicDataObject& object, bool& accept) {
        accept = static_cast<TClient&>(object).Name.GetValue() != u"Drugi"_s;
    };
    s.frame.RefreshList();
    TBasicDataObject* last = s.frame.Pick();
    // Not null although the last key picked was refused, because "Pierwszy" was accepted.
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(pick.MultiSelect);
    // The pick window is released exactly once for the whole pick, not once per key.
    EXPECT_EQ(pick.Released, 1);
    EXPECT_EQ(s.Names(), QStringList{u"Pierwszy"_s});
    ASSERT_EQ(s.Clients.GetCount(), 1);
    EXPECT_TRUE(s.Clients.GetItem(0)->Inserted());
    EXPECT_EQ(s.Clients.GetItem(0)->Id(), 0u); // a copy, not the stored object
    // Without a pick window nothing happens.
    s.frame.SetPickWindow(nullptr);
    EXPECT_EQ(s.frame.Pick(), nullptr);
}

TEST(ObjectsCheckFrame, SearchTicksMatchesOneByOne)
{
    FrameSetup s;
    for (const auto& name : {u"Alfa"_s, u"Beta"_s, u"alfa 2"_s})
        s.AddStored(name, 1);
    s.frame.AddSearchField(0, u"Nic"_s);
    // The number is a key handed on to the search handler, not a position in the list, which has
    // just two columns here.
    s.frame.AddSearchField(5, u"Nazwa"_s);
    s.frame.OnSearchItem = [](TObjectsCheckFrame*, TBasicDataObject& object, int column,
                              const QString& phrase, bool& found) {
        found = column == 5 &&
                static_cast<TClient&>(object).Name.GetValue().contains(phrase, Qt::CaseInsensitive);
    };
    s.frame.SetSearchVisible(true);
    s.frame.RefreshList();
    EXPECT_EQ(s.frame.GetSearchColumn(), 0);
    s.frame.SelectSearchColumn(5);
    s.frame.RefreshList(); // the choice survives
    EXPECT_EQ(s.frame.GetSearchColumn(), 5);

    s.Row(1).SetChecked(true); // ticked by the user before the find
    s.frame.ESearchPhrase->setText(u"ALFA"_s);
    // A new search clears the ticks that were there, so "Beta" loses its own, and ticks the first
    // match. "ALFA" finds "Alfa" because the handler compares without regard to case.
    s.frame.SBSearchItemClick();
    EXPECT_EQ(s.frame.FoundItem, &s.Row(0));
    EXPECT_FALSE(s.Row(1).GetChecked());
    EXPECT_TRUE(s.frame.SBSearchNextItem->isEnabled());
    // Goes on from the row found last: "Beta" is passed over, "alfa 2" gets the tick and "Alfa"
    // loses it.
    s.frame.SBSearchNextItemClick();
    EXPECT_EQ(s.frame.FoundItem, &s.Row(2));
    EXPECT_FALSE(s.Row(0).GetChecked());
    s.Ui.AnswerMessage(kIdOk);
    s.frame.SBSearchNextItemClick();
    EXPECT_EQ(s.Ui.Questions().back().Text, u"Nie znaleziono więcej pasujących rekordów."_s);
    // When nothing more matches, the position is forgotten and the next button is disabled, but
    // the tick on the last match stays.
    EXPECT_EQ(s.frame.FoundItem, nullptr);
    EXPECT_TRUE(s.Row(2).GetChecked());
    EXPECT_FALSE(s.frame.SBSearchNextItem->isEnabled());

    // A field with column 0 never matches.
    s.frame.SelectSearchColumn(0);
    s.Ui.AnswerMessage(kIdOk);
    s.frame.SBSearchItemClick();
    EXPECT_EQ(s.Ui.Questions().back().Text, u"Nie znaleziono pasującego rekordu."_s);
}

TEST(ObjectsCheckFrame, RowTints)
{
    FrameSetup s;
    for (const auto& name : {u"A"_s, u"B"_s, u"C"_s})
        s.AddStored(name, 1);
    s.frame.RefreshList();
    s.Row(2).SetChecked(true);
    s.frame.UpdateButtons();
    // Row 0 has the plain tint and row 1 a darker one. Row 2 would be plain again by its position,
    // so its colour comes from the tick.
    EXPECT_EQ(s.Row(0).Color(), std::optional<std::uint32_t>(0xFFFFFF));
    ASSERT_TRUE(s.Row(1).Color().has_value());
    EXPECT_LT(*s.Row(1).Color() & 0xFF, 0xFFu);
    EXPECT_EQ(s.Row(2).Color(), std::optional<std::uint32_t>(0xFBE075));
}
