#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <memory>

// Zip archives over libzip, in place of the run-time library's TZipFile.

// An archive of one deflated entry holding content (stored as it is when deflate is false, for
// the CRC alone). The entry name must be a safe relative path (SanitizeRelativePath); otherwise,
// and on any libzip failure, throws EZipException.
QByteArray ZipSingleEntry(const QString& entryName, QByteArrayView content, bool deflate = true);
// The same archive written to path through AtomicWriteFile.
void WriteZipFile(const QString& path, const QString& entryName, QByteArrayView content);

struct ZipEntryInfo
{
    QString Name; // as stored (UTF-8 or CP437 names decoded); use ZipReader::SafePath for paths
    qint64 Size = 0;
    qint64 CompressedSize = 0;
};

// Reads the entries of an archive held in memory. A damaged, truncated or encrypted archive or
// entry throws EZipException saying what failed and where (origin names the file, when given).
class ZipReader
{
public:
    // Entries larger than this are refused unless the caller allows more.
    static constexpr qint64 kDefaultMaxEntrySize = qint64(1) << 30;

    explicit ZipReader(QByteArray archive, QString origin = {});
    // Reads the whole file first: EFOpenError / EReadError when that fails.
    static ZipReader FromFile(const QString& path);
    ~ZipReader();
    ZipReader(ZipReader&&) noexcept;
    ZipReader& operator=(ZipReader&&) noexcept;

    qsizetype Count() const;
    // Index errors throw EListError.
    ZipEntryInfo Entry(qsizetype index) const;
    // The entry's name as a relative "/" path that cannot leave the folder it is joined to;
    // throws EZipException for an absolute name or one with "..".
    QString SafePath(qsizetype index) const;
    // The entry's bytes, checked against the stored size and CRC.
    QByteArray Read(qsizetype index, qint64 maxSize = kDefaultMaxEntrySize) const;
    // The entry's first count bytes (all of a shorter entry), inflated only so far: nothing
    // after them is read, so the CRC over the whole entry is not checked. The entry's claim is
    // checked first as Read checks it, and an entry that claims no more than inflates freely is
    // read whole and checked, so a head looks sound only where the whole might.
    QByteArray ReadHead(qsizetype index, qint64 count, qint64 maxSize = kDefaultMaxEntrySize) const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
