#include "TypedFieldsCheck.h"

#include "Currency.h"
#include "DateTime.h"
#include "DateTimeFormat.h"
#include "InputGuard.h"
#include "NamedControls.h"
#include "NotePlace.h"
#include "NumberUtils.h"
#include "SmartListModel.h"
#include "SmartListView.h"

#include "FieldKinds.h"
#include "WindowsTestSupport.h"

#include "TypedField.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The names the windows give their accepting buttons.
constexpr const char16_t* kAcceptingButtons[] = {u"BOK",   u"BSave",      u"BNext",   u"BCreate",
                                                 u"BCalc", u"BCalculate", u"BSettle", u"BAccept"};

QString NameOf(const QWidget& window)
{
    return window.objectName().isEmpty() ? QString::fromLatin1(window.metaObject()->className())
                                         : window.objectName();
}

QString NameOf(const QLineEdit& edit)
{
    const QString caption = FieldCaption(edit);
    return caption.isEmpty() ? edit.objectName() : u"%1 (%2)"_s.arg(caption, edit.objectName());
}

// A line edit that is part of another control (a spin box, an editable combo box).
bool PartOfAnotherControl(const QLineEdit& edit)
{
    const QWidget* parent = edit.parentWidget();
    return qobject_cast<const QAbstractSpinBox*>(parent) || qobject_cast<const QComboBox*>(parent);
}

// A Qt control's own parts (the calendar's year) are made by Qt, not by the window.
bool PartOfQtControl(const QWidget& widget)
{
    for (const QWidget* w = widget.parentWidget(); w; w = w->parentWidget())
        if (qobject_cast<const QCalendarWidget*>(w))
            return true;
    return false;
}

// What made a control that takes typed text, when it is none of the input rule's makers nor one
// that says it holds free text or a whole number in a range: empty when it is one of those.
QString UnruledKind(const QWidget& control)
{
    if (qobject_cast<const QDoubleSpinBox*>(&control))
        return u"QDoubleSpinBox: rounds what is typed without a word"_s;
    if (const auto* box = qobject_cast<const QAbstractSpinBox*>(&control)) {
        if (box->isReadOnly() || (qobject_cast<const QSpinBox*>(box) && IsWholeInRange(*box)))
            return {};
        return u"a spin box made by no maker that says it holds whole numbers in a range"_s;
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(&control)) {
        if (!combo->isEditable() || IsFreeText(*combo) ||
            (combo->lineEdit() && TInputGuard::Of(*combo->lineEdit())))
            return {};
        return u"an editable combo box made neither as free text nor on the input rule"_s;
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(&control)) {
        // A read-only edit shows a worked-out figure: nothing is typed there.
        if (edit->isReadOnly() || IsFreeText(*edit) || TInputGuard::Of(*edit))
            return {};
        return u"an edit made neither as free text nor on the input rule"_s;
    }
    return {};
}

// How far note stands from field, in pixels across and down, in the field's window.
int DistanceToField(const QLabel& note, const QLineEdit& field)
{
    const QWidget& window = NoteWindow(field);
    const QRect at(field.mapTo(&window, QPoint(0, 0)), field.size());
    const QRect place = NoteRect(note, field);
    return std::max({0, place.left() - at.right(), at.left() - place.right()}) +
           std::max({0, place.top() - at.bottom(), at.top() - place.bottom()});
}

// While a walk runs that asks for them: the fields whose notes stand as windows of their own
// outside their windows, as "window / field".
QStringList* gNotesOutside = nullptr;

// A refused field's note stands by its field, inside its window, over not the field itself; a
// note of its own just outside the window, across from the field, only where inside is not
// demanded (and then told to the walk that asks).
void FindMisplacedNote(const QLabel& note, const QLineEdit& edit, const QString& typed,
                       const std::function<void(QString, QString)>& find, bool inside = false)
{
    if (note.isWindow() && gNotesOutside) {
        const QWidget& whole =
            PartOfAnotherControl(edit) ? *edit.parentWidget() : static_cast<const QWidget&>(edit);
        *gNotesOutside << u"%1 / %2"_s.arg(NameOf(*edit.window()), whole.objectName());
    }
    QString fault = NotePlaceFault(note, edit);
    if (fault.isEmpty() && inside && note.isWindow())
        fault = u"the note stands outside its window, %1 px from its field"_s.arg(
            DistanceToField(note, edit));
    if (!fault.isEmpty())
        find(NameOf(edit), u"the note of „%1”: %2"_s.arg(typed, fault));
}

// Nothing of the window moved as the note came: a click aimed before lands where it was aimed.
void FindMoved(const WidgetPlaces& before, const QWidget& window, const QString& name,
               const QString& typed, const std::function<void(QString, QString)>& find)
{
    if (const QStringList moved = MovedBetween(before, PlacesIn(window)); !moved.isEmpty())
        find(name, u"the note of „%1” moved %2"_s.arg(typed, moved.join(u", "_s)));
}

// Leaves the field as a user does: Tab, or the focus taken away where Tab has nowhere to go.
void Leave(QLineEdit& edit)
{
    QTest::keyClick(&edit, Qt::Key_Tab);
    if (edit.hasFocus())
        edit.clearFocus();
    QApplication::processEvents();
}

// Another tab of the tab widget nearest to edit clicked while the field holds typed, a refused
// text: the field's page stays and the field has the focus again, for the keys that follow.
void CheckTabsHold(QLineEdit& edit, const QString& typed,
                   const std::function<void(QString, QString)>& find)
{
    for (QWidget* w = edit.parentWidget(); w && !w->isWindow(); w = w->parentWidget()) {
        auto* tabs = qobject_cast<QTabWidget*>(w);
        if (!tabs)
            continue;
        const int page = tabs->currentIndex();
        QTabBar& bar = *tabs->tabBar();
        for (int other = 0; other < tabs->count(); ++other) {
            if (other == page || !tabs->isTabEnabled(other) || !tabs->isTabVisible(other) ||
                !bar.isVisible())
                continue;
            QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.tabRect(other).center());
            QApplication::processEvents();
            if (tabs->currentIndex() != page || QApplication::focusWidget() != &edit)
                find(NameOf(edit),
                     u"the tab „%1” took the user past „%2”"_s.arg(tabs->tabText(other), typed));
            ShowPagesOf(edit);
            break;
        }
        return;
    }
}

// Closes whatever editor of the grid is open, as Esc does, and gives the grid the focus; a refused
// text is given back first, as for a field. A grid's always open editor stays open unless the grid
// opened it for editing (opened): Esc there cancels the window, as in any field.
void CloseEditors(QAbstractItemView& view, bool opened = false)
{
    for (int i = 0; i < 3; ++i) {
        QWidget* open = QApplication::focusWidget();
        // Esc on the grid itself would reach the window and close it.
        if (!open || open == &view || open == view.viewport() || !view.isAncestorOf(open))
            break;
        if (auto* edit = qobject_cast<QLineEdit*>(open))
            if (TInputGuard* guard = TInputGuard::Of(*edit); guard && !guard->Refusal().isEmpty())
                guard->Restore();
        if (!opened && view.isPersistentEditorOpen(view.currentIndex()))
            break;
        QTest::keyClick(open, Qt::Key_Escape);
        QApplication::processEvents();
    }
    view.setFocus();
}

// Opens the first row's cell of column as a user does (the cell made current, then edited) and
// hands back its editor: the control itself where Qt makes an edit part of it (an editable combo
// box); null when the cell opens none. byGrid tells whether the grid opened it by its own keys.
QWidget* OpenCell(QAbstractItemView& view, int column, bool* byGrid = nullptr)
{
    const QModelIndex cell = view.model()->index(0, column);
    view.setFocus();
    view.setCurrentIndex(cell);
    // A grid of the list framework opens its cells by its own keys (F2, a double click) only.
    auto* grid = qobject_cast<TSmartListView*>(&view);
    const bool started = grid && grid->StartEditing(cell);
    if (!started)
        view.edit(cell);
    if (byGrid)
        *byGrid = started;
    QApplication::processEvents();
    QWidget* editor = QApplication::focusWidget();
    if (!editor || editor == &view || !view.isAncestorOf(editor))
        return nullptr;
    if (auto* edit = qobject_cast<QLineEdit*>(editor); edit && PartOfAnotherControl(*edit))
        return edit->parentWidget();
    return editor;
}

// Amounts past what the amount type holds (Currency: int64 ten-thousandths): the first with a
// digit too many for any sensible amount, the second just past the type's reach.
const QString kPastReach[] = {u"1000000000000000"_s, u"922337203685478"_s};

// A number typed past a field's top, or past what any number field holds: its refusal must say
// the bound it is past, as "najwyżej 65 535" does.
bool PastATop(const TInputGuard& guard, const QString& typed)
{
    if (guard.Holds != TInputHolds::Number)
        return false;
    if (std::ranges::find(kPastReach, typed) != std::end(kPastReach))
        return true;
    bool number = false;
    const double value = QLocale().toDouble(typed, &number);
    return number && guard.Most && value > *guard.Most;
}

void FindUnnamedTop(const TInputGuard& guard, const QString& typed, const QString& field,
                    const std::function<void(QString, QString)>& find)
{
    const QString reason = guard.Refusal();
    if (PastATop(guard, typed) && !reason.contains(u"najwyżej"_s) &&
        !reason.contains(u"najmniej"_s))
        find(field, u"„%1” refused without the bound it is past: %2"_s.arg(typed, reason));
}

// What a grid cell's editor must refuse: as a field's, where its guard says what it holds, else as
// its column's type says; a checked cell of a column of words holds a number or a code of its own
// (a rate, whole złoty), which refuses a word and a decimal point.
std::vector<QString> GridRefusalCases(QAbstractItemView& view, int column, const QLineEdit& edit)
{
    const TInputGuard* guard = TInputGuard::Of(edit);
    if (!guard)
        return {};
    if (guard->Holds != TInputHolds::Other)
        return RefusalCases(edit);
    auto* grid = qobject_cast<TSmartListView*>(&view);
    if (!grid)
        return {u"abc"_s, u"12.50"_s};
    const TSmartListColumn& kind = grid->Columns().Columns(column);
    switch (kind.DataType()) {
    case dtInt:
        return {u"abc"_s, u"1,5"_s};
    case dtFloat:
        return {u"abc"_s, u"12.50"_s, u"1,"_s + u"234567890"_s.left(kind.Digits() + 1)};
    case dtCurr:
        return {u"abc"_s, u"12.50"_s, u"1,"_s + u"234567890"_s.left(kind.Digits() + 1),
                kPastReach[0], kPastReach[1]};
    default:
        return {u"abc"_s, u"12.50"_s};
    }
}

// Gives an empty grid a row as a user does, by its frame's add button ("Dodaj" beside it); false
// when it offers none or the row does not come.
bool AddARow(QAbstractItemView& view)
{
    QWidget* frame = view.parentWidget();
    if (!frame)
        return false;
    for (QPushButton* button :
         frame->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly))
        if (QString(button->text()).remove(u'&') == u"Dodaj"_s && button->isVisible() &&
            button->isEnabled()) {
            const QPointer<QAbstractItemView> alive(&view);
            button->click();
            QApplication::processEvents();
            return alive && view.model() && view.model()->rowCount() > 0;
        }
    return false;
}

// A date typed key by key into the first row's date cell of a grid, the cell entered from the grid
// by a double click, by a click and F2 or by a click and typing straight away, is the date the row
// keeps once the cell is left; the row's date is put back after each.
void CheckDateEntries(TSmartListView& grid, int column, const QString& name,
                      const std::function<void(QString, QString)>& find)
{
    const QString typed = DateToStr(EncodeDate(2026, 11, 25), FormatSettingsFromLocale());
    QAbstractItemModel& model = *grid.model();
    const QPersistentModelIndex cell = model.index(0, column);
    const QVariant before = model.data(cell, SmartListModel::kValueRole);
    const std::pair<CellEntry, QString> ways[] = {{CellEntry::DoubleClick, u"a double click"_s},
                                                  {CellEntry::F2, u"F2"_s},
                                                  {CellEntry::Typing, u"typing"_s}};
    for (const auto& [way, how] : ways) {
        const QPointer<TSmartListView> alive(&grid);
        grid.setFocus();
        TypeIntoCell(grid, 0, column, way, typed);
        if (QWidget* focus = QApplication::focusWidget())
            QTest::keyClick(focus, Qt::Key_Tab);
        QApplication::processEvents();
        if (!alive || !cell.isValid())
            return;
        if (const QString kept = model.data(cell, Qt::EditRole).toString(); kept != typed)
            find(name, u"„%1” typed after %2 kept as „%3”"_s.arg(typed, how, kept));
        CloseEditors(grid);
        model.setData(cell, before, SmartListModel::kValueRole);
    }
}

// Every editable column of the window's grids, on their first row (an empty grid given one where
// it offers to add one): the cell's editor is made as any field is, and each text it must refuse,
// typed into it and the cell left with Tab, leaves the row's value as it was.
void CheckGridEditors(QWidget& window, const std::function<void(QString, QString)>& find,
                      int& typedInto)
{
    for (QAbstractItemView* view : window.findChildren<QAbstractItemView*>()) {
        // A grid opens its cells by keys of its own; the walk opens them as Qt does.
        if (view->window() != &window || qobject_cast<QHeaderView*>(view) || !view->model())
            continue;
        ShowPagesOf(*view);
        QApplication::processEvents();
        if (!view->isVisible() || !view->isEnabled() ||
            (view->model()->rowCount() == 0 && !AddARow(*view)))
            continue;
        const QPointer<QAbstractItemView> alive(view);
        QAbstractItemModel& model = *view->model();
        for (int column = 0; alive && view->isVisible() && column < model.columnCount(); ++column) {
            if (model.rowCount() == 0 ||
                !(model.flags(model.index(0, column)) & Qt::ItemIsEditable))
                continue;
            const QString name = u"%1 [%2]"_s.arg(
                view->objectName(), model.headerData(column, Qt::Horizontal).toString());
            bool byGrid = false;
            QWidget* editor = OpenCell(*view, column, &byGrid);
            if (!editor)
                continue;
            if (const QString kind = UnruledKind(*editor); !kind.isEmpty())
                find(name, kind);
            auto* edit = qobject_cast<QLineEdit*>(editor);
            const std::vector<QString> cases =
                edit ? GridRefusalCases(*view, column, *edit) : std::vector<QString>{};
            if (!cases.empty())
                ++typedInto;
            CloseEditors(*view, byGrid);
            const QVariant before = model.data(model.index(0, column), Qt::EditRole);
            for (const QString& typed : cases) {
                auto* open = qobject_cast<QLineEdit*>(OpenCell(*view, column, &byGrid));
                if (!open)
                    break;
                const QPointer<QLineEdit> cellEdit(open);
                TypeOver(*open, typed);
                QTest::keyClick(open, Qt::Key_Tab);
                QApplication::processEvents();
                if (!alive || model.rowCount() == 0)
                    break;
                const QVariant after = model.data(model.index(0, column), Qt::EditRole);

                if (after != before) {
                    find(name, u"„%1” stored as „%2”"_s.arg(typed, after.toString()));
                    model.setData(model.index(0, column), before, Qt::EditRole);
                } else if (cellEdit && TInputGuard::Of(*cellEdit) &&
                           TInputGuard::Of(*cellEdit)->Refusal().isEmpty()) {
                    find(name, u"„%1” taken as „%2”"_s.arg(typed, cellEdit->text()));
                } else if (const QLabel* note = cellEdit && TInputGuard::Of(*cellEdit)
                                                    ? TInputGuard::Of(*cellEdit)->Note()
                                                    : nullptr) {
                    FindMisplacedNote(*note, *cellEdit, typed,
                                      [&](const QString&, QString p) { find(name, std::move(p)); });
                }
                // A grid's always open editor keeps a refused text where Tab left it.
                if (cellEdit && TInputGuard::Of(*cellEdit) &&
                    !TInputGuard::Of(*cellEdit)->Refusal().isEmpty())
                    TInputGuard::Of(*cellEdit)->Restore();
                CloseEditors(*view, byGrid);
            }
            if (alive)
                CloseEditors(*view);
            if (auto* grid = alive ? qobject_cast<TSmartListView*>(view) : nullptr;
                grid && grid->Columns().Columns(column).DataType() == dtDate)
                CheckDateEntries(*grid, column, name, find);
        }
    }
}

// What a spin box must refuse: what a whole-number field refuses where its edit is guarded, else
// a decimal, a date and one over its top, which a spin box of its own cuts to its digits or range.
// A spin box's own edit (QAbstractSpinBox keeps its accessor to itself).
QLineEdit& EditOf(const QSpinBox& box)
{
    return *box.findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
}

std::vector<QString> SpinBoxRefusalCases(const QSpinBox& box)
{
    const QString overTheTop = QString::number(qint64(box.maximum()) + 1);
    if (!TInputGuard::Of(EditOf(box)))
        return {u"12.50"_s, u"31.06.2026"_s, overTheTop};
    std::vector<QString> cases = RefusalCases(EditOf(box));
    if (std::ranges::find(cases, overTheTop) == cases.end())
        cases.push_back(overTheTop);
    return cases;
}

// Every spin box of the window that can be typed into: each text it must refuse, typed key by key
// and the box left, is refused with the reason beside it; with the first in it, the accepting
// action leaves the window open and the text untaken.
void CheckSpinBoxes(QWidget& window, const std::function<bool(QWidget&)>& accept,
                    const std::function<void(QString, QString)>& find, int& typedInto)
{
    QList<QPointer<QSpinBox>> boxes;
    for (QSpinBox* box : window.findChildren<QSpinBox*>())
        // A box whose edit takes no keys changes by its arrows only.
        if (box->window() == &window && !PartOfQtControl(*box) && !box->isReadOnly() &&
            !EditOf(*box).isReadOnly())
            boxes << box;
    for (const QPointer<QSpinBox>& alive : boxes) {
        QSpinBox* box = alive.data();
        if (!box)
            continue;
        ShowPagesOf(*box);
        QApplication::processEvents();
        if (!box->isVisible() || !box->isEnabled())
            continue;
        ++typedInto;
        QLineEdit& edit = EditOf(*box);
        TInputGuard* guard = TInputGuard::Of(edit);
        const QString caption = FieldCaption(edit);
        const QString name =
            caption.isEmpty() ? box->objectName() : u"%1 (%2)"_s.arg(caption, box->objectName());
        // The message that stops a window names the box, as it names a field.
        if (guard && guard->FieldName().isEmpty())
            find(box->objectName(), u"no name to tell a refusal by"_s);
        const int before = box->value();
        const std::vector<QString> cases = SpinBoxRefusalCases(*box);
        const WidgetPlaces places = PlacesIn(window);
        for (const QString& typed : cases) {
            TypeOver(edit, typed);
            Leave(edit);
            if (!alive)
                break;
            if (!guard)
                find(name, u"„%1” taken as „%2”"_s.arg(typed, box->text()));
            else if (guard->Refusal().isEmpty())
                find(name, u"„%1” taken as „%2”"_s.arg(typed, edit.text()));
            else if (!guard->Note())
                find(name, u"„%1” refused without the reason shown"_s.arg(typed));
            else {
                FindMisplacedNote(*guard->Note(), edit, typed, find);
                FindMoved(places, window, name, typed, find);
                FindUnnamedTop(*guard, typed, name, find);
            }
            if (guard)
                guard->Restore();
            box->setValue(before);
        }
        if (!alive || !guard || cases.empty())
            continue;
        TypeOver(edit, cases.front());
        Leave(edit);
        if (!alive || guard->Refusal().isEmpty())
            continue;
        const bool pressed = accept ? accept(window) : PressAccepting(window);
        QApplication::processEvents();
        if (!pressed) {
            find(name, u"no accepting action found"_s);
        } else if (!window.isVisible()) {
            find(name, u"the window accepted „%1” and closed"_s.arg(cases.front()));
            window.show();
            QApplication::processEvents();
        } else if (alive && guard->Refusal().isEmpty()) {
            find(name, u"the accepting action went on past „%1”"_s.arg(cases.front()));
        }
        if (!alive)
            continue;
        guard->Restore();
        box->setValue(before);
        Leave(edit);
    }
}

} // namespace

QString DescribeFindings(const std::vector<TypedFieldFinding>& findings)
{
    QStringList lines;
    for (const TypedFieldFinding& f : findings)
        lines << u"%1 / %2: %3"_s.arg(f.Window, f.Field, f.Problem);
    return lines.join(u'\n');
}

std::vector<QString> RefusalCases(const QWidget& edit)
{
    const TInputGuard* guard = TInputGuard::Of(edit);
    if (!guard)
        return {};
    switch (guard->Holds) {
    case TInputHolds::Date:
        return {u"abc"_s, u"31.06.2026"_s};
    case TInputHolds::Number: {
        std::vector<QString> cases{u"abc"_s, u"12.50"_s};
        if (guard->MaxDecimals >= 0)
            cases.push_back(u"1,"_s + u"234567890"_s.left(guard->MaxDecimals + 1));
        if (guard->MaxDecimals == 0)
            cases.push_back(u"31.06.2026"_s);
        // Past a Currency's reach, where the field has no top of its own that refuses it sooner.
        if (guard->MaxDecimals == kAmountDecimals ||
            (!guard->Most && guard->MaxDecimals >= 0 && guard->MaxDecimals <= Currency::kDecimals))
            cases.insert(cases.end(), std::begin(kPastReach), std::end(kPastReach));
        if (!guard->NegativeAllowed)
            cases.push_back(u"-1"_s);
        if (guard->Most) {
            // One unit of its last decimal over the bound, written as the check reads numbers.
            const int decimals = std::max(guard->MaxDecimals, 0);
            cases.push_back(QString::number(*guard->Most + std::pow(10.0, -decimals), 'f', decimals)
                                .replace(u'.', LocaleNumberSeparators().Decimal));
        }
        return cases;
    }
    case TInputHolds::Other:
        break;
    }
    return {};
}

bool PressAccepting(QWidget& window)
{
    for (const char16_t* name : kAcceptingButtons)
        for (QPushButton* button : window.findChildren<QPushButton*>(QString::fromUtf16(name)))
            if (button->window() == &window && button->isVisible() && button->isEnabled()) {
                button->click();
                return true;
            }
    if (auto* dialog = qobject_cast<QDialog*>(&window)) {
        dialog->accept();
        return true;
    }
    return false;
}

std::vector<TypedFieldFinding> CheckTypedFields(QWidget& window,
                                                const std::function<bool(QWidget&)>& accept,
                                                int* fieldCount, QStringList* takingAMinus,
                                                QStringList* notesOutside)
{
    const QScopedValueRollback outside(gNotesOutside, notesOutside);
    std::vector<TypedFieldFinding> findings;
    const QString windowName = NameOf(window);
    const auto find = [&](const QString& field, const QString& problem) {
        findings.push_back({windowName, field, problem});
    };
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (control->window() != &window || PartOfQtControl(*control))
            continue;
        if (const auto* edit = qobject_cast<const QLineEdit*>(control);
            edit && PartOfAnotherControl(*edit))
            continue;
        if (const QString kind = UnruledKind(*control); !kind.isEmpty())
            find(qobject_cast<QLineEdit*>(control) ? NameOf(*qobject_cast<QLineEdit*>(control))
                                                   : control->objectName(),
                 kind);
    }
    int typedInto = 0;
    // What is typed may rebuild part of the window (a grid's cell editors): the fields gone since
    // are passed over.
    QList<QPointer<QLineEdit>> edits;
    for (QLineEdit* edit : window.findChildren<QLineEdit*>())
        edits << edit;
    for (const QPointer<QLineEdit>& field : edits) {
        QLineEdit* edit = field.data();
        // A spin box's edit is typed into with its box; an editable combo box's is a field.
        if (!edit || edit->window() != &window ||
            qobject_cast<const QAbstractSpinBox*>(edit->parentWidget()))
            continue;
        TInputGuard* guard = TInputGuard::Of(*edit);
        if (!guard)
            continue;
        if (guard->Holds == TInputHolds::Date && edit->isReadOnly()) {
            find(NameOf(*edit), u"a date that cannot be typed"_s);
            continue;
        }
        const std::vector<QString> cases = RefusalCases(*edit);
        if (cases.empty() || edit->isReadOnly())
            continue;
        ShowPagesOf(*edit);
        QApplication::processEvents();
        if (!edit->isVisible() || !edit->isEnabled())
            continue;
        ++typedInto;
        // The message that stops a window names the field: "zaznaczone pole" tells nothing.
        if (guard->FieldName().isEmpty())
            find(edit->objectName(), u"no name to tell a refusal by"_s);
        if (takingAMinus && guard->Holds == TInputHolds::Number && guard->NegativeAllowed)
            *takingAMinus << u"%1 / %2"_s.arg(windowName, NameOf(*edit));
        const QString before = edit->text();
        const WidgetPlaces places = PlacesIn(window);
        for (const QString& typed : cases) {
            TypeOver(*edit, typed);
            Leave(*edit);
            if (!field)
                break;
            if (guard->Refusal().isEmpty())
                find(NameOf(*edit), u"„%1” taken as „%2”"_s.arg(typed, edit->text()));
            else if (!guard->Note())
                find(NameOf(*edit), u"„%1” refused without the reason shown"_s.arg(typed));
            else {
                FindMisplacedNote(*guard->Note(), *edit, typed, find);
                FindMoved(places, window, NameOf(*edit), typed, find);
            }
            if (!guard->Refusal().isEmpty())
                FindUnnamedTop(*guard, typed, NameOf(*edit), find);
            guard->Restore();
        }
        if (!field)
            continue;
        // The accepting action with a refused text in the field.
        TypeOver(*edit, cases.front());
        Leave(*edit);
        if (!field || guard->Refusal().isEmpty())
            continue;
        CheckTabsHold(*edit, cases.front(), find);
        if (!field)
            continue;
        const bool pressed = accept ? accept(window) : PressAccepting(window);
        QApplication::processEvents();
        if (!pressed) {
            find(NameOf(*edit), u"no accepting action found"_s);
        } else if (!window.isVisible()) {
            find(NameOf(*edit), u"the window accepted „%1” and closed"_s.arg(cases.front()));
            window.show();
            QApplication::processEvents();
        } else if (guard->Refusal().isEmpty() || QApplication::focusWidget() != edit) {
            find(NameOf(*edit), u"the accepting action went on past „%1”"_s.arg(cases.front()));
        }
        if (!field)
            continue;
        guard->Restore();
        if (edit->text() != before)
            edit->setText(before);
        Leave(*edit);
    }
    CheckSpinBoxes(window, accept, find, typedInto);
    CheckGridEditors(window, find, typedInto);
    if (fieldCount)
        *fieldCount = typedInto;
    return findings;
}

std::vector<TypedFieldFinding> CheckRefusalNotes(QWidget& window, const QString& screenshotPrefix,
                                                 int* fieldCount)
{
    std::vector<TypedFieldFinding> findings;
    const QString windowName = NameOf(window);
    const auto find = [&](const QString& field, const QString& problem) {
        findings.push_back({windowName, field, problem});
    };
    int refused = 0;
    QList<QPointer<QLineEdit>> edits;
    for (QLineEdit* edit : window.findChildren<QLineEdit*>())
        edits << edit;
    for (const QPointer<QLineEdit>& field : edits) {
        QLineEdit* edit = field.data();
        TInputGuard* guard = edit ? TInputGuard::Of(*edit) : nullptr;
        if (!guard || edit->window() != &window || edit->isReadOnly())
            continue;
        const std::vector<QString> cases = RefusalCases(*edit);
        if (cases.empty())
            continue;
        ShowPagesOf(*edit);
        QApplication::processEvents();
        if (!edit->isVisible() || !edit->isEnabled())
            continue;
        const WidgetPlaces before = PlacesIn(window);
        TypeOver(*edit, cases.front());
        Leave(*edit);
        if (!field)
            continue;
        ++refused;
        if (!guard->Note()) {
            find(NameOf(*edit), u"„%1” refused without the reason shown"_s.arg(cases.front()));
        } else {
            FindMisplacedNote(*guard->Note(), *edit, cases.front(), find, true);
            FindMoved(before, window, NameOf(*edit), cases.front(), find);
            if (!screenshotPrefix.isEmpty())
                SaveScreenshot(window, screenshotPrefix + u'-' + edit->objectName());
        }
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Escape);
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        if (const QStringList moved = MovedBetween(before, PlacesIn(window)); !moved.isEmpty())
            find(NameOf(*edit), u"the note gone, moved %1"_s.arg(moved.join(u", "_s)));
    }
    if (fieldCount)
        *fieldCount = refused;
    return findings;
}
