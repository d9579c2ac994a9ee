/*
 * Accepts local connections on one worker thread, reads an HTTP request head from each, hands path
 * and query to the handler and writes its reply before the next connection is accepted. Activate
 * creates the socket, a wake pipe and the thread; Deactivate wakes the thread through the pipe,
 * joins it and only then closes the descriptors. The handler must not call Deactivate, because the
 * thread would then try to join itself.
 */
#include "LoopbackListener.h"

#include <QByteArrayList>
#include <QString>

#include <cerrno>
#include <cstring>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace Remotefilestorage {

namespace {

// A browser's redirect head is well below this; anything larger is no redirect of ours.
constexpr qsizetype kMaxHead = 16 * 1024;
// A connection that sends nothing for this long is dropped, so one idle socket cannot hold the
// listener.
constexpr int kReadTimeoutMs = 5000;

void CloseFd(int& fd)
{
    // Storing -1 makes a second call harmless, so cleanup can run over descriptors that were never
    // opened.
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

void WriteAll(int fd, const QByteArray& bytes)
{
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a browser that
        // has hung up into an error return instead of a SIGPIPE that would end the process.
        const ssize_t n =
            ::send(fd, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        sent += n;
    }
}

QByteArray Response(const char* status, const LoopbackReply& reply)
{
    QByteArray head = QByteArray("HTTP/1.1 ") + status + "\r\n";
    if (!reply.ContentType.isEmpty())
        head += "Content-Type: " + reply.ContentType + "\r\n";
    head += "Content-Length: " + QByteArray::number(reply.Body.size()) +
            "\r\nCache-Control: no-store\r\nConnection: close\r\n\r\n";
    return head + reply.Body;
}

} // namespace

LoopbackListener::LoopbackListener(std::uint16_t port, Handler handler)
    : FPort(port), FHandler(std::move(handler))
{}

LoopbackListener::~LoopbackListener()
{
    Deactivate();
}

void LoopbackListener::Activate()
{
    // A second Activate restarts the listener; assigning over a std::thread that is still joinable
    // would terminate the process.
    Deactivate();
    FSocket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (FSocket < 0)
        throw Exception(QString::fromLocal8Bit(std::strerror(errno)));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(FPort);
    // Loopback only: nothing outside this computer can reach the sign-in's redirect.
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(FSocket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(FSocket, 8) != 0 || ::pipe2(FWake, O_CLOEXEC) != 0) {
        // The text is built before the closes, which may change errno.
        const QString message = u"Cannot listen on 127.0.0.1:%1: %2"_s.arg(FPort).arg(
            QString::fromLocal8Bit(std::strerror(errno)));
        CloseFd(FSocket);
        CloseFd(FWake[0]);
        CloseFd(FWake[1]);
        throw Exception(message);
    }
    FStopping = false;
    FThread = std::thread([this] { Serve(); });
}

void LoopbackListener::Deactivate()
{
    if (FThread.joinable()) {
        // Nothing reads the wake byte, so the pipe stays readable: a stop that interrupts
        // ServeConnection is seen again by Serve.
        FStopping = true;
        const char byte = 0;
        (void)!::write(FWake[1], &byte, 1);
        FThread.join();
    }
    CloseFd(FSocket);
    CloseFd(FWake[0]);
    CloseFd(FWake[1]);
}

void LoopbackListener::Serve()
{
    while (!FStopping) {
        pollfd fds[2] = {{FSocket, POLLIN, 0}, {FWake[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        // The stop is checked before accept, so a connection waiting at that moment is not served.
        if (fds[1].revents || FStopping)
            return;
        if (!(fds[0].revents & POLLIN))
            continue;
        int connection = ::accept4(FSocket, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0)
            continue;
        ServeConnection(connection);
        CloseFd(connection);
    }
}

void LoopbackListener::ServeConnection(int connection)
{
    QByteArray head;
    char buffer[2048];
    // One recv adds at most 2048 bytes, so head stays within 16384 + 2048 = 18432 bytes; the check
    // after the loop refuses whatever passed 16384, complete or not.
    while (!head.contains("\r\n\r\n") && head.size() <= kMaxHead) {
        pollfd fds[2] = {{connection, POLLIN, 0}, {FWake[0], POLLIN, 0}};
        if (::poll(fds, 2, kReadTimeoutMs) <= 0 || fds[1].revents)
            return;
        const ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        head.append(buffer, n);
    }
    if (head.size() > kMaxHead) {
        WriteAll(connection, Response("431 Request Header Fields Too Large", {}));
        return;
    }
    const QByteArray requestLine = head.left(head.indexOf("\r\n"));
    const QByteArrayList parts = requestLine.split(' ');
    if (parts.size() != 3 || !parts[2].startsWith("HTTP/")) {
        WriteAll(connection, Response("400 Bad Request", {}));
        return;
    }
    if (parts[0] != "GET") {
        WriteAll(connection, Response("405 Method Not Allowed", {}));
        return;
    }
    const QByteArray& target = parts[1];
    // The target "/cb?code=1&state=2" has its mark at 3: path "/cb", query "code=1&state=2", still
    // percent-encoded.
    const qsizetype mark = target.indexOf('?');
    const QByteArray path = mark < 0 ? target : target.left(mark);
    const QByteArray query = mark < 0 ? QByteArray() : target.mid(mark + 1);
    const LoopbackReply reply = FHandler ? FHandler(path, query) : LoopbackReply();
    WriteAll(connection, Response(reply.Body.isEmpty() ? "204 No Content" : "200 OK", reply));
}

} // namespace Remotefilestorage
