#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The one certificate a user lets an account trust instead of the trust store (a mail or FTP
// server of the user's own with a certificate of its own). Checking stays on: the server's
// chain must end in this certificate and its name must match.
class ChosenCertificate
{
public:
    // From the bytes of a PEM or DER file; nullopt when they hold no certificate, or one whose
    // stored form would not read back (the library takes some damaged encodings it cannot write
    // again), with the reason for the user in refusal.
    static std::optional<ChosenCertificate> FromFile(const QByteArray& bytes,
                                                     QString* refusal = nullptr);
    // From the stored form (Stored()); nullopt when empty or damaged.
    static std::optional<ChosenCertificate> FromStored(const QString& stored);

    // PEM, as the TLS layers take it.
    const QByteArray& Pem() const { return FPem; }
    // One line for an account's settings.
    QString Stored() const;
    // "AB:CD:…" over the DER form, as certificate viewers show it.
    QString Sha256Fingerprint() const;
    // The subject's common name, or the whole subject when it has none.
    QString Subject() const;

private:
    QByteArray FPem;
    QByteArray FDer;
    QString FSubject;
};
