#pragma once

#include <QByteArray>
#include <QString>

#include <cstring>

// Byte streams in place of the run-time library's TStream family. Positions and counts are bytes.
enum TSeekOrigin
{
    soBeginning,
    soCurrent,
    soEnd
};

class TMemoryStream;

class TStream
{
public:
    virtual ~TStream() = default;

    // Reads up to count bytes at the position and returns how many were read (0 at the end).
    virtual qint64 Read(void* buffer, qint64 count) = 0;
    // Writes count bytes at the position and returns how many were written.
    virtual qint64 Write(const void* buffer, qint64 count) = 0;
    // Returns the new position. A position before 0 throws EStreamError; past the end is allowed
    // (a read there gives 0 bytes, a write extends the stream, the gap reading as zero bytes).
    virtual qint64 Seek(qint64 offset, TSeekOrigin origin) = 0;
    virtual qint64 Size() const = 0;
    // Truncates or extends; a position beyond the new size moves to the new end.
    virtual void SetSize(qint64 newSize) = 0;

    qint64 Position() const;
    void SetPosition(qint64 position) { Seek(position, soBeginning); }

    // Exactly count bytes or EReadError / EWriteError.
    inline void ReadBuffer(void* buffer, qint64 count);
    void WriteBuffer(const void* buffer, qint64 count);
    // Copies count bytes from source's position; count 0 copies the whole source from its start.
    // Returns the number of bytes copied; a short source throws EReadError.
    qint64 CopyFrom(TStream& source, qint64 count);

    // Everything from the position to the end, leaving the position at the end.
    QByteArray ReadAll();

    // Non-null for a stream over a byte array in memory, which readers of many small values
    // may then read from without a virtual call.
    inline TMemoryStream* AsMemoryStream();

protected:
    TStream() = default;
    TStream(const TStream&) = default;
    TStream& operator=(const TStream&) = default;

private:
    friend class TMemoryStream;
    void ReadBufferSlow(void* buffer, qint64 count);

    bool FInMemory = false;
};

// A stream over a byte array in memory.
class TMemoryStream final : public TStream
{
public:
    TMemoryStream() { FInMemory = true; }
    explicit TMemoryStream(QByteArray bytes) : FData(std::move(bytes)) { FInMemory = true; }

    qint64 Read(void* buffer, qint64 count) override;
    qint64 Write(const void* buffer, qint64 count) override;
    qint64 Seek(qint64 offset, TSeekOrigin origin) override;
    qint64 Size() const override { return FData.size(); }
    void SetSize(qint64 newSize) override;

    void Clear();
    const char* Memory() const { return FData.constData(); }
    char* Memory() { return FData.data(); }
    // The whole content, whatever the position.
    const QByteArray& Bytes() const { return FData; }
    // The bytes from the position to the end; negative past the end.
    qint64 Remaining() const { return FData.size() - FPosition; }
    // Exactly count bytes when they are there (true); otherwise nothing is read (false).
    bool TryReadExact(void* buffer, qint64 count)
    {
        if (count < 0 || count > FData.size() - FPosition)
            return false;
        if (count > 0)
            std::memcpy(buffer, FData.constData() + FPosition, size_t(count));
        FPosition += count;
        return true;
    }

    // The whole content of source (read from its start); the position is then 0.
    void LoadFromStream(TStream& source);
    // Writes the whole content at the target's position.
    void SaveToStream(TStream& target) const;
    // Throws EFOpenError (path and reason) when the file cannot be read.
    void LoadFromFile(const QString& path);
    // Replaces the file whole through AtomicWriteFile.
    void SaveToFile(const QString& path) const;

private:
    QByteArray FData;
    qint64 FPosition = 0;
};

inline TMemoryStream* TStream::AsMemoryStream()
{
    return FInMemory ? static_cast<TMemoryStream*>(this) : nullptr;
}

inline void TStream::ReadBuffer(void* buffer, qint64 count)
{
    if (!FInMemory || !static_cast<TMemoryStream*>(this)->TryReadExact(buffer, count))
        ReadBufferSlow(buffer, count);
}

// File open modes; fmCreate makes a new empty file (or empties an existing one).
enum TFileMode
{
    fmOpenRead,
    fmOpenWrite,
    fmOpenReadWrite,
    fmCreate
};

// A stream over an open file. It writes in place: files holding user data are written whole with
// TMemoryStream::SaveToFile or AtomicWriteFile instead.
class TFileStream : public TStream
{
public:
    // Throws EFOpenError, or EFCreateError for fmCreate, naming the file and the reason.
    TFileStream(const QString& path, TFileMode mode);
    ~TFileStream() override;
    TFileStream(const TFileStream&) = delete;
    TFileStream& operator=(const TFileStream&) = delete;

    qint64 Read(void* buffer, qint64 count) override;
    qint64 Write(const void* buffer, qint64 count) override;
    qint64 Seek(qint64 offset, TSeekOrigin origin) override;
    qint64 Size() const override;
    void SetSize(qint64 newSize) override;
    const QString& FileName() const { return FFileName; }

private:
    QString FFileName;
    int FHandle = -1;
};

// A file's whole content; throws EFOpenError or EReadError naming the file and the reason.
QByteArray ReadWholeFile(const QString& path);
// The same for a file of the user's own data (TryReadOwnFile): a link, a pipe, a device or
// another user's file under that name throws EFOpenError saying what it is.
QByteArray ReadOwnFile(const QString& path);
