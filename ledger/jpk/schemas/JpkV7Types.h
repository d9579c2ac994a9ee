#pragma once

#include "EdStructures.h"
#include "Edelem_v6_0e.h"
#include "Edelem_v8_0e.h"
#include "Edkodykraj_v13_0e.h"
#include "Edkodykraj_v6_0e.h"
#include "Edkodykraj_v8_0e.h"
#include "Edus_v6_0e.h"
#include "Edus_v7_0e.h"
#include "Edus_v8_0e.h"
#include "JpkV7Tables.h"

#include <array>
#include <memory>
#include <type_traits>
#include <utility>

// What each JPK_V7 schema version takes from the e-declaration schemas: the elementary types, the
// tax-office and the country-code lists, chained in that order behind the binding's root factory.
template <JpkV7Schema S> struct JpkV7Imports;
template <> struct JpkV7Imports<JpkV7Schema::V1>
{
    static constexpr EdVersion Elementary = EdVersion::Elem6;
    static constexpr EdCountryList Countries = EdCountryList::V6;
    using ElementaryFactory = eDElem_v6_0E::TeDElemValueFactory;
    using TaxOfficeFactory = eDUs_v6_0E::TeDUsValueFactory;
    using CountryFactory = eDKodyKraj_v6_0E::TeDKodyKrajValueFactory;
    using NaturalPersonId = eDStruct_v6_0E::TeDIdentyfikatorOsobyFizycznej2;
};
template <> struct JpkV7Imports<JpkV7Schema::V2>
{
    static constexpr EdVersion Elementary = EdVersion::Elem8;
    static constexpr EdCountryList Countries = EdCountryList::V8;
    using ElementaryFactory = eDElem_v8_0E::TeDElemValueFactory;
    using TaxOfficeFactory = eDUs_v7_0E::TeDUsValueFactory;
    using CountryFactory = eDKodyKraj_v8_0E::TeDKodyKrajValueFactory;
    using NaturalPersonId = eDStruct_v8_0E::TeDIdentyfikatorOsobyFizycznej2;
};
template <> struct JpkV7Imports<JpkV7Schema::V3>
{
    static constexpr EdVersion Elementary = EdVersion::Struct12;
    static constexpr EdCountryList Countries = EdCountryList::V13;
    using ElementaryFactory = eDStruct_v12_0E::TeDStructValueFactory;
    using TaxOfficeFactory = eDUs_v8_0E::TeDUsValueFactory;
    using CountryFactory = eDKodyKraj_v13_0E::TeDKodyKrajValueFactory;
    using NaturalPersonId = eDStruct_v12_0E::TeDIdentyfikatorOsobyFizycznej2;
};

// Puts the facets and items of a row on a value whose base classes have set theirs: blocks made
// from the first value of the type and shared by every later one.
void ApplyJpkV7Type(TXsdValue& value, JpkV7Schema schema, int id);

template <JpkV7Schema S, int Id> class JpkV7Type;

template <JpkV7Base B> struct JpkV7BuiltIn
{
    using type = TXsdString;
};
template <> struct JpkV7BuiltIn<JpkV7Base::Token>
{
    using type = TXsdToken;
};
template <> struct JpkV7BuiltIn<JpkV7Base::Decimal>
{
    using type = TXsdDecimal;
};
template <> struct JpkV7BuiltIn<JpkV7Base::Byte>
{
    using type = TXsdByte;
};
template <> struct JpkV7BuiltIn<JpkV7Base::GYear>
{
    using type = TXsdGYear;
};

template <JpkV7Schema S, int Id> struct JpkV7TypeBase
{
    static constexpr JpkV7TypeRow Row = JpkV7TypeOf(S, Id);
    template <JpkV7Base B, int = 0> struct Pick
    {
        using type = typename JpkV7BuiltIn<B>::type;
    };
    template <int N> struct Pick<JpkV7Base::EDeclaration, N>
    {
        using type = EdType<JpkV7Imports<S>::Elementary, Row.Parent>;
    };
    template <int N> struct Pick<JpkV7Base::CountryCode, N>
    {
        using type = EdCountryCode<JpkV7Imports<S>::Countries>;
    };
    template <int N> struct Pick<JpkV7Base::Own, N>
    {
        using type = JpkV7Type<S, Row.Parent>;
    };
    using type = typename Pick<Row.Base>::type;
};

// One simple type of one schema version: its base's construction, then the row's facets.
template <JpkV7Schema S, int Id> class JpkV7Type : public JpkV7TypeBase<S, Id>::type
{
    static_assert(JpkV7TypeOf(S, Id).Base != JpkV7Base::Absent,
                  "the schema version has no type of this id");

public:
    explicit JpkV7Type(TXsdAtom* owner) : JpkV7TypeBase<S, Id>::type(owner)
    {
        ApplyJpkV7Type(*this, S, Id);
    }
};

// The value factory of the schema's own types: the ids of the version's rows, none else.
template <JpkV7Schema S> class JpkV7TypeFactory : public TXsdValueFactory
{
protected:
    std::unique_ptr<TXsdValue> CreateOwnValue(int typeId, TXsdAtom* owner) const override
    {
        if (typeId < kJpkV7FirstTypeId || typeId > kJpkV7LastTypeId)
            return nullptr;
        const Maker make = Makers()[std::size_t(typeId - kJpkV7FirstTypeId)];
        return make ? make(owner) : nullptr;
    }

private:
    using Maker = std::unique_ptr<TXsdValue> (*)(TXsdAtom*);
    static constexpr std::size_t kCount = kJpkV7LastTypeId - kJpkV7FirstTypeId + 1;

    template <int Id> static constexpr Maker MakerOf()
    {
        if constexpr (JpkV7TypeOf(S, Id).Base == JpkV7Base::Absent)
            return nullptr;
        else
            return [](TXsdAtom* owner) -> std::unique_ptr<TXsdValue> {
                return std::make_unique<JpkV7Type<S, Id>>(owner);
            };
    }
    template <std::size_t... I>
    static constexpr std::array<Maker, kCount> MakeMakers(std::index_sequence<I...>)
    {
        return {MakerOf<kJpkV7FirstTypeId + int(I)>()...};
    }
    static const std::array<Maker, kCount>& Makers()
    {
        static constexpr std::array<Maker, kCount> makers =
            MakeMakers(std::make_index_sequence<kCount>());
        return makers;
    }
};
