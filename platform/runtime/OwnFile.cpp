/*
 * Opens files by name only when the descriptor shows a regular file of the effective user, and
 * words the reasons for refusal in Polish. OpenSoleOwnFile builds on OpenOwnFile, which builds on
 * OpenOwnFileAt, and that judges descriptors with NotOwnFileOf. A refused descriptor goes through
 * Refuse, which closes it, reports the kind and sets errno. The kind can then be given to
 * NotOwnFileCause for a message; NotOwnFolderCause does the like for a folder's descriptor.
 */
#include "OwnFile.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

// The type is tested before the owner, so another user's pipe is reported as Pipe, not OtherUser.
// Link can show up only for a descriptor opened with O_PATH | O_NOFOLLOW, which refers to the link
// itself.
TNotOwnFile NotOwnFileOf(int fd)
{
    struct stat st
    {
    };
    if (::fstat(fd, &st) != 0)
        return TNotOwnFile::None; // nothing known against it: the read that follows tells
    if (S_ISLNK(st.st_mode))
        return TNotOwnFile::Link;
    if (S_ISFIFO(st.st_mode))
        return TNotOwnFile::Pipe;
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode))
        return TNotOwnFile::Device;
    if (S_ISSOCK(st.st_mode))
        return TNotOwnFile::Socket;
    if (S_ISDIR(st.st_mode))
        return TNotOwnFile::Folder;
    if (!S_ISREG(st.st_mode))
        return TNotOwnFile::Device;
    if (st.st_uid != ::geteuid())
        return TNotOwnFile::OtherUser;
    return TNotOwnFile::None;
}

namespace {

int Refuse(int fd, TNotOwnFile kind, TNotOwnFile* notOwn)
{
    ::close(fd);
    if (notOwn)
        *notOwn = kind;
    // Set after close, which may itself change errno.
    errno = kind == TNotOwnFile::Link ? ELOOP : kind == TNotOwnFile::Folder ? EISDIR : EPERM;
    return -1;
}

} // namespace

int OpenOwnFileAt(int dir, const QByteArray& name, int flags, TNotOwnFile* notOwn, unsigned mode)
{
    if (notOwn)
        *notOwn = TNotOwnFile::None;
    // Looked at first without opening it: a device is never opened, a link is seen as one.
    if (const int place = ::openat(dir, name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
        place >= 0) {
        if (const TNotOwnFile kind = NotOwnFileOf(place); kind != TNotOwnFile::None)
            return Refuse(place, kind, notOwn);
        ::close(place);
    } else if (errno != ENOENT || !(flags & O_CREAT)) {
        // Only a missing name together with O_CREAT goes on to the real open; otherwise errno
        // still holds the reason of the failed look.
        return -1;
    }
    // Whatever took the name meanwhile is looked at again, on the descriptor itself.
    const int fd =
        ::openat(dir, name.constData(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, mode_t(mode));
    if (fd < 0) {
        struct stat st
        {
        };
        // ELOOP can also come from too many links in the folders of the path, so fstatat confirms
        // that the name itself is a link.
        if (errno == ELOOP && notOwn &&
            ::fstatat(dir, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode))
            *notOwn = TNotOwnFile::Link;
        return -1;
    }
    if (const TNotOwnFile kind = NotOwnFileOf(fd); kind != TNotOwnFile::None)
        return Refuse(fd, kind, notOwn);
    // O_NONBLOCK was for the open alone; later reads and writes block as usual. The other status
    // flags, such as O_APPEND, are kept.
    if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        const int err = errno;
        ::close(fd);
        errno = err;
        return -1;
    }
    return fd;
}

int OpenOwnFile(const QString& path, int flags, TNotOwnFile* notOwn)
{
    return OpenOwnFileAt(AT_FDCWD, QFile::encodeName(path), flags, notOwn);
}

int OpenSoleOwnFile(const QString& path, int flags, TNotOwnFile* notOwn)
{
    const int fd = OpenOwnFile(path, flags, notOwn);
    struct stat st
    {
    };
    // The link count comes from the open descriptor, so it belongs to the very file returned. A
    // count of 2 gives OtherNames, EPERM and -1; a count of 1 passes the descriptor on.
    if (fd >= 0 && ::fstat(fd, &st) == 0 && st.st_nlink > 1)
        return Refuse(fd, TNotOwnFile::OtherNames, notOwn);
    return fd;
}

QString NotOwnFileCause(TNotOwnFile kind)
{
    switch (kind) {
    case TNotOwnFile::None:
        break;
    case TNotOwnFile::Link:
        return u"pod tą nazwą jest dowiązanie symboliczne, a nie zwykły plik: program nie "
               u"odczytuje danych przez dowiązania"_s;
    case TNotOwnFile::Pipe:
        return u"pod tą nazwą jest potok nazwany (FIFO), a nie zwykły plik"_s;
    case TNotOwnFile::Device:
        return u"pod tą nazwą jest plik urządzenia, a nie zwykły plik"_s;
    case TNotOwnFile::Socket:
        return u"pod tą nazwą jest gniazdo, a nie zwykły plik"_s;
    case TNotOwnFile::Folder:
        return u"pod tą nazwą jest folder, nie plik"_s;
    case TNotOwnFile::OtherUser:
        return u"plik należy do innego użytkownika systemu, a program odczytuje dane tylko z "
               u"plików użytkownika, który go uruchomił"_s;
    case TNotOwnFile::OtherNames:
        return u"plik ma też inną nazwę (dowiązanie twarde), być może w innym miejscu, więc "
               u"program nie traktuje go jako własnego"_s;
    }
    return {};
}

QString NotOwnFolderCause(int fd)
{
    struct stat st
    {
    };
    if (::fstat(fd, &st) != 0)
        return {};
    // Ownership matters only for a folder; anything else is refused by its type, whoever owns it.
    if (S_ISDIR(st.st_mode))
        return st.st_uid == ::geteuid()
                   ? QString()
                   : u"folder należy do innego użytkownika systemu, a program pracuje tylko w "
                     u"folderach użytkownika, który go uruchomił"_s;
    if (S_ISLNK(st.st_mode))
        return u"pod tą nazwą jest dowiązanie symboliczne, a nie folder: program nie zapisuje "
               u"ani nie odczytuje danych przez dowiązania"_s;
    if (S_ISFIFO(st.st_mode))
        return u"pod tą nazwą jest potok nazwany (FIFO), a nie folder"_s;
    if (S_ISREG(st.st_mode))
        return u"pod tą nazwą jest plik, a nie folder"_s;
    return u"pod tą nazwą jest plik specjalny (urządzenie lub gniazdo), a nie folder"_s;
}
