/*
 * Tries the ways out of a window while one of its fields holds a text its guard refuses, and
 * reports those the refusal holds up. The ways are gathered once and then taken for one field
 * after another, with the window reopened whenever the last way closed it. What the window said or
 * asked is told by how far the caller's message and flag lists grew during the attempt, so both
 * have to be filled as the boxes are shown.
 */
#include "LeavingCheck.h"

#include "InputGuard.h"
#include "WindowsTestSupport.h"

#include "TypedField.h"
#include "UiServices.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Leave is kept across closings and reopenings of the window, so it holds guarded pointers and
// looks at its target again when called.
struct Way
{
    QString Name;
    std::function<bool()> Leave; // false: not there to take
    // The field is left before (Esc in the field itself gives it back its text); else the focus
    // is in it as the way is taken, as a click on a button finds it.
    bool FieldLeftFirst = false;
};

std::vector<Way> WaysOut(QWidget& window)
{
    std::vector<Way> ways;
    // findChildren also finds controls of child windows, so the button's own window is compared.
    // Checkable buttons are passed over, as are actions that only open a menu or separate others.
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (button->window() == &window && IsLeaving(*button) && !button->isCheckable())
            ways.push_back({button->objectName(), [b = QPointer(button)] {
                                // A click on a hidden or disabled button would do nothing and look
                                // like a window that refused to close, so the way counts as not
                                // taken.
                                if (!b || !b->isVisible() || !b->isEnabled())
                                    return false;
                                QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
                                return true;
                            }});
    for (QAction* action : window.findChildren<QAction*>())
        if (IsLeaving(*action) && !action->menu() && !action->isSeparator())
            ways.push_back({action->objectName(), [a = QPointer(action)] {
                                if (!a || !a->isEnabled())
                                    return false;
                                a->trigger();
                                return true;
                            }});
    // Only a dialog closes on Escape by itself. The key goes to the focused control of this
    // window, as from a keyboard, or to the window if the focus is elsewhere.
    if (qobject_cast<QDialog*>(&window))
        ways.push_back({u"Esc"_s,
                        [w = QPointer(&window)] {
                            if (!w)
                                return false;
                            QWidget* focus = QApplication::focusWidget();
                            QTest::keyClick(focus && focus->window() == w ? focus : w.data(),
                                            Qt::Key_Escape);
                            return true;
                        },
                        true});
    ways.push_back({u"×"_s, [w = QPointer(&window)] {
                        if (w)
                            w->close();
                        return true;
                    }});
    return ways;
}

// Looks only at boxes from index from on: with 3 flags before the attempt and 5 after, it checks
// the fourth and fifth.
bool AsksYes(const std::vector<unsigned>& flags, std::size_t from)
{
    for (std::size_t i = from; i < flags.size(); ++i) {
        const MessageBoxLayout layout = LayoutOfMessageBox(flags[i]);
        if (std::find(layout.Buttons.cbegin(), layout.Buttons.cend(), kIdYes) !=
            layout.Buttons.cend())
            return true;
    }
    return false;
}

} // namespace

std::vector<TypedFieldFinding> CheckLeavingPastRefusals(QWidget& window,
                                                        const QStringList& messages,
                                                        const std::vector<unsigned>& flags,
                                                        const std::function<void()>& reopen,
                                                        int* left)
{
    std::vector<TypedFieldFinding> findings;
    // Leaving may delete the window and its fields, so both are held by guarded pointers and
    // checked again before use.
    const QPointer<QWidget> alive(&window);
    QList<QPointer<QLineEdit>> fields;
    for (QLineEdit* edit : window.findChildren<QLineEdit*>())
        if (edit->window() == &window && TInputGuard::Of(*edit) && !edit->isReadOnly() &&
            !RefusalCases(*edit).empty())
            fields << edit;
    const std::vector<Way> ways = WaysOut(window);
    for (const QPointer<QLineEdit>& field : fields)
        for (const Way& way : ways) {
            if (!alive || !field)
                return findings;
            if (!window.isVisible())
                reopen();
            QApplication::processEvents();
            // A field the user cannot reach now is skipped with its remaining ways.
            if (!field->isVisible() || !field->isEnabled())
                break;
            TInputGuard& guard = *TInputGuard::Of(*field);
            const QString refused = RefusalCases(*field).front();
            TypeOver(*field, refused);
            QApplication::processEvents();
            // The guard took the text after all, so there is no refusal to leave past. The field
            // gets its text back and the next one is tried.
            if (guard.Refusal().isEmpty()) {
                guard.Restore();
                break;
            }
            if (way.FieldLeftFirst) {
                field->clearFocus();
                QApplication::processEvents();
            }
            // Both sizes are noted before the way is taken, so older messages and questions are
            // not blamed on it.
            const qsizetype told = messages.size();
            const std::size_t asked = flags.size();
            const bool taken = way.Leave();
            QApplication::processEvents();
            if (!alive)
                return findings;
            const QString name = guard.FieldName();
            if (taken && left)
                ++*left;
            if (taken) {
                const QStringList said = messages.mid(told);
                // A message counts as a hold-up if it opens with the refusal sentence or quotes
                // the field's name. The name is checked for emptiness first, as a bare pair of
                // quotes would say nothing about this field.
                const auto stops = [&](const QString& m) {
                    return m.startsWith(u"Nie można wykonać polecenia"_s) ||
                           (!name.isEmpty() && m.contains(u"„"_s + name + u"”"_s));
                };
                // A window that stays open is no finding if it asked a question with a Yes button,
                // since it may then be waiting on the user's choice.
                if (std::any_of(said.cbegin(), said.cend(), stops))
                    findings.push_back({window.objectName(), way.Name,
                                        u"leaving past „%1” in %2 told: %3"_s.arg(
                                            refused, name, said.join(u" | "_s))});
                else if (window.isVisible() && !AsksYes(flags, asked))
                    findings.push_back(
                        {window.objectName(), way.Name,
                         u"the window stayed open past „%1” in %2"_s.arg(refused, name)});
            }
            // Puts the accepted text back, so the next way does not start from this refusal.
            if (field)
                TInputGuard::Of(*field)->Restore();
        }
    // The caller gets the window back open, even if the last way closed it.
    if (alive && !window.isVisible())
        reopen();
    return findings;
}
