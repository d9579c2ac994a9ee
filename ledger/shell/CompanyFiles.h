#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

class UiServices;

// Writing the open company back to its folder and reading its settings: the close sequence,
// the settings files, the data file and the automatic backup. The silent forms neither show a
// failure nor stop the caller; the others ask whether to go on (false: the user said No).

// The close sequence of the main window: child windows closed, then settings, data file and
// automatic backup. True when the window may close; false, with nothing written, when a child
// window stays open (closeChildWindows false: its user chose to keep what it holds).
bool SaveBeforeClose(const std::function<bool()>& closeChildWindows);
bool SaveSettings(bool silent);
bool SaveRemoteStorageSettings(bool silent);
// What writes the remote-storage settings file (the program sets it; the storage lives above the
// shell); it throws what the file layer throws.
void SetRemoteStorageSettingsWriter(std::function<void(const QString& path)> writer);
// True when the settings file was read (a missing one counts as read).
bool LoadSettings();
// True when the changes since the last save are durable: one record appended to the data file's
// journal (the data file rewritten whole when the journal has grown to a quarter of it).
bool SaveDatabase(bool silent);
// The data file rewritten whole, the journal folded in.
bool SaveDatabaseOnClose();
// The journal beside the loaded data file onto the store; a damaged one is reported, and so is
// one whose data file is missing.
void ReplayDataJournal(const QString& dataFile, bool readOnly);
// From now on an edit session's commit makes its change durable through SaveDatabase. A
// read-only copy attaches nothing.
void AttachDataJournal(const QString& dataFile);
// Before another company is loaded: the journal folded into the data file, then let go.
void CloseDataJournal();
// A restore made durable before it is reported done: the data file rewritten whole with the
// journal folded in, or the settings file written. A failure throws a message for the user
// naming the file and the reason.
void WriteRestoredDatabase();
void WriteRestoredSettings();
bool WriteAutobackup(bool silent);
// Where the copy shows nothing (DataSetShowsNothing), a backup of the company's data, local or
// remote, would be an archive of an empty store taken for the company's: the user is told that
// none is made, and true is returned.
bool RefuseBackupOfNothing(UiServices& ui);
void OpenHelpFile(const QString& path);

// "Autobackup/autobackup yyyy-mm-dd hh.nn.bck" in folder for the moment given; a later backup of
// the same minute gets " (2)", " (3)" ... before ".bck" so that none replaces another.
QString AutobackupPath(const QString& folder, const QDateTime& moment);
// For a copy that may no longer write its data set: the whole data set as it holds it, unsaved
// changes too, into a backup file of a name of its own ("Autobackup/niezapisane zmiany
// yyyy-mm-dd hh.nn.bck") that the backup window restores. The file's path, or empty with the
// reason in error.
QString KeepUnsavedWork(QString& error);
// KeepUnsavedWork, and where the backup folder cannot take the file (a full disk), the user is
// told why and offered another place, again after each one that fails, until one takes it or the
// user gives up: the file's path, or empty with the last reason in error.
QString KeepUnsavedWorkSomewhere(QString& error);
