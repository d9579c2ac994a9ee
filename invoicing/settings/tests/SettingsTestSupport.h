#pragma once

#include "AppSettingsBase.h"
#include "DBSafeIniFiles.h"
#include "DocumentTemplates.h"
#include "LibraryBinding.h"

#include <QString>

#include <memory>
#include <ostream>

// The settings cipher of the real typeset.so, installed for the life of the object.
class TypesetCipherScope
{
public:
    TypesetCipherScope();
    ~TypesetCipherScope();
    TypesetCipherScope(const TypesetCipherScope&) = delete;
    TypesetCipherScope& operator=(const TypesetCipherScope&) = delete;

private:
    LibraryBinding FBinding;
    std::unique_ptr<SettingsCipher> FCipher;
};

// An INI object holding the text (lines separated by "\n").
TDBSafeMemIniFile IniOf(const QString& text);

// The footer rule the tests' templates carry.
const AdFooterRule& TestFooterRule();

// The grid as rows of stored item codes ("2 5|3 6|..."), for short expectations.
QString GridOf(const TDocumentTemplate& t);

// Failures show texts as text.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
