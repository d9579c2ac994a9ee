#include "LockFileRecord.h"

namespace {

// "device:inode" in decimal, not both 0 (what a record without them holds); false for anything
// else.
bool ParseIdentity(QByteArrayView text, quint64& device, quint64& inode)
{
    const qsizetype colon = text.indexOf(':');
    if (colon <= 0 || colon + 1 == text.size())
        return false;
    for (const char c : text)
        if (c != ':' && (c < '0' || c > '9'))
            return false;
    bool deviceOk = false;
    bool inodeOk = false;
    device = text.first(colon).toULongLong(&deviceOk);
    inode = text.sliced(colon + 1).toULongLong(&inodeOk);
    return deviceOk && inodeOk && (device != 0 || inode != 0);
}

} // namespace

TLockFileRecord TLockFileRecord::Parse(QByteArrayView bytes)
{
    const qsizetype lineEnd = bytes.indexOf('\n');
    if (lineEnd < 0)
        return {};
    const QByteArrayView line = bytes.first(lineEnd);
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
                           {}};
    QByteArrayView rest = line.sliced(afterBoot + 1);
    // An earlier version's folder is a path, never "device:inode" followed by a space.
    if (const qsizetype afterIdentity = rest.indexOf(' ');
        afterIdentity > 0 && ParseIdentity(rest.first(afterIdentity), record.Device, record.Inode))
        rest = rest.sliced(afterIdentity + 1);
    else
        record.Device = record.Inode = 0;
    record.Folder = rest.toByteArray();
    return record;
}

QByteArray TLockFileRecord::Text() const
{
    QByteArray text = QByteArray::number(Pid) + ' ' + Start + ' ' + Boot + ' ';
    if (HasFolderIdentity())
        text += QByteArray::number(Device) + ':' + QByteArray::number(Inode) + ' ';
    return text + Folder + '\n';
}
