#pragma once

#include "Exception.h"
#include "PagedVector.h"

#include <cstdint>
#include <memory>
#include <vector>

class TBasicDataObject;

namespace Dbstorage {

// Every index is addressed by the key itself, in pages (PagedVector): its memory follows the keys
// in use, and a key up to the limit costs a page, not a vector reaching up to it.
inline constexpr std::uint32_t kMaxIndexSize = 52428800;
inline constexpr std::size_t kIndexGrowthStep = 1000;

class EMaxIndexSizeExceeded : public Exception
{
public:
    EMaxIndexSizeExceeded();
};

// Throws EMaxIndexSizeExceeded for a key above kMaxIndexSize.
void CheckIndexKey(std::uint32_t key);
// The length, in whole growth steps, that covers key. Lengths cost no memory of their own.
std::size_t GrownLength(std::size_t length, std::uint32_t key);

// Key to one item; never owns the items.
template <typename T> class TSimpleIndex
{
public:
    TSimpleIndex() = default;
    virtual ~TSimpleIndex() = default;
    TSimpleIndex(TSimpleIndex&&) noexcept = default;
    TSimpleIndex& operator=(TSimpleIndex&&) noexcept = default;

    virtual T* Find(std::uint32_t key) const
    {
        T* const* slot = FItems.Find(key);
        return slot ? *slot : nullptr;
    }
    // Throws EMaxIndexSizeExceeded before changing anything.
    virtual void Insert(std::uint32_t key, T* item)
    {
        CheckIndexKey(key);
        if (key >= FItems.Length())
            FItems.Resize(GrownLength(FItems.Length(), key));
        FItems.At(key) = item;
    }
    virtual void Remove(std::uint32_t key)
    {
        if (T** slot = FItems.Find(key))
            *slot = nullptr;
    }
    virtual void Clear() { FItems.Clear(); }
    virtual void Resize(std::size_t length) { FItems.Resize(length); }

    // Room in the page table for length entries: growing up to it then moves nothing.
    void Reserve(std::size_t length) { FItems.Reserve(length); }
    std::size_t Length() const { return FItems.Length(); }
    // Entries with memory behind them.
    std::size_t Capacity() const { return FItems.Capacity(); }

private:
    PagedVector<T*> FItems;
};

// The value of one unsigned-integer property to the objects holding it, in the order they were
// added; never owns the objects.
template <typename T> class TMultiIndex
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
        if (key >= FQueues.Length())
            FQueues.Resize(GrownLength(FQueues.Length(), key));
        auto& q = FQueues.At(key);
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
        if (auto* slot = FQueues.Find(key))
            slot->reset();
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
    virtual void Clear() { FQueues.Clear(); }
    virtual void Resize(std::size_t length) { FQueues.Resize(length); }
    virtual std::uint32_t GetPropertyId() const { return FPropertyId; }
    virtual std::size_t Count(std::uint32_t key) const
    {
        const Queue* q = QueueOf(key);
        return q ? q->size() : 0;
    }

    std::size_t Length() const { return FQueues.Length(); }

private:
    // Most keys hold one or two objects: a small vector beats a deque on memory.
    using Queue = std::vector<T*>;
    Queue* QueueOf(std::uint32_t key) const
    {
        const auto* slot = FQueues.Find(key);
        return slot ? slot->get() : nullptr;
    }

    std::uint32_t FPropertyId;
    PagedVector<std::unique_ptr<Queue>> FQueues;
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

    std::size_t Length() const { return FItems.Length(); }
    std::uint32_t HighestKey() const { return FHighestKey; }

private:
    const TDBStorageCore& FStore;
    PagedVector<TBasicDataObject*> FItems;
    std::uint32_t FHighestKey = 0;
};

} // namespace Dbstorage
