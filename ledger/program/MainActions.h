#pragma once

#include <QString>

#include <span>

// The commands of the main window as data: every action with its category, short-cut and
// caption, the menus, pop-up menus and tool bars that refer to them. Menu items and tool
// buttons only name actions; what an action does is registered in MainActionHandlers.

struct MainActionDef
{
    const char16_t* Name;
    const char16_t* Category;
    const char16_t* ShortCut; // empty for none
    const char16_t* Caption;  // the form's caption, in the embedded Polish
    bool CaptionFromLanguage; // OnShellLoaded replaces it by the "LG1260VR26" key of its name
    const char16_t* Hint;     // empty for none
    // The command works on the open windows themselves (switches the company or the view): a
    // refused field in the active window stops it. Every other command opens a window of its
    // own, the help or a calculator, or leaves, and reads nothing of the active window.
    bool OverOpenWindows = false;
};

// One line of a menu: an action name ("A..."), a separator ("-"), or a sub-menu, whose items
// follow it one level deeper. Level 0 lines are the main menu's own menus.
struct MenuLine
{
    int Level;
    const char16_t* Name;    // action, "-", or the sub-menu's component name
    const char16_t* Caption; // sub-menus only
    bool Hidden = false;     // sub-menus only
};

// A tool button: an action, or a drop-down button that opens the named pop-up menu; "-" is a
// separator. The button shows the picture of its action or of its menu (MainWindowIcons).
struct ToolButtonDef
{
    const char16_t* Name;
    const char16_t* Action;   // empty for a drop-down button
    const char16_t* DropDown; // pop-up menu of a drop-down button
};

struct PopupMenuDef
{
    const char16_t* Name;
    std::span<const char16_t* const> Items;
};

std::span<const MainActionDef> MainActionDefs();
std::span<const MenuLine> MainMenuLines();
std::span<const PopupMenuDef> MainPopupMenus();
std::span<const ToolButtonDef> SimpleToolButtons();
std::span<const ToolButtonDef> AdvancedToolButtons();
// The menu items whose captions the language section "LG1260VR26" also carries.
std::span<const char16_t* const> LanguageMenuItems();
