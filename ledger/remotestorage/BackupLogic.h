#pragma once

#include "DateTime.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

class TAppSettingsBase;

// The rules of the local backup window, without widgets.

// 2 for a settings archive (the extension is exactly ".ini"), else 1 (a database archive).
int BackupArchiveKindOfFile(const QString& fileName);

// The destination proposed anew: the folder of the current text (or dataFolder when it names
// none), the product name made safe for a file name, the kind's middle part, the moment to the
// minute and the kind's extension.
QString SuggestedBackupPath(const QString& currentText, const QString& dataFolder,
                            const QString& productName, bool database, const QDateTime& now);

// The "CreationDateTime" of a settings file's first line with that key, read as a date-time
// text of 10, 16 or 19 characters; 0 for anything else.
TDateTime SettingsArchiveDateTime(const QByteArray& bytes);

// What bytes offered as a settings archive are. Settings as this program writes them are INI
// text without NUL bytes, with the view mode in "GENERAL" and a "COMPANY" section; anything else
// (an empty file, a picture, a database archive under a settings name) is no settings archive.
// Settings are whole, in an archive this program wrote (it announces its seal in its first
// lines), when the seal fits the text before it and every section the archive lists under the
// seal holds as many keys as listed: an archive of a version with fewer keys is whole too, one
// that lost a section or lines of one is not. A settings text without such a list (a copy of the
// settings file, an archive of an earlier version) must hold every section this version writes,
// its last section whole (HoldsEverySettingsSection), and end with a line end; the keys it lacks
// keep their defaults. A restore takes only whole settings: one that resets what a cut file
// lacks loses the user's settings.
enum class TSettingsArchiveCheck
{
    Whole,
    NotSettings,
    Incomplete
};
TSettingsArchiveCheck CheckSettingsArchive(const QByteArray& bytes);
bool IsSettingsArchive(const QByteArray& bytes);

// The program's settings as an archive: the seal's announcement with the list of the sections
// and their numbers of keys, their INI text, then the seal, a last section with the length and
// SHA-256 of the text before it, by which a restore proves the archive whole.
QByteArray SettingsArchiveOf(TAppSettingsBase& settings);

// The program's settings replaced by an archive's, all or nothing: bytes that are no whole
// settings archive (EInvalidOperation) or that fail to load throw with the settings as they were.
void RestoreSettingsArchive(const QByteArray& bytes);
