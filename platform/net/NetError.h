#pragma once

#include "Exception.h"

#include <QByteArrayView>
#include <QString>

#include <utility>

// What went wrong with a network operation, as far as the user can act on it. Every client of
// every protocol reports its failures in these classes, so the user reads one voice.
enum class NetFailure
{
    UnknownHost,    // the name does not resolve, or no network at all
    Unreachable,    // no route to the server
    Refused,        // nothing listens on the address and port
    TimedOut,       // the server did not answer in time
    LoginRefused,   // wrong user name or password
    LoginDeferred,  // the server could not check the login now (its own failure); may pass later
    LoginRequired,  // the server wants a login that the account does not give
    ServiceClosed,  // the server turned the session away for now and closed it; may pass later
    Certificate,    // the server's certificate is not trusted
    Tls,            // the encrypted connection could not be set up
    ServerRefusal,  // the server refused a command, with its code
    DiskFull,       // the server has no room for what was sent
    MailboxFull,    // the recipient's mailbox has no room for the message
    TooLarge,       // what was sent is larger than the server takes at a time
    Deferred,       // the server could not do it now (its passing failure); may pass later
    ConnectionLost, // the connection broke during the operation
    BadReply,       // the server answered what its protocol does not allow
    Aborted,        // the user stopped the transfer
    InvalidRequest, // the request cannot go out as it stands (a bad address, an empty value)
    Other
};

struct NetErrorInfo
{
    NetErrorInfo() = default;
    explicit NetErrorInfo(NetFailure failure, QString server = {}, QString detail = {},
                          QString sentence = {})
        : Failure(failure), Server(std::move(server)), Detail(std::move(detail)),
          Sentence(std::move(sentence))
    {}

    NetFailure Failure = NetFailure::Other;
    // The server's name as the user gave it (host, or the host of an address).
    QString Server;
    // The server's reply code where it gave one (FTP, SMTP, POP3 has none, HTTP status).
    int ServerCode = 0;
    // The technical text (the library's or the server's), never a secret or a local path.
    QString Detail;
    // The sentence for the user; empty: the class's own sentence.
    QString Sentence;
};

// The protocols whose servers refuse with a reply code.
enum class ReplyProtocol
{
    Ftp,
    Smtp,
    Http
};

// What a server's refusal tells by its reply code (0: a refusal without one), by the protocol's
// table: login, the reply refused the login; uploading, it ended a transfer to the server. reply
// is the refusal's line where known: the enhanced status code an SMTP server gives in it
// ("552 5.2.2 Mailbox full") tells first what the code alone only suggests.
NetFailure ReplyCodeFailure(ReplyProtocol protocol, int code, bool login, bool uploading,
                            QByteArrayView reply = {});

// The Polish sentence of a failure class: what failed and the likely cause.
QString NetFailureSentence(NetFailure failure, const QString& server, int serverCode);

// A network failure. Message() is the Polish sentence followed by the technical text on a line
// of its own, so whatever shows the message keeps both; Sentence() is the sentence alone, for a
// message that embeds the cause in a text of its own.
class ENetError : public Exception
{
public:
    // A failure told by the caller in a sentence of its own.
    explicit ENetError(const QString& sentence = {});
    explicit ENetError(NetErrorInfo info);

    const NetErrorInfo& Info() const noexcept { return FInfo; }
    NetFailure Failure() const noexcept { return FInfo.Failure; }
    const QString& Sentence() const noexcept { return FInfo.Sentence; }
    const QString& Detail() const noexcept { return FInfo.Detail; }

private:
    NetErrorInfo FInfo;
};

// The class of an HTTP status that a client cannot use (401 and 403 a refused login, 507 a full
// disk, any other the server's refusal with its code).
NetErrorInfo HttpStatusFailure(const QString& server, int status, const QString& statusText);

// The message of such a status for a request to url (the sentence with the status as detail).
QString HttpStatusMessage(const QString& url, int status, const QString& statusText);

// A request to an address that is not https, refused before it goes.
NetErrorInfo NotHttpsFailure(const QString& url);

// The host of an address, for the sentences ("https://host:1/a" -> "host").
QString ServerOfUrl(const QString& url);
