#include "Blowfish.h"

#include "Exception.h"
#include "RequiredTools.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

std::vector<std::uint8_t> Bytes(std::string_view text)
{
    return {text.begin(), text.end()};
}

QByteArray Encode(CBlowFish& cipher, const std::vector<std::uint8_t>& input)
{
    QByteArray out(qsizetype(CBlowFish::PaddedSize(input.size())), '\x55');
    cipher.Encode(input.data(), reinterpret_cast<std::uint8_t*>(out.data()), input.size());
    return out;
}

CBlowFish Keyed(std::string_view key)
{
    CBlowFish cipher;
    const auto k = Bytes(key);
    cipher.SetKey(k);
    return cipher;
}

} // namespace

// Vectors made with pycryptodome's Blowfish, blocks read as little-endian words.
TEST(Blowfish, MatchesReferenceVectors)
{
    struct Case
    {
        std::string_view Key;
        std::string_view Plain;
        const char* Hex;
    };
    const Case cases[] = {
        {"TestKey", "abcde", "c4089dd9beeafe85"},
        {"TestKey", "12345678", "69de4f09c4f389c5"},
        {"TestKey", "123456789", "69de4f09c4f389c569a27903343269aa"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Plain));
        CBlowFish cipher = Keyed(c.Key);
        EXPECT_EQ(Encode(cipher, Bytes(c.Plain)).toHex(), QByteArray(c.Hex));
    }
}

TEST(Blowfish, AgreesWithPycryptodome)
{
    LG_REQUIRE(QFile::exists(u"/usr/bin/python3"_s), "/usr/bin/python3");
    struct Case
    {
        std::string Key;
        std::string Plain;
    };
    std::string longKey;
    for (int i = 0; i < 56; ++i)
        longKey += char(i * 7 + 1);
    const Case cases[] = {
        {"KeyK", "Zażółć gęślą jaźń"},
        {longKey, "haslo&<>\"\r\n"},
        {std::string("\xff\x00\x80\x7f", 4), std::string(64, '\0')},
        {"abcdefgh", "x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Plain);
        QProcess python;
        python.start(u"/usr/bin/python3"_s,
                     {QStringLiteral(LG_TEST_DATA "/blowfish_le.py"),
                      QString::fromLatin1(QByteArray::fromStdString(c.Key).toHex()),
                      QString::fromLatin1(QByteArray::fromStdString(c.Plain).toHex())});
        ASSERT_TRUE(python.waitForFinished(60000));
        const QByteArray error = python.readAllStandardError();
        LG_REQUIRE(!error.contains("ModuleNotFoundError"), "pycryptodome (python3-pycryptodome)");
        ASSERT_EQ(python.exitCode(), 0) << error.toStdString();
        CBlowFish cipher = Keyed(c.Key);
        EXPECT_EQ(Encode(cipher, Bytes(c.Plain)),
                  QByteArray::fromHex(python.readAllStandardOutput().trimmed()));
    }
}

TEST(Blowfish, ShortKeysRepeatCyclically)
{
    CBlowFish one = Keyed("K");
    CBlowFish four = Keyed("KKKK");
    const auto plain = Bytes("same text");
    EXPECT_EQ(Encode(one, plain), Encode(four, plain));
}

TEST(Blowfish, PadsWithZerosAndDecodesBack)
{
    CBlowFish cipher = Keyed("TestKey");
    for (const std::size_t size :
         {std::size_t(1), std::size_t(5), std::size_t(8), std::size_t(9), std::size_t(17)}) {
        SCOPED_TRACE(size);
        std::vector<std::uint8_t> plain(size);
        for (std::size_t i = 0; i < size; ++i)
            plain[i] = std::uint8_t(0xA0 + i);
        const QByteArray enciphered = Encode(cipher, plain);
        ASSERT_EQ(std::size_t(enciphered.size()), (size + 7) / 8 * 8);
        QByteArray back(enciphered.size(), '\x55');
        cipher.Decode(reinterpret_cast<const std::uint8_t*>(enciphered.constData()),
                      reinterpret_cast<std::uint8_t*>(back.data()), std::size_t(enciphered.size()));
        EXPECT_EQ(back.left(qsizetype(size)),
                  QByteArray(reinterpret_cast<const char*>(plain.data()), qsizetype(size)));
        EXPECT_EQ(back.mid(qsizetype(size)), QByteArray(back.size() - qsizetype(size), '\0'));
    }
}

TEST(Blowfish, WorksInPlace)
{
    CBlowFish cipher = Keyed("TestKey");
    std::uint8_t buffer[16] = {'a', 'b', 'c', 'd', 'e', 0x55, 0x55, 0x55};
    cipher.Encode(buffer, buffer, 5);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(buffer), 8).toHex(),
              QByteArray("c4089dd9beeafe85"));
    cipher.Decode(buffer, buffer, 8);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(buffer), 8), QByteArray("abcde\0\0\0", 8));
}

TEST(Blowfish, RefusesEmptyKeyAndPartialBlocks)
{
    CBlowFish cipher = Keyed("TestKey");
    EXPECT_THROW(cipher.SetKey({}), EArgumentException);
    EXPECT_TRUE(cipher.HasKey());
    const auto plain = Bytes("abcde");
    EXPECT_EQ(Encode(cipher, plain).toHex(), QByteArray("c4089dd9beeafe85")); // key kept
    std::uint8_t buffer[16] = {};
    EXPECT_THROW(cipher.Decode(buffer, buffer, 7), EArgumentException);
    EXPECT_THROW(cipher.Decode(buffer, buffer, 9), EArgumentException);
}
