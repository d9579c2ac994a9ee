#pragma once

#include "DateTime.h"
#include "VatRegisterEntities.h"

#include <jansson.h>

#include <QByteArray>
#include <QString>

#include <cstdint>

// The client of the national VAT white list (HTTPS GET, JSON answers).
namespace Vatregisterclient {

// The request handler's parameter names of a white-list question.
inline constexpr char kSearchValueTypeField[] = "vatregfld_searchvaluetype";
inline constexpr char kNipField[] = "vatregfld_nip";
inline constexpr char kRegonField[] = "vatregfld_regon";
inline constexpr char kBankAccountField[] = "vatregfld_bankaccount";
inline constexpr char kReportingDateField[] = "vatregfld_reportingdate";

// One question and its answer; owns its taxpayers.
struct TVatRegisterReport
{
    std::int32_t SearchValueType = 0; // 1 NIP, 2 REGON, 3 bank account
    QString Nip;                      // each of the three: one value or several separated by ","
    QString Regon;
    QString BankAccount;
    TDateTime ReportingDate = 0;
    TDateTime RequestDateTime = 0;
    QString RequestId;
    TVatRegisterEntitiesList Entities;
};

// Holds the outcome of its last exchange. Transport failures (ENetError: connection, TLS,
// time-out) pass to the caller and leave the reply fields as they were.
class TVatRegisterClient
{
public:
    virtual ~TVatRegisterClient() = default;

    // One GET. The root receives the parsed body (the caller owns it); it stays untouched for
    // an empty body and becomes null for a body that is not JSON. A 200 answer fills the
    // report's RequestDateTime and RequestId.
    virtual void Get(const QString& address, json_t*& root, TVatRegisterReport& report);
    // "dd-mm-yyyy hh:nn:ss" by position; 0 for a short text or an invalid date, the date alone
    // for an invalid time.
    virtual TDateTime ParseRequestDateTime(const QString& text);
    // True when the report received at least one taxpayer. A kind other than 1-3 sends nothing
    // and answers false with ServiceFault set.
    virtual bool Search(TVatRegisterReport& report);

    std::int32_t ResponseCode = 0;
    QByteArray Reply;
    bool ParseFault = false;
    QString ParseFaultText;
    bool ServiceFault = false;
    QString ServiceFaultCode;
    QString ServiceFaultMessage;
};

// The address Search asks for the report; empty for a kind other than 1-3.
QString VatRegisterSearchAddress(const TVatRegisterReport& report);

} // namespace Vatregisterclient
