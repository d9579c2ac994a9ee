#pragma once

#include "EdTypes.h"

// The e-declaration elementary types of schema version 8-0E.
namespace eDElem_v8_0E {

#define LG_X(id, name) LG_EDTYPE_ALIAS(EdVersion::Elem8, id, name)
LG_EDTYPE_COMMON_NAMES(LG_X)
LG_EDTYPE_ELEMENTARY_NAMES(LG_X)
#undef LG_X

class TeDElemValueFactory : public EdTypeFactory<EdVersion::Elem8>
{
};

} // namespace eDElem_v8_0E
