#pragma once

#include "AppCommonsBase.h"

// The deliverables whose identity this unit knows.
enum class TDeliverable
{
    Lg,
    Billvault,
    Stockvault,
    Calculator // every calculator program; each has its own version resource
};

// The deliverable this binary is. The library's default says the main program; billvault.so,
// stockvault.so and the calculators define their own (one line in their sources).
TDeliverable ThisDeliverable();

// The fixed values of one deliverable's identity.
struct AppIdentity
{
    TDeliverable Deliverable;
    const char16_t* Title; // null: the ProductName of the running program's resource
    const char16_t* VersionSign;
    const char16_t* ArchiveVersionSign;
    std::int32_t AppId;
    const char16_t* PublisherEmail;
    const char16_t* PublisherWebsite;
    const char16_t* IniFile;
    const char16_t* DataFile;
    const char16_t* LegacyDataFile;
    const char16_t* HelpFile;
    const char16_t* Mutex;
    const char16_t* RemoteFileStorageIniFile; // null where the deliverable has no such file
};

const AppIdentity& AppIdentityValues(TDeliverable deliverable);

class TMyApplication : public TMyApplicationBase
{
public:
    explicit TMyApplication(const AppIdentity& values);

    TDeliverable Deliverable() const { return FDeliverable; }
    const QString& RemoteFileStorageIniFile() const { return FRemoteFileStorageIniFile; }
    void SetRemoteFileStorageIniFile(const QString& value) { FRemoteFileStorageIniFile = value; }
    const QString& LegacyDataFile() const { return FLegacyDataFile; }

private:
    TDeliverable FDeliverable;
    QString FRemoteFileStorageIniFile;
    QString FLegacyDataFile;
};

// This deliverable's identity, made on the first call; it lives until the process ends.
TMyApplication& MyApp();
