// What every window base does with its typed fields and the Enter key, whatever the window built
// on it remembers: an accepting action never goes on past a text a field refused, and an object
// window's Enter is for its fields.
#include "AppSettingsFrame.h"
#include "AppSettingsWndBase.h"
#include "EmbeddedObjectBaseWnd.h"
#include "InputGuard.h"
#include "NamedControls.h"
#include "ObjectBaseWnd.h"
#include "SmartListTimeCalendarWnd.h"
#include "WindowsTestSupport.h"

#include "BaseForm.h"
#include "Currency.h"
#include "Exception.h"
#include "ScriptedUi.h"
#include "StoppableSlot.h"
#include "StringList.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The rows every window here shows: a plain text field, an amount "Kwota" and an "OK" that is
// the dialog's default button and accepts.
struct Fields
{
    QLineEdit* Name;
    QLineEdit* Amount;
    QPushButton* Ok;
};

Fields AddFields(QDialog& window)
{
    auto* form = new QFormLayout(&window);
    Fields fields{NamedEdit(&window, u"EName"_s), NamedAmountEdit(&window, u"EAmount"_s),
                  NamedButton(&window, u"BOK"_s, u"OK"_s)};
    form->addRow(u"Nazwa:"_s, fields.Name);
    form->addRow(u"Kwota:"_s, fields.Amount);
    form->addRow(fields.Ok);
    fields.Ok->setDefault(true);
    QObject::connect(fields.Ok, &QPushButton::clicked, &window, &QDialog::accept);
    return fields;
}

class PlainWnd : public TBaseForm
{
public:
    PlainWnd() : F(AddFields(*this)) {}
    explicit PlainWnd(UiServices& ui) : TBaseForm(ui), F(AddFields(*this)) {}
    // As an item window that wants Enter for its fields asks for it.
    void KeepEnter() { KeepEnterForFields(); }
    Fields F;
};

// An embedded object's window: what reached ApplyControls is what it would write.
class EmbeddedWnd : public TEmbeddedObjectBaseWnd
{
public:
    EmbeddedWnd(UiServices& ui, PrintingServices& printing)
        : TEmbeddedObjectBaseWnd(ui, printing), F(AddFields(*this))
    {}
    void ShowObject(bool) override {}
    bool WriteControls(bool) override
    {
        Applied << TakenText(GuardOf(*F.Amount));
        return true;
    }
    void MakePrintScript(TStringList& script) override
    {
        script.Add(TakenText(GuardOf(*F.Amount)));
    }
    Fields F;
    QStringList Applied;
};

class AmountPage : public TAppSettingsFrame
{
public:
    explicit AmountPage(const QString& caption)
    {
        setWindowTitle(caption);
        auto* form = new QFormLayout(this);
        Amount = NamedAmountEdit(this, u"EAmount"_s);
        form->addRow(u"Kwota:"_s, Amount);
    }
    void LoadSettings() override { Amount->setText(u"0,00"_s); }
    void SaveSettings() override { Saved = TakenText(GuardOf(*Amount)); }
    QLineEdit* Amount;
    QString Saved = u"-"_s;
};

class SettingsWnd : public TAppSettingsWndBase
{
public:
    explicit SettingsWnd(UiServices& ui) : TAppSettingsWndBase(ui) { InitializePages(); }
    void CreatePages() override
    {
        for (int i = 0; i < 2; ++i) {
            Page[i] = new AmountPage(i == 0 ? u"Firma"_s : u"Księga"_s);
            AddPage(Page[i], i == 0);
        }
    }
    AmountPage* Page[2] = {};
};

// A window as a case makes it, with its fields.
struct Made
{
    std::unique_ptr<QDialog> Window;
    Fields F;
};

template <typename Window, typename... Args> Made Make(Args&... args)
{
    auto window = std::make_unique<Window>(args...);
    const Fields fields = window->F;
    return {std::move(window), fields};
}

class WindowBases : public testing::Test
{
protected:
    static void SetUpTestSuite() { LoadPolishTexts(); }
    WindowBases() { QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland)); }
    ~WindowBases() override { QLocale::setDefault(QLocale::c()); }

    static void Show(QDialog& window)
    {
        window.show();
        window.activateWindow();
        QApplication::processEvents();
    }
    // A typed amount with a digit too many, the field left: refused, its reason beside it.
    static void TypeRefused(QLineEdit& amount)
    {
        TypeOver(amount, u"1,234"_s);
        QTest::keyClick(&amount, Qt::Key_Tab);
        ASSERT_FALSE(TInputGuard::Of(amount)->Refusal().isEmpty());
    }

    ScriptedUi Ui;
    FakePrinting Printing;
};

// Each base stops its accepting action at the refused field: the window stays open, the field
// has the focus with its reason beside it, nothing was written from it, and, where the window
// knows its desktop services, the user is told which field.
TEST_F(WindowBases, AcceptingStopsAtARefusedFieldInEveryBase)
{
    struct Case
    {
        const char* Name;
        std::function<Made()> Make;
        bool Told; // a message names the field
        std::function<void(QDialog&, const Fields&)> Accept;
        std::function<bool(QDialog&)> Wrote;
        QString Stopped = u"Nie zapisano"_s; // what the message says was not done
    };
    const auto clickOk = [](QDialog&, const Fields& f) { f.Ok->click(); };
    const auto nothing = [](QDialog&) { return false; };
    const auto applied = [](QDialog& w) { return !static_cast<EmbeddedWnd&>(w).Applied.isEmpty(); };
    const Case cases[] = {
        {"base form with its services", [&] { return Make<PlainWnd>(Ui); }, true, clickOk, nothing},
        {"base form alone", [] { return Make<PlainWnd>(); }, false, clickOk, nothing},
        {"embedded object window, OK", [&] { return Make<EmbeddedWnd>(Ui, Printing); }, true,
         clickOk, applied},
        {"embedded object window, print", [&] { return Make<EmbeddedWnd>(Ui, Printing); }, true,
         [](QDialog& w, const Fields&) { static_cast<EmbeddedWnd&>(w).Print(); }, applied,
         u"Nie wydrukowano"_s},
        {"embedded object window, PDF", [&] { return Make<EmbeddedWnd>(Ui, Printing); }, true,
         [](QDialog& w, const Fields&) { static_cast<EmbeddedWnd&>(w).SaveAsPDF(); }, applied,
         u"Nie wydrukowano"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const Made made = c.Make();
        QDialog* window = made.Window.get();
        const Fields& fields = made.F;
        Show(*window);
        TypeRefused(*fields.Amount);
        const std::size_t asked = Ui.Questions().size();
        if (c.Told)
            Ui.AnswerMessage(kIdOk);
        c.Accept(*window, fields);
        EXPECT_TRUE(window->isVisible());
        EXPECT_NE(window->result(), int(QDialog::Accepted));
        EXPECT_FALSE(c.Wrote(*window));
        EXPECT_TRUE(Printing.Calls.isEmpty()) << Printing.Calls.join(u' ').toStdString();
        EXPECT_EQ(QApplication::focusWidget(), fields.Amount);
        EXPECT_NE(TInputGuard::Of(*fields.Amount)->Note(), nullptr);
        ASSERT_EQ(Ui.Questions().size(), asked + (c.Told ? 1 : 0));
        if (c.Told) {
            EXPECT_TRUE(Ui.Questions().back().Text.startsWith(c.Stopped + u": pole „Kwota”"_s))
                << Ui.Questions().back().Text.toStdString();
        }
        // Mended, the same action goes on.
        TypeOver(*fields.Amount, u"1,23"_s);
        c.Accept(*window, fields);
        EXPECT_TRUE(c.Wrote(*window) || !window->isVisible() || !Printing.Calls.isEmpty());
        Printing.Calls.clear();
        window->hide();
    }
    EXPECT_TRUE(Ui.ScriptUsedUp());
}

// The settings window: a refused field on a page not shown stops OK there, shows its page and
// names it; no page writes its settings meanwhile.
TEST_F(WindowBases, SettingsStopAtARefusedFieldOnAnotherPage)
{
    SettingsWnd window(Ui);
    Show(window);
    window.SelectPage(window.Page[1]);
    QApplication::processEvents();
    TypeRefused(*window.Page[1]->Amount);
    window.SelectPage(window.Page[0]);
    QApplication::processEvents();
    Ui.AnswerMessage(kIdOk);
    window.Apply();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.GetCurrentPage(), window.Page[1]);
    EXPECT_EQ(window.Page[0]->Saved, u"-"_s);
    EXPECT_EQ(window.Page[1]->Saved, u"-"_s);
    ASSERT_EQ(Ui.Questions().size(), 1u);
    EXPECT_TRUE(Ui.Questions().back().Text.startsWith(u"Nie zapisano: pole „Kwota”"_s));
    EXPECT_EQ(QApplication::focusWidget(), window.Page[1]->Amount);
}

// Enter in an object window's field, or in an item window that keeps Enter for its fields, never
// presses the default button: the window stays open with what was typed. A focused button still
// takes Enter as a press. Other windows keep the dialog's own Enter.
TEST_F(WindowBases, EnterIsForTheFieldsOfObjectWindows)
{
    struct Case
    {
        const char* Name;
        std::function<Made()> Make;
        bool KeepsEnter;
    };
    const Case cases[] = {
        {"embedded object window", [&] { return Make<EmbeddedWnd>(Ui, Printing); }, true},
        {"item window keeping Enter",
         [&] {
             Made made = Make<PlainWnd>(Ui);
             static_cast<PlainWnd&>(*made.Window).KeepEnter();
             return made;
         },
         true},
        {"plain dialog", [&] { return Make<PlainWnd>(Ui); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const Made made = c.Make();
        QDialog* window = made.Window.get();
        const Fields& fields = made.F;
        Show(*window);
        TypeOver(*fields.Name, u"Biuro"_s);
        QTest::keyClick(fields.Name, Qt::Key_Return);
        EXPECT_EQ(window->isVisible(), c.KeepsEnter);
        if (!c.KeepsEnter)
            continue;
        EXPECT_FALSE(fields.Ok->isDefault());
        EXPECT_EQ(fields.Name->text(), u"Biuro"_s);
        fields.Ok->setFocus();
        QTest::keyClick(fields.Ok, Qt::Key_Return);
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(window->result(), int(QDialog::Accepted));
    }
}

// The time picker's hour and minute take whole numbers: "1a2" is refused with its reason and OK
// stops, where the stray letter was dropped and 12 taken.
TEST_F(WindowBases, TimePickerRefusesWhatIsNoWholeNumber)
{
    TSmartListTimeCalendarWnd calendar(Ui);
    Show(calendar);
    calendar.SetHours(7);
    TypeOver(*calendar.MHours, u"1a2"_s);
    QTest::keyClick(calendar.MHours, Qt::Key_Tab);
    Ui.AnswerMessage(kIdOk);
    calendar.BOKClick();
    EXPECT_TRUE(calendar.isVisible());
    EXPECT_NE(calendar.result(), int(QDialog::Accepted));
    EXPECT_NE(TInputGuard::Of(*calendar.MHours)->Note(), nullptr);
    ASSERT_EQ(Ui.Questions().size(), 1u);
    EXPECT_TRUE(Ui.Questions()[0].Text.startsWith(u"Nie zapisano"_s))
        << Ui.Questions()[0].Text.toStdString();
    EXPECT_EQ(QApplication::focusWidget(), calendar.MHours);
}

// Every button and action of a base window settles its fields before its handler runs, however
// it is pressed and whenever it was made: with a refused field the handler does not run and the
// user is told what was stopped (by the button's text or its mark) and which field. Buttons and
// actions made as leaving without taking the values go on. Mended, every press goes on.
TEST_F(WindowBases, EveryButtonAndActionSettlesTheFieldsFirst)
{
    PlainWnd window(Ui);
    auto* row = new QHBoxLayout;
    static_cast<QFormLayout*>(window.layout())->addRow(row);
    int ran = 0;
    const auto button = [&](const QString& name, const QString& text) {
        auto* made = NamedButton(&window, name, text);
        row->addWidget(made);
        QObject::connect(made, &QPushButton::clicked, &window, [&ran] { ++ran; });
        return made;
    };
    const auto action = [&](const QString& name, const QString& text) {
        auto* made = new QAction(text, &window);
        made->setObjectName(name);
        QObject::connect(made, &QAction::triggered, &window, [&ran] { ++ran; });
        return made;
    };
    QPushButton* compute = button(u"BRecalculate"_s, u"OBLICZ..."_s);
    QPushButton* print = button(u"BPrint"_s, u"Drukuj"_s);
    QPushButton* next = button(u"BNext"_s, u"Dalej >>"_s);
    QPushButton* marked = button(u"BSum"_s, u"Σ"_s);
    MarkStops(*marked, TStoppedAction::Compute);
    QPushButton* cancel = button(u"BCancel"_s, u"Anuluj"_s);
    QPushButton* help = button(u"BInfo"_s, u"?"_s);
    MarkLeaving(*help);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Apply | QDialogButtonBox::Close, &window);
    row->addWidget(box);
    QObject::connect(box, &QDialogButtonBox::clicked, &window, [&ran] { ++ran; });
    QAction* shortcut = action(u"AAdd"_s, u"Dodaj"_s);
    shortcut->setShortcut(QKeySequence(u"Ctrl+D"_s));
    window.addAction(shortcut);
    auto* menu = new QMenu(&window);
    menu->addAction(action(u"AExport"_s, u"Eksportuj"_s));
    const auto fromMenu = [menu] {
        menu->popup(QPoint(10, 10));
        QApplication::processEvents();
        menu->setActiveAction(menu->actions().first());
        QTest::keyClick(menu, Qt::Key_Return);
        menu->hide();
    };
    auto* tool = new QToolButton(&window);
    row->addWidget(tool);
    tool->setDefaultAction(action(u"ADelete"_s, u"Usuń"_s));
    Show(window);
    // Made once the window shows.
    QPushButton* late = button(u"BLate"_s, u"Przelicz"_s);
    late->show();
    QApplication::processEvents();

    struct Case
    {
        const char* Name;
        std::function<void()> Press;
        QString Stopped; // empty: it leaves, not stopped
    };
    const auto mouse = [](QAbstractButton* b) {
        return [b] { QTest::mouseClick(b, Qt::LeftButton); };
    };
    const auto program = [](QAbstractButton* b) { return [b] { b->click(); }; };
    const auto space = [](QAbstractButton* b) {
        return [b] {
            b->setFocus();
            QTest::keyClick(b, Qt::Key_Space);
        };
    };
    const Case cases[] = {
        {"compute, by the mouse", mouse(compute), u"Nie obliczono"_s},
        {"compute, by the program", program(compute), u"Nie obliczono"_s},
        {"compute, by the space bar", space(compute), u"Nie obliczono"_s},
        {"print", mouse(print), u"Nie wydrukowano"_s},
        {"next", mouse(next), u"Nie można przejść dalej"_s},
        {"marked as computing", mouse(marked), u"Nie obliczono"_s},
        {"made after the window showed", mouse(late), u"Nie obliczono"_s},
        {"a button box's apply", mouse(box->button(QDialogButtonBox::Apply)),
         u"Nie można wykonać polecenia"_s},
        {"a tool button's action", mouse(tool), u"Nie można wykonać polecenia"_s},
        {"a tool button's action, by the program", program(tool), u"Nie można wykonać polecenia"_s},
        {"a menu's item", fromMenu, u"Nie można wykonać polecenia"_s},
        {"an action's shortcut",
         [&] { QTest::keyClick(window.F.Name, Qt::Key_D, Qt::ControlModifier); },
         u"Nie można wykonać polecenia"_s},
        {"cancel", mouse(cancel), {}},
        {"marked as leaving", mouse(help), {}},
        {"a button box's close", mouse(box->button(QDialogButtonBox::Close)), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TypeRefused(*window.F.Amount);
        ran = 0;
        const std::size_t asked = Ui.Questions().size();
        if (!c.Stopped.isEmpty())
            Ui.AnswerMessage(kIdOk);
        c.Press();
        QApplication::processEvents();
        if (c.Stopped.isEmpty()) {
            EXPECT_EQ(ran, 1) << "a leaving button goes on";
            EXPECT_EQ(Ui.Questions().size(), asked);
            continue;
        }
        EXPECT_EQ(ran, 0) << "its handler never ran";
        ASSERT_EQ(Ui.Questions().size(), asked + 1);
        EXPECT_TRUE(Ui.Questions().back().Text.startsWith(c.Stopped + u": pole „Kwota”"_s))
            << Ui.Questions().back().Text.toStdString();
        EXPECT_EQ(QApplication::focusWidget(), window.F.Amount);
        TypeOver(*window.F.Amount, u"1,23"_s);
        c.Press();
        QApplication::processEvents();
        EXPECT_EQ(ran, 1) << "mended, it goes on";
    }
    EXPECT_TRUE(Ui.ScriptUsedUp());
    EXPECT_TRUE(IsLeaving(*cancel)) << "known by the name it is made with";
}

} // namespace

// A window inside the main window's MDI area settles its own fields before its buttons and
// actions, as a window of its own does: the main window around it is not the window pressed.
TEST_F(WindowBases, AWindowInTheMainWindowsAreaSettlesItsOwnFields)
{
    QMainWindow main;
    auto* area = new QMdiArea(&main);
    main.setCentralWidget(area);
    auto* window = new PlainWnd(Ui);
    int ran = 0;
    QPushButton* compute = NamedButton(window, u"BRecalculate"_s, u"OBLICZ..."_s);
    static_cast<QFormLayout*>(window->layout())->addRow(compute);
    QObject::connect(compute, &QPushButton::clicked, window, [&ran] { ++ran; });
    auto* add = new QAction(u"Dodaj"_s, window);
    add->setShortcut(QKeySequence(u"Ctrl+D"_s));
    window->addAction(add);
    QObject::connect(add, &QAction::triggered, window, [&ran] { ++ran; });
    area->addSubWindow(window)->show();
    main.show();
    main.activateWindow();
    QApplication::processEvents();
    const struct
    {
        const char* Name;
        std::function<void()> Press;
        QString Stopped;
    } cases[] = {
        {"by the mouse", [compute] { QTest::mouseClick(compute, Qt::LeftButton); },
         u"Nie obliczono"_s},
        {"by the program", [compute] { compute->click(); }, u"Nie obliczono"_s},
        {"an action's shortcut",
         [window] { QTest::keyClick(window->F.Name, Qt::Key_D, Qt::ControlModifier); },
         u"Nie można wykonać polecenia"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TypeRefused(*window->F.Amount);
        ran = 0;
        const std::size_t asked = Ui.Questions().size();
        Ui.AnswerMessage(kIdOk);
        c.Press();
        QApplication::processEvents();
        EXPECT_EQ(ran, 0) << "its handler never ran";
        ASSERT_EQ(Ui.Questions().size(), asked + 1);
        EXPECT_TRUE(Ui.Questions().back().Text.startsWith(c.Stopped + u": pole „Kwota”"_s))
            << Ui.Questions().back().Text.toStdString();
        TypeOver(*window->F.Amount, u"1,23"_s);
        c.Press();
        QApplication::processEvents();
        EXPECT_EQ(ran, 1) << "mended, it goes on";
    }
    EXPECT_TRUE(Ui.ScriptUsedUp());
}

namespace {

// A window whose own handlers read its amount: a key it handles itself (F5), a choice in its
// combo box, an option of its button group, a check box, a spin box, a list's rows and an action
// of its own. Each handler that read the amount took what its control shows.
class ReadingWnd : public PlainWnd
{
public:
    explicit ReadingWnd(UiServices& ui) : PlainWnd(ui)
    {
        auto* form = static_cast<QFormLayout*>(layout());
        Choice = new QComboBox(this);
        Choice->addItems({u"Miesięcznie"_s, u"Kwartalnie"_s, u"Rocznie"_s});
        form->addRow(u"Okres:"_s, Choice);
        Option = new QRadioButton(u"Od kwoty"_s, this);
        Other = new QRadioButton(u"Od liczby"_s, this);
        Other->setChecked(true);
        Options.addButton(Option);
        Options.addButton(Other);
        form->addRow(Option);
        form->addRow(Other);
        Check = new QCheckBox(u"Zwolniony"_s, this);
        form->addRow(Check);
        Count = NamedSpinBox(this, u"SCount"_s, 1, 12);
        form->addRow(u"Liczba:"_s, Count);
        Rows = new QListWidget(this);
        Rows->addItems({u"Pierwszy"_s, u"Drugi"_s, u"Trzeci"_s});
        Rows->setCurrentRow(0);
        form->addRow(Rows);
        Recompute = new QAction(u"Przeliczenie"_s, this);
        addAction(Recompute);
        Held = Shown();
        const auto read = [this] { Read(); };
        QObject::connect(Choice, &QComboBox::currentIndexChanged, this, Stoppable(Choice, read));
        QObject::connect(&Options, &QButtonGroup::buttonClicked, this, Stoppable(&Options, read));
        QObject::connect(Check, &QCheckBox::toggled, this, Stoppable(Check, read));
        QObject::connect(Count, &QSpinBox::valueChanged, this, Stoppable(Count, read));
        QObject::connect(Rows, &QListWidget::currentRowChanged, this, Stoppable(Rows, read));
        QObject::connect(Rows, &QListWidget::itemActivated, this, Stoppable(Rows, read));
        QObject::connect(Recompute, &QAction::triggered, this, Stoppable(Recompute, read));
    }

    void Read()
    {
        if (!Failure.isEmpty())
            throw ERangeError(Failure);
        const Currency amount = TakenAmount(GuardOf(*F.Amount));
        // Past a refused field nothing here is reached.
        Readings.push_back(amount);
        Held = Shown();
    }

    // What the controls show: the combo box's item, the option on, the check box, the spin
    // box's value and the list's current row.
    QString Shown() const
    {
        return u"%1 %2 %3 %4 %5"_s.arg(Choice->currentIndex())
            .arg(Option->isChecked() ? u"od kwoty"_s : u"od liczby"_s)
            .arg(Check->isChecked())
            .arg(Count->value())
            .arg(Rows->currentRow());
    }

    QComboBox* Choice;
    QRadioButton* Option;
    QRadioButton* Other;
    QButtonGroup Options;
    QCheckBox* Check;
    QSpinBox* Count;
    QListWidget* Rows;
    QAction* Recompute;
    std::vector<Currency> Readings;
    // What the window took when it last read its controls.
    QString Held;
    // Not empty: every read fails with an error of this text (an amount past the reach).
    QString Failure;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_F5)
            Read();
        else
            PlainWnd::keyPressEvent(event);
    }
};

void Wheel(QWidget& widget, int steps)
{
    const QPoint at = widget.rect().center();
    QWheelEvent wheel(at, widget.mapToGlobal(at), QPoint(), QPoint(0, 120 * steps), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &wheel);
}

void ClickRow(QListWidget& list, int row, bool twice)
{
    const QPoint at = list.visualItemRect(list.item(row)).center();
    if (twice)
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
    else
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
}

int OtherRow(const QListWidget& list)
{
    return (list.currentRow() + 1) % list.count();
}

void Key(QWidget& widget, Qt::Key key)
{
    widget.setFocus();
    QTest::keyClick(&widget, key);
}

// The starts of an action: the window, and the main window whose area holds it when inArea.
struct ReadingStart
{
    const char* Name;
    std::function<void(ReadingWnd&, QMainWindow&)> Start;
    bool InAreaOnly = false;
};

const std::vector<ReadingStart>& ReadingStarts()
{
    using W = ReadingWnd;
    using M = QMainWindow;
    static const std::vector<ReadingStart> starts{
        {"a timer",
         [](W& w, M&) { QTimer::singleShot(0, &w, Stoppable(nullptr, [&w] { w.Read(); })); }},
        {"a key the window handles", [](W& w, M&) { QTest::keyClick(&w, Qt::Key_F5); }},
        {"a key in a combo box",
         [](W& w, M&) {
             Key(*w.Choice, w.Choice->currentIndex() == 0 ? Qt::Key_Down : Qt::Key_Up);
         }},
        {"the wheel over a combo box",
         [](W& w, M&) { Wheel(*w.Choice, w.Choice->currentIndex() == 0 ? -1 : 1); }},
        {"a click in a combo box's list",
         [](W& w, M&) {
             w.Choice->showPopup();
             QAbstractItemView& view = *w.Choice->view();
             const int row = (w.Choice->currentIndex() + 1) % w.Choice->count();
             QTest::mouseClick(view.viewport(), Qt::LeftButton, {},
                               view.visualRect(view.model()->index(row, 0)).center());
         }},
        {"an option of a button group",
         [](W& w, M&) {
             QRadioButton* off = w.Option->isChecked() ? w.Other : w.Option;
             QTest::mouseClick(off, Qt::LeftButton, {}, QPoint(6, off->height() / 2));
         }},
        {"the space bar on a check box", [](W& w, M&) { Key(*w.Check, Qt::Key_Space); }},
        {"a click on a check box",
         [](W& w, M&) {
             QTest::mouseClick(w.Check, Qt::LeftButton, {}, QPoint(6, w.Check->height() / 2));
         }},
        {"a key stepping a spin box",
         [](W& w, M&) { Key(*w.Count, w.Count->value() < 12 ? Qt::Key_Up : Qt::Key_Down); }},
        {"the wheel over a spin box",
         [](W& w, M&) { Wheel(*w.Count, w.Count->value() < 12 ? 1 : -1); }},
        {"digits typed into a spin box",
         [](W& w, M&) {
             Key(*w.Count, Qt::Key_End);
             QTest::keyClick(w.Count, Qt::Key_A, Qt::ControlModifier);
             QTest::keyClicks(w.Count, w.Count->value() == 1 ? u"2"_s : u"1"_s);
         }},
        {"a spin box's value the program sets",
         [](W& w, M&) {
             QTimer::singleShot(0, &w, [&w] { w.Count->setValue(w.Count->value() == 1 ? 2 : 1); });
         }},
        {"a click on a list row", [](W& w, M&) { ClickRow(*w.Rows, OtherRow(*w.Rows), false); }},
        {"a double click on a list row",
         [](W& w, M&) { ClickRow(*w.Rows, w.Rows->currentRow(), true); }},
        {"Enter on a list row", [](W& w, M&) { Key(*w.Rows, Qt::Key_Return); }},
        // Moving through the list goes on, up to the handler that reads.
        {"an arrow moving through a list",
         [](W& w, M&) { Key(*w.Rows, w.Rows->currentRow() == 0 ? Qt::Key_Down : Qt::Key_Up); }},
        {"End in a list",
         [](W& w, M&) {
             Key(*w.Rows, w.Rows->currentRow() + 1 == w.Rows->count() ? Qt::Key_Home : Qt::Key_End);
         }},
        {"a choice the program makes",
         [](W& w, M&) {
             QTimer::singleShot(0, &w, [&w] {
                 w.Choice->setCurrentIndex((w.Choice->currentIndex() + 1) % w.Choice->count());
             });
         }},
        {"a check box the program checks",
         [](W& w, M&) { QTimer::singleShot(0, &w, [&w] { w.Check->toggle(); }); }},
        {"an action the program triggers",
         [](W& w, M&) { QTimer::singleShot(0, &w, [&w] { w.Recompute->trigger(); }); }},
        {"an item of the main window's menu",
         [](W&, M& main) {
             QMenu& menu = *main.findChild<QMenu*>(u"MCompute"_s);
             menu.popup(main.mapToGlobal(QPoint(10, 10)));
             QTest::qWait(1);
             QTest::mouseClick(&menu, Qt::LeftButton, {},
                               menu.actionGeometry(menu.actions().front()).center());
         },
         true},
    };
    return starts;
}

} // namespace

// However an action starts (a timer, a key the window handles itself, a choice made by a key, the
// wheel or a click, an option, a check box, a spin box's step, a list row, an action the program
// triggers, a menu of the main window, in a window of its own or in the main window's area), a
// refused field stops it before anything reads on, tells which field, and every control still
// shows what the window holds; no stop passes through Qt's code. Mended, the same start reads the
// amount as typed.
TEST_F(WindowBases, EveryWayInStopsWhereARefusedFieldIsRead)
{
    QMainWindow main;
    auto* area = new QMdiArea(&main);
    main.setCentralWidget(area);
    QMenu* compute = main.menuBar()->addMenu(u"Oblicz"_s);
    compute->setObjectName(u"MCompute"_s);
    // Connected as the main window's own actions are, the item reads the active window's amount.
    QObject::connect(compute->addAction(u"Sumy okna"_s), &QAction::triggered, &main, [area] {
        if (auto* active = dynamic_cast<ReadingWnd*>(area->activeSubWindow()->widget()))
            active->Read();
    });
    for (const bool inArea : {false, true}) {
        auto* window = new ReadingWnd(Ui);
        const std::unique_ptr<ReadingWnd> owned(inArea ? nullptr : window);
        if (inArea) {
            area->addSubWindow(window)->show();
            main.show();
            main.activateWindow();
        }
        Show(*window);
        for (const ReadingStart& start : ReadingStarts()) {
            if (start.InAreaOnly && !inArea)
                continue;
            SCOPED_TRACE(std::string(inArea ? "in the main window's area, " : "") + start.Name);
            window->Readings.clear();
            TypeRefused(*window->F.Amount);
            const QString held = window->Held;
            const std::size_t asked = Ui.Questions().size();
            Ui.AnswerMessage(kIdOk);
            start.Start(*window, main);
            QTest::qWait(1);
            EXPECT_TRUE(window->Readings.empty()) << "nothing past the read ran";
            EXPECT_EQ(window->Shown(), held) << "the controls show what the window holds";
            ASSERT_EQ(Ui.Questions().size(), asked + 1);
            EXPECT_TRUE(Ui.Questions().back().Text.startsWith(
                u"Nie można wykonać polecenia: pole „Kwota”"_s))
                << Ui.Questions().back().Text.toStdString();
            EXPECT_EQ(window->F.Amount->text(), u"1,234"_s) << "the typed text stays to be mended";
            // The window's focus, whichever window the offscreen platform left active.
            EXPECT_EQ(window->focusWidget(), window->F.Amount);
            TypeOver(*window->F.Amount, u"1,23"_s);
            QTest::keyClick(window->F.Amount, Qt::Key_Tab);
            start.Start(*window, main);
            QTest::qWait(1);
            ASSERT_FALSE(window->Readings.empty()) << "mended, it goes on";
            EXPECT_EQ(window->Readings.back(), FloatToCurr(1.23));
            EXPECT_EQ(window->Shown(), window->Held);
        }
    }
    EXPECT_TRUE(Ui.ScriptUsedUp());
}

namespace {

// What a window applies, field by field: its name first, then its amount.
struct AppliedRecord
{
    QString Name = u"Biuro"_s;
    QString Amount = u"0,00"_s;
    bool operator==(const AppliedRecord&) const = default;
};

template <typename Base> class ApplyingWnd : public Base
{
public:
    template <typename... Args>
    explicit ApplyingWnd(Args&... args) : Base(args...), F(AddFields(*this))
    {
        F.Name->setText(Record.Name);
        F.Amount->setText(Record.Amount);
    }
    Fields F;
    AppliedRecord Record;

protected:
    bool WriteControls(bool) override
    {
        Record.Name = F.Name->text();
        Record.Amount = TakenText(GuardOf(*F.Amount));
        return true;
    }
};

class ApplyingObjectWnd : public ApplyingWnd<TObjectBaseWnd>
{
public:
    using ApplyingWnd::ApplyingWnd;
    bool SaveObject(bool) override { return true; }
};

class ApplyingEmbeddedWnd : public ApplyingWnd<TEmbeddedObjectBaseWnd>
{
public:
    using ApplyingWnd::ApplyingWnd;
    void ShowObject(bool) override {}
};

} // namespace

// No way to a window's apply goes on past a refused field, whoever calls it: the record keeps
// every value it had, the name typed before the refused amount included, and the user is told
// which field. Mended, the same apply writes both.
TEST_F(WindowBases, NoApplyGoesOnPastARefusedField)
{
    FakeSignaturePrompts signature;
    struct Case
    {
        const char* Name;
        std::function<std::unique_ptr<QDialog>()> Make;
        std::function<void(QDialog&)> Apply;
    };
    const auto object = [&] {
        return std::make_unique<ApplyingObjectWnd>(Ui, Printing, signature);
    };
    const auto embedded = [&] { return std::make_unique<ApplyingEmbeddedWnd>(Ui, Printing); };
    const auto apply = [](QDialog& w) {
        if (auto* o = dynamic_cast<TObjectBaseWnd*>(&w))
            o->ApplyControls(false);
        else
            static_cast<TEmbeddedObjectBaseWnd&>(w).ApplyControls(true);
    };
    // As a window's own handler (a frame's request, a button that applies before it opens
    // another window) calls it.
    const auto byHandler = [apply](QDialog& w) {
        QTimer::singleShot(0, &w, Stoppable(nullptr, [&w, apply] { apply(w); }));
        QTest::qWait(1);
    };
    const Case cases[] = {
        {"object window, apply", object, apply},
        {"object window, validation", object,
         [](QDialog& w) { static_cast<TObjectBaseWnd&>(w).Validate(true); }},
        {"object window, a handler's apply", object, byHandler},
        {"embedded object window, apply", embedded, apply},
        {"embedded object window, a handler's apply", embedded, byHandler},
    };
    const auto recordOf = [](QDialog& w) {
        if (auto* o = dynamic_cast<ApplyingObjectWnd*>(&w))
            return o->Record;
        return static_cast<ApplyingEmbeddedWnd&>(w).Record;
    };
    const auto fieldsOf = [](QDialog& w) {
        if (auto* o = dynamic_cast<ApplyingObjectWnd*>(&w))
            return o->F;
        return static_cast<ApplyingEmbeddedWnd&>(w).F;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::unique_ptr<QDialog> window = c.Make();
        const Fields fields = fieldsOf(*window);
        Show(*window);
        TypeOver(*fields.Name, u"Biuro rachunkowe"_s);
        TypeRefused(*fields.Amount);
        const std::size_t asked = Ui.Questions().size();
        Ui.AnswerMessage(kIdOk);
        try {
            c.Apply(*window);
        } catch (const TActionStop&) {
            // A direct call stops as a read would; a handler's stop ends at its connect.
        }
        EXPECT_EQ(recordOf(*window), AppliedRecord()) << "nothing of the edit was applied";
        ASSERT_EQ(Ui.Questions().size(), asked + 1);
        EXPECT_TRUE(Ui.Questions().back().Text.contains(u"pole „Kwota”"_s))
            << Ui.Questions().back().Text.toStdString();
        TypeOver(*fields.Amount, u"1,23"_s);
        c.Apply(*window);
        EXPECT_EQ(recordOf(*window), (AppliedRecord{u"Biuro rachunkowe"_s, u"1,23"_s}));
    }
    EXPECT_TRUE(Ui.ScriptUsedUp());
}

namespace {

// A window whose list, combo box and main-window command read nothing of its fields.
class BrowsingWnd : public PlainWnd
{
public:
    explicit BrowsingWnd(UiServices& ui) : PlainWnd(ui)
    {
        auto* form = static_cast<QFormLayout*>(layout());
        Choice = new QComboBox(this);
        Choice->addItems({u"Miesięcznie"_s, u"Kwartalnie"_s});
        form->insertRow(0, u"Okres:"_s, Choice);
        Rows = new QListWidget(this);
        for (int i = 1; i <= 60; ++i)
            Rows->addItem(u"Wiersz %1"_s.arg(i));
        Rows->setCurrentRow(0);
        Rows->setFixedHeight(120);
        form->addRow(Rows);
    }
    QComboBox* Choice;
    QListWidget* Rows;
};

} // namespace

// The gate refuses only what would read past the refused field: a list is moved through by its
// keys and scrolled by the wheel, Enter on a combo box goes to the window's default button (which
// says what it did not save), a click elsewhere right after a refused click is a click of its
// own, and a main-window command that opens another window goes on. The typed text stays.
TEST_F(WindowBases, WhatReadsNothingOfTheWindowGoesOnPastARefusedField)
{
    QMainWindow main;
    auto* area = new QMdiArea(&main);
    main.setCentralWidget(area);
    int opened = 0;
    QMenu* dictionaries = main.menuBar()->addMenu(u"Słowniki"_s);
    QAction* other = dictionaries->addAction(u"Kontrahenci..."_s);
    // Another window of its own: nothing of the active one is read.
    MarkLeaving(*other);
    QObject::connect(other, &QAction::triggered, &main, [&opened] { ++opened; });
    auto* inArea = new PlainWnd(Ui);
    area->addSubWindow(inArea)->show();
    main.show();
    main.activateWindow();
    BrowsingWnd browsing(Ui);
    BrowsingWnd* window = &browsing;
    Show(*window);
    const auto moved = [window](Qt::Key key, int from, int to) {
        return [window, key, from, to] {
            window->Rows->setCurrentRow(from);
            Key(*window->Rows, key);
            EXPECT_EQ(window->Rows->currentRow(), to);
        };
    };
    struct Case
    {
        const char* Name;
        std::function<void()> Do;
        QString Told; // what the message begins with; empty for none
    };
    const Case cases[] = {
        {"a list's down arrow", moved(Qt::Key_Down, 0, 1), {}},
        {"a list's up arrow", moved(Qt::Key_Up, 5, 4), {}},
        {"a list's page down",
         [&] {
             window->Rows->setCurrentRow(0);
             Key(*window->Rows, Qt::Key_PageDown);
             EXPECT_GT(window->Rows->currentRow(), 1);
         },
         {}},
        {"a list's page up",
         [&] {
             window->Rows->setCurrentRow(40);
             Key(*window->Rows, Qt::Key_PageUp);
             EXPECT_LT(window->Rows->currentRow(), 39);
         },
         {}},
        {"a list's End", moved(Qt::Key_End, 0, 59), {}},
        {"a list's Home", moved(Qt::Key_Home, 59, 0), {}},
        {"the wheel over a list",
         [&] {
             QScrollBar& bar = *window->Rows->verticalScrollBar();
             bar.setValue(0);
             Wheel(*window->Rows->viewport(), -3);
             EXPECT_GT(bar.value(), 0);
         },
         {}},
        {"Enter on a combo box",
         [&] {
             Key(*window->Choice, Qt::Key_Return);
             EXPECT_TRUE(window->isVisible());
             EXPECT_EQ(window->Choice->currentIndex(), 0);
         },
         u"Nie zapisano: pole „Kwota”"_s},
        {"a click elsewhere right after a refused click",
         [&] {
             QTest::mouseClick(window->Choice, Qt::LeftButton);
             EXPECT_EQ(window->Choice->currentIndex(), 0);
             EXPECT_EQ(window->focusWidget(), window->F.Amount);
             QTest::mouseClick(window->F.Name, Qt::LeftButton);
             EXPECT_EQ(window->focusWidget(), window->F.Name) << "the click was taken";
         },
         u"Nie można wykonać polecenia: pole „Kwota”"_s},
        {"a main-window command opening another window",
         [&] {
             TypeRefused(*inArea->F.Amount);
             QMenu& menu = *dictionaries;
             menu.popup(main.mapToGlobal(QPoint(10, 10)));
             QTest::qWait(1);
             QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(other).center());
             QTest::qWait(1);
             EXPECT_EQ(opened, 1);
             EXPECT_EQ(inArea->F.Amount->text(), u"1,234"_s);
             TInputGuard::Of(*inArea->F.Amount)->Restore();
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TypeRefused(*window->F.Amount);
        const std::size_t asked = Ui.Questions().size();
        if (!c.Told.isEmpty())
            Ui.AnswerMessage(kIdOk);
        c.Do();
        QTest::qWait(1);
        EXPECT_EQ(window->F.Amount->text(), u"1,234"_s) << "the typed text stays to be mended";
        ASSERT_EQ(Ui.Questions().size(), asked + (c.Told.isEmpty() ? 0 : 1));
        if (!c.Told.isEmpty()) {
            EXPECT_TRUE(Ui.Questions().back().Text.startsWith(c.Told))
                << Ui.Questions().back().Text.toStdString();
        }
        TInputGuard::Of(*window->F.Amount)->Restore();
    }
    EXPECT_TRUE(Ui.ScriptUsedUp());
}

// However a handler of the window starts (but the test's own menu of the main window), an error
// it fails with ends where it was thrown: the user is told once, in Polish, with the error's own
// text, every control shows again what the window holds, and nothing reaches the application's
// last resort. The window goes on: the next start without the error reads the amount.
TEST_F(WindowBases, AHandlersErrorIsToldOnceAndItsControlPutBack)
{
    QMainWindow main;
    auto* area = new QMdiArea(&main);
    main.setCentralWidget(area);
    for (const bool inArea : {false, true}) {
        auto* window = new ReadingWnd(Ui);
        const std::unique_ptr<ReadingWnd> owned(inArea ? nullptr : window);
        if (inArea) {
            area->addSubWindow(window)->show();
            main.show();
            main.activateWindow();
        }
        Show(*window);
        TypeOver(*window->F.Amount, u"1,23"_s);
        QTest::keyClick(window->F.Amount, Qt::Key_Tab);
        for (const ReadingStart& start : ReadingStarts()) {
            if (start.InAreaOnly)
                continue;
            SCOPED_TRACE(std::string(inArea ? "in the main window's area, " : "") + start.Name);
            window->Readings.clear();
            window->Failure = u"Wynik działania na kwotach wykracza poza zakres"_s;
            const QString held = window->Held;
            const std::size_t asked = Ui.Questions().size();
            Ui.AnswerMessage(kIdOk);
            start.Start(*window, main);
            QTest::qWait(1);
            EXPECT_TRUE(window->Readings.empty());
            EXPECT_EQ(window->Shown(), held) << "the controls show what the window holds";
            ASSERT_EQ(Ui.Questions().size(), asked + 1) << "told once";
            const QString told = Ui.Questions().back().Text;
            EXPECT_TRUE(told.startsWith(u"Nie można wykonać polecenia z powodu błędu."_s))
                << told.toStdString();
            EXPECT_TRUE(told.contains(window->Failure)) << told.toStdString();
            window->Failure.clear();
            start.Start(*window, main);
            QTest::qWait(1);
            ASSERT_FALSE(window->Readings.empty()) << "the window goes on";
            EXPECT_EQ(window->Shown(), window->Held);
        }
    }
    EXPECT_TRUE(Ui.ScriptUsedUp());
}

// The system menu of a window in the main window's area is its frame's, not a command of the main
// window: "Zamknij" is no choice the refused field stops; it asks as the close box does, and
// "Tak" closes the window.
TEST_F(WindowBases, AWindowsFrameMenuInTheAreaLeavesPastARefusedField)
{
    QMainWindow main;
    auto* area = new QMdiArea(&main);
    main.setCentralWidget(area);
    auto* window = new ReadingWnd(Ui);
    QMdiSubWindow* sub = area->addSubWindow(window);
    sub->show();
    main.show();
    main.activateWindow();
    Show(*window);
    TypeRefused(*window->F.Amount);
    const std::size_t asked = Ui.Questions().size();
    QMenu& menu = *sub->systemMenu();
    QAction* close = nullptr;
    for (QAction* action : menu.actions())
        if (action->shortcut() == QKeySequence(QKeySequence::Close))
            close = action;
    ASSERT_TRUE(close);
    const QPointer<QMdiSubWindow> alive(sub);
    Ui.AnswerMessage(kIdYes);
    menu.popup(main.mapToGlobal(QPoint(10, 10)));
    QTest::qWait(1);
    QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(close).center());
    QTest::qWait(1);
    ASSERT_EQ(Ui.Questions().size(), asked + 1);
    EXPECT_EQ(Ui.Questions().back().Text, TCloseQuestion::kWindowQuestion);
    EXPECT_TRUE(!alive || !alive->isVisible()) << "the window closed";
    EXPECT_TRUE(Ui.ScriptUsedUp());
}
