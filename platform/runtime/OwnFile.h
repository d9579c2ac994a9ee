#pragma once

#include <QString>

// What stands under a name of the user's own data (a data folder's files) that is not the
// user's own regular file: the program neither reads nor replaces it, and names it.
enum class TNotOwnFile
{
    None,
    Link,
    Pipe,
    Device,
    Socket,
    Folder,
    OtherUser,
    OtherNames // a regular file of the user's with another name too (a hard link)
};

// Opens name (relative to the folder dir, or AT_FDCWD) as ::openat does with flags, for a file
// of the user's own data: never through a link (O_NOFOLLOW), never waiting for a pipe's or a
// device's other end (opened O_NONBLOCK, cleared once open), and only when the descriptor
// shows a regular file of this user. The descriptor, or -1 with errno set: for what is no such
// file errno is ELOOP (a link) or EPERM, and notOwn (when given) tells what it is; otherwise
// notOwn is None.
int OpenOwnFileAt(int dir, const QByteArray& name, int flags, TNotOwnFile* notOwn = nullptr,
                  unsigned mode = 0600);
int OpenOwnFile(const QString& path, int flags, TNotOwnFile* notOwn = nullptr);
// OpenOwnFile for a file the program may take as its own to move or remove (what a stopped write
// left): one that has another name too (a hard link, perhaps to a file of another place) is no
// such file either (OtherNames, EPERM).
int OpenSoleOwnFile(const QString& path, int flags, TNotOwnFile* notOwn = nullptr);
// What a descriptor already open shows, None for the user's own regular file.
TNotOwnFile NotOwnFileOf(int fd);
// "pod tą nazwą jest dowiązanie symboliczne, a nie zwykły plik": the cause for a message that
// names the file (FileFailureText's form); empty for None.
QString NotOwnFileCause(TNotOwnFile kind);

// Why what a descriptor shows (opened O_PATH | O_NOFOLLOW, so that a link is seen as one) is not
// one of the user's own folders, in the words of NotOwnFileCause ("pod tą nazwą jest potok
// nazwany (FIFO), a nie folder"); empty for the user's own folder, or where nothing is known.
QString NotOwnFolderCause(int fd);
