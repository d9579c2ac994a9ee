/*
 * Puts the entry points of the two storage libraries behind the TStorageLibrary interfaces. Calls
 * that hand out a text go through TakeText, which copies the buffer and frees it with the same
 * library's own function, so callers never hold library memory. The units have no fields: paths,
 * server address and login go straight to the library, and two units of the same kind act on the
 * same bound library.
 */
#include "SiblingLibraries.h"

#include "BillvaultExports.h"
#include "LibraryUnits.h"
#include "StockvaultExports.h"

namespace {

// Calls an entry point that hands out a text: the text is copied into text and given back at once
// through the library's own FreeMem (the length counts the terminating zero).
template <typename Free, typename Call> bool TakeText(QByteArray& text, Free* free, Call&& call)
{
    // Preset to null and zero, so an entry point that fails without touching its outputs reads as
    // an empty text.
    char* buffer = nullptr;
    std::uint32_t length = 0;
    const bool ok = call(&buffer, &length) != 0;
    // A length of 6 for a five-letter text gives 5 bytes. A length of 0 must not become -1, which
    // QByteArray takes as a request to measure the text itself.
    text = buffer ? QByteArray(buffer, length > 0 ? qsizetype(length) - 1 : 0) : QByteArray();
    // Depends on the buffer, not on ok: a failed call that still handed one out gets it back.
    if (buffer)
        free(buffer);
    return ok;
}

// The last error message: empty when the library has none.
template <typename Free, typename Call> QString LastErrorText(Free* free, Call&& call)
{
    QByteArray text;
    return TakeText(text, free, call) ? QString::fromUtf8(text) : QString();
}

// Each entry point typed by its own declaration, so a call cannot drift from the definition.
#define FV(name) LG_ENTRY(Billvault(), name)
#define WM(name) LG_ENTRY(Stockvault(), name)

class BillvaultUnit final : public TBillvaultLibrary
{
public:
    void SetStoragePath(const QByteArray& utf8Path) override
    {
        FV(FvStorage_SetStoragePath)(utf8Path.constData());
    }
    bool LoadDatabase() override { return FV(FvStorage_LoadDatabase)(); }
    void ResetStorage() override { FV(FvStorage_ResetStorage)(); }
    bool ExecuteQuery(std::uint32_t queryId, const STORLIB_QUERYPARAMS& params,
                      QByteArray& xml) override
    {
        // The lambda supplies the query's arguments and leaves the buffer and length to TakeText.
        return TakeText(xml, FV(FvStorage_FreeMem), [&](char** buffer, std::uint32_t* length) {
            return FV(FvStorage_ExecuteQuery)(queryId, &params, buffer, length);
        });
    }
    bool RetrieveObject(std::uint32_t objectType, std::uint32_t id, QByteArray& xml,
                        std::uint32_t mode) override
    {
        return TakeText(xml, FV(FvStorage_FreeMem), [&](char** buffer, std::uint32_t* length) {
            // The entry point takes mode after the two outputs.
            return FV(FvStorage_RetrieveObject)(objectType, id, buffer, length, mode);
        });
    }
    std::uint32_t GetLastError() override { return FV(FvStorage_GetLastError)(); }
    QString GetLastErrorText() override
    {
        // This entry point takes just a buffer and a length, so it fits TakeText without a lambda.
        return LastErrorText(FV(FvStorage_FreeMem), FV(FvStorage_GetLastErrorMsg));
    }
};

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
        // utf16() is zero-terminated and has units of the same width as char16_t, so only the
        // pointer type changes.
        return WM(WmStorage_Login)(reinterpret_cast<const char16_t*>(user.utf16()),
                                   reinterpret_cast<const char16_t*>(password.utf16())) != 0;
    }
    bool Logout() override { return WM(WmStorage_Logout)() != 0; }
    bool ExecuteQuery(std::uint32_t queryId, const STORLIB_QUERYPARAMS& params,
                      QByteArray& xml) override
    {
        return TakeText(xml, WM(WmStorage_FreeMem), [&](char** buffer, std::uint32_t* length) {
            return WM(WmStorage_ExecuteQuery)(queryId, &params, buffer, length);
        });
    }
    bool RetrieveObject(std::uint32_t objectType, std::uint32_t id, QByteArray& xml,
                        std::uint32_t mode) override
    {
        return TakeText(xml, WM(WmStorage_FreeMem), [&](char** buffer, std::uint32_t* length) {
            return WM(WmStorage_RetrieveObject)(objectType, id, buffer, length, mode);
        });
    }
    std::uint32_t GetLastError() override { return WM(WmStorage_GetLastError)(); }
    QString GetLastErrorText() override
    {
        return LastErrorText(WM(WmStorage_FreeMem), WM(WmStorage_GetLastErrorMsg));
    }
};

} // namespace

// Construction reaches no entry point; a library that is not bound shows only at the first call.
std::unique_ptr<TBillvaultLibrary> BoundBillvault()
{
    return std::make_unique<BillvaultUnit>();
}

std::unique_ptr<TStockvaultLibrary> BoundStockvault()
{
    return std::make_unique<StockvaultUnit>();
}
