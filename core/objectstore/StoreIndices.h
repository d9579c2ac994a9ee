#pragma once

#include "Exception.h"
#include "PagedVector.h"

#include <algorithm>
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

// The objects filed under one key, in ascending order of their ids: the order the objects were
// stored in, which a reload of the file gives back, so an object filed again after an update or a
// roll-back takes its old place instead of going last. Most keys hold one object: it sits in the
// entry itself, so neither a look-up nor the entry costs a block of its own; more move to the heap.
template <typename T> class TKeyQueue
{
public:
    TKeyQueue() = default;
    ~TKeyQueue() { Release(); }
    TKeyQueue(TKeyQueue&& other) noexcept { Take(other); }
    TKeyQueue& operator=(TKeyQueue&& other) noexcept
    {
        if (this != &other) {
            Release();
            Take(other);
        }
        return *this;
    }
    TKeyQueue(const TKeyQueue&) = delete;
    TKeyQueue& operator=(const TKeyQueue&) = delete;

    std::size_t size() const { return FSize; }
    T* operator[](std::size_t n) const { return FCapacity == 0 ? FOne : FMany[n]; }
    // An object stored last has the highest id: it goes to the end without a search.
    void insert_ordered(T* object)
    {
        if (FSize == 0 && FCapacity == 0) {
            FOne = object;
            FSize = 1;
            return;
        }
        if (FCapacity == 0 || FSize == FCapacity)
            Grow();
        T** data = FMany;
        T** at = data + FSize;
        if (FSize > 0 && object->Id() < data[FSize - 1]->Id())
            at = std::upper_bound(data, data + FSize, object,
                                  [](const T* a, const T* b) { return a->Id() < b->Id(); });
        std::copy_backward(at, data + FSize, data + FSize + 1);
        *at = object;
        ++FSize;
    }
    void erase(std::size_t n)
    {
        T** data = Data();
        std::copy(data + n + 1, data + FSize, data + n);
        --FSize;
    }
    void erase_all(const T* object)
    {
        T** data = Data();
        FSize = std::uint32_t(std::remove(data, data + FSize, object) - data);
    }
    void clear()
    {
        Release();
        FOne = nullptr;
        FSize = 0;
        FCapacity = 0;
    }

private:
    T** Data() { return FCapacity == 0 ? &FOne : FMany; }
    void Grow()
    {
        const std::uint32_t capacity = FCapacity == 0 ? 4 : FCapacity * 2;
        T** grown = new T*[capacity];
        std::copy(Data(), Data() + FSize, grown);
        Release();
        FMany = grown;
        FCapacity = capacity;
    }
    void Release()
    {
        if (FCapacity != 0)
            delete[] FMany;
    }
    void Take(TKeyQueue& other)
    {
        FOne = other.FOne;
        FSize = other.FSize;
        FCapacity = other.FCapacity;
        other.FOne = nullptr;
        other.FSize = 0;
        other.FCapacity = 0;
    }

    // FOne while the capacity is 0, else FMany.
    union {
        T* FOne = nullptr;
        T** FMany;
    };
    std::uint32_t FSize = 0;
    std::uint32_t FCapacity = 0;
};

// The value of one unsigned-integer property to the objects holding it, in ascending order of
// their ids (see TKeyQueue); never owns the objects.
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
        FQueues.At(key).insert_ordered(object);
        return object;
    }
    virtual void RemoveKey(std::uint32_t key)
    {
        if (Queue* q = FQueues.Find(key))
            q->clear();
    }
    virtual void RemoveAt(std::uint32_t key, std::size_t n)
    {
        Queue* q = FQueues.Find(key);
        if (q && n < q->size())
            q->erase(n);
    }
    virtual void Remove(std::uint32_t key, const T* object)
    {
        if (Queue* q = FQueues.Find(key))
            q->erase_all(object);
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
    using Queue = TKeyQueue<T>;
    const Queue* QueueOf(std::uint32_t key) const { return FQueues.Find(key); }

    std::uint32_t FPropertyId;
    PagedVector<Queue> FQueues;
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
