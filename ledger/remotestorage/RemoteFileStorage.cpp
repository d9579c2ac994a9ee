/*
 * Keeps one registry of storage clients, created on first use, and passes settings objects to its
 * clients in registration order. Loading and saving wrap that pass with the handling of a missing
 * or unread file.
 */
#include "RemoteFileStorage.h"

#include "RemoteFileStorageClient.h"
#include "UnreadFiles.h"

#include <QFileInfo>

#include <algorithm>
#include <memory>

namespace Remotefilestorage {

namespace {

std::unique_ptr<TRemoteFileStorage>& Registry()
{
    static std::unique_ptr<TRemoteFileStorage> registry;
    return registry;
}

} // namespace

bool TRemoteFileStorage::RegisterClient(TRemoteFileStorageClient* client)
{
    // The registry keeps bare pointers, so a client must outlive its registration.
    if (!client || std::find(FClients.begin(), FClients.end(), client) != FClients.end())
        return false;
    FClients.push_back(client);
    return true;
}

void TRemoteFileStorage::WriteSettings(TCustomIniFile* ini)
{
    for (TRemoteFileStorageClient* client : FClients)
        client->WriteSettings(ini);
}

void TRemoteFileStorage::ReadSettings(TCustomIniFile* ini)
{
    for (TRemoteFileStorageClient* client : FClients)
        client->ReadSettings(ini);
}

void TRemoteFileStorage::LoadSettings(const QString& fileName)
{
    if (!QFileInfo::exists(fileName))
        return;
    LoadKeepingUnread(fileName, [&] {
        TMemIniFile ini(fileName);
        ReadSettings(&ini);
    });
}

void TRemoteFileStorage::SaveSettings(const QString& fileName)
{
    // Before the file is read again for the keys kept from it.
    RefuseWriteOverUnreadFile(fileName);
    // The existing content is loaded first and the clients write over it, which is how foreign
    // sections survive.
    TMemIniFile ini(fileName);
    WriteSettings(&ini);
    ini.UpdateFile();
}

TRemoteFileStorage& GetRemoteFileStorage()
{
    if (!Registry())
        Registry() = std::make_unique<TRemoteFileStorage>();
    return *Registry();
}

void RecreateRemoteFileStorage()
{
    // The old registry is destroyed, so references from GetRemoteFileStorage end here and clients
    // have to register again.
    if (Registry())
        Registry() = std::make_unique<TRemoteFileStorage>();
}

} // namespace Remotefilestorage
