#pragma once

#include "EdCountryCodes.h"
#include "EdTypes.h"
#include "JpkTypeRows.h"

#include <memory>
#include <mutex>

// One class per simple type of a JPK schema, expanded from the schema's type rows. A table T
// says which rows and which e-declaration versions the schema has:
//   static constexpr int FirstId, LastId;             the ids the schema's factory answers
//   static constexpr JpkTypeRow Row(int id);           Base Absent for an id the schema lacks
//   static constexpr EdVersion Elementary;             the parent of EDeclaration rows
//   static constexpr EdCountryList Countries;          the base of CountryCode rows

// The facets and items of one type, made from the first value of the type and shared by every
// later one.
struct JpkTypeBlocks
{
    std::once_flag Made;
    std::shared_ptr<const XsdFacets> Facets;
    std::shared_ptr<const XsdEnumeration> Items; // null: the base's stay
};

// Puts the row's facets and items on a value whose base classes have set theirs.
void ApplyJpkTypeRow(TXsdValue& value, const JpkTypeRow& row, JpkTypeBlocks& blocks);

template <class T, int Id> class JpkType;

// The value class of each built-in base a row names; the other bases are picked below.
using JpkBaseClasses =
    XsdBaseClasses<TXsdString, XsdBaseClass<JpkBase::Token, TXsdToken>,
                   XsdBaseClass<JpkBase::Decimal, TXsdDecimal>,
                   XsdBaseClass<JpkBase::Byte, TXsdByte>, XsdBaseClass<JpkBase::GYear, TXsdGYear>>;

template <class T, int Id> struct JpkTypeBase
{
    static constexpr JpkTypeRow Row = T::Row(Id);
    template <JpkBase B, int = 0> struct Pick
    {
        using type = JpkBaseClasses::Of<B>;
    };
    template <int N> struct Pick<JpkBase::EDeclaration, N>
    {
        using type = EdType<T::Elementary, Row.Parent>;
    };
    template <int N> struct Pick<JpkBase::CountryCode, N>
    {
        using type = EdCountryCode<T::Countries>;
    };
    template <int N> struct Pick<JpkBase::Own, N>
    {
        using type = JpkType<T, Row.Parent>;
    };
    using type = typename Pick<Row.Base>::type;
};

// One simple type of one schema: its base's construction, then the row's facets.
template <class T, int Id> class JpkType : public JpkTypeBase<T, Id>::type
{
    static_assert(T::Row(Id).Base != JpkBase::Absent, "the schema has no type of this id");

public:
    explicit JpkType(TXsdAtom* owner) : JpkTypeBase<T, Id>::type(owner)
    {
        static JpkTypeBlocks blocks;
        ApplyJpkTypeRow(*this, JpkTypeBase<T, Id>::Row, blocks);
    }
};

// The value factory of the schema's own types: the ids of its rows, none else.
template <class T> struct JpkTypeTable
{
    static constexpr int FirstId = T::FirstId;
    static constexpr int LastId = T::LastId;
    static constexpr bool Has(int id) { return T::Row(id).Base != JpkBase::Absent; }
    template <int Id> using Type = JpkType<T, Id>;
};
template <class T> using JpkTypeFactory = XsdTypeTableFactory<JpkTypeTable<T>>;
