#pragma once

#include "DBServerCore.h"
#include "DBStorageCore.h"
#include "LocalDatabaseClient.h"

// An in-process store, request handler and client over the ledger's classes, installed for the
// life of one test.
class ModelTestStore : public Dbstorage::TDBStorageCore
{
public:
    ModelTestStore();
    void BuildQueryResult(TQueryRequest&) override {}
    bool IsKnownArchiveVersion(const QByteArray&) const override { return true; }
    bool IsContainerInArchive(const QByteArray&, const QByteArray&) const override { return true; }
};

class ModelTestDatabase
{
public:
    ModelTestDatabase();
    ~ModelTestDatabase();
    ModelTestStore Store;
    TDBServerCore Server{Store};
    TLocalDatabaseClient Client{Server};
};
