/*
 * Opens the FTP, e-mail and Google Drive storage windows and the backup window, and supplies the
 * callbacks that store and restore the database and settings. ExecuteStorage lends those callbacks
 * to a storage window for one modal showing; the window then calls them with a stream to fill or
 * to read. The restore callbacks ask the user, close the open windows, load the archive and write
 * the result. GMainWindow is the shared link that lets the settings restore reach the main window.
 * The same window slots also serve the function that saves pictures of the windows.
 */
#include "RemoteStorageActions.h"

#include "AppCommons.h"
#include "AppSettings.h"
#include "AppTexts.h"
#include "BackupLogic.h"
#include "BackupWnd.h"
#include "CompanyFiles.h"
#include "EmailFileStorageAccountWnd.h"
#include "EmailFileStorageSettingsWnd.h"
#include "EmailFileStorageWnd.h"
#include "EmailStorageClient.h"
#include "Exception.h"
#include "FtpFileStorageAccountWnd.h"
#include "FtpFileStorageSettingsWnd.h"
#include "FtpFileStorageWnd.h"
#include "FtpStorageClient.h"
#include "GoogleDriveFileStorageDescriptionWnd.h"
#include "GoogleDriveFileStorageDirNameWnd.h"
#include "GoogleDriveFileStorageItemInformationWnd.h"
#include "GoogleDriveFileStorageItemPropertiesWnd.h"
#include "GoogleDriveFileStorageLoginSplashWnd.h"
#include "GoogleDriveFileStorageProgressWnd.h"
#include "GoogleDriveFileStorageScopeInformationWnd.h"
#include "GoogleDriveFileStorageSettingsWnd.h"
#include "GoogleDriveFileStorageWnd.h"
#include "GoogleDriveStorageClient.h"
#include "LG1260VR26.h"
#include "LgDBStorage.h"
#include "MainActionHandlers.h"
#include "MessageBoxes.h"
#include "ProgramServices.h"
#include "RemoteFileStorageClient.h"
#include "RemoteStorageClient.h"
#include "ShellServices.h"
#include "Stream.h"
#include "UiServices.h"
#include "WindowPictures.h"
#include "XDI.h"

#include <QScopeGuard>

#include <memory>

using namespace Qt::StringLiterals;
using namespace Remotefilestorage;

namespace {

std::unique_ptr<TFtpFileStorageWnd> GFtpWnd;
std::unique_ptr<TEmailFileStorageWnd> GEmailWnd;
std::unique_ptr<TBackupWnd> GBackupWnd;
// Set only while ExecuteStorage shows a window, because the stream callbacks have no parameter for
// the main window; null at other times.
TLG1260VR26* GMainWindow = nullptr;

// A storage window shown modally with the main window's handlers for this showing only.
template <typename Window, typename Client>
void ExecuteStorage(std::unique_ptr<Window>& slot, Client* client, TLG1260VR26& main)
{
    Window& window = ProgramWindow(slot, main.Ui());
    window.SetClient(client);
    GMainWindow = &main;
    TDynamicPopupScope popup(window, &main);
    // Undoes the binding in its destructor, so it happens also when RunModal throws. Declared
    // after popup, it runs before the popup scope ends.
    struct Clear
    {
        Window& Wnd;
        ~Clear()
        {
            Wnd.OnStoreDatabase = nullptr;
            Wnd.OnStoreSettings = nullptr;
            Wnd.OnRestoreDatabase = nullptr;
            Wnd.OnRestoreSettings = nullptr;
            Wnd.OnSettingsChanged = nullptr;
            GMainWindow = nullptr;
        }
    } clear{window};
    window.OnStoreDatabase = &StoreDatabaseToStream;
    window.OnStoreSettings = &StoreSettingsToStream;
    window.OnRestoreDatabase = &RestoreDatabaseFromStream;
    window.OnRestoreSettings = &RestoreSettingsFromStream;
    window.OnSettingsChanged = [](QObject*) { SaveRemoteStorageSettings(true); };
    main.Ui().RunModal(window);
}

std::unique_ptr<TGoogleDriveFileStorageWnd> GGoogleDriveWnd;

// The maker's service learns which program asks, before every request.
void DescribeServiceRequests(TRemoteStorageClient* client)
{
    const auto& app = MyApp();
    client->ClientVersion = app.VersionSign();
    client->ClientLanguage = 0;
    // The three parts are joined by slashes: product "A", file version "1.2" and sign "B" give
    // "A/1.2/B".
    client->UserAgent = app.ProductName() + u'/' + app.FileVersion() + u'/' + app.VersionSign();
}

void ExecuteFtpStorage(TLG1260VR26& main)
{
    ExecuteStorage(GFtpWnd, GetFtpStorageClient(), main);
}

void ExecuteBackup(TLG1260VR26& main)
{
    TBackupWnd& window = ProgramWindow(GBackupWnd, main.Ui());
    // The handlers are assigned at every showing, so they refer to the main window of this call.
    // The view mode is remembered before the settings are replaced; afterwards the main window
    // takes over the new settings before they are written.
    window.OnBeforeSettingsRestore = [&main](QObject*) { main.RememberViewMode(); };
    window.OnAfterSettingsRestore = [&main](QObject*) {
        main.ApplySettings();
        WriteRestoredSettings();
    };
    window.OnAfterDataRestore = [](QObject*) { WriteRestoredDatabase(); };
    TDynamicPopupScope popup(window, &main);
    main.Ui().RunModal(window);
    // Done after every showing, whether or not something was restored.
    main.UpdateTitle();
}

void ExecuteEmailStorage(TLG1260VR26& main)
{
    ExecuteStorage(GEmailWnd, GetEmailStorageClient(), main);
}

void ExecuteGoogleDriveStorage(TLG1260VR26& main)
{
    ExecuteStorage(GGoogleDriveWnd, GetGoogleDriveStorageClient(), main);
}

} // namespace

void RegisterRemoteStorageActions()
{
    RegisterMainActionHandler(u"AFtpFileStorage", &ExecuteFtpStorage);
    RegisterMainActionHandler(u"ABackup", &ExecuteBackup);
    RegisterMainActionHandler(u"AEmailFileStorage", &ExecuteEmailStorage);
    RegisterMainActionHandler(u"AGoogleFileStorage", &ExecuteGoogleDriveStorage);
    // This hook sits on the general remote storage client, so it is set once here and not at each
    // showing.
    GetRemoteStorageClient()->OnBeforeRequest = &DescribeServiceRequests;
}

// Saves a picture of each storage window, its sub-windows and the backup window into the folder
// without running any of them. True only when every picture was saved.
bool CaptureRemoteStorageScreens(UiServices& ui, const QString& folder)
{
    TFtpFileStorageWnd& ftp = ProgramWindow(GFtpWnd, ui);
    ftp.SetClient(GetFtpStorageClient());
    bool saved = SaveWindowPicture(ftp, folder, u"remote-FtpFileStorageWnd"_s);
    // The call stands on the right of &=, which does not short-circuit: a failed picture makes the
    // result false but the remaining ones are still taken.
    saved &= SaveWindowPicture(*ftp.SettingsWnd, folder, u"remote-FtpFileStorageSettingsWnd"_s);
    saved &= SaveWindowPicture(*ftp.AccountWnd, folder, u"remote-FtpFileStorageAccountWnd"_s);
    TEmailFileStorageWnd& email = ProgramWindow(GEmailWnd, ui);
    email.SetClient(GetEmailStorageClient());
    saved &= SaveWindowPicture(email, folder, u"remote-EmailFileStorageWnd"_s);
    saved &= SaveWindowPicture(*email.SettingsWnd, folder, u"remote-EmailFileStorageSettingsWnd"_s);
    saved &= SaveWindowPicture(*email.AccountWnd, folder, u"remote-EmailFileStorageAccountWnd"_s);
    TGoogleDriveFileStorageWnd& drive = ProgramWindow(GGoogleDriveWnd, ui);
    drive.SetClient(GetGoogleDriveStorageClient());
    saved &= SaveWindowPicture(drive, folder, u"remote-GoogleDriveFileStorageWnd"_s);
    // Pairs each sub-window with its picture name. The pointers are dereferenced in the loop
    // below, so each window must exist by now.
    const std::pair<QWidget*, const char16_t*> driveWindows[] = {
        {drive.SettingsWnd.get(), u"remote-GoogleDriveFileStorageSettingsWnd"},
        {drive.LoginSplashWnd.get(), u"remote-GoogleDriveFileStorageLoginSplashWnd"},
        {drive.ScopeInformationWnd.get(), u"remote-GoogleDriveFileStorageScopeInformationWnd"},
        {drive.DirNameWnd.get(), u"remote-GoogleDriveFileStorageDirNameWnd"},
        {drive.DescriptionWnd.get(), u"remote-GoogleDriveFileStorageDescriptionWnd"},
        {drive.ProgressWnd.get(), u"remote-GoogleDriveFileStorageProgressWnd"},
        {drive.ItemPropertiesWnd.get(), u"remote-GoogleDriveFileStorageItemPropertiesWnd"},
        {drive.ItemInformationWnd.get(), u"remote-GoogleDriveFileStorageItemInformationWnd"},
    };
    for (const auto& [window, name] : driveWindows)
        saved &= SaveWindowPicture(*window, folder, QString::fromUtf16(name));
    TBackupWnd& backup = ProgramWindow(GBackupWnd, ui);
    saved &= SaveWindowPicture(backup, folder, u"remote-BackupWnd"_s);
    return saved;
}

// Has no false result: a failure can leave only as an exception.
bool StoreDatabaseToStream(TRemoteFileStorageClient*, TStream* stream)
{
    Dbstorage::LgDBStorage().SaveCopyToStream(*stream, true);
    return true;
}

bool StoreSettingsToStream(TRemoteFileStorageClient*, TStream* stream)
{
    // The whole archive is built in memory first, so the stream gets nothing if building it fails.
    const QByteArray archive = SettingsArchiveOf(Settings());
    stream->WriteBuffer(archive.constData(), archive.size());
    return true;
}

// False means the user declined and nothing was touched; true means the data was loaded and
// written; a bad archive leaves as EInvalidArchive.
bool RestoreDatabaseFromStream(TRemoteFileStorageClient*, TRemoteFile*, TStream* stream)
{
    if (!ConfirmDeleteMsg(ShellUi(),
                          LanguageText(u"LG1260VR26", u"RemoteFileStorageDataRestorePrompt")))
        return false;
    {
        // The block ends the wait cursor before the closing message appears. The open windows are
        // told to close before the database under them is replaced.
        WaitCursor cursor(ShellUi());
        (void)XDI()->CloseAll();
        TMemoryStream copy;
        // Rewound first, as the stream may have been left at its end by whoever filled it.
        stream->SetPosition(0);
        copy.CopyFrom(*stream, 0);
        // All or nothing: an empty, damaged or newer archive leaves the database as it was.
        try {
            // Both a corrupted storage and a broken zip become the one exception with a text for
            // the user; other exceptions pass through unchanged. Either way WriteRestoredDatabase
            // is skipped, so only a loaded archive is written.
            Dbstorage::LgDBStorage().LoadArchiveStream(copy);
        } catch (const Dbstorage::ECorruptedStorage&) {
            throw EInvalidArchive(
                LanguageText(u"LG1260VR26", u"ErrorRemoteFileStorageDatabaseArchive"));
        } catch (const EZipException&) {
            throw EInvalidArchive(
                LanguageText(u"LG1260VR26", u"ErrorRemoteFileStorageDatabaseArchive"));
        }
        WriteRestoredDatabase();
    }
    NotifyMsg(ShellUi(), LanguageText(u"LG1260VR26", u"NotifyRemoteFileStorageDataRestored"));
    return true;
}

bool RestoreSettingsFromStream(TRemoteFileStorageClient*, TRemoteFile*, TStream* stream)
{
    stream->SetPosition(0);
    const QByteArray bytes = stream->ReadAll();
    // Checked before the question, unlike the database: an unusable archive is reported without
    // asking the user or closing any window. An incomplete archive gets its own message; any other
    // failed check shares the general one.
    if (const TSettingsArchiveCheck check = CheckSettingsArchive(bytes);
        check != TSettingsArchiveCheck::Whole)
        throw EInvalidArchive(
            LanguageText(u"LG1260VR26", check == TSettingsArchiveCheck::Incomplete
                                            ? u"ErrorRemoteFileStorageSettingsArchiveIncomplete"
                                            : u"ErrorRemoteFileStorageSettingsArchive"));
    if (!ConfirmDeleteMsg(ShellUi(),
                          LanguageText(u"LG1260VR26", u"RemoteFileStorageSettingsRestorePrompt")))
        return false;
    {
        WaitCursor cursor(ShellUi());
        (void)XDI()->CloseAll();
        // The order matters: the view mode is remembered while the old settings still stand, then
        // the archive replaces them, the main window applies them, and the result is written last.
        // Without a main window the restore still goes through.
        if (GMainWindow)
            GMainWindow->RememberViewMode();
        RestoreSettingsArchive(bytes);
        if (GMainWindow)
            GMainWindow->ApplySettings();
        WriteRestoredSettings();
    }
    NotifyMsg(ShellUi(), LanguageText(u"LG1260VR26", u"NotifyRemoteFileStorageSettingsRestored"));
    return true;
}
