#include "ItemBlocks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

struct Held
{
    unsigned char* Memory;
    std::size_t Size;
    unsigned char Mark;
};

void Fill(const Held& h)
{
    std::memset(h.Memory, h.Mark, h.Size);
}

bool Intact(const Held& h)
{
    return std::all_of(h.Memory, h.Memory + h.Size, [&h](unsigned char c) { return c == h.Mark; });
}

} // namespace

// Memory handed out is aligned and never shared by two live items, also across blocks, after
// blocks have emptied and been filled again, and for items too large for a block.
TEST(ItemBlocks, LiveItemsKeepTheirMemory)
{
    const std::size_t sizes[] = {
        8, 200, 216, 1000, TItemBlocks::kLargestPooled, TItemBlocks::kLargestPooled + 1};
    std::vector<Held> live;
    unsigned char mark = 0;
    const auto make = [&](std::size_t size) {
        auto* memory = static_cast<unsigned char*>(TItemBlocks::Allocate(size));
        ASSERT_EQ(reinterpret_cast<std::uintptr_t>(memory) % alignof(std::max_align_t), 0u);
        live.push_back({memory, size, ++mark});
        Fill(live.back());
    };
    const auto release = [&](std::size_t at) {
        TItemBlocks::Release(live[at].Memory, live[at].Size);
        live.erase(live.begin() + std::ptrdiff_t(at));
    };
    // Several blocks' worth, then every other one given back (no block empties), then all of
    // the oldest half (whole blocks empty), each time followed by new items.
    const auto check = [&] {
        for (const Held& h : live)
            ASSERT_TRUE(Intact(h)) << "item of " << h.Size << " bytes overwritten";
    };
    for (int round = 0; round < 4; ++round) {
        for (std::size_t i = 0; i < 600; ++i)
            make(sizes[i % std::size(sizes)]);
        check();
        for (std::size_t i = live.size(); i-- > 0;)
            if (i % 2 == std::size_t(round % 2))
                release(i);
        while (live.size() > 300)
            release(0);
    }
    check();
    while (!live.empty())
        release(live.size() - 1);
}
