/*
 * Checks how secret bytes are wiped and handed over: what has a single owner is zeroed or taken
 * over, and what is shared is left to its other owner.
 */
#include "SecretBytes.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

TEST(WipeBytes, ZeroesOnlyWhatNoOneElseShares)
{
    QByteArray own("token \xc5\xbc");
    WipeBytes(own);
    // The size stays the same: six ASCII bytes and a two-byte letter give eight zeros.
    EXPECT_EQ(own, QByteArray(8, '\0'));

    QByteArray first("shared");
    QByteArray second = first;
    WipeBytes(second);
    EXPECT_EQ(first, "shared");
    EXPECT_EQ(second, "shared");

    static const char raw[] = "raw";
    // This array only points at constant memory that it does not own, so wiping must not write
    // there.
    QByteArray view = QByteArray::fromRawData(raw, 3);
    WipeBytes(view);
    EXPECT_STREQ(raw, "raw");

    QByteArray empty;
    WipeBytes(empty);
    EXPECT_TRUE(empty.isEmpty());
}

TEST(SecretBytes, TakesOverUnsharedBytesAndCopiesSharedOnes)
{
    QByteArray unshared("secret");
    const char* where = unshared.constData();
    const SecretBytes taken(std::move(unshared));
    EXPECT_EQ(taken.Data(), where); // no second clear copy
    EXPECT_EQ(taken.View(), "secret");

    const QByteArray kept("kept");
    {
        const SecretBytes copied(kept);
        EXPECT_NE(copied.Data(), kept.constData());
        EXPECT_EQ(copied.View(), "kept");
    }
    EXPECT_EQ(kept, "kept"); // the other owner's bytes are left to it
}

TEST(SecretBytes, MovesLeaveNothingBehind)
{
    SecretBytes first(QByteArray("one"));
    SecretBytes second(std::move(first));
    EXPECT_EQ(first.Size(), 0);
    EXPECT_EQ(second.View(), "one");
    // A number makes a zero-filled buffer of that size.
    SecretBytes third(4);
    EXPECT_EQ(third.View(), QByteArray(4, '\0'));
    third = std::move(second);
    EXPECT_EQ(third.View(), "one");
}

} // namespace
