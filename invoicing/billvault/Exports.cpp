// The entry points of billvault.so: each runs one operation of the library's API object under
// the library's lock, and no exception leaves it.
#include "BillvaultExports.h"

#include "AppCommons.h"
#include "Billvault.h"
#include "EntryGuard.h"

#include <mutex>

using Dbstorage::Billvault;

TDeliverable ThisDeliverable()
{
    return TDeliverable::Billvault;
}

namespace {

// The store, the handler and the request list are process-wide: two callers at once would
// corrupt them.
std::mutex gLock;

// R is deduced from failure alone, so callers spell its type out: a plain 0 would make R an int
// and pass a std::uint32_t id through a signed type. The mutex is not recursive, so work must not
// call another entry point.
template <typename R, typename Work> R Locked(R failure, Work&& work) noexcept
{
    // The lock is taken inside the guarded lambda, so an exception from locking is contained too,
    // and one from work releases the mutex before GuardedEntry handles it.
    return GuardedEntry(failure, [&] {
        const std::lock_guard lock(gLock);
        return work();
    });
}

template <typename Work> void Locked(Work&& work) noexcept
{
    GuardedEntry([&] {
        const std::lock_guard lock(gLock);
        work();
    });
}

} // namespace

extern "C" {

// Only keeps the path for a later FvStorage_LoadDatabase; null counts as empty, and loading then
// answers false.
void FvStorage_SetStoragePath(const char* lpPath) noexcept
{
    Locked([&] { Billvault().SetStoragePath(lpPath); });
}

bool FvStorage_LoadDatabase() noexcept
{
    return Locked(false, [] { return Billvault().LoadDatabase(); });
}

bool FvStorage_StoreDatabase() noexcept
{
    return Locked(false, [] { return Billvault().StoreDatabase(); });
}

void FvStorage_ResetStorage() noexcept
{
    Locked([] { Billvault().ResetStorage(); });
}

// False can leave an older last error in place: an unknown type is turned down before the guarded
// step that clears it, while a missing object records its own code, 14 in the tests.
bool FvStorage_RetrieveObject(std::uint32_t uObjType, std::uint32_t uObjId, char** lpXmlBuf,
                              std::uint32_t* lpBufSize, std::uint32_t uMode) noexcept
{
    return Locked(false, [&] {
        return Billvault().RetrieveObject(uObjType, uObjId, lpXmlBuf, lpBufSize, uMode);
    });
}

bool FvStorage_DiscardObject(std::uint32_t uObjType, std::uint32_t uObjId) noexcept
{
    return Locked(false, [&] { return Billvault().DiscardObject(uObjType, uObjId); });
}

std::uint32_t FvStorage_InsertObject(const char* lpXmlBuf, const STORLIB_DUPLICATIONINFO* lpDupInfo,
                                     const STORLIB_DICTSAVEINFO* lpDictSaveInfo) noexcept
{
    return Locked(std::uint32_t(0),
                  [&] { return Billvault().InsertObject(lpXmlBuf, lpDupInfo, lpDictSaveInfo); });
}

bool FvStorage_UpdateObject(const char* lpXmlBuf, bool bDismiss,
                            const STORLIB_DUPLICATIONINFO* lpDupInfo) noexcept
{
    return Locked(false, [&] { return Billvault().UpdateObject(lpXmlBuf, bDismiss, lpDupInfo); });
}

bool FvStorage_DeleteObject(std::uint32_t uObjType, std::uint32_t uObjId) noexcept
{
    return Locked(false, [&] { return Billvault().DeleteObject(uObjType, uObjId); });
}

bool FvStorage_ObjectExists(std::uint32_t uObjType, std::uint32_t uObjId) noexcept
{
    return Locked(false, [&] { return Billvault().ObjectExists(uObjType, uObjId); });
}

bool FvStorage_GetObjectTemplate(std::uint32_t uObjType, char** lpXmlBuf,
                                 std::uint32_t* lpBufSize) noexcept
{
    return Locked(false,
                  [&] { return Billvault().GetObjectTemplate(uObjType, lpXmlBuf, lpBufSize); });
}

bool FvStorage_ExecuteQuery(std::uint32_t uQueryId, const STORLIB_QUERYPARAMS* lpParams,
                            char** lpXmlBuf, std::uint32_t* lpBufSize) noexcept
{
    return Locked(
        false, [&] { return Billvault().ExecuteQuery(uQueryId, lpParams, lpXmlBuf, lpBufSize); });
}

// With 12 as the highest number in the 2024 series, as in the tests, type 1, date 45356
// (2024-03-05), prefix FV/, suffix /#RRRR# and padding 4 give FV/0013/2024.
bool FvStorage_GetNextSeqNo(std::uint32_t uDocType, double fpDateOfIssue, const char* lpstrPrefix,
                            const char* lpstrSuffix, std::uint32_t nPadding, char** lpstrSeqNo,
                            std::uint32_t* lpBufSize) noexcept
{
    return Locked(false, [&] {
        return Billvault().GetNextSeqNo(uDocType, fpDateOfIssue, lpstrPrefix, lpstrSuffix, nPadding,
                                        lpstrSeqNo, lpBufSize);
    });
}

bool FvStorage_IsApplicationRunning() noexcept
{
    return Locked(false, [] { return Billvault().IsApplicationRunning(); });
}

// 0 means the code is unknown. Case does not matter: eur and EUR give the same id.
std::uint32_t FvStorage_GetCurrencyId(const char* lpstrISO) noexcept
{
    return Locked(std::uint32_t(0), [&] { return Billvault().GetCurrencyId(lpstrISO); });
}

// An unknown index is no failure: the answer is true with a null text and size 0, so callers have
// to check the text as well.
bool FvStorage_GetCurrencyISO(std::uint32_t uIndex, char** lpstrISO,
                              std::uint32_t* lpBufSize) noexcept
{
    return Locked(false, [&] { return Billvault().GetCurrencyISO(uIndex, lpstrISO, lpBufSize); });
}

std::uint32_t FvStorage_GetLastError() noexcept
{
    return Locked(std::uint32_t(0), [] { return Billvault().GetLastError(); });
}

// With no error recorded this answers false and leaves both outputs as they were, so the result
// has to be checked before the text is used.
bool FvStorage_GetLastErrorMsg(char** lpMsgBuf, std::uint32_t* lpBufSize) noexcept
{
    return Locked(false, [&] { return Billvault().GetLastErrorMsg(lpMsgBuf, lpBufSize); });
}

// Null is accepted, so a caller can give back an empty text without a special case.
void FvStorage_FreeMem(void* lpBuf) noexcept
{
    Locked([&] { Billvault().FreeMem(lpBuf); });
}

void FvStorage_LoadLanguages() noexcept
{
    Locked([] { Billvault().LoadLanguages(); });
}

} // extern "C"
