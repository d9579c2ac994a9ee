#include "GlobalContainer.h"

#include "DBStorageCore.h"
#include "DataObject.h"
#include "IntegerText.h"
#include "ObjectArena.h"
#include "ObjectFactory.h"
#include "Properties.h"
#include "Stream.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <stdexcept>
#include <typeinfo>

using namespace Qt::StringLiterals;

namespace Dbstorage {

namespace {

void WriteUInt32(TStream& stream, std::uint32_t value)
{
    const std::uint32_t le = qToLittleEndian(value);
    stream.WriteBuffer(&le, 4);
}

} // namespace

std::uint32_t IndexKeyOf(const TBasicDataObject& object, std::uint32_t propertyId, bool& found)
{
    const TObjectProperty* property = object.FindProperty(propertyId);
    found = property != nullptr;
    if (!property)
        return 0;
    // The class is final: comparing the dynamic type is the cast's answer without its search.
    if (typeid(*property) == typeid(TUnsignedIntegerProperty))
        return static_cast<const TUnsignedIntegerProperty*>(property)->GetValue();
    return std::uint32_t(TextToInt(property->GetAsString()));
}

TGlobalContainer::TGlobalContainer(int classId, TDBStorageCore* owner, QByteArray versionSign)
    : FOwner(owner), FClassId(classId), FVersionSign(std::move(versionSign))
{}

TGlobalContainer::~TGlobalContainer() = default;

void TGlobalContainer::WriteHeader(TStream& stream) const
{
    const QByteArray& sign = FOwner->GetDataVersionSign();
    stream.WriteBuffer(sign.constData(), sign.size());
    WriteUInt32(stream, std::uint32_t(GetCount()));
    WriteUInt32(stream, FLastId);
}

void TGlobalContainer::WriteRecords(TStream& stream) const
{
    auto removed = FRemoved.begin();
    for (std::size_t slot = 0; slot < FObjects.size(); ++slot) {
        if (removed != FRemoved.end() && *removed == slot) {
            ++removed;
            continue;
        }
        FObjects[slot]->WriteToStreamWithId(stream);
    }
}

void TGlobalContainer::ReadHeader(TStream& stream, const QByteArray& archiveSign,
                                  TContainerInformation& information)
{
    if (!FOwner->IsContainerInArchive(FVersionSign, archiveSign) || stream.Size() == 0)
        return;
    // A section cut inside its header is as damaged as a stream too short for one.
    if (stream.Size() - stream.Position() < kSectionHeaderSize)
        RaiseCorrupted();
    char header[kSectionHeaderSize];
    stream.ReadBuffer(header, kSectionHeaderSize);
    const QByteArray sign(header, kDataSignSize);
    if (!IsKnownDataVersion(sign))
        RaiseCorrupted();
    DropContent();
    const auto count = qFromLittleEndian<std::uint32_t>(header + kDataSignSize);
    const auto lastId = qFromLittleEndian<std::uint32_t>(header + kDataSignSize + 4);
    // Ids are unique and at most lastId, and every record holds at least its 4-byte id: a count
    // beyond either cannot be true, and must not make us reserve memory for it.
    if (lastId > kMaxIndexSize || count > lastId ||
        qint64(count) * 4 > stream.Size() - stream.Position())
        RaiseCorrupted();
    information.DataSign = sign;
    information.Count = count;
    information.LastId = lastId;
    FLastId = lastId;
    FInformation = information;
    // The index grows to the ids actually read, never to the claimed last id. The count is bounded
    // by the bytes that follow, and with ids 1..count (the usual case) this room in the index's
    // page table is all it ever needs.
    if (count > 0)
        FPrimaryIndex.Reserve(GrownLength(0, count));
}

void TGlobalContainer::ReadRecords(TStream& stream, const QByteArray& archiveSign,
                                   const TContainerInformation& information)
{
    if (!FOwner->IsContainerInArchive(FVersionSign, archiveSign) || information.Count == 0)
        return;
    FObjects.reserve(information.Count);
    TDataVersionScope versions(information.DataSign);
    const TObjectArena::TScope arena;
    for (std::uint32_t n = 0; n < information.Count; ++n) {
        std::unique_ptr<TBasicDataObject> object = CreateDataObject(FClassId, true);
        if (!object)
            RaiseCorrupted();
        try {
            object->ReadFromStreamWithId(stream, information.DataSign);
        } catch (const Exception&) {
            RaiseCorrupted(); // a record cut short
        }
        const std::uint32_t id = object->Id();
        if (id == 0 || id > information.LastId || FPrimaryIndex.Find(id))
            RaiseCorrupted();
        TBasicDataObject& ref = *object;
        FObjects.push_back(std::move(object));
        try {
            IndexObject(ref);
        } catch (const Exception&) {
            RaiseCorrupted();
        }
    }
}

TDataObjectsMultiIndex* TGlobalContainer::GetMultiIndex(int position) const
{
    return FMultiIndices.at(position).get();
}

void TGlobalContainer::AddToMultiIndices(TBasicDataObject& object)
{
    for (const auto& index : FMultiIndices) {
        bool found = false;
        const std::uint32_t key = IndexKeyOf(object, index->GetPropertyId(), found);
        if (found)
            index->Add(key, &object);
    }
}

void TGlobalContainer::RemoveFromMultiIndices(const TBasicDataObject& object)
{
    for (const auto& index : FMultiIndices) {
        bool found = false;
        const std::uint32_t key = IndexKeyOf(object, index->GetPropertyId(), found);
        if (found)
            index->Remove(key, &object);
    }
}

void TGlobalContainer::RaiseCorrupted() const
{
    throw ECorruptedStorage();
}

void TGlobalContainer::WriteToStream(TStream& stream) const
{
    WriteHeader(stream);
    WriteRecords(stream);
}

void TGlobalContainer::ReadFromStream(TStream& stream, const QByteArray& archiveSign)
{
    if (!FOwner->IsContainerInArchive(FVersionSign, archiveSign))
        return;
    TContainerInformation information;
    ReadHeader(stream, archiveSign, information);
    ReadRecords(stream, archiveSign, information);
}

void TGlobalContainer::SaveToFile() const
{
    TMemoryStream stream;
    WriteToStream(stream);
    stream.SaveToFile(FFileName);
}

void TGlobalContainer::LoadFromFile()
{
    if (!QFileInfo::exists(FFileName))
        return;
    TMemoryStream stream;
    stream.LoadFromFile(FFileName);
    if (stream.Size() == 0 || !FOwner->IsContainerInArchive(FVersionSign, QByteArray()))
        return;
    // Read into a copy first so that a damaged file leaves the live content alone.
    std::unique_ptr<TGlobalContainer> fresh = CloneEmpty();
    fresh->ReadFromStream(stream, QByteArray());
    if (stream.Position() != stream.Size())
        RaiseCorrupted();
    if (FOwner)
        FOwner->ContainerReplacing(*this);
    FObjects = std::move(fresh->FObjects);
    FRemoved.clear();
    FMultiIndices = std::move(fresh->FMultiIndices);
    FPrimaryIndex = std::move(fresh->FPrimaryIndex);
    FLastId = fresh->FLastId;
    FInformation = fresh->FInformation;
}

void TGlobalContainer::LoadFromResource(int resourceId, bool newIds, const TCsvRecordReader& csv)
{
    QFile file(u":/rcdata/%1"_s.arg(resourceId));
    if (file.open(QIODevice::ReadOnly))
        LoadFromRawData(file.readAll(), newIds, csv);
}

void TGlobalContainer::LoadFromRawData(const QByteArray& bytes, bool newIds,
                                       const TCsvRecordReader& csv)
{
    if (bytes.size() < 3)
        return;
    if (FOwner)
        FOwner->ContainerReplacing(*this);
    DropContent();
    FLastId = 0;
    QList<QByteArray> lines = bytes.mid(3).split('\n');
    for (QByteArray& line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    for (qsizetype position = 0; position < lines.size(); ++position) {
        const QList<QByteArray> values = csv(lines, position);
        if (values.isEmpty())
            continue;
        std::unique_ptr<TBasicDataObject> object = CreateDataObject(FClassId, true);
        if (!object)
            return;
        const qsizetype first = newIds ? 0 : 1;
        const qsizetype count =
            std::min<qsizetype>(object->GetPropertyCount(), values.size() - first);
        for (qsizetype i = 0; i < count; ++i)
            object->GetProperty(int(i))->SetAsString(QString::fromUtf8(values[first + i]));
        if (newIds) {
            Insert(std::move(object));
            continue;
        }
        object->SetId(std::uint32_t(TextToInt(QString::fromUtf8(values.front()))));
        FLastId = std::max(FLastId, object->Id());
        IndexObject(*object);
        FObjects.push_back(std::move(object));
    }
}

void TGlobalContainer::DeleteAt(int position)
{
    if (position < 0 || position >= GetCount())
        throw std::out_of_range("TGlobalContainer::DeleteAt");
    RemoveSlot(SlotOf(position), position);
}

void TGlobalContainer::Remove(const TBasicDataObject* object)
{
    const int position = PositionOf(object);
    if (position >= 0)
        RemoveSlot(SlotOf(position), position);
}

int TGlobalContainer::PositionOf(const TBasicDataObject* object) const
{
    // The objects stand in id order as a rule, so the search by id finds one at once; the walk
    // covers one that stands elsewhere. Removed slots keep their objects, and so their ids.
    const auto livePosition = [this](std::size_t slot) {
        return int(slot - std::size_t(std::lower_bound(FRemoved.begin(), FRemoved.end(), slot) -
                                      FRemoved.begin()));
    };
    if (object) {
        const auto byId =
            std::lower_bound(FObjects.begin(), FObjects.end(), object->Id(),
                             [](const auto& p, std::uint32_t id) { return p->Id() < id; });
        if (byId != FObjects.end() && byId->get() == object) {
            const auto slot = std::size_t(byId - FObjects.begin());
            return IsRemovedSlot(slot) ? -1 : livePosition(slot);
        }
    }
    for (std::size_t slot = 0; slot < FObjects.size(); ++slot)
        if (FObjects[slot].get() == object && !IsRemovedSlot(slot))
            return livePosition(slot);
    return -1;
}

void TGlobalContainer::Restore(std::unique_ptr<TBasicDataObject> object, int position)
{
    if (!object || object->ObjectType() != FClassId)
        return;
    Compact();
    TBasicDataObject& ref = *object;
    if (const TBasicDataObject* stored = FPrimaryIndex.Find(ref.Id())) {
        const int at = PositionOf(stored);
        Unindex(*stored);
        FObjects[std::size_t(at)] = std::move(object);
    } else {
        const auto size = int(FObjects.size());
        int at = position > size ? size : position;
        // Without a place of its own the object goes where its id puts it among the others, as
        // it was stored: a journal replay must leave the order a reload of the file gives.
        if (at < 0)
            at = size > 0 && FObjects.back()->Id() > ref.Id()
                     ? int(std::upper_bound(
                               FObjects.begin(), FObjects.end(), ref.Id(),
                               [](std::uint32_t id, const auto& p) { return id < p->Id(); }) -
                           FObjects.begin())
                     : size;
        FObjects.insert(FObjects.begin() + at, std::move(object));
    }
    FLastId = std::max(FLastId, ref.Id());
    IndexObject(ref);
}

bool TGlobalContainer::Insert(std::unique_ptr<TBasicDataObject> object)
{
    if (!object || object->ObjectType() != FClassId)
        return false;
    FLastId = GetNextId();
    object->SetId(FLastId);
    IndexObject(*object);
    FObjects.push_back(std::move(object));
    if (FOwner)
        FOwner->ObjectInserted(*this, *FObjects.back());
    return true;
}

void TGlobalContainer::DeleteAll()
{
    if (FOwner)
        FOwner->ContainerReplacing(*this);
    // Whole-container clear: dropping from the front one by one would be quadratic.
    DropContent();
}

void TGlobalContainer::AddMultiIndex(std::uint32_t propertyId)
{
    if (!FindMultiIndex(propertyId))
        FMultiIndices.push_back(std::make_unique<TDataObjectsMultiIndex>(propertyId));
}

TDataObjectsMultiIndex* TGlobalContainer::FindMultiIndex(std::uint32_t propertyId) const
{
    for (const auto& index : FMultiIndices)
        if (index->GetPropertyId() == propertyId)
            return index.get();
    return nullptr;
}

std::unique_ptr<TGlobalContainer> TGlobalContainer::CloneEmpty(bool withIndices) const
{
    auto copy = std::make_unique<TGlobalContainer>(FClassId, FOwner, FVersionSign);
    copy->FFileName = FFileName;
    copy->FImport = FImport;
    copy->FDictionaryClassId = FDictionaryClassId;
    copy->FRequiredColumns = FRequiredColumns;
    for (const auto& index : FMultiIndices)
        if (withIndices)
            copy->AddMultiIndex(index->GetPropertyId());
    return copy;
}

void TGlobalContainer::DropContent()
{
    FPrimaryIndex.Clear();
    for (const auto& index : FMultiIndices)
        index->Clear();
    FObjects.clear();
    FRemoved.clear();
}

std::size_t TGlobalContainer::SlotOf(int position) const
{
    if (position < 0)
        return FObjects.size(); // out of range, as the position is
    // Before the j-th removed slot stand FRemoved[j] - j live objects: the removed slots at or
    // before the position's slot are those with at most position live objects before them.
    std::size_t lo = 0;
    std::size_t hi = FRemoved.size();
    while (lo < hi) {
        const std::size_t mid = (lo + hi) / 2;
        if (FRemoved[mid] - mid <= std::size_t(position))
            lo = mid + 1;
        else
            hi = mid;
    }
    return std::size_t(position) + lo;
}

bool TGlobalContainer::IsRemovedSlot(std::size_t slot) const
{
    return std::binary_search(FRemoved.begin(), FRemoved.end(), slot);
}

void TGlobalContainer::RemoveSlot(std::size_t slot, int position)
{
    TBasicDataObject& object = *FObjects.at(slot);
    if (FOwner)
        FOwner->ObjectRemoving(*this, object, position);
    Unindex(object);
    FRemoved.insert(std::lower_bound(FRemoved.begin(), FRemoved.end(), slot), slot);
    // Compacting once the removed slots are this many keeps a removal's share of the pass small
    // and the objects waiting for it few.
    constexpr std::size_t kCompactAt = 256;
    if (FRemoved.size() >= kCompactAt)
        Compact();
}

void TGlobalContainer::Compact()
{
    if (FRemoved.empty())
        return;
    auto removed = FRemoved.begin();
    std::size_t kept = *removed;
    for (std::size_t slot = kept; slot < FObjects.size(); ++slot) {
        if (removed != FRemoved.end() && *removed == slot) {
            ++removed;
            continue;
        }
        FObjects[kept++] = std::move(FObjects[slot]);
    }
    FObjects.resize(kept);
    FRemoved.clear();
}

// Primary index first: it is the one that enforces the size limit on ids.
void TGlobalContainer::IndexObject(TBasicDataObject& object)
{
    FPrimaryIndex.Insert(object.Id(), &object);
    try {
        AddToMultiIndices(object);
    } catch (...) {
        FPrimaryIndex.Remove(object.Id());
        RemoveFromMultiIndices(object);
        throw;
    }
}

void TGlobalContainer::Unindex(const TBasicDataObject& object)
{
    FPrimaryIndex.Remove(object.Id());
    RemoveFromMultiIndices(object);
}

} // namespace Dbstorage
