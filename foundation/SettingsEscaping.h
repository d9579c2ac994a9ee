#pragma once

#include <QString>

// How settings files escape the texts they store (the settings layer's EncodeSpecialChars and
// DecodeSpecialChars). The classes that write their own keys take it from their caller.
class SettingsEscaping
{
public:
    virtual ~SettingsEscaping() = default;
    virtual QString EncodeSpecialChars(const QString& text) const = 0;
    virtual QString DecodeSpecialChars(const QString& text) const = 0;
};
