// The SMTP and POP3 clients against real servers on loopback (aiosmtpd and dovecot).
#include "ChosenCertificate.h"
#include "MailServers.h"
#include "MimeMessage.h"
#include "Pop3Client.h"
#include "SmtpClient.h"

#include <QFile>

#include <functional>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Each test gets a new fixture object and with it its own servers and an empty mailbox, so message
// counts start from zero. The CA bundle is a process-wide setting, which is why it is set before
// each test and cleared after it.
class MailClients : public testing::Test
{
protected:
    void SetUp() override { GetNetSettings().CaBundle = FServers.CaPem(); }
    void TearDown() override { GetNetSettings().CaBundle.clear(); }

    MailServerSettings Smtp(MailTlsMode tls) const
    {
        MailServerSettings s;
        s.Host = u"127.0.0.1"_s;
        s.Port = tls == MailTlsMode::Implicit ? FServers.SmtpsPort() : FServers.SmtpPort();
        s.Username = u"user"_s;
        // The letter outside ASCII makes each successful login also check that the password
        // travels as UTF-8 bytes.
        s.Password = u"secret ą"_s.toUtf8();
        s.Tls = tls;
        s.MinTlsVersion = 1;
        s.ReadTimeoutMs = 30000;
        return s;
    }

    MailServerSettings Pop3(MailTlsMode tls) const
    {
        // Only the port differs from SMTP; both protocols share the user, the password and the TLS
        // mode.
        MailServerSettings s = Smtp(tls);
        s.Port = tls == MailTlsMode::Implicit ? FServers.Pop3sPort() : FServers.Pop3Port();
        return s;
    }

    QByteArray Message(const QString& subject, const QByteArray& data) const
    {
        OutgoingMessage m;
        m.FromAddress = "biuro@firma.pl";
        m.Recipients = {"biuro@firma.pl"};
        m.Subject = subject;
        m.BodyText = u"treść"_s;
        m.Attachments.push_back({subject, "application/zip", data});
        return ComposeMessage(m);
    }

    MailServers FServers;
};

TEST_F(MailClients, SendsOverBothTlsFormsAndReadsBackOverBoth)
{
    // Large enough that the message cannot fit in a single read or progress step.
    const QByteArray data(300000, 'z');
    SmtpClient smtp;
    qint64 sent = 0;
    for (const MailTlsMode tls : {MailTlsMode::Explicit, MailTlsMode::Implicit}) {
        smtp.Settings = Smtp(tls);
        smtp.Send("biuro@firma.pl", {"biuro@firma.pl"},
                  Message(tls == MailTlsMode::Explicit ? u"starttls"_s : u"implicit"_s, data),
                  [&](qint64 done) {
                      sent = done;
                      return true;
                  });
    }
    // The last count reported covers the whole composed message, headers and body text included,
    // so it must exceed the 300000 bytes of the attachment.
    EXPECT_GT(sent, data.size());
    ASSERT_EQ(FServers.MessageCount(), 2);

    for (const MailTlsMode tls : {MailTlsMode::Explicit, MailTlsMode::Implicit}) {
        SCOPED_TRACE(int(tls));
        Pop3Client pop3;
        pop3.Settings = Pop3(tls);
        pop3.Connect();
        const QStringList listing = pop3.Uidl();
        // An ASSERT, since the next check indexes the listing and must not run on an empty one.
        ASSERT_EQ(listing.size(), 2);
        EXPECT_TRUE(listing[0].startsWith(u"1 "_s));
        // The second message is the one sent over implicit TLS, as the loop above sends the
        // STARTTLS one first.
        const ReceivedMessage head = ParseMessage(pop3.RetrieveHeader(2), true);
        EXPECT_EQ(head.Subject, u"implicit"_s);
        const quint64 size = pop3.RetrieveMsgSize(1);
        qint64 received = 0;
        const QByteArray raw = pop3.Retrieve(1, [&](qint64 done) {
            received = done;
            return true;
        });
        // The size from LIST counts CRLF line ends and no dot stuffing, so equality shows that
        // Retrieve restored the lines exactly.
        EXPECT_EQ(quint64(raw.size()), size);
        EXPECT_EQ(received, raw.size());
        EXPECT_EQ(ParseMessage(raw).FirstAttachment()->Data, data);
        // Nothing was marked for deletion, so this QUIT leaves both messages for the second pass
        // of the loop.
        pop3.Disconnect();
        EXPECT_FALSE(pop3.Connected());
    }
}

// Follows the mailbox through three sessions of one client: the first marks two messages and is
// dropped, so 3 remain; the second marks one and ends with QUIT, so 2 remain; the third confirms
// it.
TEST_F(MailClients, DeletionsTakeEffectOnlyAtQuit)
{
    for (int i = 0; i < 3; ++i)
        FServers.Deliver(Message(u"m%1"_s.arg(i), "x"), u"m%1"_s.arg(i));
    Pop3Client pop3;
    pop3.Settings = Pop3(MailTlsMode::Explicit);
    pop3.Connect();
    pop3.Delete(1);
    pop3.Delete(2);
    pop3.Close(); // dropped without QUIT
    pop3.Connect();
    EXPECT_EQ(pop3.Uidl().size(), 3);
    pop3.Delete(1);
    EXPECT_THROW(pop3.Delete(1), EMailProtocolError); // already marked
    // There is no message 9. Neither this refusal nor the one before it ends the session: the QUIT
    // below still carries out the first deletion.
    EXPECT_THROW(pop3.RetrieveMsgSize(9), EMailProtocolError);
    pop3.Disconnect();
    pop3.Connect();
    EXPECT_EQ(pop3.Uidl().size(), 2);
    pop3.Disconnect();
    EXPECT_EQ(FServers.MessageCount(), 2);
}

TEST_F(MailClients, RefusedLoginsUntrustedServersAndAbortsFail)
{
    Pop3Client pop3;
    pop3.Settings = Pop3(MailTlsMode::Implicit);
    pop3.Settings.Password = "wrong";
    EXPECT_THROW(pop3.Connect(), EMailConnectError);
    EXPECT_FALSE(pop3.Connected());

    SmtpClient smtp;
    smtp.Settings = Smtp(MailTlsMode::Implicit);
    smtp.Settings.Password = "wrong";
    EXPECT_THROW(smtp.Send("a@b.pl", {"a@b.pl"}, Message(u"x"_s, "x")), EMailConnectError);

    // Servers whose certificate no trusted CA signed are not talked to.
    GetNetSettings().CaBundle.clear();
    // Fresh settings bring the right password back, so the missing CA is what makes the connection
    // fail here, not the login.
    pop3.Settings = Pop3(MailTlsMode::Explicit);
    EXPECT_THROW(pop3.Connect(), EMailConnectError);
    smtp.Settings = Smtp(MailTlsMode::Explicit);
    EXPECT_THROW(smtp.Send("a@b.pl", {"a@b.pl"}, Message(u"x"_s, "x")), EMailConnectError);
    GetNetSettings().CaBundle = FServers.CaPem();

    smtp.Settings = Smtp(MailTlsMode::Explicit);
    // Progress answers true while nothing has gone out and false from the first uploaded bytes on,
    // which stops the transfer part way through.
    EXPECT_THROW(smtp.Send("a@b.pl", {"a@b.pl"}, Message(u"x"_s, QByteArray(2000000, 'x')),
                           [](qint64 done) { return done == 0; }),
                 EMailAborted);
    // The line break would smuggle a second command into the envelope; the address check throws
    // before any connection is made.
    EXPECT_THROW(smtp.Send("a@b.pl\r\nRCPT TO:<x@y>", {"a@b.pl"}, "x"), ENetError);
    // The aborted message must not have been stored, nor any of the refused ones.
    EXPECT_EQ(FServers.MessageCount(), 0);

    FServers.Deliver(Message(u"big"_s, QByteArray(2000000, 'b')), u"big"_s);
    pop3.Settings = Pop3(MailTlsMode::Explicit);
    pop3.Connect();
    // The message is over 2000000 bytes, so refusing at 100000 stops the download long before its
    // end.
    EXPECT_THROW(pop3.Retrieve(1, [](qint64 done) { return done < 100000; }), EMailAborted);
}

// A mail server of the user's own: the account trusts the one certificate it chose, both for
// SMTP and POP3, in both TLS forms, whatever the trust store holds; any other is refused.
TEST_F(MailClients, AnAccountTrustsTheOneCertificateItChose)
{
    QFile ca(FServers.CaPem());
    ASSERT_TRUE(ca.open(QIODevice::ReadOnly));
    const std::optional<ChosenCertificate> chosen = ChosenCertificate::FromFile(ca.readAll());
    ASSERT_TRUE(chosen.has_value());
    // A second set of servers is started only for its certificate, a valid one that has nothing to
    // do with the servers being contacted.
    const MailServers other;
    QFile foreign(other.CaPem());
    ASSERT_TRUE(foreign.open(QIODevice::ReadOnly));
    const std::optional<ChosenCertificate> unrelated =
        ChosenCertificate::FromFile(foreign.readAll());
    ASSERT_TRUE(unrelated.has_value());
    // With no CA bundle set, the connections below can succeed only through the certificate chosen
    // in the account.
    GetNetSettings().CaBundle.clear();
    for (const MailTlsMode tls : {MailTlsMode::Explicit, MailTlsMode::Implicit}) {
        SCOPED_TRACE(int(tls));
        Pop3Client pop3;
        pop3.Settings = Pop3(tls);
        pop3.Settings.TrustedCertificate = chosen->Pem();
        pop3.Connect();
        pop3.Disconnect();
        SmtpClient smtp;
        smtp.Settings = Smtp(tls);
        smtp.Settings.TrustedCertificate = chosen->Pem();
        smtp.Send("biuro@firma.pl", {"biuro@firma.pl"}, Message(u"zaufany"_s, "x"));

        // The same clients are used again with just the certificate changed, so a refusal can come
        // from nothing else.
        pop3.Settings.TrustedCertificate = unrelated->Pem();
        smtp.Settings.TrustedCertificate = unrelated->Pem();
        for (const std::function<void()>& attempt : std::initializer_list<std::function<void()>>{
                 [&] { pop3.Connect(); },
                 [&] { smtp.Send("biuro@firma.pl", {"biuro@firma.pl"}, Message(u"x"_s, "x")); }}) {
            // EXPECT_THROW would check only the type; the kind of failure matters too, since a
            // refused login or an unreachable server must not pass for a rejected certificate.
            try {
                attempt();
                ADD_FAILURE() << "connected";
            } catch (const ENetError& e) {
                EXPECT_EQ(int(e.Failure()), int(NetFailure::Certificate))
                    << e.Message().toStdString();
            }
        }
    }
    // One message for each TLS form, both from the sends with the chosen certificate; the attempts
    // with the unrelated one delivered nothing.
    EXPECT_EQ(FServers.MessageCount(), 2);
}

} // namespace
