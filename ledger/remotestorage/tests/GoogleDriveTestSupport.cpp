/*
 * Runs client code against a scripted drive server and plays the browser's part, so a whole
 * sign-in and its transfers need no real service. The constructor points the global transport and
 * drive settings at the server, and the destructor takes them back, so the settings are shared
 * state for as long as the object lives. Tests script and inspect the server through its /_test/
 * addresses, which go through Call. A sign-in runs in a fixed order: Attach, Connect,
 * FollowSignIn, then a loopback request that carries the redirect's query to the client's
 * listener.
 */
#include "GoogleDriveTestSupport.h"

#include "GoogleDriveSettings.h"
#include "LoopbackListener.h"
#include "RemoteStorageClient.h"

#include <QJsonDocument>
#include <QUrl>

#include <gtest/gtest.h>

#include <stdexcept>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace Remotefilestorage;

FakeCloudDrive::FakeCloudDrive() : Peer(u"cloud_drive_server.py"_s)
{
    // The copy is taken before CaBundle changes, so the destructor can put back the exact
    // transport settings; the drive settings go back to their defaults instead.
    FSavedNet = GetNetSettings();
    GetNetSettings().CaBundle = Peer.CaPem();
    GoogleDriveSettings& s = GetGoogleDriveSettings();
    s.ApiRoot = Peer.BaseUrl() + u"/drive/v3"_s;
    s.UploadRoot = Peer.BaseUrl() + u"/upload/drive/v3"_s;
    s.AccountsHost = Peer.BaseUrl();
    s.TokenHost = Peer.BaseUrl();
    s.ServiceUrl = Peer.BaseUrl() + u"/programs/remotestorage/server.php"_s;
    GetRemoteStorageClient()->ServiceUrl.clear();
}

FakeCloudDrive::~FakeCloudDrive()
{
    GetNetSettings() = FSavedNet;
    GetGoogleDriveSettings() = GoogleDriveSettings();
}

QByteArray FakeCloudDrive::Call(const QByteArray& method, const QString& path,
                                const QByteArray& body)
{
    HttpRequest request;
    request.Method = method;
    request.Url = Peer.BaseUrl() + path;
    request.Body = body;
    QByteArray reply;
    const HttpReplyHead head = PerformHttps(request, reply);
    // Anything but 200 throws, so a misspelt test address ends the test at once rather than
    // yielding an empty answer.
    if (head.StatusCode != 200)
        throw std::runtime_error("fake drive: " + path.toStdString() + " answered " +
                                 std::to_string(head.StatusCode));
    return reply;
}

void FakeCloudDrive::Configure(const QJsonObject& config)
{
    Call("POST", u"/_test/config"_s, QJsonDocument(config).toJson());
}

void FakeCloudDrive::AddFiles(const QJsonArray& items)
{
    Call("POST", u"/_test/files"_s, QJsonDocument(items).toJson());
}

QJsonArray FakeCloudDrive::TakeRequests()
{
    // clear=1 empties the log in the same request that reads it, so the next call sees later
    // requests only. Violations() leaves the log as it is.
    const QJsonObject log =
        QJsonDocument::fromJson(Call("GET", u"/_test/log?clear=1"_s, {})).object();
    const QJsonArray violations = log[u"violations"_s].toArray();
    EXPECT_TRUE(violations.isEmpty()) << QJsonDocument(violations).toJson().toStdString();
    return log[u"requests"_s].toArray();
}

QJsonArray FakeCloudDrive::Violations()
{
    return QJsonDocument::fromJson(Call("GET", u"/_test/log"_s, {}))
        .object()[u"violations"_s]
        .toArray();
}

QByteArray FakeCloudDrive::FileContent(const QString& id)
{
    return Call("GET", u"/_test/file/"_s + id, {});
}

void FakeCloudDrive::Attach(TGoogleDriveStorageClient& client)
{
    client.OpenBrowser = [this](const QString& url) {
        OpenedAddress = url;
        return true;
    };
}

QByteArray FakeCloudDrive::FollowSignIn()
{
    if (OpenedAddress.isEmpty())
        throw std::runtime_error("no sign-in page was opened");
    HttpRequest request;
    request.Url = OpenedAddress;
    QByteArray body;
    const HttpReplyHead head = PerformHttps(request, body);
    // Header names are compared in lower case, but the value is cut from the untouched line, since
    // the codes in it are case-sensitive. The 9 is the length of "location:".
    for (const QByteArray& line : head.HeaderLines)
        if (line.toLower().startsWith("location:"))
            return line.mid(9).trimmed();
    throw std::runtime_error("the sign-in page sent no redirect");
}

std::pair<int, QByteArray> FakeCloudDrive::LoopbackGet(std::uint16_t port, const QByteArray& target)
{
    return LoopbackSend(port, "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
}

std::pair<int, QByteArray> FakeCloudDrive::LoopbackSend(std::uint16_t port,
                                                        const QByteArray& request)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return {-1, {}};
    }
    (void)!::send(fd, request.constData(), size_t(request.size()), MSG_NOSIGNAL);
    QByteArray reply;
    char buffer[4096];
    // Reads until the listener closes the connection or an error occurs; there is no look at
    // Content-Length.
    for (ssize_t n; (n = ::recv(fd, buffer, sizeof buffer, 0)) > 0;)
        reply.append(buffer, n);
    ::close(fd);
    const qsizetype end = reply.indexOf("\r\n\r\n");
    const QByteArrayList status = reply.left(reply.indexOf("\r\n")).split(' ');
    // "HTTP/1.1 200 OK" splits at the spaces and gives 200; a reply without a status line gives 0,
    // and one without the blank line after the headers gives an empty body.
    return {status.size() > 1 ? status[1].toInt() : 0, end < 0 ? QByteArray() : reply.mid(end + 4)};
}

void FakeCloudDrive::SignIn(TGoogleDriveStorageClient& client)
{
    Attach(client);
    if (!client.Connect())
        throw std::runtime_error("Connect refused");
    const QByteArray location = FollowSignIn();
    // Only the part from '?' on is sent, because the connection already goes to the listener's own
    // port, which is known once Connect has succeeded.
    const auto [status, page] =
        LoopbackGet(client.Listener->Port(), "/" + location.mid(location.indexOf('?')));
    if (status <= 0 || !client.IsConnected())
        throw std::runtime_error("sign-in failed: " + page.toStdString());
}
