// The journal beside the company's data file as a load reads it: the header, the records with
// their lengths, numbers, journal identity and checksums, and each record's changed objects
// applied to the store. A record
// either applies whole or is refused with EJournalRecord and leaves the store as it was; what
// the store holds afterwards saves and loads again to the same bytes.
#include "DataJournal.h"
#include "Exception.h"
#include "JournalHeader.h"
#include "LgDBStorage.h"
#include "LgDataObjectFactory.h"
#include "ObjectFactory.h"
#include "StoreChanges.h"
#include "Stream.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

QByteArray Sections(Dbstorage::TLgDBStorage& store)
{
    TMemoryStream stream;
    store.SaveToStream(stream, false);
    return stream.Bytes().mid(Dbstorage::kArchiveHeaderSize);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool factory = [] {
        RegisterDataObjectFactory(Lgdataspace::LgDataObjectFactory());
        return SetDefaultDataObjectFactory(Lgdataspace::LgDataObjectFactory());
    }();
    (void)factory;
    static Dbstorage::TLgDBStorage store;

    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    Dbstorage::TJournalContent content;
    if (bytes.startsWith("PAYLOAD:")) {
        // A record that passed its checksum: the fuzzer cannot forge one in the journal form.
        content.Records.append(bytes.mid(8));
        content.DataSign = Dbstorage::kLedgerDataVersionSign;
    } else {
        // Both forms of header name the data file at the same place.
        const Dbstorage::TDataFileIdentity named = NamedBase(bytes);
        content = Dbstorage::TDataJournal::Parse(bytes, named, named);
        // A journal marked as folded into another data file gives that file nothing.
        const Dbstorage::TDataFileIdentity folded = NamedBase(bytes.mid(12));
        const Dbstorage::TJournalContent other =
            Dbstorage::TDataJournal::Parse(bytes, folded, folded);
        if ((other.Folded && (!other.Records.isEmpty() || other.ValidLength != 0)) ||
            (other.FoldedRest && !other.Folded))
            std::abort();
    }
    if (content.ValidLength > bytes.size())
        std::abort();
    // Damage lies at or past the last whole record; a tail told as zeros is nothing else.
    if (content.End == Dbstorage::TJournalEnd::Damaged && content.DamagedAt >= 0 &&
        (content.DamagedAt < content.ValidLength || content.DamagedAt >= bytes.size()))
        std::abort();
    if (content.ZeroTail &&
        (content.End != Dbstorage::TJournalEnd::TornTail ||
         bytes.mid(content.ValidLength).count('\0') != bytes.size() - content.ValidLength))
        std::abort();
    // Zeros told as damage stand past the last whole record, to the end, further than one
    // append writes.
    const qint64 reach =
        2 * Dbstorage::TDataJournal::RecordHeadSize() + Dbstorage::TDataJournal::kMaxRecordSize;
    if (content.End == Dbstorage::TJournalEnd::Damaged &&
        content.Damage == Dbstorage::TJournalDamage::Zeroed &&
        (content.DamagedAt != content.ValidLength ||
         bytes.mid(content.DamagedAt).count('\0') != bytes.size() - content.DamagedAt ||
         bytes.size() - content.DamagedAt <= reach))
        std::abort();
    // Nothing but zeros after the last whole record of a journal read is an append that never
    // landed, as far as one reaches.
    const qint64 rest = bytes.size() - content.ValidLength;
    if (content.ValidLength > 0 && rest > 0 && rest <= reach &&
        bytes.mid(content.ValidLength).count('\0') == rest &&
        (content.End != Dbstorage::TJournalEnd::TornTail || !content.ZeroTail))
        std::abort();
    store.ClearAll();
    for (const QByteArray& record : content.Records) {
        const QByteArray before = Sections(store);
        try {
            Dbstorage::TStoreChanges::Apply(store, record, content.DataSign);
        } catch (const Dbstorage::EJournalRecord&) {
            if (Sections(store) != before)
                std::abort(); // a refused record leaves nothing behind
            break;
        }
    }
    const QByteArray once = Sections(store);
    TMemoryStream saved;
    store.SaveToStream(saved, false);
    saved.SetPosition(0);
    try {
        store.LoadFromStream(saved);
    } catch (const Exception&) {
        std::abort(); // what the store holds it must write readably
    }
    if (Sections(store) != once)
        std::abort();
    return 0;
}
