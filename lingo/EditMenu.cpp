#include "EditMenu.h"

#include <QCoreApplication>

#include <memory>

namespace {

std::unique_ptr<TEditMenu>& EditMenuSlot()
{
    static std::unique_ptr<TEditMenu> menu;
    return menu;
}

} // namespace

TEditMenu::TEditMenu(QWidget* parent) : QMenu(parent)
{
    setObjectName(QStringLiteral("EditMenu"));
}

void TEditMenu::AttachToControls(QObject* /*container*/)
{
    // Current systems keep the fields' own context menus: there is nothing to attach.
}

TEditMenu* GetEditMenu()
{
    auto& menu = EditMenuSlot();
    if (!menu) {
        menu = std::make_unique<TEditMenu>();
        // A widget must go before the application object does.
        qAddPostRoutine([] { EditMenuSlot().reset(); });
    }
    return menu.get();
}
