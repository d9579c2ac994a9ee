#pragma once

#include "DBStorageCore.h"

#include <QSet>
#include <QString>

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
// file still lies there.
class EDataFileLoadError : public Exception
{
public:
    EDataFileLoadError(TDataFileFailure failure, const QString& message, QString movedTo);
    TDataFileFailure Failure() const { return FFailure; }
    const QString& MovedTo() const { return FMovedTo; }

private:
    TDataFileFailure FFailure;
    QString FMovedTo;
};

// A save refused because the file at the path failed to load and is still there.
class EDataFileProtected : public Exception
{
public:
    explicit EDataFileProtected(const QString& path);
};

// A data file written by a program newer than this one.
class ENewerDataVersion : public Exception
{
public:
    explicit ENewerDataVersion(const QByteArray& sign);
};

inline constexpr char kLedgerDataVersionSign[] = "LG1260VR26";
inline constexpr char kLedgerArchiveVersionSign[] = "LG1200VR26_BCK";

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

    // The company's data file into the store. On failure throws EDataFileLoadError and leaves
    // the store as it was; a damaged file is first moved aside under a unique name.
    void LoadDataFile(const QString& fileName);

    void BuildQueryResult(TQueryRequest& query) override;
    QString GetQueryAlias(std::uint32_t queryId) const override;
    QString GetColumnAlias(std::uint32_t columnId) const override;

protected:
    void ContainerLoaded(TGlobalContainer& container) override;
    void ArchiveLoaded(const TArchiveInformation& information) override;

private:
    bool FPendingVatDateRepair = false;
    QSet<QString> FProtectedFiles;
};

// The process-wide store, made on first use; never freed before the process ends.
TLgDBStorage& LgDBStorage();

} // namespace Dbstorage
