#include "WholeFile.h"

#include "AtomicFile.h"
#include "FileErrors.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The one loop of whole reads: from the descriptor's position (a file just opened, a pipe), or
// from its first byte by offset; more than limit bytes (when not negative) fail with EFBIG.
TWholeFile ReadToEnd(int fd, bool byOffset, qsizetype limit = -1)
{
    TWholeFile file;
    struct stat status
    {
    };
    if (::fstat(fd, &status) != 0 || S_ISDIR(status.st_mode)) {
        file.Error = S_ISDIR(status.st_mode) ? EISDIR : errno;
        return file;
    }
    file.Opened = true;
    // The size is a hint only: the file may change while it is read.
    file.Bytes.reserve(limit < 0 ? qsizetype(status.st_size)
                                 : qsizetype(std::min<off_t>(status.st_size, off_t(limit) + 1)));
    char chunk[65536];
    for (off_t at = 0;;) {
        const ssize_t n =
            byOffset ? ::pread(fd, chunk, sizeof chunk, at) : ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 || (limit >= 0 && file.Bytes.size() + n > limit)) {
            file.Error = n < 0 ? errno : EFBIG;
            file.Bytes.clear();
            break;
        }
        if (n == 0)
            break;
        file.Bytes.append(chunk, n);
        at += n;
    }
    return file;
}

} // namespace

TWholeFile TryReadWholeOpenFile(int fd)
{
    return ReadToEnd(fd, true);
}

TWholeFile TryReadWholeOpenFile(int fd, qsizetype limit)
{
    return ReadToEnd(fd, true, std::max<qsizetype>(limit, 0));
}

TWholeFile TryReadWholeFile(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        TWholeFile file;
        file.Error = errno;
        return file;
    }
    TWholeFile file = ReadToEnd(fd, false);
    ::close(fd);
    return file;
}

TWholeFile TryReadOwnFile(const QString& path)
{
    TWholeFile file;
    // Under the held folder, through its descriptor: no link on the way is followed.
    const int fd = OpenOwnInHeldFolder(path, O_RDONLY, &file.NotOwn);
    if (fd < 0) {
        file.Error = errno;
        return file;
    }
    file = ReadToEnd(fd, false);
    ::close(fd);
    return file;
}

QString WholeFileFailureText(const QString& path, const TWholeFile& file)
{
    return FileFailureText(file.Opened ? FileAction::Read : FileAction::Open, path,
                           WholeFileFailureCause(file));
}

QString WholeFileFailureCause(const TWholeFile& file)
{
    return file.NotOwn != TNotOwnFile::None ? NotOwnFileCause(file.NotOwn)
                                            : FileFailureCause(file.Error);
}
