#pragma once

#include <QByteArray>
#include <QByteArrayView>

// The lines a lock holder keeps in the lock file: "pid start boot device:inode folder", where
// start is when the process started (ticks after the boot), boot the machine's boot id, device
// and inode the folder it locked as the system knows it, and folder the path it locked (for
// people: a folder reached by another path is told by device and inode); then
// "pidns:namespace channel", the process namespace its pid counts in and the socket it answers
// on (empty while it has none), so that a later copy asks the holder where it listens, whatever
// runtime folder either has. Earlier versions write the first line alone, without device and
// inode ("pid start boot folder"), or nothing at all in the file; they read the first line only.
struct TLockFileRecord
{
    qint64 Pid = 0;
    QByteArray Start;
    QByteArray Boot;
    // Both 0 in a record of an earlier version.
    quint64 Device = 0;
    quint64 Inode = 0;
    QByteArray Folder;
    // 0 in a record of an earlier version, which has no second line.
    quint64 PidNamespace = 0;
    QByteArray Channel;

    bool HasFolderIdentity() const { return Device != 0 || Inode != 0; }
    // Written by a version that records where it answers.
    bool HasChannelLine() const { return PidNamespace != 0; }

    // The record of the text's lines; none (all empty) for a text that holds no whole first line:
    // one cut short has no line end. A second line cut short or of another form is none.
    static TLockFileRecord Parse(QByteArrayView bytes);
    QByteArray Text() const;
    // The first line without its end: what a holder answers for its record.
    QByteArray Line() const;

    friend bool operator==(const TLockFileRecord&, const TLockFileRecord&) = default;
};
