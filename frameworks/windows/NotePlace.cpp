#include "NotePlace.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QBoxLayout>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QProgressBar>
#include <QStringList>
#include <QTabBar>

#include <algorithm>
#include <climits>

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

// How far a place lies from the field: the gaps between them across and down.
int Distance(const QRect& place, const QRect& field)
{
    const int across = std::max({0, place.left() - field.right(), field.left() - place.right()});
    const int down = std::max({0, place.top() - field.bottom(), field.top() - place.bottom()});
    return across + down;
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
                     const std::function<int(int width, bool named)>& heightFor)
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
        heights.push_back(heightFor(width, false));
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
            const int height = heightFor(fitting, false);
            const int x = right ? at.right() + 3 : at.left() - 2 - fitting;
            for (const int y : {at.top(), at.bottom() + 1 - height})
                beside.emplace_back(x, y, fitting, height);
        }
    }
    for (const QRect& place : beside)
        if (free(place))
            return {place, false};

    // Elsewhere, named: the free place nearest to the field, found among the places that start
    // just past the edges of the window and of its controls.
    TNotePlace best;
    int bestDistance = INT_MAX;
    for (const int width : widths) {
        const int height = heightFor(width, true);
        std::vector<int> xs{inside.left(), inside.right() + 1 - width, across(at.left(), width)};
        std::vector<int> ys{inside.top(), inside.bottom() + 1 - height};
        for (const QRect& c : controls) {
            xs.push_back(c.right() + 3);
            xs.push_back(c.left() - 2 - width);
            ys.push_back(c.bottom() + 3);
            ys.push_back(c.top() - 2 - height);
        }
        for (auto* edges : {&xs, &ys}) {
            std::sort(edges->begin(), edges->end());
            edges->erase(std::unique(edges->begin(), edges->end()), edges->end());
        }
        for (const int y : ys)
            for (const int x : xs) {
                const QRect place(x, y, width, height);
                const int distance = Distance(place, at);
                if (distance < bestDistance && free(place)) {
                    best = {place, true};
                    bestDistance = distance;
                }
            }
    }
    if (bestDistance != INT_MAX)
        return best;

    // Nowhere free: beside the field where it covers least, whole inside the window.
    const QRect* least = &beside.front();
    const auto cost = [&](const QRect& place) {
        return (inside.contains(place) ? 0 : 10000) + covered(place);
    };
    for (const QRect& place : beside)
        if (cost(place) < cost(*least))
            least = &place;
    QRect named = *least;
    named.setHeight(heightFor(named.width(), true));
    if (named.top() < at.top())
        named.moveBottom(least->bottom());
    return {named, true, true};
}

namespace {

// Grows or shrinks window by delta at its bottom: its layout's bottom margin follows, so that what
// the layout holds keeps its place (a window placing its controls itself keeps them anyway).
void ChangeNoteRoom(QWidget& window, int delta)
{
    if (QLayout* layout = window.layout()) {
        QMargins margins = layout->contentsMargins();
        margins.setBottom(margins.bottom() + delta);
        layout->setContentsMargins(margins);
        // Shrinking: the window's least height follows the margin first, or it would stay.
        if (delta < 0)
            layout->activate();
    }
    const int height = window.height() + delta;
    if (window.minimumHeight() == window.maximumHeight())
        window.setFixedHeight(height);
    else
        window.resize(window.width(), height);
}

} // namespace

bool MakeNoteRoom(QWidget& window, int height)
{
    if (!window.isWindow() || window.isMaximized() || window.isFullScreen())
        return false;
    ChangeNoteRoom(window, height);
    return true;
}

void GiveNoteRoom(QWidget& window, int height)
{
    ChangeNoteRoom(window, -height);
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

namespace {

// The layout of parent that holds widget, nested as deep as it lies, or null.
QLayout* HoldingLayout(QLayout& layout, const QWidget& widget)
{
    if (layout.indexOf(&widget) >= 0)
        return &layout;
    for (int i = 0; i < layout.count(); ++i)
        if (QLayout* inner = layout.itemAt(i)->layout())
            if (QLayout* found = HoldingLayout(*inner, widget))
                return found;
    return nullptr;
}

// Where room can be made under what holds the field: a grid's row or a column's place, with the
// index of the item that holds the field.
struct RoomPlace
{
    QLayout* Layout = nullptr;
    int Index = -1;
};

RoomPlace FindRoomPlace(const QWidget& field)
{
    for (const QWidget* w = &field; w && !w->isWindow(); w = w->parentWidget()) {
        QWidget* parent = w->parentWidget();
        QLayout* holding =
            parent && parent->layout() ? HoldingLayout(*parent->layout(), *w) : nullptr;
        QLayoutItem* item = nullptr;
        for (QLayout* layout = holding; layout;) {
            const int index = item ? layout->indexOf(item) : layout->indexOf(w);
            if (index >= 0) {
                if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
                    int row = 0, column = 0, rows = 0, columns = 0;
                    grid->getItemPosition(index, &row, &column, &rows, &columns);
                    if (rows == 1)
                        return {grid, index};
                } else if (auto* box = qobject_cast<QBoxLayout*>(layout);
                           box && (box->direction() == QBoxLayout::TopToBottom)) {
                    return {box, index};
                }
            }
            item = layout;
            layout = qobject_cast<QLayout*>(layout->parent());
        }
    }
    return {};
}

// Lays out at once, from the window down to layout: the field's place is read right after.
void ActivateDown(QWidget& window, QLayout& layout)
{
    std::vector<QLayout*> chain;
    for (QWidget* w = layout.parentWidget(); w; w = w->parentWidget()) {
        if (w->layout())
            chain.push_back(w->layout());
        if (w == &window)
            break;
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        (*it)->activate();
    layout.activate();
}

} // namespace

std::unique_ptr<TFieldRoom> TFieldRoom::Make(QWidget& field, int height)
{
    // A scrolled page lays itself out apart from its window: room made there would not move what
    // lies under the field before the note is placed.
    for (const QWidget* w = &field; w && !w->isWindow(); w = w->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(w))
            return nullptr;
    const RoomPlace at = FindRoomPlace(field);
    if (!at.Layout)
        return nullptr;
    std::unique_ptr<TFieldRoom> room(new TFieldRoom);
    room->FLayout = at.Layout;
    QWidget& window = NoteWindow(field);
    const int heightBefore = window.height();
    if (auto* grid = qobject_cast<QGridLayout*>(at.Layout)) {
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(at.Index, &row, &column, &rows, &columns);
        room->FRow = row;
        room->FMinimum = grid->rowMinimumHeight(row);
        int rowHeight = 0;
        for (int i = 0; i < grid->count(); ++i) {
            int r = 0, c = 0, rs = 0, cs = 0;
            grid->getItemPosition(i, &r, &c, &rs, &cs);
            if (r != row || rs != 1)
                continue;
            QLayoutItem* item = grid->itemAt(i);
            rowHeight = std::max(rowHeight, item->geometry().height());
            // The row's controls keep to its top: the room is below them.
            room->FAligned.emplace_back(item, item->alignment());
            item->setAlignment((item->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
        }
        grid->setRowMinimumHeight(row, rowHeight + height);
    } else {
        auto& box = static_cast<QBoxLayout&>(*at.Layout);
        box.insertSpacing(at.Index + 1, height);
        room->FSpacing = at.Index + 1;
    }
    at.Layout->invalidate();
    ActivateDown(window, *at.Layout);
    // A window too small for its layout now grows by what it lacks (its layout may have grown
    // it already).
    const int lacking = window.minimumSizeHint().height() - window.height();
    if (lacking > 0 && window.isWindow() && !window.isMaximized() && !window.isFullScreen()) {
        if (window.minimumHeight() == window.maximumHeight())
            window.setFixedHeight(window.height() + lacking);
        else
            window.resize(window.width(), window.height() + lacking);
    }
    ActivateDown(window, *at.Layout);
    room->FWindow = &window;
    room->FGrown = std::max(0, window.height() - heightBefore);
    return room;
}

TFieldRoom::~TFieldRoom()
{
    if (FLayout) {
        if (auto* grid = qobject_cast<QGridLayout*>(FLayout.data())) {
            grid->setRowMinimumHeight(FRow, FMinimum);
            for (const auto& [item, alignment] : FAligned)
                if (grid->indexOf(item) >= 0)
                    item->setAlignment(alignment);
        } else if (FSpacing >= 0 && FSpacing < FLayout->count()) {
            if (QLayoutItem* spacer = FLayout->itemAt(FSpacing); spacer && spacer->spacerItem())
                delete FLayout->takeAt(FSpacing);
        }
        FLayout->invalidate();
    }
    // The window's least size follows its layouts first, or the room would stay: the sizes its
    // layouts keep of what they hold are asked again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (FWindow && FLayout)
        ActivateDown(*FWindow, *FLayout);
    else if (FWindow && FWindow->layout())
        FWindow->layout()->activate();
    if (FWindow && FGrown > 0) {
        const int height =
            std::max(FWindow->height() - FGrown, FWindow->minimumSizeHint().height());
        if (FWindow->minimumHeight() == FWindow->maximumHeight())
            FWindow->setFixedHeight(height);
        else
            FWindow->resize(FWindow->width(), height);
    }
}

void TFieldRoom::Abandon()
{
    FLayout = nullptr;
    FWindow = nullptr;
}
