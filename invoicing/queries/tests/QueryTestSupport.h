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
