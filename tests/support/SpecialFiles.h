#pragma once

// What a user may find under the name of a data folder's file instead of a regular file of the
// user's own, made for a test, and a guard that turns a read waiting on a pipe into a failure.
#include <QString>
#include <QStringList>

#include <functional>

enum class TSpecialFile
{
    LinkOut,      // a symbolic link to a regular file outside the folder (another company's)
    Pipe,         // a named pipe (FIFO)
    LinkToDevice, // a symbolic link to /dev/zero
    OtherUsers    // a regular file that belongs to another user (nobody): only as root
};

// Every kind this process can make: OtherUsers only where it runs as root, as CI does.
QList<TSpecialFile> SpecialFileKinds();
const char* SpecialFileName(TSpecialFile kind);
// Makes path one of kind; target is the regular file a link points to, or whose bytes another
// user's file holds. False when it cannot be made.
bool MakeSpecialFile(TSpecialFile kind, const QString& path, const QString& target);
// The words a message uses for what kind is (NotOwnFileCause's).
QString SpecialFileWords(TSpecialFile kind);
// True when path is a symbolic link.
bool IsSymLink(const QString& path);

// Runs work, failing (and returning false) when it has not ended within some 60 s: then every
// pipe of pipes gets a writer for a moment, so that an open or a read waiting on one ends, and
// the work is waited for.
bool RunsWithoutHang(const std::function<void()>& work, const QStringList& pipes);
// The same for work that must run on this thread (a window's button): a watcher gives every pipe
// a writer once some 30 s have passed, and the work fails then.
bool RunsHereWithoutHang(const std::function<void()>& work, const QStringList& pipes);
