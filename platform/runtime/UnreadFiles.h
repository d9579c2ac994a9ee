#pragma once

#include <QString>

#include <optional>

// A file the program failed to read (or to make sense of) is never written over unless a whole
// copy of it was kept first and read back the same: otherwise the program works on its defaults
// and the file stays as it is. Every loader of a file the program rewrites later (settings,
// tables, templates) tells a failed load here; AtomicWriteFile refuses such a file while it has
// no copy.
struct TUnreadFile
{
    QString Path; // the user's file, absolute
    QString Copy; // the checked whole copy beside it; empty when none could be kept
    // Where the user's content stays, one Polish sentence for the message that tells the failed
    // load.
    QString WhereText() const;
};

// Records that path failed to load and keeps its bytes, read whole, at the first free name
// path + ".bad", ".bad2", ... (never replacing a file), checked by reading the copy back. A path
// told twice keeps its first checked copy.
TUnreadFile KeepUnreadFile(const QString& path);
// What KeepUnreadFile kept for path, if path failed to load and has not loaded whole since.
std::optional<TUnreadFile> FindUnreadFile(const QString& path);
// path loaded whole: writes over it are free again.
void ForgetUnreadFile(const QString& path);
// Throws EWriteError, saying where the user's file stays, when path failed to load and no copy
// of it could be kept.
void RefuseWriteOverUnreadFile(const QString& path);

// text, and after it where the user's content stays when path failed to load: the warning that
// tells a failed load.
QString WithWhereUnreadFileStays(const QString& text, const QString& path);

// Runs load, which reads path whole or throws: a load that throws keeps path as an unread file
// and passes the error on; one that ends frees path again.
template <typename Load> void LoadKeepingUnread(const QString& path, Load&& load)
{
    try {
        load();
    } catch (...) {
        KeepUnreadFile(path);
        throw;
    }
    ForgetUnreadFile(path);
}
