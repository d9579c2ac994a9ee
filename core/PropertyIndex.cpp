/*
 * Keeps one process-wide table from property id to shared metadata, filled by registration and
 * read by lookup through the free functions at the end.
 */
#include "PropertyIndex.h"

#include "Exception.h"

using namespace Qt::StringLiterals;

const TObjectMetaProperty& TObjectPropertiesIndex::Register(unsigned id, int typeCode,
                                                            const QByteArray& versionSign,
                                                            const QByteArray& wmVersionSign)
{
    // The table has kMaxId + 1 slots, so 4096 is accepted and 4097 throws.
    if (id > kMaxId)
        throw ERangeError(u"Property id %1 is out of range"_s.arg(id));
    auto& entry = FTable[id];
    if (!entry)
        entry = std::make_unique<TObjectMetaProperty>(
            TObjectMetaProperty{typeCode, versionSign, wmVersionSign});
    // The reference stays valid as long as the index, because a filled slot is never replaced.
    return *entry;
}

const TObjectMetaProperty* TObjectPropertiesIndex::Find(unsigned id) const
{
    return id <= kMaxId ? FTable[id].get() : nullptr;
}

TObjectPropertiesIndex& ObjectPropertiesIndex()
{
    // Built on first use, so static initialisers in other source files can register safely.
    static TObjectPropertiesIndex index;
    return index;
}

const TObjectMetaProperty& RegisterMetaProperty(unsigned id, int typeCode,
                                                const QByteArray& versionSign,
                                                const QByteArray& wmVersionSign)
{
    return ObjectPropertiesIndex().Register(id, typeCode, versionSign, wmVersionSign);
}

const TObjectMetaProperty* GetMetaProperty(unsigned id)
{
    return ObjectPropertiesIndex().Find(id);
}
