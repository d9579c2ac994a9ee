#pragma once

#include <QImage>
#include <QRect>

// The smallest rectangle holding every pixel that is not white; empty when all are white.
inline QRect Inked(const QImage& image)
{
    QRect inked;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                inked |= QRect(x, y, 1, 1);
    return inked;
}
