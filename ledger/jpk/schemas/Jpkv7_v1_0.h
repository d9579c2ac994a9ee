/*
 * Fixes the version parameter of the shared JPK_V7 templates to V1 and names the results, adding
 * no class or state of its own. Monthly and quarterly forms share these aliases, since the form is
 * not part of the type.
 */
#pragma once

#include "JpkV7Elements.h"

// The JPK_V7M(1) / JPK_V7K(1) binding: the schema's classes under their names.
namespace JpkV7_v1_0 {

// All the aliases below take their version from this constant, so they cannot mix versions.
inline constexpr JpkV7Schema kSchema = JpkV7Schema::V1;

// The ids come from one name list; the version decides which row an id stands for.
#define LG_X(id, name) using name = JpkV7Type<kSchema, id>;
LG_JPKV7_TYPE_NAMES(LG_X)
#undef LG_X

using TJpkV7ValueFactory = JpkV7TypeFactory<kSchema>;
using TJpkV7 = JpkV7Binding<kSchema>;
using TJpkV7_JPK = JpkV7Root<kSchema>;
using TJpkV7_Naglowek = JpkV7Header<kSchema>;
using TJpkV7_PodmiotDowolnyBezAdresu = JpkV7Taxpayer<kSchema>;
using TJpkV7_OsobaFizyczna = JpkV7NaturalPerson<kSchema>;
using TJpkV7_IdentyfikatorOsobyNiefizycznej = JpkV7NonNaturalPersonId<kSchema>;
using TJpkV7_OsobaNiefizyczna = JpkV7NonNaturalPerson<kSchema>;
using TJpkV7_Deklaracja = JpkV7Declaration<kSchema>;
using TJpkV7_DeklaracjaNaglowek = JpkV7DeclarationHeader<kSchema>;
using TJpkV7_DeklaracjaPozycjeSzczegolowe = JpkV7Positions<kSchema>;
using TJpkV7_Ewidencja = JpkV7Records<kSchema>;
using TJpkV7_SprzedazWiersz_List = JpkV7RowList<kSchema, 0>;
using TJpkV7_ZakupWiersz_List = JpkV7RowList<kSchema, 1>;
using TJpkV7_SprzedazCtrl = JpkV7SalesControl<kSchema>;
using TJpkV7_ZakupCtrl = JpkV7PurchaseControl<kSchema>;

} // namespace JpkV7_v1_0
