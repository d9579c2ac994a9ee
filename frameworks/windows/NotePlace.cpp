#include "NotePlace.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QScreen>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

namespace {

// From the window's edges.
constexpr int kMargin = 4;
// A note is at least this wide where the window has room, and never narrower than the least.
constexpr int kWidth = 320;
constexpr int kLeastWidth = 160;
// Where nothing wider finds room, a note wraps down to this width.
constexpr int kNarrowest = 72;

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

// What a value field shows of itself in window, cut to what shows; empty for what is no field.
QRect ShownValue(const QWidget& w, const QWidget& window, const QRect& clip)
{
    const QRect area = ValueArea(w);
    return area.isEmpty() ? QRect() : area.translated(w.mapTo(&window, QPoint(0, 0))) & clip;
}

void Collect(const QWidget& parent, const QWidget& window, const QWidget& field,
             const QWidget& note, const QRect& clip, std::vector<TControlPlace>& found)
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
                found.push_back({title.translated(w.mapTo(&window, QPoint(0, 0))) & place});
            Collect(w, window, field, note, place, found);
        } else if (holdsField) {
            Collect(w, window, field, note, place, found);
        } else if (const QRect value = ShownValue(w, window, place); !value.isEmpty()) {
            // The room of a check box beyond its mark and text is free.
            found.push_back({value, true});
        } else if (IsControl(w)) {
            found.push_back({place});
        } else {
            Collect(w, window, field, note, place, found);
        }
    }
}

// The control the field is part of (a spin box's edit, a combo box's) is the field too.
const QWidget& WholeField(const QWidget& field)
{
    const QWidget* owner = field.parentWidget();
    return owner && (qobject_cast<const QAbstractSpinBox*>(owner) ||
                     qobject_cast<const QComboBox*>(owner))
               ? *owner
               : field;
}

// The places tried beside a field at, each width in turn: under it, above it, right of it, left of
// it. The first ones lie flush with an edge of the field; with sliding, also every step along it
// where the note still faces the field.
std::vector<QRect> PlacesBeside(const QRect& at, const QRect& inside,
                                const std::vector<int>& widths,
                                const std::function<int(int)>& heightFor, bool sliding)
{
    constexpr int kStep = 4;
    // What of the note faces the field, at least.
    constexpr int kFacing = 8;
    const auto across = [&inside](int x, int width) {
        return std::clamp(x, inside.left(), std::max(inside.left(), inside.right() + 1 - width));
    };
    std::vector<QRect> places;
    for (const bool under : {true, false})
        for (const int width : widths) {
            const int height = heightFor(width);
            const int y = under ? at.bottom() + 2 : at.top() - 1 - height;
            for (const int x : {across(at.left(), width), across(at.right() + 1 - width, width)})
                places.emplace_back(x, y, width, height);
            if (sliding)
                for (int x = at.left() - width + kFacing; x <= at.right() + 1 - kFacing; x += kStep)
                    places.emplace_back(x, y, width, height);
        }
    for (const bool right : {true, false}) {
        const int room = right ? inside.right() - at.right() - 2 : at.left() - 2 - inside.left();
        std::vector<int> fitting;
        for (const int width : widths)
            if (const int w = std::min(width, room);
                w >= kNarrowest && std::find(fitting.begin(), fitting.end(), w) == fitting.end())
                fitting.push_back(w);
        for (const int width : fitting) {
            const int height = heightFor(width);
            const int x = right ? at.right() + 3 : at.left() - 2 - width;
            for (const int y : {at.top(), at.bottom() + 1 - height})
                places.emplace_back(x, y, width, height);
            if (sliding)
                for (int y = at.top() - height + kFacing; y <= at.bottom() + 1 - kFacing;
                     y += kStep)
                    places.emplace_back(x, y, width, height);
        }
    }
    return places;
}

// The sides of a field a note may face it from.
enum class Side
{
    Under,
    Above,
    Right,
    Left
};

// The places on one side of a field inside the window, along its column (under or above it) or
// its row (right or left of it), at each size, that lie gap pixels away from it.
std::vector<QRect> PlacesAlong(const QRect& at, const QRect& inside, Side side,
                               const std::vector<QSize>& sizes, int gap)
{
    constexpr int kStep = 4;
    // What of the note faces the field, at least.
    constexpr int kFacing = 8;
    std::vector<QRect> places;
    const auto add = [&](int x, int y, const QSize& size) {
        if (const QRect place(QPoint(x, y), size); inside.contains(place))
            places.push_back(place);
    };
    for (const QSize& size : sizes) {
        if (side == Side::Under || side == Side::Above) {
            const int y =
                side == Side::Under ? at.bottom() + 1 + gap : at.top() - gap - size.height();
            for (int x = at.left() - size.width() + kFacing; x <= at.right() + 1 - kFacing;
                 x += kStep)
                add(x, y, size);
        } else {
            const int x =
                side == Side::Right ? at.right() + 1 + gap : at.left() - gap - size.width();
            for (int y = at.top() - size.height() + kFacing; y <= at.bottom() + 1 - kFacing;
                 y += kStep)
                add(x, y, size);
        }
    }
    return places;
}

// The stretch between a field and a place on one side of it, as wide as the field.
QRect Between(const QRect& at, Side side, const QRect& place)
{
    switch (side) {
    case Side::Under:
        return QRect(QPoint(at.left(), at.bottom() + 1), QPoint(at.right(), place.top() - 1));
    case Side::Above:
        return QRect(QPoint(at.left(), place.bottom() + 1), QPoint(at.right(), at.top() - 1));
    case Side::Right:
        return QRect(QPoint(at.right() + 1, at.top()), QPoint(place.left() - 1, at.bottom()));
    case Side::Left:
        break;
    }
    return QRect(QPoint(place.right() + 1, at.top()), QPoint(at.left() - 1, at.bottom()));
}

} // namespace

QWidget& NoteWindow(const QWidget& field)
{
    for (QWidget* w = const_cast<QWidget*>(&field);; w = w->parentWidget())
        if (w->isWindow() || qobject_cast<QMdiSubWindow*>(w) || !w->parentWidget())
            return *w;
}

QRect ValueArea(const QWidget& w)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(&w)) {
        const bool check = qobject_cast<const QCheckBox*>(&w);
        if (!check && !qobject_cast<const QRadioButton*>(&w))
            return {};
        QStyleOptionButton option;
        option.initFrom(&w);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        return w.style()
            ->subElementRect(check ? QStyle::SE_CheckBoxClickRect : QStyle::SE_RadioButtonClickRect,
                             &option, &w)
            .intersected(w.rect());
    }
    // An edit: whether it is empty, and whether it takes no typing.
    std::optional<std::pair<bool, bool>> edit;
    if (const auto* line = qobject_cast<const QLineEdit*>(&w))
        edit.emplace(line->text().isEmpty(), line->isReadOnly());
    else if (const auto* text = qobject_cast<const QTextEdit*>(&w))
        edit.emplace(text->document()->isEmpty(), text->isReadOnly());
    else if (const auto* plain = qobject_cast<const QPlainTextEdit*>(&w))
        edit.emplace(plain->document()->isEmpty(), plain->isReadOnly());
    if (edit)
        return edit->first && (edit->second || !w.isEnabled()) ? QRect() : w.rect();
    if (qobject_cast<const QAbstractSpinBox*>(&w) || qobject_cast<const QComboBox*>(&w))
        return w.rect();
    return {};
}

std::vector<TControlPlace> ControlsAround(const QWidget& window, const QWidget& field,
                                          const QWidget& note)
{
    std::vector<TControlPlace> found;
    Collect(window, window, field, note, window.rect(), found);
    return found;
}

TNotePlace PlaceNote(const QWidget& window, const QWidget& field, const QWidget& note,
                     const std::function<int(int width)>& heightFor,
                     const std::function<int(int width)>& namedHeightFor)
{
    const QRect inside = window.rect().adjusted(kMargin, kMargin, -kMargin, -kMargin);
    const QWidget& whole = WholeField(field);
    const QRect at(whole.mapTo(&window, QPoint(0, 0)), whole.size());
    std::vector<TControlPlace> controls = ControlsAround(window, whole, note);
    // Nor may a note hide the very field it speaks of.
    controls.push_back({at, true});
    const QWidget* focus = QApplication::focusWidget();
    const QRect typing =
        focus && focus != &field && focus->window() == window.window() && window.isAncestorOf(focus)
            ? QRect(focus->mapTo(&window, QPoint(0, 0)), focus->size())
            : QRect();
    struct Cost
    {
        int Outside = 0, Values = 0, Typing = 0, Others = 0;
        auto operator<=>(const Cost&) const = default;
    };
    const auto cost = [&](const QRect& place) {
        Cost c{inside.contains(place) ? 0 : 1, 0, place.intersects(typing) ? 1 : 0, 0};
        for (const TControlPlace& control : controls)
            if (place.intersects(control.Rect))
                ++(control.Value ? c.Values : c.Others);
        return c;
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

    // Beside the field, over nothing.
    for (const QRect& place : PlacesBeside(at, inside, widths, heightFor, false))
        if (cost(place) == Cost{})
            return {place, false, false};

    // Nowhere free: still beside the field, named, where it hides no other field's value (over
    // captions, frames and room between them, as narrow and tall as it must), whole inside the
    // window, least of all over the control the user goes on typing into, and over as few others
    // as may be. It lies over its neighbours rather than away from its field or pushing them
    // aside, and lets the mouse through to them.
    std::vector<int> narrower = widths;
    for (const int width : {kLeastWidth * 3 / 4, kNarrowest})
        if (width < narrower.back())
            narrower.push_back(width);
    const std::vector<QRect> places =
        PlacesBeside(at, inside, narrower, namedHeightFor ? namedHeightFor : heightFor, true);
    const QRect* least = &places.front();
    Cost leastCost = cost(*least);
    // Of two that cover as much, the lower one hides less of what it covers.
    for (const QRect& place : places)
        if (const Cost c = cost(place);
            std::pair(c, place.height()) < std::pair(leastCost, least->height())) {
            least = &place;
            leastCost = c;
        }
    if (leastCost.Outside == 0 && leastCost.Values == 0)
        return {*least, true, false};

    // Every place beside the field hides the value of a field next to it (packed rows and
    // columns of fields): along the field's row or column, past those fields, the nearest place
    // inside the window that keeps every value whole; of those as near, the one that faces the
    // field most squarely, then the one that covers least.
    const auto offCentre = [&at](const QRect& place) {
        constexpr int kSquarely = 8;
        const QPoint off = place.center() - at.center();
        return (place.top() > at.bottom() || place.bottom() < at.top() ? std::abs(off.x())
                                                                       : std::abs(off.y())) /
               kSquarely;
    };
    struct Rank
    {
        int Typing = 0, OffCentre = 0;
        Cost Covered;
        int Height = 0;
        auto operator<=>(const Rank&) const = default;
    };
    struct Along
    {
        int Passed = 0, Gap = 0; // the fields between it and the field, and how far
        Rank Place;
        auto operator<=>(const Along&) const = default;
    };
    // On each side the nearest place; of the sides, the one past the fewest fields, then the
    // nearest. The note names its field where that leaves it room, else it tells only the reason.
    for (const bool named : {true, false}) {
        const auto& height = named && namedHeightFor ? namedHeightFor : heightFor;
        std::vector<QSize> sizes;
        for (const int width : narrower)
            sizes.emplace_back(width, height(width));
        std::optional<std::pair<Along, QRect>> nearest;
        for (const Side side : {Side::Under, Side::Above, Side::Right, Side::Left})
            // Until the places on that side leave the window.
            for (int gap = 2;; gap += 4) {
                const std::vector<QRect> onSide = PlacesAlong(at, inside, side, sizes, gap);
                if (onSide.empty())
                    break;
                std::optional<std::pair<Rank, QRect>> found;
                for (const QRect& place : onSide)
                    if (const Cost c = cost(place); c.Values == 0)
                        if (const Rank rank{c.Typing, offCentre(place), c, place.height()};
                            !found || rank < found->first)
                            found.emplace(rank, place);
                if (!found)
                    continue;
                const QRect between = Between(at, side, found->second);
                const int passed = int(std::count_if(
                    controls.begin(), controls.end(), [&between](const TControlPlace& control) {
                        return control.Value && control.Rect.intersects(between);
                    }));
                if (const Along along{passed, gap, found->first};
                    !nearest || along < nearest->first)
                    nearest.emplace(along, found->second);
                break;
            }
        if (nearest)
            return {nearest->second, true, false, !named};
    }
    return {*least, true, true};
}

QRect NotePopupPlace(const QWidget& window, const QWidget& field, int width,
                     const std::function<int(int width)>& heightFor)
{
    constexpr int kGap = 2;
    const QWidget& whole = WholeField(field);
    const QRect at(whole.mapToGlobal(QPoint(0, 0)), whole.size());
    const QRect outer = window.isWindow() ? window.frameGeometry()
                                          : QRect(window.mapToGlobal(QPoint(0, 0)), window.size());
    const int height = heightFor(width);
    const QRect places[] = {
        {outer.right() + 1 + kGap, at.top(), width, height},
        {outer.left() - kGap - width, at.top(), width, height},
        {at.left(), outer.bottom() + 1 + kGap, width, height},
        {at.left(), outer.top() - kGap - height, width, height},
    };
    // How far a place lies from the field: the nearest that the screen holds is taken.
    const auto distance = [&at](const QRect& place) {
        const int across = std::max({0, place.left() - at.right(), at.left() - place.right()});
        const int down = std::max({0, place.top() - at.bottom(), at.top() - place.bottom()});
        return across + down;
    };
    const QScreen* screen = window.screen();
    const QRect room = screen ? screen->availableGeometry() : QRect();
    const QRect* nearest = nullptr;
    for (const QRect& place : places)
        if (room.contains(place) && (!nearest || distance(place) < distance(*nearest)))
            nearest = &place;
    return nearest ? *nearest : places[0];
}

QRect NoteRect(const QLabel& note, const QWidget& field)
{
    const QWidget& window = NoteWindow(field);
    if (note.isWindow())
        return {window.mapFromGlobal(note.mapToGlobal(QPoint(0, 0))), note.size()};
    return {note.mapTo(&window, QPoint(0, 0)), note.size()};
}

namespace {

// The controls of field's window under note, as ControlsUnderNote names them; with values, only
// the other fields whose values it hides.
QStringList Under(const QLabel& note, const QWidget& field, bool values)
{
    const QWidget& window = NoteWindow(field);
    const QRect place = NoteRect(note, field);
    // A cell's note may lie over the other cells of its grid.
    const QAbstractItemView* grid = nullptr;
    for (const QWidget* w = field.parentWidget(); w && !grid; w = w->parentWidget())
        grid = qobject_cast<const QAbstractItemView*>(w);
    const QWidget& whole = WholeField(field);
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
        if (values && (own || ValueArea(*w).isEmpty()))
            continue;
        // What shows of it: a page scrolled or cut by its panel shows only part.
        const QRect area = values ? ValueArea(*w) : w->rect();
        QRect shown = area.translated(w->mapTo(&window, QPoint(0, 0)));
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

} // namespace

QStringList ControlsUnderNote(const QLabel& note, const QWidget& field)
{
    return Under(note, field, false);
}

QStringList ValuesUnderNote(const QLabel& note, const QWidget& field)
{
    return Under(note, field, true);
}
