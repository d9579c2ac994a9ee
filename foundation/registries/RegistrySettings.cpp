#include "RegistrySettings.h"

#include "AppCommons.h"
#include "HttpsTransport.h"

RegistrySettings& GetRegistrySettings()
{
    static RegistrySettings settings;
    return settings;
}

RegistryReply RegistryExchange(HttpRequest request)
{
    request.UserAgent = (MyApp().ProductName() + u' ' + MyApp().FileVersion()).toUtf8();
    RegistryReply reply;
    const auto sink = [&reply](const HttpReplyHead& head, const char* data, qsizetype size) {
        reply.StatusCode = head.StatusCode;
        reply.StatusText = head.StatusText;
        if (reply.Body.size() + size > kMaxRegistryReplySize) {
            reply.TooLarge = true;
            reply.Body.clear();
            return false;
        }
        reply.Body.append(data, size);
        return true;
    };
    try {
        const HttpReplyHead head = PerformHttps(request, sink);
        reply.StatusCode = head.StatusCode;
        reply.StatusText = head.StatusText;
    } catch (const ENetError&) {
        if (!reply.TooLarge)
            throw;
    }
    return reply;
}
