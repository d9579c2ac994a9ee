/*
 * Runs the business-register actions by posting forms to a look-up service, and sends SOAP
 * envelopes to the register itself. An action fills the client's own request, Send adds the login
 * fields, posts them and checks the reply, and the XML actions then parse the lines and read the
 * root's children. OpenSession has to succeed before PostToRegister, because it supplies both the
 * register's address and the session id. The request, the session and the last error code are
 * state of the client, shared by all its calls.
 */
#include "RegonClient.h"

#include "HttpsTransport.h"
#include "LookupSettings.h"
#include "PostArray.h"
#include "StoredValues.h"
#include "Stream.h"
#include "TextcodecCore.h"
#include "XML.h"
#include "XmlHelpers.h"
#include "Zip.h"

#include <functional>
#include <map>

using namespace Qt::StringLiterals;

namespace Regonclient {

namespace {

const QString kInvalidResponseMessage = u"Invalid response."_s;

// The code is stored before the throw, so whoever catches the exception can already read it from
// the client. The connect code selects EConnectError, any other code EInvalidResponse.
[[noreturn]] void Fail(TRegonClient& client, int code, const QString& message)
{
    client.SetLastErrorCode(code);
    if (code == kConnectErrorCode)
        throw EConnectError(message);
    throw EInvalidResponse(message);
}

// The reply body of a successful exchange. Any other status fails like the transfer itself:
// SOAP 1.2 over HTTP sends its faults so, and the look-up service answers 200.
QByteArray Exchange(TRegonClient& client, const HttpRequest& request)
{
    LookupReply reply;
    try {
        reply = LookupExchange(request);
    } catch (const ENetError& e) {
        Fail(client, kConnectErrorCode, e.Message());
    }
    // A 503 thus becomes a connect error whose message is the status line, such as "HTTP/1.1 503
    // Service Unavailable".
    if (reply.StatusCode < 200 || reply.StatusCode >= 300)
        Fail(client, kConnectErrorCode,
             u"HTTP/1.1 %1 %2"_s.arg(reply.StatusCode).arg(reply.StatusText));
    return reply.Body;
}

QString EntitiesDecoded(const QString& text)
{
    const QStringView view(text);
    return QString::fromStdU16String(
        textcodec::FilterEntitiesOut(std::u16string_view(view.utf16(), std::size_t(view.size()))));
}

// The text of the element's first content node, as the answer's bytes decode.
QString ChildText(const XMLElement& element)
{
    return QString::fromUtf8(XmlContentText(element, 0));
}

// Sends the action and parses its XML answer; the shared invalid-reply exception when the answer
// is no sound document (the code stays as it was).
XML ActionDocument(TRegonClient& client, TRegonAction action)
{
    // The request outlives the call, so fields of the previous action have to go before the new
    // action number is added. The null passed below selects this request.
    client.Request().Clear();
    client.Request().Add(kActionField, QString::number(int(action)));
    QByteArrayList lines;
    client.ExecuteInto(lines, nullptr);
    QByteArray text;
    for (const QByteArray& line : lines)
        text += line + "\r\n";
    XML document;
    // Both tests have to pass: text that parses is still refused when the integrity test fails, so
    // the readers get a sound tree.
    if (!document.Parse(std::string_view(text.constData(), std::size_t(text.size()))).Ok() ||
        !document.IntegrityTest())
        RaiseInvalidResponse(document.ParseStatus().Message());
    return document;
}

// Walks the direct children of the root and hands each named one to its reader; the last of a
// repeated name counts. Answers the names met.
QStringList ReadChildren(const XML& document,
                         const std::map<QByteArray, std::function<void(const QString&)>>& readers)
{
    // Readers run while the children are being walked, before anyone knows whether a required one
    // is missing. Unknown names are skipped, so additional elements in an answer do no harm.
    QStringList met;
    for (const auto& child : document.GetRootElement()->GetChildren()) {
        const QByteArray name = XmlElementName(*child);
        const auto reader = readers.find(name);
        if (reader == readers.end())
            continue;
        reader->second(ChildText(*child));
        met.append(QString::fromLatin1(name));
    }
    return met;
}

void RequireChildren(const QStringList& met, std::initializer_list<const char16_t*> names)
{
    // Presence of the name is enough; the element's text is not looked at. The first missing name
    // ends up in the message.
    for (const char16_t* name : names)
        if (!met.contains(QString::fromUtf16(name)))
            RaiseInvalidResponse(u"No element "_s + QString::fromUtf16(name));
}

} // namespace

QString RegonServiceUrl()
{
    const QString base = GetLookupSettings().RegonServiceBaseUrl;
    // An unset base stays empty instead of turning into a bare path, since PostToService
    // recognises the missing setting by the empty address.
    return base.isEmpty() ? QString() : base + QString::fromUtf16(kServicePath);
}

TRegonClient::TRegonClient() : ServiceUrl(RegonServiceUrl())
{}

TRegonClient& RegonClient()
{
    // Built on the first call, when the constructor copies the service address. A later change of
    // the look-up settings does not by itself reach this client's ServiceUrl.
    static TRegonClient client;
    return client;
}

QByteArrayList LookupReplyLines(const QByteArray& body)
{
    QByteArray text = body;
    // These four bytes open a zip file. Its first entry is then the reply, unpacked under the same
    // size limit as a plain body; an archive without entries gives no lines, and an unreadable one
    // counts as an invalid reply.
    if (text.startsWith("PK\x03\x04")) {
        try {
            ZipReader archive(text);
            text = archive.Count() > 0 ? archive.Read(0, kMaxLookupReplySize) : QByteArray();
        } catch (const Exception&) {
            throw EInvalidResponse(kInvalidResponseMessage);
        }
    }
    // Pairs go first, otherwise each CR LF would turn into two breaks. "a\r\nb\r\n" becomes
    // "a\nb\n", loses its last break and gives the two lines "a" and "b"; a break left at the end
    // would add an empty third line and upset the line count that Send relies on.
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');
    if (text.endsWith('\n'))
        text.chop(1);
    return text.isEmpty() ? QByteArrayList() : text.split('\n');
}

void TRegonClient::Execute(TStream& stream, const TRequest* request)
{
    // Emptied before sending, so a failed exchange leaves no earlier reply behind in the stream.
    stream.SetSize(0);
    Send(stream, request);
}

void TRegonClient::Send(TStream& target, const TRequest* request)
{
    // Works on a copy, so a request passed in is not altered; the client's own request does take
    // over the added fields below.
    TRequest items = request ? *request : FRequest;
    items.Add(kUserLoginField, UserLogin);
    items.Add(kClientVersionField, ClientVersion);
    items.Add(kClientLanguageField, QString::number(ClientLanguage));
    if (!request)
        FRequest = items;
    QByteArrayList fields;
    WriteRequestLines(items, fields, -1, false);

    const QByteArray body = PostToService(fields.join('&'));
    QByteArrayList lines;
    try {
        lines = LookupReplyLines(body);
    } catch (const EInvalidResponse&) {
        Fail(*this, kInvalidResponseCode, kInvalidResponseMessage);
    }
    // A reply of nothing but blank lines is as invalid as an empty one.
    if (lines.join().trimmed().isEmpty())
        Fail(*this, kInvalidResponseCode, kInvalidResponseMessage);
    // A refusal is exactly three lines: "FAIL", a code and a message. "FAIL", "5", "No access"
    // stores 5 as the last error code and throws EProtocolError with "No access".
    if (lines.size() == 3 && lines.at(0) == "FAIL") {
        SetLastErrorCode(LenientTextToInt(QString::fromLatin1(lines.at(1))));
        throw EProtocolError(QString::fromUtf8(lines.at(2)));
    }
    // Reached only after the checks above, so neither a refusal nor an empty reply gets into the
    // target. The 2 counts the CR LF added to the line.
    for (const QByteArray& line : lines)
        target.WriteBuffer((line + "\r\n").constData(), line.size() + 2);
}

void TRegonClient::OpenSession()
{
    const XML document = ActionDocument(*this, raOpenSession);
    QString sessionId, nativeServer;
    const QStringList met = ReadChildren(
        document, {{"sessionid", [&](const QString& v) { sessionId = EntitiesDecoded(v); }},
                   {"nativeserver", [&](const QString& v) { nativeServer = EntitiesDecoded(v); }}});
    RequireChildren(met, {u"sessionid", u"nativeserver"});
    // Taken over only once both elements were met, so an incomplete answer leaves the previous
    // session as it was.
    SessionId = sessionId;
    NativeServer = nativeServer;
}

void TRegonClient::CloseSession()
{
    FRequest.Clear();
    FRequest.Add(kActionField, QString::number(int(raCloseSession)));
    FRequest.Add(kSessionIdField, SessionId);
    (void)ExecuteToString(nullptr);
    // Forgotten after the exchange has returned; if it throws, the session id and address are
    // still there.
    SessionId.clear();
    NativeServer.clear();
}

void TRegonClient::GetAgreement(QString& title, QString& notice, QString& acceptance,
                                QStringList& content)
{
    // The caller's texts are filled during the walk, so some may already have changed when a
    // missing element throws.
    const XML document = ActionDocument(*this, raGetAgreement);
    const QStringList met = ReadChildren(
        document, {{"title", [&](const QString& v) { title = EntitiesDecoded(v); }},
                   {"notice", [&](const QString& v) { notice = EntitiesDecoded(v); }},
                   {"acceptance", [&](const QString& v) { acceptance = EntitiesDecoded(v); }},
                   {"content", [&](const QString& v) {
                        // The whole text becomes one list entry, line breaks included; clearing
                        // first keeps it at one entry if the element is repeated.
                        content.clear();
                        content.append(EntitiesDecoded(v));
                    }}});
    RequireChildren(met, {u"title", u"notice", u"acceptance", u"content"});
}

void TRegonClient::AcceptAgreement()
{
    // The reply's text is dropped, so the caller learns of a failure through an exception alone.
    FRequest.Clear();
    FRequest.Add(kActionField, QString::number(int(raAcceptAgreement)));
    (void)ExecuteToString(nullptr);
}

void TRegonClient::GetServiceStatus(TRegonServiceStatus& status)
{
    const XML document = ActionDocument(*this, raServiceStatus);
    if (XmlElementName(*document.GetRootElement()) != "servicestatus")
        RaiseInvalidResponse(u"Not a service status"_s);
    // The time is optional and not among the required names below. Zeroing it first keeps a time
    // from an earlier call from passing for the answer's.
    status.AgreementTime = 0;
    const QStringList met = ReadChildren(
        document,
        {{"status", [&](const QString& v) { status.Status = LenientTextToInt(v); }},
         {"agreement",
          [&](const QString& v) { status.AgreementAccepted = LenientTextToInt(v) != 0; }},
         {"agreementtime", [&](const QString& v) { status.AgreementTime = DBTextToDateTime(v); }}});
    RequireChildren(met, {u"status", u"agreement"});
}

QByteArray TRegonClient::PostToService(const QByteArray& form)
{
    if (ServiceUrl.isEmpty()) {
        // Not a failure to connect: the user must be told what is missing, not to retry.
        SetLastErrorCode(kServiceUnsetCode);
        throw Exception(u"Nie ustawiono adresu usługi, przez którą program łączy się z "
                        "rejestrem REGON, więc wyszukiwanie firm w rejestrze jest niedostępne."_s);
    }
    HttpRequest post;
    post.Method = "POST";
    post.Url = ServiceUrl;
    post.Headers.append(
        std::pair<QByteArray, QByteArray>("Content-Type", "application/x-www-form-urlencoded"));
    post.Body = form;
    // With no agent text set, the request keeps its default user agent.
    if (!UserAgent.isEmpty()) {
        const QByteArray agent = UserAgent.toUtf8();
        post.UserAgent = QByteArray::fromStdString(textcodec::EncodeHttpPost(
            std::string_view(agent.constData(), std::size_t(agent.size()))));
    }
    return Exchange(*this, post);
}

QByteArray TRegonClient::PostToRegister(const QByteArray& envelope)
{
    HttpRequest post;
    post.Method = "POST";
    // Address and session id both come from OpenSession and are empty again after CloseSession.
    // The session travels in the "sid" header, and the envelope goes out unchanged.
    post.Url = NativeServer;
    post.Headers.append(std::pair<QByteArray, QByteArray>("Content-Type", "application/soap+xml"));
    post.Headers.append(std::pair<QByteArray, QByteArray>("sid", SessionId.toUtf8()));
    post.Body = envelope;
    return Exchange(*this, post);
}

} // namespace Regonclient
