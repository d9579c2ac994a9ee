#pragma once

#include "IniFile.h"

// The settings files' INI class: floating-point values are written and read with "." whatever
// the user's locale, and an unreadable number reads as 0 (not as the default).
class TDBSafeMemIniFile : public TMemIniFile
{
public:
    TDBSafeMemIniFile() = default;
    // Reads the file at path when it exists; throws EFOpenError / EReadError when it cannot.
    explicit TDBSafeMemIniFile(const QString& fileName) : TMemIniFile(fileName) {}

    // The default when the trimmed text is empty or the key missing; else SafeIniStrToFloat.
    double ReadFloat(const QString& section, const QString& key,
                     double defaultValue) const override;
    void WriteFloat(const QString& section, const QString& key, double value) override;
};

// "." as decimal separator, no grouping; 0 for a text that is not a number.
double SafeIniStrToFloat(const QString& text);
// The general form with up to 15 significant digits and "." (23, 0.5, 45321.5).
QString SafeIniFloatToStr(double value);
