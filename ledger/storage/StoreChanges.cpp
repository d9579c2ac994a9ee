/*
 * Records how stored objects looked before they were changed, so that edit sessions can be undone
 * and their net result written as a journal payload. Levels form a stack, one for each open
 * session, above an optional durable level that gathers changes until it is cleared. The
 * containers report through Changing, Inserted and Replacing, which lead to Touch, and Touch
 * writes to every level. RollBack restores from the top level, Commit folds it into the one below,
 * DurablePayload compares the bottom level with the store, and Apply puts such a payload into a
 * store.
 */
#include "StoreChanges.h"

#include "DBStorageCore.h"
#include "DataObject.h"
#include "GlobalContainer.h"
#include "ObjectFactory.h"
#include "Stream.h"

#include <QtEndian>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace Dbstorage {

namespace {

constexpr std::uint8_t kRemoved = 0;
constexpr std::uint8_t kPut = 1;

// The class fills the upper 32 bits and the id the lower, so equal ids of two classes do not
// collide: class 2 with id 5 gives 2 * 2^32 + 5 = 8589934597.
quint64 Key(int classId, std::uint32_t id)
{
    return (quint64(std::uint32_t(classId)) << 32) | id;
}

// Images are compared byte for byte to tell whether an object changed, so equal values must be
// written as equal bytes.
QByteArray Image(const TBasicDataObject& object)
{
    TMemoryStream stream;
    object.WriteToStreamWithId(stream);
    return stream.Bytes();
}

// Fixes the byte order so that a payload reads the same on any machine. Callers name T outright,
// because its width is part of the format.
template <typename T> void Put(QByteArray& out, T value)
{
    const T le = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&le), sizeof le);
}

// Reads the payload front to back; anything short or out of range is EJournalRecord.
class PayloadReader
{
public:
    explicit PayloadReader(const QByteArray& bytes) : FBytes(bytes) {}
    template <typename T> T Get()
    {
        Need(sizeof(T));
        const T value = qFromLittleEndian<T>(FBytes.constData() + FPosition);
        FPosition += qsizetype(sizeof(T));
        return value;
    }
    QByteArray Bytes(qint64 count)
    {
        Need(count);
        const QByteArray bytes = FBytes.mid(FPosition, count);
        FPosition += count;
        return bytes;
    }
    bool AtEnd() const { return FPosition == FBytes.size(); }

private:
    void Need(qint64 count) const
    {
        // Comparing with the bytes that are left, rather than adding count to the position, cannot
        // overflow on a huge length read from the payload.
        if (count < 0 || count > FBytes.size() - FPosition)
            throw EJournalRecord(u"The journal record ends early."_s);
    }
    // A reference, not a copy: the payload must outlive the reader.
    const QByteArray& FBytes;
    qsizetype FPosition = 0;
};

std::unique_ptr<TBasicDataObject> ObjectFromImage(int classId, const QByteArray& image,
                                                  const QByteArray& dataSign)
{
    std::unique_ptr<TBasicDataObject> object = CreateDataObject(classId, true);
    if (!object)
        throw EJournalRecord(u"The journal names an unknown class %1."_s.arg(classId));
    TMemoryStream stream(image);
    try {
        object->ReadFromStreamWithId(stream, dataSign);
    } catch (const Exception&) {
        // Read errors are turned into the one exception type that the other payload checks throw.
        throw EJournalRecord(u"A journal object of class %1 ends early."_s.arg(classId));
    }
    if (stream.Position() != stream.Size())
        throw EJournalRecord(
            u"A journal object of class %1 is longer than it says."_s.arg(classId));
    return object;
}

} // namespace

TStoreChanges::TStoreChanges(TDBStorageCore& store) : FStore(store)
{}

TStoreChanges::~TStoreChanges() = default;

void TStoreChanges::SetDurableLevel(bool on)
{
    if (on == FDurable)
        return;
    // Only between sessions: a level cannot be slid under open ones.
    if (Depth() > 0)
        return;
    // At depth 0 the durable level is the one level that can be left, so switching drops its
    // records and the next one starts empty.
    FLevels.clear();
    FDurable = on;
    FNeedsWholeFile = false;
    if (on)
        FLevels.emplace_back();
}

int TStoreChanges::Depth() const
{
    // The durable level is no session: with it on, three levels mean a depth of 2.
    return int(FLevels.size()) - (FDurable ? 1 : 0);
}

TStoreChanges::Level* TStoreChanges::Top()
{
    // Null while a rollback is running, so that its own edits to the containers are not recorded
    // as new changes.
    return FLevels.empty() || FSuspended ? nullptr : &FLevels.back();
}

void TStoreChanges::Begin()
{
    FLevels.emplace_back();
}

void TStoreChanges::Commit()
{
    // Keeps a commit without an open session from taking the durable level off the stack.
    if (Depth() <= 0)
        return;
    // Every object the level touched is in each level below it already, as it was when that
    // level first saw it; only the removal order must carry down.
    Level top = std::move(FLevels.back());
    FLevels.pop_back();
    // With no level below, the outermost commit simply lets the records go.
    if (FLevels.empty())
        return;
    Level& below = FLevels.back();
    for (const Touched& t : top.Objects) {
        const int at = below.Index.value(Key(t.ClassId, t.Id), -1);
        // A removal already noted below is the earlier one and keeps its place and number.
        if (at >= 0 && below.Objects[std::size_t(at)].Removal < 0 && t.Removal >= 0) {
            below.Objects[std::size_t(at)].Position = t.Position;
            below.Objects[std::size_t(at)].Removal = t.Removal;
        }
    }
}

void TStoreChanges::RollBack()
{
    if (Depth() <= 0)
        return;
    // The level leaves the stack before it is undone; the levels below keep their own, older
    // images and can still be rolled back later.
    Level top = std::move(FLevels.back());
    FLevels.pop_back();
    RollBackLevel(top);
}

void TStoreChanges::RollBackLevel(Level& level)
{
    FSuspended = true;
    // Clears the flag on every way out: rebuilding an object from its image can throw, and a flag
    // left set would stop all later recording.
    struct Resume
    {
        bool& Flag;
        ~Resume() { Flag = false; }
    } resume{FSuspended};
    // A replaced container is emptied of its new content first. Replacing noted each of its former
    // objects, so they come back in the steps below.
    for (const int classId : level.Replaced)
        if (TGlobalContainer* container = FStore.FindContainer(classId))
            container->DeleteAll();
    // New objects out first, then the removed ones back in the reverse order of their removal,
    // each at the place it left, then the changed ones back in place.
    for (const Touched& t : level.Objects) {
        TGlobalContainer* container = FStore.FindContainer(t.ClassId);
        if (!t.Existed && container)
            if (const TBasicDataObject* stored = container->FindObject(t.Id))
                container->Remove(stored);
    }
    std::vector<const Touched*> removed;
    for (const Touched& t : level.Objects)
        if (t.Existed)
            removed.push_back(&t);
    // Each position is the one the object had when it left, so the last removal must be undone
    // first. Take A, B, C and remove A at 0, then B, now also at 0: putting back B and then A
    // gives A, B, C, while the other order gives B, A, C. Changed objects have Removal -1 and so
    // sort last.
    std::stable_sort(removed.begin(), removed.end(),
                     [](const Touched* a, const Touched* b) { return a->Removal > b->Removal; });
    for (const Touched* t : removed) {
        TGlobalContainer* container = FStore.FindContainer(t->ClassId);
        if (!container)
            continue;
        // An object that is still stored was changed, not removed, and has no place to go back to,
        // hence -1.
        const bool present = container->FindObject(t->Id) != nullptr;
        container->Restore(ObjectFromImage(t->ClassId, t->Before, FStore.GetDataVersionSign()),
                           present ? -1 : t->Position);
    }
    // The last ids stay where they are: objects in memory may still carry the ids handed out
    // here, and a new object given one of them again would be taken for the old one.
}

// Notes one object in every level that lacks it. A null object means that it did not exist before,
// and removedAt is its position when it is being removed, or -1.
void TStoreChanges::Touch(TGlobalContainer& container, const TBasicDataObject* object,
                          std::uint32_t id, int removedAt, std::uint32_t lastIdBefore)
{
    if (!Top())
        return;
    const int classId = container.GetClassId();
    const quint64 key = Key(classId, id);
    // One running number serves all levels and classes, so removals can be ordered whichever level
    // recorded them.
    const std::int64_t removal = removedAt >= 0 ? FRemovals++ : -1;
    QByteArray image;
    bool imaged = false;
    // The invariant: an object a level holds is held by every level below it.
    for (auto level = FLevels.rbegin(); level != FLevels.rend(); ++level) {
        // The first touch of a class in a level sets this value and later ones leave it, so it
        // stays the last id from before the level's changes.
        if (!level->LastIds.contains(classId))
            level->LastIds.insert(classId, lastIdBefore);
        const int at = level->Index.value(key, -1);
        if (at >= 0) {
            // The first image stands, as it shows the object when the level first saw it; a later
            // removal adds just its place and number. The loop goes on, because the levels below
            // need the same.
            Touched& t = level->Objects[std::size_t(at)];
            if (removal >= 0 && t.Removal < 0) {
                t.Position = removedAt;
                t.Removal = removal;
            }
            continue;
        }
        Touched t;
        t.ClassId = std::uint16_t(classId);
        t.Id = id;
        t.Existed = object != nullptr;
        // The image is written at most once, and not at all when every level already holds the
        // object.
        if (object && !imaged) {
            image = Image(*object);
            imaged = true;
        }
        t.Before = image;
        t.Position = removedAt;
        t.Removal = removal;
        // The size before the append is the index that the new entry will get.
        level->Index.insert(key, int(level->Objects.size()));
        level->Objects.push_back(std::move(t));
    }
}

// To be called before the change, since the image is written from the object as it stands. A
// position of 0 or more marks a removal.
void TStoreChanges::Changing(TGlobalContainer& container, const TBasicDataObject& object,
                             int position)
{
    Touch(container, &object, object.Id(), position, container.GetLastId());
}

// The last id from before is taken as one less than the new id: inserting id 8 notes 7.
void TStoreChanges::Inserted(TGlobalContainer& container, const TBasicDataObject& object)
{
    // The container has handed out the id already.
    Touch(container, nullptr, object.Id(), -1, object.Id() - 1);
}

void TStoreChanges::Replacing(TGlobalContainer& container)
{
    if (!Top())
        return;
    if (FDurable)
        FNeedsWholeFile = true;
    // Running from the end gives position 0 the highest removal number. Of three objects,
    // positions 2, 1, 0 get rising numbers, and the rollback, highest first, puts back 0, 1, 2,
    // each at the end of what is there.
    for (int i = container.GetCount() - 1; i >= 0; --i)
        Touch(container, container.GetObject(i), container.GetObject(i)->Id(), i,
              container.GetLastId());
    // Every level is marked, because rolling back an outer session must empty the container as
    // well.
    for (Level& level : FLevels)
        level.Replaced.insert(container.GetClassId());
}

std::vector<TStoreChanges::TLevelObject> TStoreChanges::InnermostObjects() const
{
    std::vector<TLevelObject> objects;
    if (Depth() <= 0)
        return objects;
    for (const Touched& t : FLevels.back().Objects) {
        const TGlobalContainer* container = FStore.FindContainer(t.ClassId);
        const TBasicDataObject* now = container ? container->FindObject(t.Id) : nullptr;
        // Reports net results: an object that existed counts if it is gone or its image differs, a
        // new one if it is still there. One inserted and removed in the same session, or changed
        // and changed back, is left out. The Before pointers lead into the level and hold until it
        // is next altered or closed.
        if (t.Existed ? !now || Image(*now) != t.Before : now != nullptr)
            objects.push_back({t.ClassId, t.Id, now, t.Existed ? &t.Before : nullptr});
    }
    return objects;
}

std::vector<int> TStoreChanges::InnermostReplacedClasses() const
{
    if (Depth() <= 0)
        return {};
    return {FLevels.back().Replaced.cbegin(), FLevels.back().Replaced.cend()};
}

std::unique_ptr<TBasicDataObject> TStoreChanges::ObjectOfImage(int classId,
                                                               const QByteArray& image) const
{
    return ObjectFromImage(classId, image, FStore.GetDataVersionSign());
}

// Tells that something was touched, not that it differs: after a change that was taken back this
// is true while DurablePayload is empty.
bool TStoreChanges::HasPending() const
{
    return FDurable && !FLevels.empty() &&
           (!FLevels.front().Objects.empty() || !FLevels.front().LastIds.isEmpty());
}

// Writes the number of changed last ids, a class and last id for each, then the number of entries
// and the entries. An entry is class, kind and id, 7 bytes, and a put adds a 4-byte length and the
// image. The store is read as it stands, with the changes of open sessions in it.
QByteArray TStoreChanges::DurablePayload() const
{
    if (!FDurable || FLevels.empty())
        return {};
    const Level& level = FLevels.front();
    QByteArray entries;
    std::uint32_t count = 0;
    for (const Touched& t : level.Objects) {
        const TGlobalContainer* container = FStore.FindContainer(t.ClassId);
        const TBasicDataObject* now = container ? container->FindObject(t.Id) : nullptr;
        // Made and removed since the level began, so a reader of the payload has nothing to do for
        // it.
        if (!now && !t.Existed)
            continue;
        if (now) {
            const QByteArray image = Image(*now);
            if (t.Existed && image == t.Before)
                continue;
            Put<std::uint16_t>(entries, t.ClassId);
            Put<std::uint8_t>(entries, kPut);
            Put<std::uint32_t>(entries, t.Id);
            Put<std::uint32_t>(entries, std::uint32_t(image.size()));
            entries.append(image);
        } else {
            Put<std::uint16_t>(entries, t.ClassId);
            Put<std::uint8_t>(entries, kRemoved);
            Put<std::uint32_t>(entries, t.Id);
        }
        ++count;
    }
    QByteArray lastIds;
    std::uint32_t classes = 0;
    for (auto it = level.LastIds.cbegin(); it != level.LastIds.cend(); ++it) {
        const TGlobalContainer* container = FStore.FindContainer(it.key());
        if (!container || container->GetLastId() == it.value())
            continue;
        Put<std::uint16_t>(lastIds, std::uint16_t(it.key()));
        Put<std::uint32_t>(lastIds, container->GetLastId());
        ++classes;
    }
    // An empty result, rather than two zero counts, says that there is nothing to write.
    if (count == 0 && classes == 0)
        return {};
    QByteArray payload;
    Put<std::uint32_t>(payload, classes);
    payload.append(lastIds);
    Put<std::uint32_t>(payload, count);
    payload.append(entries);
    return payload;
}

void TStoreChanges::ClearDurable()
{
    if (!FDurable || FLevels.empty())
        return;
    // From here on the present state of the store is the base for comparison. This belongs between
    // sessions, as an open level would hold objects that the emptied one below it lacks.
    FLevels.front() = Level();
    FNeedsWholeFile = false;
}

void TStoreChanges::Apply(TDBStorageCore& store, const QByteArray& payload,
                          const QByteArray& dataSign)
{
    struct Entry
    {
        TGlobalContainer* Container;
        std::uint32_t Id;
        std::unique_ptr<TBasicDataObject> Object; // null: removed
    };
    PayloadReader reader(payload);
    const auto container = [&store](std::uint16_t classId) {
        TGlobalContainer* found = store.FindContainer(classId);
        // Classes whose container is not persistent are refused just like unknown ones.
        if (!found || !found->IsPersistent())
            throw EJournalRecord(u"The journal names an unknown class %1."_s.arg(classId));
        return found;
    };
    // Read whole before anything is applied: a record goes in entirely or not at all.
    std::vector<std::pair<TGlobalContainer*, std::uint32_t>> lastIds;
    // The reading order must match the writing order in DurablePayload: last ids first, then
    // entries.
    const auto classes = reader.Get<std::uint32_t>();
    for (std::uint32_t i = 0; i < classes; ++i) {
        TGlobalContainer* target = container(reader.Get<std::uint16_t>());
        const auto lastId = reader.Get<std::uint32_t>();
        if (lastId > kMaxIndexSize)
            throw EJournalRecord(u"A journal id is out of range."_s);
        lastIds.emplace_back(target, lastId);
    }
    std::vector<Entry> entries;
    const auto count = reader.Get<std::uint32_t>();
    for (std::uint32_t i = 0; i < count; ++i) {
        const auto classId = reader.Get<std::uint16_t>();
        TGlobalContainer* target = container(classId);
        const auto kind = reader.Get<std::uint8_t>();
        const auto id = reader.Get<std::uint32_t>();
        if (id == 0 || id > kMaxIndexSize || (kind != kPut && kind != kRemoved))
            throw EJournalRecord(u"A journal entry is damaged."_s);
        Entry entry{target, id, nullptr};
        if (kind == kPut) {
            const auto length = reader.Get<std::uint32_t>();
            entry.Object = ObjectFromImage(classId, reader.Bytes(length), dataSign);
            // The id stands both in the entry and in the image; if they differed, the checks above
            // would have covered another object than the one put in.
            if (entry.Object->Id() != id)
                throw EJournalRecord(u"A journal entry is damaged."_s);
            // The indices refuse a key above their limit: found now, before anything is applied.
            for (int n = 0; n < target->GetMultiIndexCount(); ++n) {
                bool found = false;
                const std::uint32_t key =
                    IndexKeyOf(*entry.Object, target->GetMultiIndex(n)->GetPropertyId(), found);
                if (found && key > kMaxIndexSize)
                    throw EJournalRecord(u"A journal entry is damaged."_s);
            }
        }
        entries.push_back(std::move(entry));
    }
    // Bytes left over mean that the counts do not fit the content, so the record is refused while
    // the store is still untouched.
    if (!reader.AtEnd())
        throw EJournalRecord(u"The journal record is longer than it says."_s);
    // A removal whose object is not in the container is passed over without an error.
    for (Entry& entry : entries) {
        if (entry.Object) {
            entry.Container->Restore(std::move(entry.Object));
        } else if (const TBasicDataObject* stored = entry.Container->FindObject(entry.Id)) {
            entry.Container->Remove(stored);
        }
    }
    // Taking the larger value keeps a last id from going back: with 12 in the store and 9 in the
    // record it stays 12, so ids already handed out are not given again.
    for (const auto& [target, lastId] : lastIds)
        target->SetLastId(std::max(target->GetLastId(), lastId));
}

} // namespace Dbstorage
