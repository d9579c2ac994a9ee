/*
 * An event filter that carries window sizes between widgets and the settings, keyed by object
 * name. A Show event restores the stored size once per window object; each Hide event stores the
 * current one, so the next window of that name opens with it.
 */
#include "WindowPlacementKeeper.h"

#include "AppSettings.h"
#include "WindowPlacements.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

namespace {

// Set on a window once it took its kept size: a window shown again keeps the size it has.
constexpr char kRestoredProperty[] = "lgPlacementRestored";

bool IsFixedSize(const QWidget& window)
{
    return window.minimumSize() == window.maximumSize();
}

} // namespace

void RestoreWindowPlacement(QWidget& window, const TWindowPlacements& placements)
{
    const WindowPlacement* placement = placements.Find(window.objectName());
    if (!placement || IsFixedSize(window))
        return;
    QSize size(placement->Width, placement->Height);
    if (const QScreen* screen = window.screen())
        size = size.boundedTo(screen->availableGeometry().size());
    // The minimum is applied last and so wins over the screen: 1600x900 kept, 1280x720 available
    // and a 1300x600 minimum give 1280x720, then 1300x720.
    window.resize(size.expandedTo(window.minimumSize()));
    if (placement->Maximized)
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
}

void RememberWindowPlacement(const QWidget& window, TWindowPlacements& placements)
{
    if (IsFixedSize(window))
        return;
    const bool maximized = window.isMaximized();
    // While maximised, size() is the enlarged size; storing it would lose the size to return to.
    const QSize size = maximized ? window.normalGeometry().size() : window.size();
    placements.Set(window.objectName(), {size.width(), size.height(), maximized});
}

TWindowPlacementKeeper::TWindowPlacementKeeper(QWidget* mainWindow) : FMainWindow(mainWindow)
{}

bool TWindowPlacementKeeper::IsKept(const QWidget& window) const
{
    const Qt::WindowType type = window.windowType();
    // The name is the storage key, so a nameless window cannot be kept. A null FMainWindow
    // excludes no window.
    return window.isWindow() && (type == Qt::Window || type == Qt::Dialog) &&
           &window != FMainWindow.data() && !window.objectName().isEmpty() &&
           !window.objectName().startsWith(u"qt_");
}

bool TWindowPlacementKeeper::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type == QEvent::Show || type == QEvent::Hide) && watched->isWidgetType()) {
        auto& window = static_cast<QWidget&>(*watched);
        if (IsKept(window)) {
            if (type == QEvent::Hide) {
                RememberWindowPlacement(window, Settings().WindowPlacements);
            } else if (!window.property(kRestoredProperty).toBool()) {
                // Marked even when nothing is stored, so a later show leaves the size alone.
                window.setProperty(kRestoredProperty, true);
                RestoreWindowPlacement(window, Settings().WindowPlacements);
            }
        }
    }
    return QObject::eventFilter(watched, event);
}
