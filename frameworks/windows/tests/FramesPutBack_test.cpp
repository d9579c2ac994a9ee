// A frame whose window's handler stops (a read of a refused field) shows again what its window
// holds, whoever made the change: the user or the program. No stop passes through Qt's code.
#include "StaticCheckboxDictionaryFrame.h"
#include "TDateFrame.h"
#include "TaxationPeriodFrame.h"
#include "WindowsTestSupport.h"

#include "ActionStop.h"
#include "BaseForm.h"
#include "CalendarWnd.h"
#include "InputGuard.h"
#include "NamedControls.h"
#include "ScriptedUi.h"
#include "StoppingApplication.h"
#include "UiServices.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The option values add up like bits, so both ticked read as 3. FillOptions is called from this
// constructor because a virtual call made in the base's constructor would not reach this override.
class TwoOptionsFrame final : public TStaticCheckboxDictionaryFrame
{
public:
    TwoOptionsFrame() { FillOptions(); }
    void FillOptions() override
    {
        AddOption(1, u"Pierwsza"_s, {});
        AddOption(2, u"Druga"_s, {});
    }
};

// Ends a handler the way a read of a refused field does, without needing such a field.
[[noreturn]] void Stop()
{
    throw TActionStop();
}

// The window is activated and its events run before a test sends keys, so that focus is settled by
// then.
void Show(QWidget& widget)
{
    widget.show();
    widget.activateWindow();
    QApplication::processEvents();
}

class FramesPutBack : public testing::Test
{
protected:
    static void SetUpTestSuite() { LoadPolishTexts(); }
    FramesPutBack()
    {
        // The default locale is shared by the whole process, so the destructor sets it back to C
        // for the tests that follow.
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        Ui.SetNow(QDateTime(QDate(2026, 1, 15), QTime(9, 30)));
    }
    ~FramesPutBack() override { QLocale::setDefault(QLocale::c()); }

    // Both handlers stop, so a change of the kind and a change of the year each meet one. The
    // frame refers to the fixture's Ui and Calendar and must not outlive them.
    std::unique_ptr<TTaxationPeriodFrame> Period()
    {
        auto frame = std::make_unique<TTaxationPeriodFrame>(Ui, Calendar);
        frame->OnChange = [](TTaxationPeriodFrame*) { Stop(); };
        frame->OnYearChanging = [](TTaxationPeriodFrame*, short&) { Stop(); };
        return frame;
    }
    // Joins the kind, both year boxes and the state of the quarter box into one string, so a
    // single comparison notices a frame put back only in part.
    static QString Shown(const TTaxationPeriodFrame& frame)
    {
        return u"%1 %2 %3 kwartał %4"_s
            .arg(frame.RBQuarter->isChecked() ? u"kwartalny"_s : u"miesięczny"_s)
            .arg(frame.EYearM->text(), frame.EYearQ->text())
            .arg(frame.CBQuarter->isEnabled() ? u"do wyboru"_s : u"nieczynny"_s);
    }

    ScriptedUi Ui;
    TCalendarWnd Calendar;
};

// Ctrl+A selects the old year, so the typed digits replace it instead of joining it.
void TypeYear(QSpinBox& box, const QString& year)
{
    box.setFocus();
    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&box, year);
}

TEST_F(FramesPutBack, ThePeriodShowsTheKindAndYearItsWindowHolds)
{
    // The same changes come from the program and from the user, as they reach the frame by
    // different signals or events. The mouse click falls near the left edge, since a radio button
    // ignores clicks beyond its mark and text.
    const struct
    {
        const char* Name;
        std::function<void(TTaxationPeriodFrame&)> Change;
    } cases[] = {
        {"the program's choice of the kind", [](auto& f) { f.SetQuarterly(true); }},
        {"the user's choice of the kind",
         [](auto& f) { QTest::mouseClick(f.RBQuarter, Qt::LeftButton, {}, QPoint(6, 8)); }},
        {"a year typed", [](auto& f) { TypeYear(*f.EYearM, u"2024"_s); }},
        {"a year stepped", [](auto& f) { QTest::keyClick(f.EYearM, Qt::Key_Up); }},
        {"a year the program sets", [](auto& f) { f.EYearM->setValue(2023); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new frame for each case, so a change made at the end of one does not become the
        // starting state of the next.
        const std::unique_ptr<TTaxationPeriodFrame> frame = Period();
        Show(*frame);
        const QString held = Shown(*frame);
        // The count of stops that got as far as the application. If it has not moved after the
        // change, the frame itself caught the stop and none passed through Qt.
        const int reached = TStoppingApplication::StopsReached();
        c.Change(*frame);
        QApplication::processEvents();
        EXPECT_EQ(Shown(*frame), held);
        EXPECT_EQ(TStoppingApplication::StopsReached(), reached) << "the stop ended in the slot";
        // Without the handlers the same change has to show. Otherwise the check above would also
        // pass for a change that never did anything.
        frame->OnChange = nullptr;
        frame->OnYearChanging = nullptr;
        c.Change(*frame);
        EXPECT_NE(Shown(*frame), held) << "unstopped, the change is made";
    }
}

TEST_F(FramesPutBack, AnOptionTickedShowsUntickedWhenItsWindowStops)
{
    TwoOptionsFrame frame;
    // Set before the handler is attached, so this first value is not stopped. It ticks the first
    // option only.
    frame.SetValue(1);
    frame.OnChange = [](TStaticCheckboxDictionaryFrame*) { Stop(); };
    Show(frame);
    for (const bool byTheProgram : {true, false}) {
        SCOPED_TRACE(byTheProgram ? "by the program" : "by the user");
        QTreeWidgetItem& second = *frame.ListView->topLevelItem(1);
        if (byTheProgram) {
            second.setCheckState(0, Qt::Checked);
        } else {
            // The space key toggles the current item, so the second row is made current first.
            frame.ListView->setCurrentItem(&second);
            QTest::keyClick(frame.ListView, Qt::Key_Space);
        }
        EXPECT_EQ(frame.GetValue(), 1u);
        EXPECT_EQ(second.checkState(0), Qt::Unchecked);
    }
    frame.OnChange = nullptr;
    frame.ListView->topLevelItem(1)->setCheckState(0, Qt::Checked);
    // Unstopped, the tick stays and the value is 1 + 2 = 3.
    EXPECT_EQ(frame.GetValue(), 3u);
}

TEST_F(FramesPutBack, ADayPickedShowsTheDateItsWindowHolds)
{
    TTDateFrame frame(Ui, Calendar);
    frame.SetEditable(true);
    // The date is set before OnChange, so only the day picked in the calendar meets the stop.
    frame.SetDate(EncodeDate(2026, 1, 15));
    frame.OnChange = [](TTDateFrame*) { Stop(); };
    Show(frame);
    Ui.AnswerModal([](QDialog& dialog) {
        static_cast<TCalendarWnd&>(dialog).SetDate(EncodeDate(2026, 3, 1));
        return 1;
    });
    frame.BChangeClick();
    EXPECT_EQ(frame.EDate->text(), u"15.01.2026"_s);
    EXPECT_EQ(frame.TakenDate(), EncodeDate(2026, 1, 15));
    // Proves that the calendar was really opened and answered, so the old date was put back and
    // not merely never changed.
    EXPECT_TRUE(Ui.ScriptUsedUp());
}

// A window whose date handler reads its amount.
class DatedWnd final : public TBaseForm
{
public:
    DatedWnd(UiServices& ui, TCalendarWnd& calendar) : TBaseForm(ui)
    {
        // The window is the parent of the layout and the controls, so Qt deletes them with it and
        // the raw pointers hold as long as the window does.
        auto* form = new QFormLayout(this);
        Amount = NamedAmountEdit(this, u"EAmount"_s);
        form->addRow(u"Kwota:"_s, Amount);
        Date = new TTDateFrame(ui, calendar, this);
        Date->SetEditable(true);
        form->addRow(u"Data:"_s, Date);
        Date->OnChange = [this](TTDateFrame*) { TakenText(GuardOf(*Amount)); };
    }
    QLineEdit* Amount;
    TTDateFrame* Date;
};

// F4 and Alt+Down, the calendar button's keys, are refused past a refused field as the button's
// click is: the calendar does not open and the user is told which field to mend.
TEST_F(FramesPutBack, TheCalendarsKeysAreRefusedAsItsButtonIs)
{
    DatedWnd window(Ui, Calendar);
    window.Date->SetDate(EncodeDate(2026, 1, 15));
    Show(window);
    for (const auto& [key, modifiers] :
         {std::pair{Qt::Key_F4, Qt::KeyboardModifiers()},
          std::pair{Qt::Key_Down, Qt::KeyboardModifiers(Qt::AltModifier)}}) {
        // Three decimals make the amount refused, and Tab leaves the field with that text still in
        // it.
        TypeOver(*window.Amount, u"1,234"_s);
        QTest::keyClick(window.Amount, Qt::Key_Tab);
        const std::size_t asked = Ui.Questions().size();
        // Only a message box answer is queued here, not a calendar answer, as the key should bring
        // up the message alone.
        Ui.AnswerMessage(kIdOk);
        QTest::keyClick(window.Date->EDate, key, modifiers);
        QApplication::processEvents();
        ASSERT_EQ(Ui.Questions().size(), asked + 1) << "told, and no calendar asked for";
        // The message names the field by its row label without the colon: "Kwota:" becomes
        // „Kwota”.
        EXPECT_TRUE(Ui.Questions().back().Text.contains(u"„Kwota”"_s))
            << Ui.Questions().back().Text.toStdString();
        EXPECT_EQ(window.Date->EDate->text(), u"15.01.2026"_s);
    }
    // Two decimals are accepted, so the handler can read the amount and the picked date stays.
    TypeOver(*window.Amount, u"1,23"_s);
    QTest::keyClick(window.Amount, Qt::Key_Tab);
    Ui.AnswerModal([](QDialog& dialog) {
        static_cast<TCalendarWnd&>(dialog).SetDate(EncodeDate(2026, 3, 1));
        return 1;
    });
    QTest::keyClick(window.Date->EDate, Qt::Key_F4);
    EXPECT_EQ(window.Date->EDate->text(), u"01.03.2026"_s) << "mended, the calendar opens";
    EXPECT_TRUE(Ui.ScriptUsedUp());
}

} // namespace
