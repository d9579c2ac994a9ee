/*
 * Draws a narrow strip of grey bars beside the filter, result and search panels of a list, each
 * bar following its panel's height. The bars are plain widgets painted through eventFilter.
 * FrameResize copies the panels' positions, and UpdateBars does that and also matches the bars'
 * visibility to the panels. The panels' vertical coordinates are used directly, so they must share
 * this frame's vertical origin.
 */
#include "ObjListSidePanelFrame.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

QPixmap Picture(bool magnifier)
{
    QPixmap pixmap(12, 12);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QPen(Qt::darkGray, 2));
    if (magnifier) {
        painter.drawEllipse(1, 1, 6, 6);
        painter.drawLine(7, 7, 11, 11);
    } else {
        const QPolygon funnel({QPoint(0, 1), QPoint(11, 1), QPoint(7, 6), QPoint(7, 11),
                               QPoint(4, 11), QPoint(4, 6)});
        painter.drawPolygon(funnel);
    }
    return pixmap;
}

QRect AreaOf(const QWidget* area)
{
    return area ? area->geometry() : QRect();
}

} // namespace

std::vector<QRect> ResultBarSquares(int width, int height)
{
    std::vector<QRect> squares;
    // The first square needs only height > 24, later ones top < height - 8. A height of 100 gives
    // tops 24, 56 and 88; a height of 24 gives none.
    for (int top = 24; top == 24 ? height > 24 : top < height - 8; top += 32)
        squares.emplace_back(width / 2 - 4, top, 8, 8);
    return squares;
}

TObjListSidePanelFrame::TObjListSidePanelFrame(QWidget* parent) : QFrame(parent)
{
    setObjectName(u"ObjListSidePanelFrame"_s);
    auto bar = [this](const QString& name) {
        auto* widget = new QWidget(this);
        widget->setObjectName(name);
        // Routes the bar's paint events to eventFilter below, which spares a widget subclass for
        // the bars.
        widget->installEventFilter(this);
        return widget;
    };
    FilterBar = bar(u"FilterBar"_s);
    ResultBar = bar(u"ResultBar"_s);
    SearchBar = bar(u"SearchBar"_s);
    // Created after the bars, the images lie above them as later siblings; they are children of
    // the frame, not of a bar.
    FilterImage = new QLabel(this);
    FilterImage->setObjectName(u"FilterImage"_s);
    FilterImage->setPixmap(Picture(false));
    FilterImage->adjustSize();
    SearchImage = new QLabel(this);
    SearchImage->setObjectName(u"SearchImage"_s);
    SearchImage->setPixmap(Picture(true));
    SearchImage->adjustSize();
}

void TObjListSidePanelFrame::PaintBar(QPainter& painter, int width, int height)
{
    painter.fillRect(0, 0, width, height, QColor(192, 192, 192));
}

bool TObjListSidePanelFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        // The cast holds because the filter is installed on the three bars only, all of them
        // widgets.
        auto* bar = static_cast<QWidget*>(watched);
        QPainter painter(bar);
        PaintBar(painter, bar->width(), bar->height());
        if (bar == ResultBar)
            for (const QRect& square : ResultBarSquares(bar->width(), bar->height()))
                painter.fillRect(square, Qt::white);
        // Returning true ends the event here, so the bar's own painting does not follow.
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

void TObjListSidePanelFrame::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    FrameResize();
}

void TObjListSidePanelFrame::FrameResize()
{
    // All bars are placed only once the result panel is linked; the filter and search panels are
    // optional.
    if (!ResultPanel)
        return;
    const int barWidth = width() - 1;
    const QRect result = AreaOf(ResultPanel);
    if (FilterPanel) {
        const QRect filter = AreaOf(FilterPanel);
        FilterBar->setGeometry(0, filter.top() + 1, barWidth, filter.height() - 2);
        FilterImage->move((barWidth - FilterImage->width()) / 2,
                          (FilterBar->height() - FilterImage->height()) / 2);
    }
    if (SearchPanel) {
        // The search bar starts one pixel below the result panel: a top of 40 and a height of 200
        // give 241.
        const int top = result.top() + result.height() + 1;
        SearchBar->setGeometry(0, top, barWidth, height() - result.top() - result.height());
        // The bar's y is added because the image is positioned in the frame's coordinates.
        SearchImage->move((barWidth - SearchImage->width()) / 2,
                          (SearchBar->height() - SearchImage->height()) / 2 + SearchBar->y());
    }
    // One pixel is left free at each end: a panel at 40 with height 200 gets a bar at 41 with
    // height 198.
    ResultBar->setGeometry(0, result.top() + 1, barWidth, result.height() - 2);
}

void TObjListSidePanelFrame::UpdateBars()
{
    // Panels can move without this frame being resized, so the geometry is refreshed before the
    // bars are shown.
    FrameResize();
    // isVisibleTo the parent tells whether the panel itself is hidden; isVisible would also be
    // false while the window is not yet shown.
    const bool filter = FilterPanel && FilterPanel->isVisibleTo(FilterPanel->parentWidget());
    const bool result = ResultPanel && ResultPanel->isVisibleTo(ResultPanel->parentWidget());
    const bool search = SearchPanel && SearchPanel->isVisibleTo(SearchPanel->parentWidget());
    FilterBar->setVisible(filter);
    FilterImage->setVisible(filter);
    ResultBar->setVisible(result);
    SearchBar->setVisible(search);
    SearchImage->setVisible(search);
}
