#pragma once

#include <QList>
#include <QStringList>

class QWidget;

// The texts a user would find missing in windows: each window without a caption by its name, and
// each label and button that would show (not hidden within its window) with an empty text and no
// picture, as "window/control".
QStringList BlankTexts(const QList<QWidget*>& windows);
