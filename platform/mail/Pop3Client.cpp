/*
 * Runs a POP3 session over a MailSocket: connecting with optional TLS and login, then listing,
 * fetching and deleting messages. A command is written and its status line read before anything
 * else happens, and multi-line replies are then collected line by line. Replies carry no mark of
 * the command they answer, so each must be read to its end before the next command. Connect has to
 * succeed first, and failures come out as exceptions that tell connecting from later work.
 */
#include "Pop3Client.h"

#include "MailSocket.h"
#include "Pop3Replies.h"

#include <optional>

using namespace Qt::StringLiterals;

struct Pop3Client::Private
{
    MailSocket Socket;
    Pop3LineBuffer Lines;
    QString Server;

    // One read may bring several lines or part of one; what is left over stays in Lines for the
    // next call. The loop ends with a line or with the exception Read throws on a time-out or
    // closed connection.
    QByteArray ReadLine()
    {
        for (;;) {
            if (std::optional<QByteArray> line = Lines.TakeLine())
                return *line;
            char buffer[16384];
            Lines.Append(QByteArrayView(buffer, Socket.Read(buffer, sizeof buffer)));
        }
    }

    // Sends a command (never one carrying a line break) and reads its status line; -ERR throws,
    // during the connection as its failure class.
    QByteArray Command(const QByteArray& command, std::optional<NetFailure> connecting = {})
    {
        Socket.Write(command + "\r\n");
        return Status(connecting);
    }

    QByteArray Status(std::optional<NetFailure> connecting = {})
    {
        QByteArray line = ReadLine();
        if (!IsPop3Ok(line)) {
            // The text and the kind of refusal are taken before the line is overwritten with
            // zeros.
            const QString text = Pop3StatusText(line);
            const TPop3LoginRefusal refusal = Pop3LoginRefusal(line);
            line.fill('\0');
            // Must stand before the general case for passing errors below, so that a login put off
            // by the server is reported as LoginDeferred and not as a wrong password.
            if (connecting == NetFailure::LoginRefused && refusal == TPop3LoginRefusal::Passing)
                throw EMailConnectError(
                    NetErrorInfo(NetFailure::LoginDeferred, Server, u"-ERR "_s + text));
            if (connecting == NetFailure::LoginRefused &&
                refusal == TPop3LoginRefusal::ServerFailure)
                throw EMailConnectError(NetErrorInfo(
                    NetFailure::ServerRefusal, Server, u"-ERR "_s + text,
                    u"Serwer %1 nie może zalogować użytkownika z powodu błędu po swojej stronie. "
                    "Nazwa użytkownika i hasło nie zostały odrzucone; jeśli błąd się powtarza, "
                    "zgłoś go administratorowi serwera."_s.arg(Server)));
            if (refusal == TPop3LoginRefusal::Passing) {
                NetErrorInfo passing(
                    NetFailure::Deferred, Server, u"-ERR "_s + text,
                    u"Serwer %1 chwilowo nie wykonał polecenia POP3 z powodu przejściowego błędu "
                    "po swojej stronie. Spróbuj ponownie później."_s.arg(Server));
                if (connecting)
                    throw EMailConnectError(std::move(passing));
                throw EMailProtocolError(std::move(passing));
            }
            if (connecting)
                throw EMailConnectError(NetErrorInfo(*connecting, Server, u"-ERR "_s + text));
            throw EMailProtocolError(
                NetErrorInfo(NetFailure::ServerRefusal, Server, u"-ERR "_s + text,
                             u"Serwer %1 odrzucił polecenie POP3."_s.arg(Server)));
        }
        return line;
    }

    // Call it right after the command's status line. Progress is reported after at least 65536
    // further bytes and once at the end. An abort midway leaves the rest of the reply unread, so
    // the connection cannot take another command.
    QByteArray MultiLine(qsizetype maxSize, const MailProgress& progress = {})
    {
        Pop3MultiLine reply(maxSize);
        qint64 received = 0;
        qint64 reported = 0;
        while (!reply.Feed(ReadLine())) {
            received = reply.Data().size();
            if (progress && received - reported >= 65536) {
                reported = received;
                if (!progress(received))
                    throw EMailAborted(NetErrorInfo(NetFailure::Aborted, Server));
            }
        }
        if (progress && !progress(reply.Data().size()))
            throw EMailAborted(NetErrorInfo(NetFailure::Aborted, Server));
        return reply.TakeData();
    }
};

Pop3Client::Pop3Client() : d(std::make_unique<Private>())
{}

Pop3Client::~Pop3Client()
{
    Close();
}

bool Pop3Client::Connected() const
{
    return d->Socket.IsOpen();
}

void Pop3Client::Connect()
{
    Close();
    // Drops what an earlier connection left unread, which would otherwise be taken for this
    // server's greeting.
    d->Lines = Pop3LineBuffer();
    d->Server = Settings.Host;
    try {
        d->Socket.Open(Settings);
        // With implicit TLS even the greeting is encrypted, so the handshake comes before the
        // first read.
        if (Settings.Tls == MailTlsMode::Implicit)
            d->Socket.StartTls(Settings);
        d->Status(NetFailure::ServerRefusal);
        if (Settings.Tls == MailTlsMode::Explicit) {
            d->Command("STLS", NetFailure::Tls);
            // Whatever came before the handshake must not be read as if it came through TLS.
            if (d->Lines.PendingSize() > 0)
                throw EMailConnectError(NetErrorInfo(NetFailure::Tls, Settings.Host,
                                                     u"data before the TLS handshake"_s));
            d->Socket.StartTls(Settings);
        }
        // A line break in the name would end the USER command and start another one.
        for (const QChar c : Settings.Username)
            if (c.unicode() < 32)
                throw EMailConnectError(NetErrorInfo(
                    NetFailure::InvalidRequest, Settings.Host, QString(),
                    u"Nazwa użytkownika zawiera znak, którego nie można wysłać serwerowi POP3."_s));
        for (const char c : Settings.Password)
            if (c == '\r' || c == '\n' || c == '\0')
                throw EMailConnectError(NetErrorInfo(
                    NetFailure::InvalidRequest, Settings.Host, QString(),
                    u"Hasło zawiera znak, którego nie można wysłać serwerowi POP3."_s));
        d->Command("USER " + Settings.Username.toUtf8(), NetFailure::LoginRefused);
        QByteArray pass = "PASS " + Settings.Password;
        try {
            d->Command(pass, NetFailure::LoginRefused);
        } catch (...) {
            // The copy of the password is overwritten on failure as well as on success.
            pass.fill('\0');
            throw;
        }
        pass.fill('\0');
    } catch (const ENetError& e) {
        // A failed connection is not left half open. Other network errors are rethrown as
        // EMailConnectError with the same information, so a caller needs to catch only that type.
        Close();
        if (dynamic_cast<const EMailConnectError*>(&e))
            throw;
        throw EMailConnectError(e.Info());
    }
}

// The orderly end: a POP3 server carries out the deletions only on QUIT, whereas Close alone drops
// them.
void Pop3Client::Disconnect()
{
    if (!Connected())
        return;
    // Closes the connection on leaving the method, even when QUIT is refused or times out.
    struct CloseAfter
    {
        Pop3Client* Client;
        ~CloseAfter() { Client->Close(); }
    } close{this};
    d->Command("QUIT");
}

// Does not wait for the reply and leaves the connection open.
void Pop3Client::SendQuit()
{
    d->Socket.Write("QUIT\r\n");
}

void Pop3Client::Close() noexcept
{
    d->Socket.Close();
}

QStringList Pop3Client::Uidl()
{
    d->Command("UIDL");
    return ParseUidlListing(d->MultiLine(kMaxMessageSize));
}

// TOP with 0 body lines returns the header alone, under a size limit of its own.
QByteArray Pop3Client::RetrieveHeader(int number)
{
    d->Command("TOP " + QByteArray::number(number) + " 0");
    return d->MultiLine(kMaxHeaderSize);
}

QByteArray Pop3Client::Retrieve(int number, const MailProgress& progress)
{
    d->Command("RETR " + QByteArray::number(number));
    return d->MultiLine(kMaxMessageSize, progress);
}

// LIST with a number answers in its status line, so no multi-line reply follows.
quint64 Pop3Client::RetrieveMsgSize(int number)
{
    return ParseListReply(d->Command("LIST " + QByteArray::number(number)), number);
}

void Pop3Client::Delete(int number)
{
    d->Command("DELE " + QByteArray::number(number));
}
