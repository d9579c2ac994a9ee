#pragma once

#include "XsdFacets.h"
#include "XsdValueFactory.h"

#include <array>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

// A simple type of a schema as data, one row per type id; a schema family's templates expand its
// rows into one class per type. B names the family's bases. A row derives from Base, or from the
// type Parent when that is not 0 (a row of the same table, or a type of the kind Base names).
// Facets the row sets over its base's: -1 and null keep the base's, and so does a RangeMode of 0;
// a bound that is not given keeps the base's. Bounds are texts of the base's kind ("100",
// "2016-07-01", "2050-01-01T23:59:59").
template <class B> struct XsdTypeRow
{
    int Id = 0;
    B Base{};
    int Parent = 0;
    int MinLength = -1;
    int MaxLength = -1;
    const char* Pattern = nullptr;
    int RangeMode = 0;
    const char* Min = nullptr;
    const char* Max = nullptr;
    int TotalDigits = -1;
    int FractionDigits = -1;
    // Enumeration items over the base's: texts separated by '|' and one integer (> 0) added, a
    // text taken away; or the integer items 1 to Choices.
    const char* Items = nullptr;
    int IntegerItem = 0;
    const char* RemoveItem = nullptr;
    int Choices = 0;
    bool Strict = false; // reports what its base would correct (cut, round, bring to a bound)
};

// One entry of a family's map from the names of its bases to value classes.
template <auto Name, class Class> struct XsdBaseClass
{
    static constexpr auto kName = Name;
    using Type = Class;
};

// A family's map from base names to value classes: Default for a name no entry lists.
template <class Default, class... Entries> struct XsdBaseClasses
{
    template <auto Name, class... Rest> struct Find
    {
        using Type = Default;
    };
    template <auto Name, class First, class... Rest> struct Find<Name, First, Rest...>
    {
        using Type = std::conditional_t<First::kName == Name, typename First::Type,
                                        typename Find<Name, Rest...>::Type>;
    };
    template <auto Name> using Of = typename Find<Name, Entries...>::Type;

    // The facets a value of the class the name gives has before any row changes them.
    template <class B> static XsdFacets FacetsOf(B name)
    {
        XsdFacets facets = Default(nullptr).Facets();
        ((Entries::kName == name ? void(facets = typename Entries::Type(nullptr).Facets())
                                 : void()),
         ...);
        return facets;
    }
};

// The row of an id in a table of rows; Base B{} (the family's "absent") when the table has none.
template <class B, std::size_t N>
constexpr XsdTypeRow<B> XsdTypeRowOf(const XsdTypeRow<B> (&rows)[N], int id)
{
    for (const XsdTypeRow<B>& row : rows)
        if (row.Id == id)
            return row;
    return {.Id = id};
}

// Sets on facets, which its base gave, the facets the row sets; bound reads a bound's text in the
// kind the base compares in.
template <class B>
void SetRowFacets(XsdFacets& facets, const XsdTypeRow<B>& row,
                  TMultiVar (*bound)(B base, const char* text))
{
    if (row.MinLength >= 0)
        facets.MinLength = row.MinLength;
    if (row.MaxLength >= 0)
        facets.MaxLength = row.MaxLength;
    if (row.Pattern)
        facets.Pattern = QString::fromLatin1(row.Pattern);
    if (row.RangeMode != 0)
        facets.RangeMode = row.RangeMode;
    if (row.Min)
        facets.MinValue = bound(row.Base, row.Min);
    if (row.Max)
        facets.MaxValue = bound(row.Base, row.Max);
    if (row.TotalDigits >= 0)
        facets.TotalDigits = row.TotalDigits;
    if (row.FractionDigits >= 0)
        facets.FractionDigits = row.FractionDigits;
    if (row.Strict)
        facets.AutoCorrect = false;
}

// The value factory of a table of types: the ids from FirstId to LastId that the table has a row
// for, each made as the table's class of that id; none else. Table gives
//   static constexpr int FirstId, LastId;
//   static constexpr bool Has(int id);
//   template <int Id> using Type = ...;
template <class Table> class XsdTypeTableFactory : public TXsdValueFactory
{
protected:
    std::unique_ptr<TXsdValue> CreateOwnValue(int typeId, TXsdAtom* owner) const override
    {
        if (typeId < Table::FirstId || typeId > Table::LastId)
            return nullptr;
        const Maker make = Makers()[std::size_t(typeId - Table::FirstId)];
        return make ? make(owner) : nullptr;
    }

private:
    using Maker = std::unique_ptr<TXsdValue> (*)(TXsdAtom*);
    static constexpr std::size_t kCount = Table::LastId - Table::FirstId + 1;

    template <int Id> static constexpr Maker MakerOf()
    {
        if constexpr (!Table::Has(Id))
            return nullptr;
        else
            return [](TXsdAtom* owner) -> std::unique_ptr<TXsdValue> {
                return std::make_unique<typename Table::template Type<Id>>(owner);
            };
    }
    template <std::size_t... I>
    static constexpr std::array<Maker, kCount> MakeMakers(std::index_sequence<I...>)
    {
        return {MakerOf<Table::FirstId + int(I)>()...};
    }
    static const std::array<Maker, kCount>& Makers()
    {
        static constexpr std::array<Maker, kCount> makers =
            MakeMakers(std::make_index_sequence<kCount>());
        return makers;
    }
};
