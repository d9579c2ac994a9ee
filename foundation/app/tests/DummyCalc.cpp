// A calculator stand-in: listens under the window class given as its first argument, tells the
// test's notify server (second argument) that it is ready and what it was asked, answers "1" and
// ends on "close".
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
            Notify(notify, command);
            if (command == "close")
                server.close(); // gone before the answer: no one finds it after "1"
            client->write("1\n");
            client->flush();
            client->waitForBytesWritten(5000);
            if (command == "close")
                app.quit();
        });
    });
    Notify(notify, "ready");
    return app.exec();
}
