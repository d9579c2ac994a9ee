/*
 * Saves a widget as a PNG by showing it briefly, which needs a running QApplication.
 */
#include "WindowPictures.h"

#include <QApplication>
#include <QPixmap>
#include <QString>
#include <QWidget>

using namespace Qt::StringLiterals;

void SettleEvents()
{
    // Handling one event may post others, so several passes are made.
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

bool SaveWindowPicture(QWidget& window, const QString& folder, const QString& name)
{
    window.show();
    SettleEvents();
    const bool saved = window.grab().save(folder + u'/' + name + u".png"_s);
    window.hide();
    return saved;
}
