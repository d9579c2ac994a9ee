#pragma once

#include "DBStorage.h"

#include <QByteArrayList>
#include <QString>

#include <initializer_list>
#include <utility>

class TBasicDataObject;

// The process-wide store, reset, with the invoicing factory, the query builder and a small
// Polish test language in place.
Dbstorage::TDBStorage& QueryStorage();

// A new stored object of the type with the given property texts.
TBasicDataObject& AddStored(int type,
                            std::initializer_list<std::pair<unsigned, QString>> values = {});

// The query run with the parameter lines; throws what the builder throws.
TQueryRequest RunQuery(std::uint32_t queryId, const QByteArrayList& params = {});
// The error code the query ends with; 0 when it succeeds.
std::uint32_t QueryError(std::uint32_t queryId, const QByteArrayList& params = {},
                         TQueryRequest* record = nullptr);

// Every kind of sales document the document queries walk, in each payment state: net, gross
// and per-product calculation, a foreign currency recalculated, an advance, a pro forma, a
// duplicate, a blank number, a fiscal receipt printed; payment information not kept, nothing
// paid and overdue, part paid late, paid in full on the day, paid more than due.
void StoreEveryKind();
