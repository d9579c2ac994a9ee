/*
 * Runs requests against an in-process handler, one at a time or as a batch queued after BeginBatch
 * and sent by Execute as a single list of lines.
 */
#include "LocalDatabaseClient.h"

#include "DBServerCore.h"
#include "DatabaseClientConst.h"
#include "PostArray.h"
#include "Stream.h"

TLocalDatabaseClient::TLocalDatabaseClient(TDBServerCore& handler) : FHandler(handler)
{}

TLocalDatabaseClient::~TLocalDatabaseClient() = default;

void TLocalDatabaseClient::BeginBatch()
{
    EndBatch();
    FBatchActive = true;
}

void TLocalDatabaseClient::EndBatch()
{
    FBatchActive = false;
    FBatch.clear();
}

void TLocalDatabaseClient::QueueRequest(const TRequest* request)
{
    // Queues a copy, so later changes to FRequest do not reach the batch; outside a batch the call
    // does nothing.
    if (FBatchActive)
        FBatch.push_back(std::make_unique<TRequest>(request ? *request : FRequest));
}

void TLocalDatabaseClient::Execute(TStream& stream, const TRequest* request)
{
    stream.SetSize(0);
    stream.SetPosition(0);
    TMemoryStream reply;
    // A batch ignores the request argument, and its queue stays filled until BeginBatch or
    // EndBatch clears it.
    if (FBatchActive) {
        QByteArrayList lines;
        for (std::size_t i = 0; i < FBatch.size(); ++i)
            WriteRequestLines(*FBatch[i], lines, int(i));
        FHandler.HandleRequest(lines, reply);
    } else {
        FHandler.HandleRequest(request ? *request : FRequest, reply);
    }
    const QByteArrayList lines = ReadReply(reply.Bytes());
    for (const QByteArray& line : lines) {
        stream.WriteBuffer(line.constData(), line.size());
        stream.WriteBuffer("\r\n", 2);
    }
}
