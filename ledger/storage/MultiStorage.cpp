/*
 * Keeps the list of company folders under one data folder and tells which of them, or the
 * single-mode folder, is worked in. Load completes pending copies, rebuilds the list through Scan,
 * then reads mode and selection from an info file; Save writes those two back, and GetDataFolder
 * turns them into a path. The storage owns its items, which call back into it for selection,
 * deletion and the names to copy, so a pointer to an item ends with Scan or its deletion.
 * Locations and data file names have to be set before Load, as scanning and copy completion use
 * them.
 */
#include "MultiStorage.h"

#include "DataSetFiles.h"
#include "Exception.h"
#include "FileErrors.h"
#include "FileUtils.h"
#include "IniFile.h"
#include "OwnFile.h"
#include "Paths.h"
#include "StringUtils.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

const QString kInfoSection = u"INFO"_s;
const QString kInfoFileName = u"info"_s;
// The largest number that still fits the three digits IsCompanyName asks for.
constexpr int kHighestNumber = 999;

// Exactly three ASCII digits: "007" passes, "7" and "0012" do not. This also keeps separators and
// dots out of the name before it is joined to a path.
bool IsCompanyName(const QString& name)
{
    return name.size() == 3 &&
           std::all_of(name.begin(), name.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// One folder level, readable by the user only; an existing folder counts as made.
bool MakeFolder(const QString& path)
{
    // The last check covers a folder that came into being between the first check and the failed
    // attempt to create it.
    return QFileInfo(path).isDir() || CreateSharedDirectory(path, true) || QFileInfo(path).isDir();
}

} // namespace

// Returns an empty string for a usable company folder, otherwise the reason in words for the user.
// Scan uses it to filter the list and Load to explain a refused selection, so both judge by the
// same rules.
QString CompanyFolderFault(const QString& companiesFolder, const QString& name)
{
    if (!IsCompanyName(name))
        return u"nazwa „%1” nie jest numerem firmy (trzy cyfry)"_s.arg(name);
    const QString folder = JoinPath(companiesFolder, name);
    const QByteArray path = QFile::encodeName(folder);
    // Looked at, not followed: a link is judged by where it leads before anything is opened.
    int place = ::open(path.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (place < 0)
        return errno == ENOENT ? u"folder nie istnieje"_s
                               : u"folderu nie można odczytać: %1"_s.arg(FileFailureCause(errno));
    struct stat st
    {
    };
    if (::fstat(place, &st) == 0 && S_ISLNK(st.st_mode)) {
        ::close(place);
        // A link within the data folder stays the user's own data; one out of it would have
        // the close write another place's files as this company's.
        const QString target = QFileInfo(folder).canonicalFilePath();
        // Both paths are resolved before they are compared, so links higher up do not matter. The
        // added slash stops a sibling from matching: with base /data, a target /data2/001 would
        // otherwise start with it.
        const QString base = QFileInfo(companiesFolder).canonicalFilePath();
        if (target.isEmpty())
            return u"pod tą nazwą jest dowiązanie symboliczne do miejsca, którego nie ma"_s;
        if (base.isEmpty() || !target.startsWith(base + u'/'))
            return u"pod tą nazwą jest dowiązanie symboliczne do %1, poza folderem danych "
                   u"programu %2: program nie pracuje na danych firmy przez takie dowiązania"_s.arg(
                       target, QDir::cleanPath(companiesFolder));
        // Opened again without O_NOFOLLOW, so that the ownership check below looks at the folder
        // the link leads to and not at the link.
        place = ::open(path.constData(), O_PATH | O_CLOEXEC);
        if (place < 0)
            return u"folderu nie można odczytać: %1"_s.arg(FileFailureCause(errno));
    }
    const QString notOwn = NotOwnFolderCause(place);
    ::close(place);
    if (!notOwn.isEmpty())
        return notOwn;
    const int dir = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
    if (dir < 0)
        return u"folderu nie można otworzyć: %1"_s.arg(FileFailureCause(errno));
    TNotOwnFile infoNotOwn = TNotOwnFile::None;
    const int info = OpenOwnFileAt(dir, QFile::encodeName(kInfoFileName), O_RDONLY, &infoNotOwn);
    // Saved at once, because the close that follows may overwrite errno.
    const int err = errno;
    ::close(dir);
    if (info >= 0) {
        ::close(info);
        return {};
    }
    // A refusal by the ownership check comes before errno, which tells the cause only when the
    // file was not refused on that ground.
    const QString cause = infoNotOwn != TNotOwnFile::None ? NotOwnFileCause(infoNotOwn)
                          : err == ENOENT                 ? u"nie ma go"_s
                                                          : FileFailureCause(err);
    return u"pliku „%1” z opisem firmy nie można odczytać: %2"_s.arg(kInfoFileName, cause);
}

// --- items

TMultiStorageItem::TMultiStorageItem(TMultiStorage* storage) : Storage(storage)
{}

TMultiStorageItem::~TMultiStorageItem() = default;

QString TMultiStorageItem::Folder() const
{
    return JoinPath(Storage ? Storage->CompaniesFolder : QString(), Name);
}

// Copies the data files first and touches the data folders only once that has succeeded, so a
// failed file copy leaves them as they were. An existing folder in the target is renamed, not
// emptied, and a new one is made in its place; the source's folders are not copied.
bool TMultiStorageItem::CopySet(const QString& fromFolder, const QString& toFolder,
                                bool missingAsEmpty)
{
    if (!Storage || !CopyDataSetFiles(fromFolder, toFolder, Storage->DataFileNames, missingAsEmpty))
        return false;
    // Taken once, so the folders set aside by one copy share a suffix, such as
    // "Autobackup_20300102 030405".
    const QString stamp = QDateTime::currentDateTime().toString(u"yyyyMMdd hhmmss"_s);
    for (const QString& name : std::as_const(Storage->DataFolderNames)) {
        const QString folder = JoinPath(toFolder, name);
        if (QFileInfo(folder).isDir())
            QDir().rename(folder, folder + u'_' + stamp);
        MakeFolder(folder);
    }
    return true;
}

bool TMultiStorageItem::CopyFiles(const QString& fromFolder, const QString& toFolder)
{
    return CopySet(fromFolder, toFolder, false);
}

bool TMultiStorageItem::CopyFilesLocked(const QString& fromFolder, const QString& toFolder)
{
    return CopySet(fromFolder, toFolder, true);
}

bool TMultiStorageItem::Select()
{
    return Storage && Storage->SelectItem(this);
}

// On true the storage has destroyed this very item, so the caller must not use it again.
bool TMultiStorageItem::Delete()
{
    return Storage && Storage->DeleteItem(this);
}

bool TMultiStorageItem::LoadInfo()
{
    try {
        const TMemIniFile ini(JoinPath(Folder(), kInfoFileName));
        Description = ini.ReadString(kInfoSection, u"Description"_s, QString());
        return true;
    } catch (const Exception&) {
        return false;
    }
}

bool TMultiStorageItem::EnsureFolder() const
{
    return Storage && MakeFolder(Folder());
}

// Creates the company folder if needed, which is how an item from NewItem first gets a place on
// disk.
bool TMultiStorageItem::SaveInfo()
{
    if (!EnsureFolder())
        return false;
    try {
        TMemIniFile ini(JoinPath(Folder(), kInfoFileName));
        ini.WriteString(kInfoSection, u"Description"_s, Description);
        ini.UpdateFile();
        return true;
    } catch (const Exception&) {
        return false;
    }
}

bool TMultiStorageItem::ImportFromFolder(const QString& folder)
{
    return EnsureFolder() && CopyFiles(folder, Folder());
}

bool TMultiStorageItem::ImportFromSingle()
{
    return Storage && ImportFromFolder(Storage->SingleModeFolder);
}

bool TMultiStorageItem::ExportToSingle()
{
    return Storage && CopyFiles(Folder(), Storage->SingleModeFolder);
}

// --- storage

TMultiStorage::TMultiStorage() = default;
TMultiStorage::~TMultiStorage() = default;

void TMultiStorage::SetDefaultLocations()
{
    const QString folder = DataFolder();
    InfoFilePath = JoinPath(folder, u"multistorage.info");
    SingleModeFolder = folder;
    CompaniesFolder = folder;
}

// The path ends in a slash. It is empty in Undefined mode and in Multiple mode without a
// selection, so callers have to handle having no folder.
QString TMultiStorage::GetDataFolder() const
{
    const auto withSlash = [](const QString& f) { return f.endsWith(u'/') ? f : f + u'/'; };
    if (Mode == TMultiStorageMode::Single)
        return withSlash(SingleModeFolder);
    if (Mode == TMultiStorageMode::Multiple && SelectedItem)
        return withSlash(SelectedItem->Folder());
    return {};
}

// These numbers are what Save writes to the info file; renumbering them would change the meaning
// of files already written. IntToMode reads any number but 1 and 2 as Undefined.
std::int32_t TMultiStorage::ModeToInt(TMultiStorageMode mode)
{
    return mode == TMultiStorageMode::Single ? 1 : mode == TMultiStorageMode::Multiple ? 2 : 0;
}

TMultiStorageMode TMultiStorage::IntToMode(std::int32_t value)
{
    return value == 1   ? TMultiStorageMode::Single
           : value == 2 ? TMultiStorageMode::Multiple
                        : TMultiStorageMode::Undefined;
}

// An index out of range throws std::out_of_range; a negative one turns into a huge size_t and is
// caught the same way.
TMultiStorageItem* TMultiStorage::GetItem(int index) const
{
    return FItems.at(std::size_t(index)).get();
}

int TMultiStorage::GetCount() const
{
    return int(FItems.size());
}

int TMultiStorage::IndexOf(const TMultiStorageItem* item) const
{
    for (std::size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i].get() == item)
            return int(i);
    return -1;
}

// Accepts only an item of this list, compared by address, so SelectedItem cannot point into
// another storage. The mode is left alone.
bool TMultiStorage::SelectItem(TMultiStorageItem* item)
{
    if (!item || IndexOf(item) < 0)
        return false;
    SelectedItem = item;
    return true;
}

void TMultiStorage::Scan()
{
    QStringList names = ListFolder(CompaniesFolder, u"*", ListEntry::Folders);
    // The names that get past the check below have three digits, so text order is also number
    // order: 002 comes before 010.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    // The old items go; a selection into them would dangle.
    SelectedItem = nullptr;
    FItems.clear();
    for (const QString& name : std::as_const(names)) {
        if (!CompanyFolderFault(CompaniesFolder, name).isEmpty())
            continue;
        auto item = std::make_unique<TMultiStorageItem>(this);
        item->Name = name;
        FinishPendingCopy(item->Folder());
        item->LoadInfo();
        FItems.push_back(std::move(item));
    }
}

// Entries that CompletePendingCopy returns are kept with the path of their journal in front, and
// add up over the folders visited.
void TMultiStorage::FinishPendingCopy(const QString& folder)
{
    for (const QString& entry : CompletePendingCopy(folder, DataFileNames))
        RefusedCopyEntries.append(JoinPath(folder, QString::fromUtf16(kDataSetCopyJournalName)) +
                                  u": "_s + entry);
}

void TMultiStorage::Load()
{
    FinishPendingCopy(SingleModeFolder);
    Scan();
    RefusedSelection = {};
    const QFileInfo info(InfoFilePath);
    // Without settings the mode is Single and nothing is selected, even if Scan found companies.
    if (!info.isFile() || info.size() == 0) {
        Mode = TMultiStorageMode::Single;
        return;
    }
    QString chosen;
    try {
        const TMemIniFile ini(InfoFilePath);
        Mode = IntToMode(
            ini.ReadInteger(kInfoSection, u"Mode"_s, ModeToInt(TMultiStorageMode::Undefined)));
        chosen = ini.ReadString(kInfoSection, u"SelectedItem"_s, QString());
        SelectedItem = FindItemByName(chosen);
    } catch (const Exception&) {
        Mode = TMultiStorageMode::Undefined;
    }
    // Say the file holds mode 2 and company 007, whose folder is gone: the mode stays Multiple,
    // SelectedItem stays null, GetDataFolder gives an empty path and RefusedSelection holds the
    // folder and the reason.
    if (Mode == TMultiStorageMode::Multiple && !SelectedItem && !chosen.isEmpty()) {
        // The chosen company or none: another one opened in its place would have its books
        // worked in and saved as if they were the chosen one's.
        QString why = CompanyFolderFault(CompaniesFolder, chosen);
        // Scan left the company out, yet the check finds no fault now, so the folder must have
        // changed between the two.
        if (why.isEmpty())
            why = u"folder zmienił się w czasie odczytu listy firm"_s;
        RefusedSelection = {JoinPath(CompaniesFolder, chosen), why};
        return;
    }
    if (FItems.empty()) {
        Mode = TMultiStorageMode::Single;
        return;
    }
    // Reached in Multiple mode only when no company name was stored; in the other modes an unknown
    // name also falls back to the first company.
    if (!SelectedItem)
        SelectedItem = FItems.front().get();
    if (Mode == TMultiStorageMode::Undefined)
        Mode = TMultiStorageMode::Single;
}

void TMultiStorage::SetSingleMode()
{
    Mode = TMultiStorageMode::Single;
}

// Item infos go first, and the first failure ends the save before mode and selection are written;
// infos saved up to then stay written.
bool TMultiStorage::Save(bool saveItemInfos)
{
    if (saveItemInfos)
        for (const auto& item : FItems)
            if (!item->SaveInfo())
                return false;
    try {
        TMemIniFile ini(InfoFilePath);
        ini.WriteInteger(kInfoSection, u"Mode"_s, ModeToInt(Mode));
        if (SelectedItem)
            ini.WriteString(kInfoSection, u"SelectedItem"_s, SelectedItem->Name);
        ini.UpdateFile();
        return true;
    } catch (const Exception&) {
        return false;
    }
}

// Takes the lowest free number and adds the item at the end of the list, with nothing written to
// disk yet. Null means that 001 to 999 are all taken.
TMultiStorageItem* TMultiStorage::NewItem()
{
    for (int n = 1; n <= kHighestNumber; ++n) {
        const QString name = PadLeft(QString::number(n), u'0', 3);
        // The disk alone is not enough: two calls in a row with no save between them would both
        // get 001.
        const bool listed = std::any_of(FItems.begin(), FItems.end(),
                                        [&](const auto& item) { return item->Name == name; });
        if (listed || QFileInfo::exists(JoinPath(CompaniesFolder, name)))
            continue;
        auto item = std::make_unique<TMultiStorageItem>(this);
        item->Name = name;
        FItems.push_back(std::move(item));
        return FItems.back().get();
    }
    return nullptr;
}

// Removes the info file and the list entry; the folder and its data stay. Without that file
// CompanyFolderFault rejects the folder, so Scan no longer lists it, while NewItem still sees the
// folder and does not give its number to another company.
bool TMultiStorage::DeleteItem(TMultiStorageItem* item)
{
    // A null or foreign item gives -1 here, before it is dereferenced.
    const int index = IndexOf(item);
    if (index < 0)
        return false;
    const QString info = JoinPath(item->Folder(), kInfoFileName);
    if (QFileInfo::exists(info) && !QFile::remove(info))
        return false;
    if (SelectedItem == item)
        SelectedItem = nullptr; // never left pointing at a freed item
    FItems.erase(FItems.begin() + index);
    return true;
}

// Compares the whole text without regard to case; if several companies share a description, the
// first in the list is returned.
TMultiStorageItem* TMultiStorage::FindItemByDescription(const QString& text) const
{
    const QString wanted = text.toLower();
    for (const auto& item : FItems)
        if (item->Description.toLower() == wanted)
            return item.get();
    return nullptr;
}

TMultiStorageItem* TMultiStorage::FindItemByName(const QString& text) const
{
    const QString wanted = text.toLower();
    for (const auto& item : FItems)
        if (item->Name.toLower() == wanted)
            return item.get();
    return nullptr;
}

// One storage for the whole program, built on the first call.
TMultiStorage& MultiStorage()
{
    static TMultiStorage storage;
    return storage;
}

void RegisterLedgerDataSet(TMultiStorage& storage)
{
    // The journal travels with its data file: one without the other would lose the edits since
    // the last compaction, and a journal left beside another data file is never replayed.
    storage.DataFileNames = {u"lg.dat"_s, u"lg.jnl"_s, u"lg.ini"_s, u"remote.ini"_s,
                             u"legacy.dat"_s};
    // CopySet works through this list in order and MakeFolder makes one level at a time, so an
    // outer folder is named before those within it.
    storage.DataFolderNames = {u"Autobackup"_s,
                               u"Remote"_s,
                               u"Remote\\Ftp"_s,
                               u"Remote\\Mailbox"_s,
                               u"Remote\\GoogleDrive"_s,
                               u"Remote\\GoogleDrive\\Errors"_s,
                               u"Remote\\GoogleDrive\\Errors\\REST"_s};
}
