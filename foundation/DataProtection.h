#pragma once

#include <QByteArray>
#include <QString>

#include "SecretBytes.h"
#include "Stream.h"

#include <optional>

// Protects secrets kept in settings files: AES-256-GCM with a random nonce per call, under a key
// kept in a file that only the user can read, outside the company data. The protected text is
// the Base64 form of the blob. Every failure (empty input, a damaged text, a blob of another
// key) gives an empty result, so an empty secret cannot be protected.

// The key file: DataProtectionKeyFile() unless set; made on first use (folder 0700, file 0600).
QString DataProtectionKeyFile();
// For the program's start-up and for tests; an empty path restores the default
// ($XDG_CONFIG_HOME/ledgerline/keys/data-protection.key).
void SetDataProtectionKeyFile(const QString& path);

QString ProtectText(const QString& text);
QString UnprotectText(const QString& protectedText);
QString ProtectBytes(const QByteArray& bytes);
QByteArray UnprotectBytes(const QString& protectedText);

// The blob itself: destination is emptied, filled and left at position 0. False on failure.
bool ProtectStream(const TMemoryStream& source, TStream& destination);
bool UnprotectStream(const TMemoryStream& source, TStream& destination);

// The cipher under one key file, for stores that keep their own blobs.
class DataProtector
{
public:
    explicit DataProtector(QString keyFile);
    // The blob: magic, nonce, cipher text, tag. Nothing for empty input or when the key file
    // cannot be read or made.
    std::optional<QByteArray> Seal(QByteArrayView plain) const;
    // The plain text, wiped when the caller lets it go. Nothing for a damaged blob or one sealed
    // under another key.
    std::optional<SecretBytes> Open(const QByteArray& blob) const;

private:
    std::optional<SecretBytes> Key() const;
    QString FKeyFile;
};
