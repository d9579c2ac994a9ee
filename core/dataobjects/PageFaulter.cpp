#include "PageFaulter.h"

#include <pthread.h>
#include <sys/mman.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <new>
#include <thread>

namespace {

#ifndef MADV_POPULATE_WRITE
constexpr int MADV_POPULATE_WRITE = 23;
#endif

struct Range
{
    void* At = nullptr;
    std::size_t Size = 0;
};

// The requests waiting, oldest first, and the thread serving them. A writer asks again at each
// new block, so a handful of requests is all that can be useful.
class Worker
{
public:
    // Never destroyed: the thread may run while statics go.
    static Worker& Instance()
    {
        static Worker& worker = *new Worker;
        return worker;
    }

    void Ask(Range range) noexcept
    {
        if (FUnsupported.load(std::memory_order_relaxed))
            return;
        {
            const std::lock_guard lock(*FMutex);
            if (!FRunning && !Start())
                return;
            if (FCount == FWaiting.size())
                return;
            FWaiting[(FFirst + FCount++) % FWaiting.size()] = range;
        }
        FReady->notify_one();
    }

private:
    Worker()
    {
        // A forked child has no thread and may have copied the lock held: it starts afresh.
        ::pthread_atfork(nullptr, nullptr, [] { Instance().Reset(); });
        Reset();
    }

    void Reset() noexcept
    {
        FMutex = new (&FMutexRoom) std::mutex;
        FReady = new (&FReadyRoom) std::condition_variable;
        FRunning = false;
        FFirst = FCount = 0;
    }

    // Under the lock.
    bool Start() noexcept
    {
        try {
            std::thread([this] { Serve(); }).detach();
        } catch (...) {
            FUnsupported.store(true, std::memory_order_relaxed);
            return false;
        }
        FRunning = true;
        return true;
    }

    [[noreturn]] void Serve()
    {
        for (;;) {
            Range range;
            {
                std::unique_lock lock(*FMutex);
                FReady->wait(lock, [this] { return FCount > 0; });
                range = FWaiting[FFirst];
                FFirst = (FFirst + 1) % FWaiting.size();
                --FCount;
            }
            // An older kernel does not know the advice: nothing more is asked of it.
            if (::madvise(range.At, range.Size, MADV_POPULATE_WRITE) != 0 && errno == EINVAL)
                FUnsupported.store(true, std::memory_order_relaxed);
        }
    }

    alignas(std::mutex) std::byte FMutexRoom[sizeof(std::mutex)];
    alignas(std::condition_variable) std::byte FReadyRoom[sizeof(std::condition_variable)];
    std::mutex* FMutex = nullptr;
    std::condition_variable* FReady = nullptr;
    bool FRunning = false;
    std::array<Range, 8> FWaiting{};
    std::size_t FFirst = 0;
    std::size_t FCount = 0;
    std::atomic<bool> FUnsupported{false};
};

} // namespace

void TPageFaulter::Ahead(void* at, std::size_t size) noexcept
{
    if (size > 0)
        Worker::Instance().Ask({at, size});
}
