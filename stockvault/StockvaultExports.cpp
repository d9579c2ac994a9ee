// The entry points of stockvault.so. Each forwards to the library's one storage object through
// the shared guard: no exception leaves the library.
#include "StockvaultExports.h"
#include "AppCommons.h"
#include "EntryGuard.h"
#include "StockvaultImplementation.h"

#include <QString>

TDeliverable ThisDeliverable()
{
    return TDeliverable::Stockvault;
}

namespace {

QString WideText(const char16_t* text)
{
    return text ? QString::fromUtf16(text) : QString();
}

// Binds the host's libraries when the library is loaded.
struct LibraryLoad
{
    LibraryLoad()
    {
        GuardedEntry([] { TheStockvault().Initialize(); });
    }
} const kLibraryLoad;

std::int32_t Bool(bool value)
{
    return value ? 1 : 0;
}

} // namespace

extern "C" {

LG_EXPORT void WmStorage_SetServerPath(const char* lpServerPath) noexcept
{
    GuardedEntry(
        [&] { TheStockvault().SetServerPath(QByteArray(lpServerPath ? lpServerPath : "")); });
}

LG_EXPORT void WmStorage_SetServerPort(std::uint32_t uServerPort) noexcept
{
    GuardedEntry([&] { TheStockvault().SetServerPort(uServerPort); });
}

LG_EXPORT void WmStorage_SetUseSSL(std::int32_t bUseSSL) noexcept
{
    GuardedEntry([&] { TheStockvault().SetUseSSL((bUseSSL & 0xFF) != 0); });
}

LG_EXPORT std::int32_t WmStorage_Login(const char16_t* lpwstrLogin,
                                       const char16_t* lpwstrPassword) noexcept
{
    return GuardedEntry(std::int32_t(0), [&] {
        return Bool(TheStockvault().Login(WideText(lpwstrLogin), WideText(lpwstrPassword)));
    });
}

LG_EXPORT std::int32_t WmStorage_Logout() noexcept
{
    return GuardedEntry(std::int32_t(0), [] { return Bool(TheStockvault().Logout()); });
}

LG_EXPORT std::int32_t WmStorage_RetrieveObject(std::uint32_t uObjType, std::uint32_t uObjId,
                                                char** lpXmlBuf, std::uint32_t* lpBufSize,
                                                std::uint32_t uMode) noexcept
{
    return GuardedEntry(std::int32_t(0), [&] {
        return Bool(TheStockvault().RetrieveObject(uObjType, uObjId, lpXmlBuf, lpBufSize, uMode));
    });
}

LG_EXPORT std::int32_t WmStorage_DiscardObject(std::uint32_t uObjType,
                                               std::uint32_t uObjId) noexcept
{
    return GuardedEntry(std::int32_t(0),
                        [&] { return Bool(TheStockvault().DiscardObject(uObjType, uObjId)); });
}

LG_EXPORT std::uint32_t WmStorage_InsertObject(const char*, PSTORLIB_DUPLICATIONINFO,
                                               PSTORLIB_DICTSAVEINFO) noexcept
{
    return GuardedEntry(std::uint32_t(0), [] { return TheStockvault().InsertObject(); });
}

LG_EXPORT std::int32_t WmStorage_UpdateObject(const char*, std::int32_t,
                                              PSTORLIB_DUPLICATIONINFO) noexcept
{
    return GuardedEntry(std::int32_t(0), [] { return Bool(TheStockvault().UpdateObject()); });
}

LG_EXPORT std::int32_t WmStorage_DeleteObject(std::uint32_t, std::uint32_t) noexcept
{
    return GuardedEntry(std::int32_t(0), [] { return Bool(TheStockvault().DeleteObject()); });
}

LG_EXPORT std::int32_t WmStorage_ObjectExists(std::uint32_t uObjType, std::uint32_t uObjId) noexcept
{
    return GuardedEntry(std::int32_t(0),
                        [&] { return Bool(TheStockvault().ObjectExists(uObjType, uObjId)); });
}

LG_EXPORT std::int32_t WmStorage_GetObjectTemplate(std::uint32_t uObjType, char** lpXmlBuf,
                                                   std::uint32_t* lpBufSize) noexcept
{
    return GuardedEntry(std::int32_t(0), [&] {
        return Bool(TheStockvault().GetObjectTemplate(uObjType, lpXmlBuf, lpBufSize));
    });
}

LG_EXPORT std::int32_t WmStorage_ExecuteQuery(std::uint32_t uQueryId, PSTORLIB_QUERYPARAMS lpParams,
                                              char** lpXmlBuf, std::uint32_t* lpBufSize) noexcept
{
    return GuardedEntry(std::int32_t(0), [&] {
        return Bool(TheStockvault().ExecuteQuery(uQueryId, lpParams, lpXmlBuf, lpBufSize));
    });
}

LG_EXPORT std::uint32_t WmStorage_GetLastError() noexcept
{
    return GuardedEntry(std::uint32_t(0), [] { return TheStockvault().GetLastError(); });
}

LG_EXPORT std::int32_t WmStorage_GetLastErrorMsg(char** lpMsgBuf, std::uint32_t* lpBufSize) noexcept
{
    return GuardedEntry(std::int32_t(0),
                        [&] { return Bool(TheStockvault().GetLastErrorMsg(lpMsgBuf, lpBufSize)); });
}

LG_EXPORT void WmStorage_FreeMem(void* lpBuf) noexcept
{
    GuardedEntry([&] { TheStockvault().FreeMem(lpBuf); });
}
}
