#include "SingleInstance.h"

#include <QLocalServer>
#include <QLocalSocket>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

TSingleInstance::TSingleInstance(QString lockPath, QString serverPath, QObject* parent)
    : QObject(parent), FLockPath(std::move(lockPath)), FServerPath(std::move(serverPath))
{}

TSingleInstance::~TSingleInstance()
{
    if (FServer)
        FServer->close();
    if (FFd >= 0)
        ::close(FFd);
}

TSingleInstance::TLockResult TSingleInstance::TryLock()
{
    if (FFd >= 0)
        return TLockResult::Acquired;
    const QByteArray path = FLockPath.toLocal8Bit();
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return TLockResult::Unavailable;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        return error == EWOULDBLOCK ? TLockResult::Busy : TLockResult::Unavailable;
    }
    FFd = fd;
    return TLockResult::Acquired;
}

bool TSingleInstance::Listen()
{
    if (FFd < 0)
        return false;
    if (FServer)
        return FServer->isListening();
    FServer = new QLocalServer(this);
    FServer->setSocketOptions(QLocalServer::UserAccessOption);
    // Holding the lock, any socket file left at the path belongs to a copy that is gone.
    QLocalServer::removeServer(FServerPath);
    if (!FServer->listen(FServerPath))
        return false;
    connect(FServer, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* client = FServer->nextPendingConnection()) {
            connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
            connect(client, &QLocalSocket::readyRead, this, [this, client] {
                while (client->canReadLine()) {
                    const QByteArray command = client->readLine(256).trimmed();
                    client->write("1\n");
                    client->flush();
                    emit CommandReceived(command);
                }
                if (client->bytesAvailable() > 256) // no command is that long: drop the peer
                    client->abort();
            });
        }
    });
    return true;
}

bool TSingleInstance::Send(const QString& serverPath, const QByteArray& command, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(serverPath);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(command + '\n');
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    while (!socket.canReadLine())
        if (!socket.waitForReadyRead(timeoutMs))
            return false;
    return socket.readLine().trimmed() == "1";
}

bool TSingleInstance::IsListening(const QString& serverPath, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(serverPath);
    return socket.waitForConnected(timeoutMs);
}

bool WindowClassAnswers(const QByteArray& windowClass)
{
    // A name nobody serves is refused at once; one that is served answers well within this.
    constexpr int kProbeTimeoutMs = 500;
    return !windowClass.isEmpty() &&
           TSingleInstance::IsListening(QString::fromLatin1(windowClass), kProbeTimeoutMs);
}
