#pragma once

#include <QString>
#include <QStringView>

// What the foundation asks of the interface language: texts by section and key, and items of
// list values. The language client installs its implementation at start-up; until then (and in
// programs without a language library) every text is empty and the callers use their fallbacks.
class LanguageTexts
{
public:
    virtual ~LanguageTexts() = default;
    // The text of key in section of the active language; empty when there is none.
    virtual QString Text(QStringView section, QStringView key) const = 0;
    // Item index (from 0) of the list value key in section; empty when there is none.
    virtual QString ListItem(QStringView section, QStringView key, int index) const = 0;
};

// The installed texts, or an empty set when none is installed.
const LanguageTexts& CurrentLanguageTexts();
// Not owned: texts must outlive its installation; nullptr restores the empty set.
void InstallLanguageTexts(const LanguageTexts* texts);
