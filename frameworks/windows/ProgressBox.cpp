/*
 * Paints 15 by 15 check-box pictures for three states, from images made on first use, either at a
 * given point or centred in a rectangle.
 */
#include "ProgressBox.h"

#include <QImage>
#include <QPainter>

namespace {

constexpr int kSize = 15;

// The pictures are drawn once, on first use, and kept for the process.
QImage MakeBox(int state)
{
    QImage image(kSize, kSize, QImage::Format_RGB888);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(QColor(28, 81, 128));
    p.drawRect(0, 0, kSize - 1, kSize - 1);
    if (state == 1) {
        QPen pen(QColor(33, 33, 33), 2);
        p.setPen(pen);
        p.setRenderHint(QPainter::Antialiasing);
        p.drawPolyline(QPolygonF({QPointF(3.5, 7.5), QPointF(6, 10.5), QPointF(11.5, 4)}));
    } else if (state == 0) {
        // The filled square covers pixels 4 to 10, which leaves four pixels on each side of the
        // 15.
        p.fillRect(4, 4, kSize - 8, kSize - 8, QColor(120, 120, 120));
    }
    return image;
}

const QImage* Picture(int state)
{
    static const QImage checked = MakeBox(1);
    static const QImage half = MakeBox(0);
    static const QImage unchecked = MakeBox(-1);
    switch (state) {
    case 1:
        return &checked;
    case 0:
        return &half;
    case -1:
        return &unchecked;
    default:
        return nullptr;
    }
}

} // namespace

void DrawProgressBox(QPainter& canvas, int x, int y, int state)
{
    if (const QImage* picture = Picture(state))
        canvas.drawImage(x, y, *picture);
}

void DrawProgressBoxCentered(QPainter& canvas, int left, int top, int right, int bottom, int state)
{
    // State 1 has a picture, so the pointer is not null here, and the three pictures share one
    // size.
    const QSize size = Picture(1)->size();
    const int width = right - left + 1;
    const int height = bottom - top + 1;
    // With top 0 and bottom 19 the height is 20, and the picture starts at (20 - 15) / 2 = 2.
    if (size.height() < height)
        top += (height - size.height()) / 2;
    if (size.width() < width)
        left += (width - size.width()) / 2;
    DrawProgressBox(canvas, left, top, state);
}
