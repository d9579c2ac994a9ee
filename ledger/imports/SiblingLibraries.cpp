#include "SiblingLibraries.h"

#include "LibraryUnits.h"
#include "StockvaultExports.h"

namespace {

// The entry points of billvault.so that the import calls.
using FvSetStoragePath = void(const char* lpStoragePath) noexcept;
using FvLoadDatabase = std::int32_t() noexcept;
using FvResetStorage = void() noexcept;
using FvExecuteQuery = std::int32_t(std::uint32_t uQueryId, PSTORLIB_QUERYPARAMS lpParams,
                                    char** lpXmlBuf, std::uint32_t* lpBufSize) noexcept;
using FvRetrieveObject = std::int32_t(std::uint32_t uObjType, std::uint32_t uObjId, char** lpXmlBuf,
                                      std::uint32_t* lpBufSize, std::uint32_t uMode) noexcept;
using FvGetLastError = std::uint32_t() noexcept;
using FvGetLastErrorMsg = std::int32_t(char** lpMsgBuf, std::uint32_t* lpBufSize) noexcept;
using FvFreeMem = void(void* lpBuf) noexcept;

// A text a library handed out: copied, then given back through the library's own FreeMem.
template <typename Free> QByteArray TakeText(char* buffer, std::uint32_t length, Free* free)
{
    if (!buffer)
        return {};
    // The length counts the terminating zero.
    QByteArray text(buffer, length > 0 ? qsizetype(length) - 1 : 0);
    free(buffer);
    return text;
}

class BillvaultUnit final : public TBillvaultLibrary
{
public:
    void SetStoragePath(const QByteArray& utf8Path) override
    {
        Billvault().Entry<FvSetStoragePath>("FvStorage_SetStoragePath")(utf8Path.constData());
    }
    bool LoadDatabase() override
    {
        return Billvault().Entry<FvLoadDatabase>("FvStorage_LoadDatabase")() != 0;
    }
    void ResetStorage() override { Billvault().Entry<FvResetStorage>("FvStorage_ResetStorage")(); }
    bool ExecuteQuery(std::uint32_t queryId, const STORLIB_QUERYPARAMS& params,
                      QByteArray& xml) override
    {
        char* buffer = nullptr;
        std::uint32_t length = 0;
        const bool ok = Billvault().Entry<FvExecuteQuery>("FvStorage_ExecuteQuery")(
                            queryId, &params, &buffer, &length) != 0;
        xml = TakeText(buffer, length, Free());
        return ok;
    }
    bool RetrieveObject(std::uint32_t objectType, std::uint32_t id, QByteArray& xml,
                        std::uint32_t mode) override
    {
        char* buffer = nullptr;
        std::uint32_t length = 0;
        const bool ok = Billvault().Entry<FvRetrieveObject>("FvStorage_RetrieveObject")(
                            objectType, id, &buffer, &length, mode) != 0;
        xml = TakeText(buffer, length, Free());
        return ok;
    }
    std::uint32_t GetLastError() override
    {
        return Billvault().Entry<FvGetLastError>("FvStorage_GetLastError")();
    }
    QString GetLastErrorText() override
    {
        char* buffer = nullptr;
        std::uint32_t length = 0;
        if (!Billvault().Entry<FvGetLastErrorMsg>("FvStorage_GetLastErrorMsg")(&buffer, &length))
            return {};
        return QString::fromUtf8(TakeText(buffer, length, Free()));
    }

private:
    static FvFreeMem* Free() { return Billvault().Entry<FvFreeMem>("FvStorage_FreeMem"); }
};

#define WM(name) LG_ENTRY(Stockvault(), name)

class StockvaultUnit final : public TStockvaultLibrary
{
public:
    void SetServerPath(const QByteArray& path) override
    {
        WM(WmStorage_SetServerPath)(path.constData());
    }
    void SetServerPort(std::uint32_t port) override { WM(WmStorage_SetServerPort)(port); }
    void SetUseSSL(bool value) override { WM(WmStorage_SetUseSSL)(value ? 1 : 0); }
    bool Login(const QString& user, const QString& password) override
    {
        return WM(WmStorage_Login)(reinterpret_cast<const char16_t*>(user.utf16()),
                                   reinterpret_cast<const char16_t*>(password.utf16())) != 0;
    }
    bool Logout() override { return WM(WmStorage_Logout)() != 0; }
    bool ExecuteQuery(std::uint32_t queryId, const STORLIB_QUERYPARAMS& params,
                      QByteArray& xml) override
    {
        char* buffer = nullptr;
        std::uint32_t length = 0;
        const bool ok = WM(WmStorage_ExecuteQuery)(queryId, &params, &buffer, &length) != 0;
        xml = TakeText(buffer, length, WM(WmStorage_FreeMem));
        return ok;
    }
    bool RetrieveObject(std::uint32_t objectType, std::uint32_t id, QByteArray& xml,
                        std::uint32_t mode) override
    {
        char* buffer = nullptr;
        std::uint32_t length = 0;
        const bool ok = WM(WmStorage_RetrieveObject)(objectType, id, &buffer, &length, mode) != 0;
        xml = TakeText(buffer, length, WM(WmStorage_FreeMem));
        return ok;
    }
    std::uint32_t GetLastError() override { return WM(WmStorage_GetLastError)(); }
    QString GetLastErrorText() override
    {
        char* buffer = nullptr;
        std::uint32_t length = 0;
        if (!WM(WmStorage_GetLastErrorMsg)(&buffer, &length))
            return {};
        return QString::fromUtf8(TakeText(buffer, length, WM(WmStorage_FreeMem)));
    }
};

} // namespace

std::unique_ptr<TBillvaultLibrary> BoundBillvault()
{
    return std::make_unique<BillvaultUnit>();
}

std::unique_ptr<TStockvaultLibrary> BoundStockvault()
{
    return std::make_unique<StockvaultUnit>();
}
