/*
 * Fills a query with columns and one flat run of values for three listings: cash registers, EwBook
 * records and entry templates. Columns are declared first, then the objects of the class's
 * container are read in its order and a row is appended for each one listed. A value carries no
 * column name or row mark, so its position alone ties it to a column: the appends must match the
 * declarations in number and order. Registers and books come through loaders limited to figures,
 * templates through ForEachLoaded with their owned objects.
 */
#include "LedgerQueries.h"

#include "CashRegister.h"
#include "CodeLists.h"
#include "ColumnCaptions.h"
#include "EwBook.h"
#include "EwBookItem.h"
#include "EwBookItemTemplate.h"
#include "LedgerClassIds.h"
#include "LgDBStorage.h"
#include "QueryTools.h"
#include "VatRecord.h"

namespace Dbstorage::LedgerQueries {

using namespace Lgdataspace;
using namespace QueryTools;

namespace {

// Each object of the class in container order, loaded with its owned objects into a temporary
// that is freed before the next.
template <typename T, typename Row> void ForEachLoaded(TLgDBStorage& store, int classId, Row row)
{
    // A class without a container gives no rows: the null pointer ends the loop before its first
    // turn.
    const TGlobalContainer* container = store.FindContainer(classId);
    for (int i = 0; container && i < container->GetCount(); ++i) {
        const std::unique_ptr<TBasicDataObject> tree =
            LoadTree(store, classId, container->GetObject(i)->Id());
        // A null tree or an object of another type fails the cast and is passed over. The
        // reference given to row is good only during that call, so anything kept must be copied
        // out.
        if (const auto* object = dynamic_cast<const T*>(tree.get()))
            row(*object);
    }
}

} // namespace

void CashRegisters(TLgDBStorage& store, TQueryRequest& query)
{
    store.AddResultColumn(query, 1211, 3, DbAlias(u"CASHREGISTER_ID"));
    store.AddResultColumn(query, 1212, 6, DbAlias(u"CASHREGISTER_NAME"));
    store.AddResultColumn(query, 1214, 3, DbAlias(u"CASHREGISTER_YEAR"));
    store.AddResultColumn(query, 1215, 3, DbAlias(u"CASHREGISTER_COUNT"));
    store.AddResultColumn(query, 1216, 5, DbAlias(u"CASHREGISTER_NET_AMOUNT"));
    store.AddResultColumn(query, 1217, 5, DbAlias(u"CASHREGISTER_NET_PAID"));
    store.AddResultColumn(query, 1218, 5, DbAlias(u"CASHREGISTER_NET_BOOKED"));
    // Each register is read for its figures only: no contractor of an item.
    const TGlobalContainer* registers = store.FindContainer(kCashRegisterClass);
    for (int i = 0; registers && i < registers->GetCount(); ++i) {
        const std::unique_ptr<TCashRegister> r =
            LoadCashRegisterFigures(store, registers->GetObject(i)->Id());
        // Seven values for the seven columns above: with Values empty at the start, the second
        // register begins at index 7 and its net amount stands at index 11.
        query.Values.append(QByteArray::number(r->Id()));
        query.Values.append(r->Name.GetAsUTF8());
        query.Values.append(r->Year.GetAsUTF8());
        query.Values.append(QByteArray::number(r->Items->GetCount()));
        query.Values.append(AmountText(r->Items->GetTotalNetAmount()));
        query.Values.append(AmountText(r->Items->GetTotalNetPaid()));
        query.Values.append(AmountText(r->Items->GetTotalNetBooked()));
    }
}

void EwBooks(TLgDBStorage& store, TQueryRequest& query)
{
    store.AddResultColumn(query, 1351, 3, DbAlias(u"EWBOOK_ID"));
    store.AddResultColumn(query, 1355, 6, DbAlias(u"EWBOOK_COMPANY"));
    store.AddResultColumn(query, 1352, 3, DbAlias(u"EWBOOK_YEAR"));
    store.AddResultColumn(query, 1363, 5, DbAlias(u"EWBOOK_TOTAL_AMOUNT"));
    // Each record is read for its figures only: no contractor or VAT record of an entry.
    const TGlobalContainer* records = store.FindContainer(kEwBookClass);
    for (int i = 0; records && i < records->GetCount(); ++i) {
        const std::unique_ptr<TEwBook> record =
            LoadEwBookFigures(store, records->GetObject(i)->Id());
        query.Values.append(QByteArray::number(record->Id()));
        // A record without a company still appends an empty value; leaving it out would put the
        // year in the company column and shift all later rows.
        query.Values.append(record->Company ? record->Company->FullName.GetAsUTF8() : QByteArray());
        query.Values.append(record->Year.GetAsUTF8());
        query.Values.append(AmountText(record->Months->GetTotal()));
    }
}

void EwBookItemTemplates(TLgDBStorage& store, TQueryRequest& query)
{
    store.AddResultColumn(query, 1381, 3, QString());
    store.AddResultColumn(query, 1382, 6, DbAlias(u"EWBOOKITEMTEMPLATE_NAME"));
    store.AddResultColumn(query, 1288, 5, DbAlias(u"EWBOOKITEM_AMOUNT"));
    store.AddResultColumn(query, 1278, 6, DbAlias(u"EWBOOKITEM_CUSTOMER"));
    store.AddResultColumn(query, 1175, 12, DbAlias(u"VATRECORD_VAT_QUALIFICATION"));
    ForEachLoaded<TEwBookItemTemplate>(
        store, kEwBookItemTemplateClass, [&](const TEwBookItemTemplate& t) {
            // Both the entry and its VAT record may be null. A template without an entry still
            // yields five values: its id and name, the text of a default Currency, an empty
            // customer and what VatQualificationText makes of null.
            const TEwBookItem* entry = t.Item;
            const TVatRecord* vat = entry ? entry->VatRecordObject : nullptr;
            query.Values.append(QByteArray::number(t.Id()));
            query.Values.append(t.TemplateName.GetAsUTF8());
            query.Values.append(
                AmountText2(entry && entry->Amounts ? entry->Amounts->GetTotal() : Currency()));
            query.Values.append(entry && entry->CustomerObject
                                    ? entry->CustomerObject->Name.GetAsUTF8()
                                    : QByteArray());
            query.Values.append(VatQualificationText(vat));
        });
}

} // namespace Dbstorage::LedgerQueries
