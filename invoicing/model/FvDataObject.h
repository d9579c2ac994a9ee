#pragma once

#include "DataObject.h"
#include "DateTime.h"
#include "FvDataVersions.h"
#include "Properties.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

// The declaration engine of the invoicing data classes. A class is data: a table of its
// properties (id, kind, default, the first invoicing and sales-and-warehouse data versions that
// store it, the caption key of its column) and a table of the lists and sub-objects it owns.
// One constructor walks both: the properties always, in table order; the owned objects only
// when the object is not built bare (the form in which the storage keeps every table).

enum class TFvKind : std::uint8_t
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
    DateTime
};

template <TFvKind K> struct TFvKindProperty;
template <> struct TFvKindProperty<TFvKind::Varchar>
{
    using Type = TVarcharProperty;
};
template <> struct TFvKindProperty<TFvKind::Text>
{
    using Type = TTextProperty;
};
template <> struct TFvKindProperty<TFvKind::UnsignedInteger>
{
    using Type = TUnsignedIntegerProperty;
};
template <> struct TFvKindProperty<TFvKind::Integer>
{
    using Type = TIntegerProperty;
};
template <> struct TFvKindProperty<TFvKind::Boolean>
{
    using Type = TBooleanProperty;
};
template <> struct TFvKindProperty<TFvKind::Byte>
{
    using Type = TByteProperty;
};
template <> struct TFvKindProperty<TFvKind::Double>
{
    using Type = TDoubleProperty;
};
template <> struct TFvKindProperty<TFvKind::Currency>
{
    using Type = TCurrencyProperty;
};
template <> struct TFvKindProperty<TFvKind::Date>
{
    using Type = TDateProperty;
};
template <> struct TFvKindProperty<TFvKind::DateTime>
{
    using Type = TDateTimeProperty;
};

// One row of a class's property table, written with the builders of FvProp.
struct TFvPropertyDecl
{
    std::uint16_t Id = 0;
    TFvKind Kind = TFvKind::UnsignedInteger;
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

    constexpr TFvPropertyDecl Since(FvVersion a, WmVersion b) const
    {
        TFvPropertyDecl d = *this;
        d.SinceA = a;
        d.SinceB = b;
        return d;
    }
    constexpr TFvPropertyDecl Caption(const char* key) const
    {
        TFvPropertyDecl d = *this;
        d.Alias = key;
        return d;
    }
};

struct FvProp
{
    static constexpr TFvPropertyDecl Varchar(std::uint16_t id, const char16_t* text = nullptr)
    {
        return {id, TFvKind::Varchar, 0, text};
    }
    static constexpr TFvPropertyDecl Text(std::uint16_t id, const char16_t* text = nullptr)
    {
        return {id, TFvKind::Text, 0, text};
    }
    static constexpr TFvPropertyDecl UInt(std::uint16_t id, double value = 0)
    {
        return {id, TFvKind::UnsignedInteger, value};
    }
    static constexpr TFvPropertyDecl Int(std::uint16_t id, double value = 0)
    {
        return {id, TFvKind::Integer, value};
    }
    static constexpr TFvPropertyDecl Bool(std::uint16_t id, bool value = false)
    {
        return {id, TFvKind::Boolean, value ? 1.0 : 0.0};
    }
    static constexpr TFvPropertyDecl Byte(std::uint16_t id, double value = 0)
    {
        return {id, TFvKind::Byte, value};
    }
    static constexpr TFvPropertyDecl Double(std::uint16_t id, double value = 0)
    {
        return {id, TFvKind::Double, value};
    }
    static constexpr TFvPropertyDecl Money(std::uint16_t id, double units = 0)
    {
        return {id, TFvKind::Currency, units};
    }
    static constexpr TFvPropertyDecl Date(std::uint16_t id) { return {id, TFvKind::Date}; }
    static constexpr TFvPropertyDecl DateToday(std::uint16_t id)
    {
        return {id, TFvKind::Date, 0, nullptr, true};
    }
    static constexpr TFvPropertyDecl DateTime(std::uint16_t id) { return {id, TFvKind::DateTime}; }
};

// One object a class owns: a list (with the items' properties that hold the owner's id and
// class id) or a sub-object (with the owner's property that links it).
struct TFvOwnedDecl
{
    using TMake = std::unique_ptr<TBasicDataObject> (*)(TBasicDataObject* owner,
                                                        const TFvOwnedDecl& decl);
    TMake Make = nullptr;
    // The list's item class id, or the sub-object's class id.
    std::uint16_t ClassId = 0;
    std::uint16_t LinkColumn = 0;
    // Lists only; 0 when the items keep no owner class id.
    std::uint16_t ParentTypeColumn = 0;
    // Sub-objects only: it stands for a stored object of its own table.
    bool Referential = false;
    bool IsList = false;
};

template <class TList>
constexpr TFvOwnedDecl FvList(std::uint16_t itemClassId, std::uint16_t linkColumn,
                              std::uint16_t parentTypeColumn = 0)
{
    return {
        [](TBasicDataObject* owner, const TFvOwnedDecl& d) -> std::unique_ptr<TBasicDataObject> {
            return std::make_unique<TList>(owner, d.LinkColumn, d.ParentTypeColumn);
        },
        itemClassId,
        linkColumn,
        parentTypeColumn,
        false,
        true};
}

template <class TObject>
constexpr TFvOwnedDecl FvSubObject(std::uint16_t classId, std::uint16_t linkColumn,
                                   bool referential = false)
{
    return {
        [](TBasicDataObject* owner, const TFvOwnedDecl& d) -> std::unique_ptr<TBasicDataObject> {
            return std::make_unique<TObject>(owner, d.LinkColumn, false, d.Referential);
        },
        classId,
        linkColumn,
        0,
        referential,
        false};
}

// What the engine needs of a class.
struct TFvClassDecl
{
    std::uint16_t ClassId = 0;
    std::span<const TFvPropertyDecl> Properties;
    std::span<const TFvOwnedDecl> Owned;
};

// The day that a Date property of default "today" takes; the local date unless a test sets
// another source. Null restores the local date.
using TFvTodaySource = TDateTime (*)();
void SetFvTodaySource(TFvTodaySource source);
TDateTime FvToday();

// The base of every declared invoicing class. Its properties live in one block that the object
// owns (one allocation for all of them); owned lists and sub-objects are its children, each also
// reachable through its slot.
class TFvDataObject : public TBasicDataObject
{
public:
    ~TFvDataObject() override;

    const TFvClassDecl& Declaration() const { return FDecl; }
    // The owned object of a slot (table order); null for a bare object.
    TBasicDataObject* OwnedObject(int slot) const;

protected:
    TFvDataObject(const TFvClassDecl& decl, TBasicDataObject* owner, int linkColumn, bool bare,
                  bool referential);

    TObjectProperty& PropertyAt(int index) const { return *FProperties[std::size_t(index)]; }

private:
    void DeclareProperties();
    void CreateOwned();

    const TFvClassDecl& FDecl;
    struct BlockDeleter
    {
        void operator()(std::byte* block) const;
    };
    std::unique_ptr<std::byte, BlockDeleter> FBlock;
    // Slots for the owned objects, kept after the properties in the block.
    TBasicDataObject** FOwned = nullptr;
};

namespace FvDetail {

constexpr int IndexOf(std::span<const TFvPropertyDecl> table, unsigned id)
{
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].Id == id)
            return int(i);
    return -1;
}

} // namespace FvDetail

// A declared class: Self gives kClassId, kProperties (its table) and Decl() (the table with the
// owned objects, defined beside the class). P<id>() is the property of that id with its kind's
// type, found at compile time.
template <class Self> class TFvClass : public TFvDataObject
{
public:
    template <unsigned Id> auto& P() const
    {
        constexpr int index = FvDetail::IndexOf(Self::kProperties, Id);
        static_assert(index >= 0, "the class declares no property of this id");
        using TProperty = typename TFvKindProperty<Self::kProperties[index].Kind>::Type;
        return static_cast<TProperty&>(PropertyAt(index));
    }

protected:
    TFvClass(TBasicDataObject* owner, int linkColumn, bool bare, bool referential)
        : TFvDataObject(Self::Decl(), owner, linkColumn, bare, referential)
    {}
    template <class T> T* Owned(int slot) const { return static_cast<T*>(OwnedObject(slot)); }
};
