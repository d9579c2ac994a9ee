#pragma once

#include <QByteArray>
#include <QByteArrayView>

// The line a lock holder keeps in the lock file: "pid start boot device:inode folder", where start
// is when the process started (ticks after the boot), boot the machine's boot id, device and inode
// the folder it locked as the system knows it, and folder the path it locked (for people: a folder
// reached by another path is told by device and inode). Earlier versions write no device and
// inode ("pid start boot folder"), or nothing at all in the file.
struct TLockFileRecord
{
    qint64 Pid = 0;
    QByteArray Start;
    QByteArray Boot;
    // Both 0 in a record of an earlier version.
    quint64 Device = 0;
    quint64 Inode = 0;
    QByteArray Folder;

    bool HasFolderIdentity() const { return Device != 0 || Inode != 0; }

    // The record of the text's first line; none (all empty) for a text that holds no whole
    // record: one cut short has no line end.
    static TLockFileRecord Parse(QByteArrayView bytes);
    QByteArray Text() const;

    friend bool operator==(const TLockFileRecord&, const TLockFileRecord&) = default;
};
