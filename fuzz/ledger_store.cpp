// The company's data file as the start-up and the restore of an autobackup read it: the ledger's
// own class registry, plain or zipped archives of every known version, the load-time repairs.
// A file either loads whole or is refused with the storage's exception and the store keeps what
// it held; what loaded saves and loads again to the same bytes. The same bytes left by a stopped
// replace under a hidden name beside no data file are put back exactly when they load: then the
// store holds what the load gave, else it shows nothing, read-only, and the place stays empty.
#include "Exception.h"
#include "LgDBStorage.h"
#include "LgDataObjectFactory.h"
#include "ObjectFactory.h"
#include "Stream.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

QByteArray Saved(Dbstorage::TLgDBStorage& store)
{
    TMemoryStream stream;
    store.SaveToStream(stream, false);
    return stream.Bytes();
}

// The saved sections, without the header's save time.
QByteArray Sections(Dbstorage::TLgDBStorage& store)
{
    return Saved(store).mid(Dbstorage::kArchiveHeaderSize);
}

// The bytes as a stopped replace leaves them beside no data file, put back as the start does:
// the store's sections when they were, empty when they were not.
QByteArray PutBack(const std::uint8_t* data, std::size_t size, bool& readOnly)
{
    static QTemporaryDir dir;
    const QString place = dir.filePath(QStringLiteral("lg.dat"));
    for (const QString& name : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden))
        QFile::remove(dir.filePath(name));
    QFile left(dir.filePath(QStringLiteral(".lg.dat.lgswap-Fz01Ab")));
    if (!left.open(QIODevice::WriteOnly))
        std::abort();
    left.write(reinterpret_cast<const char*>(data), qint64(size));
    left.close();
    Dbstorage::TLgDBStorage store;
    const Dbstorage::TJournalReplay replay = store.KeepJournalWithoutDataFile(place);
    readOnly = replay.OpenReadOnly;
    if (QFileInfo::exists(place) == readOnly)
        std::abort(); // put back, or the place left empty
    return readOnly ? QByteArray() : Sections(store);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool factory = [] {
        RegisterDataObjectFactory(Lgdataspace::LgDataObjectFactory());
        return SetDefaultDataObjectFactory(Lgdataspace::LgDataObjectFactory());
    }();
    (void)factory;
    static QTemporaryDir dir;
    static const QString path = dir.filePath(QStringLiteral("lg.dat"));
    static Dbstorage::TLgDBStorage store;

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.close();
    store.ClearAll();
    const QByteArray before = Sections(store);
    bool refused = false;
    const QByteArray putBack = size > 0 ? PutBack(data, size, refused) : QByteArray();
    try {
        store.LoadFromFile(path);
    } catch (const Exception&) {
        if (Sections(store) != before)
            std::abort(); // a refused file leaves nothing behind
        if (size > 0 && !refused)
            std::abort(); // what does not load is never put back
        return 0;
    }
    if (size > 0 && (refused || putBack != Sections(store)))
        std::abort(); // a file that loads is put back as it loads
    const QByteArray once = Saved(store);
    TMemoryStream stream(once);
    try {
        store.LoadFromStream(stream);
    } catch (const Exception&) {
        std::abort(); // what the store wrote it must read
    }
    if (Sections(store) != once.mid(Dbstorage::kArchiveHeaderSize))
        std::abort();
    return 0;
}
