/*
 * Tests the paged vector and the three indices built around numeric keys, from the storage
 * upwards. PagedVector is checked for allocating by page, TSimpleIndex for its growth and key
 * limit, TMultiIndex for the order of objects under one key, and TReverseSimpleIndex for filling
 * itself from a store's objects by a property's value. Keys up to kMaxIndexSize are accepted and
 * larger ones raise EMaxIndexSizeExceeded.
 */
#include "StoreIndices.h"

#include "DataObject.h"
#include "StoreTestModel.h"

#include <gtest/gtest.h>

using namespace Dbstorage;

TEST(PagedVector, PagesComeOnFirstWriteAndGoWhenCutOff)
{
    using Pages = PagedVector<std::unique_ptr<int>>;
    constexpr std::size_t page = Pages::kPageSize;
    Pages v;
    // Resizing sets the length alone: no page exists until an entry is written, so Capacity stays
    // 0 and Find gives null.
    v.Resize(std::size_t(kMaxIndexSize) + 1);
    EXPECT_EQ(v.Capacity(), 0u);
    EXPECT_EQ(v.Find(kMaxIndexSize), nullptr);
    v.At(kMaxIndexSize) = std::make_unique<int>(1);
    v.At(3 * page + 5) = std::make_unique<int>(2);
    v.At(3 * page + 6) = std::make_unique<int>(3);
    // Entries 3 * page + 5 and 3 * page + 6 share a page, so the three writes cost two pages.
    EXPECT_EQ(v.Capacity(), 2 * page);
    EXPECT_EQ(**v.Find(kMaxIndexSize), 1);
    ASSERT_NE(v.Find(3 * page), nullptr); // a written page: its other entries read as empty
    EXPECT_EQ(*v.Find(3 * page), nullptr);
    EXPECT_EQ(v.Find(2 * page), nullptr);

    // Cutting inside a page empties its tail and drops the pages after it.
    v.Resize(3 * page + 6);
    EXPECT_EQ(v.Length(), 3 * page + 6);
    EXPECT_EQ(v.Capacity(), page);
    // Growing again must not bring back what was cut off: entry 3 * page + 6 reads as empty, while
    // 3 * page + 5, just inside the cut, has kept its 2.
    v.Resize(std::size_t(kMaxIndexSize) + 1);
    EXPECT_EQ(**v.Find(3 * page + 5), 2);
    EXPECT_EQ(*v.Find(3 * page + 6), nullptr);
    EXPECT_EQ(v.Find(kMaxIndexSize), nullptr);

    Pages moved = std::move(v);
    EXPECT_EQ(**moved.Find(3 * page + 5), 2);
    moved.Clear();
    EXPECT_EQ(moved.Length(), 0u);
    EXPECT_EQ(moved.Find(3 * page + 5), nullptr);
}

TEST(TSimpleIndex, GrowsInStepsOfAThousand)
{
    TSimpleIndex<int> index;
    int a = 1, b = 2;
    index.Insert(5, &a);
    EXPECT_EQ(index.Length(), 1000u);
    // Key 1000 is the first one past a length of 1000, so the index grows by one more step.
    index.Insert(1000, &b);
    EXPECT_EQ(index.Length(), 2000u);
    EXPECT_EQ(index.Find(5), &a);
    EXPECT_EQ(index.Find(1000), &b);
    EXPECT_EQ(index.Find(6), nullptr);
    EXPECT_EQ(index.Find(5000000), nullptr);
    index.Remove(5);
    index.Remove(4000000); // beyond the end: nothing
    EXPECT_EQ(index.Find(5), nullptr);
}

TEST(TSimpleIndex, LimitIsInclusiveAndOnePastRaisesWithoutChange)
{
    TSimpleIndex<int> index;
    int a = 1;
    index.Insert(kMaxIndexSize, &a);
    EXPECT_GE(index.Length(), std::size_t(kMaxIndexSize) + 1);
    EXPECT_EQ(index.Capacity(), PagedVector<int*>::kPageSize); // one page, not the whole length
    EXPECT_EQ(index.Find(kMaxIndexSize), &a);
    // The length is taken before the refused insert to show that the limit is tested before the
    // vector grows.
    const std::size_t before = index.Length();
    try {
        index.Insert(kMaxIndexSize + 1, &a);
        FAIL() << "no exception";
    } catch (const EMaxIndexSizeExceeded& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Max index size (52428800) exceeded."));
    }
    EXPECT_EQ(index.Length(), before);
    EXPECT_EQ(index.Find(kMaxIndexSize + 1), nullptr);
}

namespace {

// The least an object needs for TMultiIndex here: an Id() to sort by.
struct Numbered
{
    std::uint32_t Number;
    std::uint32_t Id() const { return Number; }
};

} // namespace

// A key's objects come in the order of their ids however they were filed: an object filed again
// after an update takes its old place, as a reload of the file would give it.
TEST(TMultiIndex, KeepsIdOrderAndDuplicates)
{
    TMultiIndex<Numbered> index(7);
    Numbered a{1}, b{2}, c{3}, d{4};
    index.Add(3, &b);
    index.Add(3, &d);
    index.Add(3, &a);
    index.Add(3, &b);
    index.Add(3, &c);
    ASSERT_EQ(index.Count(3), 5u);
    // Filed as 2, 4, 1, 2, 3 and read back as 1, 2, 2, 3, 4; the object filed twice is kept twice.
    const Numbered* expected[] = {&a, &b, &b, &c, &d};
    for (std::size_t n = 0; n < 5; ++n)
        EXPECT_EQ(index.Get(3, n), expected[n]) << n;
    EXPECT_EQ(index.Get(3, 5), nullptr);
    EXPECT_EQ(index.Get(4, 0), nullptr);
    EXPECT_EQ(index.Get(999999, 0), nullptr);
    // Remove takes out both entries of b, so the count falls from 5 to 3, not to 4.
    index.Remove(3, &b);
    ASSERT_EQ(index.Count(3), 3u);
    EXPECT_EQ(index.Get(3, 0), &a);
    EXPECT_EQ(index.Get(3, 1), &c);
    // Filed last, b still lands between a (1) and c (3).
    index.Add(3, &b);
    EXPECT_EQ(index.Get(3, 1), &b);
    index.RemoveAt(3, 0);
    EXPECT_EQ(index.Get(3, 0), &b);
    index.RemoveAt(3, 9); // no such object: nothing
    index.RemoveKey(3);
    EXPECT_EQ(index.Count(3), 0u);
    EXPECT_EQ(index.GetPropertyId(), 7u);
    // Past the limit only adding throws; counting the same key just gives 0.
    EXPECT_THROW(index.Add(kMaxIndexSize + 1, &a), EMaxIndexSizeExceeded);
    EXPECT_EQ(index.Count(kMaxIndexSize + 1), 0u);
}

namespace {

// Three contractors and two notes whose numbers overlap.
struct ReverseFixture : testing::Test
{
    // The contractors get the ids 1, 2 and 3 with the keys 7, 3 and 7, and the later object has
    // the key 3 as well. So key 7 collides within a class and key 3 between two classes.
    void SetUp() override
    {
        for (const char* nip : {"7", "3", "7"}) {
            storetest::TContractor c;
            c.Nip = QString::fromLatin1(nip);
            store.InsertObject(c);
        }
        storetest::TLater later;
        later.Value.SetValue(3);
        store.InsertObject(later);
    }
    storetest::TTestStore store;
};

} // namespace

TEST_F(ReverseFixture, LaterObjectsAndLaterClassesWinOnEqualKeys)
{
    TReverseSimpleIndex index(store);
    index.Build(storetest::kContractor, 1402);
    ASSERT_NE(index.Find(7), nullptr);
    // Contractors 1 and 3 both have key 7; the one stored last is found.
    EXPECT_EQ(index.Find(7)->Id(), 3u);
    EXPECT_EQ(index.Find(3)->ObjectType(), storetest::kContractor);
    EXPECT_EQ(index.HighestKey(), 7u);
    EXPECT_EQ(index.Find(8), nullptr); // above the highest key, though the vector is longer
    EXPECT_GT(index.Length(), 8u);
    index.Build(storetest::kLater, 1601);
    EXPECT_EQ(index.Find(3)->ObjectType(), storetest::kLater);
    index.Build(9999, 1);                      // not registered: nothing
    index.Build(storetest::kContractor, 4000); // no such property: nothing
    index.Clear();
    EXPECT_EQ(index.Find(3), nullptr);
    EXPECT_EQ(index.HighestKey(), 0u);
}

TEST_F(ReverseFixture, KeysOutsideTheLimitAreRefused)
{
    // One negative key, one just past the limit of 52428800, and one too long for a 64-bit
    // integer; each gets a store of its own so that no other key can cause the exception.
    for (const char* nip : {"-4", "52428801", "99999999999999999999999"}) {
        SCOPED_TRACE(nip);
        storetest::TTestStore other;
        storetest::TContractor c;
        c.Nip = QString::fromLatin1(nip);
        other.InsertObject(c);
        TReverseSimpleIndex index(other);
        EXPECT_THROW(index.Build(storetest::kContractor, 1402), EMaxIndexSizeExceeded);
    }
}
