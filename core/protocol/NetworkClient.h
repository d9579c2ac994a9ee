#pragma once

#include "DatabaseClient.h"

#include <QByteArray>
#include <QByteArrayList>

// The base of the request/response clients: the current request (the data objects' client
// interface), the code of the last failure, the reader of a whole reply and the two ways a reply
// is consumed. A derived client provides only its transport, Execute. Failures of Execute
// (EInvalidResponse, EDatabaseError, EConnectError) pass through unchanged.
class TNetworkClient : public TDatabaseClient
{
public:
    // The reply's lines; the list keeps its old lines when Execute fails.
    virtual void ExecuteInto(QByteArrayList& lines, const TRequest* request = nullptr);
    // The reply's lines joined by CR LF, without a line break at the end.
    virtual QByteArray ExecuteToString(const TRequest* request = nullptr);

    // Never reset by the base: read it right after a failure.
    int LastErrorCode() const { return FLastErrorCode; }
    void SetLastErrorCode(int code) { FLastErrorCode = code; }

    // Checks a whole reply as it came from a handler or a server and returns its content lines:
    // a zipped reply is unpacked (its first entry), the last line must be the checksum of the
    // lines before it, a meta block before it goes to ProcessMeta, and the three lines "FAIL",
    // code, message raise EDatabaseError (the code also kept in LastErrorCode). Anything
    // malformed raises EInvalidResponse.
    QByteArrayList ReadReply(QByteArray reply);
    // Acts on the meta block's actions (dictionaries and lists to reload).
    virtual void ProcessMeta(const QByteArray& text);

    bool VerifyChecksum() const { return FVerifyChecksum; }
    void SetVerifyChecksum(bool value) { FVerifyChecksum = value; }
    // The largest unpacked reply accepted; 0 leaves only the zip reader's own limit.
    qint64 MaxReplySize() const { return FMaxReplySize; }
    void SetMaxReplySize(qint64 bytes) { FMaxReplySize = bytes; }

private:
    int FLastErrorCode = 0;
    bool FVerifyChecksum = true;
    qint64 FMaxReplySize = 0;
};

// Sets the last error code of the installed client when it is one of these; nothing otherwise.
void SetLastDatabaseErrorCode(int code);
