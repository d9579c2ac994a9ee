#pragma once

#include "NetError.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <utility>

// HTTPS over libcurl. The server certificate is always verified (against the system's trust
// store, or the CA bundle of NetSettings), only https addresses are requested (unless a request
// allows plain http), TLS 1.2 is the
// least version accepted and redirects are not followed. Nothing of a request or reply is
// logged: headers carry bearer tokens.

// Process-wide transport settings; the defaults serve the program, tests point CaBundle at a CA
// they made.
struct NetSettings
{
    // PEM file of the CAs to trust instead of the system's; empty = the system's trust store.
    QString CaBundle;
    int ConnectTimeoutMs = 15000;
    // A reply that delivers no byte for this long fails.
    int ReadTimeoutMs = 30000;
};
NetSettings& GetNetSettings();

struct HttpRequest
{
    QByteArray Method = "GET"; // GET, POST, PUT, PATCH, DELETE
    QString Url;
    // Name and value of every extra header, in order.
    QList<std::pair<QByteArray, QByteArray>> Headers;
    // Sent for POST, PUT and PATCH (an empty body is sent as such).
    QByteArray Body;
    QByteArray UserAgent;
    // The whole transfer fails after this long; 0: no limit beyond the settings' time-outs.
    int TotalTimeoutMs = 0;
    // Also takes an http address: for a server of the user's own network that the user set up
    // without TLS. https addresses are verified as always.
    bool AllowPlainHttp = false;
};

struct HttpReplyHead
{
    int StatusCode = 0;
    QString StatusText;
    // The raw header lines of the final reply ("Name: value"), in the order received.
    QList<QByteArray> HeaderLines;
    QByteArray ContentType;
    // -1 when the reply names none.
    qint64 ContentLength = -1;
};

// Receives the reply body piece by piece; the head is complete before the first call. Returning
// false ends the transfer with ENetError.
using HttpBodySink =
    std::function<bool(const HttpReplyHead& head, const char* data, qsizetype size)>;

// Sends the request and blocks until the reply is read. HTTP error statuses are replies, not
// failures; throws ENetError for everything the transfer itself could not do (in its failure
// class, with the address's host as the server).
HttpReplyHead PerformHttps(const HttpRequest& request, const HttpBodySink& sink);

// The same with the body collected into bytes.
HttpReplyHead PerformHttps(const HttpRequest& request, QByteArray& body);
