#pragma once

#include "DataObject.h"
#include "DateTime.h"
#include "FvDataVersions.h"
#include "Properties.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

// The declaration engine of the invoicing data classes. A class is data: a table of its
// properties (id, kind, default, the first invoicing and sales-and-warehouse data versions that
// store it, the caption key of its column) and a table of the lists and sub-objects it owns.
// One constructor walks both: the properties always, in table order; the owned objects only
// when the object is not built bare (the form in which the storage keeps every table), except
// those declared to exist even then.

enum class FvKind : std::uint8_t
{
    Varchar,
    Text,
    UnsignedInteger,
    Integer,
    Boolean,
    Byte,
    Double,
    Currency,
    Date,
    DateTime,
    Time
};

template <FvKind K> struct FvKindProperty;
template <> struct FvKindProperty<FvKind::Varchar>
{
    using Type = TVarcharProperty;
};
template <> struct FvKindProperty<FvKind::Text>
{
    using Type = TTextProperty;
};
template <> struct FvKindProperty<FvKind::UnsignedInteger>
{
    using Type = TUnsignedIntegerProperty;
};
template <> struct FvKindProperty<FvKind::Integer>
{
    using Type = TIntegerProperty;
};
template <> struct FvKindProperty<FvKind::Boolean>
{
    using Type = TBooleanProperty;
};
template <> struct FvKindProperty<FvKind::Byte>
{
    using Type = TByteProperty;
};
template <> struct FvKindProperty<FvKind::Double>
{
    using Type = TDoubleProperty;
};
template <> struct FvKindProperty<FvKind::Currency>
{
    using Type = TCurrencyProperty;
};
template <> struct FvKindProperty<FvKind::Date>
{
    using Type = TDateProperty;
};
template <> struct FvKindProperty<FvKind::DateTime>
{
    using Type = TDateTimeProperty;
};
template <> struct FvKindProperty<FvKind::Time>
{
    using Type = TTimeProperty;
};

// One row of a class's property table, written with the builders of FvProp.
struct FvPropertyDecl
{
    std::uint16_t Id = 0;
    FvKind Kind = FvKind::UnsignedInteger;
    // The default of a number kind; a Currency default counts whole units.
    double Number = 0;
    // The default of a text kind; null is the empty text.
    const char16_t* Text = nullptr;
    // A Date whose default is the day the object is made.
    bool Today = false;
    FvVersion SinceA = FvVersion::None;
    WmVersion SinceB = WmVersion::None;
    // The key of the column's caption in the "DBALIASES" language section; null for none.
    const char* Alias = nullptr;

    constexpr FvPropertyDecl Since(FvVersion a, WmVersion b) const
    {
        FvPropertyDecl d = *this;
        d.SinceA = a;
        d.SinceB = b;
        return d;
    }
    constexpr FvPropertyDecl Caption(const char* key) const
    {
        FvPropertyDecl d = *this;
        d.Alias = key;
        return d;
    }
};

struct FvProp
{
    static constexpr FvPropertyDecl Varchar(std::uint16_t id, const char16_t* text = nullptr)
    {
        return {id, FvKind::Varchar, 0, text};
    }
    static constexpr FvPropertyDecl Text(std::uint16_t id, const char16_t* text = nullptr)
    {
        return {id, FvKind::Text, 0, text};
    }
    static constexpr FvPropertyDecl UInt(std::uint16_t id, double value = 0)
    {
        return {id, FvKind::UnsignedInteger, value};
    }
    static constexpr FvPropertyDecl Int(std::uint16_t id, double value = 0)
    {
        return {id, FvKind::Integer, value};
    }
    static constexpr FvPropertyDecl Bool(std::uint16_t id, bool value = false)
    {
        return {id, FvKind::Boolean, value ? 1.0 : 0.0};
    }
    static constexpr FvPropertyDecl Byte(std::uint16_t id, double value = 0)
    {
        return {id, FvKind::Byte, value};
    }
    static constexpr FvPropertyDecl Double(std::uint16_t id, double value = 0)
    {
        return {id, FvKind::Double, value};
    }
    static constexpr FvPropertyDecl Money(std::uint16_t id, double units = 0)
    {
        return {id, FvKind::Currency, units};
    }
    static constexpr FvPropertyDecl Date(std::uint16_t id) { return {id, FvKind::Date}; }
    static constexpr FvPropertyDecl DateToday(std::uint16_t id)
    {
        return {id, FvKind::Date, 0, nullptr, true};
    }
    static constexpr FvPropertyDecl DateTime(std::uint16_t id) { return {id, FvKind::DateTime}; }
    static constexpr FvPropertyDecl Time(std::uint16_t id) { return {id, FvKind::Time}; }
};

// One object a class owns: a list (with the items' properties that hold the owner's id and
// class id) or a sub-object (with the owner's property that links it).
struct FvOwnedDecl
{
    using TMake = std::unique_ptr<TBasicDataObject> (*)(TBasicDataObject* owner,
                                                        const FvOwnedDecl& decl);
    TMake Make = nullptr;
    // The list's item class id, or the sub-object's class id.
    std::uint16_t ClassId = 0;
    std::uint16_t LinkColumn = 0;
    // Lists only; 0 when the items keep no owner class id.
    std::uint16_t ParentTypeColumn = 0;
    // Sub-objects only: it stands for a stored object of its own table.
    bool Referential = false;
    bool IsList = false;
    // Made also for a bare owner: part of what the class always is.
    bool EvenBare = false;
};

constexpr FvOwnedDecl FvEvenBare(FvOwnedDecl decl)
{
    decl.EvenBare = true;
    return decl;
}

template <std::size_t N>
constexpr std::array<FvOwnedDecl, N> FvAllEvenBare(std::array<FvOwnedDecl, N> table)
{
    for (FvOwnedDecl& d : table)
        d.EvenBare = true;
    return table;
}

template <class TList>
constexpr FvOwnedDecl FvList(std::uint16_t itemClassId, std::uint16_t linkColumn,
                             std::uint16_t parentTypeColumn = 0)
{
    return {[](TBasicDataObject* owner, const FvOwnedDecl& d) -> std::unique_ptr<TBasicDataObject> {
                return std::make_unique<TList>(owner, d.LinkColumn, d.ParentTypeColumn);
            },
            itemClassId,
            linkColumn,
            parentTypeColumn,
            false,
            true};
}

template <class TObject>
constexpr FvOwnedDecl FvSubObject(std::uint16_t classId, std::uint16_t linkColumn,
                                  bool referential = false)
{
    return {[](TBasicDataObject* owner, const FvOwnedDecl& d) -> std::unique_ptr<TBasicDataObject> {
                return std::make_unique<TObject>(owner, d.LinkColumn, false, d.Referential);
            },
            classId,
            linkColumn,
            0,
            referential,
            false};
}

// What the engine needs of a class.
struct FvClassDecl
{
    std::uint16_t ClassId = 0;
    std::span<const FvPropertyDecl> Properties;
    std::span<const FvOwnedDecl> Owned;
};

// The day that a Date property of default "today" takes; the local date unless a test sets
// another source. Null restores the local date.
using FvTodaySource = TDateTime (*)();
void SetFvTodaySource(FvTodaySource source);
TDateTime FvToday();

// Where a class's properties and owned-object slots lie in its objects' blocks, worked out once
// per class from its table.
struct FvLayout;

// The base of every declared invoicing class. Its properties live in one block that the object
// owns (one allocation for all of them), at offsets that the class's table fixes, so the object
// keeps no pointer per property; owned lists and sub-objects are its children, each also
// reachable through its slot.
class FvDataObject : public TBasicDataObject
{
public:
    ~FvDataObject() override;

    const FvClassDecl& Declaration() const;
    // The owned object of a slot (table order); null for a bare object.
    TBasicDataObject* OwnedObject(int slot) const;

protected:
    FvDataObject(const FvClassDecl& decl, TBasicDataObject* owner, int linkColumn, bool bare,
                 bool referential);

    TObjectProperty& PropertyAt(int index) const { return *FProperties[std::size_t(index)]; }

private:
    void DeclareProperties();
    void CreateOwned(bool bare);
    TBasicDataObject** OwnedSlots() const;
    void DestroyProperties();

    const FvLayout& FLayout;
    std::byte* FBlock = nullptr;
};

namespace FvDetail {

constexpr int IndexOf(std::span<const FvPropertyDecl> table, unsigned id)
{
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].Id == id)
            return int(i);
    return -1;
}

} // namespace FvDetail

// Joins a base class's table and a derived class's own rows: the derived table starts with the
// base's, so a base class finds its properties and owned objects at the same positions in every
// object of a derived class.
template <class T, std::size_t N, std::size_t M>
constexpr std::array<T, N + M> FvJoin(const std::array<T, N>& base, const T (&own)[M])
{
    std::array<T, N + M> all{};
    for (std::size_t i = 0; i < N; ++i)
        all[i] = base[i];
    for (std::size_t i = 0; i < M; ++i)
        all[N + i] = own[i];
    return all;
}

template <class T, std::size_t N, std::size_t M>
constexpr std::array<T, N + M> FvJoin(const T (&base)[N], const T (&own)[M])
{
    std::array<T, N> first{};
    for (std::size_t i = 0; i < N; ++i)
        first[i] = base[i];
    return FvJoin(first, own);
}

namespace FvDetail {

template <class Base> constexpr bool ExtendsTable(std::span<const FvPropertyDecl> derived)
{
    if constexpr (requires { Base::kProperties; }) {
        const std::span<const FvPropertyDecl> base(Base::kProperties);
        if (base.size() > derived.size())
            return false;
        for (std::size_t i = 0; i < base.size(); ++i)
            if (base[i].Id != derived[i].Id || base[i].Kind != derived[i].Kind)
                return false;
    }
    return true;
}

} // namespace FvDetail

// A declared class: Self gives kClassId, kProperties (its table) and Decl() (the table with the
// owned objects, defined beside the class). P<id>() is the property of that id with its kind's
// type, found at compile time. A class derived from another declared class (Base) starts its
// tables with the base's (FvJoin) and hands its own declaration down through the constructor
// that takes one, so the one constructor of FvDataObject builds the whole object.
template <class Self, class Base = FvDataObject> class FvClass : public Base
{
public:
    template <unsigned Id> auto& P() const
    {
        constexpr int index = FvDetail::IndexOf(Self::kProperties, Id);
        static_assert(index >= 0, "the class declares no property of this id");
        using TProperty = typename FvKindProperty<Self::kProperties[index].Kind>::Type;
        return static_cast<TProperty&>(this->PropertyAt(index));
    }

protected:
    FvClass(TBasicDataObject* owner, int linkColumn, bool bare, bool referential)
        : FvClass(Self::Decl(), owner, linkColumn, bare, referential)
    {}
    // For a class that is itself a base: the most derived class's declaration.
    FvClass(const FvClassDecl& decl, TBasicDataObject* owner, int linkColumn, bool bare,
            bool referential)
        : Base(decl, owner, linkColumn, bare, referential)
    {
        static_assert(FvDetail::ExtendsTable<Base>(Self::kProperties),
                      "a derived table starts with its base's");
    }
    template <class T> T* Owned(int slot) const { return static_cast<T*>(this->OwnedObject(slot)); }
};
