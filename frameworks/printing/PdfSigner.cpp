#include "PdfSigner.h"

#include "AtomicFile.h"
#include "DocumentOutput.h"
#include "GuiLingo.h"
#include "LibraryBinding.h"
#include "Paths.h"
#include "PdfSignatureField.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <openssl/bio.h>
#include <openssl/cms.h>
#include <openssl/err.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>

#include <memory>
#include <mutex>
#include <string>

using namespace Qt::StringLiterals;

namespace {

// Room for the CMS signature in the file; a chain of a few certificates fits well.
constexpr size_t kSignatureBytes = 16384;

struct SignErrorEntry
{
    int Result;
    const char* Key;
};

constexpr SignErrorEntry kSignErrors[] = {
    {2, "SignPDFError_2"},   {3, "SignPDFError_3"},   {4, "SignPDFError_4"},
    {5, "SignPDFError_5"},   {6, "SignPDFError_6"},   {7, "SignPDFError_7"},
    {8, "SignPDFError_8"},   {9, "SignPDFError_9"},   {10, "SignPDFError_10"},
    {11, "SignPDFError_11"}, {12, "SignPDFError_12"},
};

struct Pkcs12Deleter
{
    void operator()(PKCS12* p) const { PKCS12_free(p); }
};
struct KeyDeleter
{
    void operator()(EVP_PKEY* p) const { EVP_PKEY_free(p); }
};
struct CertDeleter
{
    void operator()(X509* p) const { X509_free(p); }
};
struct ChainDeleter
{
    void operator()(STACK_OF(X509) * p) const { sk_X509_pop_free(p, X509_free); }
};
struct BioDeleter
{
    void operator()(BIO* p) const { BIO_free(p); }
};
struct CmsDeleter
{
    void operator()(CMS_ContentInfo* p) const { CMS_ContentInfo_free(p); }
};

struct Certificate
{
    std::unique_ptr<EVP_PKEY, KeyDeleter> Key;
    std::unique_ptr<X509, CertDeleter> Cert;
    std::unique_ptr<STACK_OF(X509), ChainDeleter> Chain;
};

// Wipes a copy of a secret when it goes.
class SecretBytes
{
public:
    explicit SecretBytes(const QByteArray& bytes) : FBytes(bytes.constData(), size_t(bytes.size()))
    {}
    ~SecretBytes() { OPENSSL_cleanse(FBytes.data(), FBytes.size()); }
    const char* CStr() const { return FBytes.c_str(); }
    const std::string& Str() const { return FBytes; }

private:
    std::string FBytes;
};

TPdfSignResult LoadCertificate(const TPDFSignatureParams& params, Certificate& out)
{
    QFile file(params.PFXFileName);
    if (!file.exists())
        return psrCertificateNotFound;
    if (!file.open(QIODevice::ReadOnly))
        return psrCertificateInvalid;
    const QByteArray der = file.readAll();
    const auto* cursor = reinterpret_cast<const unsigned char*>(der.constData());
    std::unique_ptr<PKCS12, Pkcs12Deleter> p12(d2i_PKCS12(nullptr, &cursor, long(der.size())));
    if (!p12) {
        ERR_clear_error();
        return psrCertificateFormatUnknown;
    }
    const SecretBytes password(params.PFXPassword);
    if (PKCS12_mac_present(p12.get()) && !PKCS12_verify_mac(p12.get(), password.CStr(), -1)) {
        ERR_clear_error();
        return psrWrongCertificatePassword;
    }
    EVP_PKEY* key = nullptr;
    X509* cert = nullptr;
    STACK_OF(X509)* chain = nullptr;
    if (!PKCS12_parse(p12.get(), password.CStr(), &key, &cert, &chain)) {
        ERR_clear_error();
        return psrCertificateInvalid;
    }
    out.Key.reset(key);
    out.Cert.reset(cert);
    out.Chain.reset(chain);
    if (!out.Key)
        return psrNoPrivateKey;
    if (!out.Cert || X509_check_private_key(out.Cert.get(), out.Key.get()) != 1) {
        ERR_clear_error();
        return psrCertificateInvalid;
    }
    return psrSigned;
}

// The detached CMS signature of data in DER form; empty when OpenSSL refuses.
std::string CmsSignature(const Certificate& certificate, const std::string& data)
{
    std::unique_ptr<BIO, BioDeleter> in(BIO_new_mem_buf(data.data(), int(data.size())));
    std::unique_ptr<CMS_ContentInfo, CmsDeleter> cms(
        CMS_sign(certificate.Cert.get(), certificate.Key.get(), certificate.Chain.get(), in.get(),
                 CMS_DETACHED | CMS_BINARY));
    if (!cms) {
        ERR_clear_error();
        return {};
    }
    unsigned char* der = nullptr;
    const int length = i2d_CMS_ContentInfo(cms.get(), &der);
    if (length <= 0)
        return {};
    std::string signature(reinterpret_cast<const char*>(der), size_t(length));
    OPENSSL_free(der);
    return signature;
}

// Fills the placeholders of the written update: the byte range around the contents and, in
// the contents, the CMS signature of those bytes. Empty when the placeholders are not found.
QByteArray FillSignature(QByteArray bytes, const Certificate& certificate)
{
    const QByteArray placeholder = "<" + QByteArray(kSignatureBytes * 2, '0') + ">";
    const qsizetype contents = bytes.lastIndexOf(placeholder);
    const qsizetype range = contents < 0 ? -1 : bytes.lastIndexOf("/ByteRange", contents);
    const qsizetype open = range < 0 ? -1 : bytes.indexOf('[', range);
    const qsizetype close = open < 0 ? -1 : bytes.indexOf(']', open);
    if (close < 0 || close > contents)
        return {};
    const qsizetype after = contents + placeholder.size();
    const QByteArray ranges = "[0 " + QByteArray::number(contents) + " " +
                              QByteArray::number(after) + " " +
                              QByteArray::number(bytes.size() - after) + "]";
    const qsizetype room = close + 1 - open;
    if (ranges.size() > room)
        return {};
    bytes.replace(open, room, ranges.leftJustified(room, ' '));
    const std::string signedData =
        bytes.left(contents).toStdString() + bytes.mid(after).toStdString();
    const std::string signature = CmsSignature(certificate, signedData);
    if (signature.empty() || signature.size() > kSignatureBytes)
        return {};
    const QByteArray hex = QByteArray::fromStdString(signature).toHex().toUpper();
    bytes.replace(contents + 1, hex.size(), hex);
    return bytes;
}

// pdfsignature.so, bound on the first signature; throws EPrintingError when it cannot be.
const LibraryBinding& PdfSignatureLibrary()
{
    static LibraryBinding binding;
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    if (!binding.IsBound()) {
        const QString name = u"pdfsignature.so"_s;
        const QString text =
            u"Nie można załadować biblioteki %1, więc pliku PDF nie można "
            "podpisać. Ponowna instalacja programu może rozwiązać problem."_s.arg(name);
        try {
            binding.Bind(ProgramFolder() + u'/' + name, kPdfSignatureEntryPoints, {text, text});
        } catch (const Exception&) {
            throw EPrintingError(text);
        }
    }
    return binding;
}

// The input with its signature field appended and the signature filled in.
TPdfSignResult SignedBytes(const LibraryBinding& library, const QByteArray& original,
                           const TPDFSignatureParams& params, const Certificate& certificate,
                           QByteArray& signedFile)
{
    const auto addField =
        reinterpret_cast<decltype(&PdfSig_AddSignatureField)>(library.Entry(std::size_t(0)));
    const auto release = reinterpret_cast<decltype(&PdfSig_Free)>(library.Entry(std::size_t(1)));
    const QByteArray fieldName = params.SignatureFieldName.toUtf8();
    const QByteArray reason = params.Reason.toUtf8();
    const QByteArray location = params.Location.toUtf8();
    const QByteArray contact = params.ContactInfo.toUtf8();
    const PdfSignatureFieldTexts texts{fieldName.constData(), reason.constData(),
                                       location.constData(), contact.constData()};
    const SecretBytes password(params.OpenPassword);
    char* output = nullptr;
    std::size_t outputSize = 0;
    switch (addField(original.constData(), std::size_t(original.size()), password.CStr(),
                     password.Str().size(), &texts, kSignatureBytes, &output, &outputSize)) {
    case kPdfFieldAdded:
        break;
    case kPdfUnreadable:
        return psrInputUnreadable;
    case kPdfWrongPassword:
        return psrWrongOpenPassword;
    default:
        return psrCannotSign;
    }
    QByteArray withField(output, qsizetype(outputSize));
    release(output);
    signedFile = FillSignature(std::move(withField), certificate);
    return signedFile.isEmpty() ? psrCannotSign : psrSigned;
}

} // namespace

TPdfSignResult SignPdfFile(const TPDFSignatureParams& params, const QString& outputFileName)
{
    if (params.SignatureFieldName.trimmed().isEmpty())
        return psrEmptyFieldName;
    const LibraryBinding& library = PdfSignatureLibrary();
    QFile input(params.InputFileName);
    if (!input.exists())
        return psrInputNotFound;
    if (!input.open(QIODevice::ReadOnly))
        return psrInputUnreadable;
    const QByteArray original = input.readAll();
    input.close();

    Certificate certificate;
    if (const TPdfSignResult r = LoadCertificate(params, certificate); r != psrSigned)
        return r;
    QByteArray signedFile;
    if (const TPdfSignResult r = SignedBytes(library, original, params, certificate, signedFile);
        r != psrSigned)
        return r;
    try {
        AtomicWriteFile(outputFileName, signedFile);
    } catch (const Exception&) {
        return psrCannotWriteOutput;
    }
    return psrSigned;
}

const char* SignPdfErrorKey(int result)
{
    for (const SignErrorEntry& e : kSignErrors)
        if (e.Result == result)
            return e.Key;
    return "SignPDFError_Undefined";
}

void SignPDF(const TPDFSignatureParams& params)
{
    // Signing onto the input itself is safe: the signed file replaces it in one rename.
    const TPdfSignResult result = SignPdfFile(params, params.OutputFileName);
    if (result == psrSigned)
        return;
    const QFileInfo input(params.InputFileName);
    if (result == psrCannotWriteOutput && input.exists() &&
        input.canonicalFilePath() == QFileInfo(params.OutputFileName).canonicalFilePath())
        throw EPrintingError(GTL_LngStrW("PRINTING", "SignPDFError_CantReplace"));
    throw EPrintingError(GTL_LngStrW("PRINTING", SignPdfErrorKey(result)));
}
