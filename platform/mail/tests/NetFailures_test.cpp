// Every client protocol (HTTPS, FTP, SMTP, POP3) reports the same failure classes, each as a
// Polish sentence naming the server with the technical text after it: against real servers
// (pyftpdlib, vsftpd, aiosmtpd and dovecot, a TLS peer), against loopback sockets that refuse,
// keep silent or hang up, and against scripted peers for replies no real server here sends.
#include "FtpTransport.h"
#include "HttpsTransport.h"
#include "MailServers.h"
#include "Pop3Client.h"
#include "RequiredTools.h"
#include "SmtpClient.h"
#include "TlsPeer.h"
#include "Vsftpd.h"

#include <QTcpSocket>
#include <QThread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <thread>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A loopback port in one of three states: nothing listens (connections are refused), a
// listener that accepts and never says a word, or one that hangs up at once.
class LoopbackPort
{
public:
    enum Kind
    {
        Closed,
        Silent,
        HangingUp
    };

    explicit LoopbackPort(Kind kind)
    {
        FFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(FFd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        ::getsockname(FFd, reinterpret_cast<sockaddr*>(&address), &length);
        FPort = ntohs(address.sin_port);
        if (kind == Closed) {
            ::close(FFd);
            FFd = -1;
            return;
        }
        ::listen(FFd, 16);
        if (kind == HangingUp)
            FThread = std::thread([this] {
                for (;;) {
                    const int client = ::accept(FFd, nullptr, nullptr);
                    if (client < 0 || FStop)
                        return;
                    ::close(client);
                }
            });
    }
    ~LoopbackPort()
    {
        FStop = true;
        if (FFd >= 0)
            ::shutdown(FFd, SHUT_RDWR);
        if (FThread.joinable())
            FThread.join();
        if (FFd >= 0)
            ::close(FFd);
    }
    LoopbackPort(const LoopbackPort&) = delete;
    LoopbackPort& operator=(const LoopbackPort&) = delete;

    int Port() const { return FPort; }

private:
    int FFd = -1;
    int FPort = 0;
    std::atomic<bool> FStop = false;
    std::thread FThread;
};

// A server on loopback that greets and answers each line it receives with the next reply given,
// hanging up after the last: the replies of servers that the real ones in these tests do not
// send.
class ScriptedPeer
{
public:
    ScriptedPeer(QByteArray greeting, QList<QByteArray> replies)
        : FGreeting(std::move(greeting)), FReplies(std::move(replies))
    {
        FFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(FFd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        ::getsockname(FFd, reinterpret_cast<sockaddr*>(&address), &length);
        FPort = ntohs(address.sin_port);
        ::listen(FFd, 4);
        FThread = std::thread([this] {
            const int client = ::accept(FFd, nullptr, nullptr);
            if (client < 0)
                return;
            const auto say = [client](const QByteArray& line) {
                const QByteArray out = line + "\r\n";
                return ::send(client, out.constData(), size_t(out.size()), MSG_NOSIGNAL) ==
                       out.size();
            };
            qsizetype next = 0;
            if (say(FGreeting))
                for (char c; next < FReplies.size() && ::recv(client, &c, 1, 0) == 1;)
                    if (c == '\n' && !say(FReplies[next++]))
                        break;
            ::close(client);
        });
    }
    ~ScriptedPeer()
    {
        ::shutdown(FFd, SHUT_RDWR);
        FThread.join();
        ::close(FFd);
    }
    ScriptedPeer(const ScriptedPeer&) = delete;
    ScriptedPeer& operator=(const ScriptedPeer&) = delete;

    int Port() const { return FPort; }

private:
    QByteArray FGreeting;
    QList<QByteArray> FReplies;
    int FFd = -1;
    int FPort = 0;
    std::thread FThread;
};

// One attempt of a protocol's client at host and port; throws what the client throws.
using Attempt = std::function<void(const QString& host, int port)>;

void HttpsGet(const QString& host, int port)
{
    HttpRequest request;
    request.Url = u"https://%1:%2/"_s.arg(host).arg(port);
    QByteArray body;
    PerformHttps(request, body);
}

void FtpLogin(const QString& host, int port)
{
    FtpConnectOptions options;
    options.Host = host;
    options.Port = port;
    options.Username = u"user"_s;
    options.Password = "secret \xc4\x85";
    options.ReadTimeoutMs = 1000;
    FtpConnection ftp;
    ftp.Connect(options);
}

MailServerSettings MailAt(const QString& host, int port)
{
    MailServerSettings s;
    s.Host = host;
    s.Port = port;
    s.Username = u"user"_s;
    s.Password = u"secret ą"_s.toUtf8();
    s.ReadTimeoutMs = 1000;
    return s;
}

void SmtpSend(const QString& host, int port)
{
    SmtpClient smtp;
    smtp.Settings = MailAt(host, port);
    smtp.Send("biuro@firma.pl", {"biuro@firma.pl"}, "Subject: x\r\n\r\nx\r\n");
}

void Pop3Login(const QString& host, int port)
{
    Pop3Client pop3;
    pop3.Settings = MailAt(host, port);
    pop3.Connect();
}

struct Protocol
{
    const char* Name;
    Attempt Try;
};

const Protocol kProtocols[] = {
    {"HTTPS", HttpsGet},
    {"FTP", FtpLogin},
    {"SMTP", SmtpSend},
    {"POP3", Pop3Login},
};

// The failure an attempt ends in; a test failure when it ends otherwise.
NetErrorInfo FailureOf(const Attempt& attempt, const QString& host, int port)
{
    try {
        attempt(host, port);
    } catch (const ENetError& e) {
        // One voice: a Polish sentence first, the technical text after it.
        EXPECT_FALSE(e.Sentence().isEmpty());
        EXPECT_TRUE(e.Message().startsWith(e.Sentence()));
        if (!e.Detail().isEmpty()) {
            EXPECT_TRUE(e.Message().endsWith(u"Szczegóły techniczne: "_s + e.Detail()));
        }
        return e.Info();
    }
    ADD_FAILURE() << "no failure";
    return {};
}

class NetFailures : public testing::Test
{
protected:
    void SetUp() override
    {
        FSaved = GetNetSettings();
        GetNetSettings().ReadTimeoutMs = 1000;
        GetNetSettings().ConnectTimeoutMs = 5000;
    }
    void TearDown() override { GetNetSettings() = FSaved; }

    NetSettings FSaved;
};

TEST_F(NetFailures, ConnectionFailuresAreOneClassInEveryProtocol)
{
    const LoopbackPort closed(LoopbackPort::Closed);
    const LoopbackPort silent(LoopbackPort::Silent);
    const LoopbackPort hangingUp(LoopbackPort::HangingUp);
    struct Case
    {
        const char* Name;
        QString Host;
        int Port;
        // Per protocol, in the order of kProtocols.
        NetFailure Expected[4];
        const char16_t* Sentence;
    };
    const Case cases[] = {
        {"unknown host",
         u"brak-takiego-serwera.invalid"_s,
         21,
         {NetFailure::UnknownHost, NetFailure::UnknownHost, NetFailure::UnknownHost,
          NetFailure::UnknownHost},
         u"Nie można połączyć się z serwerem brak-takiego-serwera.invalid: nie znaleziono "
         u"serwera o tej nazwie."},
        {"refused",
         u"127.0.0.1"_s,
         closed.Port(),
         {NetFailure::Refused, NetFailure::Refused, NetFailure::Refused, NetFailure::Refused},
         u"Serwer 127.0.0.1 odmówił połączenia."},
        {"silent",
         u"127.0.0.1"_s,
         silent.Port(),
         {NetFailure::TimedOut, NetFailure::TimedOut, NetFailure::TimedOut, NetFailure::TimedOut},
         u"Serwer 127.0.0.1 nie odpowiedział w wyznaczonym czasie."},
        {"hanging up",
         u"127.0.0.1"_s,
         hangingUp.Port(),
         {NetFailure::Tls, NetFailure::ConnectionLost, NetFailure::ConnectionLost,
          NetFailure::ConnectionLost},
         nullptr},
    };
    for (const Case& c : cases)
        for (size_t p = 0; p < std::size(kProtocols); ++p) {
            SCOPED_TRACE(std::string(c.Name) + " / " + kProtocols[p].Name);
            const NetErrorInfo info = FailureOf(kProtocols[p].Try, c.Host, c.Port);
            EXPECT_EQ(int(info.Failure), int(c.Expected[p])) << info.Detail.toStdString();
            EXPECT_EQ(info.Server, c.Host);
            if (c.Sentence) {
                EXPECT_TRUE(info.Sentence.startsWith(QString::fromUtf16(c.Sentence)))
                    << info.Sentence.toStdString();
            }
        }
}

TEST_F(NetFailures, ServersRefuseLoginsAndCommandsAndUntrustedCertificates)
{
    MailServers mail;
    const TlsPeer ftp(u"ftp_server.py"_s);
    const TlsPeer https(u"tls_echo.py"_s);
    // Wrong password: FTP, SMTP (STARTTLS, as the server asks for it), POP3.
    FtpConnectOptions ftpLogin;
    ftpLogin.Host = u"127.0.0.1"_s;
    ftpLogin.Port = ftp.Port();
    ftpLogin.Username = u"user"_s;
    ftpLogin.Password = "nie to";
    GetNetSettings().CaBundle = mail.CaPem();
    MailServerSettings smtpLogin = MailAt(u"127.0.0.1"_s, mail.SmtpPort());
    smtpLogin.Tls = MailTlsMode::Explicit;
    smtpLogin.Password = "nie to";
    MailServerSettings pop3Login = MailAt(u"127.0.0.1"_s, mail.Pop3Port());
    pop3Login.Tls = MailTlsMode::Explicit;
    pop3Login.Password = "nie to";
    pop3Login.ReadTimeoutMs = 30000; // dovecot answers a failed login after a delay
    struct Case
    {
        const char* Name;
        std::function<void()> Try;
        NetFailure Expected;
        const char16_t* Sentence;
    };
    const Case cases[] = {
        {"FTP login",
         [&] {
             FtpConnection c;
             c.Connect(ftpLogin);
         },
         NetFailure::LoginRefused,
         u"Serwer 127.0.0.1 odrzucił logowanie: nieprawidłowa nazwa użytkownika lub hasło."},
        {"SMTP login",
         [&] {
             SmtpClient c;
             c.Settings = smtpLogin;
             c.Send("biuro@firma.pl", {"biuro@firma.pl"}, "Subject: x\r\n\r\nx\r\n");
         },
         NetFailure::LoginRefused, u"Serwer 127.0.0.1 odrzucił logowanie"},
        {"POP3 login",
         [&] {
             Pop3Client c;
             c.Settings = pop3Login;
             c.Connect();
         },
         NetFailure::LoginRefused, u"Serwer 127.0.0.1 odrzucił logowanie"},
        {"SMTP login refused for another reason than the password",
         [&] {
             SmtpClient c;
             c.Settings = smtpLogin;
             c.Settings.Username = u"przegladarka"_s;
             c.Send("biuro@firma.pl", {"biuro@firma.pl"}, "Subject: x\r\n\r\nx\r\n");
         },
         NetFailure::ServerRefusal, u"Serwer 127.0.0.1 odrzucił żądanie (kod 534)"},
        {"FTP command",
         [&] {
             FtpConnection c;
             FtpConnectOptions right = ftpLogin;
             right.Password = "secret \xc4\x85";
             c.Connect(right);
             c.ChangeDir(u"brak"_s);
         },
         NetFailure::ServerRefusal, u"Serwer 127.0.0.1 odrzucił żądanie (kod 550)."},
        {"HTTPS unknown CA",
         [&] {
             GetNetSettings().CaBundle.clear();
             HttpsGet(u"127.0.0.1"_s, https.Port());
         },
         NetFailure::Certificate,
         u"Nie można bezpiecznie połączyć się z serwerem 127.0.0.1: jego certyfikat nie jest "
         u"zaufany"},
        {"POP3 unknown CA",
         [&] {
             GetNetSettings().CaBundle.clear();
             Pop3Client c;
             c.Settings = pop3Login;
             c.Connect();
         },
         NetFailure::Certificate, u"Nie można bezpiecznie połączyć się z serwerem 127.0.0.1"},
        {"SMTP unknown CA",
         [&] {
             GetNetSettings().CaBundle.clear();
             SmtpClient c;
             c.Settings = smtpLogin;
             c.Send("biuro@firma.pl", {"biuro@firma.pl"}, "Subject: x\r\n\r\nx\r\n");
         },
         NetFailure::Certificate, u"Nie można bezpiecznie połączyć się z serwerem 127.0.0.1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        GetNetSettings().CaBundle = mail.CaPem();
        NetErrorInfo info;
        try {
            c.Try();
            ADD_FAILURE() << "no failure";
        } catch (const ENetError& e) {
            info = e.Info();
            // Nothing of the login reaches the message.
            EXPECT_FALSE(e.Message().contains(u"nie to"_s));
            EXPECT_FALSE(e.Message().contains(u"secret"_s));
        }
        EXPECT_EQ(int(info.Failure), int(c.Expected)) << info.Detail.toStdString();
        EXPECT_TRUE(info.Sentence.startsWith(QString::fromUtf16(c.Sentence)))
            << info.Sentence.toStdString();
    }
}

// A reply is told by its code, by the table of its protocol: FTP's 421 is the server turning the
// session away for now (too many sessions here), not a time-out of the network; FTP's 430 a
// wrong login; SMTP's 530 a login the server wants and the account does not give; a recipient
// or a message the SMTP server refused is its refusal, not a broken connection.
TEST_F(NetFailures, EachProtocolTellsARefusalByItsCode)
{
    LG_REQUIRE(Vsftpd::Available(), Vsftpd::kRequirement);
    Vsftpd::Options oneSession;
    oneSession.Tls = false;
    oneSession.MaxPerIp = 1;
    const Vsftpd full(oneSession);
    // The one session the server allows, held until the end.
    QTcpSocket held;
    for (int attempt = 0; attempt < 50; ++attempt) {
        held.connectToHost(QHostAddress::LocalHost, quint16(full.Port()));
        ASSERT_TRUE(held.waitForConnected(5000));
        while (!held.canReadLine() && held.waitForReadyRead(5000)) {
        }
        if (held.readLine().startsWith("220"))
            break;
        // The server's own probe of its readiness still counted: once more.
        held.abort();
        QThread::msleep(100);
    }
    ASSERT_EQ(held.state(), QAbstractSocket::ConnectedState);
    const ScriptedPeer wrongLogin("220 ready",
                                  {"331 Password required", "430 Invalid username or password"});
    MailServers mail;
    GetNetSettings().CaBundle = mail.CaPem();
    struct Case
    {
        const char* Name;
        std::function<void()> Try;
        NetFailure Expected;
        int Code;
        const char16_t* Sentence;
    };
    // A message sent over TLS with the right login to a recipient the server answers for.
    const auto sendTo = [&mail](const char* recipient) {
        return [&mail, recipient] {
            SmtpClient c;
            c.Settings = MailAt(u"127.0.0.1"_s, mail.SmtpPort());
            c.Settings.Tls = MailTlsMode::Explicit;
            c.Settings.Password = "secret \xc4\x85";
            c.Send("biuro@firma.pl", {recipient}, "Subject: x\r\n\r\nx\r\n");
        };
    };
    const Case cases[] = {
        {"FTP 421",
         [&] {
             FtpConnectOptions options;
             options.Host = u"127.0.0.1"_s;
             options.Port = full.Port();
             options.Username = u"anonymous"_s;
             options.ReadTimeoutMs = 30000;
             FtpConnection c;
             c.Connect(options);
         },
         NetFailure::ServiceClosed, 421,
         u"Serwer 127.0.0.1 chwilowo nie obsługuje połączeń i zamknął połączenie (kod 421)"},
        {"FTP 430", [&] { FtpLogin(u"127.0.0.1"_s, wrongLogin.Port()); }, NetFailure::LoginRefused,
         430, u"Serwer 127.0.0.1 odrzucił logowanie: nieprawidłowa nazwa użytkownika lub hasło."},
        {"SMTP 530",
         [&] {
             SmtpClient c;
             c.Settings = MailAt(u"127.0.0.1"_s, mail.SmtpPort());
             c.Settings.Tls = MailTlsMode::Explicit;
             c.Settings.Username.clear();
             c.Settings.Password.clear();
             c.Send("biuro@firma.pl", {"biuro@firma.pl"}, "Subject: x\r\n\r\nx\r\n");
         },
         NetFailure::LoginRequired, 530,
         u"Serwer 127.0.0.1 wymaga logowania, którego konto nie przeprowadza (kod 530)."},
        {"SMTP 530, the login offered in the clear to a server that takes it only over TLS",
         [&] {
             SmtpClient c;
             c.Settings = MailAt(u"127.0.0.1"_s, mail.SmtpPort());
             c.Settings.Tls = MailTlsMode::None;
             c.Send("biuro@firma.pl", {"biuro@firma.pl"}, "Subject: x\r\n\r\nx\r\n");
         },
         NetFailure::LoginRequired, 530,
         u"Serwer 127.0.0.1 wymaga logowania, którego konto nie przeprowadza (kod 530)."},
        {"SMTP 552 to a recipient", sendTo("pelna@firma.pl"), NetFailure::MailboxFull, 552,
         u"Serwer 127.0.0.1 nie przyjął wiadomości (kod 552): skrzynka pocztowa odbiorcy jest "
         u"pełna."},
        {"SMTP 554 after the message", sendTo("odrzucona@firma.pl"), NetFailure::ServerRefusal, 554,
         u"Serwer 127.0.0.1 odrzucił żądanie (kod 554)."},
        // After the message 552 is told by its enhanced code: a full mailbox (5.2.2) or the
        // message over the server's limit (5.3.4), not a full disk; 451 a passing failure to try
        // again later.
        {"SMTP 552 5.2.2 after the message", sendTo("przepelniona@firma.pl"),
         NetFailure::MailboxFull, 552,
         u"Serwer 127.0.0.1 nie przyjął wiadomości (kod 552): skrzynka pocztowa odbiorcy jest "
         u"pełna."},
        {"SMTP 552 5.3.4 after the message", sendTo("zaduza@firma.pl"), NetFailure::TooLarge, 552,
         u"Serwer 127.0.0.1 nie przyjął wiadomości (kod 552): jest większa, niż serwer "
         u"przyjmuje."},
        {"SMTP 451 after the message", sendTo("pozniej@firma.pl"), NetFailure::Deferred, 451,
         u"Serwer 127.0.0.1 chwilowo nie mógł wykonać operacji (kod 451) z powodu przejściowego "
         u"błędu po swojej stronie. Nic nie zostało odrzucone na stałe: spróbuj ponownie później."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NetErrorInfo info;
        try {
            c.Try();
            ADD_FAILURE() << "no failure";
        } catch (const ENetError& e) {
            info = e.Info();
        }
        EXPECT_EQ(int(info.Failure), int(c.Expected)) << info.Detail.toStdString();
        EXPECT_EQ(info.ServerCode, c.Code);
        EXPECT_TRUE(info.Sentence.startsWith(QString::fromUtf16(c.Sentence)))
            << info.Sentence.toStdString();
        EXPECT_TRUE(info.Detail.contains(QString::number(c.Code))) << info.Detail.toStdString();
        for (const char16_t* wrong :
             {u"nie odpowiedział w wyznaczonym czasie", u"chwilowo nie może"})
            EXPECT_FALSE(info.Sentence.contains(QString::fromUtf16(wrong)));
    }
}

// A server that cannot check a login now says so; the user is told to try again later, not that
// a right password is wrong.
TEST_F(NetFailures, ALoginTheServerCannotCheckNowIsToldAsPassing)
{
    MailServers mail;
    mail.BreakPasswordFile();
    GetNetSettings().CaBundle = mail.CaPem();
    MailServerSettings smtp = MailAt(u"127.0.0.1"_s, mail.SmtpPort());
    smtp.Tls = MailTlsMode::Explicit;
    smtp.Username = u"chwilowo"_s;
    MailServerSettings pop3 = MailAt(u"127.0.0.1"_s, mail.Pop3Port());
    pop3.Tls = MailTlsMode::Explicit;
    pop3.ReadTimeoutMs = 30000;
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"SMTP",
         [&] {
             SmtpClient c;
             c.Settings = smtp;
             c.Send("biuro@firma.pl", {"biuro@firma.pl"}, "Subject: x\r\n\r\nx\r\n");
         }},
        {"POP3",
         [&] {
             Pop3Client c;
             c.Settings = pop3;
             c.Connect();
         }},
    };
    for (const auto& [what, attempt] : cases) {
        SCOPED_TRACE(what);
        try {
            attempt();
            ADD_FAILURE() << "no failure";
        } catch (const ENetError& e) {
            EXPECT_EQ(int(e.Info().Failure), int(NetFailure::LoginDeferred))
                << e.Info().Detail.toStdString();
            EXPECT_TRUE(e.Info().Sentence.startsWith(
                u"Serwer 127.0.0.1 chwilowo nie może sprawdzić logowania"_s))
                << e.Info().Sentence.toStdString();
            EXPECT_FALSE(e.Message().contains(u"nieprawidłowa nazwa użytkownika lub hasło"_s));
        }
    }
}

// Only a server that says the password is wrong ("[AUTH]", a plain refusal) has the user told
// so; a server's passing failure is told as passing, its lasting one as the server's own, and
// neither as a wrong user name or password. A command after the login that the server cannot do
// now, by its code or its words, is told as passing, to try later; any other refusal stays the
// server's refusal of the command.
TEST_F(NetFailures, APop3RefusalIsToldAsTheServerMeansIt)
{
    const struct
    {
        const char* Reply;
        NetFailure Expected;
        const char16_t* Sentence;
        bool Command = false; // met by a command after the login, not by the password
    } cases[] = {
        {"-ERR [AUTH] Authentication failed.", NetFailure::LoginRefused,
         u"Serwer 127.0.0.1 odrzucił logowanie: nieprawidłowa nazwa użytkownika lub hasło."},
        {"-ERR Invalid password", NetFailure::LoginRefused, u"Serwer 127.0.0.1 odrzucił logowanie"},
        {"-ERR", NetFailure::LoginRefused, u"Serwer 127.0.0.1 odrzucił logowanie"},
        {"-ERR Temporary authentication failure.", NetFailure::LoginDeferred,
         u"Serwer 127.0.0.1 chwilowo nie może sprawdzić logowania"},
        {"-ERR Authentication failed (this is not a temporary failure).", NetFailure::LoginRefused,
         u"Serwer 127.0.0.1 odrzucił logowanie: nieprawidłowa nazwa użytkownika lub hasło."},
        {"-ERR Login failed: temporary problem with the server", NetFailure::LoginDeferred,
         u"Serwer 127.0.0.1 chwilowo nie może sprawdzić logowania"},
        {"-ERR Invalid username or password, try again", NetFailure::LoginRefused,
         u"Serwer 127.0.0.1 odrzucił logowanie: nieprawidłowa nazwa użytkownika lub hasło."},
        {"-ERR Authentication failed, please try again", NetFailure::LoginRefused,
         u"Serwer 127.0.0.1 odrzucił logowanie: nieprawidłowa nazwa użytkownika lub hasło."},
        {"-ERR Login failed. Check your password and try again.", NetFailure::LoginRefused,
         u"Serwer 127.0.0.1 odrzucił logowanie: nieprawidłowa nazwa użytkownika lub hasło."},
        {"-ERR Authentication failed, please try again later", NetFailure::LoginDeferred,
         u"Serwer 127.0.0.1 chwilowo nie może sprawdzić logowania"},
        {"-ERR [IN-USE] Mailbox is locked by another session.", NetFailure::LoginDeferred,
         u"Serwer 127.0.0.1 chwilowo nie może sprawdzić logowania"},
        {"-ERR [SYS/TEMP] Temporary authentication failure.", NetFailure::LoginDeferred,
         u"Serwer 127.0.0.1 chwilowo nie może sprawdzić logowania"},
        {"-ERR [LOGIN-DELAY] Wait.", NetFailure::LoginDeferred,
         u"Serwer 127.0.0.1 chwilowo nie może sprawdzić logowania"},
        {"-ERR [SYS/PERM] Mailbox is broken.", NetFailure::ServerRefusal,
         u"Serwer 127.0.0.1 nie może zalogować użytkownika z powodu błędu po swojej stronie"},
        {"-ERR [UNKNOWN-CODE] Something else.", NetFailure::ServerRefusal,
         u"Serwer 127.0.0.1 nie może zalogować użytkownika z powodu błędu po swojej stronie"},
        {"-ERR [SYS/TEMP] Unable to read the mailbox.", NetFailure::Deferred,
         u"Serwer 127.0.0.1 chwilowo nie wykonał polecenia POP3", true},
        {"-ERR Mailbox busy, try again later", NetFailure::Deferred,
         u"Serwer 127.0.0.1 chwilowo nie wykonał polecenia POP3", true},
        {"-ERR No such message", NetFailure::ServerRefusal,
         u"Serwer 127.0.0.1 odrzucił polecenie POP3.", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.Command ? "a command: " : "the login: ") << c.Reply);
        // The user name is taken; the password, or the first command after it, meets the reply.
        const ScriptedPeer peer("+OK ready", c.Command ? QList<QByteArray>{"+OK", "+OK", c.Reply}
                                                       : QList<QByteArray>{"+OK", c.Reply});
        const NetErrorInfo info = FailureOf(
            [&c](const QString& host, int port) {
                Pop3Client pop3;
                pop3.Settings = MailAt(host, port);
                pop3.Connect();
                if (c.Command)
                    pop3.RetrieveHeader(1);
            },
            u"127.0.0.1"_s, peer.Port());
        EXPECT_EQ(int(info.Failure), int(c.Expected)) << info.Detail.toStdString();
        EXPECT_TRUE(info.Sentence.startsWith(QString::fromUtf16(c.Sentence)))
            << info.Sentence.toStdString();
    }
}

// Each protocol's reply codes, refusing a login or a command, as a server sends them. An SMTP
// server's enhanced status code in its line says what the reply code leaves open (a full mailbox,
// a full server, a message too large, or none of them); one that does not agree with the code,
// or is not whole, leaves the code to tell.
TEST(NetFailureTexts, ReplyCodesByProtocol)
{
    using P = ReplyProtocol;
    using F = NetFailure;
    struct Case
    {
        P Protocol;
        int Code;
        bool Login;
        bool Uploading;
        F Expected;
        const char* Reply = nullptr; // the refusal's line, where the caller knows it
    };
    const Case cases[] = {
        {P::Ftp, 421, false, false, F::ServiceClosed},
        {P::Ftp, 421, true, false, F::ServiceClosed},
        {P::Ftp, 430, true, false, F::LoginRefused},
        {P::Ftp, 530, true, false, F::LoginRefused},
        {P::Ftp, 530, false, false, F::LoginRefused},
        {P::Ftp, 0, true, false, F::LoginRefused},
        {P::Ftp, 434, true, false, F::LoginDeferred},
        {P::Ftp, 550, false, false, F::ServerRefusal},
        {P::Ftp, 552, false, true, F::DiskFull},
        {P::Ftp, 451, false, true, F::Deferred},
        {P::Ftp, 451, false, false, F::Deferred},
        {P::Ftp, 451, false, true, F::Deferred, "451 Local error in processing."},
        {P::Ftp, 451, false, true, F::DiskFull, "451 Failure writing to local file."},
        {P::Ftp, 451, false, true, F::DiskFull, "451 Insufficient disk space"},
        {P::Ftp, 451, false, false, F::Deferred, "451 Failure writing to local file."},
        {P::Ftp, 426, false, true, F::ConnectionLost},
        {P::Ftp, 426, false, false, F::ConnectionLost},
        // FTP has no enhanced codes.
        {P::Ftp, 552, false, true, F::DiskFull, "552 5.3.4 Too large"},
        {P::Smtp, 421, false, true, F::ServiceClosed},
        {P::Smtp, 454, true, true, F::LoginDeferred},
        {P::Smtp, 530, false, true, F::LoginRequired},
        {P::Smtp, 530, true, true, F::LoginRequired},
        {P::Smtp, 535, true, true, F::LoginRefused},
        {P::Smtp, 534, true, true, F::ServerRefusal},
        {P::Smtp, 430, true, true, F::LoginDeferred},
        {P::Smtp, 550, false, true, F::ServerRefusal},
        {P::Smtp, 452, false, true, F::DiskFull},
        {P::Smtp, 452, false, false, F::DiskFull},
        {P::Smtp, 552, false, false, F::DiskFull},
        {P::Smtp, 552, false, true, F::TooLarge},
        {P::Smtp, 451, false, true, F::Deferred},
        {P::Smtp, 451, false, false, F::ServerRefusal},
        {P::Smtp, 552, false, true, F::MailboxFull, "552 5.2.2 Mailbox full"},
        {P::Smtp, 552, false, false, F::MailboxFull, "552 5.2.2 Mailbox full"},
        {P::Smtp, 552, false, true, F::MailboxFull, "552-5.2.2 The mailbox is full"},
        {P::Smtp, 452, false, false, F::MailboxFull, "452 4.2.2 Mailbox full, try later"},
        {P::Smtp, 552, false, true, F::TooLarge, "552 5.3.4 Message size exceeds fixed limit"},
        {P::Smtp, 552, false, false, F::TooLarge, "552 5.3.4 Message size exceeds fixed limit"},
        {P::Smtp, 554, false, true, F::TooLarge, "554 5.2.3 Message too long"},
        {P::Smtp, 452, false, true, F::DiskFull, "452 4.3.1 Insufficient system storage"},
        {P::Smtp, 552, false, true, F::ServerRefusal, "552 5.7.1 Rejected by policy"},
        {P::Smtp, 452, false, false, F::ServerRefusal, "452 4.5.3 Too many recipients"},
        {P::Smtp, 535, true, false, F::LoginRefused,
         "535 5.7.8 Authentication credentials invalid"},
        {P::Smtp, 454, true, false, F::LoginDeferred, "454 4.7.0 Temporary authentication failure"},
        {P::Smtp, 421, false, false, F::ServiceClosed,
         "421 4.7.0 Try again later, closing connection"},
        {P::Smtp, 451, false, true, F::Deferred, "451 4.3.0 Temporary local problem"},
        // The enhanced code decides before the basic one, whatever its class; cut short to its
        // subject, the mailbox beside a code of storage is a full mailbox, and any other cancels
        // the basic code's guess.
        {P::Smtp, 552, false, true, F::MailboxFull, "552 4.2.2 Mailbox full"},
        {P::Smtp, 552, false, true, F::MailboxFull, "552 5.2 Mailbox full"},
        {P::Smtp, 452, false, false, F::MailboxFull, "452 4.2"},
        {P::Smtp, 550, false, true, F::ServerRefusal, "550 5.2 Mailbox unavailable"},
        {P::Smtp, 552, false, true, F::ServerRefusal, "552 5.3 Over the limit"},
        // Not an enhanced code of this reply: the code alone tells.
        {P::Smtp, 552, false, true, F::TooLarge, "552 5.2.2x Mailbox full"},
        {P::Smtp, 552, false, true, F::TooLarge, "552 3.2.2 Mailbox full"},
        {P::Smtp, 552, false, true, F::TooLarge, "552 5. Mailbox full"},
        {P::Smtp, 552, false, true, F::TooLarge, "552 Mailbox full"},
        {P::Smtp, 552, false, true, F::TooLarge, "550 5.2.2 Mailbox full"},
        {P::Smtp, 552, false, true, F::TooLarge, ""},
        {P::Http, 401, false, false, F::LoginRefused},
        {P::Http, 421, false, false, F::ServerRefusal},
        {P::Http, 530, false, false, F::ServerRefusal},
    };
    constexpr const char* kNames[] = {"FTP", "SMTP", "HTTP"};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << kNames[int(c.Protocol)] << ' ' << c.Code << (c.Login ? " login" : "")
                     << (c.Uploading ? " uploading" : "")
                     << (c.Reply ? std::string(" \"") + c.Reply + '"' : std::string()));
        const QByteArrayView reply = c.Reply ? QByteArrayView(c.Reply) : QByteArrayView();
        EXPECT_EQ(int(ReplyCodeFailure(c.Protocol, c.Code, c.Login, c.Uploading, reply)),
                  int(c.Expected));
    }
}

TEST(NetFailureTexts, HttpStatusesAndUnnamedServers)
{
    struct Case
    {
        int Status;
        NetFailure Expected;
        const char16_t* Sentence;
    };
    const Case cases[] = {
        {401, NetFailure::LoginRefused,
         u"Serwer api.example.pl odrzucił logowanie: nieprawidłowa nazwa użytkownika lub hasło."},
        {403, NetFailure::LoginRefused, nullptr},
        {507, NetFailure::DiskFull,
         u"Serwer api.example.pl nie zapisał danych (kod 507): najpewniej zabrakło na nim miejsca "
         u"na dysku."},
        {500, NetFailure::ServerRefusal, u"Serwer api.example.pl odrzucił żądanie (kod 500)."},
        {404, NetFailure::ServerRefusal, u"Serwer api.example.pl odrzucił żądanie (kod 404)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Status);
        const NetErrorInfo info = HttpStatusFailure(
            ServerOfUrl(u"https://api.example.pl:8443/a/b?x=1"_s), c.Status, u"Status"_s);
        EXPECT_EQ(int(info.Failure), int(c.Expected));
        const ENetError error(info);
        if (c.Sentence) {
            EXPECT_TRUE(error.Sentence().startsWith(QString::fromUtf16(c.Sentence)))
                << error.Sentence().toStdString();
        }
        EXPECT_TRUE(
            error.Message().endsWith(u"Szczegóły techniczne: HTTP %1 Status"_s.arg(c.Status)));
    }
    // A failure of no named server reads without the name.
    EXPECT_EQ(NetFailureSentence(NetFailure::BadReply, {}, 0),
              u"Serwer udzielił nieprawidłowej odpowiedzi."_s);
}

} // namespace
