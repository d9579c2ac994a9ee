#pragma once

#include "DateTime.h"
#include "Exception.h"

#include <QByteArrayList>
#include <QString>

// The client of the EU VIES check service (SOAP 1.1 over HTTPS).
namespace Viesclient {

// The request handler's field names of a VIES check.
inline constexpr char kCountryCodeField[] = "viesfld_countrycode";
inline constexpr char kVatNumberField[] = "viesfld_vatnumber";
inline constexpr char kApproxModeField[] = "viesfld_approxmode";
inline constexpr char kRequesterCountryCodeField[] = "viesfld_requestercountrycode";
inline constexpr char kRequesterVatNumberField[] = "viesfld_requestervatnumber";

// The HTTP exchange failed.
class EViesConnectionFault : public Exception
{
public:
    using Exception::Exception;
};
// The service answered with a SOAP fault.
class EViesSoapFault : public Exception
{
public:
    using Exception::Exception;
};
// The reply cannot be read or contradicts the request.
class EViesParseFault : public Exception
{
public:
    using Exception::Exception;
};

// One check and its answer, as the report window shows it.
struct TViesReport
{
    bool ApproxMode = false;
    QString CountryCode;
    QString VatNumber;
    QString RequesterCountryCode;
    QString RequesterVatNumber;
    TDateTime RequestDate = 0;
    bool Valid = false;
    QString Name;
    QString Address;
    QString TraderName;
    QString TraderCompanyType;
    QString TraderAddress;
    QString TraderStreet;
    QString TraderPostcode;
    QString TraderCity;
    QString RequestIdentifier;
    QString UnparsedResponse;
};

// Serves one check: fill the request fields, Execute, read the reply fields. A reply overwrites
// only the fields of the tags it holds. Reply values arrive with their character references
// decoded.
class TViesClient
{
public:
    virtual ~TViesClient() = default;

    [[noreturn]] virtual void RaiseParseFault();
    [[noreturn]] virtual void RaiseSoapFault(const QString& faultString);
    [[noreturn]] virtual void RaiseConnectionFault(const QString& message);
    // PostRequest, then ParseReply of the reply received.
    virtual void Execute();
    virtual void PostRequest();
    // With lines: reads them, the mode taken from their content; without: reads Reply in the
    // mode of ApproxMode.
    virtual void ParseReply(const QByteArrayList* lines = nullptr);
    virtual void GetResult(TViesReport& report) const;

    // The envelope of the current mode, values escaped as XML character data.
    QByteArray RequestEnvelope() const;

    bool UseTestService = false;
    bool ApproxMode = false;
    QString CountryCode;
    QString VatNumber;
    QString RequesterCountryCode;
    QString RequesterVatNumber;
    TDateTime RequestDate = 0;
    bool Valid = false;
    QString Name;
    QString Address;
    QString TraderName;
    QString TraderCompanyType;
    QString TraderAddress;
    QString TraderStreet;
    QString TraderPostcode;
    QString TraderCity;
    QString RequestIdentifier;
    // The raw reply body of the last request, line by line (UTF-8).
    QByteArrayList Reply;
};

// One of the 28 VIES member-state codes (EL for Greece, XI for Northern Ireland), any case,
// not trimmed.
bool IsViesCountryCode(const QString& text);

// The requestDate of a reply: a date with an optional zone ("2024-03-05+01:00") is that day at
// midnight; a full date-time as ISO 8601; 0 when unreadable.
TDateTime ViesRequestDate(const QString& text);

} // namespace Viesclient
