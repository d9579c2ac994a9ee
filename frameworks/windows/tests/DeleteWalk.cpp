/*
 * Tries the ways a window offers to delete something and sorts the outcomes into deletes that
 * asked, questions that default to Yes, and rows lost without a question. The gestures are
 * gathered once, as closures over guarded pointers, and then pressed in turn on freshly chosen
 * first rows. Whether a gesture asked is read from the message box flags added during the press;
 * whether it deleted is read from the drop in the rows held before and after.
 */
#include "DeleteWalk.h"

#include "SmartListCellDelegate.h"
#include "SmartListModel.h"
#include "SmartListView.h"

#include "UiServices.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Header views are item views too and share the table's model, so counting them would count its
// rows twice. The window test leaves out views in child dialogs and popups, which findChildren
// also reaches.
bool Lists(const QWidget& window, const QAbstractItemView& view)
{
    return view.window() == &window && view.model() && !qobject_cast<const QHeaderView*>(&view);
}

// What the window's lists and choice boxes hold: a delete that takes a row away shrinks it.
int HeldRows(const QWidget& window)
{
    // Counts top-level rows only. A grid of 3 rows and a combo box of 2 items give 5; deleting one
    // grid row gives 4.
    int rows = 0;
    for (const QAbstractItemView* view : window.findChildren<QAbstractItemView*>())
        if (Lists(window, *view))
            rows += view->model()->rowCount();
    for (const QComboBox* combo : window.findChildren<QComboBox*>())
        if (combo->window() == &window)
            rows += combo->count();
    return rows;
}

// Puts the window in a state where its deletes have something to act on: the first row of each
// visible, filled list is current, and ticked where the grid has a check column.
void ChooseFirstRows(QWidget& window)
{
    for (QAbstractItemView* view : window.findChildren<QAbstractItemView*>()) {
        if (!Lists(window, *view) || !view->isVisible() || view->model()->rowCount() == 0)
            continue;
        view->setFocus();
        auto* list = qobject_cast<TSmartListView*>(view);
        const int ticks = list ? list->Columns().CheckColumnIndex() : -1;
        view->setCurrentIndex(view->model()->index(0, std::max(ticks, 0)));
        // Space toggles the tick, so a row already checked is left alone; pressing it there would
        // untick the row.
        if (ticks >= 0 && list->Count() > 0 && !list->Items().Items(0).GetChecked())
            QTest::keyClick(view, Qt::Key_Space);
    }
    QApplication::processEvents();
}

// The place of the first row's ✕ in a grid that deletes rows by it; null when it has none.
std::optional<QPoint> RowDeleteButton(TSmartListView& view)
{
    if (!view.AllowDelete || view.Count() == 0)
        return std::nullopt;
    // Without a delegate the loop does not start and the grid counts as having no button.
    const auto* delegate = view.findChild<SmartListCellDelegate*>();
    for (int c = 0; delegate && c < view.Columns().ColumnCount(); ++c) {
        if (view.Columns().Columns(c).DataType() != dtActions || view.isColumnHidden(c))
            continue;
        const QModelIndex cell = view.model()->index(0, c);
        const QRect rect = view.visualRect(cell);
        // The ✕ is the last of the row's buttons.
        for (int x = rect.width() - 1; x >= 0; --x) {
            // The delegate takes x from the cell's left edge, while the returned point is in
            // viewport coordinates, hence rect.left() + x. In a cell at 200, a hit at 55 gives
            // 255.
            const SmartListCellDelegate::ButtonHit hit = delegate->ActionButtonAt(cell, x);
            // Index must be tested for being negative first: no button with a Count of 0 would
            // otherwise satisfy -1 == -1. Of three buttons, Index 2 is the one taken.
            if (hit.Index >= 0 && hit.Index == hit.Count - 1)
                return QPoint(rect.left() + x, rect.center().y());
        }
    }
    return std::nullopt;
}

// Press checks its target when it is called, not when it is gathered, because an earlier gesture
// may have disabled, hidden or destroyed it.
struct Gesture
{
    QString Name;
    std::function<bool()> Press; // false: not there to press
};

std::vector<Gesture> Gestures(QWidget& window)
{
    // Matched against object names, so the language shown does not matter. The match is partial
    // and case-sensitive: "BDeleteRow" fits, "BUndelete" does not.
    static const QRegularExpression deletes(u"Delete|Remove|Clear|Wipe|Revoke"_s);
    std::vector<Gesture> gestures;
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (button->window() == &window && deletes.match(button->objectName()).hasMatch() &&
            (qobject_cast<QPushButton*>(button) || qobject_cast<QToolButton*>(button)))
            gestures.push_back({button->objectName(), [b = QPointer(button)] {
                                    if (!b || !b->isEnabled() || !b->isVisible())
                                        return false;
                                    b->click();
                                    return true;
                                }});
    // An action that carries a menu is left out, since it opens further choices rather than
    // deleting.
    for (QAction* action : window.findChildren<QAction*>())
        if (deletes.match(action->objectName()).hasMatch() && !action->menu())
            gestures.push_back({action->objectName(), [a = QPointer(action)] {
                                    if (!a || !a->isEnabled())
                                        return false;
                                    a->trigger();
                                    return true;
                                }});
    for (QAbstractItemView* view : window.findChildren<QAbstractItemView*>()) {
        if (!Lists(window, *view))
            continue;
        const QString name = view->objectName().isEmpty() ? u"(lista)"_s : view->objectName();
        gestures.push_back({name + u" Delete"_s, [v = QPointer(view)] {
                                if (!v || !v->isVisible() || !v->isEnabled() ||
                                    v->model()->rowCount() == 0)
                                    return false;
                                v->setFocus();
                                if (!v->currentIndex().isValid())
                                    v->setCurrentIndex(v->model()->index(0, 0));
                                QTest::keyClick(v, Qt::Key_Delete);
                                return true;
                            }});
        if (auto* grid = qobject_cast<TSmartListView*>(view))
            gestures.push_back({name + u" ✕"_s, [g = QPointer(grid)] {
                                    if (!g || !g->isVisible() || !g->isEnabled())
                                        return false;
                                    const std::optional<QPoint> at = RowDeleteButton(*g);
                                    if (!at)
                                        return false;
                                    // The click goes to the viewport, which is where an item view
                                    // takes its mouse events and what the point is measured from.
                                    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, *at);
                                    return true;
                                }});
    }
    return gestures;
}

} // namespace

// Appends to result, so one result can gather several windows, told apart by where. flags and
// messages must be the live lists the desktop services add to, with matching indexes. A given
// press has to call the function it receives, or the gesture counts as not pressed.
void PressEveryDelete(QWidget& window, const QString& where, const std::vector<unsigned>& flags,
                      const QStringList& messages, DeleteWalkResult& result,
                      const DeletePress& press)
{
    const QPointer<QWidget> alive(&window);
    for (Gesture& gesture : Gestures(window)) {
        // The pointer is tested before window is used, because a gesture may have destroyed it and
        // left the reference dangling.
        if (!alive || !window.isVisible())
            return;
        ChooseFirstRows(window);
        if (!alive)
            return;
        // Both marks are taken after the rows are chosen, so that whatever choosing them brings
        // about is not put down to the gesture.
        const std::size_t told = flags.size();
        const int held = HeldRows(window);
        bool pressed = false;
        const auto run = [&] {
            pressed = gesture.Press();
            // Lets queued work finish, so that rows removed after the press returns still show in
            // the count.
            QApplication::processEvents();
        };
        if (press)
            press(gesture.Name, run);
        else
            run();
        if (!pressed)
            continue;
        const QString what = where + u" / "_s + gesture.Name;
        bool asked = false;
        for (std::size_t i = told; i < flags.size(); ++i) {
            // A box without a Yes button is a plain message and does not count as asking. A
            // gesture that asks twice is listed twice in Asked.
            const MessageBoxLayout layout = LayoutOfMessageBox(flags[i]);
            if (std::find(layout.Buttons.cbegin(), layout.Buttons.cend(), kIdYes) ==
                layout.Buttons.cend())
                continue;
            asked = true;
            result.Asked << what;
            if (layout.Default != kIdNo)
                result.DefaultingToYes << what + u": "_s + messages.value(qsizetype(i));
        }
        // The questions are recorded first, since they need no window; counting the rows below
        // does.
        if (!alive)
            return;
        // With 5 rows before and 4 after, and no Yes question between, the delete is reported. A
        // press that asked is not, whatever the count.
        if (!asked && HeldRows(window) < held)
            result.Unasked << what;
        // A gesture may close the window; it is shown again, or the check at the top of the loop
        // would end the walk early.
        if (!window.isVisible())
            window.show();
    }
}
