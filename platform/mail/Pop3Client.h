#pragma once

#include "MailServer.h"

#include <QStringList>

#include <memory>

// A POP3 client that keeps its settings between sessions: each session connects and logs in
// (with STLS or in TLS from the start, as the settings say), runs a few commands and ends with
// Disconnect, whose QUIT makes the server delete the messages marked in it. A session closed any
// other way (Close, the destructor, a failure) deletes nothing on the server.
class Pop3Client
{
public:
    // The largest message RETR takes (the attachment is held in memory).
    static constexpr qsizetype kMaxMessageSize = qsizetype(1) << 30;
    static constexpr qsizetype kMaxHeaderSize = qsizetype(4) << 20;

    Pop3Client();
    ~Pop3Client();
    Pop3Client(const Pop3Client&) = delete;
    Pop3Client& operator=(const Pop3Client&) = delete;

    // Connects and logs in with USER and PASS. Throws EMailConnectError (a refused login too).
    void Connect();
    bool Connected() const;
    // QUIT, then the connection is closed; the server carries out the deletions. Errors of the
    // QUIT leave the connection closed and pass on.
    void Disconnect();
    // Sends QUIT without waiting for the answer; the connection stays open.
    void SendQuit();
    // Drops the connection without a command: the session's deletions are dropped.
    void Close() noexcept;

    // The unique-id listing, one line "n uid" per message, exactly as the server sent it.
    QStringList Uidl();
    // The header of message n (TOP n 0).
    QByteArray RetrieveHeader(int number);
    // The whole message n (RETR n), reporting the bytes received.
    QByteArray Retrieve(int number, const MailProgress& progress = {});
    // The size of message n on the server (LIST n).
    quint64 RetrieveMsgSize(int number);
    // Marks message n for deletion at the session's QUIT (DELE n).
    void Delete(int number);

    // The password is wiped when the client goes.
    MailServerSettings Settings;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
