#pragma once

#include <QByteArray>
#include <QString>

class TMemoryStream;

namespace Guilingo {

class LanguageShell;

// Edits address sections and values by position; an invalid position changes nothing and gives
// false or -1.
bool SetValue(LanguageShell& shell, unsigned section, unsigned value, QString text, bool fromRaw);
bool SetValueName(LanguageShell& shell, unsigned section, unsigned value, const QByteArray& name);
bool SetSectionName(LanguageShell& shell, unsigned section, const QByteArray& name);
unsigned AddSection(LanguageShell& shell, QByteArray name);
bool DeleteSection(LanguageShell& shell, unsigned section);
int AddValue(LanguageShell& shell, unsigned section, QByteArray name, const QString& text);
bool DeleteValue(LanguageShell& shell, unsigned section, unsigned value);
int SetSectionIndex(LanguageShell& shell, unsigned section, unsigned newIndex);
int SetValueIndex(LanguageShell& shell, unsigned section, unsigned value, unsigned newIndex);

// The file form of the shell: names and values in UTF-8, values in raw form, CR LF line ends.
QByteArray WriteShellText(const LanguageShell& shell);
bool SaveShellToFile(const LanguageShell& shell, const QByteArray& path); // atomic
// Replaces the stream's content; the position ends after the last byte.
bool SaveShellToStream(const LanguageShell& shell, TMemoryStream& stream);

void TakeBackup(LanguageShell& shell);
bool RestoreBackup(LanguageShell& shell);

} // namespace Guilingo
