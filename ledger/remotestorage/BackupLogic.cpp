#include "BackupLogic.h"

#include "AppSettings.h"
#include "DBSafeIniFiles.h"
#include "Exception.h"
#include "FileUtils.h"
#include "Hash.h"
#include "Stream.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <optional>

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

namespace {

constexpr char kSealSection[] = "SETTINGSARCHIVE";

QByteArray SealOf(const QByteArray& text)
{
    return "[" + QByteArray(kSealSection) + "]\r\nLength=" + QByteArray::number(text.size()) +
           "\r\nSha256=" + Sha256Hex(text) + "\r\n";
}

// The archive's first lines announce the seal at its end, so an archive whose seal was cut off
// is not taken for a settings file without one.
QByteArray SealAnnouncement()
{
    return "[" + QByteArray(kSealSection) + "]\r\nSeal=Sha256\r\n";
}

// After the announcement, the sections the archive's version wrote with the number of keys of
// each ("GENERAL:31,COMPANY:40,..."): under the seal, so a restore tells what the archive lacks
// from what its version never wrote. Archives of the version before have no such line.
constexpr char kSectionsKey[] = "Sections=";

QByteArray SectionsLine(const QByteArray& settingsText)
{
    TDBSafeMemIniFile ini;
    ini.SetBytes(settingsText);
    QByteArrayList sections;
    for (const QString& section : ini.ReadSections())
        sections.append(section.toUtf8() + ':' +
                        QByteArray::number(ini.ReadSection(section).size()));
    return kSectionsKey + sections.join(',') + "\r\n";
}

// The sections listed by an announced archive; nothing when it lists none.
std::optional<QByteArray> ListedSections(const QByteArray& bytes)
{
    const QByteArray head = SealAnnouncement() + kSectionsKey;
    if (!bytes.startsWith(head))
        return std::nullopt;
    const qsizetype end = bytes.indexOf('\n', head.size());
    return bytes.mid(head.size(), end < 0 ? -1 : end - head.size()).trimmed();
}

// Every listed section is there with as many keys as listed; a list that does not read is
// damage.
bool HoldsListedSections(const TCustomIniFile& ini, const QByteArray& listed)
{
    if (listed.isEmpty())
        return false;
    for (const QByteArray& item : listed.split(',')) {
        const qsizetype colon = item.lastIndexOf(':');
        bool number = false;
        const qsizetype keys = colon > 0 ? item.mid(colon + 1).toLongLong(&number) : 0;
        const QString section = QString::fromUtf8(item.left(colon));
        if (!number || !ini.SectionExists(section) || ini.ReadSection(section).size() != keys)
            return false;
    }
    return true;
}

// Where the seal's section starts (the last one of its name), or -1; 0 when only the
// announcement is left.
qsizetype SealStart(const QByteArray& bytes)
{
    const QByteArray head = "[" + QByteArray(kSealSection) + "]";
    for (qsizetype at = bytes.lastIndexOf(head); at >= 0;
         at = at > 0 ? bytes.lastIndexOf(head, at - 1) : -1)
        if (at == 0 || bytes[at - 1] == '\n')
            return at;
    return -1;
}

} // namespace

TSettingsArchiveCheck CheckSettingsArchive(const QByteArray& bytes)
{
    const qsizetype seal = SealStart(bytes);
    const bool sealed = seal >= 0 && bytes.mid(seal) == SealOf(bytes.left(seal));
    // A value may carry a NUL byte; only in bytes of unknown origin does it mean no text file.
    if (bytes.isEmpty() || (!sealed && bytes.contains('\0')))
        return TSettingsArchiveCheck::NotSettings;
    TDBSafeMemIniFile ini;
    ini.SetBytes(bytes);
    if (!ini.ValueExists(u"GENERAL"_s, u"View"_s) || !ini.SectionExists(u"COMPANY"_s))
        return TSettingsArchiveCheck::NotSettings;
    // Without a seal (an archive of an earlier version, a settings file), a cut one lacks the
    // sections written last or ends mid-line. One sealed as this program seals (announced in its
    // first lines) lists under its seal the sections its version wrote and their keys, whatever
    // version with whatever keys wrote it; a sealed one without that list (of an earlier
    // version) is held to this version's sections, as a settings file is.
    const bool whole = seal >= 0 ? sealed : bytes.endsWith('\n');
    if (!whole)
        return TSettingsArchiveCheck::Incomplete;
    const std::optional<QByteArray> listed = ListedSections(bytes);
    return (listed ? HoldsListedSections(ini, *listed) : HoldsEverySettingsSection(ini))
               ? TSettingsArchiveCheck::Whole
               : TSettingsArchiveCheck::Incomplete;
}

bool IsSettingsArchive(const QByteArray& bytes)
{
    return CheckSettingsArchive(bytes) == TSettingsArchiveCheck::Whole;
}

QByteArray SettingsArchiveOf(TAppSettingsBase& settings)
{
    TMemoryStream stream;
    settings.SaveToStream(stream);
    QByteArray text = SealAnnouncement() + SectionsLine(stream.Bytes()) + stream.Bytes();
    if (!text.endsWith('\n'))
        text += "\r\n";
    return text + SealOf(text);
}

void RestoreSettingsArchive(const QByteArray& bytes)
{
    switch (CheckSettingsArchive(bytes)) {
    case TSettingsArchiveCheck::Whole:
        break;
    case TSettingsArchiveCheck::NotSettings:
        throw EInvalidOperation(u"Not a settings file of the program."_s);
    case TSettingsArchiveCheck::Incomplete:
        throw EInvalidOperation(u"The settings archive is incomplete or damaged."_s);
    }
    // Read aside first: the settings in use are replaced only by what loaded whole.
    TMemoryStream stream(bytes);
    TMySettings().LoadFromStream(stream);
    RecreateSettings();
    stream.SetPosition(0);
    Settings().LoadFromStream(stream);
}
