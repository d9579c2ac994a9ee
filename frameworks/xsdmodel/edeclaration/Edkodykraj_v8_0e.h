#pragma once

#include "EdCountryCodes.h"

// The e-declaration country-code list of version 8.0E.
namespace eDKodyKraj_v8_0E {

using TeDKodKraju = EdCountryCode<EdCountryList::V8>;

class TeDKodyKrajValueFactory : public EdCountryCodeFactory<EdCountryList::V8>
{
};

} // namespace eDKodyKraj_v8_0E
