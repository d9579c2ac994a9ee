#pragma once

#include "LanguageShell.h"
#include "LanguageTexts.h"

class QObject;

// The calculators' language file (data/calculators/calculators.lng, compiled in): the texts of
// the suite's shared windows that a calculator opens (the date picker, the print preview, its
// progress and page range) and of the printing's messages. The calculators' own windows carry
// their texts themselves; no language library is loaded.
class CalcLanguage final : public LanguageTexts
{
public:
    // Reads the file; an unreadable one leaves every text empty.
    CalcLanguage();

    QString Text(QStringView section, QStringView key) const override;
    QString ListItem(QStringView section, QStringView key, int index) const override;
    // Gives every window of the application that has a section of its name its texts.
    void ApplyToWindows(QObject* application) const;

private:
    Guilingo::LanguageShell FShell;
};
