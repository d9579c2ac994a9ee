#pragma once

#include "DatabaseClient.h"

#include <QByteArray>
#include <QByteArrayList>

// The base of the request/response clients: the current request (the data objects' client
// interface), the code of the last failure, and the two ways a reply is consumed. A derived
// client provides only its transport, Execute. Failures of Execute (EInvalidResponse,
// EDatabaseError, EConnectError) pass through unchanged.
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

private:
    int FLastErrorCode = 0;
};

// Sets the last error code of the installed client when it is one of these; nothing otherwise.
void SetLastDatabaseErrorCode(int code);
