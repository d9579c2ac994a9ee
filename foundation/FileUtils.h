#pragma once

#include "DateTime.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>

// File and folder helpers. Paths are Linux paths: "/" separates, a leading "/" makes a path
// absolute.

// A new empty file "<first 3 characters of prefix><hex>.tmp" in the temporary folder, made only
// for this call (mode 0600) when unique is 0; with another unique number the name is built from
// it and nothing is created. Empty on failure.
QString MakeTempFileName(const QString& prefix, unsigned unique);
// Each of < > * ? \ / : " | becomes "_".
void ReplaceInvalidFileNameChars(QString& text);
QString ValidFileName(const QString& text);
// The file name after the last "/" without its last extension; ".profile" gives "".
QString ExtractFileNameNoExt(const QString& path);
// Substrings by 1-based start: a start below 1 counts as 1; past the end or a count below 1
// gives ""; the count is cut at the end.
QString CopyText(const QString& text, int start, int count);
QByteArray CopyAnsiText(const QByteArray& text, int start, int count);

// Creates a folder readable only by the user (0700); false when it exists or cannot be made.
// inheritable has no meaning here: files made inside get their own modes.
bool CreateSharedDirectory(const QString& path, bool inheritable);

// What to do when the file exists or not (the Windows creation dispositions).
enum class FileDisposition
{
    CreateNew = 1,
    CreateAlways = 2,
    OpenExisting = 3,
    OpenAlways = 4,
    TruncateExisting = 5
};
enum class FileAccess
{
    Read,
    Write,
    ReadWrite
};

// An open file descriptor, closed when the handle goes.
class FileHandle
{
public:
    FileHandle() = default;
    explicit FileHandle(int fd) : FFd(fd) {}
    ~FileHandle();
    FileHandle(FileHandle&& other) noexcept : FFd(other.Release()) {}
    FileHandle& operator=(FileHandle&& other) noexcept;
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    bool IsValid() const { return FFd >= 0; }
    int Fd() const { return FFd; }
    int Release()
    {
        const int fd = FFd;
        FFd = -1;
        return fd;
    }

private:
    int FFd = -1;
};

// Creates or opens a file; a file it creates is readable and writable by the user only (0600).
// An invalid handle on failure.
FileHandle CreateSharedFile(const QString& path, FileAccess access, FileDisposition disposition);

// Creates every missing level of an absolute path (0700); pieces are trimmed of blanks and
// control characters, empty pieces skipped. False for a relative path or a failed level.
bool ForceDirectoryPath(const QString& path);

// Entry attributes as the file lists report them.
inline constexpr int faReadOnly = 0x01;
inline constexpr int faHidden = 0x02;
inline constexpr int faSysFile = 0x04;
inline constexpr int faDirectory = 0x10;
inline constexpr int faArchive = 0x20;
inline constexpr int faAnyFile = 0x3F;

// Replaces list with the names (no folder) in the folder of mask that match its last part
// (wildcards * and ?, letters without regard to case) and share a bit with attributes. Regular
// files count as faArchive, names starting with "." as hidden; "." and ".." are folders.
void ListFiles(QStringList& list, const QString& mask, int attributes);

// 0 when the file cannot be opened for reading.
std::int64_t GetFileSize64(const QString& path);
// Last write in local time, to two seconds; 0 when the file cannot be opened for reading.
TDateTime GetFileDateTime(const QString& path);
