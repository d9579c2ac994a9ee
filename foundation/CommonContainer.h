#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

template <typename T, typename Ptr> class CommonIterator;

// An ordered list of item pointers, found by identity. Who frees the items is fixed by the type:
// CommonContainer<T> owns its items (std::unique_ptr slots) and destroys them on Delete, Clear
// and destruction; BorrowingContainer<T> only lists items that something else owns. Taking an
// item out of an owning container (Remove, DetachAt) hands it back as a std::unique_ptr, so an
// item can never be freed twice. Positions are 32-bit; a position outside 0..Count-1 is
// reported (false, null, -1), never read.
template <typename T, typename Ptr = std::unique_ptr<T>> class CommonContainer
{
public:
    using Pointer = Ptr;
    using Iterator = CommonIterator<T, Ptr>;
    static constexpr bool kOwning = !std::is_pointer_v<Ptr>;

    CommonContainer() = default;
    virtual ~CommonContainer() { CommonContainer::Clear(); }
    CommonContainer(const CommonContainer&) = delete;
    CommonContainer& operator=(const CommonContainer&) = delete;

    static T* Raw(const Ptr& p)
    {
        if constexpr (kOwning)
            return p.get();
        else
            return p;
    }

    // The first slot holding item, -1 when absent.
    int IndexOf(const T* item) const
    {
        for (std::size_t i = 0; i < FItems.size(); ++i)
            if (Raw(FItems[i]) == item)
                return static_cast<int>(i);
        return -1;
    }

    // Lends the item at position; null outside 0..Count-1.
    T* Item(int position) const
    {
        return InRange(position) ? Raw(FItems[Index(position)]) : nullptr;
    }

    // Moves item to position; a position past the end (or negative) means the last one.
    bool SetIndex(const T* item, int position)
    {
        const int from = IndexOf(item);
        if (from < 0)
            return false;
        if (static_cast<unsigned>(position) > static_cast<unsigned>(Count() - 1))
            position = Count() - 1;
        if (position == from)
            return true;
        Ptr moving = std::move(FItems[Index(from)]);
        FItems.erase(FItems.begin() + from);
        FItems.insert(FItems.begin() + position, std::move(moving));
        return true;
    }

    Iterator First() const { return Iterator(this, 0); }
    Iterator Last() const { return Iterator(this, LastIndex()); }
    int Count() const { return static_cast<int>(FItems.size()); }
    int LastIndex() const { return Count() - 1; }
    bool OwnsItems() const { return kOwning; }

    // Appends (no duplicate check, null accepted) and returns the new position.
    int Add(Ptr item)
    {
        FItems.push_back(std::move(item));
        return LastIndex();
    }

    // Before the slot at position; any other position (negative included) appends.
    void Insert(Ptr item, int position)
    {
        if (static_cast<unsigned>(position) < static_cast<unsigned>(Count()))
            FItems.insert(FItems.begin() + position, std::move(item));
        else
            FItems.push_back(std::move(item));
    }

    // Removes the slot; an owning container destroys the item.
    bool Delete(const T* item) { return Delete(IndexOf(item)); }
    bool Delete(int position)
    {
        if (!InRange(position))
            return false;
        FItems.erase(FItems.begin() + position);
        return true;
    }

    // Removes the slot without destroying the item; the caller receives it (empty when absent).
    Ptr Remove(const T* item) { return Remove(IndexOf(item)); }
    Ptr Remove(int position)
    {
        if (!InRange(position))
            return Ptr();
        Ptr taken = std::move(FItems[Index(position)]);
        FItems.erase(FItems.begin() + position);
        return taken;
    }

    // Empties the slot, which stays (Count is unchanged); the caller receives the item.
    Ptr DetachAt(int position)
    {
        if (!InRange(position))
            return Ptr();
        return std::exchange(FItems[Index(position)], Ptr());
    }

    bool Move(const T* item, const T* target)
    {
        const int from = IndexOf(item);
        const int to = IndexOf(target);
        return from >= 0 && to >= 0 && MoveIndex(from, to);
    }
    bool Move(const T* item, int position)
    {
        const int from = IndexOf(item);
        return from >= 0 && MoveIndex(from, position);
    }

    // The item ends just before the one that stood at to: at to - 1 moving forward, at to moving
    // backward. False for equal positions, a position out of range or an empty slot.
    bool MoveIndex(int from, int to)
    {
        if (from == to || !InRange(from) || !InRange(to) || !Raw(FItems[Index(from)]) ||
            !Raw(FItems[Index(to)]))
            return false;
        Ptr moving = std::move(FItems[Index(from)]);
        FItems.erase(FItems.begin() + from);
        FItems.insert(FItems.begin() + (from < to ? to - 1 : to), std::move(moving));
        return true;
    }

    bool Swap(const T* item1, const T* item2)
    {
        const int a = IndexOf(item1);
        const int b = IndexOf(item2);
        if (a < 0 || b < 0)
            return false;
        std::swap(FItems[Index(a)], FItems[Index(b)]);
        return true;
    }

    // Lists every item of other too; only a borrowing container can share items.
    template <typename OtherPtr>
    void AddAll(const CommonContainer<T, OtherPtr>& other) requires(!kOwning)
    {
        for (int i = 0; i < other.Count(); ++i)
            Add(other.Item(i));
    }

    // Destroys (when owning) every item, first to last, then removes all slots.
    void Clear()
    {
        if constexpr (kOwning)
            for (Ptr& p : FItems)
                p.reset();
        FItems.clear();
    }

    // Replaces the item at position; the item it replaces goes back to the caller.
    Ptr Replace(int position, Ptr item)
    {
        if (!InRange(position))
            return item;
        return std::exchange(FItems[Index(position)], std::move(item));
    }

private:
    bool InRange(int position) const { return position >= 0 && position < Count(); }
    static std::size_t Index(int position) { return static_cast<std::size_t>(position); }

    std::vector<Ptr> FItems;
};

// A container of items owned elsewhere.
template <typename T> using BorrowingContainer = CommonContainer<T, T*>;

// A position in a container, which it neither owns nor keeps alive. An iterator over an empty
// container sits at -1; a negative position over a non-empty one moves to 0 when used.
template <typename T, typename Ptr> class CommonIterator
{
public:
    using Container = CommonContainer<T, Ptr>;

    CommonIterator(const Container* container, int position)
        : FContainer(container), FPosition(position)
    {}
    virtual ~CommonIterator() = default;

    // Stores item into this iterator's slot; the replaced item goes back to the caller.
    Ptr Assign(Ptr item)
    {
        Normalize();
        return const_cast<Container*>(FContainer)->Replace(FPosition, std::move(item));
    }
    // Stores the other iterator's current item here: only where items are borrowed.
    void Assign(const CommonIterator& other) requires(!Container::kOwning)
    {
        Assign(other.Current());
    }

    T* Current() const
    {
        Normalize();
        return FContainer->Count() == 0 ? nullptr : FContainer->Item(FPosition);
    }
    T* CurrentUnchecked() const
    {
        Normalize();
        return FContainer->Item(FPosition);
    }

    bool Next()
    {
        Normalize();
        if (FPosition >= FContainer->LastIndex())
            return false;
        ++FPosition;
        return true;
    }
    bool Prior()
    {
        if (FPosition < 1)
            return false;
        --FPosition;
        return true;
    }

    friend bool operator==(const CommonIterator& a, const CommonIterator& b)
    {
        return a.FPosition == b.FPosition;
    }
    friend auto operator<=>(const CommonIterator& a, const CommonIterator& b)
    {
        return a.FPosition <=> b.FPosition;
    }

    bool IsFirst() const { return FPosition == 0; }
    bool IsLast() const { return FPosition == FContainer->LastIndex(); }
    int Position() const { return FPosition; }

private:
    void Normalize() const
    {
        if (FContainer->Count() == 0)
            FPosition = -1;
        else if (FPosition < 0)
            FPosition = 0;
    }

    const Container* FContainer;
    mutable int FPosition;
};
