#pragma once

#include "Export.h"
#include "StorageLibTypes.h"

#include <cstdint>

// The entry points of stockvault.so: read access to the sales-and-warehouse server. Booleans
// are 1 and 0. Texts handed out are n + 1 bytes (zero-terminated, the length counts the zero),
// null with length 0 for an empty text, and go back through WmStorage_FreeMem only. The last
// error is set only by a FAIL reply of the server (its code and UTF-8 message).
extern "C" {
LG_EXPORT void WmStorage_SetServerPath(const char* lpServerPath) noexcept;
LG_EXPORT void WmStorage_SetServerPort(std::uint32_t uServerPort) noexcept;
LG_EXPORT void WmStorage_SetUseSSL(std::int32_t bUseSSL) noexcept;
LG_EXPORT std::int32_t WmStorage_Login(const char16_t* lpwstrLogin,
                                       const char16_t* lpwstrPassword) noexcept;
LG_EXPORT std::int32_t WmStorage_Logout() noexcept;
LG_EXPORT std::int32_t WmStorage_RetrieveObject(std::uint32_t uObjType, std::uint32_t uObjId,
                                                char** lpXmlBuf, std::uint32_t* lpBufSize,
                                                std::uint32_t uMode) noexcept;
LG_EXPORT std::int32_t WmStorage_DiscardObject(std::uint32_t uObjType,
                                               std::uint32_t uObjId) noexcept;
LG_EXPORT std::uint32_t WmStorage_InsertObject(const char* lpXmlBuf,
                                               PSTORLIB_DUPLICATIONINFO lpDupInfo,
                                               PSTORLIB_DICTSAVEINFO lpDictSaveInfo) noexcept;
LG_EXPORT std::int32_t WmStorage_UpdateObject(const char* lpXmlBuf, std::int32_t bDismiss,
                                              PSTORLIB_DUPLICATIONINFO lpDupInfo) noexcept;
LG_EXPORT std::int32_t WmStorage_DeleteObject(std::uint32_t uObjType,
                                              std::uint32_t uObjId) noexcept;
LG_EXPORT std::int32_t WmStorage_ObjectExists(std::uint32_t uObjType,
                                              std::uint32_t uObjId) noexcept;
LG_EXPORT std::int32_t WmStorage_GetObjectTemplate(std::uint32_t uObjType, char** lpXmlBuf,
                                                   std::uint32_t* lpBufSize) noexcept;
LG_EXPORT std::int32_t WmStorage_ExecuteQuery(std::uint32_t uQueryId, PSTORLIB_QUERYPARAMS lpParams,
                                              char** lpXmlBuf, std::uint32_t* lpBufSize) noexcept;
LG_EXPORT std::uint32_t WmStorage_GetLastError() noexcept;
LG_EXPORT std::int32_t WmStorage_GetLastErrorMsg(char** lpMsgBuf,
                                                 std::uint32_t* lpBufSize) noexcept;
LG_EXPORT void WmStorage_FreeMem(void* lpBuf) noexcept;
}
