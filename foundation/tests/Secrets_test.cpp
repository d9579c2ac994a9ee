/*
 * Tests sealing data with a key file and the credential store built on it. The first group
 * protects and opens texts, bytes and streams, and has the sealed format read by an independent
 * library. The second picks the store in an environment without a session bus, where the encrypted
 * file must serve. The last drives that file store directly, including a damaged file. Key and
 * store files live in temporary folders, so the user's own are not touched.
 */
#include "Credentials.h"
#include "DataProtection.h"

#include "TempDir.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// FDir exists before the constructor body runs, so the key path can point into it. The destructor
// withdraws the path, which is state shared by the process, before FDir is destroyed.
class DataProtection : public testing::Test
{
protected:
    DataProtection() { SetDataProtectionKeyFile(FDir.File(u"keys/dp.key"_s)); }
    ~DataProtection() override { SetDataProtectionKeyFile({}); }
    TempDir FDir;
};

TEST_F(DataProtection, RoundTripsAndDiffersPerCall)
{
    const QString secret = u"token \u017c\u00f3\u0142\u0107 \U0001F600 & < > \""_s;
    const QString first = ProtectText(secret);
    const QString second = ProtectText(secret);
    ASSERT_FALSE(first.isEmpty());
    // Sealing the same text twice gives different results, so sealed texts cannot be compared to
    // learn whether the secrets match.
    EXPECT_NE(first, second);
    EXPECT_EQ(UnprotectText(first), secret);
    EXPECT_EQ(UnprotectText(second), secret);
    for (const QChar c : first)
        EXPECT_LT(c.unicode(), 128);
    EXPECT_FALSE(first.contains(u"token"_s));
}

TEST_F(DataProtection, KeyFileIsTheUsersOnly)
{
    // The key file and its folder are created by the first sealing, so this must come before the
    // stat calls.
    ASSERT_FALSE(ProtectText(u"x"_s).isEmpty());
    struct stat st
    {
    };
    ASSERT_EQ(stat(QFile::encodeName(DataProtectionKeyFile()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(stat(QFile::encodeName(FDir.File(u"keys"_s)).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST_F(DataProtection, FailuresAreEmpty)
{
    // Empty input gives an empty result, which is also how a failure looks.
    EXPECT_EQ(ProtectText(QString()), QString());
    EXPECT_EQ(ProtectBytes(QByteArray()), QString());
    for (const QString& bad : {QString(), u"a"_s, u"abc"_s, u"not base64 at all!"_s, u"QUJDRA=="_s})
        EXPECT_EQ(UnprotectText(bad), QString()) << bad.toStdString();
    // One flipped character of the cipher text fails the tag.
    QString damaged = ProtectText(u"secret"_s);
    // Picks a replacement that differs from the present character. Six secret bytes make a 38-byte
    // blob and 52 base64 characters; character 26 touches bytes 19 and 20, inside the cipher text
    // at 16 to 21.
    damaged[damaged.size() / 2] = damaged[damaged.size() / 2] == u'A' ? u'B' : u'A';
    EXPECT_EQ(UnprotectText(damaged), QString());
}

TEST_F(DataProtection, AnotherKeyCannotOpen)
{
    const QString sealed = ProtectText(u"secret"_s);
    SetDataProtectionKeyFile(FDir.File(u"other/dp.key"_s)); // another computer, another user
    EXPECT_EQ(UnprotectText(sealed), QString());
    // Under the new path a new key is made, and sealing and opening work with it.
    EXPECT_EQ(UnprotectText(ProtectText(u"secret"_s)), u"secret"_s);
}

TEST_F(DataProtection, DamagedKeyFileIsNotReplaced)
{
    const QString key = DataProtectionKeyFile();
    FDir.Write(u"keys/dp.key"_s, "short");
    // A key file of the wrong size makes sealing fail. Replacing it with a new key would make
    // everything sealed with the old one impossible to open.
    EXPECT_EQ(ProtectText(u"x"_s), QString());
    EXPECT_EQ(FDir.Read(u"keys/dp.key"_s), QByteArray("short"));
}

TEST_F(DataProtection, BytesAndStreams)
{
    // The zero byte and the byte that is not valid UTF-8 show that bytes are not passed through
    // text. The explicit length keeps the part after the zero.
    const QByteArray bytes("a\0b\xff", 4);
    EXPECT_EQ(UnprotectBytes(ProtectBytes(bytes)), bytes);
    TMemoryStream source(bytes);
    TMemoryStream sealed(QByteArray("old content"));
    ASSERT_TRUE(ProtectStream(source, sealed));
    // The old content is replaced and the position is back at the start, so the stream can be read
    // at once, as the next step does.
    EXPECT_EQ(sealed.Position(), 0);
    TMemoryStream opened;
    ASSERT_TRUE(UnprotectStream(sealed, opened));
    EXPECT_EQ(opened.Bytes(), bytes);
    EXPECT_EQ(opened.Position(), 0);
    TMemoryStream empty;
    EXPECT_FALSE(ProtectStream(empty, sealed));
    EXPECT_FALSE(UnprotectStream(empty, opened));
}

// Pins the stored layout: 4 leading bytes that are authenticated but not encrypted, a 12-byte
// nonce, the cipher text and a 16-byte tag. The ten UTF-8 bytes of this text give a blob of 42. If
// the tag does not match, Python raises an error and the exit code is not 0.
TEST_F(DataProtection, IndependentCheckWithPycryptodome)
{
    const QString sealed = ProtectText(u"za\u017c\u00f3\u0142\u0107"_s);
    // Read after sealing, because that is what creates the key file.
    const QByteArray key = FDir.Read(u"keys/dp.key"_s);
    QProcess python;
    python.start(u"/usr/bin/python3"_s, {u"-c"_s, uR"(
import base64, sys
try:
    from Cryptodome.Cipher import AES
except ImportError:
    from Crypto.Cipher import AES
key = bytes.fromhex(sys.argv[1]); blob = base64.b64decode(sys.argv[2])
c = AES.new(key, AES.MODE_GCM, nonce=blob[4:16]); c.update(blob[:4])
sys.stdout.buffer.write(c.decrypt_and_verify(blob[16:-16], blob[-16:]))
)"_s,
                                         QString::fromLatin1(key.toHex()), sealed});
    ASSERT_TRUE(python.waitForFinished());
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    EXPECT_EQ(python.readAllStandardOutput(), u"za\u017c\u00f3\u0142\u0107"_s.toUtf8());
}

// The store is chosen afresh for the environment a case sets up, and forgotten again after it.
struct FreshCredentialStore
{
    FreshCredentialStore() { ResetCredentialStore(); }
    ~FreshCredentialStore() { ResetCredentialStore(); }
};

TEST(SecretServiceStore, NotAvailableWithoutASessionBus)
{
    const TempDir runtime;
    const ScopedEnv bus("DBUS_SESSION_BUS_ADDRESS", std::nullopt);
    // D-Bus clients can also look for a bus socket in the runtime folder, so removing the address
    // is not enough; an empty folder takes its place.
    const ScopedEnv runtimeDir("XDG_RUNTIME_DIR", QFile::encodeName(runtime.Path()));
    EXPECT_FALSE(SecretServiceStore::Available());
}

TEST(Credentials, WithoutSecretServiceTheFileStoreServes)
{
    const ScopedXdgHome home;
    const TempDir runtime;
    const ScopedEnv bus("DBUS_SESSION_BUS_ADDRESS", std::nullopt);
    const ScopedEnv runtimeDir("XDG_RUNTIME_DIR", QFile::encodeName(runtime.Path()));
    // Declared after the environment guards, so the store is chosen with the changed environment
    // in place. It is also destroyed first, and forgets that choice before the variables are
    // restored.
    const FreshCredentialStore fresh;
    ASSERT_NE(dynamic_cast<EncryptedFileStore*>(&ActiveCredentialStore()), nullptr);
    QByteArray secret("unchanged");
    EXPECT_FALSE(ReadCredential(u"LG/Drive"_s, secret));
    EXPECT_EQ(secret, QByteArray("unchanged"));
    EXPECT_FALSE(CredentialExists(u"LG/Drive"_s));
    ASSERT_TRUE(WriteCredentialFromStream(u"LG/Drive"_s, TMemoryStream(QByteArray("ab\0cd", 5))));
    // The plain read stops at the zero byte and gives "ab"; the stream read below returns the five
    // bytes.
    ASSERT_TRUE(ReadCredential(u"lg/drive"_s, secret));
    EXPECT_EQ(secret, QByteArray("ab"));
    TMemoryStream stream;
    ASSERT_TRUE(ReadCredentialToStream(u"LG/DRIVE"_s, stream));
    EXPECT_EQ(stream.Bytes(), QByteArray("ab\0cd", 5));
    EXPECT_TRUE(QFile::exists(home.ConfigHome() + u"/ledgerline/keys/credentials.sealed"_s));
    EXPECT_TRUE(QFile::exists(home.ConfigHome() + u"/ledgerline/keys/data-protection.key"_s));
    EXPECT_TRUE(DeleteCredential(u"LG/Drive"_s));
    EXPECT_FALSE(DeleteCredential(u"LG/Drive"_s));
}

// FDir must stay declared before FStore, whose paths are taken from it during construction.
class FileStore : public testing::Test
{
protected:
    TempDir FDir;
    EncryptedFileStore FStore{FDir.File(u"keys/credentials.sealed"_s), FDir.File(u"keys/dp.key"_s)};
};

// The clear form is serialised into a buffer sized beforehand: large and many secrets fit exactly.
TEST_F(FileStore, LargeAndManySecrets)
{
    const QByteArray large(200000, '\xc5');
    ASSERT_TRUE(FStore.Write(u"large"_s, large));
    // These join the large secret in the same file, so each write must carry over the entries
    // already there.
    for (int i = 0; i < 50; ++i)
        ASSERT_TRUE(FStore.Write(u"name %1"_s.arg(i), QByteArray::number(i)));
    EXPECT_EQ(FStore.Read(u"large"_s).value_or(QByteArray()), large);
    EXPECT_EQ(FStore.Read(u"name 49"_s).value_or(QByteArray()), "49");
    // A slice of 64 clear bytes is enough to show that the large secret is not stored readable.
    EXPECT_FALSE(FDir.Read(u"keys/credentials.sealed"_s).contains(large.left(64)));
}

TEST_F(FileStore, WriteReadReplaceDelete)
{
    // A missing name gives an empty optional, not an empty secret.
    EXPECT_FALSE(FStore.Read(u"LG/Drive"_s));
    EXPECT_FALSE(FStore.Delete(u"LG/Drive"_s));
    ASSERT_TRUE(FStore.Write(u"LG/Drive"_s, "first"));
    ASSERT_TRUE(FStore.Write(u"lg/drive"_s, "second \xc5\xbc")); // names ignore case
    ASSERT_TRUE(FStore.Write(u"other"_s, QByteArray("a\0b", 3)));
    EXPECT_EQ(FStore.Read(u"LG/DRIVE"_s).value_or(QByteArray()), QByteArray("second \xc5\xbc"));
    EXPECT_EQ(FStore.Read(u"other"_s).value_or(QByteArray()), QByteArray("a\0b", 3));
    EXPECT_FALSE(FDir.Read(u"keys/credentials.sealed"_s).contains("second"));
    ASSERT_TRUE(FStore.Delete(u"Lg/Drive"_s));
    EXPECT_FALSE(FStore.Read(u"LG/Drive"_s));
    EXPECT_TRUE(FStore.Read(u"other"_s));
    // A second store over the same files sees the same secrets.
    EncryptedFileStore again(FDir.File(u"keys/credentials.sealed"_s), FDir.File(u"keys/dp.key"_s));
    EXPECT_TRUE(again.Read(u"other"_s));
}

TEST_F(FileStore, UnreadableFileIsNeverOverwritten)
{
    ASSERT_TRUE(FStore.Write(u"a"_s, "1"));
    FDir.Write(u"keys/credentials.sealed"_s, "damaged");
    // Writing or deleting means rewriting the whole file. If it cannot be opened, both refuse,
    // since a rewrite would lose the secrets it may still hold.
    EXPECT_FALSE(FStore.Write(u"b"_s, "2"));
    EXPECT_FALSE(FStore.Delete(u"a"_s));
    EXPECT_EQ(FDir.Read(u"keys/credentials.sealed"_s), QByteArray("damaged"));
}

} // namespace
