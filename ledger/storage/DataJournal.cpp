#include "DataJournal.h"

#include "AtomicFile.h"
#include "FileErrors.h"
#include "WholeFile.h"
#include "WholeWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <zlib.h>

using namespace Qt::StringLiterals;

namespace Dbstorage {

namespace {

constexpr char kMagic[] = "LGJOURNAL4";
// Earlier forms, read as before: the third has no journal identity in its header and records
// without a number; the second has the third's header and records without a check of their own
// head; the first named the data file by the whole file's bytes.
constexpr char kThirdMagic[] = "LGJOURNAL3";
constexpr char kSecondMagic[] = "LGJOURNAL2";
constexpr char kFirstMagic[] = "LGJOURNAL1";
constexpr int kMagicSize = 10;
constexpr int kSignSize = 10;
constexpr int kIdentitySize = 8 + 4; // size, CRC
// magic, data sign, base identity, folded identity (size -1: none), journal id, header CRC
constexpr int kJournalIdAt = kMagicSize + kSignSize + 2 * kIdentitySize;
constexpr int kHeaderSize = kJournalIdAt + 8 + 4;
// The second and third forms: the same without the journal id.
constexpr int kEarlierHeaderSize = kJournalIdAt + 4;
// The first form: magic, data sign, the whole data file's identity, header CRC.
constexpr int kFirstHeaderSize = kMagicSize + kSignSize + kIdentitySize + 4;
// length, kind, number, journal id, payload CRC, CRC of those: a damaged length is told from a
// cut append, and a whole record from another place or another journal from this one.
constexpr int kRecordHeadSize = 32;
constexpr int kRecordHeadChecked = 28;
constexpr int kRecordNumberAt = 8;
constexpr int kRecordJournalAt = 16;
constexpr int kRecordCrcAt = 24;
// The third form: length, kind, payload CRC, CRC of those three.
constexpr int kThirdRecordHeadSize = 16;
constexpr int kThirdRecordHeadChecked = 12;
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
    throw EInOutError(u"Nie można zapisać dziennika zmian %1: %2"_s.arg(path, reason));
}

enum class TForm
{
    None,
    First,
    Second,
    Third,
    Current
};

struct TFormMagic
{
    TForm Form;
    const char* Magic;
};

constexpr TFormMagic kFormMagics[] = {{TForm::Current, kMagic},
                                      {TForm::Third, kThirdMagic},
                                      {TForm::Second, kSecondMagic},
                                      {TForm::First, kFirstMagic}};

TForm FormOf(const char* data, qint64 size)
{
    if (size < kMagicSize)
        return TForm::None;
    for (const auto& [form, magic] : kFormMagics)
        if (std::memcmp(data, magic, kMagicSize) == 0)
            return form;
    return TForm::None;
}

// The current form's magic for a form that has none (None).
const char* MagicOf(TForm form)
{
    for (const auto& [known, magic] : kFormMagics)
        if (known == form)
            return magic;
    return kMagic;
}

TJournalContent UnreadableContent()
{
    TJournalContent content;
    content.End = TJournalEnd::Unreadable;
    return content;
}

// The journal's bytes as the file holds them to its end; nothing, and why (in reason), when a read
// fails on the way: the bytes before the failure are no shorter journal.
// Only the user's own regular file is read: a link, a pipe or a device in its place is told
// (notOwn), never read.
std::optional<QByteArray> ReadJournalBytes(const QString& path, QString& reason,
                                           TNotOwnFile* notOwn = nullptr)
{
    TWholeFile file = TryReadOwnFile(path);
    if (notOwn)
        *notOwn = file.NotOwn;
    if (file.Error != 0) {
        reason = WholeFileFailureCause(file);
        return std::nullopt;
    }
    return std::move(file.Bytes);
}

TJournalContent ReadFailedContent(const QString& reason, TNotOwnFile notOwn)
{
    TJournalContent content = UnreadableContent();
    content.ReadFailure = reason;
    content.NotOwn = notOwn;
    return content;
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
    case TForm::Third:
        return kEarlierHeaderSize;
    case TForm::Current:
        break;
    }
    return kHeaderSize;
}

// What one record's head says; Damaged and TornTail end the reading.
struct TRecordHead
{
    TJournalEnd End = TJournalEnd::Clean;
    TJournalDamage Damage = TJournalDamage::Check;
    qint64 HeadSize = 0;
    qint64 Length = 0;
    std::uint32_t Crc = 0;
    std::uint64_t Number = 0;
};

qint64 RecordHeadSizeOf(TForm form)
{
    switch (form) {
    case TForm::Current:
        return kRecordHeadSize;
    case TForm::Third:
        return kThirdRecordHeadSize;
    case TForm::None:
    case TForm::First:
    case TForm::Second:
        break;
    }
    return kEarlierRecordHeadSize;
}

// A head of the current form that passes its own check, whatever it belongs to.
bool IsCheckedHead(const char* data)
{
    return Get<std::uint32_t>(data + kRecordHeadChecked) == Crc32(data, kRecordHeadChecked) &&
           Get<std::uint32_t>(data + 4) == kCommitRecord &&
           Get<std::uint32_t>(data) <= TDataJournal::kMaxRecordSize;
}

// Where a checked head of journal id starts in [from, last) with the whole head before end, and
// numbered as number where number is not 0; null nowhere.
const char* CheckedHeadIn(const char* from, const char* last, const char* end, std::uint64_t id,
                          std::uint64_t number = 0)
{
    char idBytes[8];
    const std::uint64_t le = qToLittleEndian(id);
    std::memcpy(idBytes, &le, sizeof idBytes);
    last = std::min(last, end - kRecordHeadSize + 1);
    for (const char* at = from; at < last; ++at) {
        const void* hit = ::memmem(at + kRecordJournalAt, size_t(end - at - kRecordJournalAt),
                                   idBytes, sizeof idBytes);
        if (!hit)
            return nullptr;
        at = static_cast<const char*>(hit) - kRecordJournalAt;
        if (at >= last)
            return nullptr;
        if (IsCheckedHead(at) &&
            (number == 0 || Get<std::uint64_t>(at + kRecordNumberAt) == number))
            return at;
    }
    return nullptr;
}

// Whether the left bytes (fewer than a head) at data can be what a stop mid-append leaves of the
// head of record number of journal id: the start of that head, then perhaps zero bytes (blocks
// the stop kept from the disk). Its kind, number and identity are known before it is written;
// its length is bounded; only its checks can be anything.
bool MayBeCutHead(const char* data, qint64 left, std::uint64_t id, std::uint64_t number)
{
    qint64 written = left;
    while (written > 0 && data[written - 1] == 0)
        --written;
    const QByteArray expected = TDataJournal::Record({}, number, id);
    for (qint64 i = 4; i < std::min<qint64>(written, kRecordCrcAt); ++i)
        if (data[i] != expected[i])
            return false;
    return left < 4 || Get<std::uint32_t>(data) <= TDataJournal::kMaxRecordSize;
}

// How far past a record's start the bytes of the append that wrote it reach, with the zeros a file
// system may show where they did not land: the record its length gives, and a head's worth past
// it at most. What reaches further stands where an append whose commit returned was.
qint64 AppendReach(qint64 headSize, qint64 length)
{
    return 2 * headSize + length;
}

// The same start of a head, then zero bytes past a head's size: the file system made the file as
// long as the append asked before its bytes landed. Where fewer than the length's 4 bytes stand
// before the zeros, its high bytes may be zeros of its own or bytes that never landed, so the
// append can have been as long as a record may be.
bool MayBeCutHeadThenZeros(const char* data, qint64 left, std::uint64_t id, std::uint64_t number)
{
    qint64 written = left;
    while (written > 0 && data[written - 1] == 0)
        --written;
    if (written >= kRecordHeadSize || !MayBeCutHead(data, written, id, number))
        return false;
    const qint64 length =
        written >= 4 ? qint64(Get<std::uint32_t>(data)) : TDataJournal::kMaxRecordSize;
    return left <= AppendReach(kRecordHeadSize, length);
}

// The smallest unit a disk writes: what a stop lets land of an append ends at such a boundary of
// the file (or is none of it), and the file system may show zeros from there on.
constexpr qint64 kSectorSize = 512;

// Whether the record whose whole checked head starts at record (of the current form), its
// payload failing its check, is an append a stop cut with zeros beyond, no further than the
// append reached: a payload of nothing but zeros (none of it landed; a payload of its own zeros
// would pass its check), or zero bytes from some point of the payload to the file's end, that
// stretch holding a sector's boundary before the record's end (where the bytes that landed can
// have stopped). Zeros that end a payload of their own, with no such boundary in them, leave a
// damaged record damaged.
bool IsCutPayloadThenZeros(const char* data, qint64 record, qint64 length, qint64 size)
{
    const qint64 body = record + kRecordHeadSize;
    const qint64 end = body + length;
    if (size - record > AppendReach(kRecordHeadSize, length))
        return false;
    qint64 zeros = size;
    while (zeros > body && data[zeros - 1] == 0)
        --zeros;
    const qint64 boundary = (zeros + kSectorSize - 1) / kSectorSize * kSectorSize;
    return zeros == body || boundary < end;
}

// The head of the record at data, left bytes before the file's end; for the current form the
// journal's identity and the number this record must carry.
//
// What a stop can leave of the current form: records are only appended and each is flushed
// before the next starts, so a stop leaves whole records, then at most one record's first bytes
// (perhaps followed by zeros where the disk kept the length but not the last blocks). Those
// bytes are a head's start that agrees with the head the append wrote, or a whole checked head
// of the right number and identity whose payload the end cuts; either may be followed by zeros
// as far as the append reached (AppendReach). Anything else is damage: a head of another number
// or journal, a length that covers a later checked head of this journal (within the file or past
// its end: a record's own payload holds none), or bytes after a whole record that begin no such
// head. A whole checked head whose length runs past the end with nothing of this journal after it
// is what a stop leaves, whatever was done to it: the format cannot tell a crafted one from it,
// so it is taken for a cut.
TRecordHead ReadRecordHead(TForm form, const char* data, qint64 left, std::uint64_t id = 0,
                           std::uint64_t number = 0)
{
    TRecordHead head;
    head.HeadSize = RecordHeadSizeOf(form);
    if (left < head.HeadSize) {
        head.End = TJournalEnd::TornTail; // only a stop mid-append leaves less than a head
        if (form == TForm::Current && !MayBeCutHead(data, left, id, number)) {
            head.End = TJournalEnd::Damaged;
            head.Damage = TJournalDamage::StrayBytes;
        }
        return head;
    }
    head.Length = Get<std::uint32_t>(data);
    const qint64 room = left - head.HeadSize;
    if (form == TForm::First || form == TForm::Second) {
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
    if (form == TForm::Third) {
        head.Crc = Get<std::uint32_t>(data + 8);
        if (Get<std::uint32_t>(data + kThirdRecordHeadChecked) !=
                Crc32(data, kThirdRecordHeadChecked) ||
            Get<std::uint32_t>(data + 4) != kCommitRecord ||
            head.Length > TDataJournal::kMaxRecordSize)
            head.End = TJournalEnd::Damaged;
        else if (head.Length > room)
            head.End = TJournalEnd::TornTail; // a whole head whose body the end cuts
        return head;
    }
    head.Crc = Get<std::uint32_t>(data + kRecordCrcAt);
    head.Number = Get<std::uint64_t>(data + kRecordNumberAt);
    head.End = TJournalEnd::Damaged;
    const char* body = data + head.HeadSize;
    const char* end = data + left;
    if (!IsCheckedHead(data)) {
        // The record this place should hold, whole further on: what stands before it is no
        // record of the journal.
        if (CheckedHeadIn(data + 1, end, end, id, number))
            head.Damage = TJournalDamage::StrayBytes;
        else if (MayBeCutHeadThenZeros(data, left, id, number))
            head.End = TJournalEnd::TornTail;
        return head;
    }
    if (Get<std::uint64_t>(data + kRecordJournalAt) != id)
        head.Damage = TJournalDamage::OtherJournal;
    else if (head.Number != number)
        head.Damage = TJournalDamage::OutOfOrder;
    else if (head.Length > room) {
        head.End = TJournalEnd::TornTail; // a whole head whose body the end cuts
        if (CheckedHeadIn(body, end, end, id))
            head = {TJournalEnd::Damaged,
                    TJournalDamage::LengthPastEnd,
                    head.HeadSize,
                    head.Length,
                    head.Crc,
                    head.Number};
    } else if (CheckedHeadIn(body, body + head.Length, end, id))
        head.Damage = TJournalDamage::LengthOverRecords;
    else
        head.End = TJournalEnd::Clean;
    return head;
}

bool OnlyZeros(const char* data, qint64 size)
{
    return std::all_of(data, data + size, [](char c) { return c == 0; });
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

qint64 TDataJournal::RecordHeadSize()
{
    return kRecordHeadSize;
}

std::uint64_t TDataJournal::JournalIdOf(const QByteArray& header)
{
    return header.size() >= kHeaderSize ? Get<std::uint64_t>(header.constData() + kJournalIdAt) : 0;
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

namespace {

// The header of a form that names the data file by its archive (every form but the first).
QByteArray HeaderOf(TForm form, const TDataFileIdentity& base, const QByteArray& dataSign,
                    const TDataFileIdentity& folded, std::uint64_t journalId)
{
    QByteArray header(MagicOf(form), kMagicSize);
    header.append(dataSign.left(kSignSize).leftJustified(kSignSize, ' '));
    PutIdentity(header, base);
    PutIdentity(header, folded.Size >= 0 ? folded : TDataFileIdentity{});
    if (form == TForm::Current)
        Put<std::uint64_t>(header, journalId);
    Put<std::uint32_t>(header, Crc32(header.constData(), header.size()));
    return header;
}

// The journal's bytes with the mark that the data file folded holds its records: only the header
// changes. One of the first form, whose header has no place for the mark, takes the second
// form's header, naming the data file by base: the records of the two forms are alike.
QByteArray WithFoldedMark(const QString& path, const QByteArray& bytes,
                          const TDataFileIdentity& base, const TDataFileIdentity& folded)
{
    const TForm form = FormOf(bytes.constData(), bytes.size());
    const int headerSize = HeaderSizeOf(form);
    if (headerSize == 0 || bytes.size() < headerSize)
        RaiseIo(path, u"brak nagłówka dziennika"_s);
    const std::uint64_t id =
        form == TForm::Current ? Get<std::uint64_t>(bytes.constData() + kJournalIdAt) : 0;
    return HeaderOf(form == TForm::First ? TForm::Second : form, base,
                    bytes.mid(kMagicSize, kSignSize), folded, id) +
           bytes.mid(headerSize);
}

} // namespace

QByteArray TDataJournal::Header(const TDataFileIdentity& base, const QByteArray& dataSign,
                                const TDataFileIdentity& folded, std::uint64_t journalId)
{
    return HeaderOf(TForm::Current, base, dataSign, folded, journalId);
}

QByteArray TDataJournal::Record(const QByteArray& payload, std::uint64_t number,
                                std::uint64_t journalId)
{
    QByteArray record;
    record.reserve(kRecordHeadSize + payload.size());
    Put<std::uint32_t>(record, std::uint32_t(payload.size()));
    Put<std::uint32_t>(record, kCommitRecord);
    Put<std::uint64_t>(record, number);
    Put<std::uint64_t>(record, journalId);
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
        // A journal started anew in place is cut to its header before the new one is written:
        // a bare header that fails its check is that write torn by a stop, and holds no edit.
        if (form == TForm::Current && bytes.size() == headerSize)
            return content;
        // Any other header is written whole (by a rename, or in place before records follow): a
        // bad one is damage, or a fold's mark torn by a stop, which the check tells all the same.
        return UnreadableContent();
    }
    const char* identities = data + kMagicSize + kSignSize;
    const bool first = form == TForm::First;
    bool folded = false;
    if (!Names(IdentityAt(identities), first ? wholeFile : base)) {
        folded = !first && Names(IdentityAt(identities + kIdentitySize), base);
        if (!folded) {
            if (bytes.size() > headerSize)
                content.End = TJournalEnd::Foreign; // a bare header holds no edit, whoever it names
            return content;
        }
    }
    content.DataSign = bytes.mid(kMagicSize, kSignSize);
    content.EarlierForm = form != TForm::Current;
    const std::uint64_t id = form == TForm::Current ? Get<std::uint64_t>(data + kJournalIdAt) : 0;
    qint64 position = headerSize;
    content.ValidLength = position;
    const qint64 size = bytes.size();
    content.FileSize = size;
    while (position < size) {
        if (OnlyZeros(data + position, size - position)) {
            // No record starts with a zero length and kind: these bytes were never appended. An
            // append stopped before its bytes reached the disk leaves as many as it asked for,
            // as long as a record may be; more stands where flushed records were.
            if (size - position >
                AppendReach(RecordHeadSizeOf(form), TDataJournal::kMaxRecordSize)) {
                content.End = TJournalEnd::Damaged;
                content.Damage = TJournalDamage::Zeroed;
                content.DamagedAt = position;
            } else {
                content.End = TJournalEnd::TornTail;
                content.ZeroTail = true;
            }
            break;
        }
        const TRecordHead head = ReadRecordHead(form, data + position, size - position, id,
                                                std::uint64_t(content.Records.size()) + 1);
        content.End = head.End;
        if (head.End == TJournalEnd::TornTail)
            break;
        if (head.End == TJournalEnd::Damaged) {
            // Where the record ended cannot be told: the rest is unread.
            content.DamagedAt = position;
            content.Damage = head.Damage;
            content.FoundNumber = head.Number;
            break;
        }
        const qint64 end = position + head.HeadSize + head.Length;
        if (Crc32(data + position + head.HeadSize, head.Length) != head.Crc) {
            if (form == TForm::Current &&
                IsCutPayloadThenZeros(data, position, head.Length, size)) {
                content.End = TJournalEnd::TornTail;
                break;
            }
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
    if (folded) {
        // The data file holds what was read; a compaction marks only whole records of the
        // current form, anything else is what a start could not read or keep apart.
        TJournalContent marked;
        marked.Folded = true;
        marked.FoldedRest = form != TForm::Current || content.End != TJournalEnd::Clean;
        marked.FileSize = size;
        return marked;
    }
    return content;
}

TJournalContent TDataJournal::ReadWithoutDataFile(const QString& path)
{
    if (!QFile::exists(path))
        return {};
    QString reason;
    TNotOwnFile notOwn = TNotOwnFile::None;
    const std::optional<QByteArray> bytes = ReadJournalBytes(path, reason, &notOwn);
    if (!bytes)
        return ReadFailedContent(reason, notOwn);
    // Every form names its data file at the same place.
    const TDataFileIdentity named = bytes->size() >= kMagicSize + kSignSize + kIdentitySize
                                        ? IdentityAt(bytes->constData() + kMagicSize + kSignSize)
                                        : TDataFileIdentity{};
    return Parse(*bytes, named, named);
}

bool TDataJournal::NamesAnotherDataFile(const QString& path, const TDataFileIdentity& file)
{
    QString reason;
    const std::optional<QByteArray> bytes =
        QFile::exists(path) ? ReadJournalBytes(path, reason) : std::nullopt;
    if (!bytes)
        return false;
    const char* data = bytes->constData();
    const TForm form = FormOf(data, bytes->size());
    const int headerSize = HeaderSizeOf(form);
    if (form == TForm::First || headerSize == 0 || bytes->size() < headerSize ||
        Get<std::uint32_t>(data + headerSize - 4) != Crc32(data, headerSize - 4))
        return false;
    const char* identities = data + kMagicSize + kSignSize;
    return !Names(IdentityAt(identities), file) &&
           !Names(IdentityAt(identities + kIdentitySize), file);
}

void TDataJournal::MarkFileFolded(const QString& path, const TDataFileIdentity& base,
                                  const TDataFileIdentity& folded)
{
    QString reason;
    const std::optional<QByteArray> bytes = ReadJournalBytes(path, reason);
    if (!bytes)
        RaiseIo(path, reason);
    AtomicWriteFile(path, WithFoldedMark(path, *bytes, base, folded));
}

TJournalContent TDataJournal::Read(const QString& path, const TDataFileIdentity& base,
                                   const TDataFileIdentity& wholeFile)
{
    if (!QFile::exists(path))
        return {};
    QString reason;
    TNotOwnFile notOwn = TNotOwnFile::None;
    const std::optional<QByteArray> bytes = ReadJournalBytes(path, reason, &notOwn);
    return bytes ? Parse(*bytes, base, wholeFile) : ReadFailedContent(reason, notOwn);
}

namespace {

// Where appends go on: the journal's size in the current form, its identity and the number of
// its next record.
struct TAppendPoint
{
    qint64 Size = 0;
    std::uint64_t Id = 0;
    std::uint64_t NextNumber = 1;
};

std::uint64_t NewJournalId()
{
    return QRandomGenerator::system()->generate64();
}

// The first validLength bytes of the journal in the current form, and where appends go on after
// them. One of an earlier form is converted, so that every record after it has a checked,
// numbered head and a fold keeps one form; one of the current form is read for its identity and
// record count.
QByteArray InCurrentForm(const QString& path, const TDataFileIdentity& base, qint64 validLength,
                         TAppendPoint& point)
{
    QString reason;
    std::optional<QByteArray> whole = ReadJournalBytes(path, reason);
    if (!whole)
        RaiseIo(path, reason);
    const QByteArray bytes = whole->left(validLength);
    const TForm form = FormOf(bytes.constData(), bytes.size());
    if (form == TForm::None)
        RaiseIo(path, u"brak nagłówka dziennika"_s);
    if (bytes.size() != validLength || validLength < HeaderSizeOf(form))
        RaiseIo(path, u"jest krótszy niż przy odczycie"_s);
    point = {};
    point.Id = form == TForm::Current ? Get<std::uint64_t>(bytes.constData() + kJournalIdAt)
                                      : NewJournalId();
    QByteArray converted =
        TDataJournal::Header(base, bytes.mid(kMagicSize, kSignSize), {}, point.Id);
    for (qint64 at = HeaderSizeOf(form); at < validLength;) {
        const TRecordHead head = ReadRecordHead(form, bytes.constData() + at, validLength - at,
                                                point.Id, point.NextNumber);
        const char* payload = bytes.constData() + at + head.HeadSize;
        if (head.End != TJournalEnd::Clean || Crc32(payload, head.Length) != head.Crc)
            RaiseIo(path, u"zmienił się od odczytu"_s);
        if (form != TForm::Current)
            converted +=
                TDataJournal::Record(QByteArray(payload, head.Length), point.NextNumber, point.Id);
        ++point.NextNumber;
        at += head.HeadSize + head.Length;
    }
    // A fold's mark goes: the compaction it announced never replaced the data file, and a mark
    // kept would pass the records for folded once the copy that made it writes one after all.
    if (form == TForm::Current)
        converted += bytes.mid(kHeaderSize);
    point.Size = converted.size();
    return converted;
}

// Whether fd and what path names now are one file.
bool SameFile(int fd, const QString& path)
{
    const int named = OpenInHeldFolder(path, O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (named < 0)
        return errno != ENOENT; // gone is another file's place; anything else cannot be told
    struct stat ours
    {
    };
    struct stat there
    {
    };
    const bool same = ::fstat(fd, &ours) != 0 || ::fstat(named, &there) != 0 ||
                      (ours.st_dev == there.st_dev && ours.st_ino == there.st_ino);
    ::close(named);
    return same;
}

constexpr char16_t kReplacedReason[] =
    u"w tym czasie zastąpiła go inna kopia programu, która przejęła dane; ta zmiana do niego nie "
    u"trafiła i nic więcej nie zostanie w nim zapisane";

} // namespace

void TDataJournal::Open(const QString& path, const TDataFileIdentity& base,
                        const QByteArray& dataSign, qint64 validLength)
{
    Close();
    TAppendPoint point;
    QByteArray bytes;
    if (validLength <= 0) {
        point.Id = NewJournalId();
        bytes = Header(base, dataSign, {}, point.Id);
        point.Size = bytes.size();
    } else {
        bytes = InCurrentForm(path, base, validLength, point);
    }
    // Whoever takes the journal over writes a file of its own, put in place by a rename: a copy
    // that held the data before and still writes to the file it opened then never reaches this
    // one's records. A cut tail is left behind with the old file.
    AtomicWriteFile(path, bytes);
    OpenWritten(path, base, point.Size, point.Id, point.NextNumber);
}

void TDataJournal::OpenWritten(const QString& path, const TDataFileIdentity& base, qint64 length,
                               std::uint64_t id, std::uint64_t nextNumber)
{
    TNotOwnFile notOwn = TNotOwnFile::None;
    const int fd = OpenOwnInHeldFolder(path, O_RDWR, &notOwn);
    if (fd < 0)
        RaiseIo(path, notOwn != TNotOwnFile::None ? NotOwnFileCause(notOwn) : SystemReason());
    // Read whole, as every read of a data file: a file system that gives a few bytes a read
    // has its header all the same.
    const TWholeFile written = TryReadWholeOpenFile(fd);
    const bool whole = written.Error == 0 && written.Bytes.size() == length;
    const bool current = whole && FormOf(written.Bytes.constData(), length) == TForm::Current &&
                         length >= kHeaderSize;
    errno = 0;
    if (!current || ::lseek(fd, length, SEEK_SET) != length) {
        const QString reason = written.Error != 0 ? FileFailureCause(written.Error)
                               : !whole           ? u"zmienił się od zapisu"_s
                               : !current         ? u"brak nagłówka dziennika"_s
                                                  : SystemReason();
        ::close(fd);
        RaiseIo(path, reason);
    }
    FFd = fd;
    FSize = length;
    FBase = base;
    FPath = path;
    FId = id;
    FNextNumber = nextNumber;
    FReplaced = false;
    FAppending = true;
}

void TDataJournal::Checked(TCheckedWrite write) const
{
    if (AfterCheck)
        AfterCheck(write);
}

bool TDataJournal::WriteHeader(const QByteArray& header)
{
    return WriteWholeAt(FFd, header, 0) && ::fdatasync(FFd) == 0;
}

void TDataJournal::MarkFolded(const TDataFileIdentity& folded)
{
    if (!IsOpen())
        RaiseIo(FPath, u"dziennik nie jest otwarty"_s);
    const TWholeFile file = TryReadWholeOpenFile(FFd);
    if (file.Error != 0 || file.Bytes.size() != FSize) {
        const QString reason =
            file.Error != 0 ? FileFailureCause(file.Error) : u"zmienił się od zapisu"_s;
        Close();
        RaiseIo(FPath, reason);
    }
    CheckNotReplaced();
    Checked(TCheckedWrite::FoldMark);
    // Into the file this copy opened: should another copy have taken the data since the check,
    // the mark lands in the journal it replaced, never in that copy's.
    const QByteArray marked = WithFoldedMark(FPath, file.Bytes, FBase, folded).left(kHeaderSize);
    if (!WriteHeader(marked)) {
        const QString reason = SystemReason();
        // The journal on disk is as it was: it takes the next commits as before.
        if (!WriteHeader(file.Bytes.left(kHeaderSize)))
            Close();
        RaiseIo(FPath, reason);
    }
}

void TDataJournal::StartAnew(const QString& path, const TDataFileIdentity& base,
                             const QByteArray& dataSign)
{
    if (FFd < 0 || path != FPath) {
        Open(path, base, dataSign, 0);
        return;
    }
    CheckNotReplaced();
    Checked(TCheckedWrite::NewJournal);
    const std::uint64_t id = NewJournalId();
    // Cut first: a stop then leaves the marked header alone (records folded) or a bare header
    // (torn, no edit); never the new header before records of the old journal.
    if (::ftruncate(FFd, kHeaderSize) != 0 || ::fdatasync(FFd) != 0 ||
        !WriteHeader(Header(base, dataSign, {}, id)) ||
        ::lseek(FFd, kHeaderSize, SEEK_SET) != kHeaderSize) {
        const QString reason = SystemReason();
        Close();
        RaiseIo(path, reason);
    }
    FSize = kHeaderSize;
    FBase = base;
    FId = id;
    FNextNumber = 1;
    FAppending = true;
}

bool TDataJournal::StillInPlace() const
{
    return FFd < 0 || SameFile(FFd, FPath);
}

void TDataJournal::CheckNotReplaced()
{
    if (StillInPlace())
        return;
    Close();
    FReplaced = true;
    RaiseIo(FPath, QString::fromUtf16(kReplacedReason));
}

void TDataJournal::Close()
{
    if (FFd >= 0)
        ::close(FFd);
    FFd = -1;
    FAppending = false;
    FSize = 0;
}

void TDataJournal::Append(const QByteArray& payload)
{
    if (!IsOpen())
        RaiseIo(FPath, u"dziennik nie jest otwarty"_s);
    if (payload.size() > TDataJournal::kMaxRecordSize)
        RaiseIo(FPath, u"zmiana jest za duża na jeden zapis"_s);
    const QByteArray record = Record(payload, FNextNumber, FId);
    if (!WriteWhole(FFd, record)) {
        const QString reason = errno == ENOSPC ? FileFailureCause(ENOSPC) : SystemReason();
        // Cut the half record off, so that later records do not follow garbage; when even that
        // fails the journal is closed and the next commit rewrites the data file.
        if (::ftruncate(FFd, FSize) != 0 || ::lseek(FFd, FSize, SEEK_SET) != FSize)
            Close();
        RaiseIo(FPath, reason);
    }
    if (::fdatasync(FFd) != 0) {
        const QString reason = SystemReason();
        if (::ftruncate(FFd, FSize) != 0 || ::lseek(FFd, FSize, SEEK_SET) != FSize)
            Close();
        RaiseIo(FPath, reason);
    }
    // A write that went on after another copy took the data went into the file it replaced.
    CheckNotReplaced();
    FSize += record.size();
    ++FNextNumber;
}

} // namespace Dbstorage
