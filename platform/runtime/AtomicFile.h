#pragma once

#include "OwnFile.h"

#include <QByteArray>
#include <QString>

#include <functional>

// Who reads a file written whole: the user's own data is the user's alone; what a program ships
// beside it (a table the build writes) is read by whoever runs the program.
enum class FileReaders
{
    User,
    Everyone
};

// Replaces path with bytes so that a reader sees either the old file whole or the new one whole:
// the bytes go to a temporary file in the same folder, are flushed and fsynced, and the temporary
// file is renamed over path; then the folder is fsynced. For the user's data an existing file
// keeps its permission bits and a new one is readable by the user only; a shipped file
// (FileReaders::Everyone) is written 0644. Throws EFCreateError or EWriteError (path and the
// system's reason in the message); on failure path is untouched and no temporary file remains.
// A path under a held folder (HoldFolderForWrites) is written through that folder's descriptor.
void AtomicWriteFile(const QString& path, const QByteArray& bytes,
                     FileReaders readers = FileReaders::User);

// Who holds the file's place once the new file has taken it, as the writer's own hold tells.
enum class PlaceHolder
{
    Writer,  // the writer still: the new file stays and the one it replaced goes
    Earlier, // another process, which works on the file the new one replaced: that one goes back
    Unknown  // another process, which may have taken in the new file: the new file stays
};

// The steps of AtomicReplaceOwnFile that change names, each told just before it is made (and
// after the look it rests on): a test stalls there, as a process stopped by the system would.
enum class ReplaceStep
{
    Exchange, // the new file about to take the place (without an exchange: before the last look)
    Aside,    // without an exchange: the file there about to be moved aside
    LinkIn,   // without an exchange: the place empty, a file about to be linked into it
    Look,     // the new file in place, before what it replaced and the holder are looked at
    PutBack   // the file the new one replaced about to go back
};

// AtomicWriteFile for a file that another process may have put in its place by now: the new file
// takes path's place only while path names the file own is open on (own -1: only while path
// names nothing); holder() then tells whether the place is still the writer's. Once the new file
// has been in the place, where another process may have read it, it leaves it only when holder()
// says that process works on the file it replaced. false when the new file did not stay the
// writer's (the place is then another's: nothing more goes there from this writer). No file that
// is not the writer's own is ever replaced or removed: the names are exchanged, or, where the
// file system exchanges none, the file there is moved aside to a name of the writer's own and
// the new one put into the empty place by an exclusive rename or a hard link, which leave a file
// put there meanwhile where it is; with neither the write fails (EWriteError) before anything
// changes. written, when given, gets a descriptor (read-only) of the file written on success, -1
// otherwise. Its temporaries are ".<name>.lgswap-" and six letters or digits (IsReplaceTemporary):
// one a stop leaves behind is kept, never removed as a stopped write's (it may hold the other
// process's file). Without an exchange path names nothing between the move aside and the move in:
// a stop there leaves the file replaced and the new one, both whole, under two such names; a
// reader of path that finds it missing looks for them, puts the right one back and keeps them.
// Throws as AtomicWriteFile.
bool AtomicReplaceOwnFile(const QString& path, const QByteArray& bytes, int own,
                          const std::function<PlaceHolder()>& holder, int* written = nullptr,
                          const std::function<void(ReplaceStep)>& beforeStep = {});

// The temporary file AtomicWriteFile writes for a file called name is ".<name>.lgtmp-" and six
// letters or digits, in the same folder: a mark no file of the user's is expected to carry.
// True when entry, a name in that folder, is one.
bool IsAtomicWriteTemporary(const QString& entry, const QString& name);
// True when entry, a name in the folder of a file called name, is a temporary of
// AtomicReplaceOwnFile for it: the new file, the one it replaced, or an empty placeholder.
bool IsReplaceTemporary(const QString& entry, const QString& name);

// A new file ".<name><mark>" and six random letters or digits in the folder of the descriptor
// dir, made exclusively (0600) and never through a link: its descriptor, with its name in
// temporary, or -1 (errno set) when none can be made. Each writer of temporaries has a mark of
// its own, by which IsMarkedTemporary tells what it made from what a user keeps there.
int CreateMarkedTemporary(int dir, const QString& name, QStringView mark, QString& temporary);
// True when entry is a name CreateMarkedTemporary gives for name (not empty) and mark.
bool IsMarkedTemporary(const QString& entry, const QString& name, QStringView mark);

// From now on every AtomicWriteFile of a path under folder (as the path reads, after "." and ".."
// are taken out) opens its way from fd, a descriptor of the folder this process holds, never
// from the path: a folder renamed away is still the one written, and another one put under its
// path is never written. fd stays the caller's; -1 lets the folder go.
void HoldFolderForWrites(const QString& folder, int fd);

// Opens path as ::open does, through the held folder's descriptor when path lies under it (see
// HoldFolderForWrites): a file kept open for writing, such as a journal, is of the held folder
// too. -1 with errno set on failure.
int OpenInHeldFolder(const QString& path, int flags, unsigned mode = 0600);
// The same for a file of the user's own data: OpenOwnFileAt (OwnFile.h) through the held folder.
int OpenOwnInHeldFolder(const QString& path, int flags, TNotOwnFile* notOwn = nullptr);
