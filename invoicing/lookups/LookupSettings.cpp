/*
 * Keeps one process-wide set of look-up addresses and gathers an HTTPS reply piece by piece.
 */
#include "LookupSettings.h"

#include "HttpsTransport.h"

LookupSettings& GetLookupSettings()
{
    static LookupSettings settings;
    return settings;
}

LookupReply LookupExchange(const HttpRequest& request)
{
    LookupReply reply;
    const HttpReplyHead head =
        PerformHttps(request, [&reply](const HttpReplyHead&, const char* data, qsizetype size) {
            // Tested before appending, so the body cannot outgrow the limit; false refuses the
            // piece.
            if (reply.Body.size() + size > kMaxLookupReplySize)
                return false;
            reply.Body.append(data, size);
            return true;
        });
    reply.StatusCode = head.StatusCode;
    reply.StatusText = head.StatusText;
    return reply;
}
