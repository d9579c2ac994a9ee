/*
 * Edits a shell by position, writes it out as text and keeps one backup of its sections. Positions
 * are checked before use, and they are valid only until the next change, since adding, deleting or
 * moving can shift the others. Both save functions send the text built by WriteShellText and turn
 * an Exception into false. The backup covers the sections but not the header.
 */
#include "ShellEditor.h"

#include "AnsiCodePage.h"
#include "AtomicFile.h"
#include "Exception.h"
#include "LanguageShell.h"
#include "Stream.h"
#include "ValueEscapes.h"

using namespace Qt::StringLiterals;

namespace Guilingo {

bool SetValue(LanguageShell& shell, unsigned section, unsigned value, QString text, bool fromRaw)
{
    if (!shell.ValidLine(section, value))
        return false;
    if (fromRaw)
        DecodeRawValue(text);
    // Done for raw and plain input alike, and after decoding, so that it sees the text in the form
    // that is stored.
    EscapePercent(text);
    shell.sections.At(section).At(value).value = std::move(text);
    return true;
}

bool SetValueName(LanguageShell& shell, unsigned section, unsigned value, const QByteArray& name)
{
    if (!shell.ValidLine(section, value))
        return false;
    shell.sections.At(section).Rename(value, name);
    return true;
}

bool SetSectionName(LanguageShell& shell, unsigned section, const QByteArray& name)
{
    if (!shell.ValidSection(section))
        return false;
    shell.sections.Rename(section, name);
    return true;
}

unsigned AddSection(LanguageShell& shell, QByteArray name)
{
    // A second call with an empty name replaces the earlier "SECTION" together with its lines. If
    // that one was at 0 of 3 sections, the others move down and the new one is at 2.
    if (name.isEmpty())
        name = QByteArrayLiteral("SECTION");
    return unsigned(shell.sections.Add(
        std::make_unique<LanguageShell::Section>(std::move(name), &shell.sections)));
}

bool DeleteSection(LanguageShell& shell, unsigned section)
{
    return shell.sections.Delete(section);
}

int AddValue(LanguageShell& shell, unsigned section, QByteArray name, const QString& text)
{
    if (!shell.ValidSection(section))
        return -1;
    if (name.isEmpty())
        name = QByteArrayLiteral("Value");
    return shell.sections.At(section).Add(
        std::make_unique<LanguageShell::Line>(LanguageShell::Line{std::move(name), text}));
}

bool DeleteValue(LanguageShell& shell, unsigned section, unsigned value)
{
    return shell.ValidLine(section, value) && shell.sections.At(section).Delete(value);
}

int SetSectionIndex(LanguageShell& shell, unsigned section, unsigned newIndex)
{
    if (!shell.ValidSection(section))
        return -1;
    // Held by address, because the position changes in the move. The target is clamped, so with 4
    // sections a newIndex of 9 gives 3, and the returned position is the real one.
    const LanguageShell::Section* moved = &shell.sections.At(section);
    shell.sections.Move(moved, newIndex);
    return shell.sections.IndexOf(moved);
}

int SetValueIndex(LanguageShell& shell, unsigned section, unsigned value, unsigned newIndex)
{
    if (!shell.ValidLine(section, value))
        return -1;
    LanguageShell::Section& owner = shell.sections.At(section);
    const LanguageShell::Line* moved = &owner.At(value);
    owner.Move(moved, newIndex);
    return owner.IndexOf(moved);
}

QByteArray WriteShellText(const LanguageShell& shell)
{
    // Names go out as UTF-8 like the values, because the reader takes the file as UTF-8.
    QByteArray out;
    for (std::size_t s = 0; s < shell.sections.Count(); ++s) {
        const LanguageShell::Section& section = shell.sections.At(s);
        // A section A with one line k=v becomes "[A]", "k=v" and two empty lines. The header
        // record is not consulted; the file's "HEAD" comes from the section of that name.
        out += '[' + WideFromAnsi(section.name).toUtf8() + "]\r\n";
        for (std::size_t l = 0; l < section.Count(); ++l) {
            const LanguageShell::Line& line = section.At(l);
            // Encoding works in place, so it is given a copy and the shell keeps its decoded
            // value.
            QString raw = line.value;
            EncodeRawValue(raw);
            // A lone CR or LF would end the line early and break the file; write it as a break.
            raw.replace(u"\r"_s, u"||"_s).replace(u"\n"_s, u"||"_s);
            out += WideFromAnsi(line.key).toUtf8() + '=' + raw.toUtf8() + "\r\n";
        }
        out += "\r\n\r\n";
    }
    return out;
}

bool SaveShellToFile(const LanguageShell& shell, const QByteArray& path)
{
    try {
        AtomicWriteFile(WideFromAnsi(path), WriteShellText(shell));
    } catch (const Exception&) {
        return false;
    }
    return true;
}

bool SaveShellToStream(const LanguageShell& shell, TMemoryStream& stream)
{
    // Built before the stream is touched. If a later write fails, the old content may already be
    // gone.
    const QByteArray bytes = WriteShellText(shell);
    try {
        stream.SetSize(0);
        stream.WriteBuffer(bytes.constData(), bytes.size());
    } catch (const Exception&) {
        return false;
    }
    return true;
}

void TakeBackup(LanguageShell& shell)
{
    auto backup = std::make_unique<LanguageShell::SectionContainer>();
    // Copies keep the live container as their owner, so after a restore their includes are
    // resolved among the shell's current sections. The new backup is complete before it replaces
    // an older one.
    backup->CopyFrom(shell.sections, false);
    shell.backup = std::move(backup);
}

bool RestoreBackup(LanguageShell& shell)
{
    if (!shell.backup)
        return false;
    shell.sections.Clear();
    // Add merges sections that had come to share a name, keeping the later one. The backup is then
    // used up, and another restore returns false until TakeBackup runs again.
    shell.sections.CopyFrom(*shell.backup, true);
    shell.backup.reset();
    return true;
}

} // namespace Guilingo
