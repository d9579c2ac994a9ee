#include "FeatureActions.h"

#include "JpkActions.h"
#include "PayrollActions.h"
#include "ProgramActions.h"
#include "RecordsActions.h"
#include "RemoteStorageActions.h"
#include "Vat7Actions.h"

void RegisterFeatureActions()
{
    RegisterProgramActions();
    RegisterRecordsActions();
    RegisterPayrollActions();
    RegisterVat7Actions();
    RegisterRemoteStorageActions();
    RegisterJpkActions();
}
