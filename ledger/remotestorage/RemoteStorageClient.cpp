#include "RemoteStorageClient.h"

#include "GoogleDriveSettings.h"
#include "HttpsTransport.h"
#include "PostArray.h"
#include "StoredValues.h"
#include "Stream.h"
#include "TextcodecCore.h"
#include "XML.h"
#include "XmlHelpers.h"
#include "ZipStreams.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace Remotefilestorage {

namespace {

// The service's replies are a few kilobytes; a larger one is no reply of it.
constexpr qsizetype kMaxServiceReply = qsizetype(4) << 20;

QByteArray FormEncode(const QByteArray& bytes)
{
    return QByteArray::fromStdString(
        textcodec::EncodeHttpPost(std::string_view(bytes.constData(), size_t(bytes.size()))));
}

QString EntitiesOut(const QString& text)
{
    const std::u16string out = textcodec::FilterEntitiesOut(
        std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), size_t(text.size())));
    return QString::fromUtf16(out.data(), qsizetype(out.size()));
}

// An element's text with its entities replaced; the service writes UTF-8.
QString ElementText(const XMLElement& element)
{
    return EntitiesOut(QString::fromUtf8(XmlContentText(element, 0)));
}

QByteArrayList SplitLines(QByteArray body)
{
    body.replace("\r\n", "\n");
    if (body.endsWith('\n'))
        body.chop(1);
    return body.isEmpty() ? QByteArrayList() : body.split('\n');
}

} // namespace

QByteArrayList ReadServiceReply(TRemoteStorageClient& client, QByteArray body)
{
    TMemoryStream reply(std::move(body));
    if (IsZipStream(reply))
        UnzipStreamInPlace(reply);
    if (reply.Size() > kMaxServiceReply)
        RaiseInvalidResponse(u"the reply is too large"_s);
    const QByteArrayList lines = SplitLines(reply.Bytes());
    if (!lines.isEmpty() && !reply.Bytes().trimmed().isEmpty()) {
        if (lines.size() == 3 && lines[0] == "FAIL") {
            client.SetLastErrorCode(LenientTextToInt(QString::fromLatin1(lines[1])));
            throw EProtocolError(QString::fromUtf8(lines[2]));
        }
        return lines;
    }
    client.SetLastErrorCode(kServiceEmptyReply);
    throw EInvalidResponse(u"Invalid response."_s);
}

void TRemoteStorageClient::Execute(TStream& stream, const TRequest* request)
{
    const TRequest& fields = request ? *request : FRequest;
    if (OnBeforeRequest)
        OnBeforeRequest(this);
    TRequest sent = fields;
    sent.Add("remotestorage_userlogin", UserLogin);
    sent.Add("remotestorage_clientver", ClientVersion);
    sent.Add("remotestorage_clientlang", QString::number(ClientLanguage));
    sent.Add("remotestorage_service", QString::number(Service));
    QByteArrayList form;
    for (const TRequestItem& item : sent.Items())
        form.append(FormEncode(item.Name) + '=' + FormEncode(item.Value.toUtf8()));
    HttpRequest http;
    http.Method = "POST";
    http.Url = ServiceUrl.isEmpty() ? GetGoogleDriveSettings().ServiceUrl : ServiceUrl;
    http.Body = form.join('&');
    http.Headers.append({QByteArray("Content-Type"), "application/x-www-form-urlencoded"});
    if (!UserAgent.isEmpty())
        http.UserAgent = FormEncode(UserAgent.toUtf8());
    QByteArray body;
    try {
        qsizetype received = 0;
        const HttpReplyHead head =
            PerformHttps(http, [&](const HttpReplyHead&, const char* data, qsizetype size) {
                received += size;
                if (received > kMaxServiceReply)
                    return false;
                body.append(data, size);
                return true;
            });
        if (head.StatusCode >= 400)
            throw ENetError(
                HttpStatusFailure(ServerOfUrl(http.Url), head.StatusCode, head.StatusText));
    } catch (const ENetError& e) {
        SetLastErrorCode(kServiceUnreachable);
        throw EConnectError(e.Message());
    }
    const QByteArrayList lines = ReadServiceReply(*this, std::move(body));
    stream.SetSize(0);
    const QByteArray text = lines.join("\r\n") + "\r\n";
    stream.WriteBuffer(text.constData(), text.size());
    stream.SetPosition(0);
}

void TRemoteStorageClient::RunAction(
    int action, const char* root,
    const std::function<void(const QByteArray& name, const XMLElement& child)>& take)
{
    FRequest.Clear();
    FRequest.Add("remotestorage_action", QString::number(action));
    Service = 1;
    QByteArrayList lines;
    ExecuteInto(lines, nullptr);
    XML document;
    const QByteArray text = lines.join("\r\n");
    if (!document.Parse(std::string_view(text.constData(), size_t(text.size()))).Ok() ||
        !document.GetRootElement() || XmlElementName(*document.GetRootElement()) != root)
        RaiseInvalidResponse(u"reply of action %1"_s.arg(action));
    for (const auto& child : document.GetRootElement()->GetChildren())
        take(XmlElementName(*child), *child);
}

void TRemoteStorageClient::GetGoogleDriveCredentials(QString& clientId, QString& clientSecret)
{
    bool hasId = false;
    bool hasSecret = false;
    RunAction(4, "googledrive_credentials", [&](const QByteArray& name, const XMLElement& e) {
        if (name == "client_id") {
            clientId = ElementText(e);
            hasId = true;
        } else if (name == "client_secret") {
            clientSecret = ElementText(e);
            hasSecret = true;
        }
    });
    if (!hasId || !hasSecret)
        RaiseInvalidResponse(u"credentials incomplete"_s);
}

void TRemoteStorageClient::GetGoogleDriveAgreement(QString& title, QString& notice,
                                                   QString& acceptance, QByteArrayList& content)
{
    int found = 0;
    RunAction(2, "googledrive_agreement", [&](const QByteArray& name, const XMLElement& e) {
        if (name == "title")
            title = ElementText(e), found |= 1;
        else if (name == "notice")
            notice = ElementText(e), found |= 2;
        else if (name == "acceptance")
            acceptance = ElementText(e), found |= 4;
        else if (name == "content") {
            content.clear();
            content.append(ElementText(e).toUtf8());
            found |= 8;
        }
    });
    if (found != 15)
        RaiseInvalidResponse(u"agreement incomplete"_s);
}

void TRemoteStorageClient::AcceptGoogleDriveAgreement()
{
    FRequest.Clear();
    FRequest.Add("remotestorage_action", u"3"_s);
    Service = 1;
    (void)ExecuteToString(nullptr);
}

TGoogleDriveServiceStatus TRemoteStorageClient::GetGoogleDriveServiceStatus()
{
    TGoogleDriveServiceStatus status;
    int found = 0;
    RunAction(1, "googledrive_servicestatus", [&](const QByteArray& name, const XMLElement& e) {
        const QString text = QString::fromUtf8(XmlContentText(e, 0));
        if (name == "status")
            status.Status = LenientTextToInt(text), found |= 1;
        else if (name == "agreement")
            status.AgreementAccepted = LenientTextToInt(text) != 0, found |= 2;
        else if (name == "agreementtime") {
            try {
                status.AgreementTime = DBTextToDateTime(text);
            } catch (const Exception&) {
                status.AgreementTime = 0; // optional: an unreadable time is no time
            }
        }
    });
    if (found != 3)
        RaiseInvalidResponse(u"service status incomplete"_s);
    return status;
}

TRemoteStorageClient* GetRemoteStorageClient()
{
    static const std::unique_ptr<TRemoteStorageClient> client =
        std::make_unique<TRemoteStorageClient>();
    return client.get();
}

} // namespace Remotefilestorage
