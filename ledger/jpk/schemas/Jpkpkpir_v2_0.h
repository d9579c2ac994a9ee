/*
 * Gives the shared PKPIR classes their schema names by aliases alone, so an alias and the class
 * behind it are one and the same type.
 */
#pragma once

#include "JpkPkpirElements.h"

// The JPK_PKPIR(2) binding: the schema's classes under their names.
namespace JpkPkpir_v2_0 {

// Each row of the name list becomes an alias for the simple type with that id.
#define LG_X(id, name) using name = JpkType<JpkPkpirTable, id>;
LG_JPKPKPIR_TYPE_NAMES(LG_X)
#undef LG_X

using TJpkPkpirValueFactory = JpkTypeFactory<JpkPkpirTable>;
using TJpkPkpir = JpkPkpirBinding;
using TJpkPkpir_JPK = JpkPkpirRoot;
using TJpkPkpir_Naglowek = JpkPkpirHeader;
using TJpkPkpir_Podmiot = JpkPkpirSubject;
using TJpkPkpir_AdresJPK = JpkPkpirAddress;
using TJpkPkpir_PKPIRInfo = JpkPkpirInfo;
using TJpkPkpir_PKPIRSpis_List = JpkPkpirRowList<0>;
using TJpkPkpir_PKPIRWiersz_List = JpkPkpirRowList<1>;
using TJpkPkpir_PKPIRCtrl = JpkPkpirControl;
using TJpkPkpir_PKPIRSpis = JpkPkpirStockTaking;
using TJpkPkpir_PKPIRWiersz = JpkPkpirRow;

} // namespace JpkPkpir_v2_0
