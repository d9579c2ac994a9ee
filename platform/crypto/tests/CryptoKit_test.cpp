// The OpenSSL layer: key files of every accepted encoding, RSA-OAEP checked by the openssl tool,
// AES-256-CBC against OpenSSL's own command, in-place decryption that keeps the cipher text on
// failure.
#include "CryptoKit.h"
#include "FileErrors.h"
#include "FileSystemFaults.h"
#include "TempDir.h"

#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Runs the openssl tool; the test fails when it does.
QByteArray OpenSsl(const QStringList& args, const QByteArray& input = {})
{
    QProcess p;
    p.start(u"openssl"_s, args);
    if (!p.waitForStarted()) {
        ADD_FAILURE() << "openssl cannot be started";
        return {};
    }
    // The tool may read its standard input to the end. Closing the write channel gives it that
    // end, even when input is empty; otherwise it would wait for more until the timeout below.
    p.write(input);
    p.closeWriteChannel();
    p.waitForFinished(60000);
    // EXPECT and not ASSERT, because gtest's fatal assertions can only return from a void
    // function. The caller still gets whatever output there was.
    EXPECT_EQ(p.exitCode(), 0) << args.join(u' ').toStdString() << ": "
                               << p.readAllStandardError().toStdString();
    return p.readAllStandardOutput();
}

// Shares one set of key files among its tests, since generating RSA keys is slow. Every RSA file
// is the same key in another encoding, so each must match cert.pem; ec.pem is an unrelated key for
// the opposite case. Tests should only read these files, as a change would show in the tests that
// run later.
class CryptoKeys : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The order below matters: key.pem comes first because the certificate and the other RSA
        // encodings are made from it, and cert.pem has to exist before cert.der is converted from
        // it.
        FDir = new TempDir;
        const QString key = FDir->File(u"key.pem"_s);
        OpenSsl({u"genpkey"_s, u"-algorithm"_s, u"RSA"_s, u"-pkeyopt"_s, u"rsa_keygen_bits:2048"_s,
                 u"-out"_s, key});
        OpenSsl({u"req"_s, u"-x509"_s, u"-new"_s, u"-key"_s, key, u"-subj"_s, u"/CN=Signer/O=A&B"_s,
                 u"-days"_s, u"2"_s, u"-out"_s, FDir->File(u"cert.pem"_s)});
        OpenSsl({u"x509"_s, u"-in"_s, FDir->File(u"cert.pem"_s), u"-outform"_s, u"DER"_s, u"-out"_s,
                 FDir->File(u"cert.der"_s)});
        OpenSsl({u"genpkey"_s, u"-algorithm"_s, u"EC"_s, u"-pkeyopt"_s,
                 u"ec_paramgen_curve:P-256"_s, u"-out"_s, FDir->File(u"ec.pem"_s)});
        // The password has a letter outside ASCII, so decryption works only if the tool and
        // PrivateKey get the same bytes for it.
        OpenSsl({u"pkcs8"_s, u"-topk8"_s, u"-in"_s, key, u"-passout"_s, u"pass:hasło"_s, u"-out"_s,
                 FDir->File(u"key-encrypted.pem"_s)});
        OpenSsl({u"rsa"_s, u"-in"_s, key, u"-traditional"_s, u"-out"_s,
                 FDir->File(u"key-pkcs1.pem"_s)});
        OpenSsl({u"pkcs8"_s, u"-topk8"_s, u"-nocrypt"_s, u"-in"_s, key, u"-outform"_s, u"DER"_s,
                 u"-out"_s, FDir->File(u"key.der"_s)});
        OpenSsl({u"rsa"_s, u"-in"_s, key, u"-outform"_s, u"PVK"_s, u"-pvk-none"_s, u"-out"_s,
                 FDir->File(u"key-plain.pvk"_s)});
        // Encrypted PVK relies on RC4, which OpenSSL 3 keeps in its legacy provider. The default
        // provider must be named as well, because naming any provider stops it from being loaded
        // by itself.
        OpenSsl({u"rsa"_s, u"-in"_s, key, u"-outform"_s, u"PVK"_s, u"-passout"_s, u"pass:hasło"_s,
                 u"-provider"_s, u"legacy"_s, u"-provider"_s, u"default"_s, u"-out"_s,
                 FDir->File(u"key-encrypted.pvk"_s)});
    }
    static void TearDownTestSuite()
    {
        delete FDir;
        FDir = nullptr;
    }
    // Static because gtest makes a new fixture object for each test, while the directory has to
    // last for the whole suite.
    static TempDir* FDir;
};

TempDir* CryptoKeys::FDir = nullptr;

TEST_F(CryptoKeys, ReadsEveryKeyEncodingAndRefusesAWrongPassword)
{
    const X509Certificate cert = X509Certificate::FromFile(FDir->File(u"cert.pem"_s));
    struct Case
    {
        const char16_t* File;
        const char* Password;
        bool Encrypted;
    };
    const Case cases[] = {
        {u"key.pem", "", false},
        {u"key-pkcs1.pem", "", false},
        {u"key.der", "", false},
        {u"key-plain.pvk", "", false},
        {u"key-encrypted.pem", "hasło", true},
        {u"key-encrypted.pvk", "hasło", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.File).toStdString());
        // Only the path and password are passed, nothing about the encoding, so FromFile has to
        // recognise PEM, DER and PVK from the file itself.
        const PrivateKey key =
            PrivateKey::FromFile(FDir->File(QString::fromUtf16(c.File)), c.Password);
        EXPECT_TRUE(key.IsRsa());
        EXPECT_TRUE(key.Matches(cert));
        // An encrypted key must be refused both with a wrong password and with an empty one, the
        // value that the unencrypted files are read with.
        if (c.Encrypted) {
            EXPECT_THROW(PrivateKey::FromFile(FDir->File(QString::fromUtf16(c.File)), "wrong"),
                         ECryptoError);
            EXPECT_THROW(PrivateKey::FromFile(FDir->File(QString::fromUtf16(c.File)), ""),
                         ECryptoError);
        }
    }
    const PrivateKey ec = PrivateKey::FromFile(FDir->File(u"ec.pem"_s), "");
    EXPECT_TRUE(ec.IsEc());
    // A key of another type than the certificate's is a plain "no" from Matches, not an exception.
    EXPECT_FALSE(ec.Matches(cert));
    EXPECT_THROW(PrivateKey::FromBytes("no key at all", ""), ECryptoError);
    EXPECT_THROW(PrivateKey::FromFile(FDir->File(u"missing.pem"_s), ""), ECryptoError);
}

// A disk that fails midway through a key or certificate file (a bad sector): the file is
// refused with the system's reason, never read as the bytes before the failure.
TEST_F(CryptoKeys, AKeyOrCertificateWhoseReadFailsMidwayIsRefusedWithTheReason)
{
    const struct
    {
        const char16_t* File;
        // The object read is dropped: the test only cares whether reading throws.
        std::function<void(const QString&)> Read;
    } files[] = {
        {u"cert.pem", [](const QString& path) { X509Certificate::FromFile(path); }},
        {u"cert.der", [](const QString& path) { X509Certificate::FromFile(path); }},
        {u"key.pem", [](const QString& path) { PrivateKey::FromFile(path, ""); }},
        {u"key.der", [](const QString& path) { PrivateKey::FromFile(path, ""); }},
    };
    const QString reason = FileFailureCause(EIO);
    for (const auto& file : files) {
        const QString path =
            QFileInfo(FDir->File(QString::fromUtf16(file.File))).canonicalFilePath();
        const qint64 size = QFileInfo(path).size();
        // Fails the read at the start, in the middle and at the last byte: for a file of 1200
        // bytes at 0, 600 and 1199. The last case is the subtle one, since PEM text that lacks
        // only its final line break can still be parsed. Only noticing the read error gets such a
        // file refused.
        for (const qint64 offset : {qint64(0), size / 2, size - 1}) {
            SCOPED_TRACE(testing::Message() << path.toStdString() << " from byte " << offset);
            // The setting has the form offset:path, such as 600: followed by the file's canonical
            // path, so the fault is aimed at this one file.
            const ScopedEnv failing(kReadFaultVariable,
                                    QByteArray::number(offset) + ':' + QFile::encodeName(path));
            try {
                file.Read(path);
                ADD_FAILURE() << "read";
            } catch (const ECryptoError& e) {
                EXPECT_TRUE(e.Message().contains(reason)) << e.Message().toStdString();
            }
        }
    }
}

TEST_F(CryptoKeys, CertificateFromPemDerAndBase64AgreeAndNameTheIssuer)
{
    const X509Certificate pem = X509Certificate::FromFile(FDir->File(u"cert.pem"_s));
    const X509Certificate der = X509Certificate::FromFile(FDir->File(u"cert.der"_s));
    EXPECT_EQ(pem.Der(), der.Der());
    QByteArray text = pem.Der().toBase64();
    // Position 10 lies inside the third group of four characters (8 to 11), so the decoder must
    // skip white space within a group and not just between whole lines.
    text.insert(10, "\r\n ");
    EXPECT_EQ(X509Certificate::FromBase64(text).Der(), pem.Der());
    // The certificate is self-signed, so its issuer is the subject given to the tool,
    // /CN=Signer/O=A&B. RFC 2253 writes the last name part first, which puts O before CN.
    EXPECT_EQ(pem.IssuerName(), u"O=A&B,CN=Signer"_s);
    EXPECT_FALSE(pem.SerialNumberDecimal().isEmpty());
    EXPECT_THROW(X509Certificate::FromBase64("not*base64"), ECryptoError);
    // The DER header states the length of the whole certificate, so the first 100 bytes alone
    // cannot pass for a complete one.
    EXPECT_THROW(X509Certificate::FromDer(pem.Der().left(100)), ECryptoError);
}

TEST_F(CryptoKeys, RsaOaepWithSha256IsReadByTheOpensslTool)
{
    const X509Certificate cert = X509Certificate::FromFile(FDir->File(u"cert.pem"_s));
    const QByteArray plain = "token-ąę|1716215400123";
    const QByteArray cipher = RsaOaepSha256Encrypt(cert, plain);
    // RSA output is as long as the modulus, whatever the length of the text: 2048 bits give 256
    // bytes.
    EXPECT_EQ(cipher.size(), 256);
    // OAEP uses a digest for the label and another for its mask function MGF1. Both are named
    // here, so decryption succeeds only if the encrypting side used SHA-256 for both.
    const QByteArray decrypted =
        OpenSsl({u"pkeyutl"_s, u"-decrypt"_s, u"-inkey"_s, FDir->File(u"key.pem"_s), u"-pkeyopt"_s,
                 u"rsa_padding_mode:oaep"_s, u"-pkeyopt"_s, u"rsa_oaep_md:sha256"_s, u"-pkeyopt"_s,
                 u"rsa_mgf1_md:sha256"_s},
                cipher);
    EXPECT_EQ(decrypted, plain);
}

TEST(CryptoAes, MatchesOpensslAndPadsToWholeBlocks)
{
    const QByteArray key = RandomBytes(32);
    const QByteArray iv = RandomBytes(16);
    EXPECT_NE(key, RandomBytes(32));
    // The sizes lie on both sides of the 16-byte block edge, with an empty text and one of many
    // blocks.
    for (const qsizetype size : {0, 1, 15, 16, 100, 70000}) {
        SCOPED_TRACE(size);
        const QByteArray plain = RandomBytes(size);
        const QByteArray cipher = AesCbcEncrypt(key, iv, plain);
        // Padding always adds 1 to 16 bytes, so a text that fills its blocks gains a whole one: 0
        // gives 16, 15 gives 16, 16 gives 32 and 70000 gives 70016.
        EXPECT_EQ(cipher.size(), (size / 16 + 1) * 16);
        // -K and -iv take the raw values in hex, so the tool derives nothing from a password and
        // its output can be compared byte for byte.
        const QByteArray tool =
            OpenSsl({u"enc"_s, u"-aes-256-cbc"_s, u"-K"_s, QString::fromLatin1(key.toHex()),
                     u"-iv"_s, QString::fromLatin1(iv.toHex())},
                    plain);
        EXPECT_EQ(cipher, tool);
        EXPECT_EQ(AesCbcDecrypt(key, iv, cipher), plain);
        QByteArray inPlace = cipher;
        // The return value is the length of the plain text, shorter than the buffer by the
        // padding, so the caller has to cut the rest off.
        inPlace.resize(AesCbcDecryptInPlace(key, iv, inPlace.data(), inPlace.size()));
        EXPECT_EQ(inPlace, plain);
    }
    EXPECT_THROW(AesCbcEncrypt(key.left(16), iv, "x"), ECryptoError);
}

TEST(CryptoAes, FailedInPlaceDecryptionGivesTheCipherTextBack)
{
    const QByteArray key = RandomBytes(32);
    const QByteArray iv = RandomBytes(16);
    const QByteArray cipher = AesCbcEncrypt(key, iv, RandomBytes(5000));
    // Find a wrong key whose padding check fails (almost every key does).
    for (int attempt = 0; attempt < 20; ++attempt) {
        // A wrong key still yields valid-looking padding about once in 256 times. Nothing is
        // thrown then, and the loop draws another key.
        const QByteArray wrong = RandomBytes(32);
        QByteArray data = cipher;
        try {
            AesCbcDecryptInPlace(wrong, iv, data.data(), data.size());
        } catch (const ECryptoError&) {
            // The padding sits in the last block, so it is judged after the earlier blocks have
            // been decrypted. Equality here means that the whole 5008-byte buffer holds the cipher
            // text again.
            EXPECT_EQ(data, cipher);
            return;
        }
    }
    FAIL() << "no wrong key was refused";
}

TEST(CryptoAes, CipherTextOfNoWholeBlocksIsRefusedUntouched)
{
    const QByteArray key = RandomBytes(32);
    const QByteArray iv = RandomBytes(16);
    // Zero is refused along with the broken lengths, because even an empty text encrypts to one
    // full block of 16 bytes.
    for (const qsizetype size : {0, 15, 17}) {
        QByteArray data(size, 'x');
        EXPECT_THROW(AesCbcDecryptInPlace(key, iv, data.data(), data.size()), ECryptoError);
        EXPECT_EQ(data, QByteArray(size, 'x'));
    }
}

TEST(CryptoDigest, Sha256OverPiecesEqualsTheWhole)
{
    const QByteArray data = RandomBytes(100000);
    Sha256Digest pieces;
    // 777 is no multiple of SHA-256's 64-byte block, so pieces end inside blocks and the digest
    // must carry the remainder over. The last piece is shorter: 100000 - 128 * 777 = 544 bytes.
    for (qsizetype at = 0; at < data.size(); at += 777)
        pieces.Update(QByteArrayView(data).sliced(at, std::min<qsizetype>(777, data.size() - at)));
    Sha256Digest whole;
    whole.Update(data);
    EXPECT_EQ(pieces.Final(), whole.Final());
    Sha256Digest empty;
    EXPECT_EQ(empty.Final().toBase64().toStdString(),
              "47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU=");
}

} // namespace
