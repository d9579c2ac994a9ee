#pragma once

#include <QString>

// What the signing of a PDF asks the user: the digital-signature window ("Podpis cyfrowy") and
// the certificate password window ("Hasło certyfikatu") of the e-invoicing client.
class SignaturePrompts
{
public:
    struct Signature
    {
        QString CertificateFile; // each trimmed
        QString Reason;
        QString Location;
        QString ContactInfo;
    };

    virtual ~SignaturePrompts() = default;
    // False unless the user went on with "Dalej".
    virtual bool AskSignature(Signature& signature) = 0;
    // The window starts empty and closes with OK only with a password.
    virtual bool AskCertificatePassword(QString& password) = 0;
};
