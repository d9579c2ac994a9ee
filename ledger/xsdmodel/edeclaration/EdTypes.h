#pragma once

#include "EdTypeTable.h"
#include "Xsd.h"

#include <array>
#include <memory>
#include <type_traits>
#include <utility>

// Puts the facets and enumeration of a row on a value: blocks shared by every value of the type,
// made on first use.
void ApplyEdType(TXsdValue& value, EdVersion version, int id);

template <EdBase B> struct EdBuiltIn
{
    using type = TXsdString;
};
template <> struct EdBuiltIn<EdBase::Token>
{
    using type = TXsdToken;
};
template <> struct EdBuiltIn<EdBase::Decimal>
{
    using type = TXsdDecimal;
};
template <> struct EdBuiltIn<EdBase::Integer>
{
    using type = TXsdInteger;
};
template <> struct EdBuiltIn<EdBase::NonNegativeInteger>
{
    using type = TXsdNonNegativeInteger;
};
template <> struct EdBuiltIn<EdBase::Byte>
{
    using type = TXsdByte;
};
template <> struct EdBuiltIn<EdBase::Date>
{
    using type = TXsdDate;
};
template <> struct EdBuiltIn<EdBase::DateTime>
{
    using type = TXsdDateTime;
};

template <EdVersion V, int Id> class EdType;

// A row derives from its parent row's class in the same version, else from its built-in class.
template <EdVersion V, int Id> struct EdTypeBase
{
    static constexpr EdTypeRow Row = EdRow(V, Id);
    using type = std::conditional_t<Row.Parent == 0, typename EdBuiltIn<Row.Base>::type,
                                    EdType<V, Row.Parent>>;
};

// One e-declaration type of one version: a distinct class per version and id, so that schema
// classes can derive from the type of the version they use.
template <EdVersion V, int Id> class EdType : public EdTypeBase<V, Id>::type
{
    static_assert(EdRow(V, Id).Base != EdBase::Absent, "the version has no type of this id");

public:
    explicit EdType(TXsdAtom* owner) : EdTypeBase<V, Id>::type(owner) { ApplyEdType(*this, V, Id); }
};

// The value factory of one version: the ids of its rows, none else.
template <EdVersion V> class EdTypeFactory : public TXsdValueFactory
{
protected:
    std::unique_ptr<TXsdValue> CreateOwnValue(int typeId, TXsdAtom* owner) const override
    {
        if (typeId < kEdFirstTypeId || typeId > kEdLastTypeId)
            return nullptr;
        const Maker make = Makers()[std::size_t(typeId - kEdFirstTypeId)];
        return make ? make(owner) : nullptr;
    }

private:
    using Maker = std::unique_ptr<TXsdValue> (*)(TXsdAtom*);
    static constexpr std::size_t kCount = kEdLastTypeId - kEdFirstTypeId + 1;

    template <int Id> static constexpr Maker MakerOf()
    {
        if constexpr (EdRow(V, Id).Base == EdBase::Absent)
            return nullptr;
        else
            return [](TXsdAtom* owner) -> std::unique_ptr<TXsdValue> {
                return std::make_unique<EdType<V, Id>>(owner);
            };
    }
    template <std::size_t... I>
    static constexpr std::array<Maker, kCount> MakeMakers(std::index_sequence<I...>)
    {
        return {MakerOf<kEdFirstTypeId + int(I)>()...};
    }
    static const std::array<Maker, kCount>& Makers()
    {
        static constexpr std::array<Maker, kCount> makers =
            MakeMakers(std::make_index_sequence<kCount>());
        return makers;
    }
};

#define LG_EDTYPE_ALIAS(version, id, name) using name = EdType<version, id>;
