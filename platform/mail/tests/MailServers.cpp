/*
 * Runs a Python SMTP server and dovecot as child processes over one Maildir in a temporary folder,
 * so that mail tests talk to real servers. The constructor makes the certificates, then the
 * Maildir, then starts SMTP and last dovecot, because both servers read files the earlier steps
 * leave in FDir. A step that fails there throws std::runtime_error. Run as root, the mailbox is
 * handed to dovecot's user, FUid and FGid; otherwise everything stays with the current user.
 */
#include "MailServers.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <stdexcept>
#include <utility>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Port 0 lets the system choose. The probe closes on return, so the port is only likely to be free
// when dovecot binds it; StartDovecot() retries for that reason.
int FreePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// Whether the server started as process listens on port; false as soon as it has exited.
bool Listens(const QProcess& process, int port)
{
    // Refused connections fail at once, so 200 tries with 50 ms pauses take about 10 s; if each
    // also waits out its 100 ms, about 30 s.
    for (int i = 0; i < 200 && process.state() != QProcess::NotRunning; ++i) {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, quint16(port));
        if (socket.waitForConnected(100))
            return true;
        QThread::msleep(50);
    }
    return false;
}

void ChownTree(const QString& path, unsigned uid, unsigned gid)
{
    if (::chown(QFile::encodeName(path).constData(), uid, gid) != 0)
        throw std::runtime_error("cannot hand the mailbox to dovecot's user");
    // Hidden adds the dot files that Qt leaves out by default. Without NoDotAndDotDot the
    // recursion would enter "." again and never end.
    const QFileInfoList entries =
        QDir(path).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QFileInfo& entry : entries)
        if (entry.isDir() && !entry.isSymLink())
            ChownTree(entry.filePath(), uid, gid);
        else if (::chown(QFile::encodeName(entry.filePath()).constData(), uid, gid) != 0)
            throw std::runtime_error("cannot hand the mailbox to dovecot's user");
}

// dovecot's user: dovecot gives no mailbox to root, so as root the mailbox is its own user's.
std::pair<unsigned, unsigned> ServerUser()
{
    // Only root can give files away or switch users, so without root the servers and the mailbox
    // share the current user.
    if (geteuid() != 0)
        return {geteuid(), getegid()};
    const passwd* user = getpwnam("dovecot");
    if (!user)
        throw std::runtime_error("dovecot's user is missing");
    return {user->pw_uid, user->pw_gid};
}

// Whether every folder from path up to the root lets the user through.
bool ReachableBy(const QString& path, unsigned uid, unsigned gid)
{
    for (QDir dir(QFileInfo(path).absoluteFilePath());;) {
        struct stat st = {};
        if (::stat(QFile::encodeName(dir.absolutePath()).constData(), &st) != 0)
            return false;
        // As in the kernel, the first class that matches decides alone: an owner without the x bit
        // is turned away even where others have it. A root folder of mode 0700 therefore stops
        // dovecot's user, who falls to S_IXOTH.
        const mode_t through = st.st_uid == uid ? S_IXUSR : st.st_gid == gid ? S_IXGRP : S_IXOTH;
        if (!(st.st_mode & through))
            return false;
        if (dir.isRoot())
            return true;
        dir.cdUp();
    }
}

// The system's temporary folder, unless dovecot's user cannot reach it (a private TMPDIR of
// root's): then the shared one every user reaches.
QString ServerReachableTemp(unsigned uid, unsigned gid)
{
    const QString temp = QDir::tempPath();
    return ReachableBy(temp, uid, gid) ? temp : u"/tmp"_s;
}

} // namespace

// Members are initialized in the order the class declares them, so FUid and FGid must stay
// declared before FDir, whose place depends on them.
MailServers::MailServers()
    : FUid(ServerUser().first), FGid(ServerUser().second), FDir(ServerReachableTemp(FUid, FGid))
{
    QProcess ca;
    ca.start(u"/usr/bin/python3"_s,
             {u"-c"_s,
              u"import sys; sys.path.insert(0, sys.argv[1]); import tls_echo; "
              "tls_echo.make_ca_and_server(sys.argv[2])"_s,
              QStringLiteral(LG_PEERS_DIR), FDir.Path()});
    // waitForFinished() is false also when python3 could not be started at all.
    if (!ca.waitForFinished(60000) || ca.exitCode() != 0)
        throw std::runtime_error("cannot make the test CA");
    for (const char* sub : {"cur", "new", "tmp"})
        QDir().mkpath(Maildir() + u'/' + QLatin1StringView(sub));
    if (geteuid() == 0) {
        // Qt gives each hex digit to owner, user, group and other, so 0x7755 is mode 0755:
        // dovecot's user may pass through the folder but not write in it.
        QFile::setPermissions(FDir.Path(), QFileDevice::Permissions(0x7755));
        ChownTree(Maildir(), FUid, FGid);
    }
    StartSmtp();
    StartDovecot();
}

MailServers::~MailServers()
{
    Stop(FSmtp);
    Stop(FDovecot);
}

// Asks the process to end and kills it only after 10 s, since a killed dovecot could leave its own
// child processes behind. A process that never started is left alone, so this can follow any
// failed attempt.
void MailServers::Stop(QProcess& process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

void MailServers::StartSmtp()
{
    // With -u Python does not buffer its output; otherwise the port line could sit in the pipe's
    // buffer and the wait below would run out.
    FSmtp.start(u"/usr/bin/python3"_s,
                {u"-u"_s, QStringLiteral(LG_PEERS_DIR "/smtp_server.py"), FDir.Path(), Maildir(),
                 FDir.File(u"server.pem"_s), FDir.File(u"server-key.pem"_s)});
    if (!FSmtp.waitForStarted(10000))
        throw std::runtime_error("cannot start the SMTP server");
    QByteArray line;
    // The line may arrive in pieces, so they are gathered up to the line break. "PORT 40001 40002"
    // then gives FSmtpPort 40001 and FSmtpsPort 40002.
    while (!line.contains('\n')) {
        if (!FSmtp.waitForReadyRead(60000))
            throw std::runtime_error("the SMTP server did not announce its ports: " +
                                     FSmtp.readAllStandardError().toStdString());
        line += FSmtp.readAllStandardOutput();
    }
    const QList<QByteArray> words = line.trimmed().split(' ');
    if (words.size() != 3 || words[0] != "PORT")
        throw std::runtime_error("the SMTP server said " + line.toStdString());
    FSmtpPort = words[1].toInt();
    FSmtpsPort = words[2].toInt();
}

void MailServers::StartDovecot()
{
    // A port probed free can be taken by another test's server before dovecot binds it; dovecot
    // then exits, and it starts again on other ports.
    for (int attempt = 1;; ++attempt) {
        FPop3Port = FreePort();
        FPop3sPort = FreePort();
        StartDovecotOnPorts();
        if (Listens(FDovecot, FPop3Port) && Listens(FDovecot, FPop3sPort))
            return;
        // The failed server must be gone before the same QProcess can start again. The third
        // failure throws with dovecot's log, so there are at most three starts.
        Stop(FDovecot);
        if (attempt == 3)
            throw std::runtime_error("dovecot does not listen: " + Log().toStdString());
    }
}

void MailServers::StartDovecotOnPorts()
{
    // mkpath() succeeds on a folder that exists, so a repeated attempt can pass through here
    // again.
    QDir().mkpath(FDir.File(u"run"_s));
    QDir().mkpath(FDir.File(u"home"_s));
    if (geteuid() == 0)
        ChownTree(FDir.File(u"home"_s), FUid, FGid);
    // dovecot's login check runs as its user and reads this file whatever the umask.
    QFile::setPermissions(FDir.Write(u"passwd"_s, "user:{PLAIN}secret \xc4\x85::::::\n"),
                          QFileDevice::Permissions(0x6644));
    const QString self = QString::fromLocal8Bit(getpwuid(geteuid())->pw_name);
    const QString loginUser = geteuid() == 0 ? u"dovenull"_s : self;
    const QString internalUser = geteuid() == 0 ? u"dovecot"_s : self;
    // Each arg() call fills the lowest numbers left: the first takes %1 to %7, FUid %8, FGid %9,
    // the next pair %10 and %11, and the ports %12 and %13. Reordering the calls would shift
    // values silently. The %u stays for dovecot, as it is no number.
    const QString config =
        u"base_dir = %1\nstate_dir = %1\nlog_path = %2\ninfo_log_path = %2\n"
        "protocols = pop3\nlisten = 127.0.0.1\nssl = yes\nssl_cert = <%3\nssl_key = <%4\n"
        "ssl_min_protocol = TLSv1.2\ndisable_plaintext_auth = no\nauth_mechanisms = plain\n"
        "default_login_user = %5\ndefault_internal_user = %6\nfirst_valid_uid = 1\n"
        "passdb {\n  driver = passwd-file\n  args = scheme=PLAIN username_format=%u %7\n}\n"
        "userdb {\n  driver = static\n  args = uid=%8 gid=%9 home=%10 mail=maildir:%11\n}\n"
        "service pop3-login {\n  inet_listener pop3 {\n    address = 127.0.0.1\n"
        "    port = %12\n  }\n  inet_listener pop3s {\n    address = 127.0.0.1\n"
        "    port = %13\n    ssl = yes\n  }\n}\n"_s
            .arg(FDir.File(u"run"_s), FDir.File(u"dovecot.log"_s), FDir.File(u"server.pem"_s),
                 FDir.File(u"server-key.pem"_s), loginUser, internalUser, FDir.File(u"passwd"_s))
            .arg(FUid)
            .arg(FGid)
            .arg(FDir.File(u"home"_s), Maildir())
            .arg(FPop3Port)
            .arg(FPop3sPort);
    // Apart from the arguments above: arg() would read "%08" as a placeholder.
    FDir.Write(u"dovecot.conf"_s, config.toUtf8() + "pop3_uidl_format = %08Xu%08Xv\n");
    // -F keeps dovecot from detaching, which would leave FDovecot holding a process that has
    // already exited. A successful start does not yet mean open ports; Listens() checks those.
    FDovecot.start(u"/usr/sbin/dovecot"_s, {u"-F"_s, u"-c"_s, FDir.File(u"dovecot.conf"_s)});
    if (!FDovecot.waitForStarted(10000))
        throw std::runtime_error("cannot start dovecot");
}

// As root the file stays root's own with mode 0600, closed to dovecot's user. Otherwise that user
// owns the file, so even the owner's rights must go.
void MailServers::BreakPasswordFile()
{
    const QString path = FDir.File(u"passwd"_s);
    if (geteuid() == 0)
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    else
        QFile::setPermissions(path, QFileDevice::Permissions());
}

// The name becomes the file name in new/, so delivering twice under one name replaces the first
// message. As root the file is handed over, or dovecot's user could be unable to read it.
void MailServers::Deliver(const QByteArray& message, const QString& name)
{
    const QString path = Maildir() + u"/new/"_s + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(message) != message.size())
        throw std::runtime_error("cannot deliver a test message");
    file.close();
    if (geteuid() == 0 && ::chown(QFile::encodeName(path).constData(), FUid, FGid) != 0)
        throw std::runtime_error("cannot hand a test message to dovecot's user");
}

// dovecot moves messages from new/ to cur/ once it has seen them, so only the sum stays steady
// across a session.
int MailServers::MessageCount() const
{
    return int(QDir(Maildir() + u"/new"_s).entryList(QDir::Files).size() +
               QDir(Maildir() + u"/cur"_s).entryList(QDir::Files).size());
}

QString MailServers::Log() const
{
    // Before dovecot has written a log the open fails and the result is an empty string.
    QFile file(FDir.File(u"dovecot.log"_s));
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}
