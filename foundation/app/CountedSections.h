#pragma once

#include "IniFile.h"

#include <QString>
#include <QStringList>

// Sections of one key per item (window sizes, books' views) end with the number of their items,
// so a settings text cut inside such a section is told from a whole one.

// The items' keys of such a section, the count left out.
QStringList CountedSectionItems(const TCustomIniFile& iniFile, const QString& section);
// Ends the section written with its items by their count.
void WriteSectionCount(TCustomIniFile& iniFile, const QString& section);
// The section holds its count and exactly as many items.
bool CountedSectionWhole(const TCustomIniFile& iniFile, const QString& section);
