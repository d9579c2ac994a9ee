#pragma once

#include <QFrame>
#include <QPointer>

#include <vector>

class QLabel;

// The white squares of the result bar: 8 × 8, centred on the bar, from y = 24 every 32 pixels
// while a square's top is above height − 8 (the first whenever the bar is taller than 24).
std::vector<QRect> ResultBarSquares(int width, int height);

// The narrow strip left of a list window's areas: a grey bar beside the filter panel, the result
// grid and the search strip each, following their places and visibility.
class TObjListSidePanelFrame : public QFrame
{
    Q_OBJECT
public:
    explicit TObjListSidePanelFrame(QWidget* parent = nullptr);

    virtual void PaintBar(QPainter& painter, int width, int height);
    virtual void UpdateBars();
    void FrameResize();

    QWidget* FilterBar;
    QWidget* ResultBar;
    QWidget* SearchBar;
    QLabel* FilterImage;
    QLabel* SearchImage;
    // The list window's areas, not owned.
    QPointer<QWidget> SearchPanel;
    QPointer<QWidget> FilterPanel;
    QPointer<QWidget> ResultPanel;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
