// The FTP transport against a real server (pyftpdlib) on loopback, plain and with explicit TLS
// whose CA is made for the test, and the listing parser over the forms servers write.
#include "ChosenCertificate.h"
#include "FtpTransport.h"
#include "RequiredTools.h"
#include "TlsPeer.h"
#include "Vsftpd.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Fifteen lines go in and twelve entries come out: the "total" line, the garbage line and the last
// line, which has no name, are dropped without an error.
TEST(FtpListing, ReadsTheUnixAndDosForms)
{
    // A fixed day makes the dates without a year predictable: Mar 05 falls in 2026, but Dec 31
    // would lie ahead of 10 March 2026 and so belongs to 2025.
    const QDate today(2026, 3, 10);
    // The lines cover what a split on blanks would get wrong: a size of 2^32, two blanks inside a
    // name, a device's number pair where the size would stand, and a missing group column. One
    // name is UTF-8, another has the byte b1, which is not valid UTF-8 and must be read as
    // Latin-1.
    const QByteArray listing =
        "total 12\r\n"
        "drwxr-xr-x   2 owner    group        4096 Mar 05 14:07 backup\r\n"
        "-rw-r--r--   1 owner    group  4294967296 Jan  2  2024 two  blanks\r\n"
        "lrwxrwxrwx   1 owner    group           6 Dec 31 23:59 link -> backup\r\n"
        "brw-rw----   1 root     disk     8,   0 Mar  1 10:00 sda\r\n"
        "crw-rw----   1 root     tty          0 Mar  1 10:00 tty\r\n"
        "prw-r--r--   1 owner    group           0 Mar  1 10:00 queue\r\n"
        "srwxr-xr-x   1 owner    group           0 Mar  1 10:00 sock\r\n"
        "-rw-r--r--   1 owner               17 Mar  1 10:00 no group\n"
        "-rw-r--r--   1 o g 5 Mar  1 10:00 za\xc5\xbc\xc3\xb3\xc5\x82\xc4\x87\n"
        "-rw-r--r--   1 o g 5 Mar  1 10:00 latin\xb1\n"
        "03-05-26  02:07PM       <DIR>          dos dir\r\n"
        "03-05-26  09:15AM                 1234 dos file.bck\r\n"
        "garbage line\r\n"
        "-rw-r--r--   1 o g 5 Mar  1 10:00\r\n";
    const std::vector<FtpListEntry> entries = ParseFtpListing(listing, today);
    struct Expected
    {
        const char16_t* Name;
        FtpEntryType Type;
        quint64 Size;
        QDateTime Modified;
    };
    // A line that gives a year has no time, so midnight is expected. Devices have size 0, since
    // their numbers are not a length, and 02:07PM becomes 14:07.
    const Expected expected[] = {
        {u"backup", fetDirectory, 4096, QDateTime(QDate(2026, 3, 5), QTime(14, 7))},
        {u"two  blanks", fetFile, 4294967296ull, QDateTime(QDate(2024, 1, 2), QTime(0, 0))},
        {u"link", fetSymbolicLink, 6, QDateTime(QDate(2025, 12, 31), QTime(23, 59))},
        {u"sda", fetBlockDevice, 0, QDateTime(QDate(2026, 3, 1), QTime(10, 0))},
        {u"tty", fetCharacterDevice, 0, QDateTime(QDate(2026, 3, 1), QTime(10, 0))},
        {u"queue", fetFifo, 0, QDateTime(QDate(2026, 3, 1), QTime(10, 0))},
        {u"sock", fetSocket, 0, QDateTime(QDate(2026, 3, 1), QTime(10, 0))},
        {u"no group", fetFile, 17, QDateTime(QDate(2026, 3, 1), QTime(10, 0))},
        {u"zażółć", fetFile, 5, QDateTime(QDate(2026, 3, 1), QTime(10, 0))},
        {u"latin±", fetFile, 5, QDateTime(QDate(2026, 3, 1), QTime(10, 0))},
        {u"dos dir", fetDirectory, 0, QDateTime(QDate(2026, 3, 5), QTime(14, 7))},
        {u"dos file.bck", fetFile, 1234, QDateTime(QDate(2026, 3, 5), QTime(9, 15))},
    };
    // This has to stop the test on a mismatch, because the loop below runs to entries.size() and
    // would read past the expected array if there were more entries.
    ASSERT_EQ(entries.size(), std::size(expected));
    for (size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(entries[i].Name, QString::fromUtf16(expected[i].Name));
        EXPECT_EQ(entries[i].Type, expected[i].Type);
        EXPECT_EQ(entries[i].Size, expected[i].Size);
        EXPECT_EQ(entries[i].Modified, expected[i].Modified);
    }
    EXPECT_EQ(entries[0].Permissions, u"drwxr-xr-x"_s);
    // The text after " -> " goes to LinkTarget, while the name checked above is "link" alone.
    EXPECT_EQ(entries[2].LinkTarget, u"backup"_s);
}

// A name counts as safe when it can be only one entry of the current directory and stays within
// one command line. A line break in it would start a second command on the control connection, as
// "a\r\nDELE x" shows.
TEST(FtpListing, RefusesNamesThatLeaveTheDirectoryOrBreakACommand)
{
    // The name with the zero character is built from a QChar, so that the character is surely part
    // of the string.
    for (const QString& name : {u""_s, u"."_s, u".."_s, u"a/b"_s, u"a\r\nDELE x"_s, u"a\nb"_s,
                                QString(QChar(0)) + u"x"_s})
        EXPECT_FALSE(IsSafeFtpName(name)) << name.toStdString();
    // Three dots, a blank, a backslash and Polish letters have no special meaning here, so
    // refusing them would lock the user out of ordinary files.
    for (const QString& name : {u"..."_s, u"a b"_s, u"a\\b"_s, u"zażółć"_s})
        EXPECT_TRUE(IsSafeFtpName(name)) << name.toStdString();
}

// GetNetSettings gives access to settings shared by the whole process. The fixture copies them
// before each test and writes them back afterwards, so a CA bundle or timeout set in one test,
// even one that fails halfway, does not reach the next.
class FtpServer : public testing::Test
{
protected:
    void SetUp() override { FSaved = GetNetSettings(); }
    void TearDown() override { GetNetSettings() = FSaved; }

    // The password ends with a two-byte UTF-8 letter, so a successful login also shows that the
    // bytes after ASCII arrive unchanged.
    static FtpConnectOptions Options(const TlsPeer& peer, FtpTlsMode tls = FtpTlsMode::None)
    {
        FtpConnectOptions options;
        options.Host = u"127.0.0.1"_s;
        options.Port = peer.Port();
        options.Username = u"user"_s;
        options.Password = "secret \xc4\x85";
        options.Tls = tls;
        options.ReadTimeoutMs = 30000;
        return options;
    }

    // Get hands over the file in pieces of its own choosing, so each is appended; the progress
    // callback returns true to let the transfer go on.
    static QByteArray Download(FtpConnection& ftp, const QString& name)
    {
        QByteArray bytes;
        ftp.Get(
            name, [&bytes](const char* data, qsizetype size) { bytes.append(data, size); },
            [](qint64) { return true; });
        return bytes;
    }

    // Put pulls its data: it asks the source for up to size bytes and is told the total
    // beforehand. The default progress callback lets every upload run to its end.
    static void Upload(
        FtpConnection& ftp, const QString& name, const QByteArray& bytes,
        const FtpProgress& progress = [](qint64) { return true; })
    {
        qsizetype at = 0;
        ftp.Put(
            [&](char* data, qsizetype size) {
                // The minimum keeps the copy inside the array. With 300000 bytes and at = 299000,
                // a request for 16384 gets 1000, and the next one gets 0, which marks the end.
                const qsizetype n = std::min(size, bytes.size() - at);
                memcpy(data, bytes.constData() + at, size_t(n));
                at += n;
                return n;
            },
            bytes.size(), name, progress);
    }

    NetSettings FSaved;
};

// One connection goes through the whole session, so each step starts from the directory and state
// that the previous one left. The order matters: the directory must be emptied before it can be
// removed.
TEST_F(FtpServer, WalksListsTransfersAndDeletesOnOneLogin)
{
    TlsPeer peer(u"ftp_server.py"_s);
    FtpConnection ftp;
    ftp.Connect(Options(peer));
    ASSERT_TRUE(ftp.IsConnected());
    EXPECT_EQ(ftp.CurrentPath(), u"/"_s);

    // Collecting by name makes the check independent of the order in which the server lists its
    // entries. A link to a directory must be told apart from a link to a file.
    std::map<QString, FtpEntryType> types;
    for (const FtpListEntry& e : ftp.List())
        types[e.Name] = e.Type;
    const std::map<QString, FtpEntryType> expected{{u"backup"_s, fetDirectory},
                                                   {u"backup-link"_s, fetSymbolicLinkToDirectory},
                                                   {u"notes-link"_s, fetSymbolicLink},
                                                   {u"notes.txt"_s, fetFile},
                                                   {u"queue"_s, fetFifo},
                                                   {u"socket"_s, fetSocket}};
    EXPECT_EQ(types, expected);

    ftp.ChangeDir(u"backup"_s);
    EXPECT_EQ(ftp.CurrentPath(), u"/backup"_s);
    ftp.MakeDir(u"nowy katalog"_s);
    ftp.ChangeDir(u"nowy katalog"_s);
    // Since 7 and 256 share no factor, i * 7 runs through all 256 byte values; i = 38 gives 266,
    // which is 10, a line feed. A transfer in text mode would alter such bytes.
    QByteArray payload(300000, '\0');
    for (int i = 0; i < payload.size(); ++i)
        payload[i] = char(i * 7);
    qint64 lastDone = 0;
    Upload(ftp, u"LG_120600_DAT_20260305140709_300000_007"_s, payload, [&lastDone](qint64 done) {
        lastDone = done;
        return true;
    });
    // The last progress report has to equal the full size, or a progress display would stop short
    // of the end.
    EXPECT_EQ(lastDone, payload.size());
    // The size is read from the server's own directory, so an upload and a download that err in
    // the same way cannot hide each other.
    EXPECT_EQ(
        QFile(peer.File(u"root/backup/nowy katalog/LG_120600_DAT_20260305140709_300000_007"_s))
            .size(),
        payload.size());
    EXPECT_EQ(Download(ftp, u"LG_120600_DAT_20260305140709_300000_007"_s), payload);

    ftp.ChangeDirUp();
    EXPECT_EQ(ftp.CurrentPath(), u"/backup"_s);
    EXPECT_THROW(ftp.RemoveDir(u"nowy katalog"_s), ENetError); // not empty
    ftp.ChangeDir(u"nowy katalog"_s);
    ftp.Delete(u"LG_120600_DAT_20260305140709_300000_007"_s);
    ftp.ChangeDirUp();
    ftp.RemoveDir(u"nowy katalog"_s);
    EXPECT_FALSE(QDir(peer.File(u"root/backup/nowy katalog"_s)).exists());

    // A refused change keeps the path; the connection stays usable.
    EXPECT_THROW(ftp.ChangeDir(u"missing"_s), ENetError);
    EXPECT_EQ(ftp.CurrentPath(), u"/backup"_s);
    ftp.ChangeDir(u"/"_s);
    EXPECT_EQ(ftp.CurrentPath(), u"/"_s);
    ftp.Noop();
    // A name that climbs out of the directory must fail without costing the session, as the next
    // check shows.
    EXPECT_THROW(ftp.Delete(u"../x"_s), ENetError);
    EXPECT_TRUE(ftp.IsConnected());
    ftp.Disconnect();
    EXPECT_FALSE(ftp.IsConnected());
}

// One connection object goes through a refused login, a good login and two uploads cut short. None
// of these may leave it unusable for the step that follows.
TEST_F(FtpServer, RefusesABadLoginAndStopsATransferOnRequest)
{
    TlsPeer peer(u"ftp_server.py"_s);
    FtpConnection ftp;
    FtpConnectOptions wrong = Options(peer);
    wrong.Password = "nope";
    EXPECT_THROW(ftp.Connect(wrong), ENetError);
    EXPECT_FALSE(ftp.IsConnected());

    // The same object logs in after the refusal, so a failed Connect must leave nothing behind
    // that blocks the next one.
    ftp.Connect(Options(peer));
    // At 8 MiB the file is far larger than the 65536 bytes at which the callback says stop, so the
    // upload is cut in the middle and not at its end.
    const QByteArray big(8 * 1024 * 1024, 'a');
    // A false from the callback must surface as EFtpAborted, which lets a caller tell the user's
    // own stop from a failure.
    EXPECT_THROW(Upload(ftp, u"cut.bin"_s, big, [](qint64 done) { return done < 65536; }),
                 EFtpAborted);
    // An exception of the progress callback leaves the call as it is.
    struct Stop
    {
    };
    // Stop has no base class, so the check passes only if that very exception comes out of Put,
    // neither swallowed nor turned into a network error.
    EXPECT_THROW(Upload(ftp, u"cut2.bin"_s, big,
                        [](qint64 done) -> bool {
                            // Waiting for done > 0 lets some data go out first, so the exception
                            // strikes a running transfer.
                            if (done > 0)
                                throw Stop();
                            return true;
                        }),
                 Stop);
    // The connection comes back for the next command.
    ftp.Noop();
    // Noop needs only the control connection; List also needs a new data connection, so together
    // they show that both recover.
    EXPECT_FALSE(ftp.List().empty());
}

// The upload's data is accepted and only the final reply reports the failure, so a client that
// looked no further than the data would report success.
TEST_F(FtpServer, AFailureAfterTheDataIsToldByItsMeaning)
{
    TlsPeer peer(u"ftp_server.py"_s);
    FtpConnection ftp;
    ftp.Connect(Options(peer));
    // The server's passing fault and a broken data connection: neither is a full disk, both may
    // pass, so each says to try again.
    const struct
    {
        const char16_t* Name;
        NetFailure Expected;
        const char* Reply;
    } cases[] = {
        {u"reply-451.bin", NetFailure::Deferred, "451"},
        {u"reply-426.bin", NetFailure::ConnectionLost, "426"},
    };
    // Both cases share one login: the Noop at the end of each turn proves that the failure did not
    // close the session, and the next upload relies on it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Reply);
        try {
            Upload(ftp, QString::fromUtf16(c.Name), QByteArray(4096, 'b'));
            ADD_FAILURE() << "the upload was taken for done";
        } catch (const ENetError& e) {
            // The enum values are compared as int so that a mismatch prints as plain numbers.
            EXPECT_EQ(int(e.Failure()), int(c.Expected));
            EXPECT_TRUE(e.Sentence().contains(u"spróbuj ponownie"_s)) << e.Message().toStdString();
            // The server's code has to survive in the technical text, since the sentence for the
            // user only gives its meaning.
            EXPECT_TRUE(e.Detail().contains(QString::fromLatin1(c.Reply)))
                << e.Detail().toStdString();
        }
        ftp.Noop();
    }
}

// Each turn starts a server of its own, first with explicit and then with implicit TLS, and takes
// it through three logins: with the right CA, without it, and without TLS. Only the first may
// succeed.
TEST_F(FtpServer, TlsVerifiesTheServerAndResumesItsSession)
{
    LG_REQUIRE(Vsftpd::Available(), Vsftpd::kRequirement);
    for (const bool implicitTls : {false, true}) {
        SCOPED_TRACE(implicitTls);
        Vsftpd::Options tls;
        tls.ImplicitTls = implicitTls;
        Vsftpd server(tls);
        FtpConnectOptions options;
        options.Host = u"127.0.0.1"_s;
        options.Port = server.Port();
        options.Username = u"anonymous"_s;
        options.Tls = implicitTls ? FtpTlsMode::Implicit : FtpTlsMode::Explicit;
        options.MinTlsVersion = 1; // a least version: the server's TLS 1.2 and later pass
        options.ReadTimeoutMs = 30000;
        // This must come before Connect, because the server's certificate is signed by a CA made
        // for the test, which the system does not know.
        GetNetSettings().CaBundle = server.CaPem();
        FtpConnection ftp;
        ftp.Connect(options);
        ftp.ChangeDir(u"pub"_s);
        const QByteArray payload(200000, 'z');
        // The upload, the download and the listing each open a data connection of their own, so
        // TLS has to work there as well as on the control connection.
        Upload(ftp, u"secure.bin"_s, payload);
        EXPECT_EQ(QFileInfo(server.PubPath() + u"/secure.bin"_s).size(), payload.size());
        EXPECT_EQ(Download(ftp, u"secure.bin"_s), payload);
        // The server is new in each turn, so the uploaded file is the only entry in the directory.
        ASSERT_EQ(ftp.List().size(), 1u);
        ftp.Disconnect();

        // Trusting the system's CAs only, the test CA's certificate is refused.
        GetNetSettings().CaBundle.clear();
        // The options are the ones that worked a moment ago and only the bundle has changed, so
        // the refusal can come only from the check of the certificate.
        EXPECT_THROW(ftp.Connect(options), ENetError);
        EXPECT_FALSE(ftp.IsConnected());
        // The server asks for TLS: a plain login is refused (on the implicit port the greeting
        // never comes).
        GetNetSettings().CaBundle = server.CaPem();
        // A client without TLS would wait for the implicit port's greeting until the timeout, so
        // the wait is cut to two seconds. The value stays for the next turn too, as only TearDown
        // puts the old one back.
        GetNetSettings().ConnectTimeoutMs = 2000;
        options.Tls = FtpTlsMode::None;
        EXPECT_THROW(ftp.Connect(options), ENetError);
    }
}

// A server with a certificate of its own: the account trusts that one certificate (the server's
// or its CA's), the trust store plays no part, and any other certificate is refused still.
TEST_F(FtpServer, AnAccountTrustsTheOneCertificateItChose)
{
    LG_REQUIRE(Vsftpd::Available(), Vsftpd::kRequirement);
    Vsftpd server{Vsftpd::Options()};
    // A second set of certificates, unrelated to the server's, supplies the choices that must be
    // refused.
    TempDir other;
    MakeTestCertificates(other.Path());
    // With the bundle empty, a connection that succeeds owes it to the chosen certificate alone.
    GetNetSettings().CaBundle.clear();
    FtpConnectOptions options;
    options.Host = u"127.0.0.1"_s;
    options.Port = server.Port();
    options.Username = u"anonymous"_s;
    options.Tls = FtpTlsMode::Explicit;
    options.ReadTimeoutMs = 30000;
    struct Case
    {
        QString Chosen;
        bool Trusted;
    };
    const Case cases[] = {
        {server.ServerCertificatePem(), true},
        {server.CaPem(), true},
        {other.File(u"server.pem"_s), false},
        {other.File(u"ca.pem"_s), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Chosen.toStdString());
        QFile file(c.Chosen);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const std::optional<ChosenCertificate> chosen = ChosenCertificate::FromFile(file.readAll());
        ASSERT_TRUE(chosen.has_value());
        // The options outlive the turn, so each case has to replace the certificate of the one
        // before.
        options.TrustedCertificate = chosen->Pem();
        // A new connection for each case keeps an earlier accepted session from helping a later
        // one.
        FtpConnection ftp;
        if (c.Trusted) {
            ftp.Connect(options);
            ftp.ChangeDir(u"pub"_s);
            // Nothing was uploaded to this server, so the list is empty; the call still proves
            // that a data connection works under the chosen certificate.
            EXPECT_TRUE(ftp.List().empty());
        } else {
            try {
                ftp.Connect(options);
                ADD_FAILURE() << "connected";
            } catch (const ENetError& e) {
                // The failure must be classed as Certificate, not as a general TLS fault, so that
                // the user learns which setting to look at.
                EXPECT_EQ(int(e.Failure()), int(NetFailure::Certificate))
                    << e.Message().toStdString();
            }
        }
    }
}

// The chosen certificate's fingerprint is the one openssl shows, from a PEM or a DER file, and it
// survives the account's stored form; a file of anything else is refused.
TEST(ChosenCertificates, ReadFingerprintAndStore)
{
    TempDir dir;
    MakeTestCertificates(dir.Path());
    QProcess openssl;
    openssl.start(u"openssl"_s, {u"x509"_s, u"-in"_s, dir.File(u"server.pem"_s), u"-noout"_s,
                                 u"-fingerprint"_s, u"-sha256"_s});
    ASSERT_TRUE(openssl.waitForFinished(30000) && openssl.exitCode() == 0);
    // openssl prints a label, "=" and the fingerprint; section keeps what follows the first "=",
    // and trimmed drops the line end.
    const QString expected =
        QString::fromLatin1(openssl.readAllStandardOutput()).section(u'=', 1).trimmed();
    QProcess der;
    // Without an output file, openssl writes the DER bytes to standard output, where the loop
    // below picks them up.
    der.start(u"openssl"_s,
              {u"x509"_s, u"-in"_s, dir.File(u"server.pem"_s), u"-outform"_s, u"DER"_s});
    ASSERT_TRUE(der.waitForFinished(30000) && der.exitCode() == 0);
    QFile pem(dir.File(u"server.pem"_s));
    ASSERT_TRUE(pem.open(QIODevice::ReadOnly));
    for (const QByteArray& bytes : {pem.readAll(), der.readAllStandardOutput()}) {
        const std::optional<ChosenCertificate> chosen = ChosenCertificate::FromFile(bytes);
        ASSERT_TRUE(chosen.has_value());
        // PEM and DER hold the same certificate, so both must give the same fingerprint, in
        // openssl's own notation.
        EXPECT_EQ(chosen->Sha256Fingerprint(), expected);
        EXPECT_EQ(chosen->Subject(), u"127.0.0.1"_s);
        const std::optional<ChosenCertificate> stored =
            ChosenCertificate::FromStored(chosen->Stored());
        ASSERT_TRUE(stored.has_value());
        EXPECT_EQ(stored->Sha256Fingerprint(), expected);
    }
    // An empty file, a PEM header without its end and 4096 bytes of plain text must each give no
    // value.
    for (const QByteArray& bytes :
         {QByteArray(), QByteArray("-----BEGIN CERTIFICATE-----\nAAAA\n"), QByteArray(4096, 'x')})
        EXPECT_FALSE(ChosenCertificate::FromFile(bytes).has_value());
    // The "!" belongs to no base64 alphabet, so a damaged setting has to read as no certificate.
    EXPECT_FALSE(ChosenCertificate::FromStored(u"nie-base64!"_s).has_value());
}

// A certificate whose signature algorithm is damaged is read, but its stored form would not be:
// it is refused when chosen, with the reason, never kept to drop out of the account later.
TEST(ChosenCertificates, OneWhoseStoredFormWouldNotReadBackIsRefused)
{
    TempDir dir;
    MakeTestCertificates(dir.Path());
    QFile pem(dir.File(u"ca.pem"_s));
    ASSERT_TRUE(pem.open(QIODevice::ReadOnly));
    const std::optional<ChosenCertificate> sound = ChosenCertificate::FromFile(pem.readAll());
    ASSERT_TRUE(sound.has_value());
    // The stored form is base64 of the DER bytes, which lets the test damage the certificate at a
    // known place.
    QByteArray der = QByteArray::fromBase64(sound->Stored().toLatin1());
    // The outer signature algorithm (sha256WithRSAEncryption, NULL) written over with text.
    const qsizetype algorithm = der.lastIndexOf(QByteArray::fromHex("06092a864886f70d01010b0500"));
    ASSERT_GT(algorithm, 0);
    // Nine bytes replace nine, so the lengths of the enclosing DER structures still hold. The
    // identifier's tag, length and first byte stay, and the text covers its other eight bytes and
    // the tag of the NULL.
    der.replace(algorithm + 3, 9, "-----END ");
    QString refusal;
    EXPECT_FALSE(ChosenCertificate::FromFile(der, &refusal).has_value());
    EXPECT_TRUE(refusal.startsWith(u"Certyfikat w wybranym pliku jest uszkodzony"_s))
        << refusal.toStdString();
    // The same string is passed again, so this call must overwrite the earlier reason. A damaged
    // certificate and a file without one get different sentences.
    EXPECT_FALSE(ChosenCertificate::FromFile("nic", &refusal).has_value());
    EXPECT_EQ(refusal, u"Wybrany plik nie zawiera certyfikatu (w postaci PEM ani DER)."_s);
}

} // namespace
