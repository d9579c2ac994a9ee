// The invoicing library's request handler over a small invoicing database: any request lines,
// above all the sub-actions of action 51 (numbers, statistics, stock, dictionaries, products,
// customers, links and payments, register look-ups). Every request gets exactly one reply that the
// local client reads. The look-ups' services have addresses the transport refuses before it
// opens a connection, so their checks and failure replies run without any network.
#include "DBServer.h"
#include "DBStorage.h"
#include "DataObject.h"
#include "DatabaseClient.h"
#include "FvDataObjectFactory.h"
#include "FvDataVersions.h"
#include "LocalDatabaseClient.h"
#include "LookupSettings.h"
#include "ObjectFactory.h"
#include "Properties.h"
#include "QueryResultBuilder.h"
#include "RegistrySettings.h"
#include "Stream.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <utility>

namespace {

std::uint32_t Store(int type, std::initializer_list<std::pair<unsigned, const char*>> values)
{
    std::unique_ptr<TBasicDataObject> object = CreateDataObject(type, true);
    for (const auto& [property, text] : values)
        object->FindProperty(property)->SetAsString(QString::fromUtf8(text));
    TBasicDataObject& stored = *object;
    Dbstorage::DBStorage()->FindContainer(type)->Insert(std::move(object));
    return stored.Id();
}

// A few of every kind the sub-actions read, linked as the program links them.
void FillDatabase()
{
    Dbstorage::ResetDBStorage();
    Dbstorage::TDBStorage& store = *Dbstorage::DBStorage();
    store.SetDataVersionSign(CurrentFvDataVersion());
    store.SetArchiveVersionSign(CurrentFvArchiveVersion());
    const std::uint32_t header =
        Store(20, {{1792, "1"}, {1793, "FV/1/2024"}, {1795, "2024-01-10"}});
    Store(20, {{1792, "1"}, {1793, "FV/1/2024"}, {1795, "2024-01-11"}});
    Store(20, {{1792, "18"}, {1793, "WZ/1"}, {1795, "2024-02-01"}});
    const std::uint32_t data = Store(22, {{1862, "1"}, {1863, "18"}});
    Store(28, {{2762, QByteArray::number(header).constData()},
               {2702, QByteArray::number(data).constData()}});
    Store(51, {{823, QByteArray::number(data).constData()}});
    Store(52, {{842, QByteArray::number(data).constData()}});
    const std::uint32_t product =
        Store(17, {{462, "Krzesło"}, {464, "szt."}, {471, "1"}, {472, "K"}});
    Store(19, {{2272, QByteArray::number(product).constData()}});
    const std::uint32_t quantity = Store(30, {{233, "4"}});
    const std::uint32_t item = Store(74, {{1512, QByteArray::number(product).constData()},
                                          {1513, QByteArray::number(quantity).constData()}});
    Store(76, {{1552, QByteArray::number(item).constData()}, {1553, "2024-01-01 10:00:00"}});
    const std::uint32_t customer = Store(16, {{422, "Kowalski"}, {424, "7250001122"}});
    Store(18, {{52, QByteArray::number(customer).constData()}});
    const std::uint32_t receiptData = Store(85, {{1753, "1"}, {1754, "28"}});
    Store(86, {{1762, QByteArray::number(receiptData).constData()}});
    InstallInvoicingDataPath();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool ready = [] {
        RegisterDataObjectFactory(FvDataObjectFactory());
        Dbstorage::InstallQueryResultBuilder();
        const QString offline = QStringLiteral("http://offline.invalid");
        GetLookupSettings().NbpBaseUrl = offline;
        GetLookupSettings().RegonServiceBaseUrl.clear();
        GetRegistrySettings().ViesBaseUrl = offline;
        GetRegistrySettings().VatRegisterBaseUrl = offline;
        return true;
    }();
    (void)ready;
    FillDatabase();
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    TMemoryStream reply;
    DBServer().HandleRequest(bytes.split('\n'), reply);
    TLocalDatabaseClient client(DBServer());
    try {
        client.ReadReply(reply.Bytes());
    } catch (const EDatabaseError&) {
    } catch (const EInvalidResponse&) {
        std::abort(); // the handler's own reply is always well formed
    }
    return 0;
}
