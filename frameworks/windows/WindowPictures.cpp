/*
 * Saves pictures of windows as PNG files once their pending events have been handled.
 */
#include "WindowPictures.h"

#include <QApplication>
#include <QPixmap>
#include <QString>
#include <QWidget>

using namespace Qt::StringLiterals;

void SettleEvents()
{
    // Handling one event can post further ones, so a single pass may leave layout work waiting.
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

bool SaveShownWindowPicture(QWidget& window, const QString& folder, const QString& name)
{
    SettleEvents();
    return window.grab().save(folder + u'/' + name + u".png"_s);
}

bool SaveWindowPicture(QWidget& window, const QString& folder, const QString& name)
{
    window.show();
    const bool saved = SaveShownWindowPicture(window, folder, name);
    // Runs whether or not the picture was saved.
    window.hide();
    return saved;
}
