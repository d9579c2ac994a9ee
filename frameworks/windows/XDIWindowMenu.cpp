/*
 * Maps entry numbers to the Qt actions that stand for them, so that later captions, removals and
 * clicks can go by number; numbers not in the map are ignored.
 */
#include "XDIWindowMenu.h"

#include "TypedField.h"

#include <QAction>
#include <QMenu>

XDIWindowMenu::XDIWindowMenu(QMenu& menu, std::function<void(int item)> onClick)
    : FMenu(menu), FOnClick(std::move(onClick))
{}

XDIWindowMenu::~XDIWindowMenu()
{
    // The menu may already have deleted an action; its QPointer is then null and the delete does
    // nothing.
    for (const auto& [item, action] : FItems)
        delete action.data();
}

int XDIWindowMenu::AddItem(const QString& caption)
{
    // Counts up only, so a removed entry's number is not given out again.
    const int item = ++FLastItem;
    QAction* action = FMenu.addAction(caption);
    // Another window brought forward leaves the active one as it is, whatever it holds.
    MarkLeaving(*action);
    QObject::connect(action, &QAction::triggered, &FMenu, [this, item] {
        if (FOnClick)
            FOnClick(item);
    });
    FItems[item] = action;
    return item;
}

void XDIWindowMenu::SetItemCaption(int item, const QString& caption)
{
    if (const auto it = FItems.find(item); it != FItems.end() && it->second)
        it->second->setText(caption);
}

void XDIWindowMenu::RemoveItem(int item)
{
    if (const auto it = FItems.find(item); it != FItems.end()) {
        delete it->second.data();
        FItems.erase(it);
    }
}
