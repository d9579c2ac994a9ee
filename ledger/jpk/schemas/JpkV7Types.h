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
#include "JpkTypes.h"
#include "JpkV7Tables.h"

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

// The type rows of one schema version, for JpkTypes.h.
template <JpkV7Schema S> struct JpkV7Table
{
    static constexpr int FirstId = kJpkV7FirstTypeId;
    static constexpr int LastId = kJpkV7LastTypeId;
    static constexpr EdVersion Elementary = JpkV7Imports<S>::Elementary;
    static constexpr EdCountryList Countries = JpkV7Imports<S>::Countries;
    static constexpr JpkTypeRow Row(int id) { return JpkV7TypeOf(S, id); }
};

// One simple type of one schema version, and the factory of the version's own types.
template <JpkV7Schema S, int Id> using JpkV7Type = JpkType<JpkV7Table<S>, Id>;
template <JpkV7Schema S> using JpkV7TypeFactory = JpkTypeFactory<JpkV7Table<S>>;
