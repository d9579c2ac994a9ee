/*
 * Slow path of registration: on the first use of an id it allocates the shared metadata, and a
 * later call returns the stored entry unchanged.
 */
#include "PropertyIndex.h"

#include "Exception.h"

using namespace Qt::StringLiterals;

constinit TObjectPropertiesIndex TObjectPropertiesIndex::FInstance;

const TObjectMetaProperty& TObjectPropertiesIndex::RegisterNew(unsigned id, int typeCode,
                                                               const QByteArray& versionSign,
                                                               const QByteArray& wmVersionSign)
{
    // Id 4096 still passes, because the table has kMaxId + 1 slots.
    if (id > kMaxId)
        throw ERangeError(u"Property id %1 is out of range"_s.arg(id));
    auto& entry = FTable[id];
    if (!entry)
        entry = std::make_unique<TObjectMetaProperty>(
            TObjectMetaProperty{typeCode, versionSign, wmVersionSign});
    return *entry;
}
