// The pool behind the property blocks: blocks that never overlap, across many mappings, reused
// once released, and whole under several threads at once.
#include "BlockPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

namespace {

// Fills every block with its own byte and checks all of them afterwards: an overlap or a block
// handed out twice shows as a foreign byte.
void ExpectDisjoint(const std::vector<void*>& blocks, std::size_t size)
{
    for (std::size_t i = 0; i < blocks.size(); ++i)
        std::memset(blocks[i], int(i % 251), size);
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const auto* bytes = static_cast<const unsigned char*>(blocks[i]);
        ASSERT_TRUE(std::all_of(bytes, bytes + size, [&](unsigned char b) { return b == i % 251; }))
            << "block " << i;
    }
}

} // namespace

TEST(BlockPool, BlocksAreAlignedDisjointAndReused)
{
    // Sizes below a pointer, odd sizes, and one past the first mapping's room.
    for (const std::size_t size : {std::size_t(1), std::size_t(13), std::size_t(24),
                                   std::size_t(1003), std::size_t(100000)}) {
        SCOPED_TRACE(size);
        TBlockPool pool(size);
        EXPECT_GE(pool.BlockSize(), std::max(size, sizeof(void*)));
        EXPECT_EQ(pool.BlockSize() % TBlockPool::kAlignment, 0u);
        // Enough blocks to need several mappings.
        const std::size_t count = std::max<std::size_t>(64, (std::size_t(1) << 20) / size);
        std::vector<void*> blocks;
        for (std::size_t i = 0; i < count; ++i) {
            blocks.push_back(pool.Allocate());
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(blocks.back()) % TBlockPool::kAlignment, 0u);
        }
        ExpectDisjoint(blocks, size);

        // Released blocks come back before new memory is taken, and only once each.
        std::vector<void*> released(blocks.begin(), blocks.begin() + 10);
        for (void* block : released)
            pool.Release(block);
        std::vector<void*> again;
        for (std::size_t i = 0; i < released.size(); ++i)
            again.push_back(pool.Allocate());
        std::sort(released.begin(), released.end());
        std::sort(again.begin(), again.end());
        if (TBlockPool::kPooled) {
            EXPECT_EQ(again, released);
        }
        // The first ten are out again, held by again.
        for (void* block : again)
            pool.Release(block);
        for (std::size_t i = released.size(); i < blocks.size(); ++i)
            pool.Release(blocks[i]);
    }
}

TEST(BlockPool, ThreadsShareOnePool)
{
    TBlockPool pool(40);
    constexpr int kThreads = 4;
    constexpr int kRounds = 20000;
    std::vector<std::vector<void*>> kept(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kRounds; ++i) {
                void* block = pool.Allocate();
                if (i % 2)
                    pool.Release(block);
                else
                    kept[std::size_t(t)].push_back(block);
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    std::vector<void*> all;
    for (const auto& blocks : kept)
        all.insert(all.end(), blocks.begin(), blocks.end());
    ExpectDisjoint(all, 40);
    for (void* block : all)
        pool.Release(block);
}
