#pragma once

#include "Exception.h"
#include "Stream.h"

#include <memory>
#include <vector>

// Base of the objects that TCommonContainer holds; destroyed through its virtual destructor.
class TObject
{
public:
    virtual ~TObject() = default;
};

// An ordered owning list of TObject items, found by identity. It always owns its items:
// RemovePointer hands the item back as a std::unique_ptr instead of leaving it unowned.
// Capacity grows in steps of 100 slots and is dropped on Clear.
class TCommonContainer
{
public:
    static constexpr int kGrowth = 100;

    TCommonContainer();
    virtual ~TCommonContainer() { TCommonContainer::Clear(); }
    TCommonContainer(const TCommonContainer&) = delete;
    TCommonContainer& operator=(const TCommonContainer&) = delete;

    // Lends the item at index; null outside 0..Count-1.
    TObject* getPointer(int index) const;
    // -1 when absent.
    int getIndex(const TObject* ptr) const;
    TObject* getFirst() const { return getPointer(0); }
    TObject* getLast() const { return getPointer(getZeroCount()); }
    int getCount() const { return static_cast<int>(FRecords.size()); }
    // The index of the last item; -1 when empty.
    int getZeroCount() const { return getCount() - 1; }
    int Capacity() const { return FSize; }
    bool Owns() const { return true; }

    int Add(std::unique_ptr<TObject> ptr);
    // Before the item at index; any other index appends.
    void Insert(std::unique_ptr<TObject> ptr, int index);
    // Removes and destroys the item; false when absent.
    bool Delete(const TObject* ptr);
    bool Delete(int index);
    // Removes the item without destroying it and hands it to the caller (empty when absent).
    std::unique_ptr<TObject> RemovePointer(const TObject* ptr);
    // Does nothing when either is outside 0..Count-1 or absent.
    void Swap(int index1, int index2);
    void Swap(const TObject* ptr1, const TObject* ptr2);
    // Destroys every item and drops the storage.
    void Clear();

    // The item at index checked to be a T: null stays null; another class throws EInvalidCast.
    template <typename T> T* ItemAs(int index) const
    {
        TObject* item = getPointer(index);
        if (!item)
            return nullptr;
        T* typed = dynamic_cast<T*>(item);
        if (!typed)
            throw EInvalidCast(QStringLiteral("Invalid class typecast"));
        return typed;
    }

private:
    std::vector<std::unique_ptr<TObject>> FRecords;
    int FSize = kGrowth;
};

// A container that would read and write its items as a stream; nothing implements it, so both
// operations throw EAbstractError.
class StreamedContainer : public TCommonContainer
{
public:
    virtual void LoadFromStream(TStream& stream);
    virtual void SaveToStream(TStream& stream);
};
