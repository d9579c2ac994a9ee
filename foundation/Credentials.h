#pragma once

#include <QByteArray>
#include <QString>

#include "Stream.h"

#include <memory>
#include <optional>

// Secrets stored under a target name, for this user on this computer. Target names compare
// without regard to case; writing a name again replaces the secret. Every failure is false.
bool WriteCredential(const QString& targetName, const QByteArray& secret);
// Leaves secret unchanged when nothing is found. The secret ends at its first zero byte.
bool ReadCredential(const QString& targetName, QByteArray& secret);
bool WriteCredentialFromStream(const QString& targetName, const TMemoryStream& stream);
// Writes the secret, zero bytes included, at the stream's position.
bool ReadCredentialToStream(const QString& targetName, TStream& stream);
bool CredentialExists(const QString& targetName);
bool DeleteCredential(const QString& targetName);

// Where the secrets go: the desktop's Secret Service when one answers, else an encrypted file.
class CredentialStore
{
public:
    virtual ~CredentialStore() = default;
    virtual bool Write(const QString& targetName, const QByteArray& secret) = 0;
    virtual std::optional<QByteArray> Read(const QString& targetName) = 0;
    virtual bool Delete(const QString& targetName) = 0;
};

// The Secret Service (org.freedesktop.secrets) through libsecret, default collection.
class SecretServiceStore final : public CredentialStore
{
public:
    // True when a session bus is there, libsecret loads and a Secret Service answers on the bus.
    static bool Available();
    bool Write(const QString& targetName, const QByteArray& secret) override;
    std::optional<QByteArray> Read(const QString& targetName) override;
    bool Delete(const QString& targetName) override;
};

// All secrets in one file sealed with the data-protection key (DataProtector). A file that
// cannot be opened is never overwritten: writes then fail.
class EncryptedFileStore final : public CredentialStore
{
public:
    EncryptedFileStore(QString path, QString keyFile);
    bool Write(const QString& targetName, const QByteArray& secret) override;
    std::optional<QByteArray> Read(const QString& targetName) override;
    bool Delete(const QString& targetName) override;

    // $XDG_CONFIG_HOME/ledgerline/keys/credentials.sealed
    static QString DefaultPath();

private:
    QString FPath;
    QString FKeyFile;
};

// The store the free functions use, chosen at first use.
CredentialStore& ActiveCredentialStore();
// Forgets the chosen store, so the next use chooses again. For tests, which change the
// environment (session bus, home folder) between cases in one process.
void ResetCredentialStore();
