/*
 * Registers three ledger class files with a test store and routes the process's database client
 * and request handler to the objects of one test.
 */
#include "ModelTestStore.h"

#include "InProcessObjects.h"
#include "LedgerTestSupport.h"

using namespace Qt::StringLiterals;

ModelTestStore::ModelTestStore()
{
    UseLedgerFactory();
    SetDataVersionSign("LG1260VR26");
    SetArchiveVersionSign("LG1200VR26_BCK");
    for (int classId : {25, 39, 48})
        RegisterClass(classId, {}, u"Data\\c%1.dat"_s.arg(classId), false, 0);
}

ModelTestDatabase::ModelTestDatabase()
{
    SetDatabaseClient(&Client);
    SetInProcessHandler(&Server);
}

ModelTestDatabase::~ModelTestDatabase()
{
    // Cleared while Client and Server still exist, as members are destroyed after this body.
    SetInProcessHandler(nullptr);
    SetDatabaseClient(nullptr);
}
