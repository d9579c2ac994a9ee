#pragma once

#include "LingoTypes.h"

#include <QByteArray>

#include <vector>

namespace Guilingo {

class LanguageShell;

// Each load reads the header of the (first) source, then the whole text, and only then replaces
// the shell's header and sections; a failure leaves the shell as it was. Parts are joined into
// one text; missing parts after the first are skipped.
bool LoadShellFile(LanguageShell& shell, const QByteArray& path);
bool LoadShellFiles(LanguageShell& shell, const std::vector<QByteArray>& paths);
bool LoadShellResource(LanguageShell& shell, int id);
bool LoadShellResources(LanguageShell& shell, const std::vector<int>& ids);
bool LoadShellStream(LanguageShell& shell, TMemoryStream& stream);
bool LoadShellStreams(LanguageShell& shell, const std::vector<TMemoryStream*>& streams);

// Replaces list by the headers of the language files matching pathmask (a folder and a file
// pattern with * and ?); answers the new size.
unsigned LoadAvailableHeaders(std::vector<LangHeader>& list, const QByteArray& pathmask);

// Writes embedded data id out to path unchanged; false when there is none or writing fails.
bool RestoreLngFile(const QByteArray& path, int id);

} // namespace Guilingo
