// The invoicing queries of warehouse notes, payment documents, debt collection, fiscal receipts,
// accounting notes, directories, invoice cycles and stock events over whatever a bw.dat of
// arbitrary bytes loads: each query answers or refuses with an error, never crashes, and leaves
// the store as it was.
#include "DBStorage.h"
#include "FvDataObjectFactory.h"
#include "FvDataVersions.h"
#include "ObjectFactory.h"
#include "QueryResultBuilder.h"
#include "Stream.h"
#include "ZipStreams.h"

#include <QByteArrayList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr std::uint32_t kQueries[] = {16, 17, 18, 19, 23, 24, 40, 58, 59, 60, 61, 62,
                                      63, 64, 67, 69, 70, 71, 72, 74, 76, 77, 80, 82,
                                      83, 84, 85, 86, 88, 89, 90, 91, 93, 94};

QByteArray StoreImage(Dbstorage::TDBStorage& storage)
{
    TMemoryStream stream;
    storage.WriteContainers(stream);
    return stream.Bytes();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool registered = [] {
        RegisterDataObjectFactory(FvDataObjectFactory());
        Dbstorage::InstallQueryResultBuilder();
        return true;
    }();
    (void)registered;
    Dbstorage::ResetDBStorage();
    Dbstorage::TDBStorage& storage = *Dbstorage::DBStorage();
    storage.SetDataVersionSign(CurrentFvDataVersion());
    storage.SetArchiveVersionSign(CurrentFvArchiveVersion());
    TMemoryStream stream(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    try {
        if (IsZipStream(stream))
            UnzipStreamInPlace(stream);
        storage.LoadFromStream(stream);
    } catch (const Exception&) {
        return 0;
    }
    Dbstorage::LoadBuiltInDictionaries();
    const QByteArray before = StoreImage(storage);
    // No lines, a whole period with every flag on, and a first line that is a number.
    const QByteArrayList lines[] = {{}, {"", "", "1", "1"}, {"1", "2000-01-01", "2099-12-31"}};
    for (const std::uint32_t id : kQueries)
        for (const QByteArrayList& params : lines) {
            TQueryRequest query;
            query.QueryId = id;
            query.Params = params;
            try {
                storage.BuildQueryResult(query);
            } catch (const Exception&) {
                continue; // an error code, or a store too damaged to index
            }
            if (!query.Symbols.isEmpty() && query.Values.size() % query.Symbols.size() != 0)
                std::abort(); // every row has one cell per column
        }
    if (StoreImage(storage) != before)
        std::abort(); // queries never change the store
    return 0;
}
