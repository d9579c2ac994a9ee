#include "GoogleDriveStorageClient.h"
#include "LoopbackListener.h"
#include "RemoteStorageClient.h"
#include "Stream.h"

#include <cstddef>
#include <cstdint>

namespace {

using namespace Remotefilestorage;

// The maker's service with the input as every reply.
class ReplayService final : public TRemoteStorageClient
{
public:
    explicit ReplayService(QByteArray reply) : FReply(std::move(reply)) {}
    void Execute(TStream& stream, const TRequest*) override
    {
        const QByteArray text = ReadServiceReply(*this, FReply).join("\r\n");
        stream.SetSize(0);
        stream.WriteBuffer(text.constData(), text.size());
        stream.SetPosition(0);
    }

private:
    QByteArray FReply;
};

} // namespace

// The first byte chooses the reader: a files API listing page (or one item) into a folder, a
// reply of the maker's service through each of its actions, or a sign-in redirect's query.
// Whatever arrives, a reader fails with its own errors only, and what it fills stays consistent.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray body(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    if (data[0] % 3 == 2) {
        // A redirect's query while a sign-in waits; without a state of ours nothing is
        // exchanged, but the query is decoded and a page written.
        TGoogleDriveStorageClient client;
        client.Operation = gdoAuthorizing;
        const LoopbackReply reply = client.HandleRedirect(body);
        if (client.IsConnected() ||
            (!reply.Body.isEmpty() && !reply.Body.endsWith("</p></body></html>")))
            __builtin_trap();
        return 0;
    }
    if (data[0] % 3 == 0) {
        TRESTResponse reply;
        reply.RawBytes = body;
        const JsonHandle json = reply.JSONObject();
        if (!json)
            return 0;
        TGoogleDriveDirectory root(nullptr);
        TGoogleDriveDirectory folder(&root);
        folder.FillFromJson(json.get(), true, true);
        folder.FillFromJson(json.get(), true, false);
        for (int i = 0; i < folder.GetCount(); ++i) {
            TRemoteItem* item = folder.GetItem(i);
            if (item->Parent != &folder)
                __builtin_trap();
            if (const auto* file = dynamic_cast<const TGoogleDriveFile*>(item))
                if (file->Kind != akUnknown && file->Name.isEmpty())
                    __builtin_trap();
        }
        (void)ReadItemParams(json.get());
        return 0;
    }
    ReplayService service(body);
    QString a, b, c;
    QByteArrayList content;
    try {
        service.GetGoogleDriveCredentials(a, b);
    } catch (const Exception&) {
    }
    try {
        service.GetGoogleDriveAgreement(a, b, c, content);
        if (content.size() != 1)
            __builtin_trap();
    } catch (const Exception&) {
    }
    try {
        (void)service.GetGoogleDriveServiceStatus();
    } catch (const Exception&) {
    }
    return 0;
}
