#pragma once

#include "IniFile.h"

#include <QString>

#include <vector>

namespace Remotefilestorage {

class TRemoteFileStorageClient;

// The process-wide list of the storage clients, which reads and writes their sections of the
// company's remote-storage settings file. The clients are not owned.
class TRemoteFileStorage
{
public:
    virtual int GetClientCount() const { return int(FClients.size()); }
    virtual TRemoteFileStorageClient* GetClient(int index) const
    {
        return FClients.at(size_t(index));
    }
    virtual ~TRemoteFileStorage() = default;
    // False, with no change, for a client already registered.
    virtual bool RegisterClient(TRemoteFileStorageClient* client);
    virtual void WriteSettings(TCustomIniFile* ini);
    virtual void ReadSettings(TCustomIniFile* ini);
    // A missing file leaves every client as it is. Throws what the INI layer throws.
    virtual void LoadSettings(const QString& fileName);
    // Rewrites the file whole (atomically); sections of no registered client are kept.
    virtual void SaveSettings(const QString& fileName);

private:
    std::vector<TRemoteFileStorageClient*> FClients;
};

TRemoteFileStorage& GetRemoteFileStorage();
// A new, empty registry in place of an existing one; nothing when none exists yet.
void RecreateRemoteFileStorage();

} // namespace Remotefilestorage
