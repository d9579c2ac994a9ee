#pragma once

#include "DateTime.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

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

// Whether bytes are settings as this program writes them: INI text without NUL bytes, with the
// view mode in "GENERAL" and a "COMPANY" section. Anything else (an empty file, a picture, a
// database archive under a settings name) must not reset the settings.
bool IsSettingsArchive(const QByteArray& bytes);

// The program's settings replaced by an archive's, all or nothing: bytes that are no settings
// archive (EInvalidOperation) or that fail to load throw with the settings as they were.
void RestoreSettingsArchive(const QByteArray& bytes);
