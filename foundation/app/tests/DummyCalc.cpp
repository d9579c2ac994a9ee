// A calculator stand-in: listens on the socket given as its first argument, tells the test's
// notify server (second argument) that it is ready (with any further arguments it was given) and
// what it was asked, answers "1" and ends on a close.
#include <QCoreApplication>
#include <QLocalServer>
#include <QLocalSocket>

namespace {

void Notify(const QString& server, const QByteArray& line)
{
    QLocalSocket socket;
    socket.connectToServer(server);
    if (socket.waitForConnected(5000)) {
        socket.write(line + '\n');
        socket.waitForBytesWritten(5000);
        socket.disconnectFromServer();
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return 2;
    const QString notify = args[2];
    QLocalServer server;
    if (!server.listen(args[1]))
        return 1;
    QObject::connect(&server, &QLocalServer::newConnection, [&] {
        QLocalSocket* client = server.nextPendingConnection();
        QObject::connect(client, &QLocalSocket::readyRead, client, [&, client] {
            if (!client->canReadLine())
                return;
            const QByteArray command = client->readLine().trimmed();
            const bool close = command.split('\t').first() == "close";
            Notify(notify, command);
            if (close)
                server.close(); // gone before the answer: no one finds it after "1"
            client->write("1\n");
            client->flush();
            client->waitForBytesWritten(5000);
            if (close)
                app.quit();
        });
    });
    QStringList ready = args.mid(3);
    ready.prepend(QStringLiteral("ready"));
    Notify(notify, ready.join(u' ').toUtf8());
    return app.exec();
}
