/*
 * Gives memory and files one stream interface for reading, writing, seeking and sizing, and reads
 * whole files. TStream's helpers are built on the Read, Write, Seek and Size of the derived class;
 * WriteBuffer and ReadBufferSlow demand the full count, where a plain Read may return less.
 * TMemoryStream keeps its bytes and position itself, while TFileStream leaves the position to the
 * kernel. A failed open, read or write of a TFileStream throws with the path and the system's
 * reason.
 */
#include "Stream.h"

#include "AtomicFile.h"
#include "Exception.h"
#include "FileErrors.h"
#include "WholeFile.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 kCopyBufferSize = 1 << 20;

[[noreturn]] void ThrowNegativePosition()
{
    throw EStreamError(u"Invalid stream position"_s);
}

// Repeats a read or write call until count bytes have moved, the call moves none (the end of the
// file) or it fails; -1 with errno set on failure.
template <class Call> qint64 Transfer(qint64 count, Call call)
{
    // call is given the bytes done so far, to move its buffer on. A failure after some bytes still
    // gives -1, although the file position has moved.
    qint64 done = 0;
    while (done < count) {
        const ssize_t n = call(done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        done += n;
    }
    return done;
}

} // namespace

// ---- TStream

qint64 TStream::Position() const
{
    // Seeking by 0 from the current place moves nothing, so the cast does not break the promise of
    // const.
    return const_cast<TStream*>(this)->Seek(0, soCurrent);
}

void TStream::ReadBufferSlow(void* buffer, qint64 count)
{
    if (count < 0 || Read(buffer, count) != count)
        throw EReadError(u"Stream read error"_s);
}

void TStream::WriteBuffer(const void* buffer, qint64 count)
{
    if (count < 0 || Write(buffer, count) != count)
        throw EWriteError(u"Stream write error"_s);
}

qint64 TStream::CopyFrom(TStream& source, qint64 count)
{
    // A count of 0 means the whole source from its start; a positive count begins at the source's
    // current position.
    if (count == 0) {
        source.SetPosition(0);
        count = source.Size();
    }
    QByteArray buffer(std::clamp<qint64>(count, 0, kCopyBufferSize), Qt::Uninitialized);
    for (qint64 left = count; left > 0;) {
        // 2,500,000 bytes go in pieces of 1,048,576, 1,048,576 and 402,848. Pieces already written
        // stay when a later one throws.
        const qint64 chunk = std::min<qint64>(left, buffer.size());
        source.ReadBuffer(buffer.data(), chunk);
        WriteBuffer(buffer.constData(), chunk);
        left -= chunk;
    }
    return count;
}

QByteArray TStream::ReadAll()
{
    const qint64 left = std::max<qint64>(Size() - Position(), 0);
    QByteArray bytes(left, Qt::Uninitialized);
    ReadBuffer(bytes.data(), left);
    return bytes;
}

// ---- TMemoryStream

qint64 TMemoryStream::Read(void* buffer, qint64 count)
{
    // The inner max keeps the upper bound from falling below 0 for a negative count. With 10
    // bytes, position 7 and count 5, n is 3; a position past the end gives 0.
    const qint64 n = std::clamp<qint64>(FData.size() - FPosition, 0, std::max<qint64>(count, 0));
    if (n > 0)
        std::memcpy(buffer, FData.constData() + FPosition, size_t(n));
    FPosition += n;
    return n;
}

qint64 TMemoryStream::Write(const void* buffer, qint64 count)
{
    if (count <= 0)
        return 0;
    const qint64 end = FPosition + count;
    if (end > FData.size()) {
        // Grow geometrically: archives are written in many small pieces.
        if (end > FData.capacity())
            FData.reserve(std::max<qint64>(end, FData.capacity() * 2));
        const qint64 oldSize = FData.size();
        FData.resize(end);
        // resize leaves new bytes unset, so a gap left by Seek is zeroed. With 4 bytes, position 6
        // and count 3, the size becomes 9, bytes 4 and 5 become 0 and the data fills 6 to 8.
        if (FPosition > oldSize)
            std::memset(FData.data() + oldSize, 0, size_t(FPosition - oldSize));
    }
    std::memcpy(FData.data() + FPosition, buffer, size_t(count));
    FPosition = end;
    return count;
}

qint64 TMemoryStream::Seek(qint64 offset, TSeekOrigin origin)
{
    const qint64 base = origin == soBeginning ? 0 : origin == soCurrent ? FPosition : FData.size();
    if (base + offset < 0)
        ThrowNegativePosition();
    // A position past the end is allowed and does not grow the data.
    FPosition = base + offset;
    return FPosition;
}

void TMemoryStream::SetSize(qint64 newSize)
{
    if (newSize < 0)
        throw EStreamError(u"Invalid stream size"_s);
    const qint64 oldSize = FData.size();
    FData.resize(newSize);
    if (newSize > oldSize)
        std::memset(FData.data() + oldSize, 0, size_t(newSize - oldSize));
    FPosition = std::min(FPosition, newSize);
}

void TMemoryStream::Clear()
{
    FData.clear();
    FPosition = 0;
}

void TMemoryStream::LoadFromStream(TStream& source)
{
    source.SetPosition(0);
    const qint64 size = source.Size();
    QByteArray bytes(size, Qt::Uninitialized);
    source.ReadBuffer(bytes.data(), size);
    // Replaced only after the read has succeeded, so a source that throws leaves the old contents
    // in place.
    FData = std::move(bytes);
    FPosition = 0;
}

void TMemoryStream::SaveToStream(TStream& target) const
{
    // The whole contents go out whatever FPosition is, to the target's current position.
    target.WriteBuffer(FData.constData(), FData.size());
}

void TMemoryStream::LoadFromFile(const QString& path)
{
    FData = ReadWholeFile(path);
    FPosition = 0;
}

void TMemoryStream::SaveToFile(const QString& path) const
{
    AtomicWriteFile(path, FData);
}

// ---- TFileStream

TFileStream::TFileStream(const QString& path, TFileMode mode) : FFileName(path)
{
    // Indexed by mode, so the enumerators must have the values 0 to 3 in the order read, write,
    // both, create.
    static constexpr int kFlags[] = {O_RDONLY, O_WRONLY, O_RDWR, O_RDWR | O_CREAT | O_TRUNC};
    FHandle = ::open(QFile::encodeName(path).constData(), kFlags[mode] | O_CLOEXEC, 0600);
    if (FHandle < 0) {
        const int err = errno;
        if (mode == fmCreate)
            throw EFCreateError(FileFailureText(FileAction::Create, path, err));
        throw EFOpenError(FileFailureText(FileAction::Open, path, err));
    }
    struct stat st
    {
    };
    // A folder can be opened read-only, so it is refused here. The descriptor is closed by hand
    // because the destructor does not run when the constructor throws.
    if (::fstat(FHandle, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(FHandle);
        throw EFOpenError(FileFailureText(FileAction::Open, path, EISDIR));
    }
}

TFileStream::~TFileStream()
{
    ::close(FHandle);
}

qint64 TFileStream::Read(void* buffer, qint64 count)
{
    auto* out = static_cast<char*>(buffer);
    const qint64 n = Transfer(
        count, [&](qint64 done) { return ::read(FHandle, out + done, size_t(count - done)); });
    if (n < 0)
        throw EReadError(FileFailureText(FileAction::Read, FFileName, errno));
    return n;
}

qint64 TFileStream::Write(const void* buffer, qint64 count)
{
    const auto* in = static_cast<const char*>(buffer);
    const qint64 n = Transfer(
        count, [&](qint64 done) { return ::write(FHandle, in + done, size_t(count - done)); });
    if (n < 0)
        throw EWriteError(FileFailureText(FileAction::Write, FFileName, errno));
    return n;
}

qint64 TFileStream::Seek(qint64 offset, TSeekOrigin origin)
{
    static constexpr int kWhence[] = {SEEK_SET, SEEK_CUR, SEEK_END};
    const off_t pos = ::lseek(FHandle, off_t(offset), kWhence[origin]);
    if (pos < 0)
        ThrowNegativePosition();
    return pos;
}

qint64 TFileStream::Size() const
{
    struct stat st
    {
    };
    if (::fstat(FHandle, &st) != 0)
        throw EReadError(FileFailureText(FileAction::Read, FFileName, errno));
    return st.st_size;
}

void TFileStream::SetSize(qint64 newSize)
{
    // A negative size does not reach ftruncate, so errno would hold nothing about it; EINVAL is
    // given instead.
    if (newSize < 0 || ::ftruncate(FHandle, off_t(newSize)) != 0)
        throw EWriteError(
            FileFailureText(FileAction::Write, FFileName, newSize < 0 ? EINVAL : errno));
    // ftruncate does not move the file offset; without this a later write would start past the new
    // end and leave a hole.
    if (Position() > newSize)
        Seek(newSize, soBeginning);
}

namespace {

QByteArray WholeOrThrow(const QString& path, TWholeFile file)
{
    // std::move is needed, as a member of a parameter is not moved by a plain return. Below,
    // Opened tells a failed open from a failed read.
    if (file.Error == 0)
        return std::move(file.Bytes);
    if (!file.Opened)
        throw EFOpenError(WholeFileFailureText(path, file));
    throw EReadError(WholeFileFailureText(path, file));
}

} // namespace

QByteArray ReadWholeFile(const QString& path)
{
    return WholeOrThrow(path, TryReadWholeFile(path));
}

QByteArray ReadOwnFile(const QString& path)
{
    return WholeOrThrow(path, TryReadOwnFile(path));
}
