#pragma once

#include "EdTypes.h"

// The e-declaration elementary types of schema version 4-0E.
namespace eDElem_v4_0E {

#define LG_X(id, name) LG_EDTYPE_ALIAS(EdVersion::Elem4, id, name)
LG_EDTYPE_COMMON_NAMES(LG_X)
LG_EDTYPE_ELEMENTARY_NAMES(LG_X)
#undef LG_X

class TeDElemValueFactory : public EdTypeFactory<EdVersion::Elem4>
{
};

} // namespace eDElem_v4_0E
