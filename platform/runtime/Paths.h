#pragma once

#include <QFlags>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// The folder under the data home that holds the product's data.
inline constexpr char16_t kProductFolderName[] = u"Varsona Ledgerline";

// The folder of the running program (from /proc/self/exe), without a trailing "/".
QString ProgramFolder();

// $XDG_DATA_HOME (else ~/.local/share) joined with productFolder; the data home and the product
// folder are created with mode 0700 when missing. Throws EInOutError when it cannot be created.
QString DataFolder(const QString& productFolder = QString::fromUtf16(kProductFolderName));

// A relative path written with "\" (as stored names such as "Data\x.dat" are) in "/" form.
QString NativePath(QStringView path);
// folder + "/" + NativePath(relative), with no doubled "/".
QString JoinPath(const QString& folder, QStringView relative);

// A name taken from outside data (an archive entry, a document number) as a relative path that
// stays inside the folder it is joined to: "\" becomes "/", empty and "." parts are dropped.
// Nothing for an absolute path ("/x", "C:x", "\\server"), a ".." part, a NUL or an empty result.
std::optional<QString> SanitizeRelativePath(QStringView name);

// File masks as the run-time library's search takes them: "*" any run, "?" one character, case
// ignored; a mask ending in ".*" also matches names without an extension ("*.*" matches all).
bool MatchesFileMask(QStringView name, QStringView mask);

enum class ListEntry
{
    Files = 1,
    Folders = 2
};
Q_DECLARE_FLAGS(ListEntries, ListEntry)
Q_DECLARE_OPERATORS_FOR_FLAGS(ListEntries)

// Names (not paths) in folder matching mask, of the kinds asked for, sorted. With Folders the
// entries "." and ".." are listed when they match, as the library's search lists them. A missing
// folder lists nothing.
QStringList ListFolder(const QString& folder, QStringView mask,
                       ListEntries kinds = ListEntry::Files);
