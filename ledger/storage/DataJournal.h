#pragma once

#include "Exception.h"
#include "OwnFile.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QString>

#include <cstdint>
#include <functional>

namespace Dbstorage {

// The writes a copy makes only after it has checked that it still holds the data; a test stalls
// between the check and the write there, as a copy stopped by the system would.
enum class TCheckedWrite
{
    FoldMark,  // the journal's mark that a new data file holds its records
    DataFile,  // a compaction's data file
    NewJournal // the journal started anew once the data file holds every record
};

// Which data file a journal belongs to: the size and CRC-32 of the archive it holds (for the
// checked form, the content of its one entry, which the zip's own CRC covers), so that damage to
// the zip's names, times or flags that leaves the archive whole does not part the journal from
// it. A journal written against another archive is never replayed.
struct TDataFileIdentity
{
    qint64 Size = -1;
    std::uint32_t Crc = 0;
    bool operator==(const TDataFileIdentity&) const = default;
    static TDataFileIdentity Of(const QByteArray& bytes);
};

// How a journal read ended.
enum class TJournalEnd
{
    Clean,     // every byte belonged to a whole record (or there was no journal)
    TornTail,  // the last record was cut short, as a stop mid-append leaves it (perhaps with
               // zeros after its bytes that landed, or only zeros): not read, an edit whose
               // commit never returned
    Damaged,   // a record failed its check or is out of its place: the records before it were read
    Foreign,   // written against another data file: nothing was read
    Unreadable // the header is damaged, or a read failed (ReadFailure): nothing was read
};

// What made a record damage (End Damaged).
enum class TJournalDamage
{
    Check,             // its head or payload fails its check
    OtherJournal,      // a whole record of another journal
    OutOfOrder,        // a whole record of this journal in another record's place
    LengthPastEnd,     // a checked head whose length runs past the end over a later record
    LengthOverRecords, // a checked head whose length, within the file, covers a later record
    StrayBytes,        // bytes after a whole record that are neither a record nor a cut one's start
    Zeroed             // nothing but zero bytes from there on, more than one append writes
};

struct TJournalContent
{
    QByteArray DataSign;    // the data version its objects are written in
    QByteArrayList Records; // the payloads of the whole records, in order
    TJournalEnd End = TJournalEnd::Clean;
    qint64 ValidLength = 0; // bytes up to the end of the last whole record (0: start anew)
    qint64 FileSize = 0;
    // Damaged: where the record that could not be read starts, and whether it is the last one.
    qint64 DamagedAt = -1;
    bool DamagedIsLast = false;
    TJournalDamage Damage = TJournalDamage::Check;
    // OutOfOrder: the number the record found there carries.
    std::uint64_t FoundNumber = 0;
    // TornTail: nothing but zero bytes follow the last whole record (an append stopped before
    // its bytes reached the disk, the file made as long as it asked), not the start of a record.
    // More than one append writes is damage (Zeroed): every record is flushed before its commit
    // returns.
    bool ZeroTail = false;
    // Written in an earlier form, whose records carry no number of their own.
    bool EarlierForm = false;
    // The data file already holds every record: a compaction wrote it and was stopped before it
    // started the new journal, or a start that took in what it could read. Nothing is read.
    bool Folded = false;
    // Folded, and the journal holds more than the whole records of a compaction's mark (a
    // damaged or cut tail, or an earlier form): a start folded it and it could not go aside. It
    // is now only a copy, kept; otherwise it is started anew.
    bool FoldedRest = false;
    // Unreadable because a read of the file failed before its end (why; empty: the header is
    // damaged). What it holds past that point is unknown, so it is no journal cut short.
    QString ReadFailure;
    // Unreadable because what stands under the journal's name is no regular file of the user's
    // own (ReadFailure says what it is): it was never opened for reading.
    TNotOwnFile NotOwn = TNotOwnFile::None;
};

// The journal beside a data file ("lg.dat" -> "lg.jnl"): a header naming the data file it
// belongs to (and, while a compaction replaces that file, the one that takes its records in) and
// the journal's own random identity, then one record per commit: its head (length, kind, its
// number in the journal, the journal's identity, the payload's CRC-32, and a CRC-32 of those),
// the payload. Records are only ever appended, each flushed with fdatasync before the commit
// returns, so only the last can be cut short, and only by a stop mid-append: a whole head that
// fails its check, or that belongs to another journal or another place, a length that covers a
// record of the journal, and bytes after a whole record that begin no head the next append
// could write are damage, never taken for a cut. Journals of the earlier forms (records without a
// number; before that without a checked head; the first form also names the data file by the size
// and CRC-32 of the whole file, read against that identity) are read as before and rewritten in the
// current form when they take further commits.
class TDataJournal
{
public:
    static constexpr qint64 kMaxRecordSize = 256 * 1024 * 1024;

    TDataJournal() = default;
    ~TDataJournal();
    TDataJournal(const TDataJournal&) = delete;
    TDataJournal& operator=(const TDataJournal&) = delete;

    static QString PathFor(const QString& dataFile);

    // Reads what the file holds for the data file of identity base (wholeFile: the identity of
    // the file's bytes, for journals of the first form); a missing or empty file, or a bare
    // header of another data file, is a clean, empty journal. Never throws.
    static TJournalContent Read(const QString& path, const TDataFileIdentity& base,
                                const TDataFileIdentity& wholeFile = {});
    // The same over bytes already in memory.
    static TJournalContent Parse(const QByteArray& bytes, const TDataFileIdentity& base,
                                 const TDataFileIdentity& wholeFile = {});
    // Whether path holds a journal whose whole header names the data file of identity file
    // neither as its own nor as the one its records were folded into: whoever writes it works on
    // another data file. False for no file, or a header that cannot be read or names its data
    // file otherwise (the first form): that cannot be told. Never throws.
    static bool NamesAnotherDataFile(const QString& path, const TDataFileIdentity& file);
    // What the file holds for the data file its own header names, for a journal whose data file
    // is gone. Never throws.
    static TJournalContent ReadWithoutDataFile(const QString& path);
    // The journal at path (not open here), whose header names the data file of identity base
    // (for the first form: the whole file it names, rewritten in the second form's header),
    // rewritten atomically with the mark that the data file of identity folded holds the
    // records read from it; every byte after the header stays. Throws what the writes throw.
    static void MarkFileFolded(const QString& path, const TDataFileIdentity& base,
                               const TDataFileIdentity& folded);

    // Takes over the file for appending: its first validLength bytes (0 or less: a new, empty
    // journal) for the data file of identity base (the archive's, even where an existing journal
    // of the first form names the file otherwise), in the current form, written anew atomically
    // as a file of this journal's own. Throws EInOutError.
    void Open(const QString& path, const TDataFileIdentity& base, const QByteArray& dataSign,
              qint64 validLength);
    void Close();
    bool IsOpen() const { return FFd >= 0 && FAppending; }
    bool HasRecords() const { return IsOpen() && FSize > HeaderSize(); }
    // Before the data file is replaced by one of identity folded that holds every record: the
    // mark that folded has its records goes into the header of the file this journal has open,
    // in place and flushed (never by a rename, which would replace whatever file the path names
    // by then), and it stays open. A stop before the new journal is started then neither loses
    // nor repeats them; a write the stop tore fails the header's check. Throws EInOutError; the
    // journal on disk is then as it was, and stays open unless it can no longer be read.
    void MarkFolded(const TDataFileIdentity& folded);
    // The data file was replaced by the one its records went into: no record goes in here any
    // more, but the file stays this journal's until StartAnew.
    void StopAppends() { FAppending = false; }
    // An empty journal for the data file of identity base: the file this journal had open is
    // emptied and given the new header in place (cut to its header first, so that a stop leaves
    // a bare header), as long as the path still names it; without one, as Open with nothing to
    // keep. Throws EInOutError (Replaced when the path names another file).
    void StartAnew(const QString& path, const TDataFileIdentity& base, const QByteArray& dataSign);
    // The path still names the file open here (or nothing is open, or it cannot be told
    // otherwise); no side effect.
    bool StillInPlace() const;
    // Called between the check that the path still names this journal's file and a write made
    // on its strength.
    std::function<void(TCheckedWrite)> AfterCheck;
    // Appends one record and flushes it; on failure the journal is cut back to where it was,
    // so no half record stays behind, and EInOutError is thrown. A record that reached a file
    // no longer at the journal's path fails the same way (Replaced).
    void Append(const QByteArray& payload);
    qint64 Size() const { return FSize; }
    const QString& Path() const { return FPath; }
    // Another copy put a journal of its own in this one's place (it took the data) before a
    // commit or a fold reached the file: that one failed, the journal is closed, and neither it
    // nor the data file may be written from here again. Until the next Open.
    bool Replaced() const { return FReplaced; }
    // Throws EInOutError, Replaced, when the path names another file than the one open (or
    // none).
    void CheckNotReplaced();

    // The header and record forms (and the header's size), for tests and the fuzz target.
    static QByteArray Header(const TDataFileIdentity& base, const QByteArray& dataSign,
                             const TDataFileIdentity& folded = {}, std::uint64_t journalId = 0);
    // number: the record's place in the journal, from 1.
    static QByteArray Record(const QByteArray& payload, std::uint64_t number,
                             std::uint64_t journalId);
    static qint64 HeaderSize();
    static qint64 RecordHeadSize();
    // The identity a journal's header gives it (0 for a header too short to hold one).
    static std::uint64_t JournalIdOf(const QByteArray& header);

private:
    void OpenWritten(const QString& path, const TDataFileIdentity& base, qint64 length,
                     std::uint64_t id, std::uint64_t nextNumber);

    void Checked(TCheckedWrite write) const;
    // The header at offset 0 of the open file, flushed; false (errno set) on failure.
    bool WriteHeader(const QByteArray& header);

    int FFd = -1;
    bool FAppending = false;
    bool FReplaced = false;
    qint64 FSize = 0;
    std::uint64_t FId = 0;
    std::uint64_t FNextNumber = 1;
    TDataFileIdentity FBase;
    QString FPath;
};

} // namespace Dbstorage
