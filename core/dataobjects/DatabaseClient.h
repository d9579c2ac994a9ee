#pragma once

#include "Exception.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QString>

#include <vector>

class TStream;

// A failure that a request handler reports, with the handler's text and its error code.
class EDatabaseError : public Exception
{
public:
    explicit EDatabaseError(QString message = {}, int code = 0)
        : Exception(std::move(message)), FCode(code)
    {}
    int Code() const { return FCode; }

private:
    int FCode;
};
// A reply that cannot be read; always with kInvalidResponseText.
class EInvalidResponse : public Exception
{
public:
    using Exception::Exception;
};
// The server cannot be reached.
class EConnectError : public Exception
{
public:
    using Exception::Exception;
};

extern const QString kInvalidResponseText;
// The detail is for the developer's eyes only; the message is always kInvalidResponseText.
[[noreturn]] void RaiseInvalidResponse(const QString& detail = {});

struct TRequestItem
{
    QByteArray Name;
    QString Value;
};

// The name=value pairs of one request, posted in the order added.
class TRequest
{
public:
    void Clear() { FItems.clear(); }
    void Add(const QByteArray& name, const QString& value) { FItems.push_back({name, value}); }
    const std::vector<TRequestItem>& Items() const { return FItems; }
    // The first value of a name, or a null text when absent.
    QString Value(const QByteArray& name) const;
    bool Has(const QByteArray& name) const;

private:
    std::vector<TRequestItem> FItems;
};

// The process-wide client through which data objects, lists and queries reach a request
// handler. Implementations post the current request (or the given one) and deliver the reply
// body without its status block; they raise EConnectError, EDatabaseError or EInvalidResponse.
class TDatabaseClient
{
public:
    virtual ~TDatabaseClient() = default;

    TRequest& Request() { return FRequest; }

    // Empties the stream and writes the reply body into it.
    virtual void Execute(TStream& stream, const TRequest* request = nullptr) = 0;
    // The reply body split into lines (CR LF or LF).
    virtual void ExecuteLines(QByteArrayList& lines, const TRequest* request = nullptr);
    // The reply body without its final line break.
    virtual QByteArray ExecuteText(const TRequest* request = nullptr);

    virtual bool IsBatchEnabled() const { return false; }
    virtual void BeginBatch() {}
    virtual void EndBatch() {}
    virtual void QueueRequest(const TRequest* request = nullptr) { (void)request; }

protected:
    TRequest FRequest;
};

// Throws EConnectError when no client has been installed.
TDatabaseClient& GetDatabaseClient();
// Installs the deliverable's client (not owned; it must outlive its use). Null uninstalls.
void SetDatabaseClient(TDatabaseClient* client);
