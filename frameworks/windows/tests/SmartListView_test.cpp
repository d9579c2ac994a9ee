/*
 * Drives the list as a user would, with clicks, keys, wheel notches and dialogs, then compares the
 * selection, the open editors and the values stored in the rows. Most of the tests share a window
 * whose list stands between two buttons, in one of two modes: nmGrid opens an editor on request
 * for the selected cell, nmControls keeps editors open for the rows in view. ScriptedUi answers
 * message boxes and modal dialogs and supplies the clock, so an answer has to be queued before the
 * action that asks for it. Cells have their places only after the window is shown and pending
 * events have run, which is why the fixtures do both before a test starts.
 */
#include "SmartListCellDelegate.h"
#include "SmartListDateFrame.h"
#include "SmartListHeader.h"
#include "SmartListMultiSelWnd.h"
#include "SmartListTimeCalendarWnd.h"
#include "SmartListView.h"

#include "ActionStop.h"
#include "Currency.h"
#include "DateTime.h"
#include "ScriptedUi.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDir>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Columns: 0 text, 1 read-only number, 2 amount, 3 row buttons, 4 number.
class GridFixture : public testing::Test
{
protected:
    // Builds the window in a fixed order: the mode is chosen while the list is still empty, then
    // come columns, rows, the value log and at last the showing. The buttons before and after the
    // list give the focus somewhere to go on either side.
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        FWindow.resize(520, 200);
        auto* layout = new QVBoxLayout(&FWindow);
        FBefore = new QPushButton(u"przed"_s, &FWindow);
        FView = new TSmartListView(FUi, &FWindow);
        FAfter = new QPushButton(u"po"_s, &FWindow);
        layout->addWidget(FBefore);
        layout->addWidget(FView);
        layout->addWidget(FAfter);
        Configure();
        struct ColumnSpec
        {
            TDataType kind;
            bool editable;
            const char16_t* caption;
        };
        const ColumnSpec columns[] = {
            {dtStr, true, u"Nazwa"}, {dtInt, false, u"Lp."},  {dtCurr, true, u"Kwota"},
            {dtActions, true, u""},  {dtInt, true, u"Ilość"},
        };
        for (const auto& spec : columns) {
            auto& column = FView->Columns().AddColumn();
            column.SetDataType(spec.kind);
            column.SetEditable(spec.editable);
            column.SetCaption(QString::fromUtf16(spec.caption));
            // Four columns of 90 and one of 70 make 430 pixels, which is less than the 520 of the
            // window. The scroll bar test narrows the window to 400 to make them overflow.
            column.SetWidth(spec.kind == dtActions ? 70 : 90);
        }
        // Column 2 gets no value, so amounts start unset; a later test counts on reading
        // Currency() from such a cell.
        for (int r = 0; r < 4; ++r) {
            auto& item = FView->Items().Add();
            item.SetValues(0, u"Pozycja %1"_s.arg(r));
            item.SetValues(1, r + 1);
            item.SetValues(4, r * 10);
        }
        // Hooked up after the rows are filled, so that the log starts empty and holds only what a
        // test causes.
        FView->Items().OnValueChanged = [this](SmartListModel&, TSmartListItem& item, int column) {
            FLog << u"value %1/%2"_s.arg(item.GetIndex()).arg(column);
        };
        FWindow.show();
        // Runs the layout that showing the window has asked for; without it the rows in view are
        // not yet settled when the editors are opened.
        QApplication::processEvents();
        FView->OpenEditorsInView();
    }
    // The default locale is shared by the whole process, so leaving the Polish one set would
    // change tests that run later.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
    // Called from SetUp once the list exists but before it has columns or rows. A derived fixture
    // overrides it to run in the other mode.
    virtual void Configure() { FView->SetNavigationMode(nmGrid); }

    // The point is in viewport coordinates, so clicks at it have to go to the viewport and not to
    // the list itself.
    QPoint CellCentre(int row, int column) const
    {
        return FView->visualRect(FView->model()->index(row, column)).center();
    }
    // Null when the selected cell has no open editor, and also when its editor is not a line edit.
    QLineEdit* Editor() const
    {
        return qobject_cast<QLineEdit*>(
            FView->findChild<SmartListCellDelegate*>()->EditorAt(FView->SelectedCell()));
    }
    // Without a selection the index is invalid and this gives (-1, -1).
    std::pair<int, int> Selected() const
    {
        return {FView->SelectedCell().row(), FView->SelectedCell().column()};
    }

    // Declared before the window on purpose: members are destroyed in reverse order, so the object
    // the list was given outlives the list.
    ScriptedUi FUi;
    QWidget FWindow;
    // The window is the parent of both buttons and of the list and deletes them; these pointers
    // are only for reaching them.
    QPushButton* FBefore = nullptr;
    QPushButton* FAfter = nullptr;
    TSmartListView* FView = nullptr;
    QStringList FLog;
};

struct NavigationCase
{
    int row, column;
    int key;
    Qt::KeyboardModifiers modifiers;
    int toRow, toColumn;
};

TEST_F(GridFixture, KeysMoveBetweenEditableCells)
{
    // The stops in a row are columns 0, 2 and 4. A key with no stop further on leaves the
    // selection alone, and vertical moves keep the column. Tab alone wraps, from column 4 to
    // column 0 of the next row.
    const NavigationCase cases[] = {
        {0, 0, Qt::Key_Right, {}, 0, 2}, // over the read-only column
        {0, 2, Qt::Key_Right, {}, 0, 4}, // over the row buttons
        {0, 4, Qt::Key_Right, {}, 0, 4}, // nothing further right
        {0, 4, Qt::Key_Left, {}, 0, 2},
        {0, 0, Qt::Key_Left, {}, 0, 0},
        {1, 2, Qt::Key_Down, {}, 2, 2},
        {0, 2, Qt::Key_Up, {}, 0, 2},
        {3, 2, Qt::Key_Down, {}, 3, 2},
        {2, 4, Qt::Key_Home, {}, 2, 0},
        {2, 0, Qt::Key_Home, {}, 2, 0}, // nothing editable to the left
        {1, 0, Qt::Key_End, {}, 1, 4},
        {3, 4, Qt::Key_Home, Qt::ControlModifier, 0, 0},
        {0, 0, Qt::Key_End, Qt::ControlModifier, 3, 4},
        {1, 2, Qt::Key_PageDown, Qt::ControlModifier, 3, 2},
        {3, 2, Qt::Key_PageDown, {}, 3, 2}, // the last row stays
        {2, 0, Qt::Key_PageUp, Qt::ControlModifier, 0, 0},
        {0, 0, Qt::Key_PageUp, {}, 0, 0},
        {0, 4, Qt::Key_Tab, {}, 1, 0}, // the row's end goes on to the next row
        {1, 0, Qt::Key_Tab, {}, 1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.row << "," << c.column << " key " << std::hex << c.key);
        // Each case selects its own starting cell, so the cases do not depend on one another.
        FView->Select(c.row, c.column);
        QTest::keyClick(FView, Qt::Key(c.key), c.modifiers);
        EXPECT_EQ(Selected(), std::make_pair(c.toRow, c.toColumn));
        EXPECT_FALSE(FView->Editing());
    }
}

// A grid wider than its window opens with the thumb of its scroll bar at the left, drawn darker
// than the rest of the groove, so that it reads as the thumb.
TEST_F(GridFixture, TheHorizontalThumbShowsAtTheLeftDarkerThanItsGroove)
{
    FWindow.resize(400, 200);
    QApplication::processEvents();
    QScrollBar& scroll = *FView->horizontalScrollBar();
    // Without anything to scroll the samples below would say nothing about a thumb, so the test
    // stops here.
    ASSERT_GT(scroll.maximum(), 0);
    ASSERT_EQ(scroll.value(), 0);
    const QImage bar = scroll.grab().toImage();
    const int middle = bar.height() / 2;
    // One sample lies a tenth of the width from the left, where the thumb rests at value 0. The
    // other keeps a bar's height and 4 pixels away from the right end, to miss a square arrow
    // button should the style draw one. A lower grey is darker, and 16 levels are asked for so
    // that the difference can be seen.
    const int thumb = qGray(bar.pixel(bar.width() / 10, middle));
    const int groove = qGray(bar.pixel(bar.width() - bar.height() - 4, middle));
    EXPECT_LT(thumb + 16, groove);
}

TEST_F(GridFixture, PageDownGoesAPageOrToTheLastRow)
{
    // The page depends on the row height and the style, so it is taken from the list. With four
    // rows the target is row 3 at the furthest.
    const int page = FView->ItemsPerPage();
    ASSERT_GT(page, 0);
    FView->Select(0, 2);
    QTest::keyClick(FView, Qt::Key_PageDown);
    EXPECT_EQ(Selected(), std::make_pair(std::min(page, 3), 2));
    FView->Items().Clear();
    // An empty list answers -1, not 0, so code that counts with the page size has to treat that
    // case apart.
    EXPECT_EQ(FView->ItemsPerPage(), -1);
}

TEST_F(GridFixture, TabAtTheLastCellAsksForANewRowFirst)
{
    QStringList asked;
    FView->OnWantNewItem = [&](QObject*) { asked << u"new"_s; };
    FView->OnWantToExit = [&](QObject*) { asked << u"exit"_s; };
    FView->Select(3, 4);
    QTest::keyClick(FView, Qt::Key_Tab);
    // Both handlers are set, yet only the one for a new row is called. Control+Tab passes over it
    // and asks to leave at once.
    EXPECT_EQ(asked, QStringList{u"new"_s});
    QTest::keyClick(FView, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(asked, (QStringList{u"new"_s, u"exit"_s}));

    // Neither set: the focus goes on to the next control of the parent.
    FView->OnWantNewItem = nullptr;
    FView->OnWantToExit = nullptr;
    // Qt gives the keyboard focus only within an active window, so without this line focusWidget()
    // would not tell where Tab led.
    FWindow.activateWindow();
    FView->setFocus();
    QTest::keyClick(FView, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), FAfter);
}

TEST_F(GridFixture, EnterKeepsTheTypedValueAndEscapePutsTheOldOneBack)
{
    FView->Select(1, 2);
    QTest::keyClick(FView, Qt::Key_F2);
    ASSERT_TRUE(FView->Editing());
    ASSERT_NE(Editor(), nullptr);
    // Selecting the whole text first lets the typing replace it instead of adding to it.
    Editor()->selectAll();
    QTest::keyClicks(Editor(), u"1 234,56"_s);
    // Every keystroke reaches the row.
    EXPECT_EQ(FView->Items().Items(1).GetValues(2).value<Currency>(), Currency::FromRaw(12345600));
    // Eight characters are typed, but some, such as the comma, may leave the amount as it was, so
    // only a lower bound is checked.
    EXPECT_GE(FLog.size(), 5);
    QTest::keyClick(Editor(), Qt::Key_Return);
    EXPECT_FALSE(FView->Editing());
    EXPECT_EQ(FView->Items().BuildValueStr(FView->Items().Items(1), 2), u"1\u00a0234,56"_s);

    QTest::keyClick(FView, Qt::Key_Return);
    ASSERT_TRUE(FView->Editing());
    // These keystrokes may already have changed the row, so it is not enough for Escape to close
    // the editor: the value from before the edit has to be in the row again.
    QTest::keyClicks(Editor(), u"99"_s);
    QTest::keyClick(Editor(), Qt::Key_Escape);
    EXPECT_FALSE(FView->Editing());
    EXPECT_EQ(FView->Items().Items(1).GetValues(2).value<Currency>(), Currency::FromRaw(12345600));
}

// Going to another control of the window ends the cell's editing; a stop in the window's handler
// of that end ends in the list, and the focus goes on.
TEST_F(GridFixture, AStopAsACellIsLeftForAnotherControlEndsInTheList)
{
    int ends = 0;
    // The handler counts before it throws, so the count shows that the end of editing is reported
    // once and not repeated after the stop.
    FView->OnEndEditing = [&](TSmartListView&, TSmartListItem&, int) {
        ++ends;
        throw TActionStop();
    };
    FWindow.activateWindow();
    FView->Select(1, 0);
    QTest::keyClick(FView, Qt::Key_F2);
    ASSERT_TRUE(FView->Editing());
    QTest::keyClicks(Editor(), u"x"_s);
    // The exception is raised inside Qt's focus handling, which is not made to pass exceptions on.
    // The list has to catch it, or the focus change would break off halfway.
    EXPECT_NO_THROW(FAfter->setFocus());
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(FView->Editing());
    EXPECT_EQ(QApplication::focusWidget(), FAfter);
}

TEST_F(GridFixture, TypingStartsEditingWithJustThatLetter)
{
    FView->Select(2, 0);
    // A Polish letter, as the keyboard layout delivers it.
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, u"ż"_s);
    QApplication::sendEvent(FView, &letter);
    ASSERT_TRUE(FView->Editing());
    EXPECT_EQ(Editor()->text(), u"ż"_s);
    EXPECT_EQ(FView->Items().Items(2).GetValues(0), QVariant(u"ż"_s));
    QTest::keyClick(Editor(), Qt::Key_Return);

    FView->Select(3, 0);
    // Space opens the editor with the cell's text kept, unlike a letter, which replaces it.
    QTest::keyClick(FView, Qt::Key_Space);
    ASSERT_TRUE(FView->Editing());
    EXPECT_EQ(Editor()->text(), u"Pozycja 3"_s);
}

TEST_F(GridFixture, ClickingTheSelectedCellEditsAnotherOnlySelects)
{
    QTest::mouseClick(FView->viewport(), Qt::LeftButton, {}, CellCentre(1, 0));
    EXPECT_EQ(Selected(), std::make_pair(1, 0));
    EXPECT_FALSE(FView->Editing());
    // The cell is selected by now, so the same click that only selected it before opens its
    // editor.
    QTest::mouseClick(FView->viewport(), Qt::LeftButton, {}, CellCentre(1, 0));
    EXPECT_TRUE(FView->Editing());
    // Going to another cell ends the edit, and the editor does not move along: the new cell needs
    // a second click.
    QTest::mouseClick(FView->viewport(), Qt::LeftButton, {}, CellCentre(2, 2));
    EXPECT_EQ(Selected(), std::make_pair(2, 2));
    EXPECT_FALSE(FView->Editing());
}

// A list made without a word on it asks before a row's ✕ takes the row.
TEST_F(GridFixture, DeleteButtonAsksAndNoKeepsTheRow)
{
    int deleted = 0;
    FView->Items().OnItemDeleted = [&](SmartListModel&) { ++deleted; };
    // Up, down, delete in a 70-pixel left-aligned column: delete is the third button.
    const QRect cell = FView->visualRect(FView->model()->index(1, 3));
    // Two whole buttons and half of the third from the left edge give the centre of the delete
    // button.
    const QPoint deleteButton(cell.left() + 2 * FView->ButtonSize() + FView->ButtonSize() / 2,
                              cell.center().y());
    // The question comes up while the click is being handled, so the answer has to be waiting
    // beforehand.
    FUi.AnswerMessage(kIdNo);
    QTest::mouseClick(FView->viewport(), Qt::LeftButton, {}, deleteButton);
    EXPECT_EQ(FView->Count(), 4);
    EXPECT_EQ(deleted, 0);
    ASSERT_EQ(FUi.Questions().size(), 1u);
    EXPECT_EQ(FUi.Questions()[0].Text, u"Na pewno usunąć rekord?"_s);
    // Yes and No with a question mark, No the default: a question that destroys keeps by default.
    EXPECT_EQ(FUi.Questions()[0].Flags,
              MessageFlags::kYesNo | MessageFlags::kIconQuestion | MessageFlags::kDefaultButton2);

    FUi.AnswerMessage(kIdYes);
    QTest::mouseClick(FView->viewport(), Qt::LeftButton, {}, deleteButton);
    EXPECT_EQ(FView->Count(), 3);
    EXPECT_EQ(deleted, 1);
    // The rows below move up, so the former row 2 is now at index 1 and the rectangle taken
    // earlier still covers the cell at that index.
    EXPECT_EQ(FView->Items().Items(1).GetValues(0), QVariant(u"Pozycja 2"_s));

    // The up button of row 1 moves it above row 0.
    QTest::mouseClick(FView->viewport(), Qt::LeftButton, {},
                      QPoint(cell.left() + FView->ButtonSize() / 2, cell.center().y()));
    EXPECT_EQ(FView->Items().Items(0).GetValues(0), QVariant(u"Pozycja 2"_s));
}

TEST_F(GridFixture, DestroyingTheSelectedRowClearsTheSelection)
{
    int changes = 0;
    FView->OnSelectionChanged = [&](TSmartListView&) { ++changes; };
    FView->Select(2, 0);
    EXPECT_EQ(changes, 1);
    // The selected cell goes with its row. The list must drop the selection and report it, which
    // is the second change; the first was the selecting itself.
    FView->Items().Items(2).Delete();
    EXPECT_FALSE(FView->SelectedCell().isValid());
    EXPECT_EQ(FView->Items().Selected(), nullptr);
    EXPECT_EQ(changes, 2);
}

// A list of its own without a window around it: one check column and one text column over three
// rows. The handlers are set after the filling, so both counters start at zero.
class CheckFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        FView.resize(300, 200);
        auto& check = FView.Columns().AddColumn();
        check.SetDataType(dtCheck);
        check.SetCaption(u"ignored"_s);
        FView.Columns().AddColumn().SetCaption(u"Nazwa"_s);
        for (int r = 0; r < 3; ++r)
            FView.Items().Add().SetValues(1, u"Wiersz %1"_s.arg(r));
        FView.Items().OnValueChanged = [this](SmartListModel&, TSmartListItem&, int) { ++FValues; };
        FView.Items().OnMultiCheck = [this](TSmartListColumn&) { ++FMulti; };
        FView.show();
        QApplication::processEvents();
    }

    ScriptedUi FUi;
    // Built after FUi, which its constructor takes, and destroyed before it.
    TSmartListView FView{FUi};
    int FValues = 0;
    int FMulti = 0;
};

TEST_F(CheckFixture, HeaderCheckBoxChecksEveryRowAtOnce)
{
    // The cast is unchecked and holds only as long as the list installs its own header class.
    auto* header = static_cast<SmartListHeader*>(FView.horizontalHeader());
    const QRect box = header->CheckBoxRect(0);
    ASSERT_FALSE(box.isEmpty());
    // A check column shows the box in its header, so the caption it was given stays out of the
    // display text.
    EXPECT_EQ(FView.model()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QString());
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, box.center());
    EXPECT_EQ(FView.Items().CheckedCount(), 3);
    EXPECT_TRUE(FView.Items().HeaderChecked());
    // Checking by the header reports once for the column and not at all for single rows. A handler
    // that follows row values alone would miss this change.
    EXPECT_EQ(FMulti, 1);
    EXPECT_EQ(FValues, 0);

    // Clearing one row's mark by a click on its cell clears the header's.
    const QRect cell = FView.visualRect(FView.model()->index(1, 0));
    QTest::mouseClick(FView.viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_FALSE(FView.Items().Items(1).GetChecked());
    EXPECT_FALSE(FView.Items().HeaderChecked());
    EXPECT_EQ(FValues, 1);

    FView.SetAllowMultiCheck(false);
    // Without the header box there is nothing to click: its rectangle is empty.
    EXPECT_TRUE(header->CheckBoxRect(0).isEmpty());
}

// Every editable cell of the rows in view keeps an editor open; the other rows have none.
class ControlsFixture : public GridFixture
{
protected:
    // Runs inside SetUp of the base fixture, so the columns and rows are added with this mode
    // already set.
    void Configure() override { FView->SetNavigationMode(nmControls); }
};

TEST_F(ControlsFixture, EditorsOpenOnlyForTheRowsInView)
{
    // Together with the four rows of the fixture this makes 204, so the last one has index 203.
    for (int r = 0; r < 200; ++r)
        FView->Items().Add().SetValues(0, u"Dodany %1"_s.arg(r));
    QApplication::processEvents();
    FView->OpenEditorsInView();
    const auto editors = FView->viewport()->findChildren<QLineEdit*>();
    // One more than a full page allows for a row that is only partly in view.
    const int rowsInView = FView->ItemsPerPage() + 1;
    EXPECT_GT(editors.size(), 0);
    // Columns 0, 2 and 4 hold line edits, so the limit is three for each row, with one spare row.
    // It keeps the number of widgets tied to the height of the view and not to the 204 rows.
    EXPECT_LE(editors.size(), 3 * (rowsInView + 1));
    FView->scrollToBottom();
    QApplication::processEvents();
    // Asked for directly, so the test does not depend on when the list would do it after
    // scrolling.
    FView->OpenEditorsInView();
    auto* delegate = FView->findChild<SmartListCellDelegate*>();
    EXPECT_NE(delegate->EditorAt(FView->model()->index(203, 0)), nullptr);
    // Row 0 has scrolled away, and its editor must be gone as well.
    EXPECT_EQ(delegate->EditorAt(FView->model()->index(0, 0)), nullptr);
}

TEST_F(ControlsFixture, TabGoesFromEditorToEditorAndValuesReachTheEditors)
{
    FWindow.activateWindow();
    FView->SetFocus();
    auto* delegate = FView->findChild<SmartListCellDelegate*>();
    auto* first = qobject_cast<QLineEdit*>(delegate->EditorAt(FView->model()->index(0, 0)));
    ASSERT_NE(first, nullptr);
    // In this mode the focus given to the list lands in the editor of the first editable cell.
    EXPECT_EQ(QApplication::focusWidget(), first);
    QTest::keyClick(first, Qt::Key_Tab);
    // Tab passes over the read-only column 1 just as it does in the grid mode.
    auto* amount = qobject_cast<QLineEdit*>(delegate->EditorAt(FView->model()->index(0, 2)));
    EXPECT_EQ(QApplication::focusWidget(), amount);
    QTest::keyClicks(amount, u"12,34"_s);
    // 12,34 is 123400 in units of one ten-thousandth.
    EXPECT_EQ(FView->Items().Items(0).GetValues(2).value<Currency>(), Currency::FromRaw(123400));
    EXPECT_EQ(amount->text(), u"12,34"_s); // the typed text stays as typed
    // A digit more than the amount holds is refused, never rounded away: the row holds the value
    // the editor was opened with.
    QTest::keyClick(amount, Qt::Key_5);
    EXPECT_EQ(amount->text(), u"12,345"_s);
    // The cell had no amount when its editor was opened, so the refused text brings back the empty
    // one. The 12,34 accepted a moment ago does not stay.
    EXPECT_EQ(FView->Items().Items(0).GetValues(2).value<Currency>(), Currency());
    // A taken amount shows in the column's form once the editor is left.
    amount->selectAll();
    QTest::keyClicks(amount, u"3480"_s);
    QTest::keyClick(amount, Qt::Key_Tab);
    EXPECT_EQ(amount->text(), u"3\u00a0480,00"_s);
    EXPECT_EQ(FView->Items().Items(0).GetValues(2).value<Currency>(), FloatToCurr(3480));

    // A value set from code has to show in an editor that is already open, or that editor would go
    // on showing the old text.
    FView->Items().Items(0).SetValues(0, u"Zażółć gęślą jaźń"_s);
    EXPECT_EQ(first->text(), u"Zażółć gęślą jaźń"_s);
}

// A number cell refuses text that is no number: the row keeps its value, the editor says why
// and keeps the text for mending when left; Esc shows the value again. A whole-number cell
// refuses a fraction.
TEST_F(ControlsFixture, NumberCellsRefuseWhatIsNoNumber)
{
    FWindow.activateWindow();
    FView->SetFocus();
    // The cell gets a real amount first, so that a kept value can be told from one that was
    // cleared.
    FView->Items().Items(1).SetValues(2, FView->Items().ValueFromEditText(2, u"10,00"_s));
    auto* delegate = FView->findChild<SmartListCellDelegate*>();
    const struct
    {
        int Column;
        const char16_t* Typed;
        const char16_t* Reason;
    } cases[] = {
        {2, u"2500N", u"„2500N” nie jest liczbą"},
        {2, u"handlowych z Niemiec", u"„handlowych z Niemiec” nie jest liczbą"},
        {4, u"1,5", u"„1,5” nie jest liczbą całkowitą"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Typed).toStdString());
        auto* cell =
            qobject_cast<QLineEdit*>(delegate->EditorAt(FView->model()->index(1, c.Column)));
        ASSERT_NE(cell, nullptr);
        cell->setFocus();
        // Both the stored value and the shown text are noted before typing, because Esc has to
        // bring back the text while the value must not have changed at all.
        const QVariant before = FView->Items().Items(1).GetValues(c.Column);
        const QString shown = cell->text();
        cell->selectAll();
        QTest::keyClicks(cell, QString::fromUtf16(c.Typed));
        // Only the start is compared, as the reason may go on with advice after it.
        EXPECT_TRUE(cell->toolTip().startsWith(QString::fromUtf16(c.Reason)))
            << cell->toolTip().toStdString();
        // Leaving the cell is the moment when taken text would be reformatted; refused text has to
        // stay exactly as typed.
        FBefore->setFocus();
        EXPECT_EQ(cell->text(), QString::fromUtf16(c.Typed));
        EXPECT_EQ(FView->Items().Items(1).GetValues(c.Column), before);
        // The key goes to the cell, so the focus is brought back first. Once the text is restored,
        // the next case starts from the same state.
        cell->setFocus();
        QTest::keyClick(cell, Qt::Key_Escape);
        EXPECT_EQ(cell->text(), shown);
        EXPECT_EQ(FView->Items().Items(1).GetValues(c.Column), before);
    }
}

TEST(SmartListPickers, TimeCalendarChecksTheFields)
{
    ScriptedUi ui;
    TSmartListTimeCalendarWnd calendar(ui);
    EXPECT_EQ(TSmartListTimeCalendarWnd::IntToStrEx(5), u"05"_s);
    TDateTime value = EncodeDate(2024, 3, 5) + EncodeTime(13, 14, 15, 0);
    // The callback plays the user and runs only when the dialog is opened further down. What it
    // returns is the dialog's result.
    ui.AnswerModal([&](QDialog&) {
        calendar.MHours->setText(u"24"_s);
        calendar.BOKClick(); // stays open with the hours error
        EXPECT_FALSE(calendar.result() == QDialog::Accepted);
        // The hours are mended but the minutes are now out of range, so the second click is
        // refused too. The third passes and pads the 5 to two digits.
        calendar.MHours->setText(u"7"_s);
        calendar.MMinutes->setText(u"60"_s);
        calendar.BOKClick();
        calendar.MMinutes->setText(u"5"_s);
        calendar.BOKClick();
        EXPECT_EQ(calendar.MMinutes->text(), u"05"_s);
        return int(QDialog::Accepted);
    });
    // One answer for each of the two refusals above, queued before the dialog is opened.
    ui.AnswerMessage(kIdOk);
    ui.AnswerMessage(kIdOk);
    QLabel panel;
    ASSERT_TRUE(calendar.PickDateTimeToEditField(value, &panel));
    const TimeParts time = DecodeTime(value);
    // 13:14:15 has become 7:05:00, so the old seconds do not carry over, while the date stays as
    // it was.
    EXPECT_EQ(std::make_tuple(time.Hour, time.Minute, time.Second), std::make_tuple(7, 5, 0));
    EXPECT_EQ(DateOf(value), EncodeDate(2024, 3, 5));
    EXPECT_EQ(ui.Questions().size(), 3u); // two error boxes, then the dialog
}

TEST(SmartListPickers, DateFrameTellsEveryDateAndShowsTheCalendarsPick)
{
    ScriptedUi ui;
    TSmartListDateFrame frame(ui);
    QList<TDateTime> told;
    frame.OnDateChange = [&](TSmartListDateFrame*, TDateTime date) { told << date; };
    // Setting the date from code calls the handler as well, not only a pick in the calendar.
    frame.SetDate(EncodeDate(2024, 3, 1));
    EXPECT_EQ(told.size(), 1);
    ui.AnswerModal([](QDialog& dialog) {
        dialog.findChild<QCalendarWidget*>()->setSelectedDate(QDate(2024, 3, 5));
        return int(QDialog::Accepted);
    });
    frame.SBDateOfSaleClick();
    // The panel text begins with a space, which belongs to the expected result.
    EXPECT_EQ(frame.DatePanel->text(), u" 05-03-2024"_s);
    EXPECT_EQ(told.last(), EncodeDate(2024, 3, 5));
    // Zero stands for no date and leaves the panel blank.
    frame.SetDate(0);
    EXPECT_EQ(frame.DatePanel->text(), QString());
}

TEST(SmartListPickers, MultiChoiceStoresTheRunningSum)
{
    ScriptedUi ui;
    TSmartListView view(ui);
    auto& bits = view.Columns().AddColumn();
    view.SetDataType(bits, dtBitSet);
    // The keys are the bit values themselves, so a stored number is the sum of the keys chosen.
    bits.Dictionary().Add(1, u"jeden"_s);
    bits.Dictionary().Add(2, u"dwa"_s);
    bits.Dictionary().Add(4, u"cztery"_s);
    auto& row = view.Items().Add();
    // 5 = 1 + 4 marks the first and the third entry. It is set before the handler, so it does not
    // show up among the stored values.
    row.SetValues(0, 5);
    QList<int> stored;
    view.Items().OnValueChanged = [&](SmartListModel&, TSmartListItem& item, int column) {
        stored << item.GetValues(column).toInt();
    };
    ui.AnswerModal([&](QDialog& dialog) {
        auto& wnd = static_cast<TSmartListMultiSelWnd&>(dialog);
        // Called by hand; the checks after it expect the stored bits to be marked as selected by
        // then.
        wnd.FormShow();
        EXPECT_TRUE(wnd.ListBox->item(0)->isSelected());
        EXPECT_FALSE(wnd.ListBox->item(1)->isSelected());
        EXPECT_TRUE(wnd.ListBox->item(2)->isSelected());
        wnd.ListBox->item(0)->setSelected(false);
        wnd.ListBox->item(1)->setSelected(true);
        wnd.BOKClick();
        return int(QDialog::Accepted);
    });
    view.OnEditButtonClicked(view.model()->index(0, 0));
    // The value is first set to 0 and then grows by each chosen bit: 0, 0 + 2, 2 + 4. A handler
    // sees every step, and only the last one is the full choice.
    EXPECT_EQ(stored, (QList<int>{0, 2, 6}));
    EXPECT_EQ(view.Items().BuildValueStr(row, 0), u"dwa;cztery"_s);
}

TEST(SmartListLayout, ActionButtonsSitByTheColumnsAlignment)
{
    // Three buttons of 22 take 66 of the 100 pixels and leave 34: all of it goes before the
    // buttons on the right, half of it in the centre. In a column of 40 they do not fit, and the
    // offset stops at 0 instead of going to -26.
    EXPECT_EQ(SmartListCellDelegate::ActionButtonsOffset(100, 3, 22, Qt::AlignRight), 34);
    EXPECT_EQ(SmartListCellDelegate::ActionButtonsOffset(100, 3, 22, Qt::AlignHCenter), 17);
    EXPECT_EQ(SmartListCellDelegate::ActionButtonsOffset(100, 3, 22, Qt::AlignLeft), 0);
    EXPECT_EQ(SmartListCellDelegate::ActionButtonsOffset(40, 3, 22, Qt::AlignRight), 0);
}

} // namespace

namespace {

// Every kind of cell with its editor open, for a look at the picture and a check that no editor
// is squeezed below the height its text needs.
TEST(SmartListLook, EditorsFitTheirRows)
{
    // No fixture looks after the locale here, so the test sets it and puts it back itself at the
    // end.
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    ScriptedUi ui;
    TSmartListView view(ui);
    view.resize(900, 200);
    struct ColumnSpec
    {
        TDataType kind;
        TEditMode mode;
        int width;
        const char16_t* caption;
    };
    const ColumnSpec columns[] = {
        {dtCheck, emCheckBox, 30, u""},          {dtStr, emEdit, 150, u"Nazwa towaru"},
        {dtBool, emComboList, 70, u"Zwolniony"}, {dtInt, emComboList, 90, u"Stawka"},
        {dtCurr, emEdit, 110, u"Kwota brutto"},  {dtDate, emEdit, 120, u"Data"},
        {dtText, emEdit, 140, u"Uwagi"},         {dtActions, emEdit, 80, u""},
    };
    for (const auto& spec : columns) {
        auto& column = view.Columns().AddColumn();
        column.SetDataType(spec.kind);
        column.SetEditMode(spec.mode);
        column.SetWidth(spec.width);
        column.SetCaption(QString::fromUtf16(spec.caption));
        if (spec.kind == dtCurr)
            column.SetAlignment(Qt::AlignRight);
    }
    // The cells of this column store 23 or 8 and show the text entered here.
    view.Columns().Columns(3).Dictionary().Add(23, u"23%"_s);
    view.Columns().Columns(3).Dictionary().Add(8, u"8% (obniżona)"_s);
    const char16_t* names[] = {u"Żółć gęślą jaźń", u"Usługa księgowa — styczeń", u"Źdźbło"};
    for (int r = 0; r < 3; ++r) {
        auto& item = view.Items().Add();
        item.SetValues(1, QString::fromUtf16(names[r]));
        item.SetValues(2, r == 1);
        item.SetValues(3, r == 2 ? 8 : 23);
        // Turns the typed form into a value of the column's own kind, by the same path as text
        // from an editor.
        item.SetValues(4, view.Items().ValueFromEditText(4, u"12 345,67"_s));
        item.SetValues(5, EncodeDate(2024, 3, 1 + r));
        item.SetValues(6, u"Pierwsza linia\r\ndruga"_s);
        item.SetChecked(r != 1);
    }
    view.show();
    QApplication::processEvents();
    view.OpenEditorsInView();
    // Direct children only, so that parts inside an editor are not measured as editors.
    const auto editors = view.viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    int shown = 0;
    for (const QWidget* editor : editors) {
        // Hidden widgets and those that name no minimum height have nothing to be squeezed below.
        if (!editor->isVisible() || editor->minimumSizeHint().height() <= 0)
            continue;
        ++shown;
        SCOPED_TRACE(editor->objectName().toStdString());
        // An editor cannot be taller than its row, so the smaller of its wish and the row height
        // is required, with 2 pixels of tolerance.
        EXPECT_GE(editor->height() + 2, std::min(editor->sizeHint().height(), view.rowHeight(0)));
    }
    // Keeps the loop above from passing with nothing measured: three rows with at least five
    // editors each.
    EXPECT_GE(shown, 3 * 5);
    const QString folder = QStringLiteral(LG_BINARY_DIR "/screenshots");
    // Saving a picture does not create folders, so the path has to exist first.
    QDir().mkpath(folder);
    EXPECT_TRUE(view.grab().save(folder + u"/SmartListView.png"_s));
    view.SetNavigationMode(nmGrid);
    view.Columns().Columns(1).SetPlaceholder(u"(bez nazwy)"_s);
    // The name is emptied so that the placeholder set above has a cell to appear in.
    view.Items().Items(2).SetValues(1, QString());
    QApplication::processEvents();
    view.Select(0, 4);
    EXPECT_TRUE(view.grab().save(folder + u"/SmartListViewGrid.png"_s));
    // EXPECT lets the test run on after a failure, so this line is reached. An ASSERT above would
    // return early and leave the Polish locale set.
    QLocale::setDefault(QLocale::c());
}

} // namespace

namespace {

TEST_F(GridFixture, WheelNotchesWithin50MillisecondsMoveOnce)
{
    const QDateTime start = FUi.Now(); // the list was made at this time
    // A second after the list was made, so the first notch cannot fall within 50 milliseconds of
    // that moment.
    FUi.SetNow(start.addSecs(1));
    FView->Select(0, 2);
    // One notch of a wheel is 120, and the minus turns it towards the user, which moves the
    // selection down.
    auto notch = [this] {
        QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(FView->viewport(), &wheel);
    };
    notch();
    EXPECT_EQ(Selected(), std::make_pair(1, 2));
    // 30 milliseconds after the first notch, so this one is swallowed.
    FUi.SetNow(start.addSecs(1).addMSecs(30));
    notch();
    EXPECT_EQ(Selected(), std::make_pair(1, 2));
    // 90 milliseconds after the notch that moved and 60 after the swallowed one, so it counts
    // whichever of the two the pause is measured from.
    FUi.SetNow(start.addSecs(1).addMSecs(90));
    notch();
    EXPECT_EQ(Selected(), std::make_pair(2, 2));
}

TEST_F(GridFixture, HiddenRowsTakeNoSpaceAndComeBack)
{
    const int top = FView->rowViewportPosition(2);
    FView->Items().Items(1).SetVisible(false);
    // Row 2 now begins right where row 0 ends, so the hidden row leaves no gap.
    EXPECT_EQ(FView->rowViewportPosition(2), FView->rowViewportPosition(0) + FView->rowHeight(0));
    // A hidden row also has to be closed to selection, or the selection could sit where nobody
    // sees it.
    EXPECT_FALSE(FView->CanSelect(FView->model()->index(1, 0)));
    FView->Items().Items(1).SetVisible(true);
    EXPECT_EQ(FView->rowViewportPosition(2), top);
}

} // namespace
