#pragma once

#include <QRect>
#include <QSize>
#include <QString>

// Where a code of bitmap size is drawn in a box: scaled by the box's narrower side's ratio,
// truncated, centred with division toward zero.
QRect QrCodeDrawRect(QSize box, QSize bitmap);

// Content that a click may hand to the desktop: an http or https URL with a host.
bool IsWebLink(const QString& content);
