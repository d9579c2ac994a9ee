/*
 * Loops over write or pwrite until all bytes are taken; both public functions share the loop and
 * differ only in the offset they pass.
 */
#include "WholeWrite.h"

#include <cerrno>
#include <unistd.h>

namespace {

// The one loop of whole writes: at the descriptor's position, or from offset at when at >= 0.
bool WriteToEnd(int fd, QByteArrayView bytes, qint64 at)
{
    const char* data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n =
            at >= 0 ? ::pwrite(fd, data, size_t(left), off_t(at)) : ::write(fd, data, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A return of 0 sets no errno, so the caller would otherwise see a stale one.
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        data += n;
        left -= n;
        if (at >= 0)
            at += n;
    }
    return true;
}

} // namespace

bool WriteWhole(int fd, QByteArrayView bytes)
{
    return WriteToEnd(fd, bytes, -1);
}

bool WriteWholeAt(int fd, QByteArrayView bytes, qint64 at)
{
    // A negative offset would select the descriptor's position in WriteToEnd.
    if (at < 0) {
        errno = EINVAL;
        return false;
    }
    return WriteToEnd(fd, bytes, at);
}
