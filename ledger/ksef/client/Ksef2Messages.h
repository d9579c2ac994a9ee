#pragma once

#include "DateTime.h"
#include "JsonUtils.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// The texts the e-invoicing client sends and the readers of what the service answers. Bodies are
// built with escaping: ordinary values (base64, names, dates, digits) give the same bytes as
// pasting them would, and a quote or angle bracket in a value cannot change the document.
namespace Ksef2client {

struct TAuthChallengeParams;
struct TAuthTokenRedeemParams;
struct TSessionsInvoiceStatusParams;
struct TInvoicesExportsStatusParams;

// One JSON body, written as the service's examples are: one member a line, tabs by depth, CR LF
// after every line.
class JsonBody
{
public:
    JsonBody& String(const char* name, const QString& value);
    // A number or literal, written as given (digits, true, false).
    JsonBody& Literal(const char* name, const QByteArray& value);
    JsonBody& Boolean(const char* name, bool value)
    {
        return Literal(name, value ? "true" : "false");
    }
    JsonBody& Number(const char* name, qint64 value)
    {
        return Literal(name, QByteArray::number(value));
    }
    JsonBody& StringArray(const char* name, const QStringList& values);
    // Opens an object member; End closes the innermost open one.
    JsonBody& Object(const char* name);
    JsonBody& End();
    QByteArray Text() const;

private:
    struct Member
    {
        QByteArray Name;
        QByteArray Value; // for a leaf
        std::vector<Member> Children;
        bool IsObject = false;
    };
    Member& Current();
    static void Write(const std::vector<Member>& members, int depth, QByteArray& out);

    std::vector<Member> FRoot;
    std::vector<std::size_t> FOpen; // path of indices to the innermost open object
};

// A JSON string literal with its quotes.
QByteArray JsonQuoted(const QString& value);
// Text with & < > " escaped for XML content.
QByteArray XmlEscaped(const QString& value);

// The unsigned AuthTokenRequest; the element of the context type is left out for an unknown
// type (the caller refuses those first).
QByteArray BuildAuthTokenRequest(const QString& challenge, int contextType,
                                 const QString& contextValue);
// "Nip", "NipVatUe", "InternalId"; empty for another type.
QString ContextTypeName(int contextType);

// The ISO 8601 text of a UTC date-time with milliseconds and "Z".
QString IsoUtcText(TDateTime value);
// The member as a UTC date-time; 0 when absent or unreadable.
TDateTime JsonGetDateTime(const json_t* object, const char* name);

// The message of a reply that is no JSON: "Misformatted JSON: " and the text, or
// "Misformatted JSON." when nothing of the text remains after trimming.
QString MisformattedJsonText(const QString& text);
// Parses a reply body (an empty one as an empty text); throws Exception with that message.
JsonHandle ParseJsonReply(const QByteArray& body);

// Readers of the service's replies. They take what is there; a member the call cannot do without
// throws Exception "Misformatted JSON.".
void ReadChallenge(const json_t* reply, TAuthChallengeParams& params);
void ReadAuthInit(const json_t* reply, QString& referenceNumber, QString& authenticationToken);

struct AuthStatus
{
    bool Present = false; // the reply carried a "status" object
    std::int64_t Code = 0;
    QString Description;
    QStringList Details;
};
AuthStatus ReadStatus(const json_t* reply);
// "description (code)." and the details, each with a full stop.
QString StatusFailureText(const AuthStatus& status);

void ReadTokens(const json_t* reply, TAuthTokenRedeemParams& params);
// The new access token and its validity.
void ReadRefreshedToken(const json_t* reply, QString& token, TDateTime& validUntil);
void ReadInvoiceStatus(const json_t* reply, TSessionsInvoiceStatusParams& params);
// The export's state code; for code 200 the package goes into params.
std::int64_t ReadExportStatus(const json_t* reply, TInvoicesExportsStatusParams& params,
                              AuthStatus& status);

struct MetadataPage
{
    bool HasMore = false;
    bool IsTruncated = false;
};
MetadataPage ReadMetadataPage(const json_t* reply);

} // namespace Ksef2client
