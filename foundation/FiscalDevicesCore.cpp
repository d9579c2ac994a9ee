/*
 * Gives fiscal printer drivers a throwing default for each device operation and keeps the drivers
 * in one registry per process. A driver is made, then handed to RegisterHandler, which takes
 * ownership; only after that can Activate make it the active one. WriteAllToIni and ReadAllFromIni
 * pass one ini file to each driver in turn. FiscalDevice gives access to the registry, and
 * RecreateFiscalDevice replaces it.
 */
#include "FiscalDevicesCore.h"

#include "Exception.h"

using namespace Qt::StringLiterals;

namespace {

// [[noreturn]] lets the value-returning methods below end in this call without a return statement.
[[noreturn]] void Abstract()
{
    throw EAbstractError(u"Abstract Error"_s);
}

// Hands out the pointer itself by reference, so that FiscalDevice can fill it and
// RecreateFiscalDevice replace it. It starts null.
std::unique_ptr<TFiscalDevice>& Registry()
{
    static std::unique_ptr<TFiscalDevice> registry;
    return registry;
}

} // namespace

TFiscalDeviceHandler::TFiscalDeviceHandler(TFiscalDevice* parent) : FParent(parent)
{}

// The operations are not pure virtual: a driver overrides what its device supports, and a call to
// anything else throws at run time. An override must not call the version here, which never
// returns.
std::int32_t TFiscalDeviceHandler::GetLastError()
{
    Abstract();
}
QString TFiscalDeviceHandler::GetLastErrorMessage()
{
    Abstract();
}
std::int32_t TFiscalDeviceHandler::GetTaxRateCount()
{
    Abstract();
}
double TFiscalDeviceHandler::GetTaxRates(std::int32_t)
{
    Abstract();
}
QString TFiscalDeviceHandler::GetTaxRateNames(std::int32_t)
{
    Abstract();
}
bool TFiscalDeviceHandler::GetConnected()
{
    Abstract();
}
TDateTime TFiscalDeviceHandler::GetCurrentClock()
{
    Abstract();
}
bool TFiscalDeviceHandler::Initialize()
{
    Abstract();
}
bool TFiscalDeviceHandler::ExecuteSetup()
{
    Abstract();
}
bool TFiscalDeviceHandler::OpenReceipt()
{
    Abstract();
}
bool TFiscalDeviceHandler::ReceiptIsOpen()
{
    Abstract();
}
bool TFiscalDeviceHandler::AddReceiptItem(const TFiscalReceiptItemData&)
{
    Abstract();
}
bool TFiscalDeviceHandler::AddPaymentItem(const TFiscalReceiptPaymentItemData&)
{
    Abstract();
}
bool TFiscalDeviceHandler::SetSystemNumber(const QString&)
{
    Abstract();
}
bool TFiscalDeviceHandler::PrintCustomerIdentifier(TFiscalDeviceCustomerIdentifierType,
                                                   const QString&)
{
    Abstract();
}
bool TFiscalDeviceHandler::AbortReceipt()
{
    Abstract();
}
bool TFiscalDeviceHandler::CloseReceipt()
{
    Abstract();
}
bool TFiscalDeviceHandler::Connect()
{
    Abstract();
}
bool TFiscalDeviceHandler::Disconnect()
{
    Abstract();
}
bool TFiscalDeviceHandler::ReadVersion(QString&, QString&)
{
    Abstract();
}

// The driver has to set FIniSectionName, as nothing here does; two drivers with the same section
// would overwrite each other's keys.
void TFiscalDeviceHandler::WriteToIni(TCustomIniFile& iniFile, const SettingsEscaping& escaping)
{
    iniFile.WriteString(FIniSectionName, u"Header"_s, escaping.EncodeSpecialChars(FHeader));
    iniFile.WriteBool(FIniSectionName, u"PrintFooter"_s, FPrintFooter);
    iniFile.WriteString(FIniSectionName, u"Footer"_s, escaping.EncodeSpecialChars(FFooter));
    iniFile.WriteBool(FIniSectionName, u"PrintSystemNumber"_s, FPrintSystemNumber);
}

void TFiscalDeviceHandler::ReadFromIni(const TCustomIniFile& iniFile,
                                       const SettingsEscaping& escaping)
{
    // Key names and escaping have to match WriteToIni, or the stored texts do not come back as
    // they were.
    FHeader =
        escaping.DecodeSpecialChars(iniFile.ReadString(FIniSectionName, u"Header"_s, FHeader));
    FPrintFooter = iniFile.ReadBool(FIniSectionName, u"PrintFooter"_s, FPrintFooter);
    FFooter =
        escaping.DecodeSpecialChars(iniFile.ReadString(FIniSectionName, u"Footer"_s, FFooter));
    FPrintSystemNumber =
        iniFile.ReadBool(FIniSectionName, u"PrintSystemNumber"_s, FPrintSystemNumber);
}

void TFiscalDeviceHandler::Activate()
{
    if (FParent)
        FParent->SetActiveHandler(this);
}

TFiscalDeviceHandler* TFiscalDevice::GetHandlers(int index) const
{
    return FHandlers.ItemAs<TFiscalDeviceHandler>(index);
}

void TFiscalDevice::SetActiveHandler(TFiscalDeviceHandler* value)
{
    // The membership test keeps FActiveHandler either null or pointing to a driver that FHandlers
    // owns. Null leaves no driver active.
    if (!value || FHandlers.getIndex(value) >= 0)
        FActiveHandler = value;
}

TFiscalDeviceHandler* TFiscalDevice::RegisterHandler(std::unique_ptr<TFiscalDeviceHandler> handler)
{
    // Taken before the move, which leaves handler empty. Registering does not activate the driver,
    // and names are not compared: of two drivers with one name, FindHandlerByName returns the
    // earlier.
    TFiscalDeviceHandler* registered = handler.get();
    FHandlers.Add(std::move(handler));
    return registered;
}

TFiscalDeviceHandler* TFiscalDevice::FindHandlerByName(const QString& name) const
{
    for (int i = 0; i < GetHandlerCount(); ++i)
        if (TFiscalDeviceHandler* h = GetHandlers(i); h && h->Name() == name)
            return h;
    return nullptr;
}

void TFiscalDevice::WriteAllToIni(TCustomIniFile& iniFile, const SettingsEscaping& escaping)
{
    // A driver that throws halfway leaves the keys it has already written in iniFile.
    ForEachHandlerGuarded([&](TFiscalDeviceHandler& h) { h.WriteToIni(iniFile, escaping); });
}

void TFiscalDevice::ReadAllFromIni(const TCustomIniFile& iniFile, const SettingsEscaping& escaping)
{
    ForEachHandlerGuarded([&](TFiscalDeviceHandler& h) { h.ReadFromIni(iniFile, escaping); });
}

TFiscalDevice& FiscalDevice()
{
    auto& registry = Registry();
    if (!registry)
        registry = std::make_unique<TFiscalDevice>();
    return *registry;
}

// References from FiscalDevice and driver pointers obtained before this call dangle afterwards.
// Drivers have to be registered and activated again.
void RecreateFiscalDevice()
{
    auto& registry = Registry();
    registry.reset();
    registry = std::make_unique<TFiscalDevice>();
}
