#pragma once

#include "NetworkClient.h"

#include <QByteArray>
#include <QByteArrayList>

#include <memory>
#include <vector>

class TDBServerCore;

// The database client's local mode: each request goes to the program's own request handler in
// the caller's thread, and the reply is checked by ReadReply before its content lines reach the
// caller.
class TLocalDatabaseClient : public TNetworkClient
{
public:
    // The handler is not owned and must outlive the client.
    explicit TLocalDatabaseClient(TDBServerCore& handler);
    ~TLocalDatabaseClient() override;

    void Execute(TStream& stream, const TRequest* request = nullptr) override;
    bool IsRemote() const { return false; }

    bool IsBatchEnabled() const override { return FBatchActive; }
    void BeginBatch() override;
    void EndBatch() override;
    void QueueRequest(const TRequest* request = nullptr) override;

private:
    TDBServerCore& FHandler;
    bool FBatchActive = false;
    std::vector<std::unique_ptr<TRequest>> FBatch;
};
