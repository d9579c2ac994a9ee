#pragma once

#include <QAbstractItemView>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <vector>

// Whether Tab stops at w in window: a control that takes the focus by Tab, shown and enabled;
// the cells' editors of a list are the list's own stops, never the window's.
inline bool IsTabStop(const QWidget& w, const QWidget& window)
{
    if ((w.focusPolicy() & Qt::TabFocus) != Qt::TabFocus || !w.isEnabled() ||
        !w.isVisibleTo(&window) || w.window() != &window)
        return false;
    for (const QWidget* p = w.parentWidget(); p && p != &window; p = p->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(p))
            return false;
    return true;
}

// The control Tab focuses where it meets w in the focus chain, as Qt's walk does: w, or the
// control w hands its focus to (a frame to its field), wherever in the chain that lies; null
// where Tab passes on.
inline QWidget* TabStopMetAt(QWidget& w, const QWidget& window)
{
    QWidget* target = &w;
    while (target->focusProxy())
        target = target->focusProxy();
    return IsTabStop(*target, window) ? target : nullptr;
}

// The stops of window in the order its focus chain first meets them.
inline std::vector<QWidget*> TabStopsInTabOrder(QWidget& window)
{
    std::vector<QWidget*> stops;
    for (QWidget* w = window.nextInFocusChain(); w && w != &window; w = w->nextInFocusChain())
        if (QWidget* stop = TabStopMetAt(*w, window);
            stop && std::find(stops.begin(), stops.end(), stop) == stops.end())
            stops.push_back(stop);
    return stops;
}

// Where Tab goes from the stop from in window: the next control the focus chain meets after it,
// round past the window's end; from itself when there is none.
inline QWidget* NextTabStop(QWidget& from, QWidget& window)
{
    for (QWidget* w = from.nextInFocusChain(); w && w != &from; w = w->nextInFocusChain())
        if (QWidget* stop = w == &window ? nullptr : TabStopMetAt(*w, window);
            stop && stop != &from)
            return stop;
    return &from;
}

// The stops of window in the order it shows them: row by row from the top, each row from the
// left; a control belongs to the row whose first control its middle lies beside.
inline std::vector<QWidget*> TabStopsInShownOrder(QWidget& window)
{
    std::vector<QWidget*> stops = TabStopsInTabOrder(window);
    auto place = [&window](const QWidget* w) {
        return QRect(w->mapTo(&window, QPoint(0, 0)), w->size());
    };
    std::stable_sort(stops.begin(), stops.end(), [&](const QWidget* a, const QWidget* b) {
        return place(a).top() < place(b).top();
    });
    std::vector<QWidget*> shown;
    for (std::size_t first = 0; first < stops.size();) {
        const QRect lead = place(stops[first]);
        std::size_t end = first + 1;
        while (end < stops.size() && place(stops[end]).center().y() <= lead.bottom())
            ++end;
        std::vector<QWidget*> row(stops.begin() + std::ptrdiff_t(first),
                                  stops.begin() + std::ptrdiff_t(end));
        std::stable_sort(row.begin(), row.end(), [&](const QWidget* a, const QWidget* b) {
            return place(a).left() < place(b).left();
        });
        shown.insert(shown.end(), row.begin(), row.end());
        first = end;
    }
    return shown;
}

inline QString TabStopName(const QWidget& w)
{
    return w.objectName().isEmpty() ? QString::fromLatin1(w.metaObject()->className())
                                    : w.objectName();
}

// Where Tab leaves the order window shows: a line for each shown control after which Tab goes
// elsewhere than to the next one shown (round from the last to the first); empty when none.
inline QStringList TabOrderFaults(QWidget& window)
{
    const std::vector<QWidget*> shown = TabStopsInShownOrder(window);
    QStringList faults;
    for (std::size_t i = 0; shown.size() > 1 && i < shown.size(); ++i) {
        const QWidget* reached = NextTabStop(*shown[i], window);
        const QWidget* expected = shown[(i + 1) % shown.size()];
        if (reached != expected)
            faults << QStringLiteral("%1: Tab goes from %2 to %3, shown next is %4")
                          .arg(window.objectName(), TabStopName(*shown[i]), TabStopName(*reached),
                               TabStopName(*expected));
    }
    return faults;
}
