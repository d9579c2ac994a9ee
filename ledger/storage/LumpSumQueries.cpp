#include "LedgerQueries.h"

#include "ColumnCaptions.h"
#include "LgDBStorage.h"
#include "QueryTools.h"

namespace Dbstorage::LedgerQueries {

using namespace QueryTools;

void CashRegisters(TLgDBStorage& store, TQueryRequest& query)
{
    store.AddResultColumn(query, 1211, 3, DbAlias(u"CASHREGISTER_ID"));
    store.AddResultColumn(query, 1212, 6, DbAlias(u"CASHREGISTER_NAME"));
    store.AddResultColumn(query, 1214, 3, DbAlias(u"CASHREGISTER_YEAR"));
    store.AddResultColumn(query, 1215, 3, DbAlias(u"CASHREGISTER_COUNT"));
    store.AddResultColumn(query, 1216, 5, DbAlias(u"CASHREGISTER_NET_AMOUNT"));
    store.AddResultColumn(query, 1217, 5, DbAlias(u"CASHREGISTER_NET_PAID"));
    store.AddResultColumn(query, 1218, 5, DbAlias(u"CASHREGISTER_NET_BOOKED"));
}

void EwBooks(TLgDBStorage& store, TQueryRequest& query)
{
    store.AddResultColumn(query, 1351, 3, DbAlias(u"EWBOOK_ID"));
    store.AddResultColumn(query, 1355, 6, DbAlias(u"EWBOOK_COMPANY"));
    store.AddResultColumn(query, 1352, 3, DbAlias(u"EWBOOK_YEAR"));
    store.AddResultColumn(query, 1363, 5, DbAlias(u"EWBOOK_TOTAL_AMOUNT"));
}

void EwBookItemTemplates(TLgDBStorage& store, TQueryRequest& query)
{
    store.AddResultColumn(query, 1381, 3, QString());
    store.AddResultColumn(query, 1382, 6, DbAlias(u"EWBOOKITEMTEMPLATE_NAME"));
    store.AddResultColumn(query, 1288, 5, DbAlias(u"EWBOOKITEM_AMOUNT"));
    store.AddResultColumn(query, 1278, 6, DbAlias(u"EWBOOKITEM_CUSTOMER"));
    store.AddResultColumn(query, 1175, 12, DbAlias(u"VATRECORD_VAT_QUALIFICATION"));
}

} // namespace Dbstorage::LedgerQueries
