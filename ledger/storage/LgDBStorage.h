#pragma once

#include "AtomicFile.h"
#include "DBStorageCore.h"
#include "DataJournal.h"
#include "StoreChanges.h"

#include <QByteArrayView>
#include <QDateTime>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Dbstorage {

// Why a company's data file could not be opened. Corrupted and Inaccessible are the start-up's
// two messages; Newer is a file of a later program version, refused but left as it is.
enum class TDataFileFailure
{
    Corrupted,
    Inaccessible,
    Newer
};

// A data file that did not load. MovedTo names where a damaged file was put aside (empty when
// it was not moved); the store then refuses to save over the original path only while the
// file still lies there. The journal beside a damaged file goes aside with it: its edits
// belong to that file and cannot be replayed on anything else. JournalMessage tells the user
// where it went (empty when there was none).
class EDataFileLoadError : public Exception
{
public:
    EDataFileLoadError(TDataFileFailure failure, const QString& message, QString movedTo,
                       QString journalMessage = {});
    TDataFileFailure Failure() const { return FFailure; }
    const QString& MovedTo() const { return FMovedTo; }
    const QString& JournalMessage() const { return FJournalMessage; }

private:
    TDataFileFailure FFailure;
    QString FMovedTo;
    QString FJournalMessage;
};

// A save refused because the file at the path failed to load and is still there, or (emptyPlace)
// because the path names nothing while what a stopped replace of it left holds the data and
// could not be put back.
class EDataFileProtected : public Exception
{
public:
    explicit EDataFileProtected(const QString& path, bool emptyPlace = false);
};

inline constexpr char kLedgerDataVersionSign[] = "LG1260VR26";
inline constexpr char kLedgerArchiveVersionSign[] = "LG1200VR26_BCK";
// The most a zipped data file or backup of the ledger may hold.
inline constexpr qint64 kMaxLedgerArchiveSize = qint64(256) << 20;

// The steps of a compaction after which the files stand in a new state.
enum class TCompactionStep
{
    JournalMarked,  // the journal says that the new data file holds its records
    DataFileWritten // the new data file is in place; the new journal is not yet
};

// What the replay of the journal beside a data file found.
struct TJournalReplay
{
    int Records = 0; // whole records applied
    TJournalEnd End = TJournalEnd::Clean;
    QString MovedTo; // where a damaged journal was put aside (empty: not moved)
    QString Message; // for the user; empty when there is nothing to tell
    // The journal stays where it is, holding what the data file does not (or with no copy of it
    // anywhere): nothing may be written in its place, so the data set opens read-only.
    bool OpenReadOnly = false;
    // Files a stopped replace of the data file left that hold data the store does not (changes
    // that never landed): each stays where it is, for the user to choose what becomes of it.
    QStringList UnsavedLeftovers;
};

// The company a start opens, as its settings name it; a field left empty is not compared.
struct TCompanyMark
{
    QString Vatid;
    QString FullName;
    bool IsEmpty() const { return Vatid.isEmpty() && FullName.isEmpty(); }
};

// The open company's database: the ledger's 39 stored classes in their data-file order, the
// archive and data version rules, the load-time repair of older data, the captions and every
// ledger query.
class TLgDBStorage : public TDBStorageCore
{
public:
    TLgDBStorage();

    // 1 to 5 for the known archive signs, else 0.
    static int ArchiveVersionRank(const QByteArray& sign);

    bool IsKnownArchiveVersion(const QByteArray& archiveSign) const override;
    bool IsContainerInArchive(const QByteArray& containerSign,
                              const QByteArray& archiveSign) const override;
    void LoadFromStream(TStream& stream) override;
    // A file of 0 bytes, or a zip without an entry, is damaged here: loading it as "no
    // change" would let the next save write an empty company over it.
    void LoadFromFile(const QString& fileName) override;
    // Refuses (EDataFileProtected) a path whose file failed to load and was not moved away.
    void SaveToFile(const QString& fileName, bool compress) override;
    // The company's data file, atomically, in its checked form: the archive as the one stored
    // entry of a zip, whose CRC the load verifies, so that damage is found instead of loaded.
    // Every reader of archives reads it as it reads a plain one.
    void SaveDataFile(const QString& fileName);

    // An archive from elsewhere (a remote restore), plain or zipped, checked as the data file
    // is: empty, damaged (ECorruptedStorage, EZipException) or newer (ENewerDataVersion) ones
    // leave the store as it was.
    void LoadArchiveStream(TMemoryStream& stream);
    // The company's data file into the store. On failure throws EDataFileLoadError and leaves
    // the store as it was; a damaged file is first moved aside under a unique name.
    void LoadDataFile(const QString& fileName);
    // LoadFromFile for the data folder's own data file, as a read-only copy loads it: only the
    // user's own regular file is read (OpenOwnFile); a link, a pipe, a device or another user's
    // file under the name throws EFOpenError saying what it is, and is never opened for reading.
    void LoadOwnDataFile(const QString& fileName);

    // --- edits and the journal beside the data file
    //
    // After LoadDataFile (or LoadFromFile), the journal's whole records go onto the store. A
    // read-only copy only reads; otherwise a torn tail is cut off when the journal is attached,
    // a copy of the journal as it was kept beside it ("lg.jnl_cut"), and a journal that does not
    // belong to the data file or is damaged is moved aside with a message, never removed. The
    // records of a damaged one read before the damage (or of one whose cut tail cannot be
    // copied) go into the data file first, durably, and only then does the journal go aside; where
    // either step fails the journal stays where the next start reads it, the user is told why,
    // and OpenReadOnly is set. One whose records a compaction already put into the data file, or
    // one without records, is started anew in silence; one that an earlier start folded into the
    // data file but could not put aside is only a copy now: it goes aside (or stays, read-only),
    // and the user is told.
    TJournalReplay ReplayJournal(const QString& dataFile, bool readOnly);
    // Where the data file is missing because a replace of it was stopped with the place empty,
    // the files that replace left under their hidden names (IsReplaceTemporary) hold the data:
    // the newest whole one the journal's records went into, else the one the journal belongs
    // to, else the newest whole one, is put back in the place (by a link, or a copy), loaded and
    // its journal replayed as ReplayJournal does, and the message names it. Every one of those
    // files stays under its name and is named (the data the user might need is never removed),
    // until a landed data file holds its data (LandedLeftovers).
    // Where it cannot be put back, it is shown read-only from its hidden name, the journal's
    // edits on it, and the journal stays. Where such files hold bytes but none is whole now (cut,
    // damaged, failing its read, of a later version), nothing is loaded or shown: each is named
    // with why, the journal (bare or not) stays, nothing is written in the empty place until a
    // load of it succeeds, and the data opens read-only; a later start puts the right one back.
    // Otherwise a journal beside the missing data file holds edits nothing can take in: it goes
    // aside, or stays where it is (OpenReadOnly), and the message says so with its count of
    // edits. Nothing to do or tell without one that holds edits. A read-only copy (readOnly)
    // changes nothing on disk: it shows the file that would be put back, with the journal's
    // edits, or says that it shows nothing and why.
    TJournalReplay KeepJournalWithoutDataFile(const QString& dataFile, bool readOnly = false);

    // --- what stopped replaces of the data file left beside it
    //
    // The start's replay (ReplayJournal, not read-only) weighs every whole file a stopped replace
    // left under a hidden name, while the journal still tells what it knows of them: one whose
    // data the store now holds (its content is what was loaded, or the journal leads from it to
    // what was loaded, or from what was loaded to it with every record taken in) is listed here
    // once a data file written whole after that start has landed in the place, and not before.
    // A file that may hold newer data (one not shown to lead to the store's, one failing its
    // read, one of a later version) is never listed, nor is any once the store has taken other
    // data in (a restore). Costs one folder listing without any.
    QStringList LandedLeftovers() const;
    // Where a landed leftover went (To), or why it stayed (Reason).
    struct TLeftoverMove
    {
        QString From;
        QString To;
        QString Reason;
        QString Now; // where a file that did not arrive whole lies (empty: under its name)
    };
    // Where a leftover that holds data the store does not (TJournalReplay::UnsavedLeftovers) is
    // put aside at the user's word: to target, as MoveLandedLeftovers moves, or why it stayed.
    TLeftoverMove
    MoveUnsavedLeftover(const QString& path,
                        const std::function<QString(const QString&, const QDateTime&)>& target);
    // The company the data of this start belongs to (set before the replay): a leftover that no
    // journal leads to and none of whose companies it is, is another company's and is neither
    // put back nor counted as held.
    TCompanyMark ExpectedCompany;
    // Moves each landed leftover to target(its path, when the stopped write left it), never over
    // a file there, and checks that it arrived whole; one that cannot go, or that changed since
    // it was weighed, stays where it is. Either way none is listed again: a later start weighs
    // only against what its own journal tells, which by then is a journal started anew.
    std::vector<TLeftoverMove>
    MoveLandedLeftovers(const std::function<QString(const QString&, const QDateTime&)>& target);
    // From now on every commit appends what changed to the data file's journal.
    void AttachJournal(const QString& dataFile);
    void DetachJournal();
    bool IsJournalAttached() const { return !FDataFile.isEmpty(); }
    const QString& AttachedDataFile() const { return FDataFile; }
    // Makes the changes since the last durable point durable: one journal record, or the whole
    // data file when the journal cannot take them. Waits for the outermost edit session. Throws
    // what the file layer throws; the changes then stay pending for the next try.
    void CommitChanges();
    // Rewrites the data file whole, atomically, and starts an empty journal. A stop at any point
    // leaves files that load to the same state, without a word to the user.
    void Compact();
    // Called after each step of a compaction; a test stops it there by throwing, as a kill would.
    std::function<void(TCompactionStep)> OnCompactionStep;
    // A whole copy of the company for a backup or a remote store, taken from memory. The data
    // file takes in its journal first, so that it is whole as well; when that fails the journal
    // stays beside it (the next load replays it) and the copy is made all the same.
    void SaveCopyToStream(TStream& stream, bool compress);
    void SaveCopyToFile(const QString& fileName, bool compress);
    bool HasPendingChanges() const { return FChanges.HasPending() || FChanges.NeedsWholeFile(); }
    TStoreChanges& Changes() { return FChanges; }
    // The shell's durable step run by the outermost commit of an edit session (it shows a
    // failure); without it the commit calls CommitChanges itself.
    std::function<void()> OnEditCommitted;
    // Asked before a commit or a compaction writes the data file or its journal; it throws to
    // refuse (another copy may have taken the data set), and nothing is written then.
    std::function<void()> BeforeWrite;
    // Called between each check that this copy still holds the data and the write made on its
    // strength (a test stalls there).
    std::function<void(TCheckedWrite)> AfterCheck;
    // Called before each step of putting a compaction's data file in place (a test stalls there).
    std::function<void(ReplaceStep)> DuringDataFileReplace;
    // Another copy took the data set: a write of this store found its journal or its data file
    // replaced by one of that copy's. Nothing is written to either from here on, and every
    // commit and compaction throws; the edits since the last durable point stay in memory,
    // for the caller to keep elsewhere.
    bool TakenOver() const { return FTakenOver || FJournal.Replaced(); }
    // The journal is folded into the data file when it passes a quarter of its archive, but not
    // below this size: rewriting a small file on almost every commit gains nothing.
    qint64 CompactionFloor = 256 * 1024;

    void BuildQueryResult(TQueryRequest& query) override;
    QString GetQueryAlias(std::uint32_t queryId) const override;
    QString GetColumnAlias(std::uint32_t columnId) const override;

protected:
    QByteArray NewerVersionSign(const QByteArray& archive) const override;
    void ContainerLoaded(TGlobalContainer& container) override;
    void ArchiveLoaded(const TArchiveInformation& information) override;
    void ObjectChanging(TGlobalContainer& container, const TBasicDataObject& object) override;
    void ObjectRemoving(TGlobalContainer& container, const TBasicDataObject& object,
                        int position) override;
    void ObjectInserted(TGlobalContainer& container, const TBasicDataObject& object) override;
    void ContainerReplacing(TGlobalContainer& container) override;

private:
    void CheckNotProtected(const QString& fileName);
    // A journal that is not started anew at the attach: its records into the data file, the
    // journal marked as folded into it, then the journal aside; told: what the user hears of it
    // first. Not foldable (a later start could not tell the mark from a compaction's): aside
    // first, then the records into the data file.
    void RetireJournal(const QString& dataFile, TJournalReplay& replay, const QString& told,
                       bool foldable = true);
    void KeepJournalInPlace(const QString& path, TJournalReplay& replay);
    // The data file put back from what a stopped replace of it left, loaded with its journal
    // (readOnly: shown from where it lies, nothing changed on disk); nothing when that left no
    // file holding any bytes.
    std::optional<TJournalReplay> RestoreStoppedReplace(const QString& dataFile, bool readOnly);
    struct TLeftover;
    // Each file a stopped replace of dataFile left, read through as the load reads a data file
    // (every section, every record); a file judged before and unchanged since is not read again.
    // weigh: each whole one is weighed against the store on the way (HeldByLoaded).
    std::vector<TLeftover> ReadLeftovers(const QString& dataFile, bool weigh);
    // A data file's bytes made ready to load, read through as the load reads them into the store
    // but into containers of their own, each handed to visit (when given) and freed before the
    // next is read; the store is left as it was. Throws what the load throws.
    void ReadThrough(TMemoryStream& stream,
                     const std::function<void(std::unique_ptr<TGlobalContainer>)>& visit = {});
    // ReadThrough, and (weigh) whether every object of the archive is in the store as it holds
    // it; the companies it holds go into companies, when given.
    bool WeighSections(TMemoryStream& stream, bool weigh, TLeftover* companies = nullptr);
    // Whether every section of the archive is, record by record, what this store writes for
    // objects it holds (throws on a damaged archive header); false at the first that is not.
    bool SectionsMatchStore(TMemoryStream& stream);
    // Whether the leftover at path holds the store's sections, or every object it holds is in the
    // store as it holds it; false also when it no longer reads whole.
    bool StoreHoldsLeftover(const QString& path, QByteArrayView sections);
    // Whether every object of a section read from elsewhere is in the store as it holds it.
    bool StoreHolds(const TGlobalContainer& section) const;
    // Whether the companies of a container of them (empty: none) are all another than the
    // expected one.
    bool IsAnotherCompany(const QStringList& vatids, const QStringList& names) const;
    // Why a leftover is taken for another company's data, for the user.
    QString AnotherCompanyCause(const TLeftover& file) const;
    // The protections of fileName and its journal end: a data file loaded there.
    void ForgetProtection(const QString& fileName);
    // A leftover's data in the store, read-only, with the journal's edits on it (read-only); the
    // message of that replay, or why nothing could be shown (the store is then empty).
    bool ShowLeftover(const QString& leftover, const QString& dataFile, QString& told);
    // What the start's replay found beside dataFile, weighed against the journal as it was before
    // the replay, and the replay's outcome.
    struct TLeftoverScan;
    TLeftoverScan ScanLeftovers(const QString& dataFile);
    // The weighed files whose data the store holds after the replay, kept for LandedLeftovers.
    void KeepCoveredLeftovers(const QString& dataFile, const TLeftoverScan& scan,
                              TJournalReplay& replay);
    // ReplayJournal without the weighing of leftovers.
    TJournalReplay ReplayJournalAs(const QString& dataFile, bool readOnly);
    // Throws once another copy's journal took the place of the one this store wrote.
    void CheckJournalNotReplaced() const;
    // Moves a damaged data file and its journal aside; throws EDataFileLoadError.
    [[noreturn]] void RaiseDamaged(const QString& fileName, const QString& message);
    // Writes the data file's checked form and makes it the file the journal belongs to; a
    // journal on disk that it takes in (not the open one) is first marked as folded into it
    // (journalMarked, when given, tells whether that mark was made before a failure).
    void WriteDataFile(const QString& fileName, const QString& journalOnDisk = {},
                       bool* journalMarked = nullptr);
    void FoldJournalBeforeCopy();
    // Compact once BeforeWrite has let the write be made.
    void CompactAsked();

    // The data file as this store last read, wrote or attached it, held open so that a later
    // write replaces that file only (Fd -1: nothing was there); Path empty: none held.
    struct TDataFileHold
    {
        QString Path;
        int Fd = -1;
        TDataFileHold() = default;
        TDataFileHold(const TDataFileHold&) = delete;
        TDataFileHold& operator=(const TDataFileHold&) = delete;
        ~TDataFileHold();
        void Reset(const QString& path, int fd);
    };
    // The file at fileName now, opened to be held.
    void HoldDataFile(const QString& fileName);
    // LoadFromFile's work on the bytes read from fileName.
    void LoadWholeFile(const QString& fileName, QByteArray bytes);

    TDataFileHold FDataFileHold;
    bool FTakenOver = false;
    bool FPendingVatDateRepair = false;
    QSet<QString> FProtectedFiles;
    // Places that stay empty: the data lies in what a stopped replace left there.
    QSet<QString> FEmptyPlaces;
    // The leftovers whose data the store held at the start (path, and the file as it was then),
    // beside the data file of FCoveredFor; listed once FCoveredLanded.
    struct TCoveredLeftover
    {
        QString Path;
        qint64 Device = 0;
        qint64 Inode = 0;
        qint64 Size = 0;
        qint64 Modified = 0;
    };
    std::vector<TCoveredLeftover> FCoveredLeftovers;
    // The leftovers that hold what the store does not, as the start found them.
    std::vector<TCoveredLeftover> FUnsavedLeftovers;
    // One leftover to target, checked to be the file weighed and to arrive whole.
    TLeftoverMove
    MoveLeftover(const TCoveredLeftover& file,
                 const std::function<QString(const QString&, const QDateTime&)>& target);
    // A file a stopped replace left under a hidden name, as its read found it.
    struct TLeftover
    {
        enum class TKind
        {
            Whole,
            Empty,    // a placeholder: it never held data
            Unusable, // holds bytes, but no whole data file now
            NotOwn,   // no regular file of the user's: never read
            Foreign   // a whole data file of another company
        };
        QString Path;
        TKind Kind = TKind::Unusable;
        QString Why; // Unusable, NotOwn, Foreign: why it cannot be put back, for the user
        TDataFileIdentity Identity;
        TDataFileIdentity WholeFile;
        // The companies it holds (their NIPs and full names).
        QStringList Vatids;
        QStringList Names;
        TCoveredLeftover File;
        // Weighed as it was read: every object of it is in the store as it holds it.
        bool HeldByLoaded = false;
    };
    // What the last read of each leftover found, by the file as it was then.
    std::vector<TLeftover> FJudged;
    QString FCoveredFor;
    bool FCoveredLanded = false;
    TStoreChanges FChanges{*this};
    TDataJournal FJournal;
    QString FDataFile;
    void KeepDataFileIdentity(const QString& fileName, const TDataFileIdentity& identity,
                              qint64 archiveSize, bool checked,
                              const TDataFileIdentity& wholeFile = {});
    void CompactionStep(TCompactionStep step);

    // The data file as the last load or compaction left it: its archive's identity, the
    // identity of the whole file (journals of the first form name the file by it; unknown for
    // files this store wrote itself), the size of the archive inside, and whether it was in the
    // checked form.
    TDataFileIdentity FLoadedIdentity;
    TDataFileIdentity FLoadedFileIdentity;
    QString FLoadedPath;
    qint64 FLoadedArchiveSize = 0;
    bool FLoadedChecked = false;
    qint64 FJournalValidLength = 0;
    bool FCompactOnAttach = false;
};

// The process-wide store, made on first use; never freed before the process ends.
TLgDBStorage& LgDBStorage();

} // namespace Dbstorage
