/*
 * Signs a PDF file with the key of a PKCS#12 file and writes the result in one step. SignPdfFile
 * reads the input, loads the certificate and the document, and passes them to SignedBytes, which
 * appends an update with a signature field full of placeholders. FillSignature then overwrites
 * those placeholders in the finished bytes without moving any of them, since the signature covers
 * fixed offsets. Each stage reports a result code or an empty array, and the output is written
 * only after all of them succeed. SignPDF turns a failing code into an exception with a translated
 * text.
 */
#include "PdfSigner.h"

#include "AtomicFile.h"
#include "DocumentOutput.h"
#include "GuiLingo.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <podofo/podofo.h>

#include <openssl/bio.h>
#include <openssl/cms.h>
#include <openssl/err.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>

#include <memory>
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

// This deleter and those below let unique_ptr release the OpenSSL objects on every early return.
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
// Frees the certificates in the stack together with the stack itself.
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

// Owns what was read from the certificate file. Chain may be null when the file holds no further
// certificates, and signing works without it.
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
    // OPENSSL_cleanse is not optimised away, as a memset before the release of the memory could
    // be.
    ~SecretBytes() { OPENSSL_cleanse(FBytes.data(), FBytes.size()); }
    const char* CStr() const { return FBytes.c_str(); }
    const std::string& Str() const { return FBytes; }

private:
    std::string FBytes;
};

// Fills out only once the file has been parsed; psrSigned here means that key and certificate are
// usable, not that anything was signed. The checks run from the file to its contents, so the
// result names the first thing that failed.
TPdfSignResult LoadCertificate(const TPDFSignatureParams& params, Certificate& out)
{
    QFile file(params.PFXFileName);
    if (!file.exists())
        return psrCertificateNotFound;
    if (!file.open(QIODevice::ReadOnly))
        return psrCertificateInvalid;
    const QByteArray der = file.readAll();
    const auto* cursor = reinterpret_cast<const unsigned char*>(der.constData());
    // d2i_PKCS12 moves the pointer it is given, hence the separate cursor.
    std::unique_ptr<PKCS12, Pkcs12Deleter> p12(d2i_PKCS12(nullptr, &cursor, long(der.size())));
    if (!p12) {
        // OpenSSL queues its errors per thread; entries left behind could be taken for the failure
        // of a later call.
        ERR_clear_error();
        return psrCertificateFormatUnknown;
    }
    const SecretBytes password(params.PFXPassword);
    // Checking the MAC first tells a wrong password from a damaged file. A file without a MAC
    // skips this, and a wrong password then shows up in PKCS12_parse as psrCertificateInvalid. The
    // length -1 makes OpenSSL measure the password up to its zero byte.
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
    // The parse hands over ownership of all three, so they go into out before any further check
    // can return.
    out.Key.reset(key);
    out.Cert.reset(cert);
    out.Chain.reset(chain);
    if (!out.Key)
        return psrNoPrivateKey;
    // The key must belong to the certificate; otherwise the signature could not be verified with
    // it.
    if (!out.Cert || X509_check_private_key(out.Cert.get(), out.Key.get()) != 1) {
        ERR_clear_error();
        return psrCertificateInvalid;
    }
    return psrSigned;
}

// The detached CMS signature of data in DER form; empty when OpenSSL refuses.
std::string CmsSignature(const Certificate& certificate, const std::string& data)
{
    // The BIO reads data in place without copying it, so data must outlive it.
    std::unique_ptr<BIO, BioDeleter> in(BIO_new_mem_buf(data.data(), int(data.size())));
    // CMS_DETACHED leaves the signed bytes out of the result, as they are already in the PDF;
    // CMS_BINARY stops OpenSSL from converting line ends, which would change what is hashed.
    std::unique_ptr<CMS_ContentInfo, CmsDeleter> cms(
        CMS_sign(certificate.Cert.get(), certificate.Key.get(), certificate.Chain.get(), in.get(),
                 CMS_DETACHED | CMS_BINARY));
    if (!cms) {
        ERR_clear_error();
        return {};
    }
    // Given a null pointer, i2d allocates the buffer itself, which is why it is freed with
    // OPENSSL_free once copied.
    unsigned char* der = nullptr;
    const int length = i2d_CMS_ContentInfo(cms.get(), &der);
    if (length <= 0)
        return {};
    std::string signature(reinterpret_cast<const char*>(der), size_t(length));
    OPENSSL_free(der);
    return signature;
}

PoDoFo::PdfString Utf8(const QString& text)
{
    // The named array keeps the bytes alive while PdfString reads them.
    const QByteArray utf8 = text.toUtf8();
    return PoDoFo::PdfString(reinterpret_cast<const PoDoFo::pdf_utf8*>(utf8.constData()));
}

// An invalid-password error from the first load is not final: SetPassword continues that load with
// the password. Any other error ends the attempt, and a PDF that opens without a password never
// uses the one given.
TPdfSignResult LoadDocument(PoDoFo::PdfMemDocument& document, const QByteArray& bytes,
                            const QByteArray& openPassword)
{
    try {
        // The last argument loads for update, so that SignedBytes can append to the file instead
        // of rewriting it.
        document.LoadFromBuffer(bytes.constData(), long(bytes.size()), true);
        return psrSigned;
    } catch (const PoDoFo::PdfError& e) {
        if (e.GetError() != PoDoFo::ePdfError_InvalidPassword)
            return psrInputUnreadable;
    }
    try {
        const SecretBytes password(openPassword);
        document.SetPassword(password.Str());
        return psrSigned;
    } catch (const PoDoFo::PdfError& e) {
        return e.GetError() == PoDoFo::ePdfError_InvalidPassword ? psrWrongOpenPassword
                                                                 : psrInputUnreadable;
    }
}

// Fills the placeholders of the written update: the byte range around the contents and, in
// the contents, the CMS signature of those bytes. Empty when the placeholders are not found.
QByteArray FillSignature(QByteArray bytes, const Certificate& certificate)
{
    const QByteArray placeholder = "<" + QByteArray(kSignatureBytes * 2, '0') + ">";
    // The search runs from the end because the update was appended last; the byte range is then
    // sought backwards from the contents, so an earlier signature in the file is not touched.
    const qsizetype contents = bytes.lastIndexOf(placeholder);
    const qsizetype range = contents < 0 ? -1 : bytes.lastIndexOf("/ByteRange", contents);
    const qsizetype open = range < 0 ? -1 : bytes.indexOf('[', range);
    const qsizetype close = open < 0 ? -1 : bytes.indexOf(']', open);
    if (close < 0 || close > contents)
        return {};
    const qsizetype after = contents + placeholder.size();
    // The range lists two stretches as offset and length, leaving out the contents with their
    // angle brackets. With contents at 1000 the placeholder's 32770 bytes end at 33770, and a file
    // of 34000 bytes gives "[0 1000 33770 230]".
    const QByteArray ranges = "[0 " + QByteArray::number(contents) + " " +
                              QByteArray::number(after) + " " +
                              QByteArray::number(bytes.size() - after) + "]";
    const qsizetype room = close + 1 - open;
    if (ranges.size() > room)
        return {};
    // Padding with spaces keeps the length, so the offsets just written stay true. This must come
    // before signing, because the byte range is itself part of the signed bytes.
    bytes.replace(open, room, ranges.leftJustified(room, ' '));
    const std::string signedData =
        bytes.left(contents).toStdString() + bytes.mid(after).toStdString();
    const std::string signature = CmsSignature(certificate, signedData);
    // Each byte takes two hex digits, so 16384 bytes fill the 32768 zeros exactly; a longer
    // signature would overwrite what follows.
    if (signature.empty() || signature.size() > kSignatureBytes)
        return {};
    const QByteArray hex = QByteArray::fromStdString(signature).toHex().toUpper();
    // Skips the opening bracket. The zeros after a shorter signature stay as padding, and the file
    // keeps its size.
    bytes.replace(contents + 1, hex.size(), hex);
    return bytes;
}

// Appends the signature field and its signature to the document's bytes; empty on failure.
QByteArray SignedBytes(PoDoFo::PdfMemDocument& document, const QByteArray& original,
                       const TPDFSignatureParams& params, const Certificate& certificate)
{
    using namespace PoDoFo;
    // A page tree may count pages that are not there.
    PdfPage* page = document.GetPageCount() < 1 ? nullptr : document.GetPage(0);
    if (!page)
        return {};
    // The widget joins the page's annotations, which must be an array when the page has them.
    if (page->GetObject()->GetDictionary().HasKey(PdfName("Annots"))) {
        // Follows a reference to the array; a reference that leads nowhere gives null and is
        // refused.
        const PdfObject* annotations = page->GetObject()->GetIndirectKey(PdfName("Annots"));
        if (!annotations || !annotations->IsArray())
            return {};
    }
    PdfAcroForm* form = document.GetAcroForm(ePdfCreateObject, ePdfAcroFormDefaultAppearance_None);
    if (!form)
        return {};
    // The two bits set here say that the document contains signatures and must only be saved by
    // appending.
    form->GetObject()->GetDictionary().AddKey(PdfName("SigFlags"), PdfObject(pdf_int64(3)));
    PdfAnnotation* widget = page->CreateAnnotation(ePdfAnnotation_Widget, PdfRect(0, 0, 0, 0));
    widget->SetFlags(ePdfAnnotationFlags_Hidden | ePdfAnnotationFlags_Invisible);
    PdfSignatureField field(widget, form, &document);
    field.SetFieldName(Utf8(params.SignatureFieldName));
    field.SetSignatureReason(Utf8(params.Reason));
    field.SetSignatureLocation(Utf8(params.Location));
    field.SetSignatureDate(PdfDate());
    field.GetSignatureObject()->GetDictionary().AddKey(PdfName("ContactInfo"),
                                                       Utf8(params.ContactInfo));
    // The contents hold zeros until the byte range is known; then the signature replaces them.
    field.SetSignature(PdfData(std::string(kSignatureBytes * 2, '0').c_str()));

    PdfRefCountedBuffer buffer;
    PdfOutputDevice device(&buffer);
    // The original bytes come first and unchanged, so earlier signatures still match and the
    // update's offsets count from the start of the file.
    device.Write(original.constData(), size_t(original.size()));
    document.WriteUpdate(&device, false);
    device.Flush();
    return FillSignature(QByteArray(buffer.GetBuffer(), qsizetype(device.GetLength())),
                         certificate);
}

} // namespace

// Returns the first failure in the order field name, input, certificate, document, signing,
// output. A failure before the last step leaves the output file untouched.
TPdfSignResult SignPdfFile(const TPDFSignatureParams& params, const QString& outputFileName)
{
    PoDoFo::PdfError::EnableDebug(false);
    PoDoFo::PdfError::EnableLogging(false);
    if (params.SignatureFieldName.trimmed().isEmpty())
        return psrEmptyFieldName;
    QFile input(params.InputFileName);
    if (!input.exists())
        return psrInputNotFound;
    if (!input.open(QIODevice::ReadOnly))
        return psrInputUnreadable;
    const QByteArray original = input.readAll();
    // The input is fully in memory by now and is closed because the output may be the same file.
    input.close();

    Certificate certificate;
    if (const TPdfSignResult r = LoadCertificate(params, certificate); r != psrSigned)
        return r;
    PoDoFo::PdfMemDocument document;
    if (const TPdfSignResult r = LoadDocument(document, original, params.OpenPassword);
        r != psrSigned)
        return r;
    QByteArray signedFile;
    try {
        signedFile = SignedBytes(document, original, params, certificate);
    } catch (const PoDoFo::PdfError& e) {
        return psrCannotSign;
    }
    if (signedFile.isEmpty())
        return psrCannotSign;
    try {
        AtomicWriteFile(outputFileName, signedFile);
    } catch (const Exception&) {
        return psrCannotWriteOutput;
    }
    return psrSigned;
}

// Results 2 to 12 have a text of their own, so 7 gives "SignPDFError_7"; a value outside the
// table, such as 1, gives the undefined key.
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
    // A failed write onto the input gets its own message. Canonical paths see through links and
    // relative names, but are empty for a file that does not exist; the exists check keeps two
    // empty paths from counting as the same file.
    const QFileInfo input(params.InputFileName);
    if (result == psrCannotWriteOutput && input.exists() &&
        input.canonicalFilePath() == QFileInfo(params.OutputFileName).canonicalFilePath())
        throw EPrintingError(GTL_LngStrW("PRINTING", "SignPDFError_CantReplace"));
    throw EPrintingError(GTL_LngStrW("PRINTING", SignPdfErrorKey(result)));
}
