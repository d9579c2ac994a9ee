#include "BaseForm.h"

#include "ActionStop.h"
#include "BaseFormLogic.h"
#include "DefaultButtons.h"
#include "Exception.h"
#include "FailedAction.h"
#include "OpenWindows.h"
#include "StoppableSlot.h"
#include "TypedField.h"
#include "UnreadableCells.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStyleHints>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Marks what is made to leave by the names the windows give such controls, and a button box's
// cancelling and help buttons.
void MarkLeavingByMake(QObject& control)
{
    static const QStringList kLeavingNames{u"BCancel"_s, u"BClose"_s, u"BHelp"_s, u"ACancel"_s,
                                           u"AClose"_s,  u"AHelp"_s,  u"AExit"_s};
    bool leaving = kLeavingNames.contains(control.objectName());
    if (auto* button = qobject_cast<QAbstractButton*>(&control))
        if (auto* box = qobject_cast<QDialogButtonBox*>(button->parentWidget())) {
            const QDialogButtonBox::ButtonRole role = box->buttonRole(button);
            leaving = leaving || role == QDialogButtonBox::RejectRole ||
                      role == QDialogButtonBox::HelpRole;
        }
    if (leaving)
        MarkLeaving(control);
}

// The form whose fields the program's handlers read when widget is used: the nearest window base
// around it. A popup (a menu, a combo box's list) belongs to the widget it was opened from. With
// throughMain, an item of the main window's menus or an action of the main window reads the
// fields of the form active in its area.
TBaseForm* FormOfWidget(QWidget* widget, bool throughMain = false)
{
    while (qobject_cast<QMenu*>(widget) && widget->parentWidget())
        widget = widget->parentWidget();
    if (!widget || qobject_cast<QMenu*>(widget))
        widget = QApplication::activeWindow();
    // A window inside the main window's MDI area is a form of its own, not a part of the main
    // window; the nearest form around the widget is the one whose fields it reads.
    // A window's frame in the area (its system menu: Zamknij, Przywróć) is no part of any form.
    bool framing = false;
    for (QWidget* w = widget; w;) {
        if (auto* form = qobject_cast<TBaseForm*>(w))
            return form;
        framing = framing || qobject_cast<QMdiSubWindow*>(w);
        if (!w->isWindow()) {
            w = w->parentWidget();
        } else if (w->windowType() == Qt::Popup && w->parentWidget()) {
            w = w->parentWidget();
        } else {
            auto* main = qobject_cast<QMainWindow*>(w);
            const QMdiArea* area =
                main && throughMain && !framing ? main->findChild<QMdiArea*>() : nullptr;
            const QMdiSubWindow* active = area ? area->activeSubWindow() : nullptr;
            return active ? qobject_cast<TBaseForm*>(active->widget()) : nullptr;
        }
    }
    return nullptr;
}

TBaseForm* FormOfAction(const QAction& action)
{
    if (auto* owner = qobject_cast<QWidget*>(action.parent()))
        return FormOfWidget(owner, true);
    for (QObject* object : action.associatedObjects())
        if (auto* widget = qobject_cast<QWidget*>(object))
            return FormOfWidget(widget, true);
    return FormOfWidget(nullptr, true);
}

// The combo box widget belongs to: the box, its edit or its list.
QComboBox* ComboOf(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* combo = qobject_cast<QComboBox*>(w))
            return combo;
        if (w->isWindow() && w->windowType() != Qt::Popup)
            return nullptr;
    }
    return nullptr;
}

bool IsKeyOf(const QKeyEvent& key, std::initializer_list<int> keys)
{
    return std::find(keys.begin(), keys.end(), key.key()) != keys.end();
}

// Keys that leave a control's choice as it is.
bool MovesOnOnly(const QKeyEvent& key)
{
    return IsKeyOf(key, {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Escape, Qt::Key_Shift,
                         Qt::Key_Control, Qt::Key_Alt, Qt::Key_Meta, Qt::Key_AltGr}) ||
           key.matches(QKeySequence::Copy);
}

// Keys by which a box of listed items (not typed into) changes its item or opens its list; any
// other key (Enter, Esc, a function key) goes past it to the window.
bool ChangesListedChoice(const QKeyEvent& key)
{
    if (IsKeyOf(key, {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home,
                      Qt::Key_End, Qt::Key_F4, Qt::Key_Space, Qt::Key_Select}))
        return true;
    // A letter picks the item it starts.
    const QString text = key.text();
    return !text.isEmpty() && text.front().isPrint() &&
           !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

// Keys that move a list's current row and open nothing. A row's change runs the window's handler
// at the connect (Stoppable), which stops where it reads a refused field and puts the row back;
// where no handler reads, the list is simply moved through.
bool MovesThroughList(const QKeyEvent& key)
{
    return IsKeyOf(key, {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_PageUp,
                         Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End});
}

// The keys QWidget::event takes for moving the focus before the widget's own handler.
bool MovesFocus(const QKeyEvent& key)
{
    return !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
           IsKeyOf(key, {Qt::Key_Tab, Qt::Key_Backtab});
}

bool IsPress(QEvent::Type type)
{
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
}

// The control whose choice event would change (a combo box's item, an option, a check box, a
// spin box's value, a list's current or opened row); null for any other event.
QWidget* ChoiceChangedBy(QWidget& widget, const QEvent& event)
{
    const QEvent::Type type = event.type();
    const auto* key = type == QEvent::KeyPress ? static_cast<const QKeyEvent*>(&event) : nullptr;
    if (QComboBox* combo = ComboOf(&widget)) {
        if (widget.window() != combo->window())
            return type == QEvent::MouseButtonRelease ||
                           (key && IsKeyOf(*key, {Qt::Key_Return, Qt::Key_Enter}))
                       ? combo
                       : nullptr;
        if (type == QEvent::Wheel || (IsPress(type) && &widget == combo))
            return combo;
        if (!key)
            return nullptr;
        if (!combo->isEditable())
            return ChangesListedChoice(*key) ? combo : nullptr;
        return IsKeyOf(*key,
                       {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_F4})
                   ? combo
                   : nullptr;
    }
    auto* spin = qobject_cast<QAbstractSpinBox*>(&widget);
    if (!spin)
        spin = qobject_cast<QAbstractSpinBox*>(widget.parentWidget());
    if (spin) {
        if (type == QEvent::Wheel || (IsPress(type) && &widget == spin))
            return spin;
        return key && IsKeyOf(*key, {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown})
                   ? spin
                   : nullptr;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(&widget); button && button->isCheckable()) {
        if (IsPress(type))
            return button;
        const bool oneOf = button->autoExclusive() || button->group();
        return key && (IsKeyOf(*key, {Qt::Key_Space, Qt::Key_Select}) ||
                       (oneOf &&
                        IsKeyOf(*key, {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right})))
                   ? button
                   : nullptr;
    }
    auto* view = qobject_cast<QAbstractItemView*>(&widget);
    if (!view)
        if (auto* parent = qobject_cast<QAbstractItemView*>(widget.parentWidget());
            parent && parent->viewport() == &widget)
            view = parent;
    if (view && !qobject_cast<QHeaderView*>(view)) {
        // A grid's cell that is edited in place is a field of its own, not a row's choice.
        const QModelIndex at =
            IsPress(type)
                ? view->indexAt(static_cast<const QMouseEvent&>(event).position().toPoint())
                : view->currentIndex();
        if (at.isValid() && at.flags().testFlag(Qt::ItemIsEditable))
            return nullptr;
        if (IsPress(type))
            return view;
        return key && !MovesOnOnly(*key) ? view : nullptr;
    }
    return nullptr;
}

// The tab bar whose page event would turn: a press on another tab, the wheel over the tabs, a
// key that moves along them, or Ctrl+Tab and Ctrl+PgUp/PgDn as they reach the tab widget.
QTabBar* TabTurnedBy(QWidget& widget, const QEvent& event)
{
    const QEvent::Type type = event.type();
    const auto* key = type == QEvent::KeyPress ? static_cast<const QKeyEvent*>(&event) : nullptr;
    if (auto* tabs = qobject_cast<QTabWidget*>(&widget)) {
        const bool turns =
            key && (key->modifiers() & Qt::ControlModifier) &&
            IsKeyOf(*key, {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_PageUp, Qt::Key_PageDown});
        return turns && tabs->count() > 1 ? tabs->tabBar() : nullptr;
    }
    auto* bar = qobject_cast<QTabBar*>(&widget);
    if (!bar || bar->count() < 2)
        return nullptr;
    if (IsPress(type)) {
        const auto& mouse = static_cast<const QMouseEvent&>(event);
        const int at = bar->tabAt(mouse.position().toPoint());
        return mouse.button() == Qt::LeftButton && at >= 0 && at != bar->currentIndex() ? bar
                                                                                        : nullptr;
    }
    if (type == QEvent::Wheel)
        return bar;
    return key && IsKeyOf(*key, {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down,
                                 Qt::Key_Home, Qt::Key_End})
               ? bar
               : nullptr;
}

// A list moved through by a key: not refused (MovesThroughList).
bool IsMoveThroughList(const QWidget& control, const QEvent& event)
{
    return event.type() == QEvent::KeyPress && qobject_cast<const QAbstractItemView*>(&control) &&
           MovesThroughList(static_cast<const QKeyEvent&>(event));
}

// The windows in their own close event, asking whether to go (their close question, a question
// of their leaving): Qt takes a window already closing for closed.
QList<const QWidget*>& WindowsClosing()
{
    static QList<const QWidget*> closing;
    return closing;
}

// The window a window system's handle shows; null for none of the program's widgets.
const QWidget* WindowOfHandle(const QWindow& handle)
{
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (window->windowHandle() == &handle)
            return window;
    return nullptr;
}

// Qt's quit, as the program asks for it on the main thread.
void QuitAgain()
{
    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(qApp, &quit);
}

// Settles the typed fields of a window base before any of its buttons and actions goes on,
// whoever made them and whenever: a button as it is pressed (by the mouse, a key or the program),
// an action as its shortcut or its menu item triggers it. A press a refused field stops goes no
// further. Options (checkable buttons) are fields, not commands: they settle nothing, but like
// every choice of the window (StopsChoice) they are refused while a field holds a refused text.
class TSettleGate : public QObject
{
public:
    static void Install()
    {
        static QPointer<TSettleGate> gate;
        if (gate || !qApp)
            return;
        gate = new TSettleGate(qApp);
        qApp->installEventFilter(gate);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!FSilenced.empty() && IsInput(event->type()))
            Unsilence();
        switch (event->type()) {
        case QEvent::Quit:
            // The program's end waits for a window in the middle of its close: the user's answer
            // to its question decides, and after "Tak" the quit comes again.
            if (watched == qApp &&
                (TCloseUnderway::StopsTheProgramsClose(QuitAgain) || TCloseUnderway::Anywhere())) {
                event->ignore();
                return true;
            }
            return false;
        case QEvent::Close:
            // A close box pressed while the window asks as it closes: Qt takes a widget already
            // closing for closed and would take the window away with the question left up. The
            // question stays to be answered.
            if (auto* handle = qobject_cast<QWindow*>(watched)) {
                const QWidget* window = WindowOfHandle(*handle);
                if (window && window->isVisible() && WindowsClosing().contains(window)) {
                    event->ignore();
                    return true;
                }
            }
            return false;
        case QEvent::Polish:
            if (auto* button = qobject_cast<QAbstractButton*>(watched))
                Hook(*button);
            return false;
        case QEvent::Shortcut:
            // A button's mnemonic clicks it a moment later, past its press: stopped here.
            if (auto* button = qobject_cast<QAbstractButton*>(watched)) {
                Hook(*button);
                if (button->isCheckable() && !IsLeaving(*button))
                    return RefusesChoice(*button);
                return Gated(*button) && !Passes(FormOfWidget(button), *button);
            }
            if (auto* action = qobject_cast<QAction*>(watched)) {
                MarkLeavingByMake(*action);
                return !IsLeaving(*action) && !Passes(FormOfAction(*action), *action);
            }
            return false;
        case QEvent::MouseButtonRelease:
        case QEvent::KeyPress:
            if (auto* menu = qobject_cast<QMenu*>(watched))
                return StopsMenuItem(*menu, *event);
            return StopsChoice(*watched, *event);
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            return StopsChoice(*watched, *event);
        case QEvent::FocusIn:
            // What a control shows as the user comes into it (a spin box or a combo box through
            // its own line edit) is what a change typed there starts from.
            KeepShownIfKept(*watched);
            if (QObject* owner = watched->parent())
                KeepShownIfKept(*owner);
            return false;
        default:
            return false;
        }
    }

private:
    using QObject::QObject;

    static bool Passes(TBaseForm* form, const QObject& control)
    {
        return !form || form->AcceptInputs(StoppedBy(control));
    }

    void Hook(QAbstractButton& button)
    {
        if (button.property("settleGateHooked").toBool())
            return;
        button.setProperty("settleGateHooked", true);
        MarkLeavingByMake(button);
        // Every press starts with pressed(), also click() by the program; clicked() comes after.
        connect(&button, &QAbstractButton::pressed, this,
                [this, pressed = QPointer<QAbstractButton>(&button)] {
                    if (pressed)
                        Pressed(*pressed);
                });
    }

    // An option (a check box, a radio button, a toggle) is a field of its own, not a command: its
    // press settles nothing (the choice gate refuses it past a refused field).
    static bool Gated(const QAbstractButton& button)
    {
        return !IsLeaving(button) && !button.isCheckable();
    }

    void Pressed(QAbstractButton& button)
    {
        if (!Gated(button) || Passes(FormOfWidget(&button), button))
            return;
        // Up again, the button ends no press by the mouse or the space bar; silenced until the
        // press is over, it tells no one of a click by the program (nor triggers its action).
        button.setDown(false);
        Silence(button);
        if (auto* tool = qobject_cast<QToolButton*>(&button); tool && tool->defaultAction())
            Silence(*tool->defaultAction());
        QTimer::singleShot(0, this, &TSettleGate::Unsilence);
    }

    void Silence(QObject& object) { FSilenced.emplace_back(&object, object.blockSignals(true)); }

    // The press is over at the next input, or once the events queued meanwhile are done.
    void Unsilence()
    {
        for (const auto& [object, before] : std::exchange(FSilenced, {}))
            if (object)
                object->blockSignals(before);
    }

    static bool IsInput(QEvent::Type type)
    {
        switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
            return true;
        default:
            return false;
        }
    }

    // A choice is refused while its window holds a refused field (other than one of the control
    // itself): whatever the program does as it changes may read that field, so the control keeps
    // showing what the window holds and the user is told which field to mend.
    bool StopsChoice(QObject& watched, const QEvent& event)
    {
        // The window's own copy of an input event comes before the widget's.
        auto* widget = qobject_cast<QWidget*>(&watched);
        if (!widget)
            return false;
        const bool press = IsPress(event.type());
        if (press || event.type() == QEvent::MouseButtonRelease) {
            if (SwallowsRestOfClick(*widget, event))
                return true;
        } else {
            FRefusedAt = nullptr;
        }
        if (press && static_cast<const QMouseEvent&>(event).button() == Qt::NoButton)
            return false;
        if (QTabBar* bar = TabTurnedBy(*widget, event))
            return StopsTurn(*bar);
        QWidget* control = ChoiceChangedBy(*widget, event);
        const bool refused = control && control->isEnabled() &&
                             !IsMoveThroughList(*control, event) && RefusesChoice(*control);
        if (control && !refused)
            // What the window holds until the change is taken, should a stop put it back.
            KeepShown(*control);
        if (refused && press) {
            FRefusedAt = widget;
            FRefusedWhere = static_cast<const QMouseEvent&>(event).globalPosition();
            FRefusedClick.start();
        }
        return refused;
    }

    // The rest of a click or double click whose first press was refused goes nowhere: its release,
    // and a double click's second press and release, on the control pressed or where it was
    // pressed (the field shown for mending may have come under the mouse). Any other input, a
    // click elsewhere (into the field to mend it) above all, is one of its own.
    bool SwallowsRestOfClick(const QWidget& widget, const QEvent& event)
    {
        const QPointF at = static_cast<const QMouseEvent&>(event).globalPosition();
        const bool there =
            &widget == FRefusedAt || (at - FRefusedWhere).manhattanLength() <=
                                         QGuiApplication::styleHints()->mouseDoubleClickDistance();
        const bool rest = FRefusedAt && there && FRefusedClick.isValid() &&
                          FRefusedClick.elapsed() <= QApplication::doubleClickInterval();
        const bool last = event.type() == QEvent::MouseButtonRelease && FSecondPress;
        if (rest && !last) {
            FSecondPress = FSecondPress || event.type() != QEvent::MouseButtonRelease;
            return true;
        }
        FRefusedAt = nullptr;
        FRefusedClick.invalidate();
        FSecondPress = false;
        return rest;
    }

    // The form of control when it holds a refused field other than one of control itself.
    static TBaseForm* RefusingForm(QWidget& control)
    {
        TBaseForm* form = FormOfWidget(&control);
        const TTypedField* refused = form ? FirstRefused(*form) : nullptr;
        if (!refused || &refused->Field() == &control || control.isAncestorOf(&refused->Field()))
            return nullptr;
        return form;
    }

    // Another page is no way past a refused field: the page stays, and the field has the focus
    // with its reason beside it, so the keys that follow mend it.
    static bool StopsTurn(QTabBar& bar)
    {
        TBaseForm* form = RefusingForm(bar);
        TTypedField* refused = form ? FirstRefused(*form) : nullptr;
        if (!refused)
            return false;
        refused->Settle();
        refused->Reveal();
        return true;
    }

    static bool RefusesChoice(QWidget& control)
    {
        TBaseForm* form = RefusingForm(control);
        if (!form)
            return false;
        if (auto* combo = qobject_cast<QComboBox*>(&control); combo && combo->view()->isVisible()) {
            combo->hidePopup();
            // The window the list covered is the one to mend the field in.
            form->window()->activateWindow();
        }
        form->AcceptInputs(TStoppedAction::Act);
        return true;
    }

    static bool StopsMenuItem(QMenu& menu, QEvent& event)
    {
        QAction* action = nullptr;
        if (event.type() == QEvent::MouseButtonRelease) {
            action = menu.actionAt(static_cast<QMouseEvent&>(event).position().toPoint());
        } else {
            const int key = static_cast<QKeyEvent&>(event).key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)
                action = menu.activeAction();
        }
        if (!action || action->menu() || action->isSeparator() || !action->isEnabled())
            return false;
        MarkLeavingByMake(*action);
        TBaseForm* form = FormOfWidget(&menu, true);
        if (IsLeaving(*action) || !form || !HoldsRefusedField(*form))
            return false;
        // The menu goes before the user is told; the item is not triggered.
        for (QWidget* popup = QApplication::activePopupWidget(); popup;) {
            popup->hide();
            QWidget* next = QApplication::activePopupWidget();
            popup = next != popup ? next : nullptr;
        }
        form->AcceptInputs(StoppedBy(*action));
        return true;
    }

    std::vector<std::pair<QPointer<QObject>, bool>> FSilenced;
    // The control whose press was refused, and since when (the user told).
    QPointer<QWidget> FRefusedAt;
    QPointF FRefusedWhere;
    QElapsedTimer FRefusedClick;
    // The double click's second press came: its release ends the click.
    bool FSecondPress = false;
};

UiServices* gProgramInputUi = nullptr;

} // namespace

void KeepTheProgramWhileAWindowCloses()
{
    // The settle gate is the program's one application filter; it holds the quit too. Every
    // question of the services marks its window as asking, as a window's close question does.
    TSettleGate::Install();
    TCloseUnderway::WatchQuestions();
}

TBaseForm::TBaseForm(QWidget* parent) : QDialog(parent)
{
    KeepTheProgramWhileAWindowCloses();
    TUnreadableCells::SetTeller(&TellError);
}

TBaseForm::TBaseForm(UiServices& ui, QWidget* parent) : QDialog(parent), FInputUi(&ui)
{
    KeepTheProgramWhileAWindowCloses();
    TUnreadableCells::SetTeller(&TellError);
}

UiServices* TBaseForm::InputUi() const
{
    if (FInputUi)
        return FInputUi;
    for (const QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (const auto* owner = qobject_cast<const TBaseForm*>(w))
            return owner->InputUi();
    return gProgramInputUi;
}

void TBaseForm::SetProgramInputUi(UiServices* ui)
{
    gProgramInputUi = ui;
}

UiServices* TBaseForm::UiOf(const QObject* object)
{
    const QObject* owner = object;
    while (owner && !owner->isWidgetType())
        owner = owner->parent();
    QWidget* widget = const_cast<QWidget*>(static_cast<const QWidget*>(owner));
    if (const auto* action = qobject_cast<const QAction*>(object); action && !widget) {
        const TBaseForm* form = FormOfAction(*action);
        return form ? form->InputUi() : gProgramInputUi;
    }
    // A group of options that belongs to no widget is where its options are; a model, where a
    // view shows it.
    if (const auto* group = qobject_cast<const QButtonGroup*>(object); group && !widget)
        widget = group->buttons().value(0);
    if (const auto* model = qobject_cast<const QAbstractItemModel*>(object); model && !widget)
        for (QWidget* candidate : QApplication::allWidgets())
            if (auto* view = qobject_cast<QAbstractItemView*>(candidate);
                view && view->model() == model) {
                widget = view;
                break;
            }
    // Of no widget at all (a timer's): the active window, or the one active in the main
    // window's area.
    const TBaseForm* form = FormOfWidget(widget, !widget);
    return form ? form->InputUi() : gProgramInputUi;
}

bool TBaseForm::LeftBy(const TTypedField& field)
{
    // The focus goes to the button before the field hears it is left.
    if (const QWidget* taking = QApplication::focusWidget(); taking && IsLeaving(*taking))
        return true;
    const TBaseForm* form = FormOfWidget(&field.Field());
    return form && form->FLeaving;
}

void TBaseForm::StopRefusedRead(TTypedField& field)
{
    // A read made while the user is being told (a timer's, during the message) stops as well,
    // without a second message over the first; so does one made as the user leaves the window,
    // which nothing stops.
    static bool telling = false;
    if (!telling && !LeftBy(field)) {
        const QScopedValueRollback rollback(telling, true);
        const TBaseForm* form = FormOfWidget(&field.Field());
        TellRefused(field, form ? form->InputUi() : gProgramInputUi, TStoppedAction::Act);
    }
    throw TActionStop();
}

bool TBaseForm::event(QEvent* event)
{
    // A key the window handles itself runs from here, so that a stop in its handler ends in the
    // program's code; Tab and Backtab move the focus as Qt moves it.
    if (event->type() == QEvent::KeyPress && !MovesFocus(static_cast<QKeyEvent&>(*event))) {
        RunHeld(nullptr, [this, event] { keyPressEvent(static_cast<QKeyEvent*>(event)); });
        return true;
    }
    try {
        const bool taken = QDialog::event(event);
        AfterEvent(*event);
        return taken;
    } catch (const TActionStop&) {
        return true;
    } catch (const Exception& e) {
        TellFailed(this, e);
        return true;
    }
}

void TBaseForm::AfterEvent(const QEvent& event)
{
    // A window in the main window's area hears its area's activation too: that one says nothing
    // of which window the user met.
    static quint64 met = 0;
    if (event.type() == QEvent::Show || (event.type() == QEvent::WindowActivate && isWindow()))
        FMetAt = ++met;
    if (event.type() == QEvent::Show) {
        FCloseQuestion.Shown();
    } else if (event.type() == QEvent::Hide && !event.spontaneous()) {
        // Gone, however it went (minimised it is still open).
        FCloseQuestion.Left();
    } else if (event.type() == QEvent::WindowActivate) {
        // Back from the message that told of a refused field (or from anywhere else), whatever
        // page the window turns to as it comes back: the field to mend is shown, with the focus.
        if (TTypedField* refused = FirstRefused(*this))
            refused->Reveal();
    }
}

bool TBaseForm::AcceptInputs(TStoppedAction stopped)
{
    return SettleTypedFields(*this, InputUi(), stopped);
}

void TBaseForm::done(int result)
{
    if (result == QDialog::Accepted && !AcceptInputs(TStoppedAction::Save))
        return;
    const bool cancelling = result != QDialog::Accepted;
    const TCloseUnderway underway(*this);
    {
        // Esc, × and Zamknij end here: what the fields' leaving reads on the way reads silently.
        const QScopedValueRollback leaving(FLeaving, FLeaving || cancelling);
        QDialog::done(result);
    }
    // Put back after the fields were left, so that nothing they store on leaving stays.
    if (cancelling)
        CancelEdits();
    // In the main window's area the window goes with its frame, whichever way it left.
    if (QWidget* frame = TCloseQuestion::FrameOf(*this); frame && frame != this && !isVisible())
        frame->close();
}

void TBaseForm::keyPressEvent(QKeyEvent* event)
{
    const bool esc = event->matches(QKeySequence::Cancel);
    // Esc while the window's question is up (the close box's) asks nothing more.
    if (esc && TCloseUnderway::Of(*this))
        return;
    std::optional<TCloseUnderway> underway;
    if (esc)
        underway.emplace(*this);
    if (FCloseQuestion.StopsEsc(*event, InputUi()))
        return;
    if (!FEnterForFields || !TakeEnterKey(*this, *event))
        QDialog::keyPressEvent(event);
}

void TBaseForm::closeEvent(QCloseEvent* event)
{
    // A close while the window's question is up (Esc's) asks nothing more and ends nothing; one
    // of its frame, once it left, lets the frame go.
    if (isVisible() && TCloseUnderway::Of(*this)) {
        event->ignore();
        return;
    }
    const TCloseUnderway underway(*this);
    WindowsClosing().push_back(this);
    const auto closed = qScopeGuard([this] { WindowsClosing().removeOne(this); });
    if (isVisible() && !FCloseQuestion.MayLeave(InputUi())) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void TBaseForm::showEvent(QShowEvent* event)
{
    // Left alone, the dialog would make the first button of its focus chain the default.
    if (FEnterForFields)
        DropDefaultButtons(*this);
    QDialog::showEvent(event);
    ApplyDynamicPopupOwner();
    // Every window opens in the middle of the screen, whatever position it was designed with,
    // and wide enough for its title.
    if (!FCentred) {
        FCentred = true;
        FitTitle();
        CenterOnDesktop();
    }
}

void TBaseForm::FitTitle()
{
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    const int wanted = TitleBarWidth(windowTitle(), titleFont);
    if (width() >= wanted || isMaximized())
        return;
    if (minimumWidth() == maximumWidth())
        setFixedWidth(wanted);
    else
        resize(wanted, height());
}

void TBaseForm::MakeActive()
{
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}

void TBaseForm::CenterOnDesktop()
{
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect desktop = screen ? screen->virtualGeometry() : QRect();
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    const QSize mainClient = sub && sub->mdiArea() ? sub->mdiArea()->viewport()->size() : QSize();
    const QPoint corner =
        CenteredPosition(desktop, frameGeometry().size(), sub != nullptr, mainClient);
    QWidget* moved = sub ? static_cast<QWidget*>(sub) : this;
    moved->move(corner);
}

void TBaseForm::ApplyDynamicPopupOwner()
{
    QWindow* handle = windowHandle();
    if (!FDynamicPopup || !handle || !handle->transientParent())
        return;
    const QWidget* popupWindow = FPopupParent ? FPopupParent->window() : nullptr;
    if (!popupWindow || popupWindow->windowHandle() != handle->transientParent())
        handle->setTransientParent(nullptr);
}

void TBaseForm::InitializeDynamicPopup(QWidget* parent)
{
    if (!FInPopup)
        FParentBeforePopup = parentWidget();
    FInPopup = true;
    FPopupParent = parent;
    const Qt::WindowFlags flags = windowFlags();
    setParent(parent, flags);
}

void TBaseForm::UninitializeDynamicPopup()
{
    // Whoever created the window with a parent still relies on that parent to delete it.
    QWidget* previous = FParentBeforePopup.data();
    FInPopup = false;
    FPopupParent = nullptr;
    FParentBeforePopup = nullptr;
    const Qt::WindowFlags flags = windowFlags();
    setParent(previous, flags);
}

QWidget* TBaseForm::FindParentForm(QWidget* control)
{
    for (QWidget* w = control ? control->parentWidget() : nullptr; w; w = w->parentWidget())
        if (w->isWindow())
            return w;
    return nullptr;
}

TBaseForm* TBaseForm::FindParentBaseForm(QWidget* control)
{
    for (QWidget* w = control ? control->parentWidget() : nullptr; w; w = w->parentWidget())
        if (auto* form = qobject_cast<TBaseForm*>(w))
            return form;
    return nullptr;
}

TBaseForm* TBaseForm::ActiveForm()
{
    return FormOfWidget(nullptr, true);
}

void TBaseForm::ShowButtonMenu(QWidget* control, QMenu* menu)
{
    if (control && menu)
        menu->popup(control->mapToGlobal(QPoint(0, control->height())));
}
