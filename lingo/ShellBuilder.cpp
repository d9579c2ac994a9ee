/*
 * Turns a parsed INI model into a language header or into the sections of a shell. The header
 * loaders differ in their source, but each restricts the model to "HEAD" before loading and leaves
 * the verdict to ParseHeader. BuildShell works on a fully loaded model and does not touch the
 * shell's header, so the caller has to set that itself.
 */
#include "ShellBuilder.h"

#include "AnsiCodePage.h"
#include "IniText.h"
#include "LanguageShell.h"
#include "ValueEscapes.h"

namespace Guilingo {

namespace {

const QByteArray kHead = QByteArrayLiteral("HEAD");
const QByteArray kSymbol = QByteArrayLiteral("Symbol");
const QByteArray kName = QByteArrayLiteral("Name");

QByteArray StripControls(const QByteArray& key)
{
    // Strips bytes up to 0x20 from both ends and keeps those inside. The cast matters where char
    // is signed: Windows-1250 letters from 0x80 up would be negative and would be cut off too.
    qsizetype start = 0;
    qsizetype end = key.size();
    while (start < end && static_cast<unsigned char>(key[start]) <= 0x20)
        ++start;
    while (end > start && static_cast<unsigned char>(key[end - 1]) <= 0x20)
        --end;
    return key.mid(start, end - start);
}

} // namespace

bool ParseHeader(const CIniFile& model, LangHeader& header)
{
    const int head = model.FindSection(kHead);
    // Tested before anything is written, so a model lacking either entry leaves the header as it
    // was.
    if (head < 0 || model.FindEntry(head, kSymbol) < 0 || model.FindEntry(head, kName) < 0)
        return false;
    header.Name = model.EntryText(kHead, kName, {});
    header.Symbol = AnsiFromWide(model.EntryText(kHead, kSymbol, {}));
    return !header.Name.isEmpty() && !header.Symbol.isEmpty();
}

bool LoadHeaderFromFile(const QByteArray& path, LangHeader& header)
{
    CIniFile model;
    model.SetFilePath(path);
    model.KeepEntriesOf(kHead);
    if (!model.LoadFromFile())
        return false;
    const bool complete = ParseHeader(model, header);
    header.FileName = path;
    return complete;
}

bool LoadHeaderFromStream(TMemoryStream& stream, LangHeader& header)
{
    CIniFile model;
    model.KeepEntriesOf(kHead);
    // The result is not checked: if too little was read, ParseHeader misses its entries and
    // returns false.
    model.LoadFromStream(stream);
    header.FileName.clear();
    return ParseHeader(model, header);
}

bool LoadHeaderFromResource(int id, LangHeader& header)
{
    CIniFile model;
    model.KeepEntriesOf(kHead);
    model.LoadFromResource(id);
    header.FileName.clear();
    return ParseHeader(model, header);
}

void BuildShell(LanguageShell& shell, const CIniFile& model)
{
    shell.sections.Clear();
    for (int s = 0; s < model.SectionCount(); ++s) {
        // A repeated section joins the first of its name, so no entry is lost to an empty
        // later header; later keys still replace earlier ones.
        const QByteArray sectionName = model.SectionName(s);
        LanguageShell::Section* section = FindSection(shell.sections, sectionName);
        if (!section) {
            auto owned = std::make_unique<LanguageShell::Section>(sectionName, &shell.sections);
            // The pointer is taken before the move and stays valid, because the container stores
            // the owner and not the section itself.
            section = owned.get();
            shell.sections.AddPlain(std::move(owned));
        }
        for (int e = 0; e < model.EntryCount(s); ++e) {
            const QByteArray name = model.EntryName(s, e);
            if (name.isEmpty())
                continue;
            auto line = std::make_unique<LanguageShell::Line>();
            line->key = StripControls(name);
            line->value = model.EntryText(s, e, {});
            DecodeRawValue(line->value);
            // With k=1 and m=2 in the first section and k=3 in a repeated one, the result is m=2,
            // k=3: the replaced key moves to the end.
            section->Add(std::move(line));
        }
    }
}

} // namespace Guilingo
