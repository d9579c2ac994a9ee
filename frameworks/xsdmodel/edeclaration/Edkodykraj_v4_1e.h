#pragma once

#include "EdCountryCodes.h"

// The e-declaration country-code list of version 4.1E.
namespace eDKodyKraj_v4_1E {

using TeDKodKraju = EdCountryCode<EdCountryList::V4_1>;

class TeDKodyKrajValueFactory : public EdCountryCodeFactory<EdCountryList::V4_1>
{
};

} // namespace eDKodyKraj_v4_1E
