#pragma once

#include "DBStorage.h"

namespace Dbstorage {

// Answers a select query of the invoicing database by its id: appends the columns, then the
// cells row by row. Throws EStorageError with the query's error code; a parameter check fails
// before anything is appended, and an id no query takes gives error 22 the same way.
void BuildFvQueryResult(TDBStorage& storage, TQueryRequest& query);

// Makes BuildFvQueryResult the store's query builder.
void InstallQueryResultBuilder();

} // namespace Dbstorage
