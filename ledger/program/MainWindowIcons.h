#pragma once

#include <QIcon>
#include <QString>

#include <span>

// The pictures of the main window's commands: one icon of the Oxygen theme per action, per
// drop-down tool button (named by its pop-up menu) and per sub-menu, bundled as resources, so
// they show without any icon theme installed.

struct NamedIcon
{
    const char16_t* Name; // an action, pop-up menu or sub-menu of the main window
    const char16_t* Icon; // the theme's icon name
};

// The sizes bundled for every picture: menus, the advanced tool bar, the simple tool bar.
inline constexpr int kMenuIconSize = 16;
inline constexpr int kAdvancedToolIconSize = 48;
inline constexpr int kSimpleToolIconSize = 72;

std::span<const NamedIcon> MainWindowIcons();
// The bundled picture of a theme icon name at every size there is; null when none is bundled.
QIcon BundledIcon(QStringView iconName);
// The picture of an action or menu of the main window; null for a name without one.
QIcon MainWindowIcon(QStringView name);
