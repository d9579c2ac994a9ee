#include "XadesSigner.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/valid.h>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <xmlsec/crypto.h>
#include <xmlsec/errors.h>
#include <xmlsec/openssl/evp.h>
#include <xmlsec/openssl/x509.h>
#include <xmlsec/templates.h>
#include <xmlsec/xmldsig.h>
#include <xmlsec/xmlsec.h>
#include <xmlsec/xmltree.h>

#include <memory>
#include <mutex>

using namespace Qt::StringLiterals;

namespace {

constexpr auto kXadesNs = "http://uri.etsi.org/01903/v1.3.2#";
constexpr auto kSignedPropertiesType = "http://uri.etsi.org/01903#SignedProperties";
constexpr auto kSha256Uri = "http://www.w3.org/2001/04/xmlenc#sha256";

struct DocDeleter
{
    void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};
struct DsigCtxDeleter
{
    void operator()(xmlSecDSigCtx* ctx) const { xmlSecDSigCtxDestroy(ctx); }
};
struct KeyDeleter
{
    void operator()(xmlSecKey* key) const { xmlSecKeyDestroy(key); }
};

thread_local QString tlsLastXmlsecError;

// xmlsec reports through a callback; the last report becomes the detail of the failure.
void CollectXmlsecError(const char* file, int line, const char* func, const char* errorObject,
                        const char* errorSubject, int reason, const char* msg)
{
    (void)file;
    (void)line;
    const char* reasonText = nullptr;
    for (xmlSecSize i = 0; i < XMLSEC_ERRORS_MAX_NUMBER && xmlSecErrorsGetMsg(i); ++i)
        if (xmlSecErrorsGetCode(i) == reason) {
            reasonText = xmlSecErrorsGetMsg(i);
            break;
        }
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
    std::call_once(once, [] {
        xmlInitParser();
        ready = xmlSecInit() == 0 && xmlSecCheckVersion() == 1 &&
                xmlSecCryptoAppInit(nullptr) == 0 && xmlSecCryptoInit() == 0;
        xmlSecErrorsSetCallback(CollectXmlsecError);
    });
    if (!ready)
        throw ECryptoError(u"The XML security library cannot start."_s);
}

[[noreturn]] void Fail(const QString& what)
{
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
    Require(xmlNewTextChild(parent, ns, X(name), X(text.toUtf8().constData())),
            u"Cannot build the signature."_s);
}

// The XAdES object, written by hand: xmlsec has no template for it.
void AddQualifyingProperties(xmlDoc* doc, xmlNode* signature, const XadesSignature& input)
{
    const QString failure = u"Cannot build the XAdES signed properties."_s;
    xmlNode* object =
        Require(xmlSecTmplSignatureAddObject(signature, nullptr, nullptr, nullptr), failure);
    xmlNs* ds = xmlSearchNsByHref(doc, signature, xmlSecDSigNs);
    xmlNode* qualifying =
        Require(xmlNewChild(object, nullptr, X("QualifyingProperties"), nullptr), failure);
    xmlNs* xades = xmlNewNs(qualifying, X(kXadesNs), X("xades"));
    xmlSetNs(qualifying, xades);
    xmlNewProp(qualifying, X("Target"), X("#Signature"));
    xmlNode* signedProps =
        Require(xmlNewChild(qualifying, xades, X("SignedProperties"), nullptr), failure);
    xmlAttr* id = xmlNewProp(signedProps, X("Id"), X("SignedProperties"));
    // The reference "#SignedProperties" is found through the document's ID table.
    if (!id || !xmlAddID(nullptr, doc, X("SignedProperties"), id))
        Fail(failure);
    xmlNode* signatureProps =
        Require(xmlNewChild(signedProps, xades, X("SignedSignatureProperties"), nullptr), failure);
    AddText(signatureProps, xades, "SigningTime",
            input.SigningTime.toUTC().toString(Qt::ISODateWithMs));
    xmlNode* signingCert =
        Require(xmlNewChild(signatureProps, xades, X("SigningCertificate"), nullptr), failure);
    xmlNode* cert = Require(xmlNewChild(signingCert, xades, X("Cert"), nullptr), failure);
    xmlNode* certDigest = Require(xmlNewChild(cert, xades, X("CertDigest"), nullptr), failure);
    xmlNode* method = Require(xmlNewChild(certDigest, ds, X("DigestMethod"), nullptr), failure);
    xmlNewProp(method, X("Algorithm"), X(kSha256Uri));
    Sha256Digest digest;
    digest.Update(input.Certificate->Der());
    AddText(certDigest, ds, "DigestValue", QString::fromLatin1(digest.Final().toBase64()));
    xmlNode* issuerSerial = Require(xmlNewChild(cert, xades, X("IssuerSerial"), nullptr), failure);
    AddText(issuerSerial, ds, "X509IssuerName", input.Certificate->IssuerName());
    AddText(issuerSerial, ds, "X509SerialNumber", input.Certificate->SerialNumberDecimal());
}

std::unique_ptr<xmlSecKey, KeyDeleter> MakeSigningKey(const XadesSignature& input)
{
    const QString failure = u"Cannot hand the key and certificate to the XML signature."_s;
    auto* pkey = static_cast<EVP_PKEY*>(input.Key->Handle());
    EVP_PKEY_up_ref(pkey);
    xmlSecKeyDataPtr keyData = xmlSecOpenSSLEvpKeyAdopt(pkey);
    if (!keyData) {
        EVP_PKEY_free(pkey);
        Fail(failure);
    }
    std::unique_ptr<xmlSecKey, KeyDeleter> key(xmlSecKeyCreate());
    if (!key || xmlSecKeySetValue(key.get(), keyData) < 0) {
        xmlSecKeyDataDestroy(keyData);
        Fail(failure);
    }
    xmlSecKeyDataPtr x509 = xmlSecKeyEnsureData(key.get(), xmlSecOpenSSLKeyDataX509Id);
    if (!x509)
        Fail(failure);
    auto* cert = static_cast<X509*>(input.Certificate->Handle());
    X509* keyCert = X509_dup(cert);
    if (!keyCert || xmlSecOpenSSLKeyDataX509AdoptKeyCert(x509, keyCert) < 0) {
        X509_free(keyCert);
        Fail(failure);
    }
    X509* listed = X509_dup(cert);
    if (!listed || xmlSecOpenSSLKeyDataX509AdoptCert(x509, listed) < 0) {
        X509_free(listed);
        Fail(failure);
    }
    return key;
}

} // namespace

QByteArray SignXades(const XadesSignature& input)
{
    if (!input.Certificate || input.Certificate->IsNull() || !input.Key || input.Key->IsNull())
        throw ECryptoError(u"A signature needs a certificate and its private key."_s);
    InitXmlsec();
    tlsLastXmlsecError.clear();
    const QString failure = u"Cannot build the XML signature."_s;

    std::unique_ptr<xmlDoc, DocDeleter> doc(xmlReadMemory(input.Document.constData(),
                                                          static_cast<int>(input.Document.size()),
                                                          nullptr, nullptr, XML_PARSE_NONET));
    if (!doc)
        Fail(u"The document to sign is not well-formed XML."_s);
    xmlNode* root =
        Require(xmlDocGetRootElement(doc.get()), u"The document to sign has no root element."_s);

    xmlSecTransformId signMethod = nullptr;
    if (input.Key->IsRsa())
        signMethod = xmlSecOpenSSLTransformRsaSha256GetKlass();
    else if (input.Key->IsEc())
        signMethod = xmlSecOpenSSLTransformEcdsaSha256GetKlass();
    else
        throw ECryptoError(u"Only RSA and EC keys can sign."_s);

    xmlNode* signature =
        Require(xmlSecTmplSignatureCreateNsPref(doc.get(), xmlSecTransformExclC14NId, signMethod,
                                                X("Signature"), X("ds")),
                failure);
    xmlAddChild(root, signature);
    xmlNode* whole =
        Require(xmlSecTmplSignatureAddReference(signature, xmlSecOpenSSLTransformSha256GetKlass(),
                                                nullptr, X(""), nullptr),
                failure);
    // The signature lies inside what the first reference covers: the enveloped transform takes it
    // out before digesting, or no verifier could ever match the digest.
    if (!xmlSecTmplReferenceAddTransform(whole, xmlSecTransformEnvelopedId) ||
        !xmlSecTmplReferenceAddTransform(whole, xmlSecTransformExclC14NId))
        Fail(failure);
    xmlNode* props = Require(
        xmlSecTmplSignatureAddReference(signature, xmlSecOpenSSLTransformSha256GetKlass(), nullptr,
                                        X("#SignedProperties"), X(kSignedPropertiesType)),
        failure);
    if (!xmlSecTmplReferenceAddTransform(props, xmlSecTransformExclC14NId))
        Fail(failure);
    xmlNode* keyInfo = Require(xmlSecTmplSignatureEnsureKeyInfo(signature, nullptr), failure);
    xmlNode* x509Data = Require(xmlSecTmplKeyInfoAddX509Data(keyInfo), failure);
    Require(xmlSecTmplX509DataAddCertificate(x509Data), failure);
    AddQualifyingProperties(doc.get(), signature, input);

    std::unique_ptr<xmlSecDSigCtx, DsigCtxDeleter> ctx(xmlSecDSigCtxCreate(nullptr));
    if (!ctx)
        Fail(failure);
    ctx->signKey = MakeSigningKey(input).release();
    if (xmlSecDSigCtxSign(ctx.get(), signature) < 0)
        Fail(u"Signing the document failed."_s);

    xmlChar* text = nullptr;
    int length = 0;
    xmlDocDumpMemoryEnc(doc.get(), &text, &length, "UTF-8");
    if (!text)
        Fail(failure);
    QByteArray result(reinterpret_cast<const char*>(text), length);
    xmlFree(text);
    return result;
}
