#pragma once

#include <QByteArray>
#include <QByteArrayView>

// The line a lock holder keeps in the lock file: "pid start boot folder", where start is when the
// process started (ticks after the boot), boot the machine's boot id and folder the path it
// locked. Earlier versions only lock the file and write nothing in it.
struct TLockFileRecord
{
    qint64 Pid = 0;
    QByteArray Start;
    QByteArray Boot;
    QByteArray Folder;

    // The record of the text's first line; none (all empty) for a text that holds no whole
    // record: one cut short has no line end.
    static TLockFileRecord Parse(QByteArrayView bytes);
    QByteArray Text() const;

    friend bool operator==(const TLockFileRecord&, const TLockFileRecord&) = default;
};
