#pragma once

class QObject;
class QString;
class TStream;
class UiServices;
namespace Remotefilestorage {
class TRemoteFile;
class TRemoteFileStorageClient;
} // namespace Remotefilestorage

// Enables the main window's FTP and mailbox storage and local backup actions. lg's start calls it
// before it makes the main window.
void RegisterRemoteStorageActions();
// Pictures of the FTP and mailbox storage windows, their configuration and account windows and
// the local backup window in folder; false when one could not be written.
bool CaptureRemoteStorageScreens(UiServices& ui, const QString& folder);

// What the storage windows hand the archives to: the database's archive image (zip-packed) and
// the settings' INI image written into a stream, and the restores from one, each after the
// user's consent.
bool StoreDatabaseToStream(Remotefilestorage::TRemoteFileStorageClient* sender, TStream* stream);
bool StoreSettingsToStream(Remotefilestorage::TRemoteFileStorageClient* sender, TStream* stream);
bool RestoreDatabaseFromStream(Remotefilestorage::TRemoteFileStorageClient* sender,
                               Remotefilestorage::TRemoteFile* item, TStream* stream);
bool RestoreSettingsFromStream(Remotefilestorage::TRemoteFileStorageClient* sender,
                               Remotefilestorage::TRemoteFile* item, TStream* stream);
