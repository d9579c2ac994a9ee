#pragma once

#include "DateTime.h"
#include "Exception.h"
#include "NetworkClient.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QString>
#include <QStringList>

#include <cstdint>

// The client of the national business register (REGON). It holds no register credentials: the
// look-up service, which runs outside this system, opens a register session on its side and
// hands out the session id with the address of the register's search service; the client then
// searches the register directly and asks the look-up service to close the session.
namespace Regonclient {

// The form fields of the look-up service.
inline constexpr char kActionField[] = "regonfld_action";
inline constexpr char kSessionIdField[] = "regonfld_sessionid";
inline constexpr char kUserLoginField[] = "regonfld_userlogin";
inline constexpr char kClientVersionField[] = "regonfld_clientver";
inline constexpr char kClientLanguageField[] = "regonfld_clientlang";

// The path of the look-up service under its base address.
inline constexpr char16_t kServicePath[] = u"/programs/regon/server.php";

// The look-up service's actions.
enum TRegonAction : int
{
    raServiceStatus = 1,
    raGetAgreement = 2,
    raAcceptAgreement = 3,
    raOpenSession = 4,
    raCloseSession = 5,
};

// The failure codes the client leaves in LastErrorCode (a "FAIL" reply leaves the service's).
inline constexpr int kConnectErrorCode = 12;
inline constexpr int kInvalidResponseCode = 13;
// No address of the look-up service is set: nothing was sent.
inline constexpr int kServiceUnsetCode = 14;

// The search kinds of FindCompany.
enum TCompanySearchKind : std::int32_t
{
    cskNip = 1,
    cskRegon = 2,
    cskKrs = 3,
};

// One entity of the register.
struct TCompanyInfo
{
    QString Nip;
    QString Regon;
    QString Krs;
    QString Name;
    QString Address; // a first line and, when the register gives a post office, CR LF and a second
};

struct TRegonServiceStatus
{
    std::int32_t Status = 0;
    bool AgreementAccepted = false;
    TDateTime AgreementTime = 0;
};

// A "FAIL" answer of the look-up service; its code is in the client's LastErrorCode.
class EProtocolError : public Exception
{
public:
    using Exception::Exception;
};

// Every operation reports a failure by raising EConnectError (code 12: the exchange failed),
// EInvalidResponse (code 13 for a blank reply; an unreadable XML answer leaves the code as it
// was) or EProtocolError (the service's code), and leaves the client usable.
class TRegonClient : public TNetworkClient
{
public:
    TRegonClient();

    // The look-up service's reply lines, each ended by CR LF, for the request (null: Request()).
    void Execute(TStream& stream, const TRequest* request = nullptr) override;
    // One action: the request's items, then the caller's login, version and language, posted as
    // a form. Request() keeps all of them when it was the one sent.
    virtual void Send(TStream& target, const TRequest* request);

    // Sets SessionId and NativeServer, both or neither.
    virtual void OpenSession();
    // Empties SessionId and NativeServer once the service answered.
    virtual void CloseSession();
    // Opens a session, searches the register by kind (1 NIP, 2 REGON, 3 KRS) and closes the
    // session again, whatever the search ends with. True when an entity was found and read.
    virtual bool FindCompany(std::int32_t kind, TCompanyInfo& info);
    // The content arrives as one item, line breaks inside.
    virtual void GetAgreement(QString& title, QString& notice, QString& acceptance,
                              QStringList& content);
    virtual void AcceptAgreement();
    virtual void GetServiceStatus(TRegonServiceStatus& status);

    QString ServiceUrl;   // the look-up service
    QString NativeServer; // the register's search service of the open session
    QString ClientVersion;
    QString UserAgent; // empty: the transport sends none
    QString SessionId;
    QString UserLogin;
    std::int32_t ClientLanguage = -1;

protected:
    // The look-up service's reply body to the form; code 12 and EConnectError when the exchange
    // fails or the service answers with an error status.
    virtual QByteArray PostToService(const QByteArray& form);
    // The register's reply to the search envelope; code 12 and EConnectError when the exchange
    // fails or the register answers with an error status.
    virtual QByteArray PostToRegister(const QByteArray& envelope);
};

// The process-wide client, made on the first call with the look-up service's address of the
// settings; it lives as long as the process.
TRegonClient& RegonClient();
// The look-up service's address from the settings; empty when none is set.
QString RegonServiceUrl();

// --- The pieces of the register search, callable alone.

// Regon and Krs keep their digits, Nip its ASCII letters and digits (a country prefix stays).
void NormalizeCompanyIds(TCompanyInfo& info);
// The SOAP 1.2 envelope of "DaneSzukajPodmioty" as lines (without line ends): WS-Addressing
// headers to nativeServer (escaped) and the identifier of the kind; no identifier for another
// kind.
QByteArrayList CompanySearchEnvelope(std::int32_t kind, const TCompanyInfo& info,
                                     const QString& nativeServer);

// The values of the first "dane" element of a search result that CompanyAddress and
// ReadCompanySearchReply use.
struct TCompanyFields
{
    QString Name, Regon, Nip, Street, Building, Flat, Locality, PostLocality, PostalCode;
    bool ErrorCode = false;
};
// The address as the register's fields give it: street, building and flat or the locality on
// the first line, postal code and post locality on the second.
QString CompanyAddress(const TCompanyFields& fields);
// Reads the register's reply into info (Nip, Regon, Name, Address; Krs untouched). False, info
// untouched, when the reply holds no readable result, the first "dane" holds "ErrorCode", or
// it gives neither name, REGON nor NIP. Never throws.
bool ReadCompanySearchReply(const QByteArray& reply, TCompanyInfo& info);

// The body of a look-up service reply as its lines: the content of the first entry when it is a
// zip archive. EInvalidResponse for a damaged archive.
QByteArrayList LookupReplyLines(const QByteArray& body);

} // namespace Regonclient
