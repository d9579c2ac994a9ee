#pragma once

#include "IniFile.h"

#include <QString>

#include <map>

// A window's size as the user left it.
struct WindowPlacement
{
    int Width = 0;
    int Height = 0;
    bool Maximized = false;
    friend bool operator==(const WindowPlacement&, const WindowPlacement&) = default;
};

// The sizes of the program's resizable windows by their object names, kept in an INI section
// of their own, one key per window: "width,height,maximised".
class TWindowPlacements
{
public:
    // Null for a window not kept yet.
    const WindowPlacement* Find(const QString& name) const;
    // Names other than plain identifiers and sizes out of range are not kept.
    void Set(const QString& name, const WindowPlacement& placement);

    // Replaces the kept sizes by the section's; values that do not read as a size are skipped.
    void LoadFromIni(const TCustomIniFile& iniFile, const QString& section);
    // The section is written even when empty and ends with the count of its items.
    void SaveToIni(TCustomIniFile& iniFile, const QString& section) const;

    friend bool operator==(const TWindowPlacements&, const TWindowPlacements&) = default;

private:
    std::map<QString, WindowPlacement> FItems;
};
