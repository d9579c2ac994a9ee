/*
 * Runs a Python peer as a child process and learns its port from the first line it prints. The
 * constructor returns only once that line has come, so BaseUrl is usable straight away. The
 * destructor ends the process before the work folder goes.
 */
#include "TlsPeer.h"

#include <stdexcept>

TlsPeer::TlsPeer(const QString& script, const QStringList& args)
{
    const QString path = QStringLiteral(LG_PEERS_DIR "/") + script;
    FProcess.setProcessChannelMode(QProcess::SeparateChannels);
    // With -u Python does not buffer its output, so the port line arrives at once.
    FProcess.start(QStringLiteral("/usr/bin/python3"),
                   QStringList{QStringLiteral("-u"), path, FDir.Path()} + args);
    if (!FProcess.waitForStarted(10000))
        throw std::runtime_error("cannot start /usr/bin/python3 for a fake peer");
    QByteArray line;
    // The line may come in pieces. The 60 seconds apply to each wait, not to the whole loop.
    while (!line.contains('\n')) {
        if (!FProcess.waitForReadyRead(60000))
            throw std::runtime_error(
                "fake peer " + script.toStdString() +
                " did not announce its port: " + FProcess.readAllStandardError().toStdString());
        line += FProcess.readAllStandardOutput();
    }
    const QByteArray first = line.left(line.indexOf('\n')).trimmed();
    if (!first.startsWith("PORT "))
        throw std::runtime_error("fake peer said " + first.toStdString());
    FPort = first.mid(5).toInt();
}

TlsPeer::~TlsPeer()
{
    // Asks politely first, and kills after five seconds without an end.
    FProcess.terminate();
    if (!FProcess.waitForFinished(5000)) {
        FProcess.kill();
        FProcess.waitForFinished(5000);
    }
}

QString TlsPeer::BaseUrl() const
{
    return QStringLiteral("https://127.0.0.1:%1").arg(FPort);
}

QString TlsPeer::Log()
{
    // Reading empties the process's buffer, so FLog gathers the pieces and each call returns the
    // log from the start.
    FLog += FProcess.readAllStandardError();
    return QString::fromUtf8(FLog);
}

void MakeTestCertificates(const QString& folder)
{
    QProcess make;
    // After -c, argv[1] is the first argument behind the code: the peers' folder, then the output
    // folder.
    make.start(QStringLiteral("/usr/bin/python3"),
               {QStringLiteral("-c"),
                QStringLiteral("import sys; sys.path.insert(0, sys.argv[1]); import tls_echo; "
                               "tls_echo.make_ca_and_server(sys.argv[2])"),
                QStringLiteral(LG_PEERS_DIR), folder});
    if (!make.waitForFinished(60000) || make.exitCode() != 0)
        throw std::runtime_error("cannot make the test certificates");
}
