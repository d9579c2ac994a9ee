// The invoicing store's load of bw.dat on arbitrary bytes, plain or zipped, with the upgrade of
// older tables, as the library loads the file: it may refuse, never crash, and a refused load
// leaves the store as it was.
#include "DBStorage.h"
#include "FvDataObjectFactory.h"
#include "FvDataVersions.h"
#include "ObjectFactory.h"
#include "Stream.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool registered = RegisterDataObjectFactory(FvDataObjectFactory());
    (void)registered;
    Dbstorage::ResetDBStorage();
    Dbstorage::TDBStorage& storage = *Dbstorage::DBStorage();
    storage.SetDataVersionSign(CurrentFvDataVersion());
    storage.SetArchiveVersionSign(CurrentFvArchiveVersion());
    static QTemporaryDir dir;
    static const QString path = dir.filePath(QStringLiteral("bw.dat"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.close();
    try {
        storage.LoadFromFile(path);
    } catch (const Exception&) {
        for (int i = 0; i < storage.GetContainerCount(); ++i)
            if (storage.GetContainer(i)->GetCount() != 0)
                std::abort(); // a refused load must not leave anything behind
        return 0;
    }
    // Whatever loaded, upgraded, is saved in a form that loads again.
    TMemoryStream again;
    storage.SaveToStream(again, false);
    again.SetPosition(0);
    storage.LoadFromStream(again);
    return 0;
}
