/*
 * Turns request values into JSON and XML text and service replies into parameter structures, with
 * the date conversions both directions need. JsonBody collects members in a tree and writes it out
 * in Text. On the way back ParseJsonReply yields a handle that owns the parsed tree; the readers
 * take a plain pointer into it and copy values out, so the handle must live until they return.
 * ReadStatus is shared by the readers of invoice and export states.
 */
#include "Ksef2Messages.h"

#include "DateUtils.h"
#include "Exception.h"
#include "Ksef2Client.h"

#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace Ksef2client {

namespace {

constexpr auto kAuthTokenRequestNs = "http://ksef.mf.gov.pl/auth/token/2.0";

QString TrimBlanksAndControls(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin].unicode() <= 32)
        ++begin;
    while (end > begin && text[end - 1].unicode() <= 32)
        --end;
    return text.mid(begin, end - begin);
}

std::int32_t ToInt32(std::int64_t value)
{
    return static_cast<std::int32_t>(value);
}

} // namespace

// --- JsonBody

JsonBody::Member& JsonBody::Current()
{
    std::vector<Member>* level = &FRoot;
    Member* open = nullptr;
    for (std::size_t index : FOpen) {
        open = &(*level)[index];
        level = &open->Children;
    }
    return *open;
}

// The value goes in unescaped, so it must already be valid JSON. String and StringArray quote
// their texts before they call this.
JsonBody& JsonBody::Literal(const char* name, const QByteArray& value)
{
    Member member;
    member.Name = name;
    member.Value = value;
    (FOpen.empty() ? FRoot : Current().Children).push_back(std::move(member));
    return *this;
}

JsonBody& JsonBody::String(const char* name, const QString& value)
{
    return Literal(name, JsonQuoted(value));
}

JsonBody& JsonBody::StringArray(const char* name, const QStringList& values)
{
    QList<QByteArray> quoted;
    for (const QString& value : values)
        quoted.append(JsonQuoted(value));
    // An empty list gives [], and two values give ["A","B"] on one line without blanks.
    return Literal(name, '[' + quoted.join(',') + ']');
}

JsonBody& JsonBody::Object(const char* name)
{
    Member member;
    member.Name = name;
    member.IsObject = true;
    std::vector<Member>& level = FOpen.empty() ? FRoot : Current().Children;
    level.push_back(std::move(member));
    // The new object is the last member of its level, so its index is size minus one. In the
    // export body without invoice types, "filters" is root member 2 and "dateRange" its child 1,
    // so FOpen holds 2, 1 while the dates are added.
    FOpen.push_back(level.size() - 1);
    return *this;
}

JsonBody& JsonBody::End()
{
    Q_ASSERT(!FOpen.empty());
    // Only the path gets shorter; the object stays in the tree. Since Write follows the tree and
    // not FOpen, a forgotten End still gives balanced braces but puts the later members into the
    // wrong object.
    FOpen.pop_back();
    return *this;
}

void JsonBody::Write(const std::vector<Member>& members, int depth, QByteArray& out)
{
    const QByteArray indent(depth, '\t');
    for (std::size_t i = 0; i < members.size(); ++i) {
        const Member& m = members[i];
        // JSON allows no comma after the last member, so the last one of a level gets an empty
        // text here.
        const QByteArray comma = i + 1 < members.size() ? "," : "";
        // Names are written without escaping, so they must be plain literals free of quotes and
        // backslashes.
        out += indent + '"' + m.Name + "\": ";
        if (m.IsObject) {
            out += "{\r\n";
            // The children are written one tab deeper, and the closing brace returns to this
            // member's own indent.
            Write(m.Children, depth + 1, out);
            out += indent + '}' + comma + "\r\n";
        } else {
            out += m.Value + comma + "\r\n";
        }
    }
}

QByteArray JsonBody::Text() const
{
    QByteArray out = "{\r\n";
    // Members of the root start at depth 1, inside the outer braces. A body without members is
    // just the two braces, each on its own line.
    Write(FRoot, 1, out);
    return out + "}\r\n";
}

QByteArray JsonQuoted(const QString& value)
{
    // Escaping works byte by byte on the UTF-8 form. That is sound because the bytes of a
    // multi-byte character are all 0x80 or above and can never look like a quote, backslash or
    // control character.
    const QByteArray utf8 = value.toUtf8();
    QByteArray out;
    out.reserve(utf8.size() + 2);
    out += '"';
    for (const char c : utf8) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            // The cast matters where char is signed: the byte 0xC3 would otherwise count as -61,
            // fall below 0x20 and be escaped as if it were a control character.
            if (static_cast<unsigned char>(c) < 0x20) {
                char escape[7];
                std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned char>(c));
                out += escape;
            } else {
                out += c;
            }
        }
    }
    return out + '"';
}

QByteArray XmlEscaped(const QString& value)
{
    QByteArray out;
    // A single pass over the input never looks at its own output, so an ampersand is escaped once:
    // the input &lt; becomes &amp;lt;. Apostrophes pass unchanged, so the result must not go into
    // an attribute in single quotes.
    for (const char c : value.toUtf8()) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// These names also serve as XML element names in BuildAuthTokenRequest, so they must stay valid as
// tags and match the service's spelling exactly.
QString ContextTypeName(int contextType)
{
    switch (contextType) {
    case 0:
        return u"Nip"_s;
    case 1:
        return u"NipVatUe"_s;
    case 2:
        return u"InternalId"_s;
    default:
        return {};
    }
}

QByteArray BuildAuthTokenRequest(const QString& challenge, int contextType,
                                 const QString& contextValue)
{
    QList<QByteArray> lines;
    lines << "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
          << QByteArray("<AuthTokenRequest xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                        "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns=\"") +
                 kAuthTokenRequestNs + "\">"
          << "<Challenge>" + XmlEscaped(challenge) + "</Challenge>"
          << "<ContextIdentifier>";
    // The element name comes from the fixed list of ContextTypeName and needs no escaping, whereas
    // the value comes from the caller and does.
    const QByteArray element = ContextTypeName(contextType).toLatin1();
    if (!element.isEmpty())
        lines << '<' + element + '>' + XmlEscaped(contextValue) + "</" + element + '>';
    lines << "</ContextIdentifier>"
          << "<SubjectIdentifierType>certificateSubject</SubjectIdentifierType>"
          << "</AuthTokenRequest>";
    // The line break goes between lines only, so the document ends right after its closing tag.
    return lines.join("\r\n");
}

namespace {

const QTimeZone& PolishTimeZone()
{
    // Loaded once, on first use, and shared afterwards. The validity test runs on every call, so a
    // system without the zone data gets the exception each time and never a wrong offset.
    static const QTimeZone warsaw(QByteArrayLiteral("Europe/Warsaw"));
    if (!warsaw.isValid())
        throw Exception(u"Brak opisu strefy czasowej Europe/Warsaw (pakiet tzdata): nie można "
                        u"wyznaczyć granic okresu w czasie polskim."_s);
    return warsaw;
}

// Reads the calendar fields as wall-clock time in the given zone without shifting them; the shift
// comes from the caller's later conversion.
QDateTime ToQDateTime(TDateTime value, const QTimeZone& zone)
{
    const DateParts d = DecodeDate(value);
    const TimeParts t = DecodeTime(value);
    return QDateTime(QDate(d.Year, d.Month, d.Day),
                     QTime(t.Hour, t.Minute, t.Second, t.Millisecond), zone);
}

} // namespace

TDateTime PolishTimeToUtc(TDateTime local)
{
    // The offset depends on the date. Midnight of 1 July 2025 in Poland is 22:00 UTC on 30 June,
    // while noon of 15 January is 11:00 UTC.
    const QDateTime utc = ToQDateTime(local, PolishTimeZone()).toUTC();
    // The date is taken from the converted value as well as the time, because the shift can cross
    // midnight into the day before.
    return ComposeDateTime(
        EncodeDate(utc.date().year(), utc.date().month(), utc.date().day()),
        EncodeTime(utc.time().hour(), utc.time().minute(), utc.time().second(), utc.time().msec()));
}

QString PolishTimeText(TDateTime utc)
{
    return ToQDateTime(utc, QTimeZone::utc())
        .toTimeZone(PolishTimeZone())
        .toString(u"dd.MM.yyyy HH:mm:ss"_s);
}

QString IsoUtcText(TDateTime value)
{
    IsoDateTimeParts parts;
    DateTimeToIsoDateTimeParts(value, parts);
    // Sets the mark only and shifts nothing. A Polish local time has to go through PolishTimeToUtc
    // first, or the text would be one or two hours off.
    parts.utc = true;
    return IsoDateTimePartsToText(parts);
}

TDateTime JsonGetDateTime(const json_t* object, const char* name)
{
    TDateTime value = 0;
    try {
        // The value is reset on failure so that nothing from a half-read text remains. Callers see
        // 0 both for a missing member and for an unreadable one.
        if (!TryIsoTextToDateTime(JsonGetString(object, name), value))
            value = 0;
    } catch (const Exception&) {
        value = 0; // a slice that holds no digits at all
    }
    return value;
}

// --- replies

QString MisformattedJsonText(const QString& text)
{
    const QString trimmed = TrimBlanksAndControls(text);
    return trimmed.isEmpty() ? u"Misformatted JSON."_s : u"Misformatted JSON: "_s + trimmed;
}

JsonHandle ParseJsonReply(const QByteArray& body)
{
    json_error_t error;
    // The length is passed along, so the body needs no closing NUL. JSON_DECODE_ANY also accepts a
    // bare number or string at the top, which is why several readers check for an object
    // themselves.
    JsonHandle root(
        json_loadb(body.constData(), static_cast<size_t>(body.size()), JSON_DECODE_ANY, &error));
    if (!root)
        throw Exception(MisformattedJsonText(JsonErrorText(error)));
    return root;
}

void ReadChallenge(const json_t* reply, TAuthChallengeParams& params)
{
    params.Challenge = JsonGetString(reply, "challenge");
    params.Timestamp = JsonGetString(reply, "timestamp");
    params.TimestampMs = JsonGetInteger(reply, "timestampMs");
}

void ReadAuthInit(const json_t* reply, QString& referenceNumber, QString& authenticationToken)
{
    referenceNumber = JsonGetString(reply, "referenceNumber");
    authenticationToken = JsonGetString(json_object_get(reply, "authenticationToken"), "token");
}

AuthStatus ReadStatus(const json_t* reply)
{
    AuthStatus status;
    // A null reply or one that is no object leads to the default status: Present false and Code 0,
    // which differs from both export codes the polling goes on with.
    const json_t* object = json_is_object(reply) ? json_object_get(reply, "status") : nullptr;
    if (!object || !json_is_object(object))
        return status;
    status.Present = true;
    status.Code = JsonGetInteger(object, "code");
    status.Description = JsonGetString(object, "description");
    const json_t* details = json_object_get(object, "details");
    // The array test stands in the loop condition, so "details" that is absent or of another type
    // just gives an empty list.
    for (size_t i = 0; json_is_array(details) && i < json_array_size(details); ++i)
        status.Details.append(JsonArrayGetString(details, i));
    return status;
}

QString StatusFailureText(const AuthStatus& status)
{
    QString text = status.Description + u" ("_s + QString::number(status.Code) + u")."_s;
    if (!status.Details.isEmpty()) {
        QStringList details;
        for (const QString& d : status.Details)
            details.append(d + u'.');
        text += u' ' + details.join(u' ') + u'.';
    }
    return text;
}

void ReadTokens(const json_t* reply, TAuthTokenRedeemParams& params)
{
    const json_t* access = json_is_object(reply) ? json_object_get(reply, "accessToken") : nullptr;
    const json_t* refresh =
        json_is_object(reply) ? json_object_get(reply, "refreshToken") : nullptr;
    // Both token objects are required before anything is written, so a reply with only one of them
    // throws and leaves params unchanged. json_is_object is false for null too, which covers a
    // missing member.
    if (!json_is_object(access) || !json_is_object(refresh))
        throw Exception(MisformattedJsonText({}));
    params.AccessToken = JsonGetString(access, "token");
    params.AccessTokenValidUntil = JsonGetDateTime(access, "validUntil");
    params.RefreshToken = JsonGetString(refresh, "token");
    params.RefreshTokenValidUntil = JsonGetDateTime(refresh, "validUntil");
}

void ReadRefreshedToken(const json_t* reply, QString& token, TDateTime& validUntil)
{
    const json_t* access = json_is_object(reply) ? json_object_get(reply, "accessToken") : nullptr;
    // Only the access token is read here; the refresh token in use is not touched.
    if (!json_is_object(access))
        throw Exception(MisformattedJsonText({}));
    token = JsonGetString(access, "token");
    validUntil = JsonGetDateTime(access, "validUntil");
}

void ReadInvoiceStatus(const json_t* reply, TSessionsInvoiceStatusParams& params)
{
    params.InvoicingDate = JsonGetDateTime(reply, "invoicingDate");
    params.InvoiceNumber = JsonGetString(reply, "invoiceNumber");
    params.KsefNumber = JsonGetString(reply, "ksefNumber");
    const AuthStatus status = ReadStatus(reply);
    // The status is the one member this call cannot do without. The date and numbers above are
    // already in params when this throws.
    if (!status.Present)
        throw Exception(MisformattedJsonText({}));
    params.StatusCode = ToInt32(status.Code);
    params.StatusDescription = status.Description;
    // Present was true, so this member is known to be an object.
    const json_t* object = json_object_get(reply, "status");
    // The old details are replaced only when the reply has an array; an empty array clears them.
    // Each entry ends with CR LF, the last one included.
    if (json_is_array(json_object_get(object, "details"))) {
        params.StatusDetails.clear();
        for (const QString& d : status.Details)
            params.StatusDetails += d + u"\r\n"_s;
    }
}

std::int64_t ReadExportStatus(const json_t* reply, TInvoicesExportsStatusParams& params,
                              AuthStatus& status)
{
    // The whole status goes back to the caller as well, because the polling needs its description
    // and details for the failure text.
    status = ReadStatus(reply);
    // For a code other than 200 params stays untouched, so the caller can ask again with the same
    // structure.
    if (status.Code != 200)
        return status.Code;
    params.CompletedDate = JsonGetDateTime(reply, "completedDate");
    const json_t* package = json_object_get(reply, "package");
    // With no package object the code is still returned as 200 and params.Package keeps what it
    // held.
    if (!json_is_object(package))
        return status.Code;
    TInvoicesExportsStatusPackage& p = params.Package;
    p.InvoiceCount = ToInt32(JsonGetInteger(package, "invoiceCount"));
    p.Size = JsonGetInteger(package, "size");
    p.IsTruncated = JsonGetBoolean(package, "isTruncated");
    p.LastIssueDate = JsonGetDateTime(package, "lastIssueDate");
    p.LastInvoicingDate = JsonGetDateTime(package, "lastInvoicingDate");
    p.LastPermanentStorageDate = JsonGetDateTime(package, "lastPermanentStorageDate");
    p.PermanentStorageHwmDate = JsonGetDateTime(package, "permanentStorageHwmDate");
    const json_t* parts = json_object_get(package, "parts");
    // Parts are added in the order of the reply to what the list already holds. The polling
    // returns at the first 200, so one call adds a package's parts once.
    for (size_t i = 0; json_is_array(parts) && i < json_array_size(parts); ++i) {
        const json_t* item = json_array_get(parts, i);
        TInvoicesExportsStatusPart part;
        part.OrdinalNumber = ToInt32(JsonGetInteger(item, "ordinalNumber"));
        part.PartName = JsonGetString(item, "partName");
        part.Method = JsonGetString(item, "method");
        part.Url = JsonGetString(item, "url");
        part.PartSize = JsonGetInteger(item, "partSize");
        part.PartHash = JsonGetString(item, "partHash");
        part.EncryptedPartSize = JsonGetInteger(item, "encryptedPartSize");
        // RetrieveExportPart checks the download against the encrypted hash and size; partHash and
        // partSize are separate members beside them.
        part.EncryptedPartHash = JsonGetString(item, "encryptedPartHash");
        part.ExpirationDate = JsonGetDateTime(item, "expirationDate");
        p.Parts.push_back(std::move(part));
    }
    return status.Code;
}

MetadataPage ReadMetadataPage(const json_t* reply)
{
    // The values fill MetadataPage by position, HasMore first. Both are bool, so swapping them
    // would compile and make the page loop stop or go on wrongly.
    return {JsonGetBoolean(reply, "hasMore"), JsonGetBoolean(reply, "isTruncated")};
}

} // namespace Ksef2client
