/*
 * Checks the column ranges: which ids they accept, when their set comes into being, and how
 * copying, union and reset treat it. Id 4096 is accepted, while 4097 is ignored although the set
 * is created.
 */
#include "ColumnRanges.h"

#include <gtest/gtest.h>

TEST(ColumnRanges, LimitsAndLazySets)
{
    TSmartColsRange range;
    EXPECT_TRUE(range.IsEmpty());
    range.Include(4096);
    EXPECT_TRUE(range.Contains(4096));
    TSmartColsRange other;
    other.Include(4097);
    EXPECT_TRUE(other.HasSet());
    EXPECT_TRUE(other.IsEmpty());
    EXPECT_FALSE(other.Contains(4097));

    TRetrieveColsRange retrieve;
    EXPECT_TRUE(retrieve.IsEmpty());
    retrieve.Include(4097);
    // Creating a retrieve range's set puts 0 into it, so the rejected 4097 leaves just 0.
    EXPECT_EQ(retrieve.Ids(), QList<unsigned>({0}));
    TRetrieveColsRange fresh;
    fresh.Include(5);
    EXPECT_EQ(fresh.Ids(), QList<unsigned>({0, 5}));
    fresh.Exclude(0);
    fresh.Reset();
    EXPECT_EQ(fresh.Ids(), QList<unsigned>({0}));
}

TEST(ColumnRanges, AssignUnionAndIds)
{
    TSmartColsRange a;
    a.Include(7).Include(3).Include(0);
    EXPECT_EQ(a.Ids(), QList<unsigned>({0, 3, 7}));
    TSmartColsRange empty;
    a.Assign(empty);
    EXPECT_FALSE(a.HasSet());
    empty.Reset();
    EXPECT_FALSE(empty.HasSet());
    // A union with a range that has no set does not create one.
    a.Union(empty);
    EXPECT_FALSE(a.HasSet());
    TSmartColsRange b;
    b.Include(9);
    a.Include(1).Union(b);
    EXPECT_EQ(a.Ids(), QList<unsigned>({1, 9}));
    // The copy has a set of its own, so the exclusion below does not reach it.
    TSmartColsRange copy(a);
    a.Exclude(9);
    EXPECT_TRUE(copy.Contains(9));
    TLargeSet set;
    set.Include(2);
    copy = set;
    EXPECT_EQ(copy.Ids(), QList<unsigned>({2}));
}
