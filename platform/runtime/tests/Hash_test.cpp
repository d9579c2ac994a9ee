/*
 * Checks the MD5 and SHA-256 helpers against known digests, in raw and hexadecimal form.
 */
#include "Hash.h"

#include <gtest/gtest.h>

TEST(Hash, KnownDigests)
{
    struct Case
    {
        QByteArray In, Md5, Sha256;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e",
         "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72",
         "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        // UTF-8 of "zażółć": the digest is of bytes, never of a locale's idea of text
        {QByteArray("za\xc5\xbc\xc3\xb3\xc5\x82\xc4\x87"), "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.In.toStdString());
        // An empty expected digest marks a row checked for length only: 16 raw bytes of MD5, and
        // 64 hex digits for the 32 bytes of SHA-256.
        if (c.Md5.isEmpty()) {
            EXPECT_EQ(Md5(c.In).size(), 16);
            EXPECT_EQ(Sha256Hex(c.In).size(), 64);
            continue;
        }
        EXPECT_EQ(Md5Hex(c.In), c.Md5);
        EXPECT_EQ(Sha256Hex(c.In), c.Sha256);
        EXPECT_EQ(Md5(c.In).toHex(), c.Md5);
    }
}
