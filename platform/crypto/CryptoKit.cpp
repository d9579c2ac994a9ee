/*
 * Wraps OpenSSL objects in owning handles and turns its failures into ECryptoError. Certificates
 * and keys are parsed into a private Data struct, and the pointers they lend out serve the RSA
 * encryption, the key match and the XML signer. The AES functions share one context builder and
 * differ in whether the output goes to a new buffer or over the input. OpenSSL queues its errors
 * per thread, so the parsing, RSA and AES entry points clear the queue first and Fail drains it
 * into the message; otherwise a message could carry text from an earlier call.
 */
#include "CryptoKit.h"

#include "Stream.h"

#include <openssl/bio.h>
#include <openssl/decoder.h>
#include <openssl/encoder.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/provider.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <QFileInfo>

#include <climits>
#include <mutex>

using namespace Qt::StringLiterals;

namespace {

// The free function is a template argument, so a handle needs no room for it. It must return void,
// which is why BIO uses BIO_free_all and not BIO_free.
template <typename T, void (*Free)(T*)> struct Deleter
{
    void operator()(T* p) const { Free(p); }
};
using BioHandle = std::unique_ptr<BIO, Deleter<BIO, BIO_free_all>>;
using X509Handle = std::unique_ptr<X509, Deleter<X509, X509_free>>;
using PkeyHandle = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY, EVP_PKEY_free>>;
using PkeyCtxHandle = std::unique_ptr<EVP_PKEY_CTX, Deleter<EVP_PKEY_CTX, EVP_PKEY_CTX_free>>;
using CipherCtxHandle =
    std::unique_ptr<EVP_CIPHER_CTX, Deleter<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free>>;
using MdCtxHandle = std::unique_ptr<EVP_MD_CTX, Deleter<EVP_MD_CTX, EVP_MD_CTX_free>>;
using DecoderCtxHandle =
    std::unique_ptr<OSSL_DECODER_CTX, Deleter<OSSL_DECODER_CTX, OSSL_DECODER_CTX_free>>;

constexpr qsizetype kAesKeySize = 32;
constexpr qsizetype kAesBlockSize = 16;
// Pieces handed to OpenSSL at once: its lengths are int.
constexpr qsizetype kChunk = 1 << 20;

[[noreturn]] void Fail(const QString& what)
{
    throw ECryptoError(TakeCryptoErrorText(what));
}

const unsigned char* Bytes(QByteArrayView view)
{
    return reinterpret_cast<const unsigned char*>(view.data());
}

// OpenSSL gets bare pointers and reads 32 and 16 bytes from them whatever the views hold, so a
// shorter key or vector must be stopped here.
void CheckAesParameters(QByteArrayView key, QByteArrayView iv)
{
    if (key.size() != kAesKeySize || iv.size() != kAesBlockSize)
        throw ECryptoError(
            u"AES-256-CBC needs a 32-byte key and a 16-byte initialisation vector."_s);
}

CipherCtxHandle NewAesContext(QByteArrayView key, QByteArrayView iv, bool encrypt, bool padding)
{
    CheckAesParameters(key, iv);
    CipherCtxHandle ctx(EVP_CIPHER_CTX_new());
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, Bytes(key), Bytes(iv),
                                  encrypt ? 1 : 0) != 1)
        Fail(u"Cannot prepare AES-256-CBC."_s);
    EVP_CIPHER_CTX_set_padding(ctx.get(), padding ? 1 : 0);
    return ctx;
}

// Runs a padded context over the input piece by piece and returns the joined output. Encrypting 20
// bytes gives 16 from the update and 16 from the final call, 32 in all, within the 36 reserved.
// Decrypting those 32 gives 16 and then 4, because the last block is held back until its padding
// can be checked. Empty input still encrypts to one block of padding.
QByteArray RunCipher(EVP_CIPHER_CTX* ctx, QByteArrayView input)
{
    QByteArray out(input.size() + kAesBlockSize, Qt::Uninitialized);
    qsizetype written = 0;
    for (qsizetype at = 0; at < input.size(); at += kChunk) {
        const int piece = static_cast<int>(std::min(kChunk, input.size() - at));
        int produced = 0;
        if (EVP_CipherUpdate(ctx, reinterpret_cast<unsigned char*>(out.data()) + written, &produced,
                             Bytes(input) + at, piece) != 1)
            Fail(u"AES-256-CBC failed."_s);
        written += produced;
    }
    int produced = 0;
    if (EVP_CipherFinal_ex(ctx, reinterpret_cast<unsigned char*>(out.data()) + written,
                           &produced) != 1)
        Fail(u"AES-256-CBC failed: the data or its padding is not valid for this key."_s);
    out.truncate(written + produced);
    return out;
}

// Runs the cipher over whole blocks without padding, each block written over itself.
void CipherBlocksInPlace(QByteArrayView key, QByteArrayView iv, char* data, qsizetype size,
                         bool encrypt)
{
    // EVP_CipherUpdate may write exactly over its input. With padding off and pieces of whole
    // blocks (2^20 is a multiple of 16) an update returns as much as it takes, so nothing is held
    // back and no final call is needed.
    CipherCtxHandle ctx = NewAesContext(key, iv, encrypt, false);
    auto* bytes = reinterpret_cast<unsigned char*>(data);
    for (qsizetype at = 0; at < size; at += kChunk) {
        const int piece = static_cast<int>(std::min(kChunk, size - at));
        int produced = 0;
        if (EVP_CipherUpdate(ctx.get(), bytes + at, &produced, bytes + at, piece) != 1 ||
            produced != piece)
            Fail(u"AES-256-CBC failed."_s);
    }
}

// The library context that can read encrypted PVK keys: the default provider and the legacy
// one. Null when the legacy provider is not installed.
OSSL_LIB_CTX* LegacyContext()
{
    // The static initialiser runs once, also with several threads, and its result is kept for the
    // life of the process; a failed load is remembered as null and not tried again.
    static OSSL_LIB_CTX* context = [] {
        OSSL_LIB_CTX* ctx = OSSL_LIB_CTX_new();
        // A context with an explicitly loaded provider no longer gets the default one by itself,
        // so both are named.
        if (ctx && OSSL_PROVIDER_load(ctx, "default") && OSSL_PROVIDER_load(ctx, "legacy"))
            return ctx;
        OSSL_LIB_CTX_free(ctx);
        ERR_clear_error();
        return static_cast<OSSL_LIB_CTX*>(nullptr);
    }();
    return context;
}

bool LooksLikePvk(QByteArrayView bytes)
{
    static constexpr unsigned char kMagic[] = {0x1e, 0xf1, 0xb5, 0xb0};
    return bytes.size() >= 4 && memcmp(bytes.data(), kMagic, 4) == 0;
}

// Lets OpenSSL detect encoding, structure and key type (the null arguments) and asks for a full
// key pair. A null context means the default library context. Returns null on failure, with the
// reasons left in the error queue for the caller.
PkeyHandle DecodeKey(QByteArrayView bytes, QByteArrayView password, OSSL_LIB_CTX* context)
{
    EVP_PKEY* key = nullptr;
    DecoderCtxHandle ctx(OSSL_DECODER_CTX_new_for_pkey(&key, nullptr, nullptr, nullptr,
                                                       EVP_PKEY_KEYPAIR, context, nullptr));
    if (!ctx)
        return nullptr;
    // An empty password is set too, so an encrypted key fails instead of asking a console.
    OSSL_DECODER_CTX_set_passphrase(ctx.get(), Bytes(password),
                                    static_cast<size_t>(password.size()));
    const unsigned char* data = Bytes(bytes);
    size_t length = static_cast<size_t>(bytes.size());
    if (OSSL_DECODER_from_data(ctx.get(), &data, &length) != 1) {
        EVP_PKEY_free(key);
        return nullptr;
    }
    return PkeyHandle(key);
}

// A key decoded in the legacy context moves to the default one through its unencrypted PKCS #8
// form, so signing code never meets the legacy context.
PkeyHandle MoveToDefaultContext(EVP_PKEY* key)
{
    unsigned char* der = nullptr;
    const int length = i2d_PrivateKey(key, &der);
    if (length <= 0)
        return nullptr;
    // Parsing advances the pointer it is given; der must keep the start of the buffer for the free
    // below.
    const unsigned char* reading = der;
    PkeyHandle moved(d2i_AutoPrivateKey(nullptr, &reading, length));
    // The buffer holds the key unencrypted, so it is wiped as well as freed, also when parsing
    // failed.
    OPENSSL_clear_free(der, static_cast<size_t>(length));
    return moved;
}

QByteArray ReadKeyFile(const QString& path, const QString& what)
{
    // Certificates and keys are small; anything larger is not one.
    constexpr qint64 kLimit = 1 << 20;
    const auto tooLarge = [&] {
        return ECryptoError(u"%1 is too large for %2."_s.arg(path, what));
    };
    // Checked before reading so that a huge file is not loaded, and again on the bytes read, since
    // the size may change in between. Exactly 1048576 bytes still passes. The limit also keeps the
    // length within int for the certificate's BIO.
    if (QFileInfo(path).size() > kLimit)
        throw tooLarge();
    QByteArray bytes;
    try {
        bytes = ReadWholeFile(path);
    } catch (const Exception& e) {
        throw ECryptoError(u"Cannot read %1: %2"_s.arg(what, e.Message()));
    }
    if (bytes.size() > kLimit)
        throw tooLarge();
    return bytes;
}

} // namespace

QString TakeCryptoErrorText(const QString& what)
{
    QStringList texts;
    // Errors come out oldest first until the queue answers 0. Two of them, a and b, give "what a;
    // b".
    while (const unsigned long code = ERR_get_error()) {
        char buffer[256];
        ERR_error_string_n(code, buffer, sizeof buffer);
        texts.append(QString::fromUtf8(buffer));
    }
    if (texts.isEmpty())
        return what;
    return what + u' ' + texts.join(u"; "_s);
}

// --- X509Certificate

struct X509Certificate::Data
{
    X509Handle Cert;
};

// Defined here, where Data is complete: unique_ptr needs that to destroy it. A moved-from
// certificate is null again.
X509Certificate::X509Certificate() = default;
X509Certificate::~X509Certificate() = default;
X509Certificate::X509Certificate(X509Certificate&&) noexcept = default;
X509Certificate& X509Certificate::operator=(X509Certificate&&) noexcept = default;

X509Certificate X509Certificate::FromDer(QByteArrayView der)
{
    ERR_clear_error();
    const unsigned char* reading = Bytes(der);
    X509Handle cert(d2i_X509(nullptr, &reading, static_cast<long>(der.size())));
    // Parsing moves reading past the bytes it used. Bytes left over behind the certificate mean
    // the input is not exactly one certificate, and it is refused.
    if (!cert || reading != Bytes(der) + der.size())
        Fail(u"The data is no DER certificate."_s);
    X509Certificate result;
    result.d = std::make_unique<Data>(Data{std::move(cert)});
    return result;
}

X509Certificate X509Certificate::FromBase64(QByteArrayView text)
{
    // simplified() turns runs of white space, line breaks included, into single spaces, which are
    // then removed. Other foreign characters make the strict decoder fail.
    const auto decoded =
        QByteArray::fromBase64Encoding(text.toByteArray().simplified().replace(' ', QByteArray()),
                                       QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty())
        throw ECryptoError(u"The certificate text is not base64."_s);
    return FromDer(decoded.decoded);
}

X509Certificate X509Certificate::FromFile(const QString& path)
{
    ERR_clear_error();
    const QByteArray bytes = ReadKeyFile(path, u"certificate"_s);
    // The BIO reads from bytes without copying them, so bytes must outlive it.
    BioHandle bio(BIO_new_mem_buf(bytes.constData(), static_cast<int>(bytes.size())));
    X509Handle cert(PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr));
    if (cert) {
        X509Certificate result;
        result.d = std::make_unique<Data>(Data{std::move(cert)});
        return result;
    }
    // The bytes did not read as PEM, so they are tried as DER. The PEM errors are dropped to keep
    // them out of FromDer's message.
    ERR_clear_error();
    return FromDer(bytes);
}

bool X509Certificate::HasRsaKey() const
{
    return d && EVP_PKEY_is_a(X509_get0_pubkey(d->Cert.get()), "RSA");
}

QByteArray X509Certificate::Der() const
{
    if (!d)
        return {};
    unsigned char* der = nullptr;
    const int length = i2d_X509(d->Cert.get(), &der);
    if (length <= 0)
        Fail(u"Cannot encode the certificate."_s);
    QByteArray result(reinterpret_cast<const char*>(der), length);
    OPENSSL_free(der);
    return result;
}

QString X509Certificate::IssuerName() const
{
    if (!d)
        return {};
    BioHandle bio(BIO_new(BIO_s_mem()));
    X509_NAME_print_ex(bio.get(), X509_get_issuer_name(d->Cert.get()), 0, XN_FLAG_RFC2253);
    char* data = nullptr;
    const long length = BIO_get_mem_data(bio.get(), &data);
    return QString::fromUtf8(data, length);
}

QString X509Certificate::SerialNumberDecimal() const
{
    if (!d)
        return {};
    // Serial numbers can be 20 bytes long, too large for a 64-bit integer, hence the detour over
    // BIGNUM.
    std::unique_ptr<BIGNUM, Deleter<BIGNUM, BN_free>> number(
        ASN1_INTEGER_to_BN(X509_get0_serialNumber(d->Cert.get()), nullptr));
    if (!number)
        Fail(u"Cannot read the certificate's serial number."_s);
    char* text = BN_bn2dec(number.get());
    const QString result = QString::fromLatin1(text);
    OPENSSL_free(text);
    return result;
}

void* X509Certificate::Handle() const
{
    return d ? d->Cert.get() : nullptr;
}

void* X509Certificate::PublicKeyHandle() const
{
    return d ? X509_get0_pubkey(d->Cert.get()) : nullptr;
}

// --- PrivateKey

struct PrivateKey::Data
{
    PkeyHandle Key;
};

PrivateKey::PrivateKey() = default;
PrivateKey::~PrivateKey() = default;
PrivateKey::PrivateKey(PrivateKey&&) noexcept = default;
PrivateKey& PrivateKey::operator=(PrivateKey&&) noexcept = default;

// Tries the default context first and turns to the legacy one when that fails on data that starts
// like PVK. A failed move back to the default context leaves key null and ends in the same error
// as a wrong password.
PrivateKey PrivateKey::FromBytes(QByteArrayView bytes, QByteArrayView password)
{
    ERR_clear_error();
    PkeyHandle key = DecodeKey(bytes, password, nullptr);
    if (!key && LooksLikePvk(bytes)) {
        OSSL_LIB_CTX* legacy = LegacyContext();
        if (!legacy) {
            ERR_clear_error();
            throw ECryptoError(u"The key is an encrypted PVK key, which needs OpenSSL's legacy "
                               u"provider; it is not available."_s);
        }
        // Drops the errors of the first attempt, so that the message tells about the legacy one.
        ERR_clear_error();
        PkeyHandle legacyKey = DecodeKey(bytes, password, legacy);
        if (legacyKey)
            key = MoveToDefaultContext(legacyKey.get());
    }
    if (!key)
        Fail(u"The data is no private key, or the password is wrong."_s);
    PrivateKey result;
    result.d = std::make_unique<Data>(Data{std::move(key)});
    return result;
}

PrivateKey PrivateKey::FromFile(const QString& path, QByteArrayView password)
{
    // Not const, so that the file's bytes can be wiped on both ways out, with a key or with an
    // exception.
    QByteArray bytes = ReadKeyFile(path, u"private key"_s);
    PrivateKey key;
    try {
        key = FromBytes(bytes, password);
    } catch (...) {
        OPENSSL_cleanse(bytes.data(), static_cast<size_t>(bytes.size()));
        throw;
    }
    OPENSSL_cleanse(bytes.data(), static_cast<size_t>(bytes.size()));
    return key;
}

bool PrivateKey::Matches(const X509Certificate& certificate) const
{
    if (!d || certificate.IsNull())
        return false;
    ERR_clear_error();
    return X509_check_private_key(static_cast<X509*>(certificate.Handle()), d->Key.get()) == 1;
}

bool PrivateKey::IsRsa() const
{
    return d && EVP_PKEY_is_a(d->Key.get(), "RSA");
}

bool PrivateKey::IsEc() const
{
    return d && EVP_PKEY_is_a(d->Key.get(), "EC");
}

void* PrivateKey::Handle() const
{
    return d ? d->Key.get() : nullptr;
}

// --- operations

QByteArray RsaOaepSha256Encrypt(const X509Certificate& certificate, QByteArrayView plain)
{
    ERR_clear_error();
    auto* key = static_cast<EVP_PKEY*>(certificate.PublicKeyHandle());
    if (!key)
        Fail(u"The certificate has no public key."_s);
    PkeyCtxHandle ctx(EVP_PKEY_CTX_new_from_pkey(nullptr, key, nullptr));
    // With a 2048-bit key, OAEP over SHA-256 leaves 256 - 2 * 32 - 2 = 190 bytes for plain, and
    // longer input fails. The digests are set explicitly because OpenSSL's default is SHA-1.
    if (!ctx || EVP_PKEY_encrypt_init(ctx.get()) != 1 ||
        EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_OAEP_PADDING) != 1 ||
        EVP_PKEY_CTX_set_rsa_oaep_md(ctx.get(), EVP_sha256()) != 1 ||
        EVP_PKEY_CTX_set_rsa_mgf1_md(ctx.get(), EVP_sha256()) != 1)
        Fail(u"Cannot prepare RSA-OAEP encryption with the certificate's key."_s);
    size_t length = 0;
    // This first call, without a buffer, yields the largest output size; the second one encrypts
    // and sets the real length.
    if (EVP_PKEY_encrypt(ctx.get(), nullptr, &length, Bytes(plain),
                         static_cast<size_t>(plain.size())) != 1)
        Fail(u"RSA-OAEP encryption failed."_s);
    QByteArray out(static_cast<qsizetype>(length), Qt::Uninitialized);
    if (EVP_PKEY_encrypt(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &length,
                         Bytes(plain), static_cast<size_t>(plain.size())) != 1)
        Fail(u"RSA-OAEP encryption failed."_s);
    out.truncate(static_cast<qsizetype>(length));
    return out;
}

QByteArray RandomBytes(qsizetype count)
{
    QByteArray out(count, Qt::Uninitialized);
    if (count > 0 &&
        RAND_bytes(reinterpret_cast<unsigned char*>(out.data()), static_cast<int>(count)) != 1)
        Fail(u"The random generator failed."_s);
    return out;
}

QByteArray AesCbcEncrypt(QByteArrayView key, QByteArrayView iv, QByteArrayView plain)
{
    ERR_clear_error();
    CipherCtxHandle ctx = NewAesContext(key, iv, true, true);
    return RunCipher(ctx.get(), plain);
}

QByteArray AesCbcDecrypt(QByteArrayView key, QByteArrayView iv, QByteArrayView cipher)
{
    ERR_clear_error();
    CipherCtxHandle ctx = NewAesContext(key, iv, false, true);
    return RunCipher(ctx.get(), cipher);
}

qsizetype AesCbcDecryptInPlace(QByteArrayView key, QByteArrayView iv, char* data, qsizetype size)
{
    ERR_clear_error();
    CheckAesParameters(key, iv);
    // Padded cipher text has at least one block, so empty input is refused too.
    if (size <= 0 || size % kAesBlockSize != 0)
        throw ECryptoError(u"The encrypted data is not a whole number of AES blocks."_s);
    CipherBlocksInPlace(key, iv, data, size, false);
    // The last byte tells how many padding bytes there are, and those must all hold that number.
    // With size 32 and a last byte of 5, bytes 27 to 31 must be 5 and 27 is returned. The range
    // check comes first: 0 or more than 16 is no valid padding, and up to 16 the loop cannot start
    // before the data.
    const auto pad = static_cast<unsigned char>(data[size - 1]);
    bool valid = pad >= 1 && pad <= kAesBlockSize;
    for (qsizetype i = size - (valid ? pad : 0); valid && i < size; ++i)
        valid = static_cast<unsigned char>(data[i]) == pad;
    if (!valid) {
        // Encrypting the blocks again gives back the cipher text exactly (CBC with the same key
        // and vector), so the caller keeps what it was given.
        CipherBlocksInPlace(key, iv, data, size, true);
        throw ECryptoError(
            u"AES-256-CBC failed: the data or its padding is not valid for this key."_s);
    }
    return size - pad;
}

// --- Sha256Digest

struct Sha256Digest::Data
{
    MdCtxHandle Ctx;
};

Sha256Digest::Sha256Digest() : d(std::make_unique<Data>())
{
    d->Ctx.reset(EVP_MD_CTX_new());
    if (!d->Ctx || EVP_DigestInit_ex(d->Ctx.get(), EVP_sha256(), nullptr) != 1)
        Fail(u"Cannot prepare SHA-256."_s);
}

Sha256Digest::~Sha256Digest() = default;

void Sha256Digest::Update(QByteArrayView data)
{
    if (!data.isEmpty() &&
        EVP_DigestUpdate(d->Ctx.get(), data.data(), static_cast<size_t>(data.size())) != 1)
        Fail(u"SHA-256 failed."_s);
}

// Ends the digest. The context is not set up again, so an object serves for one hash and Update
// must not follow.
QByteArray Sha256Digest::Final()
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(d->Ctx.get(), digest, &length) != 1)
        Fail(u"SHA-256 failed."_s);
    return QByteArray(reinterpret_cast<const char*>(digest), static_cast<qsizetype>(length));
}
