/*
 * Turns the text of a lock file into a record and a record back into text. Parse cuts the first
 * line at its first three spaces, then tries the optional identity and the optional second line,
 * each of which falls back to zeros without spoiling the rest. Line and Text leave out the same
 * optional parts when they are unset, so an older record is written in its older form; this
 * matters because records are compared by these texts.
 */
#include "LockFileRecord.h"

namespace {

// "device:inode" in decimal, not both 0 (what a record without them holds); false for anything
// else.
bool ParseIdentity(QByteArrayView text, quint64& device, quint64& inode)
{
    const qsizetype colon = text.indexOf(':');
    if (colon <= 0 || colon + 1 == text.size())
        return false;
    // Only digits and colons pass, so a sign or a space fails. A second colon gets through here
    // but fails below: in "1:2:3" the inode would be "2:3", which is no number.
    for (const char c : text)
        if (c != ':' && (c < '0' || c > '9'))
            return false;
    bool deviceOk = false;
    bool inodeOk = false;
    // Both outputs are written before the result is known, so on false the caller has to reset
    // them, as Parse does.
    device = text.first(colon).toULongLong(&deviceOk);
    inode = text.sliced(colon + 1).toULongLong(&inodeOk);
    return deviceOk && inodeOk && (device != 0 || inode != 0);
}

// "pidns:namespace channel": the namespace in decimal, not 0, and the channel the rest.
bool ParseChannelLine(QByteArrayView line, quint64& pidNamespace, QByteArray& channel)
{
    static constexpr QByteArrayView kTag = "pidns:";
    if (!line.startsWith(kTag))
        return false;
    // Refuses a line without a space as well as one without a number, such as "pidns: x".
    const qsizetype space = line.indexOf(' ');
    if (space <= kTag.size())
        return false;
    const QByteArrayView number = line.sliced(kTag.size(), space - kTag.size());
    for (const char c : number)
        if (c < '0' || c > '9')
            return false;
    bool ok = false;
    pidNamespace = number.toULongLong(&ok);
    if (!ok || pidNamespace == 0)
        return false;
    // May be empty or hold spaces itself: "pidns:42 " is namespace 42 with no channel.
    channel = line.sliced(space + 1).toByteArray();
    return true;
}

} // namespace

TLockFileRecord TLockFileRecord::Parse(QByteArrayView bytes)
{
    const qsizetype lineEnd = bytes.indexOf('\n');
    if (lineEnd < 0)
        return {};
    const QByteArrayView line = bytes.first(lineEnd);
    // A missing space gives -1, which the next searches pass on, so one check of the last is
    // enough. In "1234 567 abc 8:9 /my books" the spaces found are at 4, 8 and 12.
    const qsizetype afterPid = line.indexOf(' ');
    const qsizetype afterStart = afterPid < 0 ? -1 : line.indexOf(' ', afterPid + 1);
    const qsizetype afterBoot = afterStart < 0 ? -1 : line.indexOf(' ', afterStart + 1);
    if (afterBoot < 0)
        return {};
    TLockFileRecord record{line.first(afterPid).toLongLong(),
                           line.sliced(afterPid + 1, afterStart - afterPid - 1).toByteArray(),
                           line.sliced(afterStart + 1, afterBoot - afterStart - 1).toByteArray(),
                           0,
                           0,
                           {},
                           0,
                           {}};
    QByteArrayView rest = line.sliced(afterBoot + 1);
    // An earlier version's folder is a path, never "device:inode" followed by a space.
    if (const qsizetype afterIdentity = rest.indexOf(' ');
        afterIdentity > 0 && ParseIdentity(rest.first(afterIdentity), record.Device, record.Inode))
        rest = rest.sliced(afterIdentity + 1);
    else
        record.Device = record.Inode = 0;
    // All that is left, spaces included; for "/my books" without an identity the first space
    // splits off "/my", which is no identity, and the rest stays whole.
    record.Folder = rest.toByteArray();
    const QByteArrayView after = bytes.sliced(lineEnd + 1);
    if (const qsizetype secondEnd = after.indexOf('\n');
        secondEnd < 0 ||
        !ParseChannelLine(after.first(secondEnd), record.PidNamespace, record.Channel)) {
        // The number may already be set when the line is refused, so both fields are cleared; the
        // first line's fields stay valid.
        record.PidNamespace = 0;
        record.Channel.clear();
    }
    return record;
}

QByteArray TLockFileRecord::Line() const
{
    QByteArray text = QByteArray::number(Pid) + ' ' + Start + ' ' + Boot + ' ';
    if (HasFolderIdentity())
        text += QByteArray::number(Device) + ':' + QByteArray::number(Inode) + ' ';
    return text + Folder;
}

QByteArray TLockFileRecord::Text() const
{
    QByteArray text = Line() + '\n';
    if (HasChannelLine())
        text += "pidns:" + QByteArray::number(PidNamespace) + ' ' + Channel + '\n';
    return text;
}
