#pragma once

#include "ColumnRanges.h"
#include "StoreIndices.h"

#include <QByteArray>
#include <QString>

#include <QList>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TBasicDataObject;
class TStream;

namespace Dbstorage {

class TDBStorageCore;

// What the last section read said of itself.
struct TContainerInformation
{
    QByteArray DataSign;
    std::uint32_t Count = 0;
    std::uint32_t LastId = 0;
};

// Decodes the comma-separated record that begins at lines[position] into its values and leaves
// position on the record's last line (a quoted value may span lines).
using TCsvRecordReader =
    std::function<QList<QByteArray>(const QList<QByteArray>& lines, qsizetype& position)>;

// Size of a section header: data sign, object count, last id.
inline constexpr int kSectionHeaderSize = 18;
inline constexpr int kDataSignSize = 10;

// Every stored object of one class: owns the objects, hands out their ids, keeps the primary index
// by id and the multi-indices by unsigned property values, and reads and writes the class's data
// section.
class TGlobalContainer
{
public:
    TGlobalContainer(int classId, TDBStorageCore* owner, QByteArray versionSign);
    virtual ~TGlobalContainer();
    TGlobalContainer(const TGlobalContainer&) = delete;
    TGlobalContainer& operator=(const TGlobalContainer&) = delete;

    virtual int GetCount() const { return int(FObjects.size() - FRemoved.size()); }
    virtual void WriteHeader(TStream& stream) const;
    virtual void WriteRecords(TStream& stream) const;
    // Both throw ECorruptedStorage for anything the section format can tell is damaged.
    virtual void ReadHeader(TStream& stream, const QByteArray& archiveSign,
                            TContainerInformation& information);
    virtual void ReadRecords(TStream& stream, const QByteArray& archiveSign,
                             const TContainerInformation& information);
    virtual TDataObjectsMultiIndex* GetMultiIndex(int position) const;
    virtual int GetMultiIndexCount() const { return int(FMultiIndices.size()); }
    // Both throw EMaxIndexSizeExceeded for a key above the limit.
    virtual void AddToMultiIndices(TBasicDataObject& object);
    virtual void RemoveFromMultiIndices(const TBasicDataObject& object);
    virtual TSimpleIndex<TBasicDataObject>& GetPrimaryIndex() { return FPrimaryIndex; }
    virtual const TContainerInformation& GetInformation() const { return FInformation; }
    [[noreturn]] void RaiseCorrupted() const;
    virtual void WriteToStream(TStream& stream) const;
    virtual void ReadFromStream(TStream& stream, const QByteArray& archiveSign);
    // The section alone, written atomically.
    virtual void SaveToFile() const;
    // Nothing when the file does not exist. A damaged file throws ECorruptedStorage and leaves
    // the container as it was.
    virtual void LoadFromFile();
    // Replaces the content with the rows of the program's raw-data resource ":/rcdata/<id>"
    // (UTF-8 with a byte-order mark): without newIds the first value of a row is its id. A missing
    // resource or one shorter than 3 bytes leaves the container as it was.
    virtual void LoadFromResource(int resourceId, bool newIds, const TCsvRecordReader& csv);
    void LoadFromRawData(const QByteArray& bytes, bool newIds, const TCsvRecordReader& csv);
    virtual std::uint32_t GetNextId() const { return FLastId + 1; }
    virtual void DeleteAt(int position);
    virtual void Remove(const TBasicDataObject* object);
    // Takes the object, gives it the next id and indexes it; an object of another class is
    // refused (false, and destroyed). EMaxIndexSizeExceeded leaves last id advanced.
    virtual bool Insert(std::unique_ptr<TBasicDataObject> object);
    virtual TBasicDataObject* FindObject(std::uint32_t id) const { return FPrimaryIndex.Find(id); }
    virtual void DeleteAll();
    // Puts an object back with the id it has, at position (clamped; -1 where its id puts it),
    // replacing a stored object of that id in place. For journal replay and roll-back: the owner is
    // not told.
    void Restore(std::unique_ptr<TBasicDataObject> object, int position = -1);
    // For journal replay and roll-back: ids are never handed out twice.
    void SetLastId(std::uint32_t id) { FLastId = id; }
    // The object's position, -1 when it is not stored here.
    int PositionOf(const TBasicDataObject* object) const;
    virtual void AddMultiIndex(std::uint32_t propertyId);
    virtual TDataObjectsMultiIndex* FindMultiIndex(std::uint32_t propertyId) const;

    TBasicDataObject* GetObject(int position) const
    {
        return FObjects.at(FRemoved.empty() ? std::size_t(position) : SlotOf(position)).get();
    }
    int GetClassId() const { return FClassId; }
    TDBStorageCore* GetOwner() const { return FOwner; }
    void SetOwner(TDBStorageCore* owner) { FOwner = owner; }
    const QByteArray& GetVersionSign() const { return FVersionSign; }
    std::uint32_t GetLastId() const { return FLastId; }
    const QString& GetFileName() const { return FFileName; }
    void SetFileName(const QString& name) { FFileName = name; }
    bool GetImportFlag() const { return FImport; }
    void SetImportFlag(bool value) { FImport = value; }
    int GetDictionaryClassId() const { return FDictionaryClassId; }
    void SetDictionaryClassId(int id) { FDictionaryClassId = id; }
    const TLargeSet& GetRequiredColumns() const { return FRequiredColumns; }
    void SetRequiredColumns(const TLargeSet& set) { FRequiredColumns = set; }
    bool IsPersistent() const { return !FFileName.isEmpty(); }

    // An empty container with the same settings and multi-index properties (without them where
    // withIndices is false: a read that only checks and compares the content builds none).
    std::unique_ptr<TGlobalContainer> CloneEmpty(bool withIndices = true) const;

private:
    void DropContent();
    std::size_t SlotOf(int position) const;
    bool IsRemovedSlot(std::size_t slot) const;
    void RemoveSlot(std::size_t slot, int position);
    void Compact();
    void IndexObject(TBasicDataObject& object);
    void Unindex(const TBasicDataObject& object);

    TDBStorageCore* FOwner;
    int FClassId;
    QString FFileName;
    QByteArray FVersionSign;
    TContainerInformation FInformation;
    std::uint32_t FLastId = 0;
    bool FImport = false;
    int FDictionaryClassId = 0;
    TLargeSet FRequiredColumns;
    std::vector<std::unique_ptr<TBasicDataObject>> FObjects;
    // Slots of FObjects removed and not yet compacted, ascending. A removal then shifts none of
    // the objects behind it: in a large container that shift made each removal cost them all.
    // The removed objects live on until compacted, so the search by id still reads their ids.
    std::vector<std::size_t> FRemoved;
    std::vector<std::unique_ptr<TDataObjectsMultiIndex>> FMultiIndices;
    TSimpleIndex<TBasicDataObject> FPrimaryIndex;
};

// The unsigned value a multi-index files an object under: the property's own value for an
// unsigned-integer property, else its text read as an integer.
std::uint32_t IndexKeyOf(const TBasicDataObject& object, std::uint32_t propertyId, bool& found);

} // namespace Dbstorage
