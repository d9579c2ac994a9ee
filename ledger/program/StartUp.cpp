#include "StartUp.h"

#include "AboutWnd.h"
#include "AppCommons.h"
#include "AppSettings.h"
#include "AppTexts.h"
#include "AtomicFile.h"
#include "CompanyFiles.h"
#include "DataSetFiles.h"
#include "DatabaseClient.h"
#include "EditSession.h"
#include "EmailStorageClient.h"
#include "Exception.h"
#include "FtpStorageClient.h"
#include "FvDataObjectFactory.h"
#include "GlobalContainer.h"
#include "GoogleDriveStorageClient.h"
#include "GuiLingo.h"
#include "InProcessObjects.h"
#include "InstanceGuard.h"
#include "Ksef2Commons.h"
#include "Ksef2Windows.h"
#include "Languages.h"
#include "LgDBServer.h"
#include "LgDBStorage.h"
#include "LgDataObjectFactory.h"
#include "LibraryUnits.h"
#include "LingoExports.h"
#include "LocalDatabaseClient.h"
#include "MessageBoxes.h"
#include "MultiCompanyGUI.h"
#include "MultiStorage.h"
#include "ObjectFactory.h"
#include "Paths.h"
#include "ProgramServices.h"
#include "RegistryWindows.h"
#include "RemoteFileStorage.h"
#include "RendererBinding.h"
#include "ShellServices.h"
#include "StringUtils.h"
#include "TextcodecUnit.h"
#include "TypesetSettingsCipher.h"
#include "UiServices.h"
#include "UnreadFiles.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>
#include <new>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

std::unique_ptr<TSplashWnd> GSplash;

const QString kLingoFailure =
    u"Nie można załadować biblioteki lingo.so lub jej wersja jest nieprawidłowa. Program nie może "
    "kontynuować pracy. Ponowna instalacja programu może rozwiązać problem.\r\n\r\n"
    "Cannot load lingo.so or its version is other than required. The application will "
    "terminate. Reinstallation may fix the problem."_s;

// typeset.so also carries the settings' cipher: it is installed as soon as the library binds.
void InitTypesetterAndCipher(const QString& path)
{
    InitTypesetter(path);
    static TypesetSettingsCipher cipher(Typeset_SetKey, Typeset_Encode, Typeset_Decode);
    TAppSettingsBase::SetStringCipher(&cipher);
}

void SetStatus(const QString& text)
{
    if (GSplash)
        GSplash->SetLabel(text);
}

bool BindLanguage()
{
    try {
        InitGUILingo(MyApp().Directory() + u"lingo.so"_s);
    } catch (...) {
        ErrorMsg(ShellUi(), kLingoFailure);
        return false;
    }
    LG_ENTRY(Guilingo(), GTL_SetAppObject)(qApp);
    InstallProgramLanguageResources();
    InstallLingoLanguageTexts();
    LoadEmbeddedGUILang(kMainProgramLanguageCode, kMainProgramLanguageParts);
    if (TLanguageRecord* language = GUILanguages().FindByCode(kMainProgramLanguageCode)) {
        language->Activate();
        language->Load();
    }
    return true;
}

bool BindLibraries()
{
    for (const ShellLibrary& library : ShellLibraries()) {
        const QString name = QString::fromUtf16(library.FileName);
        try {
            library.Init(MyApp().Directory() + name);
        } catch (...) {
            ErrorMsg(ShellUi(), LanguageText(u"INIT", u"ErrorCantLoadLibrary", {name}));
            return false;
        }
    }
    return true;
}

// What the user hears when this copy learns it no longer holds its data folder, by the lock
// record (hold) or by its own files, which another copy replaced with its own (filesTaken). Where
// another copy may have taken the data, what this one holds (unsaved changes too) is kept in a
// file of its own first, elsewhere where the user says so.
QString LostHoldMessage(TSingleInstance::THold hold, bool filesTaken, const QString& folder)
{
    if (hold == TSingleInstance::THold::FolderReplaced && !filesTaken)
        return LanguageText(u"INIT", u"WarnDataFolderReplaced", {folder});
    QString error;
    const QString kept = KeepUnsavedWorkSomewhere(error);
    const QString unsaved = kept.isEmpty() ? LanguageText(u"INIT", u"UnsavedWorkNotKept", {error})
                                           : LanguageText(u"INIT", u"UnsavedWorkKept", {kept});
    if (hold != TSingleInstance::THold::TakenOver && hold != TSingleInstance::THold::LockLost)
        return LanguageText(u"INIT", u"WarnDataFilesTakenOver", {folder, unsaved});
    const QString lockFile = JoinPath(folder, QString::fromUtf16(kInstanceLockName));
    return LanguageText(u"INIT",
                        hold == TSingleInstance::THold::TakenOver ? u"WarnDataTakenOver"
                                                                  : u"WarnLockFileLost",
                        {lockFile, folder, unsaved});
}

// The copy holding the data folder writes only while it still holds it: not into a folder put
// in the place of the one it locked (a restore by hand, a sync tool), nor once another copy has
// taken the folder, whether its lock record says so or the store found its journal or data file
// replaced by that copy's. The first write that finds it so is told why it and every later one
// is not made; the store asks before each commit as well.
void WriteOnlyIntoTheLockedFolder()
{
    SetDataFolderCheck([] {
        const TInstanceGuard& guard = InstanceGuard();
        const TSingleInstance::THold hold = guard.Instance().CheckHold();
        const bool filesTaken = Dbstorage::LgDBStorage().TakenOver();
        if (hold == TSingleInstance::THold::Kept && !filesTaken)
            return true;
        SetDataSetReadOnly(true);
        WarnMsg(ShellUi(), LostHoldMessage(hold, filesTaken, guard.Folder()));
        return false;
    });
    Dbstorage::LgDBStorage().BeforeWrite = [] {
        if (DataSetReadOnly())
            throw EInOutError(LanguageText(u"GENERAL", u"DataSetReadOnly"));
    };
}

// Another copy on the same data: it is brought forward and this one ends. When it does not
// answer (still starting, or an earlier version), the user may open the data read-only; two
// copies never write one data set. Where the data folder cannot be locked at all, the data
// opens read-only unless the user says otherwise.
// Something of the user's that listens where a copy answers, without answering as one: never
// taken for a copy, and said once.
void TellStrangerOnChannel(const TInstanceGuard& guard)
{
    const TSingleInstance::TStranger& stranger = guard.Instance().Stranger();
    if (stranger.Channel.isEmpty())
        return;
    WarnMsg(ShellUi(),
            stranger.Pid
                ? LanguageText(u"INIT", u"WarnStrangerOnChannelProcess",
                               {stranger.Channel, stranger.Program, QString::number(stranger.Pid)})
                : LanguageText(u"INIT", u"WarnStrangerOnChannel", {stranger.Channel}));
}

bool PassInstanceTest()
{
    TInstanceGuard& guard = InstanceGuard();
    if (!guard.IsAnotherInstanceRunning()) {
        TellStrangerOnChannel(guard);
        // Nothing keeps a second copy out: read-only unless the user knows better.
        if (guard.IsUnguarded() &&
            MsgBox(ShellUi(), LanguageText(u"INIT", u"UnguardedDataFolderPrompt", {guard.Folder()}),
                   MessageFlags::kYesNo | MessageFlags::kIconWarning) == kIdYes)
            SetDataSetReadOnly(true);
        if (guard.Instance().IsLocked()) {
            WriteOnlyIntoTheLockedFolder();
            // Between the check and the write the folder may still be swapped: writes go
            // through the held folder itself, never the path.
            HoldFolderForWrites(guard.Folder(), guard.Instance().FolderDescriptor());
        }
        return true;
    }
    if (guard.ActivateRunningCopy())
        return false;
    TellStrangerOnChannel(guard);
    const TSingleInstance::THolder holder = guard.Holder();
    const QString prompt = holder.Pid ? LanguageText(u"INIT", u"MultipleInstancesHolderPrompt",
                                                     {holder.Program, QString::number(holder.Pid)})
                                      : LanguageText(u"INIT", u"MultipleInstancesPrompt");
    const int answer = MsgBox(ShellUi(), prompt, MessageFlags::kYesNo | MessageFlags::kIconWarning);
    if (answer != kIdYes)
        return false;
    SetDataSetReadOnly(true);
    return true;
}

void PrepareCompanyStore()
{
    TMultiStorage& store = MultiStorage();
    store.SetDefaultLocations();
    RegisterLedgerDataSet(store);
    store.Load();
}

// A copy journal entry that named anything but a file of its data set was left undone.
void ReportRefusedCopyEntries()
{
    TMultiStorage& store = MultiStorage();
    if (store.RefusedCopyEntries.isEmpty())
        return;
    WarnMsg(ShellUi(), LanguageText(u"INIT", u"ErrorRefusedCopyJournal",
                                    {store.RefusedCopyEntries.join(u"\r\n")}));
    store.RefusedCopyEntries.clear();
}

void InstallDataPath()
{
    static TLocalDatabaseClient client(LgDBServer());
    SetDatabaseClient(&client);
    SetInProcessHandler(&LgDBServer());
    InstallEditSessions(&Dbstorage::LedgerEditSessions());
}

// Said at the start, not at the first edit that cannot be saved.
void WarnIfCompanyFolderReadOnly()
{
    const QString folder = QDir::cleanPath(CompanyFolder());
    const QByteArray native = QFile::encodeName(folder);
    if (QFileInfo(folder).isDir() && ::access(native.constData(), W_OK) != 0)
        WarnMsg(ShellUi(), LanguageText(u"INIT", u"WarnReadOnlyCompanyFolder", {folder}));
}

// True when no container of store holds an object: nothing of a file was taken in.
bool HoldsNothing(const Dbstorage::TLgDBStorage& store)
{
    for (int i = 0; i < store.GetContainerCount(); ++i)
        if (store.GetContainer(i)->GetCount() > 0)
            return false;
    return true;
}

void LoadDatabase()
{
    Dbstorage::TLgDBStorage& store = Dbstorage::LgDBStorage();
    CloseDataJournal();
    store.ClearAll();
    SetDataSetShowsNothing(false);
    const QString path = CompanyPath(MyApp().DataFile());
    if (!DataSetReadOnly()) {
        WarnIfCompanyFolderReadOnly();
        // This copy alone writes the data folder, so what a stopped write left is nobody's.
        RemoveStaleTemporaries(CompanyFolder(), MultiStorage().DataFileNames);
    }
    // A link whose target is gone is no missing data file: the load tells what it is.
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink()) {
        // A read-only copy shows what a stopped replace left, or says why it shows nothing.
        ReplayDataJournal(path, DataSetReadOnly());
        SetDataSetShowsNothing(DataSetReadOnly() && HoldsNothing(store));
        AttachDataJournal(path);
        return;
    }
    if (DataSetReadOnly()) {
        // The running copy owns the file: even a damaged one is left exactly where it is.
        try {
            store.LoadOwnDataFile(path);
            ReplayDataJournal(path, true);
        } catch (const Exception& e) {
            store.ClearAll();
            SetDataSetShowsNothing(true);
            WarnMsg(ShellUi(),
                    LanguageText(u"INIT", u"ErrorInaccessibleDataFile", {path, e.Message(), path}));
        }
        return;
    }
    try {
        store.LoadDataFile(path);
        ReplayDataJournal(path, false);
    } catch (const Dbstorage::EDataFileLoadError& e) {
        // The file is never saved over: a damaged one was moved aside (or, where it could not
        // be, stays where it is), an unreadable or newer one stays where it is; the store
        // refuses to write over one that stays.
        if (e.Failure() == Dbstorage::TDataFileFailure::Corrupted) {
            QString text =
                e.MovedTo().isEmpty()
                    ? LanguageText(u"INIT", u"ErrorInvalidDataFileNotMoved", {path})
                    : LanguageText(u"INIT", u"ErrorInvalidDataFile", {path, e.MovedTo()});
            if (!e.JournalMessage().isEmpty())
                text += u"\r\n\r\n"_s + e.JournalMessage();
            WarnMsg(ShellUi(), text);
        } else
            WarnMsg(ShellUi(),
                    LanguageText(u"INIT", u"ErrorInaccessibleDataFile", {path, e.Message(), path}));
    }
    AttachDataJournal(path);
}

// The storage clients of the company anew, registered before any settings file is read.
void RecreateRemoteStorage()
{
    using namespace Remotefilestorage;
    RecreateRemoteFileStorage();
    RecreateFtpStorageClient();
    TFtpStorageClient* ftp = GetFtpStorageClient();
    ftp->OnKeepAliveFailed = [](const QString& message) { ErrorMsg(ShellUi(), message); };
    GetRemoteFileStorage().RegisterClient(ftp);
    RecreateGoogleDriveStorageClient();
    TGoogleDriveStorageClient* drive = GetGoogleDriveStorageClient();
    drive->OpenBrowser = [](const QString& url) { return ShellUi().ShellOpen(url); };
    drive->DataFolder = [] { return CompanyFolder(); };
    GetRemoteFileStorage().RegisterClient(drive);
    RecreateEmailStorageClient();
    TEmailStorageClient* email = GetEmailStorageClient();
    // The folder itself is made when the client first needs it.
    email->MailboxFolder = CompanyPath(u"Remote/Mailbox"_s);
    GetRemoteFileStorage().RegisterClient(email);
    SetRemoteStorageSettingsWriter(
        [](const QString& path) { GetRemoteFileStorage().SaveSettings(path); });
}

void LoadRemoteStorageSettings()
{
    const QString name = MyApp().RemoteFileStorageIniFile();
    try {
        Remotefilestorage::GetRemoteFileStorage().LoadSettings(CompanyPath(name));
    } catch (const Exception& e) {
        WarnMsg(
            ShellUi(),
            // The reason stands inside a sentence of the message: its own full stop goes.
            WithWhereUnreadFileStays(LanguageText(u"REMOTEFILESTORAGEERRORS", u"ErrorLoadSettings",
                                                  {name, TrimTrailingChar(e.Message(), u'.')}),
                                     CompanyPath(name)));
    }
}

} // namespace

const std::vector<ShellLibrary>& ShellLibraries()
{
    // The PDF output is part of the program itself; it has no library to bind.
    static const std::vector<ShellLibrary> libraries{
        {u"textcodec.so", &InitTextcodec},    {u"typeset.so", &InitTypesetterAndCipher},
        {u"shapemath.so", &InitShapemathLib}, {u"pixkit.so", &InitPixkit},
        {u"billvault.so", &InitBillvault},    {u"stockvault.so", &InitStockvault},
    };
    return libraries;
}

void RegisterProgramFactories()
{
    RegisterDataObjectFactory(Lgdataspace::LgDataObjectFactory());
    RegisterDataObjectFactory(FvDataObjectFactory());
    SetDefaultDataObjectFactory(Lgdataspace::LgDataObjectFactory());
}

bool InitializeApplication(bool full)
{
    if (full) {
        QGuiApplication::setApplicationDisplayName(MyApp().Title());
        RegisterProgramFactories();
        PrepareCompanyStore();
        if (!BindLanguage())
            return false;
        ReportRefusedCopyEntries();
        if (!MultiCompanyGUI().ReplaceRefusedCompany())
            return false;
    }
    const std::int32_t view = Settings().View;
    RecreateSettings();
    Settings().View = view;
    if (full) {
        GSplash = std::make_unique<TSplashWnd>();
        GSplash->show();
        SetStatus(LanguageText(u"INIT", u"InitializingApplication"));
        if (!BindLibraries() || !PassInstanceTest()) {
            GSplash.reset();
            return false;
        }
        SetStatus(LanguageText(u"INIT", u"LoadingSettings"));
        InstallDataPath();
        OnKsef2SettingsChanged = [](bool silent) { SaveSettings(silent); };
        InstallProgramSignaturePrompts(std::make_unique<Ksef2SignaturePrompts>(ShellUi()));
        InstallProgramRegistryLookups();
    }
    RecreateRemoteStorage();
    LoadSettings();
    LoadRemoteStorageSettings();
    if (full)
        SetStatus(LanguageText(u"INIT", u"LoadingDatabase"));
    LoadDatabase();
    return true;
}

TSplashWnd* SplashWnd()
{
    return GSplash.get();
}

void CloseSplashWnd()
{
    GSplash.reset();
}

QString UnexpectedStartFailureText(const std::exception& error)
{
    if (dynamic_cast<const std::bad_alloc*>(&error))
        return u"Programowi zabrakło pamięci, więc nie może kontynuować pracy. Zamknij inne "
               u"programy i uruchom go ponownie."_s;
    const QString detail = QString::fromLocal8Bit(error.what()).trimmed();
    return u"Program nie może kontynuować pracy z powodu nieoczekiwanego błędu%1. Uruchom go "
           u"ponownie; jeśli błąd się powtórzy, skontaktuj się z pomocą techniczną."_s.arg(
               detail.isEmpty() ? QString() : u" (%1)"_s.arg(detail));
}
