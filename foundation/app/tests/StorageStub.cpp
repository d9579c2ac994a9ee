// Stand-ins for billvault.so and stockvault.so that only export the entry-point names; built
// complete and lacking one name, to test the bindings' refusal.
#include "Export.h"

// A table of names, not statements: kept as written.
// clang-format off
#define STUB(name) extern "C" LG_EXPORT void name() noexcept {}

STUB(FvStorage_SetStoragePath) STUB(FvStorage_LoadDatabase) STUB(FvStorage_StoreDatabase)
STUB(FvStorage_ResetStorage) STUB(FvStorage_RetrieveObject) STUB(FvStorage_DiscardObject)
STUB(FvStorage_InsertObject) STUB(FvStorage_UpdateObject) STUB(FvStorage_DeleteObject)
STUB(FvStorage_ObjectExists) STUB(FvStorage_GetObjectTemplate) STUB(FvStorage_ExecuteQuery)
STUB(FvStorage_GetNextSeqNo) STUB(FvStorage_GetCurrencyId) STUB(FvStorage_GetCurrencyISO)
STUB(FvStorage_IsApplicationRunning) STUB(FvStorage_GetLastError) STUB(FvStorage_GetLastErrorMsg)
STUB(FvStorage_FreeMem)
STUB(WmStorage_SetServerPath) STUB(WmStorage_SetServerPort) STUB(WmStorage_SetUseSSL)
STUB(WmStorage_Login) STUB(WmStorage_Logout) STUB(WmStorage_RetrieveObject)
STUB(WmStorage_DiscardObject) STUB(WmStorage_InsertObject) STUB(WmStorage_UpdateObject)
STUB(WmStorage_DeleteObject) STUB(WmStorage_ObjectExists) STUB(WmStorage_GetObjectTemplate)
STUB(WmStorage_ExecuteQuery) STUB(WmStorage_GetLastError) STUB(WmStorage_GetLastErrorMsg)
#ifdef STUB_COMPLETE
STUB(FvStorage_LoadLanguages)
STUB(WmStorage_FreeMem)
#endif
