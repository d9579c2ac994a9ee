// The interposed functions of FileSystemFaults.h. Each passes through to the C library's own
// unless its fault is on; nothing here allocates, so it is safe wherever the call is made.
#include "FileSystemFaults.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

template <typename F> F Next(const char* name)
{
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

bool On(const char* variable)
{
    const char* value = std::getenv(variable);
    return value && *value;
}

// Whether fd is an open file under folder.
bool UnderFolder(int fd, const char* folder)
{
    if (!folder || !*folder || fd <= 2)
        return false;
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char target[4096];
    const ssize_t n = ::readlink(link, target, sizeof target - 1);
    if (n <= 0)
        return false;
    target[n] = 0;
    const std::size_t length = std::strlen(folder);
    return std::strncmp(target, folder, length) == 0 && target[length] == '/';
}

// Whether a write of size bytes of fd may go on, size cut to the short write's bytes; false,
// with errno EINTR, for every other write under the short write's folder.
bool PassesShortWrite(int fd, size_t& size)
{
    const char* fault = std::getenv(kShortWriteVariable);
    if (!fault || !*fault || size == 0)
        return true;
    char* rest = nullptr;
    const long long most = std::strtoll(fault, &rest, 10);
    if (!rest || *rest != ':' || most <= 0 || !UnderFolder(fd, rest + 1))
        return true;
    static std::atomic<unsigned> writes{0};
    if (writes.fetch_add(1) % 2 == 0) {
        errno = EINTR;
        return false;
    }
    size = std::min(size, size_t(most));
    return true;
}

// The path fd names, into target (size bytes); false when it cannot be told.
bool PathOf(int fd, char* target, std::size_t size)
{
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = ::readlink(link, target, size - 1);
    if (n <= 0)
        return false;
    target[n] = 0;
    return true;
}

// Whether fd is an open file whose path starts with prefix.
bool NamedFrom(int fd, const char* prefix)
{
    if (!prefix || !*prefix || fd <= 2)
        return false;
    char target[4096];
    return PathOf(fd, target, sizeof target) &&
           std::strncmp(target, prefix, std::strlen(prefix)) == 0;
}

// Whether name, opened from the folder dir (or AT_FDCWD) with flags, is refused as the folder
// without access refuses it: the folder itself is still looked at (O_PATH), nothing in it is.
bool Inaccessible(int dir, const char* name, int flags)
{
    const char* folder = std::getenv(kNoAccessFolderVariable);
    if (!folder || !*folder || !name)
        return false;
    char path[8192];
    if (name[0] == '/') {
        std::snprintf(path, sizeof path, "%s", name);
    } else {
        char base[4096];
        if (dir == AT_FDCWD ? !::getcwd(base, sizeof base) : !PathOf(dir, base, sizeof base))
            return false;
        std::snprintf(path, sizeof path, "%s/%s", base, name);
    }
    const std::size_t length = std::strlen(folder);
    return std::strncmp(path, folder, length) == 0 &&
           ((path[length] == 0 && !(flags & O_PATH)) || path[length] == '/');
}

// The mode argument an open passes along with flags that create a file.
bool TakesMode(int flags)
{
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE;
}

bool OnFullDisk(int fd)
{
    return UnderFolder(fd, std::getenv(kFullDiskFolderVariable)) ||
           NamedFrom(fd, std::getenv(kFullDiskFilesVariable));
}

// The "N:PATH" of variable names fd's file: N, else -1.
long long FaultOnFile(const char* variable, int fd)
{
    const char* fault = std::getenv(variable);
    if (!fault || !*fault || fd <= 2)
        return -1;
    char* rest = nullptr;
    const long long value = std::strtoll(fault, &rest, 10);
    char target[4096];
    if (!rest || *rest != ':' || !PathOf(fd, target, sizeof target) ||
        std::strcmp(target, rest + 1) != 0)
        return -1;
    return value;
}

// A read of size bytes of fd cut to the short read's bytes.
void CutShortRead(int fd, size_t& size)
{
    const long long most = FaultOnFile(kShortReadVariable, fd);
    if (most > 0 && static_cast<long long>(size) > most)
        size = size_t(most);
}

// The passing fault's setting that has failed its read: a fixed buffer, nothing allocated. The
// tests set the fault around loads on one thread.
char gSpentPassingFault[4200];

// The offset from which reads of fd fail: the read fault's, else the passing one's while it has
// not failed a read; -1 for none. passing tells which.
long long ReadFaultFrom(int fd, bool& passing)
{
    passing = false;
    if (const long long from = FaultOnFile(kReadFaultVariable, fd); from >= 0)
        return from;
    const char* setting = std::getenv(kPassingReadFaultVariable);
    if (!setting || std::strncmp(setting, gSpentPassingFault, sizeof gSpentPassingFault) == 0)
        return -1;
    passing = true;
    return FaultOnFile(kPassingReadFaultVariable, fd);
}

// Whether a read of size bytes of fd at offset at (-1: at its position) may go on, size cut to
// the bytes before the read fault's offset; false, with errno EIO, when none are left.
bool PassesReadFault(int fd, off_t at, size_t& size)
{
    CutShortRead(fd, size);
    if (size == 0)
        return true;
    bool passing = false;
    const long long from = ReadFaultFrom(fd, passing);
    if (from < 0)
        return true;
    if (at < 0)
        at = ::lseek(fd, 0, SEEK_CUR);
    if (at < 0 || at >= from) {
        if (passing)
            std::snprintf(gSpentPassingFault, sizeof gSpentPassingFault, "%s",
                          std::getenv(kPassingReadFaultVariable));
        errno = EIO;
        return false;
    }
    size = size_t(std::min<long long>(static_cast<long long>(size), from - at));
    return true;
}

} // namespace

extern "C" {

ssize_t write(int fd, const void* data, size_t size)
{
    static const auto next = Next<ssize_t (*)(int, const void*, size_t)>("write");
    if (size > 0 && OnFullDisk(fd)) {
        errno = ENOSPC;
        return -1;
    }
    return PassesShortWrite(fd, size) ? next(fd, data, size) : -1;
}

ssize_t pwrite(int fd, const void* data, size_t size, off_t at)
{
    static const auto next = Next<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
    return PassesShortWrite(fd, size) ? next(fd, data, size, at) : -1;
}

ssize_t read(int fd, void* data, size_t size)
{
    static const auto next = Next<ssize_t (*)(int, void*, size_t)>("read");
    return PassesReadFault(fd, -1, size) ? next(fd, data, size) : -1;
}

ssize_t pread(int fd, void* data, size_t size, off_t at)
{
    static const auto next = Next<ssize_t (*)(int, void*, size_t, off_t)>("pread");
    return PassesReadFault(fd, at, size) ? next(fd, data, size, at) : -1;
}

int open(const char* path, int flags, ...)
{
    static const auto next = Next<int (*)(const char*, int, ...)>("open");
    mode_t mode = 0;
    if (TakesMode(flags)) {
        va_list arguments;
        va_start(arguments, flags);
        mode = mode_t(va_arg(arguments, int));
        va_end(arguments);
    }
    if (Inaccessible(AT_FDCWD, path, flags)) {
        errno = EACCES;
        return -1;
    }
    return next(path, flags, mode);
}

int openat(int dir, const char* path, int flags, ...)
{
    static const auto next = Next<int (*)(int, const char*, int, ...)>("openat");
    mode_t mode = 0;
    if (TakesMode(flags)) {
        va_list arguments;
        va_start(arguments, flags);
        mode = mode_t(va_arg(arguments, int));
        va_end(arguments);
    }
    if (Inaccessible(dir, path, flags)) {
        errno = EACCES;
        return -1;
    }
    return next(dir, path, flags, mode);
}

int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned int flags)
{
    static const auto next =
        Next<int (*)(int, const char*, int, const char*, unsigned int)>("renameat2");
    if (((flags & (RENAME_NOREPLACE | RENAME_EXCHANGE)) && On(kNoExclusiveRenameVariable)) ||
        ((flags & RENAME_EXCHANGE) && On(kNoRenameExchangeVariable))) {
        errno = EINVAL;
        return -1;
    }
    return next(fromDir, from, toDir, to, flags);
}

int link(const char* from, const char* to)
{
    static const auto next = Next<int (*)(const char*, const char*)>("link");
    if (On(kNoHardLinksVariable)) {
        errno = EPERM;
        return -1;
    }
    return next(from, to);
}

int linkat(int fromDir, const char* from, int toDir, const char* to, int flags)
{
    static const auto next = Next<int (*)(int, const char*, int, const char*, int)>("linkat");
    if (On(kNoHardLinksVariable)) {
        errno = EPERM;
        return -1;
    }
    return next(fromDir, from, toDir, to, flags);
}

int flock(int fd, int operation)
{
    static const auto next = Next<int (*)(int, int)>("flock");
    if (On(kNoFlockVariable)) {
        errno = ENOLCK;
        return -1;
    }
    return next(fd, operation);
}

} // extern "C"
