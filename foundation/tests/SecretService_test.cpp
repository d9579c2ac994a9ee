/*
 * Runs the credential functions against a live keyring service: writing, reading, replacing and
 * deleting, with names that ignore case. It also checks that the keyring is the chosen store and
 * that the encrypted file is not created beside it.
 */
#include "Credentials.h"

#include <QFileInfo>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

// These tests talk to a real gnome-keyring; run-with-keyring.sh gives them a private one.
class SecretService : public testing::Test
{
protected:
    void SetUp() override
    {
        // A failed assertion here ends the case before its body runs, so without the variable no
        // secret is written to the user's own keyring.
        ASSERT_NE(std::getenv("LG_KEYRING_TEST"), nullptr)
            << "run through foundation/tests/run-with-keyring.sh";
        ASSERT_TRUE(SecretServiceStore::Available());
    }
};

TEST_F(SecretService, TheActiveStoreIsTheKeyring)
{
    EXPECT_NE(dynamic_cast<SecretServiceStore*>(&ActiveCredentialStore()), nullptr);
}

TEST_F(SecretService, WriteReadReplaceDelete)
{
    const QString target = u"LG/Drive \u017c\u00f3\u0142w"_s;
    QByteArray secret("unchanged");
    // A failed read returns false and leaves the caller's buffer as it was.
    EXPECT_FALSE(ReadCredential(target, secret));
    EXPECT_EQ(secret, QByteArray("unchanged"));
    EXPECT_FALSE(CredentialExists(target));
    EXPECT_FALSE(DeleteCredential(target));

    ASSERT_TRUE(WriteCredential(target, "first"));
    // The same name in other letter case, Polish letters included, replaces the first secret
    // instead of adding a second.
    ASSERT_TRUE(WriteCredential(u"lg/drive \u017b\u00d3\u0141W"_s, u"second \u0105"_s.toUtf8()));
    ASSERT_TRUE(ReadCredential(target, secret));
    EXPECT_EQ(secret, u"second \u0105"_s.toUtf8());

    // The secret ends at a zero byte; the stream form keeps every byte.
    ASSERT_TRUE(WriteCredentialFromStream(target, TMemoryStream(QByteArray("ab\0cd", 5))));
    ASSERT_TRUE(ReadCredential(target, secret));
    EXPECT_EQ(secret, QByteArray("ab"));
    TMemoryStream stream;
    ASSERT_TRUE(ReadCredentialToStream(target, stream));
    EXPECT_EQ(stream.Bytes(), QByteArray("ab\0cd", 5));

    EXPECT_TRUE(CredentialExists(u"LG/DRIVE \u017b\u00d3\u0141W"_s));
    // One delete is enough because the earlier writes went to a single entry; the repeat finds
    // nothing.
    EXPECT_TRUE(DeleteCredential(target));
    EXPECT_FALSE(CredentialExists(target));
    EXPECT_FALSE(DeleteCredential(target));
}

TEST_F(SecretService, NothingLandsInTheFileStore)
{
    ASSERT_TRUE(WriteCredential(u"probe"_s, "x"));
    EXPECT_FALSE(QFileInfo::exists(EncryptedFileStore::DefaultPath()));
    EXPECT_TRUE(DeleteCredential(u"probe"_s));
}

} // namespace
