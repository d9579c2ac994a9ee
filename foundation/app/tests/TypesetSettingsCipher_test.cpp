// Enciphered settings texts through the real typeset.so, checked against pycryptodome.
#include "AppSettingsBase.h"
#include "LibraryBinding.h"
#include "TypesetApi.h"
#include "TypesetSettingsCipher.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

using namespace Qt::StringLiterals;

namespace {

// Looks the name up in kTypesetEntryPoints and takes the entry with the same index, since the
// binding follows the order of that table. The name must be in the table, and Fn must match the
// function's real signature, because the cast checks nothing.
template <typename Fn> Fn Entry(const LibraryBinding& binding, const char* name)
{
    const auto* at = std::find_if(std::begin(kTypesetEntryPoints), std::end(kTypesetEntryPoints),
                                  [&](const char* n) { return std::string_view(n) == name; });
    return reinterpret_cast<Fn>(binding.Entry(std::size_t(at - std::begin(kTypesetEntryPoints))));
}

// The reference: Blowfish of pycryptodome with the renderer's little-endian block words.
QByteArray PythonEncipher(const QByteArray& key, const QByteArray& data)
{
    QProcess python;
    // Key and data are passed as hex, so that null bytes and other unprintable ones get through
    // the command line.
    python.start(u"/usr/bin/python3"_s,
                 {QStringLiteral(LG_SOURCE_DIR "/typeset/tests/data/blowfish_le.py"),
                  QString::fromLatin1(key.toHex()), QString::fromLatin1(data.toHex())});
    // A run that fails or takes over 30 seconds returns a message in place of hex, so the caller's
    // comparison fails and shows Python's error output.
    if (!python.waitForFinished(30000) || python.exitCode() != 0)
        return "python failed: " + python.readAllStandardError();
    // The stored form is upper-case hex with no line end, so the script's output is brought to the
    // same shape.
    return python.readAllStandardOutput().trimmed().toUpper();
}

// Binds typeset.so and installs a cipher made of its functions for all settings texts, as long as
// one test runs.
class TypesetCipher : public testing::Test
{
protected:
    void SetUp() override
    {
        FBinding.Bind(QStringLiteral(LG_BINARY_DIR "/typeset.so"), kTypesetEntryPoints,
                      {u"Cannot initialize typeset.so"_s, u"Cannot initialize typeset.so."_s});
        FCipher = std::make_unique<TypesetSettingsCipher>(
            Entry<TTypeset_SetKey>(FBinding, "Typeset_SetKey"),
            Entry<TTypeset_Encode>(FBinding, "Typeset_Encode"),
            Entry<TTypeset_Decode>(FBinding, "Typeset_Decode"));
        TAppSettingsBase::SetStringCipher(FCipher.get());
    }
    // The settings were given a bare pointer to a cipher that the fixture owns, so it is withdrawn
    // before the fixture is destroyed.
    void TearDown() override { TAppSettingsBase::SetStringCipher(nullptr); }

    // Declared before FCipher and so destroyed after it: the cipher does not outlive the binding
    // its functions come from.
    LibraryBinding FBinding;
    std::unique_ptr<TypesetSettingsCipher> FCipher;
};

TEST_F(TypesetCipher, MatchesBlowfishAndRoundTrips)
{
    // The first text fills one 8-byte Blowfish block exactly, the second has 15 bytes and ends
    // inside a block, and the third has multi-byte letters.
    for (const QByteArray& text : {QByteArray("12345678"), QByteArray("haslo-123456789"),
                                   u"Zażółć & <gęślą> \"jaźń\""_s.toUtf8()}) {
        SCOPED_TRACE(text.toStdString());
        const QByteArray stored = TAppSettingsBase::EncodeString(text);
        EXPECT_EQ(stored, PythonEncipher(TAppSettingsBase::DefaultStringEncodingKey(), text));
        EXPECT_EQ(TAppSettingsBase::DecodeString(stored), text);
        EXPECT_EQ(TAppSettingsBase::DecodeString(stored.toLower()), text);
    }
}

TEST_F(TypesetCipher, AnotherKeyDoesNotDecipher)
{
    const QByteArray stored = TAppSettingsBase::EncodeString("sekret");
    TAppSettingsBase::SetConfiguredStringEncodingKey("abcdefgh");
    // Six bytes are filled up to one block of 8, which makes 16 hex digits.
    EXPECT_EQ(stored.size(), 16);
    EXPECT_NE(TAppSettingsBase::DecodeString(stored), "sekret");
    EXPECT_EQ(TAppSettingsBase::EncodeString("sekret"), PythonEncipher("abcdefgh", "sekret"));
    // The key is shared by all users of the settings class, so it is put back for later tests. The
    // checks above are EXPECTs, which carry on after a failure, so this line is still reached.
    TAppSettingsBase::SetConfiguredStringEncodingKey(TAppSettingsBase::DefaultStringEncodingKey());
}

} // namespace
