#pragma once

#include "DateTime.h"
#include "VatRegisterClient.h"
#include "ViesClient.h"

#include <QString>

#include <cstdint>

class TDatabaseClient;
class UiServices;

// The white-list and VIES checks of a contractor: dialogue loops that collect the question in a
// request window, send it to the ledger's request handler (action 51, sub-actions 12 and 13) and
// show the answer in report windows. The windows stand behind these small interfaces; each is
// shown modally as a pop-up of the loop's parent window, which the implementation holds.

struct VatRegisterRequestValues
{
    std::int32_t SearchValueType = 1;
    QString Nip;
    QString Regon;
    QString BankAccount;
    TDateTime ReportingDate = 0;
};

class VatRegisterCheckWindows
{
public:
    virtual ~VatRegisterCheckWindows() = default;
    // Fills the request window from the caller's record (first pass only).
    virtual void SetRequest(const Vatregisterclient::TVatRegisterReport& report) = 0;
    // True when the request window closed with OK.
    virtual bool ShowRequest() = 0;
    virtual VatRegisterRequestValues RequestValues() const = 0;
    // The index of the taxpayer chosen, or -1 when the choice window closed without OK.
    virtual int ShowSelectEntity(const Vatregisterclient::TVatRegisterEntitiesList& entities) = 0;
    virtual void ShowReport(const Vatregisterclient::TVatRegisterReport& report) = 0;
};

struct ViesRequestValues
{
    QString CountryCode;
    QString VatNumber;
    bool ApproxMode = false;
    QString RequesterCountryCode;
    QString RequesterVatNumber;
};

class ViesCheckWindows
{
public:
    virtual ~ViesCheckWindows() = default;
    virtual void SetRequest(const QString& countryCode, const QString& vatNumber) = 0;
    virtual bool ShowRequest() = 0;
    virtual ViesRequestValues RequestValues() const = 0;
    // True when the report window closed with OK.
    virtual bool ShowReport(const Viesclient::TViesReport& report) = 0;
};

// Gives 0 once the user closes the request window without OK. Raises EInvalidResponse for a
// reply or result that cannot be read; errors of the client pass through.
int RunVatRegisterCheck(Vatregisterclient::TVatRegisterReport& report,
                        VatRegisterCheckWindows& windows, TDatabaseClient& client, UiServices& ui);
// Gives 1 with the record filled when the report window closes with OK, 0 when the request
// window closes without it. Raises as RunVatRegisterCheck.
int RunViesCheck(Viesclient::TViesReport& report, ViesCheckWindows& windows,
                 TDatabaseClient& client, UiServices& ui);
