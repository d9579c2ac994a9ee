#include "CloseQuestion.h"

#include "MessageBoxes.h"
#include "TypedField.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

const QString TCloseQuestion::kWindowQuestion =
    u"Wprowadzone zmiany nie zostały zapisane. Na pewno zamknąć okno bez zapisywania?"_s;

namespace {

// A control of window itself: no window of its own (a dialog it keeps, a combo box's list) lies
// between, and it is no part of a calendar, whose pages and days are a pick, not typed work.
bool IsOwnControl(const QWidget& control, const QWidget& window)
{
    for (const QWidget* up = &control; up && up != &window; up = up->parentWidget())
        if (up->isWindow() || qobject_cast<const QCalendarWidget*>(up))
            return false;
    return true;
}

// A grid opens editors only for the rows in view, so how many there are follows the window's
// size and scrolling; its values are the grid's own, read through its model.
bool IsCellEditor(const QWidget& control, const QWidget& window)
{
    for (const QWidget* up = control.parentWidget(); up && up != &window; up = up->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(up))
            return true;
    return false;
}

// The mark of a control that only chooses what is in view.
constexpr char kViewOnly[] = "lgViewOnly";

bool InViewOnly(const QWidget& control, const QWidget& window)
{
    for (const QWidget* up = &control; up && up != &window; up = up->parentWidget())
        if (TCloseQuestion::IsViewOnly(*up))
            return true;
    return false;
}

// The cells under parent, a tree's rows below their own: a row moved or changed under a
// folded one is as much typed work as one in view.
void AddCells(const QAbstractItemModel& model, const QModelIndex& parent, QStringList& values)
{
    for (int row = 0; row < model.rowCount(parent); ++row)
        for (int column = 0; column < model.columnCount(parent); ++column) {
            const QModelIndex cell = model.index(row, column, parent);
            values << cell.data().toString() + u'|' + cell.data(Qt::CheckStateRole).toString();
            // Where a row's children hang from its first cell, as Qt's trees keep them, the
            // other cells have none.
            if (model.hasChildren(cell)) {
                values << u"("_s;
                AddCells(model, cell, values);
                values << u")"_s;
            }
        }
}

void AddCells(const QAbstractItemView& view, QStringList& values)
{
    if (const QAbstractItemModel* model = view.model())
        AddCells(*model, view.rootIndex(), values);
}

} // namespace

QWidget* TCloseQuestion::FrameOf(QWidget& window)
{
    if (window.isWindow())
        return &window;
    auto* sub = qobject_cast<QMdiSubWindow*>(window.parentWidget());
    return sub && sub->widget() == &window ? sub : nullptr;
}

void TCloseQuestion::MarkViewOnly(QWidget& control)
{
    control.setProperty(kViewOnly, true);
}

bool TCloseQuestion::IsViewOnly(const QWidget& control)
{
    return control.property(kViewOnly).toBool();
}

QStringList TCloseQuestion::FieldValues(const QWidget& window)
{
    QStringList values;
    // Turning to a page raises it among its siblings: the controls are read in an order of their
    // own, not the order of the children.
    QList<QWidget*> fields = window.findChildren<QWidget*>();
    std::sort(fields.begin(), fields.end(), std::less<>());
    for (const QWidget* field : fields) {
        if (!IsOwnControl(*field, window) || IsCellEditor(*field, window) ||
            InViewOnly(*field, window))
            continue;
        if (const auto* edit = qobject_cast<const QLineEdit*>(field)) {
            // A combo box's own line edit is read through the combo box.
            if (!qobject_cast<const QComboBox*>(edit->parentWidget()))
                values << edit->text();
        } else if (const auto* memo = qobject_cast<const QPlainTextEdit*>(field)) {
            values << memo->toPlainText();
        } else if (const auto* text = qobject_cast<const QTextEdit*>(field)) {
            values << text->toPlainText();
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(field)) {
            if (button->isCheckable())
                values << (button->isChecked() ? u"1"_s : u"0"_s);
        } else if (const auto* combo = qobject_cast<const QComboBox*>(field)) {
            values << QString::number(combo->currentIndex()) + u'|' + combo->currentText();
        } else if (const auto* view = qobject_cast<const QAbstractItemView*>(field);
                   view && !qobject_cast<const QHeaderView*>(view)) {
            AddCells(*view, values);
        }
    }
    return values;
}

bool TCloseQuestion::HoldsTyping(const QWidget& window)
{
    if (HoldsRefusedField(window))
        return true;
    // An editor's text is set as it opens; only a key typed marks it modified.
    for (const QLineEdit* edit : window.findChildren<QLineEdit*>())
        if (IsOwnControl(*edit, window) && IsCellEditor(*edit, window) && edit->isVisible() &&
            edit->isModified())
            return true;
    return false;
}

void TCloseQuestion::TakeSnapshot()
{
    FOpen = true;
    if (FDropsNothing)
        return;
    // What a cell editor that stays open holds now is what was stored.
    for (QLineEdit* edit : FWindow.findChildren<QLineEdit*>())
        if (IsOwnControl(*edit, FWindow) && IsCellEditor(*edit, FWindow))
            edit->setModified(false);
    FSnapshot = FieldValues(FWindow);
    FStored = FStoredForm ? FStoredForm() : QByteArray();
}

void TCloseQuestion::Shown()
{
    if (!FOpen)
        TakeSnapshot();
}

bool TCloseQuestion::Changed() const
{
    if (FDropsNothing || !FOpen)
        return false;
    if (HoldsTyping(FWindow))
        return true;
    return FStoredForm ? FStoredForm() != FStored : FieldValues(FWindow) != FSnapshot;
}

bool TCloseQuestion::MayLeave(UiServices* ui) const
{
    // A page made of a window base is asked about by the window it is part of; a window in the
    // main window's area asks as every window does. "Tak" throws the typed work away: a hurried
    // Enter keeps it.
    return !ui || !FrameOf(FWindow) || !Changed() || ConfirmDeleteMsg(*ui, Text());
}

bool TCloseQuestion::StopsEsc(QKeyEvent& key, UiServices* ui) const
{
    if (!key.matches(QKeySequence::Cancel))
        return false;
    // A page made of a window base leaves Esc to the window it is part of.
    if (!FrameOf(FWindow)) {
        key.ignore();
        return true;
    }
    return !MayLeave(ui);
}
