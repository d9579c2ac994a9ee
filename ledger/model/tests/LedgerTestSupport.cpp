/*
 * Lets tests create ledger objects through the default data object factory.
 */
#include "LedgerTestSupport.h"

#include "LgDataObjectFactory.h"

void UseLedgerFactory()
{
    RegisterDataObjectFactory(Lgdataspace::LgDataObjectFactory());
    SetDefaultDataObjectFactory(Lgdataspace::LgDataObjectFactory());
}
