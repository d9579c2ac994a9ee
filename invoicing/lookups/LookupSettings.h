#pragma once

#include "ServiceAddresses.h"

#include <QByteArray>
#include <QString>

// Where the look-ups of the invoicing request handler go. Process-wide; the addresses are the
// service-address settings, tests point them at fake peers on loopback.
struct LookupSettings
{
    // Scheme and host of the central bank's exchange-rate service, without a trailing "/".
    QString NbpBaseUrl = ServiceAddressOf(ServiceAddress::CentralBank);
    // Scheme and host of the look-up service that hands out business-register sessions. No
    // address is known for it: empty until the setting names one, and a register action then
    // says that it is not set.
    QString RegonServiceBaseUrl = ServiceAddressOf(ServiceAddress::RegisterLookup);
};
LookupSettings& GetLookupSettings();

// A reply body longer than this is not read on.
inline constexpr qsizetype kMaxLookupReplySize = qsizetype(8) << 20;

struct HttpRequest;

struct LookupReply
{
    int StatusCode = 0;
    QString StatusText;
    QByteArray Body;
};

// One HTTPS exchange as the request gives it (verified certificate, TLS 1.2 or later, no
// redirects, the transport's time-outs). Throws ENetError when the transfer fails or the body
// passes kMaxLookupReplySize.
LookupReply LookupExchange(const HttpRequest& request);
