/*
 * Loads a resource picture through a reader pinned to PNG.
 */
#include "BundledPictures.h"

#include <QImageReader>

QPixmap ReadBundledPng(const QString& path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImageReader(&reader);
}
