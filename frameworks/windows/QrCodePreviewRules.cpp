/*
 * Works out where a code picture fits in a box and whether a text is a web address.
 */
#include "QrCodePreviewRules.h"

#include <QUrl>

QRect QrCodeDrawRect(QSize box, QSize bitmap)
{
    if (bitmap.width() <= 0 || bitmap.height() <= 0)
        return {};
    // A 25 by 25 bitmap in a 400 by 300 box scales by 12 and lands at (50, 0), 300 by 300.
    const double scale = box.width() < box.height() ? double(box.width()) / bitmap.width()
                                                    : double(box.height()) / bitmap.height();
    const int w = int(bitmap.width() * scale);
    const int h = int(bitmap.height() * scale);
    return QRect((box.width() - w) / 2, (box.height() - h) / 2, w, h);
}

bool IsWebLink(const QString& content)
{
    const QUrl url(content.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}
