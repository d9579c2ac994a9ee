/*
 * Binds the signer's functions to a library file at run time. LoadXmlsecLibrary turns a failed
 * binding into an ECryptoError that names the file and the cause, and Xmlsec passes that loader to
 * LoadedOnce for the shared instance.
 */
#include "XmlsecLibrary.h"

#include "CryptoKit.h"

using namespace Qt::StringLiterals;

XmlsecLibrary LoadXmlsecLibrary(const QString& fileName)
{
    const QString text =
        u"Nie można załadować biblioteki podpisu XML %1, więc dokumentu nie "
        "można podpisać. Ponowna instalacja programu może rozwiązać problem."_s.arg(fileName);
    QString why;
    const std::optional<XmlsecLibrary> xmlsec = BindFunctions<XmlsecLibrary>(fileName, why);
    if (!xmlsec)
        throw ECryptoError(text + u' ' + why);
    return *xmlsec;
}

const XmlsecLibrary& Xmlsec()
{
    return LoadedOnce<XmlsecLibrary>(
        [] { return LoadXmlsecLibrary(u"libxmlsec1-openssl.so.1"_s); });
}
