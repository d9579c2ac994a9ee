#pragma once

#include "XDIHost.h"

#include <QPointer>

#include <functional>
#include <map>

class QAction;
class QMenu;

// The window menu of advanced view over a Qt menu: each entry is an action appended to the
// menu, owned by it, and a click on it reports the entry's number.
class XDIWindowMenu final : public TXDIMenu
{
public:
    // menu is lent and must outlive the entries; onClick gets the clicked entry's number.
    XDIWindowMenu(QMenu& menu, std::function<void(int item)> onClick);
    ~XDIWindowMenu() override;

    int AddItem(const QString& caption) override;
    void SetItemCaption(int item, const QString& caption) override;
    void RemoveItem(int item) override;

private:
    QMenu& FMenu;
    std::function<void(int)> FOnClick;
    std::map<int, QPointer<QAction>> FItems;
    int FLastItem = 0;
};
