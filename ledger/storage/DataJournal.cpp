#include "DataJournal.h"

#include "AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <zlib.h>

using namespace Qt::StringLiterals;

namespace Dbstorage {

namespace {

constexpr char kMagic[] = "LGJOURNAL3";
// Earlier forms, read as before: the second has the current header and records without a check
// of their own head; the first named the data file by the whole file's bytes.
constexpr char kSecondMagic[] = "LGJOURNAL2";
constexpr char kFirstMagic[] = "LGJOURNAL1";
constexpr int kMagicSize = 10;
constexpr int kSignSize = 10;
constexpr int kIdentitySize = 8 + 4; // size, CRC
// magic, data sign, base identity, folded identity (size -1: none), header CRC
constexpr int kHeaderSize = kMagicSize + kSignSize + 2 * kIdentitySize + 4;
// The first form: magic, data sign, the whole data file's identity, header CRC.
constexpr int kFirstHeaderSize = kMagicSize + kSignSize + kIdentitySize + 4;
// length, kind, payload CRC, CRC of those three: a damaged length is told from a cut append.
constexpr int kRecordHeadSize = 16;
constexpr int kRecordHeadChecked = 12;
// length, payload CRC
constexpr int kEarlierRecordHeadSize = 8;
// The one kind of record: the changes of one commit.
constexpr std::uint32_t kCommitRecord = 1;

std::uint32_t Crc32(const char* data, qint64 size)
{
    uLong crc = crc32(0L, Z_NULL, 0);
    // zlib takes the length as uInt: feed large inputs in pieces.
    while (size > 0) {
        const auto piece = uInt(std::min<qint64>(size, 1 << 30));
        crc = crc32(crc, reinterpret_cast<const Bytef*>(data), piece);
        data += piece;
        size -= piece;
    }
    return std::uint32_t(crc);
}

template <typename T> void Put(QByteArray& out, T value)
{
    const T le = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&le), sizeof le);
}

template <typename T> T Get(const char* at)
{
    return qFromLittleEndian<T>(at);
}

QString SystemReason()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

[[noreturn]] void RaiseIo(const QString& path, const QString& reason)
{
    throw EInOutError(u"Cannot write the journal %1: %2"_s.arg(path, reason));
}

enum class TForm
{
    None,
    First,
    Second,
    Current
};

TForm FormOf(const char* data, qint64 size)
{
    if (size < kMagicSize)
        return TForm::None;
    for (const auto& [magic, form] :
         {std::pair{kMagic, TForm::Current}, std::pair{kSecondMagic, TForm::Second},
          std::pair{kFirstMagic, TForm::First}})
        if (std::memcmp(data, magic, kMagicSize) == 0)
            return form;
    return TForm::None;
}

// 0 for no journal header.
int HeaderSizeOf(TForm form)
{
    switch (form) {
    case TForm::None:
        return 0;
    case TForm::First:
        return kFirstHeaderSize;
    case TForm::Second:
    case TForm::Current:
        break;
    }
    return kHeaderSize;
}

// What one record's head says; Damaged and TornTail end the reading.
struct TRecordHead
{
    TJournalEnd End = TJournalEnd::Clean;
    qint64 HeadSize = 0;
    qint64 Length = 0;
    std::uint32_t Crc = 0;
};

// The head of the record at data, left bytes before the file's end.
TRecordHead ReadRecordHead(TForm form, const char* data, qint64 left)
{
    TRecordHead head;
    head.HeadSize = form == TForm::Current ? kRecordHeadSize : kEarlierRecordHeadSize;
    if (left < head.HeadSize) {
        head.End = TJournalEnd::TornTail; // only a stop mid-append leaves less than a head
        return head;
    }
    head.Length = Get<std::uint32_t>(data);
    const qint64 room = left - head.HeadSize;
    if (form != TForm::Current) {
        head.Crc = Get<std::uint32_t>(data + 4);
        // Without a check of its own, a length past the end can only be taken for a cut append;
        // one that fits but is absurd comes from damage.
        if (head.Length > TDataJournal::kMaxRecordSize || head.Length > room)
            head.End =
                head.Length > TDataJournal::kMaxRecordSize && room > TDataJournal::kMaxRecordSize
                    ? TJournalEnd::Damaged
                    : TJournalEnd::TornTail;
        return head;
    }
    head.Crc = Get<std::uint32_t>(data + 8);
    if (Get<std::uint32_t>(data + kRecordHeadChecked) != Crc32(data, kRecordHeadChecked) ||
        Get<std::uint32_t>(data + 4) != kCommitRecord || head.Length > TDataJournal::kMaxRecordSize)
        head.End = TJournalEnd::Damaged;
    else if (head.Length > room)
        head.End = TJournalEnd::TornTail; // a whole head whose body the end cuts
    return head;
}

TDataFileIdentity IdentityAt(const char* at)
{
    return {qint64(Get<std::uint64_t>(at)), Get<std::uint32_t>(at + 8)};
}

void PutIdentity(QByteArray& out, const TDataFileIdentity& identity)
{
    Put<std::uint64_t>(out, std::uint64_t(identity.Size));
    Put<std::uint32_t>(out, identity.Crc);
}

bool Names(const TDataFileIdentity& written, const TDataFileIdentity& file)
{
    return file.Size >= 0 && written == file;
}

} // namespace

TDataFileIdentity TDataFileIdentity::Of(const QByteArray& bytes)
{
    return {bytes.size(), Crc32(bytes.constData(), bytes.size())};
}

qint64 TDataJournal::HeaderSize()
{
    return kHeaderSize;
}

TDataJournal::~TDataJournal()
{
    Close();
}

QString TDataJournal::PathFor(const QString& dataFile)
{
    const QFileInfo info(dataFile);
    return info.dir().filePath(info.completeBaseName() + u".jnl"_s);
}

QByteArray TDataJournal::Header(const TDataFileIdentity& base, const QByteArray& dataSign,
                                const TDataFileIdentity& folded)
{
    QByteArray header(kMagic, kMagicSize);
    header.append(dataSign.left(kSignSize).leftJustified(kSignSize, ' '));
    PutIdentity(header, base);
    PutIdentity(header, folded.Size >= 0 ? folded : TDataFileIdentity{});
    Put<std::uint32_t>(header, Crc32(header.constData(), header.size()));
    return header;
}

QByteArray TDataJournal::Record(const QByteArray& payload)
{
    QByteArray record;
    record.reserve(kRecordHeadSize + payload.size());
    Put<std::uint32_t>(record, std::uint32_t(payload.size()));
    Put<std::uint32_t>(record, kCommitRecord);
    Put<std::uint32_t>(record, Crc32(payload.constData(), payload.size()));
    Put<std::uint32_t>(record, Crc32(record.constData(), kRecordHeadChecked));
    record.append(payload);
    return record;
}

TJournalContent TDataJournal::Parse(const QByteArray& bytes, const TDataFileIdentity& base,
                                    const TDataFileIdentity& wholeFile)
{
    TJournalContent content;
    if (bytes.isEmpty())
        return content;
    const char* data = bytes.constData();
    const TForm form = FormOf(data, bytes.size());
    const int headerSize = HeaderSizeOf(form);
    if (headerSize == 0 || bytes.size() < headerSize ||
        Get<std::uint32_t>(data + headerSize - 4) != Crc32(data, headerSize - 4)) {
        // The header is written whole by a rename: a bad one is damage, not a torn write.
        content.End = TJournalEnd::Unreadable;
        return content;
    }
    const char* identities = data + kMagicSize + kSignSize;
    const bool first = form == TForm::First;
    if (!Names(IdentityAt(identities), first ? wholeFile : base)) {
        if (!first && Names(IdentityAt(identities + kIdentitySize), base))
            content.Folded = true;
        else if (bytes.size() > headerSize)
            content.End = TJournalEnd::Foreign; // a bare header holds no edit, whoever it names
        return content;
    }
    content.DataSign = bytes.mid(kMagicSize, kSignSize);
    qint64 position = headerSize;
    content.ValidLength = position;
    const qint64 size = bytes.size();
    while (position < size) {
        const TRecordHead head = ReadRecordHead(form, data + position, size - position);
        content.End = head.End;
        if (head.End == TJournalEnd::TornTail)
            break;
        if (head.End == TJournalEnd::Damaged) {
            // Where the record ended cannot be told: the rest is unread.
            content.DamagedAt = position;
            break;
        }
        const qint64 end = position + head.HeadSize + head.Length;
        if (Crc32(data + position + head.HeadSize, head.Length) != head.Crc) {
            // Every byte of the record is there, so no append was cut short: this is damage,
            // the last record included.
            content.End = TJournalEnd::Damaged;
            content.DamagedAt = position;
            content.DamagedIsLast = end == size;
            break;
        }
        content.Records.append(bytes.mid(position + head.HeadSize, head.Length));
        position = end;
        content.ValidLength = position;
    }
    return content;
}

TJournalContent TDataJournal::Read(const QString& path, const TDataFileIdentity& base,
                                   const TDataFileIdentity& wholeFile)
{
    QFile file(path);
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly)) {
        TJournalContent content;
        content.End = TJournalEnd::Unreadable;
        return content;
    }
    return Parse(file.readAll(), base, wholeFile);
}

namespace {

// A journal of an earlier form that goes on taking commits is rewritten, atomically, in the
// current one first, so that every record after it has a checked head and a fold keeps one form.
// The size of its first validLength bytes in the current form.
qint64 InCurrentForm(const QString& path, const TDataFileIdentity& base, qint64 validLength)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        RaiseIo(path, file.errorString());
    const QByteArray bytes = file.read(validLength);
    const TForm form = FormOf(bytes.constData(), bytes.size());
    if (form == TForm::Current || form == TForm::None)
        return validLength; // the checks of the opening tell a file that is no journal
    if (bytes.size() != validLength)
        RaiseIo(path, u"shorter than read"_s);
    QByteArray converted = TDataJournal::Header(base, bytes.mid(kMagicSize, kSignSize));
    for (qint64 at = HeaderSizeOf(form); at < validLength;) {
        const TRecordHead head = ReadRecordHead(form, bytes.constData() + at, validLength - at);
        const char* payload = bytes.constData() + at + head.HeadSize;
        if (head.End != TJournalEnd::Clean || Crc32(payload, head.Length) != head.Crc)
            RaiseIo(path, u"changed since it was read"_s);
        converted += TDataJournal::Record(QByteArray(payload, head.Length));
        at += head.HeadSize + head.Length;
    }
    AtomicWriteFile(path, converted);
    return converted.size();
}

} // namespace

void TDataJournal::Open(const QString& path, const TDataFileIdentity& base,
                        const QByteArray& dataSign, qint64 validLength)
{
    Close();
    if (validLength <= 0)
        AtomicWriteFile(path, Header(base, dataSign));
    else
        validLength = InCurrentForm(path, base, validLength);
    const int fd = OpenInHeldFolder(path, O_RDWR | O_CLOEXEC);
    if (fd < 0)
        RaiseIo(path, SystemReason());
    struct stat status
    {
    };
    const qint64 length = validLength > 0 ? validLength : qint64(kHeaderSize);
    char magic[kMagicSize] = {};
    errno = 0;
    // A torn tail is cut off before anything follows it: it must stay the last record.
    if (::fstat(fd, &status) != 0 || ::pread(fd, magic, kMagicSize, 0) != kMagicSize ||
        FormOf(magic, kMagicSize) != TForm::Current || kHeaderSize > length ||
        (status.st_size != length && (::ftruncate(fd, length) != 0 || ::fdatasync(fd) != 0)) ||
        ::lseek(fd, length, SEEK_SET) != length) {
        const QString reason = errno != 0 ? SystemReason() : u"no journal header"_s;
        ::close(fd);
        RaiseIo(path, reason);
    }
    FFd = fd;
    FSize = length;
    FBase = base;
    FPath = path;
}

void TDataJournal::MarkFolded(const TDataFileIdentity& folded)
{
    if (FFd < 0)
        RaiseIo(FPath, u"not open"_s);
    QByteArray bytes(FSize, Qt::Uninitialized);
    for (qint64 done = 0; done < FSize;) {
        const ssize_t n = ::pread(FFd, bytes.data() + done, size_t(FSize - done), done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const QString reason = n < 0 ? SystemReason() : u"shorter than written"_s;
            Close();
            RaiseIo(FPath, reason);
        }
        done += n;
    }
    const QByteArray sign = bytes.mid(kMagicSize, kSignSize);
    const TDataFileIdentity base = FBase;
    const QByteArray marked = Header(base, sign, folded) + bytes.mid(kHeaderSize);
    const QString path = FPath;
    const qint64 size = FSize;
    try {
        AtomicWriteFile(path, marked);
    } catch (const Exception& e) {
        // The journal on disk is as it was: it takes the next commits as before.
        Open(path, base, sign, size);
        RaiseIo(path, e.Message());
    }
    Open(path, base, sign, marked.size());
}

void TDataJournal::Close()
{
    if (FFd >= 0)
        ::close(FFd);
    FFd = -1;
    FSize = 0;
}

void TDataJournal::Append(const QByteArray& payload)
{
    if (FFd < 0)
        RaiseIo(FPath, u"not open"_s);
    if (payload.size() > TDataJournal::kMaxRecordSize)
        RaiseIo(FPath, u"the change is too large for one record"_s);
    const QByteArray record = Record(payload);
    const char* data = record.constData();
    qint64 left = record.size();
    while (left > 0) {
        const ssize_t written = ::write(FFd, data, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            const QString reason = written < 0 ? SystemReason() : u"no space"_s;
            // Cut the half record off, so that later records do not follow garbage; when even
            // that fails the journal is closed and the next commit rewrites the data file.
            if (::ftruncate(FFd, FSize) != 0 || ::lseek(FFd, FSize, SEEK_SET) != FSize)
                Close();
            RaiseIo(FPath, reason);
        }
        data += written;
        left -= written;
    }
    if (::fdatasync(FFd) != 0) {
        const QString reason = SystemReason();
        if (::ftruncate(FFd, FSize) != 0 || ::lseek(FFd, FSize, SEEK_SET) != FSize)
            Close();
        RaiseIo(FPath, reason);
    }
    FSize += record.size();
}

} // namespace Dbstorage
