#include "LibraryUnits.h"

#include "AppCommons.h"
#include "Exception.h"
#include "PixkitApi.h"
#include "Shapemath.h"

using namespace Qt::StringLiterals;

namespace {

constexpr const char* kBillvaultNames[] = {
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
static_assert(std::size(kBillvaultNames) == 20);

constexpr const char* kStockvaultNames[] = {
    "WmStorage_SetServerPath", "WmStorage_SetServerPort", "WmStorage_SetUseSSL",
    "WmStorage_Login",         "WmStorage_Logout",        "WmStorage_RetrieveObject",
    "WmStorage_DiscardObject", "WmStorage_InsertObject",  "WmStorage_UpdateObject",
    "WmStorage_DeleteObject",  "WmStorage_ObjectExists",  "WmStorage_GetObjectTemplate",
    "WmStorage_ExecuteQuery",  "WmStorage_GetLastError",  "WmStorage_GetLastErrorMsg",
    "WmStorage_FreeMem",
};
static_assert(std::size(kStockvaultNames) == 16);

} // namespace

void TLibraryUnit::Init(const QString& path)
{
    FBinding.Bind(path, FSpec.Names,
                  {QString::fromUtf16(FSpec.LoadFailed), QString::fromUtf16(FSpec.EntryMissing)});
}

void* TLibraryUnit::Entry(std::string_view name) const
{
    void* entry = FBinding.Entry(name);
    if (!entry)
        throw EInvalidOperation(u"%1 is not bound with %2"_s.arg(
            FileName(), QString::fromLatin1(name.data(), qsizetype(name.size()))));
    return entry;
}

TLibraryUnit& Shapemathlib()
{
    static TLibraryUnit unit({u"shapemath.so", shapemath::kGeomEntryNames,
                              u"Cannot initialize shapemath.so",
                              u"Cannot initialize shapemath.so."});
    return unit;
}

TLibraryUnit& Pixkit()
{
    static TLibraryUnit unit({u"pixkit.so", kPixkitEntryPoints, u"Cannot initialize pixkit.so",
                              u"Cannot initialize pixkit.so."});
    return unit;
}

TLibraryUnit& Billvault()
{
    static TLibraryUnit unit({u"billvault.so", kBillvaultNames, u"Cannot initialize billvault.so",
                              u"Cannot initialize billvault.so."});
    return unit;
}

TLibraryUnit& Stockvault()
{
    static TLibraryUnit unit({u"stockvault.so", kStockvaultNames,
                              u"Cannot initialize stockvault.so",
                              u"Cannot initialize stockvault.so."});
    return unit;
}

void InitShapemathLib(const QString& path)
{
    Shapemathlib().Init(path);
}
void FreeShapemath()
{
    Shapemathlib().Free();
}
void InitPixkit(const QString& path)
{
    Pixkit().Init(path);
}
void FreePixkit()
{
    Pixkit().Free();
}
void InitBillvault(const QString& path)
{
    Billvault().Init(path);
}
void FreeBillvault()
{
    Billvault().Free();
}
void InitStockvault(const QString& path)
{
    Stockvault().Init(path);
}
void FreeStockvault()
{
    Stockvault().Free();
}

QString ProgramLibraryPath(const TLibraryUnit& unit)
{
    return MyApp().Directory() + unit.FileName();
}
