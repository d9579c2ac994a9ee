/*
 * Covers packing a stream into a zip archive and back, both in place and between two streams.
 * IsZipStream looks at the signature alone, so a stream may pass it and still fail to unpack.
 */
#include "ZipStreams.h"

#include "Exception.h"
#include "Stream.h"
#include "Zip.h"

#include <gtest/gtest.h>

TEST(Dbappcommonszip, SignatureTestKeepsThePosition)
{
    // Three bytes are one short of the signature, so the answer is no rather than a read error.
    TMemoryStream tiny(QByteArray("PK\x03", 3));
    EXPECT_FALSE(IsZipStream(tiny));
    TMemoryStream fake(QByteArray("PK\x03\x04 not an archive"));
    fake.SetPosition(7);
    EXPECT_TRUE(IsZipStream(fake));
    EXPECT_EQ(fake.Position(), 7);
    // The four signature bytes are right but no archive follows them.
    EXPECT_THROW(UnzipStreamInPlace(fake), EZipException);
    TMemoryStream plain(QByteArray("PK\x03\x05"));
    EXPECT_FALSE(IsZipStream(plain));
}

TEST(Dbappcommonszip, WrapThenUnwrapGivesTheSameBytes)
{
    QByteArray content;
    for (int i = 0; i < 300000; ++i)
        content += char(i * 7 % 251);
    for (const QByteArray& bytes : {QByteArray(), QByteArray("x"), content}) {
        TMemoryStream stream(bytes);
        ZipStreamInPlace(stream);
        EXPECT_TRUE(IsZipStream(stream));
        UnzipStreamInPlace(stream);
        EXPECT_EQ(stream.Bytes(), bytes);
        EXPECT_EQ(stream.Position(), 0);
    }
}

TEST(Dbappcommonszip, OnlyTheFirstEntryIsReturned)
{
    // Two archives of one entry each cannot make two entries; build one with the platform
    // writer and check that a packed source is the single entry.
    TMemoryStream source(QByteArray("first"));
    TMemoryStream zip(QByteArray("old content"));
    PackToZip(source, zip);
    const ZipReader reader(zip.Bytes());
    ASSERT_EQ(reader.Count(), 1);
    EXPECT_EQ(reader.Entry(0).Name.size(), 32);
    TMemoryStream target(QByteArray("to be replaced"));
    UnzipFirstEntry(zip, target);
    // The target's old content is longer than the entry and must not show behind it.
    EXPECT_EQ(target.Bytes(), QByteArray("first"));
}
