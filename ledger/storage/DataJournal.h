#pragma once

#include "Exception.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QString>

#include <cstdint>

namespace Dbstorage {

// Which data file a journal belongs to: its size and CRC-32. A journal written against another
// file (one replaced since, or a compaction cut short after its rename) is never replayed.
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
    TornTail,  // the last record was cut short or garbled: dropped, as a crash mid-append leaves
    Damaged,   // a record before the end failed its check: the records before it were read
    Foreign,   // written against another data file: nothing was read
    Unreadable // the header or the file itself could not be read: nothing was read
};

struct TJournalContent
{
    QByteArray DataSign;    // the data version its objects are written in
    QByteArrayList Records; // the payloads of the whole records, in order
    TJournalEnd End = TJournalEnd::Clean;
    qint64 ValidLength = 0; // bytes up to the end of the last whole record (0: no header)
};

// The journal beside a data file ("lg.dat" -> "lg.jnl"): a header naming the data file it
// belongs to, then one record per commit: length, CRC-32, the payload. Records are only ever
// appended, each flushed with fdatasync before the commit returns.
class TDataJournal
{
public:
    static constexpr qint64 kMaxRecordSize = 256 * 1024 * 1024;

    TDataJournal() = default;
    ~TDataJournal();
    TDataJournal(const TDataJournal&) = delete;
    TDataJournal& operator=(const TDataJournal&) = delete;

    static QString PathFor(const QString& dataFile);

    // Reads what the file holds for the data file of identity base; a missing or empty file is
    // a clean, empty journal. Never throws.
    static TJournalContent Read(const QString& path, const TDataFileIdentity& base);
    // The same over bytes already in memory.
    static TJournalContent Parse(const QByteArray& bytes, const TDataFileIdentity& base);

    // Takes over the file for appending: a journal of length validLength (0 or less: a new,
    // empty one is written, atomically) for the data file of identity base. Throws
    // EInOutError.
    void Open(const QString& path, const TDataFileIdentity& base, const QByteArray& dataSign,
              qint64 validLength);
    void Close();
    bool IsOpen() const { return FFd >= 0; }
    // Appends one record and flushes it; on failure the journal is cut back to where it was,
    // so no half record stays behind, and EInOutError is thrown.
    void Append(const QByteArray& payload);
    qint64 Size() const { return FSize; }
    const QString& Path() const { return FPath; }

    // The header and record forms, for tests and the fuzz target.
    static QByteArray Header(const TDataFileIdentity& base, const QByteArray& dataSign);
    static QByteArray Record(const QByteArray& payload);

private:
    int FFd = -1;
    qint64 FSize = 0;
    QString FPath;
};

} // namespace Dbstorage
