#pragma once

// The entry points of billvault.so: read access to the invoicing program's database file.
// Hosts load the library at run time and resolve each name; these declarations give the types.
// Texts that come out are UTF-8 in a buffer the library allocates and the caller gives back with
// FvStorage_FreeMem: n bytes of text come with size n + 1 and a zero byte at index n; an empty
// text is a null pointer and size 0. A failed call writes neither. The path, prefix and suffix go
// in as UTF-8, query lines and ISO codes as Windows-1250.

#include "StorageLibTypes.h"

#include "Export.h"

#include <cstdint>

// The last error of a FvStorage_LoadDatabase that answered false: the file is missing or cannot
// be read, is empty or damaged, or was written by a later version of the invoicing program. The
// message names the file.
inline constexpr std::uint32_t kLoadFailureUnreadable = 101;
inline constexpr std::uint32_t kLoadFailureDamaged = 102;
inline constexpr std::uint32_t kLoadFailureNewer = 103;

extern "C" {

LG_EXPORT void FvStorage_SetStoragePath(const char* lpPath) noexcept;
LG_EXPORT bool FvStorage_LoadDatabase() noexcept;
LG_EXPORT bool FvStorage_StoreDatabase() noexcept;
LG_EXPORT void FvStorage_ResetStorage() noexcept;
LG_EXPORT bool FvStorage_RetrieveObject(std::uint32_t uObjType, std::uint32_t uObjId,
                                        char** lpXmlBuf, std::uint32_t* lpBufSize,
                                        std::uint32_t uMode) noexcept;
LG_EXPORT bool FvStorage_DiscardObject(std::uint32_t uObjType, std::uint32_t uObjId) noexcept;
LG_EXPORT std::uint32_t FvStorage_InsertObject(const char* lpXmlBuf,
                                               const STORLIB_DUPLICATIONINFO* lpDupInfo,
                                               const STORLIB_DICTSAVEINFO* lpDictSaveInfo) noexcept;
LG_EXPORT bool FvStorage_UpdateObject(const char* lpXmlBuf, bool bDismiss,
                                      const STORLIB_DUPLICATIONINFO* lpDupInfo) noexcept;
LG_EXPORT bool FvStorage_DeleteObject(std::uint32_t uObjType, std::uint32_t uObjId) noexcept;
LG_EXPORT bool FvStorage_ObjectExists(std::uint32_t uObjType, std::uint32_t uObjId) noexcept;
LG_EXPORT bool FvStorage_GetObjectTemplate(std::uint32_t uObjType, char** lpXmlBuf,
                                           std::uint32_t* lpBufSize) noexcept;
LG_EXPORT bool FvStorage_ExecuteQuery(std::uint32_t uQueryId, const STORLIB_QUERYPARAMS* lpParams,
                                      char** lpXmlBuf, std::uint32_t* lpBufSize) noexcept;
LG_EXPORT bool FvStorage_GetNextSeqNo(std::uint32_t uDocType, double fpDateOfIssue,
                                      const char* lpstrPrefix, const char* lpstrSuffix,
                                      std::uint32_t nPadding, char** lpstrSeqNo,
                                      std::uint32_t* lpBufSize) noexcept;
LG_EXPORT bool FvStorage_IsApplicationRunning() noexcept;
LG_EXPORT std::uint32_t FvStorage_GetCurrencyId(const char* lpstrISO) noexcept;
LG_EXPORT bool FvStorage_GetCurrencyISO(std::uint32_t uIndex, char** lpstrISO,
                                        std::uint32_t* lpBufSize) noexcept;
LG_EXPORT std::uint32_t FvStorage_GetLastError() noexcept;
LG_EXPORT bool FvStorage_GetLastErrorMsg(char** lpMsgBuf, std::uint32_t* lpBufSize) noexcept;
LG_EXPORT void FvStorage_FreeMem(void* lpBuf) noexcept;
LG_EXPORT void FvStorage_LoadLanguages() noexcept;

} // extern "C"

// Every entry point's name.
inline constexpr const char* kBillvaultEntryNames[] = {
    "FvStorage_SetStoragePath",    "FvStorage_LoadDatabase",
    "FvStorage_StoreDatabase",     "FvStorage_ResetStorage",
    "FvStorage_RetrieveObject",    "FvStorage_DiscardObject",
    "FvStorage_InsertObject",      "FvStorage_UpdateObject",
    "FvStorage_DeleteObject",      "FvStorage_ObjectExists",
    "FvStorage_GetObjectTemplate", "FvStorage_ExecuteQuery",
    "FvStorage_GetNextSeqNo",      "FvStorage_GetCurrencyId",
    "FvStorage_GetCurrencyISO",    "FvStorage_IsApplicationRunning",
    "FvStorage_GetLastError",      "FvStorage_GetLastErrorMsg",
    "FvStorage_FreeMem",           "FvStorage_LoadLanguages",
};
