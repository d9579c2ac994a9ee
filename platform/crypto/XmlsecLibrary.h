/*
 * Describes the signature libraries as one object whose fields are called in place of the
 * libraries' own functions. A single macro list pairs each field name with a library symbol and is
 * expanded into the XmlsecLibrary type; LoadXmlsecLibrary fills such an object from a file, and
 * Xmlsec() hands out the one the process shares. The included library headers supply types and
 * declarations for the compiler. Code that called a listed function by its library name, and not
 * through a field, would need that library at link time again and undo the late loading.
 */
#pragma once

#include "BoundFunctions.h"

#include <libxml/globals.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/valid.h>
#include <xmlsec/crypto.h>
#include <xmlsec/errors.h>
#include <xmlsec/openssl/evp.h>
#include <xmlsec/openssl/x509.h>
#include <xmlsec/templates.h>
#include <xmlsec/xmldsig.h>
#include <xmlsec/xmlsec.h>

#include <QString>

// xmlsec1 with its OpenSSL engine and the libxml2 it works on, loaded when the first XML signature
// is made instead of with the program: most sessions sign none, and the three brought libxslt.

// Each function the signer calls: the field's name and the library's.
#define LG_XMLSEC_FUNCTIONS(X)                                                                     \
    X(Init, xmlSecInit)                                                                            \
    X(CheckVersionExt, xmlSecCheckVersionExt)                                                      \
    X(OpenSSLAppInit, xmlSecOpenSSLAppInit)                                                        \
    X(OpenSSLInit, xmlSecOpenSSLInit)                                                              \
    X(ErrorsSetCallback, xmlSecErrorsSetCallback)                                                  \
    X(ErrorsGetCode, xmlSecErrorsGetCode)                                                          \
    X(ErrorsGetMsg, xmlSecErrorsGetMsg)                                                            \
    X(DSigCtxCreate, xmlSecDSigCtxCreate)                                                          \
    X(DSigCtxDestroy, xmlSecDSigCtxDestroy)                                                        \
    X(DSigCtxSign, xmlSecDSigCtxSign)                                                              \
    X(KeyCreate, xmlSecKeyCreate)                                                                  \
    X(KeyDestroy, xmlSecKeyDestroy)                                                                \
    X(KeySetValue, xmlSecKeySetValue)                                                              \
    X(KeyEnsureData, xmlSecKeyEnsureData)                                                          \
    X(KeyDataDestroy, xmlSecKeyDataDestroy)                                                        \
    X(OpenSSLEvpKeyAdopt, xmlSecOpenSSLEvpKeyAdopt)                                                \
    X(OpenSSLKeyDataX509GetKlass, xmlSecOpenSSLKeyDataX509GetKlass)                                \
    X(OpenSSLKeyDataX509AdoptKeyCert, xmlSecOpenSSLKeyDataX509AdoptKeyCert)                        \
    X(OpenSSLKeyDataX509AdoptCert, xmlSecOpenSSLKeyDataX509AdoptCert)                              \
    X(OpenSSLTransformRsaSha256GetKlass, xmlSecOpenSSLTransformRsaSha256GetKlass)                  \
    X(OpenSSLTransformEcdsaSha256GetKlass, xmlSecOpenSSLTransformEcdsaSha256GetKlass)              \
    X(OpenSSLTransformSha256GetKlass, xmlSecOpenSSLTransformSha256GetKlass)                        \
    X(TransformExclC14NGetKlass, xmlSecTransformExclC14NGetKlass)                                  \
    X(TransformEnvelopedGetKlass, xmlSecTransformEnvelopedGetKlass)                                \
    X(TmplSignatureCreateNsPref, xmlSecTmplSignatureCreateNsPref)                                  \
    X(TmplSignatureAddReference, xmlSecTmplSignatureAddReference)                                  \
    X(TmplSignatureAddObject, xmlSecTmplSignatureAddObject)                                        \
    X(TmplSignatureEnsureKeyInfo, xmlSecTmplSignatureEnsureKeyInfo)                                \
    X(TmplReferenceAddTransform, xmlSecTmplReferenceAddTransform)                                  \
    X(TmplKeyInfoAddX509Data, xmlSecTmplKeyInfoAddX509Data)                                        \
    X(TmplX509DataAddCertificate, xmlSecTmplX509DataAddCertificate)                                \
    X(XmlInitParser, xmlInitParser)                                                                \
    X(XmlReadMemory, xmlReadMemory)                                                                \
    X(XmlFreeDoc, xmlFreeDoc)                                                                      \
    X(XmlFree, xmlFree)                                                                            \
    X(XmlDocGetRootElement, xmlDocGetRootElement)                                                  \
    X(XmlDocDumpMemoryEnc, xmlDocDumpMemoryEnc)                                                    \
    X(XmlAddChild, xmlAddChild)                                                                    \
    X(XmlAddID, xmlAddID)                                                                          \
    X(XmlNewChild, xmlNewChild)                                                                    \
    X(XmlNewTextChild, xmlNewTextChild)                                                            \
    X(XmlNewNs, xmlNewNs)                                                                          \
    X(XmlNewProp, xmlNewProp)                                                                      \
    X(XmlSearchNsByHref, xmlSearchNsByHref)                                                        \
    X(XmlSetNs, xmlSetNs)

// Expands the list into the type, so TransformExclC14NGetKlass is called on the object and reaches
// xmlSecTransformExclC14NGetKlass. A further library call needs its own pair in the list, and a
// symbol the file cannot supply then fails the whole load, not just that call. The GetKlass
// entries are the functions behind xmlsec's Id macros; using such a macro would name the library
// function directly. With the Adopt entries, xmlsec owns the passed key or certificate once the
// call succeeds, while after a failure the caller still has to free it. xmlFree is declared by
// libxml2 as a variable holding a function pointer, unlike its neighbours.
LG_BOUND_FUNCTIONS(XmlsecLibrary, LG_XMLSEC_FUNCTIONS);

// Loads fileName (the OpenSSL engine, which brings xmlsec's core and libxml2) and resolves every
// function.
// Throws ECryptoError, its text in Polish, when the file does not load or lacks a function.
XmlsecLibrary LoadXmlsecLibrary(const QString& fileName);

// The process's xmlsec, loaded on the first call; a load that failed is tried again on the next.
const XmlsecLibrary& Xmlsec();
