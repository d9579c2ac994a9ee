/*
 * Plays a user who changes or merely looks at the controls of a window and then leaves it, and
 * reports where the window loses a change, asks needlessly or keeps something it should have
 * dropped. ChangeOf turns a control into a pair of doing and undoing, LookAt into an action that
 * edits nothing, and the three checks run these against the ways of leaving. What was asked is
 * read from the message and flag lists, which have to grow while a check runs; a check notes their
 * lengths before leaving and examines only what came after. The window must survive being closed,
 * since reopen shows the same object again.
 */
#include "CloseCheck.h"

#include "ActionStop.h"
#include "BaseForm.h"
#include "InputGuard.h"
#include "TypedField.h"
#include "UiServices.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <QTextEdit>

#include <algorithm>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// A change a user makes to a control and how it is undone; Make is false when the control
// cannot be changed so.
struct Change
{
    std::function<bool()> Make;
    // Runs also after a Make that failed, so it must cope with a control that is gone or
    // unchanged.
    std::function<void()> Undo;
};

// A control the window shows as its own: no window of its own, no grid (whose cells open their
// editors as they are shown) and no calendar lies between.
bool IsOwnControl(const QWidget& control, const QWidget& window)
{
    if (control.window() != &window)
        return false;
    // The walk starts at the parent, so a grid itself counts as own and only what lies inside it
    // is left out; LookAt needs the grids.
    for (const QWidget* up = control.parentWidget(); up && up != &window; up = up->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(up) || qobject_cast<const QCalendarWidget*>(up))
            return false;
    return true;
}

// A control that only chooses what is in view, or a part of one: its change is a look.
bool InViewOnly(const QWidget& control, const QWidget& window)
{
    // Starts at the control itself, because either it or a container around it may be marked as
    // view only.
    for (const QWidget* up = &control; up && up != &window; up = up->parentWidget())
        if (TCloseQuestion::IsViewOnly(*up))
            return true;
    return false;
}

void Leave(QWidget& control)
{
    // Losing the focus makes a field finish its edit, and handling the events lets queued
    // reactions run before the result is read.
    control.clearFocus();
    QApplication::processEvents();
}

void Key(QWidget& control, Qt::Key key)
{
    // The focus stays in the control afterwards; callers that want the edit finished call Leave.
    control.setFocus();
    QTest::keyClick(&control, key);
    QApplication::processEvents();
}

// A memo (QPlainTextEdit, QTextEdit) changed by a key typed at its end; none when read only.
template <typename Memo> std::optional<Change> MemoChange(Memo& memo)
{
    if (memo.isReadOnly())
        return {};
    const QString before = memo.toPlainText();
    return Change{[memo = &memo, before] {
                      memo->setFocus();
                      // Typing at the end keeps the existing text, so "abc" becomes "abc7" and
                      // differs whatever it held.
                      memo->moveCursor(QTextCursor::End);
                      QTest::keyClick(memo, Qt::Key_7);
                      Leave(*memo);
                      return memo->toPlainText() != before;
                  },
                  [memo = QPointer(&memo), before] {
                      if (!memo || memo->toPlainText() == before)
                          return;
                      // Replaces the text as an edit; setPlainText would also throw away the
                      // memo's undo history.
                      memo->setFocus();
                      memo->selectAll();
                      memo->insertPlainText(before);
                      Leave(*memo);
                  }};
}

// The ways a control is changed, by its kind; none for one that is no field.
std::optional<Change> ChangeOf(QWidget& control)
{
    const QPointer<QWidget> alive(&control);
    if (auto* memo = qobject_cast<QPlainTextEdit*>(&control))
        return MemoChange(*memo);
    if (auto* memo = qobject_cast<QTextEdit*>(&control))
        return MemoChange(*memo);
    if (auto* edit = qobject_cast<QLineEdit*>(&control)) {
        // The line edit inside a spin box is skipped because the spin box is changed as a control
        // of its own.
        if (edit->isReadOnly() || qobject_cast<QAbstractSpinBox*>(edit->parentWidget()))
            return {};
        const QString before = edit->text();
        return Change{[edit, before] {
                          edit->setFocus();
                          QTest::keyClick(edit, Qt::Key_End);
                          QTest::keyClick(edit, Qt::Key_7);
                          // A validator, mask or length limit can swallow the digit, so a letter
                          // is tried next. If that is swallowed too, Make returns false and the
                          // field counts as unchangeable.
                          if (edit->text() == before)
                              QTest::keyClick(edit, Qt::Key_A);
                          Leave(*edit);
                          return edit->text() != before;
                      },
                      [edit = QPointer(edit), before] {
                          if (!edit)
                              return;
                          // A text the guard refused is taken back first through the guard, and
                          // only then is the field compared with its earlier text.
                          if (TInputGuard* guard = TInputGuard::Of(*edit);
                              guard && !guard->Refusal().isEmpty())
                              guard->Restore();
                          // Put back as typed (its text may hold what no key types).
                          if (edit->text() != before) {
                              edit->setFocus();
                              edit->selectAll();
                              edit->insert(before);
                          }
                          Leave(*edit);
                      }};
    }
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(&control)) {
        if (spin->isReadOnly())
            return {};
        const QString before = spin->text();
        // Make writes the direction and Undo reads it. The two lambdas hold separate copies of
        // their captures, so the number has to be shared.
        auto step = std::make_shared<int>(0);
        return Change{[spin, before, step] {
                          *step = 1;
                          Key(*spin, Qt::Key_Up);
                          // At its maximum the box ignores the up key. With a maximum of 10 and a
                          // value of 10, up leaves 10, down gives 9 and step is -1, so Undo calls
                          // stepBy(1) and returns to 10.
                          if (spin->text() == before) {
                              *step = -1;
                              Key(*spin, Qt::Key_Down);
                          }
                          Leave(*spin);
                          return spin->text() != before;
                      },
                      [spin = QPointer(spin), step] {
                          if (spin)
                              spin->stepBy(-*step);
                      }};
    }
    if (auto* combo = qobject_cast<QComboBox*>(&control)) {
        // With fewer than two entries there is no other one to choose.
        if (combo->count() < 2)
            return {};
        const int before = combo->currentIndex();
        return Change{[combo, before] {
                          // Moves down unless the last entry is current. With three entries, index
                          // 1 goes down to 2, while index 2 goes up to 1; no selection (-1) goes
                          // down.
                          Key(*combo, before + 1 < combo->count() ? Qt::Key_Down : Qt::Key_Up);
                          Leave(*combo);
                          return combo->currentIndex() != before;
                      },
                      [combo = QPointer(combo), before] {
                          if (combo)
                              combo->setCurrentIndex(before);
                      }};
    }
    const auto click = [](QAbstractButton& button) {
        // Clicks near the left edge, where the indicator sits: a box wider than its label does not
        // react to a click in its empty part.
        QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(6, button.height() / 2));
        QApplication::processEvents();
    };
    if (auto* check = qobject_cast<QCheckBox*>(&control)) {
        const bool before = check->isChecked();
        return Change{[check, before, click] {
                          click(*check);
                          return check->isChecked() != before;
                      },
                      [check = QPointer(check), before, click] {
                          // Clicks only if the state still differs, as a second click on a box
                          // already back in place would change it again.
                          if (check && check->isChecked() != before)
                              click(*check);
                      }};
    }
    if (auto* option = qobject_cast<QRadioButton*>(&control)) {
        // Clicking a chosen option changes nothing, and without a parent there are no siblings to
        // search for the chosen one.
        if (option->isChecked() || !option->parentWidget())
            return {};
        // The option of its group that was chosen, chosen again afterwards.
        QPointer<QRadioButton> chosen;
        // Options under one parent exclude each other, and a click cannot clear one. Undo
        // therefore has to click the one chosen before; if none was, it leaves the new choice
        // standing.
        for (QRadioButton* other :
             option->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
            if (other->isChecked())
                chosen = other;
        return Change{[option, click] {
                          click(*option);
                          return option->isChecked();
                      },
                      [chosen, click] {
                          if (chosen && !chosen->isChecked())
                              click(*chosen);
                      }};
    }
    return {};
}

// What a changed control shows, read from the control itself: what must still be there after
// the user kept the window.
QString ShownBy(const QWidget& control)
{
    // Texts are read here because ShownState returns nothing for line edits and memos.
    if (const auto* edit = qobject_cast<const QLineEdit*>(&control))
        return edit->text();
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(&control))
        return memo->toPlainText();
    if (const auto* memo = qobject_cast<const QTextEdit*>(&control))
        return memo->toPlainText();
    return ShownState(control);
}

QString NameOf(const QWidget& control)
{
    // Falls back to the class name so that a finding about an unnamed control still says
    // something.
    return control.objectName().isEmpty() ? QString::fromLatin1(control.metaObject()->className())
                                          : control.objectName();
}

// A question among the flags shown since from that offers "Tak", with the default it has.
struct Asked
{
    bool Yes = false;
    bool DefaultYes = false;
};

// Only message boxes with a Yes button count, so a plain notice with OK is passed over. With from
// 4 and six flags, entries 4 and 5 are examined; a single one that defaults to Yes is enough to
// set DefaultYes.
Asked AskedSince(const std::vector<unsigned>& flags, std::size_t from)
{
    Asked asked;
    for (std::size_t i = from; i < flags.size(); ++i) {
        const MessageBoxLayout layout = LayoutOfMessageBox(flags[i]);
        if (std::find(layout.Buttons.cbegin(), layout.Buttons.cend(), kIdYes) ==
            layout.Buttons.cend())
            continue;
        asked.Yes = true;
        asked.DefaultYes = asked.DefaultYes || layout.Default == kIdYes;
    }
    return asked;
}

// A field left with a text its check refused: the change is none the window could write.
bool HoldsRefusal(QWidget& control)
{
    // Guards are looked up on line edits only; other controls give false.
    auto* edit = qobject_cast<QLineEdit*>(&control);
    const TInputGuard* guard = edit ? TInputGuard::Of(*edit) : nullptr;
    return guard && !guard->Refusal().isEmpty();
}

struct Way
{
    QString Name;
    std::function<void(QWidget&)> Leave;
};

// The order matters: the checks and UnsavedWays take Esc as entry 0 and the close button as entry
// 1.
const Way kWays[] = {
    {u"Esc"_s,
     [](QWidget& window) {
         // The key goes to the focused control if it belongs to this window, as it would for a
         // user, so a control that handles Esc itself gets it first. Otherwise the window receives
         // it.
         QWidget* focus = QApplication::focusWidget();
         QTest::keyClick(focus && focus->window() == &window ? focus : &window, Qt::Key_Escape);
     }},
    {u"×"_s, [](QWidget& window) { window.close(); }},
};

} // namespace

const std::vector<UnsavedWay>& UnsavedWays()
{
    // Anuluj has to come first, because CheckLeavingUnsaved takes what it leaves behind as the
    // measure for the others. The flag tells whether the way asks before it drops changes.
    static const std::vector<UnsavedWay> ways{
        {"Anuluj", false,
         [](QWidget& window) {
             if (auto* cancel = window.findChild<QAbstractButton*>(u"BCancel"_s))
                 QTest::mouseClick(cancel, Qt::LeftButton, {}, cancel->rect().center());
         }},
        {"Esc", true, kWays[0].Leave},
        {"×", true, kWays[1].Leave},
    };
    return ways;
}

QString ShownState(const QWidget& control)
{
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(&control))
        return spin->text();
    // The index goes with the text so that two entries of the same wording still differ.
    if (const auto* combo = qobject_cast<const QComboBox*>(&control))
        return u"%1 „%2”"_s.arg(combo->currentIndex()).arg(combo->currentText());
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        return button->isChecked() ? u"zaznaczone"_s : u"niezaznaczone"_s;
    return {};
}

// Expects questions to be answered "Nie" while it runs. First an untouched window is left with Esc
// and must not ask about dropped changes. Then each changeable control is changed and left once
// per way: the window must ask, must not default to "Tak", and must stay open with the change
// still shown. The counter in changes, if given, goes up once per change that took effect, so a
// caller can tell a clean result from one where nothing was tried.
std::vector<TypedFieldFinding> CheckClosingChanged(QWidget& window, const QStringList& messages,
                                                   const std::vector<unsigned>& flags,
                                                   const std::function<void()>& reopen,
                                                   int* changes)
{
    std::vector<TypedFieldFinding> findings;
    const QPointer<QWidget> alive(&window);
    const auto find = [&](const QString& what, const QString& problem) {
        findings.push_back({window.objectName(), what, problem});
    };
    {
        // The lengths are taken before leaving; what lies beyond them afterwards was asked by this
        // leaving.
        const qsizetype told = messages.size();
        const std::size_t from = flags.size();
        kWays[0].Leave(window);
        QApplication::processEvents();
        // A window that deletes itself on closing cannot be reopened, so the findings so far are
        // returned.
        if (!alive)
            return findings;
        // The window's own questions on leaving (an import to stop) are its business; the one
        // about dropped changes is not asked of an unchanged window.
        auto* form = qobject_cast<TBaseForm*>(&window);
        const QString question = form ? form->CloseQuestion().Text() : QString();
        if (AskedSince(flags, from).Yes && messages.mid(told).contains(question))
            find(u"Esc"_s, u"asked of an unchanged window: %1"_s.arg(question));
        if (!window.isVisible())
            reopen();
    }
    // The list is drawn up once and held by QPointer, since a change or a reopening may delete
    // controls that come later in it.
    QList<QPointer<QWidget>> controls;
    for (QWidget* control : window.findChildren<QWidget*>())
        if (IsOwnControl(*control, window) && !InViewOnly(*control, window))
            controls << control;
    for (const QPointer<QWidget>& control : controls)
        for (const Way& way : kWays) {
            if (!alive)
                return findings;
            if (!window.isVisible())
                reopen();
            // This break and those below leave only the loop over the ways and go on with the next
            // control.
            if (!control)
                break;
            // A control on a hidden page is brought into view first. If it is still invisible or
            // disabled after that, a user could not change it and it is skipped.
            ShowPagesOf(*control);
            QApplication::processEvents();
            if (!control->isVisible() || !control->isEnabled())
                break;
            // Built anew for each way, so the value to return to is the one shown now.
            std::optional<Change> change = ChangeOf(*control);
            if (!change)
                break;
            const QString name = NameOf(*control);
            if (!change->Make() || !alive) {
                // A failed Make may still have altered something, such as the focus or a refused
                // text, so it is undone too.
                change->Undo();
                break;
            }
            if (changes)
                ++*changes;
            // Read after the change and before leaving, so the field's own formatting is accepted:
            // if typing 7 after "12" shows "127,00", then "127,00" is what has to remain.
            const QString changed = ShownBy(*control);
            const qsizetype told = messages.size();
            const std::size_t from = flags.size();
            way.Leave(window);
            QApplication::processEvents();
            if (!alive)
                return findings;
            const Asked asked = AskedSince(flags, from);
            const QString question = messages.mid(told).join(u" | "_s);
            // At most one finding per leaving, the gravest first. The later branches can rely on
            // the earlier ones: from the third on, a closed window means that it did ask.
            if (!window.isVisible() && !asked.Yes)
                find(name, u"%1 dropped the change without a question"_s.arg(way.Name));
            else if (asked.DefaultYes)
                find(name, u"%1 asked with „Tak” as the default: %2"_s.arg(way.Name, question));
            // Answered "Nie", the question keeps the window and what was typed in it.
            else if (!window.isVisible())
                find(name, u"%1 closed the window past „Nie” to %2"_s.arg(way.Name, question));
            else if (!control)
                find(name, u"%1 past „Nie” removed the field"_s.arg(way.Name));
            else if (ShownBy(*control) != changed)
                find(name, u"%1 past „Nie” left %2 where „%3” was typed"_s.arg(
                               way.Name, ShownBy(*control), changed));
            // The undo sends keys and clicks, which need the window on screen.
            if (!window.isVisible())
                reopen();
            change->Undo();
        }
    // Hands the window back open, as the caller gave it.
    if (alive && !window.isVisible())
        reopen();
    return findings;
}

namespace {

// A look at the window, named, and how a user takes it.
struct Look
{
    QString Name;
    std::function<void()> Take;
};

// Every page of each stack of window turned to, the page it showed at last turned to again.
Look PagesLook(QWidget& window)
{
    return {u"pages"_s, [w = QPointer(&window)] {
                if (!w)
                    return;
                for (QStackedWidget* stack : w->findChildren<QStackedWidget*>()) {
                    // Stacks in other windows or on hidden pages are passed over.
                    if (stack->window() != w || !stack->isVisible())
                        continue;
                    // Remembered before the round, because the loop ends on the last page and the
                    // window should be left on the page it showed.
                    QWidget* shown = stack->currentWidget();
                    for (int page = 0; page < stack->count(); ++page)
                        if (QWidget* widget = stack->widget(page)) {
                            ShowPagesOf(*widget);
                            QApplication::processEvents();
                        }
                    if (shown)
                        ShowPagesOf(*shown);
                    QApplication::processEvents();
                }
            }};
}

// Yields a look for a view-only combo box with a choice, for a check box and for a list or grid
// with at least two rows. Other controls give none.
std::optional<Look> LookAt(QWidget& control, const QWidget& window)
{
    if (auto* combo = qobject_cast<QComboBox*>(&control);
        combo && combo->count() > 1 && InViewOnly(*combo, window)) {
        // Another choice stays in view as the window goes.
        return Look{NameOf(control), [combo = QPointer(combo)] {
                        if (combo && combo->isEnabled())
                            Key(*combo, combo->currentIndex() + 1 < combo->count() ? Qt::Key_Down
                                                                                   : Qt::Key_Up);
                    }};
    }
    if (auto* check = qobject_cast<QCheckBox*>(&control)) {
        return Look{NameOf(control), [check = QPointer(check)] {
                        // Two clicks bring a two-state box back to where it was. The conditions
                        // are tested again before the second, as the first may disable or delete
                        // the box.
                        for (int twice = 0; twice < 2 && check && check->isEnabled(); ++twice) {
                            QTest::mouseClick(check, Qt::LeftButton, {},
                                              QPoint(6, check->height() / 2));
                            QApplication::processEvents();
                        }
                    }};
    }
    auto* view = qobject_cast<QAbstractItemView*>(&control);
    // With a single row there is no other to move to.
    if (!view || !view->model() || view->model()->rowCount(view->rootIndex()) < 2)
        return {};
    return Look{NameOf(control), [view = QPointer(view)] {
                    const QModelIndex current = view->currentIndex();
                    const int row = current.isValid() ? current.row() : 0;
                    // From row 0 it moves to row 1, from any other row to row 0. Without a current
                    // index the column is -1 and is raised to 0.
                    const QModelIndex other = view->model()->index(
                        row == 0 ? 1 : 0, std::max(current.column(), 0), view->rootIndex());
                    view->setFocus();
                    view->setCurrentIndex(other);
                    QApplication::processEvents();
                }};
}

// What the window shows otherwise than before, for the finding to name: the values between the
// first and the last that differ.
QString Difference(const QStringList& before, const QStringList& now)
{
    // Strips the common start, then the common end. For a, b, c, d against a, x, c, d head is 1
    // and tail is 2, which leaves "b" became "x".
    qsizetype head = 0;
    while (head < before.size() && head < now.size() && before[head] == now[head])
        ++head;
    qsizetype tail = 0;
    // The tail stops where the head ended, so no value is counted twice: for a, a against a, head
    // is 1 and tail stays 0.
    while (tail < before.size() - head && tail < now.size() - head &&
           before[before.size() - 1 - tail] == now[now.size() - 1 - tail])
        ++tail;
    return u"„%1” became „%2”"_s.arg(before.mid(head, before.size() - head - tail).join(u" ; "_s),
                                     now.mid(head, now.size() - head - tail).join(u" ; "_s));
}

} // namespace

// Takes one look at a time, leaves with Esc and reports if the window then asks about dropped
// changes. Its other questions are ignored, as the text must match that of CloseQuestion. Windows
// that are no TBaseForm have no such question and give no findings. The counter in looks, if
// given, goes up once per look taken.
std::vector<TypedFieldFinding> CheckClosingLookedAt(QWidget& window, const QStringList& messages,
                                                    const std::vector<unsigned>& flags,
                                                    const std::function<void()>& reopen, int* looks)
{
    std::vector<TypedFieldFinding> findings;
    const QPointer<QWidget> alive(&window);
    auto* form = qobject_cast<TBaseForm*>(&window);
    if (!form)
        return findings;
    const QString question = form->CloseQuestion().Text();
    std::vector<Look> all{PagesLook(window)};
    for (QWidget* control : window.findChildren<QWidget*>())
        if (IsOwnControl(*control, window))
            if (std::optional<Look> look = LookAt(*control, window))
                all.push_back(std::move(*look));
    for (const Look& look : all) {
        if (!alive)
            break;
        if (!window.isVisible())
            reopen();
        // The values before and after the look serve only to name the difference in the finding;
        // whether there is one depends on the question alone.
        const QStringList opened = TCloseQuestion::FieldValues(window);
        look.Take();
        if (!alive)
            break;
        if (looks)
            ++*looks;
        const QStringList shown = TCloseQuestion::FieldValues(window);
        const qsizetype told = messages.size();
        const std::size_t from = flags.size();
        kWays[0].Leave(window);
        QApplication::processEvents();
        if (!alive)
            break;
        if (AskedSince(flags, from).Yes && messages.mid(told).contains(question))
            findings.push_back(
                {window.objectName(), look.Name,
                 u"Esc asked after a look only: %1"_s.arg(Difference(opened, shown))});
        // Hiding runs no close query, so a window that stayed open goes without asking again, and
        // the next look starts with a reopening.
        if (window.isVisible())
            window.hide();
    }
    if (alive && !window.isVisible())
        reopen();
    return findings;
}

// Changes one control, has the window write the change, leaves and answers "Tak", and compares
// what edited returns after each way with what it returned after Anuluj. Does nothing unless the
// window shows an enabled BCancel. The counter in left, if given, goes up only when all ways were
// tried; an early return does not count.
std::vector<TypedFieldFinding>
CheckLeavingUnsaved(QWidget& window, const std::function<void()>& reopen,
                    const std::function<void()>& write, const std::function<QByteArray()>& edited,
                    const std::function<void(bool)>& answerYes, int* left)
{
    std::vector<TypedFieldFinding> findings;
    const QPointer<QWidget> alive(&window);
    const auto* cancel = window.findChild<QAbstractButton*>(u"BCancel"_s);
    if (!cancel || cancel->window() != &window || !cancel->isVisible() || !cancel->isEnabled())
        return findings;
    const auto writeHeld = [&] {
        // Only TActionStop is taken as a refusal; other exceptions go on to the caller.
        try {
            write();
        } catch (const TActionStop&) {
            // A change the window refuses writes nothing: the leaving is checked all the same.
        }
        QApplication::processEvents();
    };
    // The first control a change reaches, the same for every way.
    QPointer<QWidget> changed;
    QString name;
    QByteArray afterAnuluj;
    for (const UnsavedWay& way : UnsavedWays()) {
        const bool anuluj = !way.Asks;
        if (!alive)
            return findings;
        if (!window.isVisible())
            reopen();
        std::optional<Change> change;
        if (!changed) {
            QList<QPointer<QWidget>> controls;
            for (QWidget* control : window.findChildren<QWidget*>())
                if (IsOwnControl(*control, window))
                    controls << control;
            for (const QPointer<QWidget>& control : controls) {
                // Pages are not turned here, so only controls already in view are candidates.
                if (!alive || !control || !control->isVisible() || !control->isEnabled())
                    continue;
                change = ChangeOf(*control);
                // The control must have changed and must not hold a refused text, because such a
                // change would never be written and the comparison would prove nothing. Candidates
                // that fail are undone before the next is tried.
                if (change && change->Make() && alive && control && !HoldsRefusal(*control)) {
                    changed = control;
                    name = NameOf(*control);
                    break;
                }
                if (change)
                    change->Undo();
                change.reset();
            }
            if (!changed)
                return findings;
        } else {
            // The same control is changed again for the later ways, as results from different
            // fields could not be compared.
            change = ChangeOf(*changed);
            if (!change || !change->Make() || !alive)
                return findings;
        }
        // Written before leaving, so that the way out has a stored change to take back and not
        // just an edited field.
        writeHeld();
        // "Tak" holds for this leaving only; it is withdrawn at once, so that questions during
        // reopening or undoing are not agreed to.
        answerYes(true);
        way.Leave(window);
        QApplication::processEvents();
        answerYes(false);
        if (!alive)
            return findings;
        // Read before the window is reopened, since reopening could alter the data.
        const QByteArray bytes = edited();
        if (window.isVisible())
            findings.push_back(
                {window.objectName(), name,
                 u"%1 with „Tak” left the window open"_s.arg(QString::fromUtf8(way.Name))});
        else if (anuluj)
            afterAnuluj = bytes;
        else if (bytes != afterAnuluj)
            findings.push_back(
                {window.objectName(), name,
                 u"%1 with „Tak” left what the window edits otherwise than Anuluj"_s.arg(
                     QString::fromUtf8(way.Name))});
        // What the way kept of the change is taken back, for the next to start where this one
        // did.
        if (!window.isVisible())
            reopen();
        if (changed) {
            // Undoing the control alone would leave the written change in the data, so the
            // restored value is written as well.
            change->Undo();
            writeHeld();
        }
    }
    if (left)
        ++*left;
    return findings;
}
