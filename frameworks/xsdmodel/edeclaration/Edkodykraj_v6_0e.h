#pragma once

#include "EdCountryCodes.h"

// The e-declaration country-code list of version 6.0E.
namespace eDKodyKraj_v6_0E {

using TeDKodKraju = EdCountryCode<EdCountryList::V6>;

class TeDKodyKrajValueFactory : public EdCountryCodeFactory<EdCountryList::V6>
{
};

} // namespace eDKodyKraj_v6_0E
