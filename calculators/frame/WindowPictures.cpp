#include "WindowPictures.h"

#include "BaseForm.h"

#include <QApplication>
#include <QDir>
#include <QWidget>

using namespace Qt::StringLiterals;

bool SaveWindowPictures(const QString& folder, const QString& program)
{
    QDir().mkpath(folder);
    bool saved = true;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!qobject_cast<TBaseForm*>(window))
            continue;
        const bool wasShown = window->isVisible();
        window->show();
        // Laid out and painted as the event loop would.
        QApplication::processEvents();
        const QString name = program + u'-' + window->objectName() + u".png"_s;
        saved = window->grab().save(QDir(folder).filePath(name)) && saved;
        if (!wasShown)
            window->hide();
    }
    return saved;
}
