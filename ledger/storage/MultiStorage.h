#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

enum class TMultiStorageMode : std::int32_t
{
    Undefined = 0,
    Single = 1,
    Multiple = 2
};

class TMultiStorage;

// One company of multiple mode: a numbered folder ("001" to "999") of the companies folder,
// with its description in the folder's "info" file.
class TMultiStorageItem
{
public:
    // The storage is not owned.
    explicit TMultiStorageItem(TMultiStorage* storage);
    virtual ~TMultiStorageItem();

    // Copy the registered files of a data set as one step (see CopyDataSetFiles); a file missing
    // in from stays as it is in to (CopyFiles) or becomes empty (CopyFilesLocked). Then each
    // registered folder of to moves aside under a time-stamped name and is made afresh.
    virtual bool CopyFiles(const QString& fromFolder, const QString& toFolder);
    virtual bool CopyFilesLocked(const QString& fromFolder, const QString& toFolder);
    virtual bool Select();
    // Frees this item when it succeeds.
    virtual bool Delete();
    virtual bool LoadInfo();
    virtual bool SaveInfo();
    virtual bool ImportFromFolder(const QString& folder);
    virtual bool ImportFromSingle();
    virtual bool ExportToSingle();

    // The company's folder, without a trailing "/".
    QString Folder() const;

    TMultiStorage* Storage;
    QString Name;
    QString Description;

private:
    bool CopySet(const QString& fromFolder, const QString& toFolder, bool missingAsEmpty);
    bool EnsureFolder() const;
};

// Where the company data lie: the single-mode data set and the numbered companies, the mode,
// the selected company and the names of the files and folders that make up one data set.
// Folders are made 0700 and files 0600.
class TMultiStorage
{
public:
    TMultiStorage();
    virtual ~TMultiStorage();
    TMultiStorage(const TMultiStorage&) = delete;
    TMultiStorage& operator=(const TMultiStorage&) = delete;

    // The program's data folder for all three locations, made when missing (0700).
    void SetDefaultLocations();

    // With a trailing "/"; empty in multiple mode without a selection.
    virtual QString GetDataFolder() const;
    static std::int32_t ModeToInt(TMultiStorageMode mode);
    static TMultiStorageMode IntToMode(std::int32_t value);
    virtual TMultiStorageItem* GetItem(int index) const;
    virtual int GetCount() const;
    virtual bool SelectItem(TMultiStorageItem* item);
    virtual void Scan();
    virtual void Load();
    virtual void SetSingleMode();
    virtual bool Save(bool saveItemInfos);
    // Null when all 999 numbers are taken.
    virtual TMultiStorageItem* NewItem();
    virtual bool DeleteItem(TMultiStorageItem* item);
    virtual TMultiStorageItem* FindItemByDescription(const QString& text) const;
    virtual TMultiStorageItem* FindItemByName(const QString& text) const;

    QString InfoFilePath;
    QString SingleModeFolder;
    QString CompaniesFolder;
    TMultiStorageMode Mode = TMultiStorageMode::Undefined;
    TMultiStorageItem* SelectedItem = nullptr; // points into the items; not owned here
    QStringList DataFileNames;
    QStringList DataFolderNames;
    // The company the mode file chose when it cannot be opened (Load): its folder and why, for
    // the program to tell before another is chosen; no other company is selected in its place.
    // Folder is empty when the chosen one was opened or none was chosen.
    struct TRefusedSelection
    {
        QString Folder;
        QString Why;
    } RefusedSelection;
    // The copy journal entries that Scan and Load refused ("journal path: entry"), for the
    // program to report; they accumulate until cleared.
    QStringList RefusedCopyEntries;

private:
    void FinishPendingCopy(const QString& folder);
    friend class TMultiStorageItem;
    int IndexOf(const TMultiStorageItem* item) const;
    std::vector<std::unique_ptr<TMultiStorageItem>> FItems;
};

// Why the company folder named name under companiesFolder cannot be worked in, empty when it
// can: it is missing, no folder (a pipe, a file), a link out of companiesFolder, not readable,
// or without its "info" file. A link is looked at, never followed out.
QString CompanyFolderFault(const QString& companiesFolder, const QString& name);

// The process-wide company store.
TMultiStorage& MultiStorage();

// The files and sub-folders of the ledger's data set, as the start-up registers them.
void RegisterLedgerDataSet(TMultiStorage& storage);
