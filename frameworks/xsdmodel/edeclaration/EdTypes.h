#pragma once

#include "EdTypeTable.h"
#include "Xsd.h"

#include <type_traits>

// Puts the facets and enumeration of a row on a value: blocks shared by every value of the type,
// made on first use.
void ApplyEdType(TXsdValue& value, EdVersion version, int id);

// The value class of each base a row names; String and Absent are strings.
using EdBaseClasses =
    XsdBaseClasses<TXsdString, XsdBaseClass<EdBase::Token, TXsdToken>,
                   XsdBaseClass<EdBase::Decimal, TXsdDecimal>,
                   XsdBaseClass<EdBase::Integer, TXsdInteger>,
                   XsdBaseClass<EdBase::NonNegativeInteger, TXsdNonNegativeInteger>,
                   XsdBaseClass<EdBase::Byte, TXsdByte>, XsdBaseClass<EdBase::Date, TXsdDate>,
                   XsdBaseClass<EdBase::DateTime, TXsdDateTime>>;

template <EdVersion V, int Id> class EdType;

// A row derives from its parent row's class in the same version, else from its built-in class.
template <EdVersion V, int Id> struct EdTypeBase
{
    static constexpr EdTypeRow Row = EdRow(V, Id);
    using type =
        std::conditional_t<Row.Parent == 0, EdBaseClasses::Of<Row.Base>, EdType<V, Row.Parent>>;
};

// One e-declaration type of one version: a distinct class per version and id, so that schema
// classes can derive from the type of the version they use.
template <EdVersion V, int Id> class EdType : public EdTypeBase<V, Id>::type
{
    static_assert(EdRow(V, Id).Base != EdBase::Absent, "the version has no type of this id");

public:
    explicit EdType(TXsdAtom* owner) : EdTypeBase<V, Id>::type(owner) { ApplyEdType(*this, V, Id); }
};

// The types of one version as a table; its value factory answers the ids of its rows, none else.
template <EdVersion V> struct EdTypeTable
{
    static constexpr int FirstId = kEdFirstTypeId;
    static constexpr int LastId = kEdLastTypeId;
    static constexpr bool Has(int id) { return EdRow(V, id).Base != EdBase::Absent; }
    template <int Id> using Type = EdType<V, Id>;
};
template <EdVersion V> using EdTypeFactory = XsdTypeTableFactory<EdTypeTable<V>>;

#define LG_EDTYPE_ALIAS(version, id, name) using name = EdType<version, id>;
