/*
 * Builds and checks file paths, finds the program and data folders, and lists folders by mask.
 * JoinPath and SanitizeRelativePath pass the relative text through NativePath first, so their
 * later steps deal with "/" alone. DataFolder creates what is missing through MakeFolders and
 * MakeFolder, which throw on failure, while ListFolder filters names with MatchesFileMask.
 */
#include "Paths.h"

#include "Exception.h"
#include "FileErrors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

void MakeFolder(const QString& path)
{
    // mkdir with 0700 where the folder is missing; an existing folder keeps its mode.
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        throw EInOutError(FileFailureText(FileAction::CreateFolder, path, errno));
    // EEXIST also comes back when a file has the name, so the folder is confirmed here; isDir
    // follows links, so a link to a folder passes.
    if (!QFileInfo(path).isDir())
        throw EInOutError(FileFailureText(FileAction::CreateFolder, path, ENOTDIR));
}

void MakeFolders(const QString& path)
{
    const QString parent = QFileInfo(path).path();
    // The recursion ends at a parent that exists, or at a path that is its own parent, such as
    // "/". With only /h present, /h/a/b makes /h/a and then /h/a/b.
    if (parent != path && !QFileInfo(parent).isDir())
        MakeFolders(parent);
    MakeFolder(path);
}

QChar Fold(QChar c)
{
    return c.toCaseFolded();
}

bool MatchWildcards(QStringView name, QStringView mask)
{
    // Greedy match with one back-track point: linear in practice, never exponential.
    qsizetype n = 0, m = 0, starMask = -1, starName = 0;
    while (n < name.size()) {
        if (m < mask.size() && mask[m] == u'*') {
            starMask = m++;
            starName = n;
        } else if (m < mask.size() && (mask[m] == u'?' || Fold(mask[m]) == Fold(name[n]))) {
            ++m;
            ++n;
        } else if (starMask >= 0) {
            // The last "*" takes one more unit and the mask restarts after it. For "abcbd" and
            // "a*bd", "*" first takes nothing and fails at "c", then grows to "bc", after which
            // "bd" matches the rest.
            m = starMask + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    while (m < mask.size() && mask[m] == u'*')
        ++m;
    return m == mask.size();
}

} // namespace

QString ProgramFolder()
{
    return QFileInfo(QFile::symLinkTarget(u"/proc/self/exe"_s)).absolutePath();
}

QString DataFolder(const QString& productFolder)
{
    QString home = QFile::decodeName(qgetenv("XDG_DATA_HOME"));
    // A relative XDG_DATA_HOME is invalid and ignored, as the base-directory rules say.
    if (home.isEmpty() || !QDir::isAbsolutePath(home))
        home = QDir::homePath() + u"/.local/share"_s;
    MakeFolders(home);
    const QString folder = JoinPath(home, productFolder);
    // Makes one level only: a productFolder with parents needs them to exist already.
    MakeFolder(folder);
    return folder;
}

QString NativePath(QStringView path)
{
    QString result = path.toString();
    result.replace(u'\\', u'/');
    return result;
}

QString JoinPath(const QString& folder, QStringView relative)
{
    QString rest = NativePath(relative);
    while (rest.startsWith(u'/'))
        rest.remove(0, 1);
    if (folder.isEmpty())
        return rest;
    return folder.endsWith(u'/') ? folder + rest : folder + u'/' + rest;
}

std::optional<QString> SanitizeRelativePath(QStringView name)
{
    const QString path = NativePath(name);
    // Tested after "\" has become "/", so "\\server" is caught by its leading "/". QChar() is the
    // NUL character.
    if (path.startsWith(u'/') || path.contains(QChar()) ||
        (path.size() >= 2 && path[1] == u':' && path[0].isLetter()))
        return std::nullopt;
    QStringList parts;
    for (const QStringView part : QStringView(path).split(u'/', Qt::SkipEmptyParts)) {
        // Refused even where the path would stay inside, as in "a/../b".
        if (part == u"..")
            return std::nullopt;
        if (part != u".")
            parts.append(part.toString());
    }
    if (parts.isEmpty())
        return std::nullopt;
    return parts.join(u'/');
}

bool MatchesFileMask(QStringView name, QStringView mask)
{
    if (MatchWildcards(name, mask))
        return true;
    // For "README" and "READ*.*" the first match fails for want of a dot; chopping ".*" leaves
    // "READ*", which matches.
    return mask.endsWith(u".*") && !name.contains(u'.') && MatchWildcards(name, mask.chopped(2));
}

QStringList ListFolder(const QString& folder, QStringView mask, ListEntries kinds)
{
    QDir::Filters filters = QDir::Hidden | QDir::System;
    if (kinds & ListEntry::Files)
        filters |= QDir::Files;
    if (kinds & ListEntry::Folders)
        filters |= QDir::Dirs;
    else
        filters |= QDir::NoDotAndDotDot;
    QStringList names;
    for (const QString& name : QDir(folder).entryList(filters, QDir::Name))
        if (MatchesFileMask(name, mask))
            names.append(name);
    return names;
}
