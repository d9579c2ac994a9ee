#pragma once

#include "DocItem.h"

// A property of an item by its place in the item's list. It has no storage: Names is an empty
// base of Item that holds only such members, all at the base's own address, so the member finds
// its item from where it is. Reading costs a look-up; changing a value makes the item's own copy,
// unless the value is already what it would be set to.
template <typename P, int Index, typename Names, typename Item> class TNamedProperty
{
public:
    TNamedProperty() = default;
    TNamedProperty(const TNamedProperty&) = delete;
    TNamedProperty& operator=(const TNamedProperty&) = delete;

    static constexpr int kIndex = Index;

    const P& Get() const { return static_cast<const P&>(ItemOf().GetProperty(Index)); }
    operator const P&() const { return Get(); }
    // For a side of a group read like a pointer: Padding.Left->GetValue().
    const TNamedProperty* operator->() const { return this; }
    P& Own() const { return static_cast<P&>(const_cast<Item&>(ItemOf()).MutableProperty(Index)); }

    auto GetValue() const { return Get().GetValue(); }
    auto RawValue() const { return Get().RawValue(); }
    auto Unit() const { return Get().Unit(); }
    auto Code() const { return Get().Code(); }
    auto IsOn() const { return Get().IsOn(); }
    decltype(auto) Text() const { return Get().Text(); }
    auto ColorRef() const { return Get().ColorRef(); }
    auto GetRadians() const { return Get().GetRadians(); }
    auto GetDegrees() const { return Get().GetDegrees(); }
    QString GetAsString() const { return Get().GetAsString(); }
    const QString& Name() const { return Get().Name(); }

    void Parse(const QString& text) const { Own().Parse(text); }
    void Assign(const TTagProperty& other) const { Own().Assign(other); }
    void SetValue(double value) const
    {
        if (Get().RawValue() != value)
            Own().SetValue(value);
    }
    void SetCode(std::uint32_t code) const
    {
        if (Get().Code() != code)
            Own().SetCode(code);
    }
    void LinkFollowing(int count) const { Own().LinkFollowing(count); }

private:
    const Item& ItemOf() const
    {
        return static_cast<const Item&>(*reinterpret_cast<const Names*>(this));
    }
};

// Count properties of one kind in a row, by name, read as pointers (see TNamedProperty).
template <typename P, int First, int Count, typename Names, typename Item> class TNamedPropertyRange
{
public:
    TNamedPropertyRange() = default;
    TNamedPropertyRange(const TNamedPropertyRange&) = delete;
    TNamedPropertyRange& operator=(const TNamedPropertyRange&) = delete;

    static constexpr int kFirst = First;

    class Iterator
    {
    public:
        Iterator(const Item& item, int n) : FItem(&item), FIndex(n) {}
        const P* operator*() const { return static_cast<const P*>(&FItem->GetProperty(FIndex)); }
        Iterator& operator++()
        {
            ++FIndex;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return FIndex != other.FIndex; }

    private:
        const Item* FItem;
        int FIndex;
    };

    static constexpr std::size_t size() { return std::size_t(Count); }
    Iterator begin() const { return {ItemOf(), First}; }
    Iterator end() const { return {ItemOf(), First + Count}; }
    const P* operator[](std::size_t i) const
    {
        return static_cast<const P*>(&ItemOf().GetProperty(First + int(i)));
    }

private:
    const Item& ItemOf() const
    {
        return static_cast<const Item&>(*reinterpret_cast<const Names*>(this));
    }
};

// A length with its four sides, the sides linked to it, by name (see TNamedProperty).
template <int First, typename Names, typename Item> struct TNamedSides
{
    template <int I> using Side = TNamedProperty<TScalarProperty, First + I, Names, Item>;
    static constexpr int kFirst = First;
    [[no_unique_address]] Side<0> All;
    [[no_unique_address]] Side<1> Top;
    [[no_unique_address]] Side<2> Left;
    [[no_unique_address]] Side<3> Bottom;
    [[no_unique_address]] Side<4> Right;
};
