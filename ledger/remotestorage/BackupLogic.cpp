#include "BackupLogic.h"

#include "AppSettings.h"
#include "DBSafeIniFiles.h"
#include "Exception.h"
#include "FileUtils.h"
#include "Stream.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

using namespace Qt::StringLiterals;

int BackupArchiveKindOfFile(const QString& fileName)
{
    return QFileInfo(fileName).fileName().endsWith(u".ini"_s, Qt::CaseSensitive) ? 2 : 1;
}

QString SuggestedBackupPath(const QString& currentText, const QString& dataFolder,
                            const QString& productName, bool database, const QDateTime& now)
{
    const QString current = currentText.trimmed();
    const qsizetype slash = current.lastIndexOf(u'/');
    QString folder = slash >= 0 ? current.left(slash + 1) : QString();
    if (folder.isEmpty())
        folder = dataFolder;
    if (!folder.isEmpty() && !folder.endsWith(u'/'))
        folder += u'/';
    return folder + ValidFileName(productName) +
           (database ? u" - baza danych - "_s : u" - ustawienia - "_s) +
           now.toString(u"yyyyMMdd HHmm"_s) + (database ? u".bck"_s : u".ini"_s);
}

TDateTime SettingsArchiveDateTime(const QByteArray& bytes)
{
    for (const QByteArray& raw : bytes.split('\n')) {
        const QByteArray line = raw.trimmed();
        const qsizetype equals = line.indexOf('=');
        if (equals < 0 || line.left(equals).trimmed().toLower() != "creationdatetime")
            continue;
        const QString text = QString::fromUtf8(line.mid(equals + 1).trimmed());
        if (text.size() != 10 && text.size() != 16 && text.size() != 19)
            return 0;
        TDateTime date = 0;
        if (!TryEncodeDate(text.mid(0, 4).toInt(), text.mid(5, 2).toInt(), text.mid(8, 2).toInt(),
                           date))
            return 0;
        if (text.size() == 10)
            return date;
        TDateTime time = 0;
        if (!TryEncodeTime(text.mid(11, 2).toInt(), text.mid(14, 2).toInt(),
                           text.size() == 19 ? text.mid(17, 2).toInt() : 0, 0, time))
            return 0;
        return ComposeDateTime(date, time);
    }
    return 0;
}

bool IsSettingsArchive(const QByteArray& bytes)
{
    if (bytes.isEmpty() || bytes.contains('\0'))
        return false;
    TDBSafeMemIniFile ini;
    ini.SetBytes(bytes);
    return ini.ValueExists(u"GENERAL"_s, u"View"_s) && ini.SectionExists(u"COMPANY"_s);
}

void RestoreSettingsArchive(const QByteArray& bytes)
{
    if (!IsSettingsArchive(bytes))
        throw EInvalidOperation(u"Not a settings file of the program."_s);
    // Read aside first: the settings in use are replaced only by what loaded whole.
    TMemoryStream stream(bytes);
    TMySettings().LoadFromStream(stream);
    RecreateSettings();
    stream.SetPosition(0);
    Settings().LoadFromStream(stream);
}
