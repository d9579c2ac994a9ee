// Feeds arbitrary bytes through the language reader, the header reader and the shell build, then
// looks texts up and writes the shell back, as a loaded language file would be used.
#include "IniText.h"
#include "LanguageShell.h"
#include "ShellBuilder.h"
#include "ShellEditor.h"
#include "TextLookup.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>

using namespace Guilingo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool quiet = [] { return std::freopen("/dev/null", "w", stdout) != nullptr; }();
    (void)quiet;
    TMemoryStream bytes(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    LangHeader header;
    LoadHeaderFromStream(bytes, header);
    CIniFile model;
    if (!model.LoadFromStream(bytes))
        return 0;
    LanguageShell shell;
    BuildShell(shell, model);
    const TArgsList args{QStringLiteral("x"), QStringLiteral("%s")};
    for (std::size_t s = 0; s < shell.sections.Count(); ++s) {
        const LanguageShell::Section& section = shell.sections.At(s);
        for (std::size_t l = 0; l < section.Count(); ++l) {
            GetText(shell, section.name, section.At(l).key, args);
            GetText(shell, section.name, QByteArrayLiteral("missing"), args);
            GetListItemCount(shell, unsigned(s), section.At(l).key);
        }
    }
    const QByteArray saved = WriteShellText(shell);
    CIniFile reread;
    reread.LoadText(&saved);
    return 0;
}
