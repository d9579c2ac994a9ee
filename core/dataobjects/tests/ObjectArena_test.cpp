#include "ObjectArena.h"
#include "RequiredTools.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

namespace {

using Objects = std::vector<std::unique_ptr<TBasicDataObject>>;

// Objects made in a scope on a thread of their own, which leaves its block when it ends.
Objects MakeOnThread(int count)
{
    Objects made;
    std::thread([&] {
        const TObjectArena::TScope scope;
        for (int i = 0; i < count; ++i) {
            auto item = std::make_unique<TTestItem>();
            item->Number.SetValue(i);
            made.push_back(std::move(item));
        }
    }).join();
    return made;
}

class ObjectArena : public testing::Test
{
protected:
    void SetUp() override
    {
        LG_REQUIRE(TObjectArena::kEnabled, "the arena (a build without the address sanitizer)");
    }
};

} // namespace

TEST_F(ObjectArena, ObjectsComeFromItOnlyWhileAScopeIsOpenOnTheirThread)
{
    const auto before = std::make_unique<TTestItem>();
    std::unique_ptr<TTestItem> inner;
    std::unique_ptr<TTestItem> outer;
    std::unique_ptr<TTestItem> otherThread;
    {
        const TObjectArena::TScope scope;
        {
            const TObjectArena::TScope nested;
            inner = std::make_unique<TTestItem>();
        }
        outer = std::make_unique<TTestItem>();
        std::thread([&] { otherThread = std::make_unique<TTestItem>(); }).join();
    }
    const auto after = std::make_unique<TTestItem>();
    EXPECT_FALSE(TObjectArena::Owns(before.get()));
    EXPECT_TRUE(TObjectArena::Owns(inner.get()));
    EXPECT_TRUE(TObjectArena::Owns(outer.get()));
    EXPECT_FALSE(TObjectArena::Owns(otherThread.get()));
    EXPECT_FALSE(TObjectArena::Owns(after.get()));
}

TEST_F(ObjectArena, ABlockIsReusedOnlyOnceItsLastObjectIsFreed)
{
    Objects first = MakeOnThread(3);
    const TBasicDataObject* start = first.front().get();
    ASSERT_TRUE(TObjectArena::Owns(start));
    first.erase(first.begin(), first.begin() + 2);
    // One object is left: its block must not be handed out again.
    Objects second = MakeOnThread(1);
    EXPECT_NE(second.front().get(), start);
    EXPECT_EQ(static_cast<TTestItem&>(*first.back()).Number.GetValue(), 2);
    second.clear();
    first.clear();
    // Both blocks are free now; the last released comes back first, from its start.
    Objects third = MakeOnThread(1);
    EXPECT_EQ(third.front().get(), start);
    EXPECT_EQ(static_cast<TTestItem&>(*third.front()).Number.GetValue(), 0);
}

TEST_F(ObjectArena, ObjectsFreedOnAnotherThreadThanTheirsCountForTheirBlock)
{
    Objects made = MakeOnThread(100);
    const TBasicDataObject* start = made.front().get();
    std::thread([&] { made.clear(); }).join();
    Objects again = MakeOnThread(1);
    EXPECT_EQ(again.front().get(), start);
}

// Blocks are made present ahead of the objects cut from them, and texts set in a scope are cut
// beside their objects: over many blocks every value stays as written, and a text replaced after
// the scope goes to the heap.
TEST_F(ObjectArena, ObjectsAndTextsOverManyBlocksKeepTheirValues)
{
    constexpr int kCount = 60000; // several blocks of objects and texts
    Objects made;
    {
        const TObjectArena::TScope scope;
        for (int i = 0; i < kCount; ++i) {
            auto item = std::make_unique<TTestItem>();
            item->Number.SetValue(i);
            item->Name.SetAsUTF8("nazwa " + QByteArray::number(i));
            made.push_back(std::move(item));
        }
    }
    ASSERT_TRUE(TObjectArena::Owns(made.back().get()));
    for (int i = 0; i < kCount; ++i) {
        const auto& item = static_cast<const TTestItem&>(*made[std::size_t(i)]);
        ASSERT_EQ(item.Number.GetValue(), i);
        ASSERT_EQ(item.Name.GetAsUTF8(), "nazwa " + QByteArray::number(i));
    }
    for (auto& object : made)
        static_cast<TTestItem&>(*object).Name.SetAsUTF8("inna");
    EXPECT_EQ(static_cast<const TTestItem&>(*made.front()).Name.GetAsUTF8(), "inna");
}
