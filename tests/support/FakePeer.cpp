/*
 * Starts a Python script as a child process, learns its port from the first output line and ends
 * the process on destruction.
 */
#include "FakePeer.h"

#include <stdexcept>

FakePeer::FakePeer(const QString& script, const QStringList& args)
{
    const QString path = QStringLiteral(LG_PEERS_DIR "/") + script;
    FProcess.setProcessChannelMode(QProcess::SeparateChannels);
    // With -u Python does not buffer its output, so the port line arrives while the script keeps
    // running.
    FProcess.start(QStringLiteral("python3"), QStringList{QStringLiteral("-u"), path} + args);
    if (!FProcess.waitForStarted(10000))
        throw std::runtime_error("cannot start python3 for a fake peer");
    QByteArray line;
    // A read may bring only part of the line, so pieces are joined until a newline; the limit
    // applies to each wait.
    while (!line.contains('\n')) {
        if (!FProcess.waitForReadyRead(20000))
            throw std::runtime_error(
                "fake peer " + script.toStdString() +
                " did not announce its port: " + FProcess.readAllStandardError().toStdString());
        line += FProcess.readAllStandardOutput();
    }
    const QByteArray first = line.left(line.indexOf('\n')).trimmed();
    if (!first.startsWith("PORT "))
        throw std::runtime_error("fake peer said " + first.toStdString());
    // "PORT 40123" gives 40123.
    FPort = first.mid(5).toInt();
}

FakePeer::~FakePeer()
{
    FProcess.terminate();
    if (!FProcess.waitForFinished(5000)) {
        FProcess.kill();
        FProcess.waitForFinished(5000);
    }
}

QString FakePeer::BaseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(FPort);
}

QString FakePeer::Log()
{
    FLog += FProcess.readAllStandardError();
    return QString::fromUtf8(FLog);
}
