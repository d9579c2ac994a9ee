#pragma once

#include "EdCountryCodes.h"

// The e-declaration country-code list of version 13.0E.
namespace eDKodyKraj_v13_0E {

using TeDKodKraju = EdCountryCode<EdCountryList::V13>;

class TeDKodyKrajValueFactory : public EdCountryCodeFactory<EdCountryList::V13>
{
};

} // namespace eDKodyKraj_v13_0E
