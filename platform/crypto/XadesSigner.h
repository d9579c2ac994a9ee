#pragma once

#include "CryptoKit.h"

#include <QByteArray>
#include <QDateTime>

// An enveloped XAdES-BES signature over xmlsec1 (OpenSSL): appended as the last child of the root
// element, Id "Signature", ds: prefix, exclusive C14N, SHA-256 digests, the signature algorithm of
// the key (RSA or ECDSA with SHA-256), the signer's certificate in X509Data and the XAdES 1.3.2
// SignedProperties (signing time, certificate digest, issuer and serial). References: the whole
// document (enveloped transform, then exclusive C14N) and the SignedProperties.
struct XadesSignature
{
    // The document to sign, UTF-8. It is parsed without DTD or network access.
    QByteArray Document;
    const X509Certificate* Certificate = nullptr;
    const PrivateKey* Key = nullptr;
    QDateTime SigningTime; // UTC
};

// The signed document as UTF-8. Throws ECryptoError with the library's detail.
QByteArray SignXades(const XadesSignature& signature);
