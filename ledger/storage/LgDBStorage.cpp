#include "LgDBStorage.h"

#include "BasicDocument.h"
#include "BookItem.h"
#include "ColumnCaptions.h"
#include "Company.h"
#include "FileErrors.h"
#include "LanguageTexts.h"
#include "LedgerClassIds.h"
#include "LedgerClassRegistry.h"
#include "LgDataObjectFactory.h"
#include "StoreIndices.h"
#include "Stream.h"
#include "VatRecord.h"
#include "ZipStreams.h"

#include "AtomicFile.h"
#include "OwnFile.h"
#include "WholeFile.h"
#include "WholeWrite.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <future>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

using namespace Qt::StringLiterals;

namespace Dbstorage {

namespace {

using namespace Lgdataspace;

constexpr const char* kArchiveSigns[] = {
    "LG100VAR12_BCK", "LG110VAR13_BCK", "LG120VAR13_BCK", "LG1100VR25_BCK", "LG1200VR26_BCK",
};

// Whether an unknown sign comes from a later release than any this program knows: such a file
// is not damaged, and must neither be loaded nor moved aside.
bool IsNewerArchiveSign(const QByteArray& sign)
{
    return sign.endsWith("_BCK") && IsLaterReleaseSign(sign, kLedgerArchiveVersionSign);
}

bool IsNewerDataSign(const QByteArray& sign)
{
    return !LgDataObjectFactory()->IsKnownVersion(sign) &&
           IsLaterReleaseSign(sign, kLedgerDataVersionSign);
}

void SyncFolder(const QString& folder)
{
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Where a file was put aside (empty: it stays where it was), and why not.
struct TAside
{
    QString To;
    QString Reason;
};

enum class TPlaced
{
    Done,
    Taken, // the name is in use: try the next
    Failed
};

// A file system that does not do an exclusive rename (network ones say EINVAL).
bool RefusesExclusiveRename(int err)
{
    return err == EINVAL || err == ENOSYS || err == ENOTSUP || err == EOPNOTSUPP;
}

// A copy of from at to, flushed before it counts; to is never replaced.
TPlaced CopyDurably(const QByteArray& from, const QByteArray& to, int& err)
{
    const TWholeFile source = TryReadOwnFile(QFile::decodeName(from));
    if (source.Error != 0) {
        err = source.Error;
        return TPlaced::Failed;
    }
    const QByteArray& bytes = source.Bytes;
    const int fd = ::open(to.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        err = errno;
        return err == EEXIST ? TPlaced::Taken : TPlaced::Failed;
    }
    bool written = WriteWhole(fd, bytes) && ::fsync(fd) == 0;
    err = written ? 0 : errno;
    if (::close(fd) != 0 && written) {
        written = false;
        err = errno;
    }
    if (!written) {
        ::unlink(to.constData());
        return TPlaced::Failed;
    }
    return TPlaced::Done;
}

// Puts from under the name to without replacing anything there: an exclusive rename, else a
// hard link and the old name removed, else a durable copy and the old name removed.
TPlaced PlaceAside(const QByteArray& from, const QByteArray& to, int& err)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return TPlaced::Done;
    err = errno;
    if (err == EEXIST)
        return TPlaced::Taken;
    if (!RefusesExclusiveRename(err))
        return TPlaced::Failed;
    TPlaced placed = TPlaced::Done;
    if (::link(from.constData(), to.constData()) != 0) {
        err = errno;
        if (err == EEXIST)
            return TPlaced::Taken;
        placed = CopyDurably(from, to, err);
        if (placed != TPlaced::Done)
            return placed;
    }
    if (::unlink(from.constData()) != 0) {
        err = errno;
        // The file stays whole where it was: the second name goes, not the first.
        ::unlink(to.constData());
        return TPlaced::Failed;
    }
    return TPlaced::Done;
}

// Moves a file to the first free name path + "_bck", "_bck2", ... without replacing anything,
// and checks that it arrived whole; otherwise it stays where it was, and the reason says why.
TAside MoveAside(const QString& path)
{
    const QFileInfo before(path);
    const qint64 size = before.size();
    const QByteArray from = QFile::encodeName(path);
    for (int n = 1; n < 1000; ++n) {
        const QString target = path + u"_bck"_s + (n > 1 ? QString::number(n) : QString());
        int err = 0;
        const TPlaced placed = PlaceAside(from, QFile::encodeName(target), err);
        if (placed == TPlaced::Taken)
            continue;
        if (placed == TPlaced::Failed)
            return {{}, FileFailureCause(err)};
        SyncFolder(before.absolutePath());
        const QFileInfo after(target);
        if (QFileInfo::exists(path) || !after.exists() || after.size() != size)
            return {{}, u"plik pod nową nazwą nie jest taki jak przedtem"_s};
        return {target, {}};
    }
    return {{}, u"wszystkie nazwy od %1_bck do %1_bck999 są zajęte"_s.arg(path)};
}

// A copy of a journal whose cut last record the next append cuts off, at the first free name
// path + "_cut", "_cut2", ...: those bytes are kept, not dropped. Empty when it could not be
// written.
QString KeepCutCopy(const QString& path)
{
    const TWholeFile journal = TryReadOwnFile(path);
    if (journal.Error != 0)
        return {};
    const QByteArray& bytes = journal.Bytes;
    for (int n = 1; n < 1000; ++n) {
        const QString target = path + u"_cut"_s + (n > 1 ? QString::number(n) : QString());
        if (QFileInfo::exists(target))
            continue;
        try {
            AtomicWriteFile(target, bytes);
            return target;
        } catch (const Exception&) {
            return {};
        }
    }
    return {};
}

QString ProtectionKey(const QString& path)
{
    return QFileInfo(path).absoluteFilePath();
}

} // namespace

EDataFileLoadError::EDataFileLoadError(TDataFileFailure failure, const QString& message,
                                       QString movedTo, QString journalMessage)
    : Exception(message), FFailure(failure), FMovedTo(std::move(movedTo)),
      FJournalMessage(std::move(journalMessage))
{}

EDataFileProtected::EDataFileProtected(const QString& path, bool emptyPlace)
    : Exception(
          emptyPlace
              ? u"Program niczego nie zapisze jako %1: dane, które powinny tam być, są tylko w "
                u"plikach pozostawionych przez przerwany zapis, a żadnego z nich nie udało się "
                u"przywrócić."_s.arg(path)
              : u"Plik %1 pozostaje na swoim miejscu, nienaruszony: nie udało się go wczytać albo "
                u"są w nim zmiany, których nie ma w pliku danych, więc program niczego w jego "
                u"miejsce nie zapisze."_s.arg(path))
{}

TLgDBStorage::TDataFileHold::~TDataFileHold()
{
    Reset({}, -1);
}

void TLgDBStorage::TDataFileHold::Reset(const QString& path, int fd)
{
    if (Fd >= 0)
        ::close(Fd);
    Path = path;
    Fd = fd;
}

void TLgDBStorage::HoldDataFile(const QString& fileName)
{
    // Never a pipe's open, which would wait for a writer: what is no file of the user's own is
    // not held, and no write replaces it.
    FDataFileHold.Reset(ProtectionKey(fileName), OpenOwnInHeldFolder(fileName, O_RDONLY));
}

TLgDBStorage::TLgDBStorage()
{
    FJournal.AfterCheck = [this](TCheckedWrite write) {
        if (AfterCheck)
            AfterCheck(write);
    };
    // The start-up sets both signs again; a store made elsewhere (tools, tests) writes the same.
    SetDataVersionSign(kLedgerDataVersionSign);
    SetArchiveVersionSign(kLedgerArchiveVersionSign);
    // A small business's books come nowhere near this; a backup that claims more is refused
    // before it is inflated, not after minutes and gigabytes.
    SetMaxArchiveSize(kMaxLedgerArchiveSize);
    TLargeSet directoryKey;
    directoryKey.Include(kDirectoryKeyProperty);
    for (int i = 0; i < kLedgerClassRegistryCount; ++i) {
        const LedgerClassRegistration& row = kLedgerClassRegistry[i];
        const bool directory = row.ClassId == kDirectoryClassId;
        TGlobalContainer& container = RegisterClass(
            row.ClassId, QByteArray(row.VersionSign), QString::fromUtf16(row.FileName), directory,
            directory ? kDirectoryItemClassId : 0, directory ? &directoryKey : nullptr);
        for (const std::uint32_t property : row.Indices)
            if (property != 0)
                container.AddMultiIndex(property);
    }
}

int TLgDBStorage::ArchiveVersionRank(const QByteArray& sign)
{
    const auto* end = std::end(kArchiveSigns);
    const auto* found =
        std::find_if(std::begin(kArchiveSigns), end, [&sign](const char* s) { return sign == s; });
    return found == end ? 0 : int(found - std::begin(kArchiveSigns)) + 1;
}

bool TLgDBStorage::IsKnownArchiveVersion(const QByteArray& archiveSign) const
{
    return ArchiveVersionRank(archiveSign) > 0;
}

bool TLgDBStorage::IsContainerInArchive(const QByteArray& containerSign,
                                        const QByteArray& archiveSign) const
{
    if (containerSign == "TMP")
        return false;
    return ArchiveVersionRank(containerSign) <= ArchiveVersionRank(archiveSign);
}

void TLgDBStorage::LoadFromStream(TStream& stream)
{
    FPendingVatDateRepair = false;
    TDBStorageCore::LoadFromStream(stream);
    FChanges.RequireWholeFile();
    // Other data now (a restore, another file): what the start weighed no longer leads to it.
    FCoveredLeftovers.clear();
    FCoveredLanded = false;
}

QByteArray TLgDBStorage::NewerVersionSign(const QByteArray& archive) const
{
    const QByteArray archiveSign = archive.left(kArchiveSignSize);
    if (archive.size() >= kArchiveSignSize && IsNewerArchiveSign(archiveSign))
        return archiveSign;
    if (archive.size() >= kArchiveHeaderSize + kDataSignSize) {
        const QByteArray dataSign = archive.mid(kArchiveHeaderSize, kDataSignSize);
        if (IsNewerDataSign(dataSign))
            return dataSign;
    }
    return {};
}

void TLgDBStorage::LoadArchiveStream(TMemoryStream& stream)
{
    PrepareDataFile(stream);
    LoadFromStream(stream);
}

void TLgDBStorage::LoadFromFile(const QString& fileName)
{
    LoadWholeFile(fileName, ReadWholeFile(fileName));
}

void TLgDBStorage::LoadOwnDataFile(const QString& fileName)
{
    LoadWholeFile(fileName, ReadOwnFile(fileName));
}

void TLgDBStorage::LoadWholeFile(const QString& fileName, QByteArray bytes)
{
    TMemoryStream stream(std::move(bytes));
    const TDataFileIdentity wholeFile = TDataFileIdentity::Of(stream.Bytes());
    const bool checked = IsZipStream(stream);
    LoadArchiveStream(stream);
    HoldDataFile(fileName);
    KeepDataFileIdentity(fileName, checked ? TDataFileIdentity::Of(stream.Bytes()) : wholeFile,
                         stream.Size(), checked, wholeFile);
    FJournalValidLength = 0;
    FCompactOnAttach = false;
}

void TLgDBStorage::KeepDataFileIdentity(const QString& fileName, const TDataFileIdentity& identity,
                                        qint64 archiveSize, bool checked,
                                        const TDataFileIdentity& wholeFile)
{
    FLoadedIdentity = identity;
    FLoadedFileIdentity = wholeFile;
    FLoadedPath = ProtectionKey(fileName);
    FLoadedArchiveSize = archiveSize;
    FLoadedChecked = checked;
}

void TLgDBStorage::CheckNotProtected(const QString& fileName)
{
    const QString key = ProtectionKey(fileName);
    if (FEmptyPlaces.contains(key) && !QFileInfo::exists(fileName))
        throw EDataFileProtected(fileName, true);
    if (FProtectedFiles.contains(key)) {
        // A link whose target is gone still stands in the place.
        if (QFileInfo::exists(fileName) || QFileInfo(fileName).isSymLink())
            throw EDataFileProtected(fileName);
        FProtectedFiles.remove(key);
    }
}

void TLgDBStorage::SaveToFile(const QString& fileName, bool compress)
{
    // The attached data file is only ever written together with its journal.
    if (IsJournalAttached() && !compress && ProtectionKey(fileName) == ProtectionKey(FDataFile)) {
        Compact();
        return;
    }
    CheckNotProtected(fileName);
    TMemoryStream stream;
    SaveToStream(stream, compress);
    stream.SaveToFile(fileName);
    if (!compress) {
        // A plain copy written while a data file is attached (a backup) is not the one written.
        if (!IsJournalAttached())
            HoldDataFile(fileName);
        const TDataFileIdentity identity = TDataFileIdentity::Of(stream.Bytes());
        KeepDataFileIdentity(fileName, identity, stream.Size(), false, identity);
        FJournalValidLength = 0;
    }
}

void TLgDBStorage::SaveDataFile(const QString& fileName)
{
    if (IsJournalAttached() && ProtectionKey(fileName) == ProtectionKey(FDataFile)) {
        Compact();
        return;
    }
    CheckNotProtected(fileName);
    WriteDataFile(fileName);
    FJournalValidLength = 0;
}

void TLgDBStorage::WriteDataFile(const QString& fileName, const QString& journalOnDisk,
                                 bool* journalMarked)
{
    TMemoryStream stream;
    SaveToStream(stream, false);
    const qint64 archiveSize = stream.Size();
    const TDataFileIdentity identity = TDataFileIdentity::Of(stream.Bytes());
    // Stored, not deflated: the check costs a CRC, where deflating a large company took seconds
    // on every compaction.
    ZipStreamInPlace(stream, false);
    // Until the new journal is started, the old one must not pass for one of another data file.
    if (FJournal.HasRecords()) {
        FJournal.MarkFolded(identity);
        CompactionStep(TCompactionStep::JournalMarked);
    } else if (FJournal.IsOpen()) {
        FJournal.CheckNotReplaced();
    }
    if (!journalOnDisk.isEmpty()) {
        TDataJournal::MarkFileFolded(journalOnDisk, FLoadedIdentity, identity);
        if (journalMarked)
            *journalMarked = true;
    }
    const QString key = ProtectionKey(fileName);
    if (FDataFileHold.Path == key) {
        // The file this store holds there is replaced, and no other: should another copy have
        // put its own in that place, or its journal in the journal's, since the checks above,
        // that one stays.
        if (AfterCheck)
            AfterCheck(TCheckedWrite::DataFile);
        // Once the new file was in place, a copy that took the data may have loaded it: it goes
        // back only for one whose journal names another data file.
        const QString journal = TDataJournal::PathFor(fileName);
        const auto holder = [&] {
            if (FJournal.StillInPlace())
                return PlaceHolder::Writer;
            return TDataJournal::NamesAnotherDataFile(journal, identity) ? PlaceHolder::Earlier
                                                                         : PlaceHolder::Unknown;
        };
        int written = -1;
        if (!AtomicReplaceOwnFile(fileName, stream.Bytes(), FDataFileHold.Fd, holder, &written,
                                  DuringDataFileReplace)) {
            FJournal.Close();
            FTakenOver = true;
            throw EInOutError(
                u"Nie można zapisać pliku danych %1: w tym czasie zastąpiła go inna kopia "
                u"programu, która przejęła dane; nic więcej nie zostanie w nim zapisane."_s.arg(
                    fileName));
        }
        FDataFileHold.Reset(key, written);
    } else {
        AtomicWriteFile(fileName, stream.Bytes());
        HoldDataFile(fileName);
    }
    KeepDataFileIdentity(fileName, identity, archiveSize, true);
    // What the start weighed as held by the store is now in a landed file.
    if (!FCoveredLeftovers.empty() && key == FCoveredFor)
        FCoveredLanded = true;
    if (FJournal.IsOpen()) {
        // It belongs to the file just replaced: until a new one is started, commits rewrite
        // the data file. One that another copy put in its place meanwhile is that copy's, and
        // no new journal goes over it.
        FJournal.CheckNotReplaced();
        FJournal.StopAppends();
        CompactionStep(TCompactionStep::DataFileWritten);
    }
}

void TLgDBStorage::CompactionStep(TCompactionStep step)
{
    if (OnCompactionStep)
        OnCompactionStep(step);
}

// --- what a stopped replace of the data file left

namespace {

// A whole file a stopped replace of the data file left under a hidden name, and how well the
// journal beside it tells that it holds the data.
struct TLeftDataFile
{
    QString Path;
    int Rank = 0; // 2: the journal's records went into it; 1: the journal is its own; 0: neither
    qint64 Modified = 0; // nanoseconds
    // The file read, by which the one put back is known to be it.
    qint64 Device = 0;
    qint64 Inode = 0;
    bool operator<(const TLeftDataFile& other) const
    {
        return std::pair(Rank, Modified) < std::pair(other.Rank, other.Modified);
    }
};

// A descriptor closed when it goes.
struct TOpenFile
{
    int Fd = -1;
    ~TOpenFile()
    {
        if (Fd >= 0)
            ::close(Fd);
    }
};

// The leftover's own file, opened again: the regular file of the user's that was read, or
// EFOpenError.
void OpenLeftDataFile(const TLeftDataFile& left, TOpenFile& file)
{
    TNotOwnFile notOwn = TNotOwnFile::None;
    file.Fd = OpenOwnFile(left.Path, O_RDONLY, &notOwn);
    struct stat st
    {
    };
    if (file.Fd >= 0 && ::fstat(file.Fd, &st) == 0 && qint64(st.st_dev) == left.Device &&
        qint64(st.st_ino) == left.Inode)
        return;
    throw EFOpenError(
        file.Fd < 0 ? FileFailureText(FileAction::Open, left.Path,
                                      notOwn != TNotOwnFile::None ? NotOwnFileCause(notOwn)
                                                                  : FileFailureCause(errno))
                    : FileFailureText(FileAction::Open, left.Path,
                                      u"pod tą nazwą jest już inny plik niż ten odczytany"_s));
}

qint64 Nanoseconds(const struct timespec& time)
{
    return qint64(time.tv_sec) * 1000000000 + time.tv_nsec;
}

// The archive past its header: what the store holds, without the moment it was saved.
QByteArrayView ArchiveSections(const QByteArray& archive)
{
    return archive.size() < kArchiveHeaderSize ? QByteArrayView()
                                               : QByteArrayView(archive).sliced(kArchiveHeaderSize);
}

// A NIP as its digits alone, so that "813-274-05-19" is "8132740519".
QString VatidDigits(const QString& vatid)
{
    QString digits;
    for (const QChar c : vatid)
        if (c.isDigit())
            digits.append(c);
    return digits;
}

// The companies a container of them holds, by NIP and by full name.
void ReadCompanies(const TGlobalContainer& container, QStringList& vatids, QStringList& names)
{
    for (int i = 0; i < container.GetCount(); ++i)
        if (const auto* company = dynamic_cast<const TCompany*>(container.GetObject(i))) {
            vatids.append(VatidDigits(company->Vatid.GetValue()));
            names.append(company->FullName.GetValue().simplified());
        }
}

// Why a data file did not load, in the words the user reads: never the reader's English.
QString LoadFailureCause(const Exception& e)
{
    const auto* failed = dynamic_cast<const EDataFileLoadError*>(&e);
    if (dynamic_cast<const ENewerDataVersion*>(&e) ||
        (failed && failed->Failure() == TDataFileFailure::Newer))
        return u"zapisała go nowsza wersja programu, której ta wersja nie odczyta"_s;
    if (dynamic_cast<const ECorruptedStorage*>(&e) || dynamic_cast<const EZipException*>(&e) ||
        dynamic_cast<const EMaxIndexSizeExceeded*>(&e) ||
        (failed && failed->Failure() == TDataFileFailure::Corrupted))
        return u"jest ucięty albo uszkodzony"_s;
    return u"nie udało się go odczytać: %1"_s.arg(e.Message());
}

// Whether two stored objects are stored as the same record. The streams are kept from one
// comparison to the next: a large company has a million objects to compare.
bool SameRecord(const TBasicDataObject& a, const TBasicDataObject& b)
{
    thread_local TMemoryStream first;
    thread_local TMemoryStream second;
    for (TMemoryStream* stream : {&first, &second}) {
        stream->SetSize(0);
        stream->SetPosition(0);
    }
    a.WriteToStreamWithId(first);
    b.WriteToStreamWithId(second);
    return first.Bytes() == second.Bytes();
}

} // namespace

struct TLgDBStorage::TLeftoverScan
{
    struct TWeighed
    {
        TCoveredLeftover File;
        bool JournalBase = false;   // the journal names it as its own data file
        bool JournalFolded = false; // the journal names it as the one its records went into
        // Every object of it is in the data file loaded, as it holds it: the journal's records,
        // newer edits, go on from there.
        bool HeldByLoaded = false;
    };
    std::vector<TWeighed> Files;         // the whole ones of this company
    std::vector<TCoveredLeftover> Empty; // placeholders
    QStringList Named;                   // why each of the others is none to weigh
    bool LoadedIsBase = false;
    bool LoadedIsFolded = false;
};

// --- the journal

namespace {

// Which edit could not be read, as far as the journal tells: its number in the journal, where
// its record starts and whether any came after it.
QString UnreadEditSentence(int number, qint64 at, bool last)
{
    QString text = u"Nie udało się odczytać zmiany nr %1"_s.arg(number);
    if (at >= 0)
        text += u" (zapisanej w dzienniku od bajtu %1)"_s.arg(at);
    return text + (last ? u"; była to ostatnia zapisana zmiana. "_s
                        : u"; dalszej części dziennika nie można odczytać. "_s);
}

// What is wrong with the record at which the reading stopped.
QString DamageText(const TJournalContent& content, int expected)
{
    switch (content.Damage) {
    case TJournalDamage::Check:
        break;
    case TJournalDamage::OtherJournal:
        return u"w miejscu zmiany nr %1 jest zapis z innego dziennika"_s.arg(expected);
    case TJournalDamage::OutOfOrder:
        return u"w miejscu zmiany nr %1 jest zapis zmiany nr %2"_s.arg(expected).arg(
            content.FoundNumber);
    case TJournalDamage::LengthPastEnd:
        return u"długość zmiany nr %1 sięga poza koniec pliku, choć dalej są zapisane następne "
               u"zmiany"_s.arg(expected);
    case TJournalDamage::LengthOverRecords:
        return u"długość zmiany nr %1 obejmuje zapis następnej zmiany"_s.arg(expected);
    case TJournalDamage::StrayBytes:
        return u"w miejscu zmiany nr %1 są bajty, które nie są zapisem zmiany ani początkiem "
               u"zapisu przerwanego w połowie"_s.arg(expected);
    case TJournalDamage::Zeroed:
        return u"od miejsca zmiany nr %1 do końca pliku są już tylko bajty zerowe (%2 od bajtu "
               u"%3), a każda zmiana jest zapisana w całości, zanim program potwierdzi jej zapis: "
               u"zmiany zapisane w tej części przepadły"_s.arg(expected)
                   .arg(content.FileSize - content.DamagedAt)
                   .arg(content.DamagedAt);
    }
    return u"błędna suma kontrolna"_s;
}

// What a journal's tail held that was not read: what a stop left of an append whose commit never
// returned (its first bytes, perhaps only the zeros a file system shows where they did not land),
// or a cut record of an earlier form, whose lengths had no check of their own.
QString UnreadTailSentence(const QString& path, const TJournalContent& content, int records)
{
    const QString tail = QString::number(content.FileSize - content.ValidLength);
    const QString from = QString::number(content.ValidLength);
    if (content.EarlierForm && !content.ZeroTail)
        return u"Dziennik zmian %1 zapisany przez wcześniejszą wersję programu kończy się "
               u"zapisem, którego nie da się odczytać w całości (%2 bajtów od bajtu %3): w tej "
               u"postaci dziennika nie można odróżnić przerwanego zapisu od uszkodzonej długości, "
               u"więc mogła to być zapisana zmiana. Wczytano zmiany zapisane przed nim (%4). "_s
                   .arg(path, tail, from, QString::number(records));
    return (records > 0
                ? u"Po ostatniej zapisanej zmianie (nr %1) dziennik zmian %2"_s.arg(records).arg(
                      path)
                : u"Za nagłówkiem dziennik zmian %1"_s.arg(path)) +
           (content.ZeroTail ? u" zawiera już tylko bajty zerowe"_s
            : records > 0    ? u" zawiera już tylko początek zapisu następnej zmiany"_s
                             : u" zawiera już tylko początek zapisu pierwszej zmiany"_s) +
           u" (%1 od bajtu %2 do końca pliku): to koniec pliku, którego zapis nie został "
           u"dokończony, a nie uszkodzona zmiana. Ostatnia zmiana nie została zapisana; wczytano "
           u"wszystkie zapisane zmiany (%3). "_s.arg(tail, from, QString::number(records));
}

// What the user hears of a journal that could not be read to its end, after what it belongs to;
// one that is no regular file of the user's own was never opened for reading.
QString ReadFailureSentence(const TJournalContent& content)
{
    const QString& reason = content.ReadFailure;
    if (content.NotOwn != TNotOwnFile::None)
        return u"Nie jest to zwykły plik użytkownika (%1), więc program go nie odczytał i nie "
               u"wczytał z niego żadnej zmiany. Pozostaje na swoim miejscu, nienaruszony, a dane "
               u"otwarto tylko do odczytu, żeby nic go nie zastąpiło; usuń przyczynę (np. umieść w "
               u"tym miejscu sam plik dziennika) i uruchom program ponownie."_s.arg(reason);
    return u"Odczyt przerwał błąd (%1), więc nie wiadomo, co dziennik zawiera dalej, i nie "
           u"wczytano z niego żadnej zmiany. Dziennik pozostaje na swoim miejscu, nienaruszony, a "
           u"dane otwarto tylko do odczytu, żeby nic go nie zastąpiło; sprawdź dysk i uruchom "
           u"program ponownie."_s.arg(reason);
}

} // namespace

void TLgDBStorage::KeepJournalInPlace(const QString& path, TJournalReplay& replay)
{
    FProtectedFiles.insert(ProtectionKey(path));
    replay.OpenReadOnly = true;
    FJournalValidLength = 0;
    FCompactOnAttach = false;
}

void TLgDBStorage::RetireJournal(const QString& dataFile, TJournalReplay& replay,
                                 const QString& told, bool foldable)
{
    const QString path = TDataJournal::PathFor(dataFile);
    FJournalValidLength = 0;
    FCompactOnAttach = false;
    // The records read now live in memory alone: the data file takes them in, durably, before
    // the journal leaves the place where the next start reads it.
    const bool foldFirst = replay.Records > 0 && foldable;
    bool marked = false;
    const auto fold = [&](const QString& journalOnDisk) {
        CheckNotProtected(dataFile);
        WriteDataFile(dataFile, journalOnDisk, &marked);
        FChanges.ClearDurable();
    };
    if (foldFirst) {
        try {
            // Marked first: a journal that cannot go aside then never passes for another
            // data file's, and no later start takes its edits in again.
            fold(path);
        } catch (const Exception& e) {
            KeepJournalInPlace(path, replay);
            // The failure is told as the write of the file it befell: the journal's mark comes
            // before the data file is tried at all.
            const QString failed =
                marked ? u"Wczytanych zmian (%1) nie udało się zapisać w pliku danych %2: %3. Są "
                         u"zapisane tylko w dzienniku %4, który pozostaje na swoim miejscu, ze "
                         u"wszystkimi zmianami, i "_s
                       : u"Wczytanych zmian (%1) nie udało się przenieść do pliku danych %2, bo "
                         u"przedtem w dzienniku %4 musi zostać zapisany znak, że do niego "
                         u"przechodzą, a tego zapisu dziennika nie udało się wykonać: %3. Są "
                         u"zapisane tylko w dzienniku %4, który pozostaje na swoim miejscu, "
                         u"nienaruszony, i "_s;
            replay.Message =
                told + failed.arg(replay.Records).arg(dataFile, e.Message(), path) +
                u"zostanie odczytany ponownie przy następnym uruchomieniu programu. Dane otwarto "
                u"tylko do odczytu; usuń przyczynę (np. zwolnij miejsce na dysku) i uruchom "
                u"program ponownie."_s;
            return;
        }
    }
    const TAside aside = MoveAside(path);
    replay.MovedTo = aside.To;
    if (!aside.To.isEmpty()) {
        if (!told.isEmpty())
            replay.Message = told + u"Dziennik odłożono jako %1."_s.arg(aside.To);
        if (replay.Records > 0 && !foldFirst) {
            try {
                fold({});
            } catch (const Exception& e) {
                // The whole file is still due: the next commit or the close tries again.
                replay.Message += u" Wczytanych zmian (%1) nie udało się jeszcze zapisać w pliku "
                                  u"danych %2 (%3); program spróbuje ponownie przy następnym "
                                  u"zapisie, a do tego czasu są także w odłożonym dzienniku."_s.arg(
                                      QString::number(replay.Records), dataFile, e.Message());
            }
        }
        return;
    }
    // Nothing may be written in its place while no copy of it exists.
    KeepJournalInPlace(path, replay);
    replay.Message =
        told +
        (foldFirst
             ? u"Wczytane zmiany zapisano już w pliku danych, ale samego dziennika %1 nie udało "
               u"się odłożyć pod inną nazwą (%2), więc pozostaje na swoim miejscu jako kopia, z "
               u"oznaczeniem, że jego zmiany są w pliku danych: nie zostaną wczytane ponownie."_s
             : u"Dziennika %1 nie udało się odłożyć pod inną nazwą (%2), więc pozostaje na swoim "
               u"miejscu, nienaruszony."_s)
            .arg(path, aside.Reason) +
        u" Dane otwarto tylko do odczytu, żeby nic go nie zastąpiło."_s;
}

TJournalReplay TLgDBStorage::ReplayJournal(const QString& dataFile, bool readOnly)
{
    if (readOnly)
        return ReplayJournalAs(dataFile, true);
    // Weighed against the journal as it is before the replay moves it aside or marks it.
    const TLeftoverScan scan = ScanLeftovers(dataFile);
    TJournalReplay replay = ReplayJournalAs(dataFile, false);
    KeepCoveredLeftovers(dataFile, scan, replay);
    return replay;
}

TJournalReplay TLgDBStorage::ReplayJournalAs(const QString& dataFile, bool readOnly)
{
    TJournalReplay replay;
    const QString path = TDataJournal::PathFor(dataFile);
    TJournalContent content = TDataJournal::Read(path, FLoadedIdentity, FLoadedFileIdentity);
    replay.End = content.End;
    if (!content.ReadFailure.isEmpty()) {
        // Not even a fold may follow: the records past the failure are known to no one.
        if (!readOnly)
            KeepJournalInPlace(path, replay);
        replay.Message =
            u"Dziennika zmian %1 pliku danych %2 nie udało się odczytać%3. "_s.arg(
                path, dataFile, content.NotOwn == TNotOwnFile::None ? u" w całości"_s : QString()) +
            ReadFailureSentence(content);
        return replay;
    }
    if (!content.Records.isEmpty() && !LgDataObjectFactory()->IsKnownVersion(content.DataSign)) {
        replay.End = TJournalEnd::Unreadable;
        content.Records.clear();
        content.ValidLength = 0;
    }
    QString failure;
    for (const QByteArray& record : content.Records) {
        try {
            TStoreChanges::Apply(*this, record, content.DataSign);
            ++replay.Records;
        } catch (const Exception& e) {
            replay.End = TJournalEnd::Damaged;
            failure = e.Message();
            break;
        }
    }
    FJournalValidLength = content.ValidLength;
    FCompactOnAttach = false;
    if (readOnly)
        return replay;
    if (content.FoldedRest) {
        RetireJournal(
            dataFile, replay,
            u"Zmiany z dziennika zmian %1, które dało się odczytać, są już w pliku danych %2: "
            u"zapisano je tam przy wcześniejszym uruchomieniu programu. Dziennik jest już tylko "
            u"kopią i nie zostanie wczytany. "_s.arg(path, dataFile));
        return replay;
    }
    switch (replay.End) {
    case TJournalEnd::Clean:
        break;
    case TJournalEnd::TornTail: {
        // A stop mid-append: the commit never returned, so the edit it held is told as not
        // saved, and the bytes the next append cuts off are kept. Where no copy can be written
        // the journal is not cut: the data file takes its records and the journal goes aside
        // whole.
        const QString told = UnreadTailSentence(path, content, replay.Records);
        const QString copy = KeepCutCopy(path);
        if (copy.isEmpty())
            RetireJournal(dataFile, replay, told);
        else
            replay.Message = told + u"Kopię dziennika w tej postaci zachowano jako %1."_s.arg(copy);
        break;
    }
    case TJournalEnd::Foreign:
        // Beside a data file that is not the one it was written for, nor one a compaction
        // folded it into (a copy put back by hand, a file of an earlier version of the journal
        // whose bytes changed): whether its edits are in the data file cannot be told, so the
        // user learns of it and it is kept.
        RetireJournal(
            dataFile, replay,
            u"Dziennik zmian %1 nie należy do pliku danych %2 (został zapisany dla pliku o innej "
            u"zawartości), więc jego zmian nie wczytano. Nie da się ustalić, czy plik danych je "
            u"zawiera; jeśli czegoś brakuje, zachowaj dziennik i skontaktuj się z pomocą "
            u"techniczną. "_s.arg(path, dataFile));
        break;
    case TJournalEnd::Damaged:
    case TJournalEnd::Unreadable: {
        const bool applyFailed = !failure.isEmpty();
        const QString unread =
            replay.End != TJournalEnd::Damaged ? QString()
            : applyFailed
                ? UnreadEditSentence(replay.Records + 1, -1,
                                     replay.Records + 1 == content.Records.size() &&
                                         content.End == TJournalEnd::Clean)
                : UnreadEditSentence(replay.Records + 1, content.DamagedAt, content.DamagedIsLast);
        // Whole records not all taken in: a fold's mark on them would pass for a compaction's,
        // so the journal goes aside before the data file takes what was read.
        const bool foldable =
            !applyFailed || content.End != TJournalEnd::Clean || content.EarlierForm;
        RetireJournal(
            dataFile, replay,
            u"Dziennik zmian %1 jest uszkodzony (%2). Wczytano zmiany zapisane przed "
            u"uszkodzeniem (%3). "_s
                    .arg(path, applyFailed ? failure : DamageText(content, replay.Records + 1))
                    .arg(replay.Records) +
                (unread.isEmpty() ? u"Dalszej części nie można odczytać. "_s : unread),
            foldable);
        break;
    }
    }
    return replay;
}

namespace {

// True when path and dataFile are the only two names of one file.
bool IsDataFilesOtherName(const QString& path, const QString& dataFile)
{
    struct stat left
    {
    };
    struct stat data
    {
    };
    return ::lstat(QFile::encodeName(path).constData(), &left) == 0 && left.st_nlink == 2 &&
           ::lstat(QFile::encodeName(dataFile).constData(), &data) == 0 &&
           left.st_dev == data.st_dev && left.st_ino == data.st_ino;
}

} // namespace

void TLgDBStorage::ReadThrough(TMemoryStream& stream,
                               const std::function<void(std::unique_ptr<TGlobalContainer>)>& visit)
{
    TArchiveInformation information;
    ReadArchiveHeader(stream, information);
    for (int i = 0; i < GetContainerCount(); ++i) {
        if (!GetContainer(i)->IsPersistent())
            continue;
        // Without the indices the program's queries use: nothing here looks anything up in them,
        // and a key past their limit is found by the load of a file put back, which then leaves
        // the place again.
        std::unique_ptr<TGlobalContainer> section = GetContainer(i)->CloneEmpty(false);
        section->ReadFromStream(stream, information.ArchiveSign);
        // Never two whole stores at once: a section goes once it was seen.
        if (visit)
            visit(std::move(section));
        section.reset();
    }
    if (stream.Position() != stream.Size())
        RaiseCorrupted();
}

std::vector<TLgDBStorage::TLeftover> TLgDBStorage::ReadLeftovers(const QString& dataFile,
                                                                 bool weigh)
{
    const QFileInfo place(dataFile);
    const QDir folder = place.dir();
    std::vector<TLeftover> found;
    std::vector<TLeftover> judged;
    for (const QString& entry :
         folder.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
        if (!IsReplaceTemporary(entry, place.fileName()))
            continue;
        TLeftover left;
        left.Path = folder.filePath(entry);
        // What this program leaves is its user's regular file: a link (perhaps to another
        // company's data), a pipe or a device under such a name is never read nor put back.
        // Nor is a file with another name too, unless that name is the data file a put-back
        // linked it to.
        TOpenFile file;
        TNotOwnFile notOwn = TNotOwnFile::None;
        file.Fd = OpenSoleOwnFile(left.Path, O_RDONLY, &notOwn);
        if (notOwn == TNotOwnFile::OtherNames && IsDataFilesOtherName(left.Path, dataFile))
            file.Fd = OpenOwnFile(left.Path, O_RDONLY, &notOwn);
        const int openError = file.Fd < 0 ? errno : 0;
        if (notOwn != TNotOwnFile::None) {
            left.Kind = TLeftover::TKind::NotOwn;
            left.Why = NotOwnFileCause(notOwn);
            found.push_back(std::move(left));
            continue;
        }
        bool readFailed = false;
        // Read through as the load reads a data file: one cut short or damaged (a stop while it
        // was written), one that is no data file at all (zeros, text, a zip of something else),
        // or an empty placeholder, is no data file to put back.
        try {
            struct stat st
            {
            };
            TWholeFile whole;
            if (file.Fd < 0)
                whole.Error = openError;
            else if (::fstat(file.Fd, &st) != 0)
                whole.Error = errno;
            else {
                left.File = {left.Path, qint64(st.st_dev), qint64(st.st_ino), qint64(st.st_size),
                             Nanoseconds(st.st_mtim)};
                // The same file as at the last read: what that read found holds.
                const auto same =
                    std::find_if(FJudged.begin(), FJudged.end(), [&](const TLeftover& j) {
                        return j.File.Path == left.Path && j.File.Device == left.File.Device &&
                               j.File.Inode == left.File.Inode && j.File.Size == left.File.Size &&
                               j.File.Modified == left.File.Modified;
                    });
                if (same != FJudged.end()) {
                    judged.push_back(*same);
                    found.push_back(*same);
                    // Weighed against what the store held then, not now.
                    found.back().HeldByLoaded = false;
                    continue;
                }
                whole = TryReadWholeOpenFile(file.Fd);
            }
            if (whole.Error != 0)
                throw EFOpenError(WholeFileFailureText(left.Path, whole));
            TMemoryStream stream(std::move(whole.Bytes));
            if (stream.Size() == 0) {
                left.Kind = TLeftover::TKind::Empty;
                found.push_back(left);
                judged.push_back(std::move(left));
                continue;
            }
            left.WholeFile = TDataFileIdentity::Of(stream.Bytes());
            // The very file the store loaded reads whole and holds nothing else.
            if (weigh && left.WholeFile == FLoadedFileIdentity) {
                left.Identity = FLoadedIdentity;
                left.Kind = TLeftover::TKind::Whole;
                left.HeldByLoaded = true;
                found.push_back(std::move(left));
                continue;
            }
            const bool checked = IsZipStream(stream);
            PrepareDataFile(stream);
            left.Identity = checked ? TDataFileIdentity::Of(stream.Bytes()) : left.WholeFile;
            if (!IsKnownArchiveVersion(stream.Bytes().left(kArchiveSignSize))) {
                left.Why = u"nie jest plikiem danych tego programu"_s;
                judged.push_back(left);
                found.push_back(std::move(left));
                continue;
            }
            left.Kind = TLeftover::TKind::Whole;
            left.HeldByLoaded = WeighSections(stream, weigh, &left);
        } catch (const Exception& e) {
            left.Why = LoadFailureCause(e);
            // A failed read is tried again next time: the fault may be gone.
            readFailed = dynamic_cast<const ENewerDataVersion*>(&e) == nullptr &&
                         dynamic_cast<const ECorruptedStorage*>(&e) == nullptr &&
                         dynamic_cast<const EZipException*>(&e) == nullptr &&
                         dynamic_cast<const EMaxIndexSizeExceeded*>(&e) == nullptr;
        }
        if (!readFailed)
            judged.push_back(left);
        found.push_back(std::move(left));
    }
    FJudged = std::move(judged);
    return found;
}

bool TLgDBStorage::IsAnotherCompany(const QStringList& vatids, const QStringList& names) const
{
    if (ExpectedCompany.IsEmpty() || (vatids.isEmpty() && names.isEmpty()))
        return false;
    const QString vatid = VatidDigits(ExpectedCompany.Vatid);
    const QString name = ExpectedCompany.FullName.simplified();
    for (qsizetype i = 0; i < vatids.size(); ++i) {
        if (!vatid.isEmpty() && !vatids[i].isEmpty()
                ? vatids[i] == vatid
                : name.isEmpty() || names[i].isEmpty() ||
                      names[i].compare(name, Qt::CaseInsensitive) == 0)
            return false;
    }
    return true;
}

QString TLgDBStorage::AnotherCompanyCause(const TLeftover& file) const
{
    QStringList held;
    for (qsizetype i = 0; i < file.Vatids.size(); ++i)
        held.append(file.Vatids[i].isEmpty() ? file.Names[i] : u"NIP %1"_s.arg(file.Vatids[i]));
    const QString expected = ExpectedCompany.Vatid.isEmpty()
                                 ? ExpectedCompany.FullName
                                 : u"NIP %1"_s.arg(VatidDigits(ExpectedCompany.Vatid));
    return u"są w nim dane innej firmy (%1), a ustawienia tej firmy podają %2, i żaden dziennik "
           u"zmian tej firmy do niego nie prowadzi"_s.arg(held.join(u", "_s), expected);
}

void TLgDBStorage::ForgetProtection(const QString& fileName)
{
    const QString key = ProtectionKey(fileName);
    FEmptyPlaces.remove(key);
    FProtectedFiles.remove(key);
    FProtectedFiles.remove(ProtectionKey(TDataJournal::PathFor(fileName)));
}

bool TLgDBStorage::StoreHolds(const TGlobalContainer& section) const
{
    const int count = section.GetCount();
    if (count == 0)
        return true;
    const TGlobalContainer* stored = FindContainer(section.GetClassId());
    if (!stored)
        return false;
    const auto holds = [&section, stored](int from, int to) {
        for (int i = from; i < to; ++i) {
            const TBasicDataObject& object = *section.GetObject(i);
            const TBasicDataObject* now = stored->FindObject(object.Id());
            if (!now || !SameRecord(*now, object))
                return false;
        }
        return true;
    };
    // A large section in a few parts at once: one section at a time is read and compared, and
    // the comparison should cost less than the read.
    constexpr int kPart = 16384;
    constexpr int kParts = 4;
    if (count < 2 * kPart)
        return holds(0, count);
    std::vector<std::future<bool>> parts;
    const int size = (count + kParts - 1) / kParts;
    for (int from = size; from < count; from += size)
        parts.push_back(std::async(std::launch::async, holds, from, std::min(count, from + size)));
    bool all = holds(0, size);
    for (std::future<bool>& part : parts)
        all = part.get() && all;
    return all;
}

bool TLgDBStorage::SectionsMatchStore(TMemoryStream& stream)
{
    TArchiveInformation information;
    ReadArchiveHeader(stream, information);
    const QByteArrayView bytes(stream.Bytes());
    qint64 at = stream.Position();
    TMemoryStream record;
    for (int i = 0; i < GetContainerCount(); ++i) {
        const TGlobalContainer& stored = *GetContainer(i);
        if (!stored.IsPersistent() ||
            !IsContainerInArchive(stored.GetVersionSign(), information.ArchiveSign))
            continue;
        // The section's head as the read checks it, in the form this store writes.
        if (bytes.size() - at < kSectionHeaderSize ||
            bytes.sliced(at, kDataSignSize) != QByteArrayView(GetDataVersionSign()))
            return false;
        const auto count = qFromLittleEndian<std::uint32_t>(bytes.data() + at + kDataSignSize);
        const auto lastId = qFromLittleEndian<std::uint32_t>(bytes.data() + at + kDataSignSize + 4);
        at += kSectionHeaderSize;
        if (lastId > kMaxIndexSize || count > lastId || qint64(count) * 4 > bytes.size() - at)
            return false;
        std::vector<bool> seen(count > 0 ? std::size_t(lastId) + 1 : 0);
        for (std::uint32_t n = 0; n < count; ++n) {
            if (bytes.size() - at < 4)
                return false;
            const auto id = qFromLittleEndian<std::uint32_t>(bytes.data() + at);
            if (id == 0 || id > lastId || seen[id])
                return false;
            seen[id] = true;
            const TBasicDataObject* object = stored.FindObject(id);
            if (!object)
                return false;
            record.SetSize(0);
            record.SetPosition(0);
            object->WriteToStreamWithId(record);
            const qsizetype length = record.Bytes().size();
            if (bytes.size() - at < length ||
                bytes.sliced(at, length) != QByteArrayView(record.Bytes()))
                return false;
            at += length;
        }
    }
    return at == bytes.size();
}

bool TLgDBStorage::WeighSections(TMemoryStream& stream, bool weigh, TLeftover* companies)
{
    // A file whose every record is one the store writes for an object it holds reads through as
    // surely as the store reads what it writes, and holds nothing more: no object of it is made.
    if (weigh && SectionsMatchStore(stream))
        return true;
    stream.SetPosition(0);
    bool held = weigh;
    ReadThrough(stream, [&](std::unique_ptr<TGlobalContainer> section) {
        if (companies && section->GetClassId() == kCompanyClass)
            ReadCompanies(*section, companies->Vatids, companies->Names);
        held = held && StoreHolds(*section);
    });
    return held;
}

bool TLgDBStorage::StoreHoldsLeftover(const QString& path, QByteArrayView sections)
{
    try {
        TMemoryStream stream(ReadOwnFile(path));
        PrepareDataFile(stream);
        return ArchiveSections(stream.Bytes()) == sections || WeighSections(stream, true);
    } catch (const Exception&) {
        return false;
    }
}

bool TLgDBStorage::ShowLeftover(const QString& leftover, const QString& dataFile, QString& told)
{
    try {
        TMemoryStream stream(ReadOwnFile(leftover));
        const TDataFileIdentity wholeFile = TDataFileIdentity::Of(stream.Bytes());
        const bool checked = IsZipStream(stream);
        LoadArchiveStream(stream);
        // Not held: nothing is written there, and the journal is read against it.
        KeepDataFileIdentity(leftover, checked ? TDataFileIdentity::Of(stream.Bytes()) : wholeFile,
                             stream.Size(), checked, wholeFile);
    } catch (const Exception& e) {
        ClearAll();
        told = e.Message();
        return false;
    }
    told = ReplayJournal(dataFile, true).Message;
    return true;
}

TLgDBStorage::TLeftoverScan TLgDBStorage::ScanLeftovers(const QString& dataFile)
{
    TLeftoverScan scan;
    std::vector<TLeftover> files = ReadLeftovers(dataFile, true);
    const TWholeFile journal = TryReadOwnFile(TDataJournal::PathFor(dataFile));
    // Which data file the journal names for the identity given: its own, or the one its
    // records went into.
    const auto named = [&journal](const TDataFileIdentity& identity,
                                  const TDataFileIdentity& wholeFile, bool& base, bool& folded) {
        if (journal.Error != 0)
            return;
        const TJournalContent content = TDataJournal::Parse(journal.Bytes, identity, wholeFile);
        folded = content.Folded;
        // A journal that names the file as its own is read from its header on.
        base = !content.Folded && content.ValidLength > 0;
    };
    if (std::any_of(files.begin(), files.end(),
                    [](const TLeftover& f) { return f.Kind == TLeftover::TKind::Whole; }))
        named(FLoadedIdentity, FLoadedFileIdentity, scan.LoadedIsBase, scan.LoadedIsFolded);
    for (TLeftover& file : files) {
        switch (file.Kind) {
        case TLeftover::TKind::Empty:
            // A placeholder never held data: it goes with the others once a data file landed.
            scan.Empty.push_back(file.File);
            continue;
        case TLeftover::TKind::Unusable:
        case TLeftover::TKind::NotOwn:
        case TLeftover::TKind::Foreign:
            scan.Named.append(u"%1 (%2)"_s.arg(file.Path, file.Why));
            continue;
        case TLeftover::TKind::Whole:
            break;
        }
        TLeftoverScan::TWeighed weighed{file.File};
        weighed.HeldByLoaded = file.HeldByLoaded;
        named(file.Identity, file.WholeFile, weighed.JournalBase, weighed.JournalFolded);
        // Another company's data that no journal of this one leads to or from.
        if (!weighed.JournalBase && !weighed.JournalFolded &&
            IsAnotherCompany(file.Vatids, file.Names)) {
            scan.Named.append(u"%1 (%2)"_s.arg(file.Path, AnotherCompanyCause(file)));
            continue;
        }
        scan.Files.push_back(std::move(weighed));
    }
    return scan;
}

void TLgDBStorage::KeepCoveredLeftovers(const QString& dataFile, const TLeftoverScan& scan,
                                        TJournalReplay& replay)
{
    FCoveredLeftovers.clear();
    FUnsavedLeftovers.clear();
    FCoveredLanded = false;
    FCoveredFor = ProtectionKey(dataFile);
    QStringList told;
    if (!scan.Named.isEmpty())
        told.append(u"Obok pliku danych %1 są pliki, które zostawił przerwany zapis, a które nie "
                    u"są plikami danych tej firmy, więc ich nie wczytano i pozostawiono je bez "
                    u"zmian: %2."_s.arg(dataFile, scan.Named.join(u"; "_s)));
    const auto tell = [&] {
        if (told.isEmpty())
            return;
        const QString text = told.join(u' ');
        replay.Message = replay.Message.isEmpty() ? text : replay.Message + u' ' + text;
    };
    if (replay.OpenReadOnly || (scan.Files.empty() && scan.Empty.empty())) {
        tell();
        return;
    }
    // The store's own archive, made once and only where a file needs it.
    std::optional<TMemoryStream> now;
    const auto storeSections = [&] {
        if (!now) {
            now.emplace();
            SaveToStream(*now, false);
        }
        return ArchiveSections(now->Bytes());
    };
    FCoveredLeftovers = scan.Empty;
    for (const TLeftoverScan::TWeighed& file : scan.Files) {
        // What the store holds compared with what the file holds: the journal tells only that
        // its records went into the file, not what else the file took in (a change whose commit
        // failed, then a compaction). A file the journal starts from is older than the store.
        const bool held = file.HeldByLoaded ||
                          (file.JournalBase && (scan.LoadedIsBase || scan.LoadedIsFolded)) ||
                          StoreHoldsLeftover(file.File.Path, storeSections());
        if (held)
            FCoveredLeftovers.push_back(file.File);
        else {
            replay.UnsavedLeftovers.append(file.File.Path);
            FUnsavedLeftovers.push_back(file.File);
        }
    }
    tell();
}

QStringList TLgDBStorage::LandedLeftovers() const
{
    QStringList paths;
    if (FCoveredLanded)
        for (const TCoveredLeftover& file : FCoveredLeftovers)
            if (file.Size > 0)
                paths.append(file.Path);
    return paths;
}

TLgDBStorage::TLeftoverMove
TLgDBStorage::MoveLeftover(const TCoveredLeftover& file,
                           const std::function<QString(const QString&, const QDateTime&)>& target)
{
    TLeftoverMove move{file.Path, {}, {}, {}};
    const QByteArray from = QFile::encodeName(file.Path);
    struct stat st
    {
    };
    if (::lstat(from.constData(), &st) != 0 || qint64(st.st_dev) != file.Device ||
        qint64(st.st_ino) != file.Inode || qint64(st.st_size) != file.Size ||
        Nanoseconds(st.st_mtim) != file.Modified) {
        move.Reason = u"plik zmienił się od uruchomienia programu"_s;
        return move;
    }
    const QDateTime written = QDateTime::fromMSecsSinceEpoch(file.Modified / 1000000);
    for (int attempt = 0; attempt < 100 && move.To.isEmpty() && move.Reason.isEmpty(); ++attempt) {
        const QString to = target(file.Path, written);
        int err = 0;
        const TPlaced placed = PlaceAside(from, QFile::encodeName(to), err);
        if (placed == TPlaced::Taken)
            continue;
        if (placed == TPlaced::Failed) {
            move.Reason = FileFailureCause(err);
            break;
        }
        SyncFolder(QFileInfo(to).absolutePath());
        SyncFolder(QFileInfo(file.Path).absolutePath());
        if (QFileInfo::exists(file.Path) || QFileInfo(to).size() != file.Size) {
            move.Reason = u"plik pod nową nazwą nie jest taki jak przedtem"_s;
            // It left its name: the user learns where it is now.
            if (!QFileInfo::exists(file.Path))
                move.Now = to;
        } else {
            move.To = to;
        }
    }
    if (move.To.isEmpty() && move.Reason.isEmpty())
        move.Reason = u"wszystkie nazwy w miejscu docelowym są zajęte"_s;
    return move;
}

std::vector<TLgDBStorage::TLeftoverMove> TLgDBStorage::MoveLandedLeftovers(
    const std::function<QString(const QString&, const QDateTime&)>& target)
{
    std::vector<TLeftoverMove> moves;
    if (!FCoveredLanded)
        return moves;
    const std::vector<TCoveredLeftover> files = std::exchange(FCoveredLeftovers, {});
    FCoveredLanded = false;
    for (const TCoveredLeftover& file : files) {
        if (file.Size == 0) {
            // A placeholder never held data: it goes, unless it changed since.
            struct stat st
            {
            };
            const QByteArray path = QFile::encodeName(file.Path);
            if (::lstat(path.constData(), &st) == 0 && st.st_size == 0 &&
                qint64(st.st_ino) == file.Inode && qint64(st.st_dev) == file.Device)
                ::unlink(path.constData());
            continue;
        }
        moves.push_back(MoveLeftover(file, target));
    }
    return moves;
}

TLgDBStorage::TLeftoverMove TLgDBStorage::MoveUnsavedLeftover(
    const QString& path, const std::function<QString(const QString&, const QDateTime&)>& target)
{
    const auto found = std::find_if(FUnsavedLeftovers.begin(), FUnsavedLeftovers.end(),
                                    [&path](const TCoveredLeftover& f) { return f.Path == path; });
    if (found == FUnsavedLeftovers.end())
        return {path, {}, u"nie jest to plik, który program ocenił przy uruchomieniu"_s, {}};
    const TCoveredLeftover file = *found;
    FUnsavedLeftovers.erase(found);
    return MoveLeftover(file, target);
}

std::optional<TJournalReplay> TLgDBStorage::RestoreStoppedReplace(const QString& dataFile,
                                                                  bool readOnly)
{
    const QDir folder = QFileInfo(dataFile).dir();
    const QString journal = TDataJournal::PathFor(dataFile);
    QStringList left;
    QStringList unusable;
    QStringList notOwn; // named with what they are, left alone
    std::vector<TLeftDataFile> candidates;
    for (const TLeftover& file : ReadLeftovers(dataFile, false)) {
        if (file.Kind == TLeftover::TKind::NotOwn) {
            notOwn.append(u"%1 (%2)"_s.arg(file.Path, file.Why));
            continue;
        }
        left.append(file.Path);
        if (file.Kind == TLeftover::TKind::Unusable)
            unusable.append(u"%1 (%2)"_s.arg(file.Path, file.Why));
        if (file.Kind != TLeftover::TKind::Whole)
            continue;
        const TJournalContent content = TDataJournal::Read(journal, file.Identity, file.WholeFile);
        TLeftDataFile found{file.Path, 0, file.File.Modified, file.File.Device, file.File.Inode};
        if (content.Folded)
            found.Rank = 2;
        else if (content.ReadFailure.isEmpty() && content.End != TJournalEnd::Foreign &&
                 !TDataJournal::NamesAnotherDataFile(journal, file.Identity))
            found.Rank = 1;
        // Data that no journal of this company leads to, whose companies the settings do not
        // name, is another company's: never put back as this one's.
        if (found.Rank == 0 && IsAnotherCompany(file.Vatids, file.Names)) {
            unusable.append(u"%1 (%2)"_s.arg(file.Path, AnotherCompanyCause(file)));
            continue;
        }
        candidates.push_back(found);
    }
    // The best first: the one the journal's records went into, else the journal's own, else the
    // newest.
    std::sort(candidates.begin(), candidates.end(),
              [](const TLeftDataFile& a, const TLeftDataFile& b) { return b < a; });
    const QString told =
        readOnly
            ? u"Nie ma pliku danych %1: zapis, który zastępuje go nową wersją, został przerwany "
              u"albo właśnie trwa w innej kopii programu. "_s.arg(dataFile)
            : u"Nie było pliku danych %1: zapis, który zastępował go nową wersją, został "
              u"przerwany (np. zamknięciem programu lub zanikiem zasilania), zanim nowy plik "
              u"zajął jego miejsce. "_s.arg(dataFile);
    const QString refused =
        notOwn.isEmpty()
            ? QString()
            : u" Tych plików pod nazwami plików zapisu nie odczytano, bo nie są zwykłymi plikami "
              u"użytkownika, i pozostawiono je bez zmian: %1."_s.arg(notOwn.join(u", "_s));
    TJournalReplay replay;
    // None can be put back: the data may be in none but these, so nothing goes in their place
    // and the journal stays.
    const auto nothing = [&] {
        replay = {};
        replay.OpenReadOnly = true;
        const bool journalThere = QFileInfo::exists(journal);
        if (!readOnly) {
            if (journalThere)
                KeepJournalInPlace(journal, replay);
            FEmptyPlaces.insert(ProtectionKey(dataFile));
        }
        replay.Message =
            told +
            u"Dane są tylko w plikach, które ten zapis zostawił, a żadnego z nich nie da się "
            u"teraz przywrócić: %1. Nie wczytano więc żadnych danych i program niczego nie "
            u"pokazuje (tylko do odczytu); "_s.arg((unusable + notOwn).join(u"; "_s)) +
            (readOnly ? u"nic nie zmieniono na dysku."_s
             : journalThere
                 ? u"nic nie zostanie zapisane w miejscu pliku danych ani dziennika zmian %1, "
                   u"który pozostaje na swoim miejscu, a każdy z tych plików pozostaje bez "
                   u"zmian. Usuń przyczynę (np. sprawdź dysk albo użyj wersji programu, która "
                   u"zapisała nowszy plik) i uruchom program ponownie."_s.arg(journal)
                 : u"nic nie zostanie zapisane w miejscu pliku danych, a każdy z tych plików "
                   u"pozostaje bez zmian. Usuń przyczynę (np. sprawdź dysk albo użyj wersji "
                   u"programu, która zapisała nowszy plik) i uruchom program ponownie."_s);
        return replay;
    };
    if (candidates.empty()) {
        // Only placeholders: nothing of the data was in this write.
        if (unusable.isEmpty() && notOwn.isEmpty())
            return std::nullopt;
        return nothing();
    }
    const auto kept = [&](const QString& putBack) {
        QStringList others = left;
        others.removeOne(putBack);
        return (others.isEmpty() ? QString()
                                 : u" Pozostałe pliki tego zapisu zachowano bez zmian: %1."_s.arg(
                                       others.join(u", "_s))) +
               refused;
    };
    // What the file shows with the journal's edits, or why it shows nothing.
    QString shown;
    if (readOnly) {
        const TLeftDataFile& best = candidates.front();
        replay.OpenReadOnly = true;
        replay.Message =
            told +
            (ShowLeftover(best.Path, dataFile, shown)
                 ? u"Pokazano tylko do odczytu dane z pliku %1, który ten zapis zostawił, ze "
                   u"zmianami z dziennika zmian; nic nie zmieniono na dysku."_s.arg(best.Path)
                 : u"Danych z pliku %1, który ten zapis zostawił, nie udało się wczytać (%2), "
                   u"więc program niczego nie pokazuje (tylko do odczytu); nic nie zmieniono na "
                   u"dysku."_s.arg(best.Path, std::exchange(shown, {}))) +
            kept(best.Path);
        if (!shown.isEmpty())
            replay.Message += u' ' + shown;
        return replay;
    }
    for (const TLeftDataFile& best : candidates) {
        // Another copy may have put its own file in the place meanwhile: that one is loaded.
        bool placed = true;
        // The file the place took, by which it is known to be the one put there.
        qint64 placedDevice = -1;
        qint64 placedInode = -1;
        try {
            // A link leaves the file under its own name as well; without links the place takes
            // a copy, by a rename that never replaces a file put there meanwhile, or, where the
            // folder has no such rename either, by a plain one: the place named nothing a moment
            // ago. Through the descriptor of the file that was read: a link put under its name
            // since is never what the place takes. The data file is the user's alone.
            TOpenFile file;
            OpenLeftDataFile(best, file);
            const QByteArray from = "/proc/self/fd/" + QByteArray::number(file.Fd);
            struct stat st
            {
            };
            if (::linkat(AT_FDCWD, from.constData(), AT_FDCWD,
                         QFile::encodeName(dataFile).constData(), AT_SYMLINK_FOLLOW) == 0) {
                if (::fstat(file.Fd, &st) == 0)
                    ::fchmod(file.Fd, st.st_mode & 0700);
            } else {
                placed = errno != EEXIST;
                TWholeFile copy;
                if (placed && (copy = TryReadWholeOpenFile(file.Fd)).Error != 0)
                    throw EReadError(WholeFileFailureText(best.Path, copy));
                try {
                    placed = placed && AtomicReplaceOwnFile(dataFile, copy.Bytes, -1,
                                                            [] { return PlaceHolder::Writer; });
                } catch (const EWriteError&) {
                    if (QFileInfo::exists(dataFile))
                        throw;
                    AtomicWriteFile(dataFile, copy.Bytes);
                }
            }
            SyncFolder(folder.path());
            if (placed && ::lstat(QFile::encodeName(dataFile).constData(), &st) == 0) {
                placedDevice = qint64(st.st_dev);
                placedInode = qint64(st.st_ino);
            }
        } catch (const Exception& e) {
            // The data stays where it is: nothing may be written in the empty place meanwhile.
            // It is shown from where it lies.
            const bool loaded = ShowLeftover(best.Path, dataFile, shown);
            if (QFileInfo::exists(journal))
                KeepJournalInPlace(journal, replay);
            FEmptyPlaces.insert(ProtectionKey(dataFile));
            replay.OpenReadOnly = true;
            replay.Message =
                told +
                u"Dane są w pliku %1, ale nie udało się go przywrócić jako %2 (%3). Plik "
                u"pozostaje pod swoją nazwą; "_s.arg(best.Path, dataFile, e.Message()) +
                (loaded
                     ? u"pokazano dane z niego, ze zmianami z dziennika zmian, tylko do odczytu. "_s
                     : u"nie udało się też wczytać go spod tej nazwy (%1), więc program niczego "
                       u"nie pokazuje (tylko do odczytu). "_s.arg(std::exchange(shown, {}))) +
                u"Usuń przyczynę (np. zwolnij miejsce na dysku) i uruchom program ponownie."_s +
                kept(best.Path);
            if (!shown.isEmpty())
                replay.Message += u' ' + shown;
            return replay;
        }
        if (placed) {
            try {
                LoadOwnDataFile(dataFile);
            } catch (const Exception& e) {
                // What was put back goes again, the file under its own name as it was, and the
                // next is tried: an empty place is kept, never a session over data that did not
                // load.
                ClearAll();
                struct stat st
                {
                };
                if (::lstat(QFile::encodeName(dataFile).constData(), &st) == 0 &&
                    qint64(st.st_dev) == placedDevice && qint64(st.st_ino) == placedInode)
                    ::unlink(QFile::encodeName(dataFile).constData());
                SyncFolder(folder.path());
                FJudged.clear();
                unusable.append(u"%1 (%2)"_s.arg(best.Path, LoadFailureCause(e)));
                continue;
            }
            ForgetProtection(dataFile);
        }
        const QString restored = placed ? told +
                                              u"Plik danych przywrócono z pliku %1, który "
                                              u"pozostaje też pod swoją nazwą."_s.arg(best.Path) +
                                              kept(best.Path)
                                        : QString();
        try {
            if (!placed)
                LoadDataFile(dataFile);
            replay = ReplayJournal(dataFile, false);
        } catch (const EDataFileLoadError& e) {
            replay.OpenReadOnly = true;
            replay.Message =
                u"Pliku danych %1, który w tym czasie zapisała w tym miejscu inna "
                u"kopia programu, nie udało się wczytać (%2)."_s.arg(dataFile, LoadFailureCause(e));
            if (!e.MovedTo().isEmpty())
                replay.Message += u" Odłożono go jako %1."_s.arg(e.MovedTo());
            if (!e.JournalMessage().isEmpty())
                replay.Message += u' ' + e.JournalMessage();
        }
        replay.Message = replay.Message.isEmpty() || restored.isEmpty()
                             ? restored + replay.Message
                             : restored + u' ' + replay.Message;
        return replay;
    }
    return nothing();
}

TJournalReplay TLgDBStorage::KeepJournalWithoutDataFile(const QString& dataFile, bool readOnly)
{
    TJournalReplay replay;
    const QString path = TDataJournal::PathFor(dataFile);
    if (QFileInfo::exists(dataFile))
        return replay;
    if (std::optional<TJournalReplay> restored = RestoreStoppedReplace(dataFile, readOnly))
        return *restored;
    if (!QFileInfo::exists(path))
        return replay;
    const TJournalContent content = TDataJournal::ReadWithoutDataFile(path);
    replay.End = content.End;
    if (readOnly) {
        // The copy that writes keeps it; this one only says why it shows nothing.
        if (content.End != TJournalEnd::Clean || !content.Records.isEmpty()) {
            replay.OpenReadOnly = true;
            replay.Message =
                u"Nie ma pliku danych %1, choć jest dziennik zmian %2 zapisany dla niego. Bez "
                u"pliku danych nie ma do czego wczytać jego zmian, więc ta kopia programu "
                u"(tylko do odczytu) nie pokazuje żadnych danych; nic nie zmieniono na dysku."_s
                    .arg(dataFile, path);
        }
        return replay;
    }
    if (!content.ReadFailure.isEmpty()) {
        KeepJournalInPlace(path, replay);
        replay.Message =
            u"Nie ma pliku danych %1, a dziennika zmian %2, zapisanego dla niego, nie "
            u"udało się odczytać%3. "_s.arg(
                dataFile, path, content.NotOwn == TNotOwnFile::None ? u" w całości"_s : QString()) +
            ReadFailureSentence(content);
        return replay;
    }
    if (content.End == TJournalEnd::Clean && content.Records.isEmpty())
        return replay; // a bare header: nothing to keep
    const bool unread =
        content.End == TJournalEnd::Damaged || content.End == TJournalEnd::Unreadable;
    RetireJournal(dataFile, replay,
                  u"Nie ma pliku danych %1, choć jest dziennik zmian %2 zapisany dla niego, z "
                  u"zapisanymi zmianami (%3)%4. Bez pliku danych nie ma ich do czego wczytać, "
                  u"więc otwarto dane bez nich. "_s.arg(
                      dataFile, path, QString::number(content.Records.size()),
                      unread ? u" i dalszą częścią, której nie da się odczytać"_s : QString()));
    return replay;
}

void TLgDBStorage::AttachJournal(const QString& dataFile)
{
    DetachJournal();
    FDataFile = dataFile;
    FTakenOver = false;
    FChanges.SetDurableLevel(true);
    // From now on the data file this store writes is the one there now (or none).
    HoldDataFile(dataFile);
    // A journal kept where it is holds what nothing else does: it is neither cut nor replaced,
    // and every commit is refused while it is there.
    const QString journal = TDataJournal::PathFor(dataFile);
    if (FProtectedFiles.contains(ProtectionKey(journal)) && QFileInfo::exists(journal)) {
        FCompactOnAttach = false;
        return;
    }
    // A journal goes only with a data file whose bytes this store knows; a plain one (of an
    // earlier version) is rewritten at once in the checked form.
    if (FLoadedPath != ProtectionKey(dataFile) || !FLoadedChecked)
        FCompactOnAttach = true;
    if (FCompactOnAttach || !QFileInfo::exists(dataFile)) {
        FCompactOnAttach = false;
        if (QFileInfo::exists(dataFile)) {
            try {
                Compact();
            } catch (const Exception&) {
                // The first commit tries again: the journal stays closed until then.
            }
        } else if (const TJournalContent content = TDataJournal::Read(journal, {});
                   content.End != TJournalEnd::Clean) {
            // Edits of a data file that is gone: nothing can take them in, and the first commit
            // starts a journal in this place. They go aside, or stay and nothing is committed;
            // one that cannot be read whole stays as it is.
            if (!content.ReadFailure.isEmpty() || MoveAside(journal).To.isEmpty())
                FProtectedFiles.insert(ProtectionKey(journal));
        }
        return;
    }
    try {
        FJournal.Open(TDataJournal::PathFor(dataFile), FLoadedIdentity, GetDataVersionSign(),
                      FJournalValidLength);
    } catch (const Exception&) {
        FJournal.Close();
    }
}

void TLgDBStorage::DetachJournal()
{
    FJournal.Close();
    FChanges.SetDurableLevel(false);
    FDataFile.clear();
}

void TLgDBStorage::CommitChanges()
{
    if (!IsJournalAttached() || FChanges.Depth() > 0)
        return;
    // Asked once, before anything is written: the commit's compaction goes on the same answer.
    if (BeforeWrite)
        BeforeWrite();
    CheckJournalNotReplaced();
    if (FChanges.NeedsWholeFile() || !FJournal.IsOpen() || !QFileInfo::exists(FDataFile)) {
        CompactAsked();
        return;
    }
    const QByteArray payload = FChanges.DurablePayload();
    if (!payload.isEmpty())
        FJournal.Append(payload);
    FChanges.ClearDurable();
    if (FJournal.Size() > std::max(FLoadedArchiveSize / 4, CompactionFloor)) {
        try {
            CompactAsked();
        } catch (const Exception&) {
            // The commit is durable in the journal; the next one tries the compaction again.
        }
    }
}

void TLgDBStorage::Compact()
{
    if (!IsJournalAttached())
        return;
    if (BeforeWrite)
        BeforeWrite();
    CompactAsked();
}

void TLgDBStorage::CheckJournalNotReplaced() const
{
    if (TakenOver())
        throw EInOutError(
            u"Dane w %1 przejęła inna kopia programu i zapisuje je we własnym dzienniku zmian: ta "
            u"kopia niczego już w nich nie zapisze."_s.arg(QFileInfo(FDataFile).absolutePath()));
}

void TLgDBStorage::CompactAsked()
{
    CheckJournalNotReplaced();
    CheckNotProtected(FDataFile);
    CheckNotProtected(TDataJournal::PathFor(FDataFile));
    WriteDataFile(FDataFile);
    FChanges.ClearDurable();
    // Started anew in the journal's own file: a stop before this point leaves the old one, which
    // names the new data file as the one that holds its records, so the next load replays
    // nothing.
    FJournal.StartAnew(TDataJournal::PathFor(FDataFile), FLoadedIdentity, GetDataVersionSign());
}

void TLgDBStorage::FoldJournalBeforeCopy()
{
    try {
        Compact();
    } catch (const Exception&) {
        // The copy comes from memory and is whole anyway; the data file and its journal stay a
        // consistent pair.
    }
}

void TLgDBStorage::SaveCopyToStream(TStream& stream, bool compress)
{
    FoldJournalBeforeCopy();
    SaveToStream(stream, compress);
}

void TLgDBStorage::SaveCopyToFile(const QString& fileName, bool compress)
{
    FoldJournalBeforeCopy();
    SaveToFile(fileName, compress);
}

void TLgDBStorage::ObjectChanging(TGlobalContainer& container, const TBasicDataObject& object)
{
    FChanges.Changing(container, object, -1);
}

void TLgDBStorage::ObjectRemoving(TGlobalContainer& container, const TBasicDataObject& object,
                                  int position)
{
    FChanges.Changing(container, object, position);
}

void TLgDBStorage::ObjectInserted(TGlobalContainer& container, const TBasicDataObject& object)
{
    FChanges.Inserted(container, object);
}

void TLgDBStorage::ContainerReplacing(TGlobalContainer& container)
{
    FChanges.Replacing(container);
}

void TLgDBStorage::RaiseDamaged(const QString& fileName, const QString& message)
{
    const QString movedTo = MoveAside(fileName).To;
    if (movedTo.isEmpty())
        FProtectedFiles.insert(ProtectionKey(fileName));
    const QString journal = TDataJournal::PathFor(fileName);
    QString journalMessage;
    if (QFileInfo::exists(journal)) {
        const QString journalMovedTo = MoveAside(journal).To;
        // It holds committed edits: where it cannot go aside it stays, and nothing writes over
        // it while it is there.
        if (journalMovedTo.isEmpty())
            FProtectedFiles.insert(ProtectionKey(journal));
        journalMessage =
            journalMovedTo.isEmpty()
                ? u"Dziennika zmian %1 uszkodzonego pliku danych nie udało się odłożyć pod inną "
                  u"nazwą, więc również pozostaje na swoim miejscu, nienaruszony: zawiera "
                  u"zapisane zmiany i program niczego w jego miejsce nie zapisze."_s.arg(journal)
                : u"Dziennik zmian %1 uszkodzonego pliku danych odłożono jako %2."_s.arg(
                      journal, journalMovedTo);
    }
    throw EDataFileLoadError(TDataFileFailure::Corrupted, message, movedTo, journalMessage);
}

void TLgDBStorage::LoadDataFile(const QString& fileName)
{
    const QString key = ProtectionKey(fileName);
    try {
        LoadOwnDataFile(fileName);
        ForgetProtection(fileName);
    } catch (const ENewerDataVersion& e) {
        FProtectedFiles.insert(key);
        throw EDataFileLoadError(TDataFileFailure::Newer, e.Message(), {});
    } catch (const ECorruptedStorage& e) {
        RaiseDamaged(fileName, e.Message());
    } catch (const EZipException& e) {
        RaiseDamaged(fileName, e.Message());
    } catch (const Exception& e) {
        // Unreadable is not damaged: the file stays where it is, and is not saved over.
        FProtectedFiles.insert(key);
        throw EDataFileLoadError(TDataFileFailure::Inaccessible, e.Message(), {});
    }
}

void TLgDBStorage::ContainerLoaded(TGlobalContainer& container)
{
    TLgDataObjectFactory& factory = *LgDataObjectFactory();
    const QByteArray& dataSign = container.GetInformation().DataSign;
    if (container.GetClassId() == kVatRecordClass &&
        !factory.CompareVersions(Sign(DataVersion::LG500VAR18), dataSign)) {
        FPendingVatDateRepair = true;
        for (int i = 0; i < container.GetCount(); ++i)
            if (auto* record = dynamic_cast<TVatRecord*>(container.GetObject(i))) {
                record->ReceptionDate.SetValue(record->InvoiceDate.GetValue());
                record->DateOfSale.SetValue(0.0);
            }
    } else if (container.GetClassId() == kBasicDocumentDataClass &&
               !factory.CompareVersions(Sign(DataVersion::LG1200VR26), dataSign)) {
        for (int i = 0; i < container.GetCount(); ++i)
            if (auto* data = dynamic_cast<TBasicDocumentData*>(container.GetObject(i)))
                data->BookItemId2.SetValue(kBookItemClass);
    }
}

void TLgDBStorage::ArchiveLoaded(const TArchiveInformation&)
{
    if (!FPendingVatDateRepair)
        return;
    FPendingVatDateRepair = false;
    const TGlobalContainer* items = FindContainer(kBookItemClass);
    const TGlobalContainer* records = FindContainer(kVatRecordClass);
    if (!items || !records)
        return;
    for (int i = 0; i < items->GetCount(); ++i) {
        const auto* item = dynamic_cast<const TBookItem*>(items->GetObject(i));
        if (!item)
            continue;
        if (auto* record =
                dynamic_cast<TVatRecord*>(records->FindObject(item->VatRecord.GetValue())))
            record->DateOfSale.SetValue(item->EventDate.GetValue());
    }
}

QString TLgDBStorage::GetColumnAlias(std::uint32_t columnId) const
{
    return ColumnCaption(columnId);
}

QString TLgDBStorage::GetQueryAlias(std::uint32_t queryId) const
{
    return queryId == 24 ? CurrentLanguageTexts().Text(u"QUERYALIASES", u"QRY_CUSTOMERS_CSVLIST")
                         : QString();
}

TLgDBStorage& LgDBStorage()
{
    static TLgDBStorage storage;
    return storage;
}

} // namespace Dbstorage
