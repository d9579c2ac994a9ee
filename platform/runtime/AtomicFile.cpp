#include "AtomicFile.h"

#include "Exception.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

class FdGuard
{
public:
    explicit FdGuard(int fd) : FFd(fd) {}
    ~FdGuard() { Close(); }
    FdGuard(const FdGuard&) = delete;
    FdGuard& operator=(const FdGuard&) = delete;
    int Get() const { return FFd; }
    int Close()
    {
        const int rc = FFd >= 0 ? ::close(FFd) : 0;
        FFd = -1;
        return rc;
    }

private:
    int FFd;
};

[[noreturn]] void Fail(const QString& path, int err, bool create)
{
    const QString text = u"Cannot write file \"%1\": %2"_s.arg(path, SystemErrorText(err));
    if (create)
        throw EFCreateError(text);
    throw EWriteError(text);
}

bool WriteAll(int fd, const char* data, qsizetype size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

} // namespace

void AtomicWriteFile(const QString& path, const QByteArray& bytes, FileReaders readers)
{
    const QFileInfo info(path);
    const QByteArray dir = QFile::encodeName(info.absolutePath());
    const QByteArray target = QFile::encodeName(info.absoluteFilePath());
    QByteArray temp = dir + "/." + QFile::encodeName(info.fileName()) + ".XXXXXX";

    mode_t mode = 0600;
    struct stat st
    {
    };
    if (readers == FileReaders::Everyone)
        mode = 0644;
    else if (::stat(target.constData(), &st) == 0)
        mode = st.st_mode & 07777;

    FdGuard fd(::mkstemp(temp.data()));
    if (fd.Get() < 0)
        Fail(path, errno, true);
    bool renamed = false;
    // The temporary file goes on every failure path; the target is only ever replaced whole.
    struct TempRemover
    {
        const QByteArray& Name;
        const bool& Done;
        ~TempRemover()
        {
            if (!Done)
                ::unlink(Name.constData());
        }
    } remover{temp, renamed};

    if (::fchmod(fd.Get(), mode) != 0 || !WriteAll(fd.Get(), bytes.constData(), bytes.size()) ||
        ::fsync(fd.Get()) != 0)
        Fail(path, errno, false);
    if (fd.Close() != 0)
        Fail(path, errno, false);
    if (::rename(temp.constData(), target.constData()) != 0)
        Fail(path, errno, false);
    renamed = true;

    // Make the rename itself durable; a folder that cannot be synced (some file systems) is not
    // an error for the data, which is already complete under its name.
    FdGuard dirFd(::open(dir.constData(), O_RDONLY | O_DIRECTORY));
    if (dirFd.Get() >= 0)
        ::fsync(dirFd.Get());
}
