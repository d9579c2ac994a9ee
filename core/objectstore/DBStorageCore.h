#pragma once

#include "ColumnRanges.h"
#include "DataObject.h"
#include "Exception.h"
#include "GlobalContainer.h"
#include "QueryRequest.h"
#include "StoreIndices.h"
#include "Zip.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class TMemoryStream;
class TStream;

namespace Dbstorage {

class TArchiveBuffer;

// The duplicate mode (0 ignore, 1 refuse, 2 delete the duplicates, 3 overwrite them) and
// parameter (1: search the class's dictionary only) sent with an insert or update.
using TDuplicationParams = DuplicateCheckOptions;

// Error codes the store raises; the request handler turns them into its error replies.
enum TStorageErrorCode : std::uint32_t
{
    secNoContainer = 5,
    secInvalidRequest = 7,
    secNoSuchObject = 14,
    secDuplicateRefused = 23,
};

// A store failure that carries only its error code.
class EStorageError : public Exception
{
public:
    explicit EStorageError(std::uint32_t code);
    std::uint32_t Code() const { return FCode; }

private:
    std::uint32_t FCode;
};

// Every damaged archive, section or stream: "Corrupted storage.".
class ECorruptedStorage : public Exception
{
public:
    ECorruptedStorage();
};

// A data file written by a newer version of the program: refused, and not taken for damage.
class ENewerDataVersion : public Exception
{
public:
    explicit ENewerDataVersion(const QByteArray& sign);
};

// Whether sign names a later release of the program whose sign is own: the same two letters,
// then a larger release number ("LG1300VR27_BCK" after "LG1200VR26_BCK").
bool IsLaterReleaseSign(const QByteArray& sign, const QByteArray& own);

// What an archive header says.
struct TArchiveInformation
{
    QByteArray ArchiveSign;
    double SaveTime = 0;
};

inline constexpr int kArchiveSignSize = 14;
inline constexpr int kArchiveHeaderSize = kArchiveSignSize + 8;

// The in-memory object database of one data set: one container per registered class, objects
// found by id through vectors, object trees split into flat objects on insert and put together
// on retrieve, and the whole set saved to and loaded from one archive.
class TDBStorageCore
{
public:
    TDBStorageCore();
    virtual ~TDBStorageCore();
    TDBStorageCore(const TDBStorageCore&) = delete;
    TDBStorageCore& operator=(const TDBStorageCore&) = delete;

    // Exactly 10 and 14 characters: readers take those lengths back.
    void SetDataVersionSign(const QByteArray& sign) { FDataVersionSign = sign; }
    const QByteArray& GetDataVersionSign() const { return FDataVersionSign; }
    void SetArchiveVersionSign(const QByteArray& sign) { FArchiveVersionSign = sign; }
    const QByteArray& GetArchiveVersionSign() const { return FArchiveVersionSign; }
    // The most a zipped archive may hold: a larger claim is refused before it is inflated.
    void SetMaxArchiveSize(qint64 size) { FMaxArchiveSize = size; }

    virtual int GetContainerCount() const { return int(FContainers.size()); }
    virtual TGlobalContainer* GetContainer(int index) const { return FContainers.at(index).get(); }
    virtual void FilterEntities(QStringList& lines) const;
    // The existing container when the class is registered already; an empty file name makes
    // the class transient.
    virtual TGlobalContainer& RegisterClass(int classId, const QByteArray& versionSign,
                                            const QString& fileName, bool importFlag,
                                            int dictionaryClassId,
                                            const TLargeSet* requiredColumns = nullptr);
    virtual void FindDuplicates(const TBasicDataObject& object, const TDuplicationParams& params,
                                std::vector<std::uint32_t>& ids);
    virtual void WriteArchiveHeader(TStream& stream);
    virtual void WriteContainers(TStream& stream);
    virtual void AddResultColumn(TQueryRequest& query, std::uint32_t columnId, int columnType,
                                 const QString& caption);
    // Empty copies of the persistent containers, in registration order.
    virtual void CloneContainers(std::vector<std::unique_ptr<TGlobalContainer>>& list);
    virtual void ReplaceContainers(std::vector<std::unique_ptr<TGlobalContainer>>& list);
    virtual void DeleteObjectTree(TBasicDataObject& object);
    virtual void SelectIdsByIndex(TQueryRequest& query, int classId, std::uint32_t columnId,
                                  std::uint32_t propertyId);
    virtual void ArchiveLoaded(const TArchiveInformation&) {}
    virtual void ContainerLoaded(TGlobalContainer&) {}
    // What a store that keeps a journal of its changes is told: a stored object is about to be
    // changed in place or removed from position, was inserted, or a whole container is about to
    // be emptied or refilled. Every change of stored content passes one of them.
    virtual void ObjectChanging(TGlobalContainer&, const TBasicDataObject&) {}
    virtual void ObjectRemoving(TGlobalContainer&, const TBasicDataObject&, int) {}
    virtual void ObjectInserted(TGlobalContainer&, const TBasicDataObject&) {}
    virtual void ContainerReplacing(TGlobalContainer&) {}
    [[noreturn]] void RaiseCorrupted() const;
    virtual std::uint32_t ResolveDuplicates(TBasicDataObject& object,
                                            const TDuplicationParams* params);
    virtual void AddToDictionary(const TBasicDataObject& object, const int* parameter);
    virtual void InsertObject(TBasicDataObject& object);
    virtual void RetrieveObject(TBasicDataObject& object);
    virtual void DeleteObjectById(int classId, std::uint32_t id);
    virtual void UpdateObjectTree(TBasicDataObject& object);
    virtual void InsertObjectTree(TBasicDataObject& object);
    virtual void DeleteObject(int classId, std::uint32_t id) { DeleteObjectById(classId, id); }
    virtual void DeleteAllObjects(int classId);
    virtual void ClearAll();
    virtual void DeleteDictionaryObjects(int classId);
    virtual void UpdateObject(TBasicDataObject& object);
    virtual void BuildQueryResult(TQueryRequest& query) = 0;
    virtual bool ObjectExists(int classId, std::uint32_t id) const;
    virtual int GetObjectCount(int classId) const;
    virtual int GetObjectCountFor(int classId, const int*) const { return GetObjectCount(classId); }
    virtual TGlobalContainer* FindContainer(int classId) const;
    virtual void SaveToStream(TStream& stream, bool compress);
    // Written atomically: the old file stays whole when the save fails.
    virtual void SaveToFile(const QString& fileName, bool compress);
    virtual void ReadArchiveHeader(TStream& stream, TArchiveInformation& information);
    virtual void ReadArchiveInformation(const QString& fileName, TArchiveInformation& information);
    // All or nothing: a damaged stream throws ECorruptedStorage (or the zip reader's error) and
    // leaves the store as it was.
    virtual void LoadFromStream(TStream& stream);
    virtual void LoadFromFile(const QString& fileName);
    virtual QString GetObjectTypeAlias(int) const { return {}; }
    virtual QString GetQueryAlias(std::uint32_t) const { return {}; }
    virtual QString GetColumnAlias(std::uint32_t) const { return {}; }
    virtual void RetrieveObjectTree(TBasicDataObject& object);
    // The same for a reader that changes nothing it reads, into a tree that may hold an earlier
    // read: list items are read again in place instead of made anew, which was nearly a fifth
    // of a register query's time. False when an object of the tree outside its lists found nothing
    // stored, or fewer values than it has, and so kept what it held where a new tree holds its
    // defaults. The sub-objects and lists linked through unreadLinks (a sub-object's link in its
    // owner, a list's link in its items) are left unread anywhere in the tree and keep what they
    // held: for parts never read, what a new tree holds.
    bool RefillObjectTree(TBasicDataObject& object,
                          std::span<const std::uint16_t> unreadLinks = {});
    virtual bool IsKnownArchiveVersion(const QByteArray& archiveSign) const = 0;
    virtual bool IsContainerInArchive(const QByteArray& containerSign,
                                      const QByteArray& archiveSign) const = 0;

protected:
    // The bytes between the header and the first section; the invoicing store keeps 8.
    virtual int ReservedHeaderBytes() const { return 0; }
    // The sign of a later program version that an unwrapped archive carries; empty when none.
    virtual QByteArray NewerVersionSign(const QByteArray&) const { return {}; }
    // A data file's bytes made ready to load: unwrapped when zipped. A file or entry of 0 bytes
    // is damage here (loading it as "no change" would let the next save write an empty store
    // over it): ECorruptedStorage; a later version's file throws ENewerDataVersion.
    void PrepareDataFile(TMemoryStream& stream) const;
    // LoadFromStream over a file's bytes, giving back each section's pages once it is read.
    void LoadArchiveBuffer(TArchiveBuffer& file);

private:
    TGlobalContainer& ContainerOrRaise(int classId) const;
    // The source's updated columns into a stored object, re-keyed in the multi-indices; all or
    // nothing: a key above the limit throws EMaxIndexSizeExceeded with the object as it was.
    void ReplaceValues(TGlobalContainer& container, TBasicDataObject& stored,
                       const TBasicDataObject& source);
    const TBasicDataObject* StoredOf(const TBasicDataObject& object) const;
    // inPlace: as RefillObjectTree.
    bool ReadTree(TBasicDataObject& object, bool inPlace,
                  std::span<const std::uint16_t> unreadLinks);
    void FillChildList(TBasicObjectList& list, const TBasicDataObject& owner, bool inPlace,
                       std::span<const std::uint16_t> unreadLinks);
    std::vector<TBasicDataObject*> DuplicateCandidates(const TGlobalContainer& container,
                                                       const TDuplicationParams& params) const;

    QByteArray FDataVersionSign;
    QByteArray FArchiveVersionSign;
    qint64 FMaxArchiveSize = ZipReader::kDefaultMaxEntrySize;
    std::vector<std::unique_ptr<TGlobalContainer>> FContainers;
    TSimpleIndex<TGlobalContainer> FClassIndex;
    // The file whose stream LoadFromStream reads, while LoadArchiveBuffer runs.
    TArchiveBuffer* FLoadingFile = nullptr;
};

} // namespace Dbstorage
