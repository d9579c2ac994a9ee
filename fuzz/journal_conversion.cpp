// A journal taken over for appending, as the attach after a load does: one of an earlier form is
// rewritten in the current form first. The rewrite either refuses (EInOutError) and leaves the
// file as it was, or gives a journal of the current form that reads to the same records, ends
// clean and takes the next append.
#include "DataJournal.h"
#include "Exception.h"
#include "JournalHeader.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        std::abort();
    return file.readAll();
}

void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
}

// Takes the journal over at validLength and checks what it left.
void TakeOver(const QString& path, const QByteArray& bytes,
              const Dbstorage::TDataFileIdentity& base, qint64 validLength,
              const Dbstorage::TJournalContent& read)
{
    using namespace Dbstorage;
    WriteAll(path, bytes);
    TDataJournal journal;
    try {
        journal.Open(path, base, read.DataSign, validLength);
    } catch (const EInOutError&) {
        if (ReadAll(path) != bytes)
            std::abort(); // a refused rewrite changed the file
        return;
    }
    const QByteArray converted = ReadAll(path);
    const TJournalContent now = TDataJournal::Parse(converted, base, base);
    if (!converted.startsWith("LGJOURNAL4") || now.EarlierForm || now.End != TJournalEnd::Clean ||
        journal.Size() != converted.size())
        std::abort();
    // Read at the length the load found, every record is kept in its order.
    if (validLength == read.ValidLength && now.Records != read.Records)
        std::abort();
    journal.Append("one more");
    const TJournalContent after = TDataJournal::Parse(ReadAll(path), base, base);
    if (after.End != TJournalEnd::Clean || after.Records.size() != now.Records.size() + 1 ||
        after.Records.back() != "one more")
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Dbstorage;
    static QTemporaryDir folder;
    if (!folder.isValid())
        std::abort();
    const QString path = folder.filePath(QStringLiteral("lg.jnl"));

    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const TDataFileIdentity base = NamedBase(bytes);
    const TJournalContent read = TDataJournal::Parse(bytes, base, base);
    if (read.ValidLength <= 0)
        return 0; // nothing of this data file's to go on with: the attach starts anew
    TakeOver(path, bytes, base, read.ValidLength, read);
    // A length the load did not find (the file changed since): refused, or cut to whole records.
    TakeOver(path, bytes, base, bytes.size(), read);
    return 0;
}
