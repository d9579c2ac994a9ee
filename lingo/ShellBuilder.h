#pragma once

#include "LingoTypes.h"

#include <QByteArray>

namespace Guilingo {

class CIniFile;
class LanguageShell;

// Takes Symbol and Name from section "HEAD". True when both are present and non-empty; when
// both entries exist the record takes what they hold even if one is empty.
bool ParseHeader(const CIniFile& model, LangHeader& header);
// FileName becomes path whenever the file could be read.
bool LoadHeaderFromFile(const QByteArray& path, LangHeader& header);
// FileName becomes empty; what the reader got before a bad line still counts.
bool LoadHeaderFromStream(TMemoryStream& stream, LangHeader& header);
bool LoadHeaderFromResource(int id, LangHeader& header);

// Replaces the shell's sections by those of the model; values are decoded from raw form and
// entries with an empty name are dropped. The header is left alone.
void BuildShell(LanguageShell& shell, const CIniFile& model);

} // namespace Guilingo
