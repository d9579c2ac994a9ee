#include "BaseForm.h"
#include "CustomMessageWnd.h"
#include "MessageBoxes.h"
#include "OpenWindows.h"

#include "HeldUi.h"
#include "ScriptedUi.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A window that edits a text it was lent: typing writes into it at once, and the window's own
// cancel puts back what it held at the opening. Anuluj leaves by that cancel, as its handler
// makes it.
class LentTextForm : public TBaseForm
{
public:
    LentTextForm(UiServices& ui, QString& lent, QWidget* parent = nullptr)
        : TBaseForm(ui, parent), FLent(lent)
    {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(Name);
        layout->addWidget(Cancel);
        Cancel->setObjectName(u"BCancel"_s);
        connect(Name, &QLineEdit::textEdited, this, [this](const QString& text) { FLent = text; });
        connect(Cancel, &QPushButton::clicked, this, [this] { done(2); });
    }

    void Open()
    {
        FAtOpening = FLent;
        Name->setText(FLent);
        show();
        QApplication::processEvents();
    }

    QLineEdit* Name = new QLineEdit;
    QPushButton* Cancel = new QPushButton(u"Anuluj"_s);

protected:
    void CancelEdits() override { FLent = FAtOpening; }

private:
    QString& FLent;
    QString FAtOpening;
};

struct Way
{
    const char* Name;
    int Asked; // the questions the way asks
    std::function<void(LentTextForm&)> Take;
};

// Anuluj asks nothing; Esc, the close box and the program's close ask once.
const Way kWays[] = {
    {"Anuluj", 0, [](LentTextForm& f) { QTest::mouseClick(f.Cancel, Qt::LeftButton); }},
    {"Esc", 1, [](LentTextForm& f) { QTest::keyClick(f.Name, Qt::Key_Escape); }},
    {"×", 1, [](LentTextForm& f) { f.close(); }},
    {"the program's close", 1, [](LentTextForm&) { LeaveOpenWindows(); }},
};

// Every way out leaves the lent text as Anuluj leaves it: "Tak" runs the window's own cancel,
// "Nie" keeps the window and what was typed, the text still written through.
TEST(LeavingAWindow, EveryWayOutPutsBackWhatAnulujPutsBack)
{
    ScriptedUi ui;
    QString lent = u"Koparka"_s;
    LentTextForm form(ui, lent);
    for (const Way& way : kWays) {
        SCOPED_TRACE(way.Name);
        form.Open();
        QTest::keyClicks(form.Name, u" CAT"_s);
        ASSERT_EQ(lent, u"Koparka CAT"_s);
        if (way.Asked) {
            ui.AnswerMessage(kIdNo);
            way.Take(form);
            EXPECT_TRUE(form.isVisible());
            EXPECT_EQ(form.Name->text(), u"Koparka CAT"_s);
            EXPECT_EQ(lent, u"Koparka CAT"_s);
            ui.AnswerMessage(kIdYes);
        }
        const std::size_t before = ui.Questions().size();
        way.Take(form);
        EXPECT_EQ(ui.Questions().size(), before + (way.Asked ? 1 : 0));
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(lent, u"Koparka"_s);
    }
    // Accepted, the window keeps what was typed.
    form.Open();
    QTest::keyClicks(form.Name, u"!"_s);
    form.accept();
    EXPECT_EQ(lent, u"Koparka!"_s);
    EXPECT_TRUE(ui.ScriptUsedUp());
}

// The program's close reaches every open window, wherever it is: one opened over another (owned
// by it), one in the main window's area, one on its own. A window opened over another is asked
// before the one it was opened from; "Nie" in any stops the close there, with that window, its
// typed work and every window not yet left still open.
TEST(LeavingAWindow, TheProgramsCloseAsksEveryOpenWindowOwnedOnesFirst)
{
    ScriptedUi ui;
    QMainWindow main;
    auto* area = new QMdiArea(&main);
    main.setCentralWidget(area);
    main.show();
    QString listText = u"lista"_s, itemText = u"pozycja"_s, ownText = u"osobne"_s,
            areaText = u"w obszarze"_s;
    auto* list = new LentTextForm(ui, listText, &main);
    auto* item = new LentTextForm(ui, itemText, list);
    LentTextForm own(ui, ownText);
    auto* inArea = new LentTextForm(ui, areaText);
    area->addSubWindow(inArea);
    for (LentTextForm* form : {list, item, &own, inArea})
        form->Open();
    QTest::keyClicks(item->Name, u"2"_s);
    QTest::keyClicks(own.Name, u"3"_s);
    QTest::keyClicks(inArea->Name, u"4"_s);

    const QList<TBaseForm*> order = OpenWindowsTopFirst();
    ASSERT_EQ(order.size(), 4);
    EXPECT_LT(order.indexOf(item), order.indexOf(list));

    // "Nie" over the window owned by the list: nothing is left.
    ui.AnswerMessage(kIdNo);
    EXPECT_FALSE(LeaveOpenWindows());
    EXPECT_EQ(ui.Questions().size(), 1u);
    for (LentTextForm* form : {list, item, &own})
        EXPECT_TRUE(form->isVisible()) << form->Name->text().toStdString();
    EXPECT_TRUE(inArea->parentWidget()->isVisible());
    EXPECT_EQ(item->Name->text(), u"pozycja2"_s);
    EXPECT_EQ(itemText, u"pozycja2"_s);

    // "Tak" to the windows with typed work: every window goes, each by its own cancel.
    for (int asked = 0; asked < 3; ++asked)
        ui.AnswerMessage(kIdYes);
    EXPECT_TRUE(LeaveOpenWindows());
    EXPECT_EQ(ui.Questions().size(), 4u);
    EXPECT_TRUE(OpenWindowsTopFirst().isEmpty());
    EXPECT_EQ(itemText, u"pozycja"_s);
    EXPECT_EQ(ownText, u"osobne"_s);
    EXPECT_EQ(areaText, u"w obszarze"_s);
    EXPECT_TRUE(ui.ScriptUsedUp());
}

// Windows opened over as many others are left in a fixed order: the one shown last first,
// whatever order they were made in.
TEST(LeavingAWindow, WindowsAsDeepGoTheOneShownLastFirst)
{
    ScriptedUi ui;
    QString firstText = u"pierwsze"_s, secondText = u"drugie"_s;
    LentTextForm second(ui, secondText);
    LentTextForm first(ui, firstText);
    first.Open();
    second.Open();
    EXPECT_EQ(OpenWindowsTopFirst(), (QList<TBaseForm*>{&second, &first}));
    first.hide();
    first.Open();
    EXPECT_EQ(OpenWindowsTopFirst(), (QList<TBaseForm*>{&first, &second}));
}

// The window base in the main window's area asks as every window does: at its frame's close
// box, at Esc and at the program's close. "Nie" keeps it with what was typed, "Tak" leaves it by
// its own cancel.
TEST(LeavingAWindow, AWindowInTheAreaAsksAsEveryWindowDoes)
{
    using Take = std::function<void(LentTextForm&)>;
    const Take closeBox = [](LentTextForm& form) { form.parentWidget()->close(); };
    const Take esc = [](LentTextForm& form) { QTest::keyClick(form.Name, Qt::Key_Escape); };
    const Take programsClose = [](LentTextForm&) { LeaveOpenWindows(); };
    const struct
    {
        const char* Name;
        Take Way;
    } ways[] = {{"×", closeBox}, {"Esc", esc}, {"the program's close", programsClose}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.Name);
        ScriptedUi ui;
        QMainWindow main;
        auto* area = new QMdiArea(&main);
        main.setCentralWidget(area);
        main.show();
        QString lent = u"Koparka"_s;
        auto* form = new LentTextForm(ui, lent);
        QMdiSubWindow* sub = area->addSubWindow(form);
        form->Open();
        ASSERT_TRUE(sub->isVisible());
        QTest::keyClick(form->Name, Qt::Key_End);
        QTest::keyClicks(form->Name, u" CAT"_s);
        ui.AnswerMessage(kIdNo);
        way.Way(*form);
        ASSERT_EQ(ui.Questions().size(), 1u);
        EXPECT_EQ(ui.Questions().back().Text, TCloseQuestion::kWindowQuestion);
        EXPECT_TRUE(sub->isVisible());
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(form->Name->text(), u"Koparka CAT"_s);
        EXPECT_EQ(lent, u"Koparka CAT"_s);
        ui.AnswerMessage(kIdYes);
        way.Way(*form);
        EXPECT_EQ(ui.Questions().size(), 2u);
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(lent, u"Koparka"_s);
        EXPECT_TRUE(OpenWindowsTopFirst().isEmpty());
        EXPECT_TRUE(ui.ScriptUsedUp());
    }
}

// Qt's quit, as the last window closed or as asked for; false when it was refused.
bool Quit()
{
    QEvent quit(QEvent::Quit);
    QApplication::sendEvent(qApp, &quit);
    return quit.isAccepted();
}

// The close box as the window system presses it: the close event Qt's window of the widget
// gets. True when the window went.
bool PressCloseBox(QWidget& window)
{
    QCloseEvent close;
    if (QWindow* handle = window.windowHandle())
        QApplication::sendEvent(handle, &close);
    QApplication::processEvents();
    return !window.isVisible();
}

// A close that meets a window already asking (its close box's question up, or Esc's) stops
// there, asking nothing more and leaving nothing, however often it comes: the program's close,
// Qt's quit, the window's own close box (by the program, by the window system) and Esc again. "Nie"
// keeps the window with what was typed, and nothing goes on later; after "Tak" it is gone as Anuluj
// leaves it, and the program's close or the quit goes on, once.
TEST(LeavingAWindow, ACloseMeetingAWindowAskingStopsThere)
{
    KeepTheProgramWhileAWindowCloses();
    using CarryOn = std::function<void()>;
    const struct
    {
        const char* Name;
        std::function<void(LentTextForm&)> Ask;
    } asks[] = {
        {"×", [](LentTextForm& f) { f.close(); }},
        {"Esc", [](LentTextForm& f) { QTest::keyClick(f.Name, Qt::Key_Escape); }},
    };
    const struct
    {
        const char* Name;
        bool OfTheProgram;                                        // goes on after "Tak"
        std::function<bool(LentTextForm&, const CarryOn&)> Close; // true when it went through
    } closes[] = {
        {"the program's close", true,
         [](LentTextForm&, const CarryOn& carryOn) { return LeaveOpenWindows(carryOn); }},
        {"Qt's quit", true, [](LentTextForm&, const CarryOn&) { return Quit(); }},
        {"× again", false,
         [](LentTextForm& f, const CarryOn&) { return f.close() && !f.isVisible(); }},
        {"the window system's × again", false,
         [](LentTextForm& f, const CarryOn&) { return PressCloseBox(f); }},
        {"Esc again", false,
         [](LentTextForm& f, const CarryOn&) {
             QTest::keyClick(f.Name, Qt::Key_Escape);
             return !f.isVisible();
         }},
    };
    for (const auto& ask : asks)
        for (const auto& close : closes)
            for (const int answer : {kIdNo, kIdYes}) {
                SCOPED_TRACE(std::string(ask.Name) + " / " + close.Name + " / " +
                             (answer == kIdYes ? "Tak" : "Nie"));
                HeldUi ui;
                QString lent = u"Koparka"_s;
                LentTextForm form(ui, lent);
                QString otherText = u"inne"_s;
                LentTextForm other(ui, otherText);
                other.Open();
                QTest::keyClicks(other.Name, u"!"_s);
                form.Open();
                QTest::keyClicks(form.Name, u" CAT"_s);
                CarriedOnCloses carried;
                int programsCloses = 0;
                const CarryOn carryOn = [&] { ++programsCloses; };
                int stopped = 0;
                std::size_t askedMeanwhile = 1;
                ui.WhileUp = [&] {
                    for (int time = 0; time < 2; ++time)
                        if (!close.Close(form, carryOn))
                            ++stopped;
                    askedMeanwhile = ui.Questions().size();
                };
                ui.AnswerMessage(answer);
                ask.Ask(form);
                carried.Count();
                QApplication::processEvents();
                EXPECT_EQ(stopped, 2);
                EXPECT_EQ(askedMeanwhile, 0u);
                ASSERT_EQ(ui.Questions().size(), 1u);
                EXPECT_EQ(programsCloses + carried.Quits,
                          close.OfTheProgram && answer == kIdYes ? 1 : 0);
                EXPECT_TRUE(other.isVisible());
                EXPECT_EQ(otherText, u"inne!"_s);
                if (answer == kIdNo) {
                    EXPECT_TRUE(form.isVisible());
                    EXPECT_EQ(form.Name->text(), u"Koparka CAT"_s);
                    EXPECT_EQ(lent, u"Koparka CAT"_s);
                    continue;
                }
                EXPECT_FALSE(form.isVisible());
                EXPECT_EQ(lent, u"Koparka"_s);
                ui.AnswerMessage(kIdYes);
                EXPECT_TRUE(LeaveOpenWindows());
                EXPECT_EQ(ui.Questions().size(), 2u);
                EXPECT_EQ(otherText, u"inne"_s);
                EXPECT_TRUE(ui.ScriptUsedUp());
            }
}

// A window whose own way out asks before the window base leaves it: Anuluj asks whether to
// drop what was typed, and goes only after "Tak".
class OwnQuestionForm : public LentTextForm
{
public:
    using LentTextForm::LentTextForm;
    static inline const QString kQuestion = u"Zamknąć okno i odrzucić zmiany?"_s;

    void done(int result) override
    {
        if (result != QDialog::Accepted && Name->isModified() &&
            !ConfirmDeleteMsg(*InputUi(), kQuestion))
            return;
        LentTextForm::done(result);
    }
};

// A window whose handler asks before it deletes a row, by a message box or by a message window
// of the program's own popped up over it; the deletion notes whether the window was still shown
// as it ran.
class DeletingForm : public LentTextForm
{
public:
    DeletingForm(UiServices& ui, QString& lent, bool byWindow = false)
        : LentTextForm(ui, lent), FByWindow(byWindow)
    {
        Rows->addItems({u"pierwsza"_s, u"druga"_s});
        layout()->addWidget(Rows);
        layout()->addWidget(Delete);
        Question.SetMessage(kQuestion);
        connect(Delete, &QPushButton::clicked, this, [this] {
            if (!Confirmed())
                return;
            DeletedShown = isVisible();
            delete Rows->takeItem(1);
        });
    }
    QListWidget* Rows = new QListWidget;
    QPushButton* Delete = new QPushButton(u"Usuń"_s);
    TCustomMessageWndBase Question;
    bool DeletedShown = false;

private:
    static inline const QString kQuestion = u"Usunąć pozycję „druga”?"_s;

    bool Confirmed()
    {
        if (!FByWindow)
            return ConfirmDeleteMsg(*InputUi(), kQuestion);
        const TDynamicPopupScope popup(Question, this);
        return InputUi()->RunModal(Question) == kIdYes;
    }

    bool FByWindow;
};

// A close of the program's (its own, Qt's quit) that comes while a window asks a question of its
// own stops there, as at its close question, asking nothing over it and leaving nothing, however
// often it comes: one asked by the window's own way out before the window base leaves it, one
// asked by a handler, with or without typed work. After "Tak" to the way out the window is gone and
// the close goes on, once; after "Nie", or the handler's question answered either way, the window
// stays, the close is dropped, and what "Tak" deletes is deleted in the window still shown.
TEST(LeavingAWindow, ACloseMeetingAWindowsOwnQuestionStopsThere)
{
    KeepTheProgramWhileAWindowCloses();
    using CarryOn = std::function<void()>;
    const struct
    {
        const char* Name;
        bool Leaves;   // "Tak" leaves the window
        bool Typed;    // the window holds typed work: without, a close would leave it at once
        bool ByWindow; // the handler asks by a message window of the program's own
    } asks[] = {{"its own way out", true, true, false},
                {"its handler's", false, true, false},
                {"its handler's, nothing typed", false, false, false},
                {"its handler's message window", false, true, true},
                {"its handler's message window, nothing typed", false, false, true}};
    const struct
    {
        const char* Name;
        std::function<bool(const CarryOn&)> Close; // true when it went through
    } closes[] = {
        {"the program's close", [](const CarryOn& carryOn) { return LeaveOpenWindows(carryOn); }},
        {"Qt's quit", [](const CarryOn&) { return Quit(); }},
    };
    for (const auto& ask : asks)
        for (const auto& close : closes)
            for (const int answer : {kIdNo, kIdYes}) {
                SCOPED_TRACE(std::string(ask.Name) + " / " + close.Name + " / " +
                             (answer == kIdYes ? "Tak" : "Nie"));
                HeldUi ui;
                QString otherText = u"inne"_s;
                LentTextForm other(ui, otherText);
                other.Open();
                QTest::keyClicks(other.Name, u"!"_s);
                QString lent = u"Koparka"_s;
                std::unique_ptr<LentTextForm> form;
                if (ask.Leaves)
                    form = std::make_unique<OwnQuestionForm>(ui, lent);
                else
                    form = std::make_unique<DeletingForm>(ui, lent, ask.ByWindow);
                form->Open();
                form->activateWindow();
                QApplication::processEvents();
                if (ask.Typed)
                    QTest::keyClicks(form->Name, u" CAT"_s);
                CarriedOnCloses carried;
                int programsCloses = 0;
                const CarryOn carryOn = [&] { ++programsCloses; };
                int stopped = 0;
                bool keptMeanwhile = false;
                const auto meanwhile = [&] {
                    for (int time = 0; time < 2; ++time)
                        if (!close.Close(carryOn))
                            ++stopped;
                    keptMeanwhile =
                        form->isVisible() && other.isVisible() && ui.Questions().empty() &&
                        (!ask.ByWindow || static_cast<DeletingForm&>(*form).Question.isVisible());
                };
                if (ask.ByWindow) {
                    ui.WhileModalUp = meanwhile;
                    ui.AnswerModal(answer);
                } else {
                    ui.WhileUp = meanwhile;
                    ui.AnswerMessage(answer);
                }
                if (ask.Leaves)
                    QTest::mouseClick(form->Cancel, Qt::LeftButton);
                else
                    QTest::mouseClick(static_cast<DeletingForm&>(*form).Delete, Qt::LeftButton);
                carried.Count();
                QApplication::processEvents();
                EXPECT_EQ(stopped, 2);
                EXPECT_TRUE(keptMeanwhile);
                EXPECT_EQ(ui.Questions().size(), 1u);
                const bool left = ask.Leaves && answer == kIdYes;
                EXPECT_EQ(programsCloses + carried.Quits, left ? 1 : 0);
                EXPECT_EQ(form->isVisible(), !left);
                EXPECT_EQ(lent, left || !ask.Typed ? u"Koparka"_s : u"Koparka CAT"_s);
                if (!ask.Leaves) {
                    const auto& deleting = static_cast<DeletingForm&>(*form);
                    EXPECT_EQ(deleting.Rows->count(), answer == kIdYes ? 1 : 2);
                    EXPECT_EQ(deleting.DeletedShown, answer == kIdYes);
                }
                EXPECT_TRUE(other.isVisible());
                EXPECT_EQ(otherText, u"inne!"_s);
                EXPECT_TRUE(ui.ScriptUsedUp());
            }
}

} // namespace
