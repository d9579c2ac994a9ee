#pragma once

#include "CommonContainerU.h"
#include "Currency.h"
#include "DateTime.h"
#include "IniFile.h"
#include "SettingsEscaping.h"

#include <QString>

#include <cstdint>
#include <memory>

// The contract for fiscal printer drivers and the process-wide registry that holds them. The
// system ships no driver; a program registers its own.

enum TFiscalDeviceCustomerIdentifierType
{
    fdcitNip,
    fdcitRegon,
    fdcitPesel
};
enum TFiscalDeviceDiscountType
{
    fddNone,
    fddPercent,
    fddAmount
};
enum TFiscalDevicePaymentMode
{
    fdpmCash,
    fdpmCard,
    fdpmVoucher,
    fdpmCheckque,
    fdpmCredit,
    fdpmOther
};

struct TFiscalReceiptItemData
{
    QString Name;
    Currency Price;
    double Quantity = 0;
    QString UnitType;
    Currency Amount;
    QString TaxRate;
    double Discount = 0;
    TFiscalDeviceDiscountType DiscountType = fddNone;
};

struct TFiscalReceiptPaymentItemData
{
    TFiscalDevicePaymentMode Mode = fdpmCash;
    QString Name;
    Currency Amount;
};

class TFiscalDevice;

// A driver. The device operations throw EAbstractError unless the driver implements them;
// a driver reports a failure by returning false and keeping the code and message for
// GetLastError and GetLastErrorMessage.
class TFiscalDeviceHandler : public TObject
{
public:
    // Not registered by being made: the registry's RegisterHandler takes it.
    explicit TFiscalDeviceHandler(TFiscalDevice* parent);

    virtual std::int32_t GetLastError();
    virtual QString GetLastErrorMessage();
    virtual std::int32_t GetTaxRateCount();
    virtual double GetTaxRates(std::int32_t index);
    virtual QString GetTaxRateNames(std::int32_t index);
    virtual bool GetConnected();
    virtual TDateTime GetCurrentClock();
    // Header, PrintFooter, Footer and PrintSystemNumber in section IniSectionName, the texts
    // escaped; reading keeps the current value of a missing key.
    virtual void WriteToIni(TCustomIniFile& iniFile, const SettingsEscaping& escaping);
    virtual void ReadFromIni(const TCustomIniFile& iniFile, const SettingsEscaping& escaping);
    virtual bool Initialize();
    virtual bool ExecuteSetup();
    virtual bool OpenReceipt();
    virtual bool ReceiptIsOpen();
    virtual bool AddReceiptItem(const TFiscalReceiptItemData& data);
    virtual bool AddPaymentItem(const TFiscalReceiptPaymentItemData& data);
    virtual bool SetSystemNumber(const QString& number);
    virtual bool PrintCustomerIdentifier(TFiscalDeviceCustomerIdentifierType identifierType,
                                         const QString& identifier);
    virtual bool AbortReceipt();
    virtual bool CloseReceipt();
    virtual bool Connect();
    virtual bool Disconnect();
    virtual bool ReadVersion(QString& device, QString& version);
    // Makes this driver the registry's active one (ignored unless registered).
    virtual void Activate();

    const QString& Name() const { return FName; }
    const QString& IniSectionName() const { return FIniSectionName; }
    bool Initialized() const { return FInitialized; }
    bool Available() const { return FAvailable; }
    TDateTime LastReceiptDateTime() const { return FLastReceiptDateTime; }
    std::int32_t LastReceiptNumber() const { return FLastReceiptNumber; }
    const QString& Header() const { return FHeader; }
    void SetHeader(const QString& value) { FHeader = value; }
    bool PrintFooter() const { return FPrintFooter; }
    void SetPrintFooter(bool value) { FPrintFooter = value; }
    const QString& Footer() const { return FFooter; }
    void SetFooter(const QString& value) { FFooter = value; }
    bool PrintSystemNumber() const { return FPrintSystemNumber; }
    void SetPrintSystemNumber(bool value) { FPrintSystemNumber = value; }

protected:
    TFiscalDevice* FParent;
    QString FName;
    QString FIniSectionName;
    QString FSystemNumber;
    QString FHeader;
    bool FPrintFooter = false;
    QString FFooter;
    bool FPrintSystemNumber = false;
    bool FInitialized = false;
    bool FAvailable = false;
    TDateTime FLastReceiptDateTime = 0;
    std::int32_t FLastReceiptNumber = 0;
};

// The registry: owns its drivers, at most one of them active.
class TFiscalDevice
{
public:
    TFiscalDevice() = default;
    virtual ~TFiscalDevice() = default;
    TFiscalDevice(const TFiscalDevice&) = delete;
    TFiscalDevice& operator=(const TFiscalDevice&) = delete;

    // Null outside 0..HandlerCount-1.
    virtual TFiscalDeviceHandler* GetHandlers(int index) const;
    virtual int GetHandlerCount() const { return FHandlers.getCount(); }
    TFiscalDeviceHandler* ActiveHandler() const { return FActiveHandler; }
    // Accepts null or a registered driver; anything else leaves the active driver as it was.
    virtual void SetActiveHandler(TFiscalDeviceHandler* value);
    // The registry owns the driver from now on; returns it.
    virtual TFiscalDeviceHandler* RegisterHandler(std::unique_ptr<TFiscalDeviceHandler> handler);
    // The first driver of exactly that name (case matters), null when none.
    virtual TFiscalDeviceHandler* FindHandlerByName(const QString& name) const;

    // Every driver in registration order; one that throws is skipped.
    virtual void WriteAllToIni(TCustomIniFile& iniFile, const SettingsEscaping& escaping);
    virtual void ReadAllFromIni(const TCustomIniFile& iniFile, const SettingsEscaping& escaping);

private:
    template <typename Visit> void ForEachHandlerGuarded(Visit visit);

    TCommonContainer FHandlers;
    TFiscalDeviceHandler* FActiveHandler = nullptr;
};

template <typename Visit> void TFiscalDevice::ForEachHandlerGuarded(Visit visit)
{
    for (int i = 0; i < GetHandlerCount(); ++i) {
        try {
            visit(*GetHandlers(i));
        } catch (const std::exception&) {
            // One failing driver must not keep the others' settings from being handled.
        }
    }
}

// The process-wide registry, made on first use.
TFiscalDevice& FiscalDevice();
// Frees the registry with its drivers and makes a new, empty one.
void RecreateFiscalDevice();
