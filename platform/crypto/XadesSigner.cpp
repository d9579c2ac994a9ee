/*
 * Signs an XML document with an enveloped XAdES signature and returns the whole document as UTF-8.
 * SignXades parses the input, hangs a signature template under the root, adds one reference to the
 * document and one to the signed properties inside the signature, then lets xmlsec compute the
 * digests and the signature value in one call. The template must be finished before that call,
 * since later changes would not match the digests. Errors arrive in OpenSSL's queue and in a
 * per-thread string filled by the xmlsec callback, and Fail joins both into one ECryptoError.
 */
#include "XadesSigner.h"

#include "XmlsecLibrary.h"

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <memory>
#include <mutex>

using namespace Qt::StringLiterals;

namespace {

constexpr auto kDSigNs = "http://www.w3.org/2000/09/xmldsig#";
constexpr auto kXadesNs = "http://uri.etsi.org/01903/v1.3.2#";
constexpr auto kSignedPropertiesType = "http://uri.etsi.org/01903#SignedProperties";
constexpr auto kSha256Uri = "http://www.w3.org/2001/04/xmlenc#sha256";

// The release functions are reached through Xmlsec() at run time, so they are not template
// arguments as with the OpenSSL handles.
struct DocDeleter
{
    void operator()(xmlDoc* doc) const { Xmlsec().XmlFreeDoc(doc); }
};
struct DsigCtxDeleter
{
    void operator()(xmlSecDSigCtx* ctx) const { Xmlsec().DSigCtxDestroy(ctx); }
};
struct KeyDeleter
{
    void operator()(xmlSecKey* key) const { Xmlsec().KeyDestroy(key); }
};

thread_local QString tlsLastXmlsecError;

// xmlsec reports through a callback; the last report becomes the detail of the failure.
void CollectXmlsecError(const char* file, int line, const char* func, const char* errorObject,
                        const char* errorSubject, int reason, const char* msg)
{
    (void)file;
    (void)line;
    const char* reasonText = nullptr;
    // Walks xmlsec's error table up to its first entry without a message; a code that is not there
    // leaves the reason empty.
    for (xmlSecSize i = 0; i < XMLSEC_ERRORS_MAX_NUMBER && Xmlsec().ErrorsGetMsg(i); ++i)
        if (Xmlsec().ErrorsGetCode(i) == reason) {
            reasonText = Xmlsec().ErrorsGetMsg(i);
            break;
        }
    // One arg() call with five values replaces the markers in a single pass, so a "%1" inside an
    // error text stays as it is. simplified() closes the gaps that empty parts leave.
    tlsLastXmlsecError =
        u"%1 %2 %3: %4 %5"_s
            .arg(QString::fromUtf8(func ? func : ""),
                 QString::fromUtf8(errorObject ? errorObject : ""),
                 QString::fromUtf8(errorSubject ? errorSubject : ""),
                 QString::fromUtf8(reasonText ? reasonText : ""), QString::fromUtf8(msg ? msg : ""))
            .simplified();
}

void InitXmlsec()
{
    static std::once_flag once;
    static bool ready = false;
    // The start runs once per process. If it fails, ready stays false and later calls throw as
    // well. The steps are joined by &&, so the OpenSSL part begins after the version check has
    // passed.
    std::call_once(once, [] {
        Xmlsec().XmlInitParser();
        ready = Xmlsec().Init() == 0 &&
                Xmlsec().CheckVersionExt(XMLSEC_VERSION_MAJOR, XMLSEC_VERSION_MINOR,
                                         XMLSEC_VERSION_SUBMINOR,
                                         xmlSecCheckVersionABICompatible) == 1 &&
                Xmlsec().OpenSSLAppInit(nullptr) == 0 && Xmlsec().OpenSSLInit() == 0;
        Xmlsec().ErrorsSetCallback(CollectXmlsecError);
    });
    if (!ready)
        throw ECryptoError(u"The XML security library cannot start."_s);
}

[[noreturn]] void Fail(const QString& what)
{
    // Taken and cleared, so that the next failure on this thread does not repeat it.
    QString detail = tlsLastXmlsecError;
    tlsLastXmlsecError.clear();
    const QString text = TakeCryptoErrorText(what);
    throw ECryptoError(detail.isEmpty() ? text : text + u' ' + detail);
}

xmlNode* Require(xmlNode* node, const QString& what)
{
    if (!node)
        Fail(what);
    return node;
}

const xmlChar* X(const char* text)
{
    return reinterpret_cast<const xmlChar*>(text);
}

void AddText(xmlNode* parent, xmlNs* ns, const char* name, const QString& text)
{
    // xmlNewTextChild escapes the content.
    Require(Xmlsec().XmlNewTextChild(parent, ns, X(name), X(text.toUtf8().constData())),
            u"Cannot build the signature."_s);
}

// The XAdES object, written by hand: xmlsec has no template for it.
void AddQualifyingProperties(xmlDoc* doc, xmlNode* signature, const XadesSignature& input)
{
    const QString failure = u"Cannot build the XAdES signed properties."_s;
    xmlNode* object =
        Require(Xmlsec().TmplSignatureAddObject(signature, nullptr, nullptr, nullptr), failure);
    // The signature template already declares the ds namespace; the digest and issuer elements
    // below reuse that declaration.
    xmlNs* ds = Xmlsec().XmlSearchNsByHref(doc, signature, X(kDSigNs));
    // The xades prefix is declared on this element itself, so the element has to exist first and
    // is put in its namespace afterwards.
    xmlNode* qualifying =
        Require(Xmlsec().XmlNewChild(object, nullptr, X("QualifyingProperties"), nullptr), failure);
    xmlNs* xades = Xmlsec().XmlNewNs(qualifying, X(kXadesNs), X("xades"));
    Xmlsec().XmlSetNs(qualifying, xades);
    // Must match the Id that SignXades gives the signature template.
    Xmlsec().XmlNewProp(qualifying, X("Target"), X("#Signature"));
    xmlNode* signedProps =
        Require(Xmlsec().XmlNewChild(qualifying, xades, X("SignedProperties"), nullptr), failure);
    xmlAttr* id = Xmlsec().XmlNewProp(signedProps, X("Id"), X("SignedProperties"));
    // The reference "#SignedProperties" is found through the document's ID table.
    if (!id || !Xmlsec().XmlAddID(nullptr, doc, X("SignedProperties"), id))
        Fail(failure);
    xmlNode* signatureProps = Require(
        Xmlsec().XmlNewChild(signedProps, xades, X("SignedSignatureProperties"), nullptr), failure);
    // Converted to UTC: 14:00 in a zone two hours ahead is written as 12:00:00.000Z.
    AddText(signatureProps, xades, "SigningTime",
            input.SigningTime.toUTC().toString(Qt::ISODateWithMs));
    xmlNode* signingCert = Require(
        Xmlsec().XmlNewChild(signatureProps, xades, X("SigningCertificate"), nullptr), failure);
    xmlNode* cert = Require(Xmlsec().XmlNewChild(signingCert, xades, X("Cert"), nullptr), failure);
    xmlNode* certDigest =
        Require(Xmlsec().XmlNewChild(cert, xades, X("CertDigest"), nullptr), failure);
    xmlNode* method =
        Require(Xmlsec().XmlNewChild(certDigest, ds, X("DigestMethod"), nullptr), failure);
    Xmlsec().XmlNewProp(method, X("Algorithm"), X(kSha256Uri));
    // The digest covers the certificate's DER form, the same bytes that the embedded certificate
    // carries in base64.
    Sha256Digest digest;
    digest.Update(input.Certificate->Der());
    AddText(certDigest, ds, "DigestValue", QString::fromLatin1(digest.Final().toBase64()));
    xmlNode* issuerSerial =
        Require(Xmlsec().XmlNewChild(cert, xades, X("IssuerSerial"), nullptr), failure);
    AddText(issuerSerial, ds, "X509IssuerName", input.Certificate->IssuerName());
    AddText(issuerSerial, ds, "X509SerialNumber", input.Certificate->SerialNumberDecimal());
}

std::unique_ptr<xmlSecKey, KeyDeleter> MakeSigningKey(const XadesSignature& input)
{
    const QString failure = u"Cannot hand the key and certificate to the XML signature."_s;
    auto* pkey = static_cast<EVP_PKEY*>(input.Key->Handle());
    // Adopting takes over one reference. The extra one keeps the caller's key alive when the
    // xmlsec key is destroyed, and is given back if adoption fails.
    EVP_PKEY_up_ref(pkey);
    xmlSecKeyDataPtr keyData = Xmlsec().OpenSSLEvpKeyAdopt(pkey);
    if (!keyData) {
        EVP_PKEY_free(pkey);
        Fail(failure);
    }
    std::unique_ptr<xmlSecKey, KeyDeleter> key(Xmlsec().KeyCreate());
    // Once KeySetValue succeeds, keyData belongs to key; until then it must be destroyed by hand.
    if (!key || Xmlsec().KeySetValue(key.get(), keyData) < 0) {
        Xmlsec().KeyDataDestroy(keyData);
        Fail(failure);
    }
    xmlSecKeyDataPtr x509 =
        Xmlsec().KeyEnsureData(key.get(), Xmlsec().OpenSSLKeyDataX509GetKlass());
    if (!x509)
        Fail(failure);
    auto* cert = static_cast<X509*>(input.Certificate->Handle());
    // A successful adopt call takes over the certificate it gets. Two copies are made, since one
    // handed to both calls would be freed twice, and the caller's own stays untouched.
    X509* keyCert = X509_dup(cert);
    if (!keyCert || Xmlsec().OpenSSLKeyDataX509AdoptKeyCert(x509, keyCert) < 0) {
        X509_free(keyCert);
        Fail(failure);
    }
    X509* listed = X509_dup(cert);
    if (!listed || Xmlsec().OpenSSLKeyDataX509AdoptCert(x509, listed) < 0) {
        X509_free(listed);
        Fail(failure);
    }
    return key;
}

} // namespace

QByteArray SignXades(const XadesSignature& input)
{
    // The key must also belong to the certificate, which PrivateKey::Matches can tell; here just
    // missing ones are refused.
    if (!input.Certificate || input.Certificate->IsNull() || !input.Key || input.Key->IsNull())
        throw ECryptoError(u"A signature needs a certificate and its private key."_s);
    InitXmlsec();
    tlsLastXmlsecError.clear();
    const QString failure = u"Cannot build the XML signature."_s;

    // XML_PARSE_NONET keeps the parser from fetching anything over the network.
    std::unique_ptr<xmlDoc, DocDeleter> doc(
        Xmlsec().XmlReadMemory(input.Document.constData(), static_cast<int>(input.Document.size()),
                               nullptr, nullptr, XML_PARSE_NONET));
    if (!doc)
        Fail(u"The document to sign is not well-formed XML."_s);
    xmlNode* root = Require(Xmlsec().XmlDocGetRootElement(doc.get()),
                            u"The document to sign has no root element."_s);

    xmlSecTransformId signMethod = nullptr;
    if (input.Key->IsRsa())
        signMethod = Xmlsec().OpenSSLTransformRsaSha256GetKlass();
    else if (input.Key->IsEc())
        signMethod = Xmlsec().OpenSSLTransformEcdsaSha256GetKlass();
    else
        throw ECryptoError(u"Only RSA and EC keys can sign."_s);

    // "Signature" becomes the Id, "ds" the namespace prefix.
    xmlNode* signature =
        Require(Xmlsec().TmplSignatureCreateNsPref(doc.get(), Xmlsec().TransformExclC14NGetKlass(),
                                                   signMethod, X("Signature"), X("ds")),
                failure);
    Xmlsec().XmlAddChild(root, signature);
    // An empty URI refers to the whole document that holds the signature.
    xmlNode* whole =
        Require(Xmlsec().TmplSignatureAddReference(
                    signature, Xmlsec().OpenSSLTransformSha256GetKlass(), nullptr, X(""), nullptr),
                failure);
    // The signature lies inside what the first reference covers: the enveloped transform takes it
    // out before digesting, or no verifier could ever match the digest.
    if (!Xmlsec().TmplReferenceAddTransform(whole, Xmlsec().TransformEnvelopedGetKlass()) ||
        !Xmlsec().TmplReferenceAddTransform(whole, Xmlsec().TransformExclC14NGetKlass()))
        Fail(failure);
    // The element with this Id does not exist yet. AddQualifyingProperties creates and registers
    // it below, and the reference is resolved when signing.
    xmlNode* props = Require(Xmlsec().TmplSignatureAddReference(
                                 signature, Xmlsec().OpenSSLTransformSha256GetKlass(), nullptr,
                                 X("#SignedProperties"), X(kSignedPropertiesType)),
                             failure);
    if (!Xmlsec().TmplReferenceAddTransform(props, Xmlsec().TransformExclC14NGetKlass()))
        Fail(failure);
    // Leaves an empty certificate entry that signing fills from the key's X.509 data. It comes
    // before the object added below because XML-DSig wants KeyInfo ahead of Object.
    xmlNode* keyInfo = Require(Xmlsec().TmplSignatureEnsureKeyInfo(signature, nullptr), failure);
    xmlNode* x509Data = Require(Xmlsec().TmplKeyInfoAddX509Data(keyInfo), failure);
    Require(Xmlsec().TmplX509DataAddCertificate(x509Data), failure);
    AddQualifyingProperties(doc.get(), signature, input);

    std::unique_ptr<xmlSecDSigCtx, DsigCtxDeleter> ctx(Xmlsec().DSigCtxCreate(nullptr));
    if (!ctx)
        Fail(failure);
    // The context owns signKey and destroys it with itself, hence release().
    ctx->signKey = MakeSigningKey(input).release();
    if (Xmlsec().DSigCtxSign(ctx.get(), signature) < 0)
        Fail(u"Signing the document failed."_s);

    xmlChar* text = nullptr;
    int length = 0;
    Xmlsec().XmlDocDumpMemoryEnc(doc.get(), &text, &length, "UTF-8");
    if (!text)
        Fail(failure);
    // The text is copied before its buffer goes back to libxml2, which allocated it.
    QByteArray result(reinterpret_cast<const char*>(text), length);
    (*Xmlsec().XmlFree)(text);
    return result;
}
