// The small company the targets of the ledger's request handler run on: a data file of the
// ledger store's seeds, loaded once; every input starts again from it.
#pragma once

#include "DatabaseClient.h"
#include "Exception.h"
#include "InProcessObjects.h"
#include "LgDBServer.h"
#include "LgDBStorage.h"
#include "LgDataObjectFactory.h"
#include "LocalDatabaseClient.h"
#include "ObjectFactory.h"
#include "Stream.h"

#include <QFile>

#include <cstdlib>

class LedgerCompany
{
public:
    LedgerCompany()
    {
        RegisterDataObjectFactory(Lgdataspace::LgDataObjectFactory());
        SetDefaultDataObjectFactory(Lgdataspace::LgDataObjectFactory());
        SetDatabaseClient(&Client);
        SetInProcessHandler(&Handler);
        QFile file(QStringLiteral(LG_FUZZ_COMPANY));
        if (!file.open(QIODevice::ReadOnly))
            std::abort();
        FData = file.readAll();
        Reset();
    }

    void Reset()
    {
        TMemoryStream stream(FData);
        try {
            Store.LoadFromStream(stream);
        } catch (const Exception&) {
            std::abort();
        }
    }

    // What the store holds now saves and loads back.
    bool SavesWhole()
    {
        TMemoryStream stream;
        Store.SaveToStream(stream, false);
        Dbstorage::TLgDBStorage copy;
        try {
            stream.SetPosition(0);
            copy.LoadFromStream(stream);
        } catch (const Exception&) {
            return false;
        }
        return true;
    }

    Dbstorage::TLgDBStorage Store;
    TLgDBServer Handler{Store};
    TLocalDatabaseClient Client{Handler};

private:
    QByteArray FData;
};
