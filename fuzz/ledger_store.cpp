// The company's data file as the start-up and the restore of an autobackup read it: the ledger's
// own class registry, plain or zipped archives of every known version, the load-time repairs.
// A file either loads whole or is refused with the storage's exception and the store keeps what
// it held; what loaded saves and loads again to the same bytes.
#include "Exception.h"
#include "LgDBStorage.h"
#include "LgDataObjectFactory.h"
#include "ObjectFactory.h"
#include "Stream.h"

#include <QFile>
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
    try {
        store.LoadFromFile(path);
    } catch (const Exception&) {
        if (Sections(store) != before)
            std::abort(); // a refused file leaves nothing behind
        return 0;
    }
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
