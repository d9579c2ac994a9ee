#pragma once

#include "Exception.h"

#include <QByteArray>

#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>

namespace Remotefilestorage {

// What the listener's handler answers; an empty body answers "204 No Content".
struct LoopbackReply
{
    QByteArray Body;
    QByteArray ContentType;
};

// A tiny HTTP server for the browser's sign-in redirect: bound to 127.0.0.1 only, one
// connection at a time on a thread of its own, GET requests only, small heads only. The
// handler runs on that thread with the raw query text (without "?").
class LoopbackListener
{
public:
    using Handler = std::function<LoopbackReply(const QByteArray& path, const QByteArray& query)>;

    LoopbackListener(std::uint16_t port, Handler handler);
    // Stops the thread.
    ~LoopbackListener();
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;

    // Binds and starts serving; throws Exception when the port cannot be had.
    void Activate();
    void Deactivate();
    std::uint16_t Port() const { return FPort; }

private:
    void Serve();
    void ServeConnection(int connection);

    std::uint16_t FPort;
    Handler FHandler;
    int FSocket = -1;
    int FWake[2] = {-1, -1};
    std::thread FThread;
    std::atomic<bool> FStopping{false};
};

} // namespace Remotefilestorage
