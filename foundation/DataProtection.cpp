/*
 * Seals secrets with AES-256-GCM and opens them again. The text, byte and stream functions each
 * build a DataProtector on the current key file; its Seal and Open fetch the key through Key,
 * which reads the file and makes it when it is missing. The key is read again for each call, so
 * the only state shared between calls is the path in gKeyFile, guarded by a mutex. The text
 * functions add a Base64 layer around the same blob that the stream functions write.
 */
#include "DataProtection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QStandardPaths>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The blob is 4 bytes of magic, 12 of nonce, the cipher text and 16 of tag, so a secret of 5 bytes
// gives 37. Stored blobs depend on these sizes: changing one makes them unreadable.
constexpr char kMagic[4] = {'L', 'G', 'P', '1'};
constexpr int kKeySize = 32;
constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;
constexpr qsizetype kHeaderSize = sizeof kMagic + kNonceSize;

struct CipherDeleter
{
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherHandle = std::unique_ptr<EVP_CIPHER_CTX, CipherDeleter>;

// Guards gKeyFile, since a QString must not be read while another thread assigns it. An empty path
// stands for the default.
QMutex gKeyFileMutex;
QString gKeyFile;

// write() may take fewer bytes than offered: if 20 of 32 go out, the next round offers the other
// 12. An interrupted call is repeated, while a result of 0 counts as failure, so the loop cannot
// spin.
bool WriteAll(int fd, QByteArrayView bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// Publishes a new key without ever replacing one that another process made first: the key goes
// to a private temporary file, and link() refuses to overwrite.
bool CreateKeyFile(const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return false;
    ::chmod(QFile::encodeName(folder).constData(), 0700);
    SecretBytes key(kKeySize);
    if (RAND_bytes(reinterpret_cast<unsigned char*>(key.Data()), kKeySize) != 1)
        return false;
    // The temporary file sits in the key's own folder because link() works only within one file
    // system. mkstemp() replaces the X's in place, so temp holds the real name afterwards.
    QByteArray temp = QFile::encodeName(path) + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return false;
    // The data is flushed before the file gets its final name, so that name does not appear on a
    // half-written key. A failed step skips the rest, but the descriptor is still closed and the
    // temporary name still removed.
    const bool written = ::fchmod(fd, 0600) == 0 && WriteAll(fd, key.View()) && ::fsync(fd) == 0;
    ::close(fd);
    const bool linked =
        written && ::link(temp.constData(), QFile::encodeName(path).constData()) == 0;
    // errno must be looked at before unlink() can change it. EEXIST means that another process was
    // first; this counts as success, since Key then reads the other key and both processes use the
    // same one.
    const bool lostRace = written && !linked && errno == EEXIST;
    ::unlink(temp.constData());
    return linked || lostRace;
}

} // namespace

QString DataProtectionKeyFile()
{
    const QMutexLocker lock(&gKeyFileMutex);
    if (!gKeyFile.isEmpty())
        return gKeyFile;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           u"/ledgerline/keys/data-protection.key"_s;
}

void SetDataProtectionKeyFile(const QString& path)
{
    const QMutexLocker lock(&gKeyFileMutex);
    gKeyFile = path;
}

DataProtector::DataProtector(QString keyFile) : FKeyFile(std::move(keyFile))
{}

// The first round reads the file or, when it is missing, creates it; the second reads what is
// there by then, which may be another process's key. The buffer returned is one byte longer than
// the key, and the cipher takes the first 32 bytes.
std::optional<SecretBytes> DataProtector::Key() const
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        QFile file(FKeyFile);
        if (file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
            // One byte more than a key, to tell a longer file; read straight into wiped memory.
            SecretBytes key(kKeySize + 1);
            if (file.read(key.Data(), kKeySize + 1) != kKeySize)
                return std::nullopt; // damaged: never replaced, or earlier blobs would be lost
            return key;
        }
        // A file that exists but does not open, for instance for lack of rights, ends the attempt;
        // only a missing file leads to a new key.
        if (file.exists() || !CreateKeyFile(FKeyFile))
            return std::nullopt;
    }
    return std::nullopt;
}

std::optional<QByteArray> DataProtector::Seal(QByteArrayView plain) const
{
    if (plain.isEmpty())
        return std::nullopt;
    const auto key = Key();
    if (!key)
        return std::nullopt;
    // GCM cipher text is as long as the plain text, so the whole blob can be sized at once and
    // encrypted in place behind the header.
    QByteArray blob(kHeaderSize + plain.size() + kTagSize, '\0');
    memcpy(blob.data(), kMagic, sizeof kMagic);
    auto* nonce = reinterpret_cast<unsigned char*>(blob.data() + sizeof kMagic);
    // GCM loses its protection when a nonce repeats under one key, so each call draws a new one
    // and stores it in the blob for Open.
    if (RAND_bytes(nonce, kNonceSize) != 1)
        return std::nullopt;
    const CipherHandle ctx(EVP_CIPHER_CTX_new());
    int length = 0;
    int finalLength = 0;
    auto* out = reinterpret_cast<unsigned char*>(blob.data() + kHeaderSize);
    // The order matters: key and nonce first, then the magic as authenticated data (null output),
    // then the plain text, and the tag only after the final step. Open must feed the same magic,
    // or the tag will not match.
    if (!ctx ||
        EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr,
                           reinterpret_cast<const unsigned char*>(key->Data()), nonce) != 1 ||
        EVP_EncryptUpdate(ctx.get(), nullptr, &length,
                          reinterpret_cast<const unsigned char*>(kMagic), sizeof kMagic) != 1 ||
        EVP_EncryptUpdate(ctx.get(), out, &length,
                          reinterpret_cast<const unsigned char*>(plain.data()),
                          static_cast<int>(plain.size())) != 1 ||
        EVP_EncryptFinal_ex(ctx.get(), out + length, &finalLength) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, out + plain.size()) != 1)
        return std::nullopt;
    return blob;
}

std::optional<SecretBytes> DataProtector::Open(const QByteArray& blob) const
{
    // The shortest blob accepted has 32 bytes, 16 of header and 16 of tag. Checking this first
    // keeps cipherSize below from going negative and the magic comparison inside the data.
    if (blob.size() < kHeaderSize + kTagSize ||
        memcmp(blob.constData(), kMagic, sizeof kMagic) != 0)
        return std::nullopt;
    const auto key = Key();
    if (!key)
        return std::nullopt;
    const qsizetype cipherSize = blob.size() - kHeaderSize - kTagSize;
    const auto* nonce = reinterpret_cast<const unsigned char*>(blob.constData() + sizeof kMagic);
    const auto* cipher = reinterpret_cast<const unsigned char*>(blob.constData() + kHeaderSize);
    QByteArray tag = blob.right(kTagSize);
    SecretBytes plain(cipherSize);
    const CipherHandle ctx(EVP_CIPHER_CTX_new());
    int length = 0;
    int finalLength = 0;
    auto* out = reinterpret_cast<unsigned char*>(plain.Data());
    // The tag has to be set before the final step, which does the comparison. Until that succeeds
    // the output is unverified, so a failure anywhere drops it and gives nothing.
    if (!ctx ||
        EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr,
                           reinterpret_cast<const unsigned char*>(key->Data()), nonce) != 1 ||
        EVP_DecryptUpdate(ctx.get(), nullptr, &length,
                          reinterpret_cast<const unsigned char*>(kMagic), sizeof kMagic) != 1 ||
        EVP_DecryptUpdate(ctx.get(), out, &length, cipher, static_cast<int>(cipherSize)) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) != 1 ||
        EVP_DecryptFinal_ex(ctx.get(), out + length, &finalLength) != 1)
        return std::nullopt;
    return plain;
}

namespace {

void ToStream(QByteArrayView bytes, TStream& destination)
{
    // The old content goes first; otherwise a shorter result would leave the tail of a longer one
    // behind it.
    destination.SetSize(0);
    destination.SetPosition(0);
    destination.WriteBuffer(bytes.data(), bytes.size());
    destination.SetPosition(0);
}

} // namespace

bool ProtectStream(const TMemoryStream& source, TStream& destination)
{
    const auto blob = DataProtector(DataProtectionKeyFile()).Seal(source.Bytes());
    if (!blob)
        return false;
    // The destination is touched only after sealing has worked, so a failure leaves its content
    // alone.
    ToStream(*blob, destination);
    return true;
}

bool UnprotectStream(const TMemoryStream& source, TStream& destination)
{
    if (source.Size() == 0)
        return false;
    const auto plain = DataProtector(DataProtectionKeyFile()).Open(source.Bytes());
    if (!plain)
        return false;
    ToStream(plain->View(), destination);
    return true;
}

namespace {

QString SealToText(QByteArrayView plain)
{
    const auto blob = DataProtector(DataProtectionKeyFile()).Seal(plain);
    return blob ? QString::fromLatin1(blob->toBase64()) : QString();
}

std::optional<SecretBytes> OpenText(const QString& protectedText)
{
    if (protectedText.size() < 4)
        return std::nullopt;
    // Without the abort flag Qt would skip characters outside the Base64 alphabet; with it a
    // damaged text is refused before the key is read.
    const auto decoded = QByteArray::fromBase64Encoding(protectedText.toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return DataProtector(DataProtectionKeyFile()).Open(*decoded);
}

} // namespace

QString ProtectBytes(const QByteArray& bytes)
{
    return SealToText(bytes);
}

QByteArray UnprotectBytes(const QString& protectedText)
{
    const auto plain = OpenText(protectedText);
    return plain ? plain->View().toByteArray() : QByteArray();
}

QString ProtectText(const QString& text)
{
    // UTF-8 here must match the decoding in UnprotectText, or stored texts would come back
    // changed.
    const SecretBytes utf8(text.toUtf8());
    return SealToText(utf8.View());
}

QString UnprotectText(const QString& protectedText)
{
    const auto plain = OpenText(protectedText);
    return plain ? QString::fromUtf8(plain->View()) : QString();
}
