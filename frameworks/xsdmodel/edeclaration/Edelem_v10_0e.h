#pragma once

#include "EdTypes.h"

// The e-declaration elementary types of schema version 10-0E.
namespace eDElem_v10_0E {

#define LG_X(id, name) LG_EDTYPE_ALIAS(EdVersion::Elem10, id, name)
LG_EDTYPE_COMMON_NAMES(LG_X)
LG_EDTYPE_ELEMENTARY_NAMES(LG_X)
#undef LG_X

class TeDElemValueFactory : public EdTypeFactory<EdVersion::Elem10>
{
};

} // namespace eDElem_v10_0E
