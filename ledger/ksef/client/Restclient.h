#pragma once

#include "CommonContainer.h"
#include "Stream.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// A small synchronous REST layer over the platform's HTTPS transport, serving the e-invoicing
// client. HTTP error statuses come back as replies; transport failures throw ENetError.
namespace Restclient {

class TRestResponse;

enum TRestMethod
{
    rmGET = 0,
    rmPOST = 1,
    rmPUT = 2,
    rmDELETE = 4
};

class TRestClient
{
public:
    virtual ~TRestClient() = default;
    QString BaseUrl; // absolute, ending with "/"
    QString BearerToken;
};

class TRestParam
{
public:
    QByteArray Name;
    QByteArray Value;
};

class TRestParamsList : public CommonContainer<TRestParam>
{
public:
    virtual TRestParam* Get(int index) const { return Item(index); }
    virtual int Count() const { return CommonContainer::Count(); }
    virtual TRestParam* Add(const QByteArray& name, const QByteArray& value);
};

class TRestBody
{
public:
    virtual ~TRestBody() = default;
    std::unique_ptr<TMemoryStream> Stream;
    QByteArray Text;
    int Kind = 1; // 1 text, 0 stream
};

class TRestBodyList : public CommonContainer<TRestBody>
{
public:
    virtual TRestBody* Get(int index) const { return Item(index); }
    virtual int Count() const { return CommonContainer::Count(); }
    virtual TRestBody* AddText(const QByteArray& text);
    // Copies the whole of stream; the caller keeps its own.
    virtual TRestBody* AddStream(TStream& stream);
};

class TRestRequest
{
public:
    TRestRequest();
    virtual ~TRestRequest();
    TRestRequest(const TRestRequest&) = delete;
    TRestRequest& operator=(const TRestRequest&) = delete;

    TRestClient* Client = nullptr; // not owned
    std::unique_ptr<TRestResponse> Response;
    QString Resource;
    TRestBodyList Bodies;
    TRestParamsList Headers;
    TRestParamsList QueryParams;
    TRestParamsList FormParams;
    int Method = rmGET;
    QString Accept, AcceptEncoding, AcceptCharSet, ContentEncoding, ContentType, CharSet;
    qint64 ContentLength = -1;
    qint64 ContentRangeStart = -1;
    qint64 ContentRangeEnd = -1;
    qint64 ContentRangeInstanceLength = -1;
    QString Range;
    QString UserAgent;
    QString Url;     // output: base address and resource
    QString FullUrl; // output: with the query string
    QByteArray SentBody;
    QString BearerToken;

    // A reply body larger than this fails the request (ENetError): replies are read into memory.
    qint64 MaxContentSize = 64 * 1024 * 1024;
    // When set, the reply body goes piece by piece here instead of into the response's Content;
    // returning false ends the transfer.
    std::function<bool(int statusCode, const char* data, qsizetype size)> OnContentPiece;

    // Throws ENetError when the request could not be carried out.
    virtual void Execute();
};

class TRestResponse
{
public:
    explicit TRestResponse(TRestRequest* request) : Request(request) {}
    virtual ~TRestResponse() = default;

    TRestRequest* Request;
    QString ContentType, ContentEncoding, CharSet;
    qint64 ContentLength = 0;
    int StatusCode = 0;
    QString StatusText;
    // "Name: value" lines in the order received.
    QStringList Headers;
    TMemoryStream Content;
    QString Url;

    // The body as text: UTF-8 when the charset says so, else the 8-bit code page; lines end with
    // CR LF.
    virtual QString GetContentText() const;
    virtual QByteArray GetContentBytes() const { return Content.Bytes(); }
    // The value of the first header of that name (any letter case), empty when absent.
    QString HeaderValue(const QString& name) const;
};

} // namespace Restclient
