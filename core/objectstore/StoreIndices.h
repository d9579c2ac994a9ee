#pragma once

#include "Exception.h"

#include <cstdint>
#include <memory>
#include <vector>

class TBasicDataObject;

namespace Dbstorage {

// Every index is a vector addressed by the key itself, so its memory follows the highest key.
inline constexpr std::uint32_t kMaxIndexSize = 52428800;
inline constexpr std::size_t kIndexGrowthStep = 1000;

class EMaxIndexSizeExceeded : public Exception
{
public:
    EMaxIndexSizeExceeded();
};

// Throws EMaxIndexSizeExceeded for a key above kMaxIndexSize.
void CheckIndexKey(std::uint32_t key);
// The length, in whole growth steps, that covers key.
std::size_t GrownLength(std::size_t length, std::uint32_t key);

// Key to one item; never owns the items.
template <typename T>
class TSimpleIndex
{
public:
    virtual ~TSimpleIndex() = default;

    virtual T* Find(std::uint32_t key) const
    {
        return key < FItems.size() ? FItems[key] : nullptr;
    }
    // Throws EMaxIndexSizeExceeded before changing anything.
    virtual void Insert(std::uint32_t key, T* item)
    {
        CheckIndexKey(key);
        if (key >= FItems.size())
            FItems.resize(GrownLength(FItems.size(), key), nullptr);
        FItems[key] = item;
    }
    virtual void Remove(std::uint32_t key)
    {
        if (key < FItems.size())
            FItems[key] = nullptr;
    }
    virtual void Clear() { FItems.clear(); }
    virtual void Resize(std::size_t length) { FItems.resize(length, nullptr); }

    // Room for length entries without changing Length: growing up to it then moves nothing.
    void Reserve(std::size_t length) { FItems.reserve(length); }
    std::size_t Length() const { return FItems.size(); }
    std::size_t Capacity() const { return FItems.capacity(); }

private:
    std::vector<T*> FItems;
};

// The value of one unsigned-integer property to the objects holding it, in the order they were
// added; never owns the objects.
template <typename T>
class TMultiIndex
{
public:
    explicit TMultiIndex(std::uint32_t propertyId) : FPropertyId(propertyId) {}
    virtual ~TMultiIndex() = default;
    TMultiIndex(const TMultiIndex&) = delete;
    TMultiIndex& operator=(const TMultiIndex&) = delete;

    virtual T* Get(std::uint32_t key, std::size_t n) const
    {
        const Queue* q = QueueOf(key);
        return q && n < q->size() ? (*q)[n] : nullptr;
    }
    // Throws EMaxIndexSizeExceeded before changing anything.
    virtual T* Add(std::uint32_t key, T* object)
    {
        CheckIndexKey(key);
        if (key >= FQueues.size())
            FQueues.resize(GrownLength(FQueues.size(), key));
        auto& q = FQueues[key];
        if (!q) {
            q = std::make_unique<Queue>();
            // Room for up to three costs no more heap than one: the allocator's smallest block.
            q->reserve(3);
        }
        q->push_back(object);
        return object;
    }
    virtual void RemoveKey(std::uint32_t key)
    {
        if (key < FQueues.size())
            FQueues[key].reset();
    }
    virtual void RemoveAt(std::uint32_t key, std::size_t n)
    {
        Queue* q = QueueOf(key);
        if (q && n < q->size())
            q->erase(q->begin() + std::ptrdiff_t(n));
    }
    virtual void Remove(std::uint32_t key, const T* object)
    {
        if (Queue* q = QueueOf(key))
            std::erase(*q, object);
    }
    virtual void Clear() { FQueues.clear(); }
    virtual void Resize(std::size_t length) { FQueues.resize(length); }
    virtual std::uint32_t GetPropertyId() const { return FPropertyId; }
    virtual std::size_t Count(std::uint32_t key) const
    {
        const Queue* q = QueueOf(key);
        return q ? q->size() : 0;
    }

    std::size_t Length() const { return FQueues.size(); }

private:
    // Most keys hold one or two objects: a small vector beats a deque on memory.
    using Queue = std::vector<T*>;
    Queue* QueueOf(std::uint32_t key) const
    {
        return key < FQueues.size() ? FQueues[key].get() : nullptr;
    }

    std::uint32_t FPropertyId;
    std::vector<std::unique_ptr<Queue>> FQueues;
};

using TDataObjectsMultiIndex = TMultiIndex<TBasicDataObject>;

class TDBStorageCore;

// Objects of one or more classes by the integer value of one property, built on demand for
// look-ups by a number that is not the id. Later Build calls win on equal keys.
class TReverseSimpleIndex
{
public:
    // Build reads the containers of store.
    explicit TReverseSimpleIndex(const TDBStorageCore& store) : FStore(store) {}
    virtual ~TReverseSimpleIndex() = default;

    // Applies the same limit as the other indices: EMaxIndexSizeExceeded above kMaxIndexSize.
    virtual void Grow(std::uint32_t key);
    virtual void Clear();
    // Objects with a negative value or one above the limit raise EMaxIndexSizeExceeded; the
    // index then holds the objects added before.
    virtual void Build(int classId, std::uint32_t propertyId);
    virtual TBasicDataObject* Find(std::uint32_t key) const;

    std::size_t Length() const { return FItems.size(); }
    std::uint32_t HighestKey() const { return FHighestKey; }

private:
    const TDBStorageCore& FStore;
    std::vector<TBasicDataObject*> FItems;
    std::uint32_t FHighestKey = 0;
};

} // namespace Dbstorage
