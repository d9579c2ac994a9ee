#pragma once

#include "Exception.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <memory>

// The cryptography the programs need, over OpenSSL 3: certificates, private keys, RSA-OAEP,
// AES-256-CBC, SHA-256, random bytes. Every failure throws ECryptoError, whose message is the
// library's own explanation for the details of an error window.

class ECryptoError : public Exception
{
public:
    using Exception::Exception;
};

// Takes OpenSSL's queued error texts (and clears the queue); what is given when it is empty.
QString TakeCryptoErrorText(const QString& what);

// An X.509 certificate. Cheap to move, not copyable.
class X509Certificate
{
public:
    X509Certificate();
    ~X509Certificate();
    X509Certificate(X509Certificate&&) noexcept;
    X509Certificate& operator=(X509Certificate&&) noexcept;

    // PEM or DER from a file.
    static X509Certificate FromFile(const QString& path);
    static X509Certificate FromDer(QByteArrayView der);
    // The DER bytes in base64 (white space allowed), as services and settings carry them.
    static X509Certificate FromBase64(QByteArrayView text);

    bool IsNull() const { return !d; }
    bool HasRsaKey() const;
    QByteArray Der() const;
    // The issuer in RFC 2253 form, as XML signatures name it.
    QString IssuerName() const;
    QString SerialNumberDecimal() const;
    // The OpenSSL objects, lent: X509* and EVP_PKEY* of the public key.
    void* Handle() const;
    void* PublicKeyHandle() const;

private:
    struct Data;
    std::unique_ptr<Data> d;
};

// A private key (RSA or EC). Read from PEM, DER, PKCS#1, PKCS#8 (encrypted or not) or PVK; an
// encrypted PVK key needs OpenSSL's legacy provider (its cipher is RC4), and without it the error
// says so.
class PrivateKey
{
public:
    PrivateKey();
    ~PrivateKey();
    PrivateKey(PrivateKey&&) noexcept;
    PrivateKey& operator=(PrivateKey&&) noexcept;

    static PrivateKey FromFile(const QString& path, QByteArrayView password);
    static PrivateKey FromBytes(QByteArrayView bytes, QByteArrayView password);

    bool IsNull() const { return !d; }
    // Whether the certificate's public key is this key's.
    bool Matches(const X509Certificate& certificate) const;
    bool IsRsa() const;
    bool IsEc() const;
    void* Handle() const; // EVP_PKEY*, lent

private:
    struct Data;
    std::unique_ptr<Data> d;
};

// RSAES-OAEP with SHA-256 as the hash and in MGF1, with the certificate's public key.
QByteArray RsaOaepSha256Encrypt(const X509Certificate& certificate, QByteArrayView plain);

// Bytes from the system's cryptographic generator.
QByteArray RandomBytes(qsizetype count);

// AES-256-CBC with PKCS #7 padding; the key has 32 bytes, the IV 16.
QByteArray AesCbcEncrypt(QByteArrayView key, QByteArrayView iv, QByteArrayView plain);
QByteArray AesCbcDecrypt(QByteArrayView key, QByteArrayView iv, QByteArrayView cipher);
// Decrypts data where it lies, block by block, and cuts the padding off: a large part needs no
// second buffer. On failure (a length that is no whole number of blocks, bad padding from a
// wrong key) data holds the cipher text again, as it was given.
// Returns the length of the plain text, which starts where the cipher text did.
qsizetype AesCbcDecryptInPlace(QByteArrayView key, QByteArrayView iv, char* data, qsizetype size);

// SHA-256 over pieces.
class Sha256Digest
{
public:
    Sha256Digest();
    ~Sha256Digest();
    Sha256Digest(const Sha256Digest&) = delete;
    Sha256Digest& operator=(const Sha256Digest&) = delete;
    void Update(QByteArrayView data);
    QByteArray Final(); // the 32 digest bytes

private:
    struct Data;
    std::unique_ptr<Data> d;
};
