#include "Zip.h"

#include "AtomicFile.h"
#include "Exception.h"
#include "Paths.h"
#include "Stream.h"

#include <algorithm>

#include <zip.h>

using namespace Qt::StringLiterals;

namespace {

struct ArchiveDeleter
{
    void operator()(zip_t* z) const { zip_discard(z); }
};
struct SourceDeleter
{
    void operator()(zip_source_t* s) const { zip_source_free(s); }
};
struct EntryDeleter
{
    void operator()(zip_file_t* f) const { zip_fclose(f); }
};
using ArchiveHandle = std::unique_ptr<zip_t, ArchiveDeleter>;
using SourceHandle = std::unique_ptr<zip_source_t, SourceDeleter>;
using EntryHandle = std::unique_ptr<zip_file_t, EntryDeleter>;

// zip_error_t owns a message buffer; this frees it on every path.
struct ErrorHolder
{
    zip_error_t Error;
    ErrorHolder() { zip_error_init(&Error); }
    ~ErrorHolder() { zip_error_fini(&Error); }
    ErrorHolder(const ErrorHolder&) = delete;
    ErrorHolder& operator=(const ErrorHolder&) = delete;
    QString Text() { return QString::fromUtf8(zip_error_strerror(&Error)); }
};

[[noreturn]] void Fail(const QString& what, const QString& reason)
{
    throw EZipException(u"%1: %2"_s.arg(what, reason));
}

QString ArchiveError(zip_t* archive)
{
    return QString::fromUtf8(zip_strerror(archive));
}

// Deflate can pack 1032 bytes into one; the archives we read (data files, backups, replies)
// come nowhere near 100 to 1 beyond their first mebibyte. More is a bomb, refused before it is
// inflated.
constexpr qint64 kMaxInflationRatio = 100;
constexpr qint64 kFreelyInflated = qint64(1) << 20;

qint64 InflationLimit(qint64 packed)
{
    return kFreelyInflated + packed * kMaxInflationRatio;
}

// Refuses an entry's claim before anything is inflated: more than the caller takes, or more than
// its packed bytes (no more than the archive holds, whatever the entry claims) can hold.
void CheckClaim(const zip_stat_t& st, qint64 archiveSize, const QString& what, qint64 maxSize)
{
    if (st.size > zip_uint64_t(maxSize))
        Fail(what, u"entry of %1 bytes is larger than %2 bytes"_s.arg(st.size).arg(maxSize));
    const qint64 packed = std::min<qint64>(qint64(st.comp_size), archiveSize);
    if (qint64(st.size) > InflationLimit(packed))
        Fail(what, u"entry of %1 bytes packed into %2 bytes inflates beyond any archive we write"_s
                       .arg(st.size)
                       .arg(packed));
}

QString Describe(const QString& origin)
{
    return origin.isEmpty() ? u"Damaged zip archive"_s
                            : u"Damaged zip archive \"%1\""_s.arg(origin);
}

} // namespace

QByteArray ZipSingleEntry(const QString& entryName, QByteArrayView content, bool deflate)
{
    const QString what = u"Cannot create zip archive"_s;
    if (SanitizeRelativePath(entryName) != entryName)
        Fail(what, u"unsafe entry name \"%1\""_s.arg(entryName));

    ErrorHolder error;
    SourceHandle output(zip_source_buffer_create(nullptr, 0, 0, &error.Error));
    if (!output)
        Fail(what, error.Text());
    ArchiveHandle archive(zip_open_from_source(output.get(), ZIP_TRUNCATE, &error.Error));
    if (!archive)
        Fail(what, error.Text());
    // The archive now holds a reference; keep ours so the bytes outlive zip_close.
    zip_source_keep(output.get());

    zip_source_t* data =
        zip_source_buffer(archive.get(), content.data(), zip_uint64_t(content.size()), 0);
    if (!data)
        Fail(what, ArchiveError(archive.get()));
    const QByteArray name = entryName.toUtf8();
    const zip_int64_t index = zip_file_add(archive.get(), name.constData(), data, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(data);
        Fail(what, ArchiveError(archive.get()));
    }
    if (zip_set_file_compression(archive.get(), zip_uint64_t(index),
                                 deflate ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0) != 0)
        Fail(what, ArchiveError(archive.get()));
    if (zip_close(archive.get()) != 0)
        Fail(what, ArchiveError(archive.get()));
    archive.release(); // closed: zip_close freed it

    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_source_stat(output.get(), &st) != 0 || zip_source_open(output.get()) != 0)
        Fail(what, QString::fromUtf8(zip_error_strerror(zip_source_error(output.get()))));
    QByteArray bytes(qsizetype(st.size), Qt::Uninitialized);
    const zip_int64_t n = zip_source_read(output.get(), bytes.data(), st.size);
    zip_source_close(output.get());
    if (n < 0 || zip_uint64_t(n) != st.size)
        Fail(what, u"short read of the archive buffer"_s);
    return bytes;
}

void WriteZipFile(const QString& path, const QString& entryName, QByteArrayView content)
{
    AtomicWriteFile(path, ZipSingleEntry(entryName, content));
}

// ---- ZipReader

struct ZipReader::Private
{
    QByteArray Bytes; // libzip reads from this buffer for the reader's life
    QString What;
    ArchiveHandle Archive;
    qsizetype Count = 0;

    zip_stat_t Stat(qsizetype index) const
    {
        if (index < 0 || index >= Count)
            throw EListError(u"List index out of bounds (%1)"_s.arg(index));
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(Archive.get(), zip_uint64_t(index), 0, &st) != 0)
            Fail(What, ArchiveError(Archive.get()));
        const auto needed = ZIP_STAT_NAME | ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE;
        if ((st.valid & needed) != needed || !st.name)
            Fail(What, u"entry %1 has no name or size"_s.arg(index));
        return st;
    }
};

ZipReader::ZipReader(QByteArray archive, QString origin) : d(std::make_unique<Private>())
{
    d->Bytes = std::move(archive);
    d->What = Describe(origin);
    // libzip opens an empty buffer as a new, empty archive; for a reader it is no archive at all.
    if (d->Bytes.isEmpty())
        Fail(d->What, u"Not a zip archive"_s);
    ErrorHolder error;
    SourceHandle source(zip_source_buffer_create(d->Bytes.constData(),
                                                 zip_uint64_t(d->Bytes.size()), 0, &error.Error));
    if (!source)
        Fail(d->What, error.Text());
    d->Archive.reset(zip_open_from_source(source.get(), ZIP_RDONLY | ZIP_CHECKCONS, &error.Error));
    if (!d->Archive)
        Fail(d->What, error.Text());
    source.release(); // the archive owns it now
    const zip_int64_t count = zip_get_num_entries(d->Archive.get(), 0);
    if (count < 0)
        Fail(d->What, ArchiveError(d->Archive.get()));
    d->Count = qsizetype(count);
}

ZipReader ZipReader::FromFile(const QString& path)
{
    return ZipReader(ReadWholeFile(path), path);
}

ZipReader::~ZipReader() = default;
ZipReader::ZipReader(ZipReader&&) noexcept = default;
ZipReader& ZipReader::operator=(ZipReader&&) noexcept = default;

qsizetype ZipReader::Count() const
{
    return d->Count;
}

ZipEntryInfo ZipReader::Entry(qsizetype index) const
{
    const zip_stat_t st = d->Stat(index);
    return {QString::fromUtf8(st.name), qint64(st.size), qint64(st.comp_size)};
}

QString ZipReader::SafePath(qsizetype index) const
{
    const QString name = Entry(index).Name;
    const auto path = SanitizeRelativePath(name);
    if (!path)
        Fail(d->What, u"unsafe entry name \"%1\""_s.arg(name));
    return *path;
}

QByteArray ZipReader::Read(qsizetype index, qint64 maxSize) const
{
    const zip_stat_t st = d->Stat(index);
    const QString what = u"%1, entry \"%2\""_s.arg(d->What, QString::fromUtf8(st.name));
    CheckClaim(st, d->Bytes.size(), what, maxSize);
    EntryHandle entry(zip_fopen_index(d->Archive.get(), zip_uint64_t(index), 0));
    if (!entry)
        Fail(what, ArchiveError(d->Archive.get()));

    // The stored size is only a claim: read until libzip reports the end, and refuse more bytes
    // than were claimed. libzip checks the CRC when the end is reached.
    const qint64 expected = qint64(st.size);
    QByteArray bytes;
    bytes.reserve(std::min<qint64>(expected, qint64(64) << 20));
    char chunk[65536];
    for (;;) {
        const zip_int64_t n = zip_fread(entry.get(), chunk, sizeof chunk);
        if (n < 0)
            Fail(what, QString::fromUtf8(zip_file_strerror(entry.get())));
        if (n == 0)
            break;
        if (bytes.size() + n > expected)
            Fail(what, u"more data than the stored size of %1 bytes"_s.arg(expected));
        bytes.append(chunk, qsizetype(n));
    }
    if (bytes.size() != expected)
        Fail(what, u"%1 of %2 bytes"_s.arg(bytes.size()).arg(expected));
    return bytes;
}

QByteArray ZipReader::ReadHead(qsizetype index, qint64 count, qint64 maxSize) const
{
    const zip_stat_t st = d->Stat(index);
    const QString what = u"%1, entry \"%2\""_s.arg(d->What, QString::fromUtf8(st.name));
    CheckClaim(st, d->Bytes.size(), what, maxSize);
    // A small claim costs nothing to prove; only a whole read finds that more follows it.
    if (qint64(st.size) <= kFreelyInflated)
        return Read(index, maxSize).left(qsizetype(std::max<qint64>(count, 0)));
    EntryHandle entry(zip_fopen_index(d->Archive.get(), zip_uint64_t(index), 0));
    if (!entry)
        Fail(what, ArchiveError(d->Archive.get()));
    const qint64 wanted = std::clamp<qint64>(count, 0, qint64(st.size));
    QByteArray bytes(qsizetype(wanted), Qt::Uninitialized);
    qint64 done = 0;
    while (done < wanted) {
        const zip_int64_t n =
            zip_fread(entry.get(), bytes.data() + done, zip_uint64_t(wanted - done));
        if (n < 0)
            Fail(what, QString::fromUtf8(zip_file_strerror(entry.get())));
        if (n == 0)
            break;
        done += n;
    }
    if (done != wanted)
        Fail(what, u"%1 of %2 bytes"_s.arg(done).arg(wanted));
    return bytes;
}
