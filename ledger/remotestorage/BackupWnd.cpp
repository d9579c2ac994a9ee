/*
 * Backs the window with two tabs: one writes an archive of the database or the settings to a
 * chosen path, the other examines a chosen archive and restores it. Choosing a source file settles
 * SourceKind, SourceDateTime and the path shown together, and BRestoreClick acts only on that
 * choice, so a file must pass its examination before a restore is offered. UpdateControls derives
 * the enabled states and the archive labels from these values. The button handlers that read or
 * write files run inside Guarded, which turns an Exception into a message box.
 */
#include "BackupWnd.h"

#include "AppCommons.h"
#include "AppSettings.h"
#include "AppTexts.h"
#include "AtomicFile.h"
#include "BackupLogic.h"
#include "ChosenFile.h"
#include "CompanyFiles.h"
#include "DBStorageCore.h"
#include "LgDBStorage.h"
#include "MessageBoxes.h"
#include "NamedControls.h"
#include "ShellServices.h"
#include "Stream.h"
#include "UiServices.h"
#include "XDI.h"

#include <QCheckBox>
#include <QDateTime>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Seconds are dropped, not rounded: 14:05:59 shows as 14:05.
QString DateTimeText(TDateTime value)
{
    const DateParts d = DecodeDate(value);
    const TimeParts t = DecodeTime(value);
    return QDateTime(QDate(d.Year, d.Month, d.Day), QTime(t.Hour, t.Minute))
        .toString(u"dd-MM-yyyy HH:mm"_s);
}

// The slash stays in the result, so "/data/x.bck" gives "/data/", while a bare "x.bck" gives an
// empty string. Callers take the empty string as a sign that the text names no folder.
QString FolderOf(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash >= 0 ? path.left(slash + 1) : QString();
}

// The archive is read whole or not at all; only the store's verdict "damaged" is the user's
// error, anything else (an unreadable file) goes on as it is.
bool IsDamagedArchive(const std::function<void()>& read)
{
    try {
        read();
        return false;
    } catch (const Dbstorage::ECorruptedStorage&) {
        return true;
    } catch (const EZipException&) {
        return true;
    }
}

} // namespace

// Builds both tabs in code, then connects the signals and sets the first control states. The
// connections come last, so filling the controls above sets off no handler; UpdateControls must
// follow the creation of all the widgets it reads.
TBackupWnd::TBackupWnd(UiServices& ui, QWidget* parent) : TBaseForm(ui, parent), FUi(ui)
{
    setObjectName(u"BackupWnd"_s);
    setWindowTitle(u"Archiwizacja lokalna"_s);
    setFixedSize(392, 329);
    auto* layout = new QVBoxLayout(this);
    PGC = NewNamed<QTabWidget>(u"PGC"_s, this);
    layout->addWidget(PGC, 1);

    TSBackup = NewNamed<QWidget>(u"TSBackup"_s);
    auto* backup = new QGridLayout(TSBackup);
    LBackup =
        NamedLabel(TSBackup, u"LBackup"_s,
                   u"Zapisuje archiwum bazy danych lub ustawień programu w wybranym pliku."_s);
    LBackup->setWordWrap(true);
    backup->addWidget(LBackup, 0, 0, 1, 3);
    backup->addWidget(NamedLabel(TSBackup, u"LTargetType"_s, u"Typ archiwum:"_s), 1, 0);
    RBDatabase = NewNamed<QRadioButton>(u"RBDatabase"_s, u"Baza danych"_s, TSBackup);
    RBSettings = NewNamed<QRadioButton>(u"RBSettings"_s, u"Ustawienia"_s, TSBackup);
    // The two radio buttons share the parent TSBackup, which makes Qt treat them as exclusive; the
    // code therefore asks RBDatabase alone and takes unchecked to mean settings.
    RBDatabase->setChecked(true);
    backup->addWidget(RBDatabase, 1, 1);
    backup->addWidget(RBSettings, 2, 1);
    backup->addWidget(NamedLabel(TSBackup, u"LDestinationFile"_s, u"Plik docelowy:"_s), 3, 0, 1, 3);
    EDestinationFile = NamedEdit(TSBackup, u"EDestinationFile"_s);
    SBDestinationFile = NamedButton(TSBackup, u"SBDestinationFile"_s, u"..."_s);
    SBDestinationFile->setFixedWidth(28);
    auto* destination = new QHBoxLayout;
    destination->addWidget(EDestinationFile, 1);
    destination->addWidget(SBDestinationFile);
    backup->addLayout(destination, 4, 0, 1, 3);
    CBCompress = NewNamed<QCheckBox>(u"CBCompress"_s, u"Skompresuj plik (ZIP)"_s, TSBackup);
    backup->addWidget(CBCompress, 5, 0, 1, 3);
    backup->setRowStretch(6, 1);
    BBackup = NamedButton(TSBackup, u"BBackup"_s, u"Start"_s);
    backup->addWidget(BBackup, 7, 2, Qt::AlignRight);
    PGC->addTab(TSBackup, u"Archiwizacja"_s);

    TSRestore = NewNamed<QWidget>(u"TSRestore"_s);
    auto* restore = new QGridLayout(TSRestore);
    LRestore = NamedLabel(TSRestore, u"LRestore"_s,
                          u"Przywraca bazę danych lub ustawienia programu z wybranego archiwum."_s);
    LRestore->setWordWrap(true);
    restore->addWidget(LRestore, 0, 0, 1, 2);
    restore->addWidget(NamedLabel(TSRestore, u"LSourceFile"_s, u"Plik źródłowy:"_s), 1, 0, 1, 2);
    ESourceFile = NamedEdit(TSRestore, u"ESourceFile"_s);
    ESourceFile->setReadOnly(true);
    SBSourceFile = NamedButton(TSRestore, u"SBSourceFile"_s, u"..."_s);
    SBSourceFile->setFixedWidth(28);
    restore->addWidget(ESourceFile, 2, 0);
    restore->addWidget(SBSourceFile, 2, 1);
    LArchiveDateTime = NamedLabel(TSRestore, u"LArchiveDateTime"_s, {});
    LSourceType = NamedLabel(TSRestore, u"LSourceType"_s, {});
    restore->addWidget(LArchiveDateTime, 3, 0, 1, 2);
    restore->addWidget(LSourceType, 4, 0, 1, 2);
    restore->setRowStretch(5, 1);
    BRestore = NamedButton(TSRestore, u"BRestore"_s, u"Start"_s);
    restore->addWidget(BRestore, 6, 1, Qt::AlignRight);
    PGC->addTab(TSRestore, u"Odzyskiwanie"_s);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    BClose = NamedButton(this, u"BClose"_s, u"Zamknij"_s);
    bottom->addWidget(BClose);
    layout->addLayout(bottom);

    connect(BClose, &QPushButton::clicked, this, &TBackupWnd::BCloseClick);
    // Both buttons lead to one handler, which reads the new state from RBDatabase. The signal is
    // clicked, not toggled, so one change of kind does not run it twice.
    connect(RBDatabase, &QRadioButton::clicked, this, &TBackupWnd::RBDatabaseClick);
    connect(RBSettings, &QRadioButton::clicked, this, &TBackupWnd::RBDatabaseClick);
    connect(EDestinationFile, &QLineEdit::textChanged, this, &TBackupWnd::EDestinationFileChange);
    // These four handlers open dialogs, read or write files and can throw. Qt does not support
    // exceptions leaving a slot, hence the Guarded wrapper around each.
    connect(SBDestinationFile, &QPushButton::clicked, this,
            [this] { Guarded([this] { SBDestinationFileClick(); }); });
    connect(SBSourceFile, &QPushButton::clicked, this,
            [this] { Guarded([this] { SBSourceFileClick(); }); });
    connect(BBackup, &QPushButton::clicked, this, [this] { Guarded([this] { BBackupClick(); }); });
    connect(BRestore, &QPushButton::clicked, this,
            [this] { Guarded([this] { BRestoreClick(); }); });
    UpdateControls();
}

// Only Exception and what derives from it ends here as a message; any other type passes through.
// The work stops at the throw, so a success message placed after a failing step is not reached.
void TBackupWnd::Guarded(const std::function<void()>& work)
{
    try {
        work();
    } catch (const Exception& e) {
        ErrorMsg(FUi, e.Message());
    }
}

void TBackupWnd::OnShellLoaded()
{
    TBaseForm::OnShellLoaded();
    // The archive labels get their texts from LanguageText in code, so they are written again
    // after the base class has done its part.
    UpdateControls();
}

// Qt sends this event each time the window is shown, so each showing proposes a fresh destination
// and returns to the backup tab. A source archive chosen earlier stays chosen.
void TBackupWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    FormShow();
}

void TBackupWnd::FormShow()
{
    SuggestDestination();
    // A changed destination text already refreshes the controls through textChanged; this call
    // covers the case where the proposal equals the text that was there.
    UpdateControls();
    PGC->setCurrentWidget(TSBackup);
    RBDatabase->setFocus();
}

// Virtual, so a derived window can sort files into kinds by its own rule. SourceKind 0 does not
// come from here: it stands for no accepted file.
int TBackupWnd::ArchiveKindOfFile(const QString& fileName) const
{
    return BackupArchiveKindOfFile(fileName);
}

// Keeps the folder the user last had in the edit but replaces the file name, even one typed by
// hand, with a new proposal for the kind selected and the present minute.
void TBackupWnd::SuggestDestination()
{
    EDestinationFile->setText(SuggestedBackupPath(EDestinationFile->text(), CompanyFolder(),
                                                  MyApp().ProductName(), RBDatabase->isChecked(),
                                                  FUi.Now()));
    // Puts the cursor at the end without selecting, so that a path longer than the edit shows its
    // file name rather than its first folders.
    EDestinationFile->end(false);
}

void TBackupWnd::RBDatabaseClick()
{
    SuggestDestination();
}

// Computes every state from the edits, the radio buttons and the Source fields, keeping none of
// its own, so it can be called at any time and repeatedly. Code that changes SourceKind or
// SourceDateTime has to call it afterwards.
void TBackupWnd::UpdateControls()
{
    // Trimmed as in BBackupClick: a destination of blanks alone counts as empty in both places.
    BBackup->setEnabled(!EDestinationFile->text().trimmed().isEmpty());
    // The check box matters only to the database copy; the settings branch of BBackupClick does
    // not read it.
    CBCompress->setEnabled(RBDatabase->isChecked());
    LArchiveDateTime->setText(
        LanguageText(u"BACKUPWND", u"ArchiveDateTime",
                     {SourceDateTime == 0 ? u"???"_s : DateTimeText(SourceDateTime)}));
    LSourceType->setText(SourceKind == 1   ? LanguageText(u"BACKUPWND", u"LSourceTypeData")
                         : SourceKind == 2 ? LanguageText(u"BACKUPWND", u"LSourceTypeSettings")
                                           : LanguageText(u"BACKUPWND", u"LSourceTypeUnknown"));
    LArchiveDateTime->setEnabled(SourceKind != 0);
    LSourceType->setEnabled(SourceKind != 0);
    BRestore->setEnabled(SourceKind != 0);
}

void TBackupWnd::SBDestinationFileClick()
{
    const bool database = RBDatabase->isChecked();
    FileDialogRequest request;
    const QString current = EDestinationFile->text().trimmed();
    request.FileName = QFileInfo(current).fileName();
    // A current text without a folder, such as "x.bck" or an empty edit, opens the dialog in the
    // company folder.
    request.InitialDir = FolderOf(current).isEmpty() ? CompanyFolder() : FolderOf(current);
    request.DefaultExt = u"bck"_s;
    request.Filter = database ? u"Kopie zapasowe danych (*.bck)|*.bck|Wszystkie pliki (*.*)|*.*"_s
                              : u"Pliki konfiguracyjne (*.ini)|*.ini|Wszystkie pliki (*.*)|*.*"_s;
    // A cancelled dialog or an empty list leaves the destination as it was. A new text refreshes
    // the controls through textChanged.
    if (const std::optional<FileDialogResult> chosen = FUi.SaveFile(request);
        chosen && !chosen->Files.isEmpty())
        EDestinationFile->setText(chosen->Files.first());
}

// Writes the archive of the selected kind and reports success only when the write returned
// normally; a thrown error goes to Guarded and skips the message.
void TBackupWnd::BBackupClick()
{
    const QString path = EDestinationFile->text().trimmed();
    if (path.isEmpty())
        return;
    // The refusal concerns the database only: settings can be archived whatever the database
    // holds.
    if (RBDatabase->isChecked() && RefuseBackupOfNothing(FUi))
        return;
    {
        // The block ends the wait cursor before the success message opens, so the user does not
        // face a message box under an hourglass.
        WaitCursor cursor(FUi);
        if (RBDatabase->isChecked()) {
            Dbstorage::LgDBStorage().SaveCopyToFile(path, CBCompress->isChecked());
        } else {
            // The settings alone: a file there before is replaced whole, not merged.
            AtomicWriteFile(path, SettingsArchiveOf(Settings()));
        }
    }
    NotifyMsg(FUi, LanguageText(u"BACKUPWND", u"CreatedSuccessfully"));
}

// Examines the chosen file before accepting it. The outcome is all or nothing: either kind, time
// and path are set together at the end, or forget clears them together. Cancelling the dialog
// changes nothing, so an earlier choice survives it.
void TBackupWnd::SBSourceFileClick()
{
    WaitCursor cursor(FUi);
    FileDialogRequest request;
    const QString current = ESourceFile->text().trimmed();
    request.FileName = QFileInfo(current).fileName();
    request.InitialDir = current.isEmpty() ? CompanyFolder() : FolderOf(current);
    request.DefaultExt = u"bck"_s;
    request.Filter =
        u"Kopie zapasowe bazy danych i konfiguracji (*.bck;*.ini)|*.bck;*.ini|Wszystkie pliki (*.*)|*.*"_s;
    // ChooseFile shows the arrow while the dialog is open, as the wait cursor above lasts for the
    // whole method.
    const std::optional<QString> chosen =
        Remotefilestorage::ChooseFile(FUi, request, Remotefilestorage::FileChoice::Open);
    if (!chosen)
        return;
    const QString file = *chosen;
    const int kind = ArchiveKindOfFile(file);
    TDateTime when = 0;
    bool valid = true;
    bool incomplete = false;
    // A rejected file leaves no choice behind: a restore could otherwise take the earlier file
    // for an archive of the new kind.
    const auto forget = [this] {
        SourceKind = 0;
        SourceDateTime = 0;
        ESourceFile->clear();
        // No handler listens to ESourceFile, so clearing it refreshes nothing by itself; this call
        // disables the restore button.
        UpdateControls();
    };
    // Only the user's own regular file is a backup to restore: a link or a pipe under the name
    // chosen is named (EFOpenError), never read through nor waited on.
    QByteArray bytes;
    // The earlier choice is dropped first, then the same exception goes on to Guarded, which shows
    // its message.
    try {
        bytes = ReadOwnFile(file);
    } catch (const Exception&) {
        forget();
        throw;
    }
    // For a database archive the read above serves only as the check of the file; the store opens
    // it again by its path. A settings archive is judged from the bytes already read.
    if (kind == 1) {
        Dbstorage::TArchiveInformation information;
        valid = !IsDamagedArchive(
            [&] { Dbstorage::LgDBStorage().ReadArchiveInformation(file, information); });
        // Read even when the archive proved damaged, which does no harm: the branch for invalid
        // files returns before the time is used.
        when = information.SaveTime;
    } else {
        const TSettingsArchiveCheck check = CheckSettingsArchive(bytes);
        valid = check == TSettingsArchiveCheck::Whole;
        incomplete = check == TSettingsArchiveCheck::Incomplete;
        when = SettingsArchiveDateTime(bytes);
    }
    if (!valid) {
        forget();
        // The method's wait cursor is still active here, so the arrow is put over it while the
        // message is open.
        ArrowCursor arrow(FUi);
        ErrorMsg(FUi, LanguageText(u"BACKUPWND", kind == 1    ? u"ErrorInvalidArchive"
                                                 : incomplete ? u"ErrorIncompleteSettingsArchive"
                                                              : u"ErrorInvalidSettingsArchive"));
        return;
    }
    // Reached only by a file that passed its check. SourceKind decides which branch BRestoreClick
    // takes for this path, so the two must change together.
    SourceKind = kind;
    SourceDateTime = when;
    ESourceFile->setText(file);
    ESourceFile->end(false);
    UpdateControls();
}

// Restores by the kind found when the file was chosen, after the user confirms. With SourceKind 0
// or an empty path nothing happens. The forms are refreshed only after a completed restore, since
// their contents may come from the replaced data.
void TBackupWnd::BRestoreClick()
{
    const QString file = ESourceFile->text().trimmed();
    if (file.isEmpty())
        return;
    if (SourceKind == 1) {
        if (!ConfirmDeleteMsg(FUi, LanguageText(u"BACKUPWND", u"DataRestoreWarning")))
            return;
        {
            WaitCursor cursor(FUi);
            // The handler runs before the load, while the old data is still in place.
            // OnAfterDataRestore is reached only when the load found no damage and threw nothing,
            // so the first can run without the second.
            if (OnBeforeDataRestore)
                OnBeforeDataRestore(this);
            if (IsDamagedArchive([&] { Dbstorage::LgDBStorage().LoadOwnDataFile(file); })) {
                ArrowCursor arrow(FUi);
                ErrorMsg(FUi, LanguageText(u"BACKUPWND", u"ErrorInvalidArchive"));
                return;
            }
            if (OnAfterDataRestore)
                OnAfterDataRestore(this);
        }
        NotifyMsg(FUi, LanguageText(u"BACKUPWND", u"DataRestoredSuccessfully"));
        XDI()->RefreshForms();
    } else if (SourceKind == 2) {
        if (!ConfirmDeleteMsg(FUi, LanguageText(u"BACKUPWND", u"SettingsRestoreWarning")))
            return;
        {
            WaitCursor cursor(FUi);
            // The file is read and checked anew, because it may have changed since it was chosen.
            // The bytes checked are the very bytes restored below, so no change between the two
            // steps can slip in.
            const QByteArray bytes = ReadOwnFile(file);
            if (const TSettingsArchiveCheck check = CheckSettingsArchive(bytes);
                check != TSettingsArchiveCheck::Whole) {
                ArrowCursor arrow(FUi);
                ErrorMsg(FUi, LanguageText(u"BACKUPWND", check == TSettingsArchiveCheck::Incomplete
                                                             ? u"ErrorIncompleteSettingsArchive"
                                                             : u"ErrorInvalidSettingsArchive"));
                return;
            }
            // Unlike the database branch, the check comes before the handler: a rejected settings
            // file does not call it.
            if (OnBeforeSettingsRestore)
                OnBeforeSettingsRestore(this);
            // On failure this throws with the settings unchanged, and neither the handler after it
            // nor the success message runs.
            RestoreSettingsArchive(bytes);
            if (OnAfterSettingsRestore)
                OnAfterSettingsRestore(this);
        }
        NotifyMsg(FUi, LanguageText(u"BACKUPWND", u"SettingsRestoredSuccessfully"));
        XDI()->RefreshForms();
    }
}
