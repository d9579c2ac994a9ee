#pragma once

#include <QMenu>

class QAction;

// The context menu for edit fields. Current systems give every edit field a context menu of its
// own, so this menu stays empty, enables nothing and is attached to nothing; it exists so the
// language update finds an object of its class and name.
class TEditMenu : public QMenu
{
    Q_OBJECT
    Q_PROPERTY(bool AutoEnable READ AutoEnable WRITE SetAutoEnable)

public:
    explicit TEditMenu(QWidget* parent = nullptr);

    static bool IsWindows7() { return true; } // a current system: the menu gets no items
    static void AttachToControls(QObject* container);

    bool AutoEnable() const { return FAutoEnable; }
    void SetAutoEnable(bool value) { FAutoEnable = value; }

private:
    bool FAutoEnable = false;
};

// The library's one edit menu, made on the first call; it lives until the library is unloaded.
TEditMenu* GetEditMenu();
