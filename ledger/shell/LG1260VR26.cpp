/*
 * Sets up the company's main window and carries out the commands passed to it. A "close" command
 * goes through close() and so reaches closeEvent, where the close sequence can still refuse it; an
 * unknown command is ignored.
 */
#include "LG1260VR26.h"

#include "AppCommons.h"
#include "CompanyFiles.h"
#include "ShellServices.h"

#include <QCloseEvent>

TLG1260VR26::TLG1260VR26(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("LG1260VR26"));
    setWindowTitle(MyApp().Title());
    resize(1024, 700);
}

void TLG1260VR26::HandleCommand(const QByteArray& command)
{
    if (command == "activate") {
        // raise and activateWindow leave a minimized window minimized, so it is restored first.
        if (isMinimized())
            showNormal();
        raise();
        activateWindow();
    } else if (command == "close") {
        close();
    }
}

void TLG1260VR26::closeEvent(QCloseEvent* event)
{
    const bool mayClose = SaveBeforeClose([this] {
        for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->isWindow())
                child->close();
    });
    if (mayClose)
        event->accept();
    else
        event->ignore();
}
