/*
 * Checks and sizes keys for the paged indices, and fills the reverse index, which maps a
 * property's integer value to its object. Build reads one container's objects in order; each value
 * is range-checked, Grow extends the length over it, and the object goes into its slot. Find
 * answers from the slots, up to the highest key built.
 */
#include "StoreIndices.h"

#include "DBStorageCore.h"
#include "DataObject.h"
#include "GlobalContainer.h"
#include "IntegerText.h"
#include "Properties.h"

using namespace Qt::StringLiterals;

namespace Dbstorage {

EMaxIndexSizeExceeded::EMaxIndexSizeExceeded()
    : Exception(u"Max index size (%1) exceeded."_s.arg(kMaxIndexSize))
{}

void CheckIndexKey(std::uint32_t key)
{
    if (key > kMaxIndexSize)
        throw EMaxIndexSizeExceeded();
}

std::size_t GrownLength(std::size_t length, std::uint32_t key)
{
    if (key < length)
        return length;
    const std::size_t missing = std::size_t(key) + 1 - length;
    // Rounds up to whole steps: length 1000 and key 2500 miss 1501 entries, which takes 2 steps
    // and gives 3000.
    const std::size_t steps = (missing + kIndexGrowthStep - 1) / kIndexGrowthStep;
    return length + steps * kIndexGrowthStep;
}

void TReverseSimpleIndex::Grow(std::uint32_t key)
{
    CheckIndexKey(key);
    FItems.Resize(GrownLength(FItems.Length(), key));
}

void TReverseSimpleIndex::Clear()
{
    FItems.Clear();
    FHighestKey = 0;
}

void TReverseSimpleIndex::Build(int classId, std::uint32_t propertyId)
{
    const TGlobalContainer* container = FStore.FindContainer(classId);
    if (!container || container->GetCount() == 0)
        return;
    // The position is looked up in the first object only and then used for all, so the container's
    // objects must share one property order.
    const int position = container->GetObject(0)->IndexOfProperty(propertyId);
    if (position < 0)
        return;
    for (int i = 0; i < container->GetCount(); ++i) {
        TBasicDataObject* object = container->GetObject(i);
        std::int64_t value = 0;
        try {
            value = TextToInt64(object->GetProperty(position)->GetAsString());
        } catch (const EConvertError&) {
            // Text that TextToInt64 rejects ends the build with the same exception as a number out
            // of range.
            throw EMaxIndexSizeExceeded();
        }
        // A negative number would wrap to a key in the billions: refuse it like an oversized one.
        if (value < 0 || value > kMaxIndexSize)
            throw EMaxIndexSizeExceeded();
        const auto key = std::uint32_t(value);
        Grow(key);
        FItems.At(key) = object;
        FHighestKey = std::max(FHighestKey, key);
    }
}

TBasicDataObject* TReverseSimpleIndex::Find(std::uint32_t key) const
{
    if (key > FHighestKey)
        return nullptr;
    TBasicDataObject* const* slot = FItems.Find(key);
    return slot ? *slot : nullptr;
}

} // namespace Dbstorage
