#pragma once

#include "TaxOffices.h"

// The tax-office code list of version 8.0E.
namespace eDUs_v8_0E {

using TeDKodUS = TaxOfficeCode<TaxOfficeList::V8>;

class TeDUsValueFactory : public TaxOfficeFactory<TaxOfficeList::V8>
{
};

} // namespace eDUs_v8_0E
