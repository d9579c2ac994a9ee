#include "CompanyFiles.h"

#include "AppCommons.h"
#include "AppSettings.h"
#include "AppTexts.h"
#include "Exception.h"
#include "FileErrors.h"
#include "LgDBStorage.h"
#include "MessageBoxes.h"
#include "OwnFile.h"
#include "Paths.h"
#include "ShellServices.h"
#include "StringUtils.h"
#include "UiServices.h"
#include "UnreadFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr unsigned kYesNoWarning = MessageFlags::kYesNo | MessageFlags::kIconWarning;

const QString kAutobackupFolder = u"Autobackup"_s;

// Asks with Yes and No; true for Yes.
bool GoOn(const QString& text)
{
    return MsgBox(ShellUi(), text, kYesNoWarning) == kIdYes;
}

QString ReadOnlyMessage()
{
    return LanguageText(u"GENERAL", u"DataSetReadOnly");
}

// The backups are the company's data: the user's alone, as the data folder is, also a folder an
// earlier version made open to others. Throws EInOutError naming the folder and why when what
// stands under its name is no folder of the user's own (a link, perhaps out to another place, a
// pipe): nothing is written through it.
void MakePrivateFolder(const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        throw EInOutError(FileFailureText(FileAction::CreateFolder, path, errno));
    const int place = ::open(native.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (place < 0)
        throw EInOutError(FileFailureText(FileAction::CreateFolder, path, errno));
    const QString notOwn = NotOwnFolderCause(place);
    ::close(place);
    if (!notOwn.isEmpty())
        throw EInOutError(FileFailureText(FileAction::CreateFolder, path, notOwn));
    const int fd =
        ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat st;
    if (::fstat(fd, &st) == 0 && st.st_uid == ::geteuid() && (st.st_mode & 07777) != 0700)
        ::fchmod(fd, 0700);
    ::close(fd);
}

// The whole store into path; throws what the store throws.
void SaveStore(const QString& path, bool compress)
{
    if (DataSetReadOnly())
        throw EInOutError(ReadOnlyMessage());
    Dbstorage::LgDBStorage().SaveToFile(path, compress);
}

void MoveLandedLeftovers();

// What changed since the last durable point into the data file's journal, or the data file
// rewritten whole (whole: always, the journal folded in).
void MakeDurable(const QString& path, bool whole)
{
    if (DataSetReadOnly())
        throw EInOutError(ReadOnlyMessage());
    Dbstorage::TLgDBStorage& store = Dbstorage::LgDBStorage();
    if (!store.IsJournalAttached())
        store.SaveDataFile(path);
    else if (whole)
        store.Compact();
    else
        store.CommitChanges();
    MoveLandedLeftovers();
}

// A write the store refused, or a compaction it gave up, because another copy put its own
// journal or data file in the place of this one's: the data set is no longer this copy's to
// write, and the folder check that every save asks first (which keeps the unsaved work and tells
// the user, as for a take-over seen in the lock record) runs now. True when it did.
bool FoundDataTakenOver()
{
    return Dbstorage::LgDBStorage().TakenOver() && DataSetReadOnly();
}

} // namespace

bool SaveBeforeClose(const std::function<bool()>& closeChildWindows)
{
    WaitCursor cursor(ShellUi());
    if (closeChildWindows && !closeChildWindows())
        return false;
    // A read-only copy has nothing of its own to write.
    if (DataSetReadOnly())
        return true;
    if (!SaveSettings(false))
        return false;
    if (!SaveDatabaseOnClose())
        return false;
    return WriteAutobackup(false);
}

bool SaveSettings(bool silent)
{
    if (DataSetReadOnly())
        return true;
    const QString name = MyApp().IniFile();
    try {
        Settings().SaveToFile(CompanyPath(name));
    } catch (const Exception& e) {
        if (!silent && !GoOn(LanguageText(u"ERRORS", u"ErrorSaveSettings", {name, e.Message()})))
            return false;
    }
    return SaveRemoteStorageSettings(silent);
}

std::function<void(const QString&)>& RemoteStorageSettingsWriter()
{
    static std::function<void(const QString&)> writer;
    return writer;
}

void SetRemoteStorageSettingsWriter(std::function<void(const QString& path)> writer)
{
    RemoteStorageSettingsWriter() = std::move(writer);
}

bool SaveRemoteStorageSettings(bool silent)
{
    if (!RemoteStorageSettingsWriter() || DataSetReadOnly())
        return true;
    const QString name = MyApp().RemoteFileStorageIniFile();
    try {
        RemoteStorageSettingsWriter()(CompanyPath(name));
    } catch (const Exception& e) {
        if (!silent)
            // The reason stands inside a sentence of the question: its own full stop goes.
            return GoOn(LanguageText(u"REMOTEFILESTORAGEERRORS", u"ErrorSaveSettings",
                                     {name, TrimTrailingChar(e.Message(), u'.')}));
    }
    return true;
}

bool LoadSettings()
{
    const QString name = MyApp().IniFile();
    try {
        Settings().LoadFromFile(CompanyPath(name));
    } catch (const Exception& e) {
        WarnMsg(ShellUi(), WithWhereUnreadFileStays(
                               LanguageText(u"ERRORS", u"ErrorLoadSettings", {name, e.Message()}),
                               CompanyPath(name)));
        return false;
    }
    return true;
}

bool SaveDatabase(bool silent)
{
    const QString path = CompanyPath(MyApp().DataFile());
    try {
        MakeDurable(path, false);
        // A compaction after the commit may have found the loss; the commit itself is durable.
        FoundDataTakenOver();
        return true;
    } catch (const Exception& e) {
        if (FoundDataTakenOver())
            return false;
        if (!silent)
            WarnMsg(ShellUi(), LanguageText(u"GENERAL", u"WarnCantSaveData", {path, e.Message()}));
        return false;
    }
}

bool SaveDatabaseOnClose()
{
    const QString path = CompanyPath(MyApp().DataFile());
    try {
        MakeDurable(path, true);
        return true;
    } catch (const Exception& e) {
        // Told, and the work kept where it could be: nothing more this copy can write.
        if (FoundDataTakenOver())
            return true;
        return GoOn(LanguageText(u"GENERAL", u"CantSaveDataPrompt", {path, e.Message()}));
    }
}

namespace {

QString NewBackupPath(const QString& folder, const QString& prefix, const QDateTime& moment);

// A file a stopped write left that holds what the data file and its journal do not: named, kept
// where it is, and put aside among the backups (from where a restore opens it) at the user's
// word; otherwise asked about again at the next start.
void OfferUnsavedLeftover(const QString& path, const QString& dataFile)
{
    const QString folder = CompanyFolder();
    const QString backups = JoinPath(folder, kAutobackupFolder);
    const QString text =
        u"Plik %1, który zostawił przerwany zapis pliku danych %2, zawiera zmiany, których nie "
        u"ma w pliku danych ani w jego dzienniku zmian (np. zmianę, której zapis wcześniej się "
        u"nie powiódł). Nie wczytano go; pozostaje pod swoją nazwą, nienaruszony.\r\n\r\nCzy "
        u"odłożyć go do folderu kopii zapasowych %3? Można go stamtąd otworzyć przez Kopia "
        u"zapasowa → Przywróć. Wybierz Nie, aby zostawić go na miejscu: program zapyta o niego "
        u"przy następnym uruchomieniu."_s.arg(path, dataFile, backups);
    if (MsgBox(ShellUi(), text, kYesNoWarning | MessageFlags::kDefaultButton2) != kIdYes)
        return;
    MakePrivateFolder(backups);
    const Dbstorage::TLgDBStorage::TLeftoverMove move =
        Dbstorage::LgDBStorage().MoveUnsavedLeftover(
            path, [&folder](const QString&, const QDateTime& written) {
                return NewBackupPath(folder, u"plik danych z niezapisanymi zmianami "_s, written);
            });
    if (!move.To.isEmpty())
        WarnMsg(ShellUi(),
                u"Plik %1 odłożono do folderu kopii zapasowych jako %2."_s.arg(path, move.To));
    else
        WarnMsg(ShellUi(),
                u"Pliku %1 nie udało się odłożyć do folderu kopii zapasowych %2 (%3). %4"_s.arg(
                    path, backups, move.Reason,
                    move.Now.isEmpty() ? u"Pozostaje pod swoją nazwą."_s
                                       : u"Jest teraz pod nazwą %1."_s.arg(move.Now)));
}

} // namespace

void ReplayDataJournal(const QString& dataFile, bool readOnly)
{
    Dbstorage::TLgDBStorage& store = Dbstorage::LgDBStorage();
    // What the settings name is the company whose data this is: a leftover of another is
    // never put back as its data.
    store.ExpectedCompany = {Settings().CompanyVatid, Settings().CompanyFullName};
    // Without its data file a journal's edits have nowhere to go: the copy that writes keeps it;
    // what a stopped replace left holds the data, put back or, read-only, shown from there.
    const Dbstorage::TJournalReplay replay =
        QFileInfo::exists(dataFile) ? store.ReplayJournal(dataFile, readOnly)
                                    : store.KeepJournalWithoutDataFile(dataFile, readOnly);
    if (replay.OpenReadOnly)
        SetDataSetReadOnly(true);
    if (!replay.Message.isEmpty())
        WarnMsg(ShellUi(), replay.Message);
    for (const QString& path : replay.UnsavedLeftovers)
        OfferUnsavedLeftover(path, dataFile);
}

void AttachDataJournal(const QString& dataFile)
{
    Dbstorage::TLgDBStorage& store = Dbstorage::LgDBStorage();
    if (DataSetReadOnly()) {
        store.DetachJournal();
        return;
    }
    store.AttachJournal(dataFile);
    store.OnEditCommitted = [] { SaveDatabase(false); };
}

void CloseDataJournal()
{
    Dbstorage::TLgDBStorage& store = Dbstorage::LgDBStorage();
    if (store.IsJournalAttached() && !DataSetReadOnly()) {
        try {
            store.Compact();
        } catch (const Exception&) {
            // The journal stays beside the data file and is replayed at the next load; what
            // another copy's files refused is kept before the store lets it go.
            FoundDataTakenOver();
        }
        MoveLandedLeftovers();
    }
    store.DetachJournal();
}

namespace {

// A restore that did not reach the disk is no restore: the user learns it in place of success.
void WriteRestored(const QString& path, const std::function<void()>& write)
{
    try {
        if (DataSetReadOnly())
            throw EInOutError(ReadOnlyMessage());
        write();
    } catch (const Exception& e) {
        throw Exception(LanguageText(u"GENERAL", u"ErrorRestoreNotSaved", {path, e.Message()}));
    }
}

} // namespace

void WriteRestoredDatabase()
{
    const QString path = CompanyPath(MyApp().DataFile());
    WriteRestored(path, [&path] { MakeDurable(path, true); });
}

void WriteRestoredSettings()
{
    const QString path = CompanyPath(MyApp().IniFile());
    WriteRestored(path, [&path] { Settings().SaveToFile(path); });
}

namespace {

// A backup of the moment given under a name that none before it has in the backup folder.
QString NewBackupPath(const QString& folder, const QString& prefix, const QDateTime& moment)
{
    const QString stem = JoinPath(folder, kAutobackupFolder) + u'/' + prefix +
                         moment.toString(u"yyyy-MM-dd HH.mm"_s);
    QString path = stem + u".bck"_s;
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = stem + u" ("_s + QString::number(n) + u").bck"_s;
    return path;
}

// What a stopped replace of the data file left beside it, once a data file that holds its data
// has landed: into the backup folder, named for what it is and when it was left, and kept there
// as every backup is; told once. What cannot go stays where it is, and is told.
void MoveLandedLeftovers()
{
    Dbstorage::TLgDBStorage& store = Dbstorage::LgDBStorage();
    if (store.LandedLeftovers().isEmpty())
        return;
    const QString folder = CompanyFolder();
    const QString backups = JoinPath(folder, kAutobackupFolder);
    std::vector<Dbstorage::TLgDBStorage::TLeftoverMove> moves;
    try {
        MakePrivateFolder(backups);
        moves = store.MoveLandedLeftovers([&folder](const QString&, const QDateTime& written) {
            return NewBackupPath(folder, u"plik danych z przerwanego zapisu "_s, written);
        });
    } catch (const Exception& e) {
        // Nothing goes through what is no backup folder of the user's own: they stay where they
        // are, weighed again at the next start, and are told once.
        static QString told;
        if (told == backups)
            return;
        told = backups;
        for (const QString& path : store.LandedLeftovers())
            moves.push_back({path, {}, e.Message(), {}});
    }
    QStringList moved;
    QStringList kept;
    for (const Dbstorage::TLgDBStorage::TLeftoverMove& move : moves) {
        if (move.To.isEmpty())
            kept.append(
                move.Now.isEmpty()
                    ? u"%1 (%2), pozostaje pod swoją nazwą"_s.arg(move.From, move.Reason)
                    : u"%1 (%2), jest teraz pod nazwą %3"_s.arg(move.From, move.Reason, move.Now));
        else
            moved.append(u"%1 jako %2"_s.arg(move.From, move.To));
    }
    const QString dataFile = CompanyPath(MyApp().DataFile());
    QStringList text;
    if (moved.size() == 1)
        text.append(
            u"Plik, który zostawił przerwany zapis pliku danych %1, przeniesiono do folderu "
            u"kopii zapasowych, bo jego dane są już w zapisanym pliku danych: %2."_s.arg(
                dataFile, moved.first()));
    else if (!moved.isEmpty())
        text.append(
            u"Pliki, które zostawił przerwany zapis pliku danych %1, przeniesiono do "
            u"folderu kopii zapasowych, bo ich dane są już w zapisanym pliku danych: %2."_s.arg(
                dataFile, moved.join(u"; "_s)));
    if (kept.size() == 1)
        text.append(
            u"Pliku, który zostawił przerwany zapis pliku danych %1 i którego dane są już w "
            u"zapisanym pliku danych, nie udało się przenieść do folderu kopii zapasowych "
            u"%2: %3. Możesz go sam przenieść w inne miejsce lub usunąć."_s.arg(dataFile, backups,
                                                                                kept.first()));
    else if (!kept.isEmpty())
        text.append(
            u"Plików, które zostawił przerwany zapis pliku danych %1 i których dane są już "
            u"w zapisanym pliku danych, nie udało się przenieść do folderu kopii zapasowych "
            u"%2: %3. Możesz je sam przenieść w inne miejsce lub usunąć."_s.arg(
                dataFile, backups, kept.join(u"; "_s)));
    if (kept.isEmpty())
        NotifyMsg(ShellUi(), text.join(u"\r\n\r\n"_s));
    else
        WarnMsg(ShellUi(), text.join(u"\r\n\r\n"_s));
}

} // namespace

QString AutobackupPath(const QString& folder, const QDateTime& moment)
{
    return NewBackupPath(folder, u"autobackup "_s, moment);
}

QString KeepUnsavedWork(QString& error)
{
    const QString folder = CompanyFolder();
    try {
        MakePrivateFolder(JoinPath(folder, kAutobackupFolder));
        const QString path = NewBackupPath(folder, u"niezapisane zmiany "_s, ShellUi().Now());
        Dbstorage::LgDBStorage().SaveToFile(path, Settings().CompressAutobackup);
        return path;
    } catch (const Exception& e) {
        error = e.Message();
        return {};
    }
}

namespace {

// Another place for the unsaved work, asked of the user; empty when the user gives up.
QString AskPlaceForUnsavedWork(const QString& error)
{
    if (MsgBox(ShellUi(), LanguageText(u"GENERAL", u"UnsavedWorkElsewherePrompt", {error}),
               MessageFlags::kOkCancel | MessageFlags::kIconWarning) != kIdOk)
        return {};
    FileDialogRequest request;
    request.InitialDir = QDir::homePath();
    request.FileName =
        QFileInfo(NewBackupPath(CompanyFolder(), u"niezapisane zmiany "_s, ShellUi().Now()))
            .fileName();
    request.DefaultExt = u"bck"_s;
    request.Filter = u"Kopie zapasowe danych (*.bck)|*.bck|Wszystkie pliki (*.*)|*.*"_s;
    const std::optional<FileDialogResult> chosen = ShellUi().SaveFile(request);
    return chosen && !chosen->Files.isEmpty() ? chosen->Files.first() : QString();
}

} // namespace

QString KeepUnsavedWorkSomewhere(QString& error)
{
    QString path = KeepUnsavedWork(error);
    while (path.isEmpty()) {
        path = AskPlaceForUnsavedWork(error);
        if (path.isEmpty())
            return {};
        try {
            Dbstorage::LgDBStorage().SaveToFile(path, Settings().CompressAutobackup);
        } catch (const Exception& e) {
            error = e.Message();
            path.clear();
        }
    }
    return path;
}

bool WriteAutobackup(bool silent)
{
    if (!Settings().DoAutobackup || DataSetReadOnly())
        return true;
    try {
        // A backup always takes a whole file: the data file takes in its journal first.
        if (Dbstorage::LgDBStorage().IsJournalAttached())
            Dbstorage::LgDBStorage().Compact();
        const QString folder = CompanyFolder();
        MakePrivateFolder(JoinPath(folder, kAutobackupFolder));
        SaveStore(AutobackupPath(folder, ShellUi().Now()), Settings().CompressAutobackup);
    } catch (const Exception& e) {
        if (FoundDataTakenOver())
            return true;
        if (!silent)
            return GoOn(LanguageText(u"GENERAL", u"CantAutobackupPrompt", {e.Message()}));
    }
    return true;
}

bool RefuseBackupOfNothing(UiServices& ui)
{
    if (!DataSetShowsNothing())
        return false;
    ErrorMsg(ui,
             u"Program nie wczytał danych firmy: otworzył je tylko do odczytu i niczego nie "
             u"pokazuje (powód podał przy uruchomieniu). Kopia zapasowa byłaby kopią pustej bazy "
             u"danych, więc jej nie utworzono."_s);
    return true;
}

void OpenHelpFile(const QString& path)
{
    if (!QFileInfo(path).isFile()) {
        ErrorMsg(ShellUi(), LanguageText(u"GENERAL", u"CannotFindHelpFile"));
        return;
    }
    if (!ShellUi().ShellOpen(path))
        ErrorMsg(ShellUi(), LanguageText(u"GENERAL", u"CannotOpenHelpFile"));
}
