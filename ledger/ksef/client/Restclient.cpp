/*
 * Carries a filled-in TRestRequest through one HTTPS exchange and into its TRestResponse. Execute
 * joins the client's base address, the resource and the form-encoded query, gathers the headers,
 * picks a body by method and hands the lot to PerformHttps. The reply arrives in pieces, which are
 * collected in memory or passed on to OnContentPiece. The response object belongs to the request
 * and is reused, so it is overwritten once the transfer has returned. GetContentText then decodes
 * the collected bytes by the charset taken from the reply. Client has to be set before Execute.
 */
#include "Restclient.h"

#include "Codepage.h"
#include "HttpsTransport.h"
#include "TextcodecCore.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace Restclient {

namespace {

QByteArray FormEncode(const QByteArray& bytes)
{
    return QByteArray::fromStdString(
        textcodec::EncodeHttpPost(std::string_view(bytes.constData(), size_t(bytes.size()))));
}

// The charset parameter of a content type, as given.
QString CharsetOf(const QByteArray& contentType)
{
    for (const QByteArray& part : contentType.split(';')) {
        const QByteArray trimmed = part.trimmed();
        // The name is matched on a lowered copy, while the value is cut from the original and
        // keeps its case: Charset="UTF-8" gives UTF-8.
        if (trimmed.toLower().startsWith("charset=")) {
            QByteArray value = trimmed.mid(8).trimmed();
            // A lone quote both starts and ends the value; the size test keeps it from being taken
            // for a pair.
            if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
                value = value.mid(1, value.size() - 2);
            return QString::fromLatin1(value);
        }
    }
    return {};
}

QString MediaTypeOf(const QByteArray& contentType)
{
    return QString::fromLatin1(contentType.split(';').value(0).trimmed());
}

// A text body that a PUT sends: its lines, each ended by CR LF.
QByteArray AsLines(const QByteArray& text)
{
    QByteArray lines = text;
    // CR LF has to go first: replacing the single CR before it would turn one line break into two.
    lines.replace("\r\n", "\n").replace('\r', '\n');
    // One final break is dropped because one is added below: "a\r\nb" and "a\r\nb\r\n" both end up
    // as "a\r\nb\r\n". Further blank lines at the end stay, and an empty text becomes a single CR
    // LF.
    if (lines.endsWith('\n'))
        lines.chop(1);
    lines.replace("\n", "\r\n");
    return lines + "\r\n";
}

} // namespace

TRestParam* TRestParamsList::Add(const QByteArray& name, const QByteArray& value)
{
    auto param = std::make_unique<TRestParam>();
    param->Name = name;
    param->Value = value;
    // Taken before the move, which leaves param empty. The list owns the object from then on; the
    // caller may only use the pointer.
    TRestParam* raw = param.get();
    CommonContainer::Add(std::move(param));
    return raw;
}

TRestBody* TRestBodyList::AddText(const QByteArray& text)
{
    auto body = std::make_unique<TRestBody>();
    body->Text = text;
    body->Kind = 1;
    TRestBody* raw = body.get();
    CommonContainer::Add(std::move(body));
    return raw;
}

TRestBody* TRestBodyList::AddStream(TStream& stream)
{
    auto body = std::make_unique<TRestBody>();
    body->Stream = std::make_unique<TMemoryStream>();
    body->Stream->CopyFrom(stream, 0);
    // The copy leaves the position at the end, so it is put back to the start for whoever reads
    // the body next.
    body->Stream->SetPosition(0);
    body->Kind = 0;
    TRestBody* raw = body.get();
    CommonContainer::Add(std::move(body));
    return raw;
}

TRestRequest::TRestRequest() : Response(std::make_unique<TRestResponse>(this))
{}

// Defined here because unique_ptr needs the complete TRestResponse to delete it, and the header
// only declares that class ahead of this one.
TRestRequest::~TRestRequest() = default;

void TRestRequest::Execute()
{
    Q_ASSERT(Client);
    // Plain joining: neither part is encoded and no slash is added between them.
    Url = Client->BaseUrl + Resource;
    FullUrl = Url;
    for (int i = 0; i < QueryParams.Count(); ++i) {
        const TRestParam* p = QueryParams.Get(i);
        FullUrl += (i == 0 ? u"?"_s : u"&"_s) + QString::fromLatin1(FormEncode(p->Name)) + u'=' +
                   QString::fromLatin1(FormEncode(p->Value));
    }

    HttpRequest http;
    http.Url = FullUrl;
    // A token set on the request wins over the one shared through the client.
    const QString token = !BearerToken.isEmpty() ? BearerToken : Client->BearerToken;
    if (!token.isEmpty())
        http.Headers.append({"Authorization", "Bearer " + token.toUtf8()});
    for (int i = 0; i < Headers.Count(); ++i)
        http.Headers.append({Headers.Get(i)->Name, Headers.Get(i)->Value});
    if (!Accept.isEmpty())
        http.Headers.append({"Accept", Accept.toUtf8()});
    if (!AcceptEncoding.isEmpty())
        http.Headers.append({"Accept-Encoding", AcceptEncoding.toUtf8()});
    if (!AcceptCharSet.isEmpty())
        http.Headers.append({"Accept-Charset", AcceptCharSet.toUtf8()});
    if (!ContentEncoding.isEmpty())
        http.Headers.append({"Content-Encoding", ContentEncoding.toUtf8()});
    QByteArray contentType = ContentType.toUtf8();
    if (!contentType.isEmpty() && !CharSet.isEmpty())
        contentType += "; charset=" + CharSet.toUtf8();
    if (ContentRangeStart >= 0 && ContentRangeEnd >= 0) {
        const QByteArray total =
            ContentRangeInstanceLength >= 0 ? QByteArray::number(ContentRangeInstanceLength) : "*";
        http.Headers.append({"Content-Range", "bytes " + QByteArray::number(ContentRangeStart) +
                                                  '-' + QByteArray::number(ContentRangeEnd) + '/' +
                                                  total});
    }
    if (!Range.isEmpty())
        http.Headers.append({"Range", Range.toUtf8()});
    http.UserAgent = UserAgent.toUtf8();

    // Filled again only for a POST with a text body; after any other request it stays empty.
    SentBody.clear();
    switch (Method) {
    case rmPOST:
    case rmPUT: {
        http.Method = Method == rmPOST ? "POST" : "PUT";
        // Only the first body is sent, and its presence makes the form parameters be ignored.
        if (Bodies.Count() > 0) {
            const TRestBody* body = Bodies.Get(0);
            if (body->Kind == 0 && body->Stream)
                http.Body = body->Stream->Bytes();
            else if (Method == rmPOST)
                http.Body = SentBody = body->Text;
            else
                http.Body = AsLines(body->Text);
        } else if (Method == rmPOST && FormParams.Count() > 0) {
            // A request without a body carries no content type of a form it does not send.
            QList<QByteArray> fields;
            for (int i = 0; i < FormParams.Count(); ++i)
                fields.append(FormEncode(FormParams.Get(i)->Name) + '=' +
                              FormEncode(FormParams.Get(i)->Value));
            http.Body = fields.join('&');
            if (contentType.isEmpty())
                contentType = "application/x-www-form-urlencoded";
        }
        break;
    }
    case rmDELETE:
        http.Method = "DELETE";
        break;
    default:
        http.Method = "GET";
        break;
    }
    // Added after the switch, since a form body may have supplied the type there.
    if (!contentType.isEmpty())
        http.Headers.append({"Content-Type", contentType});

    TRestResponse& response = *Response;
    QByteArray body;
    qint64 received = 0;
    const qint64 limit = MaxContentSize;
    const HttpReplyHead head =
        PerformHttps(http, [&](const HttpReplyHead& h, const char* data, qsizetype size) {
            // Counted before the piece is handed on, so the limit also binds OnContentPiece. A
            // reply of exactly the limit passes; the piece that crosses it is not delivered.
            received += size;
            if (received > limit)
                return false;
            if (OnContentPiece)
                return OnContentPiece(h.StatusCode, data, size);
            body.append(data, size);
            return true;
        });

    response.ContentType = MediaTypeOf(head.ContentType);
    response.CharSet = CharsetOf(head.ContentType);
    // An unknown length also becomes 0, so 0 does not prove that the reply was empty.
    response.ContentLength = head.ContentLength < 0 ? 0 : head.ContentLength;
    response.StatusCode = head.StatusCode;
    response.StatusText = head.StatusText;
    response.Url = FullUrl;
    response.Headers.clear();
    for (const QByteArray& line : head.HeaderLines)
        response.Headers.append(QString::fromLatin1(line));
    // HeaderValue searches response.Headers, so this has to follow the loop that fills them.
    response.ContentEncoding = response.HeaderValue(u"Content-Encoding"_s);
    response.Content = TMemoryStream(std::move(body));
}

QString TRestResponse::GetContentText() const
{
    const QByteArray& bytes = Content.Bytes();
    // Without this an empty reply would come back as a lone CR LF.
    if (bytes.isEmpty())
        return {};
    const QString lower = CharSet.toLower();
    QString text = lower.contains(u"utf8"_s) || lower.contains(u"utf-8"_s)
                       ? QString::fromUtf8(bytes)
                       : DecodeText(bytes);
    text.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text.replace(u"\n"_s, u"\r\n"_s) + u"\r\n"_s;
}

QString TRestResponse::HeaderValue(const QString& name) const
{
    for (const QString& line : Headers) {
        const qsizetype colon = line.indexOf(u':');
        // Lines without a colon, such as a status line, are passed over.
        if (colon > 0 && line.left(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(colon + 1).trimmed();
    }
    return {};
}

} // namespace Restclient
