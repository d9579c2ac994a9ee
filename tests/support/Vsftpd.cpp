/*
 * Runs a private vsftpd for a test and takes it down again. The constructor lays out certificates,
 * the served folder and a configuration in a temporary directory, starts the process and returns
 * only after a connection to its port has succeeded. The other methods work from the process id of
 * the running server: its children in /proc are the sessions, and its root link leads to the
 * folder as the server sees it.
 */
#include "Vsftpd.h"

#include "TlsPeer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <signal.h>
#include <unistd.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// Reads the kernel's child list of the main thread of pid. A process that has already gone gives
// an empty list, just like one without children.
QList<qint64> ChildrenOf(qint64 pid)
{
    QList<qint64> children;
    QFile file(u"/proc/%1/task/%1/children"_s.arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return children;
    // Splitting an empty list still gives one empty part. It would convert to 0, and kill() with 0
    // signals the caller's whole process group.
    for (const QByteArray& part : file.readAll().simplified().split(' '))
        if (!part.isEmpty())
            children.append(part.toLongLong());
    return children;
}

} // namespace

bool Vsftpd::Available()
{
    return QFileInfo::exists(u"/usr/sbin/vsftpd"_s) && geteuid() == 0;
}

Vsftpd::Vsftpd(const Options& options)
{
    MakeTestCertificates(FDir.Path());
    QDir(FDir.Path()).mkpath(u"root/pub"_s);
    // Owner, user, group and other have one hex digit each in the Qt flags, so all of them may
    // write; the uploads arrive as the ftp user.
    QFile::setPermissions(FDir.File(u"root/pub"_s), QFileDevice::Permissions(0x7777));
    // Port 0 lets the system pick a free port. The probe must be closed before the server can
    // listen there.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    FPort = probe.serverPort();
    probe.close();
    const QString tls =
        options.Tls ? u"ssl_enable=YES\nimplicit_ssl=%1\nallow_anon_ssl=YES\n"
                      "force_anon_logins_ssl=YES\nforce_anon_data_ssl=YES\nrequire_ssl_reuse=YES\n"
                      "rsa_cert_file=%2\nrsa_private_key_file=%3\nssl_ciphers=HIGH\n"_s.arg(
                          options.ImplicitTls ? u"YES"_s : u"NO"_s, FDir.File(u"server.pem"_s),
                          FDir.File(u"server-key.pem"_s))
                    : u"ssl_enable=NO\n"_s;
    const QString config =
        u"listen=YES\nlisten_address=127.0.0.1\nlisten_port=%1\nbackground=NO\n"
        "anonymous_enable=YES\nlocal_enable=NO\nanon_root=%2\nno_anon_password=YES\n"
        "write_enable=YES\nanon_upload_enable=YES\nanon_mkdir_write_enable=YES\n"
        "anon_other_write_enable=YES\nanon_umask=022\nftp_username=ftp\n"
        "secure_chroot_dir=/var/run/vsftpd/empty\npasv_enable=YES\n"
        "pasv_address=127.0.0.1\nseccomp_sandbox=NO\nxferlog_enable=NO\n"_s.arg(FPort)
            .arg(FDir.File(u"root"_s)) +
        (options.MaxPerIp > 0 ? u"max_per_ip=%1\n"_s.arg(options.MaxPerIp) : QString()) + tls;
    FDir.Write(u"vsftpd.conf"_s, config.toUtf8());
    QDir().mkpath(u"/var/run/vsftpd/empty"_s);
    // The shell gets its values as $1 to $3, so no path needs quoting in the script. exec turns
    // the shell into vsftpd, which keeps FProcess.processId() the id of the server, as
    // KillSessions and PubPath need.
    if (options.DiskBytes > 0)
        // A mount of the server's own: nothing outside its namespace sees the small disk.
        FProcess.start(u"/usr/bin/unshare"_s,
                       {u"--mount"_s, u"--propagation"_s, u"private"_s, u"/bin/sh"_s, u"-c"_s,
                        u"mount -t tmpfs -o size=\"$1\" tmpfs \"$2\" && chmod 0777 \"$2\" && "
                        "exec /usr/sbin/vsftpd \"$3\""_s,
                        u"sh"_s, QString::number(options.DiskBytes), FDir.File(u"root/pub"_s),
                        FDir.File(u"vsftpd.conf"_s)});
    else
        FProcess.start(u"/usr/sbin/vsftpd"_s, {FDir.File(u"vsftpd.conf"_s)});
    if (!FProcess.waitForStarted(10000))
        throw std::runtime_error("cannot start vsftpd");
    // Ready once it accepts connections.
    for (int i = 0; i < 100; ++i) {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, quint16(FPort));
        if (socket.waitForConnected(100))
            return;
        // A server that has already ended will not start to listen, so the remaining tries are
        // skipped.
        if (FProcess.state() == QProcess::NotRunning)
            break;
        QThread::msleep(50);
    }
    // The destructor does not run after a throw from here; the QProcess member ends the process
    // when it is destroyed.
    throw std::runtime_error("vsftpd does not listen");
}

Vsftpd::~Vsftpd()
{
    // Sessions go first: once the server has ended, they can no longer be found as its children.
    KillSessions();
    FProcess.terminate();
    if (!FProcess.waitForFinished(5000)) {
        FProcess.kill();
        FProcess.waitForFinished(5000);
    }
}

QString Vsftpd::PubPath() const
{
    // The root link of a process resolves paths in its own mount namespace, so the small tmpfs of
    // DiskBytes is seen here too.
    return u"/proc/%1/root%2"_s.arg(FProcess.processId()).arg(FDir.File(u"root/pub"_s));
}

QStringList Vsftpd::PubEntries() const
{
    return QDir(PubPath()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

void Vsftpd::KillSessions()
{
    QList<qint64> pending = ChildrenOf(FProcess.processId());
    while (!pending.isEmpty()) {
        const qint64 pid = pending.takeLast();
        // The children are read before their parent is killed, since afterwards they would belong
        // to another process and be missed.
        pending.append(ChildrenOf(pid));
        ::kill(pid_t(pid), SIGKILL);
    }
}
