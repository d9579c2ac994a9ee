/*
 * Loads shells from files, resources or streams, lists the available headers and writes embedded
 * language data back to disk. The shell loaders hand two callbacks to Load, which reads the source
 * once for the header and once for the content. With several parts the header comes from the
 * first, so that one must exist and be complete.
 */
#include "ShellLoader.h"

#include "AnsiCodePage.h"
#include "AtomicFile.h"
#include "Exception.h"
#include "HostSettings.h"
#include "IniText.h"
#include "LanguageShell.h"
#include "ShellBuilder.h"

#include <QDir>
#include <QFileInfo>

#include <functional>

namespace Guilingo {

namespace {

bool Load(LanguageShell& shell, const std::function<bool(LangHeader&)>& readHeader,
          const std::function<bool(CIniFile&)>& readContent, const QByteArray& path = {})
{
    // Both reads go into local objects, so the shell is changed only after the last step that can
    // return false. A backup held by the shell is not replaced or dropped.
    LangHeader header;
    if (!readHeader(header))
        return false;
    CIniFile model(path);
    if (!readContent(model))
        return false;
    shell.header = std::move(header);
    BuildShell(shell, model);
    return true;
}

} // namespace

bool LoadShellFile(LanguageShell& shell, const QByteArray& path)
{
    // The callbacks capture by reference, which holds because Load runs them before it returns.
    return Load(
        shell, [&](LangHeader& h) { return LoadHeaderFromFile(path, h); },
        [](CIniFile& m) { return m.LoadFromFile(); }, path);
}

bool LoadShellFiles(LanguageShell& shell, const std::vector<QByteArray>& paths)
{
    if (paths.empty())
        return false;
    return Load(
        shell, [&](LangHeader& h) { return LoadHeaderFromFile(paths.front(), h); },
        [&](CIniFile& m) { return m.LoadFromFiles(paths); }, paths.front());
}

bool LoadShellResource(LanguageShell& shell, int id)
{
    return Load(
        shell, [&](LangHeader& h) { return LoadHeaderFromResource(id, h); },
        [&](CIniFile& m) { return m.LoadFromResource(id); });
}

bool LoadShellResources(LanguageShell& shell, const std::vector<int>& ids)
{
    if (ids.empty())
        return false;
    return Load(
        shell, [&](LangHeader& h) { return LoadHeaderFromResource(ids.front(), h); },
        [&](CIniFile& m) { return m.LoadFromResources(ids); });
}

bool LoadShellStream(LanguageShell& shell, TMemoryStream& stream)
{
    return Load(
        shell, [&](LangHeader& h) { return LoadHeaderFromStream(stream, h); },
        [&](CIniFile& m) { return m.LoadFromStream(stream); });
}

bool LoadShellStreams(LanguageShell& shell, const std::vector<TMemoryStream*>& streams)
{
    if (streams.empty() || !streams.front())
        return false;
    // A vector of plain pointers does not convert to one of const pointers, so the list is copied.
    // Only the first pointer has been checked for null.
    const std::vector<const TMemoryStream*> parts(streams.begin(), streams.end());
    return Load(
        shell, [&](LangHeader& h) { return LoadHeaderFromStream(*streams.front(), h); },
        [&](CIniFile& m) { return m.LoadFromStreams(parts); });
}

unsigned LoadAvailableHeaders(std::vector<LangHeader>& list, const QByteArray& pathmask)
{
    list.clear();
    const qsizetype cut = pathmask.lastIndexOf('/');
    // A mask without a folder looks in the current folder.
    const QByteArray folder = cut < 0 ? QByteArray() : pathmask.left(cut + 1);
    const QString pattern = WideFromAnsi(cut < 0 ? pathmask : pathmask.mid(cut + 1));
    const QDir dir(folder.isEmpty() ? QDir::currentPath() : WideFromAnsi(folder));
    // Hidden and system entries would be left out without their flags. Unsorted means that the
    // order of the resulting list is not fixed.
    const QStringList names = dir.entryList(
        {pattern}, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
        QDir::Unsorted);
    for (const QString& name : names) {
        LangHeader header;
        // Matching the pattern is not enough: an entry without a readable, complete header is left
        // out.
        if (LoadHeaderFromFile(folder + AnsiFromWide(name), header))
            list.push_back(std::move(header));
    }
    return unsigned(list.size());
}

bool RestoreLngFile(const QByteArray& path, int id)
{
    const std::optional<QByteArray> bytes = FindResourceData(id);
    // Checked first, so that nothing is written when the data does not exist.
    if (!bytes || path.isEmpty())
        return false;
    try {
        AtomicWriteFile(WideFromAnsi(path), *bytes);
    } catch (const Exception&) {
        return false;
    }
    return true;
}

} // namespace Guilingo
