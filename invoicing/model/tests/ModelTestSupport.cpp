#include "ModelTestSupport.h"

#include "FvDataObjectFactory.h"
#include "ObjectFactory.h"
#include "Stream.h"

namespace {

TDeliverable gDeliverable = TDeliverable::Lg;

} // namespace

// Stands in for the library's answer, so one test program can play each deliverable.
TDeliverable ThisDeliverable()
{
    return gDeliverable;
}

void SetTestDeliverable(TDeliverable deliverable)
{
    gDeliverable = deliverable;
}

void UseInvoicingFactory()
{
    static const bool registered = [] {
        ResetDataObjectFactoriesForTest();
        RegisterDataObjectFactory(FvDataObjectFactory());
        return true;
    }();
    (void)registered;
}

ScriptedClient::ScriptedClient()
{
    SetDatabaseClient(this);
}

ScriptedClient::~ScriptedClient()
{
    SetDatabaseClient(nullptr);
}

void ScriptedClient::Execute(TStream& stream, const TRequest* request)
{
    const TRequest& sent = request ? *request : FRequest;
    Sent.push_back(sent.Items());
    const QByteArray body = Reply ? Reply(sent) : QByteArray();
    stream.SetSize(0);
    stream.WriteBuffer(body.constData(), body.size());
    stream.SetPosition(0);
}
