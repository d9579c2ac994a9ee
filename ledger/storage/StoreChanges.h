#pragma once

#include "Exception.h"

#include <QByteArray>
#include <QHash>
#include <QSet>

#include <cstdint>
#include <memory>
#include <vector>

class TBasicDataObject;

namespace Dbstorage {

class TDBStorageCore;
class TGlobalContainer;

// A journal record that cannot be read or applied.
class EJournalRecord : public Exception
{
public:
    using Exception::Exception;
};

// What changed in a store, level by level: the outermost level (kept only while changes must be
// made durable) holds what changed since the data file and journal last took it in; each edit
// session opens a level above it. A level keeps, for every stored object first touched while it
// was open, the object as it was then, so that the level can be rolled back exactly, and so that
// an object changed back to what it was costs nothing durable.
class TStoreChanges
{
public:
    explicit TStoreChanges(TDBStorageCore& store);
    ~TStoreChanges();
    TStoreChanges(const TStoreChanges&) = delete;
    TStoreChanges& operator=(const TStoreChanges&) = delete;

    // The durable level: on while a journal takes the changes.
    void SetDurableLevel(bool on);
    bool HasDurableLevel() const { return FDurable; }

    void Begin();
    // The level's changes join the one below.
    void Commit();
    // Puts every object the level touched back as it was; ids handed out meanwhile stay used.
    void RollBack();
    // Open edit levels, without the durable one.
    int Depth() const;

    // The store's hooks.
    void Changing(TGlobalContainer& container, const TBasicDataObject& object, int position);
    void Inserted(TGlobalContainer& container, const TBasicDataObject& object);
    void Replacing(TGlobalContainer& container);

    // Whether the durable level holds any touched object.
    bool HasPending() const;
    // A container was emptied or refilled outside the object hooks: only a whole data file
    // takes that in.
    bool NeedsWholeFile() const { return FNeedsWholeFile; }
    // The store was replaced whole (a load, a restore): only a whole data file takes that in.
    void RequireWholeFile() { FNeedsWholeFile = FDurable; }
    // The journal payload of the durable level: the objects that differ from what they were,
    // whole, and those that are gone, with the last ids of the classes touched. Empty when
    // nothing differs. The level stays as it is until ClearDurable.
    QByteArray DurablePayload() const;
    void ClearDurable();

    // The innermost open level, for the notice of the session that commits it: every object it
    // touched that differs from what it was when the level opened, once, in the order first
    // touched, as stored now (null when gone) and its image from then (null when new); and the
    // classes it emptied or refilled whole.
    struct TLevelObject
    {
        int ClassId = 0;
        std::uint32_t Id = 0;
        const TBasicDataObject* Now = nullptr;
        const QByteArray* Before = nullptr;
    };
    std::vector<TLevelObject> InnermostObjects() const;
    std::vector<int> InnermostReplacedClasses() const;
    // The object one of those images holds.
    std::unique_ptr<TBasicDataObject> ObjectOfImage(int classId, const QByteArray& image) const;

    // Applies one payload to a store (replay at load). Throws EJournalRecord, store unchanged,
    // for a payload that does not read whole.
    static void Apply(TDBStorageCore& store, const QByteArray& payload, const QByteArray& dataSign);

private:
    struct Touched
    {
        std::uint16_t ClassId = 0;
        std::uint32_t Id = 0;
        bool Existed = false;
        QByteArray Before;
        int Position = -1;         // where it was when removed
        std::int64_t Removal = -1; // order of removal within the level
    };
    struct Level
    {
        std::vector<Touched> Objects;
        QHash<quint64, int> Index;
        QHash<int, std::uint32_t> LastIds;
        QSet<int> Replaced; // classes emptied or refilled whole
    };

    Level* Top();
    void Touch(TGlobalContainer& container, const TBasicDataObject* object, std::uint32_t id,
               int removedAt, std::uint32_t lastIdBefore);
    void RollBackLevel(Level& level);

    TDBStorageCore& FStore;
    std::vector<Level> FLevels;
    bool FDurable = false;
    bool FNeedsWholeFile = false;
    bool FSuspended = false;
    std::int64_t FRemovals = 0;
};

} // namespace Dbstorage
