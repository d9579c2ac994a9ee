#pragma once

#include <QObject>
#include <QPointer>

class QWidget;
class TWindowPlacements;

// A window's kept size applied when it first shows: its size, bounded by its screen, or
// maximised. Windows of a fixed size are left alone.
void RestoreWindowPlacement(QWidget& window, const TWindowPlacements& placements);
// The window's size as the user left it (its normal size when maximised).
void RememberWindowPlacement(const QWidget& window, TWindowPlacements& placements);

// Keeps the sizes of the program's resizable top-level windows in the settings: each window
// takes its kept size when it first shows and gives it back when it hides. The main window
// is left to its view mode.
class TWindowPlacementKeeper : public QObject
{
public:
    explicit TWindowPlacementKeeper(QWidget* mainWindow = nullptr);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool IsKept(const QWidget& window) const;

    QPointer<QWidget> FMainWindow;
};
