#include "LockFileRecord.h"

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
    return {line.first(afterPid).toLongLong(),
            line.sliced(afterPid + 1, afterStart - afterPid - 1).toByteArray(),
            line.sliced(afterStart + 1, afterBoot - afterStart - 1).toByteArray(),
            line.sliced(afterBoot + 1).toByteArray()};
}

QByteArray TLockFileRecord::Text() const
{
    return QByteArray::number(Pid) + ' ' + Start + ' ' + Boot + ' ' + Folder + '\n';
}
