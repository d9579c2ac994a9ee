#include "NotePlace.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QProgressBar>
#include <QStringList>
#include <QTabBar>

#include <algorithm>
#include <utility>

namespace {

// From the window's edges.
constexpr int kMargin = 4;
// A note is at least this wide where the window has room, and never narrower than the least.
constexpr int kWidth = 320;
constexpr int kLeastWidth = 160;

// A control shows something of its own over its whole place; a widget that only holds others
// (a panel, a page, a group's frame) does not.
bool IsControl(const QWidget& w)
{
    if (const auto* label = qobject_cast<const QLabel*>(&w))
        return !label->text().isEmpty() || !label->pixmap().isNull();
    if (qobject_cast<const QAbstractButton*>(&w) || qobject_cast<const QLineEdit*>(&w) ||
        qobject_cast<const QComboBox*>(&w) || qobject_cast<const QAbstractSpinBox*>(&w) ||
        qobject_cast<const QAbstractScrollArea*>(&w) || qobject_cast<const QTabBar*>(&w) ||
        qobject_cast<const QAbstractSlider*>(&w) || qobject_cast<const QProgressBar*>(&w) ||
        qobject_cast<const QMenuBar*>(&w))
        return true;
    if (const auto* frame = qobject_cast<const QFrame*>(&w);
        frame && (frame->frameShape() == QFrame::HLine || frame->frameShape() == QFrame::VLine))
        return false;
    // A widget of a kind of its own that holds no others draws itself.
    const QMetaObject* kind = w.metaObject();
    if (kind == &QWidget::staticMetaObject || kind == &QFrame::staticMetaObject ||
        qobject_cast<const QGroupBox*>(&w))
        return false;
    return std::none_of(w.children().begin(), w.children().end(),
                        [](const QObject* child) { return child->isWidgetType(); });
}

// The band of a group's title (and its check box), above what the group holds.
QRect GroupTitle(const QGroupBox& group)
{
    if (group.title().isEmpty() && !group.isCheckable())
        return {};
    return {0, 0, group.width(),
            std::max(group.contentsRect().top(), group.fontMetrics().height() + 2)};
}

void Collect(const QWidget& parent, const QWidget& window, const QWidget& field,
             const QWidget& note, const QRect& clip, std::vector<QRect>& found)
{
    // Inside the grid of a cell's editor only the way to the editor is followed: the other
    // cells are the cell's own surroundings.
    const auto* view = qobject_cast<const QAbstractItemView*>(parent.parentWidget());
    const bool cells = view && view->viewport() == &parent;
    for (const QObject* child : parent.children()) {
        if (!child->isWidgetType())
            continue;
        const auto& w = static_cast<const QWidget&>(*child);
        if (&w == &note || &w == &field || w.isWindow() || !w.isVisible())
            continue;
        const QRect place = QRect(w.mapTo(&window, QPoint(0, 0)), w.size()) & clip;
        if (place.isEmpty())
            continue;
        const bool holdsField = w.isAncestorOf(&field);
        if (cells && !holdsField)
            continue;
        // A group's title is a caption, also over the field's own group.
        if (const auto* group = qobject_cast<const QGroupBox*>(&w)) {
            const QRect title = GroupTitle(*group);
            if (!title.isEmpty())
                found.push_back(title.translated(w.mapTo(&window, QPoint(0, 0))) & place);
            Collect(w, window, field, note, place, found);
        } else if (holdsField) {
            Collect(w, window, field, note, place, found);
        } else if (IsControl(w)) {
            found.push_back(place);
        } else {
            Collect(w, window, field, note, place, found);
        }
    }
}

} // namespace

QWidget& NoteWindow(const QWidget& field)
{
    for (QWidget* w = const_cast<QWidget*>(&field);; w = w->parentWidget())
        if (w->isWindow() || qobject_cast<QMdiSubWindow*>(w) || !w->parentWidget())
            return *w;
}

std::vector<QRect> ControlsAround(const QWidget& window, const QWidget& field, const QWidget& note)
{
    std::vector<QRect> found;
    Collect(window, window, field, note, window.rect(), found);
    return found;
}

TNotePlace PlaceNote(const QWidget& window, const QWidget& field, const QWidget& note,
                     const std::function<int(int width)>& heightFor)
{
    const QRect inside = window.rect().adjusted(kMargin, kMargin, -kMargin, -kMargin);
    // The control the field is part of (a spin box's edit, a combo box's) is the field too.
    const QWidget* owner = field.parentWidget();
    const QWidget& whole = owner && (qobject_cast<const QAbstractSpinBox*>(owner) ||
                                     qobject_cast<const QComboBox*>(owner))
                               ? *owner
                               : field;
    const QRect at(whole.mapTo(&window, QPoint(0, 0)), whole.size());
    std::vector<QRect> controls = ControlsAround(window, whole, note);
    // Nor may a note hide the very field it speaks of.
    controls.push_back(at);
    const auto covered = [&controls](const QRect& place) {
        return int(std::count_if(controls.begin(), controls.end(),
                                 [&place](const QRect& c) { return place.intersects(c); }));
    };
    const auto free = [&](const QRect& place) {
        return inside.contains(place) && covered(place) == 0;
    };
    // The widths tried, the usual first: wider ones are lower, narrower ones fit beside.
    const int usual = std::min(inside.width(), std::max(at.width(), kWidth));
    std::vector<int> widths{usual};
    for (const int width : {usual * 3 / 2, usual * 2, kWidth * 3 / 4, kLeastWidth}) {
        const int fitting = std::min(width, inside.width());
        if (fitting >= kLeastWidth &&
            std::find(widths.begin(), widths.end(), fitting) == widths.end())
            widths.push_back(fitting);
    }
    const auto across = [&inside](int x, int width) {
        return std::clamp(x, inside.left(), std::max(inside.left(), inside.right() + 1 - width));
    };

    // Beside the field: under it, above it, right of it, left of it.
    std::vector<int> heights;
    for (const int width : widths)
        heights.push_back(heightFor(width));
    std::vector<QRect> beside;
    for (const bool under : {true, false})
        for (std::size_t i = 0; i < widths.size(); ++i) {
            const int width = widths[i];
            const int y = under ? at.bottom() + 2 : at.top() - 1 - heights[i];
            for (const int x : {across(at.left(), width), across(at.right() + 1 - width, width)})
                beside.emplace_back(x, y, width, heights[i]);
        }
    for (const bool right : {true, false}) {
        const int room = right ? inside.right() - at.right() - 2 : at.left() - 2 - inside.left();
        for (const int width : widths) {
            const int fitting = std::min(width, room);
            if (fitting < kLeastWidth)
                continue;
            const int height = heightFor(fitting);
            const int x = right ? at.right() + 3 : at.left() - 2 - fitting;
            for (const int y : {at.top(), at.bottom() + 1 - height})
                beside.emplace_back(x, y, fitting, height);
        }
    }
    for (const QRect& place : beside)
        if (free(place))
            return {place, false};

    // Nowhere free: still beside the field, where it covers least, whole inside the window, and
    // least of all over the control the user goes on typing into. It lies over its neighbours
    // rather than away from its field or pushing them aside, and lets the mouse through to them.
    const QWidget* focus = QApplication::focusWidget();
    const QRect typing =
        focus && focus != &field && focus->window() == window.window() && window.isAncestorOf(focus)
            ? QRect(focus->mapTo(&window, QPoint(0, 0)), focus->size())
            : QRect();
    const QRect* least = &beside.front();
    const auto cost = [&](const QRect& place) {
        return (inside.contains(place) ? 0 : 10000) + (place.intersects(typing) ? 100 : 0) +
               covered(place);
    };
    // Of two that cover as much, the lower one hides less of what it covers.
    for (const QRect& place : beside)
        if (std::pair(cost(place), place.height()) < std::pair(cost(*least), least->height()))
            least = &place;
    return {*least, true};
}

QStringList ControlsUnderNote(const QLabel& note, const QWidget& field)
{
    const QWidget& window = NoteWindow(field);
    const QRect place(note.mapTo(&window, QPoint(0, 0)), note.size());
    // A cell's note may lie over the other cells of its grid.
    const QAbstractItemView* grid = nullptr;
    for (const QWidget* w = field.parentWidget(); w && !grid; w = w->parentWidget())
        grid = qobject_cast<const QAbstractItemView*>(w);
    // The field itself is covered too, whole where it is part of a spin box or a combo box.
    const QWidget* owner = field.parentWidget();
    const QWidget& whole = owner && (qobject_cast<const QAbstractSpinBox*>(owner) ||
                                     qobject_cast<const QComboBox*>(owner))
                               ? *owner
                               : field;
    QStringList covered;
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        const auto* label = qobject_cast<const QLabel*>(w);
        const bool control =
            (label && !label->text().isEmpty()) || qobject_cast<const QLineEdit*>(w) ||
            qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QComboBox*>(w) ||
            qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QTabBar*>(w) ||
            qobject_cast<const QAbstractScrollArea*>(w);
        const bool own = w == &whole;
        if (!control || w == &note || !w->isVisible() || &NoteWindow(*w) != &window ||
            (!own && (w->isAncestorOf(&field) || whole.isAncestorOf(w) ||
                      (grid && grid->viewport()->isAncestorOf(w)))))
            continue;
        // What shows of it: a page scrolled or cut by its panel shows only part.
        QRect shown(w->mapTo(&window, QPoint(0, 0)), w->size());
        for (const QWidget* p = w->parentWidget(); p && p != &window; p = p->parentWidget())
            shown &= QRect(p->mapTo(&window, QPoint(0, 0)), p->size());
        if (place.intersects(shown))
            covered << (own ? QStringLiteral("its own field ") : QString()) +
                           (w->objectName().isEmpty() ? QString() : w->objectName() + u' ') +
                           QString::fromUtf8(w->metaObject()->className()) +
                           (label ? QStringLiteral(" \u201E") + label->text() + u'\u201D'
                                  : QString());
    }
    return covered;
}
