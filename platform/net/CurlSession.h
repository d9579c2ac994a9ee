#pragma once

#include "CurlLibrary.h"
#include "NetError.h"

#include <QByteArray>
#include <QString>

#include <curl/curl.h>

#include <memory>

// The one libcurl set-up of every client (HTTPS, FTP, SMTP): a handle with no proxy from the
// environment, no signals, the connect and read time-outs, verified TLS, and the mapping of
// libcurl's results to the failure classes of NetError.

struct CurlTlsOptions
{
    // The least TLS version accepted: 1 = 1.0, 2 = 1.1, 3 = 1.2 (any other value counts as 3).
    int MinVersion = 3;
    // TLS 1.2 at most (servers that resume the control connection's session on data ones).
    bool AtMostTls12 = false;
    // PEM of the one certificate an account trusts instead of the trust store (a server's own
    // or its CA's); empty: the trust store or NetSettings::CaBundle. Checking stays on either way.
    QByteArray TrustedCertificate;
};

class CurlSession
{
public:
    CurlSession();
    ~CurlSession();
    CurlSession(const CurlSession&) = delete;
    CurlSession& operator=(const CurlSession&) = delete;

    CURL* Handle() const { return FCurl.get(); }
    // Every option back to its default and the common ones set again; the live connection and
    // the TLS session cache stay.
    void Reset();

    template <typename T> void Set(CURLoption option, T value)
    {
        Check(Curl().EasySetopt(FCurl.get(), option, value));
    }

    // A reply that delivers nothing for readTimeoutMs fails (0: the settings' read time-out
    // when serverReplies is false, else no limit); serverReplies bounds the wait for each reply
    // of a command protocol too.
    void SetTimeouts(int readTimeoutMs, bool serverReplies);
    // Verified TLS, whatever the scheme asks for it.
    void SetTls(const CurlTlsOptions& options);
    // Keeps the last reply line of a command protocol (FTP, SMTP) for the failure's detail.
    void RecordServerReplies();
    const QByteArray& LastServerReply() const { return FLastReply; }

    // The reply a plain command connection still holds when libcurl closes it after a broken
    // transfer (a server that could not write an upload answers so on the control connection
    // and drops the data connection): kept for the failure's class until Unwatch.
    void WatchClosingReply(curl_socket_t control);
    void Unwatch();
    // The socket of the connection the last transfer used.
    curl_socket_t ActiveSocket() const;

    // Runs the prepared transfer; CURLE_OK or the failure's result.
    CURLcode Perform();
    // The failure of a result for the user: its class, the server's code (read by the
    // protocol's table) and the technical text.
    NetErrorInfo FailureOf(CURLcode code, const QString& server, ReplyProtocol protocol,
                           bool uploading) const;

    // A failed option: the program asked libcurl for what it cannot do.
    static void Check(CURLcode code);

private:
    static int OnCloseSocket(void* user, curl_socket_t socket);

    struct CurlDeleter
    {
        void operator()(CURL* h) const { Curl().EasyCleanup(h); }
    };
    // Before the handle: its clean-up closes sockets through OnCloseSocket, which uses these.
    curl_socket_t FWatched = CURL_SOCKET_BAD;
    QByteArray FClosingReply;
    std::unique_ptr<CURL, CurlDeleter> FCurl;
    char FErrorText[CURL_ERROR_SIZE] = {};
    QByteArray FLastReply;
};

struct CurlListDeleter
{
    void operator()(curl_slist* list) const { Curl().SlistFreeAll(list); }
};
// A libcurl string list that grows by Append.
class CurlList
{
public:
    void Append(const QByteArray& line);
    curl_slist* Get() const { return FList.get(); }

private:
    std::unique_ptr<curl_slist, CurlListDeleter> FList;
};
