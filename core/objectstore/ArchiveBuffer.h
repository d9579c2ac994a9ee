#pragma once

#include "Stream.h"

#include <QString>

#include <cstddef>

namespace Dbstorage {

// A data file's bytes for one load, read into pages of their own. As the load passes a section,
// the pages behind it go back to the system: a large store's peak then holds the objects made,
// not the file's bytes as well.
class TArchiveBuffer
{
public:
    // The whole file; throws EFOpenError or EReadError as TMemoryStream::LoadFromFile does.
    explicit TArchiveBuffer(const QString& fileName);
    ~TArchiveBuffer();
    TArchiveBuffer(const TArchiveBuffer&) = delete;
    TArchiveBuffer& operator=(const TArchiveBuffer&) = delete;

    // Over the file's bytes, which it does not own: writing to it (unzipping) copies them first.
    TMemoryStream& Stream() { return FStream; }
    // Gives back the pages wholly before the stream's position, or all of them once the stream
    // holds bytes of its own. The reader must not go back: those bytes then read as zeros.
    void ReleaseRead() noexcept;

private:
    // False when the file is empty, changes size while read, or no pages can be had.
    bool ReadMapped(const QString& fileName);
    void Unmap() noexcept;

    char* FPages = nullptr;
    std::size_t FMapped = 0;
    std::size_t FReleased = 0;
    TMemoryStream FStream;
};

} // namespace Dbstorage
