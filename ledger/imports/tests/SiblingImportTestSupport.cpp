/*
 * Gives the import tests a query result and a billvault library that answers from memory. Put and
 * PutList store XML texts, which RetrieveObject and ExecuteQuery later hand out. The library calls
 * are logged in Calls as they come, so a test can check their order as well as their results.
 */
#include "SiblingImportTestSupport.h"

#include "DataObject.h"
#include "FvDataObjectFactory.h"
#include "ObjectFactory.h"
#include "SelectQuery.h"

using namespace Qt::StringLiterals;

TSelectResult DocumentList(const std::vector<ListedDocument>& rows)
{
    TSelectResult result;
    // Fields are added by position, so the three AddField calls below must keep the order of these
    // columns.
    result.InsertColumn(0, 1792, 3, u"1792"_s);
    result.InsertColumn(1, 2701, 3, u"2701"_s);
    result.InsertColumn(2, 2711, 1, u"2711"_s);
    for (const ListedDocument& row : rows) {
        TSelectRecord* record = result.AddRecord();
        record->AddField(QString::number(row.Type));
        record->AddField(QString::number(row.Id));
        record->AddField(row.FiscalReceipt ? u"1"_s : u"0"_s);
    }
    return result;
}

void StubBillvault::SetStoragePath(const QByteArray& utf8Path)
{
    Calls.append(u"path "_s + QString::fromUtf8(utf8Path));
}

bool StubBillvault::LoadDatabase()
{
    Calls.append(u"load"_s);
    return Loads;
}

void StubBillvault::ResetStorage()
{
    Calls.append(u"reset"_s);
}

bool StubBillvault::ExecuteQuery(std::uint32_t queryId, const STORLIB_QUERYPARAMS& params,
                                 QByteArray& xml)
{
    QStringList lines;
    for (std::uint32_t i = 0; i < params.nOptionsCount; ++i)
        lines.append(QString::fromLatin1(params.lpszOptions[i]));
    // The option lines are joined by a bar, and an empty one still counts: query 35 with "",
    // "2024-01-01" and "2024-01-31" is logged as "query 35 |2024-01-01|2024-01-31".
    Calls.append(u"query %1 %2"_s.arg(queryId).arg(lines.join(u'|')));
    xml = QueryXml;
    return !QueryFails;
}

bool StubBillvault::RetrieveObject(std::uint32_t objectType, std::uint32_t id, QByteArray& xml,
                                   std::uint32_t mode)
{
    Calls.append(u"retrieve %1 %2 %3"_s.arg(objectType).arg(id).arg(mode));
    // Noted before the lookup, so a retrieve that finds nothing has its entry too and the vector
    // stays in step with the retrieve calls.
    InvoicingFactoryAtRetrieve.push_back(DefaultDataObjectFactory() == FvDataObjectFactory());
    const auto found = Objects.find({objectType, id});
    if (found == Objects.end())
        return false;
    xml = found->second;
    return true;
}

void StubBillvault::Put(const TBasicDataObject& object)
{
    // A second object with the same type and id replaces the first.
    Objects[{object.ObjectType(), object.Id()}] = object.XMLText();
}

void StubBillvault::PutList(const std::vector<ListedDocument>& rows)
{
    QByteArrayList lines;
    DocumentList(rows).SaveToStrings(lines);
    QueryXml = lines.join("\r\n");
}
