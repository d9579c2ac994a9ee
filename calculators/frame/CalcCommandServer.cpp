#include "CalcCommandServer.h"

#include "SingleInstance.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

namespace {

// A copy that answers at all answers at once; the wait only covers a busy start.
constexpr int kProbeTimeoutMs = 500;
// A client that connects and sends nothing must not stay forever.
constexpr int kClientTimeoutMs = 5000;
// Longer lines are no command of ours.
constexpr qint64 kMaxCommandBytes = 4096;

} // namespace

CalcCommandServer::CalcCommandServer(std::function<void()> activate, std::function<bool()> close,
                                     QObject* parent)
    : QObject(parent), FActivate(std::move(activate)), FClose(std::move(close)),
      FServer(new QLocalServer(this))
{
    FServer->setSocketOptions(QLocalServer::UserAccessOption);
    connect(FServer, &QLocalServer::newConnection, this, &CalcCommandServer::Answer);
}

bool CalcCommandServer::Listen(const QString& windowClass)
{
    const QString channel = ProgramChannel(windowClass);
    if (channel.isEmpty() || TSingleInstance::IsListening(channel, kProbeTimeoutMs))
        return false;
    if (FServer->listen(channel))
        return true;
    // Nobody answers, so the socket file is stale.
    QLocalServer::removeServer(channel);
    return FServer->listen(channel);
}

bool CalcCommandServer::IsListening() const
{
    return FServer->isListening();
}

void CalcCommandServer::Answer()
{
    while (QLocalSocket* client = FServer->nextPendingConnection()) {
        connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
        QTimer::singleShot(kClientTimeoutMs, client, &QLocalSocket::abort);
        connect(client, &QLocalSocket::readyRead, this, [this, client] {
            if (!client->canReadLine()) {
                if (client->bytesAvailable() > kMaxCommandBytes)
                    client->abort();
                return;
            }
            const QByteArray line = client->readLine(kMaxCommandBytes).trimmed();
            QList<QByteArray> arguments = line.split('\t');
            const QByteArray command = arguments.takeFirst();
            if (const auto test = FTestCommands.constFind(command); test != FTestCommands.cend()) {
                QByteArray answer = (*test)(arguments);
                answer.replace('\n', ' ');
                client->write("1\t" + answer + '\n');
                client->flush();
                return;
            }
            const bool activate = line == "activate";
            // A launcher's close reaches only the copy it started.
            const bool close =
                command == "close" &&
                (arguments.isEmpty() ||
                 (arguments.size() == 1 && !FLauncher.isEmpty() && arguments[0] == FLauncher));
            client->write(activate || close ? "1\n" : "0\n");
            client->flush();
            if (close)
                client->waitForBytesWritten(kClientTimeoutMs);
            if (activate && FActivate)
                FActivate();
            // Nobody finds this copy once it closes; one that stays (its user said "Nie" to
            // dropping what was typed) is found as before.
            if (close)
                QTimer::singleShot(0, this, [this] {
                    if (!FClose || FClose())
                        FServer->close();
                });
        });
    }
}
