/*
 * Gives the shared JPK_VAT classes their schema names by aliases alone; Kind 0 of the row list
 * becomes the sales name and Kind 1 the purchase name.
 */
#pragma once

#include "JpkVatElements.h"

// The JPK_VAT(3) binding: the schema's classes under their names.
namespace JpkVat_v3_0 {

// X(278, TJpkVat_Kwotowy), for example, becomes an alias of JpkType<JpkVatTable, 278>.
#define LG_X(id, name) using name = JpkType<JpkVatTable, id>;
LG_JPKVAT_TYPE_NAMES(LG_X)
#undef LG_X

using TJpkVatValueFactory = JpkTypeFactory<JpkVatTable>;
using TJpkVat = JpkVatBinding;
using TJpkVat_JPK = JpkVatRoot;
using TJpkVat_Naglowek = JpkVatHeader;
using TJpkVat_Podmiot = JpkVatSubject;
using TJpkVat_SprzedazWiersz_List = JpkVatRowList<0>;
using TJpkVat_SprzedazCtrl = JpkVatSalesControl;
using TJpkVat_ZakupWiersz_List = JpkVatRowList<1>;
using TJpkVat_ZakupCtrl = JpkVatPurchaseControl;

} // namespace JpkVat_v3_0
