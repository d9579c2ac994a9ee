#include "LookupSettings.h"

#include "AppCommons.h"
#include "HttpsTransport.h"

using namespace Qt::StringLiterals;

LookupSettings& GetLookupSettings()
{
    // The look-up service runs at the maker's site, as the remote-storage credential service.
    static LookupSettings settings = [] {
        LookupSettings s;
        const QString configured = ServiceAddressOf(ServiceAddress::RegisterLookup);
        s.RegonServiceBaseUrl =
            configured.isEmpty() ? u"https://"_s + MyApp().PublisherWebsite() : configured;
        return s;
    }();
    return settings;
}

LookupReply LookupExchange(const HttpRequest& request)
{
    LookupReply reply;
    const HttpReplyHead head =
        PerformHttps(request, [&reply](const HttpReplyHead&, const char* data, qsizetype size) {
            if (reply.Body.size() + size > kMaxLookupReplySize)
                return false;
            reply.Body.append(data, size);
            return true;
        });
    reply.StatusCode = head.StatusCode;
    reply.StatusText = head.StatusText;
    return reply;
}
