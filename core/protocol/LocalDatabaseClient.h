#pragma once

#include "NetworkClient.h"

#include <QByteArray>
#include <QByteArrayList>

#include <memory>
#include <vector>

class TDBServerCore;

// The database client's local mode: each request goes to the program's own request handler in
// the caller's thread, and the reply is checked (checksum, notice block, failure form) before
// its content lines reach the caller. A "FAIL" reply raises EDatabaseError with the code (also
// kept in LastErrorCode); a malformed one EInvalidResponse.
class TLocalDatabaseClient : public TNetworkClient
{
public:
    // The handler is not owned and must outlive the client.
    explicit TLocalDatabaseClient(TDBServerCore& handler);
    ~TLocalDatabaseClient() override;

    void Execute(TStream& stream, const TRequest* request = nullptr) override;
    bool IsRemote() const { return false; }
    virtual void ProcessMeta(const QByteArray& text);

    bool IsBatchEnabled() const override { return FBatchActive; }
    void BeginBatch() override;
    void EndBatch() override;
    void QueueRequest(const TRequest* request = nullptr) override;

    bool VerifyChecksum() const { return FVerifyChecksum; }
    void SetVerifyChecksum(bool value) { FVerifyChecksum = value; }

    // Checks a whole reply as it came from a handler and returns its content lines.
    QByteArrayList ReadReply(QByteArray reply);

private:
    TDBServerCore& FHandler;
    bool FBatchActive = false;
    bool FVerifyChecksum = true;
    std::vector<std::unique_ptr<TRequest>> FBatch;
};
