#pragma once

#include <QString>
#include <QStringList>

#include <memory>

// The lock of one data set (a company folder): flock on its "lg.lock". Within the process the
// lock is shared, so nested holders of the same data set do not shut each other out; another
// process holding it makes IsLocked false. Released when the last holder goes.
class DataSetLock
{
public:
    explicit DataSetLock(const QString& folder);
    ~DataSetLock();
    DataSetLock(const DataSetLock&) = delete;
    DataSetLock& operator=(const DataSetLock&) = delete;
    bool IsLocked() const { return FHeld != nullptr; }
    // Another process holds the lock (as opposed to a folder where no lock file can be made).
    bool IsBusy() const { return FBusy; }

    struct Held;

private:
    std::shared_ptr<Held> FHeld;
    bool FBusy = false;
};

inline constexpr char16_t kDataSetLockName[] = u"lg.lock";
// The journal that commits a copy of data set files.
inline constexpr char16_t kDataSetCopyJournalName[] = u".datasetcopy";

// A plain file name of a data set: not empty, no folder separator, not "." or "..".
bool IsDataSetFileName(const QString& name);

// Copies the named files of one data set into another as one step: every file goes to a
// temporary name in the destination first, and only when all are whole on disk does a journal
// entry commit them, after which they are renamed over the old ones. A crash before the commit
// leaves the old set; after it, CompletePendingCopy finishes the renames. A file missing in from
// is left as it is in to, or made empty with missingAsEmpty. False (destination unchanged) when
// a name is no plain file name, a lock cannot be taken or a file cannot be read or written.
bool CopyDataSetFiles(const QString& from, const QString& to, const QStringList& names,
                      bool missingAsEmpty);

// Finishes a copy that a crash interrupted after its commit, or removes the temporary files of
// the named files that one interrupted before it left (each carrying a copy's mark in its name,
// a regular file of one link and this user's), under the set's lock (skipped while another
// process holds it).
// The journal comes from disk: an entry whose file is not one of names, or whose temporary is
// not that file's, is refused and left undone; the refused entries are returned as they stand.
QStringList CompletePendingCopy(const QString& folder, const QStringList& names);

// Removes what writes of the set's files stopped midway left in folder: the temporaries a
// replacing write makes beside a file (".lg.dat.lgtmp-Ab12Cd", of the names given), each a
// regular file of one link alone and this user's, under the set's lock (skipped while another
// process holds it). Only for a folder no other copy of the program writes in. The names removed.
QStringList RemoveStaleTemporaries(const QString& folder, const QStringList& names);
