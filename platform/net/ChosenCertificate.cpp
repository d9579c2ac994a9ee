/*
 * Turns the bytes of a certificate file, PEM or DER, into one certificate with its DER, PEM text
 * and subject, or a reason for refusing it. Parsed certificates are written out anew as DER, and
 * that DER must read back identically before anything else is derived from it. The stored form is
 * this DER in base64, and loading it runs through the same checks as a file.
 */
#include "ChosenCertificate.h"

#include <QCryptographicHash>

#include <openssl/bio.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

struct X509Deleter
{
    void operator()(X509* certificate) const { X509_free(certificate); }
};
using X509Handle = std::unique_ptr<X509, X509Deleter>;

X509Handle Parse(const QByteArray& bytes)
{
    // The PEM marker may stand anywhere in the bytes, so text ahead of the certificate does no
    // harm; only the first certificate is read.
    if (bytes.contains("-----BEGIN CERTIFICATE-----")) {
        BIO* bio = BIO_new_mem_buf(bytes.constData(), int(bytes.size()));
        X509Handle certificate(bio ? PEM_read_bio_X509(bio, nullptr, nullptr, nullptr) : nullptr);
        BIO_free(bio);
        return certificate;
    }
    // d2i_X509 moves the pointer it is given, hence a separate variable.
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    return X509Handle(d2i_X509(nullptr, &data, long(bytes.size())));
}

QByteArray DerOf(X509* certificate)
{
    // The first call only measures; the second writes and advances out, so der keeps its own
    // start.
    const int length = i2d_X509(certificate, nullptr);
    if (length <= 0)
        return {};
    QByteArray der(length, '\0');
    auto* out = reinterpret_cast<unsigned char*>(der.data());
    i2d_X509(certificate, &out);
    return der;
}

QString SubjectOf(X509* certificate)
{
    X509_NAME* name = X509_get_subject_name(certificate);
    char text[256] = {};
    // A missing or empty common name falls through to the whole subject on one line. A longer name
    // is cut to 255 bytes.
    if (X509_NAME_get_text_by_NID(name, NID_commonName, text, sizeof text) > 0)
        return QString::fromUtf8(text);
    char* line = X509_NAME_oneline(name, nullptr, 0);
    const QString subject = line ? QString::fromUtf8(line) : QString();
    OPENSSL_free(line);
    return subject;
}

// True when der, as written out, is read as the same certificate again: what the account stores
// and the TLS layer is given is exactly what was shown when it was chosen.
bool ReadsBack(const QByteArray& der)
{
    const X509Handle again = Parse(der);
    return again && DerOf(again.get()) == der;
}

} // namespace

std::optional<ChosenCertificate> ChosenCertificate::FromFile(const QByteArray& bytes,
                                                             QString* refusal)
{
    const auto refuse = [refusal](const QString& reason) -> std::optional<ChosenCertificate> {
        if (refusal)
            *refusal = reason;
        return std::nullopt;
    };
    const X509Handle certificate = Parse(bytes);
    if (!certificate)
        return refuse(u"Wybrany plik nie zawiera certyfikatu (w postaci PEM ani DER)."_s);
    ChosenCertificate chosen;
    chosen.FDer = DerOf(certificate.get());
    if (chosen.FDer.isEmpty() || !ReadsBack(chosen.FDer))
        return refuse(u"Certyfikat w wybranym pliku jest uszkodzony: jego zapisanej postaci nie "
                      u"można odczytać ponownie, więc konto nie może mu zaufać."_s);
    QByteArray base64 = chosen.FDer.toBase64();
    QByteArray pem = "-----BEGIN CERTIFICATE-----\n";
    // PEM lines hold 64 characters: 100 bytes of DER give 136 in base64, split as 64, 64 and 8.
    for (qsizetype at = 0; at < base64.size(); at += 64)
        pem += base64.mid(at, 64) + '\n';
    chosen.FPem = pem + "-----END CERTIFICATE-----\n";
    chosen.FSubject = SubjectOf(certificate.get());
    return chosen;
}

std::optional<ChosenCertificate> ChosenCertificate::FromStored(const QString& stored)
{
    if (stored.trimmed().isEmpty())
        return std::nullopt;
    // Decoding stops at a foreign character instead of skipping it, so a damaged value gives no
    // certificate.
    const auto der = QByteArray::fromBase64Encoding(stored.trimmed().toLatin1(),
                                                    QByteArray::AbortOnBase64DecodingErrors);
    return der ? FromFile(*der) : std::nullopt;
}

QString ChosenCertificate::Stored() const
{
    return QString::fromLatin1(FDer.toBase64());
}

QString ChosenCertificate::Sha256Fingerprint() const
{
    // Hashing the DER gives the same fingerprint whether the file was PEM or DER.
    return QString::fromLatin1(
        QCryptographicHash::hash(FDer, QCryptographicHash::Sha256).toHex(':').toUpper());
}

QString ChosenCertificate::Subject() const
{
    return FSubject;
}
