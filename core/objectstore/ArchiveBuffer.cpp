/*
 * Reads a whole file into anonymous pages and shows them through a memory stream, so that pages
 * already read can go back to the system bit by bit. If that fails, the stream loads the file
 * itself and ReleaseRead has nothing to do.
 */
#include "ArchiveBuffer.h"

#include <sys/mman.h>
#include <unistd.h>

#include <utility>

namespace Dbstorage {

TArchiveBuffer::TArchiveBuffer(const QString& fileName)
{
    try {
        if (ReadMapped(fileName))
            return;
    } catch (...) {
        Unmap();
        throw;
    }
    // The file changed size while it was read, or there was no room: read as a plain array.
    Unmap();
    FStream.LoadFromFile(fileName);
}

TArchiveBuffer::~TArchiveBuffer()
{
    // The stream may still point into the pages, so it lets go of them first.
    FStream.Clear();
    Unmap();
}

bool TArchiveBuffer::ReadMapped(const QString& fileName)
{
    TFileStream file(fileName, fmOpenRead);
    const qint64 size = file.Size();
    if (size <= 0)
        return false;
    void* pages = ::mmap(nullptr, std::size_t(size), PROT_READ | PROT_WRITE,
                         MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED)
        return false;
    FPages = static_cast<char*>(pages);
    FMapped = std::size_t(size);
    qint64 read = 0;
    for (qint64 n; read < size && (n = file.Read(FPages + read, size - read)) > 0;)
        read += n;
    // Asks for one byte past the expected size: getting it means the file has grown.
    char probe = 0;
    if (read != size || file.Read(&probe, 1) != 0)
        return false;
    FStream = TMemoryStream(QByteArray::fromRawData(FPages, qsizetype(size)));
    return true;
}

void TArchiveBuffer::Unmap() noexcept
{
    if (FPages)
        ::munmap(FPages, FMapped);
    FPages = nullptr;
    FMapped = FReleased = 0;
}

void TArchiveBuffer::ReleaseRead() noexcept
{
    if (!FPages)
        return;
    const auto page = std::size_t(::sysconf(_SC_PAGESIZE));
    const bool ours = std::as_const(FStream).Memory() == FPages;
    // Rounded down while the stream reads these pages: with 4096-byte pages, position 10000
    // releases up to 8192.
    const std::size_t end =
        ours ? std::size_t(FStream.Position()) / page * page : (FMapped + page - 1) / page * page;
    if (end > FReleased) {
        ::madvise(FPages + FReleased, end - FReleased, MADV_DONTNEED);
        FReleased = end;
    }
}

} // namespace Dbstorage
